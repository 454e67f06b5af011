#pragma once
// Values of hexadecimal digits by character, -1 for any other: a table that
// the compiler builds, for code that reads long hex texts.

#include <QtGlobal>

#include <array>

namespace hexdigits {
constexpr std::array<signed char, 256> make(bool upperOnly)
{
    std::array<signed char, 256> d{};
    for (int c = 0; c < 256; ++c) {
        int v = -1;
        if (c >= '0' && c <= '9')
            v = c - '0';
        else if (c >= 'A' && c <= 'F')
            v = c - 'A' + 10;
        else if (!upperOnly && c >= 'a' && c <= 'f')
            v = c - 'a' + 10;
        d[size_t(c)] = static_cast<signed char>(v);
    }
    return d;
}
inline constexpr std::array<signed char, 256> any = make(false);
inline constexpr std::array<signed char, 256> upper = make(true);   // 0-9 and A-F only
}

inline int hexDigit(char c) { return hexdigits::any[uchar(c)]; }
inline int hexDigit(char16_t c) { return c < 256 ? hexdigits::any[c] : -1; }
inline int upperHexDigit(char c) { return hexdigits::upper[uchar(c)]; }
