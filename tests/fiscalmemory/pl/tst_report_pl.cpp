// The Polish periodic and monthly reports on hand-built images: every line of
// a full and a short report, the monthly totals, net and tax per group across
// a currency change, reports out of sequence, counts above 255, and the
// statistics and report operations on their own, as the journal viewer uses them.
#include "plfixture.h"

#include <QTest>

using namespace fmpl;

namespace {
// The two blocks of the record after a daily report, as afterDaily() fills them when no bytes are
// passed: twenty bytes of 11 and twenty of 22, shown in hex between "#" signs.
const QString ones = QLatin1Char('#') + QString(40, QLatin1Char('1')) + QLatin1Char('#');
const QString twos = QLatin1Char('#') + QString(40, QLatin1Char('2')) + QLatin1Char('#');

// Builds a report of March 2021, with sales from 8:00 to 20:00 and the report at 21:00. Amounts
// are in hundredths. The gross array holds the day's own turnover, but cumulativeTax, totalTax and
// totalGross run on from report to report, so a caller has to add up the earlier days. The
// remaining fields keep the defaults of Daily until the caller sets them.
Daily day(int number, int dayOfMonth, std::array<qint64, 7> gross, std::array<quint64, 7> cumulativeTax,
          quint64 totalTax, quint64 totalGross)
{
    Daily d;
    d.number = number;
    d.when = date(2021, 3, dayOfMonth, 21, 0);
    d.firstSale = date(2021, 3, dayOfMonth, 8, 0);
    d.lastSale = date(2021, 3, dayOfMonth, 20, 0);
    d.gross = gross;
    d.cumulativeTax = cumulativeTax;
    d.totalTax = totalTax;
    d.totalGross = totalGross;
    return d;
}

// A daily report is followed by its type 15 record, which brings the two blocks and closes the
// period after its last report. The image is returned so that calls can be nested; the innermost
// is written first.
FmImageBuilder &add(FmImageBuilder &image, const Daily &d)
{
    return image.record(3, d.payload()).record(15, afterDaily(d.when, d.number));
}

// Three days of March 2021 at A 23%, B 8%, C 5%, D 0%, E exempt.
FmImageBuilder threeDays()
{
    // The reports' expected figures all follow from these inputs. A day's tax is its cumulative
    // tax less that of the report before, and its net is gross less tax.
    FmImageBuilder image;
    opening(image);
    // The first day has nothing before it, so its cumulative tax is its own: A has gross 123.00,
    // tax 23.00 and net 100.00. E is exempt and its 50.00 is all turnover.
    Daily d1 = day(1, 1, {12300, 10800, 0, 0, 5000, 0, 0}, {2300, 800, 0, 0, 0, 0, 0}, 3100, 28100);
    d1.receipts = 300;
    d1.voids = 2;
    d1.voidTotal = 150;
    d1.progChanges = 1;
    // For A the tax is 69.00 - 23.00 = 46.00 and the net 246.00 - 46.00 = 200.00. B sold nothing,
    // and its cumulative 8.00 stays. The gross total is 246.00 + 21.00 + 10.00 = 277.00, which
    // takes the running total from 281.00 to 558.00. The counts 1000, 256 and 300 need more than
    // one byte.
    Daily d2 = day(2, 2, {24600, 0, 2100, 1000, 0, 0, 0}, {6900, 800, 100, 0, 0, 0, 0}, 7800, 55800);
    d2.receipts = 1000;
    d2.voids = 256;
    d2.voidTotal = 12345;
    d2.progChanges = 300;
    d2.cmos = 1;
    // A has 92.00 - 69.00 = 23.00 tax and B 12.00 - 8.00 = 4.00. The 258 receipts again need a
    // second byte, whose loss would leave 2.
    Daily d3 = day(3, 3, {12300, 5400, 0, 0, 0, 0, 0}, {9200, 1200, 100, 0, 0, 0, 0}, 10500, 73500);
    d3.receipts = 258;
    d3.voids = 1;
    d3.voidTotal = 5;
    add(add(add(image, d1), d2), d3);
    return image;
}

// Runs a whole report on an image with a parser of its own, without the record lines. The criteria
// pick the kind: no dates means a range of numbers, a first date alone means its month, and both
// dates mean a span of days. stored() gives a copy in a local variable, because the parser takes a
// pointer to the bytes.
FmReportLines report(const FmImageBuilder &image, bool shortReport, int fromZ, int toZ, const QDateTime *from = nullptr,
                     const QDateTime *to = nullptr, const FmDeviceFacts &device = polishDevice())
{
    CFmHelperPL parser(device);
    parser.setReportCriteria(shortReport, fromZ, toZ, from, to);
    QByteArray image2 = stored(image);
    FmReportLines lines;
    parser.parseImageEx(&image2, nullptr, &lines, false);
    return lines;
}

// The listings of reports 2 and 3 of threeDays(). Groups with a rate are shown even at 0.00, while
// the unused F and G are missing; D at 0% and the exempt E have turnover but no tax line.
// IL.POZYCJI counts lines: report 3 has 18 from "Date Begin Sale" to "Sale Receipts". Report 2
// opens the period and has 13 more, which fits five heading lines, the FISKALNA line and seven
// rates. The currency is empty because the image has no currency record.
const QStringList reportTwoAndThree = {
    "||",
    "|Date Begin Sale|02-03-2021 08:00",
    "|Date End Sale|02-03-2021 20:00",
    "|02-03-2021 21:00|0002",
    "|Turnover Tax Group1A|200.00",
    "|Turnover Tax Group1B|0.00",
    "|Turnover Tax Group1C|20.00",
    "|Turnover Tax Group1D|10.00",
    "|Turnover Tax Group FreeE|0.00",
    "|PTU A|46.00",
    "|PTU B|0.00",
    "|PTU C|1.00",
    "|Total Tax Groups (PTU)|47.00",
    "|Total Turnover Tax Groups (NAL)|277.00",
    "|CMOS Counter|1",
    "|Prog Changes|300",
    "|Void Count|256",
    "|Void Total|123.45",
    "|Sale Receipts|1000",
    "|IL.POZYCJI|31",
    "|Currency Name|",
    "||* CUMULATIVELY *",
    "|Total Tax Group A|69.00",
    "|Total Tax Group B|8.00",
    "|Total Tax Group C|1.00",
    "|Total Tax Groups (PTU)|78.00",
    "|Total Turnover Tax Groups (NAL)|558.00",
    "||" + ones,
    "||" + twos,
    "||",
    "|Date Begin Sale|03-03-2021 08:00",
    "|Date End Sale|03-03-2021 20:00",
    "|03-03-2021 21:00|0003",
    "|Turnover Tax Group1A|100.00",
    "|Turnover Tax Group1B|50.00",
    "|Turnover Tax Group1C|0.00",
    "|Turnover Tax Group1D|0.00",
    "|Turnover Tax Group FreeE|0.00",
    "|PTU A|23.00",
    "|PTU B|4.00",
    "|PTU C|0.00",
    "|Total Tax Groups (PTU)|27.00",
    "|Total Turnover Tax Groups (NAL)|177.00",
    "|CMOS Counter|0",
    "|Prog Changes|0",
    "|Void Count|1",
    "|Void Total|0.05",
    "|Sale Receipts|258",
    "|IL.POZYCJI|18",
    "|Currency Name|",
    "||* CUMULATIVELY *",
    "|Total Tax Group A|92.00",
    "|Total Tax Group B|12.00",
    "|Total Tax Group C|1.00",
    "|Total Tax Groups (PTU)|105.00",
    "|Total Turnover Tax Groups (NAL)|735.00",
    "||" + ones,
    "||" + twos,
};

// The sums of reports 2 and 3 without report 1: A has 200.00 + 100.00 net and 46.00 + 23.00 tax,
// the gross is 277.00 + 177.00 = 454.00, voids are 256 + 1 for 123.45 + 0.05, and receipts are
// 1000 + 258. The cumulative tax of report 1 matters only as the value that report 2 is measured
// from.
const QStringList totalsTwoAndThree = {
    "||*  *  *  *  *",
    "||TOTAL REPORT",
    "||PERIODIC",
    "|02-03-21|03-03-21",
    "|0002|0003",
    "|Turnover Tax Group1A|300.00",
    "|Turnover Tax Group1B|50.00",
    "|Turnover Tax Group1C|20.00",
    "|Turnover Tax Group1D|10.00",
    "|Turnover Tax Group FreeE|0.00",
    "|PTU A|69.00",
    "|PTU B|4.00",
    "|PTU C|1.00",
    "|Total Tax Groups (PTU)|74.00",
    "|Total Turnover Tax Groups (NAL)|454.00",
    "|CMOS Counter|1",
    "|Prog Changes|300",
    "|Void Count|257",
    "|Void Total|123.50",
    "|Sale Receipts|1258",
};

// The word has 11 letters and the two "#" take 2 of the 42 characters. That leaves 29 spaces, 14
// on the left and the odd one more on the right.
const QString banner42 = QStringLiteral("#") + QString(14, QLatin1Char(' ')) + QStringLiteral("NIEFISKALNY")
    + QString(15, QLatin1Char(' ')) + QStringLiteral("#");

// The rows of a list from the first one equal to row on, count of them.
QStringList from(const QStringList &r, const QString &row, int count)
{
    // A row that is not found gives an empty list, so the comparison fails plainly instead of
    // matching rows from some other place.
    const int at = indexOf(r, row);
    return at < 0 ? QStringList() : r.mid(at, count);
}
}

