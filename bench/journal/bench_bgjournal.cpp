// A Bulgarian journal read into its file at the size of a year, in shapes
// beyond the ones that cost the most: many documents (the emulated
// device's), one long document, short documents; prices in decimals and in
// hundredths, one price or many; an amount or a percentage subtotal after
// every sale line, after every thousand, or once a document; line
// modifiers; refunds; documents whose numbers pass 32 bits. For each, 16 MiB
// and 100 MiB: the parse with its CSV rows and its copy, and the sales ledger
// of the same file, each against reading the file line by line (with
// QFile::readLine(), a new array a line, and through one reused buffer), with
// its own memory peak: each in a process of its own.
//   bench_bgjournal [--mb N (16 and 100)] [--only WORD] [--phase parse|ledger] [--limit 300]

#include "bench/benchfigures.h"
#include "catalogue/country.h"
#include "catalogue/devicecodec.h"
#include "emulator/journal/journalemulator.h"
#include "journal/bgjournal.h"
#include "journal/journalexport.h"
#include "link/resultcodes.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <cstring>
#include <functional>

namespace {

const QByteArray utf8Mark("\xEF\xBB\xBF");
// At most this many times the reading, and this much more.
constexpr double kTargetRatio = 3;
constexpr double kTargetOver = 0.2;
constexpr qint64 kTargetPeak = 100LL * 1000 * 1000;

// The journal's lines as a Bulgarian device writes them: a document line
// " D\t" number, date and time, then TAB-separated type, refund reason, an
// unused field, the cents flag, the unique sale number, the invoice and the
// refunded numbers; sale lines " S\t" name, quantity, price; modifiers
// " M\t" text; printed lines of three digits, the tag and two blanks. The
// printed receipt is laid out as the sales ledger reads one: its marker and
// number at the head, its taxable amount, tax, total and date at the end.
class JournalWriter
{
public:
    explicit JournalWriter(QFile &file) : m_file(file) { m_file.write(utf8Mark); }
    ~JournalWriter() { flush(); }
    qint64 size() const { return m_file.pos() + m_pending.size(); }
    // A refund names its reason (1 to 3), the refunded receipt and invoice.
    void document(qint64 number, int cents, int refundReason = 0)
    {
        const QByteArray n = QByteArray::number(number).rightJustified(7, '0');
        const QByteArray refunded = refundReason > 0 ? QByteArray::number(qMax<qint64>(1, number - 3)) : "0";
        line(" D\t" + n + " 05.03.2024 10:00:00\t65\t" + QByteArray::number(refundReason) + "\t0\t"
             + QByteArray::number(cents) + "\tQT000001-0001-" + n + "\t0\t0\t" + refunded + "\t" + refunded);
        printed('N', "QUORIN LEDVAR LTD");
        printed('N', "E R C A");
        printed('N', "FS No." + n);
    }
    void sale(qint64 item, const QByteArray &price, const QByteArray &word = "ITEM")
    {
        const QByteArray name = word + ' ' + QByteArray::number(item % 100000);
        line(" S\t" + name + "\t1.000\t" + price);
        printed('N', name + "  1.000 x " + price);
    }
    void modifier(const QByteArray &text)
    {
        line(" M\t" + text);
        printed('N', "SUBTOTAL   " + text);
    }
    void close()
    {
        printed('N', "TXBL1              *1,000.00");
        printed('N', "TAX1 15%             *150.00");
        printed('T', "TOTAL              *1,150.00");
        printed('N', "05/03/2024 10:00");
        printed('B', "THANK YOU ");
    }
    void printed(char tag, const QByteArray &text)
    {
        m_counter = (m_counter + 1) % 1000;
        line(QByteArray::number(m_counter).rightJustified(3, '0') + tag + "   " + text);
    }
    void raw(const QByteArray &bytes)
    {
        m_pending += bytes;
        if (m_pending.size() >= (1 << 20))
            flush();
    }

private:
    void line(const QByteArray &text) { raw(text + "\r\n"); }
    void flush()
    {
        m_file.write(m_pending);
        m_pending.clear();
    }

