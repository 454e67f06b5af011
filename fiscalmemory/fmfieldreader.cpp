#include "fiscalmemory/fmfieldreader.h"

#include <QtEndian>

#include "fiscalmemory/fmhex.h"
#include "link/hexvector.h"

#include <algorithm>

namespace {
// littleEndianAt of any width up to eight bytes: five as four and one,
// six or seven at once as their first four bytes and their last four, the
// bytes between read twice.
Q_ALWAYS_INLINE bool littleEndianOf(const char *hex, int bytes, quint64 *value)
{
    if (bytes == 5) {
        quint64 low = 0;
        const int top = hexByteOf(hex + 8);
        if (top < 0 || !littleEndianAt(hex, 4, &low))
            return false;
        *value = low | quint64(top) << 32;
        return true;
    }
    if (bytes > 5 && bytes < 8) {
        char ends[16];
        std::memcpy(ends, hex, 8);
        std::memcpy(ends + 8, hex + 2 * bytes - 8, 8);
        quint64 both = 0;
        if (!littleEndianAt(ends, 8, &both))
            return false;
        *value = (both & 0xFFFFFFFFu) | both >> 32 >> (8 * (8 - bytes)) << 32;
        return true;
    }
    return littleEndianAt(hex, bytes, value);
}

// Amount i of five-byte amounts read into bytes at once, as one number:
// eight bytes read, the five of the amount kept (the room has three beyond
// the last).
Q_ALWAYS_INLINE quint64 fiveBytesAt(const uchar *bytes, int i)
{
    quint64 value = 0;
    std::memcpy(&value, bytes + 5 * i, sizeof value);
    return qFromLittleEndian(value) & 0xFFFFFFFFFFu;
}

// The amount of a five-byte field whose digits all read, from their value
// (the magnitude's four bytes, then the byte whose high bit is the sign),
// as readSignedAmount5 makes it.
Q_ALWAYS_INLINE SignedAmount5 signedAmount5Of(quint64 bytes, int decimals)
{
    SignedAmount5 a;
    a.ok = true;
    a.magnitude = bytes & 0x7FFFFFFFFFu;
    a.decimals = qMax(0, decimals);
    a.negative = (bytes >> 39 & 1) && a.magnitude > 0;
    const double scaled = scaledDown(double(a.magnitude), a.decimals);
    a.value = a.negative ? -scaled : scaled;
    return a;
}
}

Q_ALWAYS_INLINE const char *FmFieldReader::dateChars(int *bytes)
{
    const bool recordDate = *bytes <= 0;
    if (recordDate)
        *bytes = record.dateWidth / 2;
    const char *hex = takeChars(*bytes);
    if (!hex && recordDate)
        moveTo(record.dateWidth);
    return hex;
}

void FmFieldReader::fill(const char *chars, int bytes, QString *field)
{
    // Into the field's own buffer when it has one, or a new one with room
    // for the text of a date or a number: a decoder then turns it into its
    // value in place.
    setLatin1(*field, chars, 2 * qsizetype(bytes), 32);
}

QString FmFieldReader::require(int bytes)
{
    QString field;
    if (!take(bytes, &field))
        throw FmRecordError("record shorter than its layout");
    return field;
}

bool FmFieldReader::date(FmDateField *date, QDateTime *out, int bytes)
{
    const char *hex = dateChars(&bytes);
    if (!hex) {
        *date = FmDateField();
        return false;
    }
    m_parser.readFmDate(hex, 2 * qsizetype(bytes), date, out);
    return true;
}

bool FmFieldReader::date(QString *text, QDateTime *out, int bytes)
{
    const char *hex = dateChars(&bytes);
    if (!hex)
        return false;
    FmDateField quick;
    if (m_parser.quickFmDate(hex, 2 * qsizetype(bytes), &quick, out)) {
        setFmDate(*text, *quick.style, quick.seconds);
        return true;
    }
    setLatin1(*text, hex, 2 * qsizetype(bytes));
    m_parser.decodeFmDateTime(*text, out);
    return true;
}

namespace {
// A number field's value when it is hexadecimal and no wider than a number.
Q_ALWAYS_INLINE bool numberOf(const char *hex, int bytes, quint64 *value)
{
    return bytes <= 8 && littleEndianOf(hex, bytes, value);
}

// The text of a number field that is not: its bytes reversed.
void setReversed(QString &text, const char *hex, int bytes)
{
    setLatin1(text, hex, 2 * qsizetype(bytes));
    reverseHexBytes(text);
}
}

