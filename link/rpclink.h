#pragma once
// The file-transfer framing: "~", then command, 8 argument bytes, data (up to
// 4096) and a zero trailer, each 7E/7C/7D escaped as 7D, byte XOR 20, then "|".
// A codec is the transfer's own object, bound to the port of one link. GUI
// thread only.

#include <QPointer>
#include <QtGlobal>

class WSerial;

// A bounded view on a byte buffer (not owned).
struct RpcView
{
    quint8 *buffer = nullptr;
    int capacity = 0;
    int start = 0;
    int position = 0;
    bool closed = false;

    void reset(quint8 *bytes, int size);
    bool done() const { return closed || position >= capacity; }
    int put(quint8 byte);   // new position, -1 when done
    int take(quint8 &byte); // new position, -1 when done
    void stepBack(int k);
    void rewind();
};

// Command (1), arguments (8), data, trailer (1), in this order.
struct RpcSegments
{
    RpcView command, arguments, data, trailer;
    RpcView &at(int i);
    bool done() const;
    void rewind();
};

struct RpcLink
{
    enum { Inactive = 0, Hunting = 1, InFrame = 2, InEscape = 3, Delivering = 5 };
    enum { MaxData = 4096, ChunkSize = 64 };

    int state = Inactive;
    // Writes bytes to the port: their count, or -1 when they did not go out.
    int (*write)(RpcLink *link, const quint8 *bytes, int length) = nullptr;
    int (*deliver)(RpcLink *link) = nullptr;
    void (*signal)(RpcLink *link) = nullptr;
    // A frame arrived within ms (taken, once); on the one thread nothing
    // arrives while it waits.
    bool (*wait)(RpcLink *link, int ms) = nullptr;
    void (*fill)(RpcView &trailer) = nullptr;

    // The port frames go to; it forgets a link that is destroyed, so no
    // write reaches a dead port object.
    QPointer<WSerial> port;
    int framesReceived = 0; // delivered and not yet taken by wait

    quint8 outputBytes[ChunkSize];
    RpcView output;
    quint8 txCommand[1], txArguments[8], txData[MaxData], txTrailer[1];
    RpcSegments transmit;
    quint8 rxCommand[1], rxArguments[8], rxData[MaxData], rxTrailer[1];
    RpcSegments receive;
    int trailerLength = 1;
    int argumentLength = 8;

    // The byte of the frame being received that may still turn out to be its trailer.
    int heldByte = -1;
    bool overrun = false;
};

// Binds the port that frames go to (null keeps the previous one) and readies the codec.
void rpcBindSerial(RpcLink *rpc, WSerial *link);
void rpcResetSegments(RpcLink *rpc);
void rpcDeactivate(RpcLink *rpc);
// Sends one frame; the bytes on the wire, or -1 when a write failed or the data
// is longer than a frame carries (then nothing is written).
int rpcSendFrame(RpcLink *link, quint8 command, const quint8 *arguments, const quint8 *data, int length);
// Feeds a received chunk: 0 while a frame is incomplete or once one was delivered
// (bytes after its "|" in the chunk are dropped), -1 when the codec is inactive,
// -2 when a frame was dropped because it was short or overran its data block.
int rpcFeed(RpcLink *link, const quint8 *chunk, int length);
// The write callback: writes to the bound link's port.
int rpcWriteToPort(RpcLink *rpc, const quint8 *bytes, int length);

// The received frame's argument block as one little-endian number.
quint64 rpcReceivedArgument(const RpcLink *link);
