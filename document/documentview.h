#pragma once
// The document tabs: the nineteen table widgets with their tab indexes, the
// add-row and delete-rows functions, and the rows of each tab's model for the
// store and the interchange.

#include "document/document.h"
#include "document/textrows.h"

#include <functional>

class WTableWidget;
class QAbstractItemDelegate;
class QModelIndex;

namespace doc {

struct LoadResult;
struct UnreadRow;
struct PackedDocument;
class DocTableModel;

class DocumentView
{
public:
    DocumentView();

    // tabIndex -1: the table's tab is not shown (nothing is filled, emptied, saved or loaded).
    // The widget is made the table's (its model then holds that table's rows).
    void setTable(DocTable t, WTableWidget *table, int tabIndex);
    void resetTabIndexes();
    WTableWidget *table(DocTable t) const { return m_tables[tableIndex(t)]; }
    // The rows of the tab; null without a widget.
    DocTableModel *model(DocTable t) const;
    qint16 tabIndex(DocTable t) const { return m_tabIndex[tableIndex(t)]; }
    bool shown(DocTable t) const { return tabIndex(t) != -1 && table(t); }
    std::array<bool, DocTableCount> shownTables() const;

    DeviceContext context;
    int rowHeight = 22;
    LabelLists labels;
    std::function<void(const QString &)> log; // one line per delete-rows call

    // Inserts an empty row with the table's cell states.
    void addRow(DocTable t, int row);
    // Empties the table and the label list it feeds (stations only with clearLabels).
    void delRows(DocTable t, bool clearLabels = true);
    // "New Row" on the tab with this index; false when nothing was added.
    bool newRow(int currentTabIndex);
    // Empties every table in document order (a new document).
    void clearAll();

    DocRows rows(DocTable t) const;
    // The rows as the model holds them (an empty table without a widget).
    const TextRows &texts(DocTable t) const;
    // Replaces the table's rows, each with the look of its add-row function.
    void setRows(DocTable t, const DocRows &rows);
    void setRows(DocTable t, TextRows rows);
    DocumentData collect() const;         // rows of every shown table
    PackedDocument collectPacked() const; // the same, as the models hold them
    // Fills the shown tables and their labels; moved in, the rows go into
    // the tabs and the loaded tables are left empty.
    void apply(LoadResult loaded);
    // Header captions of columns 0 .. count - 1.
    QStringList captions(DocTable t, int count) const;

    // Shows the texts of the cells for which masked() holds as bullets; the
    // cells keep their texts. Wraps the column's current editor.
    static void maskColumn(WTableWidget *table, int column, std::function<bool(const QModelIndex &)> masked);
    // Operators' passwords and communication parameters whose name says password.
    void maskPasswords();

private:
    // The rows of the file's marks whose first column matches are unread again.
    void markUnread(DocTable t, const QVector<UnreadRow> &marks);

    std::array<WTableWidget *, DocTableCount> m_tables{};
    std::array<qint16, DocTableCount> m_tabIndex;
};

// The delete-rows function names written to the log.
QString delRowsName(DocTable t);

} // namespace doc
