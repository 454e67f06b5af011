#pragma once
// Reading a device's fiscal memory as hex text, 32 bytes an exchange with
// command 160: the memory size probe, the walk from address 0 (whole, or
// quick: it ends on a run of erased blocks), and the second, additional-data
// block of Bulgaria and Poland. No widgets: what a window shows comes
// through FmReadProgress.

#include "fiscalmemory/fmdevice.h"
#include "fiscalmemory/fmtypes.h"
#include "link/devicesession.h"

#include <QByteArray>
#include <QtGlobal>

#include <functional>

// Hears of every block as it is answered; a window shows the answer and runs
// its event loop on its own timer.
class FmReadProgress
{
public:
    virtual ~FmReadProgress() = default;
    // address of the block answered, the last address of this walk, and the
    // answer text (address, comma, data); false stops the read (201).
    virtual bool blockRead(qint64 address, qint64 lastAddress, const QByteArray &answer) = 0;
    // Bulgaria's first pass over the image read so far, on the walk's timer
    // (hex characters walked of size); false stops the read (201).
    virtual bool walked(qint64 position, qint64 size)
    {
        Q_UNUSED(position)
        Q_UNUSED(size)
        return true;
    }
};

struct FmReadRequest
{
    FmDeviceFacts device;
    bool quickRead = true;
    FmReadProgress *progress = nullptr;
    // Bulgaria's first pass over the image read so far; unset asks the
    // country parser of the device (CFmHelper::locateAdditionalData).
    std::function<FmAdditionalDataAt(const QByteArray &image)> locateAdditionalData;
};

struct FmReadResult
{
    // 0; 201 stopped; 202 an answer that is not a whole block (the read ends
    // before it, so no later block shifts); 223 an empty answer; or the failed
    // exchange's own result. A failure of the main walk stays the result even
    // when the second block is read afterwards.
    quint16 result = 0;
    QByteArray image;       // hex text, two characters a byte, from address 0
    QByteArray secondBlock; // hex text from secondBlockAddress on
    qint64 memoryTop = 0;   // the size the probe settled on
    // Bulgaria: the additional data's device address, which the final parser
    // takes as its secondBlockStart; 0 when none was located.
    qint64 secondBlockAddress = 0;
    // The walk's 160 requests, probes included, as one outcome: each counted,
    // the last one's answer and status bytes.
    DeviceOutcome outcome;
    QByteArray lastAnswer; // the last block answer shown (address, comma, data)
};

// "F" and the address in upper-case hex without leading zeros: F0, F20, F2A0.
QByteArray fmBlockRequest(qint64 address);
// Erased blocks in a row a quick read passes over: the larger of 9 and five
// of the country's longest records.
int fmQuickReadLimit(int maxRecordHexLength);
// Reads the memory on an open session, which stays open. The blocks are
// quiet requests: the caller's step stands for them in the log.
FmReadResult readFiscalMemory(DeviceSession &session, const FmReadRequest &request);
