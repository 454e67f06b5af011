#include "fiscalmemory/fmparsers.h"

#include "fiscalmemory/fmhelper.h"

#include <vector>

namespace {
using Factory = std::unique_ptr<CFmHelper> (*)(const FmDeviceFacts &, QObject *);

template <class Parser> std::unique_ptr<CFmHelper> fmMakeParser(const FmDeviceFacts &device, QObject *parent)
{
    return std::make_unique<Parser>(device, parent);
}

// A country and the parser that reads its devices.
struct FmCountryParser
{
    Country country;
    Factory make;
};
}

// The country parsers, as the country folders declare them.
#include "fmcountryparsers.h"

std::unique_ptr<CFmHelper> fmParserFor(const FmDeviceFacts &device, QObject *parent)
{
    for (const FmCountryParser &entry : fmcountryparsers::all())
        if (entry.country == device.country)
            return entry.make(device, parent);
    return fmMakeParser<CFmHelper>(device, parent);
}
