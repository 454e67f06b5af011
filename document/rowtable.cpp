/*
 * Keeps track of which table rows could not be read from the device, so that their cells are not
 * taken for device data. Between beginRead() and endRead(), setResult() collects the failed rows,
 * and the outermost endRead() turns them into marks. A mark carries a digest of the row's cells,
 * and unread() honours it just while that digest still fits.
 */
#include "document/rowtable.h"

#include <QHashFunctions>
#include <utility>

namespace doc {

RowTable::~RowTable() = default;

void RowTable::setResult(int row, quint16 result, const QString &text)
{
    // Outside a read run results are shown but not remembered; a later success in the same run
    // takes the row off the list again.
    if (m_reads > 0 && hasRow(row)) {
        if (result != 0) {
            m_failedReads.insert(row);
        } else {
            m_failedReads.remove(row);
            if (!rowMark(row).isEmpty())
                setRowMark(row, QString());
        }
    }
    showResult(row, result, text);
}

void RowTable::setCells(int row, const CellText *cells, int count)
{
    for (int i = 0; i < count; ++i)
        setCell(row, cells[i].column, cells[i].text);
}

void RowTable::showResult(int row, quint16, const QString &text)
{
    setCell(row, resultColumn(), text);
}

void RowTable::beginRead()
{
    if (m_reads++ == 0)
        m_failedReads.clear();
}

void RowTable::endRead(bool tableFailed)
{
    // An end without a begin is ignored, and in nested runs just the outermost call's tableFailed
    // counts.
    if (m_reads == 0 || --m_reads > 0)
        return;
    // The marks take the rows as the read left them.
    if (tableFailed)
        for (int row = 0; row < rowCount(); ++row)
            markUnread(row, Unread::TableFailed);
    else
        for (int row : std::as_const(m_failedReads))
            markUnread(row, Unread::RowFailed);
    m_failedReads.clear();
}

namespace {
constexpr QChar markSeparator(0x1E);
}

// A digest of the row's cells rather than a copy: a failed read of a big
// table marks every row, and the marks must not double the tab's memory.
QString RowTable::rowState(int row) const
{
    size_t h = 0;
    // Cells from the result column on stay out of the digest, so showing a result does not void a
    // mark.
    const int cells = resultColumn() >= 0 ? resultColumn() : m_columns.count();
    for (int column = 0; column < cells; ++column)
        h = qHashMulti(h, cell(row, column), column);
    return QString::number(quint64(h), 36);
}

void RowTable::markUnread(int row, Unread why)
{
    if (!hasRow(row))
        return;
    if (why == Unread::No)
        setRowMark(row, QString());
    else
        setRowMark(row, QString::number(int(why)) + markSeparator + rowState(row));
}

Unread RowTable::unread(int row) const
{
    const QString mark = hasRow(row) ? rowMark(row) : QString();
    const int at = mark.indexOf(markSeparator);
    // An empty mark has no separator; an edited cell changes the digest.
    if (at < 0 || QStringView(mark).mid(at + 1) != rowState(row))
        return Unread::No;
    return Unread(mark.left(at).toInt());
}

void RowTable::setToolTip(int, int, const QString &) {}
void RowTable::setRowEditor(int, const RowEditor &) {}

void RowTable::setImageFile(int row, int column, const QString &path)
{
    setCell(row, column, path);
}

} // namespace doc
