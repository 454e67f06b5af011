/*
 * Reads and programs one table row of measuring units or packings at a time. A read sends "R" with
 * the row's number, splits the answer into codecs.answerFields, and decodes those fields into the
 * table's cells. Programming goes the other way: codecs.programRow calls back with the context,
 * table and number, and the callback builds and sends the "P" data. The answer fields are shared
 * through the codecs, so a read must use them before the next parse clears them.
 */
#include "tables/unitcodecs.h"

#include "document/tablelayouts.h"
#include "link/commands.h"
#include "link/devicesession.h"
#include "tables/textcodecs.h"

namespace tbl {

// With secondFirst false, "x,1,kg\t2" gives the fields x, 1, kg and 2; with it true, the third
// field ends at a comma instead and holds the second text.
bool parseMeasuresAnswer(const QByteArray &answer, const doc::MeasureLayout &layout, AnswerFields &fields)
{
    // Cleared before the early return, so an empty answer leaves no texts of an earlier row
    // behind.
    clearFields(fields);
    if (answer.isEmpty())
        return true;
    QByteArray rest = answer;
    const char third = layout.secondFirst ? ',' : '\t';
    if (!takeToken(rest, ',', fields[0], true) || !takeToken(rest, ',', fields[1], true)
        || !takeToken(rest, third, fields[2], true))
        return false;
    // The last field has no separator of its own, so it takes whatever is left.
    fields[3] = printablePart(rest);
    return true;
}

bool parsePackingsAnswer(const QByteArray &answer, AnswerFields &fields)
{
    // There is no shortcut for an empty answer here: it fails at the first field, and the read
    // reports ResultParse.
    clearFields(fields);
    QByteArray rest = answer;
    for (int i = 0; i < 6; ++i)
        if (!takeToken(rest, ',', fields[i], false))
            return false;
    fields[6] = rest;
    return true;
}

QByteArray measureProgramData(const DeviceContext &c, uint number, const QString &name, const QString &second)
{
    // For number 3, name "kg" and second text "2" the result is "P3,kg" TAB "2"; with secondFirst
    // it is "P3,2,kg", or "P3,2" when the name is empty.
    QByteArray data = "P" + QByteArray::number(number) + ',';
    if (doc::measureLayout(c).secondFirst) {
        data += c.encode(second);
        if (!name.isEmpty())
            data += ',' + c.encode(name);
    } else {
        data += c.encode(name) + '\t' + c.encode(second);
    }
    return data;
}

quint16 readMeasuresRow(RowCodecs &codecs, DeviceSession &session, int index, bool show, int row)
{
    // index counts from 0 and picks the unit, while row is only where it is shown. Without show,
    // the answer is still parsed into codecs.answerFields, but no label, counter or cell changes.
    const DeviceContext c = codecs.context();
    if (!c.hasDevice())
        return ResultApplication;
    RowTable *t = codecs.table(DocTable::Measures);
    if (show)
        RowCodecs::markBusy(t, row);
    quint16 r = RowCodecs::send(session, cmd::MeasuringUnits, "R" + QByteArray::number(index + 1));
    const doc::MeasureLayout layout = doc::measureLayout(c);
    // ResultStatus still carries an answer, so it is parsed as well. Other codes skip the parse
    // and are returned as they are, not turned into ResultParse.
    const bool answered = r == 0 || r == ResultStatus;
    if (answered && !parseMeasuresAnswer(session.last().answer, layout, codecs.answerFields))
        r = ResultParse;
    if (!show)
        return r;
    codecs.countResult(r);
    if (r == 0 || r == ResultStatus) {
        const AnswerFields &f = codecs.answerFields;
        const QString number = c.decode(f[1]);
        const QString name = c.decode(layout.secondFirst ? f[3] : f[2]);
        const QString second = c.decode(layout.secondFirst ? f[2] : f[3]);
        QString label = numberedLabel(index + 1, name);
        if (layout.labelsShowSecond)
            label += QStringLiteral("\t|") + second;
        // Stored also without the tab: other tables' editors offer the units.
        storeLabel(codecs.unitLabels, index, label);
        if (t) {
            t->setCell(row, MeasureCol::Number, number);
            t->setCell(row, MeasureCol::Name, name);
            t->setCell(row, MeasureCol::DecimalPoint, second);
        }
    }
    RowCodecs::setResultCell(t, row, session, r);
    return r;
}

quint16 progMeasuresRow(RowCodecs &codecs, DeviceSession &session, int row, bool show)
{
    return codecs.programRow(
        session, DocTable::Measures, row, show, [&](const DeviceContext &c, RowTable &t, uint number) {
            const QString name = t.cell(row, MeasureCol::Name);
            const quint16 r =
                RowCodecs::send(session, cmd::MeasuringUnits,
                                measureProgramData(c, number, name, t.cell(row, MeasureCol::DecimalPoint)));
            // Only a successful write changes the label, and the range check covers a label list
            // shorter than the table.
            if (r == 0 && doc::measureLayout(c).relabels && row >= 0 && row < codecs.unitLabels.size())
                codecs.unitLabels[row] = numberedLabel(row + 1, name);
            return r;
        });
}

quint16 readPackingsRow(RowCodecs &codecs, DeviceSession &session, int number, bool show, int row)
{
    // Unlike the units, packings need their table even when nothing is shown, as they have no
    // labels to store without it.
    const DeviceContext c = codecs.context();
    RowTable *t = codecs.table(DocTable::Packings);
    if (!c.hasDevice() || !t)
        return ResultApplication;
    // A device without packings has none to read.
    if (!c.profile().packings)
        return ResultOk;
    if (show)
        RowCodecs::markBusy(t, row);
    quint16 r = RowCodecs::send(session, cmd::Packings, "R" + QByteArray::number(number), true);
    const bool answered = r == 0 || r == ResultStatus;
    if (answered && !parsePackingsAnswer(session.last().answer, codecs.answerFields))
        r = ResultParse;
    if (!show)
        return r;
    codecs.countResult(r);
    if (r == 0 || r == ResultStatus)
        // Answer fields 1 to 6 are the columns number to refunded sum.
        for (int col = PackingCol::Number; col <= PackingCol::RefundSum; ++col)
            t->setCell(row, col, c.decode(codecs.answerFields[col + 1]));
    RowCodecs::setResultCell(t, row, session, r);
    return r;
}

quint16 progPackingsRow(RowCodecs &codecs, DeviceSession &session, int row, bool show)
{
    // A device without packings is left alone.
    const DeviceContext ctx = codecs.context();
    // Asked before programRow so that such a row counts as done; without a device or table the
    // call goes on to programRow.
    if (ctx.hasDevice() && codecs.table(DocTable::Packings) && !ctx.profile().packings)
        return ResultOk;
    return codecs.programRow(
        session, DocTable::Packings, row, show, [&](const DeviceContext &c, RowTable &t, uint number) {
            // A comma separates the fields of the command, so a price typed as "1,50" is sent as
            // "1.50".
            QByteArray name = c.encode(t.cell(row, PackingCol::Price));
            name.replace(',', '.');
            return RowCodecs::send(session, cmd::Packings, "P" + QByteArray::number(number) + ',' + name, true);
        });
}

} // namespace tbl
