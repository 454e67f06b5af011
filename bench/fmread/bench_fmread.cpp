// Reads 4,096 blocks of fiscal memory (--blocks N) from the emulated device
// through the real link, paced at 115200 baud, and prints the time against the
// pure wire time of every frame both ways (probe included).
#include "../benchfigures.h"

#include "catalogue/country.h"
#include "emulator/emulator.h"
#include "emulator/fiscalmemory/fmemulator.h"
#include "fiscalmemory/fmio/fmdevicereader.h"
#include "link/devicesession.h"
#include "link/linkstate.h"
#include "link/wserial.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <memory>

namespace {
constexpr int kBaudIndex115200 = 11;
constexpr int kQuickLimit = 9; // Kenya's
// An answer frame: 01, length, sequence, command, data, 04, six status bytes, 05, four checksum characters, 03.
constexpr int kAnswerOverhead = 4 + 1 + 6 + 1 + 4 + 1;
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int blocks = bench::argument(argc, argv, "--blocks", 4096);
    const int baud = 115200;

    QTemporaryDir root;
    setDeviceRoot(root.path());
    Emulator emulator;
    auto memory = std::make_shared<EmulatedFiscalMemory>();
    installFiscalMemoryHandlers(emulator, memory);
    // Written blocks, then the erased run that ends a quick read at exactly `blocks`.
    memory->setMemorySize(EmulatedFiscalMemory::largestMemory);
    QByteArray image;
    for (int i = 0; i < 32 * (blocks - kQuickLimit - 1); ++i)
        image.append(char(i % 251));
    memory->setImage(image);
    QString error;
    if (!emulator.start(root.filePath(QStringLiteral("ttyUSB0")), &error)) {
        std::fprintf(stderr, "bench_fmread: %s\n", qPrintable(error));
        return 1;
    }
    WSerial link(ChecksumKind::ByteSum);
    if (!link.openPort(QStringLiteral("ttyUSB0"), kBaudIndex115200, false)) {
        std::fprintf(stderr, "bench_fmread: %s\n", qPrintable(link.errorText));
        return 1;
    }
    EmulatorFaults faults;
    faults.baud = baud;
    emulator.setFaults(faults);

    FmReadRequest request;
    request.device.selected = true;
    request.device.country = Country::Kenya;
    request.quickRead = true;
    std::printf("load average before: %s\n", bench::loadAverage().constData());
    QElapsedTimer timer;
    timer.start();
    DeviceSession session(link);
    const FmReadResult read = readFiscalMemory(session, request);
    const double seconds = bench::secondsSince(timer);

    qint64 wireBytes = 0;
    for (const QByteArray &frame : emulator.receivedFrames()) {
        wireBytes += frame.size();
        const QByteArray data = frame.mid(4, frame.indexOf('\x05') - 4);
        // Each block answers its address, a comma and 64 digits; nothing else was asked.
        wireBytes += kAnswerOverhead + data.size() - 1 + 1 + 64;
    }
    const int readBlocks = int(read.image.size() / 64);
    const double ratio = bench::printPaced(baud, "blocks read", readBlocks, seconds, wireBytes, 1.05);
    std::printf("exchanges %d (probe included), result %d\n", read.outcome.sent, read.result);
    std::printf("load average after: %s\n", bench::loadAverage().constData());
    link.closePort();
    emulator.stop();
    if (read.result != 0 || readBlocks != blocks)
        return 1;
    return ratio <= 1.05 ? 0 : 3;
}
