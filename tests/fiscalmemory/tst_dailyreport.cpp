// Decoding the daily report record, on byte-exact images.
#include "fmimagebuilder.h"
#include "fmparsertestaccess.h"
#include "testsupport/fetchcountry.h"

#include "fiscalmemory/fmhelper.h"

#include <QTest>

namespace {
// Writes the value low byte first and drops whatever lies above the given width: le(1234, 5) is D2
// 04 00 00 00 and le(0x1234, 4) is 34 12 00 00.
QByteArray le(quint64 value, int bytes)
{
    QByteArray b;
    for (int i = 0; i < bytes; ++i)
        b.append(char((value >> (8 * i)) & 0xFF));
    return b;
}

// Sign and magnitude in five bytes, in units of the last decimal place.
QByteArray amount5(qint64 units)
{
    // The top bit of the fifth byte is the sign, so a magnitude has to stay below 2^39 to keep
    // clear of it. -250 becomes FA 00 00 00 80, which reads as -2.50 with two decimal places.
    QByteArray b = le(quint64(units < 0 ? -units : units), 5);
    if (units < 0)
        b[4] = char(quint8(b[4]) | 0x80);
    return b;
}

// Day, month, year of the century, hour, minute.
QByteArray date5(int day, int month, int year, int hour, int minute)
{
    // The year is its last two digits, so 24 is expected back as 2024. The ranges are not checked
    // here. With the two-byte number and the decimal places behind it, this date makes a record
    // head of eight bytes.
    return bytesOf({day, month, year, hour, minute});
}

// parseRecord takes its payload as hexadecimal text, two characters for a byte. QByteArray::toHex
// gives lower case, so the text is raised to the upper case that the parser is fed with throughout
// these tests.
QByteArray hexOf(const QByteArray &bytes)
{
    return bytes.toHex().toUpper();
}

// Date, number, decimal places and the turnover of each group.
QByteArray daily(const QByteArray &date, int number, int places, const QList<qint64> &turnovers)
{
    // An empty list of turnovers leaves the head alone, which some tests then extend by hand. The
    // cast keeps one byte of the decimal places, so 255 is stored as FF.
    QByteArray b = date + le(quint64(number), 2) + char(places);
    for (qint64 t : turnovers)
        b += amount5(t);
    return b;
}

// "name | label | value" of every line, to compare whole reports at once.
QStringList shown(const FmReportLines &lines)
{
    // Tags and dates of the lines are not part of this text; tests that depend on them compare
    // them separately.
    QStringList out;
    for (const FmReportLine &l : lines)
        out.append(l.recordName + " | " + l.label + " | " + l.value);
    return out;
}

// Feeds one daily record, type 3, straight to parseRecord. The parser is not reset, so a second
// call on the same parser starts from the count, date and decimal places the first one left, and
// several tests rest on that. The payload comes as raw bytes and is converted here, while the
// image must already be hexadecimal text; it is passed where the record points to additional data.
FmReportLines decode(CFmHelper &parser, const QByteArray &payload, const QByteArray &image = QByteArray())
{
    // As the walk does before its first record.
    FmParserTestAccess::state(parser).setDeviceTaxGroups(fmTestDevice().model.limits.taxescnt);
    FmReportLines lines;
    parser.parseRecord(image, hexOf(payload), nullptr, &lines, 3, true, 0);
    return lines;
}

// Here the parser finds the records in the image by itself, so the stored length of each record
// matters, which it does not in decode().
FmReportLines walk(CFmHelper &parser, const FmImageBuilder &image)
{
    FmReportLines lines;
    parser.parseImage(image.hex(), nullptr, &lines, 0, nullptr);
    return lines;
}

QDateTime local(int y, int mo, int d, int h, int mi, int s = 0)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s));
}

// A type-15 record of Georgia's additional data: clients, total, mask, then
// the blocks as given.
QByteArray additionalRecord(quint32 clients, quint64 total, int mask, const QByteArray &blocks)
{
    // The fixed part is 4 + 8 + 2 = 14 bytes, so a record without blocks is 17 bytes long. The
    // length byte counts the type, itself and the checksum too, hence the 3; being one byte, it
    // limits the payload to 252. The checksum is summed over what stands before it and therefore
    // has to be appended last.
    const QByteArray payload = le(clients, 4) + le(total, 8) + le(quint64(mask), 2) + blocks;
    QByteArray r;
    r.append(char(15));
    r.append(char(payload.size() + 3));
    r.append(payload);
    r.append(char(FmImageBuilder::sum(r)));
    return r;
}

