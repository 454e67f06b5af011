/*
 * Walks the PC's serial ports, records the usable ones in foundPorts and asks the device on them
 * who it is. scanKnownDevices chooses the order and scanPort handles one port with a link of its
 * own, so the port is closed again before the next is tried. A recognised device is bound to its
 * slot by identifyDevice, and scanPort then makes a matching slot the current one. Cancelling ends
 * the walk with false, and foundPorts keeps what was gathered so far.
 */
#include "app/device/portscan.h"
#include "link/ui/promptquestions.h"

#include "app/device/identify.h"
#include "app/shellstate.h"
#include "link/linkstate.h"
#include "link/prompts.h"
#include "link/resultcodes.h"
#include "link/serial.h"
#include "link/wserial.h"

#include <QCoreApplication>

namespace {

// Indexes into the list of 12 baud rates, so 11 is its last entry.
constexpr int fastBaudIndex = 11;
constexpr int defaultBaudIndex = 5;

bool patternFinds(const CEcrFirmPars &model, const QString &text)
{
    const QRegularExpression pattern = model.idPattern();
    return pattern.isValid() && pattern.match(text).hasMatch();
}

// Restores the port-error messages on every way out of a scan.
struct QuietPortErrors
{
    QuietPortErrors() { linkState().setLogPortErrors(false); }
    ~QuietPortErrors() { linkState().setLogPortErrors(true); }
};

} // namespace

QString scanningText()
{
    return QCoreApplication::translate("MainWindow", "Scanning for known devices..");
}

FoundPort *PortScanner::find(const QString &portName)
{
    for (FoundPort &port : foundPorts)
        if (port.portName == portName)
            return &port;
    return nullptr;
}

bool PortScanner::scanKnownDevices(ScanProgress *progress)
{
    if (m_shell.deviceSlots().isEmpty())
        return true;
    QuietPortErrors quiet;
    if (progress) {
        if (log)
            log(QStringLiteral("Scanning for known devices.."));
        QCoreApplication::processEvents();
    }
    const QStringList fullList = listPorts(false);
    // Slot numbers are 1-based here. The pictures are reset to not connected before the ports are
    // tried.
    for (int n = 1; n <= m_shell.deviceSlots().size(); ++n)
        if (slotItem)
            slotItem(n, false, false);
    foundPorts.clear();
    quint16 result = IdentifyResult::NoSlots;

    // The selected slot's port goes first, with its own baud index; the others follow from the end
    // of the list. With four ports and the slot's port at position 1, the order is 1, 3, 2, 0.
    int skipped = -1;
    bool noProbe = false;
    if (const CDeviceSlot *selected = m_shell.selectedDeviceSlot()) {
        const QString ownPort = selected->portName;
        const int ownBaud = selected->baudIndex;
        for (int p = fullList.size() - 1; p >= 0; --p) {
            if (fullList.at(p) != ownPort)
                continue;
            skipped = p;
            const bool goOn = scanPort(fullList, p, ownBaud, result, progress, false);
            // Once the selected slot's port gives a recognised device, the remaining ports are
            // only opened and listed, not asked, which keeps the current slot as it is.
            noProbe = result == IdentifyResult::Recognised;
            if (!goOn)
                return false;
            break;
        }
    }
    for (int p = fullList.size() - 1; p >= 0; --p) {
        if (p == skipped)
            continue;
        if (!scanPort(fullList, p, -1, result, progress, noProbe))
            return false;
    }
    return true;
}

