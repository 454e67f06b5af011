#include "testsupport/emulatedport.h"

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
