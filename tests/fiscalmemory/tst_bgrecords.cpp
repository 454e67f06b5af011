// The Bulgarian record decoders on byte-exact records: the lines of every
// record type, the date check, the additional data of a Z report wherever it
// lies (or does not), and the extended Z report.
#include "bgtest.h"

#include <QTest>

using namespace bgtest;

namespace {
// Fills a text with zero bytes up to the width of its field. The text must fit: a longer one comes
// back uncut and would push the fields behind it out of place.
QByteArray padded(const QByteArray &text, int bytes)
{
    return text + QByteArray(bytes - int(text.size()), '\0');
}

// Gives bytes that rise by one, so the order in which a decoder prints them can be read from the
// result.
QByteArray counting(int from, int count)
{
    QByteArray b;
    for (int i = 0; i < count; ++i)
        b.append(char(from + i));
    return b;
}

// A Z report with refund groups: 110.00 of sales in group А, 10.00 of
// refunds, and the address of its additional data.
QByteArray refundReport(int number, qint64 address)
{
    // The refund groups follow the eight sales groups, so index 8 is the refund of group А, whose
    // sales are at index 0. An address of -1 stands for a report without additional data.
    QList<qint64> t = groups({11000}, true);
    t[8] = 1000;
    return zReport(at(1), number, t, 17, 3, address);
}

// Its additional data: 25 clients, a refund for a claim, one discount and
// payment in cash of what was sold.
Closing dayClosing(qint64 cash = 11000)
{
    Closing c;
    c.clients = 25;
    c.totalTurnover = 11000;
    c.digest = counting(1, 20);
    c.refunds = {{1, 1000}, {0, 0}, {0, 0}};
    c.refundTurnover = 1000;
    c.mask = 0x0021;
    c.operations = {{2, 150}};
    c.payments = {amount5(cash)};
    return c;
}

// The first four lines after the heading come from the Z report, the rest from its additional
// data. The two refund kinds with a zero count give no line. The digest shows each four bytes
// reversed: 01 02 03 04 becomes 04030201, and the text is then cut into groups of five.
const QStringList dayLines = {
    "Daily 'Z' report 1 | Date | 01-01-2024 01:00:00",
    " | Turnover Tax Group А | 110.00",
    " | Turnover Tax Group А refund | 10.00",
    " | Bon Number | 17",
    " | Current EJT Number | 3",
    " | Clients | 25",
    " | Total Turnover | 110.00",
    " | Refund - Claim: 1 pcs. for the amount of | 10.00",
    " | Turnover Refund | 10.00",
    " | Discounts: 2 pcs. Sum | 1.50",
    " | Sum Payment 'CACHE' | 110.00",
    " | SHA1 | 04030-20108-07060-50C0B 0A091-00F0E-0D141-31211",
};
}

