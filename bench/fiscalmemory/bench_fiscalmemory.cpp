// Walks generated fiscal-memory images of about 4 MB of hex text (--mb N) and
// prints the time of each walk: the walk alone, a clean image, one with damage
// every 50 records, and a Kazakh one with its CRC chain. The records' decoders take the date and
// an amount of every record, as the country decoders do at the least.
#include "bench/benchfigures.h"
#include "testsupport/fmimagebuilder.h"

#include "catalogue/deviceslot.h"
#include "fiscalmemory/fmhelper.h"

#include <QCoreApplication>
#include <QRandomGenerator>

#include <cstdio>

namespace {
class BenchParser : public CFmHelper
{
public:
    using CFmHelper::CFmHelper;

protected:
    void decodeDailyReport(const FmRecordContext &r) override { decode(r); }
    void decodeEventRecord(const FmRecordContext &r) override { decode(r); }

private:
    void decode(const FmRecordContext &r)
    {
        FmFieldCursor cursor(r.payload, 0);
        QString date;
        QString amount;
        if (cursor.take(4, &date))
            addLine(r, recordName(r.type), tr("Date"), decodeFmDateTime(date));
        if (cursor.take(4, &amount))
            addLine(r, QString(), tr("Total"), hexToAmount(amount));
    }
};

// Kenya's daily report (46 bytes) and its short event records (9 bytes), or
// Kazakhstan's chained records, until the hex text reaches the size.
QByteArray makeImage(qsizetype hexChars, bool kazakh, bool damaged, quint32 chain)
{
    QRandomGenerator random(42);
    QByteArray bytes(16, '\0');
    quint32 seconds = 1700000000;
    int n = 0;
    while (2 * bytes.size() < hexChars) {
        const bool daily = n % 4 == 0;
        const int type = daily ? 3 : 4;
        const int length = kazakh ? (daily ? 65 : 13) : (daily ? 46 : 9);
        QByteArray r;
        r.append(char(type));
        r.append(char(length));
        seconds += 600;
        for (int i = 0; i < 4; ++i)
            r.append(char((seconds >> (8 * i)) & 0xFF));
        const int fill = length - 7 - (kazakh ? 4 : 0);
        for (int i = 0; i < fill; ++i)
            r.append(char(random.bounded(256)));
        if (kazakh) {
            chain = FmImageBuilder::crc32Continue(chain, r);
            for (int i = 0; i < 4; ++i)
                r.append(char((chain >> (8 * i)) & 0xFF));
        }
        r.append(char(FmImageBuilder::sum(r)));
        if (damaged && n % 50 == 7)
            r[r.size() - 1] = char(r.at(r.size() - 1) + 1);            // wrong checksum
        if (damaged && n % 50 == 23)
            bytes.append(QByteArray(5, '\x55'));                     // stray bytes
        if (damaged && n % 50 == 41)
            r[1] = char(length - 1);                                 // wrong length byte
        bytes.append(r);
        ++n;
    }
    return bytes.toHex().toUpper();
}

template <class Parser>
void walk(const char *what, int country, const QByteArray &image)
{
    CDeviceSlot slot;
    slot.model.country = country;
    slot.model.limits.taxescnt = 8;
    deviceSlots = {slot};
    currentDeviceSlot = 1;
    Parser parser(false);
    QList<FmReportLine> lines;
    QElapsedTimer timer;
    timer.start();
    parser.parseImage(image, nullptr, &lines, 0, nullptr);
    const double seconds = bench::secondsSince(timer);
    std::printf("%-28s %6.2f MB of hex text in %.3f s: %7.1f MB a second, %lld lines (target < 1 s)\n", what,
                image.size() / 1e6, seconds, image.size() / 1e6 / (seconds > 0 ? seconds : 1e-9),
                static_cast<long long>(lines.size()));
}
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const qsizetype hexChars = qsizetype(bench::argument(argc, argv, "--mb", 4)) * 1000 * 1000;
    std::printf("fiscal-memory walk (load average %s)\n", bench::loadAverage().constData());
    const QByteArray clean = makeImage(hexChars, false, false, 0);
    walk<CFmHelper>("walk alone, no decoding", 3, clean);
    walk<BenchParser>("clean image", 3, clean);
    walk<BenchParser>("damage every 50 records", 3, makeImage(hexChars, false, true, 0));
    walk<BenchParser>("Kazakh CRC chain", 11, makeImage(hexChars, true, false, CFmHelper::plainChainStart));
    return 0;
}
