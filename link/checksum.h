#pragma once
#include <QByteArray>

// The four checksum characters of a frame body under one checksum kind:
// 0 byte sum, 1 CRC-16/XMODEM, 2 inverted byte sum; any other kind counts as 0.
// Each nibble is written as 0x30 + nibble, most significant first.
QByteArray frameChecksumChars(int kind, const QByteArray &bytes);
quint16 frameChecksumValue(int kind, const QByteArray &bytes);

// The request frame: 01, length, sequence, command, data, 05, checksum, 03.
QByteArray requestFrame(int kind, int command, const QByteArray &data, quint8 sequence);