// Georgia's daily record, four-byte dates, five groups: Bon number and the
// address of its additional data after the turnovers.
QByteArray georgianDaily(const QList<qint64> &turnovers, quint32 bon, quint32 address)
{
    // The payload is 4 + 2 + 1 + 5 * 5 + 4 + 4 = 40 bytes when five turnovers are given, 43 as a
    // framed record. The address counts bytes from the start of the image, header included.
    return daily(le(1690000000, 4), 1, 2, turnovers) + le(bon, 4) + le(address, 4);
}
}

// Each test sets up a device for a country, then a parser for the same date width, and compares
// the lines and the state that decoding leaves. The device has to stand before decode() is called,
// because decode() takes the number of tax groups from it. Single records go through decode();
// tests of counting and of record lengths go through walk(). Expected lists often skip leading
// lines with mid(): the date line comes first, then one line for each tax group.
class TestDailyReport : public QObject
{
    Q_OBJECT

private slots:
    void firstLineCarriesNumberAndDate()
    {
        FmDeviceScope device(Country::Slovenia, true);
        CFmHelper parser(fmFacts(true));
        // 1234 units with two decimal places give 12.34. The device has four groups here, and the
        // last one is labelled # instead of D.
        const FmReportLines lines = decode(parser, daily(date5(15, 12, 24, 9, 30), 1, 2, {1234, 0, 0, 0}));
        QCOMPARE(shown(lines),
                 QStringList({"Daily 'Z' report 1 | Date | 15-12-2024 09:30:00", " | Turnover Tax Group A | 12.34",
                              " | Turnover Tax Group B | 0.00", " | Turnover Tax Group C | 0.00",
                              " | Turnover Tax Group # | 0.00"}));
        QCOMPARE(lines.at(0).tag1, 0);
        QCOMPARE(lines.at(0).tag2, 1);
        QCOMPARE(lines.at(0).date, local(2024, 12, 15, 9, 30));
        // Only the first line of the record carries the count in tag2 and the date; the turnover
        // lines keep -1 and an invalid date.
        for (int i = 1; i < lines.size(); ++i) {
            QCOMPARE(lines.at(i).tag2, -1);
            QVERIFY(!lines.at(i).date.isValid());
        }
        QCOMPARE(parser.state().lastReportDate(), local(2024, 12, 15, 9, 30));
    }

    // The report number shown is the running count of the walk.
    void reportNumbersFollowTheCount_data()
    {
        // The stored numbers are what the records hold, the names what the report shows. For 1, 2,
        // 5 the third record is still report 3, and an image that begins with 7 begins with report
        // 1.
        QTest::addColumn<QList<int>>("stored");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("in sequence") << QList<int>{1, 2, 3}
                                     << QStringList{"Daily 'Z' report 1", "Daily 'Z' report 2", "Daily 'Z' report 3"};
        QTest::newRow("gap") << QList<int>{1, 2, 5}
                             << QStringList{"Daily 'Z' report 1", "Daily 'Z' report 2", "Daily 'Z' report 3"};
        QTest::newRow("image starts later")
            << QList<int>{7, 8} << QStringList{"Daily 'Z' report 1", "Daily 'Z' report 2"};
    }
    void reportNumbersFollowTheCount()
    {
        QFETCH(QList<int>, stored);
        QFETCH(QStringList, names);
        FmDeviceScope device(Country::Bosnia, true); // Bosnia: 143 bytes, date and number only
        FmImageBuilder image;
        // Type, length and checksum take 3 bytes and the head 8, so 133 zero bytes fill the record
        // up to 144: the 143 bytes of the layout and one more for the five-byte date.
        for (int n : stored)
            image.record(3, daily(date5(1, 3, 24, 8, 0), n, 2, {}) + QByteArray(144 - 3 - 8, '\0'));
        CFmHelper parser(fmFacts(true));
        for (int pass = 0; pass < 2; ++pass) { // every walk counts afresh
            const FmReportLines lines = walk(parser, image);
            QStringList got;
            QList<int> tags;
            for (const FmReportLine &l : lines) {
                got.append(l.recordName);
                tags.append(l.tag2);
            }
            // Comparing the whole list also shows that each record gives exactly one line. The tag
            // has to follow the count as the name does, not the stored number.
            QCOMPARE(got, names);
            QCOMPARE(tags.size(), names.size());
            for (int i = 0; i < tags.size(); ++i)
                QCOMPARE(tags.at(i), i + 1);
        }
    }

