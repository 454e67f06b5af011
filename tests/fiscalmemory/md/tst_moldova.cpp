// The Moldovan parser: the daily Z report (receipts, payments, the VAT of
// every group from the rates in force, the day's and the year's totals, the
// year's restart) and the identification and change records.
#include "fmcountrytest.h"

#include "fiscalmemory/md/fmhelpermd.h"

#include <QTest>

using namespace fmtest;

namespace {
// The 11 matches the number of groups that rates() and zPayload() write, and the default of eight
// payments matches the amounts zPayload() writes, so these helpers have to change together.
FmDeviceFacts moldovan(int payments = 8, bool fiveByteDates = false)
{
    return device(Country::Moldova, 11, payments, fiveByteDates);
}

// A turnover is stored as the low five bytes, least significant first: 500 becomes F4 01 00 00 00.
// The cast drops the sign, so pass no negative value; payments can be negative and go through
// amount5() instead.
QByteArray unsigned5(qint64 hundredths)
{
    return le(quint64(hundredths), 5);
}

// Rates in hundredths of a percent, group 0 first; 0xFFFF: not used.
QByteArray rates(quint32 seconds, std::initializer_list<int> values)
{
    // The byte after the date is the record's counter, the one the tax rate rows of records_data()
    // expect as "Counter". No test that uses this helper looks at it.
    QByteArray p = date4(seconds) + char(1);
    int n = 0;
    for (int v : values) {
        p += le(quint64(v), 2);
        ++n;
    }
    // Groups not listed are filled with rate 0, not with 0xFFFF, which brings the payload to 4 + 1
    // + 22 = 27 bytes. Pass at most 11 values, or the fill size turns negative.
    return p + QByteArray(2 * (11 - n), '\0');
}

// The content of one Z report. The default turnovers add up to 18500, which the tests expect as
// SUMA TOTALA 185.00; the payments add up to 18250, so that total cannot have come from them.
struct Z
{
    // The number stored in the record. The tests expect the heading to show the parser's own count
    // instead, so two reports that both store 1 come out as 0001 and 0002.
    int number = 1;
    QList<qint64> gross = {500, 12000, 1000, 5000}; // hundredths, group 0 first
    int receipts = 12;
    // The zero checks that an unused payment type gets no line, and the negative amount that the
    // sign survives: it must show as -2.50.
    QList<qint64> payments = {18500, 0, -250};
};

// Lays out a report as the date, two bytes of number, a zero byte, eleven turnovers of five bytes,
// four bytes of receipt count and eight payments of five bytes. With a four-byte date that makes 4
// + 3 + 55 + 4 + 40 = 106 bytes. Groups and payments missing from z are written as zero, so the
// length depends on the date alone.
QByteArray zPayload(const QByteArray &date, const Z &z)
{
    QByteArray p = date + le(quint64(z.number), 2) + char(0);
    for (int g = 0; g < 11; ++g)
        p += unsigned5(g < z.gross.size() ? z.gross.at(g) : 0);
    p += le(quint64(z.receipts), 4);
    for (int i = 0; i < 8; ++i)
        p += amount5(i < z.payments.size() ? z.payments.at(i) : 0);
    return p;
}
// For the usual four-byte date; fiveByteDates() passes its own date bytes to the other overload.
QByteArray zPayload(quint32 seconds, const Z &z)
{
    return zPayload(date4(seconds), z);
}

// What a default Z must show under the rates 0, 20.00, 8.00 and not used. The VAT is contained in
// the turnover: 120.00 * 20 / 120 = 20.00 and 10.00 * 8 / 108 = 0.74. The nets 5.00 + 100.00 +
// 9.26 + 50.00 give 164.26, and 20.00 + 0.74 gives 20.74. The year equals the day because this is
// the first report. There are 25 lines, the heading not among them.
const QStringList firstReportLines = {
    " | Cant.Bonurilor | 12",
    " |      -  -  -  - | ",
    " | NUMERAR TOTAL | 185.00",
    " | VAUCHER TOTAL | -2.50",
    " |      -  -  -  - | ",
    " | Total @ | 5.00",
    " | TVA @=0.00% | 0.00",
    " | Total net @ | 5.00",
    " | Total A | 120.00",
    " | TVA A=20.00% | 20.00",
    " | Total net A | 100.00",
    " | Total B | 10.00",
    " | TVA B=8.00% | 0.74",
    " | Total net B | 9.26",
    // Not used (-1): the VAT counts it as 0, not as a negative rate.
    " | Total C | 50.00",
    " | TVA C=0.00% | 0.00",
    " | Total net C | 50.00",
    " |      TOTAL: | ",
    " | SUMA TOTALA | 185.00",
    " | TOTAL NET | 164.26",
    " | TOTAL TVA | 20.74",
    " |      *  *  *  *  * | ",
    " | RULAJ ANUAL | 185.00",
    " | ANUAL NET | 164.26",
    " | ANUAL TVA | 20.74",
};

// The year's three lines of every report, in order.
QStringList annualLines(const FmReportLines &lines)
{
    // Labels are matched together with both separators, so the day's own TOTAL NET and TOTAL TVA
    // lines cannot slip in.
    QStringList out;
    for (const QString &line : shown(lines))
        if (line.startsWith(QLatin1String(" | RULAJ ANUAL |")) || line.startsWith(QLatin1String(" | ANUAL NET |"))
            || line.startsWith(QLatin1String(" | ANUAL TVA |")))
            out.append(line);
    return out;
}
}

