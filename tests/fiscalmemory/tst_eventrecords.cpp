// Decoding the event records and records 17 to 21, on byte-exact images.
#include "fmimagebuilder.h"
#include "fmparsertestaccess.h"
#include "testsupport/fetchcountry.h"

#include "fiscalmemory/fmhelper.h"

#include <QTest>

namespace {
// 1,700,000,000 seconds: 14 November 2023 22:13:20, outside summer time.
const QByteArray seconds1 = bytesOf({0x00, 0xF1, 0x53, 0x65});
// 1,690,000,000 seconds: 22 July 2023 04:26:40 (Georgia keeps no summer time).
const QByteArray seconds2 = bytesOf({0x80, 0x5A, 0xBB, 0x64});
// 15 December 2024 09:30.
const QByteArray fiveByte1 = bytesOf({0x0F, 0x0C, 0x18, 0x09, 0x1E});

// Pads the text with zero bytes to the width of its field. The text has to fit: a longer one is
// not cut and would shift the fields behind it.
QByteArray ascii(const char *text, int width)
{
    QByteArray b(text);
    b.append(QByteArray(width - int(b.size()), '\0'));
    return b;
}

// The first line of a record, the only one with the record's name. Without label and value it is
// the bare name line of a record too short for its date.
QString named(int type, const QString &label = QString(), const QString &value = QString())
{
    return CFmHelper::recordName(type) + QLatin1Char('|') + label + QLatin1Char('|') + value;
}
// A further line of the same record, where the name is empty.
QString line(const QString &label, const QString &value)
{
    return QLatin1Char('|') + label + QLatin1Char('|') + value;
}

// The lines as "name|label|value"; every line keeps the default tags and date.
QStringList rendered(const FmReportLines &lines)
{
    QStringList out;
    for (const FmReportLine &l : lines) {
        out.append(l.recordName + QLatin1Char('|') + l.label + QLatin1Char('|') + l.value);
        // A line with another tag or a valid date adds an entry of its own, so any comparison with
        // an expected list fails as soon as an event record sets one of them.
        if (l.tag1 != 0 || l.tag2 != -1 || l.date.isValid())
            out.append(QStringLiteral("tags %1 %2 %3").arg(l.tag1).arg(l.tag2).arg(l.date.toString()));
    }
    return out;
}

QByteArray hexOf(const QByteArray &bytes)
{
    return bytes.toHex().toUpper();
}

// Decodes one record outside a walk, with an empty image. The text starts out filled, and the
// parser has to leave it empty when a list of lines is given; otherwise the result is the text
// itself, which matches no expected list and shows up in the failure message.
QStringList decoded(CFmHelper &parser, int type, const QByteArray &payload)
{
    FmReportLines lines;
    QString text = QStringLiteral("untouched");
    parser.parseRecord(QByteArray(), hexOf(payload), &text, &lines, type, true, 0);
    return text.isEmpty() ? rendered(lines) : QStringList{QStringLiteral("text written: ") + text};
}

// A tax-rate array as the walk makes it, for decoding outside a walk.
void giveTaxRates(CFmHelper &parser, int count, double fill)
{
    FmParserTestAccess::giveTaxRates(parser, count, fill);
}
}

// The tests feed single records to the parser through decoded() and compare rendered lines, mostly
// from data tables; the last one sends three records through a complete walk. Each test sets up
// the device before the parser, since country and date width decide the layout and the form of the
// dates. The tax rates have somewhere to go only when an array exists, which the walk makes for
// itself and giveTaxRates() supplies for single records. Some tests check the parser's state
// afterwards, because values stay there between records.
class TestEventRecords : public QObject
{
    Q_OBJECT

private slots:
    void tooShortForTheDate_data()
    {
        QTest::addColumn<bool>("fiveByteDates");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("bytes");
        // A date takes four bytes or five, depending on the device, so 3 and 4 bytes are the
        // longest payloads that are still too short. All bytes are 01, so nothing but the length
        // keeps a date from being read.
        for (int type : {4, 5, 6, 7, 8, 9, 10, 17, 18, 19, 20, 21}) {
            QTest::addRow("type %d, empty", type) << false << type << 0;
            QTest::addRow("type %d, 3 bytes", type) << false << type << 3;
            QTest::addRow("type %d, 4 of 5 bytes", type) << true << type << 4;
        }
    }
    void tooShortForTheDate()
    {
        QFETCH(bool, fiveByteDates);
        QFETCH(int, type);
        QFETCH(int, bytes);
        FmDeviceScope device(Country::Sudan, fiveByteDates);
        CFmHelper parser(fmFacts(fiveByteDates));
        QStringList expected{named(type)};
        if (type == 17)
            expected.append(line("CID", QString())); // shown even without a date
        QCOMPARE(decoded(parser, type, QByteArray(bytes, '\x01')), expected);
        // No part of the incomplete date may reach the state.
        QVERIFY(!parser.state().lastDate().isValid());
    }

