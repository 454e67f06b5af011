/*
 * Reads, programs and deletes buyers through one device command, whose data starts with a letter
 * for the action. A read splits the answer into the shared answer fields, copies them into the row
 * and stores the tax number a second time as the device key. Programming compares that key with
 * the tax number now in the row to tell a plain write from a move, and deleting addresses the
 * buyer by it. The key therefore has to keep the old number until the old buyer is deleted.
 */
#include "tables/buyercodecs.h"

#include "document/tablelayouts.h"
#include "link/commands.h"
#include "link/devicesession.h"
#include "tables/fieldcutter.h"

namespace tbl {

namespace {

// The program data and the move check both take the number from here, so they work on the same
// bytes: cut at a NUL and in upper case.
QByteArray tinOf(const DeviceContext &c, const RowTable &t, int row)
{
    return beforeNul(c.encode(t.cell(row, BuyerCol::Tin))).toUpper();
}

} // namespace

bool parseBuyersTinsAnswer(const DeviceContext &c, const QByteArray &answer, AnswerFields &fields)
{
    FieldCutter cut(answer, fields);
    if (answer == "F") {
        fields[0] = "F";
        return false;
    }
    fields[0] = "P";
    bool ok = true;
    // An answer with fewer fields still parses: a number, a TAB and one line end the loop at slot
    // 2. It fails when field 1 is empty and no TAB follows.
    for (int slot = 1; slot <= 6 && ok; ++slot) {
        if (!cut.takeOrRest(slot, Tab)) {
            if (slot == 1 && fields[1].isEmpty())
                return false;
            ok = false;
        }
    }
    if (ok)
        cut.rest(7);
    // In these layouts field 1 still carries the leading P, so P123 becomes 123.
    if (doc::buyerLayout(c).numberAfterP && fields[1].startsWith('P'))
        fields[1].remove(0, 1);
    return true;
}

QByteArray buyerProgramData(const DeviceContext &c, const RowTable &t, int row)
{
    const QByteArray tin = tinOf(c, t, row);
    if (tin.isEmpty())
        return QByteArray();
    QByteArray data = "P" + tin + '\t' + c.encode(t.cell(row, BuyerCol::Line1));
    const doc::BuyerLayout l = doc::buyerLayout(c);
    // Empty cells still get their TAB, so the lines after them keep their place.
    for (int column = BuyerCol::Line2; column <= l.lastSent; ++column)
        data += '\t' + c.encode(t.cell(row, column));
    if (l.trailingTab)
        data += '\t';
    return data;
}

quint16 readBuyersTinsRow(RowCodecs &codecs, DeviceSession &session, bool show, int row, int mode,
                          const QString &typedTin)
{
    DeviceContext c;
    RowTable *t = nullptr;
    if (const quint16 refused = beginRow(codecs, session, DocTable::BuyersTins, row, show, &c, &t))
        return refused;
    QByteArray data;
    switch (mode) {
    case BuyerOfRow: data = "R" + c.encode(t->cell(row, BuyerCol::Tin)); break;
    case BuyerFirst: data = "F"; break;
    case BuyerNext: data = "N"; break;
    case BuyerTyped:
        if (typedTin.isEmpty())
            return ResultInput;
        data = "R" + c.encode(typedTin);
        break;
    default:
        if (show)
            codecs.finishRow(t, row, session, ResultInput);
        return ResultInput;
    }
    quint16 r = RowCodecs::send(session, cmd::Buyers, data);
    if (r == 0 || r == ResultStatus) {
        // When the row's own number is read, an F is left to the parser instead and ends as a
        // parse error.
        if (mode != BuyerOfRow && session.last().answer == "F")
            r = ResultEndOfWalk;
        else if (!parseBuyersTinsAnswer(c, session.last().answer, codecs.answerFields))
            r = ResultParse;
    }
    if (!show)
        return r;
    if (r == ResultEndOfWalk) {
        RowCodecs::setResultCell(t, row, session, r);
        return r;
    }
    codecs.countResult(r);
    if (r == 0 || r == ResultStatus) {
        if (row >= t->rowCount())
            row = t->addRow();
        // Answer fields 1 to 7 are the columns TIN to line 6.
        for (int column = BuyerCol::Tin; column <= BuyerCol::Line6; ++column)
            t->setCell(row, column, c.decode(codecs.answerFields[column + 1]));
        // This copy stays when the user edits the tax number, which is how a later write notices
        // the change.
        t->setCell(row, BuyerCol::DeviceKey, c.decode(codecs.answerFields[1]));
    }
    RowCodecs::setResultCell(t, row, session, r);
    return r;
}

namespace {

// The buyer the device holds under `key`, as the data that programs it again.
quint16 buyerAsHeld(const DeviceContext &c, DeviceSession &session, const QString &key, QByteArray *data, bool *absent)
{
    const quint16 r = askHeldRecord(session, cmd::Buyers, c.encode(key), "F", absent);
    if (r != 0 || *absent)
        return r;
    AnswerFields f;
    if (!parseBuyersTinsAnswer(c, session.last().answer, f))
        return ResultParse;
    // Passing the held fields through a one-row table lets buyerProgramData build the restore data
    // in the same layout as a normal write.
    DocRowTable held(DocTable::BuyersTins, {doc::emptyRow(DocTable::BuyersTins)});
    for (int column = BuyerCol::Tin; column <= BuyerCol::Line6; ++column)
        held.setCell(0, column, c.decode(f[column + 1]));
    *data = buyerProgramData(c, held, 0);
    return data->isEmpty() ? quint16(ResultParse) : r;
}

} // namespace

quint16 progBuyersTinsRow(RowCodecs &codecs, DeviceSession &session, int row, bool show)
{
    DeviceContext c;
    RowTable *t = nullptr;
    if (const quint16 refused = beginRow(codecs, session, DocTable::BuyersTins, row, show, &c, &t))
        return refused;
    const QByteArray data = buyerProgramData(c, *t, row);
    quint16 r = ResultParse;
    QString text;
    if (!data.isEmpty()) {
        const QString oldKey = t->cell(row, BuyerCol::DeviceKey);
        const QByteArray tin = tinOf(c, *t, row);
        RecordSteps steps;
        steps.model = c.model;
        steps.programNew = [&] { return RowCodecs::send(session, cmd::Buyers, data, true); };
        steps.readOld = [&](QByteArray *held, bool *absent) { return buyerAsHeld(c, session, oldKey, held, absent); };
        // delDevBuyer looks up the device key cell, so that cell must still hold the old number
        // when this step runs.
        steps.deleteOld = [&] { return delDevBuyer(codecs, session, row, false); };
        steps.restoreOld = [&](const QByteArray &held) { return RowCodecs::send(session, cmd::Buyers, held, true); };
        // Key 111 with tax number 222 is a move; an empty key or an equal one is a plain write.
        r = programRecord(steps, !oldKey.isEmpty() && c.encode(oldKey) != tin, *t, row, BuyerCol::DeviceKey,
                          c.decode(tin), session, &text);
    }
    if (show)
        codecs.finishRow(t, row, session, r, text);
    return r;
}

quint16 delDevBuyer(RowCodecs &codecs, DeviceSession &session, int row, bool show)
{
    const DeviceContext c = codecs.context();
    RowTable *t = codecs.table(DocTable::BuyersTins);
    if (!t)
        return ResultApplication;
    // A row edited but not yet programmed thus deletes the buyer it was read as, not the number
    // typed since.
    QString key = t->cell(row, BuyerCol::DeviceKey);
    if (key.isEmpty())
        key = t->cell(row, BuyerCol::Tin);
    const quint16 r = RowCodecs::send(session, cmd::Buyers, "D" + c.encode(key));
    if (show)
        RowCodecs::setResultCell(t, row, session, r);
    return r;
}

} // namespace tbl