// The tests build an image, run the parser over it and compare the report's rows as text; the last
// few use FmPeriodStatsPL directly. The clock is the one thing they share, and it is set anew for
// each test and row, since the report prints the current time in its heading.
class TestPolishReport : public QObject
{
    Q_OBJECT

private:
    // Held by pointer because the clock must live from init() to cleanup() and not as long as the
    // test object.
    std::unique_ptr<FixedClock> m_clock;

private slots:
    // Qt Test calls this before each test and each row of its table. The pointer has to be empty
    // by then: reset() makes the new clock first and destroys an old one afterwards, and the old
    // one's destructor would take the new clock away again.
    void init() { m_clock.reset(new FixedClock); }
    // Qt Test calls this after each test or row, also when it failed. Besides making room for
    // init(), it removes the clock that reportAloneAsAfterTheRecords() sets, whose function refers
    // to variables that are gone once the slot has returned.
    void cleanup() { m_clock.reset(); }

    // Reports 2 and 3 of three: the first of the period brings the tax
    // number and the rates in force, report 1 adds nothing to the sums.
    void fullPeriodicReport()
    {
        // The heading and what the first report of the period brings: the FISKALNA line and the
        // seven rates, taken from records that lie before report 2. The lists for the reports and
        // for the totals follow, and the FD number closes the report.
        QStringList expected = {
            "Periodical Report from FM|Date|10-05-2021 09:30",
            "||Vat Number: 5260250995",
            "|10-05-2021|",
            "||RAPORT FISKALNY",
            "||PERIODIC",
            "|DATA INSTALACJI|04-01-2021",
            "|02-03-21|03-03-21",
            "|0002|0003",
            "||",
            "|FISKALNA|04-01-2021 09:05",
            "||",
            "|PTU A|23.00%",
            "|PTU B|8.00%",
            "|PTU C|5.00%",
            "|PTU D|0.00%",
            "|PTU F|-----",
            "|PTU G|-----",
            "|    E|SP.ZW.",
        };
        expected += reportTwoAndThree;
        expected += totalsTwoAndThree;
        expected += "||   ABC12345678";
        QCOMPARE(rows(report(threeDays(), false, 2, 3)), expected);
    }

    // The short report collects no report lines, only what the period brings.
    void shortPeriodicReport()
    {
        // The banner stands at the top and again before the FD number, which is cut to its last
        // ten characters here: ABC12345678 becomes BC12345678. The rates and the daily listings of
        // the full report are absent, but the totals are the same.
        QStringList expected = {
            "Periodical Report from FM|Date|10-05-2021 09:30",
            "||Vat Number: 5260250995",
            "||" + banner42,
            "||TOTAL REPORT",
            "||PERIODIC",
            "|DATA INSTALACJI|04-01-2021",
            "|02-03-21|03-03-21",
            "|0002|0003",
            "||",
            "|FISKALNA|04-01-2021 09:05",
        };
        expected += totalsTwoAndThree;
        expected += QStringList({"||" + banner42, "||BC12345678"});
        QCOMPARE(rows(report(threeDays(), true, 2, 3)), expected);
    }

    // March 2021: all three days, the first of them brings the rates.
    void monthlyReport()
    {
        // A date in the middle of the month with no second date: that asks for the whole of March,
        // so report 1 of 1 March counts as well.
        const QDateTime march(QDate(2021, 3, 15), QTime(0, 0), Qt::UTC);
        const QStringList r = rows(report(threeDays(), false, 0, 0, &march));
        // The numbers 0 and 0 were asked for, and the heading shows the range that was found, 0001
        // to 0003, below a line for the month.
        QCOMPARE(r.mid(0, 9),
                 QStringList({"Periodical Report from FM|Date|10-05-2021 09:30", "||Vat Number: 5260250995",
                              "|10-05-2021|", "||RAPORT FISKALNY", "||MONTHLY", "|DATA INSTALACJI|04-01-2021",
                              "|IN MONTH|03-2021", "|01-03-21|03-03-21", "|0001|0003"}));
        // The first report counts five heading lines and the month's line more.
        QCOMPARE(valueOf(report(threeDays(), false, 0, 0, &march), "IL.POZYCJI"), QStringLiteral("32"));
        // The last 21 rows are the totals and the FD number. With report 1 included, A is 100.00 +
        // 200.00 + 100.00, E gets its 50.00, and the tax and gross totals equal the cumulative
        // values of report 3, 105.00 and 735.00. The void total is 1.50 + 123.45 + 0.05 = 125.00.
        QCOMPARE(r.mid(r.size() - 21),
                 QStringList({"||*  *  *  *  *",
                              "||TOTAL REPORT",
                              "||PERIODIC",
                              "|01-03-21|03-03-21",
                              "|0001|0003",
                              "|Turnover Tax Group1A|400.00",
                              "|Turnover Tax Group1B|150.00",
                              "|Turnover Tax Group1C|20.00",
                              "|Turnover Tax Group1D|10.00",
                              "|Turnover Tax Group FreeE|50.00",
                              "|PTU A|92.00",
                              "|PTU B|12.00",
                              "|PTU C|1.00",
                              "|Total Tax Groups (PTU)|105.00",
                              "|Total Turnover Tax Groups (NAL)|735.00",
                              "|CMOS Counter|1",
                              "|Prog Changes|301",
                              "|Void Count|259",
                              "|Void Total|125.00",
                              "|Sale Receipts|1558",
                              "||   ABC12345678"}));
    }

