// The field decoders, as tables of stored bytes and the text a report line shows.
#include "fmimagebuilder.h"
#include "fmparsertestaccess.h"
#include "testclasses.h"
#include "testsupport/fetchcountry.h"

#include "catalogue/devicetime.h"
#include "fiscalmemory/fmclock.h"
#include "fiscalmemory/fmcountryspec.h"
#include "fiscalmemory/fmfieldreader.h"
#include "fiscalmemory/fmhelper.h"
#include "fiscalmemory/fmhex.h"

#include <QRandomGenerator>
#include <QTest>

#include <vector>

#include <functional>

namespace {
using Decoder = std::function<QString(CFmHelper &, QString &, double *)>;

// The expected instants are built in UTC, so the tables hold whatever time zone the machine runs
// in. With the time left out, the result is midnight of that day.
QDateTime at(int y, int mo, int d, int h = 0, int mi = 0, int s = 0)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s), Qt::UTC);
}

// A base parser and one daily record of the payload, whose lines go to lines.
struct ReaderRig
{
    // Static, because the default initialiser of parser calls it while the rig itself is still
    // being built.
    static FmDeviceFacts baseDevice()
    {
        FmDeviceFacts device;
        device.selected = true;
        // The country is set both in the facts and in their model, and once more in the record
        // context below, so that the parser and the record agree on it.
        device.country = Country::Kenya;
        device.model.country = Country::Kenya;
        device.taxGroups = 4;
        return device;
    }
    // The payload is copied into the rig, so a temporary may be passed. In the initialiser the
    // inner name is the parameter and the outer one the member.
    explicit ReaderRig(const QByteArray &payload) : payload(payload) {}
    // Each call gives a new reader at the start of the payload, so a test can read the same field
    // several ways. All readers of one rig append to the same lines, in the order in which they
    // are used.
    FmFieldReader reader() { return FmFieldReader(parser, record); }

    // Members are initialised in the order they are declared. The parser, image, payload and lines
    // must stand above record, which is built from them.
    CFmHelper parser{baseDevice()};
    const QByteArray image;
    const QByteArray payload;
    FmReportLines lines;
    // It keeps the address of lines, so it holds only while the rig stays where it was built; the
    // tests therefore make each rig in place and do not copy or move it. The payload and the
    // report lines are the parts the tests look at.
    const FmRecordContext record{image,
                                 payload,
                                 nullptr,
                                 &lines,
                                 3,
                                 true,
                                 0,
                                 Country::Kenya,
                                 8,
                                 4,
                                 parser.countryRules(),
                                 parser.device(),
                                 FmParserTestAccess::state(parser)};
};
}

// Most tests come in pairs: a function ending in _data fills a table, and QtTest runs the function
// of the same name once for each row, where QFETCH reads the columns. A row that fails does not
// stop the ones after it. Some tables are shared: one _data function calls another, so a row added
// to signedAmount5_data or dates_data also runs in the tests that borrow it. Many tests compare a
// quick way of reading or writing with a plainer one instead of with fixed text.
class FieldDecoderTest : public QObject
{
    Q_OBJECT

private slots:
    // A field is taken only when the payload holds all of it; one that does
    // not fit is skipped and the position stays for a narrower one.
    void readerSkipsWhatDoesNotFit()
    {
        // Ten characters are five bytes. Reading starts at character 2, so the first two bytes
        // taken are 1122 and the position moves to 6.
        ReaderRig rig{QByteArray("0011223344")};
        FmFieldReader cursor(rig.parser, rig.record, 2);
        QString field;
        QVERIFY(cursor.take(2, &field));
        QCOMPARE(field, QStringLiteral("1122"));
        // Three bytes need six characters and four are left. The call fails, empties the string
        // that held 1122 and leaves the position at 6, so the two-byte field after it can still be
        // read.
        QVERIFY(!cursor.take(3, &field));
        QVERIFY(field.isEmpty());
        QCOMPARE(cursor.position(), 6);
        QVERIFY(cursor.take(2, &field));
        QCOMPARE(field, QStringLiteral("3344"));
        // The position is now 10, the end of the payload, where not even one byte fits.
        QVERIFY(!cursor.take(1, &field));
    }

    // QtTest calls this after each test function and each row, also after a failed one, so the
    // fixed clock that futureDates sets cannot reach the tests that run later.
    void cleanup() { setFmClock({}); }

    // Text is stored in reading order: the pairs are decoded from left to right, unlike the
    // numbers further down, whose lowest byte comes first.
    void hexToText_data()
    {
        QTest::addColumn<int>("country");
        QTest::addColumn<int>("codePage");
        QTest::addColumn<QString>("field");
        QTest::addColumn<bool>("filter");
        QTest::addColumn<QString>("text");
        // The bytes are 41 00 42 20. The zero in the middle is dropped without ending the text,
        // and the blank at the end is kept.
        QTest::newRow("zero byte left out") << 6 << 0 << "41004220" << false << "AB ";
        // The middle byte 2D is a hyphen, which the filter removes while the letters on both sides
        // stay.
        QTest::newRow("filter") << 6 << 0 << "412D42" << true << "AB";
        QTest::newRow("bad pair skipped") << 6 << 0 << "ZZ41" << false << "A";
        // The pair 41 gives A; the single 4 that remains makes no byte and adds nothing.
        QTest::newRow("lone digit ignored") << 6 << 0 << "414" << false << "A";
        // The byte C0 gives the same Cyrillic letter here and in the next row: here by code page
        // index 2 of the device, there by index 0 with another country.
        QTest::newRow("slot code page") << 6 << 2 << "C0E1" << false << QString::fromUtf8("Аб");
        QTest::newRow("country code page") << 11 << 0 << "C0" << false << QString::fromUtf8("А");
        // C0 reads as a Cyrillic letter for this country, as the row above shows. The filter then
        // drops it and keeps the A of byte 41.
        QTest::newRow("filter drops letters beyond ASCII") << 11 << 0 << "C041" << true << "A";
    }
    void hexToText()
    {
        const Country country = fetchedCountry("country");
        QFETCH(int, codePage);
        QFETCH(QString, field);
        QFETCH(bool, filter);
        QFETCH(QString, text);
        FmDeviceScope device(country);
        // The index is set after the scope has set up the test device and before fmFacts is called
        // for the parser. Moved below the parser, it would come too late for facts already handed
        // over.
        fmTestDevice().codePageIndex = codePage;
        CFmHelper parser(fmFacts(false));
        // hexToText must leave its argument alone, unlike the reversing decoders, which write
        // their result into the field. The copy is there to show it.
        const QString kept = field;
        QCOMPARE(parser.hexToText(field, filter), text);
        QCOMPARE(field, kept);
    }

