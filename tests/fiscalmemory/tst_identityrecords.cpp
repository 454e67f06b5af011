// Decoding the initial, tax-number, identity, additional-data and end-of-use records, on byte-exact images.
#include "fmimagebuilder.h"
#include "fmparsertestaccess.h"
#include "testsupport/fetchcountry.h"

#include "fiscalmemory/fmhelper.h"

#include <QTest>

namespace {
// Countries of the base and the extended layout without a parser of their own.
constexpr Country baseCountry = Country::Bosnia;
// Kept as a plain int because that is what the "country" column of the tables holds. baseCountry
// is an enumerator and goes through countryCode there.
constexpr int extendedCountry = 33;

// Lowest byte first: 1,700,000,000 is 0x6553F100, so the result is the bytes 00 F1 53 65.
QByteArray date4(quint32 seconds)
{
    QByteArray b;
    for (int i = 0; i < 4; ++i)
        b.append(char((seconds >> (8 * i)) & 0xFF));
    return b;
}
// 1,700,000,000 seconds: a winter date, so no summer hour is added.
const QByteArray fourByteDate = date4(1700000000);
// The same moment as fourByteDateTime below. The text is compared with shown lines, the QDateTime
// with what the parser's state holds, so a change to one needs the same change to the other.
const QString fourByteDateText = QStringLiteral("2023-11-14 22:13:20");
const QDateTime fourByteDateTime(QDate(2023, 11, 14), QTime(22, 13, 20), Qt::UTC);
// Day 15, month 12, year 24, 09:30.
const QByteArray fiveByteDate = bytesOf({0x0F, 0x0C, 0x18, 0x09, 0x1E});
// The five bytes hold no seconds, so the text ends in ":00".
const QString fiveByteDateText = QStringLiteral("2024-12-15 09:30:00");

// A string literal in the list becomes a QByteArray that ends at its first zero byte, so parts
// that may hold zeros have to come from bytesOf or date4.
QByteArray cat(std::initializer_list<QByteArray> parts)
{
    QByteArray b;
    for (const QByteArray &p : parts)
        b.append(p);
    return b;
}

// One line as "record name|label|value".
QStringList shown(const FmReportLines &lines)
{
    // A line without a record name starts with a bare "|", which is how the tables write the lines
    // after a record's first. Tags and dates are left out of the text, so the tests check them
    // separately.
    QStringList out;
    for (const FmReportLine &l : lines)
        out.append(l.recordName + QLatin1Char('|') + l.label + QLatin1Char('|') + l.value);
    return out;
}

// Hands one payload straight to parseRecord, with no image or framing around it. The payload goes
// in as capital hex digits, two to a byte: {1, 2, 3} becomes "010203". What the record leaves in
// the parser's state stays there for the caller to examine, or for a second decode on the same
// parser.
FmReportLines decode(CFmHelper &parser, int type, const QByteArray &payload, bool checksumOk = true)
{
    FmReportLines lines;
    QString text = QStringLiteral("untouched");
    parser.parseRecord(QByteArray(), payload.toHex().toUpper(), &text, &lines, type, checksumOk, 0);
    return lines;
}

// Lines other than the first of an additional-data record keep the default tags and date.
void verifyPlainTags(const FmReportLines &lines, int from)
{
    // With from 0 every line is checked, with from 1 the first is skipped, and an empty range
    // checks nothing. A failed check marks the test as failed but returns only from this helper,
    // so the calling test runs on.
    for (int i = from; i < lines.size(); ++i) {
        QCOMPARE(lines.at(i).tag1, 0);
        QCOMPARE(lines.at(i).tag2, -1);
        QVERIFY(!lines.at(i).date.isValid());
    }
}
}

