// The Polish record decoders one record at a time: their lines, the parser
// state they keep and the lines they park for the periodic report.
#include "plfixture.h"

#include <QTest>

using namespace fmpl;

namespace {
// Records reach the parser as upper-case hex text, two characters a byte, so byte n of a payload
// starts at character 2 * n. dailyFieldsThatAreNotHex() relies on that when it edits single
// fields.
QByteArray hexOf(const QByteArray &bytes)
{
    return bytes.toHex().toUpper();
}

// A parser as the walk leaves it for its decoders: rates, lists and groups exist.
struct Walking
{
    // The second block is given as raw bytes and handed on as hex text; left out, it is empty.
    // Only cmosError() needs its content.
    explicit Walking(const QByteArray &secondBlock = QByteArray())
    {
        // The decoders append to these lists and the tests dereference them. A fresh
        // FmPeriodStatsPL holds null pointers there, so createLists() has to come before the first
        // decode().
        FmParserTestAccess::stats(parser).createLists();
        FmParserTestAccess::stats(parser).createTaxGroups(7);
        // The 7 is the number of groups A to G and must match createTaxGroups() above.
        FmParserTestAccess::state(parser).beginWalk(hexOf(secondBlock), 7);
    }
    // Decodes one record and returns its own lines alone. The parser lives on in the struct, so a
    // second call meets the state, the parked lines and the flags left by the first.
    FmReportLines decode(int type, const QByteArray &payload, bool checksumOk = true)
    {
        FmReportLines lines;
        // The text starts non-empty and is dropped on return; what becomes of a caller's text is
        // checked in otherRecords().
        QString text = QStringLiteral("left over");
        parser.parseRecordEx(hexOf(payload), &text, &lines, type, checksumOk);
        return lines;
    }
    CFmHelperPL parser{polishDevice()};
};

// Sixteen consecutive values, so that each byte shows where it ended up. From cid(0), bytes 00 to
// 0F, the listing makes 0f0e0d0c-0b0a0908-07060504-03020100: last byte first, in groups of four.
QByteArray cid(int first)
{
    QByteArray b;
    for (int i = 0; i < 16; ++i)
        b.append(char(first + i));
    return b;
}
}

// Qt Test runs a slot once for each row of the table its _data() slot fills, or once if it has
// none. Every slot here builds a Walking of its own, so no parser state passes from one test or
// row to the next.
class TestPolishRecords : public QObject
{
    Q_OBJECT

private slots:
    // The checksum decides what the parser keeps, not what it shows: both rows expect the same
    // lines, but with a wrong checksum the FD number stays empty and the identity counts as not
    // found.
    void initialRecord_data()
    {
        QTest::addColumn<bool>("checksumOk");
        QTest::addColumn<QString>("fdNumber");
        QTest::newRow("sound") << true << "ABC12345678";
        QTest::newRow("from passed-over bytes with a wrong checksum") << false << "";
    }
    void initialRecord()
    {
        QFETCH(bool, checksumOk);
        QFETCH(QString, fdNumber);
        Walking w;
        // The number goes in with a hyphen and comes out without it, in the line as well as in the
        // state.
        const FmReportLines lines = w.decode(1, initial(date(2021, 1, 4, 9, 0), "ABC-12345678"), checksumOk);
        QCOMPARE(rows(lines),
                 QStringList({"Initial Record|Date|04-01-2021 09:00", "|FD Number|ABC12345678", "|Version|1"}));
        QCOMPARE(w.parser.state().fdNumber(), fdNumber);
        QCOMPARE(w.parser.state().identityFound(), checksumOk);
        // The date is kept whatever the checksum said, unlike the number.
        QCOMPARE(w.parser.state().initialRecordDate(), QDateTime(QDate(2021, 1, 4), QTime(9, 0), Qt::UTC));
        // A date and one byte more: the byte is the version.
        QCOMPARE(rows(w.decode(1, date(2021, 1, 4) + QByteArray(1, '\x07'))),
                 QStringList({"Initial Record|Date|04-01-2021 12:00", "|Version|7"}));
        // Shorter than the date: the name alone, and the one byte that fits is read where the date was.
        QCOMPARE(rows(w.decode(1, QByteArray(3, '\x02'))), QStringList({"Initial Record||", "|Version|2"}));
    }

