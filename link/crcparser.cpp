#include "link/crcparser.h"

#include "link/hexdigits.h"

#include <array>

namespace {
constexpr std::array<quint32, 256> makeTable()
{
    std::array<quint32, 256> t{};
    for (quint32 i = 0; i < 256; ++i) {
        quint32 r = i;
        for (int k = 0; k < 8; ++k)
            r = (r & 1) ? (r >> 1) ^ 0xEDB88320u : r >> 1;
        t[i] = r;
    }
    return t;
}
// Built by the compiler: a constant of the program.
constexpr std::array<quint32, 256> crcTable = makeTable();

inline quint32 step(quint32 running, unsigned byte)
{
    return (running >> 8) ^ crcTable[(byte ^ running) & 0xFF];
}

// Straight over the characters: no copy of the text, strict about the digits.
template <class Char>
quint32 overHex(CImageSums &sums, const Char *p, qsizetype length, quint32 start)
{
    quint32 running = start;
    quint64 fed = 0;
    qsizetype i = 0;
    for (; i + 1 < length; i += 2) {
        const int high = hexDigit(p[i]);
        const int low = hexDigit(p[i + 1]);
        if ((high | low) < 0)
            continue;
        running = step(running, unsigned(high << 4 | low));
        ++fed;
    }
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
    for (quint32 i = 0; i < length; ++i)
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
