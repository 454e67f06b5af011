#pragma once
// One record's fields read in layout order, as the country decoders read
// them: a field is taken only when the payload holds all of its bytes; one
// that does not fit is skipped and the position stays, so a later, narrower
// field may still be read there. Each field is decoded as the core's
// decoders do (a number that is not hexadecimal shows its bytes reversed),
// and the record's lines are appended when it has a line list.

#include "fiscalmemory/fmhelper.h"
#include "fiscalmemory/fmhex.h"

#include <QDateTime>
#include <QString>

#include <cstring>
#include <memory>

// A number field read for a line that comes later: kept as a number when
// it is hexadecimal, as its bytes reversed when not (as number() gives it).
struct FmNumberField
{
    bool present = false; // the payload held it
    bool readable = false;
    quint64 value = 0;
    QString text; // when not readable
};

// A report sum as a decoder computes it, in double (value, as sumLine
// shows it), and while every part of it is whole hundredths as those too:
// its line is then the number, without the double's road to it.
struct FmSum
{
    double value = 0;
    qint64 hundredths = 0;
    bool exact = true;

    static FmSum ofHundredths(qint64 hundredths) { return {double(hundredths) / 100, hundredths, true}; }
    static FmSum of(double value) { return {value, 0, false}; }
    // A value as sumLine writes it, kept exact when that text is its
    // nearest hundredths: for a value worked out once and shown record
    // after record.
    static FmSum ofValue(double value);
    FmSum &operator+=(const FmSum &o)
    {
        value += o.value;
        hundredths += o.hundredths;
        exact = exact && o.exact;
        return *this;
    }
    FmSum operator-(const FmSum &o) const { return {value - o.value, hundredths - o.hundredths, exact && o.exact}; }
};

// A line's value of several parts ("12 / 3.00"), written as Latin-1 into a
// buffer kept record after record and handed to its line at once: no string
// is built for it.
class FmJoinedText
{
public:
    // Empties the text; its room stays.
    FmJoinedText &clear()
    {
        m_size = 0;
        return *this;
    }
    FmJoinedText &append(QLatin1String text)
    {
        if (!text.isEmpty()) {
            std::memcpy(room(text.size()), text.data(), size_t(text.size()));
            m_size += text.size();
        }
        return *this;
    }
    // A number field as number() shows it, or with decimals as amount()
    // does; nothing when the payload did not hold it.
    FmJoinedText &append(const FmNumberField &field, int decimals = 0);
    // An amount's text; nothing when its sign byte does not read.
    FmJoinedText &append(const SignedAmount5 &amount);
    QLatin1String text() const { return QLatin1String(m_chars.get(), m_size); }

private:
    // Room for count more characters after the text.
    char *room(qsizetype count) { return m_capacity - m_size >= count ? m_chars.get() + m_size : grow(count); }
    char *grow(qsizetype count);

    std::unique_ptr<char[]> m_chars;
    qsizetype m_size = 0;
    qsizetype m_capacity = 0;
};

class FmFieldReader
{
public:
    FmFieldReader(CFmHelper &parser, const FmRecordContext &record, int startChars = 0)
        : FmFieldReader(parser, record, record.payload, startChars)
    {
    }
    // A reader of another payload the record points at (the payload must
    // outlive the reader), for the same record's lines.
    FmFieldReader of(const QByteArray &payload, int startChars = 0) const
    {
        return FmFieldReader(m_parser, record, payload, startChars);
    }

    const FmRecordContext &record;

    // The fields' hex characters, position counted in them.
    int position() const { return m_pos; }
    void moveTo(int chars) { m_pos = chars; }
    int payloadBytes() const { return int(m_payload.size() / 2); }
    // The characters from the position on, and how many there are.
    const char *here() const { return m_payload.constData() + m_pos; }
    qsizetype charsLeft() const { return m_payload.size() - m_pos; }
    bool fits(int bytes) const { return bytes >= 1 && m_pos >= 0 && m_pos + 2 * qsizetype(bytes) <= m_payload.size(); }
    // Steps over a field that is not shown; false when it does not fit.
    bool skip(int bytes) { return takeChars(bytes); }
    // The field's hex text into field when it fits; false (field emptied) when not.
    bool take(int bytes, QString *field)
    {
        const char *chars = takeChars(bytes);
        if (field) {
            if (chars)
                fill(chars, bytes, field);
            else
                field->clear();
        }
        return chars;
    }
    // The field's hex text; a field that does not fit throws FmRecordError.
    QString require(int bytes);
    // The field's characters in the payload when it fits (the position
    // moves past it); null when not. Met for every field: inline.
    const char *takeChars(int bytes)
    {
        if (!fits(bytes))
            return nullptr;
        const char *chars = m_payload.constData() + m_pos;
        m_pos += 2 * bytes;
        return chars;
    }

