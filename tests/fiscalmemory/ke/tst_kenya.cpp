// The Kenyan parser: the daily Z report (rates in force, net amounts, the
// closing counts of the changes since the last initial record, the longer
// report of FM version 120) and the identification and change records.
#include "fmcountrytest.h"

#include "fiscalmemory/ke/fmhelperke.h"

#include <QTest>

using namespace fmtest;

namespace {
FmDeviceFacts kenyan()
{
    return device(Country::Kenya, 6, 5);
}

// Twenty-six bytes: a four-byte date, the FD number in a field of twenty, the FM version and a
// zero byte.
QByteArray initial(int hours, const QByteArray &fdNumber, int version)
{
    return date4(at(hours)) + text(fdNumber, 20) + char(version) + QByteArray(1, '\0');
}

// Rates in hundredths of a percent, group 0 first; room for eight.
QByteArray rates(int hours, std::initializer_list<int> values)
{
    // The byte after the date is the change counter. Groups without a value are zero, which keeps
    // the record at 4 + 1 + 16 = 21 bytes; at most eight values fit.
    QByteArray p = date4(at(hours)) + char(1);
    for (int v : values)
        p += le(quint64(v), 2);
    return p + QByteArray(2 * (8 - int(values.size())), '\0');
}

// The row counts from 0 here and from 1 in the report. After it come the counter, 4, the text, and
// the number of a daily report, 300.
QByteArray header(int hours, int row)
{
    return date4(at(hours)) + char(row) + le(4, 2) + text("SHOP", 33) + QByteArray(4, '\0') + le(300, 2);
}

// The net amounts stand for groups A, B, C, EX, Catering Levy and Service Charge in that order.
// With two decimal places 10000 is 100.00.
struct Z
{
    int number = 57;
    int point = 2;
    QList<qint64> net = {10000, -500, 1000, 300, 100, 0}; // in units of the decimal places
    QByteArray notes;                                     // FM version 120 only
};

// The tail after the amounts holds EJT number 7, 345 receipts, 2 CMOS errors and service interval
// 30, then the notes. With fewer than six amounts the tail moves forward, so such a payload suits
// checks of group A alone.
QByteArray zPayload(int hours, const Z &z)
{
    QByteArray p = date4(at(hours)) + le(quint64(z.number), 2) + char(z.point);
    for (qint64 a : z.net)
        p += amount5(a);
    return p + le(7, 2) + le(345, 2) + char(2) + char(30) + z.notes;
}

// The end of a report when one rate change and one header change followed the initial record. The
// note counts are blank because the record carries no notes.
const QStringList closing = {
    " | EJT No | 7",
    " | TOTAL HEADER CHANGES | 1",
    " | TOTAL VAT CHANGES | 1",
    " | TOTAL CMOS ERRORS | 2",
    " | Revenue receipts | 345",
    " | Service Interv. | 30",
    " | Debit notes | ",
    " | Credit notes | ",
};

// The value of the line labelled label in the last daily report.
QString lastValue(const FmReportLines &lines, const QString &label)
{
    // Searches backwards so that the latest report answers. The fallback text differs from an
    // empty value, which a line may really have.
    for (qsizetype i = lines.size() - 1; i >= 0; --i)
        if (lines.at(i).label == label)
            return lines.at(i).value;
    return QStringLiteral("(none)");
}
}

