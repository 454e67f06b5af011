// The Tanzanian parser on byte-exact records: the Z report laid out by the
// device's tax-group and payment counts, its ordinal naming, the
// registration records and the change and event records.
#include "fmcountrytest.h"

#include "fiscalmemory/tz/fmhelpertz.h"

#include <QTest>

using namespace fmtest;

namespace {
// What a Z report holds; the lists give the counts: n - 1 VAT totals, n net
// sums and p payments.
struct ZFields
{
    // Sums are whole hundredths, so 12345 is expected in the report as 123.45. Four VAT totals go
    // with the five net sums below, which makes the defaults a record for a device of five groups
    // and three payments.
    QList<quint64> vat = {12345, 100, 0, 250};
    quint64 net = 100000, turnover = 5000;
    quint32 revenue = 42;
    // The counters next to each other differ in value, so two fields read in the wrong order show
    // up in the expected lines. 300 needs both bytes of its field.
    int cmos = 300, service = 2, vatChanges = 1, headerChanges = 3, fmDisconnects = 0, prnDisconnects = 4;
    quint64 voidOperations = 150, discount = 200, markup = 0;
    quint32 voids = 0;
    quint64 voidTotal = 0;
    quint32 nonFiscal = 7;
    // Signed five-byte sums. The third has just the top bit of its last byte set and is expected
    // as 0.00, so that bit must neither add to the amount nor put a minus in front of zero. The
    // other four cover a plain, a negative and two very small sums.
    QList<QByteArray> netSums = {amount5(10000), amount5(-10000), bytesOf({0, 0, 0, 0, 0x80}), amount5(1), amount5(5)};
    QList<qint64> payments = {100000, 0, -50};
    // Least significant byte first: 00 10 02 00 is expected back as 0x00021000. It is the last
    // field, so it comes out right only when everything before it was consumed at the right
    // widths.
    QByteArray address = bytesOf({0x00, 0x10, 0x02, 0x00});
};

// Builds the payload of a type 3 record in storage order. The date arrives already encoded, so the
// same function serves four-byte and five-byte dates. The lists are written as long as they are
// and nothing here compares them with a device, which lets a test pair a record with a device
// whose counts differ.
QByteArray zPayload(const QByteArray &date, int number, const ZFields &z)
{
    QByteArray p = date + le(quint64(number), 2);
    for (quint64 v : z.vat)
        p += le(v, 6);
    // Storage order is not report order: the revenue count is stored here, before the net sums,
    // but its line is expected after the payment lines.
    p += le(z.net, 6) + le(z.turnover, 6) + le(z.revenue, 4) + le(quint64(z.cmos), 2) + le(quint64(z.service), 2);
    for (int count : {z.vatChanges, z.headerChanges, z.fmDisconnects, z.prnDisconnects})
        p += le(quint64(count), 1);
    p += le(z.voidOperations, 6) + le(z.discount, 6) + le(z.markup, 6) + le(z.voids, 4) + le(z.voidTotal, 6)
        + le(z.nonFiscal, 4);
    // The net sums are appended as they stand because they are already encoded; this is what
    // allows the hand-written zero with its top bit set.
    for (const QByteArray &sum : z.netSums)
        p += sum;
    for (qint64 amount : z.payments)
        p += amount5(amount);
    // With the default fields and a four-byte date the payload is 4 + 2 + 24 + 20 + 4 + 32 + 25 +
    // 15 + 4 = 130 bytes.
    return p + z.address;
}

// The fields of a whole record of five groups and three payments.
const QStringList fullReportFields = {
    " | TOTAL VAT*A | 123.45",
    " | TOTAL VAT*B | 1.00",
    " | TOTAL VAT*C | 0.00",
    " | TOTAL VAT*D | 2.50",
    " | TOTAL NET | 1000.00",
    " | TURNOVER EX | 50.00",
    " | Total Void Oper | 1.50",
    " | Total DISCOUNT | 2.00",
    " | Total MARKUP | 0.00",
    " | Total Void Receipts | 0.00",
    " | VAT Report Net SUM*A | 100.00",
    " | VAT Report Net SUM*B | -100.00",
    " | VAT Report Net SUM*C | 0.00",
    " | VAT Report Net SUM*D | 0.01",
    " | VAT Report Net SUM*E | 0.05",
    " | Net Amount Payment Report CASH | 1000.00",
    " | Net Amount Payment Report CHEQUE | 0.00",
    " | Net Amount Payment Report CCARD | -0.50",
    " | Revenue receipts | 42",
    " | Non fiscal receipts | 7",
    " | TOTAL HEADER CHANGES | 3",
    " | TOTAL VAT CHANGES | 1",
    " | TOTAL CMOS ERRORS | 300",
    " | TOTAL FM DISCONNECT | 0",
    " | TOTAL PRN DISCONNECT | 4",
    " | TOTAL SERVICE INTERVENTIONS | 2",
    " | Previous Service Rec Address | 0x00021000",
};

// Keeps the matching labels in report order, so comparing the result checks the number of lines
// and their sequence together.
QStringList labelsFrom(const FmReportLines &lines, const QString &prefix)
{
    QStringList out;
    for (const QString &label : labels(lines))
        if (label.startsWith(prefix))
            out.append(label);
    return out;
}

// Makes one label per character of the second argument: "TOTAL VAT*" with "ABC" gives TOTAL VAT*A,
// TOTAL VAT*B and TOTAL VAT*C.
QStringList groupLabels(const QString &label, const QString &letters)
{
    QStringList out;
    for (QChar c : letters)
        out.append(label + c);
    return out;
}
}