// Qt Test runs each private slot as a test and feeds it the rows of the slot with the same name
// plus "_data". The parser carries rates, counts and yearly totals from record to record, so each
// test builds a fresh one. Tests about that carry-over walk a whole image; tests about a single
// layout decode one payload.
class TestMoldova : public QObject
{
    Q_OBJECT

private slots:
    void reportAsTheDeviceShowsIt()
    {
        FmImageBuilder image;
        // The rates have to precede the reports, since a report's VAT is worked out from the rates
        // read before it.
        image.record(5, rates(at(0), {0, 2000, 800, 0xFFFF}));
        image.record(3, zPayload(at(1), Z()));
        image.record(3, zPayload(at(2), Z()));
        CFmHelperMD parser(moldovan());
        const FmReportLines lines = walk(parser, image);
        const QStringList first = recordLines(lines, "ZILNIC RAPORT Z 0001");
        QCOMPARE(first.first(), "ZILNIC RAPORT Z 0001 | Date | " + dateText(1));
        QCOMPARE(first.mid(1), firstReportLines);
        // The index found in shown() is used on the lines themselves, which holds because shown()
        // gives one string for each line, in the same order.
        const FmReportLine &head = lines.at(shown(lines).indexOf(first.first()));
        // Besides its text, the heading carries the report's number and date as values, and these
        // must agree with what it shows.
        QCOMPARE(head.tag2, 1);
        QCOMPARE(head.date, QDateTime::fromSecsSinceEpoch(at(1), Qt::UTC));
        // The year's totals include every report so far.
        QCOMPARE(recordLines(lines, "ZILNIC RAPORT Z 0002").mid(23),
                 QStringList({" | RULAJ ANUAL | 370.00", " | ANUAL NET | 328.52", " | ANUAL TVA | 41.48"}));
    }

