#include "emulator/fiscalmemory/fmsampleimage.h"

#include "fiscalmemory/fmcountryspec.h"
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

// A payload of a whole record of `length` bytes: date, then a counter, then zeros.
QByteArray payload(int length, quint32 seconds, bool fiveByteDates, int number)
{
    QByteArray p = dateBytes(seconds, fiveByteDates);
    p.append(char(number & 0xFF));
    p.append(char((number >> 8) & 0xFF));
    const int size = length - 3 + (fiveByteDates ? 1 : 0);
    if (p.size() > size)
        p.truncate(qMax(0, size));
    p.append(QByteArray(size - int(p.size()), '\0'));
    return p;
}
}

QByteArray fmSampleImage(int country, int bytes, bool fiveByteDates)
{
    const FmCountrySpec &rules = fmCountrySpec(country);
    const int initial = lengthOf(rules, 1, 24);
    const int daily = lengthOf(rules, 3, 46);
    const int event = lengthOf(rules, 4, 9);
    FmImageBuilder image;
    quint32 seconds = 1704103200;    // 2024-01-01 10:00 UTC
    image.record(1, payload(initial, seconds, fiveByteDates, 0));
    int number = 0;
    while (image.size() < bytes) {
        seconds += 3600;
        if (number % 2 == 0)
            image.record(3, payload(daily, seconds, fiveByteDates, number / 2 + 1));
        else
            image.record(4, payload(event, seconds, fiveByteDates, number));
        ++number;
    }
    return image.bytes;
}