// Each test makes its own parser, since a parser carries the report counter, the last date, the
// identity and the tax rates from one record to the next. Where one test decodes several records
// with the same parser, their order is part of what it checks.
class TestTanzania : public QObject
{
    Q_OBJECT

private slots:
    // In the third row the device claims four payments but the record holds three. After the
    // third, four bytes are left, too few for a five-byte amount, so no fourth payment line is
    // expected and those bytes still give the address.
    void fullReport_data()
    {
        QTest::addColumn<bool>("fiveByteDates");
        QTest::addColumn<int>("devicePayments");
        QTest::newRow("four-byte dates, 133 bytes") << false << 3;
        QTest::newRow("five-byte dates, 134 bytes") << true << 3;
        // The fourth payment does not fit: the address is read where it began.
        QTest::newRow("four payments of the device, a record of three") << false << 4;
    }
    void fullReport()
    {
        QFETCH(bool, fiveByteDates);
        QFETCH(int, devicePayments);
        CFmHelperTZ parser(device(Country::Tanzania, 5, devicePayments, fiveByteDates));
        const QByteArray date = fiveByteDates ? date5(2024, 1, 1, 1, 0) : date4(at(1));
        const QByteArray payload = zPayload(date, 1, ZFields());
        // The sizes in the row names count three bytes more than the payload: 130 + 3 = 133, or
        // 134 with the longer date. This guards the builder itself, as a wrong layout here would
        // make the comparisons below meaningless.
        QCOMPARE(payload.size() + 3, fiveByteDates ? 134 : 133);
        const FmReportLines lines = decode(parser, 3, payload);
        // Both date widths must give the same text and the same UTC time, so one expected list
        // serves all rows.
        QCOMPARE(shown(lines), QStringList("Daily 'Z' report 1 | Date | 2024-01-01 01:00:00") + fullReportFields);
        QCOMPARE(lines.first().tag2, 1);
        QCOMPARE(lines.first().date, QDateTime::fromSecsSinceEpoch(at(1), Qt::UTC));
    }

