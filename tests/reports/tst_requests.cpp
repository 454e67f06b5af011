// What each report dialog's choice sends, as the device gets it; the choices
// each country and model offers; the report file's name.

#include "reportfixture.h"
#include "testsupport/fetchcountry.h"

#include "reports/reportfile.h"
#include "reports/reportrequests.h"
#include "reports/reportrun.h"

#include <QtTest>

#include <functional>

using namespace rep;
using fixture::Request;

// Runs report choices through the request builders and runReport against an emulated device, then
// compares the command and data pairs it received with a table of expected ones. Other tests call
// the helpers directly: the printout entries, the choices and daily options a country or model
// gives, and the file name built for a saved report. The last test checks both the session's log
// lines and the link's last frame for a password. Each test builds its own device or model row, so
// the tests share only the constant case table.
Q_DECLARE_METATYPE(QList<fixture::Request>)

namespace {

// One row of the table: the device to build, the request to make on it and what the device must
// receive. The request is a function because it needs the context of a device that exists only
// once the test has built it. The declared return type also lets a builder whose result merely
// converts to Report stand in the table.
struct Case
{
    const char *name;
    // The numeric code that countryOfCode turns into a Country, for example 6 for Bulgaria and 7
    // for Macedonia.
    int country;
    int modelType;
    int variant;
    // An empty string leaves the model name as the fixture set it; only the Romanian rows need a
    // particular one.
    const char *modelName;
    std::function<Report(const ReportDevice &)> request;
    // Compared as a whole list, so order and length count too: a report read as text must send 153
    // first and the report command second, and a printed one must not send 153.
    QList<Request> sent;
};

// The flags are positional, so their order matters when reading the table: daily(true, false,
// true, true) is a Z without the summary, with articles and operators, and must arrive as 108 with
// "0N".
DailyChoice daily(bool z, bool summary, bool articles, bool operators)
{
    DailyChoice c;
    c.z = z;
    c.summary = summary;
    c.printArticles = articles;
    c.saveOperators = operators;
    return c;
}

// The table is built on the first call and then kept, so an index stored by sent_data still names
// the same row when sent looks it up. The builders are tested apart from the offered choices:
// Macedonia's dialog lists no periodic departments report, yet a row still builds one for code 7.
const QList<Case> &cases()
{
    // In the daily rows a Z starts as 69 "0". Printing the articles changes the command to 108,
    // saving the operators appends "N", and the summary turns "0" into "6", but only where it is
    // offered. So the summary with articles on Bulgarian variant 1 is 108 "6", while the same
    // summary on variant 0 falls back to "0".
    static const QList<Case> all = {
        // Article reports (111): Z is always printed, Macedonia prints everything.
        {"articles Z, read chosen",
         6,
         0,
         0,
         "",
         [](auto &d) { return articleReportRequest(ArticleReport::Z, true, d.country); },
         {{111, "Z"}}},
        {"articles X printed",
         6,
         0,
         0,
         "",
         [](auto &d) { return articleReportRequest(ArticleReport::X, false, d.country); },
         {{111, "0"}}},
        {"articles X read",
         6,
         0,
         0,
         "",
         [](auto &d) { return articleReportRequest(ArticleReport::X, true, d.country); },
         {{153, ""}, {111, "0"}}},
        {"articles all read",
         6,
         0,
         0,
         "",
         [](auto &d) { return articleReportRequest(ArticleReport::All, true, d.country); },
         {{153, ""}, {111, "1"}}},
        {"articles X read in Macedonia",
         7,
         0,
         0,
         "",
         [](auto &d) { return articleReportRequest(ArticleReport::X, true, d.country); },
         {{111, "0"}}},
        {"articles non-taxable read",
         20,
         0,
         0,
         "",
         [](auto &d) { return articleReportRequest(ArticleReport::NonTaxable, true, d.country); },
         {{153, ""}, {111, "P"}}},
        {"articles sold non-taxable",
         20,
         0,
         0,
         "",
         [](auto &d) { return articleReportRequest(ArticleReport::SoldNonTaxable, false, d.country); },
         {{111, "S"}}},
        {"articles unsold",
         46,
         0,
         0,
         "",
         [](auto &d) { return articleReportRequest(ArticleReport::Unsold, false, d.country); },
         {{111, "U"}}},
        // Operators: Z with its password (104), X (105).
        {"operators Z", 6, 0, 0, "", [](auto &) { return operatorsZRequest("1234"); }, {{104, "0,1234"}}},
        {"operators Z, empty password", 6, 0, 0, "", [](auto &) { return operatorsZRequest(""); }, {{104, "0,"}}},
        {"operators X printed", 24, 0, 0, "", [](auto &d) { return operatorsXRequest(false, d.country); }, {{105, ""}}},
        {"operators X read",
         24,
         0,
         0,
         "",
         [](auto &d) { return operatorsXRequest(true, d.country); },
         {{153, ""}, {105, ""}}},
        {"operators X read in Macedonia",
         7,
         0,
         0,
         "",
         [](auto &d) { return operatorsXRequest(true, d.country); },
         {{105, ""}}},
        // Departments (165).
        {"departments periodic Z, read chosen",
         6,
         0,
         0,
         "",
         [](auto &d) { return departmentsReportRequest(DepartmentsReport::PeriodicZ, true, d.country); },
         {{165, "Z"}}},
        {"departments periodic X read",
         6,
         0,
         0,
         "",
         [](auto &d) { return departmentsReportRequest(DepartmentsReport::PeriodicX, true, d.country); },
         {{153, ""}, {165, "X"}}},
        {"departments periodic X read in Macedonia",
         7,
         0,
         0,
         "",
         [](auto &d) { return departmentsReportRequest(DepartmentsReport::PeriodicX, true, d.country); },
         {{165, "X"}}},
        {"departments X printed",
         14,
         0,
         0,
         "",
         [](auto &d) { return departmentsReportRequest(DepartmentsReport::X, false, d.country); },
         {{165, "0"}}},
        {"departments all read in Macedonia",
         7,
         0,
         0,
         "",
         [](auto &d) { return departmentsReportRequest(DepartmentsReport::All, true, d.country); },
         {{153, ""}, {165, "1"}}},
        // Daily reports (69, 108 with the articles), always printed.
        {"daily Z",
         6,
         0,
         0,
         "",
         [](auto &d) { return dailyReportRequest(daily(true, false, false, false), d); },
         {{69, "0"}}},
        {"daily X ignores the options",
         6,
         0,
         1,
         "",
         [](auto &d) { return dailyReportRequest(daily(false, true, true, true), d); },
         {{69, "2"}}},
        {"daily Z with articles and operators",
         6,
         0,
         0,
         "",
         [](auto &d) { return dailyReportRequest(daily(true, false, true, true), d); },
         {{108, "0N"}}},
        {"daily Z with operators",
         24,
         0,
         0,
         "",
         [](auto &d) { return dailyReportRequest(daily(true, false, false, true), d); },
         {{69, "0N"}}},
        {"daily summary, Bulgarian variant 1",
         6,
         0,
         1,
         "",
         [](auto &d) { return dailyReportRequest(daily(true, true, false, false), d); },
         {{69, "6"}}},
        {"daily summary with articles, variant 1",
         6,
         0,
         1,
         "",
         [](auto &d) { return dailyReportRequest(daily(true, true, true, false), d); },
         {{108, "6"}}},
        {"daily summary not offered, variant 0",
         6,
         0,
         0,
         "",
         [](auto &d) { return dailyReportRequest(daily(true, true, false, false), d); },
         {{69, "0"}}},
        {"daily in Panama: no options",
         32,
         0,
         0,
         "",
         [](auto &d) { return dailyReportRequest(daily(true, false, true, true), d); },
         {{69, "0"}}},
        {"daily on the Romanian WQ40-HV: no articles",
         9,
         2,
         0,
         "WQ40-HV",
         [](auto &d) { return dailyReportRequest(daily(true, false, true, true), d); },
         {{69, "0N"}}},
        {"daily on another Romanian model",
         9,
         3,
         0,
         "WQ40-HV",
         [](auto &d) { return dailyReportRequest(daily(true, false, true, false), d); },
         {{108, "0"}}},
        // Periodic report (69).
        {"periodic Z", 6, 0, 0, "", [](auto &) { return periodicReportRequest(true); }, {{69, "8"}}},
        {"periodic X", 6, 0, 0, "", [](auto &) { return periodicReportRequest(false); }, {{69, "9"}}},
        // One-command printouts.
        {"diagnostic info", 6, 0, 0, "", [](auto &) { return printoutRequest(71, ""); }, {{71, ""}}},
        {"current tax rates", 6, 0, 0, "", [](auto &) { return printoutRequest(176, ""); }, {{176, ""}}},
        {"manual transfer", 6, 0, 0, "", [](auto &) { return printoutRequest(173, "1853"); }, {{173, "1853"}}},
        {"verify parameters", 6, 0, 0, "", [](auto &) { return printoutRequest(173, "110"); }, {{173, "110"}}},
        {"reset passwords", 6, 0, 0, "", [](auto &) { return printoutRequest(229, ""); }, {{229, ""}}},
        // Day information.
        {"day information", 6, 0, 0, "", [](auto &) { return dayInfoRequest(); }, {{110, "A"}}},
    };
    return all;
}

} // namespace

