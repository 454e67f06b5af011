#pragma once
// Any row of the model catalogue, played by the emulator.

#include "emulator/devicestate.h"

// The state of a device that catalogue row `row` describes: a firmware name its
// identification pattern matches, its country, the hardware code of its model
// type, its checksum kind and system-parameter count. False for a row that does
// not exist (the state is left as it was).
bool deviceStateForCatalogueRow(int row, EmulatorDeviceState &state);

// A firmware name that the identification pattern matches: the literal text at
// the start of the pattern (the first alternative of a group); `fallback` when
// the pattern says nothing.
QByteArray firmwareNameForPattern(const QString &pattern, const QByteArray &fallback);

// The row the standalone emulator plays when none is asked for: the first row of
// the country the program starts in, so that the tool recognises it.
int defaultCatalogueRow();