    // A counter above 1 means the number was changed, so a "Change Vat Number" line is parked
    // ahead of the FISKALNA line, with the counter in two digits. The point is shown as 7 or
    // "Fixed position", but of these rows only the 2 alters the decimals.
    void taxNumber_data()
    {
        QTest::addColumn<int>("counter");
        QTest::addColumn<int>("point");
        QTest::addColumn<QString>("pointText");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QStringList>("parked");
        QTest::newRow("first, 2 decimals") << 1 << 2 << "2" << 2 << QStringList({"|FISKALNA|04-01-2021 09:05"});
        QTest::newRow("third, fixed point")
            << 3 << 15 << "Fixed position" << 3 << QStringList({"|Change Vat Number|03", "|FISKALNA|04-01-2021 09:05"});
        QTest::newRow("a point of 7 changes nothing")
            << 2 << 7 << "7" << 3 << QStringList({"|Change Vat Number|02", "|FISKALNA|04-01-2021 09:05"});
    }
    void taxNumber()
    {
        QFETCH(int, counter);
        QFETCH(int, point);
        QFETCH(QString, pointText);
        QFETCH(int, decimals);
        QFETCH(QStringList, parked);
        Walking w;
        // Three decimals to start with, so that a record that leaves them alone (3) can be told
        // from one that sets them (2).
        FmParserTestAccess::state(w.parser).setDecimals(3);
        // The slot has the same name as the record builder and hides it inside the class, hence
        // the fmpl:: here and in the other slots named after their record.
        const FmReportLines lines = w.decode(2, fmpl::taxNumber(date(2021, 1, 4, 9, 5), counter, "5260250995", point));
        QCOMPARE(rows(lines),
                 QStringList({"record 'Tax Identification Number'|Date|04-01-2021 09:05",
                              QStringLiteral("|Counter|%1").arg(counter), "|Vat Number|5260250995",
                              "|Decimal Point|" + pointText}));
        QCOMPARE(int(w.parser.state().decimals()), decimals);
        QCOMPARE(w.parser.state().vatNumber(), QStringLiteral("5260250995"));
        QCOMPARE(rows(*w.parser.stats().vatChangeLines), parked);
    }

    // A reset number whose byte in the second block is FF cleared the day: "*Z".
    void cmosError_data()
    {
        // Resets count from 1 and the block's bytes from 0: reset 3 looks at byte 2, which is FF,
        // and gets "*Z"; reset 2 looks at byte 1, which is 00, and gets " Z". Reset 0 has no byte
        // before the first and reset 9 lies past the four bytes, so both stay unmarked.
        QTest::addColumn<int>("number");
        QTest::addColumn<QStringList>("parked");
        QTest::newRow("reset 3, marked") << 3 << QStringList({"|CMOS Error|0003", "|01-02-2021 12:00*Z|"});
        QTest::newRow("reset 2, not marked") << 2 << QStringList({"|CMOS Error|0002", "|01-02-2021 12:00 Z|"});
        QTest::newRow("reset 0") << 0 << QStringList({"|CMOS Error|0000", "|01-02-2021 12:00 Z|"});
        QTest::newRow("beyond the block") << 9 << QStringList({"|CMOS Error|0009", "|01-02-2021 12:00 Z|"});
    }
    void cmosError()
    {
        QFETCH(int, number);
        QFETCH(QStringList, parked);
        Walking w(bytesOf({0x00, 0x00, 0xFF, 0x00}));
        const FmReportLines lines = w.decode(4, fmpl::cmosError(date(2021, 2, 1), number));
        // The listing gives the counter as it is, while the parked line pads it to four digits.
        QCOMPARE(rows(lines),
                 QStringList({"record 'CMOS Error'|Date|01-02-2021 12:00", QStringLiteral("|Counter|%1").arg(number)}));
        QCOMPARE(rows(*w.parser.stats().cmosErrorLines), parked);
    }

