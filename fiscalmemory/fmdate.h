#pragma once
// Record dates kept as numbers: a date pattern read once into its fields,
// and a date's text written from its seconds when it is shown, the same as
// QDateTime::toString writes it. A walk meets a date in every record; its
// text is wanted only for the lines someone reads.

#include <QString>
#include <QtGlobal>

#include <array>

// A date pattern read once into its fields and separators; count -1 for a
// pattern that QDateTime writes instead.
struct FmDatePattern
{
    std::array<char16_t, 32> ops{};
    int count = -1;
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

// Room for a date's text.
constexpr int fmDateRoom = 64;
// The parts written by a compiled pattern (count >= 0, year 1 to 9999) into
// out; the text's length.
int writeFmDate(const FmDatePattern &pattern, const FmDateParts &parts, char16_t *out);

// How a walk writes its record dates: the country's pattern, one hour later
// in European summer time where the country keeps it.
struct FmDateStyle
{
    FmDatePattern pattern;
    bool summerHour = false;

    bool operator==(const FmDateStyle &o) const
    {
        if (pattern.count != o.pattern.count || summerHour != o.summerHour)
            return false;
        for (int i = 0; i < pattern.count; ++i)
            if (pattern.ops[size_t(i)] != o.pattern.ops[size_t(i)])
                return false;
        return true;
    }
};

// The latest seconds a style writes itself: the end of the year 9999.
constexpr qint64 fmLastWrittenSecond = 253402300799LL;

// The text of seconds (0 to fmLastWrittenSecond) in a style whose pattern
// compiled, into out (room for fmDateRoom); its length.
int writeFmDate(const FmDateStyle &style, qint64 seconds, char16_t *out);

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
