/*
 * Reads, checks and writes a device's Bluetooth device type, RS232 choice, linked payment and MAC,
 * and sends single terminal operations. peripheralModel decides what applies to the device, and a
 * step it rules out sends no request. The requests of one run share a FieldOutcome, and the first
 * that fails ends the run under the name of its field. readPaymentChoices fetches the payments and
 * paymentChoices picks the proposed entry, both on a read and after a successful link.
 */
#include "settings/peripherals.h"

#include <QRegularExpression>

#include "catalogue/ecrfirmpars.h"
#include "document/editors/cellrules.h"
#include "link/commands.h"
#include "tables/commparams.h"
#include "tables/paymentcodecs.h"
#include "tables/rowcodec.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace settings {

const QString myPosName = QStringLiteral("myPOS");

namespace {

constexpr const char *context = "BarcodeScannerSettingsDialog";
// The dialog's own context, where the program looks its texts up.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(BarcodeScannerSettingsDialog)
};
constexpr int deviceTypeParameter = 46;
constexpr int macParameter = 48;

// The fixed titles of the dialog's groups, which the messages quote.
const QString deviceTypeTitle = QStringLiteral("Bluetooth Device Type");
const QString rs232Title = QStringLiteral("RS232 Interface");

QString macCaption()
{
    return QStringLiteral("MAC");
}

} // namespace

PeripheralModel peripheralModel(const DeviceContext &c)
{
    PeripheralModel m;
    // Parameter 48 is the Bluetooth MAC wherever its name says so.
    m.macOffered = tbl::commParamName(macParameter, c.country).startsWith(QLatin1String("Bluetooth MAC"));
    // The firmware that pairs a scanner or terminal is the catalogue's to know.
    m.deviceTypeSupported = c.has(Capability::MyPosTerminal);
    m.rs232Hidden = m.deviceTypeSupported && c.has(Capability::NoRs232Port);
    // rs232Parameter stays 0 for a hidden port or a country without the parameter, and the read
    // and write take 0 as nothing to send.
    if (m.deviceTypeSupported && !m.rs232Hidden && c.has(CountryFact::Rs232DeviceParameter))
        m.rs232Parameter = c.has(Capability::Rs232OnParameter14) ? 14 : 15;
    return m;
}

PaymentChoices paymentChoices(const QList<PaymentEntry> &entries)
{
    PaymentChoices p;
    p.entries = entries;
    const PaymentEntry *local = nullptr;
    const PaymentEntry *myPos = nullptr;
    for (const PaymentEntry &e : entries) {
        if (e.rate == QLatin1String("0.000"))
            local = &e;
        // A prefix is enough, so 'myPOS 2' counts too; with several matches the last one is kept,
        // as it is for the rate 0.000.
        if (e.name.startsWith(myPosName)) {
            myPos = &e;
            ++p.myPosCount;
        }
    }
    p.label = myPos ? Texts::tr("linked to payment") : Texts::tr("payment to be changed to '%1'").arg(myPosName);
    const PaymentEntry *wanted = myPos ? myPos : local;
    if (wanted) {
        for (int i = 0; i < entries.size(); ++i)
            if (entries.at(i).text == wanted->text) {
                p.current = i;
                break;
            }
        p.linked = myPos != nullptr;
    } else {
        // No candidate: the last entry is proposed, and an empty list gives 0 - 1 = -1, which
        // means none.
        p.current = int(entries.size()) - 1;
    }
    if (!p.linked)
        p.info = Texts::tr("One %1 payment will be programmed at the chosen by you position.").arg(myPosName);
    else if (p.myPosCount <= 1)
        p.info = Texts::tr("One %1 payment was programmed at the chosen by you position.").arg(myPosName);
    else
        p.info = Texts::tr("%1 %2 payments were programmed.").arg(p.myPosCount).arg(myPosName);
    return p;
}