// Qt Test calls the private slots as tests, and a slot whose name ends in _data fills the rows for
// the slot it is named after. A new test therefore has to be declared here as a slot, or it will
// not run.
class TestRequests : public QObject
{
    Q_OBJECT

private slots:
    void sent_data();
    void sent();
    void printoutEntries();
    void choices_data();
    void choices();
    void dailyOptions_data();
    void dailyOptions();
    void fileName_data();
    void fileName();
    void passwordNotInLogText();
};

void TestRequests::sent_data()
{
    // Passing an index spares Case from being registered as a Qt metatype, which a column of that
    // type would need.
    QTest::addColumn<int>("index");
    for (int i = 0; i < cases().size(); ++i)
        QTest::newRow(cases().at(i).name) << i;
}

// Every request through the real link to our device: the frames it got.
void TestRequests::sent()
{
    QFETCH(int, index);
    const Case &c = cases().at(index);
    // Country, model type and variant have to be set before the request is built, since the
    // builders choose by them through device.context().
    fixture::ReportDevice device(countryOfCode(c.country), c.modelType, c.variant);
    // Looks at the first character only: a terminating NUL there means that the row names no
    // model.
    if (*c.modelName)
        device.model.setModelName(QString::fromLatin1(c.modelName));
    QVERIFY(device.connect());
    // A fresh folder for each row, removed at the end of it, so the file count below sees only
    // what this run wrote.
    QTemporaryDir folder;
    const Report request = c.request(device.context());
    ReportRun run;
    run.outputFolder = folder.path();
    int opened = 0;
    // Stands in for the desktop opener: it counts the calls and returns the new count, which is
    // never zero.
    run.open = [&opened](const QUrl &) { return ++opened; };
    const ReportOutcome out = runReport(*device.session, request, device.context(), run);
    QCOMPARE(device.requests(), c.sent);
    QCOMPARE(out.result, quint16(0));
    // A text read comes as its file, and only then.
    QCOMPARE(opened, request.toFile ? 1 : 0);
    // Files are counted apart from openings, so a file written but not opened, or left behind by a
    // printed report, also fails the row.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files).size(), request.toFile ? 1 : 0);
}

