#include "link/hexvector.h"

#include "link/hexdigits.h"

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace hexvector {
bool word8Plain(const char *p, quint64 *value)
{
    return hexWordAt(p, 8, value);
}

int byteSumPlain(const char *p, qsizetype count)
{
    unsigned sum = 0;
    int bad = 0;
    for (qsizetype i = 0; i < count; ++i) {
        const int high = hexDigit(p[2 * i]);
        const int low = hexDigit(p[2 * i + 1]);
        bad |= high | low;
        sum += unsigned(high) * 16 + unsigned(low);
    }
    return bad < 0 ? -1 : int(sum & 0xFF);
}

#ifdef __SSE2__
namespace {
// All ones where a character of c is a hex digit; each character's value
// (0 to 15) in the low four bits of its byte.
__m128i digitValues(__m128i c, __m128i *valid)
{
    const __m128i digit = _mm_sub_epi8(c, _mm_set1_epi8('0'));
    const __m128i letter = _mm_sub_epi8(_mm_or_si128(c, _mm_set1_epi8(0x20)), _mm_set1_epi8('a'));
    const __m128i isDigit = _mm_cmpeq_epi8(_mm_min_epu8(digit, _mm_set1_epi8(9)), digit);
    const __m128i isLetter = _mm_cmpeq_epi8(_mm_min_epu8(letter, _mm_set1_epi8(5)), letter);
    *valid = _mm_or_si128(isDigit, isLetter);
    return _mm_or_si128(_mm_and_si128(isDigit, digit),
                        _mm_andnot_si128(isDigit, _mm_add_epi8(letter, _mm_set1_epi8(10))));
}
}

bool word8(const char *p, quint64 *value)
{
    __m128i valid;
    const __m128i values = digitValues(_mm_loadu_si128(reinterpret_cast<const __m128i *>(p)), &valid);
    if (_mm_movemask_epi8(valid) != 0xFFFF)
        return false;
    // Each pair: the first digit (the low byte of its 16 bits) is the high nibble.
    const __m128i high = _mm_slli_epi16(_mm_and_si128(values, _mm_set1_epi16(0x00FF)), 4);
    const __m128i low = _mm_srli_epi16(values, 8);
    const __m128i packed = _mm_packus_epi16(_mm_or_si128(high, low), _mm_setzero_si128());
    *value = quint64(_mm_cvtsi128_si64(packed));
    return true;
}

int byteSum(const char *p, qsizetype count)
{
    // Eight bytes at a time; the last few the plain way.
    const qsizetype whole = count / 8 * 8;
    __m128i valid = _mm_set1_epi8(-1);
    __m128i sums = _mm_setzero_si128();
    for (qsizetype i = 0; i < whole; i += 8) {
        __m128i ok;
        const __m128i values = digitValues(_mm_loadu_si128(reinterpret_cast<const __m128i *>(p + 2 * i)), &ok);
        valid = _mm_and_si128(valid, ok);
        // A byte's digits a and b as 16 bits (b << 8 | a) give a * 16 + b
        // in the low byte of (a << 4) + (b << 8 >> 8): summed at 16 bits,
        // the low byte of the total is the sum's.
        sums = _mm_add_epi16(sums, _mm_add_epi16(_mm_slli_epi16(values, 4), _mm_srli_epi16(values, 8)));
    }
    if (_mm_movemask_epi8(valid) != 0xFFFF)
        return -1;
    const __m128i total = _mm_sad_epu8(_mm_and_si128(sums, _mm_set1_epi16(0x00FF)), _mm_setzero_si128());
    const unsigned vector = unsigned(_mm_cvtsi128_si32(total)) + unsigned(_mm_cvtsi128_si32(_mm_srli_si128(total, 8)));
    const int rest = byteSumPlain(p + 2 * whole, count - whole);
    return rest < 0 ? -1 : int((vector + unsigned(rest)) & 0xFF);
}
#else
bool word8(const char *p, quint64 *value)
{
    return word8Plain(p, value);
}

int byteSum(const char *p, qsizetype count)
{
    return byteSumPlain(p, count);
}
#endif
}
