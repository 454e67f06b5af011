// The North Macedonian parser: the Z report's non-zero amounts, the mineral
// oils' quantity of three decimals, the counter pairs and totals, records
// named with their counter, and the device, fiscal-memory and tax numbers
// kept only from records whose checksum held.
#include "fmcountrytest.h"

#include "fiscalmemory/fmfieldreader.h"
#include "fiscalmemory/mk/fmhelpermk.h"

#include <QTest>

using namespace fmtest;

namespace {
// Amounts in hundredths (the mineral oils' quantity in thousandths), in
// record order: turnover A-D, Macedonian products A-D, refunds A-D, refunds
// of Macedonian products A-D, mineral oils' turnover and quantity.
QByteArray zPayload(int hours, int number, const QList<qint64> &amounts)
{
    // The layout is 7 bytes up to the amounts, 18 * 5 = 90 bytes of amounts, 15 of counters and 28
    // of totals, 140 in all. The sums over field sizes in the tests below rely on it.
    QByteArray p = date4(at(hours)) + le(quint64(number), 2) + char(0);
    for (int i = 0; i < 18; ++i)
        p += amount5(i < amounts.size() ? amounts.at(i) : 0);
    // Both counts of the report come first and both running totals after them, so the pair "5 /
    // 258" is put together from two separate places. The CMOS pair follows as one byte and two
    // bytes.
    p += le(5, 2) + le(1, 2) + le(258, 4) + le(7, 4) + char(0) + le(2, 2);
    // The totals are fixed and do not follow from the amounts passed in. The first has eight
    // bytes, the other four have five.
    p += le(123456, 8) + amount5(10000) + amount5(1750) + amount5(11750) + amount5(0);
    return p;
}

// Positions 0, 3, 5, 8, 16 and 17 are set, at least one in each block except the refunds of
// Macedonian products. The quantity 1000 is in thousandths and must show as 1.000, not as 10.00.
const QList<qint64> dayAmounts = {10000, 0, 0, 550, 0, 200, 0, 0, 1000, 0, 0, 0, 0, 0, 0, 0, 1234, 1000};
}

// Most tests decode single payloads with a fresh parser. Only the numbering of reports is checked
// by walking an image.
class TestMacedonia : public QObject
{
    Q_OBJECT

private slots:
    void zReport()
    {
        CFmHelperMK parser(device(Country::Macedonia));
        const QByteArray payload = zPayload(1, 1, dayAmounts);
        // Guards the helper's own layout: 140 bytes of payload and 3 more.
        QCOMPARE(payload.size() + 3, 143);
        const FmReportLines lines = decode(parser, 3, payload);
        QCOMPARE(shown(lines),
                 QStringList({"'Daily 'Z' report' 1 | Date | " + dateText(1), " | Total Turnover A | 100.00",
                              " | Total Turnover D | 5.50", " | Turnover Macedonian products B | 2.00",
                              " | Total Refund Turnover A | 10.00", " | Total Turnover of mineral oils | 12.34",
                              " | Total Amount of mineral oils | 1.000",
                              " | Fiscal Receipt Counter in report / Total Counter | 5 / 258",
                              " | Refund Receipt Counter in report / Total Counter | 1 / 7",
                              " | CMOS Counter in report / Total Counter | 0 / 2", " | Total Turnover | 1234.56",
                              " | Total Turnover in cash payment | 100.00", " | Total Turnover other payments | 17.50",
                              " | Total Turnover (rounded) | 117.50", " | Refund Total Turnover (rounded) | 0.00"}));
        QCOMPARE(lines.first().tag2, 1);
        QCOMPARE(lines.first().date, QDateTime::fromSecsSinceEpoch(at(1), Qt::UTC));
    }

    void zeroReportAndCutReport()
    {
        CFmHelperMK parser(device(Country::Macedonia));
        const QStringList zero = shown(decode(parser, 3, zPayload(1, 1, {})));
        // The heading, three counter pairs and five totals. Zero amounts of the groups disappear,
        // but zero totals and counters do not.
        QCOMPARE(zero.size(), 1 + 3 + 5);
        QCOMPARE(zero.at(1), QStringLiteral(" | Fiscal Receipt Counter in report / Total Counter | 5 / 258"));
        // Cut after the report's CMOS count: the pair shows it alone.
        const QByteArray cut = zPayload(2, 2, {}).left(4 + 2 + 1 + 90 + 12 + 1);
        // The record ends after 110 bytes, so the five totals are gone, while the CMOS pair keeps
        // its separator with nothing behind it.
        QCOMPARE(shown(decode(parser, 3, cut)).mid(1),
                 QStringList({" | Fiscal Receipt Counter in report / Total Counter | 5 / 258",
                              " | Refund Receipt Counter in report / Total Counter | 1 / 7",
                              " | CMOS Counter in report / Total Counter | 0 / "}));
    }

