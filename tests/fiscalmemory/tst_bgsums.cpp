// The Bulgarian sums on hand-built images: sound and damaged turnover and
// payments, the Initial Record that clears them, records recovered from
// passed-over bytes, the refund groups, the currency changeover and its
// total report in BGN, the walk's cells and a walk of 16 MiB.
#include "bgtest.h"

#include "fiscalmemory/fmparsers.h"
#include "fiscalmemory/fmwalker.h"

#include <QTest>
#include <QTranslator>

using namespace bgtest;

namespace {
// An extended Z report short enough for a 107-byte cell: the turnover of
// eight groups and one payment in cash.
QByteArray cashReport(int hours, int number, const QList<qint64> &turnover, qint64 cash)
{
    Closing c;
    c.mask = 0x0020;
    c.payments = {amount5(cash)};
    return extendedReport(at(hours), number, turnover, c, false);
}

// A record date as the device writes it: four bytes of seconds, or day,
// month, year from 2000, hour and minute.
QByteArray dateBytes(int hours, bool fiveByteDates)
{
    if (!fiveByteDates)
        return date4(at(hours));
    const QDateTime t = QDateTime::fromSecsSinceEpoch(at(hours), Qt::UTC);
    return fmbytes::date5(t.date().year(), t.date().month(), t.date().day(), t.time().hour(), t.time().minute());
}

// The Initial Record and the daily Z report of the record tables, in either
// date width: date, FD and FM numbers, version; date, number, two decimal
// places, eight turnover amounts, Bon number, two bytes, EJT number.
QByteArray initialOf(int hours, bool fiveByteDates)
{
    return dateBytes(hours, fiveByteDates) + "FD000001" + "FM000001" + char(1);
}
QByteArray dailyOf(int hours, int number, const QList<qint64> &turnover, bool fiveByteDates)
{
    QByteArray p = dateBytes(hours, fiveByteDates) + le(quint64(number), 2) + char(2);
    for (int i = 0; i < 8; ++i)
        p += amount5(i < turnover.size() ? turnover.at(i) : 0);
    return p + le(7, 4) + le(0, 2) + le(1, 2);
}

// The numbers in the headings of the daily reports that are out of sequence.
QStringList flaggedReports(const FmReportLines &lines)
{
    QStringList out;
    for (const QString &l : shown(lines))
        if (l.startsWith("Daily 'Z' report ") && l.contains('?'))
            out << l.mid(17, l.indexOf(" | ") - 17).trimmed();
    return out;
}

// Answers every report; stops the walk after the report given.
class Progress : public FmWalkProgress
{
public:
    int stopAfter = 0;
    int reports = 0;
    int intervalMs() const override { return 20; }
    bool walked(qint64, qint64) override { return stopAfter == 0 || ++reports < stopAfter; }
};

class Translator : public QTranslator
{
public:
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        const QByteArray key = QByteArray(context) + '/' + source;
        if (key == "CFmHelperBG/TOTAL REPORT")
            return QStringLiteral("ОБЩ ОТЧЕТ");
        if (key == "QObject/'CACHE'")
            return QStringLiteral("'В БРОЙ'");
        if (key == "QObject/ IN EURO")
            return QStringLiteral(" В ЕВРО");
        if (key == "CFmHelper/Total Turnover")
            return QStringLiteral("wrong context");
        return QString();
    }
    bool isEmpty() const override { return false; }
};
}

class TestBulgarianSums : public QObject
{
    Q_OBJECT

private slots:
    // Sound reports add to the sums; a wrong checksum, a gap in the
    // numbering or a negative amount go to the damaged sums. The total
    // report lists every group the reports fill, whatever the device's count.
    void soundAndDamagedTurnover_data()
    {
        QTest::addColumn<int>("taxes");
        QTest::addColumn<QStringList>("groupLines");
        const QStringList eight = {
            "TOTAL REPORT |  | ",
            " | Amount Turnover Tax Group А | 100.00",
            " | Amount Turnover Tax Group Б | 0.00",
            " | Amount Turnover Tax Group Б Damaged | 5.00",
            " | Amount Turnover Tax Group В | 0.00",
            " | Amount Turnover Tax Group Г | 0.00",
            " | Amount Turnover Tax Group Д | 20.00",
            " | Amount Turnover Tax Group Ж Damaged | 7.00",
            " | Sum Payment 'CACHE' | 120.00",
        };
        QTest::newRow("eight tax groups") << 8 << eight;
        QTest::newRow("four: groups past the fourth are still listed")
            << 4 << QStringList({eight[0], eight[1], eight[2], eight[3], eight[6], eight[7], eight[8]});
        QTest::newRow("forty: no group past the records'") << 40 << eight;
    }
    void soundAndDamagedTurnover()
    {
        QFETCH(int, taxes);
        QFETCH(QStringList, groupLines);
        CellImage image(107);
        image.record(1, initial(0));
        image.record(3, zReport(at(1), 1, groups({8000, 0, 0, 0, 2000})));
        image.record(3, zReport(at(2), 2, groups({0, 500})), 1);             // wrong checksum
        image.record(3, zReport(at(3), 2, groups({0, 0, -300})));            // negative: damaged, not listed
        image.record(3, zReport(at(4), 5, groups({0, 0, 0, 0, 0, 0, 700}))); // gap
        image.record(20, cashReport(5, 4, groups({2000}), 12000));

        CFmHelperBG parser(device(false, taxes));
        const FmReportLines lines = walk(parser, image.hex());
        QCOMPARE(totalReport(lines), groupLines);
        QCOMPARE(parser.sums().turnoverSums[0], 100.0);
        QCOMPARE(parser.sums().turnoverSums[4], 20.0);
        QCOMPARE(parser.sums().damagedTurnoverSums[1], 5.0);
        QCOMPARE(parser.sums().damagedTurnoverSums[2], -3.0);
        QCOMPARE(parser.sums().damagedTurnoverSums[6], 7.0);
        QCOMPARE(parser.sums().paymentSums[0], 120.0);
        QCOMPARE(parser.state().lastZNumber(), 4);

        const QStringList all = shown(lines);
        const qsizetype bad = all.indexOf("Daily 'Z' report 2 | Date | " + dateText(2));
        QVERIFY(bad > 0);
        QVERIFY(all.mid(bad).contains("Record With Wrong CRC | Read: EC Calculated: EB | "));
        QVERIFY(all.contains("Daily 'Z' report " + QString("5 (3?)").leftJustified(40) + " | Date | " + dateText(4)));
    }