    // A record too short for its date keeps the count and the previous date;
    // one with a date but no number takes the date and keeps the count.
    void shortRecords()
    {
        FmDeviceScope device(Country::Slovenia, true);
        CFmHelper parser(fmFacts(true));
        // Leaves count 1 and the date 2 February in the parser, which the two short records are
        // measured against.
        decode(parser, daily(date5(2, 2, 24, 10, 0), 1, 2, {}));
        // Three bytes are less than the five of the date, so the line has neither label nor value.
        // It still bears the name, tag and date left by the record before.
        FmReportLines lines = decode(parser, bytesOf({2, 2, 24}));
        QCOMPARE(shown(lines), QStringList({"Daily 'Z' report 1 |  | "}));
        QCOMPARE(lines.at(0).tag2, 1);
        QCOMPARE(lines.at(0).date, local(2024, 2, 2, 10, 0));

        // Here the date is complete but only one of the two number bytes follows. The date moves
        // on to 3 February, while the count stays at 1.
        lines = decode(parser, date5(3, 2, 24, 11, 0) + char(2));
        QCOMPARE(shown(lines), QStringList({"Daily 'Z' report 1 | Date | 03-02-2024 11:00:00"}));
        QCOMPARE(lines.at(0).date, local(2024, 2, 3, 11, 0));
        QCOMPARE(parser.state().lastZNumber(), 1);
    }

    void decimalPlaces_data()
    {
        // The same amount, 12345 units, is decoded twice by one parser, with a different decimal
        // places byte each time. In the rows for country 31, the bytes 0, 1, 2 and 3 are taken
        // over, while 4 and 255 leave the setting as it was: 3 from the first record in one row,
        // the starting value 2 in the other.
        QTest::addColumn<int>("country");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        QTest::addColumn<QString>("firstAmount");
        QTest::addColumn<QString>("secondAmount");
        QTest::addColumn<int>("kept");
        QTest::newRow("3 then 4: stays 3") << 31 << 3 << 4 << "12.345"
                                           << "12.345" << 3;
        QTest::newRow("0 then 1") << 31 << 0 << 1 << "12345"
                                  << "1234.5" << 1;
        QTest::newRow("255 keeps the start") << 31 << 255 << 2 << "123.45"
                                             << "123.45" << 2;
        QTest::newRow("extended ignores the byte") << 33 << 3 << 0 << "123.45"
                                                   << "123.45" << 2;
    }
    void decimalPlaces()
    {
        const Country country = fetchedCountry("country");
        QFETCH(int, first);
        QFETCH(int, second);
        QFETCH(QString, firstAmount);
        QFETCH(QString, secondAmount);
        QFETCH(int, kept);
        FmDeviceScope device(country, true);
        CFmHelper parser(fmFacts(true));
        const QDateTime date = local(2024, 5, 1, 12, 0);
        const QByteArray when = date5(1, 5, 24, 12, 0);
        QCOMPARE(decode(parser, daily(when, 1, first, {12345})).at(1).value, firstAmount);
        QCOMPARE(decode(parser, daily(when, 2, second, {12345})).at(1).value, secondAmount);
        QCOMPARE(int(parser.state().decimals()), kept);
        QCOMPARE(parser.state().lastReportDate(), date);
    }

