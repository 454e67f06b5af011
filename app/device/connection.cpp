/*
 * Runs the connection dialog's work without widgets: it fills a view structure and calls optional
 * callbacks, and the dialog displays the result. initialize() prepares the lists and ports;
 * connectAndIdentify() then settles model, port and baud rate, opens the link and matches the
 * device's answer to a slot. readDeviceInfo() gathers what the device tells in the session's own
 * members and in the view. The slot's model takes over these data only in applyDeviceInfo(), which
 * accept() calls, so a reading that is not accepted leaves the model's record and limits alone.
 */
#include "app/device/connection.h"
#include "link/ui/promptquestions.h"

#include "app/device/identify.h"
#include "app/shellstate.h"
#include "catalogue/countries.h"
#include "catalogue/countryprofile.h"
#include "catalogue/countryrules.h"
#include "catalogue/devicecodec.h"
#include "link/answerfields.h"
#include "link/commands.h"
#include "link/linkfeedback.h"
#include "link/linkstate.h"
#include "link/prompts.h"
#include "link/resultcodes.h"
#include "link/wserial.h"

#include <QCoreApplication>
#include <algorithm>

namespace {

// Looked up under the connection settings dialog's context, which shows them.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(SettingsDialog)
};

// ResultStatus counts as an answer too, so the data that came with it are still used.
bool answered(quint16 result)
{
    return result == 0 || result == ResultStatus;
}

// The pattern may match anywhere in the text unless it is anchored itself. An invalid pattern
// finds nothing.
bool patternFinds(const CEcrFirmPars &model, const QString &text)
{
    const QRegularExpression pattern = model.idPattern();
    return pattern.isValid() && pattern.match(text).hasMatch();
}

// Latin-1 steps in while the device context has no codec, so the result can be used at once by
// deviceText() and deviceBytes().
const DeviceCodec *textCodec(ShellState &shell)
{
    const DeviceCodec *codec = shell.deviceContext().codec;
    return codec ? codec : latin1DeviceCodec();
}

// Text ends at the first NUL: the bytes "AB", NUL, "CD" give "AB". Without a NUL all bytes are
// decoded.
QString deviceText(ShellState &shell, const QByteArray &bytes)
{
    const int nul = bytes.indexOf('\0');
    return textCodec(shell)->toUnicode(nul < 0 ? bytes : bytes.left(nul));
}

QByteArray deviceBytes(ShellState &shell, const QString &text)
{
    return textCodec(shell)->fromUnicode(text);
}

// Turns a device's field into a number that fits the row's range. For the printer line, 0 to 255,
// "48" gives 48, "300" gives 255, and an empty or non-numeric field gives 0. Clamping is done in
// 64 bits, before the cast to int, so a large number cannot wrap round.
int boundedField(const QByteArray &field, int row)
{
    bool ok = false;
    const qulonglong value = field.trimmed().toULongLong(&ok);
    const LimitRange range = limitRange(row);
    if (!ok)
        return std::max(0, range.low);
    return int(std::min<qulonglong>(std::max<qulonglong>(value, qulonglong(range.low)), qulonglong(range.high)));
}

QString fiscalText(bool fiscalized)
{
    return fiscalized ? Texts::tr("Fiscalized") : Texts::tr("Not Fiscalized");
}

} // namespace

// Lets the link report progress as text: each message replaces the view's status text and
// refreshes the dialog at once. The session creates and holds the sink, and the pointer back to it
// is not owned.
class ConnectionSession::StatusSink : public TextSink
{
public:
    explicit StatusSink(ConnectionSession *s) : session(s) {}
    void setText(const QString &text) override
    {
        session->view.statusText = text;
        session->update();
    }
    ConnectionSession *session;
};

