#pragma once
// A table's rows as the view reads them: the texts (packed, TextRows), each
// cell's look and editability as the table's columns give a new row, the
// result colours, the owner's look of whole rows (a number into a few shared
// looks) and the few extras a row may carry (tool tips, a picture).
// The codecs and drivers write into it as their RowTable; the store and the
// interchange read a document tab's rows; the view only shows what is
// visible, so a table of 100,000 rows costs about the memory of its texts.
// Any table given by its columns uses it: the document tabs and the tables
// of dialogs alike.

#include "document/rowtable.h"
#include "document/textrows.h"

#include <QAbstractTableModel>
#include <QBrush>
#include <QColor>
#include <QVariant>

#include <memory>
#include <vector>

namespace doc {

class DocTableModel : public QAbstractTableModel, public RowTable
{
    Q_OBJECT
public:
    explicit DocTableModel(TableColumns columns, QObject *parent = nullptr);
    explicit DocTableModel(DocTable t, QObject *parent = nullptr) : DocTableModel(documentColumns(t), parent) {}
    ~DocTableModel() override;

    // Where the add-row rules find the country and the device; without it
    // a document table's new rows keep the default look. Not owned.
    void setContext(const DeviceContext *context) { m_context = context; }

    // The item model.
    int rowCount(const QModelIndex &parent) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool setHeaderData(int section, Qt::Orientation orientation, const QVariant &value,
                       int role = Qt::EditRole) override;
    // Rows made by the table's add-row function.
    bool insertRows(int row, int count, const QModelIndex &parent = QModelIndex()) override;
    bool removeRows(int row, int count, const QModelIndex &parent = QModelIndex()) override;
    // Stable, by the cells' texts (code units, as the table widget compared them).
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

    // The codecs' table.
    int rowCount() const override { return m_texts.size(); }
    QString cell(int row, int column) const override { return m_texts.text(row, column); }
    void setCell(int row, int column, const QString &text) override;
    // The row packed once; one dataChanged over the changed cells.
    void setCells(int row, const CellText *cells, int count) override;
    int addRow() override;
    void setToolTip(int row, int column, const QString &text) override;
    void setRowEditor(int row, const RowEditor &editor) override;
    void setImageFile(int row, int column, const QString &path) override;

    // The document's side.
    bool hasCell(int row, int column) const;
    QStringView cellView(int row, int column) const { return m_texts.view(row, column); }
    const TextRows &texts() const { return m_texts; }
    DocRows rows() const { return m_texts.toDocRows(); }
    // Replaces every row; each gets the look its add-row function gives it.
    void setRows(TextRows rows);
    void setRows(const DocRows &rows) { setRows(TextRows::fromDocRows(m_columnCount, rows)); }
    void clearRows();
    // Rows after the last, in one insertion, each with the look its add-row
    // function gives it; taken over from rows (left empty).
    void appendRows(TextRows &&rows);
    // The table's add-row function at this position.
    void insertRowAt(int row) { insertRows(row, 1); }
    // kind 0 light blue, 1 beige, 2 grey (read-only cells); editable cells white;
    // another kind leaves the background as it is. The text turns dark.
    bool setCellState(int row, int column, int kind, bool editable);
    // Any other role of one cell (the picture under the user role); a
    // background or text brush set so wins over the row's and the cell's look.
    bool setCellData(int row, int column, int role, const QVariant &value);

    // The owner's look of every cell of a row (a marked line, a copy that
    // failed its check): its brushes win over the cell's look, and its value
    // is what the user role gives. A NoBrush or an invalid value leaves the
    // cells as they look without.
    struct RowLook
    {
        QBrush foreground;
        QBrush background;
        QVariant value;
        bool operator==(const RowLook &o) const
        {
            // Of one type too: a look shared gives each row the value it was set.
            return foreground == o.foreground && background == o.background && value.metaType() == o.value.metaType()
                && value == o.value;
        }
    };
    // Rows first .. first + count - 1 take the look, in one go: rows keep the
    // number of one of the table's few looks rather than roles of their own,
    // and one dataChanged covers them (a look is no edit: no cellChanged).
    // False outside the table, or past the looks a row can number.
    bool setRowLook(int first, int count, const RowLook &look);

    QString caption(int column) const;
    void setCaptions(const QStringList &captions);

    // Memory the rows take beside their texts, for the benchmark.
    qint64 bytesBesideTexts() const;

signals:
    // One cell was set on its own (not by a fill): edits, codecs, results.
    void cellChanged(int row, int column);
    void rowEditorChanged(int row, const doc::RowEditor &editor);
    // A row that holds a picture wants this many times the row height.
    void rowHeightWanted(int row, int times);

protected:
    // The columns' success colour for 0, their failure colour otherwise.
    void showResult(int row, quint16 result, const QString &text) override;
    // Kept with the row, so sorting and deleting take a mark along.
    void setRowMark(int row, const QString &mark) override;
    QString rowMark(int row) const override;

private:
    // A cell's look; rows share their looks.
    struct CellLook
    {
        bool touched = false; // its state was set: dark text
        bool editable = true;
        qint8 background = -1; // -1 none, 0..2 the kinds, 3 editable white
        bool operator==(const CellLook &o) const
        {
            return touched == o.touched && editable == o.editable && background == o.background;
        }
    };
    struct Extras;
    struct RowMeta
    {
        quint16 look = 0;
        quint16 rowLook = 0; // 0: none
        quint8 result = 0;   // 0 no colour, 1 success, 2 failure
        std::unique_ptr<Extras> extras;
    };

    int lookFor(const std::vector<CellLook> &look);
    int lookOfNewRow(int row);
    const CellLook &lookAt(int row, int column) const;
    // A role the owner set on the cell; invalid when it set none.
    QVariant ownRole(int row, int column, int role) const;
    // The cell's own brush, else the row's; invalid when the owner set neither.
    QVariant ownBrush(int row, int column, int role) const;
    Extras &extras(int row);
    const Extras *extrasAt(int row) const;
    void changed(int row, int column);

    int m_columnCount;
    int m_resultColumn;
    bool m_resultOnBackground;
    const DeviceContext *m_context = nullptr;
    TextRows m_texts;
    std::vector<RowMeta> m_meta;
    std::vector<std::vector<CellLook>> m_looks;
    std::vector<RowLook> m_rowLooks; // the first is none
    QStringList m_captions;
    std::vector<bool> m_captionSet;
};

} // namespace doc
