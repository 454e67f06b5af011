#pragma once
// Device contexts for tests of the libraries, as the shell would hand them
// down. The rows they point at are kept for the whole test program.
#include "catalogue/devicecontext.h"
#include "catalogue/ecrfirmpars.h"

#include <deque>

inline CEcrFirmPars *keptModel(const CEcrFirmPars &model)
{
    static std::deque<CEcrFirmPars> kept;
    kept.push_back(model);
    return &kept.back();
}

// The rules of a country, with no device selected.
inline DeviceContext countryContext(int country)
{
    DeviceContext c;
    c.country = country;
    return c;
}

// The same with a selected device of that country; `model` is copied and kept.
inline DeviceContext deviceContext(int country, CEcrFirmPars model = CEcrFirmPars())
{
    DeviceContext c = countryContext(country);
    model.country = country;
    c.setModel(keptModel(model));
    c.firstModel = c.model;
    return c;
}