// Follows the dialog's path for a one-command printout: the enum value gives an entry, and the
// entry's command and data give the request. Checking both steps here ties the texts a user sees
// to the command that is sent.
void TestRequests::printoutEntries()
{
    struct Expected
    {
        Printout p;
        int command;
        QByteArray data;
        QString title;
        QString button;
        bool longWait;
    };
    // Two printouts share command 173 and differ only in their data, "1853" and "110", so the data
    // has to be compared as well as the command. Both of them expect the long wait; 71, 176 and
    // 229 do not.
    const QList<Expected> expected = {
        {Printout::DiagnosticInfo, 71, "", "Print Diagnostic Info", "", false},
        {Printout::CurrentTaxRates, 176, "", "Print Current Tax Rates", "", false},
        {Printout::ManualTransfer, 173, "1853", "Send Manual Transfer", "", true},
        {Printout::VerifyParameters, 173, "110", "Verify Device's Parameters/Blue Tooth", "OK", true},
        {Printout::ResetPasswords, 229, "", "Reset Passwords", "OK", false},
    };
    for (const Expected &e : expected) {
        const PrintoutEntry entry = printoutEntry(e.p);
        QCOMPARE(entry.command, e.command);
        QCOMPARE(QByteArray(entry.data), e.data);
        QCOMPARE(QString::fromLatin1(entry.title), e.title);
        QCOMPARE(QString::fromLatin1(entry.button), e.button);
        const DeviceRequest r = printoutRequest(entry.command, entry.data);
        QCOMPARE(r.longWait, e.longWait);
        // These two flags have no column in the table because the expected value is the same for
        // all five printouts.
        QVERIFY(r.checkPaper);
        QVERIFY(!r.needP);
    }
}

