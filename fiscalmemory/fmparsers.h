#pragma once
// The parser of a device's fiscal memory, chosen by its country. Each
// country folder names its parser and the countries it reads in its
// parser.cmake; the build lists them for fmParserFor.

#include "fiscalmemory/fmdevice.h"

#include <memory>

class CFmHelper;
class QObject;

// The country parser of device.country, or the base parser for a country
// without one of its own.
std::unique_ptr<CFmHelper> fmParserFor(const FmDeviceFacts &device, QObject *parent = nullptr);