    // An amount whose sign byte is not hexadecimal shows nothing, and the
    // next group is still read after it.
    void undecodableTurnoverAdvances()
    {
        FmDeviceScope device(Country::Slovenia, true);
        CFmHelper parser(fmFacts(true));
        // The head is built without turnovers so that the damaged amount can be added as text;
        // bytesOf() and toHex() could not produce the letters ZZ.
        const QByteArray head = hexOf(daily(date5(1, 5, 24, 12, 0), 1, 2, {}));
        FmReportLines lines;
        // The ten characters stand for five bytes: a magnitude of 1000 and the unreadable sign
        // byte. Group A gives no line, and the reading goes on ten characters later, where -10
        // units give -0.10 for group B.
        parser.parseRecord({}, head + "E8030000ZZ" + hexOf(amount5(-10)), nullptr, &lines, 3, true, 0);
        QCOMPARE(shown(lines).mid(1), QStringList({" | Turnover Tax Group B | -0.10"}));
    }

    void dateAndNumberOnlyCountries_data()
    {
        QTest::addColumn<int>("country");
        QTest::newRow("Bosnia") << 17;
        QTest::newRow("Bosnia Sarajevo") << 27;
    }
    void dateAndNumberOnlyCountries()
    {
        const Country country = fetchedCountry("country");
        // The device has eight groups and the record offers eight turnovers and 60 more bytes, yet
        // one line is expected. The decimal places byte is 0 and is not taken over either, so the
        // state keeps 2.
        FmDeviceScope device(country, true, 8);
        CFmHelper parser(fmFacts(true));
        const FmReportLines lines = decode(parser,
                                           daily(date5(1, 5, 24, 12, 0), 1, 0, {100, 200, 300, 400, 500, 600, 700, 800})
                                               + QByteArray(60, '\x01'));
        QCOMPARE(lines.size(), 1);
        QCOMPARE(lines.at(0).recordName, QStringLiteral("Daily 'Z' report 1"));
        QCOMPARE(int(parser.state().decimals()), 2);
    }

    void ejtNumber_data()
    {
        // Two four-byte numbers follow the turnovers. The first, 0x99999999, is not shown; the
        // second is 0x1234, which is 4660. With 7 bytes the second is incomplete and no line
        // appears for either.
        QTest::addColumn<int>("country");
        QTest::addColumn<int>("tailBytes");
        QTest::addColumn<QStringList>("tail");
        QTest::newRow("Serbia") << 18 << 8 << QStringList{" | Current EJT Number | 4660"};
        QTest::newRow("Montenegro") << 25 << 8 << QStringList{" | Current EJT Number | 4660"};
        QTest::newRow("only the hidden number") << 18 << 7 << QStringList{};
    }
    void ejtNumber()
    {
        const Country country = fetchedCountry("country");
        QFETCH(int, tailBytes);
        QFETCH(QStringList, tail);
        FmDeviceScope device(country, true);
        CFmHelper parser(fmFacts(true));
        const QByteArray record =
            daily(date5(1, 5, 24, 12, 0), 1, 2, {1, 2, 3, 4}) + (le(0x99999999u, 4) + le(0x1234, 4)).left(tailBytes);
        // Skips the date line and the four turnover lines.
        QCOMPARE(shown(decode(parser, record)).mid(5), tail);
    }

    // Georgia, four-byte dates, five groups: the 43-byte record is read to
    // its checksum; an address at the header finds no additional data.
    void georgianRecordReadToItsEnd()
    {
        FmDeviceScope device(Country::Georgia, false, 5);
        FmImageBuilder image;
        // The record takes 43 bytes and is filled with FF up to 72, so the image is the 16-byte
        // header and one 72-byte slot.
        image.record(3, georgianDaily({100, -250, 0, 0, 99999}, 123, 0)).fill(72 - 43, '\xFF');
        QCOMPARE(image.size(), 16 + 72);
        CFmHelper parser(fmFacts(false));
        // The message comes even for address 0. It has to be announced before the walk, and QTest
        // fails the test if an announced message does not arrive.
        QTest::ignoreMessage(QtDebugMsg, "Additional data at address: 0x0");
        QCOMPARE(
            shown(walk(parser, image)),
            QStringList({"Daily 'Z' report 1 | Date | 22-07-2023 04:26:40", " | Turnover Tax Group   | 1.00",
                         " | Turnover Tax Group A | -2.50", " | Turnover Tax Group B | 0.00",
                         " | Turnover Tax Group C | 0.00", " | Turnover Tax Group D | 999.99", " | Bon Number | 123"}));
    }

