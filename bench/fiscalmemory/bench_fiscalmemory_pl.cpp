// Walks a generated Polish fiscal-memory image of 16 MiB (32 M hex characters;
// --mib N) as the fiscal-memory window does, decoding included: restored from
// its stored form, pre-scanned, walked, the report built. Prints the rate of
// hex text for a monthly report, for a report of the whole memory (full and
// short), for a damaged image and for a walk that keeps every record line;
// each the best of --runs N (3).
#include "../benchfigures.h"
#include "fmbench.h"
#include "testsupport/fmimagebuilder_pl.h"

#include "fiscalmemory/fmclock.h"
#include "fiscalmemory/pl/fmhelper_pl.h"

#include <QCoreApplication>
#include <QRandomGenerator>

#include <cstdio>

namespace {
double sha1sumCpu = 0; // of the image walked
const QDateTime start(QDate(2005, 1, 3), QTime(21, 0), Qt::UTC);

// A daily report every two hours with the record after it; now and then a
// new rate table, a CMOS error, and once a currency change.
QByteArray makeImage(qsizetype hexChars, bool damaged, int *reports)
{
    QRandomGenerator random(42);
    FmImageBuilder image;
    image.record(1, fmpl::initial(fmpl::date(start.addDays(-1)), "ABC12345678"));
    image.record(2, fmpl::taxNumber(fmpl::date(start.addDays(-1)), 1, "5260250995"));
    image.record(5, fmpl::rates(fmpl::date(start.addDays(-1)), 1, {2300, 800, 500, 0, 0xFFFE, 0xFFFF, 0xFFFF}));
    std::array<quint64, 7> cumulative{};
    quint64 totalTax = 0;
    quint64 totalGross = 0;
    int z = 0;
    while (2 * qsizetype(image.size()) < hexChars) {
        ++z;
        const QDateTime when = start.addSecs(7200LL * z);
        fmpl::Daily day;
        day.number = z;
        day.when = fmpl::date(when);
        day.firstSale = fmpl::date(when.addSecs(-3600));
        day.lastSale = fmpl::date(when.addSecs(-60));
        for (int g = 0; g < 5; ++g) {
            const qint64 gross = random.bounded(100000);
            day.gross[size_t(g)] = gross;
            const quint64 tax = quint64(gross) * quint64(g == 0 ? 23 : g == 1 ? 8 : g == 2 ? 5 : 0) / 123;
            cumulative[size_t(g)] += tax;
            totalTax += tax;
            totalGross += quint64(gross);
        }
        day.cumulativeTax = cumulative;
        day.totalTax = totalTax;
        day.totalGross = totalGross;
        day.receipts = quint32(random.bounded(2000));
        day.voids = quint32(random.bounded(20));
        day.voidTotal = random.bounded(5000);
        day.progChanges = quint16(random.bounded(3));
        day.cmos = quint8(z % 7 == 0);
        QByteArray record;
        {
            FmImageBuilder one;
            one.record(3, day.payload());
            record = one.bytes.mid(16);
        }
        if (damaged && z % 50 == 7)
            record[record.size() - 1] = char(record.at(record.size() - 1) + 1); // wrong checksum
        if (damaged && z % 50 == 23)
            image.raw(QByteArray(5, '\x55')); // stray bytes
        if (damaged && z % 50 == 41)
            record[1] = char(140); // wrong length byte
        image.raw(record);
        image.record(15, fmpl::afterDaily(day.when, z));
        if (z % 400 == 0)
            image.record(5, fmpl::rates(day.when, 2, {2300, quint16(800 + z % 3), 500, 0, 0xFFFE, 0xFFFF, 0xFFFF}));
        if (z % 997 == 0)
            image.record(4, fmpl::cmosError(day.when, z / 997));
        if (z == 40000)
            image.record(21, fmpl::currency(day.when, 1, "EUR"));
    }
    *reports = z;
    return fmpl::stored(image);
}

const char *only = nullptr;
int runs = 3;

void walk(const char *what, const QByteArray &stored, bool shortReport, int fromZ, int toZ, const QDateTime *month,
          bool withRecords)
{
    if (!fmbench::selected(only, what))
        return;
    const fmbench::Figures f = fmbench::bestOf(runs, [&] {
        CFmHelperPL parser(fmpl::polishDevice());
        parser.setReportCriteria(shortReport, fromZ, toZ, month, nullptr);
        QByteArray image = stored; // the walk restores it in place: the window's own copy
        image.detach();
        FmReportLines lines;
        return fmbench::timed(lines,
                              [&](FmReportLines &kept) { parser.parseImageEx(&image, nullptr, &kept, withRecords); });
    });
    std::printf("%-34s %6.2f MB of hex text in %.3f s (%.3f s of processor, %.3f of it the system's): %6.1f MB a "
                "second (target >= 100), "
                "%8lld lines, %4lld MB at the peak%s%s\n",
                what, stored.size() / 1e6, f.seconds, f.cpu, f.system, stored.size() / 1e6 / (f.cpu > 0 ? f.cpu : 1e-9),
                static_cast<long long>(f.lines), static_cast<long long>(f.grown >> 20),
                fmbench::digestText(f).constData(), fmbench::timesSha1sum(f.cpu, sha1sumCpu).constData());
}
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const qsizetype hexChars = qsizetype(bench::argument(argc, argv, "--mib", 16)) * 2 * 1024 * 1024;
    only = fmbench::onlyArgument(argc, argv);
    runs = fmbench::runsArgument(argc, argv);
    // The report's own date is the same in every run: builds compare by the lines' digest.
    setFmClock([] { return QDateTime(QDate(2024, 6, 1), QTime(12, 0), Qt::UTC); });
    std::printf("Polish fiscal-memory walk, each the best of %d runs (load average %s)\n", runs,
                bench::loadAverage().constData());
    int reports = 0;
    const QByteArray clean = makeImage(hexChars, false, &reports);
    sha1sumCpu = fmbench::sha1sumSeconds(clean);
    std::printf("sha1sum of the image: %.3f s of processor, %.1f MB a second\n", sha1sumCpu,
                sha1sumCpu > 0 ? clean.size() / 1e6 / sha1sumCpu : 0.0);
    const QDateTime month = start.addSecs(7200LL * reports / 2);
    std::printf("%d daily reports\n", reports);
    walk("monthly report", clean, false, 0, 0, &month, false);
    walk("all reports, full", clean, false, 1, reports, nullptr, false);
    walk("all reports, short", clean, true, 1, reports, nullptr, false);
    // Damage now and then frames garbage as a record whose date ends the
    // period early; an early month keeps the period's work in the figure.
    int damagedReports = 0;
    const QDateTime earlyMonth = start.addSecs(7200LL * 1000);
    if (fmbench::selected(only, "monthly report, damage every 50"))
        walk("monthly report, damage every 50", makeImage(hexChars, true, &damagedReports), false, 0, 0, &earlyMonth,
             false);
    walk("monthly report with record lines", clean, false, 0, 0, &month, true);
    return 0;
}