    // A month of another year is outside; a later month ends the period.
    void monthOfAnotherYear()
    {
        // The first report has the right month number in the wrong year, so a test of the month
        // alone would let it in. The second is in the right year but a month late.
        FmImageBuilder image;
        opening(image);
        Daily lastYear = day(1, 10, {100, 0, 0, 0, 0, 0, 0}, {}, 0, 100);
        lastYear.when = date(2020, 3, 10, 21, 0);
        Daily april = day(2, 1, {100, 0, 0, 0, 0, 0, 0}, {}, 0, 200);
        april.when = date(2021, 4, 1, 21, 0);
        add(add(image, lastYear), april);
        const QDateTime march(QDate(2021, 3, 1), QTime(0, 0), Qt::UTC);
        const QStringList r = rows(report(image, false, 0, 0, &march));
        // With nothing in the period, the heading gives way to a line that says so and names the
        // month; no totals follow.
        QCOMPARE(r.mid(5), QStringList({"||", "||No records found for the selected period", "|IN MONTH|03-2021"}));
    }

    // A month runs from its first minute to its last, whatever day of it
    // the criteria name; the next month from the minute after.
    void monthFromItsFirstMinuteToItsLast_data()
    {
        // The three March rows expect the same span from different days of the month. The last one
        // names 23:59 on the 31st, where taking the criteria as the start would find nothing but
        // report 3.
        QTest::addColumn<QDateTime>("criteria");
        QTest::addColumn<QStringList>("span"); // first and last day, first and last number
        const QStringList march{"|01-03-21|31-03-21", "|0002|0003"};
        QTest::newRow("March, asked by its middle") << QDateTime(QDate(2021, 3, 15), QTime(0, 0), Qt::UTC) << march;
        QTest::newRow("March, asked by its first minute")
            << QDateTime(QDate(2021, 3, 1), QTime(0, 0), Qt::UTC) << march;
        QTest::newRow("March, asked by its last minute")
            << QDateTime(QDate(2021, 3, 31), QTime(23, 59), Qt::UTC) << march;
        // In 2024 February has 29 days, so report 3 is on the 29th and has to be inside.
        QTest::newRow("February of a leap year") << QDateTime(QDate(2024, 2, 10), QTime(12, 0), Qt::UTC)
                                                 << QStringList({"|01-02-24|29-02-24", "|0002|0003"});
    }
    void monthFromItsFirstMinuteToItsLast()
    {
        QFETCH(QDateTime, criteria);
        QFETCH(QStringList, span);
        // The last minute before the month, its first and last, and the first after it.
        const QDate first(criteria.date().year(), criteria.date().month(), 1);
        // Reports 1 to 4 take these times in order, so 2 and 3 lie just inside the month and 1 and
        // 4 just outside it. Moving either limit by a minute would change the numbers in the span.
        const QDateTime times[] = {QDateTime(first.addDays(-1), QTime(23, 59), Qt::UTC),
                                   QDateTime(first, QTime(0, 0), Qt::UTC),
                                   QDateTime(first.addMonths(1).addDays(-1), QTime(23, 59), Qt::UTC),
                                   QDateTime(first.addMonths(1), QTime(0, 0), Qt::UTC)};
        FmImageBuilder image;
        opening(image);
        for (int z = 1; z <= 4; ++z) {
            // The gross total runs on with the number, 1.00 to 4.00; with no tax recorded, the
            // figures play no part in the test.
            Daily d = day(z, 1, {100, 0, 0, 0, 0, 0, 0}, {}, 0, 100 * quint64(z));
            d.when = date(times[z - 1]);
            // The day's sale times are moved along with the report, because day() puts them in
            // March 2021.
            d.firstSale = d.lastSale = d.when;
            add(image, d);
        }
        // Gives the two rows after the month's line, the days and the numbers. If that line is
        // missing the list is empty and the comparison fails.
        const auto spanOf = [&](const QDateTime &month) {
            CFmHelperPL parser(polishDevice());
            parser.setReportCriteria(false, 0, 0, &month, nullptr);
            QByteArray restored = stored(image);
            FmReportLines lines;
            parser.parseImageEx(&restored, nullptr, &lines, false);
            const QStringList r = rows(lines);
            const int at = indexOf(r, "|IN MONTH|" + month.toString(QStringLiteral("MM-yyyy")));
            return at < 0 ? QStringList() : r.mid(at + 1, 2);
        };
        QCOMPARE(spanOf(criteria), span);
        // addMonths() keeps the day within the month, so 31 March becomes 30 April and not a day
        // in May.
        const QDateTime next = criteria.addMonths(1);
        // Report 4, dated in the first minute, is the only one of the next month and is therefore
        // first and last at once.
        QCOMPARE(spanOf(next),
                 QStringList({"|" + times[3].toString(QStringLiteral("dd-MM-yy")) + "|"
                                  + times[3].toString(QStringLiteral("dd-MM-yy")),
                              "|0004|0004"}));
    }

    // The totals up to a currency change close a block; the device then
    // starts its cumulative tax again, and so do the daily figures.
    void netAndTaxAcrossACurrencyChange()
    {
        FmImageBuilder image;
        opening(image);
        // A has 100.00 net and 23.00 tax on the first day, then 200.00 and 46.00: the block before
        // the change comes to 300.00 net, 69.00 tax and 369.00 gross.
        add(image, day(1, 1, {12300, 0, 0, 0, 0, 0, 0}, {2300, 0, 0, 0, 0, 0, 0}, 2300, 12300));
        add(image, day(2, 2, {24600, 0, 0, 0, 0, 0, 0}, {6900, 0, 0, 0, 0, 0, 0}, 6900, 36900));
        // The change is dated 22:00, an hour after report 2, and is written between reports 2 and
        // 3. Its place in the memory splits the period into two blocks.
        image.record(21, currency(date(2021, 3, 2, 22, 0), 1, "EUR"));
        // Tax and gross total start again from zero. Measured from the 69.00 of report 2, the tax
        // would come out as 2.30 - 69.00, below zero.
        add(image, day(3, 3, {1000, 0, 0, 0, 0, 0, 0}, {230, 0, 0, 0, 0, 0, 0}, 230, 1000));
        const QStringList r = rows(report(image, false, 1, 3));
        QCOMPARE(r.mid(6, 2), QStringList({"|01-03-21|03-03-21", "|0001|0003"}));

        // The four turnover rows are the same in both blocks, as only A was sold.
        const QStringList block = {"|Turnover Tax Group1B|0.00", "|Turnover Tax Group1C|0.00",
                                   "|Turnover Tax Group1D|0.00", "|Turnover Tax Group FreeE|0.00"};
        // The first block's totals stand in the middle of the report: after report 2, before the
        // lines of the change, and with a range of their own, 0001 to 0002.
        QStringList beforeChange = {"||*  *  *  *  *",    "||TOTAL REPORT", "||PERIODIC",
                                    "|01-03-21|02-03-21", "|0001|0002",     "|Turnover Tax Group1A|300.00"};
        beforeChange += block;
        beforeChange +=
            QStringList({"|PTU A|69.00", "|PTU B|0.00", "|PTU C|0.00", "|Total Tax Groups (PTU)|69.00",
                         "|Total Turnover Tax Groups (NAL)|369.00", "|CMOS Counter|0", "|Prog Changes|0",
                         "|Void Count|0", "|Void Total|0.00", "|Sale Receipts|0", "||", "|Change Currency|01",
                         "|02-03-2021 22:00|", "|Currency Name|EUR", "||", "|Date Begin Sale|03-03-2021 08:00"});
        QCOMPARE(from(r, "||*  *  *  *  *", beforeChange.size()), beforeChange);

        // The values are searched from this row on, since the labels occur in the earlier reports
        // too. A missing row would give -1 and start the search outside the list, hence the check.
        const int third = indexOf(r, "|03-03-2021 21:00|0003");
        QVERIFY(third > 0);
        // 10.00 gross less 2.30 tax gives 7.70; the tax is the whole new cumulative value because
        // the change restarted it.
        QCOMPARE(valueOf(report(image, false, 1, 3), "Turnover Tax Group1A", third), QStringLiteral("7.70"));
        QCOMPARE(valueOf(report(image, false, 1, 3), "PTU A", third), QStringLiteral("2.30"));
        QCOMPARE(valueOf(report(image, false, 1, 3), "Currency Name", third), QStringLiteral("EUR"));

        QStringList afterChange = {"||*  *  *  *  *",    "||TOTAL REPORT", "||PERIODIC",
                                   "|03-03-21|03-03-21", "|0003|0003",     "|Turnover Tax Group1A|7.70"};
        afterChange += block;
        afterChange += QStringList({"|PTU A|2.30", "|PTU B|0.00", "|PTU C|0.00", "|Total Tax Groups (PTU)|2.30",
                                    "|Total Turnover Tax Groups (NAL)|10.00"});
        // The last totals heading belongs to the block after the change. The heading of the whole
        // report still spans 0001 to 0003, but these totals cover report 3 alone.
        const int last = int(r.lastIndexOf(QStringLiteral("||*  *  *  *  *")));
        QCOMPARE(r.mid(last, afterChange.size()), afterChange);
    }

