// The periodic and monthly reports made from the copies of the fixture
// folder, as the window shows and saves them: the saved text byte for byte,
// and the lines that tell the rules apart (the period, the tax-rate tables,
// the currency changes, the CMOS resets).
#include "fiscalmemory/fmclock.h"
#include "journal/pl/plcatalogreader.h"
#include "journal/pl/plcopyreader.h"
#include "journal/pl/plperiodreport.h"
#include "journal/pl/plviewertext.h"
#include "tests/journal/plfixture.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace plfix;

Q_DECLARE_METATYPE(PlReportCriteria)

namespace {
const QStringList kFolders = {"ABC1234567/0001", "ABC1234567/0002"};

PlReportCriteria numbers(int from, int to, bool shortReport = false)
{
    PlReportCriteria c;
    c.mode = PlReportCriteria::Numbers;
    c.fromNumber = from;
    c.toNumber = to;
    c.shortReport = shortReport;
    return c;
}

PlReportCriteria dates(const QDateTime &from, const QDateTime &to, bool shortReport = false)
{
    PlReportCriteria c;
    c.mode = PlReportCriteria::Dates;
    c.from = from;
    c.to = to;
    c.shortReport = shortReport;
    return c;
}

PlReportCriteria month(const QDateTime &day, bool shortReport = true)
{
    PlReportCriteria c;
    c.mode = PlReportCriteria::Month;
    c.from = day;
    c.shortReport = shortReport;
    return c;
}

// The report's rows as the table shows them, one text a row.
QStringList texts(const FmReportLines &lines)
{
    QStringList out;
    for (const PlReportRow &r : plReportRows(lines, 42))
        out << (r.name.isEmpty() ? r.text : r.name + " | " + r.text);
    return out;
}

// The value of the first line with this label after the first line that
// holds after (the totals block when after is "TOTAL REPORT").
QString valueOf(const FmReportLines &lines, const QString &label, const QString &after = QString())
{
    bool seen = after.isEmpty();
    for (const FmReportLine &l : lines) {
        if (!seen) {
            seen = l.value.contains(after) || l.label.contains(after);
            continue;
        }
        if (l.label == label)
            return l.value;
    }
    return QStringLiteral("<none>");
}

int countOf(const FmReportLines &lines, const QString &text)
{
    return int(std::count_if(lines.cbegin(), lines.cend(),
                             [&text](const FmReportLine &l) { return l.label == text || l.value == text; }));
}

// A copy of one daily report with the given groups; no receipts.
EjtCopyPL dailyCopy(int z, const QDateTime &date, double grossA, const QList<Doc> &before = {})
{
    Copy c{z, date, before};
    const double tax = grossA * 23 / 123;
    c.docs << dailyReport(100 + z, Daily{z, date, kRates, {{'A', grossA, tax}}, -1, tax, grossA, 1, 0, 0});
    return parsePlCopy(copyBytes(c), polishDevice());
}
} // namespace

class TestPlReport : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void savedReports_data();
    void savedReports();
    void periods_data();
    void periods();
    void copiesPresentTwiceCountOnce();
    void monthsAreOfTheirYear();
    void rateTables();
    void currencyChangeAfterThePeriodIsNotTaken();
    void cmosResetsOverTheLimit();
    void rowsWithinThePrintedLine();
    void noDeviceNoReport();

private:
    QList<EjtCopyPL> m_copies;
    EjtCardRecordPL m_card;
    QTemporaryDir m_dir;
};

void TestPlReport::initTestCase()
{
    setFmClock([] { return at(2024, 4, 15, 12, 30); });
    writeScenario(m_dir.path());
    m_copies = readPlCopies(m_dir.path(), kFolders, polishDevice());
    m_card = readPlCatalogue(m_dir.path()).at(0).cards.at(0);
}

void TestPlReport::cleanupTestCase()
{
    setFmClock({});
}

void TestPlReport::savedReports_data()
{
    QTest::addColumn<PlReportCriteria>("criteria");
    QTest::addColumn<QString>("file");
    QTest::newRow("full, reports 1 to 6") << numbers(1, 6) << "full_1_to_6.TXT";
    QTest::newRow("short, February") << month(at(2024, 2, 14)) << "short_february.TXT";
}

// The report as the window saves it: every line of the fixture folder's
// report, its header, rate tables, currency change and totals.
void TestPlReport::savedReports()
{
    QFETCH(PlReportCriteria, criteria);
    QFETCH(QString, file);
    QByteArray saved;
    QVERIFY(plReportText(plReportRows(plPeriodReport(m_copies, m_card, criteria, polishDevice()), 42), 42, &saved));
    QFile expected(QFINDTESTDATA("data/" + file));
    QVERIFY(expected.open(QIODevice::ReadOnly));
    const QByteArray want = expected.readAll();
    if (saved != want) {
        const QList<QByteArray> a = saved.split('\n'), b = want.split('\n');
        for (int i = 0; i < qMin(a.size(), b.size()); ++i)
            QCOMPARE(QString::fromUtf8(a.at(i)), QString::fromUtf8(b.at(i)));
        QCOMPARE(a.size(), b.size());
    }
}