// Qt Test runs a slot once for each row of the table filled by its "_data" partner, and a slot
// without one just once. Each test sets up the device scope before the parser, so the scope also
// outlives the parser, and gives both the same date width. Most tests pass a single payload
// through decode, then compare the shown lines, the tags and the parser's state. The others walk a
// built image or call parseRecord without a line list.
class TestIdentityRecords : public QObject
{
    Q_OBJECT

private slots:
    // "expected" is what the record shows, while "fd" and "fm" are what the parser's state keeps.
    // The two differ on purpose in the row with the failed checksum.
    void initialRecord_data()
    {
        QTest::addColumn<int>("country");
        QTest::addColumn<bool>("five");
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<bool>("checksumOk");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QString>("fd");
        QTest::addColumn<QString>("fm");

        const QByteArray fd8("DT000123"), fm8("FM654321");
        // The sizes in the row names count the whole record, three bytes more than the payload.
        // Here the payload is 4 + 8 + 8 + 1 = 21 bytes, for a record of 24.
        QTest::newRow("base, 24 bytes") << countryCode(baseCountry) << false
                                        << cat({fourByteDate, fd8, fm8, bytesOf({7})}) << true
                                        << QStringList({"Initial Record|Date|" + fourByteDateText,
                                                        "|FD Number|DT000123", "|FM Number|FM654321", "|Version|7"})
                                        << "DT000123"
                                        << "FM654321";
        // The version is the byte right after the FD number; the last two bytes stay unread.
        const QByteArray short18 = cat({fourByteDate, fd8, bytesOf({5, 9, 9})});
        // Only eleven bytes follow the date, too few for two numbers of eight characters. The FM
        // number therefore gets no line at all, and the state's FM number stays empty.
        QTest::newRow("base, 18 bytes") << countryCode(baseCountry) << false << short18 << true
                                        << QStringList({"Initial Record|Date|" + fourByteDateText,
                                                        "|FD Number|DT000123", "|Version|5"})
                                        << "DT000123"
                                        << "";
        // The 11-byte FD number takes all of it; the filter drops the control bytes.
        QTest::newRow("extended, 18 bytes")
            << extendedCountry << false << short18 << true
            << QStringList({"Initial Record|Date|" + fourByteDateText, "|FD Number|DT000123"}) << "DT000123"
            << "";
        // Both numbers are eleven characters wide in this layout, so the version is at offset 4 +
        // 11 + 11 = 26.
        QTest::newRow("extended, whole") << extendedCountry << false
                                         << cat({fourByteDate, "KG000000123", "FM000000456", bytesOf({2})}) << true
                                         << QStringList({"Initial Record|Date|" + fourByteDateText,
                                                         "|FD Number|KG000000123", "|FM Number|FM000000456",
                                                         "|Version|2"})
                                         << "KG000000123"
                                         << "FM000000456";
        // The wider date moves each later field on by one byte. The version byte 0x0A is shown in
        // decimal, as 10.
        QTest::newRow("five-byte dates") << countryCode(baseCountry) << true
                                         << cat({fiveByteDate, fd8, fm8, bytesOf({0x0A})}) << true
                                         << QStringList({"Initial Record|Date|" + fiveByteDateText,
                                                         "|FD Number|DT000123", "|FM Number|FM654321", "|Version|10"})
                                         << "DT000123"
                                         << "FM654321";
        // Both texts fill their eight bytes before filtering, so the version is still found at
        // offset 20. The filter shortens only the text: "DT-12/3 " loses the dash and the slash
        // but keeps its closing blank, and small letters stay as they are.
        QTest::newRow("filter keeps letters, digits, blanks")
            << countryCode(baseCountry) << false << cat({fourByteDate, "DT-12/3 ", "fm.9_8a!", bytesOf({1})}) << true
            << QStringList(
                   {"Initial Record|Date|" + fourByteDateText, "|FD Number|DT123 ", "|FM Number|fm98a", "|Version|1"})
            << "DT123 "
            << "fm98a";
        // Too few bytes for a date still give one line, with the record's name and an empty label
        // and value, and the identity stays empty.
        QTest::newRow("shorter than the date") << countryCode(baseCountry) << false << bytesOf({1, 2, 3}) << true
                                               << QStringList({"Initial Record||"}) << ""
                                               << "";
        // Recovered from damaged bytes: shown, but not taken as the identity.
        QTest::newRow("checksum failed") << countryCode(baseCountry) << false
                                         << cat({fourByteDate, fd8, fm8, bytesOf({7})}) << false
                                         << QStringList({"Initial Record|Date|" + fourByteDateText,
                                                         "|FD Number|DT000123", "|FM Number|FM654321", "|Version|7"})
                                         << ""
                                         << "";
    }
    void initialRecord()
    {
        const Country country = fetchedCountry("country");
        QFETCH(bool, five);
        QFETCH(QByteArray, payload);
        QFETCH(bool, checksumOk);
        QFETCH(QStringList, expected);
        QFETCH(QString, fd);
        QFETCH(QString, fm);
        FmDeviceScope device(country, five);
        CFmHelper parser(fmFacts(five));
        const FmReportLines lines = decode(parser, 1, payload, checksumOk);
        QCOMPARE(shown(lines), expected);
        verifyPlainTags(lines, 0);
        QCOMPARE(parser.state().fdNumber(), fd);
        QCOMPARE(parser.state().fmNumber(), fm);
        // The FD number alone decides this: the 18-byte rows have no FM number and still count as
        // found.
        QCOMPARE(parser.state().identityFound(), !fd.isEmpty());
        // The date depends on the payload's length and not on the checksum. The row with the
        // failed checksum keeps no identity, yet its date is stored.
        QCOMPARE(parser.state().initialRecordDate().isValid(), payload.size() >= (five ? 5 : 4));
    }

