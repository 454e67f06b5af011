// A report read into its file through the real link: the file as written,
// and no file after a stop, a failure or a report without text; the long
// busy wait of 173.

#include "link/ui/promptquestions.h"
#include "reportfixture.h"
#include "testsupport/fetchcountry.h"

#include "reports/reportrequests.h"
#include "reports/reportrun.h"

#include <QtTest>

using namespace rep;
using fixture::Request;

namespace {

QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

struct Opened
{
    QList<QUrl> urls;
    std::function<bool(const QUrl &)> opener()
    {
        return [this](const QUrl &url) {
            urls.append(url);
            return true;
        };
    }
};

} // namespace

class TestReportRun : public QObject
{
    Q_OBJECT

private slots:
    void readIntoFile();
    void utf8Devices_data();
    void utf8Devices();
    void noFileWithoutText_data();
    void noFileWithoutText();
    void stopLeavesNoFile();
    void statusErrorKeepsTextAndResult();
    void existingFileKeptWhenDeclined();
    void longBusyWait();
};

// The device's marked lines, the B line laid out to the printer's width,
// the unmarked line left out; UTF-8 with a byte-order mark; the file opened.
void TestReportRun::readIntoFile()
{
    fixture::ReportDevice device(Country::Tanzania);
    QVERIFY(device.connect());
    device.reports->setReportText(
        111,
        {
            "0000001\tN\tPLU REPORT X\r\n",
            "0000002\tN\t\xC4\xB0TEM 1     10.00\r\n", // bytes of the code page (Latin-1 here)
            "0000003\tB\tTOTAL   30.00\r\n",
            "----------------------\r\n",
            "0000004\tQ\tQR line\r\n",
        });
    QTemporaryDir folder;
    Opened opened;
    ReportRun run;
    run.outputFolder = folder.path();
    run.now = QDateTime(QDate(2024, 3, 15), QTime(10, 30, 5));
    run.open = opened.opener();
    fixture::Lines lines;
    device.session->lines = &lines;
    const ReportOutcome out = runReport(
        *device.session, articleReportRequest(ArticleReport::X, true, Country::Tanzania), device.context(), run);
    QCOMPARE(out.result, quint16(0));
    const QString name = folder.path() + "/QT000123_QR-FP55_TZ_20240315_103005_X Report.TXT";
    QCOMPARE(out.filePath, name);
    QCOMPARE(opened.urls, QList<QUrl>{QUrl::fromLocalFile(name)});
    const QByteArray expected = "\xEF\xBB\xBF"
                                "PLU REPORT X\r\n"
        + QString::fromLatin1("\xC4\xB0TEM 1     10.00\r\n").toUtf8() + "TOTAL" + QByteArray(22, ' ')
        + "30.00\r\n"
          "QR line\r\n";
    QCOMPARE(fileBytes(name), expected);
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files).size(), 1);
    // Each line was shown as it came.
    QVERIFY(lines.shown.contains(QStringLiteral("0000003\tB\tTOTAL   30.00")));
    QCOMPARE(device.reports->reports().size(), 1);
    QVERIFY(device.reports->reports().first().toPc);
    QCOMPARE(device.link->streamMode, 0);
}

void TestReportRun::utf8Devices_data()
{
    QTest::addColumn<int>("country");
    QTest::addColumn<QByteArray>("checksum");
    QTest::addColumn<bool>("utf8");
    QTest::newRow("Georgia") << 8 << QByteArray("7A3C") << true;
    QTest::newRow("India") << 37 << QByteArray("7A3C") << true;
    QTest::newRow("Bulgaria, F30B") << 6 << QByteArray("F30B") << true;
    QTest::newRow("Bulgaria, F27C") << 6 << QByteArray("F27C") << true;
    QTest::newRow("Bulgaria, other firmware") << 6 << QByteArray("7A3C") << false;
}