    // n - 1 VAT totals, n net sums, one line a payment of the device.
    void layoutByCounts_data()
    {
        // The column names and types have to match the QFETCH calls in layoutByCounts, because Qt
        // Test looks the values up by name at run time.
        QTest::addColumn<int>("groups");
        QTest::addColumn<int>("payments");
        QTest::addColumn<QStringList>("vat");
        QTest::addColumn<QStringList>("net");
        QTest::addColumn<QStringList>("paid");
        const QString pay = QStringLiteral("Net Amount Payment Report ");
        QTest::newRow("four groups, four payments")
            << 4 << 4 << groupLabels("TOTAL VAT*", "ABC") << groupLabels("VAT Report Net SUM*", "ABCD")
            << QStringList({pay + "CASH", pay + "CHEQUE", pay + "CCARD", pay + "EMONEY"});
        // Past the four named payments the number names the type.
        QTest::newRow("six groups, six payments")
            << 6 << 6 << groupLabels("TOTAL VAT*", "ABCDE") << groupLabels("VAT Report Net SUM*", "ABCDE#")
            << QStringList({pay + "CASH", pay + "CHEQUE", pay + "CCARD", pay + "EMONEY", pay + "5", pay + "6"});
    }
    void layoutByCounts()
    {
        QFETCH(int, groups);
        QFETCH(int, payments);
        QFETCH(QStringList, vat);
        QFETCH(QStringList, net);
        QFETCH(QStringList, paid);
        CFmHelperTZ parser(device(Country::Tanzania, groups, payments));
        ZFields z;
        // The defaults fit five groups and three payments, so all three lists are emptied and
        // refilled to the counts of the row.
        z.vat.clear();
        z.netSums.clear();
        z.payments.clear();
        for (int g = 0; g < groups; ++g) {
            // The last group gets a net sum but no VAT total: four groups give three totals, 100,
            // 200 and 300, and four net sums.
            if (g < groups - 1)
                z.vat.append(100 * quint64(g + 1));
            z.netSums.append(amount5(g + 1));
        }
        for (int k = 0; k < payments; ++k)
            z.payments.append(k + 1);
        const FmReportLines lines = decode(parser, 3, zPayload(date4(at(1)), 1, z));
        QCOMPARE(labelsFrom(lines, "TOTAL VAT*"), vat);
        QCOMPARE(labelsFrom(lines, "VAT Report Net SUM*"), net);
        QCOMPARE(labelsFrom(lines, "Net Amount"), paid);
        // The address closes the record, so finding its value shows that the totals, sums and
        // payments before it took up exactly the space the counts call for.
        QVERIFY(shown(lines).contains(" | Previous Service Rec Address | 0x00021000"));
    }

    // A short record: what it holds, and every counter line; a narrower
    // field is read where a wider one did not fit.
    void cutReport()
    {
        CFmHelperTZ parser(device(Country::Tanzania, 5, 3));
        // Twenty bytes hold the date (4), the number (2), VAT totals A and B (12) and the first
        // two bytes of total C.
        const FmReportLines lines = decode(parser, 3, zPayload(date4(at(1)), 1, ZFields()).left(20));
        // Total C and the later six-byte, five-byte and four-byte fields do not fit in the two
        // bytes left, but the two-byte CMOS counter does. It therefore reads the start of total C
        // and shows 0, not the 300 of the full record. Sums that could not be read have no line,
        // while counters that could not be read keep a line with an empty value.
        QCOMPARE(shown(lines),
                 QStringList({"Daily 'Z' report 1 | Date | 2024-01-01 01:00:00", " | TOTAL VAT*A | 123.45",
                              " | TOTAL VAT*B | 1.00", " | Revenue receipts | ", " | Void receipts | ",
                              " | Non fiscal receipts | ", " | TOTAL HEADER CHANGES | ", " | TOTAL VAT CHANGES | ",
                              " | TOTAL CMOS ERRORS | 0", " | TOTAL FM DISCONNECT | ", " | TOTAL PRN DISCONNECT | ",
                              " | TOTAL SERVICE INTERVENTIONS | "}));
    }

