// The Romanian parser: the Z report as the device prints it (VAT rounded a
// group, the BEN VAT unrounded, the running "MF TOTAL" lines including the
// report itself, the TVA and CIF variants, the lines inserted between the
// banners), and the identification and change records.
#include "fmcountrytest.h"

#include "fiscalmemory/ro/fmhelperro.h"

#include <QTest>

using namespace fmtest;

namespace {
// The Romanian lines show dates to the minute, without seconds, so this pattern goes with every
// call of dateText here.
const char *const roDate = "dd-MM-yyyy HH:mm";

// The defaults describe the device most tests use. A modelType of 3 switches the Z report to its
// CIF wording, payments is the number of payment types the device counts, and printerLine is
// varied in the header line rows to show that the width of a text does not depend on it.
FmDeviceFacts romanian(int modelType = 0, int payments = 9, int printerLine = 28)
{
    FmDeviceFacts d = device(Country::Romania, 5, payments);
    d.model.modelType = modelType;
    d.model.limits.prnline = printerLine;
    return d;
}

// Rates in hundredths of a percent, group 0 first; 0xFFFF: not used.
QByteArray rates(int hours, std::initializer_list<int> values)
{
    // The byte after the date is the record's counter, shown as "Counter | 1" by the tax rates row
    // below.
    QByteArray p = date4(at(hours)) + char(1);
    for (int v : values)
        p += le(quint64(v), 2);
    return p;
}

// The card number is the sixteen bytes A0 to AF, all different, so a shifted or reversed read
// would show. The sixteen zero bytes after it produce no line in the report.
QByteArray sdCard(int hours, int counter)
{
    QByteArray cid;
    for (int i = 0; i < 16; ++i)
        cid.append(char(0xA0 + i));
    return date4(at(hours)) + char(counter) + cid + QByteArray(16, '\0');
}

struct Z
{
    int number = 1;
    QList<qint64> turnover = {1000, 10000, 5000, 0, 2000}; // hundredths, groups 0 to 4
    QList<qint64> ben = {0, 10000, 0, 0, 0};
    QList<qint64> payments = {0, 1200, 16800, 0, 0, 0, 0, 0, 0};
};

// Lays the fields out in the order the parser reads them; nothing in the payload marks where a
// field starts, so a changed width moves all that follows. With nine payments it comes to 160
// bytes, and every further payment adds five.
QByteArray zPayload(int hours, const Z &z)
{
    QByteArray p = date4(at(hours)) + le(quint64(z.number), 2) + char(0);
    for (qint64 t : z.turnover)
        p += le(quint64(t), 5);
    for (qint64 b : z.ben)
        p += le(quint64(b), 5);
    // These become the receipt count 5, the BEN receipt count 2, the date of the first receipt and
    // the RAM clear count 1. The eight bytes of 0x11 are filler that no expected line shows.
    p += le(5, 4) + le(2, 4) + date4(at(0)) + char(1) + QByteArray(8, '\x11');
    // Three pairs of a count and an amount. The first is printed as "2 / 3.00" and the last as "1
    // / 0.50"; the middle one, with count 0 and 1.00, has no line in firstReport, and neither has
    // the 9.99 that follows the pairs.
    p += le(2, 4) + amount5(300) + le(0, 4) + amount5(100) + le(1, 4) + amount5(50);
    p += amount5(999) + amount5(0);
    for (qint64 a : z.payments)
        p += amount5(a);
    return p;
}

// The lines after the heading of report 1. VAT is taken out of the gross: 100.00 x 19 / 119 =
// 15.97 and 50.00 x 9 / 109 = 4.13, which makes 20.10 in total and 159.90 net. Payment types with
// a zero amount are left out, while a tax group without turnover (C) keeps its lines. The journal
// number 3 and its activation date come from the SD card record, not from the Z report.
const QStringList firstReport = {
    " | ***      RAPORT VANZARI      *** | ",
    " | NR. BF | 5",
    " | NR.BON TVA BEN | 2",
    " | Prim NR.BON | 01-01-2024 00:00",
    " |  TOTAL | 12.00",
    " | NUMERAR TOTAL | 168.00",
    " | CORECTII / TOTAL | 2 / 3.00",
    " | MAJORARE / TOTAL | 1 / 0.50",
    " | SUME DE SERVICIU | 0.00",
    " | ***     RULAJ ZILNIC,TVA     *** | ",
    " | FARA TVA | 10.00",
    " | TVA*A  19.00% | ",
    " | TOTAL BRUT*A | 100.00",
    " | TVA | 15.97",
    " | TOTAL NET | 84.03",
    " | TVA*B  9.00% | ",
    " | TOTAL BRUT*B | 50.00",
    " | TVA | 4.13",
    " | TOTAL NET | 45.87",
    " | TVA*C  5.00% | ",
    " | TOTAL BRUT*C | 0.00",
    " | TVA | 0.00",
    " | TOTAL NET | 0.00",
    // Not used (-1): the VAT counts it as 0, not as a negative rate.
    " | TVA*D  0.00% | ",
    " | TOTAL BRUT*D | 20.00",
    " | TVA | 0.00",
    " | TOTAL NET | 20.00",
    " |      TOTAL: | ",
    " | SUMA TOTALA | 180.00",
    " | TOTAL TVA | 20.10",
    " | TOTAL NET | 159.90",
    " |      TOTAL: | ",
    " | SUMA TOTALA TVA BEN | 100.00",
    " | TOTAL TVA BEN | 15.97",
    " | TOTAL NET TVA BEN | 84.03",
    " | RAM STERS | 1",
    " |          *  *  *  *  *           | ",
    " | MF TOTAL | 180.00",
    " | MF TOTAL NET | 159.90",
    " | MF TOTAL TVA | 20.10",
    " | MF TOTAL TVA BEN | 100.00",
    " | MF TOTAL TVA TVA BEN | 15.97",
    " |          *  *  *  *  *           | ",
    " | NR. JE CURENT | 3",
    " | ACTIVAT LA | 01-01-2024 00:00",
};

// The rates and the SD card stand before the reports because the parser works through the image in
// order: a Z report carries neither its VAT rates nor its journal number, and takes both from the
// records met earlier.
FmImageBuilder twoReports()
{
    FmImageBuilder image;
    image.record(5, rates(0, {0, 1900, 900, 500, 0xFFFF}));
    image.record(17, sdCard(0, 3));
    Z z;
    image.record(3, zPayload(1, z));
    z.number = 2;
    image.record(3, zPayload(2, z));
    return image;
}

}