    // Reports whose number does not go on from the count are out of
    // sequence: they carry no number, the later of them is no first of the
    // period, and the currency change between them stays in the report.
    void reportsOutOfSequence()
    {
        FmImageBuilder image;
        opening(image);
        // Four reports in a row claim number 1. The count goes on from the first, so the other
        // three are out of sequence.
        add(image, day(1, 1, {100, 0, 0, 0, 0, 0, 0}, {}, 0, 100));
        add(image, day(1, 2, {100, 0, 0, 0, 0, 0, 0}, {}, 0, 200));
        add(image, day(1, 3, {12300, 0, 0, 0, 0, 0, 0}, {2300, 0, 0, 0, 0, 0, 0}, 2300, 12500));
        image.record(21, currency(date(2021, 3, 3, 22, 0), 1, "EUR"));
        add(image, day(1, 4, {1000, 0, 0, 0, 0, 0, 0}, {230, 0, 0, 0, 0, 0, 0}, 230, 1000));
        // The period is asked for by dates, because reports without a number could not be reached
        // by a range of numbers.
        const QDateTime first(QDate(2021, 3, 3), QTime(0, 0), Qt::UTC);
        const QDateTime last(QDate(2021, 3, 4), QTime(0, 0), Qt::UTC);
        const FmReportLines lines = report(image, false, 0, 0, &first, &last);
        const QStringList r = rows(lines);
        // The days are known but no numbered report lies in the period, so both ends of the range
        // read "---".
        QCOMPARE(r.mid(6, 2), QStringList({"|03-03-21|04-03-21", "|---|---"}));
        // The listing shows 0000 for a report without a number, and not the 1 that its record
        // holds.
        QVERIFY(indexOf(r, "|03-03-2021 21:00|0000") > 0);
        const int change = indexOf(r, "|Change Currency|01");
        QVERIFY(change > 0);
        // The block before the change holds the report of 3 March alone: the two earlier ones
        // carry the same number but lie before the period.
        QCOMPARE(from(r, "||*  *  *  *  *", 5),
                 QStringList({"||*  *  *  *  *", "||TOTAL REPORT", "||PERIODIC", "|03-03-21|03-03-21", "|---|---"}));
        QVERIFY(indexOf(r, "||*  *  *  *  *") < change);
        // The last value is the block after the change, 10.00 - 2.30. The first is the report of 3
        // March, 123.00 - 23.00, as the reports before it had no tax.
        QCOMPARE(lastValueOf(lines, "Turnover Tax Group1A"), QStringLiteral("7.70"));
        QCOMPARE(valueOf(lines, "Turnover Tax Group1A"), QStringLiteral("100.00"));
    }

    // A report missing from the memory: a line names it, and the later
    // reports keep their numbers, so a report by numbers or by dates counts
    // them all.
    void missingReportIsNamed_data()
    {
        // Both rows read the same image. By numbers the period starts at report 3; by dates it
        // takes in the whole of March.
        QTest::addColumn<int>("fromZ");
        QTest::addColumn<int>("toZ");
        QTest::addColumn<bool>("byDates");
        QTest::addColumn<QString>("range");
        QTest::newRow("by numbers") << 3 << 6 << false << "|0003|0006";
        QTest::newRow("by dates") << 0 << 0 << true << "|0001|0006";
    }
    void missingReportIsNamed()
    {
        QFETCH(int, fromZ);
        QFETCH(int, toZ);
        QFETCH(bool, byDates);
        FmImageBuilder image;
        opening(image);
        // Numbers 2 and 5 are missing. The amounts 1.00, 2.00, 4.00 and 8.00 double each time, so
        // a sum tells which reports went into it: 15.00 is all four, and 14.00 is all but report
        // 1. With no tax, net equals gross.
        add(image, day(1, 1, {100, 0, 0, 0, 0, 0, 0}, {}, 0, 100));
        add(image, day(3, 2, {200, 0, 0, 0, 0, 0, 0}, {}, 0, 300));
        add(image, day(4, 3, {400, 0, 0, 0, 0, 0, 0}, {}, 0, 700));
        add(image, day(6, 4, {800, 0, 0, 0, 0, 0, 0}, {}, 0, 1500));
        const QDateTime first(QDate(2021, 3, 1), QTime(0, 0), Qt::UTC);
        const QDateTime last(QDate(2021, 3, 31), QTime(0, 0), Qt::UTC);
        const FmReportLines lines =
            report(image, false, fromZ, toZ, byDates ? &first : nullptr, byDates ? &last : nullptr);
        const QStringList r = rows(lines);
        // Row 7 of the full report is the range of numbers, after the title, the tax number, the
        // date, two headings, the installation date and the days.
        QTEST(r.at(7), "range");
        QVERIFY(indexOf(r, "|04-03-2021 21:00|0006") > 0);
        QCOMPARE(lastValueOf(lines, "Turnover Tax Group1A"),
                 byDates ? QStringLiteral("15.00") : QStringLiteral("14.00"));

        // The listing names the missing numbers ahead of the report that follows them.
        const int third = indexOf(r, "|02-03-2021 21:00|0003");
        QVERIFY2(third > 0, qPrintable(r.join(QLatin1Char('\n'))));
        // Two rows for the sale times stand between this line and the report's own row, which puts
        // the gap's line three rows up.
        QCOMPARE(r.at(third - 3), QStringLiteral("|Daily reports missing from the memory|2"));
        // Report 2 is the first gap named, also in the report that starts at 3 and for which the
        // gap lies before the period.
        QCOMPARE(r.filter(QStringLiteral("Daily reports missing")).first(),
                 QStringLiteral("|Daily reports missing from the memory|2"));
        QVERIFY(r.contains(QStringLiteral("|Daily reports missing from the memory|5")));
    }

