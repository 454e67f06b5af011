#pragma once
// The answers every area of the emulated device gives alike.

#include "emulator/devicestate.h"

#include <QByteArray>

class Emulator;

// Device error codes (status byte 3) that more than one area answers with.
namespace EmulatorError {
constexpr int wrongPassword = 66; // as the device's own text of 66 says
}

// Data with the device's current status.
EmulatorReply answered(const QByteArray &data);
// A refusal: the device's current status with the common-error bit and
// `bits` in status byte 0 and, unless 0, the error code in status byte 3.
EmulatorReply refused(const Emulator &emu, char bits, int errorCode = 0, const QByteArray &data = QByteArray());
// The same on a status of the caller's.
EmulatorReply refused(const QByteArray &status, char bits, int errorCode = 0, const QByteArray &data = QByteArray());
// The same for a device error code alone.
inline EmulatorReply deviceError(const Emulator &emu, int errorCode, const QByteArray &data = QByteArray())
{
    return refused(emu, 0, errorCode, data);
}
// A request whose password is not the device's.
inline EmulatorReply wrongPassword(const Emulator &emu)
{
    return deviceError(emu, EmulatorError::wrongPassword);
}