bool readPaymentChoices(DeviceSession &session, FieldOutcome &outcome, const DeviceContext &c, PaymentChoices *choices)
{
    QList<PaymentEntry> entries;
    bool complete = true;
    for (int n = 1; n <= 4; ++n) {
        session.run(DeviceRequest(cmd::Payments, readRequest(n)), outcome);
        if (!outcome.answered()) {
            finish(outcome, Texts::tr("Payment %1").arg(n));
            complete = false;
            break;
        }
        AnswerFields fields;
        // An answer that does not parse is left out without failing the read, so list index and
        // payment number can differ: without payment 2, payment 3 sits at index 1.
        // PaymentEntry::number holds the device's own number.
        if (!tbl::parsePaymentsAnswer(c, outcome.answer, fields))
            continue;
        PaymentEntry e;
        e.number = tbl::beforeNul(fields[0]).trimmed().toInt();
        e.name = c.decode(tbl::beforeNul(fields[1]));
        e.rate = c.decode(tbl::beforeNul(fields[2]));
        const QString tag = c.decode(tbl::beforeNul(fields[3]));
        e.text = c.decode(tbl::beforeNul(fields[0])) + QLatin1Char(' ') + e.name + QLatin1Char(' ')
            + Texts::tr("Tag Num to NAP") + QStringLiteral(": ") + doc::paymentTagText(tag);
        entries.append(e);
    }
    // The lists show what was read before a failure.
    *choices = paymentChoices(entries);
    return complete;
}

FieldOutcome readPeripherals(DeviceSession &session, const DeviceContext &c, const PeripheralModel &model,
                             PeripheralValues *values)
{
    FieldOutcome o;
    QByteArray value;
    if (model.deviceTypeSupported) {
        // Reset first, so that a read that stops early leaves no values of an earlier one in these
        // fields.
        values->device = BluetoothDevice::None;
        values->rs232 = -1;
        values->payments = PaymentChoices();
        session.run(DeviceRequest(cmd::CommParameters, readRequest(deviceTypeParameter)), o);
        if (!o.answered()) {
            finish(o, deviceTypeTitle);
            return o;
        }
        // Only the number 1 means the terminal; other text, even one that is no number, counts as
        // a scanner. Without a value the device stays None, which a write skips.
        if (parameterValue(o.answer, &value))
            values->device = value.trimmed().toInt() == 1 ? BluetoothDevice::MyPos : BluetoothDevice::Scanner;
        if (model.rs232Parameter) {
            session.run(DeviceRequest(cmd::SystemParameters, readRequest(model.rs232Parameter)), o);
            if (!o.answered()) {
                finish(o, rs232Title);
                return o;
            }
            if (parameterValue(o.answer, &value)) {
                const int v = value.trimmed().toInt();
                // Values outside 1 to 4 show as 0, so 7 or text that is no number becomes 0, while
                // -1 stays when no value came.
                values->rs232 = v >= 1 && v <= 4 ? v : 0;
            }
        }
        if (!readPaymentChoices(session, o, c, &values->payments))
            return o;
    }
    if (model.macOffered) {
        // The mark stands until a value arrives; macRead then tells a real MAC from the mark,
        // which must not be sent to the device.
        values->mac = notReadText;
        values->macRead = false;
        values->macTyped = false;
        session.run(DeviceRequest(cmd::CommParameters, readRequest(macParameter)), o);
        if (o.answered() && parameterValue(o.answer, &value)) {
            values->mac = c.decode(value);
            values->macRead = true;
        }
        finish(o, macCaption());
        return o;
    }
    finish(o);
    return o;
}

QString peripheralWriteRefusal(const PeripheralModel &model, const PeripheralValues &values, const QString &getCaption)
{
    // A MAC typed over the "not read" mark is the user's own and may go out.
    const bool macKnown = values.macRead || values.macTyped;
    // An unread MAC or an empty payment list means the device's present state is not known, so the
    // user is asked to read first.
    if ((model.macOffered && !macKnown) || (model.deviceTypeSupported && values.payments.entries.isEmpty()))
        return readFirstText(context, getCaption);
    // Only a MAC marked as typed is checked; one just read from the device is written back in the
    // form it came.
    if (model.macOffered && values.macTyped && !macTextValid(values.mac))
        return Texts::tr("The MAC address takes hexadecimal digits only, at most 12.");
    return QString();
}

