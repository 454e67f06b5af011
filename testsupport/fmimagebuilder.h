#pragma once
// Byte-exact fiscal-memory images for the tests: a 16-byte header, then
// records of type, length, payload and checksum, written as upper-case hex.

#include <QByteArray>
#include <QList>

#include "catalogue/deviceslot.h"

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
    // before it (little-endian), then the checksum.
    FmImageBuilder &chained(int type, const QByteArray &payload, quint32 &chain)
    {
        QByteArray r;
        r.append(char(type));
        r.append(char(payload.size() + 7));
        r.append(payload);
        chain = crc32Continue(chain, r);
        for (int i = 0; i < 4; ++i)
            r.append(char((chain >> (8 * i)) & 0xFF));
        r.append(char(sum(r)));
        bytes.append(r);
        return *this;
    }
    FmImageBuilder &raw(const QByteArray &b) { bytes.append(b); return *this; }
    FmImageBuilder &fill(int count, char byte) { bytes.append(QByteArray(count, byte)); return *this; }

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

// One device slot of a country for the duration of a test; the previous
// slots come back afterwards.
class FmDeviceScope
{
public:
    explicit FmDeviceScope(int country, bool fiveByteDates = false, int taxes = 4, bool selected = true)
        : savedSlots(deviceSlots), savedCurrent(currentDeviceSlot)
    {
        CDeviceSlot slot;
        slot.model.country = country;
        slot.model.fiveByteDates = fiveByteDates ? 1 : 0;
        slot.model.limits.taxescnt = taxes;
        deviceSlots = {slot};
        currentDeviceSlot = selected ? 1 : 0;
    }
    ~FmDeviceScope()
    {
        deviceSlots = savedSlots;
        currentDeviceSlot = savedCurrent;
    }

private:
    QList<CDeviceSlot> savedSlots;
    int savedCurrent;
};

inline QByteArray bytesOf(std::initializer_list<int> values)
{
    QByteArray b;
    for (int v : values)
        b.append(char(v));
    return b;
}