// walk takes a parser through a whole image, decode hands it a single record. The parser keeps
// what earlier records left, such as rates, decimal places and change counts, so the order of
// records is part of a test, and a clean start needs a new parser.
class TestKenya : public QObject
{
    Q_OBJECT

private slots:
    void reportAsTheDeviceShowsIt()
    {
        FmImageBuilder image;
        image.record(1, initial(0, "KRA0001", 0));
        // Rates and header must come after the initial record, which sets their counts back to 0,
        // and before the daily report that uses them. The third rate, 0xFFFF, shows as -1.00 in
        // the daily report, though the rate change record calls it Not Used.
        image.record(5, rates(1, {1600, 800, 0xFFFF, 0, 200, 0}));
        image.record(7, header(2, 0));
        image.record(3, zPayload(3, Z()));
        CFmHelperKE parser(kenyan());
        const FmReportLines lines = walk(parser, image);
        const QStringList report = recordLines(lines, "DAILY FISCAL REPORT Z 1");
        QCOMPARE(report.first(), "DAILY FISCAL REPORT Z 1 | Date | " + dateText(3));
        const QStringList expected =
            QStringList{
                " | Decimal Point | 2",
                " | VAT*A | 16.00",
                " | net amount*A | 100.00",
                " | VAT*B | 8.00",
                " | net amount*B | -5.00",
                " | VAT*C | -1.00",
                " | net amount*C | 10.00",
                " | EX | 0.00",
                " | net amount*EX | 3.00",
                " | VAT*Catering Levy | 2.00",
                " | net amount*Catering Levy | 1.00",
                " | VAT*Service Charge | 0.00",
                " | net amount*Service Charge | 0.00",
            }
            + closing;
        QCOMPARE(report.mid(1), expected);
        const FmReportLine &head = lines.at(shown(lines).indexOf(report.first()));
        QCOMPARE(head.tag2, 1);
        QCOMPARE(head.date, QDateTime::fromSecsSinceEpoch(at(3), Qt::UTC));
        QVERIFY(parser.state().identityFound());
        QCOMPARE(parser.state().fdNumber(), QStringLiteral("KRA0001"));
    }

    void beforeAnyRates()
    {
        CFmHelperKE parser(kenyan());
        const QStringList lines = shown(decode(parser, 3, zPayload(1, Z())));
        QCOMPARE(lines.mid(2, 2), QStringList({" | VAT*A | 0.00", " | net amount*A | 100.00"}));
    }

    void reportNumbers()
    {
        FmImageBuilder image;
        Z z;
        image.record(3, zPayload(1, z));
        // The stored numbers, 57 and 300, don't reach the titles: the parser counts the reports it
        // walks, from 1.
        z.number = 300;
        image.record(3, zPayload(2, z));
        CFmHelperKE parser(kenyan());
        QCOMPARE(names(walk(parser, image)), QStringList({"DAILY FISCAL REPORT Z 1", "DAILY FISCAL REPORT Z 2"}));
    }

    // The decimal point of a report holds from its own amounts on; "fixed"
    // keeps the places the report before it set.
    void decimalPlaces()
    {
        CFmHelperKE parser(kenyan());
        Z z;
        z.point = 3;
        // Three places turn 1200005 into 1200.005. The value 15 then means fixed, and the same
        // parser keeps the three places, so -1500 becomes -1.500.
        z.net = {1200005};
        FmReportLines lines = decode(parser, 3, zPayload(1, z));
        QCOMPARE(lastValue(lines, "net amount*A"), QStringLiteral("1200.005"));
        z.point = 15;
        z.net = {-1500};
        lines = decode(parser, 3, zPayload(2, z));
        QCOMPARE(lastValue(lines, "Decimal Point"), QStringLiteral("Fixed position"));
        QCOMPARE(lastValue(lines, "net amount*A"), QStringLiteral("-1.500"));
    }

