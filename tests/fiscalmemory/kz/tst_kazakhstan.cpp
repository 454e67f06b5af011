// The Kazakh parser: the CRC-32 chain over a whole image (seeded and not),
// what one damaged record does to it, the four Z layouts and how they are
// chosen, amounts of three decimals, the running non-nullable totals, and
// the identification and change records.
#include "fmcountrytest.h"

#include "fiscalmemory/kz/fmhelperkz.h"

#include <QTest>

using namespace fmtest;

namespace {
// The date format handed to dateText for the expected lines: day first, hyphens, 24-hour time. A
// parser that showed its dates in another form would fail on the first line of nearly any record
// here.
const char *const kzDate = "dd-MM-yyyy HH:mm:ss";
// Stands where a record's CRC goes when a payload is decoded by itself. The bytes are
// little-endian, so D4 C3 B2 A1 shows as a1b2c3d4. It is not worked out from the record, so the
// parser queues a complaint about it, which the lines returned by decode do not contain.
const QByteArray storedCrc = bytesOf({0xD4, 0xC3, 0xB2, 0xA1});

// Builds the facts a parser is made from. The model's name chooses between two and four kinds of
// turnover, the date width shifts every later field by a byte, and no seed means the chain starts
// from CFmHelper::plainChainStart, which is not the same as a seed of 0.
FmDeviceFacts kazakh(const QString &modelName = QStringLiteral("FP-10"), bool fiveByteDates = false,
                     std::optional<quint32> seed = std::nullopt)
{
    FmDeviceFacts d = device(Country::Kazakhstan, 5, 5, fiveByteDates);
    // The layout choice searches this text for the pawnshop word, and the text may hold several
    // names on lines of their own, as the "FP-10\nMarvesh" row of layouts_data has it.
    d.model.displayNames = modelName;
    d.chainSeed = seed;
    return d;
}

// Encodes the same moment in either width. The five-byte form is given 0 for its minutes, so the
// two agree as long as at() falls on a whole hour; the expected texts for both widths rely on
// that.
QByteArray dateOf(int hours, bool fiveByteDates)
{
    const QDateTime t = QDateTime::fromSecsSinceEpoch(at(hours), Qt::UTC);
    return fiveByteDates ? date5(t.date().year(), t.date().month(), t.date().day(), t.time().hour(), 0)
                         : date4(at(hours));
}

// Payload of an initial record, without the CRC. With four-byte dates and no firmware it is 4 + 12
// + 1 = 17 bytes, and type, length, CRC and checksum bring the record to the 24 bytes that other
// tests use in their offsets.
QByteArray initial(int hours, int firmware = -1, bool fiveByteDates = false)
{
    // A firmware below 0 leaves the version field out altogether, while 0 would still write its
    // two bytes and change the record's length.
    QByteArray p = dateOf(hours, fiveByteDates);
    if (firmware >= 0)
        p += le(quint64(firmware), 2);
    p += text("KZ00012345", 12);
    // With the version the record is 26 bytes long whatever the date's
    // width: beside a five-byte date there is no room for the version byte.
    if (firmware < 0 || !fiveByteDates)
        p += char(3);
    return p;
}

// A Z report: amounts in the record's units, kind by kind, five groups a
// kind; the extended tail when quantities are given.
struct Z
{
    // The number as stored. The parser shows a number of its own reckoning, which may differ: see
    // zNumbers.
    int number = 1;
    // Written as one byte. A value from 0 to 3 sets the places of this report and of later ones; a
    // greater one leaves the places already in force, which the tests use by writing 4.
    int decimals = 2;
    // Index is kind * 5 + group. The kinds run sales, sales refund, purchases, purchases refund,
    // and the groups blank, А, Б, В, Г, so 6 is sales refund in А and 18 is purchases refund in В.
    QList<qint64> amounts;      // 10, or 20 for a pawnshop
    // One count a kind. An empty list makes zPayload leave out the whole tail, the entered and
    // delivered amounts and the adjustments included.
    QList<quint32> quantities;  // 2 or 4: extended
    // Used only beside quantities. A list shorter than the amounts is filled up with zeros.
    QList<quint16> adjustments; // as many as amounts
    bool fiveByteDates = false;
};

// Lays out the fields in stored order: date, number (2 bytes), decimals (1), amounts (5 each), one
// byte, then the tail. With four-byte dates and ten amounts that is 4 + 2 + 1 + 50 + 1 = 58 bytes,
// and 65 for the whole record once type, length, CRC and checksum are added.
QByteArray zPayload(int hours, const Z &z)
{
    QByteArray p = dateOf(hours, z.fiveByteDates) + le(quint64(z.number), 2) + le(quint64(z.decimals), 1);
    for (qint64 a : z.amounts)
        p += amount5(a);
    // The byte after the turnover is not shown in a report's own layout. Being other than zero, it
    // gives itself away when a record is read in a layout that takes it for part of an amount.
    p += char(0x55);
    if (!z.quantities.isEmpty()) {
        for (quint32 q : z.quantities)
            p += le(q, 4);
        // Entered and delivered amounts. extendedValues expects them back as plain 500 and 200,
        // with no decimal places.
        p += le(500, 4) + le(200, 4);
        // Runs over the amounts and not the adjustments, so that the tail has its full length and
        // the CRC lands where the extended layout looks for it.
        for (int i = 0; i < z.amounts.size(); ++i)
            p += le(i < z.adjustments.size() ? z.adjustments.at(i) : 0, 2);
    }
    return p;
}

// Makes a full list of zeros and sets the given entries: amounts(2, {{6, 1000}}) is ten amounts
// with 1000 as the sales refund of group А. An index must stay below kinds * 5, and a repeated one
// keeps its last value.
QList<qint64> amounts(int kinds, std::initializer_list<std::pair<int, qint64>> set)
{
    QList<qint64> a(kinds * 5, 0);
    for (const auto &entry : set)
        a[entry.first] = entry.second;
    return a;
}

// Picks the chain's complaints out of the shown lines. Each complaint is one line under a record
// name of its own, so the size of the result is the number of records that disagreed.
QStringList complaints(const FmReportLines &lines)
{
    QStringList out;
    for (const QString &line : shown(lines))
        if (line.startsWith(QLatin1String("Record With Wrong CRC")))
            out.append(line);
    return out;
}

// Eight lower-case hexadecimal digits with leading zeros, the form the parser uses both in its
// CRC32 line and in its complaints; 3 becomes 00000003. Without the padding a comparison would
// fail whenever a CRC began with a zero.
QString crcText(quint32 value)
{
    return QStringLiteral("%1").arg(value, 8, 16, QLatin1Char('0'));
}
}

