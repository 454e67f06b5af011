// The Ethiopian and Costa Rican parsers: their walk over their own record
// table (its repairs, the pending record, the unrecognised data, the step
// limit, the erased tail, the end-of-command record told by the date
// width), their records and daily reports, and the Costa Rican texts in
// their own context.
#include "fmcountrytest.h"

#include "fiscalmemory/cr/fmhelpercr.h"
#include "fiscalmemory/et/fmhelperet.h"

#include <QCoreApplication>
#include <QTest>
#include <QTranslator>

#include <memory>

using namespace fmtest;

namespace {
// Slashes instead of the other tests' dashes: every expected date below is written with this
// pattern, through dateText().
const char *const etDate = "dd/MM/yyyy HH:mm:ss";

// The country is a parameter because two editions are tested, and the number of tax groups because
// the tax rates row needs six instead of four.
FmDeviceFacts ethiopian(Country country = Country::Ethiopia, bool fiveByteDates = false, int taxes = 4)
{
    return device(country, taxes, 5, fiveByteDates);
}
FmDeviceFacts costaRican(bool fiveByteDates = false)
{
    return device(Country::CostaRica, 4, 5, fiveByteDates);
}

// The five-byte form is built from year, month, day, hour and minute, without seconds. The
// expected texts do print seconds, so the moment must fall on a full minute for both widths to
// show the same date.
QByteArray dateOf(int hours, bool five)
{
    const QDateTime d = QDateTime::fromSecsSinceEpoch(at(hours), Qt::UTC);
    return five ? date5(d.date().year(), d.date().month(), d.date().day(), d.time().hour(), d.time().minute())
                : date4(at(hours));
}

// Payloads of the table's lengths (four-byte dates).
QByteArray initialRecord(int hours, const QByteArray &code)
{
    // 4 bytes of date, 10 of code and 1 closing byte: 15 in all.
    return date4(at(hours)) + text(code, 10) + char(0);
}
QByteArray cmosError(int hours, int counter)
{
    // A payload of 6 bytes. With the type byte, the length byte and the checksum the record takes
    // 9, the number the offsets in the walk tests are counted with.
    return date4(at(hours)) + le(quint64(counter), 2);
}
QByteArray taxNumber(int hours)
{
    return date4(at(hours)) + char(1) + text("0012345678", 13) + QByteArray(3, '\0');
}

// With four-byte dates the fields add up to 4 + 2 + 8 * 5 + 10 + 4 + 1 = 61 bytes. An amount the
// list doesn't give is 100 * (i + 1), so the eight fields differ and a mix-up of two would show.
// The list fills from the front: to set amount 3, amounts 0 to 2 must be given too.
QByteArray zPayload(const QByteArray &date, int number, int w, const QList<qint64> &amounts = {})
{
    QByteArray p = date + le(quint64(number), 2);
    for (int i = 0; i < 8; ++i)
        p += le(quint64(amounts.value(i, 100 * (i + 1))), 5);
    // Fiscal, refund and non-fiscal receipts, the ACCU FS value, the date of the last receipt, and
    // the resets.
    p += le(12, 2) + le(3, 2) + le(4, 2) + le(987654, 4) + date + char(1);
    // With five-byte dates the fields make 63 bytes, and the cut to 62 takes off the last one, the
    // resets. Four-byte payloads are 61 long already and stay whole.
    return p.left(w == 5 ? 62 : 61);
}
// The usual report: four-byte date, default amounts. The number stored in it is 1 unless a test
// sets it.
QByteArray zPayload(int hours, int number = 1)
{
    return zPayload(date4(at(hours)), number, 4);
}

// A record of the type byte and payload with its checksum.
QByteArray record(int type, const QByteArray &payload)
{
    FmImageBuilder one;
    one.record(type, payload);
    // The builder starts an image with 16 bytes ahead of the first record; they are dropped so
    // that index 0 is the type byte, index 1 the length byte and the last index the checksum. The
    // tests damage a record by these indexes.
    return one.bytes.mid(16);
}

// Only the Costa Rican context is translated: its texts come back bracketed.
class Brackets : public QTranslator
{
public:
    // For any other context the result is a null string, which Qt takes as "no translation", so
    // the source text is used as it stands.
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        return qstrcmp(context, "CFmHelperCR") == 0 ? QLatin1Char('[') + QLatin1String(source) + QLatin1Char(']')
                                                    : QString();
    }
    // A QTranslator that has loaded no file calls itself empty, and installTranslator() returns
    // false for an empty one. This one makes its texts in code, so it has to say otherwise.
    bool isEmpty() const override { return false; }
};
}

