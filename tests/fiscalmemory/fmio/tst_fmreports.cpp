// The device's fiscal-memory reports and the signed report transfer, against
// the emulated device through the real link.
#include "fmdevicefixture.h"
#include "link/linkstate.h"

#include "catalogue/devicecodec.h"
#include "fiscalmemory/fmio/fmreports.h"
#include "fiscalmemory/fmio/fmsignedtransfer.h"
#include "link/linkfeedback.h"

#include <QDir>

// Turns report choices into device requests and runs them against an emulated device, checking
// what is sent, what files are written and which result code comes back. The request tests call
// buildFmReportRequest without a link. The others fill an FmReportRun through runOf, pass it to
// runFmReport with the fixture's session, then read the outcome, the requests the device saw and
// the output folder. The link timings are shared state, so init sets them before a test and
// cleanup puts them back. The metatypes let choices and devices travel through QTest data columns.
Q_DECLARE_METATYPE(FmReportChoice)
Q_DECLARE_METATYPE(FmReportDevice)

namespace {
using C = FmReportCriterion;

// The bounds stay text so that a test can pass an empty or non-numeric one. Flags such as summary
// keep their defaults until the caller sets them.
FmReportChoice byNumber(const QString &from, const QString &to)
{
    FmReportChoice c;
    c.criterion = C::Number;
    c.fromNumber = from;
    c.toNumber = to;
    return c;
}

FmReportChoice byDate(const QDate &from, const QDate &to)
{
    FmReportChoice c;
    c.criterion = C::Date;
    c.fromDate = from;
    c.toDate = to;
    return c;
}

// Country and firm go into both the device and its model row, and the two must agree. The row has
// to be filled before traits() is called, as the traits are taken from it then.
FmReportDevice deviceOf(Country country, int modelType = 1, int firm = 0)
{
    FmReportDevice d;
    d.country = country;
    CEcrFirmPars row;
    row.modelType = modelType;
    row.country = country;
    row.firm = firm;
    d.model = row.traits();
    d.firm = firm;
    return d;
}

struct Texts : TextSink
{
    void setText(const QString &t) override { texts << t; }
    QStringList texts;
};

// An unreadable file yields a marker instead of an empty array, so a missing file can't pass for
// an empty one.
QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Bytes with the framing's own characters all through, over several data frames.
QByteArray signedBytes(int size, int seed)
{
    // Every fifth byte is a framing character: i = 0 gives ~, 5 gives }, 10 gives |, and so on
    // round. The rest depends on index and seed alone, so the same seed with a smaller size gives
    // a prefix of the larger result.
    QByteArray b;
    for (int i = 0; i < size; ++i)
        b.append(i % 5 == 0 ? "~|}"[i % 3] : char((i * 13 + seed) & 0xFF));
    return b;
}
}

class TestFmReports : public QObject
{
    Q_OBJECT
    FmDeviceFixture fx;
    QTemporaryDir m_out;
    const LinkTimings m_timings = linkTimings(); // in force before the test

    // The base name ends in an underscore and the report's name is joined straight on, as in
    // ..._Doc5_to_7.TXT. Tests that need another base replace it afterwards.
    FmReportRun runOf(const FmReportChoice &choice, Country country)
    {
        FmReportRun run;
        run.choice = choice;
        run.device = deviceOf(country);
        run.baseName = m_out.filePath(QStringLiteral("D1_M_BG_FM_20240131_120000_"));
        run.outputFolder = m_out.path();
        return run;
    }
    // Sorted, so that lists compare directly. Folders are not listed, so init doesn't clear them
    // and a test that makes one has to remove it.
    QStringList outputFiles() const { return QDir(m_out.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name); }

private slots:
    void init()
    {
        QVERIFY(fx.start());
        // Starts from the saved timings, not those in force, so limits set by one test can't carry
        // over into the next.
        LinkTimings quick = m_timings;
        quick.fmStartPauseMs = 0;
        quick.fmFrameLimitMs = 2000;
        setLinkTimings(quick);
        for (const QString &name : outputFiles())
            QFile::remove(m_out.filePath(name));
    }
    void cleanup()
    {
        fx.stop();
        setLinkTimings(m_timings);
    }

