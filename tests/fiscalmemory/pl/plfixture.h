#pragma once
// A Polish device, a fixed clock, and what the Polish tests read off the lines.

#include "fiscalmemory/fmclock.h"
#include "fiscalmemory/pl/fmhelper_pl.h"
#include "fmparsertestaccess.h"
#include "testsupport/fmimagebuilder_pl.h"

#include <QStringList>

namespace fmpl {

// The report's "now" for the lifetime of a test.
class FixedClock
{
public:
    explicit FixedClock(const QDateTime &now = QDateTime(QDate(2021, 5, 10), QTime(9, 30), Qt::UTC))
    {
        setFmClock([now] { return now; });
    }
    ~FixedClock() { setFmClock({}); }
};

// "recordName|label|value" a line.
inline QStringList rows(const FmReportLines &lines)
{
    QStringList out;
    for (const FmReportLine &l : lines)
        out.append(l.recordName + QLatin1Char('|') + l.label + QLatin1Char('|') + l.value);
    return out;
}

inline QStringList names(const FmReportLines &lines)
{
    QStringList out;
    for (const FmReportLine &l : lines)
        out.append(l.recordName);
    return out;
}

// The value of the first line with this label from index from on; "<none>" when there is none.
inline QString valueOf(const FmReportLines &lines, const QString &label, int from = 0)
{
    for (int i = from; i < lines.size(); ++i)
        if (lines.at(i).label == label)
            return lines.at(i).value;
    return QStringLiteral("<none>");
}

// The value of the last line with this label (the totals come last).
inline QString lastValueOf(const FmReportLines &lines, const QString &label)
{
    for (int i = int(lines.size()) - 1; i >= 0; --i)
        if (lines.at(i).label == label)
            return lines.at(i).value;
    return QStringLiteral("<none>");
}

inline int indexOf(const QStringList &rows, const QString &row, int from = 0)
{
    for (int i = from; i < rows.size(); ++i)
        if (rows.at(i) == row)
            return i;
    return -1;
}

// The usual start of a memory: the initial record, the tax number and the
// rates (A 23%, B 8%, C 5%, D 0%, E exempt, F and G not used).
inline FmImageBuilder &opening(FmImageBuilder &image, int decimalPoint = 2)
{
    image.record(1, initial(date(2021, 1, 4, 9, 0), "ABC12345678"));
    image.record(2, taxNumber(date(2021, 1, 4, 9, 5), 1, "5260250995", decimalPoint));
    image.record(5, rates(date(2021, 1, 4, 9, 10), 1, {2300, 800, 500, 0, 0xFFFE, 0xFFFF, 0xFFFF}));
    return image;
}

} // namespace fmpl