    void taxIdentification_data()
    {
        QTest::addColumn<int>("country");
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<bool>("checksumOk");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QString>("vat");

        const QString name = QStringLiteral("record 'Tax Identification Number'");
        // Four bytes of date and one of counter, so the texts of the record start at offset 5.
        const QByteArray head = cat({fourByteDate, bytesOf({3})});
        const QStringList dateAndCounter({name + "|Date|" + fourByteDateText, "|Counter|3"});
        // The tax number and registration texts keep every character.
        QTest::newRow("base, 24 bytes") << countryCode(baseCountry) << cat({head, "BG12-4567", "REG/01", bytesOf({2})})
                                        << true
                                        << dateAndCounter
                + QStringList({"|Vat Number|BG12-4567", "|Reg.Number|REG/01", "|Vat Type|2"})
                                        << "BG12-4567";
        // No room for the registration number: the VAT type is the byte after the tax number.
        QTest::newRow("base, 22 bytes") << countryCode(baseCountry)
                                        << cat({head, "123456789", bytesOf({1, 0x41, 0x42, 0x43, 0x44})}) << true
                                        << dateAndCounter + QStringList({"|Vat Number|123456789", "|Vat Type|1"})
                                        << "123456789";
        // One payload for both layouts, to show where each of them cuts. After the head come 13
        // characters, 15 characters and one last byte.
        const QByteArray long37 = cat({head, "ID-12345.7890", "VAT 20% general", bytesOf({0x55})});
        // The base layout takes nine characters, then six, then one byte: "ID-12345.", "7890VA"
        // and the "T" of "VAT", which as a number is 84. The rest is not shown.
        QTest::newRow("base, 37 bytes") << countryCode(baseCountry) << long37 << true
                                        << dateAndCounter
                + QStringList({"|Vat Number|ID-12345.", "|Reg.Number|7890VA", "|Vat Type|84"})
                                        << "ID-12345.";
        // Here the fields are 13 and 15 characters wide. The ID code is filtered, so
        // "ID-12345.7890" loses its dash and its dot, while the VAT text keeps its percent sign.
        // The last byte, 0x55, gives no line.
        QTest::newRow("extended, 37 bytes")
            << extendedCountry << long37 << true
            << dateAndCounter + QStringList({"|ID Code|ID123457890", "|VAT|VAT 20% general"}) << "ID123457890";
        // The lines are the same as for the intact record, but the state's VAT number stays empty.
        QTest::newRow("checksum failed") << countryCode(baseCountry) << cat({head, "BG12-4567", "REG/01", bytesOf({2})})
                                         << false
                                         << dateAndCounter
                + QStringList({"|Vat Number|BG12-4567", "|Reg.Number|REG/01", "|Vat Type|2"})
                                         << "";
        QTest::newRow("shorter than the date")
            << countryCode(baseCountry) << bytesOf({1, 2}) << true << QStringList({name + "||"}) << "";
    }
    void taxIdentification()
    {
        const Country country = fetchedCountry("country");
        QFETCH(QByteArray, payload);
        QFETCH(bool, checksumOk);
        QFETCH(QStringList, expected);
        QFETCH(QString, vat);
        FmDeviceScope device(country);
        CFmHelper parser(fmFacts(false));
        const FmReportLines lines = decode(parser, 2, payload, checksumOk);
        QCOMPARE(shown(lines), expected);
        verifyPlainTags(lines, 0);
        QCOMPARE(parser.state().vatNumber(), vat);
        // As with the initial record, the date text is stored even when the checksum failed. Only
        // a payload shorter than the four-byte date leaves it empty.
        QCOMPARE(parser.state().tinDateText(), payload.size() >= 4 ? fourByteDateText : QString());
        // A tax-number record must not pass for the device's identity, which only the initial
        // record supplies in these tests.
        QVERIFY(parser.state().fdNumber().isEmpty());
        QVERIFY(!parser.state().identityFound());
    }

