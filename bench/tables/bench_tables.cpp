// Reading articles from the emulated device through the article walk into a
// table widget, with the window's progress dialog: unpaced (rows a second)
// and paced at 115200 baud (time against the pure wire time, and against a
// bare client sending the same frames).
//   bench_tables [--unpaced N] [--paced N]

#include "bench/bareclient.h"
#include "bench/benchfigures.h"
#include "catalogue/ecrfirmpars.h"
#include "document/documentview.h"
#include "emulator/tables/itemtables.h"
#include "link/devicesession.h"
#include "link/wserial.h"
#include "tables/drivers.h"
#include "tables/ui/drivers_ui.h"
#include "tables/ui/widgetrowtable.h"
#include "testsupport/emulatedport.h"

#include "document/wtablewidget.h"
#include <QApplication>
#include <QProgressDialog>

namespace {

constexpr int baudIndex115200 = 11;

// The window's host on the bench's open link; counts the bytes of each exchange.
struct BenchHost : tbl::WindowDriverHost
{
    // The host and its session share the caller's link. A host is made for each read, so each read
    // gets a new session and counters at zero, while the port stays open.
    BenchHost(doc::DocumentView &view, QProgressDialog *progress, WSerial &l)
        : WindowDriverHost(view, progress, nullptr), link(l), session(l)
    {
    }
    DeviceSession *openSession() override { return &session; }
    // Left empty so that the end of a read doesn't close the port: main opens it once for all the
    // reads and closes it after the last round.
    void closeSession() override {}
    bool canceled() override
    {
        // The figures are taken each time the host is asked about cancelling, so they are true
        // only while the walk asks once for each exchange. The base's answer is passed on
        // unchanged.
        wireBytes += link.lastFrame.size() + link.rawAnswer.size();
        ++exchanges;
        return WindowDriverHost::canceled();
    }
    WSerial &link;
    DeviceSession session;
    qint64 wireBytes = 0;
    int exchanges = 0;
};

// Holds the figures of one read, and in main also the sums over the paced rounds.
struct Run
{
    double seconds = 0;
    int rows = 0;
    qint64 wireBytes = 0;
    int exchanges = 0;
};

// Builds a new widget, view and drivers for each call, so the row count at the end belongs to this
// read alone. The clock starts after all of that is built and covers only the walk.
Run readArticles(WSerial &link)
{
    WTableWidget widget;
    doc::DocumentView view;
    view.context.country = Country::Bulgaria;
    view.setTable(doc::DocTable::Articles, &widget, 0);
    tbl::RowCodecs codecs(&view.labels);
    codecs.setContextSource([] {
        // Static because the context returned is given the model's address, which must still hold
        // after the lambda returns.
        static CEcrFirmPars model;
        model.country = Country::Bulgaria;
        DeviceContext c;
        c.country = Country::Bulgaria;
        c.setModel(&model);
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
    run.seconds = bench::secondsSince(timer);
    run.rows = widget.rowCount();
    run.wireBytes = host.wireBytes;
    run.exchanges = host.exchanges;
    return run;
}

} // namespace

int main(int argc, char **argv)
{
    // Must come before QApplication is constructed, which is when Qt picks its platform plugin.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int unpacedCount = bench::argument(argc, argv, "--unpaced", 10000);
    const int pacedCount = bench::argument(argc, argv, "--paced", 1000);
    const int baud = 115200;

    EmulatedPort port;
    Emulator &emulator = port.device;
    QString error;
    if (!port.start(&error)) {
        std::fprintf(stderr, "bench_tables: %s\n", qPrintable(error));
        return 1;
    }
    emulator.setStatus(QByteArray::fromHex("808080808080"));
    auto items = installItemTables(emulator, {EmulatedTableLayout{}, 0, {}, false});
    // Empties the table first, so that the small paced fill doesn't leave articles of the larger
    // unpaced one behind.
    const auto fill = [&](int count) {
        for (const QByteArray &key : items->keys(ItemTables::Articles))
            items->remove(ItemTables::Articles, key);
        for (int n = 1; n <= count; ++n)
            items->set(ItemTables::Articles, QByteArray::number(n),
                       {"A", "1.25", "", "Article " + QByteArray::number(n), "", "", "", "1",
                        "3800000" + QByteArray::number(n), "", "", "", "", ""});
    };
    WSerial link(ChecksumKind::ByteSum);
    if (!link.openPort(QStringLiteral("ttyUSB0"), baudIndex115200, false)) {
        std::fprintf(stderr, "bench_tables: the port did not open\n");
        return 1;
    }

    std::printf("load average before: %s\n", bench::loadAverage().constData());
    fill(unpacedCount);
    const Run unpaced = readArticles(link);
    bench::printUnpaced("articles read into the tab", unpaced.rows, unpaced.seconds, 1000);

    // In rounds, the walk and the bare client by turns: both meet the same load.
    const int rounds = 20;
    // Each round reads this many articles: 1000 over 20 rounds gives 50. The unpaced read is
    // already done, so the baud rate set below slows only the rounds.
    fill(pacedCount / rounds);
    EmulatorFaults faults;
    faults.baud = baud;
    emulator.setFaults(faults);
    bench::BareClient client(emulator.portPath().toLocal8Bit());
    Run paced;
    bench::BareRun bare;
    double ourCpu = 0;
    for (int r = 0; r < rounds; ++r) {
        // Cleared each round so that the bare client is given only the frames of the read just
        // made, not those of earlier rounds.
        emulator.clearLog();
        // Processor time is taken around the whole call, so it includes building the widgets,
        // which the read's own clock leaves out.
        const double cpuStart = bench::threadCpuSeconds();
        const Run part = readArticles(link);
        ourCpu += bench::threadCpuSeconds() - cpuStart;
        paced.seconds += part.seconds;
        paced.rows += part.rows;
        paced.wireBytes += part.wireBytes;
        paced.exchanges += part.exchanges;
        bare += client.run(emulator.receivedFrames());
    }
    const QByteArray what = "articles (" + QByteArray::number(paced.exchanges) + " exchanges)";
    const double ratio = bench::printPaced(baud, what.constData(), paced.rows, paced.seconds, paced.wireBytes, 1.05);
    const double overBare = bench::printBare(bare, paced.seconds, ourCpu, 1.02);
    std::printf("load average after: %s\n", bench::loadAverage().constData());
    link.closePort();
    // Dividing and multiplying back allows for the rounding in the fill: --paced 1010 still gives
    // 50 a round, so 1000 rows are expected. Checked before the ratios, as a read that lost rows
    // would give a meaningless time.
    if (unpaced.rows != unpacedCount || paced.rows != pacedCount / rounds * rounds || !bare.ok)
        return 1;
    // Exit code 3 means the reads were complete but a time target was missed; 1 means a failed or
    // incomplete run.
    return ratio <= 1.05 && overBare <= 1.02 ? 0 : 3;
}