    // Reports are named by their place in the walk, not by the number they store.
    void ordinalNames()
    {
        FmImageBuilder image;
        // The first report stores 5 but must be named 1, and the eleventh stores 12 but must be
        // named 11. The repeated 12 shows that equal stored numbers do not merge two reports.
        QList<int> stored = {5, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 12};
        for (int i = 0; i < stored.size(); ++i)
            image.record(3, zPayload(date4(at(i + 1)), stored.at(i), ZFields()));
        // A type 15 record after the twelve reports: date, two-byte counter, then two eight-byte
        // sums in hundredths. Its counter is 9 on purpose, different from the number of the report
        // before it.
        image.record(15, date4(at(20)) + le(9, 2) + le(12345, 8) + le(678, 8));
        CFmHelperTZ parser(device(Country::Tanzania, 5, 3));
        const FmReportLines lines = walk(parser, image);
        QStringList expected;
        for (int i = 1; i <= stored.size(); ++i)
            expected.append(QStringLiteral("Daily 'Z' report %1").arg(i));
        // The name is on all four lines of this record, whereas a Z report carries its name on the
        // first line alone. Hence four entries here against one for each report.
        expected.append(QStringList(4, QStringLiteral("Additional data")));
        QCOMPARE(names(lines), expected);
        QCOMPARE(shown(lines).mid(shown(lines).size() - 4),
                 QStringList({"Additional data | Date | 2024-01-01 20:00:00", "Additional data | Counter | 9",
                              "Additional data | Total Amount | 123.45", "Additional data | Total VAT | 6.78"}));
        const FmReportLine &additional = lines.at(lines.size() - 4);
        // The tag follows the last report, number 12, and not the counter 9 stored in the record,
        // which appears just as a line of its own.
        QCOMPARE(additional.tag2, 12);
        QCOMPARE(additional.date, QDateTime::fromSecsSinceEpoch(at(20), Qt::UTC));
    }

    // One parser goes through all the steps, so each expectation builds on the state left by the
    // record before it.
    void counterWithoutLinesAndShortRecords()
    {
        CFmHelperTZ parser(device(Country::Tanzania, 5, 3));
        // This call goes straight to parseRecord, which takes the payload as hex text, and passes
        // null for the outputs. Counting must not depend on lines being collected: the counter is
        // 1 afterwards, and the next report is number 2.
        parser.parseRecord(QByteArray(), zPayload(date4(at(1)), 1, ZFields()).toHex().toUpper(), nullptr, nullptr, 3,
                           true, 0);
        QCOMPARE(parser.state().lastZNumber(), 1);
        QCOMPARE(names(decode(parser, 3, zPayload(date4(at(2)), 2, ZFields()))), QStringList("Daily 'Z' report 2"));
        // Too short for the number: the counter stays, the date is the record's own.
        const FmReportLines cut = decode(parser, 3, date4(at(3)) + char(3));
        QCOMPARE(cut.first().recordName, QStringLiteral("Daily 'Z' report 2"));
        QCOMPARE(cut.first().value, QStringLiteral("2024-01-01 03:00:00"));
        // Shorter than the date: the previous report's date.
        const FmReportLines bare = decode(parser, 3, bytesOf({1, 2}));
        // Without a readable date the first line keeps the report name but has neither label nor
        // value. The time kept in the line is hour 3, which comes from the cut record just before,
        // so a report without a readable number still updates the last date.
        QCOMPARE(shown(bare).first(), QStringLiteral("Daily 'Z' report 2 |  | "));
        QCOMPARE(bare.first().date, QDateTime::fromSecsSinceEpoch(at(3), Qt::UTC));
    }