class TestRomania : public QObject
{
    Q_OBJECT

private slots:
    // Compares the whole first report line by line, so an added, missing or moved line fails as
    // well as a wrong figure. The heading is checked apart from firstReport because it also
    // carries the number and the UTC date as values.
    void reportAsTheDevicePrintsIt()
    {
        CFmHelperRO parser(romanian());
        const FmReportLines lines = walk(parser, twoReports());
        const QStringList first = recordLines(lines, "Daily 'Z' report 0001");
        QCOMPARE(first.first(), "Daily 'Z' report 0001 | Date | " + dateText(1, roDate));
        QCOMPARE(first.mid(1), firstReport);
        const FmReportLine &head = lines.at(shown(lines).indexOf(first.first()));
        QCOMPARE(head.tag2, 1);
        QCOMPARE(head.date, QDateTime::fromSecsSinceEpoch(at(1), Qt::UTC));
    }

    // The totals of the fiscal memory include the report they follow; the
    // BEN VAT is summed unrounded (2 x 15.966 is 31.93, not 31.94).
    void runningTotals()
    {
        // Both reports hold the same figures, so the second must show them doubled. The 40.20
        // proves that the day's VAT is rounded before it is summed: unrounded, 2 x (15.9664 +
        // 4.1284) would give 40.19.
        CFmHelperRO parser(romanian());
        const QStringList second = recordLines(walk(parser, twoReports()), "Daily 'Z' report 0002");
        // Inside this test the name hides the helper at(). The check below comes before the slice
        // because indexOf gives -1 when the line is missing.
        const qsizetype at = second.indexOf(" | MF TOTAL | 360.00");
        QVERIFY(at > 0);
        QCOMPARE(second.mid(at, 5),
                 QStringList({" | MF TOTAL | 360.00", " | MF TOTAL NET | 319.80", " | MF TOTAL TVA | 40.20",
                              " | MF TOTAL TVA BEN | 200.00", " | MF TOTAL TVA TVA BEN | 31.93"}));
    }

