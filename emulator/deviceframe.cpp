/*
 * Recognises request frames in a receive buffer, builds the answer frames, and wraps or unwraps
 * file-transfer bodies. In command frames both the length and the checksum cover the body from the
 * length byte to the separator, so scanRequest and answerFrame must agree on that span. Transfer
 * frames carry no length and rely on escaping instead. The functions keep no state between calls.
 */
#include "emulator/deviceframe.h"

#include "link/checksum.h"

namespace {
// Length byte, sequence, command and separator around the data.
constexpr int kRequestOverhead = 4;
// Start byte, checksum and end byte around the body.
constexpr int kFrameShell = 6;
}

RequestScan scanRequest(const QByteArray &buffer, ChecksumKind checksumKind)
{
    RequestScan scan;
    if (buffer.size() < 2)
        return scan;
    // The length counts itself, sequence, command, data and separator, raised by 20 hex: 24 hex
    // means 4, a request without data.
    const int length = quint8(buffer.at(1)) - 0x20;
    if (length < kRequestOverhead) {
        scan.outcome = RequestScan::Bad;
        // Such a length gives no usable frame end, so only the start and length bytes are given
        // up.
        scan.size = 2;
        return scan;
    }
    const int size = length + kFrameShell;
    // Still Incomplete: the same start has to be scanned again once more bytes have come.
    if (buffer.size() < size)
        return scan;
    scan.size = size;
    const QByteArray body = buffer.mid(1, length);
    const bool layout = body.endsWith(kFrameSeparator) && buffer.at(size - 1) == kFrameEnd;
    if (!layout || buffer.mid(1 + length, 4) != frameChecksumChars(checksumKind, body)) {
        scan.outcome = RequestScan::Bad;
        return scan;
    }
    scan.outcome = RequestScan::Good;
    scan.sequence = quint8(body.at(1));
    scan.command = quint8(body.at(2));
    scan.data = body.mid(3, length - kRequestOverhead);
    return scan;
}

QByteArray answerFrame(ChecksumKind checksumKind, quint8 sequence, quint8 command, const QByteArray &data,
                       const QByteArray &status)
{
    QByteArray body;
    body.reserve(data.size() + status.size() + 6);
    body.append(char(0));
    body.append(char(sequence));
    body.append(char(command));
    body.append(data);
    body.append(kFrameDataEnd);
    body.append(status);
    body.append(kFrameSeparator);
    // Lengths past what the byte can say are sent as FF, which the link leaves unchecked.
    body[0] = char(qMin(0x20 + int(body.size()), 0xFF));
    QByteArray frame;
    frame.reserve(body.size() + kFrameShell);
    frame.append(kFrameStart);
    frame.append(body);
    // The checksum covers the length byte too, so body[0] must be final by now.
    frame.append(frameChecksumChars(checksumKind, body));
    frame.append(kFrameEnd);
    return frame;
}

quint8 previousSequence(quint8 sequence)
{
    return sequence <= 0x20 ? quint8(0xFF) : quint8(sequence - 1);
}

QByteArray transferFrame(quint8 operation, quint64 argument, const QByteArray &data)
{
    QByteArray body;
    body.append(char(operation));
    for (int i = 0; i < 8; ++i)
        body.append(char((argument >> (8 * i)) & 0xFF));
    body.append(data);
    body.append(char(0));
    QByteArray frame(1, '~');
    // Only the body is escaped, so a bare ~ or | can only be a frame border; a data byte 7E goes
    // out as 7D 5E.
    for (char c : body) {
        if (c == '~' || c == '|' || c == '}') {
            frame.append('}');
            c = char(c ^ 0x20);
        }
        frame.append(c);
    }
    frame.append('|');
    return frame;
}

QByteArray transferBody(const QByteArray &escaped)
{
    QByteArray body;
    for (int i = 0; i < escaped.size(); ++i) {
        char c = escaped.at(i);
        // A 7D at the very end has no partner and is kept as it is.
        if (c == '}' && i + 1 < escaped.size())
            c = char(escaped.at(++i) ^ 0x20);
        body.append(c);
    }
    return body;
}