// A country may put its own name on the tax number row; the other rows have one name for all. A
// row outside the table gives an empty text.
QString infoRowName(int row, Country country)
{
    // Indexed by InfoRow, so the order here must follow that enumeration. QT_TRANSLATE_NOOP only
    // marks the texts for translation; the lookup happens at the return, in the same context.
    static const char *const names[InfoRow::Count] = {
        QT_TRANSLATE_NOOP("SettingsDialog", "Device Number"),
        QT_TRANSLATE_NOOP("SettingsDialog", "FM Number"),
        QT_TRANSLATE_NOOP("SettingsDialog", "Vat Number"),
        QT_TRANSLATE_NOOP("SettingsDialog", "Firmware Version"),
        QT_TRANSLATE_NOOP("SettingsDialog", "Firmware Modification"),
        QT_TRANSLATE_NOOP("SettingsDialog", "Firmware Checksum"),
        QT_TRANSLATE_NOOP("SettingsDialog", "Status"),
        QT_TRANSLATE_NOOP("SettingsDialog", "Printer Line Length"),
        QT_TRANSLATE_NOOP("SettingsDialog", "Comment Line Length"),
        QT_TRANSLATE_NOOP("SettingsDialog", "Names Length"),
        QT_TRANSLATE_NOOP("SettingsDialog", "Payment Names Length"),
        QT_TRANSLATE_NOOP("SettingsDialog", "Departments Count"),
        QT_TRANSLATE_NOOP("SettingsDialog", "PLU Codes Count"),
        QT_TRANSLATE_NOOP("SettingsDialog", "Operators Count"),
        QT_TRANSLATE_NOOP("SettingsDialog", "Taxes Count"),
        QT_TRANSLATE_NOOP("SettingsDialog", "First Tax Is Editable"),
        QT_TRANSLATE_NOOP("SettingsDialog", "First Non-Editable Tax"),
        QT_TRANSLATE_NOOP("SettingsDialog", "Payments Count"),
        QT_TRANSLATE_NOOP("SettingsDialog", "Fuels Count"),
        QT_TRANSLATE_NOOP("SettingsDialog", "Graphic Logo Width"),
        QT_TRANSLATE_NOOP("SettingsDialog", "Graphic Logo Height"),
    };
    if (row < 0 || row >= InfoRow::Count)
        return QString();
    const CountryText &taxNumber = countryProfile(country).taxNumberRowName;
    if (row == InfoRow::TaxNumber && taxNumber.source)
        return shownText(taxNumber, "SettingsDialog");
    return Texts::tr(names[row]);
}

QStringList baudItems()
{
    QStringList items;
    for (int rate : baudRates)
        items << QString::number(rate);
    return items;
}

// Finds the country by its name, because the list is sorted by name and its positions are not
// country codes. Gives -1 for a code outside the table and for a country that is not in the list.
int countryListPosition(const QStringList &countryItems, Country countryId)
{
    const int code = countryCode(countryId);
    if (code < 0 || code >= countryCount)
        return -1;
    return int(countryItems.indexOf(countryTable().at(code).name));
}

// A combo box needs a valid item, so "not found" becomes the first one. Code that has to tell the
// two apart uses countryListPosition().
int countryComboIndex(const QStringList &countryItems, Country countryId)
{
    return std::max(0, countryListPosition(countryItems, countryId));
}

// The bounds that boundedField() applies to the sizes a device reports. Rows without a case of
// their own accept any int from 0 up.
LimitRange limitRange(int row)
{
    switch (row) {
    case InfoRow::PrinterLine:
    case InfoRow::CommentLine:
    case InfoRow::NamesLength:
    case InfoRow::PaymentNamesLength: return {0, 255};
    case InfoRow::Departments: return {0, 9999};
    case InfoRow::Articles: return {0, 10000000};
    case InfoRow::Operators: return {0, 999};
    case InfoRow::Taxes: return {0, 26};
    case InfoRow::Payments: return {0, 99};
    case InfoRow::Fuels: return {0, 999};
    case InfoRow::LogoWidth:
    case InfoRow::LogoHeight: return {0, 4096};
    default: return {0, std::numeric_limits<int>::max()};
    }
}

// Sizes for models with Capability::FixedLimits, which are not asked for their tables. The fuel
// count, the tax number and the fiscal status are not touched.
void setTolviLimits(CEcrLimits &l)
{
    l.prnline = 28;
    l.cmtline = 28;
    l.namelen = 28;
    l.paymslen = 14;
    l.deptscnt = 99;
    l.artcscnt = 30000;
    l.operscnt = 20;
    l.taxescnt = 8;
    l.firsttaxedit = 0;
    l.firstnonedittax = QStringLiteral("A");
    l.paymscnt = 5;
    l.grlogo_w = 0;
    l.grlogo_h = 0;
}

// Stores its arguments and creates the sink, no more; lists and ports stay unfilled until
// initialize().
ConnectionSession::ConnectionSession(ShellState &shell, const QString &name, bool start, PortScanner *s)
    : deviceName(name), startMode(start), scanner(s), m_shell(shell), m_sink(std::make_shared<StatusSink>(this))
{
}

// The session keeps ownership, so the pointer must not outlive it.
TextSink *ConnectionSession::statusSink()
{
    return m_sink.get();
}

void ConnectionSession::update()
{
    if (refresh)
        refresh();
}

