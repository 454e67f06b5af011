#pragma once
// The record builder and one device of a country for the fiscal-memory tests.

#include "testsupport/fmimagebuilder.h"

#include "catalogue/devicecodec.h"
#include "catalogue/devicecontext.h"
#include "catalogue/ecrfirmpars.h"
#include "fiscalmemory/fmdevice.h"

// The device the tests hand their parsers, as the shell would: none until a
// scope sets one.
struct FmTestDevice
{
    CEcrFirmPars model;
    int codePageIndex = 0;
    int firm = 0;
    bool hasSlot = false;
    bool selected = false;
};

inline FmTestDevice &fmTestDevice()
{
    static FmTestDevice device;
    return device;
}

inline DeviceContext fmTestContext()
{
    FmTestDevice &d = fmTestDevice();
    DeviceContext c;
    c.firm = d.firm;
    if (d.hasSlot) {
        c.country = d.model.country;
        c.firstModel = ModelSnapshot(d.model);
        c.setModel(d.selected ? &d.model : nullptr);
        c.codePageIndex = d.codePageIndex;
    }
    c.codec = deviceCodecFor(c.country, c.model, c.codePageIndex);
    return c;
}

// One device slot of a country for the duration of a test; the previous
// device comes back afterwards.
class FmDeviceScope
{
public:
    explicit FmDeviceScope(Country country, bool fiveByteDates = false, int taxes = 4, bool selected = true)
        : m_saved(fmTestDevice())
    {
        FmTestDevice d;
        d.model.country = country;
        d.model.fiveByteDates = fiveByteDates ? 1 : 0;
        d.model.limits.taxescnt = taxes;
        d.hasSlot = true;
        d.selected = selected;
        d.firm = m_saved.firm;
        fmTestDevice() = d;
    }
    ~FmDeviceScope() { fmTestDevice() = m_saved; }

private:
    FmTestDevice m_saved;
};

// The device's facts with the date layout a test gives its parser.
inline FmDeviceFacts fmFacts(bool fiveByteDates)
{
    FmDeviceFacts facts = fmDeviceFacts(fmTestContext());
    facts.fiveByteDates = fiveByteDates;
    return facts;
}
