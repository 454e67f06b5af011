// The Bulgarian euro-firmware and the Ethiopian partner-edition readers
// against our emulated device through the real link: what goes on the
// wire, the files left in the folder byte for byte (names, marks, the
// short layout, the CSV rows, the block that says nothing was found), the
// digest of the data file, a stop with its question, and failures that are
// never reported as an empty journal.

#include "journal/journalreaders.h"
#include "link/ui/promptquestions.h"

#include "catalogue/countries.h"
#include "catalogue/devicecodec.h"
#include "catalogue/ecrfirmpars.h"
#include "emulator/journal/journalemulator.h"
#include "emulator/replies.h"
#include "link/commands.h"
#include "link/linkstate.h"
#include "link/prompts.h"
#include "link/resultcodes.h"
#include "testsupport/devicecontexts.h"
#include "testsupport/devicefixture.h"

#include <QCryptographicHash>
#include <QDir>
#include <QTimer>
#include <QtTest>

using namespace jrn;

namespace {

const QByteArray bom("\xEF\xBB\xBF");
const QDateTime readAt(QDate(2024, 5, 31), QTime(14, 5, 9));

QByteArray bytesOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(no file)");
}

// What a read needs of a window, without one: the exchange on the
// device's session, the work run at once, the titles kept.
class Window : public JournalReadWindow
{
public:
    explicit Window(const DeviceContext &device) : m_device(device) {}
    DeviceOutcome exchange(const QVector<DeviceRequest> &requests) override
    {
        DeviceSession session(m_device);
        return session.exchange(requests);
    }
    bool work(const std::function<void(const Progress &)> &work) override
    {
        work([](qint64, qint64) { return true; });
        return true;
    }
    void showTitle(const QString &text) override { titles << text; }
    void showStatus(const QString &) override {}
    ProgressSink *progressSink() override { return nullptr; }
    TextSink *statusSink() override { return nullptr; }
    QString otherFile(const QString &) override { return other; }
    const Questions &questions() const override { return m_questions; }

    QStringList titles;
    QString other;

private:
    DeviceContext m_device;
    Questions m_questions = promptQuestions();
};

class Readers : public DeviceFixture
{
public:
    bool start(Country country, int documents = 12, bool euro = true)
    {
        EmulatedJournalSetup setup;
        setup.country = country;
        setup.documents = documents;
        setup.perDay = 100;
        setup.euroGrammar = euro;
        book->setSetup(setup);
        installJournalHandlers(port.device, book);
        return DeviceFixture::start();
    }

    DeviceContext device(Country country) const
    {
        CEcrFirmPars model;
        model.variant = 1;
        model.limits.prnline = 32;
        model.ident.devnum = "QT000123";
        model.ident.fiscnum = "02000001";
        model.ident.firmver = "Kipa AZ_EUR-1.0";
        model.ident.devcountry = QByteArray::number(countryCode(country));
        model.setModelName(QStringLiteral("QR-FP55"));
        DeviceContext d = deviceContext(country, model);
        d.codec = deviceCodecByName("windows-1251");
        return onPort(d);
    }

    QStringList files() const { return QDir(folder.path()).entryList(QDir::Files, QDir::Name); }
    QString path(const QString &name) const { return folder.filePath(name); }

    JournalReadOutcome readBg(const bg::Choice &choice, Window *window = nullptr)
    {
        Window own(device(Country::Bulgaria));
        bg::ReadSetup setup{choice, folder.path(), readAt};
        return bg::readJournal(setup, device(Country::Bulgaria), window ? *window : own);
    }
    JournalReadOutcome readEt(const et::Choice &choice, bool shortFormat, Window *window = nullptr)
    {
        Window own(device(Country::EthiopiaOndrik));
        et::ReadSetup setup{choice, shortFormat, folder.path(), readAt};
        return et::readJournal(setup, device(Country::EthiopiaOndrik), window ? *window : own);
    }

    // Stop once this many lines have gone out.
    void stopAfter(qint64 lines)
    {
        auto *timer = new QTimer;
        QObject::connect(timer, &QTimer::timeout, timer, [this, timer, lines] {
            if (book->streamedLines() >= lines) {
                linkState().requestStop();
                timer->deleteLater();
            }
        });
        timer->start(2);
    }

