#pragma once
// Byte-exact fiscal-memory images for the tests and the benchmarks: a
// 16-byte header, then records of type, length, payload and checksum,
// written as upper-case hex. QtCore only.

#include <QByteArray>
#include <QList>

#include <initializer_list>

class FmImageBuilder
{
public:
    explicit FmImageBuilder(char headerByte = 0) : bytes(16, headerByte) {}

    // A good record: length = payload + 3, checksum = sum of the bytes before it.
    FmImageBuilder &record(int type, const QByteArray &payload)
    {
        return framed(type, int(payload.size()) + 3, payload, 0);
    }
    // A record with the length byte as given and a checksum off by checksumDelta.
    FmImageBuilder &framed(int type, int lengthByte, const QByteArray &payload, int checksumDelta)
    {
        QByteArray r;
        r.append(char(type));
        r.append(char(lengthByte));
        r.append(payload);
        r.append(char(quint8(sum(r) + checksumDelta)));
        bytes.append(r);
        return *this;
    }
    // A Kazakh record: payload, then the CRC chain over everything of the record
    // before it (little-endian), bytes the chain does not cover, then the checksum.
    FmImageBuilder &chained(int type, const QByteArray &payload, quint32 &chain, const QByteArray &tail = {})
    {
        QByteArray r;
        r.append(char(type));
        r.append(char(payload.size() + 7 + tail.size()));
        r.append(payload);
        chain = crc32Continue(chain, r);
        for (int i = 0; i < 4; ++i)
            r.append(char((chain >> (8 * i)) & 0xFF));
        r.append(tail);
        r.append(char(sum(r)));
        bytes.append(r);
        return *this;
    }
    FmImageBuilder &raw(const QByteArray &b)
    {
        bytes.append(b);
        return *this;
    }
    FmImageBuilder &fill(int count, char byte)
    {
        bytes.append(QByteArray(count, byte));
        return *this;
    }

    QByteArray hex() const { return bytes.toHex().toUpper(); }
    int size() const { return int(bytes.size()); }

    static quint8 sum(const QByteArray &b)
    {
        quint8 s = 0;
        for (char c : b)
            s = quint8(s + quint8(c));
        return s;
    }
    // Bitwise reflected CRC-32, continuing from a previous complemented value
    // (0 starts the standard CRC-32).
    static quint32 crc32Continue(quint32 previous, const QByteArray &b)
    {
        quint32 reg = ~previous;
        for (char c : b) {
            reg ^= quint8(c);
            for (int k = 0; k < 8; ++k)
                reg = (reg & 1) ? (reg >> 1) ^ 0xEDB88320u : reg >> 1;
        }
        return ~reg;
    }

    QByteArray bytes;
};

// The bytes of record fields, as the devices write them.
namespace fmbytes {
// Little-endian bytes of a value.
inline QByteArray le(quint64 value, int bytes)
{
    QByteArray b;
    for (int i = 0; i < bytes; ++i)
        b.append(char((value >> (8 * i)) & 0xFF));
    return b;
}

// Four-byte dates: seconds since 1970, little-endian.
inline QByteArray date4(quint32 seconds)
{
    return le(seconds, 4);
}

// Five-byte dates: day, month, year from 2000, hour, minute.
inline QByteArray date5(int year, int month, int day, int hour, int minute)
{
    QByteArray b;
    for (int v : {day, month, year - 2000, hour, minute})
        b.append(char(v));
    return b;
}

// A five-byte sign-and-magnitude amount in units of the record's decimals.
inline QByteArray amount5(qint64 units)
{
    const quint64 magnitude = quint64(units < 0 ? -units : units) & ((quint64(1) << 39) - 1);
    QByteArray b = le(magnitude, 5);
    if (units < 0)
        b[4] = char(quint8(b.at(4)) | 0x80);
    return b;
}

// Text bytes of a fixed width, zero-filled (cut when longer).
inline QByteArray text(const QByteArray &ascii, int width)
{
    return ascii.left(width) + QByteArray(qMax(0, width - int(ascii.size())), '\0');
}
} // namespace fmbytes

inline QByteArray bytesOf(std::initializer_list<int> values)
{
    QByteArray b;
    for (int v : values)
        b.append(char(v));
    return b;
}