    // A daily report whose checksum failed holds its number and is named in
    // every kind of report, its figures kept out of the period's sums and
    // given on a damaged side of their own.
    void damagedReportOutOfTheSums_data()
    {
        // Six kinds of report over one image and one list of expected totals: the kind may change
        // the listing, but not what is summed.
        QTest::addColumn<bool>("shortReport");
        QTest::addColumn<int>("fromZ");
        QTest::addColumn<int>("toZ");
        QTest::addColumn<QDateTime>("fromDate");
        QTest::addColumn<QDateTime>("toDate");
        // An invalid date stands for "not given" and becomes a null pointer further down. A first
        // date without a last one asks for the month.
        const QDateTime none;
        const QDateTime first(QDate(2021, 3, 1), QTime(0, 0), Qt::UTC);
        const QDateTime last(QDate(2021, 3, 3), QTime(0, 0), Qt::UTC);
        QTest::newRow("full, by numbers") << false << 1 << 3 << none << none;
        QTest::newRow("short, by numbers") << true << 1 << 3 << none << none;
        QTest::newRow("full, by dates") << false << 0 << 0 << first << last;
        QTest::newRow("short, by dates") << true << 0 << 0 << first << last;
        QTest::newRow("monthly") << false << 0 << 0 << first << none;
        QTest::newRow("short, monthly") << true << 0 << 0 << first << none;
    }
    void damagedReportOutOfTheSums()
    {
        QFETCH(bool, shortReport);
        QFETCH(int, fromZ);
        QFETCH(int, toZ);
        QFETCH(QDateTime, fromDate);
        QFETCH(QDateTime, toDate);
        // A at 23%: gross 1.00, 2.00 and 4.00, cumulative tax 0.23, 0.69 and
        // 1.61; report 2 is damaged, so report 3's tax is 1.61 - 0.23 = 1.38
        // from the last sound report, and report 2's 0.69 - 0.23 = 0.46.
        FmImageBuilder image;
        // Receipts of 10, 5 and 20 show which side a report was counted on: 30 for the sound ones
        // and 5 for the damaged one.
        opening(image);
        Daily d1 = day(1, 1, {100, 0, 0, 0, 0, 0, 0}, {23, 0, 0, 0, 0, 0, 0}, 23, 100);
        d1.receipts = 10;
        add(image, d1);
        Daily damaged = day(2, 2, {200, 0, 0, 0, 0, 0, 0}, {69, 0, 0, 0, 0, 0, 0}, 69, 300);
        damaged.receipts = 5;
        damaged.voids = 1;
        damaged.voidTotal = 30;
        // The daily record is framed by hand, with +1 passed to make its checksum wrong while its
        // fields stay readable. The record after it is a sound one, so the report is closed as
        // usual.
        image.framed(3, int(damaged.payload().size()) + 3, damaged.payload(), +1)
            .record(15, afterDaily(damaged.when, damaged.number));
        Daily d3 = day(3, 3, {400, 0, 0, 0, 0, 0, 0}, {161, 0, 0, 0, 0, 0, 0}, 161, 700);
        d3.receipts = 20;
        add(image, d3);

        CFmHelperPL parser(polishDevice());
        parser.setReportCriteria(shortReport, fromZ, toZ, fromDate.isValid() ? &fromDate : nullptr,
                                 toDate.isValid() ? &toDate : nullptr);
        QByteArray restored = stored(image);
        FmReportLines lines;
        parser.parseImageEx(&restored, nullptr, &lines, false);
        const QStringList r = rows(lines);

        // The comma keeps the filter from matching the totals line, which says "reports,". The
        // damaged report must be named exactly once.
        QCOMPARE(r.filter(QStringLiteral("Damaged daily report,")),
                 QStringList({"|Damaged daily report, left out of the totals|0002"}));
        // Only the full kinds list the daily reports; there the notice has to come before the
        // figures it warns of.
        if (!shortReport)
            QVERIFY(indexOf(r, "|02-03-2021 21:00|0002")
                    > indexOf(r, "|Damaged daily report, left out of the totals|0002"));
        // The sound side is reports 1 and 3: net 0.77 + 2.62 = 3.39, tax 0.23 + 1.38 = 1.61, gross
        // 1.00 + 4.00 = 5.00. The damaged side is report 2: tax 0.46, net 2.00 - 0.46 = 1.54. The
        // 1.38 of report 3 reaches back to report 1 and so covers the 0.46 as well, which means
        // the two tax sides must not be added up. The range still runs from 0001 to 0003.
        const QStringList totals = {
            "||*  *  *  *  *",
            "||TOTAL REPORT",
            "||PERIODIC",
            "|01-03-21|03-03-21",
            "|0001|0003",
            "|Turnover Tax Group1A|3.39",
            "|Turnover Tax Group1B|0.00",
            "|Turnover Tax Group1C|0.00",
            "|Turnover Tax Group1D|0.00",
            "|Turnover Tax Group FreeE|0.00",
            "|PTU A|1.61",
            "|PTU B|0.00",
            "|PTU C|0.00",
            "|Total Tax Groups (PTU)|1.61",
            "|Total Turnover Tax Groups (NAL)|5.00",
            "|CMOS Counter|0",
            "|Prog Changes|0",
            "|Void Count|0",
            "|Void Total|0.00",
            "|Sale Receipts|30",
            "|Damaged daily reports, left out of the totals|1",
            "|Turnover Tax Group1A Damaged|1.54",
            "|Turnover Tax Group1B Damaged|0.00",
            "|Turnover Tax Group1C Damaged|0.00",
            "|Turnover Tax Group1D Damaged|0.00",
            "|Turnover Tax Group FreeE Damaged|0.00",
            "|PTU A Damaged|0.46",
            "|PTU B Damaged|0.00",
            "|PTU C Damaged|0.00",
            "|Total Tax Groups (PTU) Damaged|0.46",
            "|Total Turnover Tax Groups (NAL) Damaged|2.00",
            "|CMOS Counter Damaged|0",
            "|Prog Changes Damaged|0",
            "|Void Count Damaged|1",
            "|Void Total Damaged|0.30",
            "|Sale Receipts Damaged|5",
        };
        QCOMPARE(from(r, totals.first(), int(totals.size())), totals);
        // The report after the damaged one takes its day's tax from the last sound one.
        if (!shortReport)
            QCOMPARE(valueOf(lines, "PTU A", indexOf(r, "|03-03-2021 21:00|0003")), QStringLiteral("1.38"));
    }