    QTemporaryDir folder;
    std::shared_ptr<EmulatedJournalBook> book = std::make_shared<EmulatedJournalBook>();
};

bg::Choice bgDocuments(int from, int to, bg::Document document, bg::Output output)
{
    bg::Choice c;
    c.range = bg::Range::Number;
    c.from = from;
    c.to = to;
    c.document = document;
    c.output = output;
    return c;
}

et::Choice etDocuments(int from, int to, et::Document document = et::Document::All)
{
    et::Choice c;
    c.from = from;
    c.to = to;
    c.document = document;
    return c;
}

const QString bgBase = QStringLiteral("QT000123_QR-FP55_BG_EJT_2024-05-31_14-05-09_");
const QString etBase = QStringLiteral("QT000123_QR-FP55_ET_EJT_2024-05-31_14-05-09_");

} // namespace

class TestJournalReaders : public QObject
{
    Q_OBJECT

private slots:
    void init() { linkState().clearStop(); }

    void bgShortCopy();
    void bgExport_data();
    void bgExport();
    void bgOutputsFromTheDevice_data();
    void bgOutputsFromTheDevice();
    void bgPrintedLeavesNoFile();
    void bgLinesNotCopied_data();
    void bgLinesNotCopied();
    void bgNothingOnTheDevice();
    void bgLinkFailureIsNoEmptyJournal();
    void bgStop_data();
    void bgStop();
    void bgExistingCopyKept();

    void etDataAndDigest_data();
    void etDataAndDigest();
    void etOnlyTheEndLine();
    void etStopKeptSaysSo();
    void etRangeRefused();
    void streamCutShortSaysSo_data();
    void streamCutShortSaysSo();
};

// The short copy of a stream, byte for byte: a line before the first
// document a block that says nothing was found, a document line laid out as
// the receipt's header, text lines cut, graphic and untagged lines dropped,
// a "B" line padded to the printer's width, the raw journal gone.
void TestJournalReaders::bgShortCopy()
{
    Readers r;
    QVERIFY(r.start(Country::Bulgaria));
    r.port.device.setStream(cmd::Journal, 1,
                            {"PREAMBLE\r\n", " D\t0000001 04.03.2024\r\n", "001N   QUORIN LEDVAR LTD\r\n",
                             "002N G LOGO\r\n", "003T   TOTAL 1.50\r\n", "004B   THANK YOU \r\n", "005T   \r\n",
                             "AFTER\r\n"},
                            answered("P"));
    const JournalReadOutcome out = r.readBg(bgDocuments(1, 5, bg::Document::Sale, bg::Output::Short));
    QCOMPARE(r.requests(), QStringList{QStringLiteral("195:R11,1,5,1")});
    QCOMPARE(out.result, ResultOk);
    QCOMPARE(out.text, QStringLiteral("EJT is read successfully."));
    QCOMPARE(r.files(), QStringList{bgBase + QStringLiteral("by_Doc1_to_5_.txt")});
    QCOMPARE(bytesOf(r.path(r.files().value(0))),
             bom + "===NOT_FOUND_RECEIPTS_FOR_by_Doc1_to_5_sales===\nP\n"
                 + "=== Bon 0000001 04.03.2024 =====\r\n"
                   "QUORIN LEDVAR LTD\n"
                   "TOTAL 1.50\n"
                   "THANK  YOU                      \n"
                   "\n");
}

// The rows between the data markers, in the device's code page, no mark;
// without the start marker the block that names the report ends the file.
void TestJournalReaders::bgExport_data()
{
    QTest::addColumn<QList<QByteArray>>("records");
    QTest::addColumn<QByteArray>("csv");
    QTest::addColumn<bool>("notFound");
    QTest::newRow("rows") << QList<QByteArray>{"PREAMBLE\r\n", "=== Begin Data ===\r\n", "1;\xC0\xC1;1.50\r\n",
                                               "=== End Data ===\r\n", "TRAILER\r\n"}
                          << QByteArray("PREAMBLE\n1;\xC0\xC1;1.50\n") << false;
    QTest::newRow("no data") << QList<QByteArray>{"PREAMBLE\r\n", "NOTHING\r\n"}
                             << QByteArray("PREAMBLE\nNOTHING\n===NOT_FOUND_RECEIPTS_FOR_by_Doc1_to_5_all_fiscal===\n"
                                           "P\n")
                             << true;
}

