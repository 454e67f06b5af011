#pragma once
// The parser of a device's fiscal memory, chosen by its country.

#include "fiscalmemory/fmdevice.h"

#include <memory>

class CFmHelper;
class QObject;

// The country parser of device.country, or the base parser for a country
// without one of its own.
std::unique_ptr<CFmHelper> fmParserFor(const FmDeviceFacts &device, QObject *parent = nullptr);
