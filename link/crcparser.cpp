#include "link/crcparser.h"

#include "link/hexdigits.h"
#include "link/hexvector.h"

#include <QtEndian>

#include <array>
#include <cstring>

namespace {
// Table k gives the register after a byte followed by k zero bytes: eight
// bytes are folded in at once. Built by the compiler: constants of the program.
using Tables = std::array<std::array<quint32, 256>, 8>;
constexpr Tables makeTables()
{
    Tables t{};
    for (quint32 i = 0; i < 256; ++i) {
        quint32 r = i;
        for (int k = 0; k < 8; ++k)
            r = (r & 1) ? (r >> 1) ^ 0xEDB88320u : r >> 1;
        t[0][i] = r;
    }
    for (size_t k = 1; k < t.size(); ++k)
        for (size_t i = 0; i < 256; ++i)
            t[k][i] = (t[k - 1][i] >> 8) ^ t[0][t[k - 1][i] & 0xFF];
    return t;
}
constexpr Tables crcTables = makeTables();

inline quint32 step(quint32 running, unsigned byte)
{
    return (running >> 8) ^ crcTables[0][(byte ^ running) & 0xFF];
}

// Eight bytes, the first in the lowest bits.
inline quint32 eightBytes(quint32 running, quint64 bytes)
{
    const quint32 low = running ^ quint32(bytes);
    const quint32 high = quint32(bytes >> 32);
    return crcTables[7][low & 0xFF] ^ crcTables[6][(low >> 8) & 0xFF] ^ crcTables[5][(low >> 16) & 0xFF]
        ^ crcTables[4][low >> 24] ^ crcTables[3][high & 0xFF] ^ crcTables[2][(high >> 8) & 0xFF]
        ^ crcTables[1][(high >> 16) & 0xFF] ^ crcTables[0][high >> 24];
}

// Eight bytes of hex digits at p; false when one is no digit.
inline bool wordAt(const char *p, quint64 *bytes)
{
    return hexvector::word8(p, bytes);
}
inline bool wordAt(const char16_t *p, quint64 *bytes)
{
    return hexWordAt(p, 8, bytes);
}

// Straight over the characters: no copy of the text, strict about the digits.
// Sixteen digits at a time where they all are digits, pair by pair elsewhere.
template <class Char> quint32 overHex(CImageSums &sums, const Char *p, qsizetype length, quint32 start)
{
    quint32 running = start;
    quint64 fed = 0;
    qsizetype i = 0;
    const auto pairs = [&](qsizetype end) {
        for (; i + 1 < end; i += 2) {
            const int high = hexDigit(p[i]);
            const int low = hexDigit(p[i + 1]);
            if ((high | low) < 0)
                continue;
            running = step(running, unsigned(high << 4 | low));
            ++fed;
        }
    };
    for (; i + 16 <= length;) {
        quint64 bytes = 0;
        if (wordAt(p + i, &bytes)) {
            running = eightBytes(running, bytes);
            fed += 8;
            i += 16;
        } else {
            pairs(i + 16);
        }
    }
    pairs(length);
    if (i < length) {
        const int lone = hexDigit(p[i]);
        if (lone >= 0) {
            running = step(running, unsigned(lone));
            ++fed;
        }
    }
    sums.running = running;
    sums.count += fed;
    return ~running;
}
}

quint32 CCrcParser::crc32Update(const void *bytes, quint32 length)
{
    const auto *p = static_cast<const quint8 *>(bytes);
    quint32 running = sums.running;
    quint32 i = 0;
    for (; i + 8 <= length; i += 8) {
        quint64 eight = 0;
        std::memcpy(&eight, p + i, sizeof eight);
        running = eightBytes(running, qFromLittleEndian(eight));
    }
    for (; i < length; ++i)
        running = step(running, p[i]);
    sums.running = running;
    sums.count += length;
    return ~running;
}

quint32 CCrcParser::crc32OfHexText(const QString &text, int length, quint64 start)
{
    const qsizetype chars = qBound(qsizetype(0), qsizetype(length), text.size());
    return overHex(sums, reinterpret_cast<const char16_t *>(text.constData()), chars, quint32(start));
}

quint32 CCrcParser::crc32OfHexText(QLatin1String text, quint32 start)
{
    return overHex(sums, text.data(), text.size(), start);
}
