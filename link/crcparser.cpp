#include "link/crcparser.h"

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
}

void CCrcParser::feed(quint8 byte)
{
    if (!table)
        table = crcTable.data();
    sums.running = (sums.running >> 8) ^ table[(byte ^ sums.running) & 0xFF];
    ++sums.count;
}

quint32 CCrcParser::crc32Update(const void *bytes, quint32 length)
{
    const auto *p = static_cast<const quint8 *>(bytes);
    for (quint32 i = 0; i < length; ++i)
        feed(p[i]);
    return ~sums.running;
}

quint32 CCrcParser::crc32OfHexText(const QString &text, int length, quint64 start)
{
    sums.running = quint32(start);
    for (int pos = 0; pos < length; pos += 2) {
        bool ok = false;
        const short value = text.mid(pos, qMin(2, length - pos)).toShort(&ok, 16);
        if (ok)
            feed(quint8(value & 0xFF));
    }
    return ~sums.running;
}
