/*
 * Finds the memory's size by probing, walks it block by block into hex text and then, where the
 * country calls for it, walks a second stretch up to the same last block. Walk makes the exchanges
 * and holds references to the request and the result, so each exchange puts its answer into the
 * same outcome and that answer must be used before the next one. A quick read counts erased blocks
 * in a row and asks a callback whether to end; for Bulgaria the callback also works out where the
 * second walk starts.
 */
#include "fiscalmemory/fmio/fmdevicereader.h"

#include "catalogue/country.h"
#include "fiscalmemory/fmhelper.h"
#include "fiscalmemory/fmparsers.h"
#include "fiscalmemory/fmwalker.h"
#include "link/commands.h"
#include "link/linkstate.h"
#include "link/resultcodes.h"

namespace {

constexpr qint64 kFirstTop = 0x1000000;
constexpr qint64 kSmallestTop = 0x100000;
constexpr qint64 kTopGap = 160; // the last block of every walk lies at top - 160
constexpr int kBlockBytes = 32;
constexpr int kBlockHex = 2 * kBlockBytes;
constexpr qint64 kPolishSecondBlockGap = 352;
constexpr int kPolishCut = 9;

const QByteArray &erasedBlock()
{
    static const QByteArray erased(kBlockHex, 'F');
    return erased;
}

QByteArray upToNul(const QByteArray &bytes)
{
    const int nul = int(bytes.indexOf('\0'));
    return nul < 0 ? bytes : bytes.left(nul);
}

bool isHexBlock(const QByteArray &data)
{
    if (data.size() != kBlockHex)
        return false;
    for (const char c : data)
        if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f')))
            return false;
    return true;
}

class Walk
{
public:
    Walk(DeviceSession &session, const FmReadRequest &request, FmReadResult &out)
        : session(session), request(request), out(out)
    {
    }

    quint16 exchange(qint64 address)
    {
        DeviceRequest block(cmd::DeviceInfo, fmBlockRequest(address));
        block.quiet = true;
        return session.run(block, out.outcome);
    }

    bool open() const { return session.isOpen(); }

    // One walk from `start` to `last`; `ended` tells a quick read's stop on erased blocks.
    quint16 run(qint64 start, qint64 last, QByteArray &into, int emptyLimit, const std::function<bool()> &onEmptyLimit)
    {
        int empty = 0;
        for (qint64 address = start; address <= last; address += kBlockBytes) {
            quint16 result = exchange(address);
            if (result != 0)
                return result;
            const QByteArray answer = out.outcome.answer;
            if (answer.isEmpty())
                return ResultEmpty;
            const int comma = int(answer.indexOf(','));
            if (comma < 0)
                return ResultParse;
            const QByteArray data = upToNul(answer.mid(comma + 1));
            // A short or garbled block would shift every address after it.
            if (!isHexBlock(data))
                return ResultParse;
            into.append(data);
            // With a limit of 9 the tenth erased block in a row asks the callback, and by then
            // that block is already in the image. If the callback says false, the walk goes on and
            // asks again at the next erased block; a block with other data sets the count back to
            // 0. A limit of 0 turns this off.
            if (emptyLimit > 0) {
                empty = data == erasedBlock() ? empty + 1 : 0;
                if (empty > emptyLimit && (!onEmptyLimit || onEmptyLimit()))
                    return 0;
            }
            out.lastAnswer = upToNul(answer);
            if (request.progress && !request.progress->blockRead(address, last, out.lastAnswer))
                return ResultUserBreak;
        }
        return 0;
    }

    DeviceSession &session;
    const FmReadRequest &request;
    FmReadResult &out;
};

// The read's progress hears of the first pass as of the main walk.
class FirstPassProgress : public FmWalkProgress
{
public:
    explicit FirstPassProgress(FmReadProgress *read) : m_read(read) {}
    bool walked(qint64 position, qint64 size) override { return !m_read || m_read->walked(position, size); }

private:
    FmReadProgress *m_read;
};

FmAdditionalDataAt firstPass(const FmDeviceFacts &device, const QByteArray &image, FmReadProgress *read, bool *stopped)
{
    FirstPassProgress progress(read);
    const std::unique_ptr<CFmHelper> parser = fmParserFor(device);
    const FmAdditionalDataAt at = parser->locateAdditionalData(image, &progress);
    *stopped = parser->walkStopped();
    return at;
}
}