    // A turnover field with a character that is no hex digit: a byte of its
    // magnitude counts as 0, a sign byte leaves the entry out; the other
    // entries read as they stand, and so do those before a payload cut short.
    void turnoverWithCharactersThatAreNoHex_data()
    {
        QTest::addColumn<int>("at");
        QTest::addColumn<int>("cutAt");
        QTest::addColumn<QStringList>("turnover");
        QTest::addColumn<double>("groupB");
        const QString a = QStringLiteral(" | Turnover Tax Group А | 10.00");
        const QString b = QStringLiteral(" | Turnover Tax Group Б | 20.00");
        // Characters 14 on: eight entries of ten characters, B's from 24, C's from 34.
        QTest::newRow("all hex") << -1 << -1 << QStringList({a, b}) << 20.0;
        QTest::newRow("B's low byte") << 24 << -1 << QStringList({a, " | Turnover Tax Group Б | 17.92"}) << 17.92;
        QTest::newRow("B's sign byte") << 32 << -1 << QStringList({a}) << 0.0;
        QTest::newRow("C's low byte, C empty") << 34 << -1 << QStringList({a, b}) << 20.0;
        QTest::newRow("the last entry's sign byte") << 92 << -1 << QStringList({a, b}) << 20.0;
        QTest::newRow("cut in C") << -1 << 39 << QStringList({a, b}) << 20.0;
        QTest::newRow("cut in C, B's low byte")
            << 24 << 39 << QStringList({a, " | Turnover Tax Group Б | 17.92"}) << 17.92;
    }
    void turnoverWithCharactersThatAreNoHex()
    {
        QFETCH(int, at);
        QFETCH(int, cutAt);
        QFETCH(QStringList, turnover);
        QFETCH(double, groupB);
        QByteArray hex = zReport(bgtest::at(1), 1, groups({1000, 2000})).toHex().toUpper();
        if (at >= 0)
            hex[at] = 'G';
        if (cutAt >= 0)
            hex.truncate(cutAt);
        CFmHelperBG parser(device(false));
        FmReportLines lines;
        FmParserTestAccess::state(parser).setChecksumOk(true);
        parser.parseRecord(QByteArray(), hex, nullptr, &lines, 3, true, 0);
        const QStringList all = shown(lines);
        QStringList shownTurnover;
        for (const QString &line : all)
            if (line.contains(QLatin1String("Turnover Tax Group")))
                shownTurnover.append(line);
        QCOMPARE(shownTurnover, turnover);
        QCOMPARE(parser.sums().turnoverSums[0], 10.0);
        QCOMPARE(parser.sums().turnoverSums[1], groupB);
        for (size_t i = 2; i < parser.sums().turnoverSums.size(); ++i)
            QCOMPARE(parser.sums().turnoverSums[i], 0.0);
    }

    // A damaged last report before erased memory goes to the damaged sums;
    // an erased cell between reports makes no record.
    void damagedLastReportBeforeErasedMemory()
    {
        CellImage image(107);
        image.record(1, initial(0));
        image.record(3, zReport(at(1), 1, groups({1000})));
        image.raw(QByteArray(107, '\xFF'));
        image.record(3, zReport(at(2), 2, groups({2000})));
        image.record(3, zReport(at(3), 3, groups({0, 400})), 1);
        for (int i = 0; i < 30; ++i)
            image.raw(QByteArray(107, '\xFF'));
        CFmHelperBG parser(device());
        const FmReportLines lines = walk(parser, image.hex());
        const QStringList all = shown(lines);
        QCOMPARE(parser.sums().turnoverSums[0], 30.0);
        QCOMPARE(parser.sums().damagedTurnoverSums[1], 4.0);
        QVERIFY(all.contains("Daily 'Z' report 3 | Date | " + dateText(3)));
        QCOMPARE(all.filter("Daily 'Z' report").size(), 3);
        QVERIFY2(!all.join('\n').contains("2106"), qPrintable(all.join('\n')));
        QVERIFY(!all.join('\n').contains("Unrecognized Data"));
        QVERIFY(totalReport(lines).contains(" | Amount Turnover Tax Group Б Damaged | 4.00"));
    }

