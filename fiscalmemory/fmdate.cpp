#include "fiscalmemory/fmdate.h"

#include "catalogue/devicetime.h"

namespace {
// The fields of a compiled date pattern; a separator is its own character.
enum DateField : char16_t { Year4 = 0x100, Day2, Month2, Hour2, Minute2, Second2 };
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
    format.count = count;
    return format;
}

FmDateParts fmDatePartsOf(qint64 seconds)
{
    const qint64 days = seconds / 86400;
    const int rest = int(seconds % 86400);
    const qint64 z = days + 719468;
    const qint64 era = z / 146097;
    const unsigned dayOfEra = unsigned(z - era * 146097);
    const unsigned yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const unsigned dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const unsigned shifted = (5 * dayOfYear + 2) / 153;
    FmDateParts parts{};
    parts.day = int(dayOfYear - (153 * shifted + 2) / 5 + 1);
    parts.month = int(shifted < 10 ? shifted + 3 : shifted - 9);
    parts.year = int(qint64(yearOfEra) + era * 400 + (parts.month <= 2 ? 1 : 0));
    parts.hour = rest / 3600;
    parts.minute = rest / 60 % 60;
    parts.second = rest % 60;
    return parts;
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
    char16_t *o = out;
    const auto two = [&o](int value) { // 0 to 99
        o[0] = char16_t('0' + value / 10);
        o[1] = char16_t('0' + value % 10);
        o += 2;
    };
    for (int i = 0; i < pattern.count; ++i) {
        switch (pattern.ops[size_t(i)]) {
        case Year4:
            two(parts.year / 100);
            two(parts.year % 100);
            break;
        case Day2: two(parts.day); break;
        case Month2: two(parts.month); break;
        case Hour2: two(parts.hour); break;
        case Minute2: two(parts.minute); break;
        case Second2: two(parts.second); break;
        default: *o++ = pattern.ops[size_t(i)]; break;
        }
    }
    return int(o - out);
}

int writeFmDate(const FmDateStyle &style, qint64 seconds, char16_t *out)
{
    FmDateParts parts = fmDatePartsOf(seconds);
    // The summer hour by the day before it is added, as the device shows it.
    if (style.summerHour && isSummerTimeEU(parts.month, parts.day, parts.year))
        parts = fmDatePartsOf(seconds + 3600);
    return writeFmDate(style.pattern, parts, out);
}

QString FmDateField::toString() const
{
    if (!style)
        return text;
    char16_t out[fmDateRoom];
    return QString(reinterpret_cast<const QChar *>(out), writeFmDate(*style, seconds, out));
}
