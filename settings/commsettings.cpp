/*
 * Decides which communication parameters a device shows, reads and writes, and runs those
 * sequences over a session. commLayout builds the lists from the country's layout and the model's
 * capabilities, and the other functions follow them. A read fills CommValues and marks what the
 * device really gave as known; commWriteRefusal and writeCommSettings look at that mark, so an
 * unread parameter is neither checked nor sent. The refusal check belongs before the write, which
 * does not test for a missing APN itself.
 */
#include "settings/commsettings.h"

#include "catalogue/ecrfirmpars.h"
#include "catalogue/oneof.h"
#include "link/commands.h"
#include "tables/rowcodec.h"

#include <QCoreApplication>

namespace settings {

namespace {

// The same name stands in Texts and in the QT_TRANSLATE_NOOP marks below; the three must agree, or
// texts are collected under one context and looked up under another.
constexpr const char *context = "GprsSettingsDialog";
// The dialog's own context, where the program looks its texts up.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(GprsSettingsDialog)
};

// The numbers must stay unique, because commField returns the first match. readOnly keeps a field
// out of the write list built in commLayout, and masked marks its write request as secret.
const CommField fields[] = {
    {3, QT_TRANSLATE_NOOP("GprsSettingsDialog", "Server IP"), 32, false, false},
    {4, QT_TRANSLATE_NOOP("GprsSettingsDialog", "Server Port"), 32, false, false},
    {8, QT_TRANSLATE_NOOP("GprsSettingsDialog", "GPRS APN"), 64, false, false},
    {10, QT_TRANSLATE_NOOP("GprsSettingsDialog", "GPRS Username"), 64, false, false},
    {11, QT_TRANSLATE_NOOP("GprsSettingsDialog", "GPRS Password"), 64, true, false},
    {12, QT_TRANSLATE_NOOP("GprsSettingsDialog", "DNS1"), 32, false, false},
    {13, QT_TRANSLATE_NOOP("GprsSettingsDialog", "DNS2"), 32, false, false},
    {48, QT_TRANSLATE_NOOP("GprsSettingsDialog", "DHCP"), 1, false, false},
    {49, QT_TRANSLATE_NOOP("GprsSettingsDialog", "Device IP"), 32, false, false},
    {50, QT_TRANSLATE_NOOP("GprsSettingsDialog", "Device Mask"), 32, false, false},
    {51, QT_TRANSLATE_NOOP("GprsSettingsDialog", "Device Gateway"), 32, false, false},
    {52, QT_TRANSLATE_NOOP("GprsSettingsDialog", "MAC"), 128, false, true},
    {53, QT_TRANSLATE_NOOP("GprsSettingsDialog", "WiFi SSID"), 32, false, false},
    {54, QT_TRANSLATE_NOOP("GprsSettingsDialog", "WiFi Password"), 256, true, false},
    {55, "Comm.channel (0-GPRS, 1-WiFi)", 5, false, false},
    {64, QT_TRANSLATE_NOOP("GprsSettingsDialog", "Volume of data to the revenue server"), 2, false, false},
    {65, QT_TRANSLATE_NOOP("GprsSettingsDialog", "Interface Type"), 5, false, false},
    {66, QT_TRANSLATE_NOOP("GprsSettingsDialog", "Token"), 10, true, false},
    {67, QT_TRANSLATE_NOOP("GprsSettingsDialog", "ReqID"), 10, false, true},
    {68, QT_TRANSLATE_NOOP("GprsSettingsDialog", "Device ID"), 10, false, false},
    {cmd::UnsentReceipts, QT_TRANSLATE_NOOP("GprsSettingsDialog", "First Not Send Receipt No"), 512, false, true},
};

bool eurFirmware(const DeviceContext &c)
{
    return c.has(Capability::EuroServerSettings);
}

// The country's layout, as the model takes it: the Czech layout is the R64's
// (the other Czech models have the basic one), and the Kazakh models with
// WiFi take the WiFi variant of the Kazakh layout.
CommLayoutKind layoutKind(const DeviceContext &c)
{
    // The profile knows only the country, so the model's capabilities correct its choice here. A
    // kind that neither test touches is used as the profile gives it.
    const CommLayoutKind kind = c.profile().commLayout;
    if (kind == CommLayoutKind::Czech && !c.has(Capability::CzechCommLayout))
        return CommLayoutKind::Basic;
    if (kind == CommLayoutKind::KazakhLan && c.has(Capability::WifiCommLayout))
        return CommLayoutKind::KazakhWifi;
    return kind;
}

QString captionOf(const CommField &f)
{
    // The Kenyan channel switch keeps its caption in every language.
    if (f.number == 55)
        return QString::fromLatin1(f.caption);
    return Texts::tr(f.caption);
}

} // namespace