    // The day's total of eight bytes shows as hexToAmount reads the field:
    // signed hundredths, the bytes reversed past the largest or where they
    // are not hexadecimal.
    void totalTurnoverField_data()
    {
        QTest::addColumn<QString>("field");
        QTest::newRow("hundredths") << "40E2010000000000";
        QTest::newRow("lower case") << "40e2010000000000";
        // Least significant byte first this is 7F FF FF FF FF FF FF FF, the largest signed 64-bit
        // value; the next row, "top bit", is one past it.
        QTest::newRow("largest signed") << "FFFFFFFFFFFFFF7F";
        QTest::newRow("top bit") << "0000000000000080";
        QTest::newRow("erased") << "FFFFFFFFFFFFFFFF";
        // Such a field cannot come from toHex(), which is why the test edits the hexadecimal text
        // instead of the payload.
        QTest::newRow("not hexadecimal") << "40E20100000000XY";
    }
    void totalTurnoverField()
    {
        QFETCH(QString, field);
        QString hex = QString::fromLatin1(zPayload(1, 1, {}).toHex().toUpper());
        // The total starts after 7 + 90 + 15 = 112 bytes, which is character 224 at two digits a
        // byte.
        const int at = 2 * (4 + 2 + 1 + 90 + 15);
        // Confirms the offset before anything is replaced: 123456 is 0x01E240, stored as 40 E2 01
        // and five zero bytes. If the layout changes, the test stops here instead of overwriting
        // another field.
        QCOMPARE(hex.mid(at, 16), QStringLiteral("40E2010000000000"));
        hex.replace(at, 16, field);
        CFmHelperMK parser(device(Country::Macedonia));
        FmReportLines lines;
        parser.parseRecord(QByteArray(), hex.toLatin1(), nullptr, &lines, 3, true, 0);
        QString expected = field;
        // hexToAmount() rewrites the string in place. As the expected text comes from the same
        // function, the test checks that the report uses it on the right field, not what it
        // computes.
        FmFieldReader::hexToAmount(expected);
        const QStringList all = shown(lines);
        QVERIFY2(all.contains(" | Total Turnover | " + expected), qPrintable(all.join('\n')));
    }

    void reportsCountedInTheWalk()
    {
        FmImageBuilder image;
        // The stored numbers 5, 6 and 9 have a gap and do not start at 1, so they cannot be
        // mistaken for the count 1, 2, 3.
        for (int stored : {5, 6, 9})
            image.record(3, zPayload(stored, stored, dayAmounts));
        CFmHelperMK parser(device(Country::Macedonia));
        QCOMPARE(names(walk(parser, image)),
                 QStringList({"'Daily 'Z' report' 1", "'Daily 'Z' report' 2", "'Daily 'Z' report' 3"}));
    }