    // A later tax-number record replaces the date text; one too short for a date keeps it.
    void latestTaxDateKept()
    {
        FmDeviceScope device(baseCountry, true);
        CFmHelper parser(fmFacts(true));
        decode(parser, 2, cat({fiveByteDate, bytesOf({1})}));
        QCOMPARE(parser.state().tinDateText(), fiveByteDateText);
        // The same parser is used again on purpose, since the text of the first record has to
        // survive this one.
        decode(parser, 2, bytesOf({1, 2, 3}));
        QCOMPARE(parser.state().tinDateText(), fiveByteDateText);
    }

    // Through the walk: the identity is the walk's result, and a record recovered
    // from damaged bytes never replaces it.
    void identityThroughWalk_data()
    {
        QTest::addColumn<bool>("goodFirst");
        QTest::addColumn<bool>("found");
        QTest::newRow("good record, then a damaged one") << true << true;
        QTest::newRow("damaged record only") << false << false;
    }
    void identityThroughWalk()
    {
        QFETCH(bool, goodFirst);
        QFETCH(bool, found);
        FmDeviceScope device(baseCountry); // type 1 is 18 bytes, type 4 is 9
        FmImageBuilder image;
        if (goodFirst)
            image.record(1, cat({fourByteDate, "FD000001", bytesOf({1, 0, 0})}));
        // The damaged record comes after the good one, so if it were taken as the identity it
        // would replace FD000001 and the test would notice. Its version is 2 against the good
        // record's 1, which tells their lines apart.
        image.framed(1, 18, cat({fourByteDate, "FD999999", bytesOf({2, 0, 0})}), +3)
            .raw(QByteArray(3, '\0'))
            .record(4, cat({fourByteDate, bytesOf({1, 0})}));
        CFmHelper parser(fmFacts(false));
        FmReportLines lines;
        // The walk's result is tied to the identity: with only the damaged record it is false,
        // although lines were still produced.
        QCOMPARE(parser.parseImage(image.hex(), nullptr, &lines, 0, nullptr), found);
        QCOMPARE(parser.state().fdNumber(), found ? QStringLiteral("FD000001") : QString());
        // The damaged record is still shown in full.
        QVERIFY(shown(lines).contains(QStringLiteral("|FD Number|FD999999")));
        // Only the damaged record has version 2, so this line cannot come from the good one.
        QVERIFY(shown(lines).contains(QStringLiteral("|Version|2")));
    }