    // Extended layout, four-byte dates, nine groups: the 143-byte record is
    // read to its checksum.
    void extendedRecordReadToItsEnd()
    {
        FmDeviceScope device(Country::Sudan, false, 9);
        // The decimal places byte is 3, but this layout does not use it: 100 units are expected as
        // 1.00 and the state ends with 2 places.
        QByteArray payload = daily(le(1700000000, 4), 1, 3, {100, 200, 300, 400, 500, 600, 700, 800, 900});
        for (int i = 1; i <= 9; ++i)
            payload += amount5(10 * i);
        // After the head and 18 amounts, 97 bytes so far, come 23 bytes of counters and total
        // turnover and four amounts of 5 bytes, 140 in all. The order here is the order of the
        // expected lines.
        payload += le(12, 2) + le(3, 2) + le(70000, 4) + le(250, 4) + char(4) + le(9, 2) + le(123456789, 8)
            + amount5(4500) + amount5(-120) + amount5(1) + amount5(-2);
        QCOMPARE(payload.size(), 143 - 3);
        FmImageBuilder image;
        image.record(3, payload);
        CFmHelper parser(fmFacts(false));
        const QStringList lines = shown(walk(parser, image));
        // One date line, nine turnovers, nine VAT amounts and the eleven values behind them.
        QCOMPARE(lines.size(), 1 + 9 + 9 + 11);
        QCOMPARE(lines.at(0), QStringLiteral("Daily 'Z' report 1 | Date | 2023-11-14 22:13:20"));
        QCOMPARE(lines.at(1), QStringLiteral(" | Turnover Tax Group A | 1.00"));
        QCOMPARE(lines.at(9), QStringLiteral(" | Turnover Tax Group # | 9.00"));
        QCOMPARE(lines.at(10), QStringLiteral(" | VAT Tax Group A | 0.10"));
        QCOMPARE(lines.at(18), QStringLiteral(" | VAT Tax Group # | 0.90"));
        QCOMPARE(lines.mid(19),
                 QStringList({" | Receipt Counter (Fiscal) | 12", " | Receipt Counter (Refund) | 3",
                              " | Total Receipt Counter (Fiscal) | 70000", " | Total Receipt Counter (Refund) | 250",
                              " | Reset Counter | 4", " | Reset Counter Total | 9", " | Total Turnover | 1234567.89",
                              " | Payments (Fiscal) | 45.00", " | Payments (Refund) | -1.20",
                              " | Sell Total Turnover Round | 0.01", " | Refund Total Turnover Round | -0.02"}));
        QCOMPARE(int(parser.state().decimals()), 2);
    }

