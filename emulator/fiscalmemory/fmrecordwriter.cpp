/*
 * Turns field values into little-endian payload bytes and frames them as records in one growing
 * byte array that starts with an empty 16-byte header. FmFields collects a payload; FmMemoryWriter
 * adds type, length and checks, and remembers where the last record began so that endCell() can
 * pad from there. Corrections to a stored record find its end through its length byte, so they
 * have to come before complement() changes that byte.
 */
#include "emulator/fiscalmemory/fmrecordwriter.h"

namespace {
constexpr int kHeaderBytes = 16;
constexpr int kFramingBytes = 3; // type, length and byte sum
constexpr int kCrcBytes = 4;
constexpr quint64 kMagnitude = (quint64(1) << 39) - 1;
} // namespace

FmFields &FmFields::date(const QDateTime &clock)
{
    if (!m_fiveByteDates)
        return date4(clock);
    const QDate d = clock.date();
    const QTime t = clock.time();
    // Each part is stored as a plain binary number: 2 January 2024, 08:00 becomes 02 01 18 08 00.
    for (int v : {d.day(), d.month(), d.year() - 2000, t.hour(), t.minute()})
        m_bytes.append(char(v));
    return *this;
}

namespace {
QDate lastSunday(int year, int month)
{
    QDate d(year, month, 1);
    d = d.addDays(d.daysInMonth() - 1);
    // Qt counts Sunday as 7, so the remainder is 0 and a month ending on a Sunday keeps its last
    // day. October 2024 ends on a Thursday, four days back to the 27th.
    return d.addDays(-(d.dayOfWeek() % 7));
}
} // namespace

bool fmSummerTime(const QDateTime &clock)
{
    const QDate day = clock.date();
    const QDateTime begins(lastSunday(day.year(), 3), QTime(3, 0), clock.timeSpec());
    const QDateTime ends(lastSunday(day.year(), 10), QTime(3, 0), clock.timeSpec());
    return clock >= begins && clock < ends;
}

FmFields &FmFields::date4(const QDateTime &clock)
{
    // The device counts its own clock's seconds, whatever its time zone;
    // in summer an hour less where it counts standard time.
    QDateTime counted(clock.date(), clock.time(), Qt::UTC);
    if (m_standardTime && fmSummerTime(clock))
        counted = counted.addSecs(-3600);
    return number(quint64(counted.toSecsSinceEpoch()), 4);
}

FmFields &FmFields::number(quint64 value, int bytes)
{
    // Bytes past the eighth are zeros, since shifting a 64-bit value by 64 bits or more is
    // undefined.
    for (int i = 0; i < bytes; ++i)
        m_bytes.append(char(i < 8 ? (value >> (8 * i)) & 0xFF : 0));
    return *this;
}

FmFields &FmFields::amount(qint64 units)
{
    // Sign and magnitude, not two's complement: -200 is stored as C8 00 00 00 80. Magnitudes
    // beyond 39 bits lose their upper bits.
    const quint64 magnitude = quint64(units < 0 ? -units : units) & kMagnitude;
    number(magnitude, 4);
    m_bytes.append(char(((magnitude >> 32) & 0x7F) | (units < 0 ? 0x80 : 0)));
    return *this;
}

FmFields &FmFields::rate(int hundredths)
{
    // The literals -1 and -2 are the values of fmrate::notUsed and fmrate::exempt.
    if (hundredths == -1)
        return number(0xFFFF, 2);
    if (hundredths == -2)
        return number(0xFFFE, 2);
    return number(quint64(hundredths), 2);
}

FmFields &FmFields::text(const QByteArray &ascii, int width)
{
    m_bytes.append(ascii.left(width));
    return zeros(width - int(qMin<qsizetype>(ascii.size(), width)));
}

FmFields &FmFields::bytes(const QByteArray &raw)
{
    m_bytes.append(raw);
    return *this;
}

