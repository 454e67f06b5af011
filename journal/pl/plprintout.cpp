#include "journal/pl/plprintout.h"

#include <charconv>
#include <cmath>

namespace {
// The plain form most printed amounts take, "-12,30" or "4": its value as
// toDouble() reads it (both round correctly), without a copy of the text.
bool plainDecimal(QStringView t, double *value)
{
    char digits[32];
    // Each character adds at most one byte, so this check keeps the writes inside digits; longer
    // text takes the slower path.
    if (t.isEmpty() || t.size() > qsizetype(sizeof digits))
        return false;
    qsizetype n = 0, before = 0;
    bool separator = false;
    for (const QChar c : t) {
        const char16_t u = c.unicode();
        if (u >= '0' && u <= '9') {
            before += separator ? 0 : 1;
            digits[n++] = char(u);
        } else if ((u == ',' || u == '.') && !separator && before > 0) {
            separator = true;
            digits[n++] = '.';
        } else if (u == '-' && n == 0) {
            digits[n++] = '-';
        } else {
            return false;
        }
    }
    // With "-12,30", before is 2 and digits holds "-12.30"; a lone "-" or a trailing separator as
    // in "12," is left to the slower path.
    if (before == 0 || digits[n - 1] == '.')
        return false;
    const auto read = std::from_chars(digits, digits + n, *value);
    return read.ec == std::errc() && read.ptr == digits + n && std::isfinite(*value);
}
} // namespace

double plDecimal(const QString &text, bool *ok)
{
    double plain = 0;
    if (plainDecimal(QStringView(text).trimmed(), &plain)) {
        if (ok)
            *ok = true;
        return plain;
    }
    QString t = text.trimmed();
    // One separator at most: a printed amount has no thousands separators.
    if (t.count(QLatin1Char(',')) + t.count(QLatin1Char('.')) > 1) {
        if (ok)
            *ok = false;
        return 0;
    }
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool converted = false;
    double value = t.toDouble(&converted);
    converted = converted && std::isfinite(value);
    if (!converted)
        value = 0;
    if (ok)
        *ok = converted;
    return value;
}

bool plLineValue(const QString &line, double *value)
{
    const qsizetype blank = line.lastIndexOf(QLatin1Char(' '));
    *value = 0;
    if (blank < 0)
        return false;
    *value = plDecimal(line.mid(blank + 1));
    // A line ending in a blank also gets here, with an empty text and so the value 0.
    return true;
}

qint64 plLineCount(const QString &line)
{
    const qsizetype blank = line.lastIndexOf(QLatin1Char(' '));
    if (blank < 0)
        return 0;
    bool ok = false;
    // Whole numbers only: "12,5" gives 0, just as a printed zero does.
    const qint64 n = line.mid(blank + 1).toLongLong(&ok);
    return ok ? n : 0;
}