    // Ten resets counted by the pre-scan: the first CMOS error of the walk says so, once.
    void cmosLimit_data()
    {
        // Nine and ten stand on either side of the limit, which ten already reaches.
        QTest::addColumn<int>("counted");
        QTest::addColumn<int>("limitLines");
        QTest::newRow("nine") << 9 << 0;
        QTest::newRow("ten") << 10 << 1;
    }
    void cmosLimit()
    {
        QFETCH(int, counted);
        QFETCH(int, limitLines);
        Walking w;
        // The count is set by hand because no pre-scan runs here.
        FmParserTestAccess::stats(w.parser).cmosResetCount = counted;
        // Two errors in a row: the second must not park the limit line again.
        w.decode(4, fmpl::cmosError(date(2021, 2, 1), 1));
        w.decode(4, fmpl::cmosError(date(2021, 2, 2), 2));
        QCOMPARE(w.parser.stats().cmosLimitLines->size(), limitLines);
        if (limitLines)
            QCOMPARE(w.parser.stats().cmosLimitLines->first().label, QStringLiteral("LIMIT EXCEEDED CMOS RESETS"));
        // Decoding leaves the count as the pre-scan made it. If the walk counted too, nine would
        // become eleven after these two records and the limit would be reported wrongly.
        QCOMPARE(w.parser.stats().cmosResetCount, counted);
    }

    void rateChange()
    {
        // Rates are stored in hundredths of a percent, so 2300 is 23.00. FFFE marks an exempt
        // group and is kept as -2, FFFF an unused one and is kept as -1; a stored 0 is a real rate
        // of 0.00.
        Walking w;
        QCOMPARE(rows(w.decode(5, rates(date(2021, 1, 4), 1, {2300, 800, 500, 0, 0xFFFE, 0xFFFF, 0xFFFF}))),
                 QStringList({"record 'Tax Rates Change'|Date|04-01-2021 12:00", "|Counter|1", "|Tax Rate A|23.00",
                              "|Tax Rate B|8.00", "|Tax Rate C|5.00", "|Tax Rate D|0.00", "|Tax Rate E|Free Value",
                              "|Tax Rate F|Not Used", "|Tax Rate G|Not Used"}));
        QCOMPARE(w.parser.state().taxRates()[size_t(4)], -2.0);
        QCOMPARE(w.parser.state().taxRates()[size_t(5)], -1.0);
        for (const FmTaxGroupStatsPL &g : w.parser.stats().taxGroups)
            QVERIFY(!g.rateChanged); // the first table changes nothing

        // The second table: only real rates that differ are changes.
        w.decode(5, rates(date(2021, 6, 1), 2, {2300, 700, 0xFFFF, 0, 0xFFFE, 500, 0xFFFF}));
        // B goes from 8.00 to 7.00 and is the one change. C drops from 5.00 to unused and F rises
        // from unused to 5.00, but a side without a real rate makes no change; A, D, E and G stay
        // as they were.
        QList<bool> changed;
        for (const FmTaxGroupStatsPL &g : w.parser.stats().taxGroups)
            changed.append(g.rateChanged);
        QCOMPARE(changed, QList<bool>({false, true, false, false, false, false, false}));
        // The exempt group comes after the others and not in letter order, so E stands below G.
        QCOMPARE(rows(*w.parser.stats().currentRateLines),
                 QStringList({"|PTU A|23.00%", "|PTU B|7.00%", "|PTU C|-----", "|PTU D|0.00%", "|PTU F|5.00%",
                              "|PTU G|-----", "|    E|SP.ZW."}));
        const QStringList history = rows(*w.parser.stats().rateHistoryLines);
        // Each table takes eight lines, its date and seven groups, with an empty line between the
        // two tables: the second date is therefore at index 9.
        QCOMPARE(history.size(), 2 * 8 + 1);
        QCOMPARE(history.at(0), QStringLiteral("| |04-01-2021 12:00"));
        QCOMPARE(history.at(8), QStringLiteral("||"));
        QCOMPARE(history.at(9), QStringLiteral("| |01-06-2021 13:00")); // summer time shows an hour later
    }