    // Numbers are stored lowest byte first. A field that cannot be read as a number comes back as
    // its byte pairs in reverse order, so the report still shows what was stored; the number
    // beside it is then -1 from hexToLong and 0 from hexToAmount.
    void reversingDecoders_data()
    {
        QTest::addColumn<int>("decoder");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("number");
        // 0 hexByteToDecimal, 1 hexToLong, 2 hexToAmount, 3 hexToAmountOrInt (amount),
        // 4 hexToAmountOrInt (count), 5 hexToUnsigned (hex), 6 hexToUnsigned (decimal)
        QTest::newRow("byte 0A") << 0 << "0A"
                                 << "10" << 0.0;
        QTest::newRow("byte FF") << 0 << "FF"
                                 << "255" << 0.0;
        QTest::newRow("byte not hex") << 0 << "XY"
                                      << "XY" << 0.0;
        // The lowest byte alone counts: 2C01 is 012C, or 300, and its low byte 2C is 44.
        QTest::newRow("byte of a wide field") << 0 << "2C01"
                                              << "44" << 0.0;
        // Reversed, the field is 80000000, one more than 31 bits can hold, so the reversed text is
        // shown and not the low byte, which would be 0.
        QTest::newRow("byte beyond 31 bits") << 0 << "00000080"
                                             << "80000000" << 0.0;
        QTest::newRow("long 2C01") << 1 << "2C01"
                                   << "300" << 300.0;
        // The text and the number part here: the text is the unsigned value 4294967295, while the
        // same 32 bits in a qint32 are -1. A caller that sees -1 cannot tell this field from one
        // that did not read.
        QTest::newRow("long FFFFFFFF") << 1 << "FFFFFFFF"
                                       << "4294967295" << -1.0;
        QTest::newRow("long not hex") << 1 << "XY12"
                                      << "12XY" << -1.0;
        QTest::newRow("long top bit of 8 bytes") << 1 << "0000000000000080"
                                                 << "8000000000000000" << -1.0;
        // D0070000 reversed is 000007D0, which is 2000 hundredths, or 20.00.
        QTest::newRow("amount") << 2 << "D0070000"
                                << "20.00" << 20.0;
        QTest::newRow("amount cents") << 2 << "05000000"
                                      << "0.05" << 0.05;
        // With the top bit of eight bytes set, hexToAmount gives the reversed text and 0. The row
        // "amount or int, top bit" has the same field, which hexToAmountOrInt does read, as 2 to
        // the 63rd hundredths.
        QTest::newRow("amount top bit of 8 bytes") << 2 << "0000000000000080"
                                                   << "8000000000000000" << 0.0;
        QTest::newRow("amount or int, amount") << 3 << "D0070000"
                                               << "20.00" << 20.0;
        QTest::newRow("amount or int, top bit") << 3 << "0000000000000080"
                                                << "92233720368547758.08" << 92233720368547758.08;
        // As a count the text is the plain 2000, but the number handed out is still divided by
        // 100, as for an amount.
        QTest::newRow("amount or int, count") << 4 << "D0070000"
                                              << "2000" << 20.0;
        QTest::newRow("amount or int, empty") << 4 << ""
                                              << "" << 0.0;
        // The hexadecimal form is written anew from the number and so is in lower case. A field
        // that does not read keeps the case of its own characters.
        QTest::newRow("unsigned hex") << 5 << "0A0B0C0D"
                                      << "0d0c0b0a" << 0.0;
        // 0D0C0B0A is 13 * 16777216 + 12 * 65536 + 11 * 256 + 10, which is 218893066.
        QTest::newRow("unsigned decimal") << 6 << "0A0B0C0D"
                                          << "218893066" << 0.0;
        QTest::newRow("unsigned top bit") << 6 << "FFFFFFFFFFFFFFFF"
                                          << "18446744073709551615" << 0.0;
        // Nine bytes with the top one set to 1 are 2 to the 64th, one more than 64 bits hold, so
        // the field falls back to its reversed text.
        QTest::newRow("unsigned beyond 64 bits") << 6 << "000000000000000001"
                                                 << "010000000000000000" << 0.0;
        // Fields that are not whole bytes of digits, read by their reversed text.
        QTest::newRow("long of an odd length") << 1 << "12C01"
                                               << "300" << 300.0;
        QTest::newRow("amount in lower case") << 2 << "d0070000"
                                              << "20.00" << 20.0;
        // The width alone does not decide: these nine bytes reversed are eight zero bytes and a
        // 01, which fits and reads as 1.
        QTest::newRow("unsigned nine bytes, leading zeros") << 6 << "010000000000000000"
                                                            << "1" << 0.0;
        // Pairs are taken from the end and a lone first digit is dropped: A0B leaves 0B, which is
        // 11. In the same way 12C01 gives 01 and 2C, so 012C, or 300.
        QTest::newRow("byte of an odd length") << 0 << "A0B"
                                               << "11" << 0.0;
        // Four and eight bytes, read at once, with a character that is no digit.
        QTest::newRow("four bytes, no digit last") << 6 << "0A0B0C0G"
                                                   << "0G0C0B0A" << 0.0;
        QTest::newRow("four bytes, no digit first") << 1 << "G0000001"
                                                    << "010000G0" << -1.0;
        QTest::newRow("eight bytes, no digit first") << 6 << "X000000000000001"
                                                     << "01000000000000X0" << 0.0;
        // A blank counts as a bad character and is not skipped. It travels with the digit it is
        // paired with, so the pair of blank and 0 appears unchanged in the reversed text.
        QTest::newRow("eight bytes, no digit in the middle") << 2 << "00000000 0000001"
                                                             << "010000 000000000" << 0.0;
        // The last character is U+0141, whose low byte 41 is the letter A. A reader that cut
        // characters to eight bits would take it for a digit; the whole 16-bit character has to be
        // checked.
        QTest::newRow("four bytes, a digit in the low byte past Latin-1")
            << 6 << QString::fromUtf8("0A0B0C0\u0141") << QString::fromUtf8("0\u01410C0B0A") << 0.0;
    }
    void reversingDecoders()
    {
        QFETCH(int, decoder);
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(double, number);
        // Decoders that give no number leave this at 0, which is why their rows carry 0.0 in the
        // last column.
        double out = 0;
        qint32 whole = 0;
        QString result;
        switch (decoder) {
        case 0: result = FmFieldReader::hexByteToDecimal(field); break;
        case 1:
            result = FmFieldReader::hexToLong(field, &whole);
            // hexToLong writes a qint32. Copying it into the double lets one column serve all
            // decoders, and -1 survives the change exactly.
            out = whole;
            break;
        case 2: result = FmFieldReader::hexToAmount(field, &out); break;
        case 3: result = FmFieldReader::hexToAmountOrInt(field, &out, true); break;
        case 4: result = FmFieldReader::hexToAmountOrInt(field, &out, false); break;
        case 5: result = FmFieldReader::hexToUnsigned(field, true); break;
        case 6: result = FmFieldReader::hexToUnsigned(field, false); break;
        }
        QCOMPARE(result, text);
        QCOMPARE(field, text); // the caller's text holds the result
        QCOMPARE(out, number);
    }

    // Some stored values are markers and not rates. They give a fixed text and a negative number,
    // -1 for a rate not in use and -2 for a free value, which no percentage in the table can be
    // mistaken for.
    void taxRate_data()
    {
        QTest::addColumn<int>("country");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("rate");
        QTest::newRow("FFFF anywhere") << 9 << "FFFF"
                                       << "Not Used" << -1.0;
        QTest::newRow("9CFF Bulgaria") << 6 << "9CFF"
                                       << "Not Used" << -1.0;
        // The same bytes that mark an unused rate in the row above are an ordinary rate here: FF9C
        // is 65436 hundredths, or 654.36.
        QTest::newRow("9CFF Romania") << 9 << "9CFF"
                                      << "654.36" << 654.36;
        QTest::newRow("FEFF Poland") << 4 << "FEFF"
                                     << "Free Value" << -2.0;
        // FEFF is a marker in Poland; here FFFE is 65534 hundredths and reads as 655.34.
        QTest::newRow("FEFF Bulgaria") << 6 << "FEFF"
                                       << "655.34" << 655.34;
        QTest::newRow("20 percent") << 6 << "D007"
                                    << "20.00" << 20.0;
        // Unreadable rates follow the rule of the reversing decoders: the pairs swapped as text,
        // and -1 as the number, the same -1 that an unused rate has.
        QTest::newRow("not hex") << 6 << "D0XY"
                                 << "XYD0" << -1.0;
        // The markers are compared as upper-case text, so ffff misses the one in the first row and
        // reads as the number 65535, or 655.35.
        QTest::newRow("lower case is no marker") << 6 << "ffff"
                                                 << "655.35" << 655.35;
    }
    void taxRate()
    {
        const Country country = fetchedCountry("country");
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(double, rate);
        FmDeviceScope device(country);
        CFmHelper parser(fmFacts(false));
        double out = 0;
        QCOMPARE(parser.decodeTaxRate(field, &out), text);
        QCOMPARE(out, rate);
    }

