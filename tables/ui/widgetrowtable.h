#pragma once
// The row codecs' view of the main window's tabs: each shown table widget as a
// RowTable, through the document's cell helpers and add-row functions.

#include "tables/rowcodec.h"

#include <QMap>
#include <QPointer>

#include <memory>

class QAbstractItemDelegate;
class QTableWidget;

namespace doc {
class DocumentView;
}

namespace tbl {

class WidgetRowTable : public RowTable
{
public:
    // addRow appends a row with the table's add-row function and gives its index.
    WidgetRowTable(DocTable t, QTableWidget *widget, std::function<int()> addRow, int rowHeight);
    ~WidgetRowTable() override;

    int rowCount() const override;
    QString cell(int row, int column) const override;
    void setCell(int row, int column, const QString &text) override;
    int addRow() override;
    void setToolTip(int row, int column, const QString &text) override;
    // The row's editor is owned here; a new one replaces (and frees) the old.
    void setRowEditor(int row, const RowEditor &editor) override;
    // The file name as text, the picture under the user role, the row at least
    // three rows high.
    void setImageFile(int row, int column, const QString &path) override;

protected:
    // Dark green for 0, red otherwise.
    void showResult(int row, quint16 result, const QString &text) override;
    // Under a role of the result cell's item, so a mark goes with its row.
    void setRowMark(int row, const QString &mark) override;
    QString rowMark(int row) const override;

private:
    QPointer<QTableWidget> m_widget;
    std::function<int()> m_addRow;
    int m_rowHeight;
    QMap<int, QPointer<QAbstractItemDelegate>> m_editors;
};

// One WidgetRowTable per shown tab of the view, installed into the codecs.
class WidgetRowTables
{
public:
    WidgetRowTables(RowCodecs &codecs, doc::DocumentView &view);
    ~WidgetRowTables();
    // After the tabs changed: the shown ones again, the others removed.
    void rebind();

private:
    RowCodecs &m_codecs;
    doc::DocumentView &m_view;
    std::array<std::unique_ptr<WidgetRowTable>, doc::DocTableCount> m_tables;
};

} // namespace tbl