    // A damaged day shows its own figures, and the memory's totals stay
    // those of the sound days: of the first day at each damaged one, of both
    // sound days after them, however many damaged days lie between.
    void damagedDaysStayOutOfTheTotals_data()
    {
        // Qt runs the _data function first and then calls the test of the same name once for every
        // row, here with one, two and three damaged days in a row.
        QTest::addColumn<int>("run");
        for (const int run : {1, 2, 3})
            QTest::addRow("%d damaged", run) << run;
    }
    void damagedDaysStayOutOfTheTotals()
    {
        QFETCH(int, run);
        FmImageBuilder image;
        image.record(5, rates(0, {0, 1900, 900, 500, 0xFFFF}));
        Z z;
        // The image holds a sound day 1, then the damaged days, then a sound day numbered 2 + run.
        // With run = 2 those are reports 1, 2, 3 and 4, with dates that rise along with the
        // numbers.
        image.record(3, zPayload(1, z));
        for (int i = 0; i < run; ++i) {
            z.number = 2 + i;
            const QByteArray payload = zPayload(2 + i, z);
            // framed takes the length and the checksum as given, where record works with the
            // payload alone. The length stays right, payload plus 3, and the last argument spoils
            // the checksum, so the checksum is the one thing wrong with the record.
            image.framed(3, int(payload.size()) + 3, payload, 1);
        }
        z.number = 2 + run;
        image.record(3, zPayload(2 + run, z));

        CFmHelperRO parser(romanian());
        const FmReportLines lines = walk(parser, image);
        QStringList totals;
        // The closing bar in both patterns matters: without it the NET, TVA and BEN lines that
        // begin with the same words would be collected too.
        for (const QString &line : shown(lines))
            if (line.startsWith(QLatin1String(" | MF TOTAL |")) || line.startsWith(QLatin1String(" | SUMA TOTALA |")))
                totals.append(line);
        QStringList expected;
        // With run = 2 the running total reads 180.00, 180.00, 180.00, 360.00, while the day's own
        // total is 180.00 four times. A damaged day that leaked into the sums would already show
        // 360.00 on its own line.
        for (int day = 0; day < run + 2; ++day)
            expected << " | SUMA TOTALA | 180.00" << (day <= run ? " | MF TOTAL | 180.00" : " | MF TOTAL | 360.00");
        QCOMPARE(totals, expected);
        QCOMPARE(shown(lines).filter(QRegularExpression("^Record With Wrong CRC")).size(), run);
        // The last report must carry the same five totals as the second one in runningTotals,
        // which shows that the net, the VAT and the BEN sums skip the damaged days too, not just
        // the gross.
        const QStringList last = recordLines(lines, names(lines).last());
        const qsizetype at = last.indexOf(" | MF TOTAL | 360.00");
        QVERIFY(at > 0);
        QCOMPARE(last.mid(at, 5),
                 QStringList({" | MF TOTAL | 360.00", " | MF TOTAL NET | 319.80", " | MF TOTAL TVA | 40.20",
                              " | MF TOTAL TVA BEN | 200.00", " | MF TOTAL TVA TVA BEN | 31.93"}));
    }

    // The image is the one the TVA tests use, so every difference comes from modelType 3: BEN
    // lines say CIF, the groups are labelled TOTAL VANZ and TOTAL TVA with the group letter, and
    // the net lines are gone from the groups, the BEN totals and the memory totals. The amounts do
    // not change.
    void cifVariant()
    {
        CFmHelperRO parser(romanian(3));
        const QStringList first = recordLines(walk(parser, twoReports()), "Daily 'Z' report 0001");
        QCOMPARE(first.mid(3, 1), QStringList(" | NR.BON CIF BEN | 2"));
        // Index 0 is the heading, so index 11 is the first line under the daily turnover banner. B
        // following directly on A's VAT line shows that no net line stands between them.
        QCOMPARE(first.mid(11, 6),
                 QStringList({" | FARA TVA | 10.00", " | TVA*A  19.00% | ", " | TOTAL VANZ*A | 100.00",
                              " | TOTAL TVA*A | 15.97", " | TVA*B  9.00% | ", " | TOTAL VANZ*B | 50.00"}));
        const qsizetype totals = first.indexOf(" | SUMA TOTALA | 180.00");
        QCOMPARE(first.mid(totals, 7),
                 QStringList({" | SUMA TOTALA | 180.00", " | TOTAL TVA | 20.10", " |      TOTAL: | ",
                              " | SUMA TOTALA CIF BEN | 100.00", " | TOTAL TVA CIF BEN | 15.97", " | RAM STERS | 1",
                              " |          *  *  *  *  *           | "}));
        QCOMPARE(first.mid(totals + 7, 4),
                 QStringList({" | MF TOTAL | 180.00", " | MF TOTAL TVA | 20.10", " | MF TOTAL CIF BEN | 100.00",
                              " | MF TOTAL TVA CIF BEN | 15.97"}));
    }