const CommField *commField(int number)
{
    // The pointer leads into the static table, so callers may keep it and must not free it.
    for (const CommField &f : fields)
        if (f.number == number)
            return &f;
    return nullptr;
}

QString commFieldCaption(int number)
{
    const CommField *f = commField(number);
    // A number without a field is named by its digits, so an error text still has something to
    // show.
    return f ? captionOf(*f) : QString::number(number);
}

CommLayout commLayout(const DeviceContext &c)
{
    using R = CommRow;
    CommLayout l;
    l.kind = layoutKind(c);

    // The order in reads is the order on the line, and the write list inherits it; rows only says
    // what is visible. A kind without a case here would end up with both lists empty.
    switch (l.kind) {
    case CommLayoutKind::Basic:
        l.reads = {8};
        l.rows = {R::Apn};
        break;
    case CommLayoutKind::Georgia:
        l.reads = {8, 10, 11, 12, 13};
        l.rows = {R::Apn, R::Gprs, R::Dns};
        break;
    case CommLayoutKind::Czech:
        l.reads = {8, 10, 11, 3, 4, 65, 53, 54};
        l.rows = {R::Apn, R::Gprs, R::Wifi, R::Server, R::InterfaceType};
        break;
    case CommLayoutKind::KazakhWifi:
        l.reads = {8, 10, 11, 3, 4, 68, 66, 67, 65, 53, 54};
        l.rows = {R::Apn, R::Gprs, R::Wifi, R::Server, R::Server2, R::InterfaceType};
        l.interfaceToolTip = QStringLiteral("0 - GPRS, 1 - WiFi");
        break;
    case CommLayoutKind::KazakhLan:
        l.reads = {8, 10, 11, 3, 4, 68, 66, 67, 48, 65, 49, 50, 51, 52};
        l.rows = {R::Dhcp, R::Device, R::Mac, R::Apn, R::Gprs, R::Server, R::Server2, R::InterfaceType};
        l.interfaceToolTip = QStringLiteral("0 - GPRS, 1 - LAN");
        break;
    case CommLayoutKind::Kenya:
        l.reads = {8, 55, 53, 54};
        l.rows = {R::Apn, R::Wifi, R::InterfaceType};
        break;
    case CommLayoutKind::Tanzania:
        l.reads = {8, 10, 11, 3, 4};
        l.rows = {R::Apn, R::Gprs, R::Server};
        break;
    }
    // This has to come after the switch: it replaces the country's read list but only adds to its
    // rows. It also has to come before the write list is derived, which then holds just the APN
    // and the volume, the receipt number being read-only.
    if (eurFirmware(c)) {
        l.eurMode = true;
        l.reads = {8, volumeParameter, cmd::UnsentReceipts};
        l.rows << R::Volume << R::FirstUnsent;
    }
    // The write list is the read list without its read-only fields. For KazakhLan, 67 and 52 drop
    // out, so 14 reads leave 12 writes.
    for (int n : l.reads) {
        const CommField *f = commField(n);
        if (f && !f->readOnly)
            l.writes << n;
    }
    l.apnRequired = !c.has(CountryFact::ApnOptional);
    // hasDevice() is tested first, so that c.model is followed only when there is a device.
    l.serviceModeHint = c.hasDevice() && c.model->ident.fiscalized && c.has(Capability::CommParamsInServiceMode);
    return l;
}