    // The rows take copies of c, which is altered from row to row: a flag set for one row stays
    // set for the following ones until c is assigned anew.
    void requests_data()
    {
        QTest::addColumn<FmReportChoice>("choice");
        QTest::addColumn<FmReportDevice>("device");
        QTest::addColumn<QDate>("start");
        // The command follows from criterion and summary: by number 73 in full and 95 in short, by
        // dates 94 in full and 79 in short. The tests on the link name them in hex: 73 is 0x49, 79
        // is 0x4F, 94 is 0x5E.
        QTest::addColumn<int>("command");
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("textToPc");
        const QDate jan1(2024, 1, 1), jan31(2024, 1, 31);
        FmReportChoice c = byNumber("1", "10");
        c.summary = true;
        c.payments = true;
        QTest::newRow("BG summary payments")
            << c << deviceOf(Country::Bulgaria) << jan1 << 95 << QByteArray("1,10,PAY") << "Doc1_to_10_short" << true;
        c.payments = false;
        c.summary = false;
        QTest::newRow("BG detailed") << c << deviceOf(Country::Bulgaria) << jan1 << 73 << QByteArray("1,10")
                                     << "Doc1_to_10" << true;
        // Padding to six digits touches the name but not the data: 1 becomes 000001, while 1000000
        // is longer and stays whole.
        QTest::newRow("RO numbers padded") << byNumber("1", "1000000") << deviceOf(Country::Romania) << jan1 << 73
                                           << QByteArray("1,1000000") << "N_000001_1000000" << true;
        // A report printed on the device sends no text to the PC, so textToPc is false and
        // requests() expects a paper check.
        c = byDate(jan1, jan31);
        c.sha = true;
        c.printOnDevice = true;
        QTest::newRow("RO SHA printed") << c << deviceOf(Country::Romania) << jan1 << 94
                                        << QByteArray("010124,310124,SHA") << "D_010124_310124" << false;
        // PC goes in front of SHA for model type 2 with firm 1. The next row differs in the firm
        // alone, and its data lacks PC.
        QTest::newRow("RO PC model 2 firm 1") << c << deviceOf(Country::Romania, 2, 1) << jan1 << 94
                                              << QByteArray("010124,310124,PC,SHA") << "D_010124_310124" << false;
        QTest::newRow("RO PC needs firm 1") << c << deviceOf(Country::Romania, 2, 0) << jan1 << 94
                                            << QByteArray("010124,310124,SHA") << "D_010124_310124" << false;
        c = byNumber("3", "4");
        c.sha = true;
        QTest::newRow("BG SHA") << c << deviceOf(Country::Bulgaria) << jan1 << 73 << QByteArray("3,4,SHA")
                                << "Doc3_to_4_SHA256" << true;
        // Signing outweighs the other flags: with summary and payments set, the command is still
        // 94, the data ends in SignRep alone, and the report name is empty.
        c = byDate(jan1, jan31);
        c.xml = true;
        c.summary = true;
        c.payments = true;
        QTest::newRow("RO signed") << c << deviceOf(Country::Romania) << jan1 << 94
                                   << QByteArray("010124,310124,SignRep") << "" << true;
        c = byNumber("5", "7");
        c.sdCard = true;
        QTest::newRow("BG SD card") << c << deviceOf(Country::Bulgaria) << jan1 << 73 << QByteArray("5,7,SDCard")
                                    << "Doc5_to_7_SDcard" << true;
        c = byNumber("5", "7");
        c.payments = true;
        QTest::newRow("payments not on model 7")
            << c << deviceOf(Country::Bulgaria, 7) << jan1 << 73 << QByteArray("5,7") << "Doc5_to_7" << true;
        // The fresh choice drops the flags of the rows above. A month runs from its first to its
        // last day, so February ends on the 29th in 2024 and on the 28th in 2023, the next row.
        c = FmReportChoice();
        c.criterion = C::Month;
        c.month = 2;
        c.year = 2024;
        c.summary = true;
        QTest::newRow("month leap") << c << deviceOf(Country::Bulgaria) << jan1 << 79 << QByteArray("010224,290224")
                                    << "Date010224_to_290224_short" << true;
        c.year = 2023;
        QTest::newRow("month") << c << deviceOf(Country::Romania) << jan1 << 79 << QByteArray("010223,280223")
                               << "D_010223_280223" << true;
        // A template runs from templateDay in the start date's month to the same day a month
        // later. Day 31 is first cut to the month's length and the end is counted from the cut
        // day: a start in February 2024 gives 29 February to 29 March, not 31 March.
        c = FmReportChoice();
        c.criterion = C::Template;
        c.templateDay = 31;
        QTest::newRow("template Feb") << c << deviceOf(Country::Romania) << QDate(2024, 2, 10) << 94
                                      << QByteArray("290224,290324") << "D_290224_290324" << true;
        QTest::newRow("template Apr") << c << deviceOf(Country::Romania) << QDate(2024, 4, 10) << 94
                                      << QByteArray("300424,300524") << "D_300424_300524" << true;
        c.templateDay = 15;
        QTest::newRow("template Dec") << c << deviceOf(Country::Romania) << QDate(2024, 12, 3) << 94
                                      << QByteArray("151224,150125") << "D_151224_150125" << true;
    }
    void requests()
    {
        QFETCH(FmReportChoice, choice);
        QFETCH(FmReportDevice, device);
        QFETCH(QDate, start);
        QFETCH(int, command);
        QFETCH(QByteArray, data);
        QFETCH(QString, name);
        QFETCH(bool, textToPc);
        const FmReportRequest r = buildFmReportRequest(choice, device, start);
        QCOMPARE(r.result, quint16(0));
        QCOMPARE(r.command, command);
        QCOMPARE(r.data, data);
        QCOMPARE(r.reportName, name);
        QCOMPARE(r.textToPc, textToPc);
        // These two need no column, as they follow from the others: signed and SD card reports are
        // send-only, and paper is checked exactly when no text comes to the PC.
        QCOMPARE(r.sendOnly, choice.xml || choice.sdCard);
        QCOMPARE(r.checkPaper, !textToPc);
    }

