// Reading the fiscal memory from the emulated device through the real link.
#include "../bgtest.h"
#include "fmdevicefixture.h"
#include "testsupport/fetchcountry.h"

#include "catalogue/modelcatalogue.h"
#include "emulator/fiscalmemory/fmsampleimage.h"
#include "fiscalmemory/fmcountryspec.h"
#include "fiscalmemory/fmhelper.h"
#include "fiscalmemory/fmio/fmdevicereader.h"
#include "fiscalmemory/fmio/fmparse.h"
#include "fiscalmemory/fmparsers.h"

namespace {
constexpr qint64 MiB = 0x100000;
const QByteArray erased(64, 'F');

QByteArray hexOf(const QByteArray &bytes)
{
    return bytes.toHex().toUpper();
}

// Written blocks of distinct bytes.
QByteArray blocks(int count, char seed = 1)
{
    QByteArray b;
    for (int i = 0; i < count * 32; ++i)
        b.append(char(seed + i % 200));
    return b;
}

bool noDamageLine(const FmReportLines &lines)
{
    for (const FmReportLine &line : lines)
        for (const char *damage :
             {"Wrong CRC", "Wrong Length", "Wrong Type", "Unrecognized Data", "unrecognized record type"})
            if (line.recordName.contains(QLatin1String(damage)) || line.label.contains(QLatin1String(damage))) {
                qWarning().noquote() << line.recordName << "|" << line.label << "|" << line.value;
                return false;
            }
    return true;
}

struct StopAt : FmReadProgress
{
    explicit StopAt(int n) : n(n) {}
    bool blockRead(qint64 address, qint64, const QByteArray &answer) override
    {
        addresses << address;
        answers << answer;
        return addresses.size() < n;
    }
    int n;
    QList<qint64> addresses;
    QList<QByteArray> answers;
};
}

class TestFmReader : public QObject
{
    Q_OBJECT
    FmDeviceFixture fx;

    FmReadResult read(Country country, bool quick, FmReadProgress *progress = nullptr,
                      std::function<FmAdditionalDataAt(const QByteArray &)> locate = {})
    {
        FmReadRequest request;
        request.device = fmDevice(country);
        request.quickRead = quick;
        request.progress = progress;
        request.locateAdditionalData = std::move(locate);
        return readFiscalMemory(*fx.session, request);
    }

private slots:
    void init() { QVERIFY(fx.start()); }
    void cleanup() { fx.stop(); }

    void requestsAddressesWithoutLeadingZeros()
    {
        QCOMPARE(fmBlockRequest(0), QByteArray("F0"));
        QCOMPARE(fmBlockRequest(32), QByteArray("F20"));
        QCOMPARE(fmBlockRequest(0x2A0), QByteArray("F2A0"));
        QCOMPARE(fmQuickReadLimit(328), 25);
        QCOMPARE(fmQuickReadLimit(130), 10);
        QCOMPARE(fmQuickReadLimit(0), 9);
    }

