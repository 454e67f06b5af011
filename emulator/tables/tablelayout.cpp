/*
 * Turns a catalogue row into the table layout of an emulated device, and writes a layout's
 * country, sizes and parameter count into that device's state.
 */
#include "emulator/tables/tablelayout.h"

#include "catalogue/ecrfirmpars.h"
#include "emulator/emulator.h"

EmulatedTableLayout EmulatedTableLayout::fromModel(const CEcrFirmPars &model)
{
    EmulatedTableLayout l;
    l.country = countryCode(model.country);
    l.modelType = model.modelType;
    l.variant = model.variant;
    l.paramCount = model.sysParamCount;
    // The device answers as many rates as its model has tax groups.
    if (model.limits.taxescnt > 0)
        l.taxCount = model.limits.taxescnt;
    return l;
}

void applyTableLayout(Emulator &emu, const EmulatedTableLayout &layout)
{
    // The whole state is taken, changed and set back, so fields not assigned here keep their
    // values.
    EmulatorDeviceState s = emu.state();
    s.identity.country = layout.country;
    s.tableSizes.taxes = layout.taxCount;
    s.tableSizes.firstFixedTax = layout.fixedTaxText;
    s.systemParameterCount = layout.paramCount;
    emu.setState(s);
}