    // A damaged report's cumulative tax is no evidence for the next sound
    // report's day: its tax is the difference from the last sound report,
    // whether the damaged ones lie in the period or before it.
    void soundDayTaxFromTheLastSoundReport_data()
    {
        // The last report has number 3 after one damaged report and number 4 after two. A first
        // number of 3 or 4 therefore leaves that report alone in the period, with both the sound
        // and the damaged reports ahead of it.
        QTest::addColumn<int>("damagedReports"); // after report 1, each 0.50 more tax
        QTest::addColumn<int>("fromZ");
        QTest::newRow("one damaged, in the period") << 1 << 1;
        QTest::newRow("one damaged, before the period") << 1 << 3;
        QTest::newRow("two damaged, before the period") << 2 << 4;
        QTest::newRow("two damaged, in the period") << 2 << 1;
    }
    void soundDayTaxFromTheLastSoundReport()
    {
        QFETCH(int, damagedReports);
        QFETCH(int, fromZ);
        // A at 23%: report 1 with cumulative tax 1.00, the damaged ones with
        // 90.00 (a value no sound report follows from), the last with 3.00.
        FmImageBuilder image;
        opening(image);
        add(image, day(1, 1, {1000, 0, 0, 0, 0, 0, 0}, {100, 0, 0, 0, 0, 0, 0}, 100, 1000));
        for (int i = 0; i < damagedReports; ++i) {
            // Each damaged report claims a cumulative 90.00. If it were taken as the base, the
            // last report's tax would be 3.00 - 90.00, a difference no reader could mistake for
            // 2.00.
            const Daily damaged = day(2 + i, 2 + i, {1000, 0, 0, 0, 0, 0, 0}, {9000, 0, 0, 0, 0, 0, 0}, 9000, 2000);
            image.framed(3, int(damaged.payload().size()) + 3, damaged.payload(), +1)
                .record(15, afterDaily(damaged.when, damaged.number));
        }
        // The number doubles as the day of March, so one value fills both places of the row
        // searched for below; a single digit is enough for 3 and 4.
        const int last = 2 + damagedReports;
        add(image, day(last, last, {1000, 0, 0, 0, 0, 0, 0}, {300, 0, 0, 0, 0, 0, 0}, 300, 3000));
        const FmReportLines lines = report(image, false, fromZ, last);
        const QStringList r = rows(lines);
        const QString lastReport = QStringLiteral("|0%1-03-2021 21:00|000%1").arg(last);
        // 3.00 less the 1.00 of report 1 gives 2.00, and 10.00 gross less that gives 8.00 net.
        // Where the period starts at the last report, this needs the tax of report 1 to be
        // remembered from outside the period.
        QCOMPARE(valueOf(lines, "PTU A", indexOf(r, lastReport)), QStringLiteral("2.00"));
        QCOMPARE(valueOf(lines, "Turnover Tax Group1A", indexOf(r, lastReport)), QStringLiteral("8.00"));
        // The period's sound tax: report 1's 1.00 when it is in the period, and the last one's 2.00.
        QCOMPARE(valueOf(lines, "PTU A", indexOf(r, "||TOTAL REPORT")), QString(fromZ == 1 ? "3.00" : "2.00"));
    }

    // A clock set back after the end of the period: the report dated in
    // the period again is shown but neither accounted nor summed.
    void reportAfterTheEndAddsNothing()
    {
        FmImageBuilder image;
        opening(image);
        // In the order of the memory the days are 1, 5 and 2 March. Report 2 lies after the last
        // day asked for and ends the period, so report 3 comes too late although its date fits.
        add(image, day(1, 1, {12300, 0, 0, 0, 0, 0, 0}, {2300, 0, 0, 0, 0, 0, 0}, 2300, 12300));
        add(image, day(2, 5, {12300, 0, 0, 0, 0, 0, 0}, {4600, 0, 0, 0, 0, 0, 0}, 4600, 24600));
        add(image, day(3, 2, {12300, 0, 0, 0, 0, 0, 0}, {6900, 0, 0, 0, 0, 0, 0}, 6900, 36900));
        const QDateTime first(QDate(2021, 3, 1), QTime(0, 0), Qt::UTC);
        const QDateTime last(QDate(2021, 3, 3), QTime(0, 0), Qt::UTC);
        const FmReportLines lines = report(image, false, 0, 0, &first, &last);
        // Report 1 is first and last of the range. Had report 3 been accounted, the range would
        // end at 02-03-21 and 0003, and the sums would be 200.00 and 46.00.
        QCOMPARE(rows(lines).mid(6, 2), QStringList({"|01-03-21|01-03-21", "|0001|0001"}));
        QCOMPARE(lastValueOf(lines, "Turnover Tax Group1A"), QStringLiteral("100.00"));
        QCOMPARE(lastValueOf(lines, "PTU A"), QStringLiteral("23.00"));
        QCOMPARE(lastValueOf(lines, "Total Turnover Tax Groups (NAL)"), QStringLiteral("123.00"));
    }

    // Five-byte dates: the report's own date is five bytes, every later field one byte on.
    void fiveByteDates()
    {
        // One byte each for day, month, two-digit year, hour and minute.
        const auto when = [](int dayOfMonth) { return bytesOf({dayOfMonth, 3, 21, 21, 0}); };
        FmImageBuilder image;
        // The opening records are written out here because opening() makes its dates in the usual
        // form, which a device with five-byte dates would misread.
        image.record(1, initial(bytesOf({4, 1, 21, 9, 0}), "ABC12345678"));
        image.record(5, rates(bytesOf({4, 1, 21, 9, 10}), 1, {2300, 800, 500, 0, 0xFFFE, 0xFFFF, 0xFFFF}));
        Daily d1 = day(1, 1, {12300, 0, 0, 0, 0, 0, 0}, {2300, 0, 0, 0, 0, 0, 0}, 2300, 12300);
        d1.when = when(1);
        Daily d2 = day(2, 2, {24600, 0, 0, 0, 0, 0, 0}, {6900, 0, 0, 0, 0, 0, 0}, 6900, 36900);
        d2.when = when(2);
        d2.receipts = 77;
        add(add(image, d1), d2);
        // The dates do not show their own length, so the parser has to be told through the device
        // facts.
        FmDeviceFacts device = polishDevice();
        device.fiveByteDates = true;
        const FmReportLines lines = report(image, false, 2, 2, nullptr, nullptr, device);
        const QStringList r = rows(lines);
        // The installation date comes from the initial record and the range from the report, so
        // both places read the five bytes correctly.
        QCOMPARE(r.mid(5, 3), QStringList({"|DATA INSTALACJI|04-01-2021", "|02-03-21|02-03-21", "|0002|0002"}));
        QVERIFY(indexOf(r, "|02-03-2021 21:00|0002") > 0);
        // Report 1 is outside the period but still gives the base: 69.00 - 23.00 = 46.00 tax and
        // 246.00 - 46.00 = 200.00 net. The receipts lie behind the date and would be read a byte
        // off if the shift were missed.
        QCOMPARE(lastValueOf(lines, "Turnover Tax Group1A"), QStringLiteral("200.00"));
        QCOMPARE(lastValueOf(lines, "PTU A"), QStringLiteral("46.00"));
        QCOMPARE(lastValueOf(lines, "Sale Receipts"), QStringLiteral("77"));
    }