    void unusableCriterionIsInputError()
    {
        // Result 206 covers an empty bound, a choice with nothing set, a month criterion without
        // its month and year, and a bound that isn't a number.
        QCOMPARE(buildFmReportRequest(byNumber("", "7"), deviceOf(Country::Bulgaria), QDate(2024, 1, 1)).result,
                 quint16(206));
        QCOMPARE(buildFmReportRequest(FmReportChoice(), deviceOf(Country::Bulgaria), QDate(2024, 1, 1)).result,
                 quint16(206));
        FmReportChoice month;
        month.criterion = C::Month;
        QCOMPARE(buildFmReportRequest(month, deviceOf(Country::Bulgaria), QDate(2024, 1, 1)).result, quint16(206));
        // Nothing goes to the device for it.
        const FmReportOutcome o = runFmReport(*fx.session, runOf(byNumber("x", "7"), Country::Bulgaria));
        QCOMPARE(o.result, quint16(206));
        QVERIFY(fx.device->receivedFrames().isEmpty());
        QVERIFY(fmReportNeedsPassword(Country::Armenia) && fmReportNeedsPassword(Country::Georgia)
                && fmReportNeedsPassword(Country::Kazakhstan));
        QVERIFY(!fmReportNeedsPassword(Country::Bulgaria));
    }

    // 153, then the report streamed into the text file: only the lines the device marks.
    void textReportToFile()
    {
        Texts title;
        FmReportRun run = runOf(byNumber("5", "7"), Country::Bulgaria);
        run.title = &title;
        const FmReportOutcome o = runFmReport(*fx.session, run);
        QCOMPARE(o.result, quint16(0));
        // 0x99 is command 153, sent without data. The device has to accept it before the report
        // command, or it prints the report instead of streaming it, as noFileWithoutWholeText
        // shows.
        QCOMPARE(fx.requests(0x99), QList<QByteArray>{QByteArray()});
        QCOMPARE(fx.requests(0x49), QList<QByteArray>{"5,7"});
        QCOMPARE(o.filePath, run.baseName + QStringLiteral("Doc5_to_7.TXT"));
        // The file opens with the UTF-8 byte order mark. A report line starts with a seven-digit
        // number, so a tab, the mark N and a tab stand from index 7, and the text to be saved
        // starts at 7 + 3 = 10.
        QByteArray expected = "\xEF\xBB\xBF";
        for (const QByteArray &line : EmulatedFiscalMemory::reportLines(0x49, "5", "7"))
            if (line.indexOf("\tN\t") == 7)
                expected += line.mid(10);
        QCOMPARE(fileBytes(o.filePath), expected);
        QCOMPARE(title.texts.first(), QStringLiteral("Openning file: ") + o.filePath);
        QCOMPARE(fx.memory->reports().first().output, EmulatedFmReport::Streamed);
        QCOMPARE(fmReportResultText(0, false, Country::Bulgaria), QStringLiteral("TXT is read successfully."));
    }