    // Mask 33: one discount block and the eight payment slots; the check
    // line only when payments and turnover differ by more than 0.10.
    void georgianAdditionalData_data()
    {
        // The cash amount is the first payment slot. With 470 units the payments are 4.70 + 2.80 =
        // 7.50, equal to the turnovers; 480 gives 7.60, which is still within the limit, and 481
        // gives 7.61, which is not.
        QTest::addColumn<qint64>("cash");
        QTest::addColumn<QStringList>("check");
        // Turnovers 5.00 + 2.50 = 7.50; slots 2 to 8 hold 0.10 to 0.70 = 2.80.
        QTest::newRow("equal") << qint64(470) << QStringList{};
        QTest::newRow("0.10 apart") << qint64(480) << QStringList{};
        QTest::newRow("0.11 apart") << qint64(481)
                                    << QStringList{" | Total Turnover Tax Groups <> Sum Payments | 7.50 7.61"};
        QTest::newRow("below") << qint64(300)
                               << QStringList{" | Total Turnover Tax Groups <> Sum Payments | 7.50 5.80"};
    }
    void georgianAdditionalData()
    {
        QFETCH(qint64, cash);
        QFETCH(QStringList, check);
        FmDeviceScope device(Country::Georgia, false, 5);
        // Mask 33 is 0x21. The lowest bit brings the discount block, a four-byte count and a
        // five-byte amount; 0x20 brings the eight payment amounts, 40 bytes. The blocks have to
        // stand in the order of their bits.
        QByteArray blocks = le(3, 4) + amount5(-150);
        blocks += amount5(cash);
        for (int slot = 2; slot <= 8; ++slot)
            blocks += amount5(10 * (slot - 1));
        // Two bytes beyond what the mask announces, expected back as unparsed data.
        blocks += bytesOf({0xAB, 0xCD});
        FmImageBuilder image;
        // Moves the record away from the header: its address becomes 16 + 100 = 116, printed as
        // 0x74.
        image.fill(100, '\0');
        const int address = image.size();
        image.raw(additionalRecord(42, 1234567, 33, blocks));
        CFmHelper parser(fmFacts(false));
        QTest::ignoreMessage(QtDebugMsg,
                             qPrintable(QStringLiteral("Additional data at address: 0x%1").arg(address, 0, 16)));
        const QStringList lines = shown(decode(parser, georgianDaily({500, 250, 0, 0, 0}, 7, address), image.hex()));
        QStringList expected{" | Bon Number | 7",
                             " | Clients | 42",
                             " | Total Turnover | 12345.67",
                             " | Mask | 33",
                             " | Discounts: 3 pcs. Sum | -1.50",
                             " | Sum 'CACHE' | " + QString::number(cash / 100.0, 'f', 2),
                             " | Sum 2:  | 0.10",
                             " | Sum 3:  | 0.20",
                             " | Sum 4:  | 0.30",
                             " | Sum 5:  | 0.40",
                             " | Sum 6:  | 0.50",
                             " | Sum 7:  | 0.60",
                             " | Sum 8:  | 0.70",
                             " | Not Parsed Data | ABCD"};
        // The check line, where there is one, comes last, after the unparsed data.
        expected += check;
        QCOMPARE(lines.mid(6), expected);
    }

    // Blocks of the mask in their order; an unknown bit and a block that no
    // longer fits give nothing.
    void georgianMaskBlocks()
    {
        FmDeviceScope device(Country::Georgia, false, 5);
        // Three complete blocks of 9 bytes for the bits 0x02, 0x04 and 0x10, then only four bytes.
        // The two remaining bits, 0x40 and 0x100, add no line, and the four bytes come back as
        // unparsed data.
        const QByteArray blocks =
            le(1, 4) + amount5(100) + le(2, 4) + amount5(200) + le(5, 4) + amount5(500) + le(9, 4);
        FmImageBuilder image;
        const int address = image.size();
        image.raw(additionalRecord(0, 0, 0x02 | 0x04 | 0x10 | 0x40 | 0x01 << 8, blocks));
        CFmHelper parser(fmFacts(false));
        QTest::ignoreMessage(QtDebugMsg,
                             qPrintable(QStringLiteral("Additional data at address: 0x%1").arg(address, 0, 16)));
        QCOMPARE(shown(decode(parser, georgianDaily({0, 0, 0, 0, 0}, 1, address), image.hex())).mid(7),
                 QStringList({" | Clients | 0", " | Total Turnover | 0.00", " | Mask | 342",
                              " | Surcharges: 1 pcs. Sum | 1.00", " | Void: 2 pcs. Sum | 2.00",
                              " | PO Operation: 5 pcs. Sum | 5.00", " | Not Parsed Data | 09000000"}));
    }