void TestPlReport::periods_data()
{
    QTest::addColumn<PlReportCriteria>("criteria");
    QTest::addColumn<QStringList>("period"); // the rows after the report's kind
    QTest::addColumn<QString>("turnover");   // the totals' turnover
    QTest::newRow("numbers 2 to 4") << numbers(2, 4, true)
                                    << QStringList{"12-01-24                          05-02-24",
                                                   "0002                                  0004"}
                                    << "467.60";
    // The first report counted becomes the range's start.
    QTest::newRow("numbers from 0") << numbers(0, 2, true)
                                    << QStringList{"05-01-24                          12-01-24",
                                                   "0001                                  0002"}
                                    << "541.00";
    QTest::newRow("dates of January") << dates(at(2024, 1, 1), at(2024, 1, 31, 23, 59), true)
                                      << QStringList{"05-01-24                          31-01-24",
                                                     "0001                                  0003"}
                                      << "631.50";
    // Its message is longer than a printed line: two lines, each centred.
    QTest::newRow("a range the wrong way round")
        << numbers(5, 2, true)
        << QStringList{QString(21, ' '), " No records found for the selected report", QString(17, ' ') + "numbers",
                       "0005                                  0002"}
        << "<none>";
    QTest::newRow("a period without reports")
        << dates(at(2023, 1, 1), at(2023, 12, 31), true)
        << QStringList{QString(21, ' '), " No records found for the selected period",
                       "01-01-23                          31-12-23"}
        << "<none>";
}

void TestPlReport::periods()
{
    QFETCH(PlReportCriteria, criteria);
    QFETCH(QStringList, period);
    QFETCH(QString, turnover);
    const FmReportLines lines = plPeriodReport(m_copies, m_card, criteria, polishDevice());
    const QStringList rows = texts(lines);
    // Title, VAT number, the short report's frame and its two words come first.
    QCOMPARE(rows.mid(0, 5),
             (QStringList{"Periodical Report from EJT | Date                      15-04-2024 12:30",
                          "          Vat Number: 5260001122", "#              NIEFISKALNY               #",
                          "               TOTAL REPORT", "                 PERIODIC"}));
    QCOMPARE(rows.mid(5, period.size()), period);
    QCOMPARE(valueOf(lines, "Total Turnover Tax Groups (NAL)", "TOTAL REPORT"), turnover);
}

// Report 3 is on both cards: it adds to the sums once.
void TestPlReport::copiesPresentTwiceCountOnce()
{
    const FmReportLines lines = plPeriodReport(m_copies, m_card, numbers(3, 3, true), polishDevice());
    QCOMPARE(valueOf(lines, "Total Turnover Tax Groups (NAL)", "TOTAL REPORT"), QStringLiteral("90.50"));
    QCOMPARE(valueOf(lines, "Sale Receipts", "TOTAL REPORT"), QStringLiteral("2"));
}

// February of 2023 is no part of February 2024, nor does it start its period.
void TestPlReport::monthsAreOfTheirYear()
{
    const QList<EjtCopyPL> twoYears = {dailyCopy(1, at(2023, 2, 10, 21), 100), dailyCopy(2, at(2023, 3, 1, 21), 10),
                                       dailyCopy(3, at(2024, 2, 10, 21), 1), dailyCopy(4, at(2024, 2, 20, 21), 2),
                                       dailyCopy(5, at(2024, 3, 1, 21), 1000)};
    const FmReportLines lines = plPeriodReport(twoYears, m_card, month(at(2024, 2, 1)), polishDevice());
    const QStringList rows = texts(lines);
    QCOMPARE(rows.mid(5, 3),
             (QStringList{"IN MONTH                           02-2024", "10-02-24                          20-02-24",
                          "0003                                  0004"}));
    QCOMPARE(valueOf(lines, "Total Turnover Tax Groups (NAL)", "TOTAL REPORT"), QStringLiteral("3.00"));
}