    // A device that sends its texts in UTF-8 (the Bulgarian F30B firmware)
    // gets them back into its code page before the writer decodes them; the
    // writer pads B lines to the model's printer line.
    void deviceTextsInTheFile_data()
    {
        // The same word arrives as ten UTF-8 bytes for checksum F30B and as five CP1251 bytes for
        // F30C, and must be saved alike.
        QTest::addColumn<QByteArray>("checksum");
        QTest::addColumn<QByteArray>("sent");
        QTest::addColumn<QString>("saved");
        const QString report = QStringLiteral("\u041E\u0422\u0427\u0415\u0422"); // "ОТЧЕТ"
        QTest::newRow("UTF-8 firmware") << QByteArray("F30B") << report.toUtf8() << report;
        QTest::newRow("code page firmware") << QByteArray("F30C") << QByteArray("\xCE\xD2\xD7\xC5\xD2") << report;
    }

    void deviceTextsInTheFile()
    {
        QFETCH(QByteArray, checksum);
        QFETCH(QByteArray, sent);
        QFETCH(QString, saved);
        fx.device->setHandler(0x49, [sent](const QByteArray &) {
            EmulatorReply r;
            r.data = "P";
            r.streamMode = 1;
            r.streamItems = {"0000001\tN\t" + sent + "\r\n", "0000002\tB\tSUM  1.00\r\n"};
            return r;
        });
        FmReportRun run = runOf(byNumber("5", "7"), Country::Bulgaria);
        run.device.firmwareChecksum = checksum;
        run.device.codec = deviceCodecByName("CP1251");
        // SUM and 1.00 take 3 + 4 characters, so a width of 14 stretches the two spaces between
        // them to seven. The line end isn't counted, and the N line isn't padded.
        run.device.lineWidth = 14;
        QVERIFY(run.device.codec);
        const FmReportOutcome o = runFmReport(*fx.session, run);
        QCOMPARE(o.result, quint16(0));
        QCOMPARE(fileBytes(o.filePath), "\xEF\xBB\xBF" + (saved + QStringLiteral("\r\nSUM       1.00\r\n")).toUtf8());
    }

    // A refused 153, or a report whose status reports an error, writes no file.
    void noFileWithoutWholeText()
    {
        // Makes a handler that answers with an error. The code sits in the low seven bits of the
        // fourth status byte: 7 becomes 0x87.
        auto refusal = [](int code) {
            return [code](const QByteArray &) {
                EmulatorReply r;
                r.status = QByteArray::fromHex("A08080808080");
                r.status[3] = char(0x80 | code);
                return r;
            };
        };
        fx.device->setHandler(0x99, refusal(7));
        // With 153 refused the report command still goes out and the device prints the report. No
        // text reached the PC, hence 204 and an empty path.
        FmReportOutcome o = runFmReport(*fx.session, runOf(byNumber("5", "7"), Country::Bulgaria));
        QCOMPARE(o.result, quint16(204));
        QCOMPARE(fx.requests(0x49), QList<QByteArray>{"5,7"});
        QCOMPARE(fx.memory->reports().first().output, EmulatedFmReport::Printed);
        QVERIFY(o.filePath.isEmpty());
        QVERIFY(outputFiles().isEmpty());

        fx.device->setHandler(0x99, [](const QByteArray &) {
            EmulatorReply r;
            r.data = "P";
            return r;
        });
        // Here 153 is accepted and the lines are streamed as usual, so it is the status alone that
        // fails the report: 0xD2 is 0x80 | 82. Cutting the bounds out as single characters works
        // because the data is 5,7.
        fx.device->setHandler(0x49, [](const QByteArray &data) {
            EmulatorReply r;
            r.data = "P";
            r.status = QByteArray::fromHex("A08080D28080"); // error 82
            r.streamMode = 1;
            r.streamItems = EmulatedFiscalMemory::reportLines(0x49, data.left(1), data.mid(2, 1));
            return r;
        });
        o = runFmReport(*fx.session, runOf(byNumber("5", "7"), Country::Bulgaria));
        QCOMPARE(o.result, quint16(204));
        QVERIFY(o.filePath.isEmpty());
        QVERIFY(outputFiles().isEmpty());
    }

