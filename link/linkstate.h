#pragma once
// Process-wide state of the device link, shared by every WSerial. GUI thread only.

#include <QByteArray>
#include <QString>

// Set by cancel(), Stop buttons and device dialogs' close events; the link sees
// it before every byte, ends the exchange with 201, closes the port and clears it.
extern bool stopRequested;
// Set when the port device went away; a stop then reports 215.
extern bool portRemoved;
// The sequence number handed out last, by any link (0x20..0xFF once advanced).
extern quint8 frameSequence;
// Bytes of an answer that did not parse, put in front of the next one.
extern QByteArray carryOverAnswer;
// The device name chosen in the connection settings dialog.
extern QString selectedDeviceName;
// When false, port-opening failures go to the debug output only.
extern bool logPortErrors;

// Waits of the link. Tests shorten them; the defaults are the device's.
// Limits are compared in whole clock units (a second by default): a limit of
// 2 s is passed once 3 s are on the clock, as the protocol always behaved.
struct LinkTimings
{
    int selectWaitMs = 2000; // one read wait
    int clockUnitMs = 1000;
    int silenceMs = 2000;
    int silenceBluetoothMs = 4000;
    int busyMs = 20000;
    int busyLongMs = 60000;
    int busyProbeMs = 2000;
    int busyProbeBluetoothMs = 4000;
    int nakPauseMs = 100;
    int bluetoothReopenMs = 1000;
};

const LinkTimings &linkTimings();
void setLinkTimings(const LinkTimings &timings);

// The folder that holds the device nodes: "/dev", or LEDVAR_DEV_ROOT when set.
QString deviceRoot();
void setDeviceRoot(const QString &root); // empty restores the default
// The path of a device node: root + "/" + name.
QString devicePath(const QString &name);

// Advances frameSequence (0x20..0xFF, wrapping to 0x20) and returns it.
quint8 advanceFrameSequence();
// The seed a new link gives frameSequence at the given hour and second.
quint8 seededFrameSequence(quint8 current, int hour, int second);
