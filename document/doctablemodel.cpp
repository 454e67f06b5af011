/*
 * Serves one document table to Qt's views. The texts lie in m_texts and the facts beside them in
 * m_meta, one entry per row in the same order, so whatever inserts, removes or moves rows must
 * treat both alike. Rows share their looks: a RowMeta holds numbers into m_looks (per cell) and
 * m_rowLooks (per row), and seldom used data sits in an optional Extras. Cell edits are stored
 * first and then announced twice, by dataChanged for the views and by cellChanged for other
 * listeners. Bulk loads use a model reset or a row insertion instead and send no cellChanged.
 */
#include "document/doctablemodel.h"

#include <QHash>
#include <QImage>
#include <QVarLengthArray>

#include <algorithm>
#include <limits>

namespace doc {

// What few rows carry: tool tips and data under other roles, by column.
struct DocTableModel::Extras
{
    // A note about the row for the program's own use; data() does not show it.
    QString mark;
    QHash<int, QString> toolTips;
    // Column, then role, then value. The display texts and tool tips have their own stores and do
    // not belong here.
    QHash<int, QHash<int, QVariant>> roles;
};

namespace {
// The state of a row's result colour: showResult sets it, setCellState on the result cell takes it
// back to NoResult.
enum : quint8 { NoResult = 0, ResultOk = 1, ResultFailed = 2 };
} // namespace

// The parameter is moved into the RowTable base first, so the members after it read
// RowTable::columns() and not the emptied argument.
DocTableModel::DocTableModel(TableColumns columns, QObject *parent)
    : QAbstractTableModel(parent), RowTable(std::move(columns)), m_columnCount(RowTable::columns().count()),
      m_resultColumn(resultColumn()), m_resultOnBackground(RowTable::columns().result.place == ResultLook::Background),
      m_texts(m_columnCount)
{
    // Both look tables start with a plain entry, because data() indexes them without asking
    // whether they are empty.
    m_looks.push_back(std::vector<CellLook>(size_t(m_columnCount)));
    m_rowLooks.emplace_back();
    m_captionSet.assign(size_t(m_columnCount), false);
    for (const ColumnSpec &c : RowTable::columns().columns) {
        // m_captions.size() is the number of the column about to be appended. A column with an
        // empty caption counts as not set and shows its number.
        m_captionSet[size_t(m_captions.size())] = !c.caption.isEmpty();
        m_captions.append(c.caption);
    }
}

DocTableModel::~DocTableModel() = default;

// Zero below a valid parent, as Qt expects of a flat table; otherwise views would take the cells
// for tree nodes.
int DocTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_texts.size();
}

int DocTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_columnCount;
}

// The gate for cell access: lookAt and extrasAt index without checking and rely on callers having
// passed it or a row check.
bool DocTableModel::hasCell(int row, int column) const
{
    return row >= 0 && row < m_texts.size() && column >= 0 && column < m_columnCount;
}

const DocTableModel::CellLook &DocTableModel::lookAt(int row, int column) const
{
    return m_looks[m_meta[size_t(row)].look][size_t(column)];
}

const DocTableModel::Extras *DocTableModel::extrasAt(int row) const
{
    return m_meta[size_t(row)].extras.get();
}

// Creates the Extras on first use, so plain rows pay for a pointer alone. Use extrasAt for
// reading, which returns null instead of allocating.
DocTableModel::Extras &DocTableModel::extras(int row)
{
    std::unique_ptr<Extras> &e = m_meta[size_t(row)].extras;
    if (!e)
        e = std::make_unique<Extras>();
    return *e;
}