// The tests work in two ways. decode hands the parser one payload, which suits field layouts and
// leaves complaints in the queue; walk runs a parser over a built image, which brings in the chain
// and puts complaints among the lines. A parser keeps its totals, decimals, last number and chain
// from record to record, so the tests build their own and the order of calls within a test
// matters.
class TestKazakhstan : public QObject
{
    Q_OBJECT

private slots:
    // Follows one basic report from bytes to lines. With two places 123450 reads 1234.50 and 10000
    // reads 100.00, which add up to the 1334.50 of the sales total; the refund of 1000 makes 10.00
    // on a total of its own. Groups with a zero amount get no line.
    void workedExample()
    {
        CFmHelperKZ parser(kazakh());
        // Shown numbers run on from the last one taken, so the parser is told that report 6 came
        // before this 7.
        FmParserTestAccess::state(parser).setLastZNumber(6);
        Z z;
        z.number = 7;
        z.amounts = amounts(2, {{1, 123450}, {2, 10000}, {6, 1000}});
        const FmReportLines lines = decode(parser, 3, zPayload(1, z) + storedCrc);
        QCOMPARE(shown(lines),
                 QStringList({"Daily 'Z' report 7 | Date | " + dateText(1, kzDate), " | Turnover SALES *А | 1234.50",
                              " | Turnover SALES *Б | 100.00", " | Turnover SALES REFUND *А | 10.00",
                              " | Non-nullable amount SALES | 1334.50", " | Non-nullable amount SALES REFUND | 10.00",
                              " | CRC32 | a1b2c3d4"}));
        // The number and the date are also carried as values beside the text, on the record's
        // first line.
        QCOMPARE(lines.first().tag2, 7);
        QCOMPARE(lines.first().date, QDateTime::fromSecsSinceEpoch(at(1), Qt::UTC));
        // The chain's complaint waits for the walk, after the record's lines.
        QCOMPARE(parser.state().queuedLines().size(), 1);
        // The calculated side is taken from the parser's own state, so this checks the wording and
        // the stored value. That the calculation itself is right is for chainVerifies and
        // damagedRecord to show.
        QCOMPARE(parser.state().queuedLines().first().label,
                 QStringLiteral("Read: a1b2c3d4 Calculated: %1").arg(crcText(parser.state().runningCrc())));
    }

