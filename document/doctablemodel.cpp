#include "document/doctablemodel.h"

#include <QHash>
#include <QImage>
#include <QVarLengthArray>

#include <algorithm>

namespace doc {

// What few rows carry: tool tips and data under other roles, by column.
struct DocTableModel::Extras
{
    QString mark;
    QHash<int, QString> toolTips;
    QHash<int, QHash<int, QVariant>> roles;
};

namespace {
enum : quint8 { NoResult = 0, ResultOk = 1, ResultFailed = 2 };
} // namespace

DocTableModel::DocTableModel(TableColumns columns, QObject *parent)
    : QAbstractTableModel(parent), RowTable(std::move(columns)), columns_(RowTable::columns().count()),
      resultColumn_(resultColumn()), resultOnBackground_(RowTable::columns().result.place == ResultLook::Background),
      texts_(columns_)
{
    looks_.push_back(std::vector<CellLook>(size_t(columns_)));
    captionSet_.assign(size_t(columns_), false);
    for (const ColumnSpec &c : RowTable::columns().columns) {
        captionSet_[size_t(captions_.size())] = !c.caption.isEmpty();
        captions_.append(c.caption);
    }
}

DocTableModel::~DocTableModel() = default;

int DocTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : texts_.size();
}

int DocTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : columns_;
}

bool DocTableModel::hasCell(int row, int column) const
{
    return row >= 0 && row < texts_.size() && column >= 0 && column < columns_;
}

const DocTableModel::CellLook &DocTableModel::lookAt(int row, int column) const
{
    return looks_[meta_[size_t(row)].look][size_t(column)];
}

const DocTableModel::Extras *DocTableModel::extrasAt(int row) const
{
    return meta_[size_t(row)].extras.get();
}

DocTableModel::Extras &DocTableModel::extras(int row)
{
    std::unique_ptr<Extras> &e = meta_[size_t(row)].extras;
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
    case Qt::EditRole: return texts_.text(r, c);
    case Qt::ForegroundRole: {
        const quint8 result = c == resultColumn_ && !resultOnBackground_ ? meta_[size_t(r)].result : quint8(NoResult);
        if (result != NoResult)
            return result == ResultOk ? columns().result.ok : columns().result.failed;
        if (const QVariant own = ownRole(r, c, role); own.isValid())
            return own;
        return lookAt(r, c).touched ? QVariant(QBrush(cellColours().text)) : QVariant();
    }
    case Qt::BackgroundRole: {
        const quint8 result = c == resultColumn_ && resultOnBackground_ ? meta_[size_t(r)].result : quint8(NoResult);
        if (result != NoResult)
            return result == ResultOk ? columns().result.ok : columns().result.failed;
        if (const QVariant own = ownRole(r, c, role); own.isValid())
            return own;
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
        if (e && e->toolTips.contains(c))
            return e->toolTips.value(c);
        // A result is often wider than its column: the whole text on hover.
        if (c == resultColumn_ && !texts_.view(r, c).trimmed().isEmpty())
            return texts_.text(r, c).trimmed();
        return QVariant();
    }
    default: return ownRole(r, c, role);
    }
}

QVariant DocTableModel::ownRole(int row, int column, int role) const
{
    const Extras *e = extrasAt(row);
    if (!e)
        return QVariant();
    const auto it = e->roles.find(column);
    return it == e->roles.end() ? QVariant() : it->value(role);
}

bool DocTableModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role == Qt::EditRole || role == Qt::DisplayRole) {
        if (!hasCell(index.row(), index.column()))
            return false;
        setCell(index.row(), index.column(), value.toString());
        return true;
    }
    return setCellData(index.row(), index.column(), role, value);
}

Qt::ItemFlags DocTableModel::flags(const QModelIndex &index) const
{
    if (!hasCell(index.row(), index.column()))
        return Qt::NoItemFlags;
    return lookAt(index.row(), index.column()).editable ? Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled
                                                        : Qt::ItemIsSelectable | Qt::ItemIsEnabled;
}

