#include "app/currentslot.h"

#include "app/shellstate.h"

int currentPrinterLineWidth()
{
    const CDeviceSlot *slot = selectedDeviceSlot();
    return slot ? slot->model.limits.prnline : 0;
}
