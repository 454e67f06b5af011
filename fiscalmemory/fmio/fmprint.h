#pragma once
// The printed fiscal-memory report: one to four columns of lines a page, a
// header and a page footer. The layout is plain arithmetic on the page and
// the font's sizes; painting takes any paged device (a printer, a PDF file).

#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

#include <functional>

class QFont;
class QPaintDevice;
class QPainter;
class QPagedPaintDevice;

struct FmPageRect
{
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

struct FmFontSize
{
    int lineHeight = 0;  // H
    double xAdvance = 0; // advance width of "x", unrounded: 48 rounded-down advances make a line too long
};

struct FmPrintLayout
{
    // False when no line fits a column (a page too small for the font); nothing is printed then.
    bool fits = false;
    int pointSize = 0;
    int lineHeight = 0;
    double columnWidth = 0;
    int margin = 0; // text inset within a line's box
    int firstLineTop = 0;
    int linesPerColumn = 0;
    int columns = 1;
    FmPageRect page;

    int columnLeft(int column) const;
    QRect lineBox(int column, int line) const;
    QRect headerBox() const;
    QRect footerBox() const;
};

// The largest point size from 9 down to 1 whose margin is at least one pixel
// (the smallest when none is), and the layout at that size.
FmPrintLayout fmPrintLayout(const FmPageRect &page, int columns, int lineWidth,
                            const std::function<FmFontSize(int pointSize)> &metrics);
// The same on a device's page with the font measured on it; the font is
// left at the layout's point size (1 at least), ready to paint with.
FmPrintLayout fmPrintLayoutOn(QPaintDevice &device, const QRect &page, QFont &font, int columns, int lineWidth);

struct FmPrintRow
{
    QString record;
    QString data;
};

// The print lines in columns of at most linesPerColumn: a row is its Data
// line, or its Record and Data lines (Poland: Data only); a row's two lines
// stay in one column, so a row is never split at a column's end.
QList<QStringList> fmPrintColumns(const QList<FmPrintRow> &rows, bool polish, int linesPerColumn);
// Pages the columns fill, columnsPerPage a page.
int fmPrintPageCount(int columnCount, int columnsPerPage);

struct FmPrintJob
{
    FmPrintLayout layout;
    QList<QStringList> columns;
    QString header;    // the default name, "_" as blanks
    bool boxes = true; // a rectangle around every line
    int firstPage = 1; // the range chosen; pages past the end get header and footer only
    int lastPage = 0;  // 0: the last page
    QString pageWord;  // the footer's "Page" as its window translates it; empty: the read window's
};

// Paints pages firstPage to lastPage on the painter's device, starting a new
// page between them; stop, asked before each line, leaves the rest blank.
// The painter's font is the print font at layout.pointSize.
void paintFmReport(QPainter &painter, QPagedPaintDevice &device, const FmPrintJob &job,
                   const std::function<bool()> &stop = {});