QVariant DocTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return QVariant();
    if (orientation == Qt::Horizontal && section >= 0 && section < columns_ && captionSet_[size_t(section)])
        return captions_.at(section);
    return section + 1;
}

bool DocTableModel::setHeaderData(int section, Qt::Orientation orientation, const QVariant &value, int role)
{
    if (orientation != Qt::Horizontal || section < 0 || section >= columns_
        || (role != Qt::DisplayRole && role != Qt::EditRole))
        return false;
    captions_[section] = value.toString();
    captionSet_[size_t(section)] = true;
    emit headerDataChanged(Qt::Horizontal, section, section);
    return true;
}

QString DocTableModel::caption(int column) const
{
    return column >= 0 && column < columns_ && captionSet_[size_t(column)] ? captions_.at(column) : QString();
}

void DocTableModel::setCaptions(const QStringList &captions)
{
    for (int c = 0; c < columns_ && c < captions.size(); ++c) {
        captions_[c] = captions.at(c);
        captionSet_[size_t(c)] = true;
    }
    if (columns_ > 0)
        emit headerDataChanged(Qt::Horizontal, 0, columns_ - 1);
}

int DocTableModel::lookFor(const std::vector<CellLook> &look)
{
    for (size_t i = 0; i < looks_.size(); ++i)
        if (looks_[i] == look)
            return int(i);
    looks_.push_back(look);
    return int(looks_.size() - 1);
}

