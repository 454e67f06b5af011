/*
 * Moves fuels between the device and a table model, one request a row. Reading goes through
 * readFuel, which has parseAnswer split the answer and then fills the row; programming goes
 * through programRow, which has programData build the request from the row's cells. The walks over
 * many rows repeat these two and consult endsTableWalk after each, so a dead line or a user's stop
 * ends them early. The Column enum ties it together: it indexes captions, cells and answer fields
 * alike, and the fields up to Status follow the order of the answer.
 */
#include "settings/fuels.h"

#include "catalogue/countryrules.h"
#include "catalogue/ecrfirmpars.h"
#include "document/doctablemodel.h"
#include "link/answerfields.h"
#include "link/commands.h"
#include "link/devicesession.h"
#include "link/resultcodes.h"
#include "tables/drivers.h"
#include "tables/rowcodec.h"
#include "tables/taxcodecs.h"

#include <QCoreApplication>

namespace fuels {

namespace {

// More labels than any device has tax groups are not offered.
constexpr int maxTaxLabels = 64;

// Indexed by Column, so the order here must follow the enum. The texts are only marked for
// translation; caption looks them up at each call, in the language then installed.
const char *const captions[ColumnCount] = {
    QT_TRANSLATE_NOOP("FuelDialog", "No"),       QT_TRANSLATE_NOOP("FuelDialog", "Name"),
    QT_TRANSLATE_NOOP("FuelDialog", "Tax"),      QT_TRANSLATE_NOOP("FuelDialog", "Price"),
    QT_TRANSLATE_NOOP("FuelDialog", "Home"),     QT_TRANSLATE_NOOP("FuelDialog", "Naphtha"),
    QT_TRANSLATE_NOOP("FuelDialog", "Sell Qty"), QT_TRANSLATE_NOOP("FuelDialog", "Sell Sum"),
    QT_TRANSLATE_NOOP("FuelDialog", "Per. Qty"), QT_TRANSLATE_NOOP("FuelDialog", "Per. Sum"),
    QT_TRANSLATE_NOOP("FuelDialog", "Status"),
};

QString caption(Column c)
{
    return QCoreApplication::translate("FuelDialog", captions[c]);
}

// The text before `separator`, taken off `rest`; without one, all of it.
QByteArray take(QByteArray &rest, char separator, bool *found)
{
    // Without the separator the whole rest becomes the field and rest is emptied, which is how a
    // caller's loop learns that the answer is used up.
    const int at = rest.indexOf(separator);
    *found = at >= 0;
    const QByteArray field = *found ? rest.left(at) : rest;
    rest = *found ? rest.mid(at + 1) : QByteArray();
    return tbl::beforeNul(field);
}

bool isFlag(const QString &text)
{
    // The ok flag matters: an empty cell also converts to 0, but is not a flag.
    bool ok = false;
    const int v = text.trimmed().toInt(&ok);
    return ok && (v == 0 || v == 1);
}

QString resultOf(quint16 result, const QByteArray &status)
{
    return resultText(result, status);
}

} // namespace

bool hasFlags(const DeviceContext &device)
{
    return device.has(CountryFact::FuelFlags);
}

QStringList taxLabels(const DeviceContext &device)
{
    QStringList labels;
    if (!device.hasDevice())
        return labels;
    const CEcrLimits &limits = device.model->limits;
    // With 8 tax groups a device with flags offers 16 labels, or 15 when the first cannot be
    // edited. The bound also turns a negative count into an empty list.
    const int groups = qBound(0, limits.taxescnt * (hasFlags(device) ? 2 : 1), maxTaxLabels);
    for (int i = limits.firsttaxedit ? 1 : 0; i < groups; ++i)
        labels << taxGroupLabel(device, i, true);
    return labels;
}

doc::TableColumns columns(const DeviceContext &device, const QStringList &taxLabels)
{
    using doc::EditorKind;
    doc::CellEditor tax = doc::cellEditor(EditorKind::Tax);
    tax.items = taxLabels;
    // Without flags the two columns stay in the list at width 0, so the columns after them keep
    // the indexes of the enum.
    const int flagWidth = hasFlags(device) ? 80 : 0;
    const doc::CellEditor flag = doc::cellEditor(EditorKind::Int, 0, 1);
    const doc::CellEditor quantity = doc::cellEditor(EditorKind::Double);
    doc::TableColumns t;
    t.columns = {
        doc::readOnlyColumn(caption(Number), 50),
        doc::editableColumn(caption(Name), 100),
        doc::editableColumn(caption(Tax), 80, tax),
        doc::editableColumn(caption(Price), 80),
        doc::editableColumn(caption(Home), flagWidth, flag),
        doc::editableColumn(caption(Naphtha), flagWidth, flag),
        doc::readOnlyColumn(caption(SellQty), 80, 0, quantity),
        doc::readOnlyColumn(caption(SellSum), 80),
        doc::readOnlyColumn(caption(PeriodQty), 80, 0, quantity),
        doc::readOnlyColumn(caption(PeriodSum), 80),
        doc::readOnlyColumn(caption(Status), 180),
    };
    t.resultColumn = Status;
    t.result = doc::textResults();
    return t;
}

QByteArray programData(const DeviceContext &device, const QStringList &fields, const QStringList &taxLabels)
{
    const QString number = fields.value(Number);
    const QString name = fields.value(Name);
    if (number.isEmpty() || name.isEmpty())
        return QByteArray();
    // A full row gives for example "P5,Diesel", LF, "B,1.25,0,1". The parts are positional, so
    // each one is added only when the one before it is there: an unknown tax label also leaves out
    // the price and the flags.
    QByteArray data = "P" + device.encode(number) + ',' + device.encode(name);
    const QString tax = fields.value(Tax);
    if (!taxLabels.contains(tax))
        return data;
    data += '\n' + device.encode(tax);
    const QString price = fields.value(Price);
    if (price.isEmpty())
        return data;
    data += ',' + device.encode(price);
    const QString home = fields.value(Home);
    const QString naphtha = fields.value(Naphtha);
    // Both flags or neither: a single one could not be told apart by its place.
    if (hasFlags(device) && isFlag(home) && isFlag(naphtha))
        data += ',' + device.encode(home.trimmed()) + ',' + device.encode(naphtha.trimmed());
    return data;
}

Answer parseAnswer(const DeviceContext &device, const QByteArray &answer, QStringList *fields)
{
    *fields = QStringList();
    // All ten cells exist before anything is parsed, so the fields can be set and read by column
    // index whatever the answer holds.
    for (int i = 0; i < fieldCount; ++i)
        fields->append(QString());
    const QByteArray whole = tbl::beforeNul(answer);
    if (whole == "F")
        return Answer::NoFuel;
    QByteArray rest = whole;
    bool found = false;
    const QByteArray head = take(rest, ',', &found);
    if (!found || head.isEmpty())
        return Answer::Unreadable;
    // A code letter, then the number.
    (*fields)[Number] = device.decode(head.mid(1));
    (*fields)[Name] = device.decode(take(rest, '\n', &found));
    // Ends with the first field that has no separator after it; that field is still stored, since
    // found is tested only before the next one.
    for (int column = Tax; found && column < fieldCount; ++column) {
        const QByteArray field = take(rest, ',', &found);
        // The field has already been taken off the answer, so the sale counters behind it still
        // land in their own columns.
        if ((column == Home || column == Naphtha) && !hasFlags(device))
            continue;
        (*fields)[column] = device.decode(field);
    }
    return Answer::Fuel;
}

namespace {

quint16 readFuel(DeviceSession &session, Table &table, int row, const QString &number)
{
    doc::RowTable &rows = *table.rows;
    const DeviceOutcome o = session.run(DeviceRequest(cmd::Fuels, "R" + table.device.encode(number)));
    quint16 result = o.result;
    // A missing fuel can come as an error result with an empty or "F" answer. Both forms are
    // brought to ResultNoP before a row is touched.
    if ((result == ResultStatus || result == ResultNoP) && (o.answer.isEmpty() || o.answer.startsWith('F')))
        return ResultNoP;
    QStringList fields;
    if (result == ResultOk || result == ResultStatus) {
        const Answer kind = parseAnswer(table.device, o.answer, &fields);
        if (kind == Answer::NoFuel)
            return result;
        // Falls through on purpose: the row gets the parse error in its Status, while its other
        // cells keep what they had.
        if (kind == Answer::Unreadable)
            result = ResultParse;
    } else if (o.stopped()) {
        // A stop is not a result of this fuel, so no row is added or marked for it.
        return result;
    }
    // Also reached by failed reads: the new row carries the number asked for, so the user sees
    // which fuel failed and can read it again.
    if (!rows.hasRow(row)) {
        row = rows.addRow();
        rows.setCell(row, Number, number);
    }
    if (result == ResultOk || result == ResultStatus) {
        // Empty fields are written too, clearing what an earlier read left. The loop ends before
        // Status, which setResult fills.
        for (int column = 0; column < fieldCount; ++column)
            rows.setCell(row, column, fields.at(column));
    }
    rows.setResult(row, result, resultOf(result, o.statusBytes));
    return result;
}

} // namespace

quint16 readRow(DeviceSession &session, Table &table, int row, bool numberFromCell)
{
    return readFuel(session, table, row, numberFromCell ? table.rows->cell(row, Number) : QString::number(row + 1));
}

quint16 programRow(DeviceSession &session, Table &table, int row)
{
    doc::RowTable &rows = *table.rows;
    // Cells of a row that was not read do not show the device's values, and sending them could
    // overwrite good ones there.
    const doc::Unread why = rows.unread(row);
    if (why != doc::Unread::No) {
        rows.setResult(row, ResultSkipped, tbl::unreadText(why));
        return ResultSkipped;
    }
    QStringList fields;
    for (int column = 0; column < fieldCount; ++column)
        fields << rows.cell(row, column);
    const QByteArray data = programData(table.device, fields, table.taxLabels);
    // Nothing is sent without a number and a name; the row is marked with the parse error instead.
    if (data.isEmpty()) {
        rows.setResult(row, ResultParse, resultOf(ResultParse, QByteArray()));
        return ResultParse;
    }
    DeviceRequest request(cmd::Fuels, data);
    request.needP = true;
    const DeviceOutcome o = session.run(request);
    rows.setResult(row, o.result, resultOf(o.result, o.statusBytes));
    return o.result;
}

bool learnFuelCount(const DeviceContext &device, const std::function<void(const QString &line)> &log,
                    DeviceFindings *learned)
{
    // True here means only that there is nothing to ask: no device is chosen, or its fuel count is
    // already known.
    if (!device.hasDevice() || device.model->limits.fuelscnt >= 1)
        return true;
    DeviceSession session(device);
    session.log = log;
    session.logName = QStringLiteral("FuelDialog");
    if (!session.open())
        return false;
    const DeviceOutcome o = session.run(DeviceRequest(cmd::TableSizes));
    session.close();
    // The answer is parsed into a copy, and the findings change only if that succeeds. A failed
    // request still returns true, since only a port that does not open keeps the dialog away.
    CEcrLimits limits = device.model->limits;
    AnswerFields fields;
    if (o.answered() && tbl::parseTableSizes(o.answer, device, limits, fields))
        learned->limits = limits;
    return true;
}

bool endsTableWalk(quint16 result)
{
    // A silent or garbled line would otherwise cost every later fuel its
    // own round of retries.
    return result == ResultLinkFailure || result == ResultUserBreak || result == ResultBusy
        || result == ResultPortRemoved || isLinkFailure(result);
}

namespace {

// The result is that of the last row tried; an earlier row's refusal is seen only in its own
// Status cell. The stop position counts within the given list, so it equals the row number only
// when the list holds every row from the top.
TableWalk programWalk(DeviceSession &session, Table &table, const QList<int> &rows)
{
    TableWalk walk;
    walk.result = ResultNoAnswer;
    walk.total = int(rows.size());
    for (int i = 0; i < rows.size(); ++i) {
        walk.result = programRow(session, table, rows.at(i));
        if (endsTableWalk(walk.result)) {
            walk.stoppedAt = i + 1;
            break;
        }
    }
    return walk;
}

} // namespace

TableWalk readTable(DeviceSession &session, Table &table, int count)
{
    // Cleared before the count is looked at, so a count of 0 or less leaves an empty table, not
    // the old one.
    table.rows->clearRows();
    TableWalk walk;
    walk.result = ResultNoAnswer;
    walk.total = qMax(count, 0);
    if (count < 1)
        return walk;
    table.rows->beginRead();
    // The row offered is one past the last, which makes readFuel append. If fuels 1 and 3 exist
    // but 2 does not, they end up in rows 0 and 1, so the fuel number must come from the counter
    // and not from the row.
    for (int fuel = 0; fuel < count; ++fuel) {
        // Fuels the device lacks leave no row: the next one takes the next row.
        walk.result = readFuel(session, table, table.rows->rowCount(), QString::number(fuel + 1));
        if (endsTableWalk(walk.result)) {
            walk.stoppedAt = fuel + 1;
            break;
        }
    }
    // Reached after an early stop as well, so every beginRead is matched.
    table.rows->endRead(false);
    return walk;
}

TableWalk programTable(DeviceSession &session, Table &table)
{
    QList<int> all;
    for (int row = 0; row < table.rows->rowCount(); ++row)
        all << row;
    return programWalk(session, table, all);
}

QString stoppedText(const TableWalk &walk, bool programming)
{
    if (walk.stoppedAt < 1)
        return QString();
    // The result's text is put in last, so a percent sign within it cannot be taken for a place
    // marker.
    const char *const text = programming
        ? QT_TRANSLATE_NOOP("FuelDialog", "Programming the fuels stopped at row %1 of %2:%3")
        : QT_TRANSLATE_NOOP("FuelDialog", "Reading the fuels stopped at fuel %1 of %2:%3");
    return QCoreApplication::translate("FuelDialog", text)
        .arg(walk.stoppedAt)
        .arg(walk.total)
        .arg(resultText(walk.result));
}

quint16 readRows(DeviceSession &session, Table &table, const QList<int> &rows)
{
    quint16 result = ResultNoAnswer;
    table.rows->beginRead();
    for (int row : rows) {
        // Takes the number from the cell because gaps in the fuel numbers shift the rows: row 1
        // may hold fuel 3.
        result = readRow(session, table, row, true);
        if (endsTableWalk(result))
            break;
    }
    table.rows->endRead(false);
    return result;
}

quint16 programRows(DeviceSession &session, Table &table, const QList<int> &rows)
{
    return programWalk(session, table, rows).result;
}

} // namespace fuels
