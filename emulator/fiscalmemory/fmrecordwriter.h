#pragma once
// How the devices store their fiscal-memory records: fields as bytes, a
// record framed by its type, its length and the byte sum after it, the
// CRC-32 chain of the Kazakh devices, records kept in fixed cells and the
// Polish devices' complemented bytes. QtCore only.

#include <QByteArray>
#include <QDateTime>
#include <QtGlobal>

// The payload of one record, field after field.
class FmFields
{
public:
    // A device of a country with European summer time counts the seconds
    // of its four-byte dates in standard time all year round.
    explicit FmFields(bool fiveByteDates, bool standardTime = false)
        : m_fiveByteDates(fiveByteDates), m_standardTime(standardTime)
    {
    }

    // The record's date: seconds since 1970 of the device's clock (four
    // bytes) or day, month, year from 2000, hour and minute as the clock
    // shows them (five).
    FmFields &date(const QDateTime &clock);
    // A second date, four bytes whatever the record's date takes.
    FmFields &date4(const QDateTime &clock);
    FmFields &number(quint64 value, int bytes);         // little-endian
    FmFields &amount(qint64 units);                     // five bytes: sign bit and 39 bits of magnitude
    FmFields &rate(int hundredths);                     // two bytes; not used FFFF, exempt FFFE
    FmFields &text(const QByteArray &ascii, int width); // zero-filled, cut when longer
    FmFields &bytes(const QByteArray &raw);
    FmFields &zeros(int count);

    const QByteArray &payload() const { return m_bytes; }
    int size() const { return int(m_bytes.size()); }

private:
    bool m_fiveByteDates;
    bool m_standardTime;
    QByteArray m_bytes;
};

// Whether a clock's time lies in European summer time: from the last Sunday
// of March, 03:00, to the last Sunday of October, 03:00.
bool fmSummerTime(const QDateTime &clock);

// A fiscal memory from address 0: a 16-byte header, then records.
class FmMemoryWriter
{
public:
    FmMemoryWriter();

    // A record of at least `length` bytes: type, length, the fields and
    // zeros after them up to the length, the byte sum of all before it.
    // Returns the record's address.
    qint64 record(int type, const FmFields &fields, int length = 0);
    // A record that ends with the chain's CRC-32 over its bytes before it,
    // then its byte sum: the chain goes on from record to record.
    qint64 chained(int type, const FmFields &fields);
    // Erased bytes up to `cellBytes` from the start of the last record: the
    // next record starts a cell further on.
    void endCell(int cellBytes);
    // Writes `bytes` over a record's bytes from `offset`, and its byte sum again.
    void rewrite(qint64 address, int offset, const QByteArray &bytes);
    // The checksum byte of the record at `address` one off: the record fails its check.
    void wearChecksum(qint64 address);
    // Erased bytes up to `address`, then `bytes` there.
    void place(qint64 address, const QByteArray &bytes);
    // Every byte from the header's end to `end` stored as 255 minus itself.
    void complement(qint64 end);

    qint64 size() const { return m_bytes.size(); }
    const QByteArray &bytes() const { return m_bytes; }

    // The byte sum of bytes, modulo 256.
    static quint8 byteSum(const QByteArray &bytes);
    // The standard CRC-32 (reflected, polynomial 0x04C11DB7) of bytes, going
    // on from the CRC of what came before them (0 for none).
    static quint32 crc32(quint32 before, const QByteArray &bytes);

private:
    QByteArray m_bytes;
    qint64 m_lastRecord = -1;
    quint32 m_chain = 0; // the devices start their chain as a CRC-32 of nothing
};

// A whole record, as the memory holds it, for memory areas of their own.
QByteArray fmRecordBytes(int type, const FmFields &fields);
