// An Ethiopian partner-edition journal of about --lines lines read by the
// reader from the emulated device, unpaced, into its data file with the
// digest fed as it is written: its time, the memory peak before and after,
// and the digest file against the data file's SHA-1 read afterwards.
//   bench_etjournal [--lines 1000000]

#include "bench/benchfigures.h"
#include "catalogue/country.h"
#include "catalogue/ecrfirmpars.h"
#include "emulator/journal/journalemulator.h"
#include "journal/journalreaders.h"
#include "journal/sha1.h"
#include "link/prompts.h"
#include "link/resultcodes.h"
#include "link/ui/promptquestions.h"
#include "testsupport/devicecontexts.h"
#include "testsupport/devicefixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sys/resource.h>

namespace {

// On Linux ru_maxrss is in KiB, so 51200 gives 50 and a part of a MiB is dropped. It is the
// high-water mark of the whole process and never falls: two calls differ only by growth beyond the
// earlier peak, not by memory in use.
long peakMiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

// The reader's window without one: the exchange on the device's session.
class Window : public jrn::JournalReadWindow
{
public:
    explicit Window(const DeviceContext &device) : m_device(device) {}
    DeviceOutcome exchange(const QVector<DeviceRequest> &requests) override
    {
        // The session lives for this one call, so nothing held in it carries over to the next
        // exchange.
        DeviceSession session(m_device);
        return session.exchange(requests);
    }
    bool work(const std::function<void(const Progress &)> &work) override
    {
        // Runs on the calling thread and returns only when the work is done, so the clock in main
        // covers it. The progress callback drops both numbers and answers true every time.
        work([](qint64, qint64) { return true; });
        return true;
    }
    void showTitle(const QString &) override {}
    void showStatus(const QString &) override {}
    ProgressSink *progressSink() override { return nullptr; }
    TextSink *statusSink() override { return nullptr; }
    QString otherFile(const QString &) override { return QString(); }
    const Questions &questions() const override { return m_questions; }

private:
    DeviceContext m_device;
    Questions m_questions = promptQuestions();
};

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int lines = bench::argument(argc, argv, "--lines", 1000000);
    std::printf("load average: %s\n", bench::loadAverage().constData());
    DeviceFixture fixture;
    if (!fixture.start()) {
        std::fprintf(stderr, "bench_etjournal: the emulated port does not start\n");
        return 1;
    }
    EmulatedJournalSetup setup;
    setup.country = Country::EthiopiaOndrik;
    setup.perDay = 100;
    // The first document serves as the sample for turning lines into documents, so country and
    // perDay must be set before it. The lower bound of 1 keeps the division below from dividing by
    // zero.
    const int perDocument =
        qMax(1, int(EmulatedJournalBook::documentLines(setup, EmulatedJournalBook::document(setup, 0)).size()));
    // Whole documents only: at 40 lines each, 1000000 lines make 25000 documents, and fewer than
    // 40 lines still make one.
    setup.documents = qMax(1, lines / perDocument);
    // Shared with the device's handlers; main keeps its own pointer to ask for the streamed lines
    // after the read.
    auto book = std::make_shared<EmulatedJournalBook>();
    book->setSetup(setup);
    installJournalHandlers(fixture.port.device, book);

    CEcrFirmPars model;
    model.limits.prnline = 32;
    model.ident.devnum = "QT000123";
    model.setModelName(QStringLiteral("QR-FP55"));
    const DeviceContext device = DeviceFixture::onPort(deviceContext(Country::EthiopiaOndrik, model));
    // Removed with its files when main returns, so the digest has to be checked before that.
    QTemporaryDir dir;
    jrn::et::ReadSetup read;
    read.choice.from = 1;
    read.choice.to = setup.documents;
    read.shortFormat = false;
    read.folder = dir.path();
    read.now = QDateTime::currentDateTime();
    Window window(device);

    // Taken after the fixture and the book are set up, so their cost is already in the baseline.
    const long before = peakMiB();
    QElapsedTimer clock;
    clock.start();
    const jrn::JournalReadOutcome out = jrn::et::readJournal(read, device, window);
    const double seconds = bench::secondsSince(clock);
    const long after = peakMiB();
    const qint64 size = QFileInfo(out.journalPath).size();
    std::printf("read: %lld lines, %.1f MiB in the data file, result %d, in %.3f s (%.0f lines a second)\n",
                static_cast<long long>(book->streamedLines()), size / 1048576.0, out.result, seconds,
                book->streamedLines() / qMax(1e-9, seconds));
    std::printf("memory peak: %ld MiB before the read, %ld MiB after it\n", before, after);

    QFile digest(out.digestPath);
    // A digest file that cannot be opened leaves this empty.
    const QByteArray written = digest.open(QIODevice::ReadOnly) ? digest.readAll() : QByteArray();
    QByteArray hex;
    QString error;
    CSha1::fileSha1Hex(out.journalPath, hex, error);
    std::printf("digest file %s the data file's SHA-1\n", written == hex ? "holds" : "DOES NOT hold");
    // Two empty arrays compare equal, so the emptiness test keeps a missing digest from passing
    // against an empty hash. The comparison is byte for byte: letter case or a trailing newline
    // would fail it.
    return out.result == ResultOk && written == hex && !written.isEmpty() ? 0 : 1;
}