// The tests use two ways in: decode takes one payload with its type, walk a whole image. The
// parser keeps the last report number, the last date and the sums from record to record, so a test
// makes a new one wherever it must start from nothing.
class TestBulgarianRecords : public QObject
{
    Q_OBJECT

private slots:
    void recordLines_data()
    {
        // refundGroups and fiveByteDates describe the device, not the record: the same bytes may
        // be laid out differently depending on them, so a row has to state both.
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<bool>("refundGroups");
        QTest::addColumn<bool>("fiveByteDates");
        QTest::addColumn<QStringList>("expected");
        const QString d = " | Date | " + dateText(1);
        const QByteArray date = date4(at(1));

        QTest::newRow("initial") << 1 << initial(1) << false << false
                                 << QStringList({"Initial Record" + d, " | FD Number | FD000001",
                                                 " | FM Number | FM000001", " | Version | 1"});
        // With both numbers missing, the one byte after the date is taken as the version, and the
        // number lines are left out instead of being shown empty.
        QTest::newRow("initial, the version right after the date")
            << 1 << date + char(5) << false << false << QStringList({"Initial Record" + d, " | Version | 5"});
        // Ten bytes of VAT number and six of EIK. This payload and the long layout below both have
        // 21 bytes, so the length cannot tell them apart; the device's refund groups decide.
        QTest::newRow("tax number, short layout")
            << 2 << date + char(3) + QByteArray("1234567890") + QByteArray("123456") << false << false
            << QStringList({"record 'Tax Identification Number'" + d, " | Counter | 3", " | Vat Number | 1234567890",
                            " | EIK | 123456"});
        // Fifteen bytes of EIK and one for its type; the VAT number has no line here. The type's
        // name is added after its code.
        QTest::newRow("tax number, long layout")
            << 2 << date + char(3) + QByteArray("000111222333444") + char(2) << true << false
            << QStringList({"record 'Tax Identification Number'" + d, " | Counter | 3", " | EIK | 000111222333444",
                            " | EIK Type | 2 - LNC"});
        // With nothing but a single byte after the counter, that byte is the EIK type. 7 is shown
        // as a bare number, without a name.
        QTest::newRow("tax number, one byte after the counter")
            << 2 << date + char(3) + char(7) << false << false
            << QStringList({"record 'Tax Identification Number'" + d, " | Counter | 3", " | EIK Type | 7"});
        // Two bytes, low one first: 1 x 256 + 5 = 261. When one of the two is missing, as in the
        // next row, the counter line is left out altogether.
        QTest::newRow("CMOS error") << 4 << date + bytesOf({0x05, 0x01}) << false << false
                                    << QStringList({"record 'CMOS Error'" + d, " | Counter | 261"});
        QTest::newRow("CMOS error without its counter")
            << 4 << date + char(5) << false << false << QStringList({"record 'CMOS Error'" + d});
        // The rates are two-byte hundredths, low byte first: D0 07 is 2000, shown as 20.00, and 84
        // 03 is 900, shown as 9.00. A zero rate is a real rate, while FFFF means not used. The
        // eight zero bytes at the end add no line.
        QTest::newRow("tax rates") << 5
                                   << date + char(1) + bytesOf({0xD0, 0x07, 0x84, 0x03, 0x00, 0x00, 0xFF, 0xFF})
                + QByteArray(8, '\0')
                                   << false << false
                                   << QStringList({"record 'Tax Rates Change'" + d, " | Counter | 1",
                                                   " | Tax Rate А | 20.00", " | Tax Rate Б | 9.00",
                                                   " | Tax Rate В | 0.00", " | Tax Rate Г | Not Used"});
        // FF9C counts as not used just like FFFF, but FFFE, although between them, is an ordinary
        // 65534 and shows as 655.34. A check of the form "from FF9C upwards" would break this row.
        QTest::newRow("tax rates FF9C and FFFE")
            << 5 << date + char(1) + bytesOf({0x9C, 0xFF, 0xFE, 0xFF}) << false << false
            << QStringList({"record 'Tax Rates Change'" + d, " | Counter | 1", " | Tax Rate А | Not Used",
                            " | Tax Rate Б | 655.34"});
        QTest::newRow("decimal point, fixed") << 6 << date + bytesOf({2, 0x0F}) + QByteArray(7, '\0') << false << false
                                              << QStringList({"record 'Decimal Point Change'" + d, " | Counter | 2",
                                                              " | Decimal Point | Fixed position"});
        // The counter is the byte 2C alone, 44; read together with the 01 after it, it would be
        // 300. The row number is shown as stored. Six bytes are left after the counter here, and
        // no text line appears.
        QTest::newRow("cliche, first byte of the counter")
            << 7 << date + bytesOf({3, 0x2C, 0x01}) + QByteArray(6, '\0') << false << false
            << QStringList({"record 'Cliche Change'" + d, " | Cliche Row Number | 3", " | Counter | 44"});
        QTest::newRow("cliche with its text")
            << 7 << date + bytesOf({3, 0x2C, 0x01}) + padded("HELLO", 30) << false << false
            << QStringList(
                   {"record 'Cliche Change'" + d, " | Cliche Row Number | 3", " | Counter | 44", " | Text | HELLO"});
        // The record's own date is when the connection came back, and the second date is when it
        // was lost, so the two lines stand in the opposite order to the bytes. The counter uses
        // both its bytes: 2C 01 is 300.
        QTest::newRow("fiscal memory disconnected")
            << 8 << date + date4(at(0)) + bytesOf({0x2C, 0x01}) + QByteArray(3, '\0') << false << false
            << QStringList({"record 'Fiscal Memory Disconnected'" + d, " | Date Occurred | " + dateText(0),
                            " | Date Fixed | " + dateText(1), " | Counter | 300"});
        // Two bytes after the date are too few for a second date and a counter, so they are read
        // as the counter and the line with the date of the loss is omitted.
        QTest::newRow("printer disconnected, no second date")
            << 9 << date + bytesOf({0x2C, 0x01}) << false << false
            << QStringList({"record 'Printer Disconnected'" + d, " | Date Fixed | " + dateText(1), " | Counter | 300"});
        QTest::newRow("SD card error") << 10 << date + char(7) + QByteArray(8, '\0') << false << false
                                       << QStringList({"record 'SD Card Error'" + d, " | Counter | 7"});
        // The nine bytes after the date are not shown, which leaves the heading as the only line.
        // dateCheck uses this type for that plainness.
        QTest::newRow("FM_IBSA_ID") << 11 << date + QByteArray(9, '\0') << false << false
                                    << QStringList({"record 'FM_IBSA_ID'" + d});
        QTest::newRow("fiscal memory ID") << 14 << date + char(9) + QByteArray(32, '\0') << false << false
                                          << QStringList({"record 'Fiscal Memory ID'" + d, " | Counter | 9"});
        // Two bytes are less than a date. The name still appears, with an empty field and value,
        // so the record does not vanish from the report.
        QTest::newRow("short payload") << 6 << bytesOf({1, 2}) << false << false
                                       << QStringList({"record 'Decimal Point Change' |  | "});
        // The reason takes two lines: its label with an empty value, then the code with its text.
        // A code that has no text, such as 255 in the next row, is shown as the number alone.
        QTest::newRow("end of use") << 16 << date + bytesOf({1, 5}) + QByteArray(7, '\0') << false << false
                                    << QStringList({"record 'End of Using FM'" + d, " | Counter | 1",
                                                    " | Reason For Change | ",
                                                    " |  | 5 - Damage to the FM that prevents it from being read"});
        QTest::newRow("end of use, a code without text")
            << 16 << date + bytesOf({1, 0xFF}) << false << false
            << QStringList({"record 'End of Using FM'" + d, " | Counter | 1", " | Reason For Change | ", " |  | 255"});
        // Here the date is one byte each for day, month, year, hour and minute: 0F 0C 18 09 1E is
        // 15, 12, 24, 9 and 30. It has no seconds, so they show as 00, and the counter starts one
        // byte later than after a four-byte date.
        QTest::newRow("end of use, five-byte date")
            << 16 << bytesOf({0x0F, 0x0C, 0x18, 0x09, 0x1E, 1, 4}) + QByteArray(7, '\0') << false << true
            << QStringList({"record 'End of Using FM' | Date | 15-12-2024 09:30:00", " | Counter | 1",
                            " | Reason For Change | ", " |  | 4 - Scrapping"});
        // The sixteen bytes of the card number are printed last byte first, in lower case and in
        // groups of four bytes. The byte after them is the reason when the record has this length.
        QTest::newRow("SD card, base length")
            << 17 << date + char(1) + counting(1, 16) + char(2) + QByteArray(12, '\0') << false << false
            << QStringList({"record 'SD card CID ID Change'" + d, " | Counter | 1",
                            " | CID | 100f0e0d-0c0b0a09-08070605-04030201", " | Reason For Change | 2"});
        // In the longer record the sixteen bytes after the card number are the password. It is
        // shown as one asterisk for each character, five for ABCDE, and the zero padding is not
        // counted. The closing FF gives no reason line.
        QTest::newRow("SD card with its password")
            << 17 << date + char(1) + counting(1, 16) + padded("ABCDE", 16) + char(0xFF) << false << false
            << QStringList({"record 'SD card CID ID Change'" + d, " | Counter | 1",
                            " | CID | 100f0e0d-0c0b0a09-08070605-04030201", " | SD Password | *****"});
        // The operator byte is stored after the IMSI but shown before it, so the lines do not
        // follow the order of the bytes. The twelve zero bytes are an empty phone number, which
        // keeps its line.
        QTest::newRow("terminal, base length")
            << 18
            << date + char(1) + QByteArray("FDR0000000000001") + padded("284010123456789", 21) + char(1)
                + QByteArray(12, '\0')
            << false << false
            << QStringList({"record 'Terminal Data ID'" + d, " | Counter | 1", " | FDR ID | FDR0000000000001",
                            " | GSM Operator ID | 1 - Globul / Telenor / Yettel", " | IMSI | 284010123456789",
                            " | MSISDN / Phone number | "});
        // Without a date this type still prints three of its field lines, empty, whereas the
        // counter and the FDR ID are left out.
        QTest::newRow("terminal, no date") << 18 << bytesOf({1, 2}) << false << false
                                           << QStringList({"record 'Terminal Data ID' |  | ", " | GSM Operator ID | ",
                                                           " | IMSI | ", " | MSISDN / Phone number | "});
        // The spaces that fill the version's field are kept in the shown value.
        QTest::newRow("software change") << 19 << date + char(4) + QByteArray("1.02.03   ") << false << false
                                         << QStringList({"record 'SW Change'" + d, " | Counter | 4",
                                                         " | Version | 1.02.03   "});
        QTest::newRow("type 12") << 12 << date << false << false << QStringList({"unrecognized record type | 12 | "});
    }
    void recordLines()
    {
        QFETCH(int, type);
        QFETCH(QByteArray, payload);
        QFETCH(bool, refundGroups);
        QFETCH(bool, fiveByteDates);
        QFETCH(QStringList, expected);
        // Every row gets a new parser, so the date of one row cannot set off the date check in the
        // next.
        CFmHelperBG parser(device(refundGroups, 8, fiveByteDates));
        QCOMPARE(shown(decode(parser, type, payload)), expected);
    }