void TestJournalReaders::bgExport()
{
    QFETCH(QList<QByteArray>, records);
    QFETCH(QByteArray, csv);
    QFETCH(bool, notFound);
    Readers r;
    QVERIFY(r.start(Country::Bulgaria));
    r.port.device.setStream(cmd::Journal, 2, records, answered("P"));
    const JournalReadOutcome out = r.readBg(bgDocuments(1, 5, bg::Document::AllFiscal, bg::Output::Export));
    QCOMPARE(r.requests(), QStringList{QStringLiteral("195:C13,1,5,1")});
    QCOMPARE(r.files(), QStringList{bgBase + QStringLiteral("by_Doc1_to_5.csv")});
    QCOMPARE(bytesOf(r.path(r.files().value(0))), csv);
    QCOMPARE(out.notFound, notFound);
    QCOMPARE(out.text.contains(QStringLiteral("Not found any receipts for by_Doc1_to_5_all_fiscal")), notFound);
}

// The device's own journal through each output: which file stays and how it begins.
void TestJournalReaders::bgOutputsFromTheDevice_data()
{
    QTest::addColumn<int>("output");
    QTest::addColumn<QString>("data");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("begins");
    QTest::newRow("extended") << int(bg::Output::Extended) << "R12,7,7,1"
                              << "by_Doc7_to_7.txt" << bom + " D\t0000007 04.03.2024";
    QTest::newRow("short") << int(bg::Output::Short) << "R12,7,7,1"
                           << "by_Doc7_to_7_.txt" << bom + "=== Bon 0000007 04.03.2024";
    QTest::newRow("export") << int(bg::Output::Export) << "C12,7,7,1"
                            << "by_Doc7_to_7.csv" << QByteArray("QUORIN LEDVAR EJT EXPORT\n7;04.03.2024;");
}

void TestJournalReaders::bgOutputsFromTheDevice()
{
    QFETCH(int, output);
    QFETCH(QString, data);
    QFETCH(QString, file);
    QFETCH(QByteArray, begins);
    Readers r;
    QVERIFY(r.start(Country::Bulgaria));
    // Document 7 is a refund.
    const JournalReadOutcome out = r.readBg(bgDocuments(7, 7, bg::Document::Refund, bg::Output(output)));
    QCOMPARE(r.requests(), QStringList{QStringLiteral("195:") + data});
    QCOMPARE(out.result, ResultOk);
    QCOMPARE(r.files(), QStringList{bgBase + file});
    const QByteArray bytes = bytesOf(r.path(bgBase + file));
    QVERIFY2(bytes.startsWith(begins), bytes.left(80).constData());
    // Nothing of the link's stream is in the file: neither its start nor its end line.
    QVERIFY(!bytes.contains('\x1A'));
    QVERIFY(!out.notFound);
}

void TestJournalReaders::bgPrintedLeavesNoFile()
{
    Readers r;
    QVERIFY(r.start(Country::Bulgaria));
    bg::Choice c;
    c.range = bg::Range::Date;
    c.fromDate = QDate(2024, 5, 1);
    c.toDate = QDate(2024, 5, 31);
    c.document = bg::Document::XReports;
    c.output = bg::Output::Print;
    Window window(r.device(Country::Bulgaria));
    const JournalReadOutcome out = r.readBg(c, &window);
    QCOMPARE(r.requests(), QStringList{QStringLiteral("195:R36,010524,310524")});
    QCOMPARE(out.result, ResultOk);
    QVERIFY(r.files().isEmpty());
    QVERIFY(window.titles.contains(QStringLiteral("Please, wait... Reading data and write it to a file: ")));
}

// Each line not copied before the copy begins stands as a block that says
// nothing was found; once the copy has begun, such lines are dropped.
void TestJournalReaders::bgLinesNotCopied_data()
{
    QTest::addColumn<QList<QByteArray>>("lines");
    QTest::addColumn<QByteArray>("copy");
    QTest::addColumn<bool>("notFound");
    const QByteArray block = "===NOT_FOUND_RECEIPTS_FOR_by_Doc1_to_5_sales===\nP\n";
    QTest::newRow("nothing found, said in a line of the device's own")
        << QList<QByteArray>{"LINE ONE\r\n", "000N G NO DOCUMENTS FOUND\r\n", "LINE TWO\r\n"}
        << bom + block + block + block << true;
    QTest::newRow("graphic lines before the first document")
        << QList<QByteArray>{"001N G LOGO\r\n", "002N G LOGO\r\n", " D\t0000001 04.03.2024\r\n",
                             "003N   SOLD\r\n", "004N G LOGO\r\n", "AFTER\r\n"}
        << bom + block + block + "=== Bon 0000001 04.03.2024 =====\r\nSOLD\n"
        << false;
}

