#pragma once
// Our emulated device on a pseudo-terminal under a temporary /dev root, with
// the link's port list pointed at that root for as long as the fixture lives:
// the real link opens the device by its port name, as a user's would.

#include "emulator/emulator.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

class EmulatedPort
{
public:
    EmulatedPort();
    // Stops the device and gives the port list back its own /dev.
    ~EmulatedPort();
    EmulatedPort(const EmulatedPort &) = delete;
    EmulatedPort &operator=(const EmulatedPort &) = delete;

    // Serves the device as the port `name`; false, with the reason, when the
    // pseudo-terminal cannot be made.
    bool start(QString *error, const QString &name = QStringLiteral("ttyUSB0"));
    // "command:data" of each request the device ran since the last call, in
    // order (a resend after a slow answer is not run twice).
    QStringList takeRequests(int checksumKind = 0);

    QTemporaryDir root;
    Emulator device;
};
