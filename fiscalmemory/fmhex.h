#pragma once
// Hexadecimal text of fiscal-memory images: two upper-case digits per byte.

#include "link/hexdigits.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <array>
#include <cmath>

// Value of one hexadecimal digit, -1 for any other character.
inline int hexDigitValue(char16_t c)
{
    return hexDigit(c);
}

// The byte written at p[0] and p[1] (characters or UTF-16 units); -1 when a
// digit is not hexadecimal.
template <class Char> inline int hexByteOf(const Char *p)
{
    const int high = hexDigit(p[0]);
    const int low = hexDigit(p[1]);
    return (high | low) < 0 ? -1 : high * 16 + low;
}

// The byte written at characters pos and pos + 1 (one digit when only pos
// exists); -1 when neither is there or a digit is not hexadecimal.
inline int hexByteAt(const QByteArray &hex, qsizetype pos)
{
    if (pos < 0 || pos >= hex.size())
        return -1;
    const char *p = hex.constData() + pos;
    return pos + 1 < hex.size() ? hexByteOf(p) : hexDigit(p[0]);
}

// count characters from pos, clipped to the text; empty for a count below 1
// or a position outside it.
QByteArray hexSlice(const QByteArray &hex, qsizetype pos, qsizetype count);

// The little-endian number of bytes (1 to 8) at hex (characters or UTF-16
// units), read in place; false when a digit is not hexadecimal.
template <class Char> inline bool littleEndianAt(const Char *hex, int bytes, quint64 *value)
{
    return hexWordAt(hex, bytes, value);
}

// Sum modulo 256 of the bytes of count characters from pos (pairs, a last
// lone digit as one byte); -1 when a pair is not hexadecimal.
int hexByteSumOf(const char *hex, qsizetype count);

// The bytes of the text in reverse order, in place: pairs from the last full
// one down to position 0 (an odd first character is dropped).
void reverseHexBytes(QString &hex);

// Half away from zero with a margin, to whole units: 1.4999 gives 2.
qint64 roundAmount(double x);

// A sum of a report with two decimals, never "-0.00".
QString twoDecimals(double value);

// "1234.50": an integer scaled down by 10^decimals, written exactly in the
// C form (no grouping, "-" before a negative value).
QString fixedPointText(quint64 magnitude, bool negative, int decimals);

// The report's numbers are written into small buffers and become a string
// once: a field's text is not built and rebuilt on its way to a line.
constexpr int fixedPointChars = 64; // room for any fixedPoint, 30 decimals at the most
// The same text into out; its length.
int writeFixedPoint(char *out, quint64 magnitude, bool negative, int decimals);
// twoDecimals(value) into out (room for fixedPointChars): its length; -1
// for a value it leaves to twoDecimals (not finite, beyond 10^10, or within
// rounding error of a half hundredth).
int writeTwoDecimals(char *out, double value);
// twoDecimals(value) as a number of hundredths and its sign, for a line that
// keeps it as a number (writeFixedPoint(*hundredths, *negative, 2) is its
// text); false for a value it leaves to twoDecimals, as writeTwoDecimals.
bool twoDecimalsFixedPoint(double value, quint64 *hundredths, bool *negative);
// Decimal digits of value into out (room for 20); their count.
int writeDecimal(char *out, quint64 value);
// The digits of value, a minus before a negative one, appended to text: a
// record's name written into a buffer kept record after record.
void appendDecimal(QString &text, qint64 value);

// text becomes the characters (Latin-1), in its own buffer when it has the
// room and no other string shares it, else in a new one of their size.
void setLatin1(QString &text, const char *chars, qsizetype count);
// The same into a new buffer with room for room characters (at least count)
// when text has no room of its own: a field read as text and then written
// over with its value's text keeps its one buffer.
void setLatin1(QString &text, const char *chars, qsizetype count, qsizetype room);
// count Latin-1 characters as UTF-16 units.
void widenLatin1(const char *chars, qsizetype count, char16_t *out);
void setText(QString &text, const char16_t *chars, qsizetype count);

// Powers of ten up to 10^22 are exact doubles, as std::pow gives them.
inline constexpr std::array<double, 23> powersOfTen = [] {
    std::array<double, 23> p{};
    double v = 1;
    for (double &x : p) {
        x = v;
        v *= 10;
    }
    return p;
}();

// value / 10^decimals; no change for decimals below 1.
inline double scaledDown(double value, int decimals)
{
    if (decimals <= 0)
        return value;
    return value / (decimals < int(powersOfTen.size()) ? powersOfTen[size_t(decimals)] : std::pow(10.0, decimals));
}

// A five-byte amount: four bytes of magnitude, little-endian, then the top
// byte, whose high bit is the sign. Read in place, its text written only
// where a line shows it: a walk that keeps sums alone makes none.
struct SignedAmount5
{
    bool ok = false;       // the sign byte is hexadecimal; else value 0 and no text
    bool negative = false; // never for a magnitude of 0
    quint64 magnitude = 0;
    int decimals = 0;
    double value = 0;

    // Its text into out (room for fixedPointChars): its length, -1 when not ok.
    int write(char *out) const { return ok ? writeFixedPoint(out, magnitude, negative, decimals) : -1; }
};

// The amount of the ten characters at hex; bytes of the magnitude that are
// not hexadecimal count as 0.
template <class Char> inline SignedAmount5 readSignedAmount5(const Char *hex, int decimals)
{
    SignedAmount5 a;
    const int top = hexByteOf(hex + 8);
    if (top < 0)
        return a;
    // All four bytes hexadecimal, the usual case, read at once.
    quint64 low = 0;
    if (!littleEndianAt(hex, 4, &low)) {
        low = 0;
        for (int i = 0; i < 4; ++i)
            low |= quint64(qMax(0, hexByteOf(hex + 2 * i))) << (8 * i);
    }
    const quint64 magnitude = quint64(top & 0x7F) << 32 | low;
    a.ok = true;
    a.magnitude = magnitude;
    a.decimals = qMax(0, decimals);
    a.negative = (top & 0x80) && magnitude > 0;
    const double scaled = scaledDown(double(magnitude), a.decimals);
    a.value = a.negative ? -scaled : scaled;
    return a;
}

// FmFieldReader::decodeSignedAmount5 into text's own buffer.
void setSignedAmount5(QString &text, const QString &field, int decimals, double *out);
// The same from the ten hex characters at hex into out (room for
// fixedPointChars): its length, or -1 (value 0) when the sign byte is not
// hexadecimal.
int writeSignedAmount5(char *out, const char *hex, int decimals, double *value);

// The characters of a string as UTF-16 code units.
inline const char16_t *unitsOf(const QString &text)
{
    return reinterpret_cast<const char16_t *>(text.constData());
}