    void vatOfAGroup_data()
    {
        // A rate of -1 is a marker for the test itself: no rates record is written at all.
        QTest::addColumn<int>("rate");
        QTest::addColumn<qint64>("gross");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("120.00 at 20%") << 2000 << qint64(12000)
                                       << QStringList({" | TVA A=20.00% | 20.00", " | Total net A | 100.00"});
        QTest::newRow("10.00 at 8%") << 800 << qint64(1000)
                                     << QStringList({" | TVA A=8.00% | 0.74", " | Total net A | 9.26"});
        // 99.99 * 20 / 120 is 16.665, shown as 16.67. The net is what remains, 99.99 - 16.67 =
        // 83.32, so VAT and net still add up to the turnover.
        QTest::newRow("99.99 at 20%, rounded up")
            << 2000 << qint64(9999) << QStringList({" | TVA A=20.00% | 16.67", " | Total net A | 83.32"});
        QTest::newRow("no rate recorded")
            << -1 << qint64(1000) << QStringList({" | TVA A=0.00% | 0.00", " | Total net A | 10.00"});
    }
    void vatOfAGroup()
    {
        QFETCH(int, rate);
        QFETCH(qint64, gross);
        QFETCH(QStringList, shown);
        FmImageBuilder image;
        if (rate >= 0)
            image.record(5, rates(at(0), {0, rate}));
        // Group 0 is given no turnover, so the amount lands in group 1, which the report calls A,
        // and "@" must not appear.
        Z z;
        z.gross = {0, gross};
        image.record(3, zPayload(at(1), z));
        CFmHelperMD parser(moldovan());
        const QStringList lines = recordLines(walk(parser, image), "ZILNIC RAPORT Z 0001");
        const qsizetype at = lines.indexOf(" | Total A | " + QString::number(double(gross) / 100, 'f', 2));
        // A missing line gives -1 and index 0 is the heading, so a real match lies above 0.
        // Without this check mid(at + 1, 2) would compare the wrong lines.
        QVERIFY(at > 0);
        QCOMPARE(lines.mid(at + 1, 2), shown);
        // A group without turnover shows nothing.
        QVERIFY(!lines.join('\n').contains("Total @"));
    }

    // The first report of a later year than the record before it starts the
    // year's totals again, its VAT and net as well as its turnover; a record
    // of the new year in between means the report is not the year's first.
    void annualTurnoverRestarts_data()
    {
        // Hours from 1 January 2024: -14 is 10:00 on 31 December and 10 is 10:00 on 1 January.
        // Both lie between the two reports at -38 and 34, so the records stay in date order.
        QTest::addColumn<int>("ratesAt");
        QTest::addColumn<QStringList>("secondReport");
        QTest::newRow("rates on 31 December")
            << -14 << QStringList({" | RULAJ ANUAL | 185.00", " | ANUAL NET | 164.26", " | ANUAL TVA | 20.74"});
        QTest::newRow("rates on 1 January")
            << 10 << QStringList({" | RULAJ ANUAL | 370.00", " | ANUAL NET | 328.52", " | ANUAL TVA | 41.48"});
    }
    void annualTurnoverRestarts()
    {
        QFETCH(int, ratesAt);
        QFETCH(QStringList, secondReport);
        FmImageBuilder image;
        image.record(5, rates(at(-40), {0, 2000, 800, 0xFFFF})); // 30 December 2023
        image.record(3, zPayload(at(-38), Z()));
        image.record(5, rates(at(ratesAt), {0, 2000, 800, 0xFFFF}));
        image.record(3, zPayload(at(34), Z())); // 2 January 2024
        CFmHelperMD parser(moldovan());
        // The first report's three lines are the same in both rows; only the second report depends
        // on where the rates record falls.
        QCOMPARE(annualLines(walk(parser, image)),
                 QStringList({" | RULAJ ANUAL | 185.00", " | ANUAL NET | 164.26", " | ANUAL TVA | 20.74"})
                     + secondReport);
    }

