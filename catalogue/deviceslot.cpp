#include "catalogue/deviceslot.h"

QList<CDeviceSlot> deviceSlots;
int currentDeviceSlot = 0;

void CDeviceSlot::reset()
{
    portName.clear();
    baudIndex = 0;
    blueTooth = false;
    codePageIndex = 0;
    deviceFileName.clear();
    xlsFileName.clear();
    model.reset();
    toolButton = nullptr;
}

CDeviceSlot *selectedDeviceSlot()
{
    if (currentDeviceSlot < 1 || currentDeviceSlot > deviceSlots.size())
        return nullptr;
    return &deviceSlots[currentDeviceSlot - 1];
}

CDeviceSlot *firstDeviceSlot()
{
    return deviceSlots.isEmpty() ? nullptr : &deviceSlots[0];
}

int firstSlotCountry()
{
    return deviceSlots.isEmpty() ? -1 : deviceSlots.first().model.country;
}