QVariant DocTableModel::data(const QModelIndex &index, int role) const
{
    const int r = index.row(), c = index.column();
    if (!hasCell(r, c))
        return QVariant();
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole: return m_texts.text(r, c);
    // Text colour by precedence: the result colour, the cell's own brush, the brush of the row
    // look, then the standard text colour for touched cells. An untouched cell returns nothing and
    // the view decides.
    case Qt::ForegroundRole: {
        const quint8 result =
            c == m_resultColumn && !m_resultOnBackground ? m_meta[size_t(r)].result : quint8(NoResult);
        if (result != NoResult)
            return result == ResultOk ? columns().result.ok : columns().result.failed;
        if (const QVariant own = ownBrush(r, c, role); own.isValid())
            return own;
        return lookAt(r, c).touched ? QVariant(QBrush(cellColours().text)) : QVariant();
    }
    case Qt::BackgroundRole: {
        // The result colours either the text or the background, depending on m_resultOnBackground,
        // and the other role passes over it.
        const quint8 result = c == m_resultColumn && m_resultOnBackground ? m_meta[size_t(r)].result : quint8(NoResult);
        if (result != NoResult)
            return result == ResultOk ? columns().result.ok : columns().result.failed;
        if (const QVariant own = ownBrush(r, c, role); own.isValid())
            return own;
        // 0 to 2 are the read-only kinds of CellState; 3 is the model's own number for editable
        // cells.
        switch (lookAt(r, c).background) {
        case 0: return cellColours().info;
        case 1: return cellColours().fixed;
        case 2: return cellColours().disabled;
        case 3: return cellColours().editable;
        default: return QVariant();
        }
    }
    case Qt::ToolTipRole: {
        const Extras *e = extrasAt(r);
        // A tip that was set wins even when it is empty, so an empty one suppresses the result
        // text as a tip.
        if (e && e->toolTips.contains(c))
            return e->toolTips.value(c);
        // A result is often wider than its column: the whole text on hover.
        if (c == m_resultColumn && !m_texts.view(r, c).trimmed().isEmpty())
            return m_texts.text(r, c).trimmed();
        return QVariant();
    }
    case Qt::UserRole:
        // Data of the single cell goes before the value that the row look gives to the whole row.
        if (const QVariant own = ownRole(r, c, role); own.isValid())
            return own;
        return m_rowLooks[m_meta[size_t(r)].rowLook].value;
    default: return ownRole(r, c, role);
    }
}

QVariant DocTableModel::ownRole(int row, int column, int role) const
{
    const Extras *e = extrasAt(row);
    if (!e)
        return QVariant();
    const auto it = e->roles.find(column);
    // A role that was not stored yields an invalid QVariant, which callers take as "look further".
    return it == e->roles.end() ? QVariant() : it->value(role);
}

QVariant DocTableModel::ownBrush(int row, int column, int role) const
{
    if (QVariant own = ownRole(row, column, role); own.isValid())
        return own;
    const RowLook &look = m_rowLooks[m_meta[size_t(row)].rowLook];
    const QBrush &brush = role == Qt::ForegroundRole ? look.foreground : look.background;
    // A row look may set one brush only; NoBrush means that it has no say about this role.
    return brush.style() == Qt::NoBrush ? QVariant() : QVariant(brush);
}

bool DocTableModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role == Qt::EditRole || role == Qt::DisplayRole) {
        if (!hasCell(index.row(), index.column()))
            return false;
        // Display and edit role share one text. Setting the text that is already there still
        // returns true, though nothing is signalled.
        setCell(index.row(), index.column(), value.toString());
        return true;
    }
    return setCellData(index.row(), index.column(), role, value);
}

Qt::ItemFlags DocTableModel::flags(const QModelIndex &index) const
{
    if (!hasCell(index.row(), index.column()))
        return Qt::NoItemFlags;
    // Read-only cells stay enabled and selectable; they lose just the editor.
    return lookAt(index.row(), index.column()).editable ? Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled
                                                        : Qt::ItemIsSelectable | Qt::ItemIsEnabled;
}

QVariant DocTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return QVariant();
    if (orientation == Qt::Horizontal && section >= 0 && section < m_columnCount && m_captionSet[size_t(section)])
        return m_captions.at(section);
    // Numbers count from 1. Besides the rows, this also serves columns whose caption was not set.
    return section + 1;
}

bool DocTableModel::setHeaderData(int section, Qt::Orientation orientation, const QVariant &value, int role)
{
    if (orientation != Qt::Horizontal || section < 0 || section >= m_columnCount
        || (role != Qt::DisplayRole && role != Qt::EditRole))
        return false;
    m_captions[section] = value.toString();
    // Marks the caption as set even if it is empty: the header then stays blank instead of showing
    // the number.
    m_captionSet[size_t(section)] = true;
    emit headerDataChanged(Qt::Horizontal, section, section);
    return true;
}

QString DocTableModel::caption(int column) const
{
    return column >= 0 && column < m_columnCount && m_captionSet[size_t(column)] ? m_captions.at(column) : QString();
}

// A shorter list leaves the remaining captions alone and surplus entries are ignored. One signal
// covers all columns.
void DocTableModel::setCaptions(const QStringList &captions)
{
    for (int c = 0; c < m_columnCount && c < captions.size(); ++c) {
        m_captions[c] = captions.at(c);
        m_captionSet[size_t(c)] = true;
    }
    if (m_columnCount > 0)
        emit headerDataChanged(Qt::Horizontal, 0, m_columnCount - 1);
}