FmFields &FmFields::zeros(int count)
{
    m_bytes.append(QByteArray(qMax(0, count), '\0'));
    return *this;
}

FmMemoryWriter::FmMemoryWriter() : m_bytes(kHeaderBytes, '\0') {}

quint8 FmMemoryWriter::byteSum(const QByteArray &bytes)
{
    quint8 sum = 0;
    for (char c : bytes)
        sum = quint8(sum + quint8(c));
    return sum;
}

quint32 FmMemoryWriter::crc32(quint32 before, const QByteArray &bytes)
{
    // The register is inverted on the way in and out, so the result for one piece can be passed as
    // `before` for the next.
    quint32 reg = ~before;
    for (char c : bytes) {
        reg ^= quint8(c);
        for (int bit = 0; bit < 8; ++bit)
            reg = (reg & 1) ? (reg >> 1) ^ 0xEDB88320u : reg >> 1;
    }
    return ~reg;
}

QByteArray fmRecordBytes(int type, const FmFields &fields)
{
    QByteArray r;
    r.append(char(type));
    // The length counts the whole record, framing included, and has to fit one byte, which leaves
    // 252 for the payload. Type 1 with the payload 05 becomes 01 04 05 0A.
    r.append(char(fields.size() + kFramingBytes));
    r.append(fields.payload());
    r.append(char(FmMemoryWriter::byteSum(r)));
    return r;
}

qint64 FmMemoryWriter::record(int type, const FmFields &fields, int length)
{
    FmFields padded = fields;
    // Fields already longer than the length make this count negative, which zeros() treats as
    // nothing to add.
    padded.zeros(length - kFramingBytes - fields.size());
    m_lastRecord = m_bytes.size();
    m_bytes.append(fmRecordBytes(type, padded));
    return m_lastRecord;
}

qint64 FmMemoryWriter::chained(int type, const FmFields &fields)
{
    QByteArray r;
    r.append(char(type));
    // The length has to count the CRC before it is computed, because the CRC covers this byte too.
    r.append(char(fields.size() + kCrcBytes + kFramingBytes));
    r.append(fields.payload());
    m_chain = crc32(m_chain, r);
    for (int i = 0; i < kCrcBytes; ++i)
        r.append(char((m_chain >> (8 * i)) & 0xFF));
    r.append(char(byteSum(r)));
    m_lastRecord = m_bytes.size();
    m_bytes.append(r);
    return m_lastRecord;
}

void FmMemoryWriter::endCell(int cellBytes)
{
    // Does nothing before the first record or when the record already fills its cell.
    if (m_lastRecord >= 0 && m_bytes.size() < m_lastRecord + cellBytes)
        m_bytes.append(QByteArray(m_lastRecord + cellBytes - m_bytes.size(), '\xFF'));
}

void FmMemoryWriter::wearChecksum(qint64 address)
{
    const int length = quint8(m_bytes.at(address + 1));
    m_bytes[address + length - 1] = char(quint8(m_bytes.at(address + length - 1)) + 1);
}

void FmMemoryWriter::rewrite(qint64 address, int offset, const QByteArray &bytes)
{
    const int length = quint8(m_bytes.at(address + 1));
    m_bytes.replace(address + offset, bytes.size(), bytes);
    m_bytes[address + length - 1] = char(byteSum(m_bytes.mid(address, length - 1)));
}

void FmMemoryWriter::place(qint64 address, const QByteArray &bytes)
{
    if (m_bytes.size() < address)
        m_bytes.append(QByteArray(address - m_bytes.size(), '\xFF'));
    m_bytes.replace(address, bytes.size(), bytes);
}

void FmMemoryWriter::complement(qint64 end)
{
    // Running this twice restores the bytes; erased FF bytes turn into 00.
    for (qint64 i = kHeaderBytes; i < qMin(end, m_bytes.size()); ++i)
        m_bytes[i] = char(255 - quint8(m_bytes.at(i)));
}