// The tests come in two kinds. Those with walk() build a whole image and check how records are
// found in it; those with decode() or parseRecord() hand over one payload, without type, length
// and checksum bytes, and check its lines. Each test makes its own parser, since a parser keeps
// state such as the report count from record to record.
class TestEthiopia : public QObject
{
    Q_OBJECT

private slots:
    // What the walk makes of damage: the repaired record's lines, then its message.
    void walkRepairs_data()
    {
        QTest::addColumn<QByteArray>("damaged");
        // The column hides the helper shown() in the test that fetches it, so that test has to
        // call fmtest::shown().
        QTest::addColumn<QStringList>("shown");
        const QString d1 = dateText(1, etDate);
        const QStringList cmos = {"record 'CMOS Error' | Date | " + d1, " | Counter | 7"};
        QByteArray wrongLength = record(4, cmosError(1, 7));
        // The length byte counts the whole record, 9 here, not the payload of 6. The walk must
        // name both numbers and still decode the fields.
        wrongLength[1] = char(11);
        QTest::newRow("wrong length") << wrongLength
                                      << cmos + QStringList("Record With Wrong Length | Read: 11 Expected: 9 | ");
        QByteArray wrongType = record(2, taxNumber(1));
        // Type 5 exists as well, the tax rates, so the byte alone doesn't look wrong. The record
        // must still be read as type 2, with its counter and TIN.
        wrongType[0] = char(5);
        QTest::newRow("wrong type") << wrongType
                                    << QStringList({"record 'Tax Identification Number' | Date | " + d1,
                                                    " | Counter | 1", " | TIN | 0012345678",
                                                    "Record With Wrong Type | Read: 5 Expected: 2 | "});
        QByteArray wrongSum = record(4, cmosError(1, 7));
        // Index 8 is the checksum, the last of the 9 bytes. Raised by one, it differs from the
        // calculated one while the payload stays intact, so both fields are still expected.
        wrongSum[8] = char(wrongSum.at(8) + 1);
        QTest::newRow("wrong checksum") << wrongSum
                                        << cmos
                + QStringList("Record With Wrong CRC | Read: " + wrongSum.mid(8, 1).toHex().toUpper()
                              + " Calculated: " + record(4, cmosError(1, 7)).mid(8, 1).toHex().toUpper() + " | ");
    }
    void walkRepairs()
    {
        QFETCH(QByteArray, damaged);
        QFETCH(QStringList, shown);
        FmImageBuilder image;
        // The sound record right behind the damaged one proves that the walk goes on at the
        // correct offset after a repair. The FF bytes at the end must add no line.
        image.raw(damaged).record(4, cmosError(2, 8)).fill(64, '\xFF');
        CFmHelperET parser(ethiopian());
        const QStringList lines = fmtest::shown(walk(parser, image));
        // Two more lines than the damaged record gives: the date and the counter of the sound one.
        // The size is checked first so that a failure prints all the lines.
        QVERIFY2(lines.size() == shown.size() + 2, qPrintable(lines.join('\n')));
        QCOMPARE(lines.mid(0, shown.size()), shown);
        QCOMPARE(lines.mid(shown.size()),
                 QStringList({"record 'CMOS Error' | Date | " + dateText(2, etDate), " | Counter | 8"}));
    }

