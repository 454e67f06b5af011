#pragma once
// The device's side of the command framing: request frames in, answer frames out.

#include "catalogue/checksumkind.h"

#include <QByteArray>

constexpr char kFrameStart = 0x01;
constexpr char kFrameDataEnd = 0x04;
constexpr char kFrameSeparator = 0x05;
constexpr char kFrameEnd = 0x03;
constexpr char kNak = 0x15;
constexpr char kSyn = 0x16;
constexpr char kXon = 0x11;

struct RequestScan
{
    enum Outcome { Incomplete, Good, Bad };
    Outcome outcome = Incomplete;
    int size = 0; // bytes the frame takes from the buffer (Good, Bad)
    quint8 sequence = 0;
    quint8 command = 0;
    QByteArray data;
};

// Looks at a buffer that begins with the start byte. The length byte says where
// the frame ends; a frame whose separator, end byte or checksum is wrong is Bad.
RequestScan scanRequest(const QByteArray &buffer, ChecksumKind checksumKind);

// 01, length, sequence, command, data, 04, six status bytes, 05, checksum, 03.
QByteArray answerFrame(ChecksumKind checksumKind, quint8 sequence, quint8 command, const QByteArray &data,
                       const QByteArray &status);

// The sequence number before this one, in the 0x20..0xFF cycle.
quint8 previousSequence(quint8 sequence);

// The file-transfer framing: "~", then operation, 8 argument bytes (little-endian),
// data and a zero trailer, each 7E/7C/7D sent as 7D, byte XOR 20, then "|".
QByteArray transferFrame(quint8 operation, quint64 argument, const QByteArray &data = QByteArray());
// The body between "~" and "|" without its escapes (operation first, trailer last).
QByteArray transferBody(const QByteArray &escaped);
