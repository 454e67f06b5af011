#pragma once
// The facts of the selected device slot, as the fiscal-memory windows hand
// them to a parser.

#include "catalogue/countries.h"
#include "catalogue/devicecodec.h"
#include "catalogue/deviceslot.h"
#include "fiscalmemory/fmdevice.h"

inline FmDeviceFacts fmDeviceFactsOfSlots()
{
    FmDeviceFacts facts;
    const CDeviceSlot *slot = selectedDeviceSlot();
    const CDeviceSlot *first = firstDeviceSlot();
    // Every slot carries the one country chosen at start.
    const CDeviceSlot *device = slot ? slot : first;
    facts.selected = slot != nullptr;
    facts.firm = currentFirm;
    facts.codec = deviceCodecForSlots();
    if (device) {
        facts.country = device->model.country;
        facts.fiveByteDates = device->model.fiveByteDates != 0;
        facts.taxGroups = device->model.limits.taxescnt;
        facts.model = device->model;
    }
    return facts;
}