    // The identity is taken from records whose checksum is right.
    void identityOfTheRecords()
    {
        // Goes from records with a wrong checksum to sound ones on the same parser. Of the first
        // two just the date of the tax number record is kept; the numbers in them are dropped.
        CFmHelperBG parser(device());
        decode(parser, 1, initial(1), false);
        decode(parser, 2, date4(at(2)) + char(1) + QByteArray("1234567890") + QByteArray("123456"), false);
        QVERIFY(parser.state().fdNumber().isEmpty());
        QVERIFY(parser.state().vatNumber().isEmpty());
        QVERIFY(!parser.state().identityFound());
        QCOMPARE(parser.state().tinDateText(), dateText(2));
        // The checksum is right here, but the device number is eight zero bytes. The identity
        // counts as found when that number is present, and the memory number alone does not
        // suffice.
        decode(parser, 1, date4(at(3)) + QByteArray(8, '\0') + QByteArray("FM000001") + char(1));
        QVERIFY(!parser.state().identityFound());
        decode(parser, 1, initial(4));
        decode(parser, 2, date4(at(5)) + char(1) + QByteArray("1234567890") + QByteArray("123456"));
        QCOMPARE(parser.state().fdNumber(), QString("FD000001"));
        QCOMPARE(parser.state().fmNumber(), QString("FM000001"));
        QCOMPARE(parser.state().vatNumber(), QString("1234567890"));
        // The date expected is that of the complete record at hour 4, not the one of the earlier
        // records at hours 1 and 3.
        QCOMPARE(parser.state().initialRecordDate(), QDateTime::fromSecsSinceEpoch(at(4), Qt::UTC));
        QVERIFY(parser.state().identityFound());
    }