    // The year's totals are of the sound reports: a damaged one (60.00 of
    // its own) shows its day and adds nothing, however many lie in a row,
    // and its date starts no year: the first sound report of a new year does.
    void damagedReportsStayOutOfTheYear_data()
    {
        QTest::addColumn<int>("run");
        QTest::addColumn<int>("firstAt"); // hours from 1 January 2024
        QTest::addColumn<int>("damagedAt");
        QTest::addColumn<int>("soundAt");
        QTest::addColumn<QStringList>("annual"); // RULAJ ANUAL of every report
        const QString one = QStringLiteral(" | RULAJ ANUAL | 185.00");
        const QString two = QStringLiteral(" | RULAJ ANUAL | 370.00");
        // All of these fall on 1 January, so no restart is involved: run damaged reports repeat
        // the first one's 185.00, and the sound one brings the year to 370.00. For a run of 2 the
        // list is 185.00 three times, then 370.00.
        for (const int run : {1, 2, 3})
            QTest::addRow("%d damaged in a year", run)
                << run << 5 << 10 << 20 << QStringList(run + 1, one) + QStringList{two};
        // The sound report must show 185.00. Had the damaged one's date counted as the start of
        // 2024, the year would already have begun and the sum would be 370.00.
        QTest::newRow("damaged on 1 January, sound on 2 January") << 1 << -38 << 1 << 34 << QStringList{one, one, one};
        // Here the sound report is still in the old year, at 22:00 on 31 December, so it adds to
        // the first: 370.00. A restart caused by the damaged record would leave 185.00.
        QTest::newRow("damaged on 1 January, sound on 31 December")
            << 1 << -38 << 1 << -2 << QStringList{one, one, two};
    }
    void damagedReportsStayOutOfTheYear()
    {
        QFETCH(int, run);
        QFETCH(int, firstAt);
        QFETCH(int, damagedAt);
        QFETCH(int, soundAt);
        QFETCH(QStringList, annual);
        FmImageBuilder image;
        image.record(5, rates(at(-40), {0, 2000, 800, 0xFFFF})); // 30 December 2023
        Z z;
        image.record(3, zPayload(at(firstAt), z));
        Z damaged;
        // 60.00 differs from the 185.00 of a sound report, so the damaged days can be counted by
        // their sum, and any leak into the year would show.
        damaged.gross = {0, 6000};
        for (int i = 0; i < run; ++i) {
            damaged.number = 2 + i;
            // The dates move on by an hour for each damaged report; with at most three from hour
            // 10 they stay before the sound one at hour 20.
            const QByteArray payload = zPayload(at(damagedAt + i), damaged);
            // Written with framed() instead of record() so that the frame can be spoiled; the walk
            // must report each of these as having a wrong checksum.
            image.framed(3, int(payload.size()) + 3, payload, 1);
        }
        z.number = 2 + run;
        image.record(3, zPayload(at(soundAt), z));
        CFmHelperMD parser(moldovan());
        const FmReportLines lines = walk(parser, image);
        QCOMPARE(annualLines(lines).filter(QStringLiteral("RULAJ ANUAL")), annual);
        QCOMPARE(shown(lines).filter(QStringLiteral(" | SUMA TOTALA | 60.00")).size(), run);
        // Proves that the frames really were read as damaged. Without it the test could pass on
        // records that were left out for some other reason.
        QCOMPARE(shown(lines).filter(QRegularExpression("^Record With Wrong CRC")).size(), run);
    }

    void reportNumbers()
    {
        FmImageBuilder image;
        Z z;
        // The stored numbers start at 7 and skip 8, so a parser that showed the stored number
        // would give 0007 and 0009.
        z.number = 7;
        image.record(3, zPayload(at(1), z));
        z.number = 9;
        image.record(3, zPayload(at(2), z));
        CFmHelperMD parser(moldovan());
        QCOMPARE(names(walk(parser, image)), QStringList({"ZILNIC RAPORT Z 0001", "ZILNIC RAPORT Z 0002"}));
    }

    // A report of its date alone: not counted, and the totals still close it.
    void reportOfItsDateAlone()
    {
        CFmHelperMD parser(moldovan());
        const QStringList lines = shown(decode(parser, 3, date4(at(1))));
        QCOMPARE(lines.first(), "ZILNIC RAPORT Z 0000 | Date | " + dateText(1));
        QCOMPARE(lines.mid(1, 3), QStringList({" |      TOTAL: | ", " | SUMA TOTALA | 0.00", " | TOTAL NET | 0.00"}));
        // The heading, the four lines of the day's totals, the separator and the year's three
        // lines: 1 + 4 + 1 + 3. Receipts, payments and groups are missing from the record and
        // leave no line, not even a zero.
        QCOMPARE(lines.size(), 9);
    }

