// The Polish walk: the stored image restored (complement, the trailing copy of
// the second block cut), damaged records repaired or reported, the stop after
// 660 skipped positions, what is left in the caller's list, the failure of an
// image that cannot be restored, and progress and Stop over both passes.
#include "plfixture.h"

#include "fiscalmemory/fmparsers.h"
#include "fiscalmemory/fmwalker.h"

#include <QTest>

using namespace fmpl;

namespace {
FmReportLines walk(const QByteArray &stored, bool withRecords, const QByteArray *block = nullptr, int fromZ = 1,
                   int toZ = 9999)
{
    CFmHelperPL parser(polishDevice());
    parser.setReportCriteria(false, fromZ, toZ, nullptr, nullptr);
    QByteArray image = stored;
    FmReportLines lines;
    parser.parseImageEx(&image, block, &lines, withRecords);
    return lines;
}

// The record lines only: everything before the report's title.
FmReportLines recordLines(const FmReportLines &lines)
{
    FmReportLines out;
    for (const FmReportLine &l : lines) {
        if (l.recordName == QLatin1String("Periodical Report from FM"))
            break;
        out.append(l);
    }
    return out;
}

QString hex2(int byte)
{
    return QStringLiteral("%1").arg(byte & 0xFF, 2, 16, QLatin1Char('0')).toUpper();
}

class StopAt : public FmWalkProgress
{
public:
    explicit StopAt(int stopAt) : stopAt(stopAt) {}
    int intervalMs() const override { return 0; }
    bool walked(qint64 position, qint64 size) override
    {
        positions.append(position);
        total = size;
        return stopAt == 0 || positions.size() < stopAt;
    }
    int stopAt;
    QList<qint64> positions;
    qint64 total = 0;
};
}

class TestPolishWalk : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_clock.reset(new FixedClock); }
    void cleanup() { m_clock.reset(); }

private:
    std::unique_ptr<FixedClock> m_clock;