    // The number in the heading is the parser's own count of the reports, not the stored one: 5
    // and 6 come out as 0001 and 0002, and a gap in the stored numbers leaves no gap in the
    // headings.
    void reportNumbers_data()
    {
        QTest::addColumn<QList<int>>("stored");
        QTest::addColumn<QStringList>("named");
        QTest::newRow("5 and 6 first") << QList<int>({5, 6})
                                       << QStringList({"Daily 'Z' report 0001", "Daily 'Z' report 0002"});
        QTest::newRow("a gap") << QList<int>({1, 2, 4, 5})
                               << QStringList({"Daily 'Z' report 0001", "Daily 'Z' report 0002",
                                               "Daily 'Z' report 0003", "Daily 'Z' report 0004"});
    }
    void reportNumbers()
    {
        QFETCH(QList<int>, stored);
        QFETCH(QStringList, named);
        FmImageBuilder image;
        Z z;
        for (int i = 0; i < stored.size(); ++i) {
            z.number = stored.at(i);
            image.record(3, zPayload(i + 1, z));
        }
        CFmHelperRO parser(romanian());
        QCOMPARE(names(walk(parser, image)), named);
    }

    // The payment types the device counts past the nine it names.
    void paymentsPastTheNamed()
    {
        // The device has to be told of ten payment types for the tenth field to be read. Index 8
        // is the last with a name of its own; index 9 gets a numbered label counted from one,
        // hence PLATA 10.
        CFmHelperRO parser(romanian(0, 10));
        Z z;
        z.payments = {0, 0, 0, 0, 0, 0, 0, 0, 100, 200};
        const QStringList lines = shown(decode(parser, 3, zPayload(1, z)));
        QVERIFY(lines.contains(" | ALTE METODE TOTAL | 1.00"));
        QVERIFY(lines.contains(" | PLATA 10 TOTAL | 2.00"));
    }

    // Without a list the count and the date move on; nothing is summed.
    void withoutLines()
    {
        CFmHelperRO parser(romanian());
        // The fourth argument is the list of lines, null here. Group 1 of the payload holds
        // 100.00, so the zero expected below does prove that nothing was added.
        parser.parseRecord(QByteArray(), zPayload(1, Z()).toHex().toUpper(), nullptr, nullptr, 3, true, 0);
        QCOMPARE(parser.state().lastZNumber(), 1);
        QCOMPARE(parser.state().lastReportDate(), QDateTime::fromSecsSinceEpoch(at(1), Qt::UTC));
        QCOMPARE(parser.fmGrossTotals()[1], 0.0);
    }

