/*
 * Supplies the shared cell colours, builders for single columns, and the column sets of the
 * document tables, which are built once and handed out by reference. A new row's cell states come
 * from the table's newRow rule where it has one, otherwise from the looks of its columns.
 */
#include "document/tablecolumns.h"

#include <array>

namespace doc {

const CellColours &cellColours()
{
    static const CellColours c;
    return c;
}

ResultLook textResults()
{
    return {ResultLook::Text, cellColours().okText, cellColours().errorText};
}

ResultLook backgroundResults()
{
    return {ResultLook::Background, cellColours().info, cellColours().errorText};
}

ColumnSpec editableColumn(const QString &caption, int width, CellEditor editor)
{
    ColumnSpec c;
    c.caption = caption;
    c.styled = true;
    c.editable = true;
    c.editor = editor;
    c.width = width;
    return c;
}

ColumnSpec readOnlyColumn(const QString &caption, int width, int kind, CellEditor editor)
{
    ColumnSpec c = editableColumn(caption, width, editor);
    c.editable = false;
    c.kind = kind;
    return c;
}

QVector<CellState> TableColumns::newRowStates(int row, const DeviceContext *device) const
{
    if (newRow)
        return newRow(row, device);
    QVector<CellState> states;
    // Columns that are not styled get no entry, so columns {styled, plain, styled} give states for
    // 0 and 2.
    for (int c = 0; c < columns.size(); ++c)
        if (columns.at(c).styled)
            states.append({c, columns.at(c).kind, columns.at(c).editable});
    return states;
}

DocRow TableColumns::emptyRow() const
{
    DocRow r;
    r.reserve(count());
    for (int i = 0; i < count(); ++i)
        r.append(QString());
    return r;
}

namespace {

TableColumns makeDocumentColumns(DocTable t)
{
    TableColumns c;
    c.columns.resize(tableShape(t).columns);
    c.resultColumn = tableShape(t).resultColumn;
    // Takes t by value because the function is stored and runs after this call has returned; a
    // null device gives no states instead of being dereferenced.
    c.newRow = [t](int row, const DeviceContext *device) {
        return device ? newRowCellStates(t, row, *device) : QVector<CellState>();
    };
    // Their add-row functions give a row a look by its position.
    c.lookByRow = t == DocTable::Depts || t == DocTable::Taxes || t == DocTable::Payments || t == DocTable::Texts;
    return c;
}

} // namespace

const TableColumns &documentColumns(DocTable t)
{
    // Filled in tableAt order and read by tableIndex, so those two must stay inverse to each
    // other.
    static const std::array<TableColumns, DocTableCount> all = [] {
        std::array<TableColumns, DocTableCount> a;
        for (int i = 0; i < DocTableCount; ++i)
            a[size_t(i)] = makeDocumentColumns(tableAt(i));
        return a;
    }();
    return all[size_t(tableIndex(t))];
}

} // namespace doc
