// The field decoders: a field's hex text (little-endian numbers) into the
// text of a report line and, where asked, a number. They report no errors:
// a field that does not decode shows as its byte-reversed text or a marker.
#include "fiscalmemory/fmhelper.h"

#include "catalogue/devicecodec.h"
#include "catalogue/devicetime.h"
#include "fiscalmemory/fmclock.h"
#include "fiscalmemory/fmhex.h"

#include <cmath>
#include <limits>

namespace {
// The whole text as one base-16 number; fails when empty, not hexadecimal or beyond 64 bits.
bool parseHex64(const QString &text, quint64 *value)
{
    if (text.isEmpty())
        return false;
    quint64 v = 0;
    for (QChar c : text) {
        const int d = hexDigitValue(c.unicode());
        if (d < 0 || v > (std::numeric_limits<quint64>::max() >> 4))
            return false;
        v = (v << 4) | quint64(d);
    }
    *value = v;
    return true;
}

bool parseSigned(const QString &text, quint64 maximum, qint64 *value)
{
    quint64 v = 0;
    if (!parseHex64(text, &v) || v > maximum)
        return false;
    *value = qint64(v);
    return true;
}

double scaled(double value, int decimals)
{
    return decimals > 0 ? value / std::pow(10.0, decimals) : value;
}

QString signedText(qint64 value, int decimals)
{
    const quint64 magnitude = value < 0 ? quint64(0) - quint64(value) : quint64(value);
    return fixedPointText(magnitude, value < 0, decimals);
}

int hexByteOf(const QString &text, int pos)
{
    const int high = hexDigitValue(text.at(pos).unicode());
    const int low = hexDigitValue(text.at(pos + 1).unicode());
    return high < 0 || low < 0 ? -1 : high * 16 + low;
}

// What QDateTime::toString gives for the patterns of the countries (dd MM
// yyyy HH mm ss between separators), without parsing the pattern for every
// date of a report; any other pattern or year goes to toString.
QString patternText(const QDateTime &dateTime, const QString &pattern)
{
    const QDate date = dateTime.date();
    const QTime time = dateTime.time();
    if (date.year() < 0 || date.year() > 9999)
        return dateTime.toString(pattern);
    QString out(pattern.size(), Qt::Uninitialized);
    QChar *o = out.data();
    const QChar *p = pattern.constData();
    const qsizetype n = pattern.size();
    const auto put = [&o](int value, int width) {
        for (int i = width - 1; i >= 0; --i, value /= 10)
            o[i] = QLatin1Char(char('0' + value % 10));
        o += width;
    };
    for (qsizetype i = 0; i < n;) {
        const QChar c = p[i];
        qsizetype run = 1;
        while (i + run < n && p[i + run] == c)
            ++run;
        if (!c.isLetter()) {
            for (qsizetype k = 0; k < run; ++k)
                *o++ = c;
        } else if (c == QLatin1Char('y') && run == 4) {
            put(date.year(), 4);
        } else if (run != 2) {
            return dateTime.toString(pattern);
        } else if (c == QLatin1Char('d')) {
            put(date.day(), 2);
        } else if (c == QLatin1Char('M')) {
            put(date.month(), 2);
        } else if (c == QLatin1Char('H')) {
            put(time.hour(), 2);
        } else if (c == QLatin1Char('m')) {
            put(time.minute(), 2);
        } else if (c == QLatin1Char('s')) {
            put(time.second(), 2);
        } else {
            return dateTime.toString(pattern);
        }
        i += run;
    }
    return out;
}

// The date in a pattern, adjusted for summer time where the country keeps it.
QString formatWith(const QString &pattern, const QDateTime &dateTime, bool summerTime, int country)
{
    if (!dateTime.isValid())
        return QString();
    QDateTime shown = adjustSummerTime(country, dateTime, summerTime);
    if (!shown.isValid())
        shown = dateTime;
    return patternText(shown, pattern);
}
}

