// The image walk and the record frame: good walks, each kind of damage as
// lines, the fixed-slot layouts, the Kazakh chain, and the dispatch on types.
#include "fmimagebuilder.h"
#include "fmparsertestaccess.h"
#include "testclasses.h"
#include "testsupport/fetchcountry.h"
#include "testsupport/scriptedprompts.h"

#include "catalogue/countries.h"
#include "fiscalmemory/fmclock.h"
#include "fiscalmemory/fmcountryspec.h"
#include "fiscalmemory/fmhelper.h"
#include "fiscalmemory/fmwalker.h"

#include <QRandomGenerator>
#include <QTest>

namespace {
// Each decoded record shows as one line "decoded <type>" with its payload
// and whether its checksum held, so that the walk's order is visible.
class RecordingParser : public CFmHelper
{
public:
    using CFmHelper::CFmHelper;
    void parseRecord(const QByteArray &, const QByteArray &payload, QString *, FmReportLines *lines, int type, bool ok,
                     quint8) override
    {
        ++calls;
        verdicts.append(QStringLiteral("%1 %2/%3").arg(type).arg(ok).arg(state().checksumOk()));
        lengths.append(state().recordLength());
        if (checkChain) {
            QString stored = QString::fromLatin1(payload.right(8));
            checkRunningCrc(stored);
        }
        if (lines)
            lines->append(FmReportLine(QStringLiteral("decoded %1").arg(type), QString::fromLatin1(payload),
                                       ok ? QStringLiteral("ok") : QStringLiteral("bad")));
        if (stopAfter && calls == stopAfter)
            walkState().setStopWalk(true);
    }
    int calls = 0;
    QStringList verdicts; // type, the argument's checksum verdict and the member's
    QList<int> lengths;
    int stopAfter = 0;
    bool checkChain = false;
};

QStringList names(const FmReportLines &lines)
{
    QStringList out;
    for (const FmReportLine &l : lines)
        out.append(l.recordName);
    return out;
}

FmReportLines walk(CFmHelper &parser, const FmImageBuilder &image)
{
    FmReportLines lines;
    parser.parseImage(image.hex(), nullptr, &lines, 0, nullptr);
    return lines;
}

QByteArray hexOf(const QByteArray &bytes)
{
    return bytes.toHex().toUpper();
}

// Stops the walk at its stopAt-th report of progress (0: never), reported at every chance.
class StopAtReport : public FmWalkProgress
{
public:
    explicit StopAtReport(int stopAt) : m_stopAt(stopAt) {}
    int intervalMs() const override { return 0; }
    bool walked(qint64, qint64) override { return m_stopAt == 0 || ++m_reports < m_stopAt; }

private:
    int m_stopAt;
    int m_reports = 0;
};

// What one walk of hex makes, as the one walker runs it: its lines, what
// each decoded record was handed, and where the walk ended. The walk stops
// after stopAfter records (0: never) or at the progress's stopAt-th report.
QStringList walkedThrough(const QByteArray &hex, FmFramingMemo *framing, int stopAfter = 0, int stopAt = 0)
{
    RecordingParser parser(fmFacts(false));
    parser.stopAfter = stopAfter;
    StopAtReport progress(stopAt);
    FmWalker walker(parser, parser.countryRules());
    FmWalker::Options options;
    options.progress = &progress;
    options.framing = framing;
    FmReportLines lines;
    walker.run(hex, &lines, 0, options);
    QStringList out;
    for (const FmReportLine &l : lines)
        out.append(l.recordName + QLatin1Char('|') + l.label + QLatin1Char('|') + l.value);
    out.append(QStringLiteral("handed: ") + parser.verdicts.join(QLatin1Char(',')));
    QStringList lengths;
    for (int length : parser.lengths)
        lengths.append(QString::number(length));
    out.append(QStringLiteral("lengths: ") + lengths.join(QLatin1Char(',')));
    out.append(QStringLiteral("ended at %1%2").arg(walker.state().pos).arg(walker.state().stopped ? ", stopped" : ""));
    return out;
}

// Kenya's records, type 4 of 9 bytes, 300 of them with damage of each kind
// every 25 records: a wrong checksum, stray bytes, a wrong length byte.
QByteArray damagedThroughout()
{
    FmImageBuilder image;
    for (int i = 0; i < 300; ++i) {
        const QByteArray payload = bytesOf({i & 0xFF, 1, 2, 3, 4, 5});
        if (i % 75 == 10)
            image.framed(4, 9, payload, +3);
        else if (i % 75 == 35)
            image.raw(QByteArray(5, '\x55')).record(4, payload);
        else if (i % 75 == 60)
            image.framed(4, 8, payload, +1);
        else
            image.record(4, payload);
    }
    return image.hex();
}
}

class WalkTest : public QObject
{
    Q_OBJECT

private slots:
    void shortImageRunsNoStep()
    {
        FmDeviceScope device(Country::Kenya);
        RecordingParser parser(fmFacts(false));
        FmReportLines lines;
        parser.parseImage(QByteArray(33, '0'), nullptr, &lines, 0, nullptr);
        QCOMPARE(parser.calls, 0);
        QVERIFY(lines.isEmpty());
    }

    void goodRecordsOneCallEach()
    {
        FmDeviceScope device(Country::Kenya); // Kenya: type 4 is 9 bytes, type 2 is 20
        const QByteArray four = bytesOf({1, 2, 3, 4, 5, 6});
        const QByteArray two(17, '\x11');
        FmImageBuilder image;
        image.record(4, four).record(2, two).record(4, four);
        RecordingParser parser(fmFacts(false));
        const FmReportLines lines = walk(parser, image);
        QCOMPARE(names(lines), QStringList({"decoded 4", "decoded 2", "decoded 4"}));
        QCOMPARE(lines.at(0).label, QString::fromLatin1(hexOf(four)));
        QCOMPARE(lines.at(1).label, QString::fromLatin1(hexOf(two)));
        QCOMPARE(lines.at(1).value, QStringLiteral("ok"));
    }

