/*
 * Collects the modem's data in two requests, "T" and then "S", with a request for an error text
 * between them when "T" reports a code. Each answer is split field by field into GsmData, and a
 * short answer leaves the later fields empty. The outcome handed back is that of "T", even if "S"
 * fails, except when the user breaks off one of the later requests.
 */
#include "settings/gsmdata.h"

#include "catalogue/ecrfirmpars.h"
#include "link/answerfields.h"
#include "link/commands.h"
#include "tables/rowcodec.h"

#include <QCoreApplication>

namespace settings {

namespace {

// The dialog's own context, where the program looks its texts up.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(GsmDialog)
};

// Unreadable text counts as 0, which readGsmData treats as no error.
int decimal(const QByteArray &text)
{
    bool ok = false;
    const int v = text.trimmed().toInt(&ok);
    return ok ? v : 0;
}

// Fills the fields from the "T" answer; the error code it reports.
int takeTAnswer(const DeviceContext &c, const QByteArray &answer, GsmData *d)
{
    QByteArray rest = tbl::beforeNul(answer);
    QByteArray field;
    // An answer without a comma is the error code alone.
    if (!takeField(rest, ',', field, true))
        return decimal(printablePrefix(rest));
    const int code = decimal(field);
    if (!takeField(rest, ',', field, true))
        return code;
    d->level = c.decode(field);
    if (!takeField(rest, ',', field, true))
        return code;
    d->gprs = c.decode(field);
    // Compared as raw bytes; other values are shown as they came, without a word added.
    if (field == "255")
        d->gprs += QStringLiteral(" - ") + Texts::tr("Yes");
    else if (field == "0")
        d->gprs += QStringLiteral(" - ") + Texts::tr("No");
    if (!takeField(rest, ',', field, true))
        return code;
    d->imsi = c.decode(field);
    if (!takeField(rest, ',', field, true))
        return code;
    d->iccid = c.decode(field);
    // The last field has no comma after it, so it is what remains.
    d->imei = c.decode(printablePrefix(rest));
    return code;
}

void takeSAnswer(const DeviceContext &c, const QByteArray &answer, GsmData *d)
{
    QByteArray rest = tbl::beforeNul(answer);
    QByteArray field;
    if (!takeField(rest, '\t', field, true))
        return;
    // The number from "T" wins; this one only fills the gap when "T" gave none.
    if (d->imsi.isEmpty())
        d->imsi = c.decode(field);
    if (!takeField(rest, '\t', field, true))
        return;
    d->msisdn = c.decode(field);
    const QByteArray id = printablePrefix(rest);
    QString text = c.decode(id);
    // The Bulgarian mobile networks by their number.
    bool ok = false;
    // Compared as a number, so "01" matches 1 while the text keeps the device's own digits.
    // Without the ok test, unreadable text would convert to 0 and be given the first name.
    const int number = id.trimmed().toInt(&ok);
    if (ok && number == 0)
        text += QStringLiteral(" - Mtel / A1");
    else if (ok && number == 1)
        text += QStringLiteral(" - Globul / Telenor / Yettel");
    else if (ok && number == 2)
        text += QStringLiteral(" - Vivacom");
    d->operatorId = text;
}

} // namespace

bool gsmKeypadHint(const DeviceContext &c)
{
    return !c.has(Capability::NoKeypadHint);
}

FieldOutcome readGsmData(DeviceSession &session, const DeviceContext &c, GsmData *data)
{
    *data = GsmData();
    FieldOutcome o;
    session.run(DeviceRequest(cmd::Gsm, "T"), o);
    finish(o);
    if (!o.answered())
        return o;
    // Saved before the outcome is reused by the requests that follow.
    const FieldOutcome tOutcome = o;
    const int code = takeTAnswer(c, o.answer, data);
    QString override;
    if (code > 0) {
        DeviceRequest errorText(cmd::ErrorText, QByteArray::number(code));
        errorText.checkPaper = true;
        errorText.checkExtended = true;
        const quint16 r = session.run(errorText, o);
        if (r == ResultUserBreak) {
            finish(o);
            return o;
        }
        // A device that does not know 174 says so with the invalid-command bit.
        if (r == ResultStatus && o.statusBytes.size() == 6 && (quint8(o.statusBytes.at(0)) & 0x02) && c.model)
            data->learned.noOwnErrorTexts = true;
        // For code 12 the key is "12,", and an answer of "12,No SIM" gives "No SIM". When the key
        // is not found, or the device has no texts of its own, the bare number is shown.
        const QByteArray key = QByteArray::number(code) + ',';
        const int at = o.answer.indexOf(key);
        if (c.model && c.model->ownErrorTexts && !data->learned.noOwnErrorTexts && o.answered() && at >= 0)
            override = c.decode(tbl::beforeNul(o.answer.mid(at + key.size())));
        else
            override = QString::number(code);
    }
    // Asked even when "T" reported an error, so that whatever the device still knows is shown.
    const quint16 s = session.run(DeviceRequest(cmd::Gsm, "S"), o);
    if (s == ResultUserBreak) {
        finish(o);
        return o;
    }
    if (o.answered())
        takeSAnswer(c, o.answer, data);
    // The status tells of "T", or of the error the device reported.
    const int sent = o.sent;
    // Restores the outcome of "T" but keeps the later count of what was sent; the reported error
    // then replaces its text.
    o = tOutcome;
    o.sent = sent;
    if (!override.isEmpty())
        o.text = override;
    return o;
}

} // namespace settings
