#pragma once
// Cell helpers of the table widgets (document tabs and dialog tables). Cells
// are read and written only through these; rows come from the add-row
// functions of DocumentView, so a missing item is never an error.

#include "document/doctablemodel.h"

#include <QBrush>
#include <QColor>
#include <QString>

class QTableWidget;
class QTableWidgetItem;
class QWidget;
class WTableWidget;

bool setCellText(QTableWidget *table, int row, int column, const QString &text);
bool setCellToolTip(QTableWidget *table, int row, int column, const QString &text);
// "" when there is no item.
QString cellText(QTableWidget *table, int row, int column);
// The same with "," -> "." where the device's country writes decimal commas.
QString cellText(QTableWidget *table, int row, int column, const DeviceContext &device);

using doc::CellColours;
using doc::cellColours;

QTableWidgetItem *setCellState(QTableWidget *table, int row, int column, int kind, bool editable);
// The same on an item that need not be in a table.
void applyCellState(QTableWidgetItem *item, int kind, bool editable);
// resultText: the link's text of the result (" OK" for a plain success).
void setResultCell(QTableWidget *table, int row, int column, const QString &resultText, quint16 result);
// What a failed exchange tells the user: " User break" or "Communication error".
QString commErrorText(bool userBreak);
// The same on the document tabs (their model's cells).
bool setCellText(WTableWidget *table, int row, int column, const QString &text);
bool setCellToolTip(WTableWidget *table, int row, int column, const QString &text);
QString cellText(WTableWidget *table, int row, int column);
QString cellText(WTableWidget *table, int row, int column, const DeviceContext &device);
bool setCellState(WTableWidget *table, int row, int column, int kind, bool editable);
void setResultCell(WTableWidget *table, int row, int column, const QString &resultText, quint16 result);

// Waits about ms in ten slices, handling events between them.
void waitMs(int ms);