    // A gap or one damaged report flags the reports around it; the sound
    // reports after it count as sound again.
    void sequenceResynchronises_data()
    {
        QTest::addColumn<QList<int>>("numbers");
        QTest::addColumn<int>("damaged"); // index of the report with a wrong checksum, or -1
        QTest::addColumn<QStringList>("flagged");
        QTest::addColumn<double>("sound");
        QTest::addColumn<double>("damagedSum");
        QTest::newRow("a gap") << QList<int>{1, 2, 4, 5, 6} << -1 << QStringList{"4 (3?)"} << 22.0 << 3.0;
        QTest::newRow("a damaged report in its place")
            << QList<int>{1, 2, 3, 4, 5} << 2 << QStringList() << 22.0 << 3.0;
        // Its number is no evidence: it holds its place whatever it reads.
        QTest::newRow("a damaged report whose number is lost")
            << QList<int>{1, 2, 3 ^ 0x100, 4, 5} << 2 << QStringList() << 22.0 << 3.0;
        // Far off the count: no report at all, so it adds to no sum.
        QTest::newRow("a damaged report numbered far off")
            << QList<int>{1, 2, 900, 4, 5} << 2 << QStringList{"4 (3?)"} << 18.0 << 4.0;
        QTest::newRow("a number far ahead")
            << QList<int>{1, 2, 35047, 4, 5} << -1 << QStringList{"35047 (3?)", "4 (35048?)"} << 18.0 << 7.0;
    }
    void sequenceResynchronises()
    {
        QFETCH(QList<int>, numbers);
        QFETCH(int, damaged);
        QFETCH(QStringList, flagged);
        CellImage image(107);
        image.record(1, initial(0));
        for (int i = 0; i < numbers.size(); ++i) {
            // Report i holds i + 1 in group А (10.00 more in the last one).
            const qint64 amount = 100 * (i + 1) + (i + 1 == numbers.size() ? 1000 : 0);
            image.record(3, zReport(at(1 + i), numbers.at(i), groups({amount})), i == damaged ? 1 : 0);
        }
        CFmHelperBG parser(device());
        const FmReportLines lines = walk(parser, image.hex());
        QStringList seen;
        for (const QString &l : shown(lines))
            if (l.startsWith("Daily 'Z' report ") && l.contains('?'))
                seen << l.mid(17, l.indexOf(" | ") - 17).trimmed();
        QCOMPARE(seen, flagged);
        QTEST(parser.sums().turnoverSums[0], "sound");
        QTEST(parser.sums().damagedTurnoverSums[0], "damagedSum");
        QCOMPARE(parser.state().lastZNumber(), numbers.last());
    }

    // A run of damaged reports, however long, keeps the sound reports after
    // it in sequence and sound: their turnover is the sound total, the run's
    // the damaged one. A gap after the run flags the one report after it.
    void damagedRunKeepsLaterReportsSound_data()
    {
        QTest::addColumn<int>("run");
        QTest::addColumn<bool>("fiveByteDates");
        QTest::addColumn<int>("gap"); // numbers missing after the run
        QTest::addColumn<QStringList>("flagged");
        for (const bool five : {false, true}) {
            const char *dates = five ? "five-byte dates" : "four-byte dates";
            for (const int run : {1, 2, 3, 5})
                QTest::addRow("%d damaged, %s", run, dates) << run << five << 0 << QStringList();
            QTest::addRow("2 damaged, then a gap, %s", dates) << 2 << five << 1 << QStringList{"6 (5?)"};
        }
    }
    void damagedRunKeepsLaterReportsSound()
    {
        QFETCH(int, run);
        QFETCH(bool, fiveByteDates);
        QFETCH(int, gap);
        QFETCH(QStringList, flagged);
        // Sound reports 1 and 2 (10.00 and 20.00 in group А), the run (1.00
        // each in group Б), then two sound reports (40.00 and 80.00 in А).
        CellImage image(107);
        image.record(1, initialOf(0, fiveByteDates));
        image.record(3, dailyOf(1, 1, {1000}, fiveByteDates));
        image.record(3, dailyOf(2, 2, {2000}, fiveByteDates));
        for (int i = 0; i < run; ++i)
            image.record(3, dailyOf(3 + i, 3 + i, {0, 100}, fiveByteDates), 1);
        image.record(3, dailyOf(3 + run, 3 + run + gap, {4000}, fiveByteDates));
        image.record(3, dailyOf(4 + run, 4 + run + gap, {8000}, fiveByteDates));

        CFmHelperBG parser(device(false, 8, fiveByteDates));
        const FmReportLines lines = walk(parser, image.hex());
        const QStringList all = shown(lines);
        QCOMPARE(all.filter(QRegularExpression("^Daily 'Z' report ")).size(), 4 + run);
        QCOMPARE(all.filter(QRegularExpression("^Record With Wrong CRC")).size(), run);
        QVERIFY(all.filter(QRegularExpression("^Unrecognized Data")).isEmpty());
        QCOMPARE(flaggedReports(lines), flagged);
        const double lastTwo = gap ? 80.0 : 120.0;
        QCOMPARE(totalReport(lines).mid(1, 3),
                 QStringList({" | Amount Turnover Tax Group А | " + QString::number(30.0 + lastTwo, 'f', 2),
                              gap ? QString(" | Amount Turnover Tax Group А Damaged | 40.00")
                                  : QString(" | Amount Turnover Tax Group Б | 0.00"),
                              gap ? QString(" | Amount Turnover Tax Group Б | 0.00")
                                  : " | Amount Turnover Tax Group Б Damaged | " + QString::number(run, 'f', 2)}));
        QCOMPARE(parser.state().lastZNumber(), 4 + run + gap);
    }