// Finds an equal look or appends it and returns its number. Entries are neither changed nor
// removed afterwards, because rows refer to them by number.
int DocTableModel::lookFor(const std::vector<CellLook> &look)
{
    for (size_t i = 0; i < m_looks.size(); ++i)
        if (m_looks[i] == look)
            return int(i);
    m_looks.push_back(look);
    return int(m_looks.size() - 1);
}

// Translates the cell states for this row number into a look. CellLook is the model's own struct
// here, not the enum used in the layouts. A state {2, 1, false} gives column 2 background 1 and no
// editing; {3, 0, true} gives column 3 background 3, its kind ignored.
int DocTableModel::lookOfNewRow(int row)
{
    std::vector<CellLook> look(static_cast<size_t>(m_columnCount));
    for (const CellState &s : columns().newRowStates(row, m_context)) {
        if (s.column < 0 || s.column >= m_columnCount)
            continue;
        CellLook &l = look[size_t(s.column)];
        l.touched = true;
        l.editable = s.editable;
        if (s.editable)
            l.background = 3;
        else if (s.kind >= 0 && s.kind <= 2)
            l.background = qint8(s.kind);
    }
    return lookFor(look);
}

bool DocTableModel::insertRows(int row, int count, const QModelIndex &parent)
{
    if (parent.isValid() || row < 0 || row > m_texts.size() || count <= 0)
        return false;
    // Qt requires the announcement before the data changes and endInsertRows after it, with texts
    // and row data in step by then.
    beginInsertRows(QModelIndex(), row, row + count - 1);
    const DocRow empty;
    for (int i = 0; i < count; ++i) {
        m_texts.insert(row + i, empty);
        RowMeta m;
        // Worked out from the row's own number, since looks can depend on the position. Rows
        // pushed down keep theirs.
        m.look = quint16(lookOfNewRow(row + i));
        m_meta.insert(m_meta.begin() + row + i, std::move(m));
    }
    endInsertRows();
    // Sent after endInsertRows, so that a listener finds the finished rows; one signal for column
    // 0 stands for the whole new row.
    for (int i = 0; i < count; ++i)
        emit cellChanged(row + i, 0);
    return true;
}

bool DocTableModel::removeRows(int row, int count, const QModelIndex &parent)
{
    if (parent.isValid() || row < 0 || count <= 0 || row + count > m_texts.size())
        return false;
    beginRemoveRows(QModelIndex(), row, row + count - 1);
    m_texts.remove(row, count);
    // The Extras belong to the row's entry and are freed with it.
    m_meta.erase(m_meta.begin() + row, m_meta.begin() + row + count);
    endRemoveRows();
    return true;
}

