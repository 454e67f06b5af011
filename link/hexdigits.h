#pragma once
// Values of hexadecimal digits by character, -1 for any other: a table that
// the compiler builds, for code that reads long hex texts (the link's CRC,
// the fiscal memory).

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
inline constexpr std::array<signed char, 256> upper = make(true); // 0-9 and A-F only
}

inline int hexDigit(char c)
{
    return hexdigits::any[uchar(c)];
}
inline int hexDigit(char16_t c)
{
    return c < 256 ? hexdigits::any[c] : -1;
}
inline int upperHexDigit(char c)
{
    return hexdigits::upper[uchar(c)];
}

// The little-endian number that bytes (1 to 8) bytes of hex digits at p
// (characters or UTF-16 units) write, the first byte in the lowest bits;
// false (value untouched) when a character is no digit.
template <class Char> inline bool hexWordAt(const Char *p, int bytes, quint64 *value)
{
    quint64 v = 0;
    int bad = 0;
    for (int i = 0; i < bytes; ++i) {
        const int high = hexDigit(p[2 * i]);
        const int low = hexDigit(p[2 * i + 1]);
        bad |= high | low;
        v |= quint64((unsigned(high) << 4 | unsigned(low)) & 0xFFu) << (8 * i);
    }
    if (bad < 0)
        return false;
    *value = v;
    return true;
}