    // A sound report is judged by the date of the sound record before it: a
    // damaged report dated later (but within the memory's span) just before
    // it neither flags it nor moves its amounts.
    void damagedDateIsNoEvidence_data()
    {
        QTest::addColumn<bool>("fiveByteDates");
        QTest::addColumn<int>("run");
        QTest::addColumn<int>("checksumDelta"); // of the reports dated later
        QTest::addColumn<bool>("flagged");
        for (const bool five : {false, true}) {
            const char *dates = five ? "five-byte dates" : "four-byte dates";
            QTest::addRow("one damaged, %s", dates) << five << 1 << 1 << false;
            QTest::addRow("two damaged, %s", dates) << five << 2 << 1 << false;
            QTest::addRow("one sound, %s", dates) << five << 1 << 0 << true;
        }
    }
    void damagedDateIsNoEvidence()
    {
        QFETCH(bool, fiveByteDates);
        QFETCH(int, run);
        QFETCH(int, checksumDelta);
        QFETCH(bool, flagged);
        // Report 1 at 01:00, then the reports dated 11:00 the next day, then
        // report 2 + run at 20:00 of the first day: 15 hours before them.
        CellImage image(107);
        image.record(1, initialOf(0, fiveByteDates));
        image.record(3, dailyOf(1, 1, {1000}, fiveByteDates));
        for (int i = 0; i < run; ++i)
            image.record(3, dailyOf(35, 2 + i, {0, 100}, fiveByteDates), checksumDelta);
        image.record(3, dailyOf(20, 2 + run, {4000}, fiveByteDates));

        CFmHelperBG parser(device(false, 8, fiveByteDates));
        const FmReportLines lines = walk(parser, image.hex());
        const QStringList all = shown(lines);
        const QString heading = QStringLiteral("Daily 'Z' report %1 | Date | %2").arg(2 + run).arg(dateText(20));
        const qsizetype last = all.indexOf(heading);
        QVERIFY2(last > 0, qPrintable(all.join('\n')));
        QCOMPARE(all.at(last + 1) == " | The date is before the date of the previous document | " + dateText(20),
                 flagged);
        QCOMPARE(all.filter("The date is before").size(), flagged ? 1 : 0);
        QVERIFY(flaggedReports(lines).isEmpty());
        QCOMPARE(totalReport(lines).at(1),
                 QString(" | Amount Turnover Tax Group А | %1").arg(flagged ? "10.00" : "50.00"));
        QCOMPARE(parser.sums().damagedTurnoverSums[0], flagged ? 40.0 : 0.0);
    }

    // An Initial Record with a right checksum clears every sum; one whose
    // checksum is wrong clears none, whether the walk accepts it in its
    // place or recovers it later from the bytes it passed over.
    void initialRecordClears_data()
    {
        QTest::addColumn<int>("checksumDelta");
        QTest::addColumn<bool>("recovered");
        QTest::addColumn<double>("sound");
        QTest::addColumn<double>("refund");
        QTest::newRow("right checksum") << 0 << false << 5.0 << 1.0;
        QTest::newRow("wrong checksum, in its place") << 1 << false << 15.0 << 3.0;
        QTest::newRow("wrong checksum, recovered") << 1 << true << 15.0 << 3.0;
    }
    void initialRecordClears()
    {
        QFETCH(int, checksumDelta);
        QFETCH(bool, recovered);
        QFETCH(double, sound);
        QFETCH(double, refund);
        CellImage image(142);
        image.record(1, initial(0));
        QList<qint64> first = groups({1000}, true);
        first[8] = 200;
        image.record(3, zReport(at(1), 1, first));
        image.record(1, initial(2, "FD000002"), checksumDelta);
        if (recovered)
            image.raw(QByteArray(142, '\xFF')); // the record's successor is no record
        QList<qint64> second = groups({500}, true);
        second[8] = 100;
        image.record(3, zReport(at(3), 2, second));
        image.record(3, zReport(at(4), 3, groups({}, true)));

        CFmHelperBG parser(device(true));
        const FmReportLines lines = walk(parser, image.hex());
        QCOMPARE(parser.sums().turnoverSums[0], sound);
        QCOMPARE(parser.sums().turnoverSums[8], refund);
        // The number comes from the record with the right checksum only.
        QCOMPARE(parser.state().fdNumber(), checksumDelta ? QString("FD000001") : QString("FD000002"));
        QVERIFY(shown(lines).contains("Initial Record | Date | " + dateText(2)));
    }

