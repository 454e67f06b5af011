#include "fiscalmemory/fmio/fmresultmodel.h"

#include <QBrush>
#include <QColor>
#include <QCoreApplication>

namespace {
// Record cells beige, the others light blue; text nearly black.
const QColor kRecordBackground(250, 240, 226);
const QColor kDataBackground(220, 233, 252);
const QColor kText(5, 5, 5);
}

FmResultModel::FmResultModel(QObject *parent) : QAbstractTableModel(parent) {}

int FmResultModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int FmResultModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant FmResultModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return QVariant();
    const FmTextRow &row = m_rows.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        switch (index.column()) {
        case RecordColumn: return row.record;
        case TypeColumn: return row.type;
        case DataColumn: return row.data;
        }
        break;
    case Qt::BackgroundRole:
        return QBrush(index.column() == RecordColumn ? kRecordBackground : kDataBackground);
    case Qt::ForegroundRole:
        return QBrush(kText);
    }
    return QVariant();
}

QVariant FmResultModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case RecordColumn: return QCoreApplication::translate("FmReadExDialog", "Record");
    case TypeColumn: return QCoreApplication::translate("FmReadExDialog", "Type");
    case DataColumn: return QCoreApplication::translate("FmReadExDialog", "Data");
    }
    return QVariant();
}

Qt::ItemFlags FmResultModel::flags(const QModelIndex &index) const
{
    return index.isValid() ? Qt::ItemIsSelectable | Qt::ItemIsEnabled : Qt::NoItemFlags;
}

void FmResultModel::appendLine(QVector<FmTextRow> &into, const FmReportLine &line, int width) const
{
    if (!line.recordName.isEmpty() && (!m_rows.isEmpty() || !into.isEmpty()))
        into.append(FmTextRow());
    FmTextRow row;
    row.record = line.recordName;
    row.data = fmReportLineText(line.label, line.value, width);
    into.append(std::move(row));
}

void FmResultModel::addLines(const QList<FmReportLine> &lines, int width)
{
    if (lines.isEmpty())
        return;
    QVector<FmTextRow> added;
    added.reserve(lines.size() + lines.size() / 4);
    for (const FmReportLine &line : lines)
        appendLine(added, line, width);
    const int first = int(m_rows.size());
    beginInsertRows(QModelIndex(), first, first + int(added.size()) - 1);
    m_rows += std::move(added);
    endInsertRows();
}

void FmResultModel::addReportLine(const QString &recordName, const QString &label, const QString &value, int width)
{
    addLines({FmReportLine(recordName, label, value)}, width);
}

void FmResultModel::clear()
{
    if (m_rows.isEmpty())
        return;
    beginResetModel();
    m_rows.clear();
    endResetModel();
}

QList<FmTextRow> FmResultModel::textRows() const
{
    return QList<FmTextRow>(m_rows.cbegin(), m_rows.cend());
}

QList<FmPrintRow> FmResultModel::printRows() const
{
    QList<FmPrintRow> out;
    out.reserve(m_rows.size());
    for (const FmTextRow &row : m_rows)
        out.append(FmPrintRow{row.record, row.data});
    return out;
}