    void romanianReportInItsFolder()
    {
        // A Romanian text report goes into a folder named after its period, under the base name
        // with the extension .MF. Summary by dates gives command 0x4F.
        FmReportRun run = runOf(byDate(QDate(2024, 1, 1), QDate(2024, 1, 31)), Country::Romania);
        run.choice.summary = true;
        run.baseName = m_out.filePath(QStringLiteral("4000123456"));
        const FmReportOutcome o = runFmReport(*fx.session, run);
        QCOMPARE(o.result, quint16(0));
        QCOMPARE(fx.requests(0x4F), QList<QByteArray>{"010124,310124"});
        QCOMPARE(o.filePath, m_out.filePath(QStringLiteral("D_010124_310124/4000123456.MF")));
        QVERIFY(fileBytes(o.filePath).startsWith("\xEF\xBB\xBF"));
        QDir(m_out.filePath(QStringLiteral("D_010124_310124"))).removeRecursively();
    }

    void printedOnTheDevice()
    {
        // Command 153 is what brings the text to the PC, so a printed report goes without it and
        // succeeds with no path.
        FmReportRun run = runOf(byNumber("1", "3"), Country::Bulgaria);
        run.choice.printOnDevice = true;
        const FmReportOutcome o = runFmReport(*fx.session, run);
        QCOMPARE(o.result, quint16(0));
        QVERIFY(fx.requests(0x99).isEmpty());
        QCOMPARE(fx.memory->reports().first().output, EmulatedFmReport::Printed);
        QVERIFY(o.filePath.isEmpty());
        QVERIFY(outputFiles().isEmpty());
    }

    void passwordFirst()
    {
        // Kazakhstan needs a password, sent as 0xC0 ahead of the report. The wrong one must end
        // the run there, so the report command goes out once over the two runs.
        fx.memory->setPassword("4321");
        FmReportRun run = runOf(byNumber("1", "2"), Country::Kazakhstan);
        run.password = QByteArray("1234");
        FmReportOutcome o = runFmReport(*fx.session, run);
        QVERIFY(o.passwordRefused);
        QVERIFY(!o.sentReport);
        QVERIFY(fx.requests(0x49).isEmpty());
        // A password must not stay readable in the link's lastFrame.
        QVERIFY(!fx.link->lastFrame.contains("1234"));
        run.password = QByteArray("4321");
        o = runFmReport(*fx.session, run);
        QCOMPARE(o.result, quint16(0));
        QCOMPARE(fx.requests(0xC0), (QList<QByteArray>{"1234", "4321"}));
        QCOMPARE(fx.requests(0x49).size(), 1);
    }

    // Several signed files, escapes and all, arrive byte for byte.
    void signedFilesArriveWhole()
    {
        // The numbers try the file names: padding goes up to four digits, so 1 gives _Z_0001 while
        // 12345 keeps its five.
        const QList<QPair<quint64, QByteArray>> files = {
            {1, signedBytes(500, 1)}, {2, signedBytes(9000, 2)}, {12345, signedBytes(4096, 3)}};
        fx.memory->setSignedFiles(files);
        FmReportRun run = runOf(byDate(QDate(2024, 1, 1), QDate(2024, 1, 31)), Country::Romania);
        run.choice.xml = true;
        run.baseName = m_out.filePath(QStringLiteral("4000123456"));
        Texts title;
        run.title = &title;
        const FmReportOutcome o = runFmReport(*fx.session, run);
        QCOMPARE(o.result, quint16(0));
        QCOMPARE(outputFiles(),
                 (QStringList{"4000123456_Z_0001.p7b", "4000123456_Z_0002.p7b", "4000123456_Z_12345.p7b"}));
        for (int i = 0; i < files.size(); ++i)
            QCOMPARE(fileBytes(o.signedFiles.at(i)), files.at(i).second);
        QCOMPARE(title.texts.last(), QStringLiteral("Reading _Z_12345... saved."));
        QCOMPARE(fx.requests(0x5E), QList<QByteArray>{"010124,310124,SignRep"});
        QCOMPARE(fmReportResultText(0, true, Country::Romania), QStringLiteral("XML is read successfully."));
    }

