// Every line marked "caught" decides a model by its number, its family or its
// name; the check names each of them (tests/CMakeLists.txt, test_model_numbers_check).
#pragma once

bool tolvi(const DeviceContext &c) { return c.isVariant(13); }                          // caught
bool printer(const DeviceContext &c) { return c.isFamily(2); }                          // caught
bool oldest(const CEcrFirmPars &m) { return m.modelType == 5 || m.modelType == 6; }     // caught
bool ruvo(const DeviceContext &c) { return c.variant() != 12; }                         // caught
bool qel(const DeviceContext &c) { return c.firm == 1; }                                // caught
bool reversed(int variant) { return 9 == variant; }                                     // caught
bool listed(const DeviceContext &c) { return isOneOf(c.modelType(), {4, 7, 11}); }      // caught
int rows(const DeviceContext &c, int d)
{
    switch (c.modelType()) {                                                            // caught
    default: return d;
    }
}
bool dates(const CEcrFirmPars &m) { return m.fiveByteDates == 1; }                      // caught
bool wq40(const DeviceContext &c) { return c.has(ModelTrait::Wq40Hv); }                 // caught
ModelTrait family(const DeviceContext &) { return ModelTrait::OrbixSx; }                // caught
bool exact(const CEcrFirmPars &m) { return m.modelName() == QLatin1String("WQ40-HV"); } // caught
bool ruvo(const QString &deviceName) { return deviceName.contains(QLatin1String("Ruvo")); } // caught
bool named(const ShellState &s) { return s.selectedDeviceName().startsWith(u"Quorin"); } // caught
#include "catalogue/modeltraitlist.h"                                                   // caught
