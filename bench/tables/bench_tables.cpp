// Reading articles from the emulated device through the article walk into a
// table widget, with the window's progress dialog: unpaced (rows a second)
// and paced at 115200 baud (time against the pure wire time).
//   bench_tables [--unpaced N] [--paced N]

#include "catalogue/ecrfirmpars.h"
#include "document/documentview.h"
#include "emulator/emulator.h"
#include "emulator/tables/itemtables.h"
#include "link/linkstate.h"
#include "link/wserial.h"
#include "tables/drivers.h"
#include "tables/ui/drivers_ui.h"
#include "tables/ui/widgetrowtable.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProgressDialog>
#include <QTableWidget>
#include <QTemporaryDir>

#include <cstdio>
#include <cstring>

namespace {

constexpr int baudIndex115200 = 11;

int argument(int argc, char **argv, const char *name, int fallback)
{
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], name) == 0)
            return std::atoi(argv[i + 1]);
    return fallback;
}

// The window's host on the bench's open link; counts the bytes of each exchange.
struct BenchHost : tbl::WindowDriverHost
{
    BenchHost(doc::DocumentView &view, QProgressDialog *progress, WSerial &l)
        : WindowDriverHost(view, progress, nullptr), link(l)
    {
    }
    WSerial *openLink() override { return &link; }
    void closeLink() override {}
    bool canceled() override
    {
        wireBytes += link.lastFrame.size() + link.rawAnswer.size();
        ++exchanges;
        return WindowDriverHost::canceled();
    }
    WSerial &link;
    qint64 wireBytes = 0;
    int exchanges = 0;
};

struct Run
{
    double seconds = 0;
    int rows = 0;
    qint64 wireBytes = 0;
    int exchanges = 0;
};

Run readArticles(WSerial &link)
{
    QTableWidget widget;
    doc::DocumentView view;
    view.context = doc::DocContext::forCountry(6);
    view.setTable(doc::DocTable::Articles, &widget, 0);
    tbl::RowCodecs codecs(&view.labels);
    codecs.setContextSource([] {
        static CEcrFirmPars model;
        model.country = 6;
        tbl::CodecContext c;
        c.country = 6;
        c.model = &model;
        return c;
    });
    tbl::WidgetRowTables tables(codecs, view);
    tables.rebind();
    QProgressDialog progress;
    BenchHost host(view, &progress, link);
    tbl::TableDrivers drivers(codecs, host);
    QElapsedTimer timer;
    timer.start();
    drivers.readArticles(false);
    Run run;
    run.seconds = timer.nsecsElapsed() / 1e9;
    run.rows = widget.rowCount();
    run.wireBytes = host.wireBytes;
    run.exchanges = host.exchanges;
    return run;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int unpacedCount = argument(argc, argv, "--unpaced", 10000);
    const int pacedCount = argument(argc, argv, "--paced", 1000);
    const int baud = 115200;

    QTemporaryDir root;
    setDeviceRoot(root.path());
    Emulator emulator;
    QString error;
    if (!emulator.start(root.filePath(QStringLiteral("ttyUSB0")), &error)) {
        std::fprintf(stderr, "bench_tables: %s\n", qPrintable(error));
        return 1;
    }
    emulator.setStatus(QByteArray::fromHex("808080808080"));
    auto items = installItemTables(emulator, {EmulatedTableLayout{}, 0, {}, false});
    const auto fill = [&](int count) {
        for (const QByteArray &key : items->keys(ItemTables::Articles))
            items->remove(ItemTables::Articles, key);
        for (int n = 1; n <= count; ++n)
            items->set(ItemTables::Articles, QByteArray::number(n),
                       {"A", "1.25", "", "Article " + QByteArray::number(n), "", "", "", "1", "3800000"
                        + QByteArray::number(n), "", "", "", "", ""});
    };
    // The emulated tables find the next key of a walk by sorting all keys, which
    // would make the device side quadratic; the bench walks a prebuilt key list
    // and answers each step as the device answers a read of that article.
    QList<QByteArray> walkKeys;
    int walkAt = 0;
    emulator.setHandler(107, [&](const QByteArray &data) {
        if (data != "F0" && data != "N")
            return items->answer(emulator, 107, data);
        walkAt = data == "F0" ? 0 : walkAt + 1;
        if (walkAt >= walkKeys.size()) {
            EmulatorReply end;
            end.data = "F";
            return end;
        }
        return items->answer(emulator, 107, "R" + walkKeys.at(walkAt));
    });
    const auto prepare = [&](int count) {
        fill(count);
        walkKeys.clear();
        for (int n = 1; n <= count; ++n)
            walkKeys.append(QByteArray::number(n));
    };
    WSerial link(0);
    if (!link.openPort(QStringLiteral("ttyUSB0"), baudIndex115200, false)) {
        std::fprintf(stderr, "bench_tables: the port did not open\n");
        return 1;
    }

    prepare(unpacedCount);
    const Run unpaced = readArticles(link);
    std::printf("unpaced: %d articles read into the tab in %.3f s: %.0f rows a second (target >= 1000)\n",
                unpaced.rows, unpaced.seconds, unpaced.rows / unpaced.seconds);

    prepare(pacedCount);
    EmulatorFaults faults;
    faults.baud = baud;
    emulator.setFaults(faults);
    const Run paced = readArticles(link);
    const double wire = paced.wireBytes * 10.0 / baud;
    std::printf("paced at %d baud: %d articles (%d exchanges, %lld bytes) in %.3f s, wire time %.3f s: "
                "ratio %.3f (target <= 1.10)\n",
                baud, paced.rows, paced.exchanges, static_cast<long long>(paced.wireBytes), paced.seconds, wire,
                paced.seconds / wire);
    link.closePort();
    return unpaced.rows == unpacedCount && paced.rows == pacedCount ? 0 : 1;
}
