#pragma once
// Device contexts for tests of the libraries, as the shell would hand them
// down: each holds its own copy of the rows.
#include "catalogue/devicecontext.h"
#include "catalogue/ecrfirmpars.h"
#include "catalogue/modelcatalogue.h"

#include <functional>

// The rules of a country, with no device selected.
inline DeviceContext countryContext(Country country)
{
    DeviceContext c;
    c.country = country;
    return c;
}

// The same with a selected device of that country, which is the first row too.
inline DeviceContext deviceContext(Country country, CEcrFirmPars model = CEcrFirmPars())
{
    DeviceContext c = countryContext(country);
    model.country = country;
    c.setModel(&model);
    c.firstModel = c.model;
    return c;
}

// The first catalogue row that fits, else a row of no model (and the test's
// expectations fail): a model's capabilities come from its row, so tests of a
// family's or variant's rule take a row of the catalogue rather than numbers.
template <class Fits> CEcrFirmPars catalogueModel(Fits fits)
{
    for (const CEcrFirmPars &row : modelCatalogue())
        if (fits(row))
            return row;
    return CEcrFirmPars();
}

// A row of the family (its first in the catalogue) as a model of `country`.
inline CEcrFirmPars familyModel(int modelType, Country country)
{
    CEcrFirmPars m = catalogueModel([modelType](const CEcrFirmPars &r) { return r.modelType == modelType; });
    m.country = country;
    return m;
}

// The context's selected row changed as `change` says (the first row too when
// it is the same), as the shell's next context would hold it.
inline void changeModel(DeviceContext &c, const std::function<void(CEcrFirmPars &)> &change)
{
    if (!c.model)
        return;
    CEcrFirmPars row = *c.model;
    change(row);
    const bool first = c.firstModel.get() == c.model.get();
    c.setModel(&row);
    if (first)
        c.firstModel = c.model;
}