    // A record's checksum covers each of its bytes, in short and long
    // records alike: a byte one off anywhere in the payload, or a character
    // that is no hex digit, shows as damage (a wrong checksum with the sum
    // the bytes have); the sound record shows as sound.
    void checksumCoversEveryByte_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("payloadBytes");
        QTest::newRow("event record, 9 bytes") << 4 << 6;
        QTest::newRow("tax number, 20 bytes") << 2 << 17;
        QTest::newRow("daily report, 46 bytes") << 3 << 43;
    }
    void checksumCoversEveryByte()
    {
        QFETCH(int, type);
        QFETCH(int, payloadBytes);
        FmDeviceScope device(Country::Kenya); // Kenya
        QRandomGenerator random(7);
        QByteArray payload;
        for (int i = 0; i < payloadBytes; ++i)
            payload.append(char(i % 3 == 0 ? 0xFF : random.bounded(256)));
        FmImageBuilder image;
        image.record(type, payload).record(4, bytesOf({1, 2, 3, 4, 5, 6}));
        const QByteArray sound = image.hex();
        QStringList verdicts;
        const auto walked = [&verdicts](const QByteArray &hex) {
            RecordingParser parser(fmFacts(false));
            FmReportLines lines;
            parser.parseImage(hex, nullptr, &lines, 0, nullptr);
            verdicts = parser.verdicts;
            return lines;
        };
        const QString name = QStringLiteral("decoded %1").arg(type);
        const FmReportLines soundLines = walked(sound);
        QCOMPARE(verdicts, QStringList({QStringLiteral("%1 1/1").arg(type), "4 1/1"}));
        // Sound on its own sum too, with nothing sound after it to vouch for it.
        FmImageBuilder alone;
        alone.record(type, payload);
        const FmReportLines aloneLines = walked(alone.hex() + "5555555555");
        QCOMPARE(aloneLines.first(), soundLines.first());
        QCOMPARE(verdicts.value(0), QStringLiteral("%1 1/1").arg(type));
        QCOMPARE(names(soundLines), QStringList({name, "decoded 4"}));
        QCOMPARE(soundLines.first(), FmReportLine(name, QString::fromLatin1(hexOf(payload)), QStringLiteral("ok")));
        // Its bytes in lower-case digits sum as in upper-case ones.
        const qsizetype body = sound.indexOf(hexOf(payload));
        QByteArray lower = sound;
        lower.replace(body, 2 * payloadBytes, hexOf(payload).toLower());
        walked(lower);
        QCOMPARE(verdicts, QStringList({QStringLiteral("%1 1/1").arg(type), "4 1/1"}));

        QByteArray head;
        head.append(char(type));
        head.append(char(payloadBytes + 3));
        const quint8 stored = FmImageBuilder::sum(head + payload);
        const qsizetype start = sound.indexOf(hexOf(payload));
        const auto two = [](int v) { return QString::number(v, 16).toUpper().rightJustified(2, QLatin1Char('0')); };
        for (int i = 0; i < payloadBytes; ++i) {
            QByteArray offByOne = sound;
            offByOne.replace(start + 2 * i, 2, hexOf(QByteArray(1, char(payload.at(i) + 1))));
            const FmReportLines changed = walked(offByOne);
            // Never the changed record as a sound one.
            QVERIFY(!(changed.first().label == QString::fromLatin1(offByOne.mid(start, 2 * payloadBytes))
                      && verdicts.value(0) == QStringLiteral("%1 1/1").arg(type)));
            QVERIFY(!(changed == soundLines));
            const qsizetype wrong = names(changed).indexOf(QStringLiteral("Record With Wrong CRC"));
            if (wrong >= 0)
                QCOMPARE(changed.at(wrong).label,
                         QStringLiteral("Read: %1 Calculated: %2").arg(two(stored), two(quint8(stored + 1))));
            for (int half = 0; half < 2; ++half) {
                QByteArray notHex = sound;
                notHex[start + 2 * i + half] = 'G';
                const FmReportLines damaged = walked(notHex);
                QVERIFY2(!(damaged.first() == soundLines.first()) || damaged.size() != soundLines.size(),
                         qPrintable(QString::number(2 * i + half)));
            }
        }
    }

    void fiveByteDatesLengthenEveryRecord()
    {
        FmDeviceScope device(Country::Kenya, true);
        FmImageBuilder image;
        image.record(4, QByteArray(7, '\x01')).record(4, QByteArray(7, '\x02'));
        RecordingParser parser(fmFacts(true));
        const FmReportLines lines = walk(parser, image);
        QCOMPARE(names(lines), QStringList({"decoded 4", "decoded 4"}));
    }

    void wrongLengthIsRepaired()
    {
        FmDeviceScope device(Country::Kenya);
        const QByteArray payload = bytesOf({1, 2, 3, 4, 5, 6});
        FmImageBuilder image;
        // Length byte 8, checksum as for the table's length 9.
        image.framed(4, 8, payload, +1).record(4, payload);
        RecordingParser parser(fmFacts(false));
        const FmReportLines lines = walk(parser, image);
        QCOMPARE(names(lines), QStringList({"decoded 4", "Record With Wrong Length", "decoded 4"}));
        QCOMPARE(lines.at(0).label, QString::fromLatin1(hexOf(payload)));
        QCOMPARE(lines.at(1).label, QStringLiteral("Read: 8 Expected: 9"));
        QCOMPARE(lines.at(1).value, QString());
    }

    // Every country's record lengths as the devices write them, and a length
    // byte one short repaired to each of them.
    void recordLengthsOfEveryCountry_data()
    {
        QTest::addColumn<int>("country");
        QTest::addColumn<QString>("rows");
        using C = Country;
        const QList<QPair<Country, const char *>> table = {
            {C::Bosnia, "1:18, 2:37, 3:143, 4:9"},
            {C::Bulgaria,
             "1:24, 2:24, 3:58, 4:9, 5:24, 6:16, 7:16, 8:16, 9:16, 10:16, 11:16, 12:16, 13:16, "
             "14:40, 15:16, 16:16, 17:37, 18:58, 19:16, 20:164, 21:9, 22:12"},
            {C::Ecuador, "1:18, 2:37, 3:143, 4:9"},
            {C::Georgia, "1:18, 2:24, 3:43, 4:9"},
            {C::India, "1:18, 2:37, 3:143, 4:9"},
            {C::Kazakhstan, "1:24, 2:56, 3:65, 4:13, 5:22, 6:16, 17:44"},
            {C::Kenya, "1:28, 2:20, 3:46, 4:9, 5:24, 6:9, 7:49, 17:40"},
            {C::Kyrgyzstan, "1:18, 2:37, 3:143, 4:9"},
            {C::Macedonia, "1:30, 2:37, 3:143, 4:9, 5:16, 16:36, 17:50, 18:78"},
            {C::Moldova, "1:20, 2:62, 3:109, 4:9, 5:30, 6:9, 7:41, 16:7, 17:40"},
            {C::Montenegro, "1:18, 2:22, 3:117, 4:10"},
            {C::Panama, "1:18, 2:37, 3:143, 4:9"},
            {C::Romania, "1:20, 2:34, 3:163, 4:9, 5:18, 6:9, 7:45, 14:43, 17:40, 18:43"},
            {C::Serbia, "1:18, 2:37, 3:143, 4:9"},
            {C::Slovenia, "1:18, 2:37, 3:143, 4:9"},
            {C::Sudan, "1:18, 2:37, 3:143, 4:9, 5:16, 17:50, 18:78"},
            {C::Tanzania,
             "1:23, 2:39, 3:133, 4:10, 5:22, 6:16, 7:67, 8:13, 11:11, 13:16, 14:59, 15:25, 16:39, "
             "17:40, 18:82, 19:18"},
        };
        for (const auto &row : table)
            QTest::newRow(qPrintable(countryName(row.first)))
                << countryCode(row.first) << QString::fromLatin1(row.second);
    }
    void recordLengthsOfEveryCountry()
    {
        const Country country = fetchedCountry("country");
        QFETCH(QString, rows);
        QStringList table;
        for (const FmRecordLength &r : fmCountrySpec(country).recordLengths)
            table << QStringLiteral("%1:%2").arg(r.type).arg(r.length);
        QCOMPARE(table.join(QLatin1String(", ")), rows);

        FmDeviceScope device(country);
        for (const QString &row : rows.split(QLatin1String(", "))) {
            const int type = row.section(QLatin1Char(':'), 0, 0).toInt();
            const int length = row.section(QLatin1Char(':'), 1, 1).toInt();
            FmImageBuilder image;
            image.framed(type, length - 1, QByteArray(length - 3, '\0'), +1);
            RecordingParser parser(fmFacts(false));
            const FmReportLines lines = walk(parser, image);
            FmReportLines repaired;
            for (const FmReportLine &l : lines)
                if (l.recordName == QLatin1String("Record With Wrong Length"))
                    repaired.append(l);
            QVERIFY2(repaired.size() == 1, qPrintable(row));
            QCOMPARE(repaired.first().label, QStringLiteral("Read: %1 Expected: %2").arg(length - 1).arg(length));
            QCOMPARE(parser.lengths.value(0), length);
        }
    }

    void wrongTypeIsRepaired()
    {
        FmDeviceScope device(Country::Kenya);
        const QByteArray payload(17, '\x22');
        FmImageBuilder image;
        // A type-2 record (20 bytes) whose type byte reads 4 (9 bytes); the
        // record after it is dated after it.
        image.framed(4, 20, payload, 2 - 4).record(4, bytesOf({1, 1, 1, 0x23, 1, 1}));
        RecordingParser parser(fmFacts(false));
        const FmReportLines lines = walk(parser, image);
        QCOMPARE(names(lines), QStringList({"decoded 2", "Record With Wrong Type", "decoded 4"}));
        QCOMPARE(lines.at(0).label, QString::fromLatin1(hexOf(payload)));
        QCOMPARE(lines.at(1).label, QStringLiteral("Read: 4 Expected: 2"));
    }

    void wrongCrcConfirmedByNextRecord()
    {
        FmDeviceScope device(Country::Kenya);
        const QByteArray payload = bytesOf({1, 2, 3, 4, 5, 6});
        FmImageBuilder image;
        image.framed(4, 9, payload, +5).record(4, payload);
        const quint8 good = FmImageBuilder::sum(bytesOf({4, 9, 1, 2, 3, 4, 5, 6}));
        RecordingParser parser(fmFacts(false));
        const FmReportLines lines = walk(parser, image);
        QCOMPARE(names(lines), QStringList({"decoded 4", "Record With Wrong CRC", "decoded 4"}));
        QCOMPARE(lines.at(0).value, QStringLiteral("ok"));
        const auto two = [](int v) { return QString::number(v, 16).toUpper().rightJustified(2, QLatin1Char('0')); };
        QCOMPARE(lines.at(1).label, QStringLiteral("Read: %1 Calculated: %2").arg(two(quint8(good + 5)), two(good)));
    }

    // A bad record whose date cannot be (it does not decode, or lies days
    // away from the records around it) is no record: its bytes are passed
    // over, whether a sound record follows at once or later.
    void impossibleCandidateIsPassedOver_data()
    {
        QTest::addColumn<bool>("fiveByteDates");
        QTest::addColumn<QByteArray>("date");
        QTest::addColumn<bool>("followedAtOnce");
        QTest::addColumn<bool>("decoded");
        QTest::newRow("in the span, pending") << false << bytesOf({0x10, 0x2E, 0x92, 0x65}) << false << true;
        QTest::newRow("in the span, taken on its successor's word")
            << false << bytesOf({0x10, 0x2E, 0x92, 0x65}) << true << true;
        QTest::newRow("before the first record, pending")
            << false << bytesOf({0x10, 0x2E, 0x92, 0x05}) << false << false;
        QTest::newRow("before the first record, followed")
            << false << bytesOf({0x10, 0x2E, 0x92, 0x05}) << true << false;
        QTest::newRow("decades after the records around it")
            << false << bytesOf({0x10, 0x2E, 0x92, 0xE5}) << true << false;
        QTest::newRow("five bytes, sound") << true << bytesOf({2, 1, 24, 10, 0}) << false << true;
        QTest::newRow("five bytes, month 13") << true << bytesOf({2, 13, 24, 10, 0}) << false << false;
        QTest::newRow("five bytes, hour 25") << true << bytesOf({2, 1, 24, 25, 0}) << true << false;
    }
    void impossibleCandidateIsPassedOver()
    {
        QFETCH(bool, fiveByteDates);
        QFETCH(QByteArray, date);
        QFETCH(bool, followedAtOnce);
        QFETCH(bool, decoded);
        FmDeviceScope device(Country::Kenya, fiveByteDates); // Kenya: type 4 is 9 bytes, one more with five-byte dates
        // 2024-01-01 10:00, in either form.
        const QByteArray sound =
            (fiveByteDates ? bytesOf({1, 1, 24, 10, 0}) : bytesOf({0x00, 0x2E, 0x92, 0x65})) + bytesOf({1, 0});
        const int length = fiveByteDates ? 10 : 9;
        FmImageBuilder image;
        image.record(4, sound).framed(4, length, date + bytesOf({2, 0}), +3);
        if (!followedAtOnce)
            image.raw(QByteArray(3, '\0'));
        image.record(4, sound);
        RecordingParser parser(fmFacts(fiveByteDates));
        const FmReportLines lines = walk(parser, image);
        QStringList expected{"decoded 4"};
        if (decoded)
            expected << "decoded 4"
                     << "Record With Wrong CRC";
        if (!decoded || !followedAtOnce)
            expected << "Unrecognized Data";
        expected << "decoded 4";
        QCOMPARE(names(lines), expected);
        QCOMPARE(parser.calls, decoded ? 3 : 2);
    }

    // A damaged record is judged by the dates of the records around it, a
    // day's grace either side, and never by the computer's clock: the same
    // image gives the same walk whatever day it is read on. A clock set back
    // between the two (the next one dated before the first) widens the span
    // to both.
    void damageJudgedByTheImagesOwnDates_data()
    {
        QTest::addColumn<int>("hoursAfterFirst"); // the damaged record's date
        QTest::addColumn<int>("nextAfterFirst");  // the next record's, in hours
        QTest::addColumn<bool>("followedAtOnce");
        QTest::addColumn<bool>("decoded");
        QTest::newRow("between the two") << 120 << 240 << true << true;
        QTest::newRow("between the two, pending") << 120 << 240 << false << true;
        QTest::newRow("a day before the first") << -23 << 240 << true << true;
        QTest::newRow("more than a day before the first") << -25 << 240 << true << false;
        QTest::newRow("more than a day before the first, pending") << -25 << 240 << false << false;
        QTest::newRow("a day after the next") << 240 + 23 << 240 << true << true;
        QTest::newRow("more than a day after the next") << 240 + 25 << 240 << true << false;
        QTest::newRow("more than a day after the next, pending") << 240 + 25 << 240 << false << false;
        QTest::newRow("clock set back, between the next and the first") << -72 << -120 << true << true;
        QTest::newRow("clock set back, between the two, pending") << -72 << -120 << false << true;
        QTest::newRow("clock set back, a day after the first") << 23 << -120 << true << true;
        QTest::newRow("clock set back, more than a day after the first") << 25 << -120 << true << false;
        QTest::newRow("clock set back, more than a day before the next") << -120 - 25 << -120 << true << false;
    }
    void damageJudgedByTheImagesOwnDates()
    {
        QFETCH(int, hoursAfterFirst);
        QFETCH(int, nextAfterFirst);
        QFETCH(bool, followedAtOnce);
        QFETCH(bool, decoded);
        FmDeviceScope device(Country::Kenya); // Kenya: type 4 is 9 bytes
        // 2030-01-01 10:00: a date the machine's clock may well not have reached.
        const quint32 first = 1893492000;
        const auto dated = [](quint32 seconds) { return fmbytes::le(seconds, 4) + bytesOf({1, 0}); };
        FmImageBuilder image;
        image.record(4, dated(first)).framed(4, 9, dated(first + quint32(qint64(hoursAfterFirst) * 3600)), +3);
        if (!followedAtOnce)
            image.raw(QByteArray(3, '\0'));
        image.record(4, dated(first + quint32(qint64(nextAfterFirst) * 3600)));
        QStringList walked;
        for (const QDateTime &now :
             {QDateTime(QDate(2020, 6, 1), QTime(12, 0), Qt::UTC), QDateTime(QDate(2030, 1, 6), QTime(12, 0), Qt::UTC),
              QDateTime(QDate(2099, 12, 31), QTime(12, 0), Qt::UTC)}) {
            setFmClock([now] { return now; });
            RecordingParser parser(fmFacts(false));
            const QStringList lines = names(walk(parser, image));
            setFmClock({});
            QCOMPARE(parser.calls, decoded ? 3 : 2);
            if (walked.isEmpty())
                walked = lines;
            QCOMPARE(lines, walked);
        }
        QCOMPARE(walked.contains(QStringLiteral("Record With Wrong CRC")), decoded);
    }

    // A bad record whose successor is not valid stays pending; it is decoded
    // from the passed-over bytes when the next good record turns up.
    void pendingRecordDecodedAtNextGoodOne()
    {
        FmDeviceScope device(Country::Kenya);
        const QByteArray payload(6, '\0');
        FmImageBuilder image;
        image.framed(4, 9, payload, +3).raw(QByteArray(3, '\0')).record(4, bytesOf({7, 7, 7, 7, 7, 7}));
        RecordingParser parser(fmFacts(false));
        const FmReportLines lines = walk(parser, image);
        QCOMPARE(names(lines), QStringList({"decoded 4", "Record With Wrong CRC", "Unrecognized Data", "decoded 4"}));
        QCOMPARE(lines.at(0).value, QStringLiteral("bad"));
        QCOMPARE(lines.at(0).label, QString(12, QLatin1Char('0')));
        QCOMPARE(lines.at(1).label, QStringLiteral("Read: 10 Calculated: 0D"));
        // The three bytes after the pending record, at byte 16 + 9.
        QCOMPARE(lines.at(2).label, QStringLiteral("      19000000"));
        QCOMPARE(lines.at(3).value, QStringLiteral("ok"));
    }

    // A record recovered from the passed-over bytes is decoded under its own
    // checksum verdict and length, not those of the record that ended the stretch.
    void pendingRecordUnderItsOwnVerdict()
    {
        FmDeviceScope device(Country::Kenya);
        FmImageBuilder image;
        image.framed(4, 9, QByteArray(6, '\0'), +3).raw(QByteArray(3, '\0')).record(2, QByteArray(17, '\x11'));
        RecordingParser parser(fmFacts(false));
        walk(parser, image);
        QCOMPARE(parser.verdicts, QStringList({"4 0/0", "2 1/1"}));
        QCOMPARE(parser.lengths, QList<int>({9, 20}));
    }

    // A record taken on its successor's word alone, whose type and length the
    // table does not confirm, is decoded once: the walk then steps through
    // its bytes, and they show as passed over, not as a second record.
    void recordTakenOnItsSuccessorsWordDecodedOnce()
    {
        FmDeviceScope device(Country::Kenya); // Kenya: type 4 is 9 bytes
        FmImageBuilder image;
        // The successor is dated after the damaged record, as the records
        // of a memory come (2015-05-15, then 2015-09-23).
        image.framed(4, 12, QByteArray(9, '\x55'), +1).record(4, bytesOf({1, 2, 3, 0x56, 5, 6}));
        RecordingParser parser(fmFacts(false));
        const FmReportLines lines = walk(parser, image);
        QCOMPARE(names(lines), QStringList({"decoded 4", "Record With Wrong CRC", "Unrecognized Data", "decoded 4"}));
        QCOMPARE(parser.calls, 2);
        QCOMPARE(lines.at(0).label, QString(18, QLatin1Char('5')));
        QCOMPARE(lines.at(2).label, QStringLiteral("      10040C") + QString(18, QLatin1Char('5')) + "0E");
        QCOMPARE(lines.at(3).label, QStringLiteral("010203560506"));
    }

    // The same with real daily reports: the report is counted once.
    void dailyReportTakenOnItsSuccessorsWordCountedOnce()
    {
        FmDeviceScope device(Country::Kenya); // Kenya: type 3 is 46 bytes
        // No byte of it could start a record; the stored numbers are out of
        // sequence, so the reports count 1 and 2.
        const QByteArray report(40, '\x21');
        const QByteArray next = report;
        FmImageBuilder image;
        image.framed(3, 46 + 6, report + bytesOf({0x13, 0x37, 0x42, 0x99, 0xA5, 0x5A, 0x61, 0x62, 0x63}), +1)
            .record(3, next);
        CFmHelper parser(fmFacts(false));
        FmReportLines lines;
        parser.parseImage(image.hex(), nullptr, &lines, 0, nullptr);
        QStringList reports;
        for (const FmReportLine &l : lines)
            if (l.recordName.startsWith(QStringLiteral("Daily")))
                reports.append(l.recordName);
        QCOMPARE(reports, QStringList({"Daily 'Z' report 1", "Daily 'Z' report 2"}));
        QCOMPARE(parser.state().lastZNumber(), 2);
    }

    void unrecognizedBytesBeforeGoodRecord_data()
    {
        QTest::addColumn<int>("garbage");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QString>("dataLabel");
        // Kenya type 5 is 24 bytes.
        QTest::newRow("ten bytes") << 10 << QStringList({"Unrecognized Data", "decoded 5"})
                                   << QStringLiteral("      10") + QString(20, QLatin1Char('5'));
        QTest::newRow("thirty bytes") << 30
                                      << QStringList(
                                             {"decoded 5", "Record With Wrong CRC", "Unrecognized Data", "decoded 5"})
                                      << QStringLiteral("      28") + QString(12, QLatin1Char('5'));
    }
    void unrecognizedBytesBeforeGoodRecord()
    {
        QFETCH(int, garbage);
        QFETCH(QStringList, expected);
        QFETCH(QString, dataLabel);
        FmDeviceScope device(Country::Kenya);
        FmImageBuilder image;
        // The good record is dated after what the bytes before it read as a date.
        image.fill(garbage, '\x55').record(5, bytesOf({1, 1, 1, 0x56}) + QByteArray(17, '\x01'));
        RecordingParser parser(fmFacts(false));
        const FmReportLines lines = walk(parser, image);
        QCOMPARE(names(lines), expected);
        QCOMPARE(lines.at(lines.size() - 2).label, dataLabel);
        if (garbage > 24) {
            QCOMPARE(lines.at(0).value, QStringLiteral("bad"));
            QCOMPARE(lines.at(0).label, QString(42, QLatin1Char('5')));
        }
    }

    void truncatedLastRecordShowsAsData()
    {
        FmDeviceScope device(Country::Kenya);
        FmImageBuilder image;
        image.record(4, QByteArray(6, '\x02')).record(4, QByteArray(6, '\x01'));
        QByteArray hex = image.hex();
        hex.chop(2); // its checksum byte
        RecordingParser parser(fmFacts(false));
        FmReportLines lines;
        parser.parseImage(hex, nullptr, &lines, 0, nullptr);
        QCOMPARE(names(lines), QStringList({"decoded 4", "Unrecognized Data"}));
        QCOMPARE(lines.at(1).label, QStringLiteral("      190409010101010101"));
    }

    // A repaired record's own diagnostic stays behind its lines when a
    // pending record is decoded in front of it.
    void pendingAheadOfRepairedRecord()
    {
        FmDeviceScope device(Country::Kenya);
        const QByteArray payload = bytesOf({1, 2, 3, 4, 5, 6});
        FmImageBuilder image;
        image.framed(4, 9, QByteArray(6, '\0'), +3).raw(QByteArray(3, '\0')).framed(4, 8, payload, +1);
        RecordingParser parser(fmFacts(false));
        const FmReportLines lines = walk(parser, image);
        QCOMPARE(names(lines),
                 QStringList({"decoded 4", "Record With Wrong CRC", "Unrecognized Data", "decoded 4",
                              "Record With Wrong Length"}));
    }

    void typeOfAnotherCountryIsPassedOver()
    {
        FmDeviceScope device(Country::Kenya); // Kenya has no type 14
        FmImageBuilder image;
        image.record(14, QByteArray(4, '\x55')).record(4, QByteArray(6, '\x02'));
        RecordingParser parser(fmFacts(false));
        const FmReportLines lines = walk(parser, image);
        QCOMPARE(names(lines), QStringList({"Unrecognized Data", "decoded 4"}));
        QCOMPARE(lines.at(0).label, QStringLiteral("      10") + "0E075555555569");
    }

    void erasedMemoryEndsQuietly_data()
    {
        QTest::addColumn<char>("erased");
        QTest::addColumn<int>("count");
        QTest::newRow("FF beyond the stop limit") << '\xFF' << 2000;
        QTest::newRow("FF to the end") << '\xFF' << 100;
        QTest::newRow("00 beyond the stop limit") << '\0' << 2000;
    }
    void erasedMemoryEndsQuietly()
    {
        QFETCH(char, erased);
        QFETCH(int, count);
        FmDeviceScope device(Country::Kenya);
        FmImageBuilder image;
        image.record(4, QByteArray(6, '\x01')).fill(count, erased);
        RecordingParser parser(fmFacts(false));
        const FmReportLines lines = walk(parser, image);
        QCOMPARE(names(lines), QStringList({"decoded 4"}));
    }

    // Erased bytes in front of a record are not read as a record of its
    // shape, nor shown as damage.
    void erasedStretchIsNoRecord()
    {
        FmDeviceScope device(Country::Kenya);
        FmImageBuilder image;
        image.record(4, QByteArray(6, '\x01')).fill(30, '\xFF').record(5, QByteArray(21, '\x01'));
        RecordingParser parser(fmFacts(false));
        const FmReportLines lines = walk(parser, image);
        QCOMPARE(names(lines), QStringList({"decoded 4", "decoded 5"}));
        QCOMPARE(parser.calls, 2);
    }

    void garbageToTheStopLimit()
    {
        FmDeviceScope device(Country::Kenya);
        FmImageBuilder image;
        image.record(4, QByteArray(6, '\x01')).fill(1000, '\x55');
        RecordingParser parser(fmFacts(false));
        const FmReportLines lines = walk(parser, image);
        QCOMPARE(names(lines), QStringList({"decoded 4", "unrecognized record type: 85", "Unrecognized Data"}));
        QCOMPARE(lines.at(2).label, QStringLiteral("      19") + QString(80, QLatin1Char('5')));
    }

    // Bulgaria keeps records in slots of 107 bytes.
    void bulgarianSlotsAndLengthRepair()
    {
        FmDeviceScope device(Country::Bulgaria);
        const QByteArray payload(21, '\x01');
        FmImageBuilder image;
        image.framed(1, 23, payload, +1).fill(107 - 24, '\xFF');
        image.record(4, QByteArray(6, '\x02')).fill(107 - 9, '\xFF');
        RecordingParser parser(fmFacts(false));
        const FmReportLines lines = walk(parser, image);
        QCOMPARE(names(lines), QStringList({"decoded 1", "Record With Wrong Length", "decoded 4"}));
        QCOMPARE(lines.at(1).label, QStringLiteral("Read: 23 Expected: 24"));
    }

    void kazakhChainCoversAcceptedRecords()
    {
        FmDeviceScope device(Country::Kazakhstan); // type 4 is 13 bytes, type 6 is 16
        RecordingParser parser(fmFacts(false));
        quint32 chain = parser.state().runningCrc();
        FmImageBuilder image;
        image.chained(4, QByteArray(6, '\x01'), chain).chained(6, QByteArray(9, '\x02'), chain);
        // A record whose checksum byte is off but whose successor is good
        // is taken, and enters the chain too.
        image.chained(4, QByteArray(6, '\x03'), chain);
        image.bytes[image.size() - 1] = char(image.bytes.at(image.size() - 1) + 1);
        image.chained(4, QByteArray(6, '\x04'), chain);
        parser.checkChain = true;
        const FmReportLines lines = walk(parser, image);
        QCOMPARE(names(lines),
                 QStringList({"decoded 4", "decoded 6", "decoded 4", "Record With Wrong CRC", "decoded 4"}));
        QCOMPARE(parser.state().runningCrc(), chain);
    }

    void kazakhChainMismatchShows()
    {
        FmDeviceScope device(Country::Kazakhstan);
        QObject owner;
        RecordingParser parser(fmFacts(false), &owner);
        quint32 chain = parser.state().runningCrc();
        FmImageBuilder image;
        image.chained(4, QByteArray(6, '\x01'), chain);
        // One stored CRC byte changed, checksum byte made right again.
        image.bytes[16 + 8] = char(image.bytes.at(16 + 8) ^ 0x40);
        image.bytes[16 + 12] = char(FmImageBuilder::sum(image.bytes.mid(16, 12)));
        image.chained(4, QByteArray(6, '\x02'), chain);
        parser.checkChain = true;
        const FmReportLines lines = walk(parser, image);
        QCOMPARE(names(lines), QStringList({"decoded 4", "Record With Wrong CRC", "decoded 4"}));
        QVERIFY(lines.at(1).label.startsWith(QStringLiteral("Read: ")));
        // The walk's chain does not depend on what the records store.
        QCOMPARE(parser.state().runningCrc(), chain);
    }

    void secondWalkContinuesTheChain()
    {
        FmDeviceScope device(Country::Kazakhstan);
        RecordingParser parser(fmFacts(false));
        quint32 chain = parser.state().runningCrc();
        FmImageBuilder first;
        first.chained(4, QByteArray(6, '\x01'), chain);
        FmImageBuilder second;
        second.chained(4, QByteArray(6, '\x02'), chain);
        parser.parseImage(first.hex(), nullptr, nullptr, 0, nullptr);
        parser.checkChain = true;
        parser.parseImage(second.hex(), nullptr, nullptr, 0, nullptr);
        QCOMPARE(parser.state().runningCrc(), chain);
        QVERIFY(parser.state().queuedLines().isEmpty());
    }

    void noDeviceNoWalk()
    {
        ScriptedPrompts shown;
        setPrompts(&shown);
        FmDeviceScope device(Country::Kenya, false, 4, false);
        FmImageBuilder image;
        image.record(4, QByteArray(6, '\x01'));
        RecordingParser parser(fmFacts(false));
        FmReportLines lines;
        QVERIFY(!parser.parseImage(image.hex(), nullptr, &lines, 0, nullptr));
        setPrompts(nullptr);
        // Said to the caller, who shows it; the parser itself asks no one.
        QCOMPARE(parser.walkFailure(), QStringLiteral("To perform this action, device must be connected to the PC."));
        QVERIFY(shown.shown.isEmpty());
        QCOMPARE(parser.calls, 0);
        QVERIFY(lines.isEmpty());
    }

    void country48NoWalk()
    {
        FmDeviceScope device(countryOfCode(48));
        FmImageBuilder image;
        image.record(4, QByteArray(6, '\x01'));
        RecordingParser parser(fmFacts(false));
        FmReportLines lines;
        QVERIFY(!parser.parseImage(image.hex(), nullptr, &lines, 0, nullptr));
        QCOMPARE(parser.calls, 0);
        QVERIFY(lines.isEmpty());
    }

    void withoutLinesStopWalkEndsAfterRecord()
    {
        FmDeviceScope device(Country::Kenya);
        FmImageBuilder image;
        image.record(4, QByteArray(6, '\x01')).record(4, QByteArray(6, '\x02')).record(4, QByteArray(6, '\x03'));
        RecordingParser parser(fmFacts(false));
        parser.stopAfter = 2;
        parser.parseImage(image.hex(), nullptr, nullptr, 1, nullptr);
        QCOMPARE(parser.calls, 2);
        QVERIFY(parser.state().taxRates().empty());
    }

    void secondBlockKeptForDecoders()
    {
        FmDeviceScope device(Country::Kenya);
        RecordingParser parser(fmFacts(false));
        const QByteArray block("A1B2");
        parser.parseImage(FmImageBuilder().hex(), &block, nullptr, 0, nullptr);
        QCOMPARE(parser.state().secondBlock(), block);
        parser.parseImage(FmImageBuilder().hex(), nullptr, nullptr, 0, nullptr);
        QVERIFY(parser.state().secondBlock().isEmpty());
    }

    // A walk that reads the framing an earlier walk of the same image noted
    // (the Polish walk after its pre-scan, which decodes only a few types)
    // makes what a walk that sums every record makes: the same lines,
    // verdicts and lengths through every kind of damage and an image cut
    // short, after a noting walk stopped midway, and stopped midway itself.
    void walkOnNotedFramingAsOnSummed_data()
    {
        QTest::addColumn<QByteArray>("hex");
        QTest::addColumn<int>("notingStopsAt"); // the noting walk's progress stops it at that report; 0: never
        QTest::addColumn<int>("stopAfter");     // the reading walk stops after that many records; 0: never
        const QByteArray payload = bytesOf({1, 2, 3, 4, 5, 6});
        const QByteArray zeros(6, '\0');
        QTest::newRow("sound records")
            << FmImageBuilder().record(4, payload).record(2, QByteArray(17, '\x11')).record(4, payload).hex() << 0 << 0;
        QTest::newRow("wrong checksum, sound successor")
            << FmImageBuilder().framed(4, 9, payload, +5).record(4, payload).hex() << 0 << 0;
        QTest::newRow("wrong checksum, pending to a later record")
            << FmImageBuilder().framed(4, 9, zeros, +3).raw(QByteArray(3, '\0')).record(4, payload).hex() << 0 << 0;
        QTest::newRow("stray bytes")
            << FmImageBuilder().record(4, payload).fill(30, '\x55').record(5, QByteArray(21, '\x01')).hex() << 0 << 0;
        QTest::newRow("wrong length byte")
            << FmImageBuilder().framed(4, 8, payload, +1).record(4, payload).hex() << 0 << 0;
        QTest::newRow("wrong type byte")
            << FmImageBuilder().framed(4, 20, QByteArray(17, '\x22'), 2 - 4).record(4, payload).hex() << 0 << 0;
        QTest::newRow("taken on its successor's word")
            << FmImageBuilder().framed(4, 12, QByteArray(9, '\x55'), +1).record(4, payload).hex() << 0 << 0;
        QTest::newRow("cut short in a record")
            << FmImageBuilder().record(4, payload).record(4, zeros).hex().chopped(2) << 0 << 0;
        QTest::newRow("cut short in a length byte") << FmImageBuilder().record(4, payload).hex() + "040" << 0 << 0;
        QTest::newRow("garbage to the stop limit")
            << FmImageBuilder().record(4, payload).fill(1000, '\x55').hex() << 0 << 0;
        QTest::newRow("damage throughout") << damagedThroughout() << 0 << 0;
        QTest::newRow("damage throughout, the noting walk stopped midway") << damagedThroughout() << 2 << 0;
        QTest::newRow("damage throughout, the walk stopped midway") << damagedThroughout() << 0 << 150;
    }
    void walkOnNotedFramingAsOnSummed()
    {
        QFETCH(QByteArray, hex);
        QFETCH(int, notingStopsAt);
        QFETCH(int, stopAfter);
        FmDeviceScope device(Country::Kenya); // Kenya
        FmFramingMemo framing;
        {
            // As the pre-scan: no lines, one type decoded.
            RecordingParser parser(fmFacts(false));
            StopAtReport progress(notingStopsAt);
            FmWalker walker(parser, parser.countryRules());
            FmWalker::Options options;
            options.progress = &progress;
            options.decodes = [](int type) { return type == 2; };
            options.framing = &framing;
            walker.run(hex, nullptr, 0, options);
            QCOMPARE(walker.state().stopped, notingStopsAt != 0);
        }
        const qsizetype noted = framing.noted();
        QVERIFY(noted > 0);
        const QStringList summed = walkedThrough(hex, nullptr, stopAfter);
        QCOMPARE(walkedThrough(hex, &framing, stopAfter), summed);
        // A memo is read, not noted again, and serves any number of walks.
        QCOMPARE(framing.noted(), noted);
        QCOMPARE(walkedThrough(hex, &framing, stopAfter), summed);
    }

    // A memo of one image is not read for another, even of the same size:
    // the walk notes that image afresh.
    void framingOfAnotherImageIsNoted()
    {
        FmDeviceScope device(Country::Kenya);
        const QByteArray payload = bytesOf({1, 2, 3, 4, 5, 6});
        const QByteArray first = FmImageBuilder().record(4, payload).record(4, payload).record(4, payload).hex();
        const QByteArray second =
            FmImageBuilder().record(4, payload).framed(4, 9, payload, +3).record(4, payload).hex();
        QCOMPARE(second.size(), first.size());
        FmFramingMemo framing;
        walkedThrough(first, &framing);
        QCOMPARE(framing.noted(), 3);
        const QStringList summed = walkedThrough(second, nullptr);
        QCOMPARE(walkedThrough(second, &framing), summed);
        QCOMPARE(framing.noted(), 2);
        QVERIFY(summed.contains(QStringLiteral("Record With Wrong CRC|Read: 25 Calculated: 22|")));
    }

    // Damage of any shape shows as lines; nothing reads outside the image.
    // Runs of damaged records of any length: a run before a sound record is
    // taken record by record on its successor's word, each with its
    // checksum line; of a run that reaches no sound record the first is
    // decoded from the passed-over bytes, and none of the others is sound.
    void longDamagedRuns_data()
    {
        QTest::addColumn<QList<int>>("runs"); // sound, damaged, sound, damaged ... records
        QTest::newRow("every checksum wrong") << QList<int>{0, 600};
        QTest::newRow("a long damaged tail") << QList<int>{3, 600};
        QTest::newRow("a long run, then sound records") << QList<int>{2, 400, 2};
        QTest::newRow("two runs to two sound records") << QList<int>{2, 3, 1, 3, 1};
        QTest::newRow("runs of one and a damaged tail") << QList<int>{1, 1, 1, 1, 1, 300};
    }
    void longDamagedRuns()
    {
        QFETCH(QList<int>, runs);
        FmDeviceScope device(Country::Kenya); // Kenya: type 4 is 9 bytes
        FmImageBuilder image;
        QStringList expected; // up to the tail
        QStringList tailFirst;
        QStringList untaken;              // the tail's records after its first
        const quint32 first = 1893492000; // 2030-01-01 10:00, an hour a record
        int n = 0;
        qsizetype data = 16; // where the tail's bytes after its first record begin
        const auto two = [](int v) { return QString::number(v, 16).toUpper().rightJustified(2, QLatin1Char('0')); };
        for (int run = 0; run < runs.size(); ++run) {
            const bool damaged = run % 2 == 1;
            const bool tail = damaged && run + 1 == runs.size();
            for (int i = 0; i < runs[run]; ++i, ++n) {
                const QByteArray payload = fmbytes::le(first + 3600 * quint32(n), 4) + bytesOf({n & 0xFF, 0});
                const quint8 sum = FmImageBuilder::sum(bytesOf({4, 9}) + payload);
                image.framed(4, 9, payload, damaged ? 3 : 0);
                const QString decoded = "decoded 4|" + QString::fromLatin1(hexOf(payload)) + '|';
                if (!tail || i == 0)
                    data += 9;
                if (tail && i > 0)
                    untaken << decoded;
                else
                    (tail ? tailFirst : expected) << decoded + (tail ? "bad" : "ok");
                if (damaged && (!tail || i == 0))
                    (tail ? tailFirst : expected) << QStringLiteral("Record With Wrong CRC|Read: %1 Calculated: %2|")
                                                         .arg(two(quint8(sum + 3)), two(sum));
            }
        }
        QStringList walked = walkedThrough(image.hex(), nullptr);
        walked = walked.mid(0, walked.size() - 3); // the lines alone
        if (untaken.isEmpty()) {
            QCOMPARE(walked, expected);
            return;
        }
        // The tail's first record is decoded from the passed-over bytes and
        // the bytes after it are data, whatever the walk may read in them by
        // chance; none of the tail's other records is sound.
        QCOMPARE(walked.mid(0, expected.size()), expected);
        const qsizetype decoded = walked.indexOf(tailFirst.first());
        QVERIFY(decoded >= expected.size());
        QCOMPARE(walked.mid(decoded, 2), tailFirst);
        QVERIFY(walked.value(decoded + 2)
                    .startsWith("Unrecognized Data|" + QString::number(data, 16).rightJustified(8, QLatin1Char(' '))));
        for (const QString &line : walked)
            for (const QString &record : untaken)
                QVERIFY2(line != record + "ok", qPrintable(line));
    }

    void randomDamageNeverCrashes()
    {
        QRandomGenerator random(20261215);
        for (Country country :
             {Country::Kenya, Country::Bulgaria, Country::Georgia, Country::Kazakhstan, Country::Tanzania}) {
            FmDeviceScope device(country, country == Country::Tanzania, 200000);
            for (int round = 0; round < 40; ++round) {
                FmImageBuilder image;
                for (int r = 0; r < 30; ++r) {
                    const int type = 1 + random.bounded(22);
                    QByteArray payload(random.bounded(40), '\0');
                    for (char &c : payload)
                        c = char(random.bounded(256));
                    image.framed(type, random.bounded(4) ? payload.size() + 3 : random.bounded(256), payload,
                                 random.bounded(3) ? 0 : 1);
                }
                QByteArray hex = image.hex();
                if (round % 3 == 0)
                    hex.chop(1 + random.bounded(5));
                CFmHelper parser(fmFacts(country == Country::Tanzania));
                FmReportLines lines;
                parser.parseImage(hex, nullptr, &lines, 0, nullptr);
                QVERIFY(parser.state().taxRates().empty());
            }
        }
    }
};