    // One row for each layout, with the payload after its frame. The printer line is 28 apart from
    // one header line row, where it is 32.
    void records_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<int>("printerLine");
        QTest::addColumn<QStringList>("expected");
        const QString d = " | Date | " + dateText(1, roDate);
        const QByteArray date = date4(at(1));
        QByteArray digest;
        for (int i = 0; i < 32; ++i)
            digest.append(char(i));
        QTest::newRow("initial record") << 1
                                        << date + text("RO-1234/56", 12)
                + char(0) << 28 << QStringList({"Initial Record" + d, " | Machine Registration Code | RO-1234/56"});
        // In this longer layout fifteen bytes lie between the counter and the PIN. They are filled
        // with x so that reading the PIN from the wrong place would show; an empty PIN is printed
        // as a dash.
        QTest::newRow("PIN") << 2 << date + char(4) + QByteArray(15, 'x') + text("", 10) + char(0) << 28
                             << QStringList({"record 'PIN'" + d, " | Counter | 4", " | PIN | -"});
        QTest::newRow("PIN right after the counter")
            << 2 << date + char(4) + text("1790101", 10) << 28
            << QStringList({"record 'PIN'" + d, " | Counter | 4", " | PIN | 1790101"});
        QTest::newRow("RAM cleared") << 4 << date + le(513, 2) << 28
                                     << QStringList({"record 'RAM STER'" + d, " | Counter | 513"});
        // Three bytes cannot hold the four-byte date, so the record gives its name with an empty
        // field and value, and no counter line.
        QTest::newRow("RAM cleared, shorter than its date")
            << 4 << bytesOf({1, 2, 3}) << 28 << QStringList("record 'RAM STER' |  | ");
        QTest::newRow("tax rates") << 5 << rates(1, {0, 1900, 0xFFFF, 500, 900}) << 28
                                   << QStringList({"record 'Schimbat Cote TVA'" + d, " | Counter | 1",
                                                   " | TVA*FARA TVA | 0.00", " | TVA*A | 19.00", " | TVA*B | Not Used",
                                                   " | TVA*C | 5.00", " | TVA*D | 9.00"});
        // The byte 0x0F after the counter is the one shown as "Fixed position".
        QTest::newRow("decimal point") << 6 << date + bytesOf({2, 0x0F}) << 28
                                       << QStringList({"record 'Schimb Punct Zecimal'" + d, " | Counter | 2",
                                                       " | Decimal Point | Fixed position"});
        // The text's width is the record's: 33 bytes in a record of 45,
        // whatever the catalogue's printer line says.
        QTest::newRow("header line of a 45-byte record")
            << 7 << date + char(0) + le(3, 2) + text("MAGAZIN", 33) + le(258, 2) << 28
            << QStringList({"record 'Schimb Linii Antet'" + d, " | Cliche Row Number | 1", " | Counter | 3",
                            " | Text | MAGAZIN", " | Daily 'Z' report | 258"});
        QTest::newRow("header line of a wider printer")
            << 7 << date + char(2) + le(3, 2) + text("MAGAZIN CENTRAL", 49) + le(7, 2) << 32
            << QStringList({"record 'Schimb Linii Antet'" + d, " | Cliche Row Number | 3", " | Counter | 3",
                            " | Text | MAGAZIN CENTRAL", " | Daily 'Z' report | 7"});
        // The digest holds 32 different bytes and is shown in their stored order, split into two
        // lines of sixteen.
        QTest::newRow("digest") << 14 << date + le(9, 2) + le(12, 2) + digest << 28
                                << QStringList({"record 'SHA-256'" + d, " | Counter | 9", " | Daily 'Z' report | 12",
                                                " |  | " + digest.left(16).toHex().toUpper(),
                                                " |  | " + digest.mid(16).toHex().toUpper()});
        // One byte is left where the counter takes two: its line stays, with an empty value, and
        // the lines after it are dropped.
        QTest::newRow("digest cut in its counter")
            << 14 << date + char(9) << 28 << QStringList({"record 'SHA-256'" + d, " | Counter | "});
        QTest::newRow("SD card change") << 17 << sdCard(1, 3) << 28
                                        << QStringList({"record 'SD card CID UID Change'" + d, " | Counter | 3",
                                                        " |  | A0A1A2A3A4A5A6A7A8A9AAABACADAEAF"});
        QTest::newRow("SIM change") << 18 << date + char(1) + text("226100000000001", 16) + QByteArray(19, '\0') << 28
                                    << QStringList(
                                           {"record 'SIM change'" + d, " | Counter | 1", " | IMSI | 226100000000001"});
        // The date is valid, yet it is not shown: a type without a decoder gives a single line
        // with its number.
        QTest::newRow("no decoder for type 8") << 8 << date << 28 << QStringList("unrecognized record type | 8 | ");
    }
    void records()
    {
        QFETCH(int, type);
        QFETCH(QByteArray, payload);
        QFETCH(int, printerLine);
        QFETCH(QStringList, expected);
        CFmHelperRO parser(romanian(0, 9, printerLine));
        QCOMPARE(shown(decode(parser, type, payload)), expected);
    }

    // The last argument of decode says whether the checksum was right. The calls share one parser
    // on purpose, since the test is about what a later record leaves or replaces.
    void stateOfTheRecords()
    {
        CFmHelperRO parser(romanian());
        decode(parser, 1, date4(at(1)) + text("CODE1", 12) + char(0), false);
        QVERIFY(parser.state().fdNumber().isEmpty());
        QVERIFY(!parser.state().identityFound());
        decode(parser, 1, date4(at(1)) + text("CODE1", 12) + char(0), true);
        QCOMPARE(parser.state().fdNumber(), QStringLiteral("CODE1"));
        // A record too short to hold a code, and with a wrong checksum, must not undo the identity
        // already found.
        decode(parser, 1, bytesOf({1}), false);
        QVERIFY(parser.state().identityFound());
        // Unlike the registration code, the date of the PIN record is kept even when the checksum
        // is wrong.
        decode(parser, 2, date4(at(2)) + char(1), false);
        QCOMPARE(parser.state().tinDateText(), dateText(2, roDate));
        decode(parser, 17, sdCard(3, 4));
        QCOMPARE(parser.journalNumber(), QStringLiteral("4"));
        // A later change too short for its counter leaves no journal number.
        decode(parser, 17, date4(at(4)));
        QVERIFY(parser.journalNumber().isEmpty());
        QCOMPARE(parser.journalActivationDate(), dateText(4, roDate));
    }
};

// The GUI-less main creates a QCoreApplication, so the test needs no display. The moc file has to
// be included below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestRomania)
#include "tst_romania.moc"