    // A record dated more than 10 hours before the one before it says so.
    void dateCheck_data()
    {
        // The two rows stand on either side of the limit: 36000 seconds are exactly ten hours and
        // still accepted, one second more is marked.
        QTest::addColumn<int>("secondsBefore");
        QTest::addColumn<bool>("marked");
        QTest::newRow("10 hours") << 36000 << false;
        QTest::newRow("10 hours and a second") << 36001 << true;
    }
    void dateCheck()
    {
        QFETCH(int, secondsBefore);
        QFETCH(bool, marked);
        CFmHelperBG parser(device());
        // This record does nothing but set the date the next one is compared with. Counting back
        // from 20:00:00, the second record is dated 10:00:00 or 09:59:59.
        decode(parser, 11, date4(at(20)) + QByteArray(9, '\0'));
        const quint32 earlier = at(20) - quint32(secondsBefore);
        const QString text = QDateTime::fromSecsSinceEpoch(earlier, Qt::UTC).toString("dd-MM-yyyy HH:mm:ss");
        QStringList expected = {"record 'Decimal Point Change' | Date | " + text};
        // The mark is an extra line between the date and the counter. The record is decoded in
        // full either way.
        if (marked)
            expected.append(" | The date is before the date of the previous document | " + text);
        expected.append(" | Counter | 1");
        QCOMPARE(shown(decode(parser, 6, date4(earlier) + bytesOf({1}))), expected);
    }

    // Met on its own, the additional-data record stands under the last Z report.
    void additionalDataOnItsOwn()
    {
        CFmHelperBG parser(device());
        // The record holds no report number, so the number it is filed under can come just from
        // the parser's state. 57 is a value the parser would not reach by itself here.
        FmParserTestAccess::state(parser).setLastZNumber(57);
        const FmReportLines lines = decode(parser, 15, date4(at(1)) + char(4) + QByteArray(8, '\0'));
        QCOMPARE(
            shown(lines),
            QStringList({"Additional data" + QString(" | Date | ") + dateText(1), "Additional data | Counter | 4"}));
        // The first line alone carries the report's number and date; the lines under it have -1
        // and an invalid date. The record's date also becomes the date of the last report.
        QCOMPARE(lines.at(0).tag2, 57);
        QCOMPARE(lines.at(0).date, QDateTime::fromSecsSinceEpoch(at(1), Qt::UTC));
        QCOMPARE(lines.at(1).tag2, -1);
        QVERIFY(!lines.at(1).date.isValid());
        QCOMPARE(parser.state().lastReportDate(), lines.at(0).date);
    }

    // The day's closing data in the block read beyond the image.
    void additionalDataLines()
    {
        // The address 0x10040 lies beyond this small image. The block starts at 0x10000, so 0x40
        // bytes of filler put the record at exactly the address the Z report names. The parser
        // must be told the start of the block before the walk, as the block itself does not hold
        // it.
        CellImage image(142);
        image.record(3, refundReport(1, 0x10040));
        QByteArray block = QByteArray(0x40, '\xFF') + additionalRecord(dayClosing(), true);
        const QByteArray blockHex = block.toHex().toUpper();
        CFmHelperBG parser(device(true));
        parser.setSecondBlockStart(0x10000);
        const FmReportLines lines = walk(parser, image.hex(), &blockHex);
        // The walk adds further lines after those of the day, so the comparison takes just as many
        // as dayLines has.
        QCOMPARE(shown(lines).mid(0, dayLines.size()), dayLines);
        QCOMPARE(parser.sums().paymentSums[0], 110.0);
        QCOMPARE(lines.at(0).tag2, 1);
    }

