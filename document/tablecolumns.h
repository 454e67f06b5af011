#pragma once
// What a table model and its view need to know of a table's columns: how
// many, which one shows the result of a row's last transfer and in which
// colours, how a new row's cells look and which editor each column takes.
// The document tables get theirs from their TableSpec row (documentColumns);
// a dialog's own table (fuels, a command script) builds one, and so shares
// the model, the cell looks, the result colours and the editors with the
// document tabs without being a document table.

#include "document/doctable.h"
#include "document/editors/celleditor.h"

#include <QBrush>
#include <QColor>
#include <QString>
#include <QVector>

#include <functional>

namespace doc {

// The brushes and the text colour of the table cells.
struct CellColours
{
    QColor text{5, 5, 5};
    QBrush editable{QColor(255, 255, 255)};
    QBrush info{QColor(220, 233, 252)};     // kind 0
    QBrush fixed{QColor(250, 240, 226)};    // kind 1
    QBrush disabled{QColor(230, 230, 230)}; // kind 2
    QBrush okText{QColor(0, 100, 0)};
    QBrush errorText{QColor(250, 0, 0)};
};
const CellColours &cellColours();

// How the result cell shows a row's outcome: a success (result 0) and a
// failure each colour its text or its background.
struct ResultLook
{
    enum Place { Text, Background };
    Place place = Text;
    QBrush ok;
    QBrush failed;
};
// Dark green or red text: the document tabs and most dialog tables.
ResultLook textResults();
// Light blue or red background, for a table whose cells are all dark text.
ResultLook backgroundResults();

struct ColumnSpec
{
    QString caption; // empty: the header shows the column's number
    // Its cells in a new row: as setCellState(kind, editable) leaves a cell,
    // or, unless styled, as a plain new item (editable, no colours).
    bool styled = false;
    bool editable = true;
    int kind = 0;
    CellEditor editor; // None: the view's line edit
    int width = -1;    // pixels; 0 hides the column; -1 leaves the view's width
};
// A column whose cells are typed into (white) and one the user only reads
// (kind 0 light blue, 1 beige, 2 grey).
ColumnSpec editableColumn(const QString &caption, int width = -1, CellEditor editor = {});
ColumnSpec readOnlyColumn(const QString &caption, int width = -1, int kind = 0, CellEditor editor = {});

struct TableColumns
{
    QVector<ColumnSpec> columns;
    int resultColumn = -1; // -1: the table shows no results
    ResultLook result = textResults();
    // The cell states of a new row at `row` where they depend on more than the
    // column (the document tables' add-row rules); null: the columns' looks.
    // The device is null until the owner names one.
    std::function<QVector<CellState>(int row, const DeviceContext *device)> newRow;
    // Whether newRow gives rows their look by position, so a fill asks it
    // for every row and not only for the first.
    bool lookByRow = false;

    int count() const { return columns.size(); }
    // Cells a new row sets, in the order they are set.
    QVector<CellState> newRowStates(int row, const DeviceContext *device) const;
    DocRow emptyRow() const;
};

// The columns of a document table, made once.
const TableColumns &documentColumns(DocTable t);

} // namespace doc
