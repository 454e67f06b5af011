// A Bulgarian journal of about --mb MiB streamed by the emulated device into
// its file, paced at 115200 baud (its time against the wire time, and the
// memory peak before and after), the same unpaced, and the SHA-1 of a file
// of --sha-mb MiB beside sha1sum of the same file.
//   bench_journal [--mb 10 | --kb N] [--sha-mb 1024] [--paced 1]

#include "bench/bareclient.h"
#include "bench/benchfigures.h"
#include "bench/journal/journalsize.h"
#include "catalogue/country.h"
#include "catalogue/devicecontext.h"
#include "emulator/journal/journalemulator.h"
#include "journal/journalfile.h"
#include "journal/journalrequests.h"
#include "journal/sha1.h"
#include "link/commands.h"
#include "link/devicesession.h"
#include "link/resultcodes.h"
#include "testsupport/devicecontexts.h"
#include "testsupport/devicefixture.h"
#include "testsupport/emulatedport.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>

#include <sys/resource.h>

namespace {

long peakMiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

struct Streamed
{
    quint16 result = 0;
    double seconds = 0;
    qint64 deviceBytes = 0;
    qint64 fileBytes = 0;
    int lines = 0;
};

Streamed stream(DeviceFixture &fixture, EmulatedJournalBook &book, int documents, const QString &path)
{
    EmulatedJournalSetup setup = book.setup();
    setup.documents = documents;
    book.setSetup(setup);
    jrn::JournalChoice choice;
    choice.mode = jrn::Mode::Number;
    choice.from = 1;
    choice.to = documents;
    const DeviceContext device = DeviceFixture::onPort(deviceContext(Country::Bulgaria));
    DeviceRequest request = *jrn::journalRead(choice, device).request;
    jrn::JournalFile file(path, request.streamMode);
    file.asUtf8Text(nullptr);
    request.sink = file.sink();
    DeviceSession session(device);
    QElapsedTimer clock;
    clock.start();
    const DeviceOutcome outcome = session.exchange({request});
    Streamed out;
    out.result = outcome.result == ResultOk ? file.finish() : outcome.result;
    out.seconds = bench::secondsSince(clock);
    out.deviceBytes = book.streamedBytes();
    out.lines = int(book.streamedLines());
    out.fileBytes = file.written();
    return out;
}

double sha1Seconds(const QString &path, QByteArray *hex)
{
    QElapsedTimer clock;
    clock.start();
    QString error;
    if (!CSha1::fileSha1Hex(path, *hex, error))
        std::fprintf(stderr, "bench_journal: %s\n", qPrintable(error));
    return bench::secondsSince(clock);
}

double sha1sumSeconds(const QString &path, QByteArray *hex)
{
    QElapsedTimer clock;
    clock.start();
    QProcess p;
    p.start(QStringLiteral("sha1sum"), {path});
    p.waitForFinished(-1);
    const double s = bench::secondsSince(clock);
    *hex = p.readAllStandardOutput().left(40).toUpper();
    return s;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int mib = bench::argument(argc, argv, "--mb", 10);
    const int shaMib = bench::argument(argc, argv, "--sha-mb", 1024);
    const bool paced = bench::argument(argc, argv, "--paced", 1) != 0;
    std::printf("load average: %s\n", bench::loadAverage().constData());
    QTemporaryDir dir;
    bool ok = true;

    DeviceFixture fixture;
    if (!fixture.start()) {
        std::fprintf(stderr, "bench_journal: the emulated port does not start\n");
        return 1;
    }
    auto book = std::make_shared<EmulatedJournalBook>();
    EmulatedJournalSetup setup;
    setup.country = Country::Bulgaria;
    book->setSetup(setup);
    installJournalHandlers(fixture.port.device, book);
    const int kib = bench::argument(argc, argv, "--kb", 0);
    const int documents = bench::bulgarianDocumentsFor(kib > 0 ? qint64(kib) << 10 : qint64(mib) << 20);

    const long before = peakMiB();
    const Streamed unpaced = stream(fixture, *book, documents, dir.filePath(QStringLiteral("unpaced.txt")));
    std::printf("unpaced: %d lines, %.1f MiB from the device, %.1f MiB in the file, result %d, in %.3f s "
                "(%.1f MiB a second)\n",
                unpaced.lines, unpaced.deviceBytes / 1048576.0, unpaced.fileBytes / 1048576.0, unpaced.result,
                unpaced.seconds, unpaced.deviceBytes / 1048576.0 / qMax(1e-9, unpaced.seconds));
    // Each line waits for the XON of the one before: unpaced, what a line
    // costs is that turn-around through the pty and the two threads alone,
    // which the paced stream pays on top of the wire as well.
    std::printf("unpaced turn-around: %.1f us a line\n", 1e6 * unpaced.seconds / qMax(1, unpaced.lines));
    std::printf("memory peak: %ld MiB before the stream, %ld MiB after it\n", before, peakMiB());
    ok = ok && unpaced.result == ResultOk;

    if (paced) {
        EmulatorFaults faults;
        faults.baud = 115200;
        fixture.port.device.setFaults(faults);
        const long pacedBefore = peakMiB();
        fixture.port.device.clearLog();
        const double cpuStart = bench::threadCpuSeconds();
        const Streamed at = stream(fixture, *book, documents, dir.filePath(QStringLiteral("paced.txt")));
        const double ourCpu = bench::threadCpuSeconds() - cpuStart;
        // The device's side of the line: the lines, the start byte, the end line and the closing frame.
        const double ratio =
            bench::printPaced(115200, "journal lines", at.lines, at.seconds, at.deviceBytes + 20, 1.10);
        // Each line waits for the XON after the one before: one more byte
        // time a line that no client can save.
        std::printf("paced: with each line's XON the wire time is %.3f s: ratio %.3f\n",
                    bench::wireSeconds(at.deviceBytes + 20 + at.lines, 115200),
                    at.seconds / bench::wireSeconds(at.deviceBytes + 20 + at.lines, 115200));
        std::printf("paced: result %d; memory peak %ld MiB before, %ld MiB after\n", at.result, pacedBefore, peakMiB());
        // The same frames and lines with plain system calls, on the same
        // line and pacing: what the stream costs beyond that is ours.
        const QList<QByteArray> frames = fixture.port.device.receivedFrames();
        {
            // Another request between, so that the device runs the journal's again
            // rather than taking it for a resend.
            DeviceSession between(DeviceFixture::onPort(deviceContext(Country::Bulgaria)));
            between.exchange({DeviceRequest(cmd::Status, QByteArray())});
        }
        bench::BareClient client(fixture.port.device.portPath().toLocal8Bit());
        const bench::BareRun bare = client.run(frames, cmd::Journal);
        std::printf("bare client, the same stream: %d lines in %.3f s, ratio %.3f of the wire time%s; ours against "
                    "it %.3f; processor time a line: ours %.1f us, the bare client's %.1f us\n",
                    bare.lines, bare.seconds, bare.seconds / bench::wireSeconds(at.deviceBytes + 20, 115200),
                    bare.ok ? "" : " FAILED", at.seconds / qMax(1e-9, bare.seconds), 1e6 * ourCpu / qMax(1, at.lines),
                    1e6 * bare.cpu / qMax(1, bare.lines));
        ok = ok && at.result == ResultOk && ratio <= 1.10 && bare.ok;
        fixture.port.device.setFaults(EmulatorFaults());
    }

    if (shaMib > 0) {
        const QString big = dir.filePath(QStringLiteral("big.bin"));
        QFile f(big);
        if (!f.open(QIODevice::WriteOnly))
            return 1;
        QByteArray block(1 << 20, '\0');
        for (int i = 0; i < block.size(); ++i)
            block[i] = char((i * 131 + 7) & 0xFF);
        for (int i = 0; i < shaMib; ++i) {
            block[0] = char(i);
            f.write(block);
        }
        f.close();
        QByteArray ours, theirs;
        // Once each to have the file in the page cache, then best of three, side by side.
        sha1Seconds(big, &ours);
        sha1sumSeconds(big, &theirs);
        double best = 1e9, bestSum = 1e9;
        for (int run = 0; run < 3; ++run) {
            best = qMin(best, sha1Seconds(big, &ours));
            bestSum = qMin(bestSum, sha1sumSeconds(big, &theirs));
        }
        const double ratio = best / qMax(1e-9, bestSum);
        std::printf("SHA-1 of %d MiB: CSha1::fileSha1Hex %.3f s, sha1sum %.3f s: ratio %.2f (target <= 1.50), "
                    "digests %s\n",
                    shaMib, best, bestSum, ratio, ours == theirs ? "equal" : "DIFFER");
        ok = ok && ours == theirs && ratio <= 1.5;
    }
    return ok ? 0 : 3;
}