// Fills the view from the shell's slots. The model list gets one item for each slot in slot order,
// and applyDeviceInfo() relies on that when it turns item i into slot i + 1.
void ConnectionSession::initialize()
{
    baudIndex = 5;
    view.baudItem = 5;
    view.modelItems.clear();
    for (const CDeviceSlot &slot : m_shell.deviceSlots())
        view.modelItems << modelListName(slot.model.modelName());
    view.modelItem = 0;

    // Language 0 comes first, then the language of each country among the slots, without repeats.
    // A negative language means that the country adds none.
    view.languageItems = QStringList{languageName(0)};
    QStringList countries;
    for (const CDeviceSlot &slot : m_shell.deviceSlots()) {
        const QString country = countryName(slot.model.country);
        if (countries.contains(country))
            continue;
        countries << country;
        const int language = countryProfile(slot.model.country).language;
        if (language >= 0 && !view.languageItems.contains(languageName(language)))
            view.languageItems << languageName(language);
    }
    const int found = view.languageItems.indexOf(languageName(m_shell.languageIndex()));
    if (found >= 0)
        languageItem = found;
    // Sorted only after the loop, so the languages keep the order of the slots while the countries
    // are shown by name.
    std::sort(countries.begin(), countries.end());
    view.countryItems = countries;

    for (int r = 0; r < InfoRow::Count; ++r)
        view.info[r] = InfoCell();

    // The second entry is preselected if the language in force stands beyond the first, or if the
    // first slot's country asks for it. With a single language in the list the first is taken in
    // either case.
    const bool second = found >= 1 || countryProfile(m_shell.firstSlotCountry()).has(CountryFact::LanguagePreselected);
    view.languageItem = second && view.languageItems.size() > 1 ? 1 : 0;

    fillPortCombo(true);

    // A given device name picks the first slot whose model name it contains; the rest of the name
    // may be anything.
    if (!deviceName.isEmpty()) {
        for (int s = 0; s < m_shell.deviceSlots().size(); ++s) {
            if (deviceName.contains(m_shell.deviceSlots().at(s).model.modelName())) {
                m_shell.setCurrentDeviceSlot(s + 1);
                break;
            }
        }
    }
}

// Rebuilds the port list from a scan. The scan callback has precedence over the scanner's own
// scanKnownDevices(), and with neither the scan counts as finished.
void ConnectionSession::fillPortCombo(bool showProgress)
{
    view.portItems.clear();
    view.portItem = -1;
    update();
    portIndex = -1;
    const bool finished = scan ? scan(showProgress) : (scanner ? scanner->scanKnownDevices(nullptr) : true);
    // Set here but not cleared: while it stands, connectAndIdentify() opens no port.
    // readFromDevice() resets it before a new attempt.
    if (!finished)
        scanStopped = true;
    if (scanner)
        for (const FoundPort &port : scanner->foundPorts)
            view.portItems << port.portName;
    // With no port found the field becomes editable, and the port stored in the selected slot, if
    // there is one, is offered as its text.
    if (view.portItems.isEmpty()) {
        view.portEditable = true;
        if (const CDeviceSlot *slot = m_shell.selectedDeviceSlot(); slot && !slot->portName.isEmpty()) {
            view.portItems << slot->portName;
            view.portItem = 0;
            view.portText = slot->portName;
        }
    } else {
        view.portItem = 0;
    }
}

// First attempt, with the port and baud rate stored in the selected slot. Without a slot the -1
// values tell connectAndIdentify() to use the session's own settings. The port it ends up with is
// not needed here, so the local copy is dropped.
bool ConnectionSession::identifyAtShow()
{
    QString port;
    if (const CDeviceSlot *slot = m_shell.selectedDeviceSlot()) {
        port = slot->portName;
        return connectAndIdentify(true, deviceName, port, slot->baudIndex, slot->blueTooth ? 1 : 0);
    }
    return connectAndIdentify(true, deviceName, port, -1, -1);
}

// Not a plain getter: it runs the whole identification and words the title by its result.
QString ConnectionSession::showTitle(const QString &ownTitle)
{
    return title(ownTitle, identifyAtShow());
}

bool ConnectionSession::chosenCan(Capability c) const
{
    const CEcrFirmPars *chosen = m_shell.chosenModel();
    return chosen && chosen->has(c);
}

QString ConnectionSession::title(const QString &ownTitle, bool found) const
{
    return m_shell.applicationName() + QStringLiteral(" - ")
        + (found ? ownTitle
                 : Texts::tr("Choose 'Communication Port' and 'Baud Rate', then press 'Read from device' button"));
}

// Makes the listed model the shell's selected device. value() gives an empty text for an item
// outside the list, so a missing selection ends in the message and the opened model list.
bool ConnectionSession::takeModelChoice()
{
    view.statusText.clear();
    const QString model = view.modelItems.value(view.modelItem);
    if (model.isEmpty()) {
        view.statusText = Texts::tr("Please, select model (device name).");
        if (openModelList)
            openModelList();
        return false;
    }
    m_shell.setSelectedDeviceName(model);
    return true;
}

// Returns true once a model was chosen and the attempt made, even if no device answered; the
// outcome is in the view and in identified.
bool ConnectionSession::readFromDevice()
{
    scanStopped = false;
    if (!takeModelChoice())
        return false;
    // Ports are scanned for again only if none are known. This must come before portIndex is taken
    // from the view, since the scan resets both.
    if (scanner && scanner->foundPorts.isEmpty())
        fillPortCombo(true);
    portIndex = view.portItem;
    QString port;
    connectAndIdentify(false, QString(), port, -1, -1);
    return true;
}