    // The changes counted are those whose checksum held since the last sound
    // initial record, in one byte.
    void changeCounts_data()
    {
        QTest::addColumn<QList<int>>("records"); // a type; negative: its checksum failed
        QTest::addColumn<QString>("vat");
        QTest::addColumn<QString>("headers");
        QTest::newRow("two rate changes, one header change") << QList<int>{1, 5, 5, 7} << "2"
                                                             << "1";
        QTest::newRow("a second sound initial record") << QList<int>{1, 5, 5, 7, 1} << "0"
                                                       << "0";
        // The damaged initial record doesn't set the counts back, so the rate change and header
        // change before it still count.
        QTest::newRow("a damaged initial record") << QList<int>{1, 5, 7, -1} << "1"
                                                  << "1";
        QTest::newRow("damaged changes") << QList<int>{1, -5, -7} << "0"
                                         << "0";
        // The count wraps after 255: 256 changes show as 0, and the 257 of the next row as 1.
        QTest::newRow("256 rate changes") << QList<int>(256, 5) << "0"
                                          << "0";
        QTest::newRow("257 rate changes") << QList<int>(257, 5) << "1"
                                          << "0";
    }
    void changeCounts()
    {
        QFETCH(QList<int>, records);
        QFETCH(QString, vat);
        QFETCH(QString, headers);
        CFmHelperKE parser(kenyan());
        // The sign carries the checksum: -5 is decoded as type 5 with its checksum failed. One
        // parser takes the records in turn, as the counts build up across them.
        for (int type : records) {
            const QByteArray payload = qAbs(type) == 1 ? initial(0, "KRA0001", 0)
                : qAbs(type) == 5                      ? rates(1, {1600})
                                                       : header(1, 0);
            decode(parser, qAbs(type), payload, type > 0);
        }
        const FmReportLines lines = decode(parser, 3, zPayload(2, Z()));
        QCOMPARE(lastValue(lines, "TOTAL VAT CHANGES"), vat);
        QCOMPARE(lastValue(lines, "TOTAL HEADER CHANGES"), headers);
    }

    // FM version 120 writes 24 bytes more; the walk takes the record by its
    // own length and the report shows the notes.
    void longerReportOfVersion120()
    {
        FmImageBuilder image;
        // The initial record has to come first, since its version tells the parser that the daily
        // report has notes.
        image.record(1, initial(0, "KRA0001", CFmHelperKE::notesVersion));
        Z z;
        // Count, sum and tax take 2 + 5 + 5 bytes for the debit notes and again for the credit
        // notes, 24 together. The sums and taxes are shown right after the amounts, the two counts
        // at the very end.
        z.notes = le(3, 2) + amount5(4500) + amount5(620) + le(1, 2) + amount5(-1000) + amount5(-138);
        image.record(3, zPayload(1, z));
        CFmHelperKE parser(kenyan());
        const QStringList report = recordLines(walk(parser, image), "DAILY FISCAL REPORT Z 1");
        const qsizetype at = report.indexOf(" | net amount*Service Charge | 0.00");
        QVERIFY(at > 0);
        QCOMPARE(report.mid(at + 1),
                 QStringList({" | Debit notes Sum | 45.00", " | Debit notes Tax | 6.20", " | Credit notes Sum | -10.00",
                              " | Credit notes Tax | -1.38", " | EJT No | 7", " | TOTAL HEADER CHANGES | 0",
                              " | TOTAL VAT CHANGES | 0", " | TOTAL CMOS ERRORS | 2", " | Revenue receipts | 345",
                              " | Service Interv. | 30", " | Debit notes | 3", " | Credit notes | 1"}));
    }

