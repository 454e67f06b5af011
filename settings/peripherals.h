#pragma once
// The peripherals of the "Devices with Blue Tooth Settings" dialog: the
// Bluetooth device (communication parameter 46: barcode scanner or myPOS
// terminal) and its MAC (48), the payment linked to the terminal (151), what
// the RS232 port serves (system parameter 15 or 14) and the terminal's own
// operations (173).

#include "settings/settingsexchange.h"

#include <QList>
#include <QString>

struct DeviceContext;

namespace settings {

// What the dialog offers for the device.
struct PeripheralModel
{
    bool deviceTypeSupported = false; // device type, payment link and RS232
    bool rs232Hidden = false;         // the one model without an RS232 choice
    int rs232Parameter = 0;           // 15 or 14 where the choice is read and written; 0 elsewhere
    bool macOffered = false;          // 48 is the Bluetooth MAC here (on Kazakh devices it is DHCP)
};

PeripheralModel peripheralModel(const DeviceContext &c);

// The name, the prefix that marks a terminal payment, and the word of the messages.
extern const QString myPosName;

// The operations of the terminal that the buttons and slots send.
namespace TerminalOperation {
constexpr const char *communicationTest = "7001";
constexpr const char *activate = "7002";
constexpr const char *update = "7003";
constexpr const char *completeLast = "7014";
constexpr const char *cancelLast = "7015";
constexpr const char *sendLog = "7111";
}

enum class BluetoothDevice { None, Scanner, MyPos };

struct PaymentEntry
{
    int number = 0;
    QString name;
    QString rate;
    QString text; // as the lists show it
};

// Both payment lists of the dialog: what was read and which entry the
// dialog proposes.
struct PaymentChoices
{
    QList<PaymentEntry> entries;
    int current = -1;    // -1: none
    bool linked = false; // the current entry is a myPOS payment: the list stays disabled
    int myPosCount = 0;
    QString label; // beside the lists
    QString info;  // the payment-link message
};

PaymentChoices paymentChoices(const QList<PaymentEntry> &entries);

struct PeripheralValues
{
    BluetoothDevice device = BluetoothDevice::None;
    int rs232 = -1; // 0..4 as the radios show it; -1: none checked
    PaymentChoices payments;
    QString mac;           // as the field shows it
    bool macRead = false;  // the MAC came from the device
    bool macTyped = false; // typed over the mark of a read that gave none
};

// A MAC as the field's mask takes it: up to twelve hexadecimal digits.
bool macTextValid(const QString &mac);

// Payments 1..4 into the lists; false after a failed read, with its text in
// the outcome and the lists holding what came before.
bool readPaymentChoices(DeviceSession &session, FieldOutcome &outcome, const DeviceContext &c, PaymentChoices *choices);

FieldOutcome readPeripherals(DeviceSession &session, const DeviceContext &c, const PeripheralModel &model,
                             PeripheralValues *values);
// What Set refuses before the port is opened ("" to go on).
QString peripheralWriteRefusal(const PeripheralModel &model, const PeripheralValues &values, const QString &getCaption);
// The write of the choices; paymentNumber is the payment chosen to link to
// the terminal. A successful link reads the payments again into values.
FieldOutcome writePeripherals(DeviceSession &session, const DeviceContext &c, const PeripheralModel &model,
                              PeripheralValues *values, int paymentNumber);

// One operation of the terminal: its reply on success, else the result's text.
FieldOutcome terminalOperation(DeviceSession &session, const QByteArray &operation);

} // namespace settings