    // Where the additional data lies decides whether the payments count; when
    // it is neither in the image nor in the block, a line says which address.
    void additionalDataLocations_data()
    {
        QTest::addColumn<QString>("where");
        QTest::addColumn<quint8>("mode");
        QTest::addColumn<double>("payments");
        QTest::addColumn<QString>("missing");
        // The rows differ in where the record lies and in what state it is. An address that cannot
        // be reached gives the line that names it; a record that is found but has a wrong checksum
        // or an erased payment gives no such line, and its payment is still not counted.
        QTest::newRow("in the image") << "image" << quint8(0) << 110.0 << "";
        QTest::newRow("in the block") << "block" << quint8(0) << 110.0 << "";
        QTest::newRow("no block, final pass") << "none" << quint8(0) << 0.0 << "0x10040";
        QTest::newRow("below the block") << "below" << quint8(0) << 0.0 << "0x10040";
        QTest::newRow("beyond the block") << "beyond" << quint8(0) << 0.0 << "0x10040";
        QTest::newRow("wrong checksum") << "damaged" << quint8(0) << 0.0 << "";
        QTest::newRow("erased payment") << "erased" << quint8(0) << 0.0 << "";
    }
    void additionalDataLocations()
    {
        QFETCH(QString, where);
        QFETCH(quint8, mode);
        QFETCH(double, payments);
        QFETCH(QString, missing);
        CellImage image(142);
        QByteArray record = additionalRecord(dayClosing(where == "erased" ? -0x7FFFFFFFFFLL : 11000), true);
        // Raising the last byte by one makes the checksum wrong and leaves the closing data as it
        // was.
        if (where == "damaged")
            record[record.size() - 1] = char(record.at(record.size() - 1) + 1);
        qint64 address = 0x10040;
        if (where == "image") {
            // The image's records start at 16 and lie in cells of 142 bytes: the Z report fills
            // the first, a cell of FF the second, and the additional data starts the third, at 16
            // + 284 = 300.
            address = 16 + 2 * 142;
            image.record(3, refundReport(1, address));
            image.raw(QByteArray(142, '\xFF'));
            image.raw(record);
        } else {
            image.record(3, refundReport(1, address));
        }
        QByteArray block;
        qint64 blockStart = 0x10000;
        // The three reachable cases put the record at offset 0x40 of the block. In the two others
        // the address misses by one: the block starts at 0x10041, one past it, or ends at 0x1003F,
        // one before it. In the remaining case the block stays empty.
        if (where == "block" || where == "damaged" || where == "erased")
            block = QByteArray(0x40, '\xFF') + record;
        else if (where == "below")
            block = record, blockStart = 0x10041;
        else if (where == "beyond")
            block = QByteArray(0x40, '\xFF');
        const QByteArray blockHex = block.toHex().toUpper();
        CFmHelperBG parser(device(true));
        parser.setSecondBlockStart(blockStart);
        const FmReportLines lines = walk(parser, image.hex(), &blockHex, mode);
        QCOMPARE(parser.sums().paymentSums[0], payments);
        const QStringList all = shown(lines);
        QCOMPARE(all.contains(" | No additional data at address | " + missing), !missing.isEmpty());
        // A counted payment has two lines, one among the day's lines and one after them. The
        // erased payment has just the day's, and a wrong checksum or a missing record leaves none.
        QCOMPARE(all.filter("Sum Payment 'CACHE'").size(), payments > 0 ? 2 : where == "erased" ? 1 : 0);
        // The erased amount is -549755813887 hundredths. It goes to the sums of the damaged
        // reports, which keeps the regular payment sum at zero.
        if (where == "erased")
            QCOMPARE(parser.sums().damagedPaymentSums[0], -5497558138.87);
    }

    // The first pass without lines or block stops at the first address beyond
    // the image and keeps it; the final pass reads the block from there.
    void twoPasses()
    {
        // The first report points beyond the image and the second names no address, so a walk that
        // did not stop at the first would reach number 2.
        CellImage image(142);
        image.record(3, refundReport(1, 0x10040));
        image.record(3, refundReport(2, -1));
        CFmHelperBG first(device(true));
        // Mode 1 with neither a block nor lines is the searching pass. Its result is the state:
        // the address of the first additional data outside the image and the flag that ended the
        // walk. The count of 1 below proves that the second report was not reached.
        first.parseImage(image.hex(), nullptr, nullptr, 1);
        QCOMPARE(first.state().secondBlockStart(), qint64(0x10040));
        QVERIFY(first.state().stopWalk());
        QCOMPARE(first.state().lastZNumber(), 1);
        QCOMPARE(first.sums().currencyChangeValue, -1);

        // The block begins with the record itself, without filler, because the final pass gets the
        // address just found as the start of the block.
        const QByteArray block = additionalRecord(dayClosing(), true).toHex().toUpper();
        CFmHelperBG final(device(true));
        final.setSecondBlockStart(first.state().secondBlockStart());
        const FmReportLines lines = walk(final, image.hex(), &block);
        QCOMPARE(shown(lines).mid(0, dayLines.size()), dayLines);
        QCOMPARE(final.state().lastZNumber(), 2);

        // An image without addresses beyond it: nothing to read.
        CellImage plain(142);
        // With -1 as the address there is nothing to look for: the start stays 0, the walk is not
        // stopped, and a caller can tell from the 0 that no block has to be read.
        plain.record(3, refundReport(1, -1));
        CFmHelperBG none(device(true));
        none.parseImage(plain.hex(), nullptr, nullptr, 1);
        QCOMPARE(none.state().secondBlockStart(), qint64(0));
        QVERIFY(!none.state().stopWalk());
    }

