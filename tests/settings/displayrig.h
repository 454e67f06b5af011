#pragma once
// A device of one country and model with its logo, displays, fuels and
// receipt QR code: the settings rig with the display handlers installed,
// and a session of the program's own on the port it serves.

#include "emulator/display/displaydevice.h"
#include "emulator/tables/factorytables.h"
#include "link/devicesession.h"
#include "tests/settings/settingsrig.h"

#include <memory>

struct DisplayRig : SettingsRig
{
    using SettingsRig::SettingsRig;

    // The device served, its handlers installed; the port is left to the
    // sessions and dialogs of the test. asServed: its tables first preset
    // from the factory, as the emulator program serves it.
    bool start(bool asServed = false)
    {
        if (!SettingsRig::start(false))
            return false;
        if (asServed)
            presetFactoryTables(port.device, *params, *items);
        display = installDisplayHandlers(port.device, params);
        return true;
    }

    // A session open on the device, as a dialog's action has it.
    std::unique_ptr<DeviceSession> session()
    {
        auto s = std::make_unique<DeviceSession>(dialogContext());
        if (!s->open())
            qWarning("the port did not open");
        return s;
    }

    // The device's table sizes with this logo and fuel count.
    void setSizes(int logoWidth, int logoHeight, int fuels = 0)
    {
        EmulatorDeviceState s = port.device.state();
        s.tableSizes.logoWidth = logoWidth;
        s.tableSizes.logoHeight = logoHeight;
        s.tableSizes.fuels = fuels;
        port.device.setState(s);
    }

    std::shared_ptr<DisplayDevice> display;
};