// The lists hold the texts in the order the dialog must offer them; a reordering fails just as a
// missing entry does.
void TestRequests::choices_data()
{
    QTest::addColumn<int>("country");
    QTest::addColumn<QStringList>("articles");
    QTest::addColumn<QStringList>("operators");
    QTest::addColumn<QStringList>("departments");
    const QStringList articles = {"Z Report", "X Report", "Print all programmed PLU codes"};
    // The two Ethiopian codes, 20 and 46, get the three common article reports followed by these
    // three, six in all.
    const QStringList ethiopianArticles = articles
        + QStringList{"Print all programmed non-taxable PLU codes", "Print all sold non-taxable PLU codes",
                      "Print all unsold PLU codes"};
    const QStringList bothOperators = {"Z Report", "X Report"};
    const QStringList allDepts = {"Periodic Z Report", "Periodic X Report", "X Report", "Print all departments"};
    // The shorter list drops both periodic reports. Of the countries below, only Bulgaria and the
    // two Ethiopian ones expect the full list.
    const QStringList fewDepts = {"X Report", "Print all departments"};
    QTest::newRow("Bulgaria") << 6 << articles << bothOperators << allDepts;
    QTest::newRow("Macedonia") << 7 << articles << bothOperators << fewDepts;
    QTest::newRow("Kazakhstan") << 11 << articles << QStringList{"X Report"} << fewDepts;
    QTest::newRow("Czech Republic") << 14 << articles << bothOperators << fewDepts;
    QTest::newRow("Ethiopia") << 20 << ethiopianArticles << bothOperators << allDepts;
    QTest::newRow("Tanzania") << 24 << articles << QStringList{"X Report"} << fewDepts;
    QTest::newRow("Tunisia") << 40 << articles << bothOperators << fewDepts;
    QTest::newRow("Ethiopia Ondrik") << 46 << ethiopianArticles << bothOperators << allDepts;
}

// Turns each offered enum value into its text and compares the resulting lists, so one row checks
// both which choices a country has and how they are worded.
void TestRequests::choices()
{
    const Country country = fetchedCountry("country");
    QFETCH(QStringList, articles);
    QFETCH(QStringList, operators);
    QFETCH(QStringList, departments);
    QStringList shown;
    for (ArticleReport r : articleReportChoices(country))
        shown << QString::fromLatin1(articleReportText(r));
    QCOMPARE(shown, articles);
    // The list is reused for the next dialog; without clearing it, the operators' texts would
    // follow the articles' and the comparison would fail.
    shown.clear();
    for (OperatorsReport r : operatorsReportChoices(country))
        shown << QString::fromLatin1(operatorsReportText(r));
    QCOMPARE(shown, operators);
    shown.clear();
    for (DepartmentsReport r : departmentsReportChoices(country))
        shown << QString::fromLatin1(departmentsReportText(r));
    QCOMPARE(shown, departments);
}

