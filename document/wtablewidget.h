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
    WTableCell(const WTableWidget *table, int row, int column) : table_(table), row_(row), column_(column) {}
    explicit operator bool() const;
    const WTableCell *operator->() const { return this; }
    int row() const { return row_; }
    int column() const { return column_; }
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
    const WTableWidget *table_;
    int row_, column_;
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
    doc::DocTableModel *docModel() const { return model_; }

    int rowCount() const { return model_->rowCount(); }
    int columnCount() const { return model_->columnCount(); }
    // The column count is the table's; only 0 rows empties it.
    void setRowCount(int rows);
    void insertRow(int row) { model_->insertRowAt(row); }
    void removeRow(int row) { model_->removeRows(row, 1); }
    WTableCell item(int row, int column) const { return WTableCell(this, row, column); }
    bool isCellSelected(int row, int column) const;
    // The rows, top to bottom, with a selected cell in one of these columns
    // (in any column when none are named).
    QList<int> selectedRows(const QList<int> &columns = {}) const;
    void setHorizontalHeaderLabels(const QStringList &captions) { model_->setCaptions(captions); }
    QString headerText(int column) const { return model_->caption(column); }
    void setHeaderText(int column, const QString &text);

    void setCustomAction1(const QString &text) { setCustom(0, text); }
    void setCustomAction2(const QString &text) { setCustom(1, text); }
    void setCustomAction3(const QString &text) { setCustom(2, text); }
    void setCustomAction4(const QString &text) { setCustom(3, text); }
    void setCustomAction5(const QString &text) { setCustom(4, text); }
    void setCustomAction6(const QString &text) { setCustom(5, text); }
    void hideSelectedActions() { hideSelected = true; }
    void hideTableActions() { hideTable = true; }
    void hideProgramActions() { hideProgram = true; }
    void setSavePrintMenuOnly();
    void disableContextMenu() { menuDisabled = true; }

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
    doc::DocTableModel *model_ = nullptr;
    std::optional<doc::DocTable> docTable_;
    QList<int> editorColumns_;
    void setCustom(int i, const QString &text);
    void retranslateActions();
    QAction *custom(int i) const;

    std::array<bool, 6> customShown{};
    bool hideSelected = false;
    bool hideTable = false;
    bool hideProgram = false;
    bool savePrintOnly = false;
    bool menuDisabled = false;
    std::array<QString, 6> customText;
};
