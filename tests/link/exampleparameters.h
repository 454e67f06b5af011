#pragma once
// Communication parameters of the emulated device for the frame's tests:
// parameter 48 reads "TEST.APN"; a write of parameter 50 is refused with a
// syntax error in the status bytes (result 204).
#include "emulator/emulator.h"

inline const QByteArray refusedStatus = QByteArray::fromHex("A18080808080");

inline void installExampleParameters(Emulator &device)
{
    device.setHandler(188, [](const QByteArray &data) {
        EmulatorReply r;
        if (data == "R48")
            r.data = "0,TEST.APN";
        else if (data.startsWith("P50,"))
            r.status = refusedStatus;
        return r;
    });
}