// The model choice comes first, so a missing one leaves the buttons enabled and the slot
// unchanged.
bool ConnectionSession::accept()
{
    if (!takeModelChoice())
        return false;
    view.buttonsEnabled = false;
    applyDeviceInfo();
    return true;
}

// Negative baud and Bluetooth arguments and an empty port mean "not given", and are then settled
// here. portName is also an output and receives the port used. The return value tells that the
// device was recognised; identified asks for more, namely a slot whose pattern fits the device's
// identification text.
bool ConnectionSession::connectAndIdentify(bool atShow, const QString &givenName, QString &portName, int givenBaud,
                                           int givenBlueTooth)
{
    identified = false;
    countryMismatch = false;
    if (m_shell.deviceSlots().isEmpty())
        return false;
    // Each return below has to enable the buttons again.
    view.buttonsEnabled = false;

    // The model, and the checksum kind its catalogue row gives.
    QString modelName;
    // Stays empty until a source is found. The order is the selected slot when no name was given,
    // then the slot with exactly this model name, then the kind detected earlier, and at last
    // ByteSum.
    std::optional<ChecksumKind> kind;
    if (!givenName.isEmpty()) {
        modelName = givenName;
    } else if (const CDeviceSlot *slot = m_shell.selectedDeviceSlot()) {
        modelName = slot->model.modelName();
        kind = slot->model.checksumKind;
    } else {
        modelName = view.modelItems.value(view.modelItem);
    }
    if (!kind) {
        for (const CDeviceSlot &slot : m_shell.deviceSlots()) {
            if (slot.model.modelName() != modelName)
                continue;
            kind = slot.model.checksumKind;
            break;
        }
    }
    if (!kind)
        kind = m_shell.detectedChecksumKind().value_or(ChecksumKind::ByteSum);
    if (const int item = view.modelItems.indexOf(modelName); item >= 0)
        view.modelItem = item;

    // The port.
    if (!portName.isEmpty()) {
        portIndex = view.portItems.indexOf(portName);
    } else if (portIndex >= 0) {
        // The order for the port is the given one, the one picked in the list, the typed one, and
        // then what the scan found.
        portName = view.portItems.value(portIndex);
    } else if (view.portEditable) {
        portName = view.portText.trimmed();
        // A typed port that the scan did not find is entered as an active one. Without that, the
        // check for a listed port further down would turn it away.
        if (!portName.isEmpty() && scanner && !scanner->find(portName)) {
            FoundPort typed;
            typed.portName = portName;
            typed.baudIndex = 5;
            typed.active = true;
            scanner->foundPorts.append(typed);
        }
    }
    // Nothing given, picked or typed: the first active USB or RFCOMM port is taken, and only
    // without one the first active port of another kind.
    if (portName.isEmpty() && scanner) {
        for (const FoundPort &port : scanner->foundPorts)
            if (port.usbOrRfcomm && port.active) {
                portName = port.portName;
                break;
            }
        if (portName.isEmpty())
            for (const FoundPort &port : scanner->foundPorts)
                if (port.active) {
                    portName = port.portName;
                    break;
                }
    }
    if (portName.isEmpty()) {
        view.statusText = Texts::tr("Please, select COM port.");
        if (openPortList)
            openPortList();
        view.buttonsEnabled = true;
        return false;
    }

    // A given index wins over the session's own. If both are negative the scan decides: index 11
    // for a USB or RFCOMM port, otherwise the index found for the port. A port unknown to the
    // scanner leaves -1, and the attempt ends.
    int baud = givenBaud >= 0 ? givenBaud : baudIndex;
    if (baud < 0) {
        const FoundPort *port = scanner ? scanner->find(portName) : nullptr;
        baud = !port ? -1 : port->usbOrRfcomm ? 11 : port->baudIndex;
        if (baud < 0) {
            view.buttonsEnabled = true;
            return false;
        }
    }
    // Three-valued argument: 0 and 1 are taken as given, a negative value means the view's
    // setting.
    const int blueTooth = givenBlueTooth >= 0 ? givenBlueTooth : (view.blueTooth ? 1 : 0);
    m_shell.setDetectedChecksumKind(kind);
    view.countryItem = countryComboIndex(view.countryItems, m_shell.firstSlotCountry());

    view.statusText = Texts::tr("Connecting to") + QLatin1Char(' ') + portName;
    view.progress = 0;
    view.enabled = false;
    update();

    // Stays 0 if the port is not listed or does not open, so that both cases end in
    // failureDisplay().
    int outcome = 0;
    // Needs a scan that ran to its end and a scanner that knows the port; a session without a
    // scanner opens no link.
    const bool listed = !scanStopped && scanner && scanner->find(portName);
    if (!listed) {
        view.statusText = Texts::tr("Selected COM port (%1) is not active/not be opened.").arg(portName);
    } else {
        // The link lives only in this block and sends its messages to the status text through the
        // sink.
        WSerial link(*kind, nullptr, statusSink());
        link.questions = promptQuestions();
        link.setDevice(m_shell.deviceContext());
        if (link.openPort(portName, baud, blueTooth != 0)) {
            int modelType = -1;
            CEcrIdent deviceIdent;
            QString idText;
            QString infoText;
            outcome = identifyDevice(m_shell.deviceSlots(), &link, &modelType, &deviceIdent, &idText, &infoText,
                                     CancelCheck(), atShow, nct);
            if (outcome == IdentifyResult::Recognised) {
                if (!link.answer.isEmpty())
                    view.progress = 1;
                update();
                int taken = -1;
                // The model asked for is tried first, under its full or its list name, so it wins
                // when the patterns of several models fit the same text. Only the first slot with
                // that name is tested.
                for (int s = 0; s < m_shell.deviceSlots().size(); ++s) {
                    const QString names = m_shell.deviceSlots().at(s).model.modelName();
                    if (names != modelName && modelListName(names) != modelName)
                        continue;
                    if (patternFinds(m_shell.deviceSlots().at(s).model, idText))
                        taken = s;
                    break;
                }
                // Otherwise the first slot whose pattern fits is taken. The loop does not run if
                // the model asked for has already matched.
                for (int s = 0; taken < 0 && s < m_shell.deviceSlots().size(); ++s)
                    if (patternFinds(m_shell.deviceSlots().at(s).model, idText))
                        taken = s;
                if (taken >= 0) {
                    // What could not be read shows in the table; the device
                    // stays identified and can be worked with.
                    readDeviceInfo(&link, deviceIdent, infoText);
                    if (!link.answer.isEmpty())
                        view.progress = 2;
                    identified = true;
                    // taken counts from 0, slot numbers from 1. The switch comes after
                    // readDeviceInfo(), which therefore asks the shell for country and model while
                    // the former slot is still current.
                    m_shell.setCurrentDeviceSlot(taken + 1);
                }
            }
            link.closePort();
        }
    }
    update();
    view.enabled = true;
    // The view is enabled again before either display routine fills it in, and the refresh at the
    // end shows both changes together.
    if (outcome == IdentifyResult::Recognised)
        successDisplay(modelName, portName, baud, blueTooth);
    else
        failureDisplay(outcome);
    view.buttonsEnabled = true;
    update();
    return outcome == IdentifyResult::Recognised;
}