    // However the device frames its files, each is kept whole: a start with
    // a file open or the end of the transfer closes it; frames 6 and 7 name
    // a file with its number and its order.
    void signedFramings_data()
    {
        // The first two columns shape the emulated device's framing, count is how many of the two
        // prepared files it sends, and strays are the frame codes it mixes in.
        QTest::addColumn<bool>("fileEnds");
        QTest::addColumn<bool>("twoNumbers");
        QTest::addColumn<int>("count");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QList<quint8>>("strays");
        QTest::newRow("no end frames") << false << false << 2 << QStringList{"x_Z_0005.p7b", "x_Z_0009.p7b"}
                                       << QList<quint8>();
        QTest::newRow("one file, no end frame")
            << false << false << 1 << QStringList{"x_Z_0005.p7b"} << QList<quint8>();
        // The second number is the file's place in the transfer: file 9, sent second, becomes
        // 0009_0002.
        QTest::newRow("two-number frames")
            << true << true << 2 << QStringList{"x_Z_0005_0001.p7b", "x_Z_0009_0002.p7b"} << QList<quint8>();
        QTest::newRow("two-number frames, no end frames")
            << false << true << 2 << QStringList{"x_Z_0005_0001.p7b", "x_Z_0009_0002.p7b"} << QList<quint8>();
        // A reply to any of them would answer the wrong frame: the device gives up.
        QTest::newRow("frames of unknown codes")
            << true << false << 2 << QStringList{"x_Z_0005.p7b", "x_Z_0009.p7b"} << QList<quint8>{0, 2, 3, 9, 200};
    }
    void signedFramings()
    {
        QFETCH(bool, fileEnds);
        QFETCH(bool, twoNumbers);
        QFETCH(int, count);
        QFETCH(QStringList, names);
        SignedTransferShape shape;
        shape.fileEnds = fileEnds;
        shape.twoNumbers = twoNumbers;
        QFETCH(QList<quint8>, strays);
        shape.strayCodes = strays;
        // With count 1 just file 5 is left. Without end frames, nothing but the end of the
        // transfer can then close it.
        const QList<QPair<quint64, QByteArray>> files =
            QList<QPair<quint64, QByteArray>>{{5, signedBytes(5000, 1)}, {9, signedBytes(700, 2)}}.mid(0, count);
        fx.memory->setSignedFiles(files, shape);
        FmReportRun run = runOf(byNumber("5", "9"), Country::Bulgaria);
        run.choice.xml = true;
        run.baseName = m_out.filePath(QStringLiteral("x"));
        Texts title;
        run.title = &title;
        const FmReportOutcome o = runFmReport(*fx.session, run);
        QCOMPARE(o.result, quint16(0));
        QCOMPARE(outputFiles(), names);
        // value() gives an empty path for a missing entry, so a short list ends in a failed
        // comparison and not in an out-of-range access.
        for (int i = 0; i < files.size(); ++i)
            QCOMPARE(fileBytes(o.signedFiles.value(i)), files.at(i).second);
        QVERIFY2(title.texts.last().endsWith(QStringLiteral("... saved.")), qPrintable(title.texts.last()));
    }

    void transferWithoutBytesFails()
    {
        // The file is sent without a single byte. That counts as a failure, 211, and the title
        // says that an empty file was saved.
        fx.memory->setSignedFiles({{7, QByteArray()}});
        FmReportRun run = runOf(byNumber("7", "7"), Country::Bulgaria);
        run.choice.xml = true;
        Texts title;
        run.title = &title;
        const FmReportOutcome o = runFmReport(*fx.session, run);
        QCOMPARE(o.result, quint16(211));
        QVERIFY(title.texts.last().endsWith(QStringLiteral(" saved empty file.")));
        QCOMPARE(fmReportResultText(211, true, Country::Bulgaria), QStringLiteral("Creating XML failed."));
    }