    // The listing of one daily report as the walk with records shows it.
    void dailyReportListing()
    {
        FmImageBuilder image;
        opening(image);
        Daily d = day(1, 1, {12300, 10800, 0, 0, 5000, 0, 0}, {2300, 800, 0, 0, 0, 0, 0}, 3100, 28100);
        // 70000 does not fit in two bytes. The bytes of 0x01020304 and 0x0102 are all different,
        // so a wrong byte order or a short read would not give 16909060 and 258.
        d.receipts = 70000;
        d.voids = 0x01020304;
        d.progChanges = 0x0102;
        image.record(3, d.payload());
        CFmHelperPL parser(polishDevice());
        // The range 5 to 6 leaves report 1 out, yet the walk with records still lists it: the
        // criteria rule the periodic report, not the listing.
        parser.setReportCriteria(false, 5, 6, nullptr, nullptr);
        QByteArray copy = stored(image);
        FmReportLines lines;
        parser.parseImageEx(&copy, nullptr, &lines, true);
        // The report's number is part of the record name, which is how its first line is found
        // among those of the other records.
        const int at = int(names(lines).indexOf(QStringLiteral("Daily 'Z' report 1")));
        QVERIFY(at > 0);
        QCOMPARE(lines.at(at).tag2, 1);
        QCOMPARE(lines.at(at).date, QDateTime(QDate(2021, 3, 1), QTime(21, 0), Qt::UTC));
        // The listing differs from the periodic one: it has the rates in force without the unused
        // F and G, and C has a tax line for the day but none under the cumulative heading, where
        // its tax is nothing. IL.POZYCJI is 25 here: the 18 lines from the sale times to the
        // receipts, two headings and five rates.
        QCOMPARE(rows(lines.mid(at, 33)),
                 QStringList({"Daily 'Z' report 1|Date|01-03-2021 21:00",
                              "||Vat Number: 5260250995",
                              "||RAPORT FISKALNY DOBOWY",
                              "|Date Begin Sale|01-03-2021 08:00",
                              "|Date End Sale|01-03-2021 20:00",
                              "|01-03-2021 21:00|0001",
                              "|PTU A|23.00%",
                              "|PTU B|8.00%",
                              "|PTU C|5.00%",
                              "|PTU D|0.00%",
                              "|    E|SP.ZW.",
                              "|Turnover Tax Group1A|100.00",
                              "|Turnover Tax Group1B|100.00",
                              "|Turnover Tax Group1C|0.00",
                              "|Turnover Tax Group1D|0.00",
                              "|Turnover Tax Group FreeE|50.00",
                              "|PTU A|23.00",
                              "|PTU B|8.00",
                              "|PTU C|0.00",
                              "|Total Tax Groups (PTU)|31.00",
                              "|Total Turnover Tax Groups (NAL)|281.00",
                              "|CMOS Counter|0",
                              "|Prog Changes|258",
                              "|Void Count|16909060",
                              "|Void Total|0.00",
                              "|Sale Receipts|70000",
                              "|IL.POZYCJI|25",
                              "|Currency Name|",
                              "||* CUMULATIVELY *",
                              "|Total Tax Group A|23.00",
                              "|Total Tax Group B|8.00",
                              "|Total Tax Groups (PTU)|31.00",
                              "|Total Turnover Tax Groups (NAL)|281.00"}));
    }

    // A report alone has its head written before the walk knows it for
    // sure; it reads as the same report after the record lines, whose head
    // is made after the walk, also where the walk proves the head foreseen
    // wrong, and with the time of the end of the walk.
    void reportAloneAsAfterTheRecords_data()
    {
        // Each row is an image and a period for which the head can be guessed before the walk;
        // several of them hold something later in the memory that upsets the guess.
        QTest::addColumn<QByteArray>("image");
        QTest::addColumn<int>("fromZ");
        QTest::addColumn<int>("toZ");
        QTest::addColumn<bool>("byDates");
        QTest::addColumn<bool>("tickingClock");
        // Every day sells the same 123.00 in A, and the cumulative values are multiples of the
        // number, so the reports fit together in the order of their numbers whatever their dates
        // are.
        const auto d = [](int number, int dayOfMonth) {
            return day(number, dayOfMonth, {12300, 0, 0, 0, 0, 0, 0}, {2300 * quint64(number), 0, 0, 0, 0, 0, 0},
                       2300 * quint64(number), 12300 * quint64(number));
        };
        QTest::newRow("as foreseen") << stored(threeDays()) << 2 << 3 << false << false;
        QTest::newRow("the clock moves on") << stored(threeDays()) << 2 << 3 << false << true;
        // The local variable hides the builder of the same name, hence the fmpl:: on the next
        // line.
        FmImageBuilder endOfUse = threeDays();
        endOfUse.record(16, fmpl::endOfUse(date(2021, 3, 4, 10, 0)));
        QTest::newRow("the end of use after the period") << stored(endOfUse) << 1 << 3 << false << false;
        FmImageBuilder vat;
        add(add(opening(vat), d(1, 1)), d(2, 2));
        vat.record(2, taxNumber(date(2021, 3, 2, 22, 0), 2, "1112223334"));
        add(vat, d(3, 3));
        QTest::newRow("a new tax number within the period") << stored(vat) << 1 << 3 << false << false;
        FmImageBuilder back;
        // Days 5, 2 and 6: the first report is not the earliest, so the period's first day is not
        // known until report 2 has been read.
        add(add(add(opening(back), d(1, 5)), d(2, 2)), d(3, 6));
        QTest::newRow("a report dated before the first") << stored(back) << 1 << 3 << false << false;
        FmImageBuilder unclosed;
        opening(unclosed);
        add(unclosed, d(1, 1));
        unclosed.record(3, d(2, 2).payload()); // no record after it to end the period
        add(unclosed, d(1, 3));                // out of sequence, within the dates
        add(unclosed, d(4, 9));
        QTest::newRow("the last numbered report not closed") << stored(unclosed) << 0 << 0 << true << false;
    }
    void reportAloneAsAfterTheRecords()
    {
        QFETCH(QByteArray, image);
        QFETCH(int, fromZ);
        QFETCH(int, toZ);
        QFETCH(bool, byDates);
        QFETCH(bool, tickingClock);
        const QDateTime first(QDate(2021, 3, 1), QTime(0, 0), Qt::UTC);
        const QDateTime last(QDate(2021, 3, 4), QTime(0, 0), Qt::UTC);
        // Each reading of the clock a minute on from the one before.
        const QDateTime now(QDate(2021, 5, 10), QTime(9, 30), Qt::UTC);
        // Counts how often the clock was read, so that the time in the heading can be traced to
        // one reading.
        int readings = 0;
        const auto walk = [&](bool withRecords) {
            // Starting over at 0 gives both walks the same first minute, 09:30.
            readings = 0;
            if (tickingClock)
                setFmClock([&] { return now.addSecs(60 * readings++); });
            CFmHelperPL parser(polishDevice());
            parser.setReportCriteria(false, fromZ, toZ, byDates ? &first : nullptr, byDates ? &last : nullptr);
            // Each walk gets a fresh copy, so the second one starts from the same bytes as the
            // first.
            QByteArray copy = image;
            FmReportLines lines;
            parser.parseImageEx(&copy, nullptr, &lines, withRecords);
            return rows(lines);
        };
        QStringList alone = walk(false);
        const int aloneReadings = readings;
        QStringList withRecords = walk(true);
        // With records the report comes after the listing, so its title is looked for from the
        // end. The search stops at 0, where the check below fails if the title was not found.
        qsizetype at = withRecords.size() - 1;
        while (at > 0 && !withRecords.at(at).startsWith(QLatin1String("Periodical Report from FM|")))
            --at;
        QVERIFY(at > 0);
        withRecords = withRecords.mid(at);
        if (tickingClock) {
            // Readings count from 0, so the last of n readings is n - 1 minutes after 09:30. The
            // title has to carry that one, the time at the end of the walk.
            QCOMPARE(alone.first(),
                     "Periodical Report from FM|Date|10-05-2021 "
                         + now.addSecs(60 * (aloneReadings - 1)).toString("HH:mm"));
            // With a single reading the first would also be the last, and the comparison above
            // would prove nothing.
            QVERIFY(aloneReadings > 1);
            // The two walks may read the clock a different number of times, so their titles can
            // differ in the minute; the rest must still be equal.
            alone.removeFirst();
            withRecords.removeFirst();
        }
        QCOMPARE(alone, withRecords);
        // Two reports that found nothing would be equal as well; the length shows that a real one
        // was compared.
        QVERIFY(alone.size() > 20);
    }