private slots:

    // An image that cannot be restored makes nothing, and says so.
    void imageThatCannotBeRestored_data()
    {
        QTest::addColumn<QByteArray>("image");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("35 characters") << QByteArray(35, 'F');
        QTest::newRow("not hexadecimal after the header") << QByteArray(32, '0') + "0102ZZ03";
    }
    void imageThatCannotBeRestored()
    {
        QFETCH(QByteArray, image);
        CFmHelperPL parser(polishDevice());
        parser.setReportCriteria(false, 1, 5, nullptr, nullptr);
        FmReportLines lines{FmReportLine("earlier", "", "")};
        QByteArray copy = image;
        QVERIFY(!parser.parseImageEx(&copy, nullptr, &lines, false));
        QCOMPARE(names(lines), QStringList({"earlier"}));
        QCOMPARE(copy, image);
        QVERIFY(!parser.walkFailure().isEmpty());
        QVERIFY(parser.state().taxRates().empty());
    }

    // Erased memory: every byte skipped, the walk gives up after 660
    // positions without a line of its own, and the report finds nothing.
    void erasedMemoryGivesTheEmptyReport()
    {
        FmImageBuilder image;
        image.fill(4000, '\0');
        CFmHelperPL parser(polishDevice());
        parser.setReportCriteria(false, 10, 20, nullptr, nullptr);
        QByteArray stored = fmpl::stored(image);
        QVERIFY(stored.endsWith("FFFFFFFF"));
        FmReportLines lines;
        QVERIFY(!parser.parseImageEx(&stored, nullptr, &lines, true));
        QVERIFY(parser.walkFailure().isEmpty());
        QCOMPARE(rows(lines),
                 QStringList({"Periodical Report from FM|Date|10-05-2021 09:30", "||Vat Number: ", "|10-05-2021|",
                              "||RAPORT FISKALNY", "||PERIODIC", "||",
                              "||No records found for the selected report numbers", "|0010|0020"}));
    }

    // Garbage after the records: the last line before the report names the type byte found.
    void stopAfter660SkipsNamesTheType()
    {
        FmImageBuilder image;
        image.record(4, cmosError(date(2021, 2, 1), 1)).fill(700, char(0x55));
        image.record(4, cmosError(date(2021, 2, 2), 2));
        const FmReportLines lines = recordLines(walk(stored(image), true));
        QCOMPARE(names(lines),
                 QStringList({"record 'CMOS Error'", "", "unrecognized record type: 85", "Unrecognized Data"}));
        QCOMPARE(lines.last().label, QStringLiteral("      19") + QByteArray(80, '5'));
    }

    void damagedRecords_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QStringList>("expected");

        const QByteArray vat = taxNumber(date(2021, 1, 4, 9, 5), 1, "5260250995");
        const QByteArray cmos = cmosError(date(2021, 2, 1), 7);
        const QByteArray cmosLine = "|Counter|7";
        {
            FmImageBuilder image;
            image.framed(1, 20, initial(date(2021, 1, 4, 9, 0), "ABC12345678"), 2); // sum over 22 bytes holds
            QTest::newRow("length byte 20 on a 22-byte record")
                << stored(image)
                << QStringList({"Initial Record|Date|04-01-2021 09:00", "|FD Number|ABC12345678", "|Version|1",
                                "Record With Wrong Length|Read: 20 Expected: 22|"});
        }
        {
            FmImageBuilder image;
            image.record(2, vat);
            QByteArray bytes = image.bytes;
            bytes[16] = char(16); // type byte 2 damaged into 16, a 7-byte type
            QTest::newRow("type byte damaged")
                << complemented(bytes).toHex().toUpper()
                << QStringList({"record 'Tax Identification Number'|Date|04-01-2021 09:05", "|Counter|1",
                                "|Vat Number|5260250995", "|Decimal Point|2",
                                "Record With Wrong Type|Read: 16 Expected: 2|"});
        }
        {
            FmImageBuilder image;
            image.record(4, cmos + QByteArray(1, '\x09')); // ten bytes by its own length byte
            image.record(4, cmos);
            QTest::newRow("own length that checks out")
                << stored(image)
                << QStringList({"record 'CMOS Error'|Date|01-02-2021 12:00", cmosLine,
                                "record 'CMOS Error'|Date|01-02-2021 12:00", cmosLine});
        }
        {
            FmImageBuilder image;
            image.framed(4, 9, cmos, 5).record(4, cmos);
            const quint8 sum = FmImageBuilder::sum(QByteArray("\x04\x09") + cmos);
            QTest::newRow("wrong checksum, sound successor")
                << stored(image)
                << QStringList(
                       {"record 'CMOS Error'|Date|01-02-2021 12:00", cmosLine,
                        QStringLiteral("Record With Wrong CRC|Read: %1 Calculated: %2|").arg(hex2(sum + 5), hex2(sum)),
                        "record 'CMOS Error'|Date|01-02-2021 12:00", cmosLine});
        }
        {
            // Records up to byte 0x3C, three stray bytes, a record at 0x40.
            FmImageBuilder image;
            image.record(1, initial(date(2021, 1, 4, 9, 0), "A1"));
            image.record(4, cmos).record(16, endOfUse(date(2021, 2, 2))).record(16, endOfUse(date(2021, 2, 3)));
            image.raw(QByteArray(3, '\0')).record(4, cmos);
            QVERIFY(image.size() == 0x40 + 9);
            QTest::newRow("three stray bytes before a record at 0x40")
                << stored(image)
                << QStringList({"Initial Record|Date|04-01-2021 09:00", "|FD Number|A1", "|Version|1",
                                "record 'CMOS Error'|Date|01-02-2021 12:00", cmosLine,
                                "record 'End of Using FM'|Date|02-02-2021 12:00",
                                "record 'End of Using FM'|Date|03-02-2021 12:00", "Unrecognized Data|      3d000000|",
                                "record 'CMOS Error'|Date|01-02-2021 12:00", cmosLine});
        }
        {
            // A damaged 22-byte header with only 16 bytes after it before a
            // sound record: too few for a record of 22 bytes (44 characters).
            FmImageBuilder image;
            image.raw(bytesOf({2, 22})).raw(QByteArray(14, '\0')).record(4, cmos);
            QTest::newRow("pending length counted in bytes")
                << stored(image)
                << QStringList({"Unrecognized Data|      10" + QByteArray("0216") + QByteArray(28, '0') + "|",
                                "record 'CMOS Error'|Date|01-02-2021 12:00", cmosLine});
        }
        {
            // "02 02" checks out as a record of two bytes; no record is that short.
            FmImageBuilder image;
            image.raw(bytesOf({2, 2})).record(4, cmos);
            QTest::newRow("length byte below 3")
                << stored(image)
                << QStringList(
                       {"Unrecognized Data|      100202|", "record 'CMOS Error'|Date|01-02-2021 12:00", cmosLine});
        }
    }
    void damagedRecords()
    {
        QFETCH(QByteArray, stored);
        QFETCH(QStringList, expected);
        QCOMPARE(rows(recordLines(walk(stored, true))), expected);
    }

    // The device read appends the second block; only a copy at the very end
    // is cut, by the block's own length.
    void trailingCopyOfTheSecondBlock_data()
    {
        QTest::addColumn<int>("blockBytes");
        QTest::addColumn<bool>("atTheEnd");
        QTest::addColumn<int>("copies");
        QTest::newRow("201 bytes at the end") << 201 << true << 0;
        QTest::newRow("329 bytes at the end") << 329 << true << 0;
        QTest::newRow("a copy before the last record") << 201 << false << 1;
    }
    void trailingCopyOfTheSecondBlock()
    {
        QFETCH(int, blockBytes);
        QFETCH(bool, atTheEnd);
        QFETCH(int, copies);
        // The block starts like a CMOS record: walked, it would show as one.
        FmImageBuilder blockRecords;
        blockRecords.record(4, cmosError(date(2021, 3, 3), 3));
        QByteArray block = blockRecords.bytes.mid(16);
        block.append(QByteArray(blockBytes - block.size(), '\0'));

        FmImageBuilder image;
        image.record(4, cmosError(date(2021, 2, 1), 3));
        if (atTheEnd) {
            image.raw(block);
        } else {
            image.raw(block).record(4, cmosError(date(2021, 2, 5), 4));
        }
        const QByteArray storedBlock = fmpl::storedBlock(block);
        QCOMPARE(storedBlock.size(), 2 * blockBytes);
        CFmHelperPL parser(polishDevice());
        parser.setReportCriteria(false, 1, 2, nullptr, nullptr);
        QByteArray stored = fmpl::stored(image);
        const qsizetype before = stored.size();
        FmReportLines lines;
        parser.parseImageEx(&stored, &storedBlock, &lines, true);
        QCOMPARE(stored.size(), atTheEnd ? before - storedBlock.size() : before);
        QCOMPARE(rows(lines).count(QStringLiteral("record 'CMOS Error'|Date|03-03-2021 12:00")), copies);
    }

    // With the report alone, the caller's earlier lines go too; with the
    // records, the report follows them.
    void whatStaysInTheList()
    {
        FmImageBuilder image;
        opening(image);
        CFmHelperPL alone(polishDevice());
        alone.setReportCriteria(false, 1, 1, nullptr, nullptr);
        QByteArray a = stored(image);
        FmReportLines reportOnly{FmReportLine("earlier", "", "")};
        QVERIFY(alone.parseImageEx(&a, nullptr, &reportOnly, false));
        QCOMPARE(reportOnly.first().recordName, QStringLiteral("Periodical Report from FM"));

        CFmHelperPL both(polishDevice());
        both.setReportCriteria(false, 1, 1, nullptr, nullptr);
        QByteArray b = stored(image);
        FmReportLines withRecords{FmReportLine("earlier", "", "")};
        QVERIFY(both.parseImageEx(&b, nullptr, &withRecords, true));
        QCOMPARE(withRecords.first().recordName, QStringLiteral("earlier"));
        QCOMPARE(withRecords.at(1).recordName, QStringLiteral("Initial Record"));
        QCOMPARE(withRecords.mid(withRecords.size() - reportOnly.size()), reportOnly);
        QCOMPARE(both.state().fdNumber(), QStringLiteral("ABC12345678"));
    }

    // The dialogs reach the parser through the country table, and its walk
    // leaves their image as it was.
    void parserOfPoland()
    {
        FmImageBuilder image;
        opening(image);
        const std::unique_ptr<CFmHelper> parser = fmParserFor(polishDevice());
        auto *polish = dynamic_cast<CFmHelperPL *>(parser.get());
        QVERIFY(polish);
        polish->setReportCriteria(true, 1, 1, nullptr, nullptr);
        const QByteArray storedImage = stored(image);
        FmReportLines lines;
        QVERIFY(parser->parseImage(storedImage, nullptr, &lines, 0));
        QCOMPARE(storedImage, stored(image));
        QCOMPARE(lines.first().recordName, QStringLiteral("Periodical Report from FM"));
        QVERIFY(!parser->parseImage(storedImage, nullptr, nullptr, 0));
    }

    // Progress runs over both passes as one, and a Stop ends the whole
    // walk without a report: part of a period would give wrong figures.
    void progressAndStop_data()
    {
        QTest::addColumn<int>("stopAt");
        QTest::newRow("walked to the end") << 0;
        QTest::newRow("stopped in the pre-scan") << 2;
        QTest::newRow("stopped in the walk") << 0x7FFF; // set below: a report into the second pass
    }
    void progressAndStop()
    {
        QFETCH(int, stopAt);
        FmImageBuilder image;
        opening(image);
        for (int z = 1; z <= 3000; ++z) {
            Daily day;
            day.number = z;
            image.record(3, day.payload()).record(15, afterDaily(day.when, z));
        }
        const QByteArray storedImage = stored(image);
        const qint64 size = storedImage.size();
        if (stopAt == 0x7FFF) {
            StopAt count(0);
            CFmHelperPL parser(polishDevice());
            QByteArray copy = storedImage;
            FmReportLines lines;
            parser.setReportCriteria(false, 1, 5, nullptr, nullptr);
            parser.parseImageEx(&copy, nullptr, &lines, false, &count);
            stopAt = int(count.positions.size()) - 2;
            QVERIFY(count.positions.at(stopAt - 1) > size);
        }
        StopAt progress(stopAt);
        CFmHelperPL parser(polishDevice());
        parser.setReportCriteria(false, 1, 5, nullptr, nullptr);
        QByteArray copy = storedImage;
        FmReportLines lines;
        parser.parseImageEx(&copy, nullptr, &lines, false, &progress);
        QCOMPARE(progress.total, 2 * size);
        for (int i = 1; i < progress.positions.size(); ++i)
            QVERIFY(progress.positions.at(i) >= progress.positions.at(i - 1));
        QCOMPARE(parser.walkStopped(), stopAt != 0);
        if (stopAt == 0) {
            QCOMPARE(progress.positions.last(), 2 * size);
            QCOMPARE(lines.first().recordName, QStringLiteral("Periodical Report from FM"));
            QCOMPARE(valueOf(lines, "Sale Receipts"), QStringLiteral("0"));
        } else {
            QVERIFY(lines.isEmpty());
        }
        QVERIFY(parser.state().taxRates().empty());
        QVERIFY(!parser.stats().periodLines);
    }

    // Reports 1 to 500 in sequence, criterion 10 to 20: the pre-scan finds
    // 20, the walk accounts 10 to 20 with the count back at 0.
    void prescanFindsTheEndOfTheRange()
    {
        FmImageBuilder image;
        opening(image);
        for (int z = 1; z <= 500; ++z) {
            Daily day;
            day.number = z;
            day.when = date(QDateTime(QDate(2020, 1, 1), QTime(21, 0), Qt::UTC).addDays(z));
            day.receipts = quint32(z);
            image.record(3, day.payload()).record(15, afterDaily(day.when, z));
        }
        CFmHelperPL parser(polishDevice());
        parser.setReportCriteria(false, 10, 20, nullptr, nullptr);
        QByteArray restored = stored(image);
        QVERIFY(CFmHelper::complementBody(restored));
        QVERIFY(parser.prescanImage(&restored));
        QCOMPARE(parser.stats().lastZInRange, 20);
        QCOMPARE(parser.state().lastZNumber(), 0);

        CFmHelperPL walker(polishDevice());
        walker.setReportCriteria(false, 10, 20, nullptr, nullptr);
        QByteArray image2 = stored(image);
        FmReportLines lines;
        walker.parseImageEx(&image2, nullptr, &lines, false);
        const QStringList r = rows(lines);
        QVERIFY(indexOf(r, "|0010|0020") > 0);
        QCOMPARE(lastValueOf(lines, "Sale Receipts"), QString::number((10 + 20) * 11 / 2));
    }
};

QTEST_GUILESS_MAIN(TestPolishWalk)
#include "tst_walk_pl.moc"