    void recordLines_data()
    {
        QTest::addColumn<int>("country");
        QTest::addColumn<bool>("fiveByteDates");
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<QStringList>("lines");

        // The form of the date follows the country: day first for some, year first for others such
        // as 33 and 34. Country 36 shares the extended terminal layout with 33 but writes the day
        // first.
        const QString date8 = QStringLiteral("14-11-2023 22:13:20");
        const QString date8five = QStringLiteral("15-12-2024 09:30:00");
        const QString dateOther = QStringLiteral("2023-11-14 22:13:20");

        QTest::newRow("CMOS error, date only") << 8 << false << 4 << seconds1 << QStringList{named(4, "Date", date8)};
        // The counter of this record has two bytes; with one of them there is no counter line at
        // all.
        QTest::newRow("CMOS error, counter incomplete")
            << 8 << false << 4 << seconds1 + bytesOf({0x2C}) << QStringList{named(4, "Date", date8)};
        // 2C 01 is 0x012C, low byte first, so 300.
        QTest::newRow("CMOS error") << 8 << false << 4 << seconds1 + bytesOf({0x2C, 0x01})
                                    << QStringList{named(4, "Date", date8), line("Counter", "300")};
        QTest::newRow("CMOS error, five-byte dates")
            << 8 << true << 4 << fiveByte1 + bytesOf({0x2C, 0x01})
            << QStringList{named(4, "Date", date8five), line("Counter", "300")};
        // Four zero bytes are an empty date, shown as a dash. The decoding goes on, and the
        // counter behind it is still read.
        QTest::newRow("CMOS error, empty date") << 8 << false << 4 << QByteArray(4, '\0') + bytesOf({7, 0})
                                                << QStringList{named(4, "Date", "-"), line("Counter", "7")};

        // Two rates follow the counter, but there is no array to hold them, so neither is stored
        // or shown.
        QTest::newRow("tax rates outside a walk") << 8 << false << 5 << seconds1 + bytesOf({3, 0xD0, 0x07, 0xE8, 0x03})
                                                  << QStringList{named(5, "Date", date8), line("Counter", "3")};

        // The value 0F is shown in words, other values such as 2 as a number.
        QTest::newRow("decimal point fixed")
            << 8 << false << 6 << seconds1 + bytesOf({4, 0x0F})
            << QStringList{named(6, "Date", date8), line("Counter", "4"), line("Decimal Point", "Fixed position")};
        QTest::newRow("decimal point 2") << 8 << false << 6 << seconds1 + bytesOf({4, 0x02})
                                         << QStringList{named(6, "Date", date8), line("Counter", "4"),
                                                        line("Decimal Point", "2")};
        QTest::newRow("decimal point missing")
            << 8 << false << 6 << seconds1 + bytesOf({4}) << QStringList{named(6, "Date", date8), line("Counter", "4")};

        // The text field is 30 bytes wide and its zero padding is not shown. In the next row the
        // field is one byte short and the whole text line is missing, although the letters are
        // there.
        QTest::newRow("cliche row") << 8 << false << 7 << seconds1 + bytesOf({2, 0x2C, 0x01}) + ascii("AB", 30)
                                    << QStringList{named(7, "Date", date8), line("Cliche Row Number", "2"),
                                                   line("Counter", "300"), line("Text", "AB")};
        QTest::newRow("cliche row, text incomplete")
            << 8 << false << 7 << seconds1 + bytesOf({2, 0x2C, 0x01}) + ascii("AB", 29)
            << QStringList{named(7, "Date", date8), line("Cliche Row Number", "2"), line("Counter", "300")};

        // Too short for the date of occurrence: the counter comes from right after the record date.
        QTest::newRow("FM disconnected, no occurrence")
            << 8 << false << 8 << seconds1 + bytesOf({0x2C, 0x01})
            << QStringList{named(8, "Date", date8), line("Date Fixed", date8), line("Counter", "300")};
        // The record holds the date of its end first and the date of occurrence second, while the
        // lines show them the other way round. The first date appears twice, as Date and as Date
        // Fixed.
        QTest::newRow("printer disconnected")
            << 8 << false << 9 << seconds1 + seconds2 + bytesOf({5, 0})
            << QStringList{named(9, "Date", date8), line("Date Occurred", "22-07-2023 04:26:40"),
                           line("Date Fixed", date8), line("Counter", "5")};
        QTest::newRow("printer disconnected, counter missing")
            << 8 << false << 9 << seconds1 + seconds2 + bytesOf({5})
            << QStringList{named(9, "Date", date8), line("Date Occurred", "22-07-2023 04:26:40"),
                           line("Date Fixed", date8)};
        // Five-byte dates: the record is one byte longer, the occurrence still four bytes.
        QTest::newRow("printer disconnected, five-byte dates")
            << 8 << true << 9 << fiveByte1 + bytesOf({1, 2, 3, 4, 5, 0})
            << QStringList{named(9, "Date", date8five), line("Date Occurred", "01020304"),
                           line("Date Fixed", date8five), line("Counter", "5")};
        // 31 February is not a date, so the value of Date is empty and the Date Fixed line is left
        // out. The counter behind it is still read.
        QTest::newRow("invalid fixed date") << 8 << true << 8 << bytesOf({31, 2, 24, 9, 30}) + bytesOf({9, 0})
                                            << QStringList{named(8, "Date", ""), line("Counter", "9")};

        QTest::newRow("SD card error, date only")
            << 8 << false << 10 << seconds1 << QStringList{named(10, "Date", date8)};
        // This counter is a single byte, so FF is 255.
        QTest::newRow("SD card error") << 8 << false << 10 << seconds1 + bytesOf({0xFF})
                                       << QStringList{named(10, "Date", date8), line("Counter", "255")};

        // The CID is four words of four bytes, each stored low byte first: 0A 0B 0C 0D is shown as
        // 0d0c0b0a.
        const QByteArray cid =
            bytesOf({0x0A, 0x0B, 0x0C, 0x0D, 0x1A, 0x2B, 0x3C, 0x4D, 0x10, 0x32, 0x54, 0xA6, 0xFF, 0xFF, 0xFF, 0xFF});
        const QString cidText = QStringLiteral("0d0c0b0a-4d3c2b1a-a6543210-ffffffff");
        // The password is shown as one asterisk for each character, four here, and as an empty
        // value when the field holds only zeros.
        QTest::newRow("SD card CID") << 8 << false << 17 << seconds1 + bytesOf({6}) + cid + ascii("pass", 16)
                                     << QStringList{named(17, "Date", date8), line("Counter", "6"),
                                                    line("CID", cidText), line("SD Password", "****")};
        QTest::newRow("SD card CID, empty password")
            << 8 << false << 17 << seconds1 + bytesOf({6}) + cid + ascii("", 16)
            << QStringList{named(17, "Date", date8), line("Counter", "6"), line("CID", cidText),
                           line("SD Password", "")};
        // Eleven bytes hold two complete words; the three bytes left over are not shown.
        QTest::newRow("SD card CID, two words")
            << 8 << false << 17 << seconds1 + bytesOf({6}) + cid.left(11)
            << QStringList{named(17, "Date", date8), line("Counter", "6"), line("CID", "0d0c0b0a-4d3c2b1a")};
        QTest::newRow("SD card CID, no word")
            << 8 << false << 17 << seconds1 + bytesOf({6, 1, 2})
            << QStringList{named(17, "Date", date8), line("Counter", "6"), line("CID", "")};
        // One byte for the Z-report counter, 12, and four each for the receipt numbers: 39 30 00
        // 00 is 0x3039, which is 12345, and the second is 0. The tenth byte appears in no line.
        const QByteArray extended = bytesOf({12, 0x39, 0x30, 0, 0, 0, 0, 0, 0, 0xEE});
        // The label of the Z-report counter ends with a space, which is part of the compared text.
        QTest::newRow("SD card CID, extended group")
            << 33 << false << 17 << seconds1 + bytesOf({6}) + cid + ascii("pass", 16) + extended
            << QStringList{named(17, "Date", dateOther),
                           line("Counter", "6"),
                           line("CID", cidText),
                           line("SD Password", "****"),
                           line("Z-Report Counter ", "12"),
                           line("Receipt No (Fiscal)", "12345"),
                           line("Receipt No (Refund)", "0")};
        QTest::newRow("SD card CID, extended group, short record")
            << 34 << false << 17 << seconds1 + bytesOf({6}) + cid + ascii("pass", 16)
            << QStringList{named(17, "Date", dateOther), line("Counter", "6"), line("CID", cidText),
                           line("SD Password", "****")};
        // The same bytes as in the extended row, but this country does not read them, so the lines
        // end with the password.
        QTest::newRow("SD card CID, outside the extended group")
            << 8 << false << 17 << seconds1 + bytesOf({6}) + cid + ascii("pass", 16) + extended
            << QStringList{named(17, "Date", date8), line("Counter", "6"), line("CID", cidText),
                           line("SD Password", "****")};

        // The fields are stored as SAM, SIM, IMSI and MSISDN with widths 20, 20, 15 and 15, while
        // the lines come as SIM, MSISDN, SAM and IMSI. An empty SIM number is left out.
        QTest::newRow("terminal data, extended group, no SIM")
            << 33 << false << 18
            << seconds1 + bytesOf({1}) + ascii("SAM42", 20) + ascii("", 20) + ascii("250011234567890", 15)
                + ascii("+99650012345", 15)
            << QStringList{named(18, "Date", dateOther), line("Counter", "1"), line("MSISDN", "+99650012345"),
                           line("SAM No", "SAM42"), line("IMSI", "250011234567890")};
        QTest::newRow("terminal data, extended group")
            << 36 << false << 18
            << seconds1 + bytesOf({1}) + ascii("SAM42", 20) + ascii("8999", 20) + ascii("25001", 15) + ascii("+993", 15)
            << QStringList{named(18, "Date", date8), line("Counter", "1"),    line("SIM ICC ID", "8999"),
                           line("MSISDN", "+993"),   line("SAM No", "SAM42"), line("IMSI", "25001")};
        // Georgia has a 16-byte FDR ID in front of the SIM number, which is 21 bytes wide here and
        // not 20 as in the extended group.
        QTest::newRow("terminal data, Georgia")
            << 8 << false << 18 << seconds1 + bytesOf({2}) + ascii("FDR-7", 16) + ascii("89995", 21)
            << QStringList{named(18, "Date", date8), line("Counter", "2"), line("FDR ID", "FDR-7"),
                           line("SIM ICC ID", "89995")};
        // The SIM number follows the counter directly, and the bytes behind it are not read. With
        // 20 of its 21 bytes, as in the next row, it gives no line.
        QTest::newRow("terminal data, other country")
            << 31 << false << 18 << seconds1 + bytesOf({3}) + ascii("89386", 21) + ascii("more", 20)
            << QStringList{named(18, "Date", "14-11-2023 22:13:20"), line("Counter", "3"), line("SIM ICC ID", "89386")};
        QTest::newRow("terminal data, SIM incomplete")
            << 31 << false << 18 << seconds1 + bytesOf({3}) + ascii("89386", 20)
            << QStringList{named(18, "Date", "14-11-2023 22:13:20"), line("Counter", "3")};

        QTest::newRow("SW change") << 8 << false << 19 << seconds1 + bytesOf({1}) + ascii("V1.02", 10)
                                   << QStringList{named(19, "Date", date8), line("Counter", "1"),
                                                  line("Version", "V1.02")};
        // An empty version keeps its line, unlike an empty SIM number in the extended terminal
        // data.
        QTest::newRow("SW change, empty version")
            << 8 << false << 19 << seconds1 + bytesOf({1}) + ascii("", 10)
            << QStringList{named(19, "Date", date8), line("Counter", "1"), line("Version", "")};
        QTest::newRow("SW change, counter only") << 8 << false << 19 << seconds1 + bytesOf({1})
                                                 << QStringList{named(19, "Date", date8), line("Counter", "1")};
        QTest::newRow("SW change, five-byte dates")
            << 8 << true << 19 << fiveByte1 + bytesOf({1}) + ascii("V1.02", 10)
            << QStringList{named(19, "Date", date8five), line("Counter", "1"), line("Version", "V1.02")};
        // The payload has 5 + 1 + 9 = 15 bytes, as many as a complete one with a four-byte date, 4
        // + 1 + 10. The length needed therefore has to grow with the date, or nine characters
        // would pass for a whole version.
        QTest::newRow("SW change, five-byte dates, version incomplete")
            << 8 << true << 19 << fiveByte1 + bytesOf({1}) + ascii("V1.02", 9)
            << QStringList{named(19, "Date", date8five), line("Counter", "1")};

        // Only the date of this record is shown, whatever follows it.
        QTest::newRow("END received") << 8 << false << 20 << seconds1 + bytesOf({1, 2, 3})
                                      << QStringList{named(20, "Date", date8)};
        // The name is three characters behind a one-byte counter.
        QTest::newRow("currency") << 8 << false << 21 << seconds1 + bytesOf({2}) + QByteArray("EUR")
                                  << QStringList{named(21, "Date", date8), line("Counter", "2"), line("Name", "EUR")};
    }
    void recordLines()
    {
        const Country country = fetchedCountry("country");
        QFETCH(bool, fiveByteDates);
        QFETCH(int, type);
        QFETCH(QByteArray, payload);
        QFETCH(QStringList, lines);
        FmDeviceScope device(country, fiveByteDates);
        CFmHelper parser(fmFacts(fiveByteDates));
        QCOMPARE(decoded(parser, type, payload), lines);
    }