bool FmFieldReader::number(int bytes, QString *text, qint64 *value)
{
    const char *hex = takeChars(bytes);
    if (!hex)
        return false;
    quint64 v = 0;
    const bool readable = numberOf(hex, bytes, &v);
    if (readable) {
        char digits[20];
        setLatin1(*text, digits, writeDecimal(digits, v));
    } else {
        setReversed(*text, hex, bytes);
    }
    if (value)
        *value = readable ? qint64(v) : -1;
    return true;
}

bool FmFieldReader::number(int bytes, FmNumberField *out)
{
    const char *hex = takeChars(bytes);
    out->present = hex;
    // A field used record after record keeps nothing of the number before.
    out->readable = hex && numberOf(hex, bytes, &out->value);
    if (hex && !out->readable)
        setReversed(out->text, hex, bytes);
    return hex;
}

bool FmFieldReader::numberLine(FmLineText label, int bytes, qint64 *value)
{
    const char *hex = takeChars(bytes);
    if (!hex)
        return false;
    // A number's line is the number, without a field of it.
    quint64 v = 0;
    const bool readable = numberOf(hex, bytes, &v);
    if (value)
        *value = readable ? qint64(v) : -1;
    if (readable) {
        record.addDecimal(label, v);
    } else {
        QString text;
        setReversed(text, hex, bytes);
        line(label, text);
    }
    return true;
}

void FmFieldReader::line(FmLineText label, const FmNumberField &field, int decimals) const
{
    if (field.readable)
        record.addFixedPoint(label, field.value, false, decimals);
    else
        line(label, field.present ? field.text : QString());
}

bool FmFieldReader::hundredthsAt(int from, FmNumberField *field, double *value) const
{
    const QByteArray &p = m_payload;
    const int len = int(p.size());
    field->present = from >= 0 && from < len;
    field->readable = false;
    *value = 0;
    if (!field->present)
        return false;
    if (len - from >= 10 && littleEndianOf(p.constData() + from, 5, &field->value)) {
        field->readable = true;
        *value = double(field->value) / 100;
        return true;
    }
    // A field cut by the end of the payload is read from what there is.
    setLatin1(field->text, p.constData() + from, qMin(10, len - from));
    FmFieldReader::hexToAmount(field->text, value);
    return true;
}

void FmFieldReader::hundredthsAt(int from, int count, FmNumberField *fields, double *values) const
{
    const qsizetype room = from >= 0 ? (m_payload.size() - from) / 10 : 0;
    const int whole = int(qBound(qsizetype(0), room, qsizetype(qMin(count, maxSignedAmounts))));
    int i = 0;
    uchar bytes[5 * maxSignedAmounts + 3];
    if (whole > 0 && hexBytesAt(m_payload.constData() + from, 5 * whole, bytes)) {
        for (; i < whole; ++i) {
            FmNumberField &field = fields[i];
            field.present = true;
            field.readable = true;
            field.value = fiveBytesAt(bytes, i);
            values[i] = double(field.value) / 100;
        }
    }
    for (; i < count; ++i)
        hundredthsAt(from + 10 * i, &fields[i], &values[i]);
}

template <class Name>
bool FmFieldReader::reportHeadOf(const Name &name, FmLineText dateLabel, int number, FmDateField *field)
{
    QDateTime date = record.state.lastReportDate();
    const bool dated = this->date(field, &date);
    if (dated)
        record.state.setLastReportDate(date);
    if (!record.lines)
        return dated;
    if (dated)
        record.lines->emplaceBack(name, dateLabel, *field, number, date);
    else
        record.lines->emplaceBack(name, QString(), QString(), number, date);
    return dated;
}

bool FmFieldReader::reportHead(FmLineText name, FmLineText dateLabel, int number, FmDateField *field)
{
    return reportHeadOf(name, dateLabel, number, field);
}

bool FmFieldReader::reportHead(const FmNumberedName &name, FmLineText dateLabel, int number, FmDateField *field)
{
    return reportHeadOf(name, dateLabel, number, field);
}

bool FmFieldReader::reportHead(QString &buffer, FmLineText title, int digits, FmLineText dateLabel, int number,
                               FmDateField *field)
{
    if (number < 0)
        return reportHead(numberedName(buffer, title.toString(), number, digits), dateLabel, number, field);
    return reportHead(FmNumberedName{title, quint64(number), digits}, dateLabel, number, field);
}