    // Without a line list the records still set the parser's identity.
    void noLinesStillStoresIdentity()
    {
        FmDeviceScope device(baseCountry);
        FmImageBuilder image;
        // The thirteen blanks bring the type 2 payload to 34 bytes, the length of the long payload
        // in the tax-number table. The base layout still reads the tax number from the nine
        // characters after the counter.
        image.record(1, cat({fourByteDate, "FD000001", bytesOf({1, 0, 0})}))
            .record(2, cat({fourByteDate, bytesOf({1}), "123456789", "REG001", bytesOf({2}), QByteArray(13, ' ')}));
        CFmHelper parser(fmFacts(false));
        QVERIFY(parser.parseImage(image.hex(), nullptr, nullptr, 0, nullptr));
        QCOMPARE(parser.state().fdNumber(), QStringLiteral("FD000001"));
        QCOMPARE(parser.state().initialRecordDate(), fourByteDateTime);
        QCOMPARE(parser.state().vatNumber(), QStringLiteral("123456789"));
        QCOMPARE(parser.state().tinDateText(), fourByteDateText);
    }

    // The three types treat the byte after the date differently. Type 11 ignores it, type 14 shows
    // a counter line even when the byte is absent, and type 16 shows that line only when the byte
    // is there.
    void identityRecords_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("five");
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<QStringList>("expected");

