#include "fiscalmemory/fmhex.h"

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
    QString out;
    out.reserve(n);
    for (qsizetype pos = n - 2; pos >= 0; pos -= 2) {
        out.append(hex.at(pos));
        out.append(hex.at(pos + 1));
    }
    hex = out;
}

qint64 roundAmount(double x)
{
    const double y = x > 0 ? x + 0.5001 : x - 0.5001;
    if (!(y > -9.2e18 && y < 9.2e18))   // NaN or beyond 64 bits
        return 0;
    return qint64(y);
}

QString fixedPointText(quint64 magnitude, bool negative, int decimals)
{
    decimals = qBound(0, decimals, 30);
    QString digits = QString::number(magnitude);
    if (decimals > 0) {
        if (digits.size() <= decimals)
            digits.prepend(QString(decimals + 1 - digits.size(), QLatin1Char('0')));
        digits.insert(digits.size() - decimals, QLatin1Char('.'));
    }
    if (negative && magnitude != 0)
        digits.prepend(QLatin1Char('-'));
    return digits;
}