// Devices that send UTF-8 get their texts into the file as they meant them.
void TestReportRun::utf8Devices()
{
    const Country country = fetchedCountry("country");
    QFETCH(QByteArray, checksum);
    QFETCH(bool, utf8);
    fixture::ReportDevice device(country);
    device.model.ident.checksum = checksum;
    QVERIFY(device.connect());
    const QByteArray text = QStringLiteral("\u10D0\u10D1 \u0411").toUtf8();
    device.reports->setReportText(105, {"0000001\tN\t" + text + "\r\n"});
    QTemporaryDir folder;
    Opened opened;
    ReportRun run;
    run.outputFolder = folder.path();
    run.open = opened.opener();
    const ReportOutcome out = runReport(*device.session, operatorsXRequest(true, country), device.context(), run);
    QCOMPARE(out.result, quint16(0));
    const QByteArray written = fileBytes(out.filePath);
    QCOMPARE(written == "\xEF\xBB\xBF" + text + "\r\n", utf8);
}

void TestReportRun::noFileWithoutText_data()
{
    QTest::addColumn<int>("refuse153");
    QTest::addColumn<int>("refuseReport");
    QTest::addColumn<bool>("emptyText");
    QTest::addColumn<int>("result");
    QTest::addColumn<QList<Request>>("sent");
    // The device refuses the report: its refusal is the result, no file.
    QTest::newRow("report refused") << 0 << 7 << false << 204 << QList<Request>{{153, ""}, {165, "0"}};
    // 153 refused: the report is printed as a framed answer; the refusal tells why no file came.
    QTest::newRow("153 refused") << 7 << 0 << false << 204 << QList<Request>{{153, ""}, {165, "0"}};
    // The report came with no line of text.
    QTest::newRow("no text") << 0 << 0 << true << 223 << QList<Request>{{153, ""}, {165, "0"}};
}

void TestReportRun::noFileWithoutText()
{
    QFETCH(int, refuse153);
    QFETCH(int, refuseReport);
    QFETCH(bool, emptyText);
    fixture::ReportDevice device(Country::Bulgaria);
    QVERIFY(device.connect());
    if (refuse153) {
        device.port.device.setHandler(153, [refuse153](const QByteArray &) {
            EmulatorReply r;
            r.status = QByteArray::fromHex("A08080808080");
            r.status[3] = char(0x80 | refuse153);
            return r;
        });
    }
    device.reports->setRefusal(165, refuseReport);
    if (emptyText)
        device.reports->setReportText(165, {});
    QTemporaryDir folder;
    Opened opened;
    ReportRun run;
    run.outputFolder = folder.path();
    run.open = opened.opener();
    const ReportOutcome out =
        runReport(*device.session, departmentsReportRequest(DepartmentsReport::X, true, Country::Bulgaria),
                  device.context(), run);
    QTEST(int(out.result), "result");
    QTEST(device.requests(), "sent");
    QVERIFY(out.filePath.isEmpty());
    QVERIFY(opened.urls.isEmpty());
    QVERIFY(QDir(folder.path()).entryList(QDir::Files).isEmpty());
}

// Stop while the text streams in: 201, nothing written, nothing opened.
void TestReportRun::stopLeavesNoFile()
{
    fixture::ReportDevice device(Country::Bulgaria);
    QVERIFY(device.connect());
    QList<QByteArray> text;
    for (int i = 1; i <= 200; ++i)
        text << QByteArray::number(i).rightJustified(7, '0') + "\tN\tLINE " + QByteArray::number(i) + "\r\n";
    device.reports->setReportText(105, text);
    QTemporaryDir folder;
    Opened opened;
    fixture::Lines lines;
    lines.stopAfter = 20;
    ReportRun run;
    run.outputFolder = folder.path();
    device.session->lines = &lines;
    run.open = opened.opener();
    const ReportOutcome out =
        runReport(*device.session, operatorsXRequest(true, Country::Bulgaria), device.context(), run);
    QCOMPARE(out.result, quint16(201));
    QVERIFY(out.filePath.isEmpty());
    QVERIFY(opened.urls.isEmpty());
    QVERIFY(QDir(folder.path()).entryList(QDir::Files).isEmpty());
    QVERIFY(!linkState().stopRequested());
}

