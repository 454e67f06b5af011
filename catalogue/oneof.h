#pragma once
// v is one of the listed values: country names, model types, result codes.
// The list takes v's type, so a Country is never matched against numbers
// (they do not convert to it).

#include <initializer_list>

template <class T> struct OneOfList
{
    using type = std::initializer_list<T>;
};

template <class T> constexpr bool isOneOf(const T &v, typename OneOfList<T>::type list)
{
    for (const T &x : list)
        if (x == v)
            return true;
    return false;
}
