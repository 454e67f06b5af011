#include "fiscalmemory/fmdate.h"

#include "fiscalmemory/fmhex.h"

#include <cstring>

namespace {
// The fields of a compiled date pattern; a separator is its own character.
// Past Year4 they follow FmDateParts: op - Year4 is the part.
enum DateField : char16_t { Year4 = 0x100, Month2 = 0x101, Day2, Hour2, Minute2, Second2 };
// The part of the first two digits of a year.
constexpr int Century = 6;

// "00" to "99" as two UTF-16 units in one word, the first in the low half.
constexpr std::array<quint32, 100> digitPairs = [] {
    std::array<quint32, 100> d{};
    for (int i = 0; i < 100; ++i)
        d[size_t(i)] = quint32(u'0' + i / 10) | quint32(u'0' + i % 10) << 16;
    return d;
}();

// The calendar day of a day count: a few integer steps, cheaper than a
// cache of the last days would be to keep.
struct CivilDay
{
    qint64 days = 0;
    int year = 0, month = 0, day = 0;
    // European summer time (isSummerTimeEU). In March and October the change
    // falls on the Sunday in 25 to 31, so the day's own weekday tells the
    // side without a walk through the calendar (1970-01-01 was a Thursday).
    bool inSummer() const
    {
        if (month != 3 && month != 10)
            return month >= 4 && month <= 9;
        const int weekday = int((days % 7 + 11) % 7); // 0 Sunday
        const bool sinceChange = day - weekday >= 25;
        return month == 3 ? sinceChange : !sinceChange;
    }
};

CivilDay civilDayOf(qint64 days)
{
    const qint64 z = days + 719468;
    const qint64 era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned dayOfEra = unsigned(z - era * 146097);
    const unsigned yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const unsigned dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const unsigned shifted = (5 * dayOfYear + 2) / 153;
    CivilDay c;
    c.days = days;
    c.day = int(dayOfYear - (153 * shifted + 2) / 5 + 1);
    c.month = int(shifted < 10 ? shifted + 3 : shifted - 9);
    c.year = int(qint64(yearOfEra) + era * 400 + (c.month <= 2 ? 1 : 0));
    return c;
}

// Seconds on the wall clock into whole days and the seconds of the last,
// 0 to 86399 also before 1970.
inline int splitDays(qint64 seconds, qint64 *days)
{
    qint64 d = seconds / 86400;
    int rest = int(seconds % 86400);
    if (rest < 0) {
        rest += 86400;
        --d;
    }
    *days = d;
    return rest;
}

FmDateParts partsOf(const CivilDay &c, int rest)
{
    return {c.year, c.month, c.day, rest / 3600, rest / 60 % 60, rest % 60};
}
}

FmDatePattern compileFmDatePattern(const QString &pattern)
{
    FmDatePattern format;
    const auto *p = reinterpret_cast<const char16_t *>(pattern.constData());
    const qsizetype n = pattern.size();
    int count = 0;
    for (qsizetype i = 0; i < n;) {
        const char16_t c = p[i];
        qsizetype run = 1;
        while (i + run < n && p[i + run] == c)
            ++run;
        const bool letter = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
        const auto add = [&format, &count](char16_t op) {
            if (count >= int(format.ops.size()))
                return false;
            format.ops[size_t(count++)] = op;
            return true;
        };
        bool ok = true;
        if (!letter && c != u'\'' && c >= 0x20 && c < 0x80) {
            for (qsizetype k = 0; k < run && ok; ++k)
                ok = add(c);
        } else if (c == u'y' && run == 4) {
            ok = add(Year4);
        } else if (run != 2) {
            ok = false;
        } else if (c == u'd') {
            ok = add(Day2);
        } else if (c == u'M') {
            ok = add(Month2);
        } else if (c == u'H') {
            ok = add(Hour2);
        } else if (c == u'm') {
            ok = add(Minute2);
        } else if (c == u's') {
            ok = add(Second2);
        } else {
            ok = false;
        }
        if (!ok)
            return FmDatePattern();
        i += run;
    }
    // The shape the digits are filled into; a text longer than it is left to QDateTime.
    int length = 0;
    for (int k = 0; k < count; ++k) {
        const char16_t op = format.ops[size_t(k)];
        const int width = op == Year4 ? 4 : op >= Year4 ? 2 : 1;
        if (length + width > int(format.shape.size()))
            return FmDatePattern();
        if (op < Year4) {
            format.shape[size_t(length)] = op;
        } else {
            const auto field = [&format](int at, int which) {
                format.digitsAt[size_t(format.fields)] = quint8(at);
                format.fieldOf[size_t(format.fields++)] = quint8(which);
            };
            if (op == Year4) {
                field(length, Century);
                field(length + 2, 0);
            } else {
                field(length, op - Year4);
            }
        }
        length += width;
    }
    format.length = length;
    format.count = count;
    return format;
}

