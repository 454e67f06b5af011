#include "journal/pl/plprintout.h"

#include <cmath>

double plDecimal(const QString &text, bool *ok)
{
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
    return true;
}

qint64 plLineCount(const QString &line)
{
    const qsizetype blank = line.lastIndexOf(QLatin1Char(' '));
    if (blank < 0)
        return 0;
    bool ok = false;
    const qint64 n = line.mid(blank + 1).toLongLong(&ok);
    return ok ? n : 0;
}
