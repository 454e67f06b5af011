#pragma once
// The printed table of the Polish viewer (the card history, a document's
// lines, the excise listing): rows of the table's columns on pages with a
// header, rules and a page footer. The layout is plain arithmetic on the
// page and the row height; painting takes any paged device.

#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

#include <functional>

class QPagedPaintDevice;
class QPainter;

struct PlTablePrintLayout
{
    QRect page;   // the printer's page rectangle
    int step = 0; // half the table's row height: one printed line
    int left = 0, right = 0, top = 0;
    int textWidth = 0;
    int linesPerPage = 0;
    int rowsPerPage = 0; // lines less the header's and the footer's
    int pages = 0;
    QList<int> columnLefts; // of each column's share of the text width
    QList<int> columnWidths;

    // False when no row fits a page: nothing is printed then.
    bool fits() const { return rowsPerPage >= 1; }
    QRect headerBox() const;
    int headerRuleY() const;
    QRect cellBox(int rowOnPage, int column) const;
    QRect footerBox() const;
    int footerRuleY() const;
};

// The layout of rows rows of columns of these widths on page, one row a
// line of half rowHeight.
PlTablePrintLayout plTablePrintLayout(const QRect &page, int rowHeight, const QList<int> &columnWidths, int rows);

struct PlTablePrintJob
{
    PlTablePrintLayout layout;
    QList<QStringList> rows; // the cells' texts
    QString header;          // the title, "_" for blanks
    QString pageWord;        // "Page", translated
    int firstPage = 1;       // the range chosen
    int lastPage = 0;        // 0: the last page
};

// Paints the pages on the painter's device, a new page between them; stop,
// asked before each row, leaves the rest of the rows out.
void paintPlTable(QPainter &painter, QPagedPaintDevice &device, const PlTablePrintJob &job,
                  const std::function<bool()> &stop = {});
