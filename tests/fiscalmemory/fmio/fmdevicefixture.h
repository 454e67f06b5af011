#pragma once
// The emulated device with a fiscal memory on a pty under a test's own /dev
// root, and an open link to it with a session on it.
#include "testsupport/fastlink.h"

#include "emulator/emulator.h"
#include "emulator/fiscalmemory/fmemulator.h"
#include "fiscalmemory/fmdevice.h"
#include "fiscalmemory/fmhelper.h"
#include "link/devicesession.h"
#include "link/linkstate.h"
#include "link/wserial.h"
#include "testsupport/emulatedport.h"

#include <QTemporaryDir>
#include <QtTest>

#include <memory>

struct FmDeviceFixture
{
    QTemporaryDir root;
    std::unique_ptr<Emulator> device;
    std::shared_ptr<EmulatedFiscalMemory> memory;
    std::unique_ptr<WSerial> link;
    std::unique_ptr<DeviceSession> session; // on `link`

    ChecksumKind checksumKind = ChecksumKind::ByteSum;

    bool start(ChecksumKind kind = ChecksumKind::ByteSum)
    {
        checksumKind = kind;
        setLinkTimings(fastLinkTimings());
        setDeviceRoot(root.path());
        resetLinkState();
        device = std::make_unique<Emulator>();
        memory = std::make_shared<EmulatedFiscalMemory>();
        installFiscalMemoryHandlers(*device, memory);
        device->setChecksumKind(checksumKind);
        device->setStatus(QByteArray::fromHex("808080808080"));
        if (!device->start(root.filePath(QStringLiteral("ttyUSB0"))))
            return false;
        link = std::make_unique<WSerial>(checksumKind);
        if (!link->openPort(QStringLiteral("ttyUSB0"), 11, false))
            return false;
        session = std::make_unique<DeviceSession>(*link);
        return true;
    }
    void stop()
    {
        session.reset();
        if (link)
            link->closePort();
        link.reset();
        device.reset();
        setDeviceRoot(QString());
        setLinkTimings(LinkTimings());
    }
    // The data of every request of one command, in order.
    QList<QByteArray> requests(int command) const
    {
        QList<QByteArray> out;
        for (const SentRequest &r : requestsRan(*device, checksumKind))
            if (r.command == command)
                out << r.data;
        return out;
    }
};

// A device of a country with the catalogue's default limits, as the read
// window of the maker's edition hands it to a parser: its record chain
// starts where the devices start theirs.
inline FmDeviceFacts fmDevice(Country country)
{
    FmDeviceFacts facts;
    facts.selected = true;
    facts.country = country;
    facts.taxGroups = 4;
    facts.model.country = country;
    facts.chainSeed = CFmHelper::recordChainSeed;
    return facts;
}