    void records_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<QStringList>("shown");
        const QByteArray date = date4(at(3));
        const QString d = dateText(3);
        // The hyphen is filtered out of the FD number, while the space inside it stays.
        QTest::newRow("initial record, its FD number filtered")
            << 1 << date4(at(3)) + text("KRA-0001 X", 20) + char(120) + char(0)
            << QStringList({"Initial Record | Date | " + d, " | FD Number | KRA0001 X", " | Version | 120"});
        QTest::newRow("tax identification number")
            << 2 << date + char(4) + text("P051234567Z", 11) + char(3)
            << QStringList({"record 'Tax Identification Number' | Date | " + d, " | Counter | 4",
                            " | PIN | P051234567Z", " | Decimal Point | 3"});
        QTest::newRow("CMOS error") << 4 << date + le(260, 2)
                                    << QStringList({"record 'CMOS Error' | Date | " + d, " | Counter | 260"});
        // The record ends after five groups, and the lines end with it.
        QTest::newRow("tax rates past the VAT groups")
            << 5 << date + char(2) + le(1600, 2) + le(800, 2) + le(0xFFFF, 2) + le(0, 2) + le(200, 2)
            << QStringList({"record 'Tax Rates Change' | Date | " + d, " | Counter | 2", " | VAT [%]*A | 16.00",
                            " | VAT [%]*B | 8.00", " | VAT [%]*C | Not Used", " | EX [%] | 0.00",
                            " | Catering Levy [%] | 2.00"});
        QTest::newRow("decimal point") << 6 << date + bytesOf({1, 15})
                                       << QStringList({"record 'Decimal Point Change' | Date | " + d, " | Counter | 1",
                                                       " | Decimal Point | Fixed position"});
        QTest::newRow("header change") << 7
                                       << date4(at(3)) + char(0) + le(4, 2) + text("SHOP", 33) + QByteArray(4, '\0')
                + le(300, 2)
                                       << QStringList({"record 'Header Change' | Date | " + d, " | Counter | 4",
                                                       " | Header Row Number | 1", " | Text | SHOP",
                                                       " | Daily Fiscal Report Z No | 300"});
        // The counter follows the row in the record, so it is missing here, although a whole
        // record shows it first. Row 5 is shown as 6.
        QTest::newRow("header change cut after its row")
            << 7 << date + char(5) << QStringList({"record 'Header Change' | Date | " + d, " | Header Row Number | 6"});
        // The sixteen bytes are read as four-byte words, low byte first, and shown from the last
        // word to the first: 0D 1E 2F 3A opens the text as 3a2f1e0d.
        QTest::newRow("SD card change") << 17
                                        << date + char(1)
                + bytesOf({0xA1, 0xB2, 0xC3, 0xD4, 0xE5, 0xF6, 0xA7, 0xB8, 0xC9, 0xDA, 0xEB, 0xFC, 0x0D, 0x1E, 0x2F,
                           0x3A})
                + text("12345678", 16)
                                        << QStringList({"record 'SD card CID ID Change' | Date | " + d,
                                                        " | Counter | 1",
                                                        " | CID | 3a2f1e0d-fcebdac9-b8a7f6e5-d4c3b2a1",
                                                        " | SD Password | ********"});
        QTest::newRow("SD card change shorter than its date")
            << 17 << QByteArray(2, '\1') << QStringList({"record 'SD card CID ID Change' |  | ", " | CID | "});
        // Values from the record are blank, but the two change counts come from the parser and
        // show 0. No rate or amount lines appear.
        QTest::newRow("daily report shorter than its date")
            << 3 << QByteArray(3, '\1')
            << QStringList({"DAILY FISCAL REPORT Z 0 |  | ", " | Decimal Point | ", " | EJT No | ",
                            " | TOTAL HEADER CHANGES | 0", " | TOTAL VAT CHANGES | 0", " | TOTAL CMOS ERRORS | ",
                            " | Revenue receipts | ", " | Service Interv. | ", " | Debit notes | ",
                            " | Credit notes | "});
        QTest::newRow("no decoder for type 9") << 9 << date << QStringList("unrecognized record type | 9 | ");
    }
    void records()
    {
        QFETCH(int, type);
        QFETCH(QByteArray, payload);
        QFETCH(QStringList, shown);
        CFmHelperKE parser(kenyan());
        // The column variable shown hides the helper of that name here, hence the qualified call.
        QCOMPARE(fmtest::shown(decode(parser, type, payload)), shown);
    }

    // The FD number is the device's only from a record whose checksum held.
    void fdNumberNeedsTheChecksum()
    {
        CFmHelperKE parser(kenyan());
        // The damaged record comes second, so it would replace the number if its checksum were not
        // taken into account.
        decode(parser, 1, initial(1, "KRA0001", 0), true);
        decode(parser, 1, initial(2, "KRA0002", 0), false);
        QVERIFY(parser.state().identityFound());
        QCOMPARE(parser.state().fdNumber(), QStringLiteral("KRA0001"));
    }
};

QTEST_GUILESS_MAIN(TestKenya)
#include "tst_kenya.moc"
