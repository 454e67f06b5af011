#pragma once
// The connection settings without widgets: the model, port, baud and language
// choices, identification of the device on the chosen port, the device
// information it answers, and taking it all into the current device slot.
// SettingsDialog shows this state and hands the user's choices back into it.

#include "app/device/portscan.h"
#include "catalogue/ecrfirmpars.h"

#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <memory>

class ShellState;
class WSerial;
class TextSink;
struct NctParams;

namespace InfoRow {
enum {
    DeviceNumber,
    FmNumber,
    TaxNumber,
    FirmwareVersion,
    FirmwareModification,
    FirmwareChecksum,
    Status,
    PrinterLine,
    CommentLine,
    NamesLength,
    PaymentNamesLength,
    Departments,
    Articles,
    Operators,
    Taxes,
    FirstTaxEditable,
    FirstNonEditableTax,
    Payments,
    Fuels,
    LogoWidth,
    LogoHeight,
    Count
};
}

struct InfoCell
{
    QString value;
    QString whatsThis; // row 5: the device's checksum behind "FFFF"
    bool hidden = false;
};

// What the dialog shows.
struct ConnectionView
{
    QStringList modelItems;
    int modelItem = 0;
    QStringList countryItems;
    int countryItem = 0;
    QStringList languageItems;
    int languageItem = -1;
    QStringList portItems;
    int portItem = -1; // current item of the port combo
    bool portEditable = false;
    QString portText; // typed into the editable port combo
    int baudItem = 5;
    bool blueTooth = false;
    bool checkSum = false;
    QString statusText;
    bool connectedLamp = false;
    bool modelLamp = false;
    int progress = 0;           // 0..2
    bool buttonsEnabled = true; // OK and Close
    bool enabled = true;        // the whole dialog
    std::array<InfoCell, InfoRow::Count> info;
};

// The information table's row names ("SettingsDialog" context); row 2 by country.
QString infoRowName(int row, Country country);
// The 12 baud rates of the baud combo.
QStringList baudItems();
// Country ids 0..47 to their position in the country list; -1 when the list
// lacks the country (or the id is outside the table).
int countryListPosition(const QStringList &countryItems, Country countryId);
// The same as a combo index: 0 when none matches.
int countryComboIndex(const QStringList &countryItems, Country countryId);

// Sane ranges of the table sizes and widths a device reports (command 128);
// values outside are clamped before they size editors and tables.
struct LimitRange
{
    int low;
    int high;
};
LimitRange limitRange(int row);

// The fixed limits of the Quorin Tolvi models (fuels and department rows kept).
void setTolviLimits(CEcrLimits &limits);

class ConnectionSession
{
public:
    // Works on the device slots and the choice of the shell state.
    ConnectionSession(ShellState &shell, const QString &deviceName, bool startMode, PortScanner *scanner);

    // Construction of the dialog's lists (scans the ports).
    void initialize();
    // The port combo from a new scan.
    void fillPortCombo(bool showProgress);
    // Identifies the device; true when it was recognised. Empty names and
    // negative numbers: not given.
    bool connectAndIdentify(bool atShow, const QString &deviceName, QString &portName, int baudIndex, int blueTooth);
    // Called with the open link once a slot is bound; true when read and the
    // device's country agrees with the application's (else it warns).
    bool readDeviceInfo(WSerial *link, const CEcrIdent &identification, const QString &informationText);
    void clearDeviceInfo();
    // OK: the language and, for the current slot, the model, the device's
    // values (only after a successful identification) and the port settings.
    void applyDeviceInfo();

    // Handlers of the dialog's buttons; false when the model choice is empty.
    bool readFromDevice();
    bool accept();
    // Title after the identification of the show event.
    QString showTitle(const QString &ownTitle);
    // The dialog's title once the device was found, or the hint to find it.
    QString title(const QString &ownTitle, bool found) const;
    bool identifyAtShow();

    ConnectionView view;
    QString deviceName;
    bool startMode = false;
    bool scanStopped = false;
    bool identified = false;
    int portIndex = -1;
    int baudIndex = 0;
    int languageItem = -1;
    // What the last reading took from the device, as read: OK takes these,
    // the information table only shows them.
    CEcrIdent ident;
    CEcrLimits limits;
    QString informationText;
    int fiscalRead = -1;          // command 99's fiscalized bit; -1 when not read
    bool taxNumberRead = false;   // limits.bulstat is command 99's answer
    bool limitsRead = false;      // the sizes and widths are command 128's (or the Tolvi's)
    bool countryMismatch = false; // the last reading warned of another country

    PortScanner *scanner = nullptr;
    NctParams *nct = nullptr;
    // Seams the dialog fills: the scan with its progress window, a repaint of
    // the state (pending events run), the device-slot pictures, the settings
    // stores, the model and port lists that open, and the receipt question
    // (text, first button text) that is true when its first button was chosen.
    std::function<bool(bool showProgress)> scan;
    std::function<void()> refresh;
    std::function<void(int, bool, bool)> slotItem;
    std::function<void()> saveAppParams;
    std::function<void(int)> saveDeviceParams;
    std::function<void()> loadFieldCaptions;
    std::function<void()> openModelList;
    std::function<void()> openPortList;
    std::function<bool(const QString &text, const QString &firstButton)> askReceipt;
    // The warning of a device of another country, over the dialog; unset: a box of its own.
    std::function<void(const QString &text)> warn;
    TextSink *statusSink();
    ShellState &shell() const { return m_shell; }

private:
    // The model list's choice into the selected device name; false (with the
    // message and the list opened) when none is chosen.
    bool takeModelChoice();
    // What the model chosen in the model list can do; false while none is chosen.
    bool chosenCan(Capability c) const;
    void update();
    void showLimits();
    void successDisplay(const QString &modelName, const QString &port, int baud, int bt);
    void failureDisplay(int outcome);
    ShellState &m_shell;
    class StatusSink;
    std::shared_ptr<StatusSink> m_sink;
};