    QFile &m_file;
    QByteArray m_pending;
    int m_counter = 0;
};

struct Shape
{
    const char *word;
    const char *what;
    std::function<void(JournalWriter &, qint64 bytes)> write;
};

// Documents of a shape: `lines` sale lines each (0: one document as long as
// the journal), prices in hundredths or in decimals, one price for all (1.50,
// or `price`) or prices that vary from line to line, a modifier after every `every` sale
// lines, another after each document's last line, refunds.
struct Documents
{
    int lines = 0;
    bool cents = false;
    bool varied = true;
    qint64 price = 150; // in hundredths, when not varied
    const char *modifier = nullptr;
    int every = 1;
    const char *closing = nullptr;
    bool refunds = false;
    bool cyrillic = false; // the goods' names as a Bulgarian shop's
};

// 1.00 to 9.99 and now and then a few hundred, in the document's form.
QByteArray priceOf(const Documents &d, qint64 item)
{
    const qint64 cents = !d.varied ? d.price : 100 + (item * 37) % 900 + (item % 97 == 0 ? 45600 : 0);
    if (d.cents)
        return QByteArray::number(cents);
    return QByteArray::number(cents / 100) + '.' + QByteArray::number(cents % 100).rightJustified(2, '0');
}

std::function<void(JournalWriter &, qint64)> documents(Documents d)
{
    return [d](JournalWriter &w, qint64 bytes) {
        qint64 item = 0;
        for (qint64 n = 1; w.size() < bytes; ++n) {
            w.document(n, d.cents ? 1 : 0, d.refunds ? int(1 + n % 3) : 0);
            for (int k = 0; d.lines == 0 ? w.size() < bytes : k < d.lines; ++k, ++item) {
                w.sale(item, priceOf(d, item), d.cyrillic ? QByteArray("\xd0\xa5\xd0\x9b\xd0\xaf\xd0\x91") : "ITEM");
                if (d.modifier && (k + 1) % d.every == 0)
                    w.modifier(d.modifier);
            }
            if (d.closing)
                w.modifier(d.closing);
            w.close();
        }
    };
}

const Shape shapes[] = {
    {"many", "many documents (the emulated device's)",
     [](JournalWriter &w, qint64 bytes) {
         EmulatedJournalSetup setup;
         setup.country = Country::Bulgaria;
         setup.documents = 1 << 30;
         for (int from = 1; w.size() < bytes; from += 1000)
             w.raw(EmulatedJournalBook::text(setup, from, from + 999));
     }},
    {"long", "one long document, one price in decimals", documents({.varied = false})},
    {"long-varied", "one long document, prices in hundredths", documents({.cents = true})},
    {"subtotal", "one document, one price in hundredths, an amount subtotal after every sale line",
     documents({.cents = true, .varied = false, .modifier = "SUBT-S1"})},
    {"subtotal-decimals", "one document, one price in decimals, an amount subtotal after every sale line",
     documents({.varied = false, .price = 100, .modifier = "SUBT-S1"})},
    {"subtotal-varied", "one document, prices in decimals, an amount surcharge after every sale line",
     documents({.modifier = "SUBT+S1"})},
    {"percent", "one document, one price in decimals, a percentage subtotal after every sale line",
     documents({.varied = false, .modifier = "SUBT-%100"})},
    {"percent-varied", "one document, prices in hundredths, a percentage subtotal after every sale line",
     documents({.cents = true, .modifier = "SUBT-%150"})},
    {"thousand-amount", "one document, prices in decimals, an amount subtotal after every thousand",
     documents({.modifier = "SUBT+S250", .every = 1000})},
    {"thousand-percent", "one document, prices in hundredths, a percentage subtotal after every thousand",
     documents({.cents = true, .modifier = "SUBT-%1000", .every = 1000})},
    {"short-percent", "documents of three sale lines, a percentage subtotal discount each",
     documents({.lines = 3, .closing = "SUBT-%1000"})},
    {"short-amount", "documents of five sale lines in hundredths, an amount subtotal discount each",
     documents({.lines = 5, .cents = true, .closing = "SUBT-S250"})},
    {"line-modifiers", "documents of four sale lines, a line discount after each",
     documents({.lines = 4, .modifier = "-%500"})},
    {"cyrillic", "documents of five sale lines named in Cyrillic, a percentage subtotal discount each",
     documents({.lines = 5, .closing = "SUBT-%500", .cyrillic = true})},
    {"refunds", "refunds of two sale lines in hundredths, a subtotal surcharge each",
     documents({.lines = 2, .cents = true, .closing = "SUBT+S100", .refunds = true})},
    {"wide", "many documents numbered past 32 bits",
     [](JournalWriter &w, qint64 bytes) {
         for (qint64 n = 10000000000LL; w.size() < bytes; ++n) {
             w.document(n, 0);
             for (int k = 0; k < 3; ++k)
                 w.sale(n + k, "2.25");
             w.close();
         }
     }},
};

struct Run
{
    double seconds = 0;
    double cpu = 0; // the processor's, which the other processes of a busy machine do not stretch
    qint64 grown = -1;
    bool done = true;
    QString note;
};

template <class Work> Run measured(const Work &work)
{
    Run r;
    const bench::PeakMeter peak;
    QElapsedTimer clock;
    clock.start();
    const double cpu = bench::threadCpuSeconds();
    work(r);
    r.seconds = bench::secondsSince(clock);
    r.cpu = bench::threadCpuSeconds() - cpu;
    r.grown = peak.grown();
    return r;
}

// What the figures are measured against: the file line by line, through one
// reused buffer, and as QFile::readLine() gives it, a new array a line.
struct Reading
{
    double buffer = 0; // processor seconds, the best of three
    double arrays = 0;
    qint64 lines = 0;
};

Reading reading(const QString &path)
{
    Reading r;
    r.buffer = r.arrays = 1e9;
    for (int round = 0; round < 3; ++round) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return r;
        QByteArray buffer(1 << 16, '\0');
        qint64 count = 0;
        double start = bench::threadCpuSeconds();
        while (file.readLine(buffer.data(), buffer.size()) > 0)
            ++count;
        r.buffer = qMin(r.buffer, bench::threadCpuSeconds() - start);
        r.lines = count;
        file.seek(0);
        start = bench::threadCpuSeconds();
        while (!file.atEnd())
            file.readLine();
        r.arrays = qMin(r.arrays, bench::threadCpuSeconds() - start);
    }
    return r;
}