bool macTextValid(const QString &mac)
{
    // The anchors make the whole text count: '00:1A' fails for its colon and empty text for its
    // length.
    static const QRegularExpression hex(QStringLiteral("^[0-9A-Fa-f]{1,12}$"));
    return hex.match(mac).hasMatch();
}

FieldOutcome writePeripherals(DeviceSession &session, const DeviceContext &c, const PeripheralModel &model,
                              PeripheralValues *values, int paymentNumber)
{
    FieldOutcome o;
    // The refusal is worked out again here, so this function does not rely on its caller having
    // asked.
    const QString refusal = peripheralWriteRefusal(model, *values, QString());
    if (!refusal.isEmpty()) {
        refuse(o, ResultInput, QString(), refusal);
        return o;
    }
    if (model.deviceTypeSupported) {
        if (!model.rs232Hidden) {
            const int v = values->rs232;
            // Checked before the first request, so nothing has reached the device when this pair
            // or a missing choice is refused.
            if (v == 3 && values->device == BluetoothDevice::MyPos) {
                refuse(o, ResultInput, rs232Title,
                       Texts::tr("Select either '%1' or '%2' for '%3'.").arg(deviceTypeTitle, rs232Title, myPosName));
                return o;
            }
            if (v < 0 || v > 4) {
                refuse(o, ResultInput, rs232Title, Texts::tr("Please select some '%1'.").arg(rs232Title));
                return o;
            }
            // The steps go out one after another and are not undone: a failure later on leaves the
            // earlier ones in the device.
            if (model.rs232Parameter
                && session.run(
                       DeviceRequest(cmd::SystemParameters, writeRequest(model.rs232Parameter, QByteArray::number(v))),
                       o)
                    != 0) {
                finish(o, rs232Title);
                return o;
            }
        }
        // None leaves both the device type and the payment link as they are.
        if (values->device != BluetoothDevice::None) {
            const bool myPos = values->device == BluetoothDevice::MyPos;
            const DeviceRequest type(cmd::CommParameters, writeRequest(deviceTypeParameter, myPos ? "1" : "0"));
            if (session.run(type, o) != 0) {
                finish(o, deviceTypeTitle);
                return o;
            }
            if (myPos) {
                if (paymentNumber < 1) {
                    refuse(o, ResultInput, Texts::tr("Payment"),
                           Texts::tr("Please, select a payment to be overwritten to") + QStringLiteral(" '") + myPosName
                               + QStringLiteral("'."));
                    return o;
                }
                // For payment 2 the request is 'P2,myPOS', a tab, '1.000', a tab and '7'; only the
                // name goes through the device's encoding.
                const QByteArray data =
                    "P" + QByteArray::number(paymentNumber) + ',' + c.encode(myPosName) + "\t1.000\t7";
                const QString field = Texts::tr("Payment %1").arg(paymentNumber);
                // Only 0 links the payment; a status error leaves it unsure.
                if (session.run(DeviceRequest(cmd::Payments, data), o) != 0) {
                    finish(o, field);
                    return o;
                }
                // Reading again lets paymentChoices find the new name and mark the list as linked;
                // on a failure the outcome already holds the text.
                if (!readPaymentChoices(session, o, c, &values->payments))
                    return o;
            }
        }
    }
    if (model.macOffered)
        session.run(DeviceRequest(cmd::CommParameters, writeRequest(macParameter, c.encode(values->mac))), o);
    finish(o, macCaption());
    return o;
}

FieldOutcome terminalOperation(DeviceSession &session, const QByteArray &operation)
{
    FieldOutcome o;
    if (session.run(DeviceRequest(cmd::Service, operation), o) == 0) {
        // The reply counts up to its first NUL and is taken as Latin-1, without the device's own
        // decoding.
        o.text = QString::fromLatin1(tbl::beforeNul(o.answer));
        return o;
    }
    finish(o, Texts::tr("Terminal"));
    return o;
}

} // namespace settings