// Brings the lists, lamps and status in line with the connection that worked. The selected slot
// may by now be another than the one asked for, so the model item is set from the slot and not
// from modelName.
void ConnectionSession::successDisplay(const QString &modelName, const QString &port, int baud, int bt)
{
    if (const CDeviceSlot *slot = m_shell.selectedDeviceSlot()) {
        const QString name = modelListName(slot->model.modelName());
        const int item = view.modelItems.indexOf(name);
        if (item >= 0) {
            view.modelItem = item;
            // The device turned out to be a fixed-size model other than the one asked for, and no
            // sizes were shown for it. They are filled in here, and limitsRead lets
            // applyDeviceInfo() store them.
            if (slot->model.has(Capability::FixedLimits) && name != modelName
                && view.info[InfoRow::PrinterLine].value.isEmpty()) {
                setTolviLimits(limits);
                limitsRead = true;
                showLimits();
            }
        }
    }
    // A port that is not in the list gives -1 and leaves the view's item as it was.
    portIndex = view.portItems.indexOf(port);
    if (portIndex >= 0)
        view.portItem = portIndex;
    baudIndex = baud;
    view.baudItem = baud;
    view.blueTooth = bt != 0;
    view.modelLamp = true;
    if (m_shell.currentCountry() != Country::None && slotItem)
        slotItem(m_shell.currentDeviceSlot(), true, false);
    view.connectedLamp = true;
    view.statusText = Texts::tr("Connected to") + QLatin1Char(' ') + port;
}

// Clears what was read and explains the failure. A status text that has already replaced
// "Connecting to" is kept, because it is more precise: the message about an inactive port, for
// example, stays.
void ConnectionSession::failureDisplay(int outcome)
{
    view.connectedLamp = false;
    view.modelLamp = false;
    clearDeviceInfo();
    if (outcome == ResultNoAnswer) {
        view.statusText = Texts::tr("Not responding");
    } else if (outcome == ResultNak) {
        view.statusText = Texts::tr("The device not accept sent data from PC (NAK)");
    } else if (view.statusText.contains(Texts::tr("Connecting to"))) {
        // The firm index is checked against the table first; outside it the message goes without a
        // firm name.
        const QString firm = m_shell.currentFirm() >= 0 && m_shell.currentFirm() < firmCount
            ? firmEntry(m_shell.currentFirm()).fullName
            : QString();
        view.statusText = Texts::tr("Unrecognized model for %1 %2").arg(firm, countryName(m_shell.currentCountry()));
    }
}

