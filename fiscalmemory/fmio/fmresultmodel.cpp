/*
 * Holds report lines in batches and works out a table row from them when asked. addLines stores
 * one Part a call, with the numbers of the lines that an empty row precedes, so empty rows are
 * computed and not stored. Reading goes through partOf to find the batch, then lineOf to turn the
 * row into a line or -1. m_rowCount includes the empty rows and must stay in step with the parts,
 * since the next part starts at it.
 */
#include "fiscalmemory/fmio/fmresultmodel.h"

#include <QBrush>
#include <QColor>
#include <QCoreApplication>

#include <algorithm>

namespace {
// Record cells beige, the others light blue; text nearly black.
const QColor kRecordBackground(250, 240, 226);
const QColor kDataBackground(220, 233, 252);
const QColor kText(5, 5, 5);
}

FmResultModel::FmResultModel(QObject *parent) : QAbstractTableModel(parent) {}

int FmResultModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rowCount);
}

int FmResultModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant FmResultModel::data(const QModelIndex &index, int role) const
{
    // Must come before partOf, which has no part to step back to when the model is empty.
    if (!index.isValid() || index.row() >= m_rowCount)
        return QVariant();
    switch (role) {
    case Qt::DisplayRole: {
        const Part &part = partOf(index.row());
        const qsizetype line = lineOf(part, index.row());
        switch (index.column()) {
        case RecordColumn: return line < 0 ? QString() : part.lines.recordNameAt(line);
        case TypeColumn: return QString();
        case DataColumn:
            return line < 0 ? QString()
                            : fmReportLineText(part.lines.labelAt(line), part.lines.valueAt(line), part.width);
        }
        break;
    }
    case Qt::BackgroundRole: return QBrush(index.column() == RecordColumn ? kRecordBackground : kDataBackground);
    case Qt::ForegroundRole: return QBrush(kText);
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

const FmResultModel::Part &FmResultModel::partOf(qsizetype row) const
{
    // Finds the first part that starts after the row and steps back one: with parts at 0, 5 and 9,
    // row 7 stops at 9 and gives the part at 5. The first part starts at 0, so a valid row has one
    // to step back to.
    const auto after = std::upper_bound(m_parts.cbegin(), m_parts.cend(), row,
                                        [](qsizetype r, const Part &p) { return r < p.firstRow; });
    return *(after - 1);
}

qsizetype FmResultModel::lineOf(const Part &part, qsizetype row)
{
    // The k-th spaced line has its empty row at its line number + k.
    const qsizetype r = row - part.firstRow;
    qsizetype lo = 0;
    qsizetype hi = qsizetype(part.spaced.size());
    while (lo < hi) {
        const qsizetype mid = (lo + hi) / 2;
        if (qsizetype(part.spaced[size_t(mid)]) + mid <= r)
            lo = mid + 1;
        else
            hi = mid;
    }
    if (lo > 0 && qsizetype(part.spaced[size_t(lo - 1)]) + lo - 1 == r)
        return -1;
    return r - lo;
}

FmTextRow FmResultModel::row(qsizetype i) const
{
    FmTextRow out;
    const Part &part = partOf(i);
    const qsizetype line = lineOf(part, i);
    if (line >= 0) {
        out.record = part.lines.recordNameAt(line);
        out.data = fmReportLineText(part.lines.labelAt(line), part.lines.valueAt(line), part.width);
    }
    return out;
}

void FmResultModel::addLines(FmReportLines lines, int width)
{
    // An empty batch would share its firstRow with the next part and give beginInsertRows a last
    // row before its first.
    if (lines.isEmpty())
        return;
    Part part;
    part.width = width;
    part.firstRow = m_rowCount;
    for (qsizetype i = 0; i < lines.size(); ++i)
        if (lines.hasRecordName(i) && (m_rowCount > 0 || i > 0))
            part.spaced.push_back(quint32(i));
    // Counted before the lines are moved away. Five lines, two of them spaced, added to 10 rows
    // make 7 more, announced as 10 to 16.
    const qsizetype added = lines.size() + qsizetype(part.spaced.size());
    part.lines = std::move(lines);
    beginInsertRows(QModelIndex(), int(m_rowCount), int(m_rowCount + added - 1));
    m_parts.push_back(std::move(part));
    m_rowCount += added;
    endInsertRows();
}

void FmResultModel::addReportLine(const QString &recordName, const QString &label, const QString &value, int width)
{
    addLines({FmReportLine(recordName, label, value)}, width);
}

void FmResultModel::clear()
{
    if (m_rowCount == 0)
        return;
    beginResetModel();
    m_parts.clear();
    m_rowCount = 0;
    endResetModel();
}

QList<FmTextRow> FmResultModel::rows() const
{
    QList<FmTextRow> out;
    out.reserve(m_rowCount);
    for (qsizetype i = 0; i < m_rowCount; ++i)
        out.append(row(i));
    return out;
}

QList<FmPrintRow> FmResultModel::printRows() const
{
    QList<FmPrintRow> out;
    out.reserve(m_rowCount);
    for (qsizetype i = 0; i < m_rowCount; ++i) {
        FmTextRow r = row(i);
        // An empty table row has no record name, so fmPrintColumns gives it a single blank line.
        out.append(FmPrintRow{std::move(r.record), std::move(r.data)});
    }
    return out;
}