        const QString ibsa = QStringLiteral("record 'FM_IBSA_ID'");
        const QString fmId = QStringLiteral("record 'Fiscal Memory ID'");
        const QString end = QStringLiteral("record 'End of Using FM'");
        QTest::newRow("11, date only") << 11 << false << fourByteDate
                                       << QStringList({ibsa + "|Date|" + fourByteDateText});
        QTest::newRow("11, further bytes unread") << 11 << true << cat({fiveByteDate, bytesOf({1, 2, 3})})
                                                  << QStringList({ibsa + "|Date|" + fiveByteDateText});
        QTest::newRow("14, no counter byte")
            << 14 << false << fourByteDate << QStringList({fmId + "|Date|" + fourByteDateText, "|Counter|"});
        // Only one byte is read as the counter: 0x0A gives 10, and the 0xFF behind it has no
        // effect.
        QTest::newRow("14, counter") << 14 << true << cat({fiveByteDate, bytesOf({0x0A, 0xFF})})
                                     << QStringList({fmId + "|Date|" + fiveByteDateText, "|Counter|10"});
        QTest::newRow("16, no counter byte")
            << 16 << false << fourByteDate << QStringList({end + "|Date|" + fourByteDateText});
        QTest::newRow("16, counter") << 16 << false << cat({fourByteDate, bytesOf({0x0A})})
                                     << QStringList({end + "|Date|" + fourByteDateText, "|Counter|10"});
        // The counter is at offset 5 here, after the wider date. It reads as unsigned: 0xFE is
        // 254, not -2.
        QTest::newRow("16, counter after a five-byte date")
            << 16 << true << cat({fiveByteDate, bytesOf({0xFE})})
            << QStringList({end + "|Date|" + fiveByteDateText, "|Counter|254"});
        // Four bytes are one short of a five-byte date.
        QTest::newRow("11, shorter than the date") << 11 << true << fourByteDate << QStringList({ibsa + "||"});
        QTest::newRow("14, shorter than the date") << 14 << false << bytesOf({1, 2, 3}) << QStringList({fmId + "||"});
        // Even an empty payload gives the one line with the record's name.
        QTest::newRow("16, shorter than the date") << 16 << false << QByteArray() << QStringList({end + "||"});
    }
    void identityRecords()
    {
        QFETCH(int, type);
        QFETCH(bool, five);
        QFETCH(QByteArray, payload);
        QFETCH(QStringList, expected);
        FmDeviceScope device(baseCountry, five);
        CFmHelper parser(fmFacts(five));
        // A report number is set beforehand so that a mix-up would show: these records must keep
        // tag2 at -1, whereas additional data takes the number over.
        FmParserTestAccess::state(parser).setLastZNumber(7);
        const FmReportLines lines = decode(parser, type, payload);
        QCOMPARE(shown(lines), expected);
        verifyPlainTags(lines, 0);
        // The dates of these records are their own and must not become the date of the last
        // report.
        QVERIFY(!parser.state().lastReportDate().isValid());
    }

    // Additional data belongs to the daily report read last: its first line
    // carries that report's number and the record's own date.
    void additionalData_data()
    {
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QDateTime>("reportDate");

        // Has to equal the report date that additionalData() puts into the state before decoding,
        // since the short payload is expected to leave that date in place.
        const QDateTime earlier(QDate(2023, 1, 2), QTime(3, 4, 5), Qt::UTC);
        // Unlike the other records here, both lines carry the record's name. The byte 0x77 after
        // the counter is not shown.
        QTest::newRow("date and counter")
            << cat({fourByteDate, bytesOf({2, 0x77})})
            << QStringList({"Additional data|Date|" + fourByteDateText, "Additional data|Counter|2"})
            << fourByteDateTime;
        QTest::newRow("date only") << fourByteDate << QStringList({"Additional data|Date|" + fourByteDateText})
                                   << fourByteDateTime;
        // Shorter than the date: the report's date stays as it was.
        QTest::newRow("shorter than the date") << bytesOf({1, 2, 3}) << QStringList({"Additional data||"}) << earlier;
        // An erased date leaves no report date.
        QTest::newRow("empty date") << QByteArray(5, '\0')
                                    << QStringList({"Additional data|Date|-", "Additional data|Counter|0"})
                                    << QDateTime();
    }
    void additionalData()
    {
        QFETCH(QByteArray, payload);
        QFETCH(QStringList, expected);
        QFETCH(QDateTime, reportDate);
        FmDeviceScope device(baseCountry);
        CFmHelper parser(fmFacts(false));
        FmParserTestAccess::state(parser).setLastZNumber(7);
        FmParserTestAccess::state(parser).setLastReportDate(QDateTime(QDate(2023, 1, 2), QTime(3, 4, 5), Qt::UTC));
        const FmReportLines lines = decode(parser, 15, payload);
        QCOMPARE(shown(lines), expected);
        QCOMPARE(parser.state().lastReportDate().isValid(), reportDate.isValid());
        if (reportDate.isValid())
            QCOMPARE(parser.state().lastReportDate(), reportDate);
        // Reading the first line is possible because a mismatch in the comparison of the shown
        // lines, an empty list included, would already have ended the test.
        QCOMPARE(lines.at(0).tag1, 0);
        QCOMPARE(lines.at(0).tag2, 7);
        // In the row too short for a date, the first line carries the earlier date already held in
        // the state. After an erased date it carries none.
        QCOMPARE(lines.at(0).date.isValid(), reportDate.isValid());
        if (reportDate.isValid())
            QCOMPARE(lines.at(0).date, reportDate);
        verifyPlainTags(lines, 1);
    }

    void additionalDataWithoutLinesStoresDate()
    {
        FmDeviceScope device(baseCountry, true);
        CFmHelper parser(fmFacts(true));
        // Called directly because decode() always passes a text and a line list, and here both are
        // null. The report date must be stored all the same.
        parser.parseRecord(QByteArray(), fiveByteDate.toHex().toUpper(), nullptr, nullptr, 15, true, 0);
        QCOMPARE(parser.state().lastReportDate(), QDateTime(QDate(2024, 12, 15), QTime(9, 30), Qt::UTC));
    }
};

// Runs the tests with a QCoreApplication, so no display is needed. The moc file has to be included
// below because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestIdentityRecords)
#include "tst_identityrecords.moc"
