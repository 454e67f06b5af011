/*
 * Reads and programs the texts that the device keeps as numbered parameters of one command. A row
 * or entry number is first turned into a parameter number; a read then sends "R" and that number,
 * a write sends "P", the number, a comma and the text. Writing a header or footer line takes the
 * most steps: it may open a transfer session, then checks or prefixes a password, sends the text,
 * and closes the session whatever became of the line. Additional taxes also feed a list of labels
 * held by the codecs.
 */
#include "tables/textcodecs.h"

#include "catalogue/countryrules.h"
#include "catalogue/ecrfirmpars.h"
#include "document/tablelayouts.h"
#include "link/commands.h"
#include "link/devicesession.h"
#include "link/wserial.h"

#include <QCoreApplication>

namespace tbl {

namespace {

// The first occurrence of `prefix` at byte 0 or 1, and three more bytes, go.
bool cutLinePrefix(QByteArray &text, const QByteArray &prefix)
{
    // A byte in front of the prefix goes with it: for the prefix "02,", both "02,Shop" and
    // "x02,Shop" become "Shop". A prefix found further in is taken as part of the text and stays.
    const int at = text.indexOf(prefix);
    if (at != 0 && at != 1)
        return false;
    text.remove(0, at + 3);
    return true;
}

// The device line of a comment line index, with the offset of the country.
int commentOffset(Country country)
{
    return countryProfile(country).commentBase;
}

} // namespace

int headerLineParameter(int line)
{
    return line + 40;
}

int commentLineParameter(Country country, int index)
{
    // A negative index must not reach the addition, since the country's base could turn it into
    // the number of some other text.
    return index < 0 ? -1 : index + commentOffset(country);
}

// Works in 64 bits because progAdditionalTaxesRow() passes an unsigned row number, which may not
// fit an int once 400 is added.
qint64 additionalTaxParameter(qint64 number)
{
    return number + 400;
}

QByteArray textReadRequest(int parameter)
{
    return "R" + QByteArray::number(parameter);
}

bool parseLinesAnswer(const QByteArray &answer, const DeviceContext &c, int row, AnswerFields &fields)
{
    // Set before any check, so that field 0 holds the raw answer even when the result is false or
    // the model sends no prefix.
    fields[0] = answer;
    if (!c.hasDevice())
        return false;
    if (!c.has(Capability::ShortAnswers))
        return true;
    // Two forms of the prefix are tried, the second only if the first was not cut. For row 3 they
    // are "03," and "43,", the latter being the parameter number of that line.
    const QByteArray a = QStringLiteral("%1,").arg(row, 2, 10, QLatin1Char('0')).toLatin1();
    const QByteArray b = "4" + QByteArray::number(row) + ',';
    if (!cutLinePrefix(fields[0], a))
        cutLinePrefix(fields[0], b);
    return true;
}

bool parseAdditionalTaxesAnswer(const QByteArray &answer, AnswerFields &fields)
{
    // Cleared first, so that an empty answer, which counts as a tax without a name, does not show
    // the text of an earlier read.
    clearFields(fields);
    if (!answer.isEmpty())
        fields[0] = printablePart(answer);
    return true;
}

bool lineSessionCountry(Country country)
{
    return countryProfile(country).has(CountryFact::LinesSession);
}
bool lineSessionAbandons(Country country)
{
    return countryProfile(country).has(CountryFact::LinesSessionRestart);
}

QString numberedLabel(int number, const QString &name)
{
    return QStringLiteral("%1 - ").arg(number) + name;
}

// An index past the end is not padded: on a list of two, index 5 is stored at position 2.
// Positions match the indexes only when entries are stored in order from 0.
void storeLabel(QStringList &labels, int index, const QString &label)
{
    if (index >= 0 && index < labels.size())
        labels[index] = label;
    else
        labels.append(label);
}

quint16 readLinesRow(RowCodecs &codecs, DeviceSession &session, int line, bool show, int row, bool headerOffset)
{
    const DeviceContext c = codecs.context();
    if (!c.hasDevice())
        return ResultApplication;
    RowTable *t = show ? codecs.table(DocTable::Lines) : nullptr;
    RowCodecs::markBusy(t, row);
    const int parameter = headerLineParameter(line) + (headerOffset ? headerLineCount(c) : 0);
    const quint16 r = RowCodecs::send(session, cmd::TextParameters, textReadRequest(parameter));
    if (r == 0 || r == ResultStatus)
        parseLinesAnswer(session.last().answer, c, row, codecs.answerFields);
    // Without a table the text is left in field 0 for the caller, and the result is not counted.
    if (!t)
        return r;
    codecs.countResult(r);
    if (r == 0 || r == ResultStatus)
        t->setCell(row, LineCol::Text, c.decode(codecs.answerFields[0]));
    RowCodecs::setResultCell(t, row, session, r);
    return r;
}

namespace {

// Opens the line writer's transfer session: 0 or the result to show.
quint16 openLineSession(RowCodecs &codecs, DeviceSession &session, const DeviceContext &c)
{
    // The opening data is "S" alone or, with session codes, "S", action, comma, control, tab,
    // service. If the question is cancelled, nothing has been sent yet.
    QByteArray data = "S";
    if (doc::lineLayout(c).sessionCodes) {
        QString action, control, service;
        if (!codecs.questions().askCodes(&action, &control, &service))
            return ResultUserBreak;
        data += c.encode(action) + ',' + c.encode(control) + '\t' + c.encode(service);
    }
    quint16 r = RowCodecs::openTransferSession(session, data, true);
    if (r != 0 || !session.link()->transferSessionOpen() || !lineSessionAbandons(c.country))
        return r;
    // A session was left open: abandon it and start afresh.
    if (RowCodecs::abandonTransferSession(session) != 0)
        return ResultFmFailed;
    return RowCodecs::openTransferSession(session, data, false);
}

// The password field of lines 1 to 6: 0 and the bytes to put before the text
// (with their comma), or the result that stops the line.
quint16 linePassword(RowCodecs &codecs, const DeviceContext &c, int row, QByteArray *field, QString *remembered)
{
    *remembered = c.model->ident.enteredPassword;
    if (row < 0 || row > 5)
        return ResultOk;
    QString typed;
    // The operation password is compared on this side and the field stays empty, so it does not go
    // out with the text.
    if (!c.model->operationPassword().isEmpty()) {
        if (!codecs.questions().askPassword(&typed))
            return ResultUserBreak;
        return typed == c.model->operationPassword() ? quint16(ResultOk) : quint16(ResultWrongPassword);
    }
    if (!doc::lineLayout(c).passwordFirst)
        return ResultOk;
    if (remembered->isEmpty()) {
        if (!codecs.questions().askPassword(&typed))
            return ResultUserBreak;
        *remembered = typed;
    }
    *field = c.encode(*remembered) + ',';
    return ResultOk;
}

} // namespace

quint16 progLinesRow(RowCodecs &codecs, DeviceSession &session, int row, bool transferSession)
{
    const DeviceContext c = codecs.context();
    RowTable *t = codecs.table(DocTable::Lines);
    // Without the tab there is no text to send: never program an empty line.
    if (!c.hasDevice() || !t)
        return ResultApplication;
    // The caller's flag only permits a session; the country decides whether one is used.
    const bool withSession = transferSession && lineSessionCountry(c.country);

    quint16 r = withSession ? openLineSession(codecs, session, c) : quint16(ResultOk);
    if (r == 0) {
        QByteArray password;
        QString remembered;
        r = linePassword(codecs, c, row, &password, &remembered);
        const QString text = t->cell(row, LineCol::Text);
        // The translated word is looked for anywhere in the text and in any case, so where it
        // reads "FISCAL" a line "Non-fiscal" is refused as well.
        if (r == 0 && doc::lineLayout(c).refusesFiscal
            && text.contains(QCoreApplication::translate("MainWindow", "FISCAL"), Qt::CaseInsensitive))
            r = ResultNotPermitted;
        if (r == 0) {
            const QByteArray data =
                "P" + QByteArray::number(headerLineParameter(row)) + ',' + password + c.encode(text);
            r = RowCodecs::send(session, cmd::TextParameters, data);
            // Learned only after the device has taken the line; a password it refused is asked for
            // again.
            if (r == 0 && remembered != c.model->ident.enteredPassword) {
                DeviceFindings found;
                found.enteredPassword = remembered;
                codecs.learn(found);
            }
        }
    }
    // Comes before the session is closed: finishRow() gets the session while its last answer is
    // still the one for this line. A failed close therefore shows in the returned result and not
    // in the row.
    codecs.finishRow(t, row, session, r);

    // The close is tried even after a failed open or line. Its failure turns a good line into
    // ResultFmFailed, while an earlier error is kept.
    if (withSession) {
        const quint16 e = RowCodecs::endTransferSession(session);
        // A cancelled close can leave the session open, and the next line would then meet it;
        // countries that may abandon a session do so here.
        if (e == ResultUserBreak && session.link()->transferSessionOpen() && lineSessionAbandons(c.country))
            RowCodecs::abandonTransferSession(session);
        if (r == 0 && e != 0)
            r = ResultFmFailed;
    }
    return r;
}

quint16 readTextsRow(RowCodecs &codecs, DeviceSession &session, int index, bool show, int row)
{
    const DeviceContext c = codecs.context();
    RowTable *t = codecs.table(DocTable::Texts);
    if (!c.hasDevice() || !t)
        return ResultApplication;
    // `index` counts from 0. A negative one sends nothing and ends as ResultParse, which the row
    // then shows.
    const int parameter = commentLineParameter(c.country, index);
    if (show)
        RowCodecs::markBusy(t, row);
    const quint16 r = parameter < 0 ? quint16(ResultParse)
                                    : RowCodecs::send(session, cmd::TextParameters, textReadRequest(parameter));
    if (!show)
        return r;
    // Only plain success writes the cell; after ResultStatus the old text stays, unlike in
    // readLinesRow().
    if (r == 0)
        t->setCell(row, TextCol::Text, c.decode(session.last().answer));
    codecs.finishRow(t, row, session, r);
    return r;
}

quint16 progTextsRow(RowCodecs &codecs, DeviceSession &session, int row, bool show)
{
    return codecs.programRow(
        session, DocTable::Texts, row, show, [&](const DeviceContext &c, RowTable &t, uint number) {
            // Number 1 is index 0. The range is checked while the number is still unsigned, so
            // that 0 or a very large value cannot wrap into a valid index.
            const int parameter =
                number >= 1 && number <= 0xFFFF ? commentLineParameter(c.country, int(number) - 1) : -1;
            if (parameter < 0)
                return quint16(ResultParse);
            return RowCodecs::send(session, cmd::TextParameters,
                                   "P" + QByteArray::number(parameter) + ',' + c.encode(t.cell(row, TextCol::Text)));
        });
}

quint16 readAdditionalTaxesRow(RowCodecs &codecs, DeviceSession &session, int index, bool show, int row)
{
    const DeviceContext c = codecs.context();
    if (!c.hasDevice())
        return ResultApplication;
    // Without the tab the labels are still kept (a new document reads them).
    RowTable *t = codecs.table(DocTable::AdditionalTaxes);
    if (show)
        RowCodecs::markBusy(t, row);
    // `index` counts from 0 but the taxes from 1, so index 0 reads parameter 401.
    const quint16 r = RowCodecs::send(session, cmd::TextParameters, textReadRequest(additionalTaxParameter(index + 1)));
    if (r == 0 || r == ResultStatus)
        parseAdditionalTaxesAnswer(session.last().answer, codecs.answerFields);
    if (!show)
        return r;
    codecs.countResult(r);
    // A ResultStatus answer is parsed into field 0 but changes neither the cell nor the label.
    if (r == 0) {
        const QString name = c.decode(codecs.answerFields[0]);
        if (t)
            t->setCell(row, AdditionalTaxCol::Name, name);
        storeLabel(codecs.additionalTaxLabels, index, numberedLabel(index + 1, name));
    }
    RowCodecs::setResultCell(t, row, session, r);
    return r;
}

quint16 progAdditionalTaxesRow(RowCodecs &codecs, DeviceSession &session, int row, bool show)
{
    return codecs.programRow(
        session, DocTable::AdditionalTaxes, row, show, [&](const DeviceContext &c, RowTable &t, uint number) {
            const QString name = t.cell(row, AdditionalTaxCol::Name);
            const quint16 r =
                RowCodecs::send(session, cmd::TextParameters,
                                "P" + QByteArray::number(additionalTaxParameter(number)) + ',' + c.encode(name));
            // Replaces a label only where the list already has one for this row, so programming
            // does not lengthen the list.
            if (r == 0 && doc::additionalTaxLayout(c).relabels && row >= 0 && row < codecs.additionalTaxLabels.size())
                codecs.additionalTaxLabels[row] = numberedLabel(row + 1, name);
            return r;
        });
}

} // namespace tbl
