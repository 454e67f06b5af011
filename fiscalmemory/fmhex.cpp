#include "fiscalmemory/fmhex.h"

#include <cstring>
#include <utility>

int hexByteAt(const QByteArray &hex, qsizetype pos)
{
    if (pos < 0 || pos >= hex.size())
        return -1;
    const int high = hexDigitValue(uchar(hex.at(pos)));
    if (high < 0)
        return -1;
    if (pos + 1 >= hex.size())
        return high;
    const int low = hexDigitValue(uchar(hex.at(pos + 1)));
    return low < 0 ? -1 : high * 16 + low;
}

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
    const qsizetype first = n & 1;   // an odd first character is dropped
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
    if (!(y > -9.2e18 && y < 9.2e18))   // NaN or beyond 64 bits
        return 0;
    return qint64(y);
}

int writeDecimal(char *out, quint64 value)
{
    char digits[20];
    int n = 0;
    do {
        digits[n++] = char('0' + value % 10);
        value /= 10;
    } while (value);
    for (int i = 0; i < n; ++i)
        out[i] = digits[n - 1 - i];
    return n;
}

int writeFixedPoint(char *out, quint64 magnitude, bool negative, int decimals)
{
    decimals = qBound(0, decimals, 30);
    char buffer[fixedPointChars];
    char *end = buffer + sizeof buffer;
    char *p = end;
    const bool minus = negative && magnitude != 0;
    for (int i = 0; i < decimals; ++i) {
        *--p = char('0' + magnitude % 10);
        magnitude /= 10;
    }
    if (decimals > 0)
        *--p = '.';
    do {
        *--p = char('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude);
    if (minus)
        *--p = '-';
    const int n = int(end - p);
    std::memcpy(out, p, size_t(n));
    return n;
}

QString fixedPointText(quint64 magnitude, bool negative, int decimals)
{
    char text[fixedPointChars];
    return QString::fromLatin1(text, writeFixedPoint(text, magnitude, negative, decimals));
}

namespace {
// text resized to count in its own buffer, or a new one of that size; the
// characters to write.
char16_t *roomFor(QString &text, qsizetype count)
{
    if (text.isDetached() && text.capacity() >= count)
        text.resize(count);
    else
        text = QString(count, Qt::Uninitialized);
    return reinterpret_cast<char16_t *>(text.data());
}
}

void setLatin1(QString &text, const char *chars, qsizetype count)
{
    char16_t *out = roomFor(text, count);
    for (qsizetype i = 0; i < count; ++i)
        out[i] = uchar(chars[i]);
}

void setText(QString &text, const char16_t *chars, qsizetype count)
{
    std::memcpy(roomFor(text, count), chars, size_t(count) * sizeof(char16_t));
}
