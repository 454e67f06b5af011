#pragma once
// What the emulated device's tables look like: the country and model being
// emulated, and the answers its table commands share.

#include "emulator/devicestate.h"
#include "emulator/replies.h"

#include <QByteArray>

class CEcrFirmPars;
class Emulator;

struct EmulatedTableLayout
{
    int country = 6;
    int modelType = 0;
    int variant = 0;
    int taxCount = 8;
    QByteArray fixedTaxText; // not empty: tax group 0 is fixed and not reported
    int paramCount = 90;     // answered to 150 "C"
    QByteArray linePassword; // not empty: lines 1..6 carry it before their text
    QByteArray taxPassword;  // not empty: command 96 carries it before the rates

    // The layout of a catalogue row (country, model type, variant, parameter count).
    static EmulatedTableLayout fromModel(const CEcrFirmPars &model);
};

// Device error codes the emulated tables answer with (status byte 3).
namespace EmulatedTableError {
constexpr int syntax = 1;            // the request does not parse
constexpr int noRecord = 44;         // no such record
constexpr int duplicateBarcode = 45; // another article holds the barcode
constexpr int notAllowed = 61;       // not allowed in the device's current state
}

// Aligns the device's table sizes (128) and parameter count with the layout.
void applyTableLayout(Emulator &emu, const EmulatedTableLayout &layout);