    // Bytes no record explains between two records: one line with the
    // offset of the first, then the next record.
    void unrecognisedData()
    {
        FmImageBuilder image;
        image.record(4, cmosError(1, 7));         // bytes 16 to 24
        image.raw(QByteArray::fromHex("3F3F3F")); // bytes 25 to 27
        image.record(4, cmosError(2, 8));
        CFmHelperET parser(ethiopian());
        const QStringList lines = shown(walk(parser, image));
        // The first two lines are the date and counter of the record before the gap. Offset 25 is
        // shown in hex, 19, padded with spaces, and the three bytes follow it directly: 193F3F3F.
        QCOMPARE(lines.mid(2, 2),
                 QStringList(
                     {"Unrecognized Data |       193F3F3F | ", "record 'CMOS Error' | Date | " + dateText(2, etDate)}));
    }

    // A stretch as long as the record after it: its head is read as a
    // record of that shape, with the verdict of its own checksum.
    void pendingRecord()
    {
        FmImageBuilder image;
        // Ten bytes against the 9 of a CMOS error record: bytes 16 to 24 are read as such a
        // record, and byte 25 is left over.
        image.raw(QByteArray(10, '\x3F'));
        image.record(4, cmosError(2, 8));
        CFmHelperET parser(ethiopian());
        const QStringList lines = shown(walk(parser, image));
        // Date and counter of the supposed record, its checksum message, the leftover byte, then
        // date and counter of the real record: 2 + 1 + 1 + 2 lines.
        QVERIFY2(lines.size() == 6, qPrintable(lines.join('\n')));
        QVERIFY2(lines.at(0).startsWith("record 'CMOS Error' | "), qPrintable(lines.join('\n')));
        QVERIFY(lines.at(2).startsWith("Record With Wrong CRC | Read: "));
        // Only the tenth byte remains: offset 25 is hex 19, followed by the one byte 3F.
        QCOMPARE(lines.at(3), "Unrecognized Data |       193F | ");
        QCOMPARE(lines.at(4), "record 'CMOS Error' | Date | " + dateText(2, etDate));
    }

    // After 660 steps of data that is neither erased nor a record the walk
    // gives up: what lies beyond is not read.
    void stepLimit()
    {
        FmImageBuilder image;
        image.record(4, cmosError(1, 7));
        // 700 bytes are more than the 660 steps, so the walk must stop inside this stretch, before
        // the second record.
        image.raw(QByteArray(700, '\x3F'));
        image.record(4, cmosError(2, 8));
        CFmHelperET parser(ethiopian());
        const QStringList lines = shown(walk(parser, image));
        QCOMPARE(lines.size(), 4);
        // The type is shown in decimal: byte 3F is 63.
        QCOMPARE(lines.at(2), QStringLiteral("unrecognized record type: 63 |  | "));
        QVERIFY(lines.at(3).startsWith("Unrecognized Data |       19" + QString(80 - 0, QLatin1Char('3')).left(0)));
        // The second record is sound, so its date would appear if the walk had gone on to it.
        QVERIFY(!lines.join('\n').contains(dateText(2, etDate)));
    }

    void erasedMemory_data()
    {
        QTest::addColumn<QByteArray>("fill");
        // 2000 bytes are well over the step limit. If erased bytes were taken for unknown data,
        // the walk would give up and leave lines, and the test would see them.
        QTest::newRow("FF") << QByteArray(2000, '\xFF');
        QTest::newRow("00") << QByteArray(2000, '\0');
    }
    void erasedMemory()
    {
        QFETCH(QByteArray, fill);
        FmImageBuilder empty;
        empty.raw(fill);
        CFmHelperET parser(ethiopian());
        // Memory with no record at all gives no lines, not even a message.
        QCOMPARE(walk(parser, empty).size(), 0);
        FmImageBuilder written;
        written.record(4, cmosError(1, 7)).raw(fill);
        QCOMPARE(shown(walk(parser, written)),
                 QStringList({"record 'CMOS Error' | Date | " + dateText(1, etDate), " | Counter | 7"}));
    }

