/*
 * Answers the tax number and the ending of fiscal and non-fiscal receipts. Whether a receipt is
 * open is kept only in two bits of the emulator's status: setReceiptsOpen writes them, and the
 * handlers check and clear them through closing.
 */
#include "emulator/tables/deviceinfo.h"

#include "emulator/emulator.h"
#include "link/commands.h"

namespace {

constexpr char fiscalOpen = 0x08;    // S2 bit 3
constexpr char nonFiscalOpen = 0x20; // S2 bit 5

void setBit(Emulator &emulator, char bit, bool on)
{
    QByteArray status = normalizedStatus(emulator.status());
    status[2] = on ? char(status.at(2) | bit) : char(status.at(2) & ~bit);
    emulator.setStatus(status);
}

EmulatorReply closing(Emulator &emulator, char bit)
{
    QByteArray status = normalizedStatus(emulator.status());
    if (!(status.at(2) & bit)) {
        // Nothing open: the device refuses the operation.
        status[0] = char(status.at(0) | 0x20);
        EmulatorReply reply;
        reply.status = status;
        return reply;
    }
    setBit(emulator, bit, false);
    return EmulatorReply();
}

} // namespace

void installDeviceInfoHandlers(Emulator &emulator, const QByteArray &taxNumber)
{
    // The number is captured by value, so the caller's array may go away; the emulator below is
    // captured by reference and must outlive the handlers.
    emulator.setHandler(cmd::TaxNumber, [taxNumber](const QByteArray &) {
        EmulatorReply reply;
        reply.data = taxNumber;
        return reply;
    });
    emulator.setHandler(cmd::VoidFiscalReceipt,
                        [&emulator](const QByteArray &) { return closing(emulator, fiscalOpen); });
    emulator.setHandler(cmd::CloseNonFiscalReceipt,
                        [&emulator](const QByteArray &) { return closing(emulator, nonFiscalOpen); });
}

void setReceiptsOpen(Emulator &emulator, bool fiscal, bool nonFiscal)
{
    setBit(emulator, fiscalOpen, fiscal);
    setBit(emulator, nonFiscalOpen, nonFiscal);
}
