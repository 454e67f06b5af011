// Walks generated fiscal-memory images of 16 MiB (32 M hex characters; --mib N)
// and prints for each walk its rate, its rate against the walk alone, and the
// memory it took at its peak: the walk alone, a clean image, one with damage
// every 50 records, one whose every checksum is wrong, one whose second half
// is so, and a Kazakh one with its CRC chain, whose decoders take
// the date and an amount of every record, as the country decoders do at the
// least; then the base parser's own report lines, and the country parsers'
// lines (Tanzanian, Kazakh with its chain, Romanian, North Macedonian,
// Moldovan, Kenyan, Ethiopian, Costa Rican) over their country's image as the
// emulated device serves it; last the CRC-32 of the hex text. --only WORD runs
// the walks whose name holds the word; each walk runs --runs N times (3).
#include "bench/benchfigures.h"
#include "bench/fiscalmemory/fmbench.h"
#include "testsupport/fmimagebuilder.h"

#include "emulator/fiscalmemory/fmsampleimage.h"
#include "fiscalmemory/cr/fmhelpercr.h"
#include "fiscalmemory/et/fmhelperet.h"
#include "fiscalmemory/fmclock.h"
#include "fiscalmemory/fmfieldreader.h"
#include "fiscalmemory/fmhelper.h"
#include "fiscalmemory/ke/fmhelperke.h"
#include "fiscalmemory/kz/fmhelperkz.h"
#include "fiscalmemory/md/fmhelpermd.h"
#include "fiscalmemory/mk/fmhelpermk.h"
#include "fiscalmemory/ro/fmhelperro.h"
#include "fiscalmemory/tz/fmhelpertz.h"

#include "link/crcparser.h"

#include <QCoreApplication>
#include <QRandomGenerator>

#include <cstdio>

#include <sys/resource.h>

namespace {
// Checks every record and decodes none.
class WalkOnly : public CFmHelper
{
public:
    using CFmHelper::CFmHelper;
    void parseRecord(const QByteArray &, const QByteArray &, QString *, FmReportLines *, int, bool, quint8) override {}
};

class BenchParser : public CFmHelper
{
public:
    using CFmHelper::CFmHelper;

protected:
    void decodeDailyReport(const FmRecordContext &r) override { decode(r); }
    void decodeEventRecord(const FmRecordContext &r) override { decode(r); }

private:
    // The fields are read into the same strings record after record, as
    // the parsers' decoders keep theirs.
    void decode(const FmRecordContext &r)
    {
        FmFieldReader cursor(*this, r, 0);
        if (cursor.take(4, &m_dateHex))
            addLine(r, nameOf(r.type), text(QT_TR_NOOP("Date")), decodeFmDateTime(m_dateHex));
        if (cursor.take(4, &m_amountHex))
            addLine(r, QString(), text(QT_TR_NOOP("Total")), FmFieldReader::hexToAmount(m_amountHex));
    }
    QString m_dateHex;
    QString m_amountHex;
};

// Damage of each kind every 50 records; every record's checksum wrong; or
// every checksum wrong from the middle of the image on.
enum class Damage { None, Every50, Everywhere, SecondHalf };

// Kenya's daily report (46 bytes) and its short event records (9 bytes), or
// Kazakhstan's chained records, until the hex text reaches the size.
QByteArray makeImage(qsizetype hexChars, bool kazakh, Damage damage, quint32 chain)
{
    const bool damaged = damage == Damage::Every50;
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
        if (damage == Damage::Everywhere || (damage == Damage::SecondHalf && 4 * bytes.size() >= hexChars))
            r[r.size() - 1] = char(r.at(r.size() - 1) + 1);
        if (damaged && n % 50 == 7)
            r[r.size() - 1] = char(r.at(r.size() - 1) + 1); // wrong checksum
        if (damaged && n % 50 == 23)
            bytes.append(QByteArray(5, '\x55')); // stray bytes
        if (damaged && n % 50 == 41)
            r[1] = char(length - 1); // wrong length byte
        bytes.append(r);
        ++n;
    }
    return bytes.toHex().toUpper();
}

