#pragma once
// A device of one country and model with its settings: our emulated device on
// a pty, with the tables and the settings handlers installed, and the real
// link open on it; the requests it got, as the frame log shows them. The
// tests answer the prompts themselves, so that rigs may live side by side.

#include "catalogue/ecrfirmpars.h"
#include "emulator/settings/settingsdevice.h"
#include "emulator/tables/itemtables.h"
#include "emulator/tables/paramtables.h"
#include "tables/rowcodec.h"
#include "testsupport/devicefixture.h"

#include <QtTest>

#include <memory>

struct SettingsRig : DeviceFixture
{
    explicit SettingsRig(Country country, int modelType = 0, int variant = 0, const QByteArray &firmver = QByteArray())
        : DeviceFixture(fastLinkTimings(), NoPrompts)
    {
        model.country = country;
        model.modelType = modelType;
        model.variant = variant;
        model.ident.firmver = firmver;
        model.ownErrorTexts = true;
    }

    // openLink: the rig's own link opened on the device; a dialog's tests
    // leave the port to the dialog.
    bool start(bool openLink = true)
    {
        EmulatedTableLayout layout;
        layout.country = countryCode(model.country);
        layout.modelType = model.modelType;
        layout.variant = model.variant;
        params = installParamTables(port.device, layout);
        items = installItemTables(port.device, {layout, 0, model.ident.firmver.toUpper(), false});
        device = installSettingsHandlers(port.device, params, items);
        return DeviceFixture::start(openLink);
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
        c.firstModel = ModelSnapshot(model);
        return onPort(c);
    }

    CEcrFirmPars model;
    std::shared_ptr<ParamTables> params;
    std::shared_ptr<ItemTables> items;
    std::shared_ptr<SettingsDevice> device;
};