    // Rates are two bytes in hundredths. What is shown and what is stored are compared separately:
    // FF FF is shown as Not Used and stored as -1, while 0 is a real rate of 0.00.
    void taxRatesChange_data()
    {
        QTest::addColumn<int>("country");
        QTest::addColumn<int>("arrayEntries");
        QTest::addColumn<int>("rates");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QStringList>("rateLines");
        QTest::addColumn<QList<double>>("stored");
        const QString date = QStringLiteral("2023-11-14 22:13:20");
        QTest::newRow("all four") << 33 << 4 << 4 << date
                                  << QStringList{line("Tax Rate A", "20.00"), line("Tax Rate B", "Not Used"),
                                                 line("Tax Rate C", "9.00"), line("Tax Rate D", "0.00")}
                                  << QList<double>{20.0, -1.0, 9.0, 0.0};
        // The record ends after three rates, so the fourth entry keeps the 55.0 it was filled
        // with.
        QTest::newRow("three of four") << 33 << 4 << 3 << date
                                       << QStringList{line("Tax Rate A", "20.00"), line("Tax Rate B", "Not Used"),
                                                      line("Tax Rate C", "9.00")}
                                       << QList<double>{20.0, -1.0, 9.0, 55.0};
        // Romania has five groups whatever the device says; the first has its long name.
        QTest::newRow("Romania") << 9 << 5 << 5 << QStringLiteral("14-11-2023 22:13")
                                 << QStringList{line("Tax Rate FARA TVA", "20.00"), line("Tax Rate A", "Not Used"),
                                                line("Tax Rate B", "9.00"), line("Tax Rate C", "0.00"),
                                                line("Tax Rate D", "5.00")}
                                 << QList<double>{20.0, -1.0, 9.0, 0.0, 5.0};
        // A smaller array than the country's groups: never written past its end.
        QTest::newRow("array of two") << 33 << 2 << 4 << date
                                      << QStringList{line("Tax Rate A", "20.00"), line("Tax Rate B", "Not Used")}
                                      << QList<double>{20.0, -1.0};
    }
    void taxRatesChange()
    {
        const Country country = fetchedCountry("country");
        QFETCH(int, arrayEntries);
        QFETCH(int, rates);
        QFETCH(QString, date);
        QFETCH(QStringList, rateLines);
        QFETCH(QList<double>, stored);
        FmDeviceScope device(country);
        CFmHelper parser(fmFacts(false));
        // The device is given four groups for every row, so the fifth rate of the Romanian row can
        // come only from the country.
        FmParserTestAccess::state(parser).setDeviceTaxGroups(4);
        // 55.0 is none of the rates in the record, so an entry that was not written can be told
        // from one that was.
        giveTaxRates(parser, arrayEntries, 55.0);
        // The rates are 2000, FFFF, 900, 0 and 500, that is 20.00, not used, 9.00, 0.00 and 5.00.
        // Each row cuts the list to the number of rates it wants.
        const QByteArray all = bytesOf({0xD0, 0x07, 0xFF, 0xFF, 0x84, 0x03, 0, 0, 0xF4, 0x01});
        QCOMPARE(decoded(parser, 5, seconds1 + bytesOf({3}) + all.left(2 * rates)),
                 QStringList({named(5, "Date", date), line("Counter", "3")}) + rateLines);
        QList<double> values;
        for (int i = 0; i < arrayEntries; ++i)
            values.append(parser.state().taxRates()[size_t(i)]);
        QCOMPARE(values, stored);
    }