const QString &FmFieldReader::numberedName(QString &buffer, const QString &title, int number, int digits)
{
    if (number < 0) {
        // Qt's padding of a negative number, as the name always had it.
        buffer = title + QLatin1Char(' ') + QStringLiteral("%1").arg(number, digits, 10, QLatin1Char('0'));
        return buffer;
    }
    char text[20];
    const int n = writeDecimal(text, quint64(number));
    const int width = qMax(digits, n);
    const qsizetype size = title.size() + 1 + width;
    // Written in place: a buffer of its own keeps its room.
    if (buffer.size() != size)
        buffer.resize(size);
    QChar *at = std::copy(title.cbegin(), title.cend(), buffer.data());
    *at++ = QLatin1Char(' ');
    at = std::fill_n(at, width - n, QLatin1Char('0'));
    for (int i = 0; i < n; ++i)
        *at++ = QLatin1Char(text[i]);
    return buffer;
}

char *FmJoinedText::grow(qsizetype count)
{
    const qsizetype capacity = qMax(qMax(2 * m_capacity, m_size + count), qsizetype(256));
    std::unique_ptr<char[]> chars(new char[size_t(capacity)]);
    if (m_size > 0)
        std::memcpy(chars.get(), m_chars.get(), size_t(m_size));
    m_chars = std::move(chars);
    m_capacity = capacity;
    return m_chars.get() + m_size;
}

FmJoinedText &FmJoinedText::append(const FmNumberField &field, int decimals)
{
    if (field.readable) {
        m_size += writeFixedPoint(room(fixedPointChars), field.value, false, decimals);
    } else if (field.present) {
        // Its bytes reversed: hex digits or the payload's other characters, all Latin-1.
        char *at = room(field.text.size());
        for (const QChar c : field.text)
            *at++ = char(c.unicode());
        m_size += field.text.size();
    }
    return *this;
}

FmJoinedText &FmJoinedText::append(const SignedAmount5 &amount)
{
    if (amount.ok)
        m_size += amount.write(room(fixedPointChars));
    return *this;
}

bool FmFieldReader::signedAmount(int decimals, SignedAmount5 *out)
{
    const char *hex = takeChars(5);
    if (!hex)
        return false;
    // All five bytes at once when they are all digits; else byte by byte,
    // as readSignedAmount5 reads them.
    quint64 bytes = 0;
    *out = littleEndianOf(hex, 5, &bytes) ? signedAmount5Of(bytes, decimals) : readSignedAmount5(hex, decimals);
    return true;
}

bool FmFieldReader::amount(int bytes, QString *text, double *value)
{
    if (!take(bytes, text))
        return false;
    FmFieldReader::hexToAmountOrInt(*text, value, true);
    return true;
}

bool FmFieldReader::amountLine(FmLineText label, int bytes, double *value)
{
    if (bytes > 8) {
        // Wider than a number: the text road, which may still read it.
        QString text;
        if (!amount(bytes, &text, value))
            return false;
        line(label, text);
        return true;
    }
    FmNumberField field;
    if (!number(bytes, &field))
        return false;
    if (value)
        *value = field.readable ? double(field.value) / 100 : 0;
    if (field.readable)
        record.addFixedPoint(label, field.value, false, 2);
    else
        line(label, field.text);
    return true;
}

bool FmFieldReader::signedAmount(int decimals, QString *text, double *value)
{
    const char *hex = takeChars(5);
    if (!hex)
        return false;
    char out[fixedPointChars];
    double v = 0;
    const int n = writeSignedAmount5(out, hex, decimals, &v);
    if (n < 0)
        text->clear();
    else
        setLatin1(*text, out, n);
    if (value)
        *value = v;
    return true;
}

bool FmFieldReader::text(int bytes, bool filter, QString *out)
{
    const char *hex = takeChars(bytes);
    if (!hex)
        return false;
    *out = m_parser.hexToText(QString::fromLatin1(hex, 2 * qsizetype(bytes)), filter);
    return true;
}

bool FmFieldReader::hex(int bytes, QString *out)
{
    return take(bytes, out);
}

bool FmFieldReader::hexWord(int bytes, QString *out)
{
    if (!take(bytes, out))
        return false;
    FmFieldReader::hexToUnsigned(*out, true);
    return true;
}

bool FmFieldReader::rate(QString *text, double *value)
{
    if (!take(2, text))
        return false;
    m_parser.decodeTaxRate(*text, value);
    return true;
}

