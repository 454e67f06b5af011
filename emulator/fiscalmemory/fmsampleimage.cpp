#include "emulator/fiscalmemory/fmsampleimage.h"

#include "fiscalmemory/fmcountryspec.h"
#include "fiscalmemory/fmhelper.h"
#include "fiscalmemory/testing/fmimagebuilder.h"

namespace {
int lengthOf(const FmCountrySpec &rules, int type, int fallback)
{
    for (const FmRecordLength &row : rules.recordLengths)
        if (row.type == type)
            return row.length;
    return fallback;
}

QByteArray dateBytes(quint32 seconds, bool fiveByteDates)
{
    QByteArray d;
    for (int i = 0; i < 4; ++i)
        d.append(char((seconds >> (8 * i)) & 0xFF));
    if (fiveByteDates)
        d.append('\0');
    return d;
}

// A payload of `size` bytes: date, then a counter, then zeros, or for a
// daily report small amounts here and there, so that reports which leave
// zero amounts out still show their lines.
QByteArray payload(int size, quint32 seconds, bool fiveByteDates, int number, bool amounts)
{
    QByteArray p = dateBytes(seconds, fiveByteDates);
    p.append(char(number & 0xFF));
    p.append(char((number >> 8) & 0xFF));
    if (p.size() > size)
        p.truncate(qMax(0, size));
    const qsizetype start = p.size();
    p.append(QByteArray(size - int(p.size()), '\0'));
    if (amounts)
        for (qsizetype i = start + 1; i < p.size(); i += 5)
            p[i] = char(1 + (number + i) % 97);
    return p;
}
}

QByteArray fmSampleImage(int country, int bytes, bool fiveByteDates)
{
    const FmCountrySpec &rules = fmCountrySpec(country);
    const int initial = lengthOf(rules, 1, 24);
    const int daily = lengthOf(rules, 3, 46);
    const int event = lengthOf(rules, 4, 9);
    // A chained record holds its CRC before the checksum; the chain starts
    // where a parser starts it without a setting.
    const bool chained = rules.chain == FmChain::Crc32;
    const int extra = (fiveByteDates ? 1 : 0) - (chained ? 7 : 3);
    quint32 chain = CFmHelper::plainChainStart;
    FmImageBuilder image;
    const auto add = [&](int type, const QByteArray &p) {
        if (chained)
            image.chained(type, p, chain);
        else
            image.record(type, p);
    };
    quint32 seconds = 1704103200;    // 2024-01-01 10:00 UTC
    add(1, payload(initial + extra, seconds, fiveByteDates, 0, false));
    int number = 0;
    while (image.size() < bytes) {
        seconds += 3600;
        if (number % 2 == 0)
            add(3, payload(daily + extra, seconds, fiveByteDates, number / 2 + 1, true));
        else
            add(4, payload(event + extra, seconds, fiveByteDates, number, false));
        ++number;
    }
    return image.bytes;
}
