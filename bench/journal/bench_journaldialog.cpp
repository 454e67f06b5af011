// A Bulgarian journal streamed by the emulated device into its file through
// "Read EJT from SD Card" as a user runs it (the real widgets, offscreen):
// unpaced, its time against a bare client's over the same line and the
// processor time a line on the window's thread; paced at 115200 baud, the
// same against the bare client, in rounds taken by turns so that both meet
// the same load.
//   bench_journaldialog [--mb 16 | --kb N] [--paced-kb 1024] [--rounds 4]

#include "bench/bareclient.h"
#include "bench/benchfigures.h"
#include "bench/journal/journalsize.h"
#include "catalogue/countries.h"
#include "catalogue/devicecodec.h"
#include "catalogue/ecrfirmpars.h"
#include "emulator/journal/journalemulator.h"
#include "journal/ui/ejtreaddialog2.h"
#include "link/commands.h"
#include "testsupport/devicecontexts.h"
#include "testsupport/dialogfixture.h"

#include <QApplication>
#include <QDir>

namespace {

constexpr double kTargetUnpacedRatio = 2;
constexpr double kTargetCpuPerLineUs = 50;
constexpr double kTargetPacedRatio = 1.02;

class JournalDevice : public DialogFixture
{
public:
    // The program's own link timings: the bench measures what a user meets.
    JournalDevice() : book(std::make_shared<EmulatedJournalBook>())
    {
        QCoreApplication::setOrganizationName(QStringLiteral("LedvarBench"));
        QCoreApplication::setApplicationName(QStringLiteral("JournalDialog"));
        setLinkTimings(LinkTimings());
    }

    DialogHost host()
    {
        CEcrFirmPars model;
        model.limits.prnline = 32;
        model.ident.devnum = "QT000123";
        model.ident.fiscnum = "02000001";
        model.ident.devcountry = QByteArray::number(countryCode(Country::Bulgaria));
        model.setModelName(QStringLiteral("QR-FP55"));
        DeviceContext device = deviceContext(Country::Bulgaria, model);
        device.codec = deviceCodecByName("windows-1251");
        return DialogFixture::host(onPort(device), countryName(Country::Bulgaria),
                                   {documents.path(), QString(), QString()});
    }