double walkAloneRate = 0;
double sha1sumCpu = 0; // of the clean image; the country images are as large
const char *only = nullptr;
int runs = 3;

bool selected(const char *what)
{
    return fmbench::selected(only, what);
}

double rateOf(const QByteArray &image, double seconds)
{
    return image.size() / 1e6 / (seconds > 0 ? seconds : 1e-9);
}

using fmbench::Figures;

template <class Parser> Figures timedWalk(const FmDeviceFacts &device, const QByteArray &image, FmReportLines &lines)
{
    Parser parser(device);
    lines.clear();
    return fmbench::timed(lines, [&](FmReportLines &kept) { parser.parseImage(image, nullptr, &kept, 0, nullptr); });
}

// Each walk on fresh memory, as a reading of the device meets it (what the
// walks before freed goes back to the system first), then again on the memory
// the walk before used. On a shared virtual machine the system's
// zeroing of fresh pages may cost more than the decoding; the second figure
// is the decoding's own.
template <class Parser> void walk(const char *what, Country country, const QByteArray &image)
{
    walk<Parser>(what, country, [&image] { return image; });
}

// The image made only when the walk is chosen.
template <class Parser, class Make> void walk(const char *what, Country country, const Make &makeImage)
{
    if (!selected(what))
        return;
    const QByteArray image = makeImage();
    FmDeviceFacts device;
    device.selected = true;
    device.country = country;
    device.taxGroups = 8;
    device.model.country = country;
    // The chain starts where the devices start theirs, as in the read window.
    device.chainSeed = CFmHelper::recordChainSeed;
    Figures fresh;
    Figures again;
    {
        FmReportLines lines;
        fresh = fmbench::bestOf(runs, [&] {
            lines = FmReportLines();
            return timedWalk<Parser>(device, image, lines);
        });
        again = fmbench::bestOf(runs, [&] { return timedWalk<Parser>(device, image, lines); });
    }
    const double rate = rateOf(image, fresh.cpu);
    const double warm = rateOf(image, again.cpu);
    if (!walkAloneRate)
        walkAloneRate = warm;
    std::printf("%-28s %6.3f s (%6.3f of processor, %5.3f of it the system's): %7.1f MB of hex a second (target >= "
                "100); again on its memory %7.1f (%4.1f%% of the walk alone); %8lld lines",
                what, fresh.seconds, fresh.cpu, fresh.system, rate, warm, 100 * warm / walkAloneRate,
                static_cast<long long>(fresh.lines));
    if (fresh.grown >= 0)
        std::printf(", %4lld MB at the peak (%.0f bytes a line)", static_cast<long long>(fresh.grown >> 20),
                    fresh.lines ? double(fresh.grown) / double(fresh.lines) : 0.0);
    std::printf("%s%s%s\n", fmbench::digestText(fresh).constData(),
                fresh.digest == again.digest ? "" : " (again differs!)",
                fmbench::timesSha1sum(fresh.cpu, sha1sumCpu).constData());
}