    void registrationRecords_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<bool>("fiveByteDates");
        QTest::addColumn<QStringList>("expected");
        const QString d = " | Date | " + dateText(1);
        const QByteArray date = date4(at(1));
        // The FD number loses its punctuation, AB-12/3 becoming AB123, while the TIN in the next
        // row keeps its dashes. The byte after the number has no line.
        QTest::newRow("initial record") << 1 << date + text("AB-12/3", 15) + char(9) << false
                                        << QStringList({"Initial Record" + d, " | FD Number | AB123"});
        // The empty VRN still gets a line with an empty value, unlike the empty texts of the
        // terminal data record further down.
        QTest::newRow("tax identification number")
            << 2 << date + char(4) + text("100-200-300", 15) + text("", 15) + char(1) << false
            << QStringList({"record 'Tax Identification Number'" + d, " | Counter | 4", " | TIN | 100-200-300",
                            " | VRN | ", " | TIN Type | 1"});
        QTest::newRow("server registration date")
            << 11 << date + date4(at(5)) << false
            << QStringList({"record 'Server Registration Date'" + d, " | Server Registration Date | " + dateText(5)});
        // With five-byte dates the record's own date grows but the second one stays a four-byte
        // field. It is then shown as its raw hex digits and not as a date.
        QTest::newRow("server registration date, five-byte dates")
            << 11 << date5(2024, 1, 1, 1, 0) + le(0, 4) << true
            << QStringList({"record 'Server Registration Date'" + d, " | Server Registration Date | 00000000"});
        // The byte after the date picks the label of the text: 0 gives Tax Office, and 3 in the
        // next row gives the plain Text.
        QTest::newRow("office user, tax office") << 14 << date + char(0) + text("ILALA", 51) << false
                                                 << QStringList({"record 'Office User'" + d, " | Tax Office | ILALA"});
        QTest::newRow("office user, another kind") << 14 << date + char(3) + text("NOTE", 51) << false
                                                   << QStringList({"record 'Office User'" + d, " | Text | NOTE"});
        QTest::newRow("TIN enable") << 16 << date + char(2) + char(1) + text("123", 15) + text("V9", 15) << false
                                    << QStringList({"record 'TIN Enable'" + d, " | Counter | 2", " | TIN Enable | 1",
                                                    " | TIN | 123", " | VRN | V9"});
        QTest::newRow("terminal data, empty texts left out")
            << 18 << date + char(1) + text("/ftp/up", 21) + text("", 21) + text("255700000001", 16) + text("VODA", 16)
            << false
            << QStringList({"record 'Terminal Data ID'" + d, " | Counter | 1", " | Registered FTP Path | /ftp/up",
                            " | MSISDN | 255700000001", " | Mobile Operator | VODA"});
        // Four of the sixteen MSISDN bytes are present. A partly stored text is dropped, not shown
        // shortened, and the fields before it are still reported.
        QTest::newRow("terminal data cut inside the MSISDN")
            << 18 << date + char(1) + text("/ftp/up", 21) + text("8925500", 21) + text("2557", 4) << false
            << QStringList({"record 'Terminal Data ID'" + d, " | Counter | 1", " | Registered FTP Path | /ftp/up",
                            " | SIM ICC ID | 8925500"});
    }
    void registrationRecords()
    {
        QFETCH(int, type);
        QFETCH(QByteArray, payload);
        QFETCH(bool, fiveByteDates);
        QFETCH(QStringList, expected);
        CFmHelperTZ parser(device(Country::Tanzania, 5, 3, fiveByteDates));
        QCOMPARE(shown(decode(parser, type, payload)), expected);
    }

    // Only a record whose checksum held names the device; its lines are the same.
    void identityNeedsTheChecksum()
    {
        const QByteArray initial = date4(at(1)) + text("FD77", 15) + char(0);
        const QByteArray tin = date4(at(2)) + char(1) + text("TIN5", 15) + text("", 15) + char(0);
        CFmHelperTZ parser(device(Country::Tanzania));
        // The last argument tells whether the checksum held. The lines are kept to be compared
        // with those of the same record decoded again with a good checksum.
        const FmReportLines wrong = decode(parser, 1, initial, false);
        decode(parser, 2, tin, false);
        QVERIFY(parser.state().fdNumber().isEmpty());
        QVERIFY(!parser.state().identityFound());
        QVERIFY(parser.state().vatNumber().isEmpty());
        // The date of the TIN record is remembered even when its checksum failed; the identity
        // values are what the checksum guards.
        QCOMPARE(parser.state().tinDateText(), dateText(2));
        QCOMPARE(decode(parser, 1, initial, true), wrong);
        decode(parser, 2, tin, true);
        QCOMPARE(parser.state().fdNumber(), QStringLiteral("FD77"));
        // The record's VRN is empty, and it is the TIN that ends up as the VAT number in the
        // state.
        QCOMPARE(parser.state().vatNumber(), QStringLiteral("TIN5"));
        // A later initial record that is cut after its date and has a failed checksum must not
        // undo an identity already found.
        decode(parser, 1, date4(at(3)), false);
        QVERIFY(parser.state().identityFound());
    }

    void eventRecords_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<bool>("fiveByteDates");
        QTest::addColumn<QStringList>("expected");
        const QString d = " | Date | " + dateText(1);
        const QByteArray date = date4(at(1));
        // Sixteen different bytes, 00, 11, 22 up to FF, so that the order in which the card ID
        // prints them can be read off the expected text.
        QByteArray counting;
        for (int i = 0; i < 16; ++i)
            counting.append(char(i * 0x11));
        QTest::newRow("CMOS error") << 4 << date + bytesOf({0x00, 0x01, 7}) << false
                                    << QStringList({"record 'CMOS Error'" + d, " | Counter | 256", " | Type | 7"});
        // Rates are two bytes, low byte first, in hundredths of a percent: 08 07 is 0x0708 = 1800,
        // shown as 18.00, and 90 01 is 400, shown as 4.00. FF FF marks an unused rate, which is
        // distinct from a rate of zero. The device has four groups, so the six bytes after them
        // give no lines.
        QTest::newRow("VAT change, four groups")
            << 5 << date + char(2) + bytesOf({0x08, 0x07, 0xFF, 0xFF, 0, 0, 0x90, 0x01}) + QByteArray(6, '\0') << false
            << QStringList({"record 'VAT Change'" + d, " | Counter | 2", " | VAT [%]*A | 18.00",
                            " | VAT [%]*B | Not Used", " | VAT [%]*C | 0.00", " | VAT [%]*D | 4.00"});
        // The value 0x0F is shown as a fixed position, while 2 in the next row is shown as the
        // number. The next row also leaves out the seven trailing bytes, which the decoding does
        // not need.
        QTest::newRow("decimal point, fixed") << 6 << date + bytesOf({1, 0x0F}) + QByteArray(7, '\0') << false
                                              << QStringList({"record 'Decimal Point Change'" + d, " | Counter | 1",
                                                              " | Decimal Point | Fixed position"});
        QTest::newRow("decimal point 2") << 6 << date + bytesOf({1, 2}) << false
                                         << QStringList({"record 'Decimal Point Change'" + d, " | Counter | 1",
                                                         " | Decimal Point | 2"});
        // The row number is stored before the counter, and four bytes between the text and the ZNO
        // must be skipped. They are 0x7F so that reading them by mistake would spoil the ZNO, 2C
        // 01 = 300.
        QTest::newRow("header change") << 7
                                       << date + char(2) + bytesOf({0x00, 0x01}) + text("SHOP", 51)
                + QByteArray(4, '\x7F') + bytesOf({0x2C, 0x01})
                                       << false
                                       << QStringList({"record 'Header Change'" + d, " | Header Row Number | 2",
                                                       " | Counter | 256", " | Text | SHOP", " | ZNO | 300"});
        // The record's own date is when the memory was reconnected, shown as Date Fixed; the
        // second date is when it was lost. The report shows them the other way round from how they
        // are stored.
        QTest::newRow("fiscal memory disconnected")
            << 8 << date + date4(at(0)) + bytesOf({3, 0}) << false
            << QStringList({"record 'Fiscal Memory Disconnected'" + d, " | Date Occurred | " + dateText(0),
                            " | Date Fixed | " + dateText(1), " | Counter | 3"});
        QTest::newRow("fiscal memory disconnected, no occurred date")
            << 8 << date + le(0, 4) + bytesOf({3, 0}) << false
            << QStringList({"record 'Fiscal Memory Disconnected'" + d, " | Date Occurred | -",
                            " | Date Fixed | " + dateText(1), " | Counter | 3"});
        // Here too the second date stays four bytes wide and is printed as hex in stored order, 10
        // 20 30 40 giving 10203040.
        QTest::newRow("fiscal memory disconnected, five-byte dates")
            << 8 << date5(2024, 1, 1, 1, 0) + bytesOf({0x10, 0x20, 0x30, 0x40}) + bytesOf({3, 0}) << true
            << QStringList({"record 'Fiscal Memory Disconnected'" + d, " | Date Occurred | 10203040",
                            " | Date Fixed | " + dateText(1), " | Counter | 3"});
        // The card ID is printed from its last byte to its first, with a dash after every four
        // bytes. The password must come out as asterisks, not as its text.
        QTest::newRow("SD card change") << 17 << date + char(1) + counting + text("PASSWORD", 16) << false
                                        << QStringList({"record 'SD card CID ID Change'" + d, " | Counter | 1",
                                                        " | CID | ffeeddcc-bbaa9988-77665544-33221100",
                                                        " | SD Password | ********"});
        // The CID line appears even when its bytes are absent, with an empty value, but the
        // password line does not. The next row shows the same for a record too short for its date.
        QTest::newRow("SD card change after its counter")
            << 17 << date + char(1) << false
            << QStringList({"record 'SD card CID ID Change'" + d, " | Counter | 1", " | CID | "});
        QTest::newRow("SD card change shorter than its date")
            << 17 << bytesOf({1}) << false << QStringList({"record 'SD card CID ID Change' |  | ", " | CID | "});
        QTest::newRow("firmware version, all zero")
            << 19 << date + char(1) + QByteArray(10, '\0') << false
            << QStringList({"record 'Firmware Version Change'" + d, " | Counter | 1", " | Version | "});
        // A type without a decoder gives a single line with the type number, and even its date is
        // not reported.
        QTest::newRow("no decoder for type 13")
            << 13 << date + QByteArray(10, '\0') << false << QStringList("unrecognized record type | 13 | ");
    }
    void eventRecords()
    {
        QFETCH(int, type);
        QFETCH(QByteArray, payload);
        QFETCH(bool, fiveByteDates);
        QFETCH(QStringList, expected);
        // Four groups here, against five for the registration records, so the VAT change row is
        // expected to list rates A to D.
        CFmHelperTZ parser(device(Country::Tanzania, 4, 3, fiveByteDates));
        QCOMPARE(shown(decode(parser, type, payload)), expected);
    }

    // The state keeps rates as percentages, with -1.0 standing for an unused one. The record ends
    // after two rates, and the third is expected to be 0.0, not unused.
    void vatChangeKeepsTheRates()
    {
        CFmHelperTZ parser(device(Country::Tanzania));
        decode(parser, 5, date4(at(1)) + char(2) + bytesOf({0x08, 0x07, 0xFF, 0xFF}));
        QCOMPARE(parser.state().taxRates()[size_t(0)], 18.0);
        QCOMPARE(parser.state().taxRates()[size_t(1)], -1.0);
        QCOMPARE(parser.state().taxRates()[size_t(2)], 0.0);
    }

    // A whole image through the walk: every record reaches its decoder,
    // nothing is reported damaged, and the device is identified.
    void wholeImage()
    {
        FmImageBuilder image;
        image.record(1, date4(at(0)) + text("TZ0001", 15) + char(0));
        image.record(2, date4(at(0)) + char(1) + text("TIN1", 15) + text("VRN1", 15) + char(0));
        // Rate A is 0x0708 = 1800, and the other four of the five groups are zero.
        image.record(5, date4(at(0)) + char(1) + bytesOf({0x08, 0x07, 0, 0, 0, 0, 0, 0, 0, 0}) + QByteArray(4, '\0'));
        image.record(3, zPayload(date4(at(1)), 1, ZFields()));
        image.record(15, date4(at(1)) + le(1, 2) + le(100, 8) + le(18, 8));
        image.record(19, date4(at(2)) + char(1) + text("1.2.3", 10));
        CFmHelperTZ parser(device(Country::Tanzania, 5, 3));
        FmReportLines lines;
        const QByteArray none;
        QVERIFY(parser.parseImage(image.hex(), &none, &lines, 0));
        // Names come in image order, and the type 15 record accounts for four of them with its
        // date, counter and two sums. A record reported as damaged or unrecognized would add or
        // change an entry.
        QCOMPARE(names(lines),
                 QStringList({"Initial Record", "record 'Tax Identification Number'", "record 'VAT Change'",
                              "Daily 'Z' report 1", "Additional data", "Additional data", "Additional data",
                              "Additional data", "record 'Firmware Version Change'"}));
        QCOMPARE(parser.state().fdNumber(), QStringLiteral("TZ0001"));
    }
};

// The guiless main needs no display. The class with Q_OBJECT is defined in this source file, so
// its moc output has to be included here, after the definition, or the test would not link.
QTEST_GUILESS_MAIN(TestTanzania)
#include "tst_tanzania.moc"