    void fileThatDoesNotOpen()
    {
        fx.memory->setSignedFiles({{1, signedBytes(100, 1)}});
        FmReportRun run = runOf(byNumber("1", "1"), Country::Bulgaria);
        run.choice.xml = true;
        // The folder doesn't exist, so opening fails and openFailed gets the path that was tried.
        // Base and suffix both bring an underscore, hence x__Z_0001.p7b.
        run.baseName = m_out.filePath(QStringLiteral("missing/folder/x_"));
        QString failedPath;
        run.openFailed = [&](const QString &path, int) { failedPath = path; };
        const FmReportOutcome o = runFmReport(*fx.session, run);
        QCOMPARE(o.result, quint16(211));
        QCOMPARE(failedPath, run.baseName + QStringLiteral("_Z_0001.p7b"));
    }

    // A stop keeps the files that came whole under their names, and the part
    // of the one it cut under a name that says so.
    void stopKeepsThePartMarked()
    {
        // At 115200 baud and ten bits to a byte, 40000 bytes take about three and a half seconds,
        // so the stop comes well before the file's end.
        EmulatorFaults f;
        f.baud = 115200;
        fx.device->setFaults(f);
        fx.memory->setSignedFiles({{1, signedBytes(3000, 1)}, {2, signedBytes(40000, 2)}});
        FmReportRun run = runOf(byNumber("1", "2"), Country::Bulgaria);
        run.choice.xml = true;
        // Stopped at the second file's first data frame, whatever the machine's pace.
        struct StopInSecondFile : TextSink, ProgressSink
        {
            // Stays set once the second file's name has appeared in the title, so progress during
            // the first file doesn't ask for a stop.
            void setText(const QString &t) override { second = second || t.contains(QLatin1String("_Z_0002")); }
            int maximum() const override { return 1 << 30; }
            void reset() override {}
            void setValue(int) override
            {
                if (second)
                    linkState().requestStop();
            }
            bool second = false;
        } stopper;
        // One object takes both roles: the titles tell it which file is being read, and the
        // progress calls give it the moment to stop.
        run.title = &stopper;
        fx.session->progress = &stopper;
        const FmReportOutcome o = runFmReport(*fx.session, run);
        QCOMPARE(o.result, quint16(201));
        const QString base = QFileInfo(run.baseName).fileName();
        QCOMPARE(outputFiles(),
                 (QStringList{base + QStringLiteral("_Z_0001.p7b"), base + QStringLiteral("_Z_0002_incomplete.p7b")}));
        QCOMPARE(fileBytes(o.signedFiles.value(0)), signedBytes(3000, 1));
        const QByteArray part = fileBytes(o.signedFiles.value(1));
        // How much came before the stop depends on timing, so the part is checked to be shorter
        // than the file and equal to its beginning.
        QVERIFY(part.size() < 40000);
        QVERIFY(signedBytes(40000, 2).startsWith(part));
        QCOMPARE(fmReportResultText(201, true, Country::Bulgaria), QStringLiteral("Reading FM from device stopped."));
    }

    // The limit runs from the latest frame: a long file is no silence; no frame at all is.
    void frameLimit()
    {
        LinkTimings t = m_timings;
        t.fmStartPauseMs = 0;
        // Well past one data frame's wire time (a third of a second), well
        // short of the whole file's.
        t.fmFrameLimitMs = 1200;
        setLinkTimings(t);
        EmulatorFaults f;
        f.baud = 115200;
        fx.device->setFaults(f);
        // At this speed the file takes about 2.2 seconds, so a 1200 ms limit counted from the
        // start of the transfer would cut it short.
        const QByteArray big = signedBytes(25000, 5); // over two seconds on the wire
        fx.memory->setSignedFiles({{1, big}});
        FmReportRun run = runOf(byNumber("1", "1"), Country::Bulgaria);
        run.choice.xml = true;
        FmReportOutcome o = runFmReport(*fx.session, run);
        QCOMPARE(o.result, quint16(0));
        QCOMPARE(fileBytes(o.signedFiles.value(0)), big);

        // The same run against a device that doesn't answer the report command: the limit passes
        // without a frame, which gives 212.
        fx.device->setHandler(0x49, [](const QByteArray &) {
            EmulatorReply silent;
            silent.noAnswer = true;
            return silent;
        });
        o = runFmReport(*fx.session, run);
        QCOMPARE(o.result, quint16(212));
    }
};

// Runs under a core application, without windows. The moc include below is needed because the
// Q_OBJECT class is declared in a source file.
QTEST_GUILESS_MAIN(TestFmReports)
#include "tst_fmreports.moc"
