/*
 * Packs a command, its arguments, data and a trailer into byte-stuffed frames for a port, and
 * unpacks such frames from received bytes. rpcBindSerial must come first, since it installs the
 * hooks and sizes the buffers that the rest relies on. rpcSendFrame copies its input, then encodes
 * and writes it chunk by chunk through the write hook. rpcFeed decodes input into the receive
 * segments; a finished frame goes through deliver and signal to the framesReceived counter, from
 * which waitFrame takes one at a time.
 */
#include "link/rpclink.h"
#include "link/wserial.h"

#include <QDebug>
#include <QThread>

#include <cstring>

namespace {
void signalFrame(RpcLink *link)
{
    ++link->framesReceived;
}

bool waitFrame(RpcLink *link, int ms)
{
    // Sleeps the whole time in one go; a frame that arrives meanwhile is noticed only afterwards.
    // With ms at 0 or below this is a plain poll.
    if (link->framesReceived == 0 && ms > 0)
        QThread::msleep(ulong(ms));
    if (link->framesReceived == 0)
        return false;
    --link->framesReceived;
    return true;
}

// The 0 travels back through finishFrame to rpcFeed's caller, where it looks like "no frame yet";
// framesReceived tells the two apart.
int deliverFrame(RpcLink *link)
{
    if (link->signal)
        link->signal(link);
    return 0;
}

// Writes to the buffer directly because put would advance position, and the encoder would then
// find the trailer already used up.
void zeroTrailer(RpcView &trailer)
{
    for (int i = 0; i < trailer.capacity; ++i)
        trailer.buffer[i] = 0;
}

// These bytes are the start mark, the end mark and the escape. XOR 0x20 turns them into 5E, 5C and
// 5D, so no mark appears raw inside a frame.
bool needsEscape(quint8 b)
{
    return b == 0x7E || b == 0x7C || b == 0x7D;
}

// Leaves the state alone, so callers set it themselves. A heldByte of -1 means none is held.
void resetReceive(RpcLink *link)
{
    RpcSegments &r = link->receive;
    r.command.reset(link->rxCommand, 1);
    r.arguments.reset(link->rxArguments, link->argumentLength);
    r.data.reset(link->rxData, RpcLink::MaxData);
    r.trailer.reset(link->rxTrailer, link->trailerLength);
    link->heldByte = -1;
    link->overrun = false;
}

// Moves escaped bytes from the transmit segments into the output view until one
// of them is exhausted; an escape pair is never split across two writes.
void encodeSegments(RpcLink *link)
{
    RpcView &out = link->output;
    for (int i = 0; i < 4 && !out.done(); ++i) {
        RpcView &seg = link->transmit.at(i);
        quint8 b = 0;
        // Room is tested before a byte is taken; the other way round, a full output would lose
        // that byte.
        while (!out.done() && seg.take(b) >= 0) {
            if (!needsEscape(b)) {
                out.put(b);
                continue;
            }
            // With one place left the pair does not fit: the byte goes back to its segment, and
            // closing the output stops the outer loop until writeOutput rewinds it.
            if (out.capacity - out.position < 2) {
                seg.stepBack(1);
                out.closed = true;
                break;
            }
            out.put(0x7D);
            out.put(b ^ 0x20);
        }
    }
}

// Adds the hook's count to total and empties the output for the next chunk. The hook has to take
// the whole chunk, as nothing is kept for a second try.
int writeOutput(RpcLink *link, int &total)
{
    const int n = link->write ? link->write(link, link->output.buffer, link->output.position) : -1;
    if (n < 0)
        return -1;
    total += n;
    link->output.rewind();
    return 0;
}

// The frame carries no length, so the newest byte is held back: it may be the trailer. When
// another byte follows, the held one moves to the first segment with room, and overrun is set if
// none has any.
void store(RpcLink *link, quint8 b)
{
    if (link->heldByte >= 0) {
        const quint8 prev = quint8(link->heldByte);
        RpcSegments &r = link->receive;
        if (r.command.put(prev) < 0 && r.arguments.put(prev) < 0 && r.data.put(prev) < 0)
            link->overrun = true;
    }
    link->heldByte = b;
}

int finishFrame(RpcLink *link)
{
    RpcSegments &r = link->receive;
    // With eight argument bytes the shortest valid frame has ten decoded bytes: command, arguments
    // and trailer. Nine would leave the arguments one short; empty data is fine.
    const bool complete = link->heldByte >= 0 && r.command.done() && r.arguments.done();
    if (!complete || link->overrun) {
        // An empty, short or overlong frame: nothing the transfer can use.
        resetReceive(link);
        link->state = RpcLink::Hunting;
        return -2;
    }
    r.trailer.put(quint8(link->heldByte));
    link->heldByte = -1;
    // Closes the data at the length received, which may be less than its capacity.
    r.data.closed = true;
    link->state = RpcLink::Delivering;
    const int result = link->deliver ? link->deliver(link) : 0;
    // The segments stay filled until the next start mark resets them, so the frame must be read
    // before more input is fed.
    link->state = RpcLink::Hunting;
    return result;
}
}

void RpcView::reset(quint8 *bytes, int size)
{
    buffer = bytes;
    capacity = size;
    start = 0;
    position = 0;
    closed = false;
}

// Returns the new position, at least 1, or -1 when nothing fits; store relies on the -1 to move on
// to the next segment.
int RpcView::put(quint8 byte)
{
    if (done())
        return -1;
    buffer[position++] = byte;
    return position;
}

