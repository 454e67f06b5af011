/*
 * Gives the command codecs their common ground: byte and cell helpers, a table over document rows,
 * and the class holding the tables, device context, label lists and error count they share. A row
 * typically passes through markBusy, send and finishRow, which counts the result and writes it to
 * the row. Answers and status bytes are read from session.last(), so they must be used before the
 * next request. Moving a record to another number is the work of programRecord, which tries to put
 * the old record back when the new one is refused.
 */
#include "tables/rowcodec.h"

#include "catalogue/ecrfirmpars.h"
#include "link/commands.h"
#include "link/deviceerror.h"
#include "link/devicesession.h"
#include "link/statusbits.h"
#include "link/wserial.h"

#include <QCoreApplication>

namespace tbl {

// Trims in place; white space alone counts as empty.
bool trimNonEmpty(QByteArray &bytes)
{
    bytes = bytes.trimmed();
    return !bytes.isEmpty();
}

// A QByteArray can hold bytes past a NUL: "12", NUL, "xy" gives "12".
QByteArray beforeNul(const QByteArray &bytes)
{
    const int nul = bytes.indexOf('\0');
    return nul < 0 ? bytes : bytes.left(nul);
}

void clearFields(AnswerFields &fields)
{
    for (QByteArray &f : fields)
        f.clear();
}

// "12" gives 12 and "010" gives 10; an empty text, "-1", "1,5" or a value too large for uint gives
// false and leaves *number as it was. number may be null for a mere check.
bool cellNumber(const QString &text, uint *number)
{
    bool ok = false;
    const uint n = text.toUInt(&ok, 10);
    if (ok && number)
        *number = n;
    return ok;
}

DocRowTable::DocRowTable(DocTable t, const DocRows &r) : RowTable(doc::documentColumns(t)), rows(r) {}

QString DocRowTable::cell(int row, int column) const
{
    return hasRow(row) ? doc::cell(rows.at(row), column) : QString();
}

void DocRowTable::setCell(int row, int column, const QString &text)
{
    // The column is checked against this row's own length, as rows may differ in width; a cell
    // outside is ignored.
    if (!hasRow(row) || column < 0 || column >= rows.at(row).size())
        return;
    rows[row][column] = text;
}

int DocRowTable::addRow()
{
    rows.append(columns().emptyRow());
    // Marks are kept by row index, and setRowMark does not check that the row exists, so a stale
    // mark at this index would show on the new row.
    marks.remove(rows.size() - 1);
    return rows.size() - 1;
}

void DocRowTable::showResult(int row, quint16 result, const QString &text)
{
    if (!hasRow(row))
        return;
    RowTable::showResult(row, result, text);
    // The code is kept by row besides the text, so it need not be read back from the cell.
    results[row] = result;
}

void DocRowTable::setRowMark(int row, const QString &mark)
{
    if (mark.isEmpty())
        marks.remove(row);
    else
        marks[row] = mark;
}

QString DocRowTable::rowMark(int row) const
{
    return marks.value(row);
}

void DocRowTable::setToolTip(int row, int column, const QString &text)
{
    if (hasRow(row))
        toolTips[qMakePair(row, column)] = text;
}

void DocRowTable::setRowEditor(int row, const RowEditor &editor)
{
    if (hasRow(row))
        editors[row] = editor;
}

// Without lists from outside the codecs work on m_ownLabels. The named lists are all initialised
// from labels, so labels has to be declared before them in the class.
RowCodecs::RowCodecs(doc::LabelLists *lists)
    : labels(lists ? *lists : m_ownLabels), paymentLabels(labels.paymentLabels), unitLabels(labels.unitLabels),
      additionalTaxLabels(labels.additionalTaxLabels), stationLabels(labels.stationLabels), routeList(labels.routeList)
{
    clearFields(answerFields);
}

void RowCodecs::setTable(DocTable t, RowTable *table)
{
    // Kept as a bare pointer: the table must live as long as the codecs use it.
    m_tables[size_t(doc::tableIndex(t))] = table;
}

void RowCodecs::setContextSource(std::function<DeviceContext()> source)
{
    m_context = std::move(source);
}

DeviceContext RowCodecs::context() const
{
    // The source is asked on every call, so a method takes the context once at its start and works
    // with that one.
    return m_context ? m_context() : DeviceContext();
}

void RowCodecs::setFindingsSink(std::function<void(const DeviceFindings &)> sink)
{
    m_findings = std::move(sink);
}

void RowCodecs::learn(const DeviceFindings &findings) const
{
    if (m_findings && !findings.empty())
        m_findings(findings);
}

// Does not test for 0 itself; results that may be a success go through countResult.
void RowCodecs::countError(int result)
{
    // An operator row without its password was not sent; its cell and the
    // summary say so.
    if (result != ResultLinkFailure && result != ResultUserBreak && result != ResultPortRemoved
        && result != ResultNoOperPassword)
        ++errorCount;
}

void RowCodecs::countResult(int result)
{
    if (result != 0)
        countError(result);
}

QString RowCodecs::elapsedText(qint64 msecs)
{
    const qint64 secs = msecs / 1000;
    // Whole seconds count: 4999 ms gives no text, 5000 ms gives "5 seconds passed." on a new line,
    // ready to append to a message.
    if (secs <= 4)
        return QString();
    return QStringLiteral("\n%1 %2.").arg(secs).arg(QCoreApplication::translate("MainWindow", "seconds passed"));
}

QString RowCodecs::elapsedText(const QElapsedTimer &since)
{
    // elapsed() is undefined for a timer that was not started.
    return since.isValid() ? elapsedText(since.elapsed()) : QString();
}

// The outcome object is dropped; callers find the answer and the status bytes in session.last().
quint16 RowCodecs::send(DeviceSession &session, int command, const QByteArray &data, bool needP, bool checkPaper)
{
    DeviceRequest request(command, data);
    request.needP = needP;
    request.checkPaper = checkPaper;
    DeviceOutcome out;
    return session.run(request, out);
}

quint16 RowCodecs::sendSecret(DeviceSession &session, int command, const QByteArray &data)
{
    DeviceRequest request(command, data);
    request.secret = true;
    DeviceOutcome out;
    return session.run(request, out);
}

void RowCodecs::markBusy(RowTable *table, int row)
{
    if (table && table->hasRow(row))
        table->setCell(row, table->resultColumn(), QStringLiteral("..."));
}

QString RowCodecs::resultText(const RowTable &table, int row, const DeviceSession &session, quint16 result)
{
    // The link builds no frame for data its length byte cannot count.
    if (result != ResultWrite || !session.last().frame.isEmpty())
        return ::resultText(result, session.last().statusBytes);
    // Row 2 with key "12" is named "Row 3 (12)", as rows count from 0.
    const QString key = table.cell(row, doc::keyColumn).trimmed();
    const QString name = key.isEmpty() ? QCoreApplication::translate("MainWindow", "Row %1").arg(row + 1)
                                       : QCoreApplication::translate("MainWindow", "Row %1 (%2)").arg(row + 1).arg(key);
    return QCoreApplication::translate("MainWindow", "%1: its data is too long for one command (at most %2 bytes)")
        .arg(name)
        .arg(maxCommandData);
}

void RowCodecs::setResultCell(RowTable *table, int row, const DeviceSession &session, quint16 result)
{
    if (table && table->hasRow(row))
        table->setResult(row, result, resultText(*table, row, session, result));
}

// Counts the result even when there is no table or row to show it in. Call it before another
// request, since the default text uses the last status bytes.
void RowCodecs::finishRow(RowTable *table, int row, const DeviceSession &session, quint16 result, const QString &text)
{
    countResult(result);
    if (text.isEmpty())
        setResultCell(table, row, session, result);
    else if (table && table->hasRow(row))
        table->setResult(row, result, text);
}

quint16 askHeldRecord(DeviceSession &session, int command, const QByteArray &key, const QByteArray &none, bool *absent)
{
    const quint16 r = RowCodecs::send(session, command, "R" + key);
    *absent = r == 0 && session.last().answer == none;
    return r;
}

namespace {

// " - " and the device's error code in words, or nothing without one.
QString errorInWords(const QByteArray &status, const CEcrFirmPars *model)
{
    const QString words = deviceErrorWords(statusErrorCode(status), model);
    return words.isEmpty() ? QString() : QStringLiteral(" - ") + words;
}

} // namespace

// Moves a record from its old number to newKey: read the old one, delete it, program the new one,
// and restore the old one if that fails. The result is that of the step that failed, not of the
// restore, which is told in *text. An empty *text makes finishRow choose its usual text.
quint16 programRecord(const RecordSteps &steps, bool renumbered, RowTable &table, int row, int keyColumn,
                      const QString &newKey, const DeviceSession &session, QString *text)
{
    text->clear();
    if (!renumbered)
        return steps.programNew();
    const QString oldKey = table.cell(row, keyColumn);
    QByteArray restore;
    bool absent = false;
    // Read before the delete, as these bytes are what restoreOld sends back.
    quint16 r = steps.readOld(&restore, &absent);
    if (r != 0)
        return r;
    bool deleted = false;
    if (!absent) {
        r = steps.deleteOld();
        // With goOnAfterFailedDelete the new record is still tried, but deleted stays false, so
        // nothing is restored over a record that was not deleted.
        if (r != 0 && !steps.goOnAfterFailedDelete)
            return r;
        deleted = r == 0;
    }
    r = steps.programNew();
    if (r == 0) {
        // The key cell changes after success alone; until then it names the number the record was
        // read under.
        table.setCell(row, keyColumn, newKey);
        return r;
    }
    if (!deleted)
        return r;
    // The status bytes alone say little: the refusal is named as the status
    // dialog names it, before the restore's answer replaces them.
    const QString failure =
        RowCodecs::resultText(table, row, session, r) + errorInWords(session.last().statusBytes, steps.model);
    const quint16 back = steps.restoreOld(restore);
    if (back == 0)
        *text = failure
            + QCoreApplication::translate("MainWindow", "; the record stays under its old number %1").arg(oldKey);
    else
        *text = failure
            + QCoreApplication::translate("MainWindow", "; programming it back under its old number %1 failed:%2")
                  .arg(oldKey,
                       ::resultText(back, session.last().statusBytes)
                           + errorInWords(session.last().statusBytes, steps.model));
    return r;
}

// Common frame for programming a numbered row. Without a device or table it returns before
// anything is shown or counted; an unreadable number gives ResultParse and program is not called.
quint16 RowCodecs::programRow(DeviceSession &session, DocTable table, int row, bool show, const Programmer &program,
                              int numberColumn)
{
    const DeviceContext c = context();
    RowTable *t = this->table(table);
    if (!c.hasDevice() || !t)
        return ResultApplication;
    if (show)
        markBusy(t, row);
    uint number = 0;
    const quint16 r = cellNumber(t->cell(row, numberColumn), &number) ? program(c, *t, number) : quint16(ResultParse);
    if (show)
        finishRow(t, row, session, r);
    return r;
}

// Success needs an answer with a number above 0: "1200" opens the session, while "0", an empty
// answer or text gives ResultNoFreeFm. A failed request becomes ResultNoSession, except
// ResultNotAllowed when the caller wants to tell it apart.
quint16 RowCodecs::openTransferSession(DeviceSession &session, const QByteArray &data, bool keepNotAllowed)
{
    const quint16 r = send(session, cmd::TransferSession, data, false, true);
    if (r != 0)
        return (keepNotAllowed && r == ResultNotAllowed) ? r : quint16(ResultNoSession);
    bool ok = false;
    const qlonglong free = beforeNul(session.last().answer).trimmed().toLongLong(&ok);
    return ok && free > 0 ? quint16(ResultOk) : quint16(ResultNoFreeFm);
}

// Returns the plain result; the caller decides how it weighs against an earlier error, as
// progPaymentsRow does.
quint16 RowCodecs::endTransferSession(DeviceSession &session)
{
    return send(session, cmd::TransferSession, "E", false, true);
}

quint16 RowCodecs::abandonTransferSession(DeviceSession &session)
{
    return send(session, cmd::TransferSession, "A", false, true);
}

} // namespace tbl
