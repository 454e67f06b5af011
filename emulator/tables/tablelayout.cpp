#include "emulator/tables/tablelayout.h"

#include "catalogue/ecrfirmpars.h"
#include "emulator/emulator.h"

EmulatedTableLayout EmulatedTableLayout::fromModel(const CEcrFirmPars &model)
{
    EmulatedTableLayout l;
    l.country = model.country;
    l.modelType = model.modelType;
    l.variant = model.variant;
    l.paramCount = model.sysParamCount;
    // The device answers as many rates as its model has tax groups.
    if (model.limits.taxescnt > 0)
        l.taxCount = model.limits.taxescnt;
    return l;
}

EmulatorReply tableAnswer(const QByteArray &data)
{
    EmulatorReply r;
    r.data = data;
    return r;
}

EmulatorReply tableError(const Emulator &emu, int code, const QByteArray &data)
{
    EmulatorReply r;
    r.data = data;
    r.status = normalizedStatus(emu.status());
    r.status[0] = char(r.status.at(0) | EmulatorStatus::commonError);
    r.status[3] = char(0x80 | (code & 0x7F));
    return r;
}

void applyTableLayout(Emulator &emu, const EmulatedTableLayout &layout)
{
    EmulatorDeviceState s = emu.state();
    s.identity.country = layout.country;
    s.tableSizes.taxes = layout.taxCount;
    s.tableSizes.firstFixedTax = layout.fixedTaxText;
    s.systemParameterCount = layout.paramCount;
    emu.setState(s);
}