// The rows come in near pairs that differ in one property, so a failure points to the condition
// that broke. Bulgaria gets the format option on variant 1 but not on variant 0, and Tanzania on
// variant 1 does not get it, so the variant alone does not decide.
void TestRequests::dailyOptions_data()
{
    QTest::addColumn<int>("country");
    QTest::addColumn<int>("modelType");
    QTest::addColumn<int>("variant");
    QTest::addColumn<QString>("modelName");
    QTest::addColumn<bool>("options");
    QTest::addColumn<bool>("printArticles");
    QTest::addColumn<bool>("format");
    QTest::newRow("Bulgaria") << 6 << 0 << 0 << "QR-FP55" << true << true << false;
    QTest::newRow("Bulgaria, variant 1") << 6 << 0 << 1 << "QR-FP55" << true << true << true;
    QTest::newRow("Panama") << 32 << 0 << 0 << "QR-FP55" << false << false << false;
    QTest::newRow("Romania, WQ40-HV") << 9 << 2 << 0 << "WQ40-HV" << true << false << false;
    // The name has to match exactly: type 2 with "WQ40-HV 01" keeps the articles option that
    // "WQ40-HV" loses. The table of sent requests covers the other half, where type 3 with the
    // exact name still sends 108.
    QTest::newRow("Romania, type 2 of another name") << 9 << 2 << 0 << "WQ40-HV 01" << true << true << false;
    QTest::newRow("Tanzania, variant 1") << 24 << 0 << 1 << "QR-FP55" << true << true << false;
}

void TestRequests::dailyOptions()
{
    const Country country = fetchedCountry("country");
    QFETCH(int, modelType);
    QFETCH(int, variant);
    QFETCH(QString, modelName);
    fixture::ReportDevice device(country, modelType, variant);
    device.model.setModelName(modelName);
    const DailyOptions o = dailyReportOptions(device.context());
    // QTEST compares the value with the current row's column of that name, so no separate QFETCH
    // is needed for the expected flags.
    QTEST(o.options, "options");
    QTEST(o.printArticles, "printArticles");
    QTEST(o.format, "format");
}

// With a device, the expected name is number, model, country, time and kind joined by underscores,
// then ".TXT". The country code in the row becomes letters: "24" gives TZ and "6" gives BG.
void TestRequests::fileName_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<bool>("device");
    QTest::addColumn<QByteArray>("devnum");
    QTest::addColumn<QString>("model");
    QTest::addColumn<QByteArray>("devcountry");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("name");
    // Has to agree with the fixed time in fileName(): 15 March 2024, 10:30:05 is written as
    // 20240315_103005.
    const QString at = QStringLiteral("20240315_103005");
    QTest::newRow("identified") << "/tmp/rep" << true << QByteArray("QT000123") << "QR-FP55" << QByteArray("24")
                                << "X Report"
                                << "/tmp/rep/QT000123_QR-FP55_TZ_" + at + "_X Report.TXT";
    // The folder's own slash must not be doubled, so "/tmp/rep" and "/tmp/rep/" lead to the same
    // place.
    QTest::newRow("folder with its slash")
        << "/tmp/rep/" << true << QByteArray("QT1") << "QR-FP55" << QByteArray("6") << "Print all departments"
        << "/tmp/rep/QT1_QR-FP55_BG_" + at + "_Print all departments.TXT";
    QTest::newRow("folder with backslashes")
        << "C:\\reports\\" << true << QByteArray("QT1") << "QR-FP55" << QByteArray("6") << "X Report"
        << "C:/reports/QT1_QR-FP55_BG_" + at + "_X Report.TXT";
    QTest::newRow("no folder") << "" << true << QByteArray("QT1") << "QR-FP55" << QByteArray("6") << "X Report"
                               << "QT1_QR-FP55_BG_" + at + "_X Report.TXT";
    // Empty parts keep their separators: no number leaves a leading underscore, and no country
    // leaves two in a row before the time. Of the two-line model name only "QR-FP55" remains.
    QTest::newRow("never identified") << "/r" << true << QByteArray() << "QR-FP55 01\nQR-FP55 02" << QByteArray()
                                      << "X Report"
                                      << "/r/_QR-FP55__" + at + "_X Report.TXT";
    // The explicit length of 8 is needed to get the bytes after the NUL into the array; built from
    // the literal alone it would end at "QT7" and the row would test nothing new.
    QTest::newRow("number up to its NUL")
        << "/r" << true << QByteArray("QT7\0junk", 8) << "QR-FP55" << QByteArray("6") << "X Report"
        << "/r/QT7_QR-FP55_BG_" + at + "_X Report.TXT";
    // Separators and parent-folder dots coming from the device must not change the folder:
    // "../../etc" becomes "____etc" and "A/B\C" becomes "A_B_C", so the file stays directly under
    // /r.
    QTest::newRow("device texts that name folders")
        << "/r" << true << QByteArray("../../etc") << "A/B\\C" << QByteArray("6") << "X Report"
        << "/r/____etc_A_B_C_BG_" + at + "_X Report.TXT";
    // The blank disappears and the dot behind it becomes an underscore, so " .x" gives "_x".
    // Handling the dot before removing the blank would let the name begin with a dot.
    QTest::newRow("a blank before a leading dot")
        << "/r" << true << QByteArray(" .x") << "QR-FP55" << QByteArray("6") << "PLU X"
        << "/r/_x_QR-FP55_BG_" + at + "_PLU X.TXT";
    // The row still fills in number, model and country to show that they are ignored when no
    // device is passed: only the time and the kind make up the name.
    QTest::newRow("no device selected") << "/r" << false << QByteArray("QT1") << "QR-FP55" << QByteArray("6")
                                        << "X Report"
                                        << "/r/" + at + "_X Report.TXT";
    QTest::newRow("a kind with a slash") << "/r" << false << QByteArray() << "" << QByteArray() << "Z/X"
                                         << "/r/" + at + "_Z_X.TXT";
}

