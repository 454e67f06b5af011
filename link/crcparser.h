#pragma once
// Standard CRC-32 (zlib, Ethernet) over bytes or hexadecimal text, fed in pieces.

#include <QString>
#include <QtGlobal>

class CImageSums
{
public:
    virtual ~CImageSums() = default;
    quint32 running = 0xFFFFFFFFu;
    quint64 count = 0;
};

class CCrcParser
{
public:
    CCrcParser() = default;
    virtual ~CCrcParser() = default;

    // Feeds the bytes and returns the CRC so far; a later call continues it.
    quint32 crc32Update(const void *bytes, quint32 length);
    // CRC of the bytes written in the first length characters of the hex text,
    // two digits each (a last lone digit is one byte), from a start register;
    // a pair that is not two hexadecimal digits is skipped.
    quint32 crc32OfHexText(const QString &text, int length, quint64 start);
    // The same over all of a Latin-1 hex text, such as a stretch of a fiscal-memory image.
    quint32 crc32OfHexText(QLatin1String text, quint32 start);

    CImageSums sums;
};
