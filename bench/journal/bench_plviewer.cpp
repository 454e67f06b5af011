// The Polish journal viewer on a big reports folder: one card of 4,000
// copies (about 70 MB), as the window reads them for a search. The first
// read against reading the same files plainly, its memory peak and what it
// keeps against the files' size; then searches as the window runs them (the
// folder read again, the changed files only, and the search), and one after
// a copy has changed. Then the four kinds of search as a user runs them in
// the window (its widgets offscreen), from the button to the rows in view.
//   bench_plviewer [--copies 4000] [--receipts 19] [--rounds 1 (of the parse in memory)]

#include "bench/benchfigures.h"
#include "journal/pl/plcopyreader.h"
#include "journal/pl/plsearch.h"
#include "journal/ui/ejtreaddialog_pl.h"
#include "tests/journal/plfixture.h"
#include "testsupport/dialogfixture.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

using namespace plfix;

namespace {

constexpr double kTargetReadRatio = 10;
constexpr double kTargetSearchSeconds = 1;
constexpr double kTargetWindowSeconds = 0.25;
constexpr double kTargetMemoryRatio = 2;
const QString kFolder = QStringLiteral("ABC1234567/0001");

// A day of a busy shop: receipts of three sales each, names that vary from
// day to day, and the daily report.
Copy dayOf(int z, int receipts)
{
    const QDateTime day = at(2020, 1, 1, 21).addDays(z);
    Copy copy{z, day, {}};
    for (int r = 0; r < receipts; ++r) {
        const QDateTime when = day.addSecs(-3600 * 12 + 60 * r);
        copy.docs << receipt(z * 100 + r, when,
                             {{QStringLiteral("CHLEB ZYTNI %1").arg((z + r) % 50), 1, 3.5, 'A'},
                              {QStringLiteral("MLEKO %1").arg(r % 7), 2, 2.8, 'B'},
                              {QStringLiteral("PIWO JASNE"), 4, 3.2, 'A'}});
    }
    Daily report{z, day, kRates, {{'A', 100, 18.7}, {'B', 50, 3.7}}, -1, 22.4, 150, receipts, 0, 0};
    copy.docs << dailyReport(z * 100 + 99, report);
    return copy;
}

qint64 writeFolder(const QString &root, int copies, int receipts)
{
    qint64 total = 0;
    for (int z = 1; z <= copies; ++z) {
        const QByteArray bytes = copyBytes(dayOf(z, receipts));
        writeFile(QStringLiteral("%1/%2/%3.TXT").arg(root, kFolder).arg(z, 4, 10, QLatin1Char('0')), bytes);
        total += bytes.size();
    }
    return total;
}

// Wall-clock and processor seconds of a piece of work: on a busy machine
// the wall clock holds the other processes' turns too.
struct Took
{
    double wall = 0, cpu = 0;
};

template <typename Work> Took timed(Work &&work)
{
    QElapsedTimer timer;
    timer.start();
    const double cpu = bench::threadCpuSeconds();
    work();
    return Took{bench::secondsSince(timer), bench::threadCpuSeconds() - cpu};
}

// Every file of the folder read as it stands: the floor of any reading.
void plainRead(const QString &root, qint64 *bytes)
{
    const QDir dir(root + QLatin1Char('/') + kFolder);
    *bytes = 0;
    for (const QFileInfo &info : dir.entryInfoList({QStringLiteral("*.TXT")}, QDir::Files, QDir::Name)) {
        QFile file(info.filePath());
        if (file.open(QIODevice::ReadOnly))
            *bytes += file.readAll().size();
    }
}

PlSearchCriteria byName(const QString &name)
{
    PlSearchCriteria c;
    c.kind = PlSearchCriteria::ByItemName;
    c.itemName = name;
    c.exactName = false;
    c.fromNumber = 0;
    c.toNumber = 999999;
    return c;
}

// The window's searches, from the button to the rows painted: the worst
// wall time of them against its target.
double windowSearches(const QString &root, int count)
{
    const QString prefix = QStringLiteral("Poland");
    writeFile(root + QStringLiteral("/ABC1234567.ecr"),
              cardBytes(Card{QStringLiteral("ABC1234567"), QStringLiteral("5260001122"), QStringLiteral("1"),
                             QString::number(count), QString::number(count), at(2020, 1, 2),
                             at(2020, 1, 1).addDays(count), QStringLiteral("1,00"), QStringLiteral("0001"),
                             QStringLiteral("A1B2C3D4E5"), QStringLiteral("AKTYWNA"), kFolder}));
    DialogFixture rig;
    QSettings().setValue(prefix + QStringLiteral("/Ejt/ReportsFolder"), root);
    EjtReadDialog_PL w(rig.host(polishDevice(), prefix, {root, root, QString()}));
    w.show();
    QApplication::processEvents();
    w.tabWidget->setCurrentIndex(1);
    w.on_btnRefresh_clicked();
    w.comboBoxEcrID->setCurrentText(QStringLiteral("ABC1234567"));
    w.on_CloseUpEcrID(QStringLiteral("ABC1234567"));
    w.comboBoxCardNo->setCurrentText(QStringLiteral("0001"));
    w.on_CloseUpCardNo(QStringLiteral("0001"));
    w.spinBox_ReportNo1->setValue(1);
    w.spinBox_ReportNo2->setValue(count);
    QApplication::processEvents();

    struct Search
    {
        const char *what;
        QRadioButton *kind;
        QString name, letter;
        bool excise;
    };
    const Search searches[] = {
        {"fiscal receipts", w.radioButton_FiscalReceipts, QString(), QString(), false},
        {"by item name MLEKO", w.radioButton_ByItemName, QStringLiteral("MLEKO"), QString(), false},
        {"by tax letter B", w.radioButton_ByVat, QString(), QStringLiteral("B"), false},
        {"excise listing of PIWO", w.radioButton_ByItemName, QStringLiteral("PIWO"), QString(), true},
    };
    // The first search reads the folder; the window's searches after it
    // read only what changed.
    w.radioButton_Reports->setChecked(true);
    w.on_btnSearch_clicked();
    QApplication::processEvents();
    double slowest = 0;
    for (const Search &s : searches) {
        s.kind->setChecked(true);
        w.radioButton_Contains->setChecked(true);
        w.lineEdit_ItemName->setText(s.name);
        if (!s.letter.isEmpty())
            w.comboBox_Vat->setCurrentText(s.letter);
        w.checkBox_Excise->setChecked(s.excise);
        const Took search = timed([&] { w.on_btnSearch_clicked(); });
        const Took shown = timed([&] { QApplication::processEvents(); });
        const double wall = search.wall + shown.wall;
        slowest = std::max(slowest, wall);
        std::printf("window, search %-24s %6d results, %6d lines listed in %.3f s (processor %.3f s, of which "
                    "painting %.3f s) (target <= %.2f s)\n",
                    s.what, w.tableList->rowCount(), s.excise ? w.tableDetails->rowCount() : 0, wall,
                    search.cpu + shown.cpu, shown.cpu, kTargetWindowSeconds);
    }
    return slowest;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("LedvarBench"));
    QCoreApplication::setApplicationName(QStringLiteral("bench_plviewer"));
    const int count = bench::argument(argc, argv, "--copies", 4000);
    const int receipts = bench::argument(argc, argv, "--receipts", 19);
    // Rounds of the parse in memory, for a profile of it.
    const int rounds = bench::argument(argc, argv, "--rounds", 1);
    QTemporaryDir dir;
    const qint64 written = writeFolder(dir.path(), count, receipts);
    std::printf("load average %s\n", bench::loadAverage().constData());
    std::printf("folder: %d copies, %.1f MB\n", count, written / 1e6);