    QTemporaryDir documents;
    std::shared_ptr<EmulatedJournalBook> book;
};

struct Read
{
    double seconds = 0;
    double cpu = 0; // of the window's thread
    qint64 lines = 0;
    qint64 bytes = 0;
    bool ok = false;
};

// The dialog reads documents 1..documents into a file in the extended
// format, nothing made of it after: the stream and its digest alone.
Read readThroughDialog(JournalDevice &device, int documents)
{
    EmulatedJournalSetup setup;
    setup.country = Country::Bulgaria;
    setup.documents = documents;
    setup.perDay = 100;
    device.book->setSetup(setup);
    for (const QString &name : QDir(device.documents.path()).entryList(QDir::Files))
        QFile::remove(device.documents.filePath(name));
    EjtReadDialog2 d(device.host());
    d.show();
    d.radioReadToFile->setChecked(true);
    d.on_radioReadToFile_clicked();
    d.editEjtDir->setText(device.documents.path());
    d.radioNumber->setChecked(true);
    d.on_radioNumber_clicked();
    d.editFrom->setText(QStringLiteral("1"));
    d.editTo->setText(QString::number(documents));
    d.radioFull->setChecked(true);
    if (d.checkExport->isChecked())
        d.checkExport->click();
    QApplication::processEvents();
    Read r;
    QElapsedTimer clock;
    clock.start();
    const double cpu = bench::threadCpuSeconds();
    d.btnEjtRead->click();
    r.cpu = bench::threadCpuSeconds() - cpu;
    r.seconds = bench::secondsSince(clock);
    r.lines = device.book->streamedLines();
    r.bytes = device.book->streamedBytes();
    r.ok = d.lastRead().ran && d.lastRead().result == 0;
    return r;
}

// The frames the dialog sent, once more by the bare client on the same line.
bench::BareRun bareAfter(JournalDevice &device, const QList<QByteArray> &frames)
{
    {
        // Another request between, so that the device runs the journal's
        // again rather than taking it for a resend.
        DeviceSession between(DeviceFixture::onPort(deviceContext(Country::Bulgaria)));
        between.exchange({DeviceRequest(cmd::Status, QByteArray())});
    }
    bench::BareClient client(device.port.device.portPath().toLocal8Bit());
    return client.run(frames, cmd::Journal);
}

// The processor time a line has its target when the line does not pace it.
void printRead(const char *what, const Read &r, bool unpaced)
{
    std::printf("%s: %lld lines, %.1f MiB, in %.3f s%s; processor time on the window's thread %.3f s, %.1f us a "
                "line%s\n",
                what, static_cast<long long>(r.lines), r.bytes / 1048576.0, r.seconds, r.ok ? "" : " FAILED", r.cpu,
                1e6 * r.cpu / qMax<qint64>(1, r.lines),
                unpaced ? qPrintable(QStringLiteral(" (target <= %1 us)").arg(kTargetCpuPerLineUs)) : "");
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const qint64 kib = bench::argument(argc, argv, "--kb", 0);
    const qint64 unpacedBytes = kib > 0 ? kib << 10 : qint64(bench::argument(argc, argv, "--mb", 16)) << 20;
    const int pacedKib = bench::argument(argc, argv, "--paced-kb", 1024);
    const int rounds = qMax(1, bench::argument(argc, argv, "--rounds", 4));
    std::printf("load average before: %s\n", bench::loadAverage().constData());

    JournalDevice device;
    device.prompts.informationAnswers = {Prompts::Save};
    installJournalHandlers(device.port.device, device.book);
    if (!device.start()) {
        std::fprintf(stderr, "bench_journaldialog: the emulated port does not start\n");
        return 1;
    }
    bool ok = true;
    if (unpacedBytes > 0) {
        device.port.device.clearLog();
        const Read unpaced = readThroughDialog(device, bench::bulgarianDocumentsFor(unpacedBytes));
        printRead("unpaced, through the dialog", unpaced, true);
        const bench::BareRun bare = bareAfter(device, device.port.device.receivedFrames());
        const double ratio = unpaced.seconds / qMax(1e-9, bare.seconds);
        std::printf("bare client, the same frames: %d lines in %.3f s%s, processor %.1f us a line; the dialog "
                    "against it %.2f (target <= %.0f)\n",
                    bare.lines, bare.seconds, bare.ok ? "" : " FAILED", 1e6 * bare.cpu / qMax(1, bare.lines), ratio,
                    kTargetUnpacedRatio);
        ok = ok && unpaced.ok && bare.ok && ratio <= kTargetUnpacedRatio
            && 1e6 * unpaced.cpu / qMax<qint64>(1, unpaced.lines) <= kTargetCpuPerLineUs;
    }
    if (pacedKib > 0) {
        EmulatorFaults faults;
        faults.baud = 115200;
        device.port.device.setFaults(faults);
        const int documents = qMax(1, bench::bulgarianDocumentsFor(qint64(pacedKib) << 10) / rounds);
        Read paced;
        bench::BareRun bare;
        paced.ok = true;
        for (int round = 0; round < rounds; ++round) {
            device.port.device.clearLog();
            const Read part = readThroughDialog(device, documents);
            paced.seconds += part.seconds;
            paced.cpu += part.cpu;
            paced.lines += part.lines;
            paced.bytes += part.bytes;
            paced.ok = paced.ok && part.ok;
            bare += bareAfter(device, device.port.device.receivedFrames());
        }
        printRead("paced at 115200 baud, through the dialog", paced, false);
        const double wire = bench::wireSeconds(paced.bytes + paced.lines, 115200);
        const double ratio = paced.seconds / qMax(1e-9, bare.seconds);
        std::printf("paced: the wire with each line's XON %.3f s; the dialog %.3f of it, the bare client %.3f "
                    "(%d lines in %.3f s%s, processor %.1f us a line); the dialog against the bare client %.3f "
                    "(target <= %.2f)\n",
                    wire, paced.seconds / qMax(1e-9, wire), bare.seconds / qMax(1e-9, wire), bare.lines, bare.seconds,
                    bare.ok ? "" : " FAILED", 1e6 * bare.cpu / qMax(1, bare.lines), ratio, kTargetPacedRatio);
        ok = ok && paced.ok && bare.ok && ratio <= kTargetPacedRatio;
    }
    std::printf("load average after: %s\n", bench::loadAverage().constData());
    return ok ? 0 : 3;
}