    // A date of bytes into text, its value into out (invalid when it does
    // not decode). The record's date (bytes 0) is where the fields begin:
    // they are read after it whether the payload holds it or not.
    bool date(QString *text, QDateTime *out = nullptr, int bytes = 0);
    // The same kept as a number for a line of it (line(label, date)).
    bool date(FmDateField *date, QDateTime *out = nullptr, int bytes = 0);
    // An unsigned little-endian number as decimal text; value -1 when it is
    // not hexadecimal (the text is then its bytes reversed).
    bool number(int bytes, QString *text, qint64 *value = nullptr);
    // The same kept for a line of it (line(label, field)), without a text.
    bool number(int bytes, FmNumberField *out);
    // number() of bytes as a line under label, kept as a number.
    bool numberLine(FmLineText label, int bytes, qint64 *value = nullptr);
    // An unsigned number of hundredths with two decimals.
    bool amount(int bytes, QString *text, double *value = nullptr);
    // amount() of bytes as a line under label, kept as a number.
    bool amountLine(FmLineText label, int bytes, double *value = nullptr);
    // A five-byte sign-and-magnitude amount; the text is empty when its sign
    // byte is not hexadecimal.
    bool signedAmount(int decimals, QString *text, double *value = nullptr);
    // The same as a number, for a line of it (line(label, amount)).
    bool signedAmount(int decimals, SignedAmount5 *out);
    // Device text, zero bytes dropped; with filter only letters, digits and spaces.
    bool text(int bytes, bool filter, QString *out);
    // The hex digits as they stand.
    bool hex(int bytes, QString *out);
    // The bytes reversed as lower-case hex digits.
    bool hexWord(int bytes, QString *out);
    // A two-byte tax rate: text and value (-1 for "Not Used").
    bool rate(QString *text, double *value = nullptr);
    // The same as the rate in force of a group.
    bool groupRate(int group, QString *text);
    // An SD card's identification: up to four groups of four bytes, each
    // reversed, the last group first ("ffeeddcc-...-33221100"); empty when
    // none fits.
    QString cardId();
    // A secret shown as one "*" a character.
    static QString masked(const QString &text) { return QString(text.size(), QLatin1Char('*')); }

    // The decoders of a field taken as text (take()). Those taking the text
    // by reference first reverse its bytes in place and leave the result
    // text there (the reversed text when the field does not decode); hand
    // each a fresh copy of the field.
    static QString decodeSignedAmount5(const QString &text, int decimals, double *out = nullptr);
    static QString hexByteToDecimal(QString &text);
    static QString hexToLong(QString &text, qint32 *out = nullptr);
    static QString hexToAmountOrInt(QString &text, double *out, bool amount);
    static QString hexToAmount(QString &text, double *out = nullptr);
    static QString hexToUnsigned(QString &text, bool hexadecimal);
    // The decimal form of the field of bytes (1 to 8) at hex, read in place.
    static QString hexToUnsigned(const char *hex, int bytes);
    // Width codes 0 to 3: fields of 1, 2, 4 and 8 bytes.
    static QString hexToScaledSigned(QString &text, int widthCode, int power, double *out = nullptr);