bool PortScanner::scanPort(const QStringList &fullList, int position, int baudIndex, quint16 &result,
                           ScanProgress *progress, bool noProbe)
{
    result = IdentifyResult::NoSlots;
    QList<CDeviceSlot> &slotList = m_shell.deviceSlots();
    WSerial link(slotList.isEmpty() ? ChecksumKind::ByteSum : slotList.first().model.checksumKind);
    link.questions = promptQuestions();
    link.setDevice(m_shell.deviceContext());
    bool cancelledBefore = false;
    if (progress) {
        progress->setValue(position);
        QCoreApplication::processEvents();
        cancelledBefore = progress->wasCanceled();
    }
    // A cancel seen on entry is remembered in cancelledBefore, so it still stops the scan later in
    // this call.
    const auto goOn = [&] { return !(cancelledBefore || (progress && progress->wasCanceled())); };

    if (position < 0 || position >= fullList.size())
        return goOn();
    const QString name = fullList.at(position);
    static const char *const kinds[] = {"ttyUSB", "ttyACM", "ttyS", "rfcomm"};
    bool serialName = false;
    for (const char *kind : kinds)
        serialName = serialName || name.contains(QLatin1String(kind));
    // Names of other kinds are passed over without being listed, and the scan goes on.
    if (!serialName)
        return goOn();

    FoundPort port;
    port.portName = name;
    port.usbOrRfcomm = !isPlainSerialPort(name);
    port.blueTooth = name.contains(QLatin1String("BLUETOOTH"), Qt::CaseInsensitive);
    // A baud index of 3 passed in stays 3 for a plain serial port, and -1 gives 5. USB, rfcomm and
    // Bluetooth ports take 11 whatever was passed.
    port.baudIndex = (port.usbOrRfcomm || port.blueTooth) ? fastBaudIndex
        : baudIndex >= 0                                  ? baudIndex
                                                          : defaultBaudIndex;
    port.active = true;
    if (port.blueTooth) {
        foundPorts.append(port);
        return goOn();
    }
    if (!link.openPort(name, port.baudIndex, false)) {
        if (progress && log)
            log(QStringLiteral("COM port skipped: %1.").arg(link.errorText));
        return true;
    }
    foundPorts.append(port);
    if (cancelledBefore || noProbe) {
        link.closePort();
        return goOn();
    }
    if (progress) {
        progress->setLabel(scanningText() + QLatin1Char('\n') + name + QStringLiteral("..."));
        QCoreApplication::processEvents();
        if (progress->wasCanceled())
            result = IdentifyResult::Cancelled;
    }

    const CancelCheck cancelled =
        progress ? CancelCheck([progress] { return progress->wasCanceled(); }) : CancelCheck();
    int modelType = -1;
    CEcrIdent ident;
    QString idText;
    QString infoText;
    result = identifyDevice(slotList, &link, &modelType, &ident, &idText, &infoText, cancelled, true, nct);
    if (result == IdentifyResult::Cancelled) {
        link.closePort();
        return false;
    }
    // A NAK can mean that the device expects the other checksum. The first slot with a kind
    // different from the first slot's supplies it, and the identification is repeated once. If the
    // slots all share one kind, the NAK stands.
    if (result == ResultNak) {
        const ChecksumKind firstKind = slotList.first().model.checksumKind;
        for (int s = 1; s < slotList.size(); ++s) {
            if (slotList.at(s).model.checksumKind == firstKind)
                continue;
            link.setChecksumKind(slotList.at(s).model.checksumKind);
            result = identifyDevice(slotList, &link, &modelType, &ident, &idText, &infoText, cancelled, true, nct);
            break;
        }
    }
    if (result == IdentifyResult::Recognised && modelType != -1) {
        // The slot must agree in type, in the checksum kind that got the answer and in name
        // pattern, as several slots may share a model type. The first that fits becomes current; s
        // + 1 because the shell counts slots from 1.
        for (int s = 0; s < slotList.size(); ++s) {
            CDeviceSlot &slot = slotList[s];
            if (slot.model.modelType == modelType && slot.model.checksumKind == link.checksumKind()
                && patternFinds(slot.model, idText)) {
                m_shell.setCurrentDeviceSlot(s + 1);
                slot.portName = name;
                break;
            }
        }
    }
    link.closePort();
    return goOn();
}