void TestJournalReaders::bgLinesNotCopied()
{
    QFETCH(QList<QByteArray>, lines);
    QFETCH(QByteArray, copy);
    QFETCH(bool, notFound);
    Readers r;
    QVERIFY(r.start(Country::Bulgaria));
    r.port.device.setStream(cmd::Journal, 1, lines, answered("P"));
    const JournalReadOutcome out = r.readBg(bgDocuments(1, 5, bg::Document::Sale, bg::Output::Short));
    QCOMPARE(bytesOf(r.path(bgBase + QStringLiteral("by_Doc1_to_5_.txt"))), copy);
    QCOMPARE(out.notFound, notFound);
    QCOMPARE(out.text,
             notFound ? QStringLiteral("EJT is read successfully.\nNot found any receipts for by_Doc1_to_5_sales")
                      : QStringLiteral("EJT is read successfully."));
}

// Our device keeps no X reports: it says so in one line, and the read ends.
void TestJournalReaders::bgNothingOnTheDevice()
{
    Readers r;
    QVERIFY(r.start(Country::Bulgaria));
    const JournalReadOutcome out = r.readBg(bgDocuments(1, 5, bg::Document::XReports, bg::Output::Short));
    QCOMPARE(r.requests(), QStringList{QStringLiteral("195:R16,1,5,1")});
    QCOMPARE(bytesOf(r.path(bgBase + QStringLiteral("by_Doc1_to_5_.txt"))),
             bom + "===NOT_FOUND_RECEIPTS_FOR_by_Doc1_to_5_XReports===\nP\n");
    QCOMPARE(r.book->streamedLines(), 1);
    QCOMPARE(out.text, QStringLiteral("EJT is read successfully.\nNot found any receipts for by_Doc1_to_5_XReports"));
}

// A device that does not answer: the read failed, it found nothing only
// when the device said so.
void TestJournalReaders::bgLinkFailureIsNoEmptyJournal()
{
    Readers r;
    QVERIFY(r.start(Country::Bulgaria));
    EmulatorFaults faults;
    faults.silent = true;
    r.port.device.setFaults(faults);
    const JournalReadOutcome out = r.readBg(bgDocuments(1, 5, bg::Document::Sale, bg::Output::Short));
    QCOMPARE(out.result, ResultNoAnswer);
    QVERIFY(!out.notFound);
    QCOMPARE(out.text, QStringLiteral("Reading EJT from device failed."));
    QVERIFY(r.files().isEmpty());
    QVERIFY(r.prompts.shown.isEmpty());
}

// A stop during the stream: kept, the copy ends with the stop mark and the
// message says the read stopped; not kept, nothing stays.
void TestJournalReaders::bgStop_data()
{
    QTest::addColumn<bool>("keep");
    QTest::newRow("kept") << true;
    QTest::newRow("not kept") << false;
}

void TestJournalReaders::bgStop()
{
    QFETCH(bool, keep);
    Readers r;
    QVERIFY(r.start(Country::Bulgaria, 400));
    r.prompts.informationAnswers = {keep ? Prompts::Save : Prompts::No};
    r.stopAfter(40);
    const JournalReadOutcome out = r.readBg(bgDocuments(1, 400, bg::Document::All, bg::Output::Short));
    QCOMPARE(out.result, ResultUserBreak);
    QCOMPARE(r.prompts.shown,
             QStringList{
                 QStringLiteral("Reading EJT from device stopped.\nDo you want to save read data before the stop?")});
    if (!keep) {
        QVERIFY(r.files().isEmpty());
        QCOMPARE(out.text, QStringLiteral("Reading EJT from device stopped."));
        return;
    }
    QCOMPARE(r.files(), QStringList{bgBase + QStringLiteral("by_Doc1_to_400_.txt")});
    QVERIFY(bytesOf(r.path(r.files().value(0))).endsWith("\n\nReading EJT from device stopped.!!!\n"));
    QCOMPARE(out.text, QStringLiteral("Reading EJT from device stopped.\nThe data read before the stop are saved."));
}