    // Without a list of lines the records still leave their values in the parser.
    void noLinesStillUpdates()
    {
        FmDeviceScope device(Country::Georgia);
        CFmHelper parser(fmFacts(false));
        FmParserTestAccess::state(parser).setDeviceTaxGroups(4);
        giveTaxRates(parser, 4, 0.0);
        // Both outputs are null, so the state is the only place where the values can be seen.
        const auto run = [&parser](int type, const QByteArray &payload) {
            parser.parseRecord(QByteArray(), hexOf(payload), nullptr, nullptr, type, true, 0);
        };
        // The counter is 1, then 2000, 1000, FFFF and 300 become 20, 10, -1 and 3 in the array.
        run(5, seconds1 + bytesOf({1, 0xD0, 0x07, 0xE8, 0x03, 0xFF, 0xFF, 0x2C, 0x01}));
        QCOMPARE(QList<double>({parser.state().taxRates()[size_t(0)], parser.state().taxRates()[size_t(1)],
                                parser.state().taxRates()[size_t(2)], parser.state().taxRates()[size_t(3)]}),
                 QList<double>({20.0, 10.0, -1.0, 3.0}));

        // The record date first, the date of occurrence second.
        run(9, seconds1 + seconds2 + bytesOf({1, 0}));
        QCOMPARE(parser.state().previousDate(), QDateTime(QDate(2023, 11, 14), QTime(22, 13, 20)));
        QCOMPARE(parser.state().lastDate(), QDateTime(QDate(2023, 7, 22), QTime(4, 26, 40)));

        // The state keeps the name of the currency and the date of its change, the latter as text
        // already formatted for the country.
        run(21, seconds1 + bytesOf({1}) + QByteArray("USD"));
        QCOMPARE(parser.state().currencyName(), QStringLiteral("USD"));
        QCOMPARE(parser.state().currencyChangeDateText(), QStringLiteral("14-11-2023 22:13:20"));
    }

