#pragma once
// Our emulated device on a pseudo-terminal under a temporary /dev root, with
// the link's port list pointed at that root for as long as the fixture lives:
// the real link opens the device by its port name, as a user's would.

#include "emulator/emulator.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// One well-formed request the device got.
struct SentRequest
{
    int command = 0;
    QByteArray data;
    bool operator==(const SentRequest &o) const { return command == o.command && data == o.data; }
};

// The well-formed requests a device ran since its log was last emptied, in
// order (a resend after a slow answer is not run twice).
QList<SentRequest> requestsRan(const Emulator &device, ChecksumKind checksumKind = ChecksumKind::ByteSum);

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
    // The well-formed requests the device ran since the log was last emptied,
    // in order (a resend after a slow answer is not run twice); take empties it.
    QList<SentRequest> sentRequests(bool take = true, ChecksumKind checksumKind = ChecksumKind::ByteSum);
    // "command:data" of each, taken.
    QStringList takeRequests(ChecksumKind checksumKind = ChecksumKind::ByteSum);

    QTemporaryDir root;
    Emulator device;
};