    // A field line: empty record name.
    void line(FmLineText label, const QString &value) const { record.addLine(QString(), label, value); }
    // A field line of a sum the decoder computed, as twoDecimals writes it.
    void sumLine(FmLineText label, double value) const;
    // The same of a sum kept in hundredths too: the same text, from them
    // while exact and below 10^12, from its value beyond.
    void sumLine(FmLineText label, const FmSum &sum) const
    {
        // Below 10^12 hundredths twoDecimals writes an exact sum's own
        // digits: the double is within far less than a half hundredth of
        // them. Met for most lines of a daily report: inline.
        constexpr qint64 exactBelow = 1000000000000LL;
        if (!sum.exact || sum.hundredths <= -exactBelow || sum.hundredths >= exactBelow) {
            sumLine(label, sum.value);
            return;
        }
        const bool negative = sum.hundredths < 0;
        record.addFixedPoint(label, quint64(negative ? -sum.hundredths : sum.hundredths), negative, 2);
    }
    // A field line of a number read before: an empty value when the payload
    // did not hold it. Met for most fields of a daily report: inline.
    void line(FmLineText label, const FmNumberField &field) const
    {
        if (field.readable)
            record.addDecimal(label, field.value);
        else if (!field.present)
            record.addLine(QString(), label, QLatin1String());
        else
            line(label, field.text);
    }
    // The same of an amount with decimals places, as amount() shows it.
    void line(FmLineText label, const FmNumberField &field, int decimals) const;
    void line(FmLineText label, const FmJoinedText &value) const { record.addLine(QString(), label, value.text()); }
    // A field line of an amount: its text, empty when its sign byte does not read.
    void line(FmLineText label, const SignedAmount5 &amount) const
    {
        if (amount.ok)
            record.addFixedPoint(label, amount.magnitude, amount.negative, amount.decimals);
        else
            line(label, QString());
    }
    // A field line of a date read before.
    void line(FmLineText label, const FmDateField &date) const { record.addDate(QString(), label, date); }
    // The first line of a record; a daily report's carries its number and date.
    void head(FmLineText name, FmLineText label, const QString &value) const { record.addLine(name, label, value); }
    void head(FmLineText name, FmLineText label, const QString &value, int number, const QDateTime &date) const;
    void head(FmLineText name, FmLineText label, const FmDateField &value) const { record.addDate(name, label, value); }
    void head(FmLineText name, FmLineText label, const FmDateField &value, int number, const QDateTime &date) const;
    // The first line of a daily report, with its name, number and date: the
    // record's date, read into field and kept as the state's last report
    // date, under dateLabel. When the payload does not hold it (false) the
    // line has the name alone and carries the report date before.
    bool reportHead(FmLineText name, FmLineText dateLabel, int number, FmDateField *field);
    // The same with the name kept as its title and number, written only
    // when the line is read.
    bool reportHead(const FmNumberedName &name, FmLineText dateLabel, int number, FmDateField *field);
    // The same named "title number", number with digits digits at least, as
    // numberedName writes it: kept as the title and number; a negative
    // number, which only Qt's padding writes as the name always had it,
    // written into buffer.
    bool reportHead(QString &buffer, FmLineText title, int digits, FmLineText dateLabel, int number,
                    FmDateField *field);
    // "title number" written in buffer, which stays from record to record
    // (its lines take the text without a look-up), the number with digits
    // digits at least: the name of a daily report.
    static const QString &numberedName(QString &buffer, const QString &title, int number, int digits = 1);

    // The five-byte amount of hundredths at chars from of the payload,
    // wherever the reader stands, as hexToAmount reads it: in place when it
    // is all there and hexadecimal (field->value), else the text hexToAmount
    // makes of the characters there are; *value its value. False when the
    // payload holds none of it.
    bool hundredthsAt(int from, FmNumberField *field, double *value) const;
    // count such amounts one after another from chars from into fields and
    // values, as count calls give them; those whole and hexadecimal read at once.
    void hundredthsAt(int from, int count, FmNumberField *fields, double *values) const;

    // The first line of most records: the name and, under dateLabel, the
    // record's date (its text into field); false, and the name alone, when
    // the payload does not hold the date. The field is a QString or, kept
    // as a number, an FmDateField.
    template <class Field> bool dateHead(FmLineText name, FmLineText dateLabel, Field *field, QDateTime *out = nullptr)
    {
        if (!date(field, out)) {
            head(name, QString(), QString());
            return false;
        }
        head(name, dateLabel, *field);
        return true;
    }

private:
    template <class Name> bool reportHeadOf(const Name &name, FmLineText dateLabel, int number, FmDateField *field);
    // The characters of a date of bytes (0: the record's date, its width
    // into bytes); null when they do not fit, the record date's position
    // then passed over.
    const char *dateChars(int *bytes);

    FmFieldReader(CFmHelper &parser, const FmRecordContext &record, const QByteArray &payload, int startChars)
        : record(record), m_parser(parser), m_payload(payload), m_pos(startChars)
    {
    }
    static void fill(const char *chars, int bytes, QString *field);

    CFmHelper &m_parser;
    const QByteArray &m_payload;
    int m_pos;
};

// The bytes of count pairs of hex digits at hex into out, read sixteen
// digits at a time; false (out saying nothing) when one is no digit.
bool hexBytesAt(const char *hex, int count, uchar *out);

// writeFixedPoint(out, hundredths, false, 2) for the amounts a report joins
// into one text, without its general road; out has room for 24.
int writeHundredths(char *out, quint64 hundredths);

// count five-byte amounts (at most maxSignedAmounts) one after another at
// hex, as readSignedAmount5 reads each, their digits read at once; false
// (out saying nothing) when a character is no hex digit, which that reads
// in its own way.
constexpr int maxSignedAmounts = 32;
bool signedAmounts5At(const char *hex, int count, int decimals, SignedAmount5 *out);
// count amounts at the reader's position into out, as count reads of
// signedAmount give them (one that does not fit stays as it was), those
// that fit at once when they are all hex digits; how many fit.
int readSignedAmounts(FmFieldReader &reader, int count, int decimals, SignedAmount5 *out);