    // A Z report recovered from passed-over bytes is judged by its own
    // checksum, not by the record that ended the stretch.
    void recoveredReportIsDamaged()
    {
        CellImage image(107);
        image.record(1, initial(0));
        image.record(3, zReport(at(1), 1, groups({1000})));
        image.record(3, zReport(at(2), 2, groups({0, 0, 400})), 2);
        image.raw(QByteArray(107, '\xFF'));
        image.record(3, zReport(at(3), 2, groups({300})));

        CFmHelperBG parser(device());
        const FmReportLines lines = walk(parser, image.hex());
        QCOMPARE(parser.sums().turnoverSums[0], 13.0);
        QCOMPARE(parser.sums().turnoverSums[2], 0.0);
        QCOMPARE(parser.sums().damagedTurnoverSums[2], 4.0);
        QCOMPARE(parser.state().lastZNumber(), 2);
        const QStringList all = shown(lines);
        const qsizetype damaged = all.indexOf(" | Turnover Tax Group В | 4.00");
        QVERIFY(damaged > 0);
        QVERIFY(all.at(damaged + 3).startsWith("Record With Wrong CRC"));
        QCOMPARE(totalReport(lines).mid(1, 3),
                 QStringList({" | Amount Turnover Tax Group А | 13.00", " | Amount Turnover Tax Group Б | 0.00",
                              " | Amount Turnover Tax Group В | 0.00"}));
        QVERIFY(totalReport(lines).contains(" | Amount Turnover Tax Group В Damaged | 4.00"));
    }

    // A damaged candidate whose date or number cannot be is passed-over
    // data: it shows as such and goes into no sum, sound or damaged.
    void impossibleDamagedReportIsNoReport_data()
    {
        QTest::addColumn<quint32>("date");
        QTest::addColumn<int>("number");
        QTest::addColumn<double>("damagedSum");
        QTest::newRow("in the memory's span and sequence") << at(2) << 2 << 4.0;
        QTest::newRow("dated 1970") << quint32(86400 * 40) << 2 << 0.0;
        QTest::newRow("dated twenty years after the reports around it") << at(24 * 365 * 20) << 2 << 0.0;
        QTest::newRow("numbered far off the count") << at(2) << 35047 << 0.0;
    }
    void impossibleDamagedReportIsNoReport()
    {
        QFETCH(quint32, date);
        QFETCH(int, number);
        CellImage image(107);
        image.record(1, initial(0));
        image.record(3, zReport(at(1), 1, groups({1000})));
        image.record(3, zReport(date, number, groups({0, 400})), 2);
        image.raw(QByteArray(107, '\xFF'));
        image.record(3, zReport(at(3), 2, groups({300})));

        CFmHelperBG parser(device());
        const FmReportLines lines = walk(parser, image.hex());
        QCOMPARE(parser.sums().turnoverSums[0], 13.0);
        QCOMPARE(parser.sums().turnoverSums[1], 0.0);
        QTEST(parser.sums().damagedTurnoverSums[1], "damagedSum");
        const QString all = shown(lines).join('\n');
        const bool decoded = parser.sums().damagedTurnoverSums[1] > 0;
        QCOMPARE(all.count("Daily 'Z' report"), decoded ? 3 : 2);
        QCOMPARE(all.contains("Record With Wrong CRC"), decoded);
        QCOMPARE(all.contains("Unrecognized Data"), !decoded);
        QVERIFY(!all.contains("35047"));
        QVERIFY(!all.contains("1970"));
    }

    // With refund groups the reports fill 16 entries: all of them are
    // converted at the changeover and listed when they hold turnover.
    void refundGroupsAreConvertedAndListed()
    {
        CellImage image(142);
        image.record(1, initial(0));
        QList<qint64> t = groups({10000, 0, 0, 0, 5000}, true);
        t[8] = 195583; // 1955.83 of refunds in group А
        t[12] = 2000;
        image.record(3, zReport(at(1), 1, t));
        image.record(22, currency(2, 0));
        image.record(22, currency(3, 2));

        CFmHelperBG parser(device(true, 4));
        const FmReportLines lines = walk(parser, image.hex());
        QCOMPARE(parser.sums().turnoverSums[8], 1000.0);
        QCOMPARE(parser.sums().turnoverSums[12], 10.22584);
        QCOMPARE(totalReport(lines),
                 QStringList({
                     "TOTAL REPORT IN EURO |  | ",
                     " | Amount Turnover Tax Group А | 51.13",
                     " | Amount Turnover Tax Group Б | 0.00",
                     " | Amount Turnover Tax Group Д | 25.56",
                     " | Amount Turnover Tax Group А refund | 1000.00",
                     " | Amount Turnover Tax Group Д refund | 10.23",
                 }));
    }