    // The record after a daily report: two blocks for the period and the
    // FD number; after the last report of the range the period ends.
    void afterDailyReport()
    {
        // The range ends at report 4 and the last report seen is also 4, so this record closes the
        // period. Both conditions are set by hand, as no daily report was decoded.
        Walking w;
        FmParserTestAccess::state(w.parser).setFdNumber(QStringLiteral("ABC12345678"));
        FmParserTestAccess::stats(w.parser).inRange = true;
        FmParserTestAccess::stats(w.parser).lastZInRange = 4;
        FmParserTestAccess::state(w.parser).setLastZNumber(4);
        const FmReportLines lines = w.decode(15, afterDaily(date(2021, 3, 1, 21, 5), 4, '\xAB', '\xCD'));
        const QString first = "#" + QStringLiteral("AB").repeated(20) + "#";
        const QString second = "#" + QStringLiteral("CD").repeated(20) + "#";
        QCOMPARE(rows(lines), QStringList({"||" + first, "|   |ABC12345678", "||" + second}));
        // The FD number between the blocks belongs to the listing alone; the periodic report gets
        // just the two blocks.
        QCOMPARE(rows(*w.parser.stats().periodLines), QStringList({"||" + first, "||" + second}));
        // The period is over through pastEnd, while inRange stays set.
        QVERIFY(w.parser.stats().inRange);
        QVERIFY(w.parser.stats().pastEnd);
        QCOMPARE(w.parser.state().lastReportDate(), QDateTime(QDate(2021, 3, 1), QTime(21, 5), Qt::UTC));
    }

    // A daily report whose fields are not hexadecimal (as a record taken on
    // its successor's word may be) shows them as the field decoders give
    // them back and counts them as nothing; its sound fields count.
    void dailyFieldsThatAreNotHex()
    {
        Walking w;
        // A range by numbers, so that the day's sound figures have a period to be summed into.
        w.parser.setReportCriteria(false, 1, 10, nullptr, nullptr);
        Daily day;
        day.receipts = 5;
        day.voids = 2;
        day.totalTax = 1234;
        // The fields are spoiled in the hex text, since no byte value could yield a character that
        // is not a hex digit. A replacement has to keep the field's length, or the fields behind
        // it would move.
        QByteArray hex = hexOf(day.payload());
        // Bytes 98 (total tax, 8 bytes) and 114 (receipts, 4 bytes); the CMOS count last.
        hex.replace(2 * 98, 16, "00000000000000XY");
        hex.replace(2 * 114, 8, "ZZ000000");
        // The CMOS count is the payload's last byte, thus the last two characters.
        hex.replace(hex.size() - 2, 2, "Q1");
        FmReportLines lines;
        w.parser.parseRecordEx(hex, nullptr, &lines, 3, true);
        // Numbers are stored low byte first and the text is turned round byte by byte: "ZZ000000"
        // comes back as "000000ZZ".
        QCOMPARE(valueOf(lines, "Sale Receipts"), QStringLiteral("000000ZZ"));
        // The label occurs twice, for the day and under the cumulative heading. The spoiled field
        // is the cumulative total, which comes last.
        QCOMPARE(lastValueOf(lines, "Total Tax Groups (PTU)"), QStringLiteral("XY00000000000000"));
        QCOMPARE(valueOf(lines, "CMOS Counter"), QStringLiteral("Q1"));
        QCOMPARE(valueOf(lines, "Void Count"), QStringLiteral("2"));
        QCOMPARE(w.parser.stats().saleReceipts, 0);
        // The void count next to the spoiled fields is still summed, so one bad field does not
        // discard the whole report.
        QCOMPARE(w.parser.stats().voidCount, 2);
        QCOMPARE(w.parser.stats().cmosCounter, 0);
    }