// The text came but the status bytes report an error: the text is saved and
// the result stays the error, with its status bytes for the status dialog.
void TestReportRun::statusErrorKeepsTextAndResult()
{
    fixture::ReportDevice device(Country::Bulgaria);
    QVERIFY(device.connect());
    device.port.device.setHandler(111, [](const QByteArray &) {
        EmulatorReply r;
        r.data = "P";
        r.status = QByteArray::fromHex("A08080D28080"); // error 82, 24 hours without a daily report
        r.streamMode = 1;
        r.streamItems = {"0000001\tN\tPLU REPORT X\r\n"};
        return r;
    });
    QTemporaryDir folder;
    Opened opened;
    ReportRun run;
    run.outputFolder = folder.path();
    run.open = opened.opener();
    const ReportOutcome out = runReport(
        *device.session, articleReportRequest(ArticleReport::X, true, Country::Bulgaria), device.context(), run);
    QCOMPARE(out.result, quint16(204));
    QVERIFY(resultText(out.result, device.link->statusBytes).contains(QStringLiteral("[A08080D28080]")));
    QCOMPARE(fileBytes(out.filePath), QByteArray("\xEF\xBB\xBFPLU REPORT X\r\n"));
    QCOMPARE(opened.urls.size(), 1);
}

// A file of the same name: "No" to overwriting and no other file chosen
// leaves it as it was, opens nothing and says 201.
void TestReportRun::existingFileKeptWhenDeclined()
{
    fixture::ReportDevice device(Country::Bulgaria);
    QVERIFY(device.connect());
    QTemporaryDir folder;
    ReportRun run;
    run.outputFolder = folder.path();
    run.now = QDateTime(QDate(2024, 3, 15), QTime(10, 30, 5));
    Opened opened;
    run.open = opened.opener();
    run.questions = promptQuestions();
    const QString name = folder.path() + "/QT000123_QR-FP55_BG_20240315_103005_X Report.TXT";
    {
        QFile f(name);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("earlier report");
    }
    device.prompts.answer = Prompts::No;
    ReportOutcome out = runReport(*device.session, operatorsXRequest(true, Country::Bulgaria), device.context(), run);
    QCOMPARE(out.result, quint16(201));
    QCOMPARE(device.prompts.asked.size(), 1);
    QVERIFY(device.prompts.asked.first().contains(name));
    QCOMPARE(fileBytes(name), QByteArray("earlier report"));
    QVERIFY(opened.urls.isEmpty());

    device.prompts.answer = Prompts::Yes;
    out = runReport(*device.session, operatorsXRequest(true, Country::Bulgaria), device.context(), run);
    QCOMPARE(out.result, quint16(0));
    QVERIFY(fileBytes(name).startsWith("\xEF\xBB\xBFOPERATORS REPORT X\r\n"));
    QCOMPARE(opened.urls.size(), 1);
}

// 173 rides out busy bytes past the normal limit; another command stops at it.
void TestReportRun::longBusyWait()
{
    fixture::ReportDevice device(Country::Bulgaria);
    QVERIFY(device.connect());
    const LinkTimings t = linkTimings();
    // Busy for about twice the normal limit, well within the long one.
    EmulatorFaults faults;
    faults.synIntervalMs = 10;
    faults.synBefore = (t.busyMs * 2) / faults.synIntervalMs;
    QVERIFY(faults.synBefore * faults.synIntervalMs < t.busyLongMs - 3 * t.clockUnitMs);
    device.port.device.setFaults(faults);

    QElapsedTimer clock;
    clock.start();
    QCOMPARE(device.session->run(printoutRequest(173, "1853")).result, quint16(0));
    QVERIFY(clock.elapsed() >= t.busyMs);
    QVERIFY(!device.link->longWait);
    QCOMPARE(device.prompts.shown.size(), 0);

    const quint16 busy = device.session->run(printoutRequest(71, "")).result;
    QCOMPARE(busy, quint16(214));
    // The link asked whether to wait longer; the answer was no.
    QCOMPARE(device.prompts.shown.size(), 1);
}

QTEST_GUILESS_MAIN(TestReportRun)
#include "tst_reportrun.moc"
