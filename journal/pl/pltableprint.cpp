/*
 * Lays out a table on a page in steps of half a row height and paints the chosen pages.
 * plTablePrintLayout does the arithmetic once; the box and rule methods derive their positions
 * from its fields, so paintPlTable only walks pages, rows and columns. The layout has to be
 * computed before painting, because its page count and rows per page decide which slice of the
 * job's rows lands where.
 */
#include "journal/pl/pltableprint.h"

#include <QPagedPaintDevice>
#include <QPainter>

QRect PlTablePrintLayout::headerBox() const
{
    return QRect(QPoint(left, top - step), QPoint(textWidth - 1, top - 1));
}

int PlTablePrintLayout::headerRuleY() const
{
    // Falls in the blank step between the header and the first row: with top 40 and step 20 the
    // rule is at 48, the rows start at 60.
    return top + int(0.4 * step);
}

QRect PlTablePrintLayout::cellBox(int rowOnPage, int column) const
{
    // The extra step skips the line that holds the header rule.
    const int y = top + step + rowOnPage * step;
    return QRect(QPoint(columnLefts.value(column), y),
                 QPoint(columnLefts.value(column) + columnWidths.value(column) - 1, y + step - 1));
}

QRect PlTablePrintLayout::footerBox() const
{
    const int y = top + linesPerPage * step;
    return QRect(QPoint(left, y), QPoint(page.width() - left - 1, y + step - 1));
}

int PlTablePrintLayout::footerRuleY() const
{
    return int(top + (linesPerPage - 2 + 1.7) * step);
}

PlTablePrintLayout plTablePrintLayout(const QRect &page, int rowHeight, const QList<int> &columnWidths, int rows)
{
    PlTablePrintLayout l;
    l.page = page;
    l.step = qMax(1, rowHeight / 2);
    l.left = page.left() + 2 * l.step;
    l.right = page.right() - 2 * l.step;
    l.top = page.top() + 2 * l.step;
    l.textWidth = page.width() - 2 * l.left;
    // The top margin is taken off twice. A page at 0,0 of height 1400 with rowHeight 40 has step
    // 20 and top 40, so 66 lines and 64 rows.
    l.linesPerPage = (page.height() - 2 * l.top) / l.step;
    l.rowsPerPage = l.linesPerPage - 2;
    if (l.rowsPerPage >= 1)
        l.pages = rows / l.rowsPerPage + (rows % l.rowsPerPage ? 1 : 0);
    // Negative widths count as zero, both here and in the shares.
    int sum = 0;
    for (int w : columnWidths)
        sum += qMax(0, w);
    int x = l.left;
    for (int w : columnWidths) {
        // Multiplied in 64 bits before dividing, so wide pages don't overflow. Widths 100 and 300
        // on a text width of 920 give 230 and 690.
        const int share = sum > 0 ? int(qint64(qMax(0, w)) * l.textWidth / sum) : 0;
        l.columnLefts << x;
        l.columnWidths << share;
        x += share;
    }
    return l;
}

void paintPlTable(QPainter &painter, QPagedPaintDevice &device, const PlTablePrintJob &job,
                  const std::function<bool()> &stop)
{
    const PlTablePrintLayout &l = job.layout;
    if (!l.fits() || l.pages < 1)
        return;
    const int first = qMax(1, job.firstPage);
    const int last = job.lastPage > 0 ? qMin(job.lastPage, l.pages) : l.pages;
    const int centred = Qt::AlignCenter | Qt::TextDontClip;
    bool stopped = false;
    for (int page = first; page <= last; ++page) {
        painter.drawText(l.headerBox(), centred, job.header);
        painter.drawLine(l.left, l.headerRuleY(), l.right, l.headerRuleY());
        const int from = (page - 1) * l.rowsPerPage;
        const int to = qMin(int(job.rows.size()), from + l.rowsPerPage);
        for (int row = from; row < to; ++row) {
            // Once stop has answered true it isn't asked again; later pages still get their
            // header, rules and footer, but no rows.
            if (stopped || (stop && stop())) {
                stopped = true;
                break;
            }
            const QStringList &cells = job.rows.at(row);
            for (int c = 0; c < l.columnWidths.size(); ++c)
                painter.drawText(l.cellBox(row - from, c), centred, QLatin1Char(' ') + cells.value(c));
        }
        painter.drawText(l.footerBox(), centred, job.pageWord + QStringLiteral(" %1 / %2").arg(page).arg(l.pages));
        painter.drawLine(l.left, l.footerRuleY(), l.right, l.footerRuleY());
        if (page < last)
            device.newPage();
    }
}
