#include "app/currentslot.h"

#include "catalogue/deviceslot.h"

int currentPrinterLineWidth()
{
    const CDeviceSlot *slot = selectedDeviceSlot();
    return slot ? slot->model.limits.prnline : 0;
}