// CRC-32 over the whole hex text, as the Latin-1 image and as a string.
void crcRates(const QByteArray &image)
{
    if (!selected("CRC-32"))
        return;
    const QString text = QString::fromLatin1(image);
    CCrcParser latin;
    CCrcParser wide;
    QElapsedTimer timer;
    timer.start();
    const quint32 a = latin.crc32OfHexText(QLatin1String(image.constData(), image.size()), 0xFFFFFFFFu);
    const double latinSeconds = bench::secondsSince(timer);
    timer.restart();
    const quint32 b = wide.crc32OfHexText(text, int(text.size()), 0xFFFFFFFFu);
    const double wideSeconds = bench::secondsSince(timer);
    std::printf("CRC-32 of the hex text: %7.1f MB a second over the image, %7.1f MB a second over a string%s\n",
                image.size() / 1e6 / latinSeconds, text.size() / 1e6 / wideSeconds, a == b ? "" : " (they differ!)");
}
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const qsizetype hexChars = qsizetype(bench::argument(argc, argv, "--mib", 16)) * 2 * 1024 * 1024;
    only = fmbench::onlyArgument(argc, argv);
    runs = fmbench::runsArgument(argc, argv);
    // A fixed now: the generated dates run on past today, and the walk holds
    // a record's date against tomorrow, so the damaged image's lines would
    // change every ten minutes and two builds' digests would not compare.
    setFmClock([] { return QDateTime(QDate(2026, 12, 17), QTime(0, 0), Qt::UTC); });
    std::printf("fiscal-memory walks of %.1f MB of hex text, each the best of %d runs (load average %s)\n",
                hexChars / 1e6, runs, bench::loadAverage().constData());
    const QByteArray clean = makeImage(hexChars, false, Damage::None, 0);
    sha1sumCpu = fmbench::sha1sumSeconds(clean);
    std::printf("sha1sum of the image: %.3f s of processor, %.1f MB a second\n", sha1sumCpu,
                sha1sumCpu > 0 ? clean.size() / 1e6 / sha1sumCpu : 0.0);
    walk<WalkOnly>("walk alone, nothing decoded", Country::Kenya, clean);
    walk<BenchParser>("clean image", Country::Kenya, clean);
    if (selected("damage every 50 records"))
        walk<BenchParser>("damage every 50 records", Country::Kenya, makeImage(hexChars, false, Damage::Every50, 0));
    if (selected("every checksum wrong"))
        walk<BenchParser>("every checksum wrong", Country::Kenya, makeImage(hexChars, false, Damage::Everywhere, 0));
    if (selected("second half damaged"))
        walk<BenchParser>("second half damaged", Country::Kenya, makeImage(hexChars, false, Damage::SecondHalf, 0));
    if (selected("Kazakh CRC chain"))
        walk<BenchParser>("Kazakh CRC chain", Country::Kazakhstan,
                          makeImage(hexChars, true, Damage::None, CFmHelper::recordChainSeed));
    walk<CFmHelper>("base parser, all its lines", Country::Kenya, clean);
    // The emulated device of the country, with as many tax groups as the walks' device.
    const auto countryImage = [hexChars](Country country) {
        return [hexChars, country] {
            EmulatedFmDevice device;
            device.country = country;
            device.taxGroups = 8;
            return emulatedFmMemory(device, hexChars / 2).bytes.toHex().toUpper();
        };
    };
    walk<CFmHelperTZ>("Tanzanian parser, its lines", Country::Tanzania, countryImage(Country::Tanzania));
    walk<CFmHelperKZ>("Kazakh parser, its lines", Country::Kazakhstan, countryImage(Country::Kazakhstan));
    walk<CFmHelperRO>("Romanian parser, its lines", Country::Romania, countryImage(Country::Romania));
    walk<CFmHelperMK>("Macedonian parser, its lines", Country::Macedonia, countryImage(Country::Macedonia));
    walk<CFmHelperMD>("Moldovan parser, its lines", Country::Moldova, countryImage(Country::Moldova));
    walk<CFmHelperKE>("Kenyan parser, its lines", Country::Kenya, countryImage(Country::Kenya));
    walk<CFmHelperET>("Ethiopian parser, its lines", Country::Ethiopia, countryImage(Country::Ethiopia));
    walk<CFmHelperCR>("Costa Rican parser, its lines", Country::CostaRica, countryImage(Country::CostaRica));
    crcRates(clean);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("memory peak of the process %ld MB (load average %s)\n", long(usage.ru_maxrss / 1024),
                bench::loadAverage().constData());
    return 0;
}
