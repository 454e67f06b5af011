// Command 74 through the real link against the emulator: transactions a second
// unpaced, and the time of paced transactions against their pure wire time
// and against a bare client sending the same frames.

#include "bench/bareclient.h"
#include "bench/benchfigures.h"
#include "link/commands.h"
#include "link/wserial.h"
#include "testsupport/emulatedport.h"

#include <QCoreApplication>

namespace {

// Measures the link in two phases over one emulated port: first at full speed, then with the
// emulator's baud set so that answers take wire time. Both phases go through the same transaction
// loop, whose counts, seconds and bytes feed the printed figures. The paced phase also replays the
// frames the emulator logged through a bare client, so the link's own overhead shows. The exit
// code is 0 when the targets are met, 3 when one is missed and 1 on a failure.
constexpr int kBaudIndex115200 = 11;

struct Run
{
    int count = 0;
    double seconds = 0;
    qint64 wireBytes = 0; // request and answer bytes
    bool ok = true;
};

Run transactions(WSerial &link, int count)
{
    Run run;
    run.count = count;
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < count; ++i) {
        const quint16 result = link.transact(cmd::Status, QByteArray());
        if (result != 0) {
            std::fprintf(stderr, "bench_link: transaction %d gave result %u\n", i, unsigned(result));
            run.ok = false;
            // Only completed transactions count: a failure at i = 5 leaves 5, matching the bytes
            // summed so far.
            run.count = i;
            break;
        }
        run.wireBytes += link.lastFrame.size() + link.rawAnswer.size();
    }
    run.seconds = bench::secondsSince(timer);
    return run;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int unpacedCount = bench::argument(argc, argv, "--unpaced", 10000);
    const int pacedCount = bench::argument(argc, argv, "--paced", 1000);
    const int baud = 115200;

    EmulatedPort port;
    Emulator &emulator = port.device;
    QString error;
    if (!port.start(&error)) {
        std::fprintf(stderr, "bench_link: %s\n", qPrintable(error));
        return 1;
    }
    WSerial link(ChecksumKind::ByteSum);
    if (!link.openPort(QStringLiteral("ttyUSB0"), kBaudIndex115200, false)) {
        std::fprintf(stderr, "bench_link: %s\n", qPrintable(link.errorText));
        return 1;
    }

    std::printf("load average before: %s\n", bench::loadAverage().constData());
    transactions(link, 100); // warm up
    const Run unpaced = transactions(link, unpacedCount);
    const double perSecond = bench::printUnpaced("transactions of command 74", unpaced.count, unpaced.seconds, 2000);

    // Set only after the unpaced run, which would otherwise be held to the baud rate too.
    EmulatorFaults faults;
    faults.baud = baud;
    emulator.setFaults(faults);
    transactions(link, 10);
    // In rounds, the link and the bare client by turns: both meet the same load.
    bench::BareClient client(emulator.portPath().toLocal8Bit());
    Run paced;
    bench::BareRun bare;
    double ourCpu = 0;
    const int rounds = 25;
    for (int r = 0; r < rounds; ++r) {
        // Emptied each round, so the bare client below gets this round's frames alone, without the
        // warm-up's.
        emulator.clearLog();
        const double cpuStart = bench::threadCpuSeconds();
        // Integer division: 1000 gives 40 a round, and 1010 also gives 40, dropping the remainder.
        const Run part = transactions(link, pacedCount / rounds);
        ourCpu += bench::threadCpuSeconds() - cpuStart;
        paced.ok = paced.ok && part.ok;
        paced.count += part.count;
        paced.seconds += part.seconds;
        paced.wireBytes += part.wireBytes;
        bare += client.run(emulator.receivedFrames());
    }
    // At 10 bits a byte, 11520 bytes take 1 s of wire time, so 1.03 allows 30 ms over it.
    const double ratio = bench::printPaced(baud, "transactions", paced.count, paced.seconds, paced.wireBytes, 1.03);
    const double overBare = bench::printBare(bare, paced.seconds, ourCpu, 1.02);
    std::printf("load average after: %s\n", bench::loadAverage().constData());
    std::fflush(stdout);

    link.closePort();
    emulator.stop();
    const bool met = unpaced.ok && paced.ok && perSecond >= 2000 && ratio <= 1.03 && overBare <= 1.02;
    return unpaced.ok && paced.ok ? (met ? 0 : 3) : 1;
}
