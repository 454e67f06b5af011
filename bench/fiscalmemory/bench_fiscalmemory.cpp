// Walks generated fiscal-memory images of 16 MiB (32 M hex characters; --mib N)
// and prints the time of each walk and the memory peak: the walk alone, a clean
// image, one with damage every 50 records, and a Kazakh one with its CRC chain,
// whose decoders take the date and an amount of every record, as the country
// decoders do at the least; then the base parser's own report lines.
#include "bench/benchfigures.h"
#include "fiscalmemory/testing/fmimagebuilder.h"

#include "fiscalmemory/fmhelper.h"

#include <QCoreApplication>
#include <QRandomGenerator>

#include <cstdio>
#include <ctime>

#include <sys/resource.h>

namespace {
// Checks every record and decodes none.
class WalkOnly : public CFmHelper
{
public:
    using CFmHelper::CFmHelper;
    void parseRecord(const QByteArray &, const QByteArray &, QString *, QList<FmReportLine> *, int, bool,
                     quint8) override
    {
    }
};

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
            addLine(r, nameOf(r.type), text(QT_TR_NOOP("Date")), decodeFmDateTime(date));
        if (cursor.take(4, &amount))
            addLine(r, QString(), text(QT_TR_NOOP("Total")), hexToAmount(amount));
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
    FmDeviceFacts device;
    device.selected = true;
    device.country = country;
    device.taxGroups = 8;
    device.model.country = country;
    Parser parser(device);
    QList<FmReportLine> lines;
    QElapsedTimer timer;
    const std::clock_t cpuStart = std::clock();
    timer.start();
    parser.parseImage(image, nullptr, &lines, 0, nullptr);
    const double seconds = bench::secondsSince(timer);
    // The processor's time too: on a busy machine the wall clock says more of the others.
    const double cpu = double(std::clock() - cpuStart) / CLOCKS_PER_SEC;
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("%-30s %6.2f MB of hex text in %.3f s (%.3f s of processor): %6.1f MB a second (target >= 50), "
                "%8lld lines, memory peak %ld MB\n",
                what, image.size() / 1e6, seconds, cpu, image.size() / 1e6 / (seconds > 0 ? seconds : 1e-9),
                static_cast<long long>(lines.size()), long(usage.ru_maxrss / 1024));
}
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const qsizetype hexChars = qsizetype(bench::argument(argc, argv, "--mib", 16)) * 2 * 1024 * 1024;
    std::printf("fiscal-memory walk (load average %s)\n", bench::loadAverage().constData());
    const QByteArray clean = makeImage(hexChars, false, false, 0);
    walk<WalkOnly>("walk alone, nothing decoded", 3, clean);
    walk<BenchParser>("clean image", 3, clean);
    walk<BenchParser>("damage every 50 records", 3, makeImage(hexChars, false, true, 0));
    walk<BenchParser>("Kazakh CRC chain", 11, makeImage(hexChars, true, false, CFmHelper::plainChainStart));
    walk<CFmHelper>("base parser, all its lines", 3, clean);
    return 0;
}
