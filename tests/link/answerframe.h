#pragma once
// An answer frame as the device sends it, built byte by byte for the tests;
// the length byte can be forced to check what the parse makes of it.
#include "link/checksum.h"

#include <QByteArray>

inline QByteArray answerFrame(quint8 seq, quint8 cmd, const QByteArray &data, const QByteArray &status, int kind = 0,
                              int lengthByte = -1)
{
    QByteArray body;
    body += char(0);
    body += char(seq);
    body += char(cmd);
    body += data;
    body += char(0x04);
    body += status;
    body += char(0x05);
    body[0] = char(lengthByte >= 0 ? lengthByte : 0x20 + body.size());
    return char(0x01) + body + frameChecksumChars(ChecksumKind(kind), body) + char(0x03);
}
