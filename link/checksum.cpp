/*
 * Builds request frames and their checksums; the checksum covers the body from the length through
 * 05, but not the outer 01 and 03.
 */
#include "link/checksum.h"

quint16 frameChecksumValue(ChecksumKind kind, const QByteArray &bytes)
{
    quint16 value = 0;
    if (kind == ChecksumKind::Crc16) {
        for (char c : bytes) {
            value ^= quint16(quint8(c)) << 8;
            for (int i = 0; i < 8; ++i)
                value = (value & 0x8000) ? quint16((value << 1) ^ 0x1021) : quint16(value << 1);
        }
        return value;
    }
    for (char c : bytes)
        value = quint16(value + quint8(c));
    return kind == ChecksumKind::InvertedByteSum ? quint16(~value) : value;
}

QByteArray frameChecksumChars(ChecksumKind kind, const QByteArray &bytes)
{
    const quint16 value = frameChecksumValue(kind, bytes);
    QByteArray out(4, '0');
    // Nibbles above 9 become 3A to 3F, not letters: 0x1AF3 gives 31 3A 3F 33.
    for (int i = 0; i < 4; ++i)
        out[i] = char(0x30 + ((value >> (12 - 4 * i)) & 0xF));
    return out;
}

QByteArray requestFrame(ChecksumKind kind, int command, const QByteArray &data, quint8 sequence)
{
    QByteArray body;
    body.reserve(data.size() + 4);
    body += char(0x20);
    body += char(sequence);
    body += char(command & 0xFF);
    body += data;
    body += char(0x05);
    // The length is 0x20 plus the body's size, itself and 05 included: without data that is 4
    // bytes, giving 0x24. It must be set before the checksum is taken.
    body[0] = char((0x20 + body.size()) & 0xFF);
    return char(0x01) + body + frameChecksumChars(kind, body) + char(0x03);
}