class RecordFrameTest : public QObject
{
    Q_OBJECT

    // Which decoder the frame called, with the values it derived.
    class HookParser : public CFmHelper
    {
    public:
        using CFmHelper::CFmHelper;
        QStringList hooks;
        int dateWidth = 0;
        int taxGroups = 0;
        void note(const char *name, const FmRecordContext &r)
        {
            hooks.append(QStringLiteral("%1 %2").arg(QLatin1String(name)).arg(r.type));
            dateWidth = r.dateWidth;
            taxGroups = r.taxGroups;
        }
        void decodeInitialRecord(const FmRecordContext &r) override { note("initial", r); }
        void decodeTaxIdentification(const FmRecordContext &r) override { note("tax", r); }
        void decodeDailyReport(const FmRecordContext &r) override { note("daily", r); }
        void decodeEventRecord(const FmRecordContext &r) override { note("event", r); }
        void decodeIdentityRecord(const FmRecordContext &r) override { note("identity", r); }
        void decodeLateRecord(const FmRecordContext &r) override { note("late", r); }
    };

private slots:
    void dispatch_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("hook");
        QTest::newRow("1") << 1 << "initial 1";
        QTest::newRow("2") << 2 << "tax 2";
        QTest::newRow("3") << 3 << "daily 3";
        QTest::newRow("4") << 4 << "event 4";
        QTest::newRow("10") << 10 << "event 10";
        QTest::newRow("11") << 11 << "identity 11";
        QTest::newRow("14") << 14 << "identity 14";
        QTest::newRow("16") << 16 << "identity 16";
        QTest::newRow("17") << 17 << "late 17";
        QTest::newRow("21") << 21 << "late 21";
        QTest::newRow("12") << 12 << "";
        QTest::newRow("13") << 13 << "";
        QTest::newRow("22") << 22 << "";
        QTest::newRow("0") << 0 << "";
    }
    void dispatch()
    {
        QFETCH(int, type);
        QFETCH(QString, hook);
        FmDeviceScope device(Country::Moldova, true);
        HookParser parser(fmFacts(true));
        FmReportLines lines;
        QString text = QStringLiteral("left over");
        parser.parseRecord(QByteArray(), QByteArray("00"), &text, &lines, type, true, 0);
        QVERIFY(text.isEmpty());
        if (hook.isEmpty()) {
            QVERIFY(parser.hooks.isEmpty());
            QCOMPARE(lines.size(), 1);
            QCOMPARE(lines.first().recordName, QStringLiteral("unrecognized record type"));
            QCOMPARE(lines.first().label, QString::number(type));
            QVERIFY(!lines.first().date.isValid());
        } else {
            QCOMPARE(parser.hooks, QStringList({hook}));
            QCOMPARE(parser.dateWidth, 10);
            QCOMPARE(parser.taxGroups, 11);
            QVERIFY(lines.isEmpty());
        }
    }

    void noDeviceLeavesTextAlone()
    {
        FmDeviceScope device(Country::Kenya, false, 4, false);
        HookParser parser(fmFacts(false));
        FmReportLines lines;
        QString text = QStringLiteral("kept");
        parser.parseRecord(QByteArray(), QByteArray(), &text, &lines, 12, true, 0);
        QCOMPARE(text, QStringLiteral("kept"));
        QVERIFY(lines.isEmpty());
        QVERIFY(parser.hooks.isEmpty());
    }

    void withoutLinesDecodersStillRun()
    {
        FmDeviceScope device(Country::Kenya, false, 6);
        HookParser parser(fmFacts(false));
        FmParserTestAccess::state(parser).setDeviceTaxGroups(6);
        parser.parseRecord(QByteArray(), QByteArray(), nullptr, nullptr, 1, true, 0);
        parser.parseRecord(QByteArray(), QByteArray(), nullptr, nullptr, 13, true, 0);
        QCOMPARE(parser.hooks, QStringList({"initial 1"}));
        QCOMPARE(parser.dateWidth, 8);
        QCOMPARE(parser.taxGroups, 6);
    }

    void recordNames()
    {
        QCOMPARE(CFmHelper::recordName(5), QStringLiteral("record 'Tax Rates Change'"));
        QCOMPARE(CFmHelper::recordTitle(3), QStringLiteral("Daily 'Z' report"));
        QVERIFY(CFmHelper::recordTitle(12).isEmpty());
        QVERIFY(CFmHelper::recordTitle(99).isEmpty());
    }
};

QObject *newWalkTest()
{
    return new WalkTest;
}
QObject *newRecordFrameTest()
{
    return new RecordFrameTest;
}

#include "tst_walk.moc"
