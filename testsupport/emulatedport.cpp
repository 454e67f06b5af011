/*
 * Serves the emulator under a temporary device root and turns its frame log into requests. The
 * constructor redirects the root before a port can be looked up; takeRequests() reads through
 * sentRequests() and requestsRan().
 */
#include "testsupport/emulatedport.h"

#include "emulator/deviceframe.h"
#include "link/linkstate.h"

EmulatedPort::EmulatedPort()
{
    setDeviceRoot(root.path());
}

EmulatedPort::~EmulatedPort()
{
    // Stopped here while the temporary folder still exists, as members are destroyed after this
    // body.
    device.stop();
    setDeviceRoot(QString());
}

bool EmulatedPort::start(QString *error, const QString &name)
{
    return device.start(root.filePath(name), error);
}

QList<SentRequest> requestsRan(const Emulator &device, ChecksumKind checksumKind)
{
    QList<SentRequest> out;
    for (const QByteArray &frame : device.executedFrames()) {
        const RequestScan s = scanRequest(frame, checksumKind);
        if (s.outcome == RequestScan::Good)
            out.append({s.command, s.data});
    }
    return out;
}

QList<SentRequest> EmulatedPort::sentRequests(bool take, ChecksumKind checksumKind)
{
    // Parsed into a copy before the log is emptied.
    const QList<SentRequest> out = requestsRan(device, checksumKind);
    if (take)
        device.clearLog();
    return out;
}

QStringList EmulatedPort::takeRequests(ChecksumKind checksumKind)
{
    QStringList out;
    // Command 150 with data "24,2" becomes "150:24,2".
    for (const SentRequest &r : sentRequests(true, checksumKind))
        out << QString::number(r.command) + QLatin1Char(':') + QString::fromLatin1(r.data);
    return out;
}