    // Statistics and the report without a walk, as the journal viewer has them.
    void addReportMovesTheRanges()
    {
        // A fresh object has no lists, no groups and no dates. Code that does not go through a
        // walk has to create what it needs.
        FmPeriodStatsPL stats;
        QCOMPARE(stats.reportMode, 1);
        QVERIFY(!stats.periodLines && !stats.hasTaxGroups() && !stats.firstDate.isValid());
        stats.fromZ = 10;
        stats.toZ = 20;
        const QDateTime morning(QDate(2021, 3, 1), QTime(8, 0), Qt::UTC);
        const QDateTime evening(QDate(2021, 3, 1), QTime(20, 0), Qt::UTC);
        // During the pre-scan a report lowers the start of the range, 10 to 3, and opens the
        // block, but the period's own first number stays 0.
        stats.prescanning = true;
        stats.addReport(3, morning);
        QCOMPARE(stats.firstZ, 0);
        QCOMPARE(stats.fromZ, 3);
        QCOMPARE(stats.blockFirstZ, 3);
        stats.prescanning = false;
        // Numbers 5 and 4 come in falling order: the first number becomes the lowest, 4, and the
        // last stays at 5. The end of the range asked for is still 20.
        stats.addReport(5, morning);
        stats.addReport(4, evening);
        // A number of 0 must not count as the lowest, or the period would start at 0.
        stats.addReport(0, evening); // out of sequence: no number
        QCOMPARE(stats.firstZ, 4);
        QCOMPARE(stats.lastZ, 5);
        // The block still starts at 3 from the pre-scan, lower than both later numbers.
        QCOMPARE(stats.blockFirstZ, 3);
        QCOMPARE(stats.toZ, 20);
        QCOMPARE(stats.firstDate, morning);
        QCOMPARE(stats.lastDate, evening);
        stats.cmosResetCount = 12;
        stats.saleReceipts = 7;
        // A reset clears the block and its sums for the next currency, but keeps the period's
        // range and the count of CMOS resets, which hold for the whole report.
        stats.reset(7);
        QCOMPARE(stats.blockFirstZ, 0);
        QVERIFY(!stats.blockLastDate.isValid());
        QCOMPARE(stats.firstZ, 4);
        QCOMPARE(stats.saleReceipts, qint64(0));
        QCOMPARE(stats.cmosResetCount, 12);
    }

    void nonFiscalBanner_data()
    {
        // A 32-character printer line still gives the 42-character banner; 43 and 48 are used as
        // they are. With 43 the spaces come out even, 15 on each side, and with 48 they are 17 and
        // 18.
        QTest::addColumn<int>("printerLine");
        QTest::addColumn<int>("width");
        QTest::newRow("32 gives 42") << 32 << 42;
        QTest::newRow("48") << 48 << 48;
        QTest::newRow("43") << 43 << 43;
    }
    void nonFiscalBanner()
    {
        QFETCH(int, printerLine);
        QFETCH(int, width);
        const FmDeviceFacts device = polishDevice(printerLine);
        // Twelve characters, so that the cut to the last ten shows at the end of the report.
        const FmReportOwnerPL owner{device, 7, QStringLiteral("ABCDEFGHIJKL")};
        FmPeriodStatsPL stats;
        stats.shortReport = true;
        // One report is enough for a period; the report is built from it without a parser and
        // without createLists().
        stats.addReport(1, QDateTime(QDate(2021, 3, 1), QTime(8, 0), Qt::UTC));
        FmReportLines lines;
        QVERIFY(stats.buildPeriodReport(owner, &lines, QStringLiteral("Periodical Report from EJT"), false));
        QCOMPARE(lines.first().recordName, QStringLiteral("Periodical Report from EJT"));
        const QString banner = lines.at(2).value;
        QCOMPARE(banner.size(), width);
        QCOMPARE(lines.at(lines.size() - 2).value, banner);
        // The banner starts and ends with "#", so trimming takes nothing off.
        QCOMPARE(banner.trimmed(), banner);
        // One place for the "#", then half of the spaces rounded down: for 42 that is 1 + 29 / 2 =
        // 15.
        QCOMPARE(banner.indexOf(QStringLiteral("NIEFISKALNY")), 1 + (width - 13) / 2);
        QCOMPARE(lines.last().value, QStringLiteral("CDEFGHIJKL"));
        // Without an installation date the line is left out rather than shown as "---".
        QCOMPARE(indexOf(rows(lines), "|DATA INSTALACJI|---"), -1);
    }

    void totalsOfGroups()
    {
        const FmDeviceFacts device = polishDevice();
        FmPeriodStatsPL stats;
        stats.createTaxGroups(7);
        // Group A has no tax but a changed rate, which alone is enough to give it a line. D to G
        // have neither and get none.
        stats.taxGroups[0].rateChangedInPeriod = true; // no tax, rate changed: 0.00 and "+"
        stats.taxGroups[1].taxAmount = 2.5;
        FmPeriodStatsPL::addAmount(stats.taxGroups[1].taxAmount, 0.1);
        // The exempt turnover starts at -1 for "no data". The first amount has to replace it, not
        // add to it: the result is 0.30 and not -0.70.
        FmPeriodStatsPL::addAmount(stats.taxGroups[2].exemptTurnover, 0.1); // from "no data"
        FmPeriodStatsPL::addAmount(stats.taxGroups[2].exemptTurnover, 0.2);
        FmReportLines lines;
        stats.buildTotals({device, 7}, &lines);
        // C appears as a "Free" group because it has exempt turnover. The tax total stays 0.00
        // beside B's 2.60, as it is a sum of its own and not added up from the groups. With no
        // report added, both ranges read "---".
        QCOMPARE(
            rows(lines),
            QStringList({"||*  *  *  *  *", "||TOTAL REPORT", "||PERIODIC", "|---|---", "|---|---",
                         "|Turnover Tax Group FreeC|0.30", "|PTU A+|0.00", "|PTU B|2.60",
                         "|Total Tax Groups (PTU)|0.00", "|Total Turnover Tax Groups (NAL)|0.00", "|CMOS Counter|0",
                         "|Prog Changes|0", "|Void Count|0", "|Void Total|0.00", "|Sale Receipts|0"}));
    }

    // A long period sums without drift, and shows no "-0.00".
    void amountsOnTheGrid()
    {
        // Starts from -1, the mark for "no data", so the first cent replaces it. 0.01 has no exact
        // binary form, and plain adding would gather an error over 100000 steps; the sum must
        // still read 1000.00.
        double sum = -1.0;
        for (int i = 0; i < 100000; ++i)
            FmPeriodStatsPL::addAmount(sum, 0.01);
        QCOMPARE(fmAmountText(sum), QStringLiteral("1000.00"));
        // The amount rounds to zero and must lose its sign with it, while -12.344 keeps its sign
        // and is rounded to two decimals.
        QCOMPARE(fmAmountText(-0.0000001), QStringLiteral("0.00"));
        QCOMPARE(fmAmountText(-12.344), QStringLiteral("-12.34"));
        QCOMPARE(fmZNumberText(7), QStringLiteral("0007"));
    }
};

// As in the record tests, QCoreApplication is enough, and the .moc file comes after the class that
// needs it.
QTEST_GUILESS_MAIN(TestPolishReport)
#include "tst_report_pl.moc"
