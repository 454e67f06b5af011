/*
 * Builds replies: data alone, or a refusal marked on a copy of the status bytes, which leaves the
 * device's own status unchanged.
 */
#include "emulator/replies.h"

#include "emulator/emulator.h"

EmulatorReply answered(const QByteArray &data)
{
    EmulatorReply reply;
    reply.data = data;
    return reply;
}

EmulatorReply refused(const Emulator &emu, char bits, int errorCode, const QByteArray &data)
{
    return refused(emu.status(), bits, errorCode, data);
}

EmulatorReply refused(const QByteArray &status, char bits, int errorCode, const QByteArray &data)
{
    EmulatorReply reply;
    reply.data = data;
    reply.status = normalizedStatus(status);
    reply.status[0] = char(reply.status.at(0) | EmulatorStatus::commonError | bits);
    // Bit 7 stays set beside the seven-bit code: 66 goes out as 0xC2.
    if (errorCode)
        reply.status[3] = char(0x80 | (errorCode & 0x7F));
    return reply;
}