    void currencyChangeKeepsOlderValues()
    {
        // One parser decodes three records in a row, so each comparison also depends on what the
        // records before it left behind. Their order must not change.
        FmDeviceScope device(Country::Georgia);
        CFmHelper parser(fmFacts(false));
        QCOMPARE(decoded(parser, 21, seconds1 + bytesOf({1}) + QByteArray("EUR")),
                 QStringList({named(21, "Date", "14-11-2023 22:13:20"), line("Counter", "1"), line("Name", "EUR")}));
        // Too short for the name: the date changes, the name stays.
        QCOMPARE(decoded(parser, 21, QByteArray(4, '\0') + bytesOf({2}) + QByteArray("US")),
                 QStringList({named(21, "Date", "-"), line("Counter", "2")}));
        // The zero date of the second record has replaced the first as a dash, while the
        // incomplete name left EUR in place.
        QCOMPARE(parser.state().currencyChangeDateText(), QStringLiteral("-"));
        QCOMPARE(parser.state().currencyName(), QStringLiteral("EUR"));
        // Too short for the date: both stay.
        QCOMPARE(decoded(parser, 21, bytesOf({1, 2})), QStringList{named(21)});
        QCOMPARE(parser.state().currencyChangeDateText(), QStringLiteral("-"));
        QCOMPARE(parser.state().currencyName(), QStringLiteral("EUR"));
        // A reset is what clears the name and the date text; shorter records do not.
        parser.resetState();
        QVERIFY(parser.state().currencyName().isEmpty());
        QVERIFY(parser.state().currencyChangeDateText().isEmpty());
    }

