#pragma once
// A device of one country and model with its settings: our emulated device on
// a pty, with the tables and the settings handlers installed, and the real
// link open on it; the requests it got, as the frame log shows them.

#include "catalogue/ecrfirmpars.h"
#include "emulator/deviceframe.h"
#include "emulator/settings/settingsdevice.h"
#include "emulator/tables/itemtables.h"
#include "emulator/tables/paramtables.h"
#include "link/linkstate.h"
#include "link/wserial.h"
#include "tables/rowcodec.h"
#include "testsupport/emulatedport.h"
#include "testsupport/fastlink.h"

#include <QtTest>

#include <memory>

struct SettingsRig
{
    explicit SettingsRig(int country, int modelType = 0, int variant = 0, const QByteArray &firmver = QByteArray())
    {
        model.country = country;
        model.modelType = modelType;
        model.variant = variant;
        model.ident.firmver = firmver;
        model.ownErrorTexts = true;
    }
    ~SettingsRig()
    {
        if (link)
            link->closePort();
    }

    // openLink: the rig's own link opened on the device; a dialog's tests
    // leave the port to the dialog.
    bool start(bool openLink = true)
    {
        setLinkTimings(fastLinkTimings());
        resetLinkState();
        EmulatedTableLayout layout;
        layout.country = model.country;
        layout.modelType = model.modelType;
        layout.variant = model.variant;
        params = installParamTables(port.device, layout);
        items = installItemTables(port.device, {layout, 0, model.ident.firmver.toUpper(), false});
        device = installSettingsHandlers(port.device, params, items);
        QString error;
        if (!port.start(&error)) {
            qWarning() << error;
            return false;
        }
        port.device.setStatus(QByteArray::fromHex("808080808080"));
        if (!openLink)
            return true;
        link = std::make_unique<WSerial>(0);
        return link->openPort(QStringLiteral("ttyUSB0"), 11, false);
    }

    DeviceContext context()
    {
        DeviceContext c;
        c.country = model.country;
        c.setModel(&model);
        return c;
    }

    // The same as the shell hands it to a dialog: the first slot and the
    // port the rig serves.
    DeviceContext dialogContext()
    {
        DeviceContext c = context();
        c.firstModel = &model;
        c.port.portName = QStringLiteral("ttyUSB0");
        c.port.baudIndex = 11;
        return c;
    }

    // "command:data" of each request since the last call, in order.
    QStringList requests()
    {
        QStringList out;
        for (const QByteArray &frame : port.device.executedFrames()) {
            const RequestScan s = scanRequest(frame, 0);
            if (s.outcome == RequestScan::Good)
                out << QString::number(s.command) + QLatin1Char(':') + QString::fromLatin1(s.data);
        }
        port.device.clearLog();
        return out;
    }

    CEcrFirmPars model;
    EmulatedPort port;
    std::shared_ptr<ParamTables> params;
    std::shared_ptr<ItemTables> items;
    std::shared_ptr<SettingsDevice> device;
    std::unique_ptr<WSerial> link;
};