FieldOutcome readCommSettings(DeviceSession &session, const DeviceContext &c, const CommLayout &layout,
                              CommValues *values)
{
    // A cleared form: empty fields, the DHCP box unchecked.
    values->clear();
    // Every parameter of the layout gets an entry before the first request. After an early stop,
    // the ones never asked for are thus present, unread and empty.
    for (int n : layout.reads)
        (*values)[n].setNotRead(n == dhcpParameter ? QStringLiteral("0") : QString());
    FieldOutcome o;
    QString failed;
    // One outcome serves all requests, so after the loop it holds the last one. An answer from
    // which parameterValue gets no value does not end the loop; that parameter just stays unread
    // and the next one is asked for.
    for (int n : layout.reads) {
        const QString caption = commFieldCaption(n);
        if (n == cmd::UnsentReceipts) {
            session.run(DeviceRequest(cmd::UnsentReceipts), o);
            // The whole answer is the value here, unlike command 188, where parameterValue has to
            // extract it first.
            if (o.answered())
                (*values)[n].setRead(c.decode(o.answer));
        } else {
            session.run(DeviceRequest(cmd::CommParameters, readRequest(n)), o);
            QByteArray value;
            if (o.answered() && parameterValue(o.answer, &value)) {
                const QString text = c.decode(value);
                if (n == dhcpParameter) {
                    (*values)[n].setRead(text == QLatin1String("1") ? QStringLiteral("1") : QStringLiteral("0"));
                } else if (n == volumeParameter) {
                    bool ok = false;
                    // "50" is taken as read; "51", "0" or a text that is no number leaves the
                    // volume unread, so it does not count as known for a later write.
                    const int v = text.toInt(&ok);
                    // Outside the slider's range the slider stays where it is.
                    if (ok && v >= volumeMinimum && v <= volumeMaximum)
                        (*values)[n].setRead(QString::number(v));
                } else {
                    (*values)[n].setRead(text);
                }
            }
        }
        // A parameter the device did not give shows "---"; the APN, the
        // DHCP box, the volume and the receipt number keep their cleared state.
        FieldValue &field = (*values)[n];
        // This runs before the check for a missing answer, so the parameter at which the reading
        // stops is marked as well.
        if (!field.known && !isOneOf(n, {apnParameter, dhcpParameter, volumeParameter, cmd::UnsentReceipts}))
            field.setNotRead();
        if (!o.answered()) {
            failed = caption;
            break;
        }
    }
    // The caption is still empty when every parameter was answered.
    finish(o, failed);
    return o;
}

QString commWriteRefusal(const CommLayout &layout, const CommValues &values, const QString &getCaption,
                         bool *messageBox)
{
    *messageBox = false;
    // One known value among the writable ones is enough to go on. Read-only values do not count,
    // since they give nothing to send.
    bool anyKnown = false;
    for (int n : layout.writes)
        anyKnown = anyKnown || values.value(n).known;
    if (!anyKnown)
        return readFirstText(context, getCaption);
    // An unread APN passes, because the write skips it and the device keeps its own. Only a known
    // and empty one is refused; a text of blanks is not empty and passes too.
    const FieldValue apn = values.value(apnParameter);
    if (layout.apnRequired && apn.known && apn.text.isEmpty()) {
        *messageBox = true;
        return Texts::tr("Please, enter data in required fields.");
    }
    return QString();
}

FieldOutcome writeCommSettings(DeviceSession &session, const DeviceContext &c, const CommLayout &layout,
                               const CommValues &values)
{
    FieldOutcome o;
    // Every request is made and checked before the first is sent: a value
    // that no frame can carry refuses the whole set, so the device never
    // keeps half of it.
    struct Write
    {
        QString caption;
        DeviceRequest request;
    };
    QList<Write> writes;
    for (int n : layout.writes) {
        // A number missing from the map yields a default FieldValue instead of adding an entry.
        const FieldValue v = values.value(n);
        if (!v.known)
            continue;
        const QString caption = commFieldCaption(n);
        // The value exactly as it stands: commas, blanks and all.
        DeviceRequest request(cmd::CommParameters, writeRequest(n, c.encode(v.text)));
        // The limit is compared with the complete request data after encoding, so it counts bytes,
        // not the characters of the input field.
        if (request.data.size() > maxCommandData) {
            refuse(o, ResultInput, caption, tooLongText(context, caption, valueRoom(n)));
            return o;
        }
        // A password or token stays out of the day's log.
        const CommField *f = commField(n);
        request.secret = f && f->masked;
        writes.append({caption, request});
    }
    QString failed;
    for (const Write &w : writes) {
        // Any result but 0 ends the writing, even one that came with an answer, whereas the read
        // sequence goes on as long as the device answers. Parameters sent before that point are
        // not restored here.
        if (session.run(w.request, o) != 0) {
            failed = w.caption;
            break;
        }
    }
    finish(o, failed);
    // The hint is appended after finish has run, to the text the outcome carries by then.
    if (o.result == ResultNotAllowed && layout.serviceModeHint)
        o.text += QLatin1Char(' ') + Texts::tr("Check if service jumper is put and device is in 'Service' mode.");
    return o;
}

} // namespace settings