    // Flags without payments, and payments that miss the day's turnover.
    void closingChecks_data()
    {
        // The turnover of the tax groups is 100.00 in all rows. Payments of 100.10 pass without
        // remark, while 99.80 brings a line with both sums.
        QTest::addColumn<int>("mask");
        QTest::addColumn<qint64>("cash");
        QTest::addColumn<QStringList>("tail");
        QTest::newRow("payments within 0.10")
            << 0x0020 << qint64(10010) << QStringList({" | Sum Payment 'CACHE' | 100.10"});
        QTest::newRow("payments 0.20 short")
            << 0x0020 << qint64(9980)
            << QStringList(
                   {" | Sum Payment 'CACHE' | 99.80", " | Total Turnover Tax Groups <> Sum Payments | 100.00 99.80"});
        // With an empty mask the payment bytes have no owner and are shown raw: 10000 is 0x2710,
        // stored low byte first in five bytes as 1027000000. The payments then add up to 0.00,
        // which brings the second line as well.
        QTest::newRow("no flags: the rest not parsed")
            << 0x0000 << qint64(10000)
            << QStringList(
                   {" | Not Parsed Data | 1027000000", " | Total Turnover Tax Groups <> Sum Payments | 100.00 0.00"});
    }
    void closingChecks()
    {
        QFETCH(int, mask);
        QFETCH(qint64, cash);
        QFETCH(QStringList, tail);
        Closing c;
        c.mask = mask;
        c.payments = {amount5(cash)};
        CFmHelperBG parser(device());
        // Report 1 follows on from 0, so the heading and the sums are not affected by a number out
        // of order.
        FmParserTestAccess::state(parser).setLastZNumber(0);
        const FmReportLines lines = decode(parser, 20, extendedReport(at(1), 1, groups({10000}), c, false));
        const QStringList all = shown(lines);
        // The digest is the last line, so the expected lines are the ones directly before it.
        // Lines higher up are left unchecked.
        QCOMPARE(all.mid(all.size() - 1 - tail.size(), tail.size()), tail);
        QVERIFY(all.last().startsWith(" | SHA1 | "));
    }

    // The extended Z report of a device with refund groups at its base length.
    void extendedReport164()
    {
        // The total turnover is net of refunds: 110.00 + 20.00 - 10.00 = 120.00. The payments come
        // to the same amount, so no line about a difference is expected.
        QList<qint64> t = groups({11000, 0, 2000}, true);
        t[8] = 1000;
        Closing c;
        c.clients = 7;
        c.totalTurnover = 12000;
        c.refunds = {{0, 0}, {0, 0}, {0, 0}};
        c.mask = 0x0020;
        c.payments = {amount5(12000)};
        const QByteArray payload = extendedReport(at(1), 1, t, c, true);
        // The payload and the 3 bytes of its frame must make exactly 164, the base length for this
        // device. A change in the helpers that altered the layout would stop here, before the
        // decoded lines are compared.
        QCOMPARE(payload.size() + 3, 164);
        CFmHelperBG parser(device(true));
        const FmReportLines lines = decode(parser, 20, payload);
        // Group Б, with zero turnover, and the refund kinds with a zero count have no line,
        // whereas the refund turnover is shown even at 0.00.
        QCOMPARE(shown(lines),
                 QStringList({
                     "Daily 'Z' report 1 | Date | " + dateText(1),
                     " | Turnover Tax Group А | 110.00",
                     " | Turnover Tax Group В | 20.00",
                     " | Turnover Tax Group А refund | 10.00",
                     " | Bon Number | 1",
                     " | Current EJT Number | 1",
                     " | Clients | 7",
                     " | Total Turnover | 120.00",
                     " | Turnover Refund | 0.00",
                     " | Sum Payment 'CACHE' | 120.00",
                     " | SHA1 | 00000-00000-00000-00000 00000-00000-00000-00000",
                 }));
        QCOMPARE(parser.sums().turnoverSums[0], 110.0);
        QCOMPARE(parser.sums().turnoverSums[8], 10.0);
        QCOMPARE(parser.sums().paymentSums[0], 120.0);
    }

