// The field decoders: a field's hex text (little-endian numbers) into the
// text of a report line and, where asked, a number. They report no errors:
// a field that does not decode shows as its byte-reversed text or a marker.
#include "fiscalmemory/fmfieldreader.h"
#include "fiscalmemory/fmhelper.h"

#include "catalogue/devicecodec.h"
#include "catalogue/devicetime.h"
#include "fiscalmemory/fmclock.h"
#include "fiscalmemory/fmhex.h"

#include <array>
#include <cmath>
#include <limits>

namespace {
// The whole text as one base-16 number; fails when empty, not hexadecimal or beyond 64 bits.
bool parseHex64(const QString &text, quint64 *value)
{
    const qsizetype n = text.size();
    if (n == 0)
        return false;
    const char16_t *p = unitsOf(text);
    quint64 v = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const int d = hexDigit(p[i]);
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

constexpr quint64 signed64Max = quint64(std::numeric_limits<qint64>::max());

// A field of one to eight whole bytes of hex digits, the usual case: its
// little-endian number read in place, as its reversed text reads; false for
// any other text, which takes the reversing road.
bool fieldValue(const QString &text, quint64 *value)
{
    const qsizetype n = text.size();
    return n >= 2 && n <= 16 && !(n & 1) && littleEndianAt(unitsOf(text), int(n / 2), value);
}

// The field's number, at most maximum, as its reversed text reads; false,
// the text left reversed, when it is none or beyond maximum.
Q_ALWAYS_INLINE bool fieldNumber(QString &text, quint64 maximum, quint64 *value)
{
    if (fieldValue(text, value)) {
        if (*value <= maximum)
            return true;
        reverseHexBytes(text);
        return false;
    }
    reverseHexBytes(text);
    return parseHex64(text, value) && *value <= maximum;
}

constexpr quint64 unsigned64Max = std::numeric_limits<quint64>::max();

// The text of a signed value with decimals, into text's own buffer.
void setSigned(QString &text, qint64 value, int decimals)
{
    const quint64 magnitude = value < 0 ? quint64(0) - quint64(value) : quint64(value);
    char out[fixedPointChars];
    setLatin1(text, out, writeFixedPoint(out, magnitude, value < 0, decimals));
}

void setDecimal(QString &text, quint64 value)
{
    char out[20];
    setLatin1(text, out, writeDecimal(out, value));
}

using DateParts = FmDateParts;

DateParts partsOf(const QDateTime &dateTime)
{
    DateParts parts{};
    dateTime.date().getDate(&parts.year, &parts.month, &parts.day);
    const QTime time = dateTime.time();
    parts.hour = time.hour();
    parts.minute = time.minute();
    parts.second = time.second();
    return parts;
}

// The first second of the year 10000: the dates written from their parts.
constexpr qint64 secondsBeforeYear10000 = fmLastWrittenSecond + 1;

bool inSummerTime(bool keepsSummerTime, const DateParts &parts)
{
    return keepsSummerTime && isSummerTimeEU(parts.month, parts.day, parts.year);
}

int writeDate(const FmDatePattern &format, const DateParts &parts, char16_t *out)
{
    return writeFmDate(format, parts, out);
}
constexpr int datePatternRoom = fmDateRoom;

bool writable(const CFmHelper::DateFormat &format, const DateParts &parts)
{
    return format.count >= 0 && parts.year >= 1 && parts.year <= 9999;
}

// The date in a pattern, adjusted for summer time where the country keeps it.
QString formatWith(const CFmHelper::DateFormat &format, const QString &pattern, const QDateTime &dateTime,
                   bool summerTime, Country country)
{
    if (!dateTime.isValid())
        return QString();
    QDateTime shown = adjustSummerTime(country, dateTime, summerTime);
    if (!shown.isValid())
        shown = dateTime;
    const DateParts parts = partsOf(shown);
    if (!writable(format, parts))
        return shown.toString(pattern);
    char16_t out[datePatternRoom];
    return QString(reinterpret_cast<const QChar *>(out), writeDate(format, parts, out));
}

// text becomes the date written from its parts; a pattern beyond the
// countries' goes through QDateTime.
void setDateText(QString &text, const DateParts &parts, const CFmHelper::DateFormat &format, const QString &pattern,
                 const QDateTime &dateTime, bool summerTime, Country country)
{
    if (writable(format, parts)) {
        char16_t out[datePatternRoom];
        setText(text, out, writeDate(format, parts, out));
    } else {
        text = formatWith(format, pattern, dateTime, summerTime, country);
    }
}
}

CFmHelper::DateFormat CFmHelper::compileDateFormat(const QString &pattern)
{
    return compileFmDatePattern(pattern);
}

QString formatFmDate(const QDateTime &dateTime, bool summerTime, Country country)
{
    const QString &pattern = fmCountrySpec(country).datePattern;
    return formatWith(CFmHelper::compileDateFormat(pattern), pattern, dateTime, summerTime, country);
}

QString CFmHelper::hexToText(const QString &field, bool filter) const
{
    const char16_t *p = unitsOf(field);
    const qsizetype n = field.size();
    char small[256];
    QByteArray large;
    char *bytes = small;
    if (n / 2 > qsizetype(sizeof small)) {
        large.resize(n / 2);
        bytes = large.data();
    }
    qsizetype count = 0;
    for (qsizetype i = 0; i + 1 < n; i += 2) {
        const int b = hexByteOf(p + i);
        if (b <= 0)
            continue;
        const bool plain = b == ' ' || (b >= '0' && b <= '9') || (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z');
        if (filter && !plain)
            continue;
        bytes[count++] = char(b);
    }
    const FmDeviceFacts &device = m_facts.device;
    return device.codec ? device.codec->toUnicode(QByteArray::fromRawData(bytes, count))
                        : QString::fromLatin1(bytes, count);
}

namespace {
// The amount of the ten hex characters at p into out; its length, -1 when
// the sign byte is not hexadecimal.
template <class Char> int signedAmount5(char *out, const Char *p, int decimals, double *value)
{
    const SignedAmount5 amount = readSignedAmount5(p, decimals);
    if (value)
        *value = amount.value;
    return amount.write(out);
}
}

int writeSignedAmount5(char *out, const char *hex, int decimals, double *value)
{
    return signedAmount5(out, hex, decimals, value);
}

void setSignedAmount5(QString &text, const QString &field, int decimals, double *out)
{
    char digits[fixedPointChars];
    const int n = field.size() < 10 ? -1 : signedAmount5(digits, unitsOf(field), decimals, out);
    if (n < 0) {
        if (out)
            *out = 0;
        text.truncate(0);
        return;
    }
    setLatin1(text, digits, n);
}

QString FmFieldReader::decodeSignedAmount5(const QString &text, int decimals, double *out)
{
    QString amount;
    setSignedAmount5(amount, text, decimals, out);
    return amount;
}

QString FmFieldReader::hexByteToDecimal(QString &text)
{
    quint64 value = 0;
    if (fieldNumber(text, 0x7FFFFFFF, &value))
        setDecimal(text, value & 0xFF);
    return text;
}

QString FmFieldReader::hexToLong(QString &text, qint32 *out)
{
    if (out)
        *out = -1;
    quint64 value = 0;
    if (fieldNumber(text, signed64Max, &value)) {
        setDecimal(text, value);
        if (out)
            *out = qint32(quint32(value & 0xFFFFFFFFu));
    }
    return text;
}

void CFmHelper::longLine(const FmRecordContext &record, FmLineText label, const char *hex, int bytes)
{
    if (!record.lines)
        return;
    quint64 value = 0;
    if (bytes > 4 || !littleEndianAt(hex, bytes, &value)) {
        QString field = QString::fromLatin1(hex, 2 * bytes);
        record.addLine(QString(), label, FmFieldReader::hexToLong(field));
        return;
    }
    record.addDecimal(label, value);
}

QString FmFieldReader::hexToAmountOrInt(QString &text, double *out, bool amount)
{
    if (out)
        *out = 0;
    quint64 value = 0;
    if (fieldNumber(text, unsigned64Max, &value)) {
        if (amount) {
            char digits[fixedPointChars];
            setLatin1(text, digits, writeFixedPoint(digits, value, false, 2));
        } else {
            setDecimal(text, value);
        }
        if (out)
            *out = double(value) / 100;
    }
    return text;
}

QString FmFieldReader::hexToAmount(QString &text, double *out)
{
    if (out)
        *out = 0;
    quint64 value = 0;
    if (fieldNumber(text, signed64Max, &value)) {
        setSigned(text, qint64(value), 2);
        if (out)
            *out = double(value) / 100;
    }
    return text;
}

QString FmFieldReader::hexToUnsigned(QString &text, bool hexadecimal)
{
    quint64 value = 0;
    if (!hexadecimal) {
        if (fieldNumber(text, unsigned64Max, &value))
            setDecimal(text, value);
        return text;
    }
    // Its digits as they stand reversed, in lower case.
    reverseHexBytes(text);
    if (parseHex64(text, &value)) {
        auto *d = reinterpret_cast<char16_t *>(text.data());
        for (qsizetype i = 0; i < text.size(); ++i)
            if (d[i] >= u'A' && d[i] <= u'F')
                d[i] = char16_t(d[i] + (u'a' - u'A'));
    }
    return text;
}

QString FmFieldReader::hexToUnsigned(const char *hex, int bytes)
{
    quint64 value = 0;
    if (bytes >= 1 && bytes <= 8 && littleEndianAt(hex, bytes, &value))
        return QString::number(value);
    // Not hexadecimal: as the decoder gives such a field back.
    QString field = QString::fromLatin1(hex, 2 * qMax(0, bytes));
    return FmFieldReader::hexToUnsigned(field, false);
}

QString FmFieldReader::hexToScaledSigned(QString &text, int widthCode, int power, double *out)
{
    if (out)
        *out = 0;
    if (widthCode < 0 || widthCode > 3) {
        reverseHexBytes(text);
        return QString();
    }
    quint64 raw = 0;
    const bool parsed = fieldNumber(text, unsigned64Max, &raw);
    const quint64 allOnes = std::numeric_limits<quint64>::max();
    qint64 value = 0;
    if (widthCode <= 2) {
        const int bits = 8 << widthCode; // 8, 16, 32
        const qint64 maximum = (qint64(1) << (bits - 1)) - 1;
        const quint64 widthOnes = (quint64(1) << bits) - 1;
        if (!parsed || raw == allOnes || raw == widthOnes)
            value = maximum; // unreadable or erased
        else if (raw <= quint64(maximum))
            value = qint64(raw);
        else if (raw < widthOnes)
            value = qint64(raw) - qint64(widthOnes) - 1; // two's complement of the width
        else
            value = 0; // wider than the field
    } else {
        value = !parsed || raw == allOnes ? std::numeric_limits<qint64>::max() : qint64(raw);
    }
    power = qMax(0, power);
    if (out)
        *out = scaledDown(double(value), power);
    setSigned(text, value, power);
    return text;
}

QString CFmHelper::decodeTaxRate(QString &text, double *out) const
{
    if (out)
        *out = -1;
    reverseHexBytes(text);
    const FmCountrySpec &rules = countryRules();
    if (text == QLatin1String("FFFF") || (!rules.notUsedRate.isEmpty() && text == rules.notUsedRate)) {
        text = coreText(QT_TR_NOOP("Not Used"));
        return text;
    }
    if (rules.freeValueRate && text == QLatin1String("FFFE")) {
        text = coreText(QT_TR_NOOP("Free Value"));
        if (out)
            *out = -2;
        return text;
    }
    qint64 value = 0;
    if (parseSigned(text, signed64Max, &value)) {
        setSigned(text, value, 2);
        if (out)
            *out = double(value) / 100;
    }
    return text;
}

namespace {
// What a date field of hex characters reads as.
enum class FieldDate { NotHex, Zero, NoDate, Seconds };

// The seconds of a date field of chars hex characters: 8, four bytes read as
// one little-endian number, or 10, a five-byte date (day, month, year from
// 2000, hour, minute).
template <class Char> FieldDate dateSeconds(const Char *hex, int chars, qint64 *seconds)
{
    if (chars == 8) {
        quint64 value = 0;
        if (!littleEndianAt(hex, 4, &value))
            return FieldDate::NotHex;
        *seconds = qint64(value);
        return value ? FieldDate::Seconds : FieldDate::Zero;
    }
    int bytes[5];
    int any = 0;
    for (int i = 0; i < 5; ++i) {
        bytes[i] = hexByteOf(hex + 2 * i);
        if (bytes[i] < 0)
            return FieldDate::NotHex;
        any |= bytes[i];
    }
    if (!any)
        return FieldDate::Zero;
    const DateParts parts{2000 + bytes[2], bytes[1], bytes[0], bytes[3], bytes[4], 0};
    if (!QDate::isValid(parts.year, parts.month, parts.day) || !QTime::isValid(parts.hour, parts.minute, 0))
        return FieldDate::NoDate;
    *seconds = fmSecondsOf(parts);
    return FieldDate::Seconds;
}
}

bool CFmHelper::quickFmDate(const char *hex, qsizetype chars, FmDateField *date, QDateTime *dateOut)
{
    // Dates of the countries' patterns only; an empty date, a field that is
    // not hexadecimal, a five-byte date that is not a date and a field of
    // the other width take the long way.
    if (m_facts.dateFormat.count < 0 || chars != (m_facts.fiveByteDates ? 10 : 8))
        return false;
    qint64 seconds = 0;
    if (dateSeconds(hex, int(chars), &seconds) != FieldDate::Seconds)
        return false;
    date->style = m_facts.fiveByteDates ? &m_facts.plainDateStyle : &m_facts.recordDateStyle;
    date->seconds = seconds;
    m_state.nextRecordDate();
    m_state.setLastDateSeconds(seconds);
    if (dateOut)
        *dateOut = QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC);
    return true;
}

void CFmHelper::readFmDate(const char *hex, qsizetype chars, FmDateField *date, QDateTime *out)
{
    date->present = true;
    if (quickFmDate(hex, chars, date, out))
        return;
    date->style = nullptr;
    setLatin1(date->text, hex, chars);
    decodeFmDateTime(date->text, out);
}

bool CFmHelper::takeRecordDate(const FmRecordContext &record, FmFieldReader &cursor, FmDateField *date,
                               QDateTime *dateOut)
{
    const int bytes = record.dateWidth / 2;
    const char *hex = cursor.takeChars(bytes);
    date->present = hex;
    if (!hex) {
        date->style = nullptr;
        date->text.clear();
        return false;
    }
    readFmDate(hex, 2 * bytes, date, dateOut);
    return true;
}

QString CFmHelper::takeRecordDate(const FmRecordContext &record, FmFieldReader &cursor, bool *present,
                                  QDateTime *dateOut)
{
    FmDateField date;
    *present = takeRecordDate(record, cursor, &date, dateOut);
    return date.toString();
}

QString CFmHelper::decodeFmDateTime(QString &text, QDateTime *out)
{
    m_state.nextRecordDate();
    if (out)
        *out = QDateTime();
    const FmCountrySpec &rules = countryRules();
    const Country country = m_facts.device.country;
    const int chars = m_facts.fiveByteDates ? 10 : 8;

    // A whole field of hex digits, the common case: read in place, its
    // text written over it.
    // (A longer five-byte field is read by its first ten.)
    const qsizetype n = text.size();
    qint64 seconds = 0;
    const FieldDate read = (m_facts.fiveByteDates ? n >= chars : n == chars)
        ? dateSeconds(unitsOf(text), chars, &seconds)
        : FieldDate::NotHex;
    if (read == FieldDate::Zero && n == chars) {
        text = rules.noDateText;
        return text;
    }
    if (read == FieldDate::Zero || read == FieldDate::NoDate) {
        m_state.setLastDate(QDateTime());
        text = QString();
        return text;
    }
    if (read == FieldDate::Seconds) {
        m_state.setLastDateSeconds(seconds);
        if (out)
            *out = QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC);
        if (m_facts.dateFormat.count >= 0)
            setFmDate(text, m_facts.fiveByteDates ? m_facts.plainDateStyle : m_facts.recordDateStyle, seconds);
        else
            text = formatWith(m_facts.dateFormat, rules.datePattern, QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC),
                              !m_facts.fiveByteDates, country);
        return text;
    }

    // What is not such a field: five bytes that do not read stay as they
    // are, four-byte fields are read as one number, bytes reversed.
    if (m_facts.fiveByteDates)
        return text;
    reverseHexBytes(text);
    if (!parseSigned(text, signed64Max, &seconds))
        return text;
    if (seconds < secondsBeforeYear10000) {
        const QDateTime dateTime = QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC);
        m_state.setLastDate(dateTime);
        if (out)
            *out = dateTime;
        DateParts parts = fmDatePartsOf(seconds);
        if (inSummerTime(m_facts.keepsSummerTime, parts))
            parts = fmDatePartsOf(seconds + 3600);
        setDateText(text, parts, m_facts.dateFormat, rules.datePattern, dateTime, true, country);
        return text;
    }
    // Days, then the rest in seconds, from 1970 on the wall clock (held as UTC).
    const QDateTime dateTime =
        QDateTime(QDate(1970, 1, 1), QTime(0, 0), Qt::UTC).addDays(seconds / 86400).addSecs(seconds % 86400);
    m_state.setLastDate(dateTime);
    if (out)
        *out = dateTime;
    text = formatWith(m_facts.dateFormat, rules.datePattern, dateTime, true, country);
    return text;
}

bool CFmHelper::isBeforePreviousDate(const QDateTime *dateTime) const
{
    if (!dateTime || !dateTime->isValid() || !m_state.previousDate().isValid())
        return false;
    const qint64 previous = m_state.previousDate().hasSeconds()
        ? m_state.previousDate().seconds() * 1000
        : m_state.previousDate().toDateTime().toMSecsSinceEpoch();
    return previous - dateTime->toMSecsSinceEpoch() > 36000000;
}

bool CFmHelper::isLaterYear(const QDateTime *dateTime) const
{
    if (!dateTime || !dateTime->isValid() || !m_state.previousDate().isValid())
        return false;
    const int previous = m_state.previousDate().hasSeconds() ? fmDatePartsOf(m_state.previousDate().seconds()).year
                                                             : m_state.previousDate().date().year();
    return dateTime->date().year() > previous;
}

bool CFmHelper::isFutureDate(const QDateTime *dateTime)
{
    if (!dateTime || !dateTime->isValid())
        return false;
    if (fmCurrentDateTime().daysTo(*dateTime) > 1)
        return true;
    m_state.setReferenceDate(*dateTime);
    return false;
}