void DocTableModel::sort(int column, Qt::SortOrder order)
{
    if (column < 0 || column >= m_columnCount || m_texts.size() < 2)
        return;
    // The keys once, then the sort on them alone.
    std::vector<std::pair<QStringView, int>> keys;
    keys.reserve(size_t(m_texts.size()));
    // The keys are views into m_texts and must not be used after the texts are permuted; from then
    // on only the row numbers in perm count.
    for (int r = 0; r < m_texts.size(); ++r)
        keys.emplace_back(m_texts.view(r, column), r);
    const bool up = order == Qt::AscendingOrder;
    // Stable, so rows with equal keys keep their order. Descending has its own comparison, as
    // reversing the result would turn equal rows round. The comparison is by text: "10" sorts
    // before "9".
    std::stable_sort(keys.begin(), keys.end(), [up](const auto &a, const auto &b) {
        const int c = a.first.compare(b.first);
        return up ? c < 0 : c > 0;
    });
    std::vector<int> perm;
    perm.reserve(keys.size());
    for (const auto &k : keys)
        perm.push_back(k.second);
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // Texts and row data are moved by the same perm, so looks, results, marks and tips follow
    // their rows.
    m_texts.permute(perm);
    std::vector<RowMeta> moved;
    moved.reserve(m_meta.size());
    for (int from : perm)
        moved.push_back(std::move(m_meta[size_t(from)]));
    m_meta.swap(moved);
    std::vector<int> newRow(perm.size());
    // perm names the old row for each new place; persistent indexes need the reverse. Keys "c",
    // "a", "b" give perm {1, 2, 0} and newRow {2, 0, 1}: old row 0 ends up in place 2.
    for (size_t i = 0; i < perm.size(); ++i)
        newRow[size_t(perm[i])] = int(i);
    const QModelIndexList before = persistentIndexList();
    QModelIndexList after;
    after.reserve(before.size());
    for (const QModelIndex &i : before)
        after.append(index(newRow[size_t(i.row())], i.column()));
    // Keeps selection and current cell on the same content instead of the same position.
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void DocTableModel::changed(int row, int column)
{
    const QModelIndex i = index(row, column);
    emit dataChanged(i, i);
    emit cellChanged(row, column);
}

// Because an equal text returns silently, a listener of cellChanged may write a cell back without
// starting an endless round.
void DocTableModel::setCell(int row, int column, const QString &text)
{
    // The same text again is no change (as a table item, which says nothing then).
    if (!hasCell(row, column) || m_texts.view(row, column) == text)
        return;
    m_texts.set(row, column, text);
    changed(row, column);
}

void DocTableModel::setCells(int row, const CellText *cells, int count)
{
    if (row < 0 || row >= m_texts.size())
        return;
    // Starts from the present row and lays the new texts over it, so the row is stored in one go.
    // If a column occurs twice in cells, the later entry wins; columns outside the table are
    // skipped.
    QVarLengthArray<QStringView, 64> views(m_columnCount);
    for (int c = 0; c < m_columnCount; ++c)
        views[c] = m_texts.view(row, c);
    for (int i = 0; i < count; ++i)
        if (cells[i].column >= 0 && cells[i].column < m_columnCount)
            views[cells[i].column] = cells[i].text;
    QVarLengthArray<int, 64> changedColumns;
    for (int c = 0; c < m_columnCount; ++c)
        if (views[c] != m_texts.view(row, c))
            changedColumns.append(c);
    if (changedColumns.isEmpty())
        return;
    m_texts.setRow(row, views.constData());
    // One range for the views, exact columns for the listeners: changes in columns 2 and 5 send
    // dataChanged for 2 to 5, but cellChanged for 2 and 5.
    emit dataChanged(index(row, changedColumns.first()), index(row, changedColumns.last()));
    for (int c : changedColumns)
        emit cellChanged(row, c);
}

int DocTableModel::addRow()
{
    const int row = m_texts.size();
    // The new row takes the number that was the row count before.
    insertRows(row, 1);
    return row;
}

void DocTableModel::showResult(int row, quint16 result, const QString &text)
{
    if (!hasCell(row, resultColumn()))
        return;
    // Result 0 is success and any other value a failure. The colour is compared as well as the
    // text, so the same text with a different outcome is still repainted.
    const quint8 colour = result == 0 ? ResultOk : ResultFailed;
    if (m_texts.view(row, resultColumn()) == text && m_meta[size_t(row)].result == colour)
        return;
    m_texts.set(row, resultColumn(), text);
    m_meta[size_t(row)].result = colour;
    changed(row, resultColumn());
}

void DocTableModel::setRowMark(int row, const QString &mark)
{
    if (row < 0 || row >= rowCount())
        return;
    // Clearing a mark does not create Extras for a row that has none. Marks are set without a
    // signal, since no view shows them.
    if (mark.isEmpty()) {
        if (Extras *e = m_meta[size_t(row)].extras.get())
            e->mark.clear();
        return;
    }
    extras(row).mark = mark;
}

QString DocTableModel::rowMark(int row) const
{
    const Extras *e = row >= 0 && row < rowCount() ? extrasAt(row) : nullptr;
    return e ? e->mark : QString();
}

void DocTableModel::setToolTip(int row, int column, const QString &text)
{
    if (!hasCell(row, column))
        return;
    extras(row).toolTips.insert(column, text);
    // Sends cellChanged too, although the text is the same; listeners must not take the signal as
    // proof of a new text.
    changed(row, column);
}

// Passes the editor on by signal and stores nothing in the model, so a receiver has to be
// connected beforehand.
void DocTableModel::setRowEditor(int row, const RowEditor &editor)
{
    if (hasCell(row, 0))
        emit rowEditorChanged(row, editor);
}

void DocTableModel::setImageFile(int row, int column, const QString &path)
{
    if (!hasCell(row, column))
        return;
    setCell(row, column, path);
    // The path remains the cell's text, which is what gets read back; the picture itself is kept
    // under UserRole beside it.
    setCellData(row, column, Qt::UserRole, QImage(path));
    emit rowHeightWanted(row, 3);
}

bool DocTableModel::setCellData(int row, int column, int role, const QVariant &value)
{
    if (!hasCell(row, column))
        return false;
    if (role == Qt::ToolTipRole) {
        setToolTip(row, column, value.toString());
        return true;
    }
    if (role == Qt::DisplayRole || role == Qt::EditRole) {
        setCell(row, column, value.toString());
        return true;
    }
    // Stored without comparing, so each call signals. An invalid QVariant as value hands the cell
    // back to the row look, as ownRole then finds nothing valid.
    extras(row).roles[column].insert(role, value);
    changed(row, column);
    return true;
}

// Gives count rows from first a common look, or changes nothing and returns false. The range test
// subtracts, so first + count cannot overflow: with 10 rows and count 3, first may be at most 7.
bool DocTableModel::setRowLook(int first, int count, const RowLook &look)
{
    if (count <= 0 || first < 0 || first > m_texts.size() - count || m_columnCount == 0)
        return false;
    // A table has a few looks: a look-up among them is cheaper than any index.
    const auto known = std::find(m_rowLooks.begin(), m_rowLooks.end(), look);
    // If the look is unknown, this equals the size of the list, which is the number it gets when
    // appended.
    const size_t number = size_t(known - m_rowLooks.begin());
    if (known == m_rowLooks.end()) {
        // Row entries hold the number in 16 bits; a further look is refused rather than wrapped
        // round to another one.
        if (number > std::numeric_limits<quint16>::max())
            return false;
        m_rowLooks.push_back(look);
    }
    for (int r = first; r < first + count; ++r)
        m_meta[size_t(r)].rowLook = quint16(number);
    emit dataChanged(index(first, 0), index(first + count - 1, m_columnCount - 1));
    return true;
}

bool DocTableModel::setCellState(int row, int column, int kind, bool editable)
{
    if (!hasCell(row, column))
        return false;
    RowMeta &m = m_meta[size_t(row)];
    // Works on a copy, because the stored look is shared: changing it in place would alter every
    // row that refers to it.
    std::vector<CellLook> look = m_looks[m.look];
    CellLook &l = look[size_t(column)];
    l.touched = true;
    l.editable = editable;
    if (editable)
        l.background = 3;
    else if (kind >= 0 && kind <= 2)
        l.background = qint8(kind);
    m.look = quint16(lookFor(look));
    // The text colour is set again: a result colour of this cell gives way.
    if (column == resultColumn())
        m.result = NoResult;
    changed(row, column);
    return true;
}

void DocTableModel::setRows(TextRows rows)
{
    beginResetModel();
    // Rows of another width are rebuilt to this table's column count, since cells are addressed by
    // m_columnCount from here on.
    if (rows.columns() != m_columnCount) {
        TextRows fitted(m_columnCount);
        fitted.reserve(rows.size());
        for (int r = 0; r < rows.size(); ++r)
            fitted.append(rows.row(r));
        rows = std::move(fitted);
    }
    m_texts = std::move(rows);
    // Fresh entries for the new rows: results, marks, tool tips and row looks of the old content
    // go.
    m_meta.clear();
    m_meta.resize(size_t(m_texts.size()));
    if (columns().lookByRow) {
        for (int r = 0; r < m_texts.size(); ++r)
            m_meta[size_t(r)].look = quint16(lookOfNewRow(r));
    } else if (m_texts.size() > 0) {
        // Where the look does not depend on the position, row 0 speaks for all rows and the work
        // is done once.
        const quint16 look = quint16(lookOfNewRow(0));
        for (RowMeta &m : m_meta)
            m.look = look;
    }
    endResetModel();
}

void DocTableModel::appendRows(TextRows &&rows)
{
    if (rows.isEmpty())
        return;
    // Taken before the append: with 100 rows present and 50 added, rows 100 to 149 are announced
    // and given looks. Unlike setRows, this leaves existing rows, their marks and the selection in
    // place.
    const int first = m_texts.size();
    beginInsertRows(QModelIndex(), first, first + rows.size() - 1);
    m_texts.append(std::move(rows));
    m_meta.resize(size_t(m_texts.size()));
    const bool byRow = columns().lookByRow;
    const quint16 look = byRow ? 0 : quint16(lookOfNewRow(first));
    for (int r = first; r < m_texts.size(); ++r)
        m_meta[size_t(r)].look = byRow ? quint16(lookOfNewRow(r)) : look;
    endInsertRows();
}

void DocTableModel::clearRows()
{
    // An empty table skips the reset, which would make the views start afresh for nothing.
    if (m_texts.isEmpty())
        return;
    beginResetModel();
    m_texts.clear();
    m_meta.clear();
    endResetModel();
}

qint64 DocTableModel::bytesBesideTexts() const
{
    // Counts reserved capacity, not the entries in use. The cell looks and the contents of the
    // Extras are not included.
    return qint64(m_meta.capacity() * sizeof(RowMeta) + m_rowLooks.capacity() * sizeof(RowLook));
}

} // namespace doc