    // Anything doubtful about the additional data ends the record silently.
    void georgianAdditionalDataRejected_data()
    {
        // Every row spoils one thing about a record of 57 bytes. With 2 * 57 - 2 characters kept,
        // just its checksum byte is cut off.
        QTest::addColumn<int>("shift"); // address relative to the record
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("lengthByte"); // -1: the record's own length
        QTest::addColumn<int>("checksumDelta");
        QTest::addColumn<int>("keptChars"); // of the record in the image, -1: all
        QTest::newRow("past the image") << 1000 << 15 << -1 << 0 << -1;
        QTest::newRow("at the last character") << 0 << 15 << -1 << 0 << 1;
        QTest::newRow("only type and length") << 0 << 15 << -1 << 0 << 4;
        QTest::newRow("record runs past the image") << 0 << 15 << -1 << 0 << 2 * 57 - 2;
        QTest::newRow("another type") << 0 << 14 << -1 << 0 << -1;
        QTest::newRow("wrong checksum") << 0 << 15 << -1 << 1 << -1;
        QTest::newRow("length FF") << 0 << 15 << 0xFF << 0 << -1;
        QTest::newRow("length below a record") << 0 << 15 << 2 << 0 << -1;
        // Its "checksum" would be the header's zero byte before it.
        QTest::newRow("length zero") << 0 << 15 << 0 << 0 << -1;
    }
    void georgianAdditionalDataRejected()
    {
        QFETCH(int, shift);
        QFETCH(int, type);
        QFETCH(int, lengthByte);
        QFETCH(int, checksumDelta);
        QFETCH(int, keptChars);
        FmDeviceScope device(Country::Georgia, false, 5);
        const QByteArray payload = le(1, 4) + le(100, 8) + le(0x20, 2) + QByteArray(40, '\x01');
        QCOMPARE(payload.size() + 3, 57);
        FmImageBuilder image;
        const int address = image.size() + shift;
        image.framed(type, lengthByte < 0 ? int(payload.size()) + 3 : lengthByte, payload, checksumDelta);
        QByteArray hex = image.hex();
        // The first 32 characters are the image header; the characters kept are counted from the
        // record on.
        if (keptChars >= 0)
            hex.truncate(2 * 16 + keptChars);
        CFmHelper parser(fmFacts(false));
        QTest::ignoreMessage(QtDebugMsg,
                             qPrintable(QStringLiteral("Additional data at address: 0x%1").arg(address, 0, 16)));
        const QStringList lines = shown(decode(parser, georgianDaily({0, 0, 0, 0, 0}, 5, address), hex));
        // The date, five turnovers and the Bon number remain. The message about the address is
        // still expected, as it comes before the record is judged.
        QCOMPARE(lines.size(), 7);
        QCOMPARE(lines.last(), QStringLiteral(" | Bon Number | 5"));
    }

    // The checksum is compared as the record's text: a lower-case one is no match.
    void georgianLowerCaseChecksumRejected()
    {
        FmDeviceScope device(Country::Georgia, false, 5);
        FmImageBuilder image;
        const int address = image.size();
        image.raw(additionalRecord(42, 100, 0, QByteArray()));
        QByteArray hex = image.hex();
        // The unchanged image is decoded first, to show that this record is accepted as it stands
        // and that the case of the checksum alone makes the difference.
        const QByteArray good = hex;
        hex.replace(hex.size() - 2, 2, hex.right(2).toLower());
        QVERIFY(hex != good); // the checksum has a letter
        CFmHelper parser(fmFacts(false));
        const QString debug = QStringLiteral("Additional data at address: 0x%1").arg(address, 0, 16);
        QTest::ignoreMessage(QtDebugMsg, qPrintable(debug));
        QCOMPARE(shown(decode(parser, georgianDaily({0, 0, 0, 0, 0}, 5, address), good)).size(),
                 7 + 3); // Clients, Total Turnover, Mask
        // One ignoreMessage() covers one message, so each decode needs its own.
        QTest::ignoreMessage(QtDebugMsg, qPrintable(debug));
        QCOMPARE(shown(decode(parser, georgianDaily({0, 0, 0, 0, 0}, 5, address), hex)).size(), 7);
    }

    void withoutLinesStateStillMoves()
    {
        FmDeviceScope device(Country::Slovenia, true);
        CFmHelper parser(fmFacts(true));
        const QByteArray payload = hexOf(daily(date5(9, 9, 24, 18, 45), 1, 1, {5}));
        // Neither a text nor a list of lines is given. Two records must still leave count 2, their
        // date and the one decimal place in the state.
        parser.parseRecord({}, payload, nullptr, nullptr, 3, true, 0);
        parser.parseRecord({}, payload, nullptr, nullptr, 3, true, 0);
        QCOMPARE(parser.state().lastZNumber(), 2);
        QCOMPARE(parser.state().lastReportDate(), local(2024, 9, 9, 18, 45));
        QCOMPARE(int(parser.state().decimals()), 1);
    }
};

// The tests need no window system, so a QCoreApplication is enough. The moc file is included below
// because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestDailyReport)
#include "tst_dailyreport.moc"
