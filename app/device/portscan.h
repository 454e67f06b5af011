#pragma once
// Looking for known devices on the serial ports of the PC.

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

struct NctParams;
class ShellState;

struct FoundPort
{
    QString portName;         // without "/dev/"
    bool usbOrRfcomm = false; // ttyUSB, ttyACM or rfcomm
    bool blueTooth = false;
    int baudIndex = 5;
    bool active = false;
};

// The progress window of a scan: its value, label and Cancel.
class ScanProgress
{
public:
    virtual ~ScanProgress() = default;
    virtual void setValue(int value) = 0;
    virtual void setLabel(const QString &text) = 0;
    virtual bool wasCanceled() const = 0;
};

class PortScanner
{
public:
    // Scans for the device slots of the shell state and selects among them.
    explicit PortScanner(ShellState &shell) : m_shell(shell) {}

    // The ports the last scan could open, and the Bluetooth ports it listed
    // without opening them, in the order examined.
    QList<FoundPort> foundPorts;
    std::function<void(const QString &)> log;
    // Shows a slot's picture: (1-based slot, connected, make current).
    std::function<void(int, bool, bool)> slotItem;
    NctParams *nct = nullptr;

    // Rebuilds foundPorts, identifying the device on every port that opens
    // (the selected slot's own port first) and selecting the slot it matches.
    // Without a progress window nothing is logged and nothing cancels.
    // False when the user cancelled.
    bool scanKnownDevices(ScanProgress *progress);

    // One port of the full list; false to stop the scan (cancelled).
    bool scanPort(const QStringList &fullList, int position, int baudIndex, quint16 &result, ScanProgress *progress,
                  bool noProbe);

    // The entry of that name, or null.
    FoundPort *find(const QString &portName);

    ShellState &shell() const { return m_shell; }

private:
    ShellState &m_shell;
};

// The label of the scan's progress window ("MainWindow" context).
QString scanningText();
