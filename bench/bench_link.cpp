// Command 74 through the real link against the emulator: transactions a second
// unpaced, and the time of paced transactions against their pure wire time.

#include "emulator/emulator.h"
#include "link/linkstate.h"
#include "link/wserial.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr int kBaudIndex115200 = 11;
constexpr int kStatusCommand = 74;

struct Run
{
    int count = 0;
    double seconds = 0;
    qint64 wireBytes = 0;     // request and answer bytes
    bool ok = true;
};

Run transactions(WSerial &link, int count)
{
    Run run;
    run.count = count;
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < count; ++i) {
        const quint16 result = link.transact(kStatusCommand, QByteArray());
        if (result != 0) {
            std::fprintf(stderr, "bench_link: transaction %d gave result %u\n", i, unsigned(result));
            run.ok = false;
            run.count = i;
            break;
        }
        run.wireBytes += link.lastFrame.size() + link.rawAnswer.size();
    }
    run.seconds = timer.nsecsElapsed() / 1e9;
    return run;
}

int argument(int argc, char **argv, const char *name, int fallback)
{
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], name) == 0)
            return std::atoi(argv[i + 1]);
    }
    return fallback;
}

// The figures depend on how busy the machine is; say so next to them.
QByteArray loadAverage()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    if (!file.open(QIODevice::ReadOnly))
        return "unknown";
    return file.readLine().split(' ').mid(0, 3).join(' ');
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int unpacedCount = argument(argc, argv, "--unpaced", 10000);
    const int pacedCount = argument(argc, argv, "--paced", 1000);
    const int baud = 115200;

    QTemporaryDir root;
    setDeviceRoot(root.path());
    Emulator emulator;
    QString error;
    if (!emulator.start(root.filePath(QStringLiteral("ttyUSB0")), &error)) {
        std::fprintf(stderr, "bench_link: %s\n", qPrintable(error));
        return 1;
    }
    WSerial link(0);
    if (!link.openPort(QStringLiteral("ttyUSB0"), kBaudIndex115200, false)) {
        std::fprintf(stderr, "bench_link: %s\n", qPrintable(link.errorText));
        return 1;
    }

    transactions(link, 100);   // warm up
    const Run unpaced = transactions(link, unpacedCount);
    const double perSecond = unpaced.count / unpaced.seconds;
    std::printf("load average before: %s\n", loadAverage().constData());
    std::printf("unpaced: %d transactions of command 74 in %.3f s: %.0f a second, %.1f us each "
                "(target >= 2000 a second)\n",
                unpaced.count, unpaced.seconds, perSecond, 1e6 * unpaced.seconds / qMax(1, unpaced.count));

    EmulatorFaults faults;
    faults.baud = baud;
    emulator.setFaults(faults);
    transactions(link, 10);
    const Run paced = transactions(link, pacedCount);
    const double wireSeconds = paced.wireBytes * 10.0 / baud;
    const double ratio = paced.seconds / wireSeconds;
    std::printf("paced at %d baud: %d transactions in %.3f s, wire time %.3f s (%lld bytes): "
                "ratio %.3f, %.1f us over the wire each (target ratio <= 1.05)\n",
                baud, paced.count, paced.seconds, wireSeconds, static_cast<long long>(paced.wireBytes), ratio,
                1e6 * (paced.seconds - wireSeconds) / qMax(1, paced.count));
    std::printf("load average after: %s\n", loadAverage().constData());
    std::fflush(stdout);

    link.closePort();
    emulator.stop();
    const bool met = unpaced.ok && paced.ok && perSecond >= 2000 && ratio <= 1.05;
    return unpaced.ok && paced.ok ? (met ? 0 : 3) : 1;
}