    // A stored CRC off the chain shows as stored, lowered, and the
    // complaint reads it as a number where its digits are hexadecimal.
    void storedCrcOffTheChain_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("read");
        QTest::newRow("upper case") << QByteArray("D4C3B2A1") << "a1b2c3d4"
                                    << "a1b2c3d4";
        // The stored digits are lowered before they are shown, so both cases of input give the
        // same two texts.
        QTest::newRow("lower case") << QByteArray("d4c3b2a1") << "a1b2c3d4"
                                    << "a1b2c3d4";
        // Byte pairs are reversed as text, D4 C3 B2 G1 into g1b2c3d4, and shown so. As a number
        // that cannot be read, and the complaint then gives 00000000.
        QTest::newRow("no hex digit") << QByteArray("D4C3B2G1") << "g1b2c3d4"
                                      << "00000000";
    }
    void storedCrcOffTheChain()
    {
        QFETCH(QByteArray, stored);
        QFETCH(QString, shown);
        QFETCH(QString, read);
        CFmHelperKZ parser(kazakh());
        FmReportLines lines;
        // Builds the record as hexadecimal text by hand, since a digit such as G has no byte that
        // could produce it. The payload is a CMOS error with a counter of 3.
        const QByteArray hex = (date4(at(1)) + le(quint64(3), 2)).toHex().toUpper() + stored;
        parser.parseRecord(QByteArray(), hex, nullptr, &lines, 4, true, 0);
        QCOMPARE(lines.last().label, QStringLiteral("CRC32"));
        QCOMPARE(lines.last().value, shown);
        QCOMPARE(parser.state().queuedLines().size(), 1);
        QCOMPARE(parser.state().queuedLines().first().label,
                 QStringLiteral("Read: %1 Calculated: %2").arg(read, crcText(parser.state().runningCrc())));
    }

    // "seed" is what the parser is told and "builtFrom" what the image was written with; the chain
    // holds when the two lead to the same start.
    void chainVerifies_data()
    {
        QTest::addColumn<std::optional<quint32>>("seed");
        QTest::addColumn<quint32>("builtFrom");
        QTest::addColumn<int>("complaints");
        // A seed of 0 is a seed that was given, unlike the empty optional of the unseeded row.
        QTest::newRow("seeded: the standard CRC-32 of the records") << std::optional<quint32>(0u) << 0u << 0;
        QTest::newRow("seeded elsewhere") << std::optional<quint32>(0x12345678u) << 0x12345678u << 0;
        QTest::newRow("unseeded") << std::optional<quint32>() << CFmHelper::plainChainStart << 0;
        // Every record disagrees when the chain starts elsewhere.
        QTest::newRow("a seed the image was not written with") << std::optional<quint32>(0u) << 0x12345678u << 6;
    }
    // Walks six records of five types, so that the chain has to pass through decoders with
    // different field lists and still agree at each stored CRC.
    void chainVerifies()
    {
        QFETCH(std::optional<quint32>, seed);
        QFETCH(quint32, builtFrom);
        QFETCH(int, complaints);
        // chained() continues this value over the record it appends and stores the result there,
        // so the calls must stand in the image's order. Afterwards it holds the last record's CRC.
        quint32 chain = builtFrom;
        FmImageBuilder image;
        image.chained(1, initial(0), chain);
        image.chained(2,
                      date4(at(0)) + char(1) + text("123456789012", 12) + text("REG", 15) + le(4321, 4) + char(2)
                          + le(77, 4) + le(99, 8),
                      chain);
        // Counter 1, then five rates of two bytes: B0 04 is 0x04B0, that is 1200 or 12.00 per
        // cent, and FF FF marks a group not in use.
        image.chained(5, date4(at(0)) + char(1) + bytesOf({0xB0, 0x04, 0, 0, 0, 0, 0xFF, 0xFF, 0, 0}), chain);
        Z z;
        z.amounts = amounts(2, {{1, 500}});
        image.chained(3, zPayload(1, z), chain);
        z.number = 2;
        image.chained(3, zPayload(2, z), chain);
        image.chained(4, date4(at(3)) + le(1, 2), chain);
        CFmHelperKZ parser(kazakh(QStringLiteral("FP-10"), false, seed));
        const FmReportLines lines = walk(parser, image);
        // The leading :: is needed because the fetched column of the same name hides the helper.
        QCOMPARE(::complaints(lines).size(), complaints);
        // A complaint has a record name too, so the names number the six records plus the
        // complaints. A record dropped for its CRC would show up here.
        QCOMPARE(names(lines).size(), 6 + complaints);
        // Holds in the mismatched row as well: a broken chain does not keep the identity from
        // being taken.
        QVERIFY(parser.state().identityFound());
    }

    // One record altered (its checksum mended, so the walk takes it): its
    // complaint follows its lines, and every later record disagrees too, as
    // the chain runs over what was read.
    void damagedRecord()
    {
        // The chain is written from 0, matching the seed of 0 given to the parser below.
        quint32 chain = 0;
        FmImageBuilder image;
        image.chained(1, initial(0), chain);
        Z z;
        z.amounts = amounts(2, {{1, 500}});
        for (int i = 1; i <= 4; ++i) {
            z.number = i;
            image.chained(3, zPayload(i, z), chain);
        }
        // Report 2's sales in group А become 6.00.
        const int record2 = 16 + 24 + 65;
        // Makes sure the offset lands on a type byte of 3, that is on a Z report. Should a
        // record's size change, the test stops here and does not alter some other byte.
        QCOMPARE(int(image.bytes.at(record2)), 3);
        // Steps over type and length (2), date (4), number (2), decimals (1) and the blank group's
        // amount (5) to the sales amount of group А.
        const int amountAt = record2 + 2 + 4 + 2 + 1 + 5;
        // The CRC as written before the change, little-endian, in the four bytes before the
        // checksum. The report must still show this value, and the complaint must give it as the
        // one read.
        const quint32 storedOf2 = quint32(quint8(image.bytes.at(record2 + 60)))
            | quint32(quint8(image.bytes.at(record2 + 61))) << 8 | quint32(quint8(image.bytes.at(record2 + 62))) << 16
            | quint32(quint8(image.bytes.at(record2 + 63))) << 24;
        // 600 is 0x0258, so the two low bytes become 58 and 02. The old 500 also fitted in two
        // bytes, so the other three of the amount are zero already.
        image.bytes[amountAt] = char(600 & 0xFF);
        image.bytes[amountAt + 1] = char(600 >> 8);
        // The checksum is the record's last byte and covers the 64 before it, the stored CRC among
        // them.
        image.bytes[record2 + 64] = char(FmImageBuilder::sum(image.bytes.mid(record2, 64)));

        // Works out the expected chain apart from the parser. Each piece runs from the type byte
        // up to the stored CRC, leaving out the CRC and the checksum: 24 - 5 = 19 bytes for the
        // initial record and 65 - 5 = 60 for a report. The last piece already holds the altered
        // amount.
        quint32 calculated = FmImageBuilder::crc32Continue(0, image.bytes.mid(16, 24 - 5));
        calculated = FmImageBuilder::crc32Continue(calculated, image.bytes.mid(16 + 24, 60));
        calculated = FmImageBuilder::crc32Continue(calculated, image.bytes.mid(record2, 60));

        CFmHelperKZ parser(kazakh(QStringLiteral("FP-10"), false, 0u));
        const FmReportLines lines = walk(parser, image);
        const QStringList report2 = recordLines(lines, "Daily 'Z' report 2");
        QCOMPARE(report2.mid(1, 1), QStringList(" | Turnover SALES *А | 6.00"));
        QCOMPARE(report2.last(), " | CRC32 | " + crcText(storedOf2));
        const QStringList all = shown(lines);
        // The index just after report 2's CRC32 line, where its complaint has to stand.
        const qsizetype after2 = all.indexOf(report2.last()) + 1;
        QCOMPARE(all.at(after2),
                 QStringLiteral("Record With Wrong CRC | Read: %1 Calculated: %2 | ")
                     .arg(crcText(storedOf2), crcText(calculated)));
        // Reports 2, 3 and 4. The chain is not taken up again from a stored CRC, so one changed
        // amount spoils the reports behind it as well.
        QCOMPARE(complaints(lines).size(), 3);
        QVERIFY(!recordLines(lines, "Daily 'Z' report 1").isEmpty());
        // The first complaint of the whole walk is report 2's, so nothing before the altered
        // record disagreed.
        QCOMPARE(all.indexOf(QRegularExpression("Record With Wrong CRC.*")), after2);
    }

    // The decimal-point record's CRC stands right after its fields, the
    // date's fifth byte among them; the chain covers the record up to it,
    // not the bytes after it.
    void decimalPointRecordOfItsCell_data()
    {
        // Lengths add up as type and length 2, date 4 or 5, counter and decimal point 2, CRC 4,
        // three more bytes and the checksum: 16 or 17.
        QTest::addColumn<bool>("fiveByteDates");
        QTest::addColumn<int>("length");
        QTest::newRow("four-byte dates") << false << 16;
        QTest::newRow("five-byte dates") << true << 17;
    }
    void decimalPointRecordOfItsCell()
    {
        QFETCH(bool, fiveByteDates);
        quint32 chain = 0;
        FmImageBuilder image;
        image.chained(1, initial(0, -1, fiveByteDates), chain);
        // Taken before the record is appended, so it is that record's offset, and the byte after
        // it is the length.
        const int decimalPointAt = image.size();
        // The last argument goes behind the stored CRC. A parser that looked for the CRC at the
        // record's end, or ran the chain over these zeros, would complain. The value 0x0F shows as
        // "Fixed position".
        image.chained(6, dateOf(1, fiveByteDates) + bytesOf({4, 0x0F}), chain, bytesOf({0, 0, 0}));
        // A record after the decimal-point one proves that the chain also goes on from the right
        // value.
        image.chained(4, dateOf(2, fiveByteDates) + le(2, 2), chain);
        QTEST(int(image.bytes.at(decimalPointAt + 1)), "length");
        CFmHelperKZ parser(kazakh(QStringLiteral("FP-10"), fiveByteDates, 0u));
        const FmReportLines lines = walk(parser, image);
        // Prints the complaints themselves on failure, with the read and calculated values.
        QVERIFY2(complaints(lines).isEmpty(), qPrintable(complaints(lines).join(QLatin1Char('\n'))));
        QCOMPARE(recordLines(lines, "record 'Decimal Point Change'").mid(1, 2),
                 QStringList({" | Counter | 4", " | Decimal Point | Fixed position"}));
        QCOMPARE(names(lines), QStringList({"Initial Record", "record 'Decimal Point Change'", "record 'CMOS Error'"}));
    }

    // The tax-number record's decimal point 0 to 3 gives the places of the
    // Z reports after it whose own decimal byte is out of range; any other
    // value leaves the places in force.
    void taxNumberDecimalPoint_data()
    {
        // The same amount, 1200250, is shown with the places in force. A fresh parser has two, so
        // the rows that leave them alone, 4 and 15, expect 12002.50 just as the row for 2 does.
        QTest::addColumn<int>("decimalPoint");
        QTest::addColumn<QString>("shownPoint");
        QTest::addColumn<QString>("turnover");
        QTest::newRow("0") << 0 << "0"
                           << "1200250";
        QTest::newRow("2") << 2 << "2"
                           << "12002.50";
        QTest::newRow("3") << 3 << "3"
                           << "1200.250";
        QTest::newRow("4") << 4 << "4"
                           << "12002.50";
        QTest::newRow("fixed position") << 15 << "Fixed position"
                                        << "12002.50";
    }
    void taxNumberDecimalPoint()
    {
        QFETCH(int, decimalPoint);
        QFETCH(QString, shownPoint);
        QFETCH(QString, turnover);
        CFmHelperKZ parser(kazakh());
        // This record has to be decoded first, by the same parser, because the places it sets live
        // in the parser's state.
        const QStringList tin =
            shown(decode(parser, 2,
                         date4(at(0)) + char(1) + text("VAT-12", 12) + text("REG 9", 15) + le(4321, 4)
                             + char(decimalPoint) + le(77, 4) + le(99, 8) + storedCrc));
        QVERIFY(tin.contains(" | Decimal Point | " + shownPoint));
        Z z;
        // Out of range on purpose. A byte from 0 to 3 here would override the tax-number record
        // and hide what it did.
        z.decimals = 4;
        z.amounts = amounts(2, {{1, 1200250}});
        const QStringList report = shown(decode(parser, 3, zPayload(1, z) + storedCrc));
        QCOMPARE(report.value(1), " | Turnover SALES *А | " + turnover);
    }

    // The two "Record" columns say how the report is built, the model and firmware how it is read.
    // Rows where these agree cover the four layouts; the later rows set them against each other
    // and pin down which fields then get misread. Expected are the labels in order, with zero
    // groups left out.
    void layouts_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("firmware");
        QTest::addColumn<bool>("pawnshopRecord");
        QTest::addColumn<bool>("extendedRecord");
        QTest::addColumn<bool>("fiveByteDates");
        QTest::addColumn<QStringList>("labels");
        const QStringList basic = {"Date",
                                   "Turnover SALES *А",
                                   "Turnover SALES REFUND *Г",
                                   "Non-nullable amount SALES",
                                   "Non-nullable amount SALES REFUND",
                                   "CRC32"};
        // The quantities and the entered and delivered amounts are shown ahead of the turnover
        // although they are stored behind it, and each adjustment shares the line of its amount.
        const QStringList extended = {"Date",
                                      "Quantity SALES",
                                      "Quantity SALES REFUND",
                                      "Entered Amount",
                                      "Delivered Amount",
                                      "Turnover SALES *А / VAT adjustment *А",
                                      "Turnover SALES REFUND *Г / VAT adjustment *Г",
                                      "Non-nullable amount SALES",
                                      "Non-nullable amount SALES REFUND",
                                      "CRC32"};
        const QStringList pawnshop = {"Date",
                                      "Turnover SALES *А",
                                      "Turnover SALES REFUND *Г",
                                      "Turnover PURCHASES *Б",
                                      "Turnover PURCHASES REFUND *В",
                                      "Non-nullable amount SALES",
                                      "Non-nullable amount SALES REFUND",
                                      "Non-nullable amount PURCHASES",
                                      "Non-nullable amount PURCHASES REFUND",
                                      "CRC32"};
        // The two choices are independent: the model's word doubles the kinds, and the firmware
        // adds the tail, with one quantity for each of the four kinds.
        QStringList pawnshopExtended = {"Date",
                                        "Quantity SALES",
                                        "Quantity SALES REFUND",
                                        "Quantity PURCHASES",
                                        "Quantity PURCHASES REFUND",
                                        "Entered Amount",
                                        "Delivered Amount",
                                        "Turnover SALES *А / VAT adjustment *А",
                                        "Turnover SALES REFUND *Г / VAT adjustment *Г",
                                        "Turnover PURCHASES *Б / VAT adjustment *Б",
                                        "Turnover PURCHASES REFUND *В / VAT adjustment *В",
                                        "Non-nullable amount SALES",
                                        "Non-nullable amount SALES REFUND",
                                        "Non-nullable amount PURCHASES",
                                        "Non-nullable amount PURCHASES REFUND",
                                        "CRC32"};
        QTest::newRow("basic") << "FP-10" << -1 << false << false << false << basic;
        QTest::newRow("extended: firmware 130") << "FP-10" << 130 << false << true << false << extended;
        QTest::newRow("pawnshop") << "FP-10 Marvesh" << -1 << true << false << false << pawnshop;
        // The word is found on the second line of the name, and firmware 149 is still taken as it
        // stands.
        QTest::newRow("pawnshop, extended") << "FP-10\nMarvesh" << 149 << true << true << false << pawnshopExtended;
        // 256 is outside the numbers taken as they stand. It becomes 125, and that too selects the
        // extended layout, so the report reads as it does after 130.
        QTest::newRow("another firmware number counts as 125") << "FP-10" << 256 << false << true << false << extended;
        QTest::newRow("extended with five-byte dates") << "FP-10" << 130 << false << true << true << extended;
        // The layout is the model's and the firmware's, whatever the
        // record's length: a record of another layout is read in it as far
        // as it goes. A basic record after firmware 130 has room for the
        // first quantity (its stored CRC) and none for its CRC.
        QStringList cut = basic;
        // Goes in right after the date, where the quantities are shown. The turnover lines keep
        // their plain labels, since the record ends before any adjustment.
        cut.insert(1, "Quantity SALES");
        cut.removeLast();
        QTest::newRow("a basic record after firmware 130") << "FP-10" << 130 << false << false << false << cut;
        QTest::newRow("a basic record after firmware 130, five-byte dates")
            << "FP-10" << 130 << false << false << true << cut;
        // An extended record read as basic takes its first quantity for
        // its CRC, which the chain then disagrees with.
        QStringList wrongCrc = basic;
        // The 3 is the quantity that layouts() writes as four little-endian bytes. "chain" stands
        // for the calculated CRC, which is not known until the image is built.
        wrongCrc.append("Read: 00000003 Calculated: chain");
        QTest::newRow("an extended record without a firmware record")
            << "FP-10" << -1 << false << true << false << wrongCrc;
        // The pawnshop word counts only as the model's name writes it; a
        // pawnshop record read as basic takes the first purchases for its CRC.
        wrongCrc.last() = "Read: 00000000 Calculated: chain";
        // Past the ten amounts a basic reading skips one byte and takes four as the CRC. Here
        // these are the five bytes of the blank group's purchases amount, which is zero, hence
        // 00000000.
        QTest::newRow("a pawnshop record on a model named in capitals")
            << "FP-10 MARVESH" << -1 << true << false << false << wrongCrc;
        QTest::newRow("a pawnshop record on a model named in small letters")
            << "fp-10 marvesh" << -1 << true << false << false << wrongCrc;
    }
    void layouts()
    {
        QFETCH(QString, model);
        QFETCH(int, firmware);
        QFETCH(bool, pawnshopRecord);
        QFETCH(bool, extendedRecord);
        QFETCH(bool, fiveByteDates);
        QFETCH(QStringList, labels);
        const int kinds = pawnshopRecord ? 4 : 2;
        Z z;
        z.fiveByteDates = fiveByteDates;
        // Amounts are set in the first kind's А and the second kind's Г, and for a pawnshop in
        // purchases Б and purchases refund В, so each kind has one line and a shift by a group or
        // a kind changes a label.
        z.amounts = amounts(kinds, {{1, 100}, {9, 200}});
        if (pawnshopRecord)
            z.amounts = amounts(kinds, {{1, 100}, {9, 200}, {12, 300}, {18, 400}});
        if (extendedRecord) {
            z.quantities = QList<quint32>(kinds, 3);
            z.adjustments = QList<quint16>(kinds * 5, 0);
            // Falls in the same group as the amount of 100, so the pair shares one line and adds
            // none.
            z.adjustments[1] = 5;
        }
        quint32 chain = 0;
        FmImageBuilder image;
        // Must come before the report: the firmware in the initial record is what chooses the
        // extended layout.
        image.chained(1, initial(0, firmware, fiveByteDates), chain);
        image.chained(3, zPayload(1, z), chain);
        CFmHelperKZ parser(kazakh(model, fiveByteDates, 0u));
        const FmReportLines lines = walk(parser, image);
        // Collects the report's labels and, behind them, a complaint's text. The calculated value
        // is swapped for the word "chain" where it equals the CRC the image ended on. That match
        // also shows that the chain covers the record up to its real CRC, even when the layout
        // read from it stops earlier.
        QStringList shownLabels;
        // Lines after a record's first have an empty record name, so this flag carries on until
        // the next name turns up.
        bool in = false;
        for (const FmReportLine &l : lines) {
            if (!l.recordName.isEmpty())
                in = l.recordName.startsWith(QLatin1String("Daily"));
            if (in)
                shownLabels.append(l.label);
            else if (l.recordName.startsWith(QLatin1String("Record With Wrong CRC")))
                shownLabels.append(QString(l.label).replace(crcText(chain), QStringLiteral("chain")));
        }
        QCOMPARE(shownLabels, labels);
    }

    // A pawnshop model reads a basic record in its own layout: the byte
    // after the turnover and the stored CRC are its first purchases
    // amount, added to its total, and no CRC is left to check; the next
    // report's totals go on from there. A model without the word reads the
    // same record as basic, its CRC checked.
    void basicRecordOnAPawnshopModel_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<bool>("pawnshop");
        QTest::newRow("pawnshop model") << "FP-10 Marvesh" << true;
        QTest::newRow("model without the word") << "FP-10" << false;
    }
    void basicRecordOnAPawnshopModel()
    {
        QFETCH(QString, model);
        QFETCH(bool, pawnshop);
        quint32 chain = 0;
        FmImageBuilder image;
        image.chained(1, initial(0), chain);
        Z z;
        z.amounts = amounts(2, {{1, 12345}, {7, 500}});
        image.chained(3, zPayload(1, z), chain);
        // Kept now, because the next chained() call moves the chain on to the second report's CRC.
        const QString crc1 = crcText(chain);
        z.number = 2;
        z.amounts = amounts(2, {{1, 100}});
        image.chained(3, zPayload(2, z), chain);
        // The five bytes after a record's turnover: the byte not shown,
        // then its stored CRC, read as a signed amount of two places.
        const auto purchasesAt = [&image](int record) {
            // Offset 59 is type and length 2, date 4, number 2, decimals 1 and ten amounts of 5
            // bytes. The first of the five is the 0x55 from zPayload, so the amount cannot be zero
            // and its line is sure to be shown.
            const QByteArray five = image.bytes.mid(record + 59, 5);
            quint64 magnitude = 0;
            // Little-endian, so the bytes are joined from the last one down.
            for (int i = 4; i >= 0; --i)
                magnitude = magnitude << 8 | quint8(five.at(i));
            // An amount is a sign and a magnitude, not two's complement: bit 39, the top one of
            // the 40, is the sign and the other 39 are the value.
            const bool negative = magnitude >> 39;
            magnitude &= (quint64(1) << 39) - 1;
            return negative ? -qint64(magnitude) : qint64(magnitude);
        };
        // Works in whole hundredths so that no rounding comes in. The sign is written apart, as
        // -50 would otherwise lose it: -50 / 100 is 0, and the text has to be -0.50.
        const auto amountText = [](qint64 hundredths) {
            const qint64 m = qAbs(hundredths);
            return (hundredths < 0 ? QStringLiteral("-") : QString())
                + QStringLiteral("%1.%2").arg(m / 100).arg(m % 100, 2, 10, QLatin1Char('0'));
        };
        // Both reports must be basic ones of 65 bytes, or the offsets below would read other
        // fields.
        QCOMPARE(int(image.bytes.at(16 + 24 + 1)), 65);
        QCOMPARE(int(image.bytes.at(16 + 24 + 65 + 1)), 65);
        // These amounts come from the CRC bytes, so they are read back from the image and not
        // written out as fixed texts.
        const qint64 bought1 = purchasesAt(16 + 24);
        const qint64 bought2 = purchasesAt(16 + 24 + 65);

        CFmHelperKZ parser(kazakh(model, false, 0u));
        const FmReportLines lines = walk(parser, image);
        QStringList first1 = {"Daily 'Z' report 1 | Date | " + dateText(1, kzDate), " | Turnover SALES *А | 123.45",
                              " | Turnover SALES REFUND *Б | 5.00"};
        QStringList second = {"Daily 'Z' report 2 | Date | " + dateText(2, kzDate), " | Turnover SALES *А | 1.00"};
        if (pawnshop) {
            // The misread amount falls in the blank group of purchases. Sales totals are untouched
            // by it, and no CRC32 line follows.
            first1 += {" | Turnover PURCHASES *  | " + amountText(bought1), " | Non-nullable amount SALES | 123.45",
                       " | Non-nullable amount SALES REFUND | 5.00",
                       " | Non-nullable amount PURCHASES | " + amountText(bought1),
                       " | Non-nullable amount PURCHASES REFUND | 0.00"};
            // Totals carry over between the reports: 123.45 + 1.00 = 124.45 for sales, and the two
            // misread amounts together for purchases.
            second += {" | Turnover PURCHASES *  | " + amountText(bought2), " | Non-nullable amount SALES | 124.45",
                       " | Non-nullable amount SALES REFUND | 5.00",
                       " | Non-nullable amount PURCHASES | " + amountText(bought1 + bought2),
                       " | Non-nullable amount PURCHASES REFUND | 0.00"};
        } else {
            first1 += {" | Non-nullable amount SALES | 123.45", " | Non-nullable amount SALES REFUND | 5.00",
                       " | CRC32 | " + crc1};
            second += {" | Non-nullable amount SALES | 124.45", " | Non-nullable amount SALES REFUND | 5.00",
                       " | CRC32 | " + crcText(chain)};
        }
        QCOMPARE(recordLines(lines, "Daily 'Z' report 1"), first1);
        QCOMPARE(recordLines(lines, "Daily 'Z' report 2"), second);
        // Holds for both rows, for different reasons: the pawnshop reading has no CRC to compare,
        // and the other finds its CRCs on the chain.
        QVERIFY(complaints(lines).isEmpty());
        // Neither reading may add a line of its own about the layout it used.
        for (const FmReportLine &l : lines)
            QVERIFY2(l.label != QLatin1String("Layout"), qPrintable(l.value));
    }

    void extendedValues()
    {
        CFmHelperKZ parser(kazakh());
        // Sets the firmware straight into the parser, in place of decoding an initial record
        // first, to get the extended layout.
        FmParserTestAccess::firmwareVersion(parser) = 130;
        Z z;
        // Group Г has a turnover of zero but an adjustment of 5 below. Its line is expected, with
        // 0.00 / 0.05, while groups А to В, zero in both, have none: a group is left out when
        // amount and adjustment are both zero.
        z.amounts = amounts(2, {{0, 500}, {4, 0}});
        z.quantities = {12, 1};
        z.adjustments = QList<quint16>(10, 0);
        z.adjustments[4] = 5;
        const QStringList lines = shown(decode(parser, 3, zPayload(1, z) + storedCrc));
        QCOMPARE(lines.mid(1, 6),
                 QStringList({" | Quantity SALES | 12", " | Quantity SALES REFUND | 1", " | Entered Amount | 500",
                              " | Delivered Amount | 200", " | Turnover SALES *  / VAT adjustment *  | 5.00 / 0.00",
                              " | Turnover SALES *Г / VAT adjustment *Г | 0.00 / 0.05"}));
    }

    void decimalsAndRunningTotals()
    {
        CFmHelperKZ parser(kazakh());
        Z z;
        z.decimals = 3;
        // With three places 1200250 reads 1200.250 on the turnover line, while the total is shown
        // with two, as 1200.25.
        z.amounts = amounts(2, {{1, 1200250}, {6, 0}});
        QStringList first = shown(decode(parser, 3, zPayload(1, z) + storedCrc));
        QCOMPARE(first.mid(1, 3),
                 QStringList({" | Turnover SALES *А | 1200.250", " | Non-nullable amount SALES | 1200.25",
                              " | Non-nullable amount SALES REFUND | 0.00"}));
        // A decimal byte above 3 leaves the decimals in force; a negative
        // turnover lowers its kind's total.
        z.number = 2;
        z.decimals = 4;
        // The places stay at three, so -250 is -0.250 and the sales total goes from 1200.25 to
        // 1200.00. Index 5 is the refund's blank group, whose 1.000 starts a total of its own.
        z.amounts = amounts(2, {{1, -250}, {5, 1000}});
        QStringList second = shown(decode(parser, 3, zPayload(2, z) + storedCrc));
        QCOMPARE(second.mid(1, 4),
                 QStringList({" | Turnover SALES *А | -0.250", " | Turnover SALES REFUND *  | 1.000",
                              " | Non-nullable amount SALES | 1200.00", " | Non-nullable amount SALES REFUND | 1.00"}));
        QCOMPARE(parser.state().decimals(), quint8(3));
    }

    // The non-nullable total over many reports reads as the sum of the
    // amounts' values did, whatever their places and signs, near the
    // largest amounts too.
    void runningTotalsAsTheirSums_data()
    {
        // Whole amounts and places are given apart, so that each list is tried with 0 to 3 places.
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QList<qint64>>("amounts");
        const QList<qint64> small = {1, 5, 99, 100, 12345, -7, 3};
        // 0x7FFFFFFFFF is the greatest magnitude 39 bits can hold, 549755813887. Two of them
        // followed by a nearly equal negative one make the total climb and fall back, where lost
        // precision would show.
        const QList<qint64> large = {0x7FFFFFFFFF, 0x7FFFFFFFFF, -0x7FFFFFFFFE, 500000000001, 1};
        for (int d : {0, 1, 2, 3}) {
            QTest::newRow(qPrintable(QStringLiteral("%1 places, small").arg(d))) << d << small;
            QTest::newRow(qPrintable(QStringLiteral("%1 places, large").arg(d))) << d << large;
        }
    }
    void runningTotalsAsTheirSums()
    {
        QFETCH(int, decimals);
        QFETCH(QList<qint64>, amounts);
        CFmHelperKZ parser(kazakh());
        // The reference total is kept as a double, adding each amount's scaled value, and the
        // parser's total has to give the same text.
        double sum = 0;
        QString shownTotal;
        Z z;
        z.decimals = decimals;
        for (int report = 0; report < 40; ++report) {
            z.number = report + 1;
            // Moves the amount round the five sales groups, all of which feed the one total. For
            // the small list at two places the first seven reports add up to 12546, so the total
            // then reads 125.46.
            z.amounts = ::amounts(2, {{report % 5, amounts[report % amounts.size()]}});
            const qint64 a = amounts[report % amounts.size()];
            // Scales the magnitude and puts the sign back afterwards, so a negative amount is
            // scaled in the same way as a positive one.
            sum += scaledDown(double(a < 0 ? -a : a), decimals) * (a < 0 ? -1 : 1);
            const QStringList lines = shown(decode(parser, 3, zPayload(report + 1, z) + storedCrc));
            // The bar at the end of the pattern keeps out the "SALES REFUND" total, which begins
            // with the same words.
            const QStringList totals = lines.filter(QStringLiteral("Non-nullable amount SALES |"));
            QCOMPARE(totals.size(), 1);
            // Compared after each of the 40 reports, so a total that strays and later comes back
            // is caught too.
            QCOMPARE(totals.first(), " | Non-nullable amount SALES | " + twoDecimals(sum));
        }
    }

    // The non-nullable totals are of the sound reports: a damaged one
    // (20.67 of sales, its own CRC-32 on the chain) shows its day and adds
    // nothing, however many lie in a row.
    void damagedReportsStayOutOfTheTotals_data()
    {
        QTest::addColumn<int>("run");
        for (const int run : {1, 2, 3})
            QTest::addRow("%d damaged", run) << run;
    }
    // Lays one sound report, a run of damaged ones and another sound one. The expected sales total
    // is 10.66 until the last report adds 5.00 and makes it 15.66; the refund stays at 0.00
    // although the damaged reports hold 1.00.
    void damagedReportsStayOutOfTheTotals()
    {
        QFETCH(int, run);
        quint32 chain = 0;
        FmImageBuilder image;
        image.chained(1, initial(0), chain);
        Z z;
        z.amounts = amounts(2, {{1, 1066}});
        image.chained(3, zPayload(1, z), chain);
        z.amounts = amounts(2, {{1, 2067}, {6, 100}});
        for (int i = 0; i < run; ++i) {
            z.number = 2 + i;
            image.chained(3, zPayload(2 + i, z), chain);
            // Raises the record's last byte, its checksum, by one. The stored CRC-32 and the bytes
            // it covers stay as written, so the damage shows in the checksum and not in the chain.
            image.bytes[image.size() - 1] = char(image.bytes.at(image.size() - 1) + 1);
        }
        z.number = 2 + run;
        z.amounts = amounts(2, {{1, 500}});
        image.chained(3, zPayload(2 + run, z), chain);

        CFmHelperKZ parser(kazakh(QStringLiteral("FP-10"), false, 0u));
        const FmReportLines lines = walk(parser, image);
        QStringList totals;
        for (const QString &line : shown(lines))
            if (line.contains(QLatin1String("Non-nullable amount")))
                totals.append(line);
        QStringList expected;
        // Report 0 is the first sound one and 1 to run are the damaged, which repeat the total
        // they found; the last index, run + 1, is the sound one that adds to it.
        for (int report = 0; report < run + 2; ++report)
            expected << (report <= run ? " | Non-nullable amount SALES | 10.66"
                                       : " | Non-nullable amount SALES | 15.66")
                     << " | Non-nullable amount SALES REFUND | 0.00";
        QCOMPARE(totals, expected);
        // One complaint for each damaged report and none for the sound one after them, so the
        // chain ran on through the damaged records.
        QCOMPARE(complaints(lines).size(), run);
        // The damaged reports are still listed, so their days are not lost from the output.
        QCOMPARE(names(lines).filter(QStringLiteral("Daily 'Z' report")).size(), run + 2);
    }

    // Names count on by one from the last report even where the stored number jumps: 5 and 6 after
    // 3 are shown as 4 and 5.
    void zNumbers()
    {
        CFmHelperKZ parser(kazakh());
        Z z;
        z.amounts = amounts(2, {});
        QStringList shownNames;
        for (int stored : {1, 2, 3, 5, 6}) {
            z.number = stored;
            shownNames += names(decode(parser, 3, zPayload(stored, z) + storedCrc));
        }
        QCOMPARE(shownNames,
                 QStringList({"Daily 'Z' report 1", "Daily 'Z' report 2", "Daily 'Z' report 3", "Daily 'Z' report 4",
                              "Daily 'Z' report 5"}));
    }

    // Rows give a record type, its payload and the lines expected, so the field order and the form
    // of each value can be read off row by row. Rows without storedCrc expect no CRC32 line: a
    // record that ends early shows the fields it has room for.
    void records_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<QStringList>("expected");
        const QString d = " | Date | " + dateText(1, kzDate);
        const QByteArray date = date4(at(1));
        const QString crc = QStringLiteral(" | CRC32 | a1b2c3d4");
        // Sixteen different bytes, 00, 11, 22 up to FF, so that any change in byte order is
        // visible in the expected text.
        QByteArray counting;
        for (int i = 0; i < 16; ++i)
            counting.append(char(i * 0x11));
        // The hyphen and the slash drop out of the FD number: KZ-0001/7 is shown as KZ00017.
        QTest::newRow("initial record, 24 bytes")
            << 1 << date + text("KZ-0001/7", 12) + char(3) + storedCrc
            << QStringList({"Initial Record" + d, " | FD Number | KZ00017", " | Version | 3", crc});
        // Two "Version" lines are right here: the first is the two-byte firmware field, the second
        // the single byte after the FD number.
        QTest::newRow("initial record with firmware 130")
            << 1 << date + le(130, 2) + text("KZ1", 12) + char(3) + storedCrc
            << QStringList({"Initial Record" + d, " | Version | 130", " | FD Number | KZ1", " | Version | 3", crc});
        // 150 is not taken as it stands but as 125, which is written 1.2.5; compare 130 above,
        // shown as a plain number.
        QTest::newRow("initial record with firmware 150")
            << 1 << date + le(150, 2) + text("KZ1", 12) + char(3) + storedCrc
            << QStringList({"Initial Record" + d, " | Version | 1.2.5", " | FD Number | KZ1", " | Version | 3", crc});
        // The VAT number loses its hyphen while the registration number keeps its blank. The
        // password 4321 must not appear in the output, which has asterisks in its place.
        QTest::newRow("tax identification number")
            << 2
            << date + char(1) + text("VAT-12", 12) + text("REG 9", 15) + le(4321, 4) + char(15) + le(77, 4) + le(99, 8)
                + storedCrc
            << QStringList({"record 'Tax Identification Number'" + d, " | Counter | 1", " | Vat Number | VAT12",
                            " | Reg.Number | REG 9", " | Tax Authority Password | ****",
                            " | Decimal Point | Fixed position", " | FDR ID | 77", " | NAP ID | 99", crc});
        // No room for the password: the next byte is the decimal point.
        QTest::newRow("tax identification number cut after the registration")
            << 2 << date + char(1) + text("V", 12) + text("R", 15) + char(2) + char(0)
            << QStringList({"record 'Tax Identification Number'" + d, " | Counter | 1", " | Vat Number | V",
                            " | Reg.Number | R", " | Decimal Point | 2"});
        // 260 is 04 01 in store, so a counter read from one byte would show 4.
        QTest::newRow("CMOS error") << 4 << date + le(260, 2) + storedCrc
                                    << QStringList({"record 'CMOS Error'" + d, " | Counter | 260", crc});
        QTest::newRow("CMOS error of the date alone") << 4 << date << QStringList("record 'CMOS Error'" + d);
        // The rates are little-endian hundredths: B0 04 is 1200, shown 12.00, and 64 00 is 100,
        // shown 1.00. FF FF is "Not Used", which differs from a rate of 0.00. The CRC follows the
        // fourth rate, so the count of groups has to be right for it to be found.
        QTest::newRow("tax rates of four groups")
            << 5 << date + char(2) + bytesOf({0xB0, 0x04, 0xFF, 0xFF, 0, 0, 0x64, 0}) + storedCrc
            << QStringList({"record 'Tax Rates Change'" + d, " | Counter | 2", " | Tax Rate   | 12.00",
                            " | Tax Rate А | Not Used", " | Tax Rate Б | 0.00", " | Tax Rate В | 1.00", crc});
        QTest::newRow("decimal point") << 6 << date + bytesOf({1, 2}) + storedCrc
                                       << QStringList({"record 'Decimal Point Change'" + d, " | Counter | 1",
                                                       " | Decimal Point | 2", crc});
        // The CID is shown last byte first, in groups of four bytes, and the password as
        // asterisks.
        QTest::newRow("SD card change") << 17 << date + char(1) + counting + text("SECRET", 16) + storedCrc
                                        << QStringList({"record 'SD card CID ID Change'" + d, " | Counter | 1",
                                                        " | CID | ffeeddcc-bbaa9988-77665544-33221100",
                                                        " | SD Password | ******", crc});
        // Eight bytes in place of sixteen still show, as two groups and in the same reversed
        // order.
        QTest::newRow("SD card change with two groups")
            << 17 << date + char(1) + counting.left(8)
            << QStringList({"record 'SD card CID ID Change'" + d, " | Counter | 1", " | CID | 77665544-33221100"});
        QTest::newRow("no decoder for type 7") << 7 << date << QStringList("unrecognized record type | 7 | ");
    }
    void records()
    {
        QFETCH(int, type);
        QFETCH(QByteArray, payload);
        QFETCH(QStringList, expected);
        FmDeviceFacts four = kazakh();
        // Applies to every row, though it is the tax rates record whose length depends on it.
        four.taxGroups = 4;
        CFmHelperKZ fourGroups(four);
        QCOMPARE(shown(decode(fourGroups, type, payload)), expected);
    }

    // The version field is there when the record is 26 bytes long, with
    // either date width; with five-byte dates the stored CRC then lies past
    // the record and is neither shown nor checked.
    void initialRecordVersion_data()
    {
        QTest::addColumn<bool>("fiveByteDates");
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<int>("firmware");
        // Both widths hold the same hour, so the expected first line is the same text.
        const QString d4 = "Initial Record | Date | " + dateText(1, kzDate);
        const QString d5 = d4;
        const QByteArray fd = text("KZ1", 12);
        QTest::newRow("four-byte dates, 26 bytes")
            << false << dateOf(1, false) + le(130, 2) + fd + char(3) + storedCrc
            << QStringList({d4, " | Version | 130", " | FD Number | KZ1", " | Version | 3", " | CRC32 | a1b2c3d4"})
            << 130;
        // No version byte is written, so the parser takes the next one, the CRC's first, 0xD4, and
        // shows 212. Three bytes are left, too few for a CRC, and no CRC32 line follows.
        QTest::newRow("five-byte dates, 26 bytes")
            << true << dateOf(1, true) + le(140, 2) + fd + storedCrc
            << QStringList({d5, " | Version | 140", " | FD Number | KZ1", " | Version | 212"}) << 140;
        // 124 lies just below 125 and is taken as 125, in the shown text as well as in
        // firmwareVersion().
        QTest::newRow("five-byte dates, 26 bytes, a version out of range")
            << true << dateOf(1, true) + le(124, 2) + fd + storedCrc
            << QStringList({d5, " | Version | 1.2.5", " | FD Number | KZ1", " | Version | 212"}) << 125;
        QTest::newRow("five-byte dates, 25 bytes: none")
            << true << dateOf(1, true) + fd + char(3) + storedCrc
            << QStringList({d5, " | FD Number | KZ1", " | Version | 3", " | CRC32 | a1b2c3d4"}) << 0;
        // 27 is not 26: the first two bytes are the FD number's.
        QTest::newRow("five-byte dates, 27 bytes: none")
            << true << dateOf(1, true) + le(0x3132, 2) + fd + char(3) + storedCrc
            << QStringList({d5, " | FD Number | 21KZ1", " | Version | 0", " | CRC32 | c3d40300"}) << 0;
    }
    // In the 27-byte row the unrecognised field shifts what follows by two bytes. The FD number
    // takes in the "21", the version falls on a padding zero, and the CRC is read from 00 03 D4
    // C3, giving c3d40300.
    void initialRecordVersion()
    {
        QFETCH(bool, fiveByteDates);
        QFETCH(QByteArray, payload);
        QFETCH(QStringList, expected);
        CFmHelperKZ parser(kazakh(QStringLiteral("FP-10"), fiveByteDates));
        QCOMPARE(shown(decode(parser, 1, payload)), expected);
        // A record without the field leaves the firmware at 0, which the rows without a version
        // expect.
        QTEST(parser.firmwareVersion(), "firmware");
    }

    void chainSeedSetting_data()
    {
        // A setting that cannot be used has to give an empty optional and not 0, because a seed of
        // 0 starts the chain at another place than no seed does.
        QTest::addColumn<QString>("setting");
        QTest::addColumn<std::optional<quint32>>("seed");
        QTest::newRow("missing") << QString() << std::optional<quint32>();
        QTest::newRow("hexadecimal") << "0x1A2B3C4D" << std::optional<quint32>(0x1A2B3C4Du);
        // Blanks round the number are allowed, and zero counts as a seed that was set.
        QTest::newRow("decimal") << " 0 " << std::optional<quint32>(0u);
        // 0x100000000 is 2 to the power of 32, one more than a seed can hold; it is refused and
        // not cut down to 0.
        QTest::newRow("past 32 bits") << "0x100000000" << std::optional<quint32>();
        QTest::newRow("not a number") << "seed" << std::optional<quint32>();
    }
    void chainSeedSetting()
    {
        QFETCH(QString, setting);
        QFETCH(std::optional<quint32>, seed);
        QCOMPARE(fmChainSeed(setting), seed);
    }

    // Checks what records leave behind in the parser, apart from their lines. The last argument of
    // decode decides whether the FD number is kept; the firmware, the VAT number with its date and
    // the decimals are taken even when it is false.
    void stateOfTheRecords()
    {
        CFmHelperKZ parser(kazakh());
        const QByteArray date = date4(at(1));
        decode(parser, 1, date + le(130, 2) + text("FD1", 12) + char(3) + storedCrc, false);
        QCOMPARE(parser.firmwareVersion(), 130);
        QVERIFY(parser.state().fdNumber().isEmpty());
        // This record is 24 bytes long and has no version field. It differs from the one above in
        // passing true, after which its FD number is in the state.
        decode(parser, 1, date + text("FD2", 12) + char(3) + storedCrc, true);
        QCOMPARE(parser.state().fdNumber(), QStringLiteral("FD2"));
        decode(parser, 2, date + char(1) + text("VAT9", 12) + text("", 15) + le(1, 4) + char(0), false);
        QCOMPARE(parser.state().vatNumber(), QStringLiteral("VAT9"));
        QCOMPARE(parser.state().tinDateText(), dateText(1, kzDate));
        // The record's decimal point of 0 replaces the two places a fresh parser starts with.
        QCOMPARE(parser.state().decimals(), quint8(0));
        // Two rates and no CRC. A rate is kept in per cent, 1200 as 12.0, and FF FF is kept as -1,
        // so that a group not in use cannot be taken for one taxed at 0.
        decode(parser, 5, date + char(1) + bytesOf({0xB0, 0x04, 0xFF, 0xFF}));
        QCOMPARE(parser.state().taxRates()[size_t(0)], 12.0);
        QCOMPARE(parser.state().taxRates()[size_t(1)], -1.0);
    }
};

// Runs the slots under a QCoreApplication, so no display is needed. The moc file is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestKazakhstan)
#include "tst_kazakhstan.moc"