    // Zone 0, then zone 2: the sums so far as a report in BGN ahead of the
    // record's own lines, then everything in EURO.
    void changeoverReportsInBgnThenConverts()
    {
        CellImage image(107);
        image.record(1, initial(0));
        image.record(20, cashReport(1, 1, groups({10000}), 10000));
        image.record(22, currency(2, 0));
        image.record(22, currency(3, 2));
        image.record(3, zReport(at(4), 2, groups({1000})));

        CFmHelperBG parser(device());
        const FmReportLines lines = walk(parser, image.hex());
        const QStringList all = shown(lines);
        const qsizetype bgn = all.indexOf("TOTAL REPORT IN BGN |  | ");
        QVERIFY(bgn > 0);
        QCOMPARE(all.mid(bgn, 11),
                 QStringList({
                     "TOTAL REPORT IN BGN |  | ",
                     " | Amount Turnover Tax Group А | 100.00",
                     " | Amount Turnover Tax Group Б | 0.00",
                     " | Amount Turnover Tax Group В | 0.00",
                     " | Amount Turnover Tax Group Г | 0.00",
                     " | Sum Payment 'CACHE' | 100.00",
                     "record 'Change currency parameter' | Date | " + dateText(3),
                     " | Description of the current currency parameter | ",
                     " |  | Zone 2 - payments only in EURO and prints totals in BGN (1)",
                     " | Currency exchange rate | 1.95583",
                     "Daily 'Z' report 2 | Date | " + dateText(4),
                 }));
        QCOMPARE(parser.sums().turnoverSums[0], 51.12919 + 10.0);
        QCOMPARE(parser.sums().paymentSums[0], 51.12919);
        QCOMPARE(totalReport(lines).mid(0, 2),
                 QStringList({"TOTAL REPORT IN EURO |  | ", " | Amount Turnover Tax Group А | 61.13"}));
        QCOMPARE(totalReport(lines).last(), QString(" | Sum Payment 'CACHE' | 51.13"));
        QCOMPARE(all.count("TOTAL REPORT IN BGN |  | "), 1);
    }

    // The zone only rises, and only a move from a BGN zone to a EURO zone converts.
    void zoneSequence_data()
    {
        QTest::addColumn<QList<int>>("zones");
        QTest::addColumn<int>("zone");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("changeovers");
        QTest::addColumn<QString>("groupA");
        QTest::newRow("no currency record") << QList<int>() << 5 << "TOTAL REPORT" << 0 << "100.00";
        QTest::newRow("0, 2") << QList<int>{0, 2} << 2 << "TOTAL REPORT IN EURO" << 1 << "51.13";
        QTest::newRow("0, 2, 4: once") << QList<int>{0, 2, 4} << 4 << "TOTAL REPORT IN EURO" << 1 << "51.13";
        QTest::newRow("0, 1") << QList<int>{0, 1} << 1 << "TOTAL REPORT IN BGN" << 0 << "100.00";
        QTest::newRow("1, 0: stays 1") << QList<int>{1, 0} << 1 << "TOTAL REPORT IN BGN" << 0 << "100.00";
        QTest::newRow("3 first: nothing converted") << QList<int>{3} << 3 << "TOTAL REPORT IN EURO" << 0 << "100.00";
        QTest::newRow("0, 7, 2") << QList<int>{0, 7, 2} << 7 << "TOTAL REPORT IN BGN" << 0 << "100.00";
        QTest::newRow("2, 5, 0, 3") << QList<int>{2, 5, 0, 3} << 3 << "TOTAL REPORT IN EURO" << 1 << "51.13";
    }
    void zoneSequence()
    {
        QFETCH(QList<int>, zones);
        QFETCH(int, zone);
        QFETCH(QString, title);
        QFETCH(int, changeovers);
        QFETCH(QString, groupA);
        CellImage image(107);
        image.record(3, zReport(at(1), 1, groups({10000})));
        for (int i = 0; i < zones.size(); ++i)
            image.record(22, currency(2 + i, zones.at(i)));
        CFmHelperBG parser(device());
        const FmReportLines lines = walk(parser, image.hex());
        QCOMPARE(parser.sums().currencyZone, zone);
        QCOMPARE(totalReport(lines).first(), title + " |  | ");
        QCOMPARE(totalReport(lines).at(1), " | Amount Turnover Tax Group А | " + groupA);
        QCOMPARE(int(shown(lines).count("TOTAL REPORT IN BGN |  | ")) - (title.endsWith("BGN") ? 1 : 0), changeovers);
    }

    // A zone-7 record shows its number; after it a EURO zone no longer converts.
    void zoneAboveFour()
    {
        CFmHelperBG parser(device());
        FmParserTestAccess::sums(parser).currencyZone = 0;
        FmParserTestAccess::sums(parser).totalReportSuffix = " IN BGN";
        const FmReportLines lines = decode(parser, 22, currency(1, 7));
        QCOMPARE(shown(lines).mid(1),
                 QStringList(
                     {" | Description of the current currency parameter | 7", " | Currency exchange rate | 1.95583"}));
        QCOMPARE(parser.sums().currencyZone, 7);
        QCOMPARE(parser.sums().totalReportSuffix, QString(" IN BGN"));
    }

    // A currency record recovered from passed-over bytes with a wrong
    // checksum is shown but changes nothing.
    void recoveredCurrencyRecordChangesNothing()
    {
        CellImage image(107);
        image.record(3, zReport(at(1), 1, groups({10000})));
        image.record(22, currency(2, 0));
        image.record(22, currency(7, 2), 1);
        image.raw(QByteArray(107, '\xFF'));
        image.record(3, zReport(at(4), 2, groups({1000})));
        CFmHelperBG parser(device());
        const FmReportLines lines = walk(parser, image.hex());
        QCOMPARE(parser.sums().currencyZone, 0);
        QCOMPARE(parser.sums().turnoverSums[0], 110.0);
        // Only the final report, no changeover.
        QCOMPARE(shown(lines).count("TOTAL REPORT IN BGN |  | "), 1);
        QVERIFY(shown(lines).contains(" |  | Zone 2 - payments only in EURO and prints totals in BGN (1)"));
        QCOMPARE(totalReport(lines).first(), QString("TOTAL REPORT IN BGN |  | "));
    }