int DocTableModel::lookOfNewRow(int row)
{
    std::vector<CellLook> look(static_cast<size_t>(columns_));
    for (const CellState &s : columns().newRowStates(row, context_)) {
        if (s.column < 0 || s.column >= columns_)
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
    if (parent.isValid() || row < 0 || row > texts_.size() || count <= 0)
        return false;
    beginInsertRows(QModelIndex(), row, row + count - 1);
    const DocRow empty;
    for (int i = 0; i < count; ++i) {
        texts_.insert(row + i, empty);
        RowMeta m;
        m.look = quint16(lookOfNewRow(row + i));
        meta_.insert(meta_.begin() + row + i, std::move(m));
    }
    endInsertRows();
    for (int i = 0; i < count; ++i)
        emit cellChanged(row + i, 0);
    return true;
}

bool DocTableModel::removeRows(int row, int count, const QModelIndex &parent)
{
    if (parent.isValid() || row < 0 || count <= 0 || row + count > texts_.size())
        return false;
    beginRemoveRows(QModelIndex(), row, row + count - 1);
    texts_.remove(row, count);
    meta_.erase(meta_.begin() + row, meta_.begin() + row + count);
    endRemoveRows();
    return true;
}

void DocTableModel::sort(int column, Qt::SortOrder order)
{
    if (column < 0 || column >= columns_ || texts_.size() < 2)
        return;
    // The keys once, then the sort on them alone.
    std::vector<std::pair<QStringView, int>> keys;
    keys.reserve(size_t(texts_.size()));
    for (int r = 0; r < texts_.size(); ++r)
        keys.emplace_back(texts_.view(r, column), r);
    const bool up = order == Qt::AscendingOrder;
    std::stable_sort(keys.begin(), keys.end(), [up](const auto &a, const auto &b) {
        const int c = a.first.compare(b.first);
        return up ? c < 0 : c > 0;
    });
    std::vector<int> perm;
    perm.reserve(keys.size());
    for (const auto &k : keys)
        perm.push_back(k.second);
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    texts_.permute(perm);
    std::vector<RowMeta> moved;
    moved.reserve(meta_.size());
    for (int from : perm)
        moved.push_back(std::move(meta_[size_t(from)]));
    meta_.swap(moved);
    std::vector<int> newRow(perm.size());
    for (size_t i = 0; i < perm.size(); ++i)
        newRow[size_t(perm[i])] = int(i);
    const QModelIndexList before = persistentIndexList();
    QModelIndexList after;
    after.reserve(before.size());
    for (const QModelIndex &i : before)
        after.append(index(newRow[size_t(i.row())], i.column()));
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void DocTableModel::changed(int row, int column)
{
    const QModelIndex i = index(row, column);
    emit dataChanged(i, i);
    emit cellChanged(row, column);
}

void DocTableModel::setCell(int row, int column, const QString &text)
{
    // The same text again is no change (as a table item, which says nothing then).
    if (!hasCell(row, column) || texts_.view(row, column) == text)
        return;
    texts_.set(row, column, text);
    changed(row, column);
}

void DocTableModel::setCells(int row, const CellText *cells, int count)
{
    if (row < 0 || row >= texts_.size())
        return;
    QVarLengthArray<QStringView, 64> views(columns_);
    for (int c = 0; c < columns_; ++c)
        views[c] = texts_.view(row, c);
    for (int i = 0; i < count; ++i)
        if (cells[i].column >= 0 && cells[i].column < columns_)
            views[cells[i].column] = cells[i].text;
    QVarLengthArray<int, 64> changedColumns;
    for (int c = 0; c < columns_; ++c)
        if (views[c] != texts_.view(row, c))
            changedColumns.append(c);
    if (changedColumns.isEmpty())
        return;
    texts_.setRow(row, views.constData());
    emit dataChanged(index(row, changedColumns.first()), index(row, changedColumns.last()));
    for (int c : changedColumns)
        emit cellChanged(row, c);
}

int DocTableModel::addRow()
{
    const int row = texts_.size();
    insertRows(row, 1);
    return row;
}

void DocTableModel::showResult(int row, quint16 result, const QString &text)
{
    if (!hasCell(row, resultColumn()))
        return;
    const quint8 colour = result == 0 ? ResultOk : ResultFailed;
    if (texts_.view(row, resultColumn()) == text && meta_[size_t(row)].result == colour)
        return;
    texts_.set(row, resultColumn(), text);
    meta_[size_t(row)].result = colour;
    changed(row, resultColumn());
}

void DocTableModel::setRowMark(int row, const QString &mark)
{
    if (row < 0 || row >= rowCount())
        return;
    if (mark.isEmpty()) {
        if (Extras *e = meta_[size_t(row)].extras.get())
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
    changed(row, column);
}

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
    extras(row).roles[column].insert(role, value);
    changed(row, column);
    return true;
}

bool DocTableModel::setCellState(int row, int column, int kind, bool editable)
{
    if (!hasCell(row, column))
        return false;
    RowMeta &m = meta_[size_t(row)];
    std::vector<CellLook> look = looks_[m.look];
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
    if (rows.columns() != columns_) {
        TextRows fitted(columns_);
        fitted.reserve(rows.size());
        for (int r = 0; r < rows.size(); ++r)
            fitted.append(rows.row(r));
        rows = std::move(fitted);
    }
    texts_ = std::move(rows);
    meta_.clear();
    meta_.resize(size_t(texts_.size()));
    if (columns().lookByRow) {
        for (int r = 0; r < texts_.size(); ++r)
            meta_[size_t(r)].look = quint16(lookOfNewRow(r));
    } else if (texts_.size() > 0) {
        const quint16 look = quint16(lookOfNewRow(0));
        for (RowMeta &m : meta_)
            m.look = look;
    }
    endResetModel();
}

void DocTableModel::appendRows(TextRows &&rows)
{
    if (rows.isEmpty())
        return;
    const int first = texts_.size();
    beginInsertRows(QModelIndex(), first, first + rows.size() - 1);
    texts_.append(std::move(rows));
    meta_.resize(size_t(texts_.size()));
    const bool byRow = columns().lookByRow;
    const quint16 look = byRow ? 0 : quint16(lookOfNewRow(first));
    for (int r = first; r < texts_.size(); ++r)
        meta_[size_t(r)].look = byRow ? quint16(lookOfNewRow(r)) : look;
    endInsertRows();
}

void DocTableModel::clearRows()
{
    if (texts_.isEmpty())
        return;
    beginResetModel();
    texts_.clear();
    meta_.clear();
    endResetModel();
}

qint64 DocTableModel::bytesBesideTexts() const
{
    return qint64(meta_.capacity() * sizeof(RowMeta));
}

} // namespace doc
