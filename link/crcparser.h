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
    // CRC of the hex text's bytes (two digits each, the last one alone when the
    // length is odd; groups that are not hex are skipped), from a start register.
    quint32 crc32OfHexText(const QString &text, int length, quint64 start);

    CImageSums sums;

private:
    void feed(quint8 byte);
    const quint32 *table = nullptr;
};