    void records_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<QStringList>("expected");
        const QString d = " | Date | " + dateText(1);
        const QByteArray date = date4(at(1));
        // The FD number loses its dash and slash, while the FM number keeps its space.
        QTest::newRow("initial record") << 1
                                        << date + text("AB-12/3", 11) + text("FM 7", 11)
                + char(0) << QStringList({"'Initial Record'" + d, " | FD Number | AB123", " | FM Number | FM 7"});
        // An empty ID code gets no line here, and the VAT text keeps its punctuation, unlike the
        // ID code of the next row.
        QTest::newRow("tax number without an ID code")
            << 2 << date + char(0) + text("", 13) + text("MK-40/3{", 15) + char(0)
            << QStringList({"'Tax Identification Number'" + d, " | VAT | MK-40/3{"});
        QTest::newRow("tax number, the ID code filtered")
            << 2 << date + char(0) + text("4030-99.", 13) + text("", 15) + char(0)
            << QStringList({"'Tax Identification Number'" + d, " | ID Code | 403099"});
        // The same two fields in a record of type 16 show even when empty.
        QTest::newRow("change of tax number, empty texts shown")
            << 16 << date + char(2) + text("", 13) + text("", 15)
            << QStringList({"'Change Tax Identification Number' 2" + d, " | ID Code | ", " | VAT | "});
        // The counter is part of the heading and has two bytes, 0A 00. When it is missing, as in
        // the next row, the heading still ends in its space.
        QTest::newRow("CMOS error") << 4 << date + bytesOf({0x0A, 0x00}) << QStringList("'CMOS Error' 10" + d);
        QTest::newRow("CMOS error without its counter") << 4 << date << QStringList("'CMOS Error' " + d);
        // Two bytes a rate, low byte first: 08 07 is 0x0708 = 1800, shown as 18.00, and 90 01 is
        // 400, shown as 4.00. FF FF means not used, whereas 0 is a real rate of 0.00.
        QTest::newRow("tax rates") << 5 << date + char(3) + bytesOf({0x08, 0x07, 0xFF, 0xFF, 0, 0, 0x90, 0x01})
                                   << QStringList({"'Tax Rates Change' 3" + d, " | Tax Rate А | 18.00",
                                                   " | Tax Rate Б | Not Used", " | Tax Rate В | 0.00",
                                                   " | Tax Rate Г | 4.00"});
        QTest::newRow("decimal point") << 6 << date + bytesOf({1, 0x0F})
                                       << QStringList(
                                              {"'Decimal Point Change' 1" + d, " | Decimal Point | Fixed position"});
        // The CID shows with its sixteen bytes reversed, in groups of four: the first byte 1A
        // comes last. The sixteen bytes of 0x33 after it must leave no line. The counters follow,
        // 2C 01 being 300.
        QTest::newRow("SD card change") << 17
                                        << date + char(4)
                + bytesOf({0x1A, 0x2B, 0x3C, 0x4D, 0x5E, 0x6F, 0x70, 0x81, 0x92, 0xA3, 0xB4, 0xC5, 0xD6, 0xE7, 0xF8,
                           0x09})
                + QByteArray(16, '\x33') + bytesOf({0x2C, 0x01}) + le(10000, 4) + le(12, 4)
                                        << QStringList({"'SD card CID ID Change' 4" + d,
                                                        " | CID | 09f8e7d6-c5b4a392-81706f5e-4d3c2b1a",
                                                        " | Z-Report Counter | 300",
                                                        " | Fiscal Receipt Total Counter | 10000",
                                                        " | Refund Receipt Total Counter | 12"});
        // The last text of the record is shown first, and the empty one gets no line.
        QTest::newRow("terminal data, the second text empty")
            << 18 << date + char(1) + text("CC1", 20) + text("", 20) + text("IMSI1", 15) + text("38970", 15)
            << QStringList({"'Terminal Data ID' 1" + d, " | MSISDN | 38970", " | CC ID | CC1", " | IMSI | IMSI1"});
        QTest::newRow("end of using the memory") << 19 << date << QStringList("'End of Using FM'" + d);
        QTest::newRow("no decoder for type 7") << 7 << date << QStringList("unrecognized record type | 7 | ");
    }
    void records()
    {
        QFETCH(int, type);
        QFETCH(QByteArray, payload);
        QFETCH(QStringList, expected);
        CFmHelperMK parser(device(Country::Macedonia));
        QCOMPARE(shown(decode(parser, type, payload)), expected);
    }

    // The device, fiscal-memory and tax numbers come only from records whose
    // checksum held; their lines are the same either way.
    void numbersNeedTheChecksum()
    {
        const QByteArray initial = date4(at(1)) + text("FD1", 11) + text("FM1", 11) + char(0);
        const QByteArray tax = date4(at(2)) + char(0) + text("ID1", 13) + text("VAT1", 15) + char(0);
        const QByteArray change = date4(at(3)) + char(1) + text("ID2", 13) + text("VAT2", 15);
        CFmHelperMK parser(device(Country::Macedonia));
        // Kept so that the same record with a good checksum can be compared line by line further
        // down.
        const FmReportLines wrong = decode(parser, 1, initial, false);
        decode(parser, 2, tax, false);
        decode(parser, 16, change, false);
        QVERIFY(parser.state().fdNumber().isEmpty());
        QVERIFY(parser.state().fmNumber().isEmpty());
        QVERIFY(parser.state().vatNumber().isEmpty());
        QVERIFY(!parser.state().identityFound());
        // The date of the tax record is taken even though its checksum failed, and the later
        // change record of type 16 does not replace it.
        QCOMPARE(parser.state().tinDateText(), dateText(2));
        // This comparison also decodes the sound record, and the checks after it depend on that.
        QCOMPARE(decode(parser, 1, initial, true), wrong);
        QCOMPARE(parser.state().fdNumber(), QStringLiteral("FD1"));
        QCOMPARE(parser.state().fmNumber(), QStringLiteral("FM1"));
        QVERIFY(parser.state().identityFound());
        decode(parser, 2, tax, true);
        // With both texts present, the tax number is the ID code and not the VAT text.
        QCOMPARE(parser.state().vatNumber(), QStringLiteral("ID1"));
        // A sound change record replaces the number already known.
        decode(parser, 16, change, true);
        QCOMPARE(parser.state().vatNumber(), QStringLiteral("ID2"));
    }
};

QTEST_GUILESS_MAIN(TestMacedonia)
#include "tst_macedonia.moc"
