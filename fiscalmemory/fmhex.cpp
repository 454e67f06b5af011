#include "fiscalmemory/fmhex.h"

#include <array>
#include <cstring>
#include <utility>

QByteArray hexSlice(const QByteArray &hex, qsizetype pos, qsizetype count)
{
    if (count < 1 || pos < 0 || pos >= hex.size())
        return QByteArray();
    return hex.mid(pos, qMin(count, hex.size() - pos));
}

int hexByteSumOf(const char *hex, qsizetype count)
{
    unsigned sum = 0;
    qsizetype i = 0;
    for (; i + 1 < count; i += 2) {
        const int high = hexDigitValue(uchar(hex[i]));
        const int low = hexDigitValue(uchar(hex[i + 1]));
        if (high < 0 || low < 0)
            return -1;
        sum += unsigned(high * 16 + low);
    }
    if (i < count) {
        const int lone = hexDigitValue(uchar(hex[i]));
        if (lone < 0)
            return -1;
        sum += unsigned(lone);
    }
    return int(sum & 0xFF);
}

void reverseHexBytes(QString &hex)
{
    const qsizetype n = hex.size();
    const qsizetype first = n & 1; // an odd first character is dropped
    const qsizetype count = n - first;
    if (count < 2) {
        hex.truncate(0);
        return;
    }
    // In place: the field is usually the caller's own fresh copy.
    QChar *d = hex.data();
    if (first)
        std::memmove(d, d + 1, size_t(count) * sizeof(QChar));
    for (qsizetype i = 0, j = count - 2; i < j; i += 2, j -= 2) {
        std::swap(d[i], d[j]);
        std::swap(d[i + 1], d[j + 1]);
    }
    if (first)
        hex.truncate(count);
}

qint64 roundAmount(double x)
{
    const double y = x > 0 ? x + 0.5001 : x - 0.5001;
    if (!(y > -9.2e18 && y < 9.2e18)) // NaN or beyond 64 bits
        return 0;
    return qint64(y);
}

namespace {
// "00" to "99": numbers are written two digits at a time.
constexpr std::array<char, 200> digitPairs = [] {
    std::array<char, 200> d{};
    for (int i = 0; i < 100; ++i) {
        d[size_t(2 * i)] = char('0' + i / 10);
        d[size_t(2 * i + 1)] = char('0' + i % 10);
    }
    return d;
}();

int digitCount(quint64 value)
{
    int n = 1;
    for (quint64 limit = 10; n < 20 && value >= limit; limit *= 10)
        ++n;
    return n;
}

// The count lowest digits of value ending at end, written backwards, leading
// zeros included; what is left of value.
quint64 writeDigits(char *end, quint64 value, int count)
{
    for (; count >= 2; count -= 2) {
        const size_t pair = size_t(value % 100) * 2;
        value /= 100;
        *--end = digitPairs[pair + 1];
        *--end = digitPairs[pair];
    }
    if (count) {
        *--end = char('0' + value % 10);
        value /= 10;
    }
    return value;
}
}

int writeDecimal(char *out, quint64 value)
{
    const int n = digitCount(value);
    writeDigits(out + n, value, n);
    return n;
}

void appendDecimal(QString &text, qint64 value)
{
    char digits[21];
    char *at = digits;
    if (value < 0)
        *at++ = '-';
    at += writeDecimal(at, value < 0 ? quint64(0) - quint64(value) : quint64(value));
    text.append(QLatin1String(digits, at - digits));
}

namespace {
// The digits of value backwards from end, two at a time; where they begin.
template <class Unsigned> char *digitsBackwards(char *end, Unsigned value)
{
    char *p = end;
    while (value >= 100) {
        const size_t pair = size_t(value % 100) * 2;
        value /= 100;
        *--p = digitPairs[pair + 1];
        *--p = digitPairs[pair];
    }
    if (value >= 10) {
        *--p = digitPairs[size_t(value) * 2 + 1];
        *--p = digitPairs[size_t(value) * 2];
    } else {
        *--p = char('0' + value);
    }
    return p;
}
}

int writeFixedPoint(char *out, quint64 magnitude, bool negative, int decimals)
{
    decimals = qBound(0, decimals, 30);
    const bool minus = negative && magnitude != 0;
    // The digits backwards, two at a time (in 32 bits where they fit), then
    // the zeros that give the whole part a digit at least and every decimal
    // its place.
    char digits[fixedPointChars];
    char *const end = digits + sizeof digits;
    char *p = magnitude <= 0xFFFFFFFFu ? digitsBackwards(end, quint32(magnitude)) : digitsBackwards(end, magnitude);
    while (end - p < decimals + 1)
        *--p = '0';
    char *o = out;
    if (minus)
        *o++ = '-';
    // The whole part, the point, the decimals (short texts: no copy call).
    const char *const point = end - decimals;
    while (p < point)
        *o++ = *p++;
    if (decimals > 0) {
        *o++ = '.';
        while (p < end)
            *o++ = *p++;
    }
    return int(o - out);
}

bool twoDecimalsFixedPoint(double value, quint64 *hundredths, bool *negative)
{
    // The hundredths are the whole number nearest to value * 100: the
    // product's rounding error is far below the margin kept from a half.
    const double scaled = std::fabs(value * 100);
    if (!(scaled < 1e12))
        return false;
    const double whole = std::floor(scaled);
    const double fraction = scaled - whole;
    if (std::fabs(fraction - 0.5) < 1e-3)
        return false;
    *hundredths = quint64(whole) + (fraction > 0.5 ? 1 : 0);
    *negative = value < 0;
    return true;
}

int writeTwoDecimals(char *out, double value)
{
    quint64 hundredths = 0;
    bool negative = false;
    if (!twoDecimalsFixedPoint(value, &hundredths, &negative))
        return -1;
    return writeFixedPoint(out, hundredths, negative, 2);
}

QString twoDecimals(double value)
{
    char digits[fixedPointChars];
    const int n = writeTwoDecimals(digits, value);
    if (n >= 0)
        return QString::fromLatin1(digits, n);
    QString text = QString::number(value, 'f', 2);
    if (text == QLatin1String("-0.00"))
        text = QStringLiteral("0.00");
    return text;
}

QString fixedPointText(quint64 magnitude, bool negative, int decimals)
{
    char text[fixedPointChars];
    return QString::fromLatin1(text, writeFixedPoint(text, magnitude, negative, decimals));
}

namespace {
// text sized to count characters, written in place: QString keeps the
// buffer it owns alone when it has the room, else takes one of room.
char16_t *roomFor(QString &text, qsizetype count, qsizetype room)
{
    if (text.capacity() < room)
        text.reserve(room);
    text.resize(count);
    return reinterpret_cast<char16_t *>(text.data());
}
}

void widenLatin1(const char *chars, qsizetype count, char16_t *out)
{
    for (qsizetype i = 0; i < count; ++i)
        out[i] = uchar(chars[i]);
}

void setLatin1(QString &text, const char *chars, qsizetype count, qsizetype room)
{
    widenLatin1(chars, count, roomFor(text, count, qMax(count, room)));
}

void setLatin1(QString &text, const char *chars, qsizetype count)
{
    setLatin1(text, chars, count, count);
}

void setText(QString &text, const char16_t *chars, qsizetype count)
{
    std::memcpy(roomFor(text, count, count), chars, size_t(count) * sizeof(char16_t));
}
