#pragma once
// Values of hexadecimal digits by character, -1 for any other: a table that
// the compiler builds, and sixteen characters at a time where the processor
// can, for code that reads long hex texts (the link's CRC, the fiscal memory).

#include <QtGlobal>

#include <array>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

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

#ifdef __SSE2__
// Sixteen characters sorted: all ones in isDigit where a character is '0'
// to '9', in isLetter where it is 'A' to 'F' (or 'a' to 'f', unless
// upperOnly); digit and letter are each character's distance from '0' and
// from 'A' (or 'a').
struct HexClasses16
{
    __m128i digit;
    __m128i letter;
    __m128i isDigit;
    __m128i isLetter;
};
inline HexClasses16 hexClasses16(__m128i c, bool upperOnly = false)
{
    HexClasses16 k;
    k.digit = _mm_sub_epi8(c, _mm_set1_epi8('0'));
    k.letter = upperOnly ? _mm_sub_epi8(c, _mm_set1_epi8('A'))
                         : _mm_sub_epi8(_mm_or_si128(c, _mm_set1_epi8(0x20)), _mm_set1_epi8('a'));
    k.isDigit = _mm_cmpeq_epi8(_mm_min_epu8(k.digit, _mm_set1_epi8(9)), k.digit);
    k.isLetter = _mm_cmpeq_epi8(_mm_min_epu8(k.letter, _mm_set1_epi8(5)), k.letter);
    return k;
}

// Sixteen characters' digit values, and in valid all ones where a character
// is a hexadecimal digit: long hex texts are read sixteen at a time.
inline __m128i hexDigitValues16(__m128i c, __m128i *valid)
{
    const HexClasses16 k = hexClasses16(c);
    *valid = _mm_or_si128(k.isDigit, k.isLetter);
    return _mm_or_si128(_mm_and_si128(k.isDigit, k.digit),
                        _mm_andnot_si128(k.isDigit, _mm_add_epi8(k.letter, _mm_set1_epi8(10))));
}

// Eight or sixteen characters (Latin-1 or UTF-16; a unit above 255 becomes
// 255, no digit) as bytes in a vector.
inline __m128i hexChars8(const char *p)
{
    return _mm_loadl_epi64(reinterpret_cast<const __m128i *>(p));
}
inline __m128i hexChars8(const char16_t *p)
{
    const __m128i units = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p));
    return _mm_packus_epi16(units, units);
}
inline __m128i hexChars16(const char *p)
{
    return _mm_loadu_si128(reinterpret_cast<const __m128i *>(p));
}
inline __m128i hexChars16(const char16_t *p)
{
    return _mm_packus_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i *>(p)),
                            _mm_loadu_si128(reinterpret_cast<const __m128i *>(p + 8)));
}

// The bytes that four or eight bytes of hex digits at p write, the first
// in the lowest bits; false when a character is no digit.
template <class Char> inline bool hexWordAt(const Char *p, int bytes, quint64 *value)
{
    __m128i valid;
    const __m128i values = hexDigitValues16(bytes == 4 ? hexChars8(p) : hexChars16(p), &valid);
    const int wanted = bytes == 4 ? 0xFF : 0xFFFF;
    if ((_mm_movemask_epi8(valid) & wanted) != wanted)
        return false;
    // Each pair: the first digit (the low byte of its 16 bits) is the high nibble.
    const __m128i high = _mm_slli_epi16(_mm_and_si128(values, _mm_set1_epi16(0x00FF)), 4);
    const __m128i low = _mm_srli_epi16(values, 8);
    const __m128i packed = _mm_packus_epi16(_mm_or_si128(high, low), _mm_setzero_si128());
    *value = bytes == 4 ? quint64(quint32(_mm_cvtsi128_si32(packed))) : quint64(_mm_cvtsi128_si64(packed));
    return true;
}
#endif
