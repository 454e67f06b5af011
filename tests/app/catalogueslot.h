#pragma once
// The device slot (from 1) that a catalogue row becomes in a window of its
// own country and edition.
#include "catalogue/modelcatalogue.h"

inline int slotOfCatalogueRow(int row)
{
    const QList<CEcrFirmPars> &catalogue = modelCatalogue();
    const CEcrFirmPars &model = catalogue.at(row);
    int slot = 0;
    for (int r = 0; r <= row; ++r)
        if (catalogue.at(r).country == model.country && catalogue.at(r).firm == model.firm)
            ++slot;
    return slot;
}

// The connection settings of the next window on windowShell, accepted on that slot's port
// ttyUSB0 at 115200 baud.
#include "app/device/ui/settingsdialog.h"
#include "app/mainwindow.h"
#include "app/shellstate.h"

inline void acceptSettingsOnSlot(ShellState &windowShell, int slot)
{
    windowShell.setConnectionSettingsRunner([slot](SettingsDialog &dialog) {
        ShellState &shell = dialog.session.shell();
        if (slot > shell.deviceSlots().size())
            return false;
        shell.setCurrentDeviceSlot(slot);
        shell.deviceSlots()[slot - 1].portName = QStringLiteral("ttyUSB0");
        shell.deviceSlots()[slot - 1].baudIndex = 11;
        return true;
    });
}