    // The end-of-command record is type byte 6 with four-byte dates and 16
    // with five; the other byte is no record.
    void commandEndByDateWidth_data()
    {
        QTest::addColumn<bool>("five");
        QTest::addColumn<int>("typeByte");
        QTest::addColumn<bool>("decoded");
        QTest::newRow("6, four-byte dates") << false << 6 << true;
        QTest::newRow("16, four-byte dates") << false << 16 << false;
        QTest::newRow("16, five-byte dates") << true << 16 << true;
        QTest::newRow("6, five-byte dates") << true << 6 << false;
    }
    void commandEndByDateWidth()
    {
        QFETCH(bool, five);
        QFETCH(int, typeByte);
        QFETCH(bool, decoded);
        FmImageBuilder image;
        // The payload is nothing but the date, in the width the device is set to, so only the type
        // byte decides whether the record is known.
        image.record(typeByte, dateOf(1, five));
        CFmHelperET parser(ethiopian(Country::Ethiopia, five));
        const QStringList lines = shown(walk(parser, image));
        const QStringList named = {"record 'Command END Received' | Date | " + dateText(1, etDate)};
        // One comparison serves both sorts of row: the lines must equal the decoded record where
        // it is expected, and must differ from it where it isn't.
        QCOMPARE(lines == named, decoded);
        if (!decoded)
            QVERIFY2(!lines.isEmpty() && lines.first().startsWith("Unrecognized Data"), qPrintable(lines.join('\n')));
    }

    // Both Ethiopian editions read alike; an image walked for another
    // country's device finds none of its records.
    void countries()
    {
        FmImageBuilder image;
        image.record(1, initialRecord(0, "ET0001")).record(4, cmosError(1, 7)).record(3, zPayload(2));
        CFmHelperET first(ethiopian(Country::Ethiopia));
        CFmHelperET partner(ethiopian(Country::EthiopiaOndrik));
        const FmReportLines lines = walk(first, image);
        // Two lines of the initial record, two of the CMOS error and twelve of the daily report.
        QCOMPARE(lines.size(), 16);
        QCOMPARE(walk(partner, image), lines);
        CFmHelperET misplaced(costaRican());
        const QStringList other = shown(walk(misplaced, image));
        QCOMPARE(other.size(), 1);
        // The one line starts at offset hex 10, which is 16, the place of the very first record:
        // nothing was recognised from there on.
        QVERIFY2(other.first().startsWith("Unrecognized Data |       10"), qPrintable(other.first()));
    }

