/*
 * Reads and programs payments, one per request. A read sends "R" and the number, cuts the answer
 * into codecs.answerFields in the shape doc::paymentLayout gives, and copies the fields to the
 * row; programming goes the other way, from the row's cells to one "P" request. Both go out
 * through RowCodecs::send, and an answer is taken from session.last() before another request
 * replaces it. Where the layout stores labels, reading and programming can also update
 * codecs.paymentLabels, with payment k at entry k + 1.
 */
#include "tables/paymentcodecs.h"

#include "catalogue/countryrules.h"
#include "catalogue/ecrfirmpars.h"
#include "document/editors/cellrules.h"
#include "document/tablelayouts.h"
#include "link/commands.h"
#include "link/devicesession.h"
#include "tables/fieldcutter.h"

#include <QCoreApplication>

namespace tbl {

namespace {

namespace P = doc::PaymentCol;

// Entry 0 "0 - BY CHOICE", entry k + 1 the name of payment k.
void storePaymentLabel(QStringList &labels, int number, const QString &name)
{
    // The fixed entry goes in first, so that payment 2 becomes "3 - name" at index 3. A number
    // past the end is appended, which gives the right index when payments are read upwards from 0.
    if (labels.isEmpty())
        labels.append(QStringLiteral("0 - ") + QCoreApplication::translate("MainWindow", "BY CHOICE"));
    const QString label = QStringLiteral("%1 - ").arg(number + 1) + name;
    if (number + 1 < labels.size())
        labels[number + 1] = label;
    else
        labels.append(label);
}

// Payment 0, and where the layout says so the last payment, answer the short way.
bool splitPayment(const DeviceContext &c, int number, const QByteArray &answer, AnswerFields &fields)
{
    const doc::PaymentLayout l = doc::paymentLayout(c);
    // Payment 0 follows shortFirstAnswer alone, even on a model with one payment; with paymscnt 8
    // the last one is number 7. hasDevice() must come before c.model is used.
    const bool last = number != 0 && c.hasDevice() && number + 1 == c.model->limits.paymscnt;
    if ((number == 0 && l.shortFirstAnswer) || (last && l.shortLastAnswer))
        return parsePaymentsAnswerShort(answer, fields);
    return parsePaymentsAnswer(c, answer, fields);
}

} // namespace

bool parsePaymentsAnswerShort(const QByteArray &answer, AnswerFields &fields)
{
    return FieldCutter(answer, fields).run(0, ",#");
}

bool parsePaymentsAnswer(const DeviceContext &c, const QByteArray &answer, AnswerFields &fields)
{
    // The shape depends on the device's layout; without a device the fields keep what they held.
    if (!c.hasDevice())
        return false;
    FieldCutter cut(answer, fields);
    switch (doc::paymentLayout(c).answer) {
    case doc::PaymentAnswer::RoundingText:
        if (!cut.run(0, ",\t"))
            return false;
        // The third part goes to field 3 and not 2, because readPaymentsRow fills the Rounding
        // column from field 3.
        cut.rawRest(3);
        return true;
    case doc::PaymentAnswer::RateAndTag: return cut.run(0, ",\t\t#");
    case doc::PaymentAnswer::Rate: return cut.run(0, ",\t#");
    case doc::PaymentAnswer::NameOnly: break;
    }
    return cut.run(0, ",#");
}

// *data is written on success alone, so a rejected row leaves it as it was. Number 3, name CARD
// and value "1,95" give "P3,CARD", TAB, "1.95" where the layout sends a rate; tag 2 adds TAB, "2".
quint16 paymentProgramData(const DeviceContext &c, const RowTable &t, int row, uint number, const QByteArray &name,
                           QByteArray *data)
{
    QByteArray d = "P" + QByteArray::number(number) + ',' + name;
    QByteArray rate = c.encode(t.cell(row, P::Value));
    // TAB separates the parts of the request, so one inside the rate would split it in two.
    rate.replace(',', '.').replace('\t', ' ');
    switch (doc::paymentLayout(c).program) {
    case doc::PaymentProgram::RoundingText: d += '\t' + beforeNul(c.encode(t.cell(row, P::Rounding))); break;
    case doc::PaymentProgram::Nothing: break;
    case doc::PaymentProgram::RateAndTag:
        // An empty tag cell is allowed and sends the rate alone; text without a tag number rejects
        // the row.
        if (!t.cell(row, P::Rounding).isEmpty()) {
            const int tag = doc::parsePaymentTagNumber(t.cell(row, P::Rounding));
            if (tag < 0)
                return ResultParse;
            d += '\t' + rate + '\t' + QByteArray::number(tag);
            break;
        }
        d += '\t' + rate;
        break;
    case doc::PaymentProgram::Rate: d += '\t' + rate; break;
    }
    *data = d;
    return 0;
}

// With show off the caller gets the result and codecs.answerFields; no cell, label or error count
// changes.
quint16 readPaymentsRow(RowCodecs &codecs, DeviceSession &session, int number, bool show, int row)
{
    const DeviceContext c = codecs.context();
    if (!c.hasDevice())
        return ResultApplication;
    RowTable *t = codecs.table(DocTable::Payments);
    if (show && t)
        RowCodecs::markBusy(t, row);
    quint16 r = RowCodecs::send(session, cmd::Payments, "R" + QByteArray::number(number));
    // ResultStatus still comes with an answer to cut; r keeps that code, so the filled row shows
    // it.
    const bool answered = r == 0 || r == ResultStatus;
    if (answered && !splitPayment(c, number, session.last().answer, codecs.answerFields))
        r = ResultParse;
    if (!show)
        return r;
    if (!answered || r == ResultParse) {
        codecs.finishRow(t, row, session, r);
        return r;
    }
    const AnswerFields &f = codecs.answerFields;
    const doc::PaymentLayout l = doc::paymentLayout(c);
    // The answer's fields in the columns' order.
    if (t)
        putCells(c, f, *t, row, {{P::Number, 0}, {P::Name, 1}, {P::Value, 2}});
    if (l.tagLabels) {
        if (l.storesLabels)
            storePaymentLabel(codecs.paymentLabels, number, c.decode(f[1]));
        if (t) {
            // A tag without a known text is shown as the device sent it.
            const QString tag = doc::paymentTagText(c.decode(f[3]));
            t->setCell(row, P::Rounding, tag.isEmpty() ? c.decode(f[3]) : tag);
        }
    } else if (t) {
        putCells(c, f, *t, row, {{P::Rounding, 3}});
    }
    codecs.finishRow(t, row, session, r);
    return r;
}

// Overwrites codecs.answerFields and may update the label list, but touches no table and counts no
// error.
QString readPaymentName(RowCodecs &codecs, DeviceSession &session, int number)
{
    const DeviceContext c = codecs.context();
    if (!c.hasDevice())
        return QString();
    const quint16 r = RowCodecs::send(session, cmd::Payments, "R" + QByteArray::number(number));
    if (r != 0 && r != ResultStatus)
        return QString();
    const bool split = number == 0 ? parsePaymentsAnswerShort(session.last().answer, codecs.answerFields)
                                   : parsePaymentsAnswer(c, session.last().answer, codecs.answerFields);
    if (!split)
        return QString();
    const QString name = c.decode(codecs.answerFields[1]);
    if (doc::paymentLayout(c).storesLabels)
        storePaymentLabel(codecs.paymentLabels, number, name);
    return name;
}

quint16 progPaymentsRow(RowCodecs &codecs, DeviceSession &session, int row, bool show, bool transferSession)
{
    const DeviceContext c = codecs.context();
    if (!c.hasDevice())
        return ResultInput;
    RowTable *t = codecs.table(DocTable::Payments);
    if (!t)
        return ResultApplication;
    if (show)
        RowCodecs::markBusy(t, row);
    const doc::PaymentLayout l = doc::paymentLayout(c);
    uint number = 0;
    quint16 r = cellNumber(t->cell(row, P::Number), &number) ? 0 : quint16(ResultParse);
    // Payment 0 is refused. r is tested too, since an unreadable number also leaves number at 0.
    if (r == 0 && number == 0) {
        if (show)
            codecs.finishRow(t, row, session, ResultInput);
        return ResultInput;
    }
    QByteArray nameBytes = c.encode(t->cell(row, P::Name));
    const QByteArray name = nameBytes.replace('\t', ' ').trimmed();
    // Standing before the parse check, this also covers unnamed rows without a usable number.
    // setResult is called directly, past finishRow, so a skipped row does not raise errorCount.
    if (l.skipsUnnamed && name.isEmpty()) {
        t->setResult(row, ResultSkipped, resultText(ResultSkipped, session.last().statusBytes));
        return r;
    }
    if (r == ResultParse) {
        if (show)
            codecs.finishRow(t, row, session, r);
        return r;
    }
    const bool inSession = transferSession && l.transferSession;
    if (inSession)
        r = RowCodecs::openTransferSession(session, "S", false);
    QByteArray data;
    if (r == 0)
        r = paymentProgramData(c, *t, row, number, name, &data);
    if (r == 0)
        r = RowCodecs::send(session, cmd::Payments, data);
    if (inSession) {
        // The end is sent even after a failed step, so that the session is not left open. Its own
        // failure is reported only when there is no earlier error to hide.
        const quint16 end = RowCodecs::endTransferSession(session);
        if (r == 0 && end != 0)
            r = ResultFmFailed;
    }
    if (show)
        codecs.finishRow(t, row, session, r);
    // Row k is taken to hold payment k, which matches the entries stored on reading. The list is
    // not extended here.
    if (r == 0 && l.storesLabels && row + 1 >= 0 && row + 1 < codecs.paymentLabels.size())
        codecs.paymentLabels[row + 1] = QStringLiteral("%1 - ").arg(row + 1) + c.decode(name);
    return r;
}

} // namespace tbl