bool FmFieldReader::groupRate(int group, QString *text)
{
    double value = 0;
    if (!rate(text, &value))
        return false;
    record.state.setTaxRate(group, value);
    return true;
}

QString FmFieldReader::cardId()
{
    QString id, group;
    for (int i = 0; i < 4; ++i)
        if (hexWord(4, &group))
            id = id.isEmpty() ? group : group + QLatin1Char('-') + id;
    return id;
}

void FmFieldReader::sumLine(FmLineText label, double value) const
{
    if (!record.lines)
        return;
    quint64 hundredths = 0;
    bool negative = false;
    if (twoDecimalsFixedPoint(value, &hundredths, &negative))
        record.addFixedPoint(label, hundredths, negative, 2);
    else
        record.addLine(QString(), label, twoDecimals(value));
}

FmSum FmSum::ofValue(double value)
{
    quint64 hundredths = 0;
    bool negative = false;
    if (!twoDecimalsFixedPoint(value, &hundredths, &negative))
        return of(value);
    return {value, negative ? -qint64(hundredths) : qint64(hundredths), true};
}

void FmFieldReader::head(FmLineText name, FmLineText label, const QString &value, int number,
                         const QDateTime &date) const
{
    if (!record.lines)
        return;
    record.lines->emplaceBack(name, label, value, number, date);
}

void FmFieldReader::head(FmLineText name, FmLineText label, const FmDateField &value, int number,
                         const QDateTime &date) const
{
    if (!record.lines)
        return;
    record.lines->emplaceBack(name, label, value, number, date);
}

bool hexBytesAt(const char *hex, int count, uchar *out)
{
    int i = 0;
    // Eight bytes at a time, the last eight overlapping the ones before.
    const auto eight = [hex, out](int at) {
        quint64 value = 0;
        if (!hexvector::word8(hex + 2 * at, &value))
            return false;
        qToLittleEndian(value, out + at);
        return true;
    };
    if (count >= 8) {
        for (; i + 8 < count; i += 8)
            if (!eight(i))
                return false;
        return eight(count - 8);
    }
    for (; i < count; ++i) {
        const int b = hexByteOf(hex + 2 * i);
        if (b < 0)
            return false;
        out[i] = uchar(b);
    }
    return true;
}

int writeHundredths(char *out, quint64 hundredths)
{
    // Backwards two digits at a time, the cents, the point and the whole
    // part, then the room of the longest text (21 characters) copied whole
    // from the first.
    static constexpr auto pairs = [] {
        std::array<char, 200> p{};
        for (int i = 0; i < 100; ++i) {
            p[size_t(2 * i)] = char('0' + i / 10);
            p[size_t(2 * i + 1)] = char('0' + i % 10);
        }
        return p;
    }();
    constexpr int room = 24;
    char digits[2 * room];
    char *const end = digits + room;
    std::memcpy(end - 2, &pairs[size_t(hundredths % 100) * 2], 2);
    end[-3] = '.';
    char *p = end - 3;
    quint64 whole = hundredths / 100;
    while (whole >= 100) {
        p -= 2;
        std::memcpy(p, &pairs[size_t(whole % 100) * 2], 2);
        whole /= 100;
    }
    if (whole >= 10) {
        p -= 2;
        std::memcpy(p, &pairs[size_t(whole) * 2], 2);
    } else {
        *--p = char('0' + whole);
    }
    std::memcpy(out, p, room);
    return int(end - p);
}

bool signedAmounts5At(const char *hex, int count, int decimals, SignedAmount5 *out)
{
    uchar bytes[5 * maxSignedAmounts + 3];
    if (count > maxSignedAmounts || !hexBytesAt(hex, 5 * count, bytes))
        return false;
    for (int i = 0; i < count; ++i)
        out[i] = signedAmount5Of(fiveBytesAt(bytes, i), decimals);
    return true;
}

int readSignedAmounts(FmFieldReader &reader, int count, int decimals, SignedAmount5 *out)
{
    // Those the payload holds; the others do not fit and stay as they were.
    const int room = int(reader.charsLeft() / 10);
    const int fitting = qBound(0, room, count);
    if (fitting > 0 && signedAmounts5At(reader.here(), fitting, decimals, out)) {
        reader.skip(5 * fitting);
        return fitting;
    }
    for (int i = 0; i < fitting; ++i)
        reader.signedAmount(decimals, &out[i]);
    return fitting;
}
