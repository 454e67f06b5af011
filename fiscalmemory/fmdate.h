#pragma once
// Record dates kept as numbers: a date pattern read once into its fields,
// and a date's text written from its seconds when it is shown, the same as
// QDateTime::toString writes it. A walk meets a date in every record; its
// text is wanted only for the lines someone reads.

#include <QDateTime>
#include <QString>
#include <QtGlobal>

#include <array>
#include <cstring>

// A date pattern read once into its fields and separators; count -1 for a
// pattern that QDateTime writes instead. A date is written by filling its
// digits into the pattern's shape, the separators already in place.
struct FmDatePattern
{
    std::array<char16_t, 32> ops{};
    int count = -1;

    std::array<char16_t, 32> shape{}; // the separators where they stand
    int length = 0;                   // characters of a date's text
    // Where each field's two digits go and which field (FmDateParts order,
    // 6 the century); the first eight always written, those past the
    // fields into the room behind the text.
    std::array<quint8, 16> digitsAt{62, 62, 62, 62, 62, 62, 62, 62};
    std::array<quint8, 16> fieldOf{};
    int fields = 0;
};

// What QDateTime::toString gives for the countries' patterns: dd MM yyyy HH
// mm ss between separators. Anything else (another field, a quote) is left
// to QDateTime (count -1).
FmDatePattern compileFmDatePattern(const QString &pattern);

// A wall-clock date and time as the patterns show it.
struct FmDateParts
{
    int year, month, day, hour, minute, second;
};

// Seconds since 1970 on the wall clock (held as UTC) into their parts,
// proleptic Gregorian as QDate counts it.
FmDateParts fmDatePartsOf(qint64 seconds);
// The seconds of the parts of a valid date and time.
qint64 fmSecondsOf(const FmDateParts &parts);

// Room for a date's text, and for what is written past it.
constexpr int fmDateRoom = 64;
// The parts written by a compiled pattern (count >= 0, year 1 to 9999) into
// out (room for fmDateRoom); the text's length.
int writeFmDate(const FmDatePattern &pattern, const FmDateParts &parts, char16_t *out);

// How a walk writes its record dates: the country's pattern, one hour later
// in European summer time where the country keeps it.
struct FmDateStyle
{
    FmDatePattern pattern;
    bool summerHour = false;

    bool operator==(const FmDateStyle &o) const
    {
        // Met for every dated line: the ops compared as one block.
        return pattern.count == o.pattern.count && summerHour == o.summerHour
            && (pattern.count <= 0
                || std::memcmp(pattern.ops.data(), o.pattern.ops.data(), size_t(pattern.count) * sizeof(char16_t))
                    == 0);
    }
};

// The latest seconds a style writes itself: the end of the year 9999.
constexpr qint64 fmLastWrittenSecond = 253402300799LL;

// The text of seconds (0 to fmLastWrittenSecond) in a style whose pattern
// compiled, into out (room for fmDateRoom); its length.
int writeFmDate(const FmDateStyle &style, qint64 seconds, char16_t *out);
// The same written straight into text's own buffer.
void setFmDate(QString &text, const FmDateStyle &style, qint64 seconds);
// The same as a new text.
QString fmDateText(const FmDateStyle &style, qint64 seconds);

// A date field as a decoder read it: its seconds when the parser's style
// writes them (the text made only when it is shown), otherwise the text the
// long road gave (a marker, the field's own digits, a far date).
struct FmDateField
{
    bool present = false;               // the payload held it
    const FmDateStyle *style = nullptr; // set: the date is seconds, written in it
    qint64 seconds = 0;
    QString text; // without a style

    bool isEmpty() const { return !style && text.isEmpty(); }
    QString toString() const;
};

// A date a parser decoded last: its seconds on the wall clock (held as UTC)
// when it came from a record, the QDateTime made only when someone reads it;
// any other QDateTime as it is. A walk decodes a date in every record and
// reads few of them.
class FmDecodedDate
{
public:
    FmDecodedDate() = default;
    FmDecodedDate(const QDateTime &dateTime) : m_dateTime(dateTime) {}
    FmDecodedDate(const FmDecodedDate &other) { *this = other; }
    FmDecodedDate &operator=(const FmDecodedDate &other)
    {
        m_bySeconds = other.m_bySeconds;
        m_seconds = other.m_seconds;
        if (!m_bySeconds)
            m_dateTime = other.m_dateTime;
        return *this;
    }
    FmDecodedDate &operator=(const QDateTime &dateTime)
    {
        m_bySeconds = false;
        m_dateTime = dateTime;
        return *this;
    }
    void setSeconds(qint64 seconds)
    {
        m_bySeconds = true;
        m_seconds = seconds;
    }

    bool isValid() const { return m_bySeconds || m_dateTime.isValid(); }
    // Its seconds, when it came from a record.
    bool hasSeconds() const { return m_bySeconds; }
    qint64 seconds() const { return m_seconds; }
    QDateTime toDateTime() const
    {
        return m_bySeconds ? QDateTime::fromSecsSinceEpoch(m_seconds, Qt::UTC) : m_dateTime;
    }
    operator QDateTime() const { return toDateTime(); }
    QDate date() const { return toDateTime().date(); }

    friend bool operator==(const FmDecodedDate &a, const QDateTime &b) { return a.toDateTime() == b; }
    friend bool operator!=(const FmDecodedDate &a, const QDateTime &b) { return !(a == b); }

private:
    bool m_bySeconds = false;
    qint64 m_seconds = 0;
    QDateTime m_dateTime;
};