int RpcView::take(quint8 &byte)
{
    if (done())
        return -1;
    byte = buffer[position++];
    return position;
}

void RpcView::stepBack(int k)
{
    position = qMax(0, position - k);
}

void RpcView::rewind()
{
    position = start;
    closed = false;
}

RpcView &RpcSegments::at(int i)
{
    switch (i) {
    case 0: return command;
    case 1: return arguments;
    case 2: return data;
    default: return trailer;
    }
}

bool RpcSegments::done() const
{
    return command.done() && arguments.done() && data.done() && trailer.done();
}

void RpcSegments::rewind()
{
    command.rewind();
    arguments.rewind();
    data.rewind();
    trailer.rewind();
}

void rpcBindSerial(RpcLink *rpc, WSerial *link)
{
    // A null link keeps the port bound earlier, so the rest can be set up again without naming it.
    if (link)
        rpc->port = link;
    rpc->framesReceived = 0;
    rpc->state = RpcLink::Hunting;
    rpc->write = rpcWriteToPort;
    rpc->deliver = deliverFrame;
    rpc->signal = signalFrame;
    rpc->wait = waitFrame;
    rpc->fill = zeroTrailer;
    rpc->argumentLength = 8;
    rpc->trailerLength = 1;
    // Must follow the two lengths above, because it sizes the argument and trailer views with
    // them.
    resetReceive(rpc);
    rpc->output.reset(rpc->outputBytes, RpcLink::ChunkSize);
}

void rpcResetSegments(RpcLink *rpc)
{
    resetReceive(rpc);
}

void rpcDeactivate(RpcLink *rpc)
{
    rpc->state = RpcLink::Inactive;
}

// Returns the encoded bytes written, marks and escapes included, or -1. Command 1 without
// arguments or data gives 7E, 01, nine zeros and 7C: 12 bytes. Given arguments must point to at
// least argumentLength bytes.
int rpcSendFrame(RpcLink *link, quint8 command, const quint8 *arguments, const quint8 *data, int length)
{
    if (!link || length < 0 || length > RpcLink::MaxData || (length > 0 && !data))
        return -1;
    link->txCommand[0] = command;
    if (arguments)
        std::memcpy(link->txArguments, arguments, size_t(link->argumentLength));
    else
        std::memset(link->txArguments, 0, sizeof link->txArguments);
    if (length > 0 && data)
        std::memcpy(link->txData, data, size_t(length));
    RpcSegments &t = link->transmit;
    t.command.reset(link->txCommand, 1);
    t.arguments.reset(link->txArguments, link->argumentLength);
    t.data.reset(link->txData, length);
    t.trailer.reset(link->txTrailer, link->trailerLength);
    // Runs after the reset, since the hook gets its buffer and size from the view.
    if (link->fill)
        link->fill(t.trailer);

    int total = 0;
    RpcView &out = link->output;
    out.rewind();
    // Put straight into the output, as the encoder would escape it.
    out.put(0x7E);
    for (;;) {
        encodeSegments(link);
        const bool allDone = t.done();
        bool ended = false;
        // Fails when the last segment byte exactly filled the output; the end mark then goes out
        // in a write of its own below.
        if (allDone && out.put(0x7C) >= 0)
            ended = true;
        if (writeOutput(link, total) < 0)
            return -1;
        if (ended)
            return total;
        if (allDone) {
            out.put(0x7C);
            return writeOutput(link, total) < 0 ? -1 : total;
        }
    }
}

// Progress is kept in link, so a frame may be spread over several calls. Decoding stops at the
// first end mark, so one call yields at most one frame; -2 reports a rejected one.
int rpcFeed(RpcLink *link, const quint8 *chunk, int length)
{
    if (!link || link->state < RpcLink::Hunting || link->state > RpcLink::InEscape)
        return -1;
    for (int i = 0; i < length; ++i) {
        const quint8 b = chunk[i];
        if (b == 0x7E) {
            // A raw start always begins a frame, also inside a broken one.
            resetReceive(link);
            link->state = RpcLink::InFrame;
        } else if (link->state == RpcLink::Hunting) {
            continue;
        } else if (b == 0x7C) {
            return finishFrame(link);
        } else if (link->state == RpcLink::InEscape) {
            // Undoes the sender's XOR: 7D 5E comes back as 7E.
            store(link, b ^ 0x20);
            link->state = RpcLink::InFrame;
        } else if (b == 0x7D) {
            link->state = RpcLink::InEscape;
        } else {
            store(link, b);
        }
    }
    return 0;
}

int rpcWriteToPort(RpcLink *rpc, const quint8 *bytes, int length)
{
    if (!rpc->port)
        return -1;
    // writeBytes reports success as 0, while writeOutput expects a byte count or a negative value,
    // so the result is converted.
    const int result = rpc->port->writeBytes(reinterpret_cast<const char *>(bytes), length);
    if (result != 0) {
        qDebug() << "Bytes Failed to Write: " << QString::number(result);
        return -1;
    }
    qDebug() << "Bytes Written: " << QString::number(length);
    return length;
}

quint64 rpcReceivedArgument(const RpcLink *link)
{
    quint64 value = 0;
    // The first byte received is the lowest, so the loop runs from the last one down: 34 12
    // followed by six zeros gives 0x1234.
    for (int i = link->argumentLength - 1; i >= 0; --i)
        value = (value << 8) | link->rxArguments[i];
    return value;
}
