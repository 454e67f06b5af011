#pragma once
// The table widget of every document tab and of the dialogs' tables with
// results: a view on the rows (a DocTableModel, of a document table or of
// the dialog's own columns) with a context menu of fixed and six custom
// actions. The owner connects the actions; the widget only decides what the
// menu offers.
// Cells are read and written through the model or the cell helpers; a cell
// handle (item) keeps the table-widget style of the callers.

#include "document/doctablemodel.h"

#include <QList>
#include <QString>
#include <QTableView>
#include <array>
#include <optional>

class QAction;
class QMenu;
class WTableWidget;

// One cell of a WTableWidget; false when the table has no such cell.
class WTableCell
{
public:
    WTableCell(const WTableWidget *table, int row, int column) : m_table(table), m_row(row), m_column(column) {}
    explicit operator bool() const;
    const WTableCell *operator->() const { return this; }
    int row() const { return m_row; }
    int column() const { return m_column; }
    QString text() const;
    void setText(const QString &text) const;
    QBrush foreground() const;
    QBrush background() const;
    Qt::ItemFlags flags() const;
    QString toolTip() const;
    QVariant data(int role) const;
    void setData(int role, const QVariant &value) const;
    bool isSelected() const;

private:
    const WTableWidget *m_table;
    int m_row, m_column;
};

class WTableWidget : public QTableView
{
    Q_OBJECT
public:
    explicit WTableWidget(QWidget *parent = nullptr);
    // Showing table t from the start: its columns are made once.
    WTableWidget(QWidget *parent, doc::DocTable t);
    ~WTableWidget() override;

    // The rows of this document table (made anew, empty, for another table).
    void setDocTable(doc::DocTable t);
    // Empty rows of these columns: their captions, widths (0 hides a column)
    // and editors, which replace those of the columns before.
    void setColumns(const doc::TableColumns &columns);
    doc::DocTableModel *docModel() const { return m_model; }

    int rowCount() const { return m_model->rowCount(); }
    int columnCount() const { return m_model->columnCount(); }
    // The column count is the table's; only 0 rows empties it.
    void setRowCount(int rows);
    void insertRow(int row) { m_model->insertRowAt(row); }
    void removeRow(int row) { m_model->removeRows(row, 1); }
    WTableCell item(int row, int column) const { return WTableCell(this, row, column); }
    bool isCellSelected(int row, int column) const;
    // The rows, top to bottom, with a selected cell in one of these columns
    // (in any column when none are named).
    QList<int> selectedRows(const QList<int> &columns = {}) const;
    void setHorizontalHeaderLabels(const QStringList &captions) { m_model->setCaptions(captions); }
    QString headerText(int column) const { return m_model->caption(column); }
    void setHeaderText(int column, const QString &text);

    void setCustomAction1(const QString &text) { setCustom(0, text); }
    void setCustomAction2(const QString &text) { setCustom(1, text); }
    void setCustomAction3(const QString &text) { setCustom(2, text); }
    void setCustomAction4(const QString &text) { setCustom(3, text); }
    void setCustomAction5(const QString &text) { setCustom(4, text); }
    void setCustomAction6(const QString &text) { setCustom(5, text); }
    void hideSelectedActions() { m_hideSelected = true; }
    void hideTableActions() { m_hideTable = true; }
    void hideProgramActions() { m_hideProgram = true; }
    void setSavePrintMenuOnly();
    void disableContextMenu() { m_menuDisabled = true; }

    QAction *newRowAction;
    QAction *progSelAction;
    QAction *readSelAction;
    QAction *progTblAction;
    QAction *readTblAction;
    QAction *customAction1;
    QAction *customAction2;
    QAction *customAction3;
    QAction *customAction4;
    QAction *customAction5;
    QAction *customAction6;
    QAction *parseStatusAction;
    QAction *printAction;
    QAction *saveAction;

    // The actions the menu would offer for a click on row (separators as null).
    QList<QAction *> menuActions(int row) const;

signals:
    // A cell was set on its own (edited, read from the device), not by a fill.
    void cellChanged(int row, int column);

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void bindModel(doc::DocTableModel *model);
    doc::DocTableModel *m_model = nullptr;
    std::optional<doc::DocTable> m_docTable;
    QList<int> m_editorColumns;
    void setCustom(int i, const QString &text);
    void retranslateActions();
    QAction *custom(int i) const;

    std::array<bool, 6> m_customShown{};
    bool m_hideSelected = false;
    bool m_hideTable = false;
    bool m_hideProgram = false;
    bool m_savePrintOnly = false;
    bool m_menuDisabled = false;
    std::array<QString, 6> m_customText;
};
