/*
 * Fills the department rows and the system parameters with numbered placeholder records, counted
 * from the emulator's state, so the device's sizes must be set before this runs.
 */
#include "emulator/tables/factorytables.h"

#include "emulator/emulator.h"
#include "emulator/tables/itemtables.h"
#include "emulator/tables/paramtables.h"

void presetFactoryTables(const Emulator &emu, ParamTables &params, ItemTables &items)
{
    const EmulatorDeviceState s = emu.state();
    // The department walk also covers the tax-group rows some countries add.
    const int departments = s.tableSizes.departments + s.tableSizes.taxes;
    // Records number from 1, so a zero count adds nothing.
    for (int n = 1; n <= departments; ++n)
        items.set(ItemTables::Depts, QByteArray::number(n), {"DEPT " + QByteArray::number(n), "A", "0.00"});
    for (int n = 1; n <= s.systemParameterCount; ++n)
        params.setSysParam(n, {"0", "PARAM " + QByteArray::number(n), QByteArray()});
}