// Empties the values only; hidden flags and whatsThis texts stay. The value of FirstNonEditableTax
// is left as it is.
void ConnectionSession::clearDeviceInfo()
{
    for (int r = 0; r < InfoRow::Count; ++r)
        if (r != InfoRow::FirstNonEditableTax)
            view.info[r].value.clear();
}

// Copies limits into the rows. The fuel count is left out, since readDeviceInfo() either shows or
// hides that row.
void ConnectionSession::showLimits()
{
    auto &info = view.info;
    info[InfoRow::PrinterLine].value = QString::number(limits.prnline);
    info[InfoRow::CommentLine].value = QString::number(limits.cmtline);
    info[InfoRow::NamesLength].value = QString::number(limits.namelen);
    info[InfoRow::PaymentNamesLength].value = QString::number(limits.paymslen);
    info[InfoRow::Departments].value = QString::number(limits.deptscnt);
    info[InfoRow::Articles].value = QString::number(limits.artcscnt);
    info[InfoRow::Operators].value = QString::number(limits.operscnt);
    info[InfoRow::Taxes].value = QString::number(limits.taxescnt);
    info[InfoRow::FirstTaxEditable].value = limits.firsttaxedit ? Texts::tr("Yes") : Texts::tr("No");
    info[InfoRow::FirstNonEditableTax].value = limits.firstnonedittax;
    info[InfoRow::Payments].value = QString::number(limits.paymscnt);
    info[InfoRow::LogoWidth].value = QString::number(limits.grlogo_w);
    info[InfoRow::LogoHeight].value = QString::number(limits.grlogo_h);
}

