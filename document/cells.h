#pragma once
// Cell helpers of the table widgets (document tabs and dialog tables). Cells
// are read and written only through these; rows come from the add-row
// functions of DocumentView, so a missing item is never an error.

#include <QBrush>
#include <QColor>
#include <QString>
#include <functional>

class QTableWidget;
class QTableWidgetItem;
class QWidget;

bool setCellText(QTableWidget* table, int row, int column, const QString& text);
bool setCellToolTip(QTableWidget* table, int row, int column, const QString& text);
// "" when there is no item. With normaliseComma, "," -> "." for the document's
// country 6 (the country comes from setDocumentCountrySource).
QString cellText(QTableWidget* table, int row, int column, bool normaliseComma = false);
// Where cellText reads the country of the first device slot (the shell sets it).
void setDocumentCountrySource(std::function<int()> source);
int documentCountry();

struct CellColours {
    QColor text{5, 5, 5};
    QBrush editable{QColor(255, 255, 255)};
    QBrush info{QColor(220, 233, 252)};     // kind 0
    QBrush fixed{QColor(250, 240, 226)};    // kind 1
    QBrush disabled{QColor(230, 230, 230)}; // kind 2
    QBrush okText{QColor(0, 100, 0)};
    QBrush errorText{QColor(250, 0, 0)};
};
const CellColours& cellColours();

QTableWidgetItem* setCellState(QTableWidget* table, int row, int column, int kind, bool editable);
// The same on an item that need not be in a table.
void applyCellState(QTableWidgetItem* item, int kind, bool editable);
// resultText: the link's text of the result (" OK" for a plain success).
void setResultCell(QTableWidget* table, int row, int column, const QString& resultText, quint16 result);
void showCommError(QWidget* parent, bool userBreak);
// Waits about ms in ten slices, handling events between them.
void waitMs(int ms);