    qint64 bytes = 0;
    Took plain{1e9, 1e9};
    for (int i = 0; i < 3; ++i) {
        const Took t = timed([&] { plainRead(dir.path(), &bytes); });
        plain = Took{std::min(plain.wall, t.wall), std::min(plain.cpu, t.cpu)};
    }
    std::printf("reading the files: %.3f s (processor %.3f s)\n", plain.wall, plain.cpu);

    const DeviceContext device = polishDevice();
    PlCopyReader reader(dir.path());
    QList<EjtCopyPL> copies;
    const qint64 before = bench::statusBytes("VmRSS:");
    qint64 peak = 0;
    Took first;
    {
        const bench::PeakMeter meter;
        first = timed([&] { copies = reader.read({kFolder}, device); });
        peak = meter.grown();
    }
    const qint64 kept = bench::statusBytes("VmRSS:") - before;
    const double readRatio = plain.wall > 0 ? first.wall / plain.wall : 0;
    const double cpuRatio = plain.cpu > 0 ? first.cpu / plain.cpu : 0;
    std::printf("first read: %lld copies in %.3f s (processor %.3f s): %.1f times reading the files, %.1f in processor "
                "time (target <= %.0f)\n",
                static_cast<long long>(copies.size()), first.wall, first.cpu, readRatio, cpuRatio, kTargetReadRatio);
    std::printf("memory: peak %.1f MB, kept %.1f MB: %.2f and %.2f times the files' %.1f MB (target <= %.1f)\n",
                peak / 1e6, kept / 1e6, double(peak) / double(bytes), double(kept) / double(bytes), bytes / 1e6,
                kTargetMemoryRatio);