    // The probes halve the top until the block at top - 160 answers; the walk starts at 0.
    void probesTheMemorySize_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<QList<QByteArray>>("probes");
        QTest::newRow("16 MiB") << 16 * MiB << QList<QByteArray>{"FFFFF60"};
        QTest::newRow("2 MiB") << 2 * MiB << QList<QByteArray>{"FFFFF60", "F7FFF60", "F3FFF60", "F1FFF60"};
        QTest::newRow("none answers") << qint64(512 * 1024)
                                      << QList<QByteArray>{"FFFFF60", "F7FFF60", "F3FFF60", "F1FFF60", "FFFF60"};
    }
    void probesTheMemorySize()
    {
        QFETCH(qint64, size);
        QFETCH(QList<QByteArray>, probes);
        fx.memory->setMemorySize(size);
        fx.memory->setImage(blocks(3));
        const FmReadResult r = read(Country::Kenya, true);
        const QList<QByteArray> sent = fx.requests(0xA0);
        QCOMPARE(sent.mid(0, probes.size()), probes);
        QCOMPARE(sent.value(probes.size()), QByteArray("F0"));
        QCOMPARE(sent.value(probes.size() + 1), QByteArray("F20"));
        QCOMPARE(r.memoryTop, qMax(size, MiB));
        // Kenya's quick read passes nine erased blocks, the tenth ends it.
        QCOMPARE(r.image, hexOf(blocks(3)) + erased.repeated(10));
        QCOMPARE(r.result, quint16(0));
    }

    void wholeReadEndsAtTopLess160()
    {
        fx.memory->setMemorySize(MiB);
        fx.memory->setImage(blocks(40));
        const FmReadResult r = read(Country::Kenya, false);
        QCOMPARE(r.result, quint16(0));
        QCOMPARE(r.image.size(), qsizetype(2 * (MiB - 128)));
        QCOMPARE(fx.requests(0xA0).last(), fmBlockRequest(MiB - 160));
        QVERIFY(r.image.startsWith(hexOf(blocks(40))));
    }

    // Nine erased blocks and then a written one do not end a quick read; ten in a row do.
    void quickReadEndsAfterTheLimit_data()
    {
        QTest::addColumn<int>("country");
        QTest::addColumn<int>("limit");
        QTest::newRow("Kenya") << countryCode(Country::Kenya) << 9;
        QTest::newRow("Romania") << countryCode(Country::Romania) << 25;
    }
    void quickReadEndsAfterTheLimit()
    {
        const Country country = fetchedCountry("country");
        QFETCH(int, limit);
        QByteArray bytes = blocks(2) + QByteArray(32 * limit, '\xFF') + blocks(1, 7);
        fx.memory->setImage(bytes);
        const FmReadResult r = read(country, true);
        QCOMPARE(r.result, quint16(0));
        QCOMPARE(r.image, hexOf(bytes) + erased.repeated(limit + 1));
    }

    void georgiaReadsPastErasedBlocks()
    {
        fx.memory->setMemorySize(MiB);
        fx.memory->setImage(blocks(1) + QByteArray(32 * 12, '\xFF') + blocks(1, 9));
        const FmReadResult r = read(Country::Georgia, true);
        QCOMPARE(r.result, quint16(0));
        QCOMPARE(r.image.size(), qsizetype(2 * (MiB - 128)));
    }

    // A block answered short or garbled ends the read before it: no later block shifts.
    void malformedBlockEndsTheRead_data()
    {
        QTest::addColumn<int>("missing");
        QTest::newRow("two digits short") << 2;
        QTest::newRow("one digit short") << 1;
        QTest::newRow("no data") << 64;
    }
    void malformedBlockEndsTheRead()
    {
        QFETCH(int, missing);
        fx.memory->setMemorySize(16 * MiB);
        fx.memory->setImage(blocks(10));
        fx.memory->setShortBlockAt(1 + 6, missing); // the probe, then the sixth block
        const FmReadResult r = read(Country::Kenya, true);
        QCOMPARE(r.result, quint16(202));
        QCOMPARE(r.image, hexOf(blocks(5)));
        QCOMPARE(fx.requests(0xA0).size(), 1 + 6);
    }

    void emptyAnswerIsEmptyResponse()
    {
        fx.device->setHandler(0xA0, [](const QByteArray &) { return EmulatorReply(); });
        const FmReadResult r = read(Country::Kenya, true);
        QCOMPARE(r.result, quint16(223));
        QVERIFY(r.image.isEmpty());
    }

    void stopKeepsWhatWasRead()
    {
        fx.memory->setImage(blocks(10));
        StopAt stop(3);
        const FmReadResult r = read(Country::Kenya, true, &stop);
        QCOMPARE(r.result, quint16(201));
        QCOMPARE(r.image, hexOf(blocks(3)));
        QCOMPARE(stop.addresses, (QList<qint64>{0, 32, 64}));
        QCOMPARE(stop.answers.first(), QByteArray("0,") + hexOf(blocks(1)));
        QCOMPARE(r.lastAnswer, QByteArray("40,") + hexOf(blocks(3)).mid(128));
    }

    void stopRequestedDuringTheWalk()
    {
        fx.memory->setImage(blocks(2000));
        // A window runs its event loop from the progress; its Stop sets the flag.
        struct Events : FmReadProgress
        {
            bool blockRead(qint64, qint64, const QByteArray &) override
            {
                QCoreApplication::processEvents();
                return true;
            }
        } events;
        QTimer::singleShot(150, [] { linkState().requestStop(); });
        const FmReadResult r = read(Country::Kenya, false, &events);
        QCOMPARE(r.result, quint16(201));
        QVERIFY(r.image.size() > 0);
        QVERIFY(r.image.size() % 64 == 0);
        QVERIFY(hexOf(fx.memory->bytesAt(0, int(r.image.size() / 2))) == r.image);
    }

    // Poland: seven blocks from top - 352, less 46 characters: 201 bytes from top - 329.
    void polishSecondBlock()
    {
        fx.memory->setMemorySize(2 * MiB);
        QByteArray bytes = blocks(4);
        bytes.append(QByteArray(2 * MiB - 352 - bytes.size(), '\xFF'));
        bytes.append(blocks(7, 50));
        fx.memory->setImage(bytes);
        const FmReadResult r = read(Country::Poland, true);
        QCOMPARE(r.result, quint16(0));
        QCOMPARE(r.secondBlock.size(), qsizetype(402));
        QCOMPARE(r.secondBlock, hexOf(fx.memory->bytesAt(2 * MiB - 329, 201)));
        QCOMPARE(fx.requests(0xA0).last(), fmBlockRequest(2 * MiB - 160));
    }

    // A failed main walk stays the result when the second block is read after it.
    void firstFailureStays()
    {
        fx.memory->setMemorySize(2 * MiB);
        fx.memory->setImage(blocks(20));
        fx.memory->setShortBlockAt(4 + 3);
        const FmReadResult r = read(Country::Poland, true);
        QCOMPARE(r.result, quint16(202));
        QCOMPARE(r.image, hexOf(blocks(2)));
        QCOMPARE(r.secondBlock.size(), qsizetype(402));
    }

    // Bulgaria's first pass tells where the additional data lies.
    void bulgarianAdditionalData_data()
    {
        QTest::addColumn<int>("currency");
        QTest::addColumn<QByteArray>("firstRequest");
        QTest::newRow("currency -1: aligned, cut") << -1 << QByteArray("F120");
        QTest::newRow("currency 0: unaligned") << 0 << QByteArray("F123");
    }
    void bulgarianAdditionalData()
    {
        QFETCH(int, currency);
        QFETCH(QByteArray, firstRequest);
        fx.memory->setImage(blocks(3) + QByteArray(32 * 30, '\xFF') + blocks(3, 40));
        QByteArray seen;
        const FmReadResult r = read(Country::Bulgaria, true, nullptr, [&](const QByteArray &image) {
            seen = image;
            return FmAdditionalDataAt{0x123, currency};
        });
        QCOMPARE(r.result, quint16(0));
        QCOMPARE(seen, hexOf(blocks(3)) + erased.repeated(26));
        QCOMPARE(r.secondBlockAddress, qint64(0x123));
        const QList<QByteArray> sent = fx.requests(0xA0);
        const int at = int(sent.lastIndexOf(firstRequest));
        QVERIFY(at > 0);
        QCOMPARE(sent.value(at - 1), QByteArray("F380")); // the 29th block ended the main walk
        // Either way the second block begins at the additional data itself.
        QVERIFY(r.secondBlock.startsWith(hexOf(fx.memory->bytesAt(0x123, 29))));
    }

    // The Bulgarian parser's own first pass finds the additional data past
    // the image; after a change to currency index 0 the device keeps it at
    // its own address, otherwise in its 32-byte block. Either way the final
    // parse shows the day's payments from it.
    void bulgarianFirstPass_data()
    {
        QTest::addColumn<bool>("indexZero");
        QTest::addColumn<QByteArray>("firstRequest");
        QTest::addColumn<QByteArray>("notRequested");
        QTest::newRow("no currency change: its block, cut") << false << QByteArray("F1120") << QByteArray("F1123");
        QTest::newRow("currency index 0: its own address") << true << QByteArray("F1123") << QByteArray("F1120");
    }
    void bulgarianFirstPass()
    {
        QFETCH(bool, indexZero);
        QFETCH(QByteArray, firstRequest);
        QFETCH(QByteArray, notRequested);
        using namespace bgtest;
        constexpr qint64 address = 0x1123;
        // Refund groups: cells of 142 bytes, of 219 from a currency change on.
        CellImage records(indexZero ? 219 : 142);
        if (indexZero)
            records.record(21, date4(at(1)) + bytesOf({0, 0}));
        records.record(3, zReport(at(2), 1, groups({11000}, true), 17, 3, address));
        Closing day;
        day.mask = 0x0020;
        day.payments = {amount5(11000)};
        const QByteArray additional = additionalRecord(day, true);
        QByteArray memory = records.builder.bytes;
        memory += QByteArray(int(address) - int(memory.size()), '\xFF') + additional;
        fx.memory->setImage(memory);

        FmReadRequest request;
        request.device = device(true);
        request.quickRead = true;
        const FmReadResult r = readFiscalMemory(*fx.session, request);
        QCOMPARE(r.result, quint16(0));
        QCOMPARE(r.secondBlockAddress, address);
        const QList<QByteArray> sent = fx.requests(0xA0);
        QVERIFY(sent.contains(firstRequest));
        QVERIFY(!sent.contains(notRequested));
        QVERIFY(r.secondBlock.startsWith(additional.toHex().toUpper()));

        FmParseJob job;
        job.device = request.device;
        job.image = r.image;
        job.secondBlock = r.secondBlock;
        job.secondBlockStart = r.secondBlockAddress;
        QVERIFY(shown(parseFmImage(job).lines).contains(" | Sum Payment 'CACHE' | 110.00"));
    }

    // The first pass hears of its walk as the main walk does, and a stop
    // there ends the read: no additional data is asked for.
    void bulgarianFirstPassStops()
    {
        using namespace bgtest;
        CellImage records(142);
        records.record(3, zReport(at(2), 1, groups({11000}, true), 17, 3, 0x1123));
        fx.memory->setImage(records.builder.bytes);
        struct StopInPass : FmReadProgress
        {
            bool blockRead(qint64, qint64, const QByteArray &) override { return true; }
            bool walked(qint64, qint64 size) override
            {
                walkedOf = size;
                return false;
            }
            qint64 walkedOf = -1;
        } progress;
        FmReadRequest request;
        request.device = device(true);
        request.quickRead = true;
        request.progress = &progress;
        const FmReadResult r = readFiscalMemory(*fx.session, request);
        QCOMPARE(r.result, quint16(201));
        QCOMPARE(progress.walkedOf, qint64(r.image.size()));
        QVERIFY(!fx.requests(0xA0).contains("F1120"));
        QVERIFY(r.secondBlock.isEmpty());
        QVERIFY(!linkState().stopRequested());
    }

    void bulgarianWholeReadHasNoSecondBlock()
    {
        fx.memory->setMemorySize(MiB);
        fx.memory->setImage(blocks(3));
        bool asked = false;
        const FmReadResult r = read(Country::Bulgaria, false, nullptr, [&](const QByteArray &) {
            asked = true;
            return FmAdditionalDataAt{0x40, -1};
        });
        QVERIFY(!asked);
        QCOMPARE(r.secondBlockAddress, qint64(0));
        QVERIFY(r.secondBlock.isEmpty());
    }

    // A block is no line of the day's log: the read's own line stands for all of them.
    void blocksStayOutOfTheLog()
    {
        fx.memory->setImage(blocks(3));
        QStringList logged;
        fx.session->log = [&logged](const QString &line) { logged << line; };
        const FmReadResult r = read(Country::Kenya, true);
        QCOMPARE(r.result, quint16(0));
        QCOMPARE(r.outcome.sent, int(fx.requests(0xA0).size()));
        QVERIFY2(logged.isEmpty(), qPrintable(logged.join(QLatin1Char('\n'))));
    }

    // A model that writes five-byte dates (day, month, year, hour, minute):
    // its reports show the dates it wrote, read over the link.
    void fiveByteDatesThroughTheDevice()
    {
        const Country country = Country::Bulgaria;
        fx.memory->setImage(fmSampleImage(countryCode(country), 3000, true));
        FmReadRequest request;
        request.device = fmDevice(country);
        request.device.fiveByteDates = true;
        request.device.model.fiveByteDates = 1;
        request.quickRead = true;
        const FmReadResult r = readFiscalMemory(*fx.session, request);
        QCOMPARE(r.result, quint16(0));
        FmParseJob job;
        job.device = request.device;
        job.image = r.image;
        const QStringList lines = bgtest::shown(parseFmImage(job).lines);
        // The device closes its first day on 2 January 2024 at 21:00, and every day after it.
        QVERIFY(lines.contains("Daily 'Z' report 1 | Date | 02-01-2024 21:00:00"));
        QVERIFY(lines.contains("Daily 'Z' report 2 | Date | 03-01-2024 21:00:00"));
        QVERIFY(!lines.join('\n').contains("Record With Wrong"));
    }

    // The emulated Kazakh device chains its records as the devices do: read
    // over the link, every record shows its stored CRC and none disagrees
    // with the chain; one stored CRC changed in the device's memory (its
    // record's checksum still right) is the one complaint, naming what was
    // read and what the chain gives, and the records after it stay sound.
    void kazakhChainThroughTheDevice_data()
    {
        QTest::addColumn<int>("damaged"); // the record whose stored CRC changes; -1: none
        QTest::newRow("sound") << -1;
        QTest::newRow("second record's CRC") << 1;
    }
    void kazakhChainThroughTheDevice()
    {
        QFETCH(int, damaged);
        const Country country = Country::Kazakhstan;
        QByteArray bytes = fmSampleImage(countryCode(country), 2000);
        // The records after the image's 16-byte header, one after another.
        QList<int> starts;
        for (int at = 16; at + 1 < bytes.size() && quint8(bytes[at + 1]) > 0; at += quint8(bytes[at + 1]))
            starts << at;
        QVERIFY(starts.size() > 10);
        // A record's CRC: the four bytes before its checksum, little-endian.
        const auto storedCrc = [&bytes](int end) {
            quint32 crc = 0;
            for (int i = 0; i < 4; ++i)
                crc |= quint32(quint8(bytes[end - 5 + i])) << (8 * i);
            return crc;
        };
        quint32 kept = 0, changed = 0;
        if (damaged >= 0) {
            const int end = starts.at(damaged) + quint8(bytes[starts.at(damaged) + 1]);
            kept = storedCrc(end);
            bytes[end - 5] = char(bytes[end - 5] + 1);
            bytes[end - 1] = char(bytes[end - 1] + 1);
            changed = storedCrc(end);
        }
        fx.memory->setImage(bytes);
        const FmReadResult r = read(country, true);
        QCOMPARE(r.result, quint16(0));
        FmParseJob job;
        job.device = fmDevice(country);
        job.image = r.image;
        const FmReportLines lines = parseFmImage(job).lines;
        int shown = 0;
        QStringList complaints;
        for (const FmReportLine &line : lines) {
            shown += line.label == QLatin1String("CRC32") ? 1 : 0;
            if (line.recordName == QLatin1String("Record With Wrong CRC"))
                complaints << line.label;
        }
        QCOMPARE(shown, int(starts.size()));
        if (damaged < 0) {
            QCOMPARE(complaints, QStringList());
        } else {
            const auto eight = [](quint32 v) { return QStringLiteral("%1").arg(v, 8, 16, QLatin1Char('0')); };
            QCOMPARE(complaints,
                     QStringList{QStringLiteral("Read: %1 Calculated: %2").arg(eight(changed), eight(kept))});
        }
    }

    // The same lines whether the image comes over the link or from the bytes
    // themselves; the emulated device's records are in its country's layout
    // (the Kazakh ones chained), so its own parser finds no damage in them.
    void imageReadGivesTheLinesOfItsBytes_data()
    {
        QTest::addColumn<int>("country");
        QTest::newRow("Kenya") << countryCode(Country::Kenya);
        QTest::newRow("Tanzania") << countryCode(Country::Tanzania);
        QTest::newRow("Kazakhstan") << countryCode(Country::Kazakhstan);
        QTest::newRow("Romania") << countryCode(Country::Romania);
        QTest::newRow("North Macedonia") << countryCode(Country::Macedonia);
        QTest::newRow("Moldova") << countryCode(Country::Moldova);
        QTest::newRow("Ethiopia") << countryCode(Country::Ethiopia);
        QTest::newRow("Costa Rica") << countryCode(Country::CostaRica);
    }
    void imageReadGivesTheLinesOfItsBytes()
    {
        const Country country = fetchedCountry("country");
        const QByteArray bytes = fmSampleImage(countryCode(country), 6000);
        fx.memory->setImage(bytes);
        const FmReadResult r = read(country, true);
        QCOMPARE(r.result, quint16(0));
        FmReportLines viaLink, viaBytes;
        const QByteArray none;
        fmParserFor(fmDevice(country))->parseImage(r.image, &none, &viaLink, 0);
        fmParserFor(fmDevice(country))->parseImage(hexOf(bytes), &none, &viaBytes, 0);
        QVERIFY(viaLink.size() > 100);
        QCOMPARE(viaLink, viaBytes);
        QVERIFY(noDamageLine(viaLink));
    }

    // What the emulator serves for a catalogue row is what that model
    // writes: its dates and its slots (larger with Bulgarian refund groups).
    void everyRowsImageReadsWhole_data()
    {
        QTest::addColumn<int>("row");
        const QList<CEcrFirmPars> &catalogue = modelCatalogue();
        for (int row = 0; row < catalogue.size(); ++row)
            if (!fmCountrySpec(catalogue.at(row).country).recordLengths.isEmpty())
                QTest::addRow("row %d %s", row, qPrintable(catalogue.at(row).displayNames)) << row;
    }
    void everyRowsImageReadsWhole()
    {
        QFETCH(int, row);
        const CEcrFirmPars &model = modelCatalogue().at(row);
        FmDeviceFacts device = fmDevice(model.country);
        device.fiveByteDates = model.fiveByteDates == 1;
        device.taxGroups = model.limits.taxescnt;
        device.model = model;
        const QByteArray none;
        FmReportLines lines;
        fmParserFor(device)->parseImage(hexOf(fmSampleImage(model, 16 * 1024)), &none, &lines, 0);
        QVERIFY(lines.size() > 100);
        QVERIFY(noDamageLine(lines));
    }
};

QTEST_GUILESS_MAIN(TestFmReader)
#include "tst_fmreader.moc"
