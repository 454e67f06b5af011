// The receipt report by customer over a Tanzanian journal of 100,000 lines:
// both parses of the received text (per receipt and per item), best of five,
// and the read of the journal from the emulated device, unpaced.
//   bench_reports [--lines N] [--read-lines N]

#include "bench/benchfigures.h"
#include "catalogue/devicecontext.h"
#include "catalogue/ecrfirmpars.h"
#include "emulator/reports/reportemulator.h"
#include "link/devicesession.h"
#include "link/linkstate.h"
#include "link/wserial.h"
#include "reports/receipts.h"
#include "testsupport/emulatedport.h"

#include <QCoreApplication>

namespace {

constexpr int baudIndex115200 = 11;

// Enough days of the journal for `lines` lines.
EmulatedJournal journalOf(int lines, int *receipts, QByteArray *text)
{
    EmulatedJournal journal;
    journal.receiptsPerDay = 200;
    journal.days = 1;
    QList<EmulatedReceipt> all;
    QList<QByteArray> out;
    for (;;) {
        all = EmulatedReports::journalReceipts(journal, journal.first, journal.first.addDays(journal.days - 1));
        out = EmulatedReports::journalLines(all);
        if (out.size() >= lines)
            break;
        journal.days = int(journal.days * (double(lines) / qMax<qsizetype>(1, out.size()))) + 1;
    }
    *receipts = int(all.size());
    text->clear();
    for (const QByteArray &line : out)
        *text += line;
    return journal;
}

double bestParse(const QByteArray &text, rep::ReceiptReport report, const DeviceContext &device, int *rows)
{
    double best = 1e9;
    for (int run = 0; run < 5; ++run) {
        QElapsedTimer clock;
        clock.start();
        const rep::ReceiptRows out =
            rep::parseReceipts(text, report, rep::ReceiptFilter(), device, QStringLiteral(" Parse error"));
        best = qMin(best, bench::secondsSince(clock));
        *rows = int(out.rows.size());
    }
    return best;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int lines = bench::argument(argc, argv, "--lines", 100000);
    const int readLines = bench::argument(argc, argv, "--read-lines", 100000);
    std::printf("load average: %s\n", bench::loadAverage().constData());

    CEcrFirmPars model;
    model.country = Country::Tanzania;
    DeviceContext device;
    device.country = Country::Tanzania;
    device.setModel(&model);

    int receipts = 0;
    QByteArray text;
    journalOf(lines, &receipts, &text);
    const int lineCount = int(text.count("\r\n"));
    std::printf("journal: %d lines, %d receipts, %.1f MiB\n", lineCount, receipts, text.size() / 1048576.0);
    int rows = 0;
    double seconds = bestParse(text, rep::ReceiptReport::Customer, device, &rows);
    std::printf("customer report: %d rows in %.3f s, %.0f lines a second (target < 1 s)\n", rows, seconds,
                lineCount / seconds);
    seconds = bestParse(text, rep::ReceiptReport::Items, device, &rows);
    std::printf("item report: %d rows in %.3f s, %.0f lines a second (target < 1 s)\n", rows, seconds,
                lineCount / seconds);

    if (readLines <= 0)
        return 0;
    // The same kind of journal streamed by the device, line by line with XON.
    EmulatedPort port;
    QString error;
    if (!port.start(&error)) {
        std::fprintf(stderr, "bench_reports: %s\n", qPrintable(error));
        return 1;
    }
    auto reports = std::make_shared<EmulatedReports>();
    installReportHandlers(port.device, reports);
    QByteArray readText;
    const EmulatedJournal journal = journalOf(readLines, &receipts, &readText);
    reports->setJournal(journal);
    WSerial link(ChecksumKind::ByteSum);
    if (!link.openPort(QStringLiteral("ttyUSB0"), baudIndex115200, false)) {
        std::fprintf(stderr, "bench_reports: the port does not open\n");
        return 1;
    }
    DeviceSession session(link);
    QElapsedTimer clock;
    clock.start();
    const rep::ReceiptRead read = rep::readReceipts(session, journal.first, journal.first.addDays(journal.days - 1),
                                                    rep::ReceiptReport::Customer, rep::ReceiptFilter(), device);
    const double readSeconds = bench::secondsSince(clock);
    link.closePort();
    std::printf("read from the device: result %d, %d rows\n", read.result, int(read.rows.rows.size()));
    // A line takes its wire time at any baud rate the device speaks; the link must add little to it.
    bench::printUnpaced("journal lines read and parsed", int(readText.count("\r\n")), readSeconds, 1000);
    std::printf("the same bytes at 115200 baud: %.3f s on the wire\n", bench::wireSeconds(readText.size(), 115200));
    return read.result == 0 ? 0 : 1;
}