void report(const char *what, const Run &r, const Reading &reading, bool *ok)
{
    const double ratio = r.cpu / qMax(1e-9, reading.arrays);
    const double target = kTargetRatio * reading.arrays + kTargetOver;
    const bool good = r.done && r.cpu <= target && r.grown >= 0 && r.grown <= kTargetPeak;
    *ok = *ok && good;
    if (!r.done) {
        std::printf("  %-20s not done in %.1f s, memory peak %.0f MB%s\n", what, r.seconds, r.grown / 1e6,
                    qPrintable(r.note));
        return;
    }
    std::printf("  %-20s %.3f s of the processor (%.3f s): %.1f times readLine() (target <= %.3f s: %.0f times it "
                "and %.1f s), %.1f times the reused buffer; memory peak %.1f MB (target <= %lld)%s%s\n",
                what, r.cpu, r.seconds, ratio, target, kTargetRatio, kTargetOver, r.cpu / qMax(1e-9, reading.buffer),
                r.grown / 1e6, kTargetPeak / 1000000, qPrintable(r.note), good ? "" : " NOT MET");
}

// One shape, one size and one piece of work, in a process of its own so
// that its memory peak is its own: true when it met the targets.
bool runOne(int mib, const Shape &shape, const QByteArray &phase, int limit)
{
    const DeviceCodec *codec = deviceCodecByName("windows-1251");
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("journal.txt"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return false;
        JournalWriter writer(file);
        shape.write(writer, qint64(mib) << 20);
    }
    const Reading read = reading(path);
    bool ok = true;
    {
        std::printf("%d MiB, %s: %lld lines (%.1f MiB), read line by line in %.3f s of the processor through "
                    "one buffer, %.3f s by readLine()\n",
                    mib, shape.what, static_cast<long long>(read.lines), QFileInfo(path).size() / 1048576.0,
                    read.buffer, read.arrays);
    }
    if (phase == "parse") {
        const Run parse = measured([&](Run &r) {
            QFile copy(dir.filePath(QStringLiteral("journal_.txt")));
            jrn::JournalCsv csv(dir.filePath(QStringLiteral("journal.csv")), codec);
            if (!copy.open(QIODevice::WriteOnly)) {
                r.done = false;
                return;
            }
            QElapsedTimer clock;
            clock.start();
            jrn::BgJournalParse p;
            p.journalPath = path;
            p.copy = &copy;
            p.exportRows = true;
            p.rangeName = QStringLiteral("by_Doc1_to_1");
            p.deviceNumber = QStringLiteral("QT000123");
            p.lineWidth = 32;
            p.row = [&csv](const QString &row) { csv.add(row); };
            p.progress = [&clock, limit](qint64, qint64) { return clock.elapsed() < limit * 1000LL; };
            const jrn::BgJournalOutcome out = jrn::parseBgJournal(p);
            QString error;
            r.done = out.result == ResultOk && csv.commit(&error);
            r.note = QStringLiteral(", %1 rows, copy %2 MiB, CSV %3 MiB")
                         .arg(out.rows)
                         .arg(out.copyBytes / 1048576.0, 0, 'f', 1)
                         .arg(QFileInfo(dir.filePath(QStringLiteral("journal.csv"))).size() / 1048576.0, 0, 'f', 1);
        });
        report("parse, CSV and copy:", parse, read, &ok);
    } else {
        const Run ledger = measured([&](Run &r) {
            QString error;
            const QString out = dir.filePath(QStringLiteral("ledger.csv"));
            r.done = jrn::exportSalesLedger(path, QFileInfo(path).size(), out, codec, &error);
            r.note = QStringLiteral(", ledger %1 bytes").arg(QFileInfo(out).size());
        });
        report("sales ledger:", ledger, read, &ok);
    }
    std::fflush(stdout);
    return ok;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int onlyMib = bench::argument(argc, argv, "--mb", 0);
    const int limit = bench::argument(argc, argv, "--limit", 300);
    QByteArray only, phase;
    bool child = false;
    for (int i = 1; i < argc; ++i) {
        if (i + 1 < argc && std::strcmp(argv[i], "--only") == 0)
            only = argv[i + 1];
        if (i + 1 < argc && std::strcmp(argv[i], "--phase") == 0)
            phase = argv[i + 1];
        child = child || std::strcmp(argv[i], "--child") == 0;
    }
    if (child) {
        for (const Shape &shape : shapes)
            if (only == shape.word)
                return runOne(onlyMib, shape, phase, limit) ? 0 : 3;
        return 1;
    }
    std::printf("load average: %s\n", bench::loadAverage().constData());
    std::fflush(stdout);
    bool ok = true;
    for (const int mib : onlyMib > 0 ? QList<int>{onlyMib} : QList<int>{16, 100}) {
        for (const Shape &shape : shapes) {
            if (!only.isEmpty() && only != shape.word)
                continue;
            for (const char *work : {"parse", "ledger"}) {
                if (!phase.isEmpty() && phase != work)
                    continue;
                QProcess one;
                one.setProcessChannelMode(QProcess::ForwardedChannels);
                one.start(QCoreApplication::applicationFilePath(),
                          {QStringLiteral("--child"), QStringLiteral("--mb"), QString::number(mib),
                           QStringLiteral("--only"), QString::fromLatin1(shape.word), QStringLiteral("--phase"),
                           QString::fromLatin1(work), QStringLiteral("--limit"), QString::number(limit)});
                one.waitForFinished(-1);
                ok = ok && one.exitStatus() == QProcess::NormalExit && one.exitCode() == 0;
            }
        }
    }
    return ok ? 0 : 3;
}