// Sets the identity fields on a local model row and passes its address, or a null pointer for the
// rows without a device. The time is an argument of reportFileName, which is what makes an exact
// name testable.
void TestRequests::fileName()
{
    QFETCH(QString, folder);
    QFETCH(bool, device);
    QFETCH(QByteArray, devnum);
    QFETCH(QString, model);
    QFETCH(QByteArray, devcountry);
    QFETCH(QString, kind);
    CEcrFirmPars row;
    row.ident.devnum = devnum;
    row.ident.devcountry = devcountry;
    row.setModelName(model);
    const QDateTime now(QDate(2024, 3, 15), QTime(10, 30, 5));
    QTEST(reportFileName(folder, device ? &row : nullptr, now, kind), "name");
}

// The log line of a request carries no password; the link keeps none after it.
void TestRequests::passwordNotInLogText()
{
    fixture::ReportDevice device(Country::Bulgaria);
    QVERIFY(device.connect());
    QStringList lines;
    // Installed after connect(), so the list holds only lines logged from here on and can be
    // compared exactly.
    device.session->log = [&lines](const QString &line) { lines << line; };
    QCOMPARE(device.session->run(operatorsZRequest("s3cr3t")).result, quint16(0));
    // An ordinary request follows on purpose: its data does appear in the log, and its frame takes
    // the place of the one that carried the password.
    QCOMPARE(device.session->run(articleReportRequest(ArticleReport::X, false, Country::Bulgaria).request).result,
             quint16(0));
    // The device must still receive the real password after the "0," prefix; hiding it in the log
    // may not alter what is sent.
    QCOMPARE(device.reports->lastOperatorsZData(), QByteArray("0,s3cr3t"));
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    QCOMPARE(lines, (QStringList{"104 (data not logged) -> 0", "111 \"0\" -> 0"}));
    QVERIFY(!device.link->lastFrame.contains("s3cr3t"));
}

// These tests need no window, so a core application is enough and no display is required. The moc
// include after it is needed because the Q_OBJECT class is defined in this source file and not in
// a header.
QTEST_GUILESS_MAIN(TestRequests)
#include "tst_requests.moc"