// The rate tables before and within the period: the table in force opens the
// full report, a change is listed before the next daily report, and a group
// whose rate changed is marked in the totals. Rates with a comma count.
void TestPlReport::rateTables()
{
    const Doc before =
        rateTable(1, at(2024, 1, 1, 8), {"A 23,00%", "B 8.00%", "C X%", "E -----", "G SP.ZW.", "J 5,00%"});
    const Doc change = rateTable(5, at(2024, 1, 9, 8), {"A 22,00%", "B 8,00%"});
    const QList<EjtCopyPL> withTables = {dailyCopy(1, at(2024, 1, 2, 21), 123, {before}),
                                         dailyCopy(2, at(2024, 1, 10, 21), 123, {change})};
    const FmReportLines lines = plPeriodReport(withTables, m_card, numbers(1, 2), polishDevice());
    const QStringList rows = texts(lines);
    // A group not named keeps its rate of 0; "X" is no rate; J is beyond the groups.
    const QStringList opening = {
        "PTU A                               23.00%", "PTU B                                8.00%",
        "PTU C                                0.00%", "PTU D                                0.00%",
        "PTU E                                -----", "PTU F                                0.00%",
        "    G                               SP.ZW."};
    const qsizetype open = rows.indexOf(opening.first());
    QVERIFY(open > 0);
    QCOMPARE(rows.mid(open, opening.size()), opening);
    // The change, with the date and time it was made, before report 2.
    const qsizetype changed = rows.indexOf("                         2024-01-09  08:00");
    QVERIFY(changed > open);
    QCOMPARE(rows.at(changed + 1), QStringLiteral("PTU A                               22.00%"));
    QVERIFY(changed < rows.indexOf(row("Raport dobowy nr:", "0002")));
    // A's rate changed within the period; B's stayed.
    QCOMPARE(countOf(lines, "PTU A+"), 1);
    QCOMPARE(countOf(lines, "PTU B+"), 0);
}

// The change to EUR comes with report 6: a report up to 5 knows nothing of it,
// one that takes in report 6 splits its totals at it.
void TestPlReport::currencyChangeAfterThePeriodIsNotTaken()
{
    const FmReportLines upTo5 = plPeriodReport(m_copies, m_card, numbers(1, 5, true), polishDevice());
    QCOMPARE(countOf(upTo5, "Change Currency"), 0);
    QCOMPARE(valueOf(upTo5, "Total Turnover Tax Groups (NAL)", "TOTAL REPORT"), QStringLiteral("700.20"));
    const FmReportLines upTo6 = plPeriodReport(m_copies, m_card, numbers(5, 6, true), polishDevice());
    QCOMPARE(countOf(upTo6, "Change Currency"), 1);
    QCOMPARE(valueOf(upTo6, "Total Turnover Tax Groups (NAL)", "TOTAL REPORT"), QStringLiteral("45.60"));
    QCOMPARE(valueOf(upTo6, "Currency Name", "Change Currency"), QStringLiteral(" EUR"));
    QCOMPARE(valueOf(upTo6, "Total Turnover Tax Groups (NAL)", "Change Currency"), QStringLiteral("5.79"));
}

void TestPlReport::cmosResetsOverTheLimit()
{
    QList<Doc> resets;
    for (int i = 0; i < 11; ++i)
        resets << Doc{0x45, 50 + i, at(2024, 1, 2, 9), {"ZEROWANIE RAM"}};
    const QList<EjtCopyPL> withResets = {dailyCopy(1, at(2024, 1, 2, 21), 123, resets)};
    const FmReportLines lines = plPeriodReport(withResets, m_card, numbers(1, 1, true), polishDevice());
    QCOMPARE(countOf(lines, "LIMIT EXCEEDED CMOS RESETS"), 1);
    // After the totals, before the closing lines.
    const qsizetype limit = texts(lines).indexOf(QString("LIMIT EXCEEDED CMOS RESETS").leftJustified(42));
    QVERIFY(limit > texts(lines).indexOf(row("Sale Receipts", "1")));
    QCOMPARE(countOf(plPeriodReport(withResets.mid(0, 0), m_card, numbers(1, 1, true), polishDevice()),
                     "LIMIT EXCEEDED CMOS RESETS"),
             0);
}

// The printed frame is one printer line: a turnover of thirteen characters
// makes the NAL line 45, so its label stands on a row of its own and the
// value at the right end of the row under it; no row is longer than 42.
void TestPlReport::rowsWithinThePrintedLine()
{
    const QList<EjtCopyPL> big = {dailyCopy(1, at(2024, 1, 2, 21), 1234567890.12)};
    const QList<PlReportRow> rows = plReportRows(plPeriodReport(big, m_card, numbers(1, 1, true), polishDevice()), 42);
    for (const PlReportRow &r : rows)
        QVERIFY2(r.text.size() <= 42, qPrintable(r.text));
    const QString label = QStringLiteral("Total Turnover Tax Groups (NAL)");
    int at = -1;
    for (int i = 0; i < rows.size() && at < 0; ++i)
        if (rows.at(i).text == label)
            at = i;
    QVERIFY(at >= 0);
    QCOMPARE(rows.value(at + 1).text, QStringLiteral("1234567890.12").rightJustified(42));
    QCOMPARE(rows.value(at + 1).name, QString());
}

void TestPlReport::noDeviceNoReport()
{
    QVERIFY(plPeriodReport(m_copies, m_card, numbers(1, 6), DeviceContext()).isEmpty());
}

QTEST_GUILESS_MAIN(TestPlReport)
#include "tst_plreport.moc"