    // A whole image of the extended group's records through the walk: the
    // tax rates land in the walk's array, and the records keep their order.
    void walkOfExtendedGroupImage()
    {
        FmDeviceScope device(Country::Sudan, true, 4);
        const QByteArray cid(16, '\x11');
        FmImageBuilder image;
        // With three framing bytes each, the records are 3 + 14, 3 + 48 and 3 + 76 bytes long. The
        // second ends with Z-report counter 3, receipt numbers 1 and 2 and one byte that appears
        // in no line.
        image.record(5, fiveByte1 + bytesOf({1, 0xD0, 0x07, 0xFF, 0xFF, 0x84, 0x03, 0, 0}))
            .record(17, fiveByte1 + bytesOf({2}) + cid + ascii("secret", 16) + bytesOf({3, 1, 0, 0, 0, 2, 0, 0, 0, 0}))
            .record(18, fiveByte1 + bytesOf({3}) + ascii("S", 20) + ascii("I", 20) + ascii("M", 15) + ascii("N", 15));
        // Checked before the walk, so that a wrongly built image is reported as such and not as a
        // decoding error.
        QCOMPARE(image.size(), 16 + 17 + 51 + 79); // the lengths the walk expects with five-byte dates
        CFmHelper parser(fmFacts(true));
        FmReportLines lines;
        parser.parseImage(image.hex(), nullptr, &lines, 0, nullptr);
        const QString date = QStringLiteral("2024-12-15 09:30:00");
        // No entry about tags may appear among the lines, so these records keep the default tags
        // and dates in a walk too. The password of six letters gives six asterisks.
        QCOMPARE(rendered(lines),
                 QStringList({named(5, "Date", date), line("Counter", "1"), line("Tax Rate A", "20.00"),
                              line("Tax Rate B", "Not Used"), line("Tax Rate C", "9.00"), line("Tax Rate D", "0.00"),
                              named(17, "Date", date), line("Counter", "2"),
                              line("CID", "11111111-11111111-11111111-11111111"), line("SD Password", "******"),
                              line("Z-Report Counter ", "3"), line("Receipt No (Fiscal)", "1"),
                              line("Receipt No (Refund)", "2"), named(18, "Date", date), line("Counter", "3"),
                              line("SIM ICC ID", "I"), line("MSISDN", "N"), line("SAM No", "S"), line("IMSI", "M")}));
        // The array of rates belongs to the walk and is empty again once it ends, so the rates can
        // be checked here only through the lines.
        QVERIFY(parser.state().taxRates().empty());
    }
};

// A QCoreApplication is enough for these tests. The moc file included below belongs to the
// Q_OBJECT class defined in this source file.
QTEST_GUILESS_MAIN(TestEventRecords)
#include "tst_eventrecords.moc"