    {
        // Where the time goes: the digests alone, and the parse of bytes already in memory.
        QList<QByteArray> files;
        const QDir folder(dir.path() + QLatin1Char('/') + kFolder);
        for (const QFileInfo &info : folder.entryInfoList({QStringLiteral("*.TXT")}, QDir::Files, QDir::Name)) {
            QFile file(info.filePath());
            if (file.open(QIODevice::ReadOnly))
                files << file.readAll();
        }
        const Took digests = timed([&] {
            for (const QByteArray &f : std::as_const(files))
                QCryptographicHash::hash(f, QCryptographicHash::Sha1);
        });
        QList<EjtCopyPL> parsed;
        const Took parse = timed([&] {
            for (int round = 0; round < rounds; ++round) {
                parsed.clear();
                for (const QByteArray &f : std::as_const(files))
                    parsed << parsePlCopy(f, device);
            }
        });
        std::printf("of which: the SHA-1 digests %.3f s (processor %.3f s); parsing bytes in memory, digests "
                    "included, %.3f s (processor %.3f s)\n",
                    digests.wall, digests.cpu, parse.wall, parse.cpu);
    }

    // As the window does: the copies dropped, the folder read again, the search.
    double slowest = 0;
    int found = 0;
    const QStringList names = {QStringLiteral("CHLEB ZYTNI 7"), QStringLiteral("MLEKO"), QStringLiteral("NONE")};
    for (const QString &name : names) {
        QElapsedTimer timer;
        timer.start();
        copies.clear();
        copies = reader.read({kFolder}, device);
        const double again = bench::secondsSince(timer);
        const PlSearchResult result = plSearch(copies, byName(name));
        const double seconds = bench::secondsSince(timer);
        slowest = std::max(slowest, seconds);
        found = int(result.found.size());
        std::printf("search \"%s\": %d receipts in %.3f s (the folder again %.3f s, %d files read) (target < %.0f s)\n",
                    qPrintable(name), found, seconds, again, reader.readNow(), kTargetSearchSeconds);
    }
    {
        // A search by document kind reads every receipt's lines for the cancelled mark.
        QElapsedTimer timer;
        timer.start();
        copies.clear();
        copies = reader.read({kFolder}, device);
        PlSearchCriteria c = byName(QString());
        c.kind = PlSearchCriteria::FiscalReceipts;
        const PlSearchResult result = plSearch(copies, c);
        const double seconds = bench::secondsSince(timer);
        slowest = std::max(slowest, seconds);
        std::printf("search of the fiscal receipts: %lld in %.3f s (target < %.0f s)\n",
                    static_cast<long long>(result.found.size()), seconds, kTargetSearchSeconds);
    }
    {
        // A copy written anew between two searches: that one file is read again.
        writeFile(QStringLiteral("%1/%2/0001.TXT").arg(dir.path(), kFolder), copyBytes(dayOf(1, receipts + 1)));
        QElapsedTimer timer;
        timer.start();
        copies.clear();
        copies = reader.read({kFolder}, device);
        const PlSearchResult result = plSearch(copies, byName(QStringLiteral("PIWO")));
        std::printf("search after a copy changed: %lld receipts in %.3f s, %d file read again\n",
                    static_cast<long long>(result.found.size()), bench::secondsSince(timer), reader.readNow());
    }
    const double window = windowSearches(dir.path(), count);
    const bool met = std::min(readRatio, cpuRatio) <= kTargetReadRatio && slowest < kTargetSearchSeconds
        && window <= kTargetWindowSeconds && double(peak) <= kTargetMemoryRatio * double(bytes)
        && double(kept) <= kTargetMemoryRatio * double(bytes);
    std::printf("%s\n", met ? "targets met" : "targets NOT met");
    return 0;
}
