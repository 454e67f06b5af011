#pragma once
// A table as the row codecs and drivers read and write it: a document
// table, or a dialog's own table given by its columns.

#include "document/tablecolumns.h"

#include <QSet>
#include <QString>
#include <QVarLengthArray>

#include <utility>

namespace doc {

// A row editor the window installs for a whole row (system parameters).
struct RowEditor
{
    enum Kind { None, Double, Int, LongLong };
    Kind kind = None;
    int decimals = 0;
    double minimum = 0;
    double maximum = 0;
    bool operator==(const RowEditor &o) const
    {
        return kind == o.kind && decimals == o.decimals && minimum == o.minimum && maximum == o.maximum;
    }
};

// Why a row is not programmed back: its cells did not come from the device.
enum class Unread {
    No,
    RowFailed,   // the row's own read failed
    TableFailed, // the read of the table ended before its end
    NeverRead,   // made empty for the model's limits, never read
};

// One table as the codecs see it. The tabs implement it in their model
// (DocTableModel: add-row function, coloured result cell); the codecs'
// DocRowTable keeps plain document rows.
class RowTable
{
public:
    explicit RowTable(TableColumns columns) : m_columns(std::move(columns)) {}
    virtual ~RowTable();

    const TableColumns &columns() const { return m_columns; }
    int resultColumn() const { return m_columns.resultColumn; }
    bool hasRow(int row) const { return row >= 0 && row < rowCount(); }

    virtual int rowCount() const = 0;
    // "" outside the table.
    virtual QString cell(int row, int column) const = 0;
    // Nothing outside the table.
    virtual void setCell(int row, int column, const QString &text) = 0;
    // Several cells of one row, as setCell of each in turn leaves them.
    struct CellText
    {
        int column;
        QString text;
    };
    virtual void setCells(int row, const CellText *cells, int count);
    // The table's add-row function at the end; the new row's index.
    virtual int addRow() = 0;
    // The result cell: `text` from resultText, coloured by `result` as the
    // columns say. During a read run the row's outcome is kept for endRead().
    void setResult(int row, quint16 result, const QString &text);
    virtual void setToolTip(int row, int column, const QString &text);
    virtual void setRowEditor(int row, const RowEditor &editor);
    // A picture cell: the file name as text, the picture loaded from it.
    virtual void setImageFile(int row, int column, const QString &path);

    // A read of rows of this table from the device. When the outermost run
    // ends, the rows whose read failed are marked unread; with tableFailed
    // (the read stopped before the table's end) every row is.
    void beginRead();
    void endRead(bool tableFailed);
    // A mark holds while the row's cells are as they were when it was set:
    // once the user types into the row, what it holds is theirs to send.
    Unread unread(int row) const;
    void markUnread(int row, Unread why);

protected:
    virtual void showResult(int row, quint16 result, const QString &text);
    // Where the marks are kept, with the row; "" for none.
    virtual void setRowMark(int row, const QString &mark) = 0;
    virtual QString rowMark(int row) const = 0;

private:
    QString rowState(int row) const;

    TableColumns m_columns;
    int m_reads = 0;
    QSet<int> m_failedReads;
};

// The cells a codec fills into one row, set in one go: the tabs' model packs
// the row once rather than once a cell.
class RowCells
{
public:
    void set(int column, QString text) { m_cells.append({column, std::move(text)}); }
    void applyTo(RowTable &table, int row) const { table.setCells(row, m_cells.constData(), int(m_cells.size())); }

private:
    QVarLengthArray<RowTable::CellText, 24> m_cells;
};

} // namespace doc
