#pragma once
// What the parsers know of the device whose fiscal memory they read: one
// plain value taken from the shell's DeviceContext, so that nothing in the
// library reads the slot list or the current country. The parser keeps its
// own copy of the model row.

#include "catalogue/ecrfirmpars.h"

#include <optional>

class DeviceCodec;
struct DeviceContext;

struct FmDeviceFacts
{
    bool selected = false;              // a device is selected; without one nothing is walked or decoded
    Country country = Country::None;    // its country
    bool fiveByteDates = false;         // its records carry five-byte dates
    int taxGroups = 0;                  // CEcrLimits::taxescnt
    int firm = 0;                       // the edition: 0 the maker's own
    CEcrFirmPars model;                 // its catalogue row, for the tax-group labels
    const DeviceCodec *codec = nullptr; // device texts; Latin-1 when null
    // Where a record chain starts, as the user set it; unset: the country's
    // seed for a parser a dialog owns in the maker's editions, else none.
    std::optional<quint32> chainSeed;

    // The label of a tax group of this device (the catalogue's country rule).
    QString taxGroupLabel(int group, bool longForm = true) const;
};

// The start of the record chain as a setting holds it ("0x1A2B3C4D" or a
// decimal number); unset when the setting is missing or not a 32-bit number.
std::optional<quint32> fmChainSeed(const QString &setting);

// The facts of the device's selected row (the first slot's row for the
// country, rates and labels when none is selected).
FmDeviceFacts fmDeviceFacts(const DeviceContext &device);