    // A damaged changeover record taken only because a sound record follows
    // it moves neither the zone nor the sums, and says so.
    void damagedChangeoverConvertsNothing()
    {
        CellImage image(107);
        image.record(3, zReport(at(1), 1, groups({10000})));
        image.record(22, currency(2, 0));
        image.record(22, currency(3, 2), 1);
        image.record(3, zReport(at(4), 2, groups({1000})));
        CFmHelperBG parser(device());
        const FmReportLines lines = walk(parser, image.hex());
        const QStringList all = shown(lines);
        const qsizetype rateLine = all.lastIndexOf(" | Currency exchange rate | 1.95583");
        QVERIFY(rateLine > 0);
        QCOMPARE(all.at(rateLine + 1), QString(" | The sums are not converted: the record is damaged | "));
        QVERIFY(all.mid(rateLine).join('\n').contains("Record With Wrong CRC"));
        QCOMPARE(parser.sums().currencyZone, 0);
        QCOMPARE(totalReport(lines).mid(0, 2),
                 QStringList({"TOTAL REPORT IN BGN |  | ", " | Amount Turnover Tax Group А | 110.00"}));
        QCOMPARE(all.count("TOTAL REPORT IN BGN |  | "), 1);
    }

    // A record too short for its date holds no zone: zone 0 with no text.
    void currencyRecordShorterThanItsDate()
    {
        CFmHelperBG parser(device());
        const FmReportLines lines = decode(parser, 22, QByteArray::fromHex("0402"));
        QCOMPARE(shown(lines),
                 QStringList({"record 'Change currency parameter' |  | ",
                              " | Description of the current currency parameter | ",
                              " |  | Zone 0 - payments only in BGN", " | Currency exchange rate | "}));
        QCOMPARE(parser.sums().currencyZone, 0);
    }

    // A rate of 0 (stored as 0, with its top bit set, or missing) converts
    // nothing and says so; no sum becomes inf or nan.
    void changeoverWithoutRate_data()
    {
        QTest::addColumn<QByteArray>("rate");
        QTest::addColumn<QString>("rateText");
        QTest::newRow("zero") << le(0, 4) << "0.00000";
        QTest::newRow("top bit set") << le(0x80000000u, 4) << "0.00000";
        QTest::newRow("erased") << le(0xFFFFFFFFu, 4) << "0.00000";
        QTest::newRow("missing") << QByteArray() << "";
    }
    void changeoverWithoutRate()
    {
        QFETCH(QByteArray, rate);
        QFETCH(QString, rateText);
        CellImage image(107);
        image.record(20, cashReport(1, 1, groups({10000}), 10000));
        image.record(22, currency(2, 0));
        image.record(22, date4(at(3)) + char(2) + rate);
        CFmHelperBG parser(device());
        const FmReportLines lines = walk(parser, image.hex());
        const QStringList all = shown(lines);
        const qsizetype rateLine = all.indexOf(" | Currency exchange rate | " + rateText);
        QVERIFY(rateLine > 0);
        QCOMPARE(all.at(rateLine + 1), QString(" | The sums are not converted: the exchange rate is 0 | "));
        QCOMPARE(parser.sums().turnoverSums[0], 100.0);
        QCOMPARE(parser.sums().paymentSums[0], 100.0);
        for (const QString &l : all)
            QVERIFY2(!l.contains("inf") && !l.contains("nan"), qPrintable(l));
        QCOMPARE(totalReport(lines).mid(0, 2),
                 QStringList({"TOTAL REPORT IN EURO |  | ", " | Amount Turnover Tax Group А | 100.00"}));
    }

    // The records lie a cell apart: 107 bytes, or with refund groups 142
    // until a Change Currency record with a right checksum, 219 from it on.
    void walkCells_data()
    {
        QTest::addColumn<bool>("refundGroups");
        QTest::addColumn<int>("changeCurrency"); // 0: none, 1: right checksum, 2: wrong
        QTest::addColumn<int>("cellAfter");
        QTest::addColumn<int>("currencyChangeValue");
        QTest::newRow("107") << false << 0 << 107 << -1;
        QTest::newRow("107 after a Change Currency record") << false << 1 << 107 << 0;
        QTest::newRow("142") << true << 0 << 142 << -1;
        QTest::newRow("219 after a Change Currency record") << true << 1 << 219 << 0;
        QTest::newRow("142 after one with a wrong checksum") << true << 2 << 142 << -1;
    }
    void walkCells()
    {
        QFETCH(bool, refundGroups);
        QFETCH(int, changeCurrency);
        QFETCH(int, cellAfter);
        QFETCH(int, currencyChangeValue);
        CellImage image(cellOf(refundGroups));
        image.record(11, date4(at(1)) + QByteArray(9, '\x11'));
        image.record(11, date4(at(2)) + QByteArray(9, '\x11'));
        // The cell the walk asks for after the Change Currency record.
        image.setCell(cellAfter);
        if (changeCurrency)
            image.record(21, date4(at(3)) + bytesOf({0, 0}), changeCurrency == 2 ? 1 : 0);
        image.record(11, date4(at(4)) + QByteArray(9, '\x11'));
        image.record(11, date4(at(5)) + QByteArray(9, '\x11'));
        CFmHelperBG parser(device(refundGroups));
        const FmReportLines lines = walk(parser, image.hex());
        QStringList records;
        for (const FmReportLine &l : lines)
            if (l.recordName.startsWith("record") || l.recordName.startsWith("Unrecognized"))
                records.append(l.recordName + " " + l.value);
        QCOMPARE(records,
                 QStringList({"record 'FM_IBSA_ID' " + dateText(1), "record 'FM_IBSA_ID' " + dateText(2),
                              "record 'FM_IBSA_ID' " + dateText(4), "record 'FM_IBSA_ID' " + dateText(5)}));
        QCOMPARE(parser.sums().currencyChangeValue, currencyChangeValue);
        QCOMPARE(parser.cellBytes(), cellAfter);
    }

