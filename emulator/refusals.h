#pragma once
// Refusals a person asks for when starting the emulator, so that what the
// tests play can be tried against the program: "CMD[:DATA]=STATUS".

#include <QString>

class Emulator;

// CMD is the command in decimal or 0x form; a request is refused when its data
// begins with DATA (every request of the command without it). STATUS is a
// device error code 1..127, "syntax" or "invalid" (status byte 0) or
// "not-allowed" (the command refused in the device's mode). Installed over
// the command's handler, so the other requests are answered as before; false
// with *error for a rule that does not parse.
bool installRefusal(Emulator &emu, const QString &rule, QString *error);
