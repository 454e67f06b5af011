#include "emulator/fiscalmemory/fmsampleimage.h"

#include "catalogue/country.h"
#include "catalogue/ecrfirmpars.h"
#include "fiscalmemory/fmcountryspec.h"
#include "fiscalmemory/fmhelper.h"
#include "fiscalmemory/testing/fmimagebuilder.h"

#include <QDateTime>

namespace {
using C = Country;

// What the devices of a country write, kept apart from the parser's own
// table so that the emulator checks the parser rather than mirroring it.
struct SampleLayout
{
    Country country;
    int initial; // type 1
    int daily;   // type 3
    int event;   // type 4
    int cell;    // bytes a record's slot takes; 0: records follow one another
};

const SampleLayout layouts[] = {
    {C::Bosnia, 18, 143, 9, 0},        {C::Bulgaria, 24, 58, 9, 107},   {C::Ecuador, 18, 143, 9, 0},
    {C::Georgia, 18, 43, 9, 72},       {C::India, 18, 143, 9, 0},       {C::Kazakhstan, 24, 65, 13, 0},
    {C::Kenya, 28, 46, 9, 0},          {C::Kyrgyzstan, 18, 143, 9, 0},  {C::Macedonia, 30, 143, 9, 0},
    {C::Moldova, 20, 109, 9, 0},       {C::Montenegro, 18, 117, 10, 0}, {C::Panama, 18, 143, 9, 0},
    {C::Romania, 20, 163, 9, 0},       {C::Serbia, 18, 143, 9, 0},      {C::Slovenia, 18, 143, 9, 0},
    {C::Sudan, 18, 143, 9, 0},         {C::Tanzania, 23, 133, 10, 0},   {C::Ethiopia, 18, 64, 9, 0},
    {C::EthiopiaOndrik, 18, 64, 9, 0}, {C::CostaRica, 18, 64, 9, 0},
};

SampleLayout layoutOf(int country)
{
    for (const SampleLayout &l : layouts)
        if (countryCode(l.country) == country)
            return l;
    return {Country(country), 24, 46, 9, 0};
}

// Four bytes of seconds since 1970, little-endian; or five of day, month,
// year - 2000, hour and minute.
QByteArray dateBytes(quint32 seconds, bool fiveByteDates)
{
    QByteArray d;
    if (fiveByteDates) {
        const QDateTime t = QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC);
        d.append(char(t.date().day()));
        d.append(char(t.date().month()));
        d.append(char(t.date().year() - 2000));
        d.append(char(t.time().hour()));
        d.append(char(t.time().minute()));
        return d;
    }
    for (int i = 0; i < 4; ++i)
        d.append(char((seconds >> (8 * i)) & 0xFF));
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
} // namespace

namespace {
QByteArray sampleImage(const SampleLayout &layout, int bytes, bool fiveByteDates)
{
    const int country = countryCode(layout.country);
    // A chained record holds its CRC before the checksum; the chain starts
    // where a parser starts it without a setting.
    const bool chained = fmCountrySpec(country).chain == FmChain::Crc32;
    const int extra = (fiveByteDates ? 1 : 0) - (chained ? 7 : 3);
    quint32 chain = CFmHelper::plainChainStart;
    FmImageBuilder image;
    // The rest of a record's slot stays erased, as the device leaves it.
    const auto add = [&](int type, const QByteArray &p) {
        const int start = image.size();
        if (chained)
            image.chained(type, p, chain);
        else
            image.record(type, p);
        if (layout.cell > image.size() - start)
            image.fill(layout.cell - (image.size() - start), '\xFF');
    };
    quint32 seconds = 1704103200; // 2024-01-01 10:00 UTC
    add(1, payload(layout.initial + extra, seconds, fiveByteDates, 0, false));
    int number = 0;
    while (image.size() < bytes) {
        seconds += 3600;
        if (number % 2 == 0)
            add(3, payload(layout.daily + extra, seconds, fiveByteDates, number / 2 + 1, true));
        else
            add(4, payload(layout.event + extra, seconds, fiveByteDates, number, false));
        ++number;
    }
    return image.bytes;
}
} // namespace

QByteArray fmSampleImage(int country, int bytes, bool fiveByteDates)
{
    return sampleImage(layoutOf(country), bytes, fiveByteDates);
}

QByteArray fmSampleImage(const CEcrFirmPars &model, int bytes)
{
    SampleLayout layout = layoutOf(model.country);
    // Devices with refund groups keep larger slots; type 11 has none.
    if (layout.country == Country::Bulgaria && model.variant == 1 && model.modelType != 11)
        layout.cell = 142;
    return sampleImage(layout, bytes, model.fiveByteDates == 1);
}
