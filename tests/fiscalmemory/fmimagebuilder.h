#pragma once
// The record builder and one device of a country for the fiscal-memory tests.

#include "fiscalmemory/testing/fmimagebuilder.h"
#include "fiscalmemory/ui/fmdeviceslots.h"

#include "catalogue/deviceslot.h"

// One device slot of a country for the duration of a test; the previous
// slots come back afterwards.
class FmDeviceScope
{
public:
    explicit FmDeviceScope(int country, bool fiveByteDates = false, int taxes = 4, bool selected = true)
        : savedSlots(deviceSlots), savedCurrent(currentDeviceSlot)
    {
        CDeviceSlot slot;
        slot.model.country = country;
        slot.model.fiveByteDates = fiveByteDates ? 1 : 0;
        slot.model.limits.taxescnt = taxes;
        deviceSlots = {slot};
        currentDeviceSlot = selected ? 1 : 0;
    }
    ~FmDeviceScope()
    {
        deviceSlots = savedSlots;
        currentDeviceSlot = savedCurrent;
    }

private:
    QList<CDeviceSlot> savedSlots;
    int savedCurrent;
};


// The selected slot's facts with the date layout a test gives its parser.
inline FmDeviceFacts fmFacts(bool fiveByteDates)
{
    FmDeviceFacts facts = fmDeviceFactsOfSlots();
    facts.fiveByteDates = fiveByteDates;
    return facts;
}
