/*
 * Reads and writes single table cells through two matching sets of overloads. The QTableWidget set
 * finds its item through itemAt(), while the WTableWidget set goes to the tab's document model.
 * Both accept a null table: writes then do nothing and reads give an empty text. The overloads
 * with a device read through the plain ones and then normalise the decimal comma for its country.
 */
#include "document/cells.h"

#include "document/doctable.h"
#include "document/wtablewidget.h"

#include <QCoreApplication>
#include <QMutex>
#include <QTableWidget>
#include <QWaitCondition>

namespace {
// Null also stands for a position inside the table that has no item yet, so callers test just the
// result.
QTableWidgetItem *itemAt(QTableWidget *t, int row, int column)
{
    if (!t || row < 0 || column < 0 || row >= t->rowCount() || column >= t->columnCount())
        return nullptr;
    return t->item(row, column);
}
} // namespace

bool setCellText(QTableWidget *table, int row, int column, const QString &text)
{
    QTableWidgetItem *it = itemAt(table, row, column);
    if (!it)
        return false;
    it->setText(text);
    return true;
}

bool setCellToolTip(QTableWidget *table, int row, int column, const QString &text)
{
    QTableWidgetItem *it = itemAt(table, row, column);
    if (!it)
        return false;
    it->setToolTip(text);
    return true;
}

QString cellText(QTableWidget *table, int row, int column)
{
    QTableWidgetItem *it = itemAt(table, row, column);
    return it ? it->text() : QString();
}

QString cellText(QTableWidget *table, int row, int column, const DeviceContext &device)
{
    return doc::normaliseDecimalComma(cellText(table, row, column), device.country);
}

// Returns the item for further changes, or null when there is none.
QTableWidgetItem *setCellState(QTableWidget *table, int row, int column, int kind, bool editable)
{
    QTableWidgetItem *it = itemAt(table, row, column);
    if (it)
        applyCellState(it, kind, editable);
    return it;
}

// The item must not be null. An editable cell ignores kind; for a fixed one, a kind outside 0 to 2
// changes the flags and text colour but keeps the earlier background.
void applyCellState(QTableWidgetItem *it, int kind, bool editable)
{
    const CellColours &c = cellColours();
    it->setForeground(c.text);
    if (editable) {
        it->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled);
        it->setBackground(c.editable);
        return;
    }
    it->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    if (kind == 0)
        it->setBackground(c.info);
    else if (kind == 1)
        it->setBackground(c.fixed);
    else if (kind == 2)
        it->setBackground(c.disabled);
}

void setResultCell(QTableWidget *table, int row, int column, const QString &resultText, quint16 result)
{
    if (!table)
        return;
    setCellText(table, row, column, resultText);
    // The colour follows the code alone, whatever resultText says.
    if (QTableWidgetItem *it = itemAt(table, row, column))
        it->setForeground(result == 0 ? cellColours().okText : cellColours().errorText);
}

bool setCellText(WTableWidget *table, int row, int column, const QString &text)
{
    // Asking hasCell() first lets false mean that nothing was written.
    if (!table || !table->docModel()->hasCell(row, column))
        return false;
    table->docModel()->setCell(row, column, text);
    return true;
}

bool setCellToolTip(WTableWidget *table, int row, int column, const QString &text)
{
    if (!table || !table->docModel()->hasCell(row, column))
        return false;
    table->docModel()->setToolTip(row, column, text);
    return true;
}

QString cellText(WTableWidget *table, int row, int column)
{
    return table ? table->docModel()->cell(row, column) : QString();
}

QString cellText(WTableWidget *table, int row, int column, const DeviceContext &device)
{
    return doc::normaliseDecimalComma(cellText(table, row, column), device.country);
}

bool setCellState(WTableWidget *table, int row, int column, int kind, bool editable)
{
    return table && table->docModel()->setCellState(row, column, kind, editable);
}

void setResultCell(WTableWidget *table, int row, int column, const QString &resultText, quint16 result)
{
    if (!table)
        return;
    // Only the model's result column takes the code together with its text; elsewhere the code is
    // dropped.
    if (column == table->docModel()->resultColumn())
        table->docModel()->setResult(row, result, resultText);
    else
        setCellText(table, row, column, resultText);
}

QString commErrorText(bool userBreak)
{
    return userBreak ? QCoreApplication::translate("MainWindow", " User break")
                     : QCoreApplication::translate("MainWindow", "Communication error");
}

void waitMs(int ms)
{
    // Nothing else knows this mutex or condition, so each wait simply runs to its timeout.
    QMutex mutex;
    QWaitCondition cond;
    QMutexLocker lock(&mutex);
    for (int i = 0; i < 10; ++i) {
        // Whole-number division: 250 waits 25 ms each time, and anything from 0 to 9 does not wait
        // at all.
        cond.wait(&mutex, ms / 10);
        // Slots and timers can run in here, so callers must expect their state to change before
        // the return.
        if (QCoreApplication::instance())
            QCoreApplication::processEvents();
    }
}