    // A first pass without lines still converts at the changeover.
    void firstPassConvertsWithoutLines()
    {
        CellImage image(107);
        image.record(3, zReport(at(1), 1, groups({10000})));
        image.record(22, currency(2, 0));
        image.record(22, currency(3, 2));
        CFmHelperBG parser(device());
        QVERIFY(!parser.parseImage(image.hex(), nullptr, nullptr, 1));
        QCOMPARE(parser.sums().turnoverSums[0], 51.12919);
    }

    // The report's texts in their contexts: the parser's own, and the
    // general one for payments and currencies.
    void textsInTheirContexts()
    {
        Translator translator;
        QCoreApplication::installTranslator(&translator);
        CellImage image(107);
        image.record(20, cashReport(1, 1, groups({10000}), 10000));
        image.record(22, currency(2, 4));
        CFmHelperBG parser(device());
        const FmReportLines lines = walk(parser, image.hex());
        QCoreApplication::removeTranslator(&translator);
        const QStringList all = shown(lines);
        QVERIFY(all.contains("ОБЩ ОТЧЕТ В ЕВРО |  | "));
        QCOMPARE(all.last(), QString(" | Sum Payment 'В БРОЙ' | 100.00"));
        QVERIFY(all.contains(" | Total Turnover | 0.00"));
    }

    void parserOfBulgaria()
    {
        const std::unique_ptr<CFmHelper> parser = fmParserFor(device(true));
        auto *bg = qobject_cast<CFmHelperBG *>(parser.get());
        QVERIFY(bg);
        QVERIFY(bg->hasRefundGroups());
        FmDeviceFacts model11 = device(true);
        model11.model.modelType = 11;
        QVERIFY(!CFmHelperBG(model11).hasRefundGroups());
        QCOMPARE(CFmHelperBG::paymentName(10), QString("'reserved 2'"));
        QVERIFY(CFmHelperBG::paymentName(11).isEmpty());
        QVERIFY(CFmHelperBG::paymentName(-1).isEmpty());
        QVERIFY(!CFmHelperBG(device()).buildTotalReport(nullptr));
    }

    // A 16 MiB image: the walk reports on its timer (where a window runs its
    // event loop), ends with the sums the image holds, and a Stop ends it
    // without a total report of partial sums.
    void sixteenMebibytes()
    {
        ImageTotals totals;
        const QByteArray image = bulgarianImage(16 * 1024 * 1024, &totals);
        Progress progress;
        CFmHelperBG parser(device(true));
        parser.setSecondBlockStart(totals.blockStart);
        FmReportLines lines;
        parser.parseImage(image, &totals.block, &lines, 0, &progress);
        QVERIFY(!parser.walkStopped());
        // The count follows the device's two-byte numbers.
        QCOMPARE(parser.state().lastZNumber(), totals.reports % 65536);
        for (int i = 0; i < CFmHelperBG::turnoverEntries; ++i)
            QVERIFY2(qAbs(parser.sums().turnoverSums[size_t(i)] - totals.turnover[size_t(i)]) < 0.000005,
                     qPrintable(QString::number(i)));
        for (int j = 0; j < CFmHelperBG::paymentTypes; ++j)
            QVERIFY2(qAbs(parser.sums().paymentSums[size_t(j)] - totals.payments[size_t(j)]) < 0.000005,
                     qPrintable(QString::number(j)));
        // Two million lines: looked at one by one, not as text.
        qsizetype title = lines.size() - 1;
        while (title >= 0 && !lines.at(title).recordName.startsWith(QLatin1String("TOTAL REPORT")))
            --title;
        QVERIFY(title > 0);
        QCOMPARE(lines.at(title).recordName, QString("TOTAL REPORT IN EURO"));
        for (const FmReportLine &l : lines)
            QVERIFY(!l.recordName.startsWith(QLatin1String("Unrecognized"))
                    && !l.recordName.startsWith(QLatin1String("Record With")));

        Progress stopping;
        stopping.stopAfter = 3;
        CFmHelperBG stopped(device(true));
        stopped.setSecondBlockStart(totals.blockStart);
        FmReportLines partial;
        stopped.parseImage(image, &totals.block, &partial, 0, &stopping);
        QVERIFY(stopped.walkStopped());
        QVERIFY(partial.size() < lines.size());
        QVERIFY(totalReport(partial).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestBulgarianSums)
#include "tst_bgsums.moc"