// An existing copy, not overwritten and no other file chosen: it keeps
// what it held, and the raw journal stays.
void TestJournalReaders::bgExistingCopyKept()
{
    Readers r;
    QVERIFY(r.start(Country::Bulgaria));
    const QString copy = r.path(bgBase + QStringLiteral("by_Doc1_to_3_.txt"));
    {
        QFile f(copy);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("KEEP ME");
    }
    r.prompts.informationAnswers = {Prompts::No};
    const JournalReadOutcome out = r.readBg(bgDocuments(1, 3, bg::Document::Sale, bg::Output::Short));
    QCOMPARE(bytesOf(copy), QByteArray("KEEP ME"));
    QVERIFY(r.files().contains(bgBase + QStringLiteral("by_Doc1_to_3.txt")));
    QCOMPARE(out.result, ResultUserBreak);
    QCOMPARE(out.text, QStringLiteral("Reading EJT from device stopped."));
}

// The Ethiopian data file in each format and the digest file beside it:
// exactly the 40 upper-case characters of the data file's SHA-1, its
// byte-order mark included.
void TestJournalReaders::etDataAndDigest_data()
{
    QTest::addColumn<bool>("shortFormat");
    QTest::addColumn<QList<QByteArray>>("lines");
    QTest::addColumn<QByteArray>("data");
    QTest::newRow("short") << true
                           << QList<QByteArray>{" D\t0000001 05.03.2024\r\n", "001N   FS No.00000001\r\n",
                                                "N   not at three\r\n", "002B   TOTAL \r\n"}
                           << bom
            + "=== Bon 0000001 05.03.2024 =====\r\nFS No.00000001\r\n"
              "TOTAL                           \r\n";
    QTest::newRow("extended") << false << QList<QByteArray>{" D\t0000001 05.03.2024\r\n", "001N   FS\r\n"}
                              << bom + " D\t0000001 05.03.2024\r\n001N   FS\r\n";
    QTest::newRow("extended, not structured")
        << false << QList<QByteArray>{"HELLO\r\n"}
        << bom + "===ERRORS_IN_DATA_FORMAT_STRUCTURE_FOR_Doc1_to_25_a===\nHELLO\r\n";
}

void TestJournalReaders::etDataAndDigest()
{
    QFETCH(bool, shortFormat);
    QFETCH(QList<QByteArray>, lines);
    QFETCH(QByteArray, data);
    Readers r;
    QVERIFY(r.start(Country::EthiopiaOndrik));
    r.port.device.setStream(cmd::Journal, 1, lines, answered("P"));
    const JournalReadOutcome out = r.readEt(etDocuments(1, 25), shortFormat);
    QCOMPARE(r.requests(), QStringList{QStringLiteral("195:RA1,1,25,1")});
    QCOMPARE(out.text, QStringLiteral("EJT is read successfully."));
    QCOMPARE(r.files(), (QStringList{etBase + QStringLiteral("Doc1_to_25_a.txt"), etBase + "Doc1_to_25_b.txt"}));
    QCOMPARE(bytesOf(r.path(etBase + QStringLiteral("Doc1_to_25_a.txt"))), data);
    QCOMPARE(bytesOf(r.path(etBase + QStringLiteral("Doc1_to_25_b.txt"))),
             QCryptographicHash::hash(data, QCryptographicHash::Sha1).toHex().toUpper());
}

// A device that found nothing sends only its end line: no file, and the
// message names the data tag.
void TestJournalReaders::etOnlyTheEndLine()
{
    Readers r;
    QVERIFY(r.start(Country::EthiopiaOndrik));
    r.port.device.setStream(cmd::Journal, 1, {}, answered("P"));
    const JournalReadOutcome out = r.readEt(etDocuments(1, 25), false);
    QVERIFY(r.files().isEmpty());
    QCOMPARE(out.text, QStringLiteral("EJT is read successfully.\nNot found any receipts for Doc1_to_25_a"));
}

