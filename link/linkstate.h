#pragma once
// What every link of the process shares: one object of the link's own,
// reached through linkState(). GUI thread only.

#include <QByteArray>
#include <QString>

#include <memory>

class Services;

class LinkState
{
public:
    LinkState();
    ~LinkState();

    // The services in force (services.h): the ones installed, else defaults
    // of the link state's own.
    Services &services();
    // Not owned; nullptr goes back to the defaults.
    void setServices(Services *services) { m_services = services; }
    Services *installedServices() const { return m_services; }

    // Asked for by cancel(), Stop buttons and device dialogs' close events;
    // the link sees it before every byte, ends the exchange with 201, closes
    // the port and clears it.
    bool stopRequested() const { return m_stopRequested; }
    void requestStop() { m_stopRequested = true; }
    // The port device went away; a stop then reports 215.
    bool portRemoved() const { return m_portRemoved; }
    void markPortRemoved() { m_portRemoved = true; }
    // Both cleared: a link took the stop, or a port was opened or closed.
    void clearStop()
    {
        m_stopRequested = false;
        m_portRemoved = false;
    }

    // The sequence number handed out last, by any link (0x20..0xFF once advanced).
    quint8 frameSequence() const { return m_frameSequence; }
    void setFrameSequence(quint8 sequence) { m_frameSequence = sequence; }
    // Advances it (0x20..0xFF, wrapping to 0x20) and returns it.
    quint8 advanceFrameSequence();

    // Bytes of an answer that did not parse, put in front of the next one.
    const QByteArray &carryOverAnswer() const { return m_carryOverAnswer; }
    void carryOver(const QByteArray &bytes) { m_carryOverAnswer += bytes; }
    void clearCarryOver() { m_carryOverAnswer.clear(); }

    // When false, port-opening failures go to the debug output only.
    bool logPortErrors() const { return m_logPortErrors; }
    void setLogPortErrors(bool log) { m_logPortErrors = log; }

private:
    bool m_stopRequested = false;
    bool m_portRemoved = false;
    quint8 m_frameSequence = 0x20;
    QByteArray m_carryOverAnswer;
    bool m_logPortErrors = true;
    Services *m_services = nullptr;
    std::unique_ptr<Services> m_defaultServices;
};

// The link state of the process.
LinkState &linkState();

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
    // The bar and the label of a stream take its newest line at most this
    // often: a screen shows no more, and a repaint a line would cost more
    // than the line.
    int showEveryMs = 40;
    // A signed fiscal-memory transfer: the pause before its first read (the
    // device prepares its files) and the silence allowed since the start or
    // the latest frame.
    int fmStartPauseMs = 3000;
    int fmFrameLimitMs = 75000;
};

// The services' timings and device root (services.h).
const LinkTimings &linkTimings();
void setLinkTimings(const LinkTimings &timings);
QString deviceRoot();
void setDeviceRoot(const QString &root); // empty restores the default
// The path of a device node: root + "/" + name.
QString devicePath(const QString &name);

// The seed a new link gives the frame sequence at the given hour and second.
quint8 seededFrameSequence(quint8 current, int hour, int second);