QString formatFmDate(const QDateTime &dateTime, bool summerTime, int country)
{
    return formatWith(fmCountrySpec(country).datePattern, dateTime, summerTime, country);
}

QString CFmHelper::hexToText(const QString &field, bool filter) const
{
    QByteArray bytes;
    bytes.reserve(field.size() / 2);
    for (qsizetype i = 0; i + 1 < field.size(); i += 2) {
        const int b = hexByteOf(field, int(i));
        if (b <= 0)
            continue;
        const bool plain = b == ' ' || (b >= '0' && b <= '9') || (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z');
        if (filter && !plain)
            continue;
        bytes.append(char(b));
    }
    return device.codec ? device.codec->toUnicode(bytes) : QString::fromLatin1(bytes);
}

QString CFmHelper::decodeSignedAmount5(const QString &text, int decimals, double *out)
{
    if (out)
        *out = 0;
    if (text.size() < 10)
        return QString();
    const int top = hexByteOf(text, 8);
    if (top < 0)
        return QString();
    quint64 magnitude = quint64(top) << 32;
    for (int i = 0; i < 4; ++i)
        magnitude |= quint64(qMax(0, hexByteOf(text, 2 * i))) << (8 * i);
    magnitude &= (quint64(1) << 39) - 1;
    decimals = qMax(0, decimals);
    const bool negative = (top & 0x80) && magnitude > 0;
    if (out)
        *out = (negative ? -1 : 1) * scaled(double(magnitude), decimals);
    return fixedPointText(magnitude, negative, decimals);
}

QString CFmHelper::hexByteToDecimal(QString &text)
{
    reverseHexBytes(text);
    qint64 value = 0;
    if (parseSigned(text, 0x7FFFFFFF, &value))
        text = QString::number(value & 0xFF);
    return text;
}

QString CFmHelper::hexToLong(QString &text, qint32 *out)
{
    if (out)
        *out = -1;
    reverseHexBytes(text);
    qint64 value = 0;
    if (parseSigned(text, quint64(std::numeric_limits<qint64>::max()), &value)) {
        text = QString::number(value);
        if (out)
            *out = qint32(quint32(quint64(value) & 0xFFFFFFFFu));
    }
    return text;
}

QString CFmHelper::hexToAmountOrInt(QString &text, double *out, bool amount)
{
    if (out)
        *out = 0;
    reverseHexBytes(text);
    quint64 value = 0;
    if (parseHex64(text, &value)) {
        text = amount ? fixedPointText(value, false, 2) : QString::number(value);
        if (out)
            *out = double(value) / 100;
    }
    return text;
}

QString CFmHelper::hexToAmount(QString &text, double *out)
{
    if (out)
        *out = 0;
    reverseHexBytes(text);
    qint64 value = 0;
    if (parseSigned(text, quint64(std::numeric_limits<qint64>::max()), &value)) {
        text = signedText(value, 2);
        if (out)
            *out = double(value) / 100;
    }
    return text;
}

QString CFmHelper::hexToUnsigned(QString &text, bool hexadecimal)
{
    reverseHexBytes(text);
    quint64 value = 0;
    if (parseHex64(text, &value))
        text = hexadecimal ? text.toLower() : QString::number(value);
    return text;
}

QString CFmHelper::hexToScaledSigned(QString &text, int widthCode, int power, double *out)
{
    if (out)
        *out = 0;
    reverseHexBytes(text);
    quint64 raw = 0;
    const bool parsed = parseHex64(text, &raw);
    const quint64 allOnes = std::numeric_limits<quint64>::max();
    qint64 value = 0;
    if (widthCode >= 0 && widthCode <= 2) {
        const int bits = 8 << widthCode;   // 8, 16, 32
        const qint64 maximum = (qint64(1) << (bits - 1)) - 1;
        const quint64 widthOnes = (quint64(1) << bits) - 1;
        if (!parsed || raw == allOnes || raw == widthOnes)
            value = maximum;   // unreadable or erased
        else if (raw <= quint64(maximum))
            value = qint64(raw);
        else if (raw < widthOnes)
            value = qint64(raw) - qint64(widthOnes) - 1;   // two's complement of the width
        else
            value = 0;   // wider than the field
    } else if (widthCode == 3) {
        value = !parsed || raw == allOnes ? std::numeric_limits<qint64>::max() : qint64(raw);
    } else {
        return QString();
    }
    power = qMax(0, power);
    if (out)
        *out = scaled(double(value), power);
    text = signedText(value, power);
    return text;
}

QString CFmHelper::decodeTaxRate(QString &text, double *out) const
{
    if (out)
        *out = -1;
    reverseHexBytes(text);
    const FmCountrySpec &rules = spec();
    if (text == QLatin1String("FFFF") || (!rules.notUsedRate.isEmpty() && text == rules.notUsedRate)) {
        text = tr("Not Used");
        return text;
    }
    if (rules.freeValueRate && text == QLatin1String("FFFE")) {
        text = tr("Free Value");
        if (out)
            *out = -2;
        return text;
    }
    qint64 value = 0;
    if (parseSigned(text, quint64(std::numeric_limits<qint64>::max()), &value)) {
        text = signedText(value, 2);
        if (out)
            *out = double(value) / 100;
    }
    return text;
}

QString CFmHelper::decodeFmDateTime(QString &text, QDateTime *out)
{
    previousDate = lastDate;
    if (out)
        *out = QDateTime(QDate(-1, -1, -1), QTime());
    const FmCountrySpec &rules = spec();
    const int country = device.country;

    if (fiveByteDates) {
        if (text == QLatin1String("0000000000")) {
            text = rules.noDateText;
            return text;
        }
        if (text.size() < 10)
            return text;
        int parts[5];
        for (int i = 0; i < 5; ++i) {
            parts[i] = hexByteOf(text, 2 * i);
            if (parts[i] < 0)
                return text;
        }
        const QDate date(2000 + parts[2], parts[1], parts[0]);
        const QTime time(parts[3], parts[4], 0);
        const QDateTime dateTime = date.isValid() && time.isValid() ? QDateTime(date, time, Qt::UTC) : QDateTime();
        lastDate = dateTime;
        if (out)
            *out = dateTime;
        text = formatWith(rules.datePattern, dateTime, false, country);
        return text;
    }

    if (text == QLatin1String("00000000")) {
        text = rules.noDateText;
        return text;
    }
    reverseHexBytes(text);
    qint64 seconds = 0;
    if (!parseSigned(text, quint64(std::numeric_limits<qint64>::max()), &seconds))
        return text;
    // Days, then the rest in seconds, from 1970 on the wall clock (held as UTC).
    const QDateTime dateTime = seconds >= 0 && seconds <= 0xFFFFFFFFLL
        ? QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC)
        : QDateTime(QDate(1970, 1, 1), QTime(0, 0), Qt::UTC).addDays(seconds / 86400).addSecs(seconds % 86400);
    lastDate = dateTime;
    if (out)
        *out = dateTime;
    text = formatWith(rules.datePattern, dateTime, true, country);
    return text;
}

bool CFmHelper::isBeforePreviousDate(const QDateTime *dateTime) const
{
    return dateTime && dateTime->isValid() && previousDate.isValid()
        && dateTime->msecsTo(previousDate) > 36000000;
}

bool CFmHelper::isLaterYear(const QDateTime *dateTime) const
{
    return dateTime && dateTime->isValid() && previousDate.isValid()
        && dateTime->date().year() > previousDate.date().year();
}

bool CFmHelper::isFutureDate(const QDateTime *dateTime)
{
    if (!dateTime || !dateTime->isValid())
        return false;
    if (fmCurrentDateTime().daysTo(*dateTime) > 1)
        return true;
    referenceDate = *dateTime;
    return false;
}