    void endOfUse()
    {
        Walking w;
        QCOMPARE(rows(w.decode(16, fmpl::endOfUse(date(2021, 2, 1)))),
                 QStringList({"record 'End of Using FM'|Date|01-02-2021 12:00"}));
        // A second end record changes nothing: the closing lines stay single and keep the first
        // record's date.
        w.decode(16, fmpl::endOfUse(date(2021, 2, 2)));
        QVERIFY(w.parser.stats().memoryClosed);
        QCOMPARE(rows(*w.parser.stats().endRecordsLines),
                 QStringList({"||", "|END RECORDS FM|01-02-2021 12:00", "||"}));
    }

    // The status is shown in hex with its meaning, and its second hex digit is the reason for
    // closing: 0x83 gives 3, 0x21 gives 1. A new card (0x11) parks no closing block. With a first
    // number of 0 or FFFF the block shows "---" at both ends, even though the last number is
    // 65534.
    void cardChange_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("firstZ");
        QTest::addColumn<QString>("statusText");
        QTest::addColumn<QStringList>("closing");
        const QString id = "0f0e0d0c-0b0a0908-07060504-03020100";
        const QString block = "#" + QStringLiteral("33").repeated(20) + "#";
        QTest::newRow("new and full: no closing block") << 0x11 << 300 << "0x11(new full)" << QStringList();
        QTest::newRow("closed, forced") << 0x83 << 300 << "0x83(closed forced close)"
                                        << QStringList({"|# 05: " + id + "|", "|CLOSED|", "|REASON FOR CLOSING|3",
                                                        "|OD RAPORTU|300 / 01-02-2021 21:00",
                                                        "|DO RAPORTU|65534 / 28-02-2021 21:00", "||" + block});
        QTest::newRow("status 0, no first number")
            << 0x00 << 0 << "0x00"
            << QStringList({"|# 05: " + id + "|", "|CLOSED|", "|REASON FOR CLOSING|0", "|OD RAPORTU|---",
                            "|DO RAPORTU|---", "||" + block});
        QTest::newRow("exist and full, erased first number")
            << 0x21 << 0xFFFF << "0x21(exist full)"
            << QStringList({"|# 05: " + id + "|", "|CLOSED|", "|REASON FOR CLOSING|1", "|OD RAPORTU|---",
                            "|DO RAPORTU|---", "||" + block});
    }
    void cardChange()
    {
        QFETCH(int, status);
        QFETCH(int, firstZ);
        QFETCH(QString, statusText);
        QFETCH(QStringList, closing);
        Walking w;
        const FmReportLines lines = w.decode(17,
                                             fmpl::cardChange(date(2021, 3, 1), 5, cid(0), status, firstZ, 65534,
                                                              date(2021, 2, 1, 21, 0), date(2021, 2, 28, 21, 0)));
        // Six lines are compared in two steps; those behind them are left unchecked. The numbers
        // 300 and 65534 do not fit in one byte, so a decoder that read just one would show here.
        QCOMPARE(rows(lines).mid(0, 4),
                 QStringList({"record 'SD card CID ID Change'|Date|01-03-2021 12:00", "|Counter|5",
                              "|CID|0f0e0d0c-0b0a0908-07060504-03020100", "|Status|" + statusText}));
        // Report numbers are whole two-byte numbers.
        QCOMPARE(rows(lines).mid(4, 2),
                 QStringList({QStringLiteral("|Daily 'Z' report First Number|%1").arg(firstZ),
                              "|Daily 'Z' report Last Number|65534"}));
        QCOMPARE(rows(*w.parser.stats().cardCloseLines), closing);
    }

    // The counter tells a first setting of the currency (0) from a change (1 and up). Only a
    // change restarts the cumulative tax, and it does so after the period's end too, though it
    // then parks no lines.
    void currencyChange_data()
    {
        QTest::addColumn<int>("counter");
        QTest::addColumn<bool>("pastEnd");
        QTest::addColumn<QStringList>("changes");
        QTest::addColumn<bool>("restarted");
        QTest::newRow("counter 0: the currency only")
            << 0 << false << QStringList({"|01-01-2021 12:00|", "|Currency Name|PLN"}) << false;
        QTest::newRow("a change: totals and a restart")
            << 1 << false << QStringList({"||", "|Change Currency|01", "|01-01-2021 12:00|", "|Currency Name|PLN"})
            << true;
        QTest::newRow("after the period") << 1 << true << QStringList() << true;
    }
    void currencyChange()
    {
        QFETCH(int, counter);
        QFETCH(bool, pastEnd);
        QFETCH(QStringList, changes);
        QFETCH(bool, restarted);
        Walking w;
        FmPeriodStatsPL &stats = FmParserTestAccess::stats(w.parser);
        // The state as two reports would leave it: a block of reports 1 to 2, net 300.00 in group
        // A and a cumulative tax of 69.00.
        stats.pastEnd = pastEnd;
        stats.taxGroups[0].previousCumulativeTax = 69;
        stats.taxGroups[0].netTurnover = 300;
        stats.blockFirstZ = 1;
        stats.blockLastZ = 2;
        QCOMPARE(rows(w.decode(21, currency(date(2021, 1, 1), counter, "PLN"))),
                 QStringList({"record 'Change Currency'|Date|01-01-2021 12:00",
                              QStringLiteral("|Counter|%1").arg(counter), "|Name|PLN"}));
        QCOMPARE(w.parser.state().currencyName(), QStringLiteral("PLN"));
        QCOMPARE(rows(*stats.currencyChangeLines), changes);
        // The device starts its cumulative tax again at a change. If the 69.00 stayed, the next
        // day's tax would be taken as a difference from a sum that no longer counts.
        QCOMPARE(stats.taxGroups[0].previousCumulativeTax, restarted ? 0.0 : 69.0);
        const bool totals = counter > 0 && !pastEnd;
        QCOMPARE(stats.preChangeTotalsLines->isEmpty(), !totals);
        if (totals) {
            // The totals are built before the block is cleared, so they still show 300.00.
            // Afterwards the block has no last number and the turnover is -1, which stands for "no
            // data" and not for an amount.
            QCOMPARE(valueOf(*stats.preChangeTotalsLines, "Turnover Tax Group1A"), QStringLiteral("300.00"));
            QCOMPARE(stats.blockLastZ, 0);
            QCOMPARE(stats.taxGroups[0].netTurnover, -1.0);
            QCOMPARE(rows(*stats.currentCurrencyLines), QStringList({"|01-01-2021 12:00|", "|Currency Name|PLN"}));
        }
        // Too short for its name: the name stays.
        w.decode(21, date(2021, 1, 2) + QByteArray(1, '\x01'));
        QCOMPARE(w.parser.state().currencyName(), QStringLiteral("PLN"));
    }

    void otherRecords()
    {
        Walking w;
        QCOMPARE(
            rows(w.decode(19, softwareChange(date(2021, 2, 1), '\x0A'))),
            QStringList({"record 'SW Change'|Date|01-02-2021 12:00", "||#" + QStringLiteral("0A").repeated(20) + "#"}));
        // Set beforehand, so that the false below can only come from the unrecognized record.
        FmParserTestAccess::stats(w.parser).inRange = true;
        QCOMPARE(rows(w.decode(8, QByteArray(4, '\0'))), QStringList({"unrecognized record type|8|"}));
        QVERIFY(!w.parser.stats().inRange);
        // Without a device nothing happens, not even the text is cleared.
        CFmHelperPL none(FmDeviceFacts{});
        // The same call as a good one except for the empty device facts. Lines and text must both
        // come back as they were given.
        FmReportLines lines;
        QString text = QStringLiteral("kept");
        none.parseRecordEx(hexOf(date(2021, 2, 1)), &text, &lines, 19, true);
        QVERIFY(lines.isEmpty());
        QCOMPARE(text, QStringLiteral("kept"));
    }
};

// No test here needs a window, so a QCoreApplication is enough. The class with Q_OBJECT sits in a
// .cpp file, which is why the .moc file is included after it.
QTEST_GUILESS_MAIN(TestPolishRecords)
#include "tst_records_pl.moc"