    // The payment types read are the device's count, never past the eight named.
    void paymentsBoundedByTheNamed_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("five") << 5
                              << QStringList(
                                     {"NUMERAR TOTAL", "CARD TOTAL", "VAUCHER TOTAL", "CEK TOTAL", "TICHET TOTAL"});
        QTest::newRow("ten") << 10
                             << QStringList({"NUMERAR TOTAL", "CARD TOTAL", "VAUCHER TOTAL", "CEK TOTAL",
                                             "TICHET TOTAL", "TME TOTAL", "ABONAMENT TOTAL", "ALT TIP TOTAL"});
        QTest::newRow("none paid") << 8 << QStringList();
    }
    void paymentsBoundedByTheNamed()
    {
        QFETCH(int, count);
        QFETCH(QStringList, shown);
        Z z;
        // All eight amounts are 1.00 even when the device has five types, so a parser that ignored
        // the count would show three lines too many.
        z.payments = shown.isEmpty() ? QList<qint64>() : QList<qint64>(8, 100);
        CFmHelperMD parser(moldovan(count));
        // A longer record than the device writes holds amounts past the eight.
        const QByteArray extra = shown.isEmpty() ? QByteArray() : amount5(100) + amount5(100);
        const FmReportLines lines = decode(parser, 3, zPayload(at(1), z) + extra);
        QStringList paid;
        // SUMA TOTALA, TOTAL NET and the "TOTAL:" caption do not end in " TOTAL", so only payment
        // lines are collected.
        for (const QString &label : labels(lines))
            if (label.endsWith(" TOTAL"))
                paid.append(label);
        QCOMPARE(paid, shown);
        // The separator after the payments only when one was shown.
        QCOMPARE(labels(lines).count("     -  -  -  -"), shown.isEmpty() ? 1 : 2);
    }

    void fiveByteDates()
    {
        // The dates are a setting of the device, not something read from the record. Taking four
        // bytes here would shift every later field by one, which the receipt count 12 and the
        // turnover of A would reveal.
        CFmHelperMD parser(moldovan(8, true));
        Z z;
        z.gross = {0, 12000};
        const QStringList lines = shown(decode(parser, 3, zPayload(date5(2024, 1, 2, 10, 30), z)));
        QCOMPARE(lines.mid(0, 2),
                 QStringList({"ZILNIC RAPORT Z 0001 | Date | 2024-01-02 10:30:00", " | Cant.Bonurilor | 12"}));
        QVERIFY(lines.contains(" | Total A | 120.00"));
    }

    void records_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<QStringList>("shown");
        const QByteArray date = date4(at(3));
        const QString d = dateText(3);
        const QString rec = "record '";
        QTest::newRow("initial record") << 1 << date + text("QM00012345", 12) + char(0)
                                        << QStringList({"Initial Record | Date | " + d, " | SN. | QM00012345"});
        // Even without a readable date this record keeps its heading, with both date columns
        // empty; the registration state record of type 16 shows nothing in the same case.
        QTest::newRow("initial record shorter than its date")
            << 1 << QByteArray(2, '\1') << QStringList("Initial Record |  | ");
        QTest::newRow("PIN") << 2
                             << date + char(3) + text("1003600012345", 17) + text("INR-42", 15) + text("K-77", 20)
                + QByteArray(2, '\0')
                             << QStringList({rec + "PIN' | Date | " + d, " | Counter | 3", " | IDNO | 1003600012345",
                                             " | INR.N | INR-42", " | Key | K-77"});
        // A text of which only a part is present is left out whole, while the fields before it
        // still show.
        QTest::newRow("PIN cut inside its INR.N")
            << 2 << date + char(3) + text("1003600012345", 17) + QByteArray(5, 'x')
            << QStringList({rec + "PIN' | Date | " + d, " | Counter | 3", " | IDNO | 1003600012345"});
        // 260 needs both bytes of the counter (04 01); reading one byte would show 4.
        QTest::newRow("RAM cleared") << 4 << date + le(260, 2)
                                     << QStringList({rec + "RAM STER' | Date | " + d, " | Counter | 260"});
        // The record holds two groups though the device has eleven, and only those two are listed.
        // An unused rate is named here, while a Z report counts it as 0.00.
        QTest::newRow("tax rates of two groups")
            << 5 << date + char(4) + le(2000, 2) + le(0xFFFF, 2)
            << QStringList({rec + "Schimbat Cote TVA' | Date | " + d, " | Counter | 4", " | TVA*E | 20.00",
                            " | TVA*A | Not Used"});
        QTest::newRow("decimal point, fixed") << 6 << date + bytesOf({1, 15})
                                              << QStringList({rec + "Schimb Punct Zecimal' | Date | " + d,
                                                              " | Counter | 1", " | Decimal Point | Fixed position"});
        // The row is stored from 0 and shown from 1.
        QTest::newRow("header line") << 7 << date + char(0) + text("SRL FIRMA", 33)
                                     << QStringList({rec + "Schimb Numele Firmei' | Date | " + d,
                                                     " | Cliche Row Number | 1", " | Text | SRL FIRMA"});
        // The text runs to the end of the record: the X is its 41st character and would be lost at
        // the usual width of 33.
        QTest::newRow("header line of a wider record")
            << 7 << date + char(2) + text(QByteArray(40, 'W') + "X", 41)
            << QStringList({rec + "Schimb Numele Firmei' | Date | " + d, " | Cliche Row Number | 3",
                            " | Text | " + QString(40, 'W') + "X"});
        QTest::newRow("registration state")
            << 16 << date << QStringList(rec + "Modificati starea de inregistrare a dispozitivului' | Date | " + d);
        QTest::newRow("registration state shorter than its date") << 16 << QByteArray(3, '\1') << QStringList();
        // The sixteen bytes of the UID show in stored order. The password must show as asterisks,
        // not as its text.
        QTest::newRow("SD card change") << 17
                                        << date + char(2)
                + bytesOf({0xA1, 0xB2, 0xC3, 0xD4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x3A}) + text("secret", 16)
                                        << QStringList({rec + "SD card CID UID Change' | Date | " + d, " | Counter | 2",
                                                        " | UID | A1B2C3D4" + QString(22, '0') + "3A",
                                                        " | Parola SD | ******"});
        QTest::newRow("no decoder for type 8") << 8 << date << QStringList("unrecognized record type | 8 | ");
    }
    void records()
    {
        QFETCH(int, type);
        QFETCH(QByteArray, payload);
        QFETCH(QStringList, shown);
        CFmHelperMD parser(moldovan());
        // The fetched column named shown hides the helper of that name, hence the namespace.
        QCOMPARE(fmtest::shown(decode(parser, type, payload)), shown);
    }

    // The serial number is the device's only from a record whose checksum
    // held; a later damaged one leaves it.
    void serialNumberNeedsTheChecksum()
    {
        CFmHelperMD parser(moldovan());
        // The last argument of decode() tells whether the record's checksum held.
        decode(parser, 1, date4(at(1)) + text("QM00000001", 12) + char(0), false);
        QVERIFY(!parser.state().identityFound());
        decode(parser, 1, date4(at(2)) + text("QM00000002", 12) + char(0), true);
        decode(parser, 1, date4(at(3)) + text("QM00000003", 12) + char(0), false);
        QVERIFY(parser.state().identityFound());
        QCOMPARE(parser.state().fdNumber(), QStringLiteral("QM00000002"));
    }

    // Without a list the count, the date and the year's restart still move;
    // nothing is summed.
    void withoutLines()
    {
        CFmHelperMD parser(moldovan());
        decode(parser, 3, zPayload(at(1), Z()));
        // Called directly because the test needs a null list of lines. parseRecord() takes the
        // payload as hexadecimal text, not as raw bytes.
        parser.parseRecord(QByteArray(), zPayload(at(2), Z()).toHex().toUpper(), nullptr, nullptr, 3, true, 0);
        QCOMPARE(parser.state().lastZNumber(), 2);
        QCOMPARE(parser.state().lastReportDate(), QDateTime::fromSecsSinceEpoch(at(2), Qt::UTC));
        // Both reports are of the same year, so nothing restarts and 185.0 is the first report
        // alone. With a list, the second would have made it 370.0.
        QCOMPARE(parser.annualTurnover(), 185.0);
    }
};

// Provides main() without a GUI application. The moc file has to be included below because the
// Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestMoldova)
#include "tst_moldova.moc"