// Fills the rows and the session's copy of the device data over an open link. False means that the
// sizes could not be read or the countries differ; connectAndIdentify() does not look at it. What
// was read up to an early return stays valid, and fiscalRead, taxNumberRead and limitsRead tell
// applyDeviceInfo() how far it got.
bool ConnectionSession::readDeviceInfo(WSerial *link, const CEcrIdent &identification, const QString &information)
{
    countryMismatch = false;
    if (m_shell.deviceSlots().isEmpty() || !link)
        return false;
    auto &info = view.info;
    const CountryProfile &row = countryProfile(m_shell.firstSlotCountry());
    ident = identification;
    informationText = information;
    // -1 stands for "not read", 0 for not fiscalized and 1 for fiscalized. All three marks are
    // reset so that nothing from an earlier device passes for this one's.
    fiscalRead = -1;
    taxNumberRead = false;
    limitsRead = false;
    info[InfoRow::DeviceNumber].value = deviceText(m_shell, ident.devnum);
    if (row.has(CountryFact::ShortDeviceInfo)) {
        info[InfoRow::FirstNonEditableTax].hidden = true;
        info[InfoRow::Fuels].hidden = true;
        // A device without tables has no sizes to show.
        const bool noTables = chosenCan(Capability::NoTables);
        // Rows 3 and 5, firmware version and checksum, are left out because they stay visible, and
        // 16 and 18 because they were hidden just above. The flag is assigned both ways, so a
        // device with tables gets the rows back. The checks for an empty device or FM number must
        // therefore come after this loop.
        for (int r : {0, 1, 2, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 17, 19, 20})
            info[r].hidden = noTables;
    }
    if (ident.devnum.isEmpty() && row.has(CountryFact::DeviceNumberOptional))
        info[InfoRow::DeviceNumber].hidden = true;
    info[InfoRow::FmNumber].value = deviceText(m_shell, ident.fiscnum);
    if (ident.fiscnum.isEmpty() && row.has(CountryFact::FmNumberOptional))
        info[InfoRow::FmNumber].hidden = true;
    info[InfoRow::FirmwareVersion].value = deviceText(m_shell, ident.firmver);
    info[InfoRow::FirmwareModification].value = informationText;
    const QString checksum = deviceText(m_shell, ident.checksum);
    // The real checksum is shown only if view.checkSum is set, but whatsThis holds it in either
    // case.
    info[InfoRow::FirmwareChecksum].value = view.checkSum ? checksum : QStringLiteral("FFFF");
    info[InfoRow::FirmwareChecksum].whatsThis = checksum;
    const auto readFiscalized = [&] {
        fiscalRead = link->isFiscalized() ? 1 : 0;
        info[InfoRow::Status].value = fiscalText(fiscalRead == 1);
    };

    bool ok = true;
    // Last step of a reading: offers to void an open fiscal receipt or, if there is none, to close
    // an open non-fiscal one. Nothing is sent unless askReceipt is set and agrees. It returns ok,
    // captured by reference, so a failure noted before the call is still reported.
    const auto receipts = [&] {
        TransactOptions paper;
        paper.checkPaper = true;
        if (link->fiscalReceiptOpen()) {
            if (askReceipt && askReceipt(Texts::tr("Previous Fiscal Bon is not closed."), Texts::tr("Void Bon")))
                link->transact(cmd::VoidFiscalReceipt, QByteArray(), paper);
        } else if (link->nonFiscalReceiptOpen()) {
            if (askReceipt && askReceipt(Texts::tr("Previous Non Fiscal Bon is not closed."), Texts::tr("Close Bon")))
                link->transact(cmd::CloseNonFiscalReceipt, QByteArray(), paper);
        }
        return ok;
    };

    // Fixed-size models are sent neither the tax number nor the table size command. taxNumberRead
    // stays false, and applyDeviceInfo() keeps the tax number stored in the model.
    if (chosenCan(Capability::FixedLimits)) {
        readFiscalized();
        setTolviLimits(limits);
        limitsRead = true;
    } else {
        const quint16 taxResult = link->transact(cmd::TaxNumber, QByteArray());
        // The status is read only after an answer. Otherwise fiscalRead stays -1, and
        // applyDeviceInfo() uses the flag from the identification.
        if (answered(taxResult))
            readFiscalized();
        limits.bulstat = printablePrefix(link->answer);
        taxNumberRead = true;
        info[InfoRow::TaxNumber].value = deviceText(m_shell, limits.bulstat);
        const quint16 sizeResult = link->transact(cmd::TableSizes, QByteArray());
        // Without the sizes limitsRead stays false, so the model keeps those it has. An open
        // receipt is still dealt with, except after a link failure that is reported to the user,
        // which ends the reading at once.
        if (!answered(sizeResult)) {
            ok = false;
            if (sizeResult == ResultLinkFailure && linkState().logPortErrors()) {
                prompts()->critical(m_shell.applicationName(), Texts::tr("Error reading from device."));
                return false;
            }
            return receipts();
        }
        QByteArray data = link->answer;
        AnswerFields fields;
        // The fields are used by fixed position up to index 22, so a successful split has to
        // supply at least 23 of them.
        if (!splitAnswerFields(data, fields)) {
            ok = false;
            return receipts();
        }
        // Only the logo size is taken from the answer; the other sizes are set to 0, so none
        // remain from a device read before.
        if (chosenCan(Capability::NoTables)) {
            limits.grlogo_w = boundedField(fields[0], InfoRow::LogoWidth);
            limits.grlogo_h = boundedField(fields[1], InfoRow::LogoHeight);
            limits.paymscnt = limits.taxescnt = limits.prnline = limits.cmtline = limits.namelen = 0;
            limits.paymslen = limits.deptscnt = limits.artcscnt = limits.operscnt = 0;
            limits.firstnonedittax = QStringLiteral("A");
            limits.firsttaxedit = 0;
        } else {
            limits.grlogo_w = boundedField(fields[0], InfoRow::LogoWidth);
            limits.grlogo_h = boundedField(fields[1], InfoRow::LogoHeight);
            limits.paymscnt = boundedField(fields[2], InfoRow::Payments);
            limits.taxescnt = boundedField(fields[3], InfoRow::Taxes);
            limits.firstnonedittax = deviceText(m_shell, fields[4]);
            // Derived from the field before it: any text there gives 1, an empty field gives 0.
            limits.firsttaxedit = limits.firstnonedittax.isEmpty() ? 0 : 1;
            limits.prnline = boundedField(fields[8], InfoRow::PrinterLine);
            limits.cmtline = boundedField(fields[9], InfoRow::CommentLine);
            limits.namelen = boundedField(fields[10], InfoRow::NamesLength);
            limits.deptscnt = boundedField(fields[15], InfoRow::Departments);
            limits.artcscnt = boundedField(fields[16], InfoRow::Articles);
            limits.operscnt = boundedField(fields[20], InfoRow::Operators);
            limits.paymslen = boundedField(fields[21], InfoRow::PaymentNamesLength);
            limits.fuelscnt = boundedField(fields[22], InfoRow::Fuels);
        }
        limitsRead = true;
    }
    showLimits();
    if (limits.fuelscnt > 0)
        info[InfoRow::Fuels].value = QString::number(limits.fuelscnt);
    else
        info[InfoRow::Fuels].hidden = true;
    info[InfoRow::FirstTaxEditable].hidden = true;
    info[InfoRow::FirstNonEditableTax].hidden = true;

    // The device's own country against the application's, as positions in
    // the country list. A device that reports no country (nothing, no number,
    // 0) is taken at its word; one beyond the table shows the application's.
    bool numeric = false;
    const uint reported = ident.devcountry.trimmed().toUInt(&numeric);
    // "12" counts as a report with code 12. An empty field, "0", "abc" or "70000", which is above
    // 65535, counts as none and gives code 0.
    const bool reports = numeric && reported != 0 && reported <= 0xFFFF;
    const int deviceCode = reports ? int(reported) : 0;
    const Country deviceCountry = countryOfCode(deviceCode);
    // The application's country is shown, or the default one if the application has none, because
    // the table holds no country for this code.
    if (deviceCode >= countryCount) {
        view.countryItem = countryComboIndex(
            view.countryItems, m_shell.currentCountry() == Country::None ? defaultCountry : m_shell.currentCountry());
    } else if (m_shell.currentCountry() == Country::None) {
        view.countryItem = countryComboIndex(view.countryItems, deviceCountry);
    } else if (reports
               && countryListPosition(view.countryItems, deviceCountry)
                   != countryListPosition(view.countryItems, m_shell.currentCountry())) {
        // Warned, not refused: the caller keeps the device identified.
        countryMismatch = true;
        const QString text = Texts::tr("Device country is different from\nspecified country in the application.")
            + QStringLiteral("\n\n")
            + Texts::tr("Chosen in the application: %1\nReported by the device: %2")
                  .arg(countryName(m_shell.currentCountry()), countryName(deviceCountry));
        // The session's own callback takes precedence over the general message box.
        if (warn)
            warn(text);
        else
            prompts()->critical(m_shell.applicationName(), text);
        // Leaves before the receipts are looked at, so an open one is not asked about here.
        return false;
    }
    return receipts();
}