// A stop kept: the data file ends with the stop mark, its digest's name
// says the read stopped, and no digest of the whole journal is left.
void TestJournalReaders::etStopKeptSaysSo()
{
    Readers r;
    QVERIFY(r.start(Country::EthiopiaOndrik, 400));
    r.prompts.informationAnswers = {Prompts::Save};
    r.stopAfter(40);
    const JournalReadOutcome out = r.readEt(etDocuments(1, 400), false);
    QCOMPARE(out.result, ResultUserBreak);
    QCOMPARE(out.text, QStringLiteral("Reading EJT from device stopped.\nThe data read before the stop are saved."));
    const QString data = etBase + QStringLiteral("Doc1_to_400_a.txt");
    const QString digest = etBase + QStringLiteral("Doc1_to_400_b_stopped.txt");
    QCOMPARE(r.files(), (QStringList{data, digest}));
    const QByteArray bytes = bytesOf(r.path(data));
    QVERIFY(bytes.endsWith("\n\nReading EJT from device stopped.!!!\n"));
    QCOMPARE(bytesOf(r.path(digest)), QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex().toUpper());
}

// Numbers that are zero or reversed are refused before anything is sent.
void TestJournalReaders::etRangeRefused()
{
    Readers r;
    QVERIFY(r.start(Country::EthiopiaOndrik));
    const JournalReadOutcome out = r.readEt(etDocuments(5, 1), true);
    QVERIFY(!out.ran);
    QVERIFY(r.requests().isEmpty());
    QCOMPARE(r.prompts.shown, QStringList{QStringLiteral("Invalid Input Data")});
}

void TestJournalReaders::streamCutShortSaysSo_data()
{
    QTest::addColumn<bool>("ethiopian");
    QTest::addColumn<int>("output"); // bg::Output; for Ethiopia, Short or Extended
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray mark = "\n\nThe journal came without its end line and may be incomplete.!!!\n";
    QTest::newRow("Bulgaria, extended") << false << int(bg::Output::Extended) << bgBase + "by_Doc1_to_5.txt"
                                        << bom + " D\t0000001 04.03.2024\r\n003N   SOLD\r\n" + mark;
    QTest::newRow("Bulgaria, short") << false << int(bg::Output::Short) << bgBase + "by_Doc1_to_5_.txt"
                                     << bom + "=== Bon 0000001 04.03.2024 =====\r\nSOLD\n" + mark;
    QTest::newRow("Ethiopia, no digest") << true << int(bg::Output::Extended) << etBase + "Doc1_to_5_a.txt"
                                         << bom + " D\t0000001 04.03.2024\r\n003N   SOLD\r\n" + mark;
}

// The stream's last line and its end line lost on the line, the answer
// frame after them: the file keeps what came and says at its end that the
// journal may be incomplete, so does the read, and no digest seals it.
void TestJournalReaders::streamCutShortSaysSo()
{
    QFETCH(bool, ethiopian);
    QFETCH(int, output);
    QFETCH(QString, file);
    QFETCH(QByteArray, bytes);
    Readers r;
    QVERIFY(r.start(ethiopian ? Country::EthiopiaOndrik : Country::Bulgaria));
    r.port.device.setStream(cmd::Journal, 1, {" D\t0000001 04.03.2024\r\n", "003N   SOLD\r\n", "004N   TOTAL 1.00\r\n"},
                            answered("P"));
    EmulatorFaults faults;
    faults.streamCutAfter = 2;
    r.port.device.setFaults(faults);
    const QString earlierDigest = etBase + QStringLiteral("Doc1_to_5_b.txt");
    if (ethiopian) {
        QFile old(r.path(earlierDigest));
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("0123456789012345678901234567890123456789");
    }
    const JournalReadOutcome out = ethiopian ? r.readEt(etDocuments(1, 5), false)
                                             : r.readBg(bgDocuments(1, 5, bg::Document::Sale, bg::Output(output)));
    QCOMPARE(out.result, ResultOk);
    QCOMPARE(out.text, QStringLiteral("The journal came without its end line and may be incomplete."));
    QCOMPARE(r.files(), QStringList{file});
    QCOMPARE(bytesOf(r.path(file)), bytes);
    QCOMPARE(out.journalPath, r.path(file));
    QVERIFY(out.digestPath.isEmpty());
}

QTEST_GUILESS_MAIN(TestJournalReaders)
#include "tst_journalreaders.moc"