    void records_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<int>("taxes");
        QTest::addColumn<QStringList>("shown");
        const QByteArray date = date4(at(3));
        const QString d = dateText(3, etDate);
        // The zero bytes, the dash and the FF byte are dropped; letters, digits and the space
        // between them stay, which leaves "ET77 A".
        QTest::newRow("initial record, its code filtered")
            << 1 << date + bytesOf({'E', 0, 'T', '-', '7', 0xFF, '7', ' ', 'A', 0}) + char(0) << 4
            << QStringList({"Initial Record | Date | " + d, " | Machine Registration Code | ET77 A"});
        // Three bytes can't hold a four-byte date. The record is still named, in a single line
        // with no label and no value.
        QTest::newRow("initial record shorter than its date")
            << 1 << QByteArray(3, '\1') << 4 << QStringList("Initial Record |  | ");
        // The FF and zero bytes inside the number are skipped and the digits close up: 0, 0, 1, 2.
        // The bytes after the 13 of the number show no line.
        QTest::newRow("tax identification number")
            << 2 << date + char(1) + bytesOf({'0', 0xFF, '0', '1', 0, '2'}) + QByteArray(7, '\0') + QByteArray(4, '\0')
            << 4
            << QStringList({"record 'Tax Identification Number' | Date | " + d, " | Counter | 1", " | TIN | 0012"});
        // 260 doesn't fit in one byte, so the row fails if only one of the counter's two bytes is
        // read.
        QTest::newRow("CMOS error") << 4 << date + le(260, 2) << 4
                                    << QStringList({"record 'CMOS Error' | Date | " + d, " | Counter | 260"});
        // The device has six groups but the payload holds four rates, so only four lines come out.
        // A rate is in hundredths of a percent, 1500 being 15.00. FFFF marks a group not in use,
        // which is different from a rate of 0.
        QTest::newRow("tax rates, four of six groups")
            << 5 << date + char(2) + le(1500, 2) + le(200, 2) + le(0xFFFF, 2) + le(0, 2) << 6
            << QStringList({"record 'Tax Rates Change' | Date | " + d, " | Counter | 2", " | Tax Rate   | 15.00",
                            " | Tax Rate 1 | 2.00", " | Tax Rate 2 | Not Used", " | Tax Rate 3 | 0.00"});
        QTest::newRow("annual service") << 14 << date + char(5) << 4
                                        << QStringList({"record 'Annual Service' | Date | " + d, " | Counter | 5"});
        // A missing counter keeps its line, with an empty value.
        QTest::newRow("annual service without its counter")
            << 14 << date << 4 << QStringList({"record 'Annual Service' | Date | " + d, " | Counter | "});
        QTest::newRow("no decoder for type 9") << 9 << date << 4 << QStringList("unrecognized record type | 9 | ");
    }
    void records()
    {
        QFETCH(int, type);
        QFETCH(QByteArray, payload);
        QFETCH(int, taxes);
        QFETCH(QStringList, shown);
        CFmHelperET parser(ethiopian(Country::Ethiopia, false, taxes));
        QCOMPARE(fmtest::shown(decode(parser, type, payload)), shown);
        // The rates also go into the parser's state: an unused group is held as -1, so that it can
        // be told from 0.00, and a group the payload doesn't reach reads 0.
        if (type == 5) {
            QCOMPARE(parser.state().taxRates()[size_t(2)], -1.0);
            QCOMPARE(parser.state().taxRates()[size_t(4)], 0.0);
        }
    }

    // The registration code is the device's from a sound record only; a
    // damaged one after it still finds the registration.
    void registration()
    {
        CFmHelperET parser(ethiopian());
        // The list of lines is null here: the state must be set even when nobody asks for the
        // text.
        parser.parseRecord(QByteArray(), initialRecord(1, "ET0001").toHex().toUpper(), nullptr, nullptr, 1, true, 0);
        // Its checksum counts as wrong, so ET0002 must not replace the number taken from the first
        // record.
        decode(parser, 1, initialRecord(2, "ET0002"), false);
        QVERIFY(parser.state().identityFound());
        QCOMPARE(parser.state().fdNumber(), QStringLiteral("ET0001"));
    }

    void dailyReport()
    {
        CFmHelperET parser(ethiopian());
        const FmReportLines lines = decode(parser, 3, zPayload(1));
        // All eight amounts once more in the value of a single line, each after a line break and a
        // tab. The captions are mixed: the first two of each half are words, the last two short
        // forms.
        const QString totals =
            QStringLiteral("\n\tNon Taxable Amount: 1.00\n\tTaxable Amount 1: 2.00\n\tTXBL2: 3.00\n\tTXBL3: 4.00"
                           "\n\tRefund Non Taxable Amount: 5.00\n\tRefund Taxable Amount 1: 6.00\n\tRFD TXBL2: "
                           "7.00\n\tRFD TXBL3: 8.00");
        // The amounts are stored in hundredths, so the defaults 100 to 800 show as 1.00 to 8.00.
        QCOMPARE(shown(lines),
                 QStringList({
                     "Daily 'Z' report 1 | Date | " + dateText(1, etDate),
                     " | Session Total Non Taxable Amount | 1.00",
                     " | Session Total Taxable Amount 1 / 2 / 3 | 2.00 / 3.00 / 4.00",
                     " | Session Total Refund Non Taxable Amount | 5.00",
                     " | Session Total Refund Taxable Amount 1 / 2 / 3 | 6.00 / 7.00 / 8.00",
                     " | Session Total | " + totals,
                     " | Fiscal Receipts | 12",
                     " | Refund Receipts | 3",
                     " | Non-Fiscal Receipts | 4",
                     " | ACCU FS | 987654",
                     " | DateTime of last fiscal receipt issued | " + dateText(1, etDate),
                     " | Session Reset | 1",
                 }));
        QCOMPARE(lines.first().tag2, 1);
        QCOMPARE(lines.first().date, QDateTime::fromSecsSinceEpoch(at(1), Qt::UTC));
    }

    void dailyReportFields_data()
    {
        QTest::addColumn<bool>("five");
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("value");
        // FFFFFFFFFF is 1099511627775, in hundredths 10995116277.75. Read as a signed number it
        // would be -0.01.
        QTest::newRow("an amount of five FF bytes is unsigned")
            << false << zPayload(date4(at(1)), 1, 4, {qint64(0xFFFFFFFFFF)}) << "Session Total Non Taxable Amount"
            << "10995116277.75";
        // The first 4 + 52 bytes reach up to the date of the last receipt: 2 for the number, 40
        // for the amounts, 10 for the counters. Four zero bytes then stand for the date, and they
        // show as a dash.
        QTest::newRow("no last receipt") << false
                                         << zPayload(date4(at(1)), 1, 4).left(4 + 52) + QByteArray(4, '\0') + char(1)
                                         << "DateTime of last fiscal receipt issued"
                                         << "-";
        // The payload ends after 62 bytes, just before the resets, so the line is there but empty.
        QTest::newRow("five-byte dates: no room for the resets")
            << true << zPayload(dateOf(1, true), 1, 5) << "Session Reset"
            << "";
        QTest::newRow("shorter than its date") << false << QByteArray(3, '\1') << "Fiscal Receipts"
                                               << "";
    }
    void dailyReportFields()
    {
        QFETCH(bool, five);
        QFETCH(QByteArray, payload);
        QFETCH(QString, label);
        QFETCH(QString, value);
        CFmHelperET parser(ethiopian(Country::Ethiopia, five));
        const FmReportLines lines = decode(parser, 3, payload);
        const QStringList all = labels(lines);
        // Checked before the lookup, because indexOf() gives -1 for a label that isn't there and
        // at() must not be called with that.
        QVERIFY2(all.contains(label), qPrintable(all.join('\n')));
        QCOMPARE(lines.at(all.indexOf(label)).value, value);
    }

    // An amount with a character that is no hex digit shows its bytes
    // reversed wherever the report shows it; the others stay numbers.
    void dailyReportAmountNotHex_data()
    {
        QTest::addColumn<int>("amount");
        QTest::addColumn<bool>("costaRican");
        // The two single amounts, 0 and 4, and places inside the joined lines: first and last of
        // the taxable ones, 1 and 3, and the last of the refunds, 7.
        for (int i : {0, 1, 3, 4, 7})
            for (bool cr : {false, true})
                QTest::newRow(qPrintable(QStringLiteral("amount %1%2").arg(i).arg(cr ? ", Costa Rican" : "")))
                    << i << cr;
    }
    void dailyReportAmountNotHex()
    {
        QFETCH(int, amount);
        QFETCH(bool, costaRican);
        QByteArray hex = zPayload(1).toHex().toUpper();
        // Two hex digits a byte, behind 4 bytes of date and 2 of number: amount 0 starts at digit
        // 12, amount 3 at digit 42. The X replaces the first digit of the amount's lowest byte.
        hex[2 * (4 + 2 + 5 * amount)] = 'X';
        QStringList texts;
        for (int i = 0; i < 8; ++i)
            texts << QString::number(i + 1) + QStringLiteral(".00");
        // The field's five pairs, last first.
        texts[amount].clear();
        // Amount 0 is 100, stored as 6400000000. With the X it is X400000000, and its pairs from
        // last to first give 00000000X4.
        for (int b = 4; b >= 0; --b)
            texts[amount] += QLatin1String(hex.mid(2 * (4 + 2 + 5 * amount + b), 2));
        // The fetched flag costaRican hides the function of that name, so the function is called
        // with "::".
        std::unique_ptr<CFmHelperET> parser(costaRican ? new CFmHelperCR(::costaRican())
                                                       : new CFmHelperET(ethiopian()));
        FmReportLines lines;
        // The hex text goes in directly, since an X can't come out of converting bytes to hex.
        parser->parseRecord(QByteArray(), hex, nullptr, &lines, 3, true, 0);
        const QStringList all = labels(lines);
        const auto value = [&](const QString &label) { return lines.at(all.indexOf(label)).value; };
        const QString prefix = costaRican ? QString() : QStringLiteral("Session Total ");
        QCOMPARE(value(prefix + (costaRican ? "NOTXBL" : "Non Taxable Amount")), texts[0]);
        QCOMPARE(value(prefix + (costaRican ? "TXBL 1 / 2 / 3" : "Taxable Amount 1 / 2 / 3")),
                 texts.mid(1, 3).join(" / "));
        QCOMPARE(value(prefix + (costaRican ? "RFD NOTXBL" : "Refund Non Taxable Amount")), texts[4]);
        QCOMPARE(value(prefix + (costaRican ? "RFD TXBL 1 / 2 / 3" : "Refund Taxable Amount 1 / 2 / 3")),
                 texts.mid(5, 3).join(" / "));
        // Only the Ethiopian report has the line that repeats all eight amounts, and the reversed
        // bytes must appear there too.
        if (!costaRican) {
            const char *const captions[] = {
                "Non Taxable Amount",        "Taxable Amount 1",        "TXBL2",     "TXBL3",
                "Refund Non Taxable Amount", "Refund Taxable Amount 1", "RFD TXBL2", "RFD TXBL3"};
            QString totals;
            for (int i = 0; i < 8; ++i)
                totals += QStringLiteral("\n\t") + captions[i] + QStringLiteral(": ") + texts[i];
            QCOMPARE(value("Session Total"), totals);
        }
    }

    void reportNumbers()
    {
        FmImageBuilder image;
        // The stored numbers leave out 3, yet the titles run from 1 to 4: the parser counts the
        // reports it meets and doesn't show the number in the payload.
        for (int n : {1, 2, 4, 5})
            image.record(3, zPayload(n, n));
        CFmHelperET parser(ethiopian());
        QCOMPARE(names(walk(parser, image)),
                 QStringList({"Daily 'Z' report 1", "Daily 'Z' report 2", "Daily 'Z' report 3", "Daily 'Z' report 4"}));
        // Without a list the count and the date still move.
        parser.parseRecord(QByteArray(), zPayload(9).toHex().toUpper(), nullptr, nullptr, 3, true, 0);
        // The fifth report stores the number 1, its default, but the count goes on from 4 to 5.
        QCOMPARE(parser.state().lastZNumber(), 5);
        QCOMPARE(parser.state().lastReportDate(), QDateTime::fromSecsSinceEpoch(at(9), Qt::UTC));
    }

    // The Costa Rican records: wider codes taken whole, and the daily
    // report's own lines.
    void costaRicanRecords_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<QStringList>("shown");
        const QByteArray date = date4(at(3));
        const QString d = dateText(3, etDate);
        // 15 bytes: no code line is expected, because the code is shown only when it is there in
        // full, as in the next row with 4 + 12 + 1 = 17.
        QTest::newRow("initial record of the table's length")
            << 1 << date + QByteArray(11, 'C') << QStringList("Initial Record | Date | " + d);
        QTest::newRow("initial record of its own longer length")
            << 1 << date + text("CR-0001", 12) + char(0)
            << QStringList({"Initial Record | Date | " + d, " | Machine Registration Code | CR-0001"});
        // Unlike the Ethiopian TIN, only the zero bytes are left out here: the dash stays, and the
        // byte FF shows as the Latin-1 character U+00FF.
        QTest::newRow("CED, zero bytes skipped, others kept")
            << 2 << date + char(1) + bytesOf({'3', 0, '-', '1', 0xFF, '2', 0, 0, 0, 0, 0, 0}) + QByteArray(6, '\0')
            << QStringList(
                   {"record 'Tax Identification Number' | Date | " + d, " | Counter | 1", " | CED | 3-1\u00FF2"});
        QTest::newRow("CMOS error of three bytes")
            << 4 << QByteArray(3, '\1') << QStringList("record 'CMOS Error' |  | ");
        QTest::newRow("tax rate of group 0")
            << 5 << date + char(2) + le(1300, 2)
            << QStringList({"record 'Tax Rates Change' | Date | " + d, " | Counter | 2", " | Tax Rate   | 13.00"});
        // Stored are 12, 3 and 4, fiscal, refund and non-fiscal, but the non-fiscal count is shown
        // before the refunds, so the lines read 12, 4, 3.
        QTest::newRow("daily report") << 3 << zPayload(3)
                                      << QStringList({"Daily 'Z' report 1 | Date | " + d, " | NOTXBL | 1.00",
                                                      " | TXBL 1 / 2 / 3 | 2.00 / 3.00 / 4.00", " | RFD NOTXBL | 5.00",
                                                      " | RFD TXBL 1 / 2 / 3 | 6.00 / 7.00 / 8.00",
                                                      " | ACCU FS | 987654", " | Last Fiscal Receipt Issued | " + d,
                                                      " | SESSION.FS | 12", " | SESSION.NF | 4", " | SESSION.RFD | 3",
                                                      " | SESSION RESET | 1"});
        // A report with no readable date isn't counted, so its title says 0. The four amount lines
        // are missing, and the others stay with empty values.
        QTest::newRow("daily report shorter than its date")
            << 3 << QByteArray(3, '\1')
            << QStringList({"Daily 'Z' report 0 |  | ", " | ACCU FS | ", " | Last Fiscal Receipt Issued | ",
                            " | SESSION.FS | ", " | SESSION.NF | ", " | SESSION.RFD | ", " | SESSION RESET | "});
        QTest::newRow("no decoder for type 9") << 9 << date << QStringList("unrecognized record type | 9 | ");
    }
    void costaRicanRecords()
    {
        QFETCH(int, type);
        QFETCH(QByteArray, payload);
        QFETCH(QStringList, shown);
        CFmHelperCR parser(costaRican());
        QCOMPARE(fmtest::shown(decode(parser, type, payload)), shown);
    }

    // The Costa Rican names, labels and walk messages go through its own
    // context; the Ethiopian ones stay as the device writes them.
    void costaRicanTextsTranslated()
    {
        Brackets brackets;
        QCoreApplication::installTranslator(&brackets);
        FmImageBuilder image;
        QByteArray wrongSum = record(4, cmosError(1, 7));
        wrongSum[8] = char(wrongSum.at(8) + 1);
        // One record with a wrong checksum, one sound, one of a type without a decoder, and three
        // loose bytes, so that names, labels and walk messages all occur in one walk.
        image.raw(wrongSum).record(4, cmosError(2, 8)).record(9, date4(at(3))).raw(QByteArray(3, '\x3F'));
        CFmHelperCR parser(costaRican());
        const QStringList lines = shown(walk(parser, image));
        CFmHelperET ethiopianParser(ethiopian());
        // The same image while the translator is still installed: the Ethiopian texts must come
        // out unchanged even then.
        const QStringList plain = shown(walk(ethiopianParser, image));
        // Taken out before the first comparison, since a failing QCOMPARE leaves the function at
        // once.
        QCoreApplication::removeTranslator(&brackets);
        // From the Ethiopian checksum message everything after its name is reused: the two
        // checksum values and the words around them are expected untranslated in both parsers.
        QCOMPARE(lines.mid(0, 3),
                 QStringList({"[record] '[CMOS Error]' | [Date] | " + dateText(1, etDate), " | [Counter] | 7",
                              "[Record With Wrong CRC] | " + plain.at(2).section(" | ", 1)}));
        QVERIFY2(lines.last().startsWith("[Unrecognized Data] | "), qPrintable(lines.join('\n')));
        QVERIFY(!plain.join('\n').contains('['));
    }
};

// Gives the tests a QCoreApplication without a GUI, which installTranslator() needs.
QTEST_GUILESS_MAIN(TestEthiopia)
#include "tst_ethiopia.moc"