// Carries the session's choices and readings over to the shell: language first, then the slot, its
// model data, its connection settings and its port. Without a selected slot only the language part
// takes effect.
void ConnectionSession::applyDeviceInfo()
{
    // The language is the user's choice only where the start shows it; a
    // new document or another slot keeps the one in force.
    languageItem = view.languageItem;
    if (startMode && languageItem >= 0) {
        const QString chosen = view.languageItems.value(languageItem);
        // The list holds names, not indexes, so the language index is found by comparing names
        // from 0 to 10. A name that is not among them leaves the language unchanged.
        for (int i = 0; i <= 10; ++i)
            if (languageName(i) == chosen) {
                m_shell.setLanguageIndex(i);
                break;
            }
    }
    // Runs after the language is set, so that the saved settings and the captions loaded next can
    // both follow the new one.
    if (saveAppParams)
        saveAppParams();
    if (loadFieldCaptions)
        loadFieldCaptions();
    if (!m_shell.selectedDeviceSlot())
        return;

    // Item i of the model list stands for slot i + 1; names with line breaks
    // differ from the list's texts, so the item, not its text, decides.
    if (view.modelItem >= 0 && view.modelItem < m_shell.deviceSlots().size())
        m_shell.setCurrentDeviceSlot(view.modelItem + 1);
    // Slot numbers count from 1, the container from 0. The number is read again here because the
    // line above may have changed it.
    CDeviceSlot &slot = m_shell.deviceSlots()[m_shell.currentDeviceSlot() - 1];
    CEcrFirmPars &model = slot.model;
    // Without an identified device the model keeps its record, and only the connection settings
    // below are updated.
    if (identified) {
        // The identification record as the device gave it.
        model.ident = ident;
        model.infoText = informationText.left(
            informationText.indexOf(QChar(0)) < 0 ? informationText.size() : informationText.indexOf(QChar(0)));
        // Without command 99's status, the identification's tells it.
        const bool fiscalized = fiscalRead >= 0 ? fiscalRead == 1 : ident.fiscalized;
        model.ident.fiscalized = fiscalized;
        model.limits.fiscstatus = deviceBytes(m_shell, fiscalText(fiscalized));
        if (taxNumberRead)
            model.limits.bulstat = limits.bulstat;
        // Sizes the device did not give stay as they were.
        if (limitsRead) {
            // The assignment below replaces the whole structure. The tax number and the status,
            // already settled above, are set aside and put back, so a tax number that was not read
            // does not overwrite the stored one.
            const QByteArray bulstat = model.limits.bulstat;
            const QByteArray status = model.limits.fiscstatus;
            model.limits = limits;
            model.limits.bulstat = bulstat;
            model.limits.fiscstatus = status;
        }
        // Has to follow the new limits, not precede them.
        model.updateDeptRowCount();
    }
    // With no index known, 5 is stored, the same value that initialize() starts with.
    slot.baudIndex = baudIndex >= 0 ? baudIndex : 5;
    slot.blueTooth = view.blueTooth;
    // Covers a fixed-size model that still has no line widths, for example because no device was
    // identified.
    if (chosenCan(Capability::FixedLimits) && (model.limits.prnline <= 0 || model.limits.cmtline <= 0))
        setTolviLimits(model.limits);

    QString port;
    // The port picked in the list comes first. The first listed port is taken only if the slot has
    // none stored yet, and the typed text counts last.
    if (portIndex >= 0) {
        port = view.portItems.value(portIndex);
    } else if (!view.portItems.isEmpty() && slot.portName.isEmpty()) {
        portIndex = 0;
        port = view.portItems.first();
    } else if (view.portEditable) {
        port = view.portText.trimmed();
    }
    // No port chosen, found or typed: the stored one stays.
    if (!port.isEmpty() && port != slot.portName)
        slot.portName = port;
    // Comes at the end, when the slot's model, baud rate, Bluetooth flag and port are all in
    // place. The number passed counts from 1.
    if (saveDeviceParams)
        saveDeviceParams(m_shell.currentDeviceSlot());
}