QByteArray fmBlockRequest(qint64 address)
{
    return 'F' + QByteArray::number(address, 16).toUpper();
}

int fmQuickReadLimit(int maxRecordHexLength)
{
    // Lengths are in hex characters, 64 to a block, and the division rounds down: a longest record
    // of 200 gives 1000 / 64 = 15, while one of 100 gives 7 and is raised to 9.
    return qMax(9, 5 * maxRecordHexLength / 64);
}

FmReadResult readFiscalMemory(DeviceSession &session, const FmReadRequest &request)
{
    FmReadResult out;
    const Country country = request.device.country;
    const bool bulgaria = country == Country::Bulgaria;
    const bool poland = country == Country::Poland;
    const bool georgia = country == Country::Georgia;
    Walk walk(session, request, out);

    // The memory's size: the largest top whose last block answers.
    qint64 top = kFirstTop;
    // Tries tops of 16, 8, 4, 2 and 1 MiB, halving after each failed probe. When 1 MiB fails too,
    // the loop still settles on it and leaves the main walk to report the failure it meets. A stop
    // or a closed session ends the read at once.
    for (;;) {
        const quint16 probe = walk.exchange(top - kTopGap);
        if (probe == 0)
            break;
        if (probe == ResultUserBreak || !walk.open()) {
            out.result = probe;
            out.memoryTop = top;
            return out;
        }
        if (top / 2 < kSmallestTop)
            break;
        top /= 2;
    }
    out.memoryTop = top;
    const qint64 last = top - kTopGap;

    const int limit = request.quickRead ? fmQuickReadLimit(CFmHelper(request.device).maxRecordHexLength()) : 0;
    qint64 secondStart = 0;
    int cut = 0;
    if (poland) {
        // This walk covers seven blocks, from top - 352 to top - 160, fewer than the smallest
        // quick limit, so erased blocks can't end it early. Only the last 9 bytes of its first
        // block are kept: 2 * (32 - 9) = 46 characters are dropped, and the text starts at top -
        // 329.
        secondStart = top - kPolishSecondBlockGap;
        cut = kPolishCut;
    }
    bool noSecondBlock = false;
    bool firstPassStopped = false;
    // Runs only in a quick read, so a full read of Bulgaria leaves secondStart at 0 and reads no
    // second block.
    auto onEmptyLimit = [&]() {
        if (georgia)
            return false; // Georgia reads on past erased blocks
        if (bulgaria) {
            const FmAdditionalDataAt at = request.locateAdditionalData
                ? request.locateAdditionalData(out.image)
                : firstPass(request.device, out.image, request.progress, &firstPassStopped);
            if (firstPassStopped) {
                noSecondBlock = true;
                return true;
            }
            out.secondBlockAddress = at.address;
            // With a currency index of 0 the address is used as it is. Otherwise the walk starts
            // on the block boundary at or below it: address 0x12345 gives cut 5 and start 0x12340,
            // and 10 characters are dropped later so that the text begins at the address itself.
            if (at.currencyIndex == 0) {
                secondStart = at.address;
            } else if (at.address == 0) {
                noSecondBlock = true;
            } else {
                cut = int(at.address % kBlockBytes);
                secondStart = at.address - cut;
            }
        }
        return true;
    };
    out.result = walk.run(0, last, out.image, limit, onEmptyLimit);
    // The walk returned 0 because the callback ended it, so a stop during the first pass has to be
    // turned into a result here.
    if (firstPassStopped && out.result == 0) {
        // The stop was heard by the pass, not by the link: none is left behind.
        linkState().clearStop();
        out.result = ResultUserBreak;
    }

    // A stop ends the whole read; any other failure still leaves the second block to read.
    if (!noSecondBlock && secondStart > 0 && secondStart <= last && out.result != ResultUserBreak && walk.open()) {
        const quint16 second = walk.run(secondStart, last, out.secondBlock, limit, {});
        if (out.result == 0)
            out.result = second;
        if (cut > 0) {
            const int drop = bulgaria ? 2 * cut : 2 * (kBlockBytes - cut);
            out.secondBlock.remove(0, qMin(drop, int(out.secondBlock.size())));
        }
    }
    return out;
}