    // The extended report stays in order up to two numbers ahead of the
    // count; the count goes on from the report's own number.
    void extendedNumbering_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<bool>("sound");
        QTest::addColumn<int>("count");
        // The parser stands at 41, so 42 is expected. Any other number is shown with the expected
        // one in brackets, filled with spaces to 40 characters. 44 is two ahead and still counts;
        // 45 is three ahead and does not. A number that is behind counts as well.
        QTest::newRow("the next") << 42 << "42" << true << 42;
        QTest::newRow("two ahead") << 44 << QString("44 (42?)").leftJustified(40) << true << 44;
        QTest::newRow("three ahead") << 45 << QString("45 (42?)").leftJustified(40) << false << 45;
        QTest::newRow("behind") << 41 << QString("41 (42?)").leftJustified(40) << true << 41;
    }
    void extendedNumbering()
    {
        QFETCH(int, number);
        QFETCH(QString, heading);
        QFETCH(bool, sound);
        Closing c;
        c.mask = 0x0020;
        c.payments = {amount5(10000)};
        CFmHelperBG parser(device());
        FmParserTestAccess::state(parser).setLastZNumber(41);
        const FmReportLines lines = decode(parser, 20, extendedReport(at(1), number, groups({10000}), c, false));
        QCOMPARE(lines.first().recordName, "Daily 'Z' report " + heading);
        // The count takes the report's own number even when the report is not counted in the sums,
        // so one wrong number does not put every later report out of order.
        QTEST(parser.state().lastZNumber(), "count");
        QTEST(lines.first().tag2, "count");
        QCOMPARE(parser.sums().turnoverSums[0], sound ? 100.0 : 0.0);
        // The amounts of a report too far ahead are not lost: they go to the sums of the damaged
        // reports. Its closing data is not decoded to the end either, hence no digest as the last
        // line.
        QCOMPARE(parser.sums().damagedTurnoverSums[0], sound ? 0.0 : 100.0);
        QCOMPARE(parser.sums().paymentSums[0], sound ? 100.0 : 0.0);
        QCOMPARE(shown(lines).last().startsWith(" | SHA1"), sound);
    }

    // A Z report's journal number and decimal places.
    void zReportFields_data()
    {
        QTest::addColumn<int>("ejt");
        QTest::addColumn<int>("places");
        QTest::addColumn<QStringList>("tail");
        // Exactly 255 is refused as a journal number, while 65535, with both bytes FF, is accepted
        // and shown. A test of the low byte alone would reject both.
        QTest::newRow("journal 255") << 0x00FF << 2
                                     << QStringList({" | Turnover Tax Group А | 12.34", " | Bon Number | 1",
                                                     " | Current EJT Number | Invalid Data"});
        QTest::newRow("journal 65535") << 0xFFFF << 2
                                       << QStringList({" | Turnover Tax Group А | 12.34", " | Bon Number | 1",
                                                       " | Current EJT Number | 65535"});
        QTest::newRow("no decimals") << 1 << 0
                                     << QStringList({" | Turnover Tax Group А | 1234", " | Bon Number | 1",
                                                     " | Current EJT Number | 1"});
        // 0 and 3 decimal places are followed: 1234 shows as 1234 and as 1.234. The value 10 is
        // ignored and the amount keeps two places.
        QTest::newRow("decimal byte 10 ignored")
            << 1 << 10
            << QStringList({" | Turnover Tax Group А | 12.34", " | Bon Number | 1", " | Current EJT Number | 1"});
        QTest::newRow("three decimals") << 1 << 3
                                        << QStringList({" | Turnover Tax Group А | 1.234", " | Bon Number | 1",
                                                        " | Current EJT Number | 1"});
    }
    void zReportFields()
    {
        QFETCH(int, ejt);
        QFETCH(int, places);
        QFETCH(QStringList, tail);
        CFmHelperBG parser(device());
        const FmReportLines lines = decode(parser, 3, zReport(at(1), 1, groups({1234}), 1, ejt, -1, places));
        QCOMPARE(shown(lines).mid(1), tail);
        // The sums take the amount as shown.
        QCOMPARE(parser.sums().turnoverSums[0], tail.first().section(QLatin1String(" | "), 2).toDouble());
    }

    // The closing data's totals and counts as the field decoders show them,
    // whatever the field holds: the same text on the quick road and the long one.
    void closingFieldsAsDecoded_data()
    {
        // The fields are stored low byte first: 1027 is 0x2710, 10000 hundredths. The rows cover
        // both sides of the sign bit, both sides of 255 in the count, and text that is not
        // upper-case hex, where a shortcut could most easily part from the field decoders.
        QTest::addColumn<QByteArray>("total"); // 8 bytes of hex, as stored
        QTest::addColumn<QByteArray>("count"); // 2 bytes of hex
        QTest::newRow("zero") << QByteArray("0000000000000000") << QByteArray("0000");
        QTest::newRow("100.00, one") << QByteArray("1027000000000000") << QByteArray("0100");
        QTest::newRow("largest signed, 255") << QByteArray("FFFFFFFFFFFFFF7F") << QByteArray("FF00");
        QTest::newRow("top bit set, 256") << QByteArray("0000000000000080") << QByteArray("0001");
        QTest::newRow("erased") << QByteArray("FFFFFFFFFFFFFFFF") << QByteArray("FFFF");
        QTest::newRow("not hexadecimal") << QByteArray("0G00000000000000") << QByteArray("0G00");
        QTest::newRow("lower case") << QByteArray("10270000000000a0") << QByteArray("0a00");
    }
    void closingFieldsAsDecoded()
    {
        QFETCH(QByteArray, total);
        QFETCH(QByteArray, count);
        Closing c;
        c.refunds = {{0, 1000}, {0, 0}, {0, 0}};
        c.mask = 0x0020;
        c.payments = {amount5(0)};
        // The report is built with plain values and then patched as hex text, because some rows
        // hold characters that no binary payload could produce.
        const QByteArray binary = extendedReport(at(1), 1, groups({0}, true), c, true);
        QByteArray hex = binary.toHex().toUpper();
        // The closing data: clients, total turnover, digest, three refunds
        // (a count and an amount each), the refund turnover.
        const qsizetype closingAt = hex.size() - 2 * closing(c, 2, true).size();
        // The offsets are hex digits, two to a byte. The clients take 8, the total 16 and the
        // digest 40, so the first refund count is at 64; three refunds of 4 + 10 digits end at
        // 106, where the refund turnover starts. The closing data lies at the end of the payload,
        // so its start is counted back from there.
        hex.replace(closingAt + 8, 16, total);
        hex.replace(closingAt + 64, 4, count);
        hex.replace(closingAt + 106, 16, total);

        // The expected texts come from the field decoders themselves, not from literals. The field
        // is loaded again before the second call, so nothing the first one does to it can reach
        // the next result.
        QString field = QString::fromLatin1(total);
        const QString asAmount = FmFieldReader::hexToAmount(field);
        field = QString::fromLatin1(total);
        const QString asUnsigned = FmFieldReader::hexToAmountOrInt(field, nullptr, true);
        const QString refundLabel =
            "Refund - Claim: " + FmFieldReader::hexToUnsigned(count.constData(), 2) + " pcs. for the amount of";
        CFmHelperBG parser(device(true));
        // Twice on one parser: a label kept from the first report serves the second.
        for (int report = 1; report <= 2; ++report) {
            // Setting the number back makes the second report 1 again the one expected. The
            // checksum flag is set by hand because parseRecord is called directly here.
            FmParserTestAccess::state(parser).setLastZNumber(0);
            FmReportLines lines;
            FmParserTestAccess::state(parser).setChecksumOk(true);
            parser.parseRecord(QByteArray(), hex, nullptr, &lines, 20, true, 0);
            const QStringList all = shown(lines);
            QVERIFY(all.contains(" | Total Turnover | " + asAmount));
            QVERIFY(all.contains(" | Turnover Refund | " + asUnsigned));
            QVERIFY2(all.contains(" | " + refundLabel + " | 10.00"), qPrintable(all.join('\n')));
        }
    }

    // The digest's five words, each most significant byte first, in groups
    // of five; what is not a hex digit shows as the record holds it.
    void digestAsShown_data()
    {
        // Every word is four bytes: 11 22 33 44 is turned into 44332211, and the forty digits are
        // then cut into eight groups without regard to the word borders. Lower case is raised to
        // upper case.
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QString>("digest");
        QTest::newRow("bytes reversed") << QByteArray("1122334411223344112233441122334411223344")
                                        << "44332-21144-33221-14433 22114-43322-11443-32211";
        QTest::newRow("lower case") << QByteArray("efcdab89efcdab89efcdab89efcdab89efcdab89")
                                    << "89ABC-DEF89-ABCDE-F89AB CDEF8-9ABCD-EF89A-BCDEF";
        QTest::newRow("not hexadecimal") << QByteArray(40, 'g') << "GGGGG-GGGGG-GGGGG-GGGGG GGGGG-GGGGG-GGGGG-GGGGG";
        // The spaces stand in the last byte of the first word, so the reversal moves them to the
        // front. They count when the groups are cut and are trimmed afterwards, which leaves three
        // digits in the first group and five in all the others.
        QTest::newRow("spaces trimmed") << QByteArray("000000  ") + QByteArray(32, '0')
                                        << "000-00000-00000-00000 00000-00000-00000-00000";
    }
    void digestAsShown()
    {
        QFETCH(QByteArray, stored);
        QFETCH(QString, digest);
        Closing c;
        c.mask = 0x0020;
        c.payments = {amount5(10000)};
        QByteArray hex = extendedReport(at(1), 1, groups({10000}), c, false).toHex().toUpper();
        // After the clients and the total turnover.
        hex.replace(hex.size() - 2 * closing(c, 2, false).size() + 24, 40, stored);
        CFmHelperBG parser(device());
        FmReportLines lines;
        FmParserTestAccess::state(parser).setChecksumOk(true);
        parser.parseRecord(QByteArray(), hex, nullptr, &lines, 20, true, 0);
        QCOMPARE(shown(lines).last(), " | SHA1 | " + digest);
    }

    // Without lines a walk still keeps the identity, the count and the sums.
    void walkWithoutLines()
    {
        // The lines and the block are both null, so the results can be read just from the parser:
        // the number from the initial record, the count 2, and 10.00 + 5.00 = 15.00 for the first
        // group.
        CellImage image(107);
        image.record(1, initial(0));
        image.record(3, zReport(at(1), 1, groups({1000})));
        image.record(3, zReport(at(2), 2, groups({500})));
        CFmHelperBG parser(device());
        QVERIFY(parser.parseImage(image.hex(), nullptr, nullptr, 0));
        QCOMPARE(parser.state().fdNumber(), QString("FD000001"));
        QCOMPARE(parser.state().lastZNumber(), 2);
        QCOMPARE(parser.sums().turnoverSums[0], 15.0);
        // No device: no walk, no total report.
        FmDeviceFacts none = device();
        // This time a list is passed, so it stays empty because no device is selected and not
        // because there was nowhere to write.
        none.selected = false;
        CFmHelperBG unselected(none);
        FmReportLines lines;
        unselected.parseImage(image.hex(), nullptr, &lines, 0);
        QVERIFY(lines.isEmpty());
    }
};

// The GUI-less main needs no display. The moc include below it must stay in this file, since the
// Q_OBJECT class is defined here.
QTEST_GUILESS_MAIN(TestBulgarianRecords)
#include "tst_bgrecords.moc"