FmDateParts fmDatePartsOf(qint64 seconds)
{
    qint64 days = 0;
    const int rest = splitDays(seconds, &days);
    return partsOf(civilDayOf(days), rest);
}

qint64 fmSecondsOf(const FmDateParts &parts)
{
    const qint64 year = parts.year - (parts.month <= 2 ? 1 : 0);
    const qint64 era = (year >= 0 ? year : year - 399) / 400;
    const unsigned yearOfEra = unsigned(year - era * 400);
    const unsigned month = unsigned(parts.month);
    const unsigned dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + unsigned(parts.day) - 1;
    const unsigned dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    const qint64 days = era * 146097 + qint64(dayOfEra) - 719468;
    return days * 86400 + parts.hour * 3600 + parts.minute * 60 + parts.second;
}

int writeFmDate(const FmDatePattern &pattern, const FmDateParts &parts, char16_t *out)
{
    // Years 1 to 9999, the other parts in their range: every value has two digits.
    const unsigned year = unsigned(parts.year);
    const unsigned values[] = {year % 100,           unsigned(parts.month),  unsigned(parts.day),
                               unsigned(parts.hour), unsigned(parts.minute), unsigned(parts.second),
                               year / 100 % 100};
    std::memcpy(out, pattern.shape.data(), sizeof pattern.shape);
    const auto put = [&](int i) {
        const quint32 pair = digitPairs[size_t(values[pattern.fieldOf[size_t(i)]])];
        std::memcpy(out + pattern.digitsAt[size_t(i)], &pair, sizeof pair);
    };
    // The countries' patterns have up to seven fields: eight written without a count.
    for (int i = 0; i < 8; ++i)
        put(i);
    for (int i = 8; i < pattern.fields; ++i)
        put(i);
    return pattern.length;
}

int writeFmDate(const FmDateStyle &style, qint64 seconds, char16_t *out)
{
    qint64 days = 0;
    int rest = splitDays(seconds, &days);
    CivilDay c = civilDayOf(days);
    // The summer hour by the day before it is added, as the device shows it.
    if (style.summerHour && c.inSummer()) {
        rest += 3600;
        if (rest >= 86400) {
            rest -= 86400;
            c = civilDayOf(++days);
        }
    }
    return writeFmDate(style.pattern, partsOf(c, rest), out);
}

void setFmDate(QString &text, const FmDateStyle &style, qint64 seconds)
{
    // Written aside, then set in one step: sizing the field twice costs
    // more than copying a date.
    char16_t out[fmDateRoom];
    setText(text, out, writeFmDate(style, seconds, out));
}

QString fmDateText(const FmDateStyle &style, qint64 seconds)
{
    char16_t out[fmDateRoom];
    return QString(reinterpret_cast<const QChar *>(out), writeFmDate(style, seconds, out));
}

QString FmDateField::toString() const
{
    return style ? fmDateText(*style, seconds) : text;
}