    // The five bytes hold the lowest byte first; the top bit of the fifth is the sign and the
    // other 39 bits are the magnitude. This is not two's complement, so a negative zero can be
    // stored.
    void signedAmount5_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("number");
        // E8 03 is 03E8, or 1000, and the fifth byte 80 holds nothing but the sign. With two
        // decimals that is -10.00.
        QTest::newRow("negative") << "E803000080" << 2 << "-10.00" << -10.0;
        // The sign bit over a zero magnitude is ignored, so neither the text nor the number shows
        // a minus.
        QTest::newRow("negative zero") << "0000000080" << 2 << "0.00" << 0.0;
        QTest::newRow("too short") << "E8030000" << 2 << "" << 0.0;
        // The low seven bits of the fifth byte belong to the magnitude: 10 * 4294967296 + 1000 is
        // 42949673960.
        QTest::newRow("fifth byte counts") << "E80300000A" << 0 << "42949673960" << 42949673960.0;
        // Without a readable fifth byte there is no sign, and the whole field gives empty text and
        // 0. In the next row a bad low byte merely counts as 0, and 03 in the second place still
        // gives 768.
        QTest::newRow("fifth byte not hex") << "E8030000XY" << 2 << "" << 0.0;
        QTest::newRow("bad low byte is 0") << "XY03000000" << 0 << "768" << 768.0;
        QTest::newRow("three decimals") << "39300000"
                                           "00"
                                        << 3 << "12.345" << 12.345;
    }
    void signedAmount5()
    {
        QFETCH(QString, field);
        QFETCH(int, decimals);
        QFETCH(QString, text);
        QFETCH(double, number);
        // It starts at 1 so that the rows expecting 0 prove the decoder wrote the zero itself,
        // also for a field it refuses.
        double out = 1;
        const QString kept = field;
        QCOMPARE(FmFieldReader::decodeSignedAmount5(field, decimals, &out), text);
        QCOMPARE(out, number);
        QCOMPARE(field, kept);
    }

    // The width is a code and not a count of bytes: 0, 1, 2 and 3 stand for 1, 2, 4 and 8 bytes.
    // The power is the number of decimals. Unlike the five-byte amounts, these are two's
    // complement.
    void scaledSigned_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("power");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("number");
        // A0860100 reversed is 000186A0, or 100000; divided by 10 to the 5th it is 1.00000.
        QTest::newRow("rate with 5 decimals") << "A0860100" << 2 << 5 << "1.00000" << 1.0;
        // An unreadable field gives the largest value of its width and not 0: 2147483647 with five
        // decimals is 21474.83647.
        QTest::newRow("not hex gives the maximum") << "WWXXYYZZ" << 2 << 5 << "21474.83647" << 21474.83647;
        QTest::newRow("largest of 4 bytes") << "FFFFFF7F" << 2 << 0 << "2147483647" << 2147483647.0;
        // All bits set would be -1 in two's complement. The decoder takes it as erased memory and
        // gives the maximum, so -1 itself cannot be read from such a field; the nearest negative
        // is the -2 of the next row.
        QTest::newRow("erased 4 bytes") << "FFFFFFFF" << 2 << 0 << "2147483647" << 2147483647.0;
        QTest::newRow("negative of 4 bytes") << "FEFFFFFF" << 2 << 2 << "-0.02" << -0.02;
        QTest::newRow("negative of 1 byte") << "80" << 0 << 0 << "-128" << -128.0;
        QTest::newRow("2 bytes") << "3930" << 1 << 1 << "1234.5" << 1234.5;
        // Width code 1 reads the first two bytes, 00 and 00. The 01 in the third byte is left out
        // of the value.
        QTest::newRow("wider than the field") << "000001" << 1 << 0 << "0" << 0.0;
        QTest::newRow("8 bytes minus two") << "FEFFFFFFFFFFFFFF" << 3 << 0 << "-2" << -2.0;
        QTest::newRow("8 bytes erased") << "FFFFFFFFFFFFFFFF" << 3 << 0 << "9223372036854775807"
                                        << 9223372036854775807.0;
        // A width code past 3 gives empty text, and the number is set to 0 even though the field
        // holds a valid byte.
        QTest::newRow("width code 4") << "01" << 4 << 0 << "" << 0.0;
    }
    void scaledSigned()
    {
        QFETCH(QString, field);
        QFETCH(int, width);
        QFETCH(int, power);
        QFETCH(QString, text);
        QFETCH(double, number);
        // As in signedAmount5, the start value of 1 makes a decoder that forgets to write its
        // number fail the rows that expect 0.
        double out = 1;
        QCOMPARE(FmFieldReader::hexToScaledSigned(field, width, power, &out), text);
        QCOMPARE(out, number);
    }

    void dates_data()
    {
        QTest::addColumn<int>("country");
        QTest::addColumn<bool>("fiveBytes");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDateTime>("decoded"); // invalid: lastDate keeps the earlier date
        // Five bytes are day, month, year after 2000, hour and minute, each a plain binary number:
        // 0F is 15, 0C is 12, 18 is 24, 09 is 9 and 1E is 30. There is no byte for seconds, so
        // they read as 00.
        QTest::newRow("five bytes") << 6 << true << "0F0C18091E"
                                    << "15-12-2024 09:30:00" << at(2024, 12, 15, 9, 30);
        QTest::newRow("five zero bytes") << 6 << true << "0000000000"
                                         << "-" << QDateTime();
        // Zero bytes mean that no date was stored. The sign shown for it depends on the country:
        // three dashes here, one in the row above.
        QTest::newRow("five zero bytes, Poland") << 4 << true << "0000000000"
                                                 << "---" << QDateTime();
        QTest::newRow("five bytes too short") << 6 << true << "0F0C1809"
                                              << "0F0C1809" << QDateTime();
        // An unreadable five-byte date stays as it is, since its bytes are separate parts. A
        // four-byte date is one number, so its unreadable row further down comes back with the
        // pairs reversed.
        QTest::newRow("five bytes not hex") << 6 << true << "0F0C18XY1E"
                                            << "0F0C18XY1E" << QDateTime();
        // Four bytes are seconds since 1970 in UTC, lowest byte first: 6553F100 is 1700000000,
        // which is 14 November 2023, 22:13:20.
        QTest::newRow("four bytes winter") << 6 << false << "00F15365"
                                           << "14-11-2023 22:13:20" << at(2023, 11, 14, 22, 13, 20);
        // 64BB5A80 is 1690000000, or 04:26:40 UTC. The text is an hour later for summer time, but
        // the instant kept in the parser stays the stored one; adding the hour there too would
        // shift later comparisons.
        QTest::newRow("four bytes summer") << 6 << false << "805ABB64"
                                           << "22-07-2023 05:26:40" << at(2023, 7, 22, 4, 26, 40);
        QTest::newRow("four bytes, no summer time") << 8 << false << "805ABB64"
                                                    << "22-07-2023 04:26:40" << at(2023, 7, 22, 4, 26, 40);
        QTest::newRow("five bytes in a longer field") << 6 << true << "0F0C18091E00"
                                                      << "15-12-2024 09:30:00" << at(2024, 12, 15, 9, 30);
        QTest::newRow("five bytes, lower-case digits") << 6 << true << "0f0c18091e"
                                                       << "15-12-2024 09:30:00" << at(2024, 12, 15, 9, 30);
        QTest::newRow("four bytes, lower-case digits") << 6 << false << "805abb64"
                                                       << "22-07-2023 05:26:40" << at(2023, 7, 22, 4, 26, 40);
        // A shorter field still counts as seconds: 6553F1 is 6640625, which is 76 days and 74225
        // seconds after the start of 1970, so 18 March at 20:37:05.
        QTest::newRow("four bytes in six characters") << 6 << false << "F15365"
                                                      << "18-03-1970 20:37:05" << at(1970, 3, 18, 20, 37, 5);
        QTest::newRow("four zero bytes") << 6 << false << "00000000"
                                         << "-" << QDateTime();
        QTest::newRow("four bytes not hex") << 6 << false << "00F153XY"
                                            << "XY53F100" << QDateTime();
        // The Polish pattern has no seconds, yet the decoded instant keeps its 20 seconds.
        // Precision is lost in the text alone.
        QTest::newRow("Poland") << 4 << false << "00F15365"
                                << "14-11-2023 22:13" << at(2023, 11, 14, 22, 13, 20);
        QTest::newRow("Latvia") << 10 << false << "00F15365"
                                << "14.11.2023 22:13:20" << at(2023, 11, 14, 22, 13, 20);
        QTest::newRow("Montenegro") << 25 << false << "00F15365"
                                    << "14.11.2023-22:13:20" << at(2023, 11, 14, 22, 13, 20);
        QTest::newRow("Ethiopia") << 20 << false << "00F15365"
                                  << "14/11/2023 22:13:20" << at(2023, 11, 14, 22, 13, 20);
        QTest::newRow("other") << 3 << false << "00F15365"
                               << "2023-11-14 22:13:20" << at(2023, 11, 14, 22, 13, 20);
    }
    void dates()
    {
        const Country country = fetchedCountry("country");
        QFETCH(bool, fiveBytes);
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(QDateTime, decoded);
        FmDeviceScope device(country, fiveBytes);
        CFmHelper parser(fmFacts(fiveBytes));
        // A known last date is planted first, so the test can see both where it moves and whether
        // it survives a field without a date.
        const QDateTime earlier = at(2020, 1, 1);
        FmParserTestAccess::state(parser).setLastDate(earlier);
        QDateTime out;
        QCOMPARE(parser.decodeFmDateTime(field, &out), text);
        QCOMPARE(field, text);
        // Each decoding hands the last date on to the previous one, even when the field holds no
        // date. The last date itself changes just when one was read.
        QCOMPARE(parser.state().previousDate(), earlier);
        QCOMPARE(parser.state().lastDate(), decoded.isValid() ? decoded : earlier);
        QCOMPARE(out.isValid(), decoded.isValid());
    }

    // A record's own date reads as the field decoder reads the same field,
    // and moves the parser's dates the same way.
    void recordDates_data() { dates_data(); }
    void recordDates()
    {
        const Country country = fetchedCountry("country");
        QFETCH(bool, fiveBytes);
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(QDateTime, decoded);
        // parseRecord takes the date at its full width, ten characters or eight. In a shorter row
        // the bytes added after the field would be read as part of the date, and in a longer one
        // the rest would be left over, so those rows are skipped.
        if (field.size() != (fiveBytes ? 10 : 8))
            QSKIP("not a whole record date");
        FmDeviceScope device(country, fiveBytes);
        CFmHelper parser(fmFacts(fiveBytes));
        const QDateTime earlier = at(2020, 1, 1);
        FmParserTestAccess::state(parser).setLastDate(earlier);
        FmReportLines lines;
        parser.parseRecord(QByteArray(), field.toLatin1() + "0100", nullptr, &lines, 4, true, 0);
        // The date's text is expected as the value of the first line that the record writes.
        QCOMPARE(lines.value(0).value, text);
        QCOMPARE(parser.state().previousDate(), earlier);
        QCOMPARE(parser.state().lastDate(), decoded.isValid() ? decoded : earlier);
    }

    // Amounts and counts as the report lines show them: exact digits, a
    // minus only before a value that is not zero.
    void fixedPoint_data()
    {
        QTest::addColumn<quint64>("magnitude");
        QTest::addColumn<bool>("negative");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("text");
        // All bits set, 2 to the 64th less one, is the largest magnitude and has 20 digits.
        const quint64 top = ~quint64(0);
        QTest::newRow("zero") << quint64(0) << false << 2 << "0.00";
        QTest::newRow("cents") << quint64(5) << false << 2 << "0.05";
        QTest::newRow("negative") << quint64(123456) << true << 2 << "-1234.56";
        QTest::newRow("negative zero") << quint64(0) << true << 2 << "0.00";
        QTest::newRow("whole") << quint64(7) << false << 0 << "7";
        QTest::newRow("one decimal") << quint64(99) << false << 1 << "9.9";
        QTest::newRow("three decimals") << quint64(12345) << false << 3 << "12.345";
        QTest::newRow("round hundred") << quint64(100) << false << 2 << "1.00";
        QTest::newRow("32 bits") << quint64(0xFFFFFFFFu) << false << 2 << "42949672.95";
        // One more than the 32-bit maximum of the row above, so the two rows stand on both sides
        // of the 32-bit limit.
        QTest::newRow("past 32 bits") << quint64(0x100000000ULL) << true << 2 << "-42949672.96";
        QTest::newRow("64 bits") << top << false << 0 << "18446744073709551615";
        QTest::newRow("64 bits, cents") << top << false << 2 << "184467440737095516.15";
        // The 20 digits are filled up with five zeros to reach 25 decimals, and one more zero goes
        // before the point.
        QTest::newRow("more decimals than digits") << top << true << 25 << "-0.0000018446744073709551615";
        // Ten to the 19th is the largest power of ten that fits in 64 bits, so a writer that
        // splits off the decimals by dividing meets its largest divisor here.
        QTest::newRow("ten to the 19th") << quint64(10000000000000000000ULL) << false << 19 << "1.0000000000000000000";
        QTest::newRow("30 decimals") << quint64(1) << false << 30 << "0.000000000000000000000000000001";
        // More than 30 decimals are cut to 30: asking for 40 gives the same text as the row above.
        // The bound limits how long the text can get.
        QTest::newRow("decimals bounded") << quint64(1) << false << 40 << "0.000000000000000000000000000001";
    }
    void fixedPoint()
    {
        QFETCH(quint64, magnitude);
        QFETCH(bool, negative);
        QFETCH(int, decimals);
        QFETCH(QString, text);
        QCOMPARE(fixedPointText(magnitude, negative, decimals), text);
        // A plain whole number must read the same from writeDecimal. It returns the number of
        // characters written, which is passed on as the length, and 20 places are enough for the
        // largest 64-bit value.
        if (decimals == 0 && !negative) {
            char digits[20];
            QCOMPARE(QString::fromLatin1(digits, writeDecimal(digits, magnitude)), text);
        }
    }

    // A report's two-decimal sums read as Qt writes the double, rounded from
    // its exact binary value (2.675 is just below, 0.125 an exact half), and
    // never "-0.00"; then sums of many cents and rates, as a report adds them.
    void twoDecimalsAsQtWritesThem_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << 0.0 << "0.00";
        QTest::newRow("negative zero") << -0.0 << "0.00";
        // Rounding gives -0.00, and the minus has to go once no digit other than zero is left.
        QTest::newRow("small negative") << -0.004 << "0.00";
        // 0.125 is exact in binary, so this is a true half, and it goes away from zero to 0.13.
        // Rounding halves to the even digit would give 0.12.
        QTest::newRow("exact half") << 0.125 << "0.13";
        QTest::newRow("negative exact half") << -0.375 << "-0.38";
        QTest::newRow("just below a half") << 2.675 << "2.67";
        // The double nearest to 1.005 lies a little below it, so the correct text is 1.00.
        // Multiplying by 100 before rounding could lift it to the half and give 1.01.
        QTest::newRow("1.005") << 1.005 << "1.00";
        QTest::newRow("VAT of a group") << 1234.56 * 19 / 119 << "197.11";
        QTest::newRow("large") << 98765432109.876 << "98765432109.88";
        QTest::newRow("beyond the quick way") << 1e20 << "100000000000000000000.00";
        // The expected text comes from Qt itself, so the row asks for the same spelling of a value
        // that is not a number, whatever that is.
        QTest::newRow("not a number") << qQNaN() << QString::number(qQNaN(), 'f', 2);
        QTest::newRow("infinite") << qInf() << QString::number(qInf(), 'f', 2);
    }
    void twoDecimalsAsQtWritesThem()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(twoDecimals(value), text);
    }
    // The field reader's lines of amounts and numbers, kept as numbers,
    // read as the same fields decoded into texts.
    void readerLinesOfNumbers_data() { signedAmount5_data(); }
    void readerLinesOfNumbers()
    {
        QFETCH(QString, field);
        QFETCH(int, decimals);
        QFETCH(QString, text);
        ReaderRig rig(field.toLatin1());
        const FmReportLines &lines = rig.lines;
        // A five-byte amount needs ten characters. The row with eight cannot give one, but its
        // four-byte count still fits, so the lines differ in number from row to row.
        const bool fits = field.size() >= 10;
        FmFieldReader amounts = rig.reader();
        SignedAmount5 amount;
        QCOMPARE(amounts.signedAmount(decimals, &amount), fits);
        if (fits)
            amounts.line(QStringLiteral("Sum"), amount);
        FmFieldReader numbers = rig.reader();
        QString expected;
        rig.reader().number(4, &expected);
        qint64 value = 0;
        QVERIFY(numbers.numberLine(QStringLiteral("Count"), 4, &value));
        // A field that is no number gives a negative value while its line shows the reversed text:
        // XY030000 shows 000003XY. The value matches the shown text exactly when it is not
        // negative.
        QCOMPARE(value >= 0, expected == QString::number(value));
        // A field that held a number before: one that does not fit shows empty.
        FmNumberField later;
        // The field is first filled with a real number. The next read starts after the count,
        // where four more bytes do not fit in this table's rows, and it must clear that number so
        // that the old one does not appear in the line.
        rig.reader().number(4, &later);
        QVERIFY(!numbers.number(4, &later) || field.size() >= 16);
        numbers.line(QStringLiteral("Later"), later);
        // An unsigned amount of hundredths, its bytes reversed when they do not read.
        QString hundredths;
        double expectedValue = -1;
        rig.reader().amount(5, &hundredths, &expectedValue);
        double amountValue = -1;
        QCOMPARE(rig.reader().amountLine(QStringLiteral("Amount"), 5, &amountValue), fits);
        // The lines come in the order Sum, Count, Later, Amount. When the amount does not fit, the
        // first and the last are not written, and the two others move up by one.
        QCOMPARE(lines.size(), fits ? 4 : 2);
        if (fits) {
            QCOMPARE(lines.at(0), FmReportLine(QString(), "Sum", text));
            QCOMPARE(lines.last(), FmReportLine(QString(), "Amount", hundredths));
            QCOMPARE(amountValue, expectedValue);
        }
        QCOMPARE(lines.at(fits ? 1 : 0), FmReportLine(QString(), "Count", expected));
        QCOMPARE(lines.at(fits ? 2 : 1), FmReportLine(QString(), "Later", QString()));
    }

    // Numbers of every width up to eight bytes read in place as the
    // reversed-text decoder reads their fields: a width between four and
    // eight bytes is read as its first and last four, so a character that
    // is no digit anywhere in it, or in a byte both halves read, makes the
    // reversed text.
    void readerNumbersOfEveryWidth_data()
    {
        // The expected text does not stand in the table; the test gets it from hexToUnsigned, so
        // the rows need nothing but the stored characters.
        QTest::addColumn<QString>("field");
        for (int bytes = 1; bytes <= 8; ++bytes) {
            // The digits mix upper and lower case, and sixteen of them are enough for the widest
            // field of eight bytes.
            const QString digits = QStringLiteral("0123456789abcdefFEDCBA98").left(2 * bytes);
            QTest::addRow("%d bytes", bytes) << digits;
            QTest::addRow("%d bytes, all FF", bytes) << QString(2 * bytes, QLatin1Char('F'));
            // The last pair stored is the highest byte, so 80 there sets the top bit of the number
            // at this width.
            QTest::addRow("%d bytes, top byte 80", bytes) << QString(2 * bytes - 2, QLatin1Char('0')) + "80";
            // For five bytes the halves are characters 0 to 7 and 2 to 9. The positions tried are
            // 0, 4, 9, 7 and 8: the first lies in the first half alone, 4 and 7 in both, 8 and 9
            // in the last half alone.
            for (int at : {0, bytes - 1, 2 * bytes - 1, bytes + 2, bytes + 3}) {
                // In narrow fields some of the positions fall past the end; for one byte 3 and 4
                // do, and writing there would make the field longer.
                if (at >= 2 * bytes)
                    continue;
                QString bad = digits;
                bad[at] = QLatin1Char('G');
                QTest::addRow("%d bytes, no digit at %d", bytes, at) << bad;
            }
        }
    }
    void readerNumbersOfEveryWidth()
    {
        QFETCH(QString, field);
        const int bytes = int(field.size() / 2);
        ReaderRig rig(field.toLatin1());
        QString expected = field;
        // The result is not taken from the return value, because the decoder leaves it in
        // expected, which held a copy of the field.
        FmFieldReader::hexToUnsigned(expected, false);
        QString text;
        QVERIFY(rig.reader().number(bytes, &text));
        QCOMPARE(text, expected);
        FmFieldReader numbers = rig.reader();
        QVERIFY(numbers.numberLine(QStringLiteral("Count"), bytes));
        QCOMPARE(rig.lines.at(0), FmReportLine(QString(), "Count", expected));
    }

    // A five-byte amount read in place has every part readSignedAmount5 gives it.
    void readerAmountsAsReadSignedAmount5_data()
    {
        signedAmount5_data();
        // The magnitude has its 39 bits set and no sign: 549755813887. The last two columns come
        // with the borrowed table and are not fetched by this test, so the rows added here leave
        // them blank.
        QTest::newRow("largest") << "FFFFFFFF7F" << 2 << "" << 0.0;
        QTest::newRow("largest negative") << "FFFFFFFFFF" << 3 << "" << 0.0;
        QTest::newRow("bad top magnitude byte") << "E80300XY00" << 2 << "" << 0.0;
        QTest::newRow("lower case") << "e8030000ff" << 2 << "" << 0.0;
        // A negative number of decimals makes little sense as a format, but both readers must
        // still treat it alike.
        QTest::newRow("negative places") << "E803000080" << -1 << "" << 0.0;
    }
    void readerAmountsAsReadSignedAmount5()
    {
        QFETCH(QString, field);
        QFETCH(int, decimals);
        // readSignedAmount5 gets a bare pointer without a length and needs ten characters behind
        // it, so the shorter row must not reach the call below.
        if (field.size() < 10)
            QSKIP("a field the payload does not hold reads nothing");
        const QByteArray hex = field.toLatin1();
        ReaderRig rig(hex);
        SignedAmount5 amount;
        QVERIFY(rig.reader().signedAmount(decimals, &amount));
        const SignedAmount5 expected = readSignedAmount5(hex.constData(), decimals);
        QCOMPARE(amount.ok, expected.ok);
        QCOMPARE(amount.negative, expected.negative);
        QCOMPARE(amount.magnitude, expected.magnitude);
        QCOMPARE(amount.decimals, expected.decimals);
        QCOMPARE(amount.value, expected.value);
    }

    // A joined value writes its parts as the text decoders do: a number
    // field as number(), with decimals as amount(), an amount as
    // signedAmount(); a field the payload does not hold adds nothing.
    void joinedTextOfFields_data()
    {
        QTest::addColumn<QString>("field");
        QTest::newRow("number") << "E803000000";
        QTest::newRow("zero") << "0000000000";
        QTest::newRow("five FF bytes") << "FFFFFFFFFF";
        QTest::newRow("negative amount") << "E803000080";
        QTest::newRow("not hexadecimal") << "E8030000XY";
        QTest::newRow("a bad low byte") << "XY03000000";
        QTest::newRow("lower case") << "e8030000ff";
        // Nothing fits here, so the joined text is made of the two separators and nothing else.
        QTest::newRow("too short") << "E8030000";
    }
    void joinedTextOfFields()
    {
        QFETCH(QString, field);
        ReaderRig rig(field.toLatin1());
        FmNumberField number;
        SignedAmount5 amount;
        FmFieldReader fields = rig.reader();
        // This reader is kept by name because its position matters later: after five bytes it
        // stands at the end of the payload.
        fields.number(5, &number);
        rig.reader().signedAmount(3, &amount);
        QString count, hundredths, signedText;
        rig.reader().number(5, &count);
        rig.reader().amount(5, &hundredths);
        rig.reader().signedAmount(3, &signedText);
        FmJoinedText joined;
        // One kept number is written twice, first whole and then with two decimals, followed by
        // the signed amount with three. For E803000000 the text is 1000 / 10.00 / 1.000.
        joined.append(number).append(QLatin1String(" / ")).append(number, 2).append(QLatin1String(" / "));
        joined.append(amount);
        QCOMPARE(QString(joined.text()), count + " / " + hundredths + " / " + signedText);
        // A field read again where the payload ends adds nothing.
        fields.number(5, &number);
        // The read before this one did not fit and emptied number, so nothing is added after
        // clear(). The result is empty, which also shows that clear() drops the text joined
        // earlier.
        QCOMPARE(QString(joined.clear().append(number, 2).text()), QString());
    }

    // A daily report's name, written into a buffer kept record after
    // record, reads as the name made anew with Qt's padding.
    void numberedNames_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("digits");
        for (const int digits : {1, 4})
            for (const int number : {0, 7, 12, 9999, 10000, 2147483647, -3, -12345})
                QTest::addRow("%d, %d digits", number, digits) << number << digits;
    }
    void numberedNames()
    {
        QFETCH(int, number);
        QFETCH(int, digits);
        const QString title = QStringLiteral("Daily 'Z' report");
        const QString made = title + QLatin1Char(' ') + QStringLiteral("%1").arg(number, digits, 10, QLatin1Char('0'));
        // The old text is longer than the name, so a writer that overwrites the start without
        // shortening the string would leave a tail behind.
        QString buffer = QStringLiteral("a longer name that was there before");
        QCOMPARE(FmFieldReader::numberedName(buffer, title, number, digits), made);
        // The second call finds the name already in the buffer, as happens when one buffer serves
        // many records, and must not add to it or misread it.
        QCOMPARE(FmFieldReader::numberedName(buffer, title, number, digits), made);
        QString empty;
        // An empty string has no room of its own yet, so here the writer has to make the space.
        QCOMPARE(FmFieldReader::numberedName(empty, title, number, digits), made);
    }

    // A daily report's head named by its title and number reads as the head
    // of the name written out: dated or not, a negative number, zero, the
    // least width and an empty title.
    void numberedReportHeads_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("digits");
        QTest::addColumn<QByteArray>("payload");
        const QByteArray dated("2303151230450000");
        // The second payload is a single byte, too short for a date, so its head is written
        // without one.
        for (const QByteArray &payload : {dated, QByteArray("23")})
            for (const int digits : {0, 1, 4})
                for (const int number : {0, 7, 12345, 2147483647, -1, -12345})
                    QTest::addRow("%d, %d digits, %s", number, digits, payload.size() > 2 ? "dated" : "cut")
                        << QStringLiteral("Daily 'Z' report") << number << digits << payload;
        QTest::newRow("empty title") << QString() << 17 << 4 << dated;
    }
    void numberedReportHeads()
    {
        QFETCH(QString, title);
        QFETCH(int, number);
        QFETCH(int, digits);
        QFETCH(QByteArray, payload);
        const QString label = QStringLiteral("Date");
        // There are two rigs because reportHead changes the parser's last report date. With one
        // shared parser the second call would see what the first one left.
        ReaderRig numbered{payload};
        ReaderRig written{payload};
        FmDateField field;
        const QDateTime before = QDateTime(QDate(2020, 1, 2), QTime(3, 4));
        // Both parsers start from the same known report date, which differs from the one in the
        // payload, so a change can be told from no change.
        FmParserTestAccess::state(numbered.parser).setLastReportDate(before);
        FmParserTestAccess::state(written.parser).setLastReportDate(before);
        QString buffer;
        // This form builds the name from title, number and digits; the form called below gets it
        // ready made. Both must agree in the result, the line and the parser's state.
        const bool dated = numbered.reader().reportHead(buffer, title, digits, label, number, &field);
        QCOMPARE(dated, payload.size() > 2);
        QString name;
        QCOMPARE(written.reader().reportHead(FmFieldReader::numberedName(name, title, number, digits), label, number,
                                             &field),
                 dated);
        const QDateTime writtenDate = written.parser.state().lastReportDate();
        QCOMPARE(numbered.parser.state().lastReportDate(), writtenDate);
        // The last report date moves exactly when the payload held a date; a cut payload leaves
        // the earlier one in place.
        QCOMPARE(writtenDate == before, !dated);
        QCOMPARE(numbered.lines.size(), qsizetype(1));
        QCOMPARE(numbered.lines.at(0), written.lines.at(0));
        QCOMPARE(numbered.lines.at(0).tag2, number);
        // A head without a date of its own therefore carries the earlier report date in its line,
        // not an empty one.
        QCOMPARE(numbered.lines.at(0).date, writtenDate);
        QCOMPARE(numbered.lines.at(0).recordName, name);
    }

    // A sum line keeps its number: it reads as twoDecimals writes the sum,
    // also where the sum is left to Qt (near a half, too large, not finite).
    void sumLinesReadAsTwoDecimals()
    {
        // The payload is empty because sumLine writes the number it is given and reads no field.
        ReaderRig rig{QByteArray()};
        const FmReportLines &lines = rig.lines;
        // The values cover a zero and a negative that rounds to zero, ordinary sums, an exact
        // half, a number just below one, large sums and two that are not finite.
        const double sums[] = {0, -0.001, 1234.5, -17.25, 0.125, 2.675, 99999999.99, 1e11, -1e13, qQNaN(), -qInf()};
        for (const double sum : sums)
            rig.reader().sumLine(QStringLiteral("Sum"), sum);
        QCOMPARE(lines.size(), qsizetype(std::size(sums)));
        for (qsizetype i = 0; i < lines.size(); ++i)
            QCOMPARE(lines.at(i), FmReportLine(QString(), "Sum", twoDecimals(sums[i])));
    }

    // A sum kept in whole hundredths reads as its double does on the old
    // road: a group's gross and VAT, the net between them, a day's sum;
    // from 10^12 hundredths on the line is the double's.
    void exactSumsReadAsTheirDoubles_data()
    {
        QTest::addColumn<qint64>("gross");
        QTest::addColumn<qint64>("vat");
        QTest::newRow("zero") << qint64(0) << qint64(0);
        QTest::newRow("cents") << qint64(5) << qint64(1);
        QTest::newRow("VAT of 120.00 at 20%") << qint64(12000) << qint64(2000);
        // With VAT above the gross the net is 5 - 12, or -7 hundredths, so this row checks
        // negative sums.
        QTest::newRow("VAT above the gross") << qint64(5) << qint64(12);
        // The gross and the net stay below the limit while the day's sum comes to twice the gross
        // and passes it, so one row has lines on both sides.
        QTest::newRow("just below 10^12") << qint64(999999999999) << qint64(1);
        QTest::newRow("10^12") << qint64(1000000000000) << qint64(0);
        // The gross is past the limit, but taking off 2 leaves 999999999999, which is below it
        // again. What decides is the sum shown, not the values it was made from.
        QTest::newRow("net below 10^12 of a gross above") << qint64(1000000000001) << qint64(2);
        QTest::newRow("largest of five bytes") << qint64(0xFFFFFFFFFF) << qint64(0x7FFFFFFFFF);
    }
    void exactSumsReadAsTheirDoubles()
    {
        QFETCH(qint64, gross);
        QFETCH(qint64, vat);
        ReaderRig rig{QByteArray()};
        const FmSum g = FmSum::ofHundredths(gross);
        const FmSum v = FmSum::ofHundredths(vat);
        // The day adds gross, VAT and net, which is twice the gross. In the row of 12000 and 2000
        // that is 24000 hundredths, shown as 240.00.
        FmSum day = g;
        day += v;
        day += g - v;
        const FmSum sums[] = {g, v, g - v, v - g, day, day - v};
        for (const FmSum &sum : sums)
            rig.reader().sumLine(QStringLiteral("Sum"), sum);
        // The doubles go through the same steps in the same order as the exact sums. The order
        // matters, because each addition of doubles may round.
        const double g2 = double(gross) / 100, v2 = double(vat) / 100;
        double d2 = g2;
        d2 += v2;
        d2 += g2 - v2;
        const double doubles[] = {g2, v2, g2 - v2, v2 - g2, d2, d2 - v2};
        QCOMPARE(rig.lines.size(), qsizetype(std::size(doubles)));
        for (qsizetype i = 0; i < rig.lines.size(); ++i)
            QCOMPARE(rig.lines.at(i), FmReportLine(QString(), "Sum", twoDecimals(doubles[i])));
    }
    // The same over many days of eleven groups of five-byte amounts, and
    // a sum that is no longer whole hundredths on the double's road.
    void exactSumsOfManyGroups()
    {
        ReaderRig rig{QByteArray()};
        // The fixed seed gives the same amounts on each run, so a failure can be repeated.
        QRandomGenerator random(11);
        QStringList expected;
        for (int day = 0; day < 20000; ++day) {
            FmSum sum;
            double value = 0;
            for (int g = 0; g < 11; ++g) {
                // The shift lies between 24 and 63, so 40 bits down to a single one remain. That
                // covers amounts of each size that five bytes can hold, small ones as well as
                // large.
                const qint64 cents = qint64(random.generate64() >> (24 + random.bounded(40)));
                sum += FmSum::ofHundredths(cents);
                value += double(cents) / 100;
            }
            rig.reader().sumLine(QStringLiteral("Sum"), sum);
            expected.append(twoDecimals(value));
        }
        // Half a hundredth cannot be kept as whole hundredths. After this addition the sum has to
        // go on as a double and read like 0.12 + 0.005 added directly.
        FmSum inexact = FmSum::ofHundredths(12);
        inexact += FmSum::of(0.005);
        rig.reader().sumLine(QStringLiteral("Sum"), inexact);
        expected.append(twoDecimals(0.12 + 0.005));
        QCOMPARE(rig.lines.size(), expected.size());
        for (qsizetype i = 0; i < expected.size(); ++i)
            if (rig.lines.valueAt(i) != expected.at(i))
                QFAIL(qPrintable(QStringLiteral("%1 reads %2").arg(expected.at(i), rig.lines.valueAt(i))));
    }

    void twoDecimalsOfReportSums()
    {
        // Qt writes a small negative as -0.00, which the reports do not show, so the comparison
        // turns that one text into 0.00 and leaves the others as they are.
        const auto qtText = [](double v) {
            const QString t = QString::number(v, 'f', 2);
            return t == QLatin1String("-0.00") ? QStringLiteral("0.00") : t;
        };
        QRandomGenerator random(7);
        double sum = 0;
        for (int i = 0; i < 200000; ++i) {
            // The amounts run from -10000.00 to 9999.99 in whole cents.
            const double cents = double(qint64(random.bounded(2000000)) - 1000000) / 100;
            // Each third step adds the part 9/109 of an amount, the tax contained in it at 9
            // percent. That is seldom a whole number of cents, so the running sum moves off them.
            sum += i % 3 ? cents : cents * 9 / 109;
            // Odd steps test the running sum, even ones a random value between minus and plus one
            // million, so both accumulated and arbitrary fractions are rounded.
            const double v = i % 2 ? sum : random.generateDouble() * 2e6 - 1e6;
            if (twoDecimals(v) != qtText(v))
                QFAIL(qPrintable(QStringLiteral("%1 reads %2").arg(v, 0, 'g', 17).arg(twoDecimals(v))));
        }
    }

    // Four-byte dates are written from the day count: they read as Qt
    // writes the same instant, across leap days, year ends and the summer
    // changes, in a country with summer time and one without.
    void fourByteDatesAsQtWritesThem_data()
    {
        QTest::addColumn<int>("country");
        QTest::addColumn<qint64>("seconds");
        // The list starts one second after 1970, because zero means no date. The year 2100 is no
        // leap year, so its 1 March follows 28 February, and the last entry is the largest value
        // of four bytes. In a country with summer time, 28 October 2023 at 23:00 is written with
        // the added hour as midnight of the 29th, so the day must carry over too.
        const QList<QDateTime> instants = {
            at(1970, 1, 1, 0, 0, 1),     at(1999, 12, 31, 23, 59, 59),
            at(2000, 2, 29, 12),         at(2000, 3, 1),
            at(2023, 3, 25, 23, 30),     at(2023, 3, 26, 0, 0),
            at(2023, 10, 28, 23, 0),     at(2023, 10, 29, 0, 30),
            at(2024, 2, 29, 23, 59, 59), at(2024, 12, 31, 23, 30),
            at(2100, 3, 1, 5),           at(2106, 2, 7, 6, 28, 15),
        };
        for (Country country : {Country::Bulgaria, Country::Georgia, Country::Montenegro}) {
            for (const QDateTime &instant : instants)
                QTest::addRow("%d, %s", countryCode(country), qPrintable(instant.toString(Qt::ISODate)))
                    << countryCode(country) << instant.toSecsSinceEpoch();
        }
    }
    void fourByteDatesAsQtWritesThem()
    {
        const Country country = fetchedCountry("country");
        QFETCH(qint64, seconds);
        FmDeviceScope device(country);
        CFmHelper parser(fmFacts(false));
        QString field;
        // The field is put together lowest byte first with two digits for each byte: 1700000000 is
        // 6553F100 and becomes 00F15365. Without the padding a small byte would give one digit and
        // shift those after it.
        for (int i = 0; i < 4; ++i)
            field += QStringLiteral("%1").arg((seconds >> (8 * i)) & 0xFF, 2, 16, QLatin1Char('0')).toUpper();
        const QDateTime instant = QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC);
        QCOMPARE(parser.decodeFmDateTime(field), formatFmDate(instant, true, country));
        // The summer hour belongs to the text alone; the parser keeps the stored instant.
        QCOMPARE(parser.state().lastDate(), instant);
    }

    // Dates of many days one after the other, back and forth, read as Qt
    // writes the same instant with the country's pattern and summer hour.
    void manyDaysAsQtWritesThem_data()
    {
        QTest::addColumn<int>("country");
        QTest::newRow("summer time, dashes") << 6;
        QTest::newRow("no summer time") << 8;
        QTest::newRow("Poland, no seconds") << 4;
        QTest::newRow("year first") << 3;
    }
    void manyDaysAsQtWritesThem()
    {
        const Country country = fetchedCountry("country");
        FmDeviceScope device(country);
        CFmHelper parser(fmFacts(false));
        const QString &pattern = fmCountrySpec(country).datePattern;
        QRandomGenerator random(7);
        // An unsigned 32-bit number wraps around, so whatever step is taken, the value still fits
        // the four bytes of a field.
        quint32 seconds = 1700000000;
        for (int i = 0; i < 3000; ++i) {
            // Now a step within the day, now back or forth by days, now anywhere.
            const int kind = i % 3;
            // The first kind moves forward by less than two hours and often stays on the same day.
            // The second moves by up to two days either way. The third jumps anywhere in the
            // range. A decoder that keeps something from the day before has to notice each of
            // these changes.
            seconds = kind == 0 ? seconds + random.bounded(7200)
                : kind == 1     ? seconds - 86400 * random.bounded(3) + 86400 * random.bounded(3)
                                : random.generate();
            // Zero would read as no date and leave the last date alone, so the comparisons below
            // would not apply.
            if (seconds == 0)
                continue;
            QString field;
            for (int b = 0; b < 4; ++b)
                field += QStringLiteral("%1").arg((seconds >> (8 * b)) & 0xFF, 2, 16, QLatin1Char('0')).toUpper();
            const QDateTime instant = QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC);
            const QDate day = instant.date();
            // Whether the summer hour applies is decided by the UTC day of the stored instant,
            // before the hour is added.
            const bool summer = followsSummerTimeEU(country) && isSummerTimeEU(day.month(), day.day(), day.year());
            const QString expected = instant.addSecs(summer ? 3600 : 0).toString(pattern);
            QCOMPARE(parser.decodeFmDateTime(field), expected);
            QCOMPARE(parser.state().lastDate(), instant);
        }
    }

    // The decoders write into the field they are given; a copy of it that
    // the caller keeps elsewhere stays as it was.
    void otherCopiesOfTheFieldStay()
    {
        FmDeviceScope device(Country::Bulgaria);
        CFmHelper parser(fmFacts(false));
        const QString stored = QStringLiteral("00F15365");
        // Assigning a QString shares its buffer, so field and stored have the same characters
        // until one is written to. Each decoder must detach the field first; otherwise stored
        // would change and the last check would fail.
        QString field = stored;
        QCOMPARE(FmFieldReader::hexToLong(field), QStringLiteral("1700000000"));
        field = stored;
        QCOMPARE(parser.decodeFmDateTime(field), QStringLiteral("14-11-2023 22:13:20"));
        field = stored;
        QCOMPARE(FmFieldReader::hexToUnsigned(field, true), QStringLiteral("6553f100"));
        field = stored;
        // reverseHexBytes swaps the pairs and leaves their case alone, while hexToUnsigned writes
        // the digits anew in lower case.
        reverseHexBytes(field);
        QCOMPARE(field, QStringLiteral("6553F100"));
        QCOMPARE(stored, QStringLiteral("00F15365"));
    }

    // A field taken into a fresh string gets a buffer lent by the thread;
    // what the caller keeps of it (a copy taken before it is decoded, the
    // decoded field itself, several at once) reads as it was however many
    // fields are taken and decoded after it.
    void fieldsTakenIntoFreshStrings_data()
    {
        QTest::addColumn<int>("alive");     // fields alive at once in a record
        QTest::addColumn<int>("keepEvery"); // every n-th field kept past its record; 0: none
        QTest::addColumn<bool>("itself");   // the decoded field kept rather than a copy of its hex
        QTest::newRow("none kept, one at a time") << 1 << 0 << false;
        QTest::newRow("none kept, two at a time") << 2 << 0 << false;
        // Seven fields are held at the same time, so the lent buffers run out and the rest must
        // get storage of their own.
        QTest::newRow("more at once than are lent") << 7 << 0 << false;
        QTest::newRow("copies kept") << 2 << 3 << false;
        QTest::newRow("decoded fields kept") << 2 << 3 << true;
        QTest::newRow("every field kept, many at once") << 6 << 1 << true;
    }
    void fieldsTakenIntoFreshStrings()
    {
        QFETCH(int, alive);
        QFETCH(int, keepEvery);
        QFETCH(bool, itself);
        FmDeviceScope device(Country::Bulgaria);
        CFmHelper parser(fmFacts(false));
        QList<QPair<QString, QString>> kept; // as kept, as it must read
        quint32 seconds = 1700000000;
        // The count runs on across the records, so the choice of fields to keep does not start
        // again with each one.
        int n = 0;
        for (int record = 0; record < 40; ++record) {
            QByteArray payload;
            QList<quint32> values;
            for (int i = 0; i < alive; ++i) {
                // Each value is an hour and seven seconds after the one before, so a field that
                // shows the content of another buffer is noticed.
                seconds += 3607;
                values.append(seconds);
                // Setting bit 8 forces three hexadecimal digits, and mid(1) drops the first: 05
                // becomes 105 and then 05. The leading zero is kept that way.
                for (int b = 0; b < 4; ++b)
                    payload += QByteArray::number(((seconds >> (8 * b)) & 0xFF) | 0x100, 16).mid(1).toUpper();
            }
            ReaderRig rig{payload};
            FmFieldReader cursor = rig.reader();
            // The vector is made anew for each record, so take() meets fresh strings. They must
            // all be alive together before the first is decoded.
            std::vector<QString> fields(static_cast<size_t>(alive));
            for (QString &field : fields)
                QVERIFY(cursor.take(4, &field));
            for (int i = 0; i < alive; ++i, ++n) {
                QString &field = fields[size_t(i)];
                const QString hex = QString::fromLatin1(payload.mid(8 * i, 8));
                QCOMPARE(field, hex);
                // The copy shares its buffer with the field. The decoder writes into the field
                // next, and the copy must still hold the hexadecimal text.
                const QString copy = field;
                // Dates and numbers alternate, so both decoders write into lent buffers.
                const bool asDate = n % 2 == 0;
                const QDateTime instant = QDateTime::fromSecsSinceEpoch(values[i], Qt::UTC);
                const QString expected =
                    asDate ? formatFmDate(instant, true, Country::Bulgaria) : QString::number(values[i]);
                QCOMPARE(asDate ? parser.decodeFmDateTime(field) : FmFieldReader::hexToLong(field), expected);
                QCOMPARE(field, expected);
                QCOMPARE(copy, hex);
                // keepEvery is tested first, because a remainder by zero would be undefined in the
                // rows that keep nothing. A kept field is moved out and not copied, so the string
                // that leaves the record is the decoded one itself.
                if (keepEvery && n % keepEvery == 0)
                    kept.append(itself ? qMakePair(std::move(field), expected) : qMakePair(copy, hex));
            }
        }
        // The kept strings are checked after all records are done, when their buffers would have
        // been used again many times if they had been given back too early.
        for (const auto &k : kept)
            QCOMPARE(k.first, k.second);
    }

    void impossibleDateIsKeptInvalid()
    {
        FmDeviceScope device(Country::Bulgaria, true);
        CFmHelper parser(fmFacts(true));
        FmParserTestAccess::state(parser).setLastDate(at(2020, 1, 1));
        // The bytes are 1F, 02 and 18: day 31, month 2, year 24. They are all readable, but no
        // such day exists.
        QString field = QStringLiteral("1F02180000"); // 31 February
        QCOMPARE(parser.decodeFmDateTime(field), QString());
        // This differs from a field of zeros or bad digits, which leaves the last date alone. Here
        // the valid date of 2020 is replaced by an invalid one, and the text is empty.
        QVERIFY(!parser.state().lastDate().isValid());
    }

    void lastAndPreviousDates()
    {
        FmDeviceScope device(Country::Bulgaria);
        CFmHelper parser(fmFacts(false));
        QString a = QStringLiteral("00F15365");
        QString b = QStringLiteral("805ABB64");
        QString none = QStringLiteral("00000000");
        parser.decodeFmDateTime(a);
        parser.decodeFmDateTime(b);
        QCOMPARE(parser.state().previousDate(), at(2023, 11, 14, 22, 13, 20));
        QCOMPARE(parser.state().lastDate(), at(2023, 7, 22, 4, 26, 40));
        // A field without a date still moves the last date into the previous one. Afterwards both
        // are the date of b, and that of a is gone.
        parser.decodeFmDateTime(none);
        QCOMPARE(parser.state().previousDate(), at(2023, 7, 22, 4, 26, 40));
        QCOMPARE(parser.state().lastDate(), at(2023, 7, 22, 4, 26, 40));
    }

    void dateComparisons_data()
    {
        QTest::addColumn<QDateTime>("previous");
        QTest::addColumn<QDateTime>("date");
        QTest::addColumn<bool>("beforePrevious");
        QTest::addColumn<bool>("laterYear");
        // From 12:00 back to 01:59:59 is ten hours and one second. A date counts as before the
        // previous one when it is more than ten hours earlier, so the exact ten hours of the next
        // row do not.
        QTest::newRow("10 hours and a second") << at(2024, 1, 10, 12) << at(2024, 1, 10, 1, 59, 59) << true << false;
        QTest::newRow("exactly 10 hours") << at(2024, 1, 10, 12) << at(2024, 1, 10, 2) << false << false;
        // When either date is invalid, both questions are answered with no, here and in the row
        // below.
        QTest::newRow("no date") << at(2024, 1, 10, 12) << QDateTime() << false << false;
        QTest::newRow("no previous date") << QDateTime() << at(2024, 1, 10) << false << false;
        QTest::newRow("new year") << at(2023, 12, 31, 23) << at(2024, 1, 1) << false << true;
        QTest::newRow("same year") << at(2023, 12, 31, 23) << at(2023, 6, 1) << true << false;
    }
    void dateComparisons()
    {
        QFETCH(QDateTime, previous);
        QFETCH(QDateTime, date);
        QFETCH(bool, beforePrevious);
        QFETCH(bool, laterYear);
        CFmHelper parser(fmFacts(false));
        // The last date stays empty, so the answers can come from the previous date and the one
        // passed in, nothing else.
        FmParserTestAccess::state(parser).restoreDates(FmDecodedDate(), previous);
        QCOMPARE(parser.isBeforePreviousDate(&date), beforePrevious);
        QCOMPARE(parser.isLaterYear(&date), laterYear);
        QVERIFY(!parser.isBeforePreviousDate(nullptr));
        QVERIFY(!parser.isLaterYear(nullptr));
    }

    void futureDates()
    {
        // With the clock held at 10 March 2024, 15:00, the limit does not depend on the day the
        // test runs.
        setFmClock([] { return at(2024, 3, 10, 15); });
        CFmHelper parser(fmFacts(false));
        // The limit is the end of the next calendar day and not 24 hours: 11 March at 23:59 is
        // almost 33 hours ahead and still accepted, while two minutes later is not.
        const QDateTime tomorrow = at(2024, 3, 11, 23, 59);
        const QDateTime later = at(2024, 3, 12, 0, 1);
        QVERIFY(!parser.isFutureDate(&tomorrow));
        QCOMPARE(parser.state().referenceDate(), tomorrow);
        QVERIFY(parser.isFutureDate(&later));
        // An accepted date becomes the reference date; one judged to be in the future leaves the
        // earlier reference in place.
        QCOMPARE(parser.state().referenceDate(), tomorrow);
        QVERIFY(!parser.isFutureDate(nullptr));
    }

    void resetStateClearsDates()
    {
        CFmHelper parser(fmFacts(false));
        FmParserTestAccess::state(parser).restoreDates(at(2024, 1, 1), at(2024, 1, 1));
        FmParserTestAccess::state(parser).setReferenceDate(at(2024, 1, 1));
        FmParserTestAccess::state(parser).setLastReportDate(at(2024, 1, 2));
        FmParserTestAccess::state(parser).setDecimals(3);
        parser.resetState();
        QVERIFY(!parser.state().lastDate().isValid());
        QVERIFY(!parser.state().previousDate().isValid());
        QVERIFY(!parser.state().referenceDate().isValid());
        // A reset clears the last, previous and reference dates but keeps the last report date and
        // the number of decimals. Code that calls it must not expect a fully new state.
        QCOMPARE(parser.state().lastReportDate(), at(2024, 1, 2));
        QCOMPARE(int(parser.state().decimals()), 3);
    }

    // The report amounts' own writer against the general one.
    void hundredthsAsFixedPoint_data()
    {
        QTest::addColumn<quint64>("hundredths");
        // The values sit where the number of digits changes, so those below 100 need zeros filled
        // in: 9 must give 0.09. The rest are the limits of 32, 40 and 64 bits.
        for (quint64 v : {quint64(0), quint64(1), quint64(9), quint64(10), quint64(99), quint64(100), quint64(101),
                          quint64(999), quint64(1000), quint64(123456789), quint64(0xFFFFFFFFu), quint64(0x100000000),
                          quint64(0xFFFFFFFFFF), quint64(1000000000000000000), ~quint64(0)})
            QTest::newRow(qPrintable(QString::number(v))) << v;
    }
    void hundredthsAsFixedPoint()
    {
        QFETCH(quint64, hundredths);
        char fast[32];
        char general[fixedPointChars];
        // Both writers return the length of what they wrote, and the texts are compared by that
        // length, so nothing here relies on a closing zero byte.
        const int n = writeHundredths(fast, hundredths);
        QCOMPARE(QByteArray(fast, n), QByteArray(general, writeFixedPoint(general, hundredths, false, 2)));
    }

    // Hex digits read sixteen at a time against pair by pair: a character
    // that is no digit anywhere in a group or in the tail fails the whole.
    void hexBytesInGroups_data()
    {
        QTest::addColumn<QByteArray>("hex");
        const QByteArray digits = "0123456789ABCDEFfedcba9876543210A1B2C3D4E5F60718293A4B5C6D7E8F90";
        // Sixteen digits are eight bytes. The counts cover a tail alone with 1 and 5, whole groups
        // with 8, 16 and 40, and a group followed by a tail with 13.
        for (int count : {1, 5, 8, 13, 16, 40}) {
            const QByteArray whole = digits.repeated(2).left(2 * count);
            QTest::newRow(qPrintable(QStringLiteral("%1 bytes").arg(count))) << whole;
            // Positions 15 and 16 are the last digit of the first group and the first one after
            // it. The others are the start, the end and the middle.
            for (int at : {0, 2 * count - 1, count, 15, 16}) {
                if (at >= 2 * count)
                    continue;
                // Most of these stand right beside the digits in ASCII: the slash before 0, the
                // colon after 9, the at sign before A, the backquote before a, and G and g after F
                // and f. A range check that is off by one would let one of them through.
                for (char c : {'G', 'g', '/', ':', '@', '`', ' ', '\xFF'}) {
                    QByteArray bad = whole;
                    bad[at] = c;
                    QTest::newRow(
                        qPrintable(QStringLiteral("%1 bytes, %2 at %3").arg(count).arg(int(uchar(c))).arg(at)))
                        << bad;
                }
            }
        }
    }
    void hexBytesInGroups()
    {
        QFETCH(QByteArray, hex);
        const int count = int(hex.size() / 2);
        QByteArray pairs;
        bool allPairs = true;
        for (int i = 0; i < count; ++i) {
            // hexByteOf returns a negative number for a bad pair. The byte appended below is then
            // meaningless, but it is never compared, because allPairs is false by then.
            const int b = hexByteOf(hex.constData() + 2 * i);
            allPairs = allPairs && b >= 0;
            pairs.append(char(b));
        }
        QByteArray read(count, '\0');
        QCOMPARE(hexBytesAt(hex.constData(), count, reinterpret_cast<uchar *>(read.data())), allPairs);
        // After a failure the bytes read are not looked at: the result of hexBytesAt is all that a
        // caller may go by.
        if (allPairs)
            QCOMPARE(read, pairs);
    }

    // Amounts in a row read at once as each reads alone: sign, top bit,
    // zero, the largest magnitude, and the places.
    void signedAmountsInARow_data()
    {
        QTest::addColumn<QByteArray>("hex");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<bool>("atOnce");
        // Seven amounts of ten characters each. The last one has lower-case digits and is
        // negative, with magnitude 2B499602D2, or 185918161618.
        const QByteArray row = "0000000000"
                               "0100000080"
                               "FFFFFFFF7F"
                               "FFFFFFFFFF"
                               "39300000"
                               "00"
                               "0000000080"
                               "d2029649ab";
        for (int decimals : {0, 2, 3})
            QTest::newRow(qPrintable(QStringLiteral("%1 places").arg(decimals))) << row << decimals << true;
        QByteArray badMagnitude = row;
        // Character 13 is the fourth of the second amount, within its magnitude. Character 38
        // further down is the first digit of the fourth amount's sign byte. Either one makes the
        // whole row fail.
        badMagnitude[13] = 'G';
        QTest::newRow("a magnitude's digit no hex") << badMagnitude << 2 << false;
        QByteArray badSign = row;
        badSign[38] = ' ';
        QTest::newRow("a sign byte no hex") << badSign << 2 << false;
    }
    void signedAmountsInARow()
    {
        QFETCH(QByteArray, hex);
        QFETCH(int, decimals);
        QFETCH(bool, atOnce);
        const int count = int(hex.size() / 10);
        std::vector<SignedAmount5> read(static_cast<size_t>(count));
        // False means that the row could not be read at once. The loop below then compares
        // nothing, because the contents of read are not promised in that case.
        QCOMPARE(signedAmounts5At(hex.constData(), count, decimals, read.data()), atOnce);
        for (int i = 0; atOnce && i < count; ++i) {
            const SignedAmount5 one = readSignedAmount5(hex.constData() + 10 * i, decimals);
            const SignedAmount5 &a = read[size_t(i)];
            QCOMPARE(a.ok, one.ok);
            QCOMPARE(a.negative, one.negative);
            QCOMPARE(a.magnitude, one.magnitude);
            QCOMPARE(a.decimals, one.decimals);
            QCOMPARE(a.value, one.value);
        }
    }

    // Amounts in a row read together as read one after another: all of
    // them, cut by the end of the payload (a field partly there), from a
    // position within or past it, and with a character that is no digit.
    void amountsInARowAsOneByOne_data()
    {
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("count");
        const QByteArray row = "0100000080"
                               "FFFFFFFF7F"
                               "39300000FF"
                               "0000000000"
                               "d2029649ab";
        QTest::newRow("all") << row << 0 << 5;
        QTest::newRow("fewer than there are") << row << 10 << 2;
        QTest::newRow("more than there are") << row << 0 << 7;
        // Of the 50 characters 47 are left, so four amounts are whole and the fifth is cut after
        // seven. Reading stops before the cut one.
        QTest::newRow("cut in the last") << row.left(47) << 0 << 5;
        QTest::newRow("cut in the first") << row.left(7) << 0 << 3;
        // From character 3 on, each field is made of the end of one amount and the start of the
        // next. Four of them need 40 characters and 47 are there, so all fit, and the position
        // need not be even.
        QTest::newRow("odd position") << row << 3 << 4;
        QTest::newRow("at the end") << row << int(row.size()) << 2;
        // The start lies behind the payload, so the characters left are a negative number; no
        // amount may be read there.
        QTest::newRow("past the end") << row << int(row.size()) + 4 << 2;
        QTest::newRow("none") << row << 0 << 0;
        QByteArray bad = row;
        bad[23] = 'G';
        QTest::newRow("a magnitude's digit no hex") << bad << 0 << 5;
        bad = row;
        bad[48] = ' ';
        QTest::newRow("a sign byte no hex") << bad << 0 << 5;
        bad = row.left(45);
        // The bad character is in the fifth amount, of which just five characters remain. That
        // field is never read, so it must not spoil the four whole ones before it.
        bad[43] = 'x';
        QTest::newRow("no hex in a cut field") << bad << 0 << 5;
    }
    void amountsInARowAsOneByOne()
    {
        QFETCH(QByteArray, payload);
        QFETCH(int, from);
        QFETCH(int, count);
        const auto same = [](const SignedAmount5 &a, const SignedAmount5 &b) {
            return a.ok == b.ok && a.negative == b.negative && a.magnitude == b.magnitude && a.decimals == b.decimals
                && a.value == b.value;
        };
        for (int decimals : {0, 2, 3}) {
            ReaderRig rig(payload);
            FmFieldReader together(rig.parser, rig.record, from);
            FmFieldReader alone(rig.parser, rig.record, from);
            // A field that does not fit stays as it was: both start alike.
            std::vector<SignedAmount5> read(size_t(count) + 1), each(size_t(count) + 1);
            // Reading together returns how many amounts fitted, which is compared with the number
            // of single reads that succeeded.
            const int fitting = readSignedAmounts(together, count, decimals, read.data());
            int fitAlone = 0;
            for (int i = 0; i < count; ++i)
                fitAlone += alone.signedAmount(decimals, &each[size_t(i)]) ? 1 : 0;
            QCOMPARE(fitting, fitAlone);
            // Both ways must also leave the reader at the same place, or the fields that a record
            // reads next would shift.
            QCOMPARE(together.position(), alone.position());
            for (int i = 0; i < count; ++i)
                QVERIFY2(same(read[size_t(i)], each[size_t(i)]), qPrintable(QStringLiteral("amount %1").arg(i)));
        }

        // The same fields as amounts of hundredths at their places.
        ReaderRig rig(payload);
        // The reader is const: hundredthsAt is given its place as an argument and does not move
        // the reader, so the same places can be read again one by one.
        const FmFieldReader reader = rig.reader();
        // One element more than needed, so that data() points to a real element also in the row
        // that asks for none.
        std::vector<FmNumberField> fields(size_t(count) + 1);
        // The values start at -1 in both ways of reading, so a value that one way writes and the
        // other leaves alone shows up as a difference.
        std::vector<double> values(size_t(count) + 1, -1);
        reader.hundredthsAt(from, count, fields.data(), values.data());
        for (int i = 0; i < count; ++i) {
            FmNumberField field;
            double value = -1;
            const bool present = reader.hundredthsAt(from + 10 * i, &field, &value);
            const FmNumberField &got = fields[size_t(i)];
            QCOMPARE(got.present, present);
            QCOMPARE(got.readable, field.readable);
            QCOMPARE(values[size_t(i)], value);
            // A field that reads is compared by its number, any other by its text, since just one
            // of the two has a meaning in each case.
            if (field.readable)
                QCOMPARE(got.value, field.value);
            else
                QCOMPARE(got.text, field.text);
        }
    }
};

// The class is defined in this source file, so other code gets the test through this function. The
// object has no parent, and the caller has to delete it.
QObject *newFieldDecoderTest()
{
    return new FieldDecoderTest;
}

#include "tst_fields.moc"
