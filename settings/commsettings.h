#pragma once
// The communication parameters of the "GPRS Settings" dialog: which of them a
// device of each country and model shows, reads and writes (command 188), and
// the read and write sequences. A write sends only the values that were read
// or typed, in the layout's order, and stops at the first failure, naming it.

#include "catalogue/countryprofile.h"
#include "settings/settingsexchange.h"

#include <QList>
#include <QMap>
#include <QString>

struct DeviceContext;

namespace settings {

// The country's layout is a field of its profile row; see commLayout for the models.
using CommLayoutKind = ::CommLayoutKind;

// Rows of the form, each shown or hidden as a whole.
enum class CommRow { Dhcp, Device, Mac, Apn, Gprs, Dns, Wifi, Server, Server2, InterfaceType, Volume, FirstUnsent };

struct CommField
{
    int number;
    const char *caption; // in the context "GprsSettingsDialog"
    int maxLength;       // characters the field takes
    bool masked;         // shown as a password
    bool readOnly;       // read, never written
};

// The fields by parameter number; null for a number the dialog does not handle.
const CommField *commField(int number);
// The caption of a parameter's field, translated.
QString commFieldCaption(int number);

constexpr int apnParameter = 8;
constexpr int dhcpParameter = 48;
constexpr int volumeParameter = 64;
constexpr int volumeMinimum = 1;
constexpr int volumeMaximum = 50;

struct CommLayout
{
    CommLayoutKind kind = CommLayoutKind::Basic;
    bool eurMode = false;         // Bulgarian EUR firmware: volume and first unsent receipt
    QList<int> reads;             // in sending order; 117 stands for the first unsent receipt
    QList<int> writes;            // in sending order, the APN first
    QList<CommRow> rows;          // shown
    QString interfaceToolTip;     // of the interface-type field, when it has one
    bool apnRequired = true;      // an empty APN is refused before anything is sent
    bool serviceModeHint = false; // a refusal for the mode names the service jumper

    bool shows(CommRow r) const { return rows.contains(r); }
};

// The layout of the device: the country of the slots and the current model.
CommLayout commLayout(const DeviceContext &c);

// The form's values by parameter number; the DHCP switch is "1" or "0", the
// volume its number, 117 the first receipt not yet sent (read only).
using CommValues = QMap<int, FieldValue>;

// Reads the layout's parameters into values, from a cleared form (every
// parameter unread); stops at the first failure.
FieldOutcome readCommSettings(DeviceSession &session, const DeviceContext &c, const CommLayout &layout,
                              CommValues *values);

// What Set refuses before the port is opened: "" when it may go on; else the
// text to show (with *messageBox set when it is the required-fields box).
QString commWriteRefusal(const CommLayout &layout, const CommValues &values, const QString &getCaption,
                         bool *messageBox);

// Writes the known values of the layout's write list; stops at the first
// result other than 0.
FieldOutcome writeCommSettings(DeviceSession &session, const DeviceContext &c, const CommLayout &layout,
                               const CommValues &values);

} // namespace settings
