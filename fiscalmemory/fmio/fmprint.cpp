/*
 * Fits report rows into columns and pages and paints them. A trial of point sizes gives an
 * FmPrintLayout; its linesPerColumn is then the limit fmPrintColumns splits rows by, and
 * paintFmReport takes layout and columns together from the job. The order matters: columns split
 * for another layout would leave gaps or run into the footer. The box methods turn layout fields
 * into pixel rectangles for the painting.
 */
#include "fiscalmemory/fmio/fmprint.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>

#include <cmath>

namespace {
constexpr int kLargestPointSize = 9;

// Takes one line height off at the left, at the right and between columns, then shares out the
// rest. Width 1000, left 0, line height 20 and 2 columns give (1000 - 20 - 20 - 20) / 2 = 470
// pixels each. 48 characters of 9.5 take 456, so the margin is 7; a line too wide makes it
// negative.
void measure(FmPrintLayout &l, int columns, int lineWidth, const FmFontSize &size)
{
    const FmPageRect &p = l.page;
    const int h = size.lineHeight;
    l.lineHeight = h;
    l.columnWidth = double(p.width - h - (p.left + h) - (columns - 1) * h) / columns;
    l.margin = int((l.columnWidth - double(size.xAdvance) * lineWidth) / 2);
}
}

int FmPrintLayout::columnLeft(int column) const
{
    return int(column * columnWidth + page.left + lineHeight + column * lineHeight);
}

QRect FmPrintLayout::lineBox(int column, int line) const
{
    const int left = columnLeft(column);
    // Both corners of a QRect lie inside it, hence the - 1: neighbouring lines touch without
    // overlapping.
    return QRect(QPoint(left, firstLineTop + line * lineHeight),
                 QPoint(left + int(columnWidth) - 1, firstLineTop + (line + 1) * lineHeight - 1));
}

QRect FmPrintLayout::headerBox() const
{
    const int top = int(firstLineTop - 1.5 * lineHeight);
    return QRect(QPoint(page.left + lineHeight, top), QPoint(page.width - 2 * lineHeight - 1, top + lineHeight - 1));
}

QRect FmPrintLayout::footerBox() const
{
    const int top = firstLineTop + (linesPerColumn + 1) * lineHeight;
    return QRect(QPoint(page.left + lineHeight, top),
                 QPoint(page.width - lineHeight + page.left - 1, top + lineHeight - 1));
}

FmPrintLayout fmPrintLayout(const FmPageRect &page, int columns, int lineWidth,
                            const std::function<FmFontSize(int pointSize)> &metrics)
{
    FmPrintLayout l;
    l.page = page;
    l.columns = qBound(1, columns, 4);
    // Stops at the first size that leaves a margin. When none does, the measures of size 1 stay,
    // and a negative margin is raised to 0 below.
    for (int points = kLargestPointSize; points >= 1; --points) {
        l.pointSize = points;
        measure(l, l.columns, lineWidth, metrics(points));
        if (l.margin >= 1)
            break;
    }
    l.margin = qMax(0, l.margin);
    l.firstLineTop = page.top + 2 * l.lineHeight;
    // Counts the space above the first line twice to leave room for the footer. Height 1000, top 0
    // and line height 20 give (1000 - 80) / 20 = 46 lines down to 959, and a footer from 980 to
    // 999.
    l.linesPerColumn = l.lineHeight > 0 ? qMax(0, (page.height - 2 * l.firstLineTop) / l.lineHeight) : 0;
    l.fits = l.linesPerColumn >= 1 && l.columnWidth >= 1;
    return l;
}

QList<QStringList> fmPrintColumns(const QList<FmPrintRow> &rows, bool polish, int linesPerColumn)
{
    QList<QStringList> columns;
    if (linesPerColumn < 1)
        return columns;
    QStringList column;
    for (const FmPrintRow &row : rows) {
        const bool two = !polish && !row.record.isEmpty() && linesPerColumn >= 2;
        // A row that does not fit whole starts a new column: with 3 lines a column and 2 taken, a
        // two-line row leaves the third blank.
        if (column.size() + (two ? 2 : 1) > linesPerColumn) {
            columns.append(column);
            column.clear();
        }
        if (!polish && !row.record.isEmpty()) {
            column.append(row.record);
            if (!two) { // a column of one line: the Record text fills it alone
                columns.append(column);
                column.clear();
            }
        }
        column.append(row.data);
    }
    if (!column.isEmpty())
        columns.append(column);
    return columns;
}

int fmPrintPageCount(int columnCount, int columnsPerPage)
{
    const int perPage = qMax(1, columnsPerPage);
    // Rounds up: 5 columns at 2 a page give (5 + 1) / 2 = 3 pages, and no columns give 0.
    return (columnCount + perPage - 1) / perPage;
}

void paintFmReport(QPainter &painter, QPagedPaintDevice &device, const FmPrintJob &job,
                   const std::function<bool()> &stop)
{
    const FmPrintLayout &l = job.layout;
    if (!l.fits)
        return;
    const int pages = fmPrintPageCount(int(job.columns.size()), l.columns);
    const int first = qMax(1, job.firstPage);
    const int last = job.lastPage > 0 ? job.lastPage : pages;
    const int aligned = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip;
    bool stopped = false;
    for (int page = first; page <= last; ++page) {
        painter.drawText(l.headerBox(), aligned, job.header);
        for (int j = 0; j < l.columns; ++j) {
            const int index = (page - 1) * l.columns + j;
            const QStringList lines = index < job.columns.size() ? job.columns.at(index) : QStringList();
            for (int k = 0; k < lines.size(); ++k) {
                // Once stop has said yes it is not asked again. The flag also blanks the columns
                // and pages still to come, whose headers and footers are painted all the same.
                if (stopped || (stop && stop())) {
                    stopped = true;
                    break;
                }
                const QRect box = l.lineBox(j, k);
                if (job.boxes)
                    painter.drawRect(box);
                painter.drawText(box.adjusted(l.margin, 0, 0, 0), aligned, lines.at(k));
            }
        }
        const QString word =
            job.pageWord.isEmpty() ? QCoreApplication::translate("FmReadExDialog", "Page") : job.pageWord;
        painter.drawText(l.footerBox(), Qt::AlignRight | Qt::AlignVCenter | Qt::TextDontClip,
                         word + QStringLiteral(" %1 / %2").arg(page).arg(pages));
        if (page < last)
            device.newPage();
    }
}

FmPrintLayout fmPrintLayoutOn(QPaintDevice &device, const QRect &page, QFont &font, int columns, int lineWidth)
{
    const FmPrintLayout layout = fmPrintLayout(
        FmPageRect{page.left(), page.top(), page.width(), page.height()}, columns, lineWidth, [&](int pointSize) {
            font.setPointSize(pointSize);
            // At a printer's screen resolution a rounded advance can be short
            // by most of a pixel, which a line multiplies into a font one size too big.
            const QFontMetrics metrics(font, &device);
            const QFontMetricsF exact(font, &device);
            return FmFontSize{metrics.height(), exact.horizontalAdvance(QLatin1Char('x'))};
        });
    font.setPointSize(qMax(1, layout.pointSize));
    return layout;
}
