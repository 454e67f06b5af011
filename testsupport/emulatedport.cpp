#include "testsupport/emulatedport.h"

#include "emulator/deviceframe.h"
#include "link/linkstate.h"

EmulatedPort::EmulatedPort()
{
    setDeviceRoot(root.path());
}

EmulatedPort::~EmulatedPort()
{
    device.stop();
    setDeviceRoot(QString());
}

bool EmulatedPort::start(QString *error, const QString &name)
{
    return device.start(root.filePath(name), error);
}

QStringList EmulatedPort::takeRequests(int checksumKind)
{
    QStringList out;
    for (const QByteArray &frame : device.executedFrames()) {
        const RequestScan s = scanRequest(frame, checksumKind);
        if (s.outcome == RequestScan::Good)
            out << QString::number(s.command) + QLatin1Char(':') + QString::fromLatin1(s.data);
    }
    device.clearLog();
    return out;
}
