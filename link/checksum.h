#pragma once
#include "catalogue/checksumkind.h"

#include <QByteArray>

// The four checksum characters of a frame body under one checksum kind:
// a kind outside the three counts as the byte sum.
// Each nibble is written as 0x30 + nibble, most significant first.
QByteArray frameChecksumChars(ChecksumKind kind, const QByteArray &bytes);
quint16 frameChecksumValue(ChecksumKind kind, const QByteArray &bytes);

// The request frame: 01, length, sequence, command, data, 05, checksum, 03.
QByteArray requestFrame(ChecksumKind kind, int command, const QByteArray &data, quint8 sequence);
