// What the read window does with an image: the Polish criteria it accepts,
// the country's parser over the image, and the result table's rows.
#include "fmdevicefixture.h"
#include "testsupport/fetchcountry.h"

#include "catalogue/countries.h"
#include "catalogue/country.h"
#include "emulator/fiscalmemory/fmsampleimage.h"
#include "fiscalmemory/fmcountryspec.h"
#include "fiscalmemory/fmhelper.h"
#include "fiscalmemory/fmio/fmparse.h"
#include "fiscalmemory/fmio/fmresultmodel.h"
#include "fiscalmemory/fmparsers.h"
#include "fiscalmemory/fmwalker.h"
#include "fiscalmemory/pl/fmhelper_pl.h"

#include <QRandomGenerator>
#include <QtTest>

namespace {
QDateTime on(int y, int m, int d)
{
    return QDateTime(QDate(y, m, d), QTime(12, 0));
}

// The texts are matched as parts of the record name or the label, so "Record With Wrong CRC"
// counts as damage. The line's value is not looked at.
bool damageLine(const FmReportLine &line)
{
    for (const char *damage : {"Wrong CRC", "Wrong Length", "Wrong Type", "Unrecognized Data"})
        if (line.recordName.contains(QLatin1String(damage)) || line.label.contains(QLatin1String(damage)))
            return true;
    return false;
}

// Runs the country's parser directly, with an empty second block. The hex may end anywhere, even
// in the middle of a byte.
FmReportLines walked(Country country, bool fiveByteDates, const QByteArray &hex)
{
    FmDeviceFacts device = fmDevice(country);
    // The flag stands both in the device facts and in its model row; the two are set together so
    // that they cannot disagree.
    device.fiveByteDates = fiveByteDates;
    device.model.fiveByteDates = fiveByteDates ? 1 : 0;
    FmReportLines lines;
    const QByteArray none;
    fmParserFor(device)->parseImage(hex, &none, &lines, 0);
    return lines;
}

// Lets the first progress call pass (1 < 2) and refuses the second (2 < 2) and those after it. The
// interval is zero so that a quick walk is not over before the second call comes.
struct StopAfter : FmWalkProgress
{
    int intervalMs() const override { return 0; }
    bool walked(qint64, qint64) override { return ++calls < 2; }
    int calls = 0;
};
}

// The class has no fields, so the tests share nothing and may run in any order. QtTest runs a slot
// once for each row of the _data slot of the same name.
class TestFmParse : public QObject
{
    Q_OBJECT
private slots:
    void polishCriteria_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QDateTime>("month");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<bool>("fileRoad");
        QTest::addColumn<QString>("refusal");
        // The refusals are compared word for word, so these texts must change together with the
        // ones the check returns.
        const QString required = QStringLiteral("Please, enter data in required fields.");
        const QString previous = QStringLiteral("You can make a report only for a previous month!");
        const int month = int(FmPolishKind::Month), number = int(FmPolishKind::Number);
        // The clock stands in March 2024.
        QTest::newRow("February, same year") << month << on(2024, 2, 10) << ""
                                             << "" << false << "";
        // 1 March lies before the clock's 15 March and is still refused: whole months are
        // compared, not dates.
        QTest::newRow("March refused") << month << on(2024, 3, 1) << ""
                                       << "" << false << previous;
        // Month 12 is greater than the clock's month 3, so this row fails if the months are
        // compared without their years. The next row is the reverse: month 1 of a later year.
        QTest::newRow("earlier year") << month << on(2023, 12, 31) << ""
                                      << "" << false << "";
        QTest::newRow("later year") << month << on(2025, 1, 1) << ""
                                    << "" << false << previous;
        // The current month, refused for the device, is accepted when the image comes from a file.
        QTest::newRow("file road: this month") << month << on(2024, 3, 5) << ""
                                               << "" << true << "";
        QTest::newRow("numbers, 0 accepted") << number << QDateTime() << "0"
                                             << "7" << false << "";
        // An empty text converts to 0, which the row above accepts, so the check has to look at
        // the text and not only at the number it gives.
        QTest::newRow("number not typed") << number << QDateTime() << ""
                                          << "7" << false << required;
        QTest::newRow("number with a sign") << number << QDateTime() << "-1"
                                            << "7" << false << required;
        QTest::newRow("no criterion") << int(FmPolishKind::None) << QDateTime() << ""
                                      << "" << false << required;
    }
    void polishCriteria()
    {
        QFETCH(int, kind);
        QFETCH(QDateTime, month);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(bool, fileRoad);
        QFETCH(QString, refusal);
        FmPolishChoice choice;
        choice.kind = FmPolishKind(kind);
        choice.month = month;
        choice.fromText = from;
        choice.toText = to;
        // The clock is passed in, so the rows give the same answer on whatever day the test runs.
        const FmPolishCheck check =
            fmPolishCriteria(choice, fileRoad ? FmCriteriaRoad::File : FmCriteriaRoad::Device, on(2024, 3, 15));
        QCOMPARE(check.refusal, refusal);
        // An empty refusal means accepted. Refused rows stop at the text, and the month rows'
        // criteria are not compared.
        if (check.ok() && choice.kind == FmPolishKind::Number) {
            QCOMPARE(check.criteria.fromZ, from.toInt());
            QCOMPARE(check.criteria.toZ, to.toInt());
        }
    }

    // The rows: the Data text to the line width, an empty row before each record but the first.
    void resultRows()
    {
        FmResultModel model;
        model.addReportLine(QStringLiteral("Initial Record"), QStringLiteral("Label"), QStringLiteral("12345"), 48);
        model.addReportLine(QString(), QString(), QStringLiteral("twelve chars"), 48);
        model.addReportLine(QStringLiteral("Daily Report"), QStringLiteral("L"), QString(50, QLatin1Char('v')), 48);
        // Three calls give four rows: the empty one comes before "Daily Report". The second call
        // has no record name, so it starts no record and gets no empty row.
        QCOMPARE(model.rowCount(), 4);
        QCOMPARE(model.rows().at(0).record, QStringLiteral("Initial Record"));
        // Label and value are pushed to the two edges: 5 + 38 + 5 = 48 characters.
        QCOMPARE(model.rows().at(0).data, QStringLiteral("Label") + QString(38, QLatin1Char(' ')) + "12345");
        // Without a label the value is centred: (48 - 12) / 2 = 18 spaces before it, and none
        // after it.
        QCOMPARE(model.rows().at(1).data, QString(18, QLatin1Char(' ')) + "twelve chars");
        QCOMPARE(model.rows().at(2).record, QString());
        QCOMPARE(model.rows().at(2).data, QString());
        // A value too long for the line is kept whole: the row grows to 4 + 50 = 54 characters,
        // with a single space after the label.
        QCOMPARE(model.rows().at(3).data, QStringLiteral("  L ") + QString(50, QLatin1Char('v')));
        QCOMPARE(model.data(model.index(3, FmResultModel::RecordColumn)).toString(), QStringLiteral("Daily Report"));
        QVERIFY(!(model.flags(model.index(0, 2)) & Qt::ItemIsEditable));
        model.clear();
        QCOMPARE(model.rowCount(), 0);
    }

    // The window's parse gives the country parser's own lines.
    void parsesWithTheCountryParser_data()
    {
        QTest::addColumn<int>("country");
        QTest::newRow("Kenya") << countryCode(Country::Kenya);
        QTest::newRow("Georgia (base parser)") << countryCode(Country::Georgia);
        QTest::newRow("Bulgaria") << countryCode(Country::Bulgaria);
    }
    void parsesWithTheCountryParser()
    {
        const Country country = fetchedCountry("country");
        const QByteArray image = fmSampleImage(countryCode(country), 4000).toHex().toUpper();
        FmParseJob job;
        job.device = fmDevice(country);
        job.image = image;
        const FmParseResult parsed = parseFmImage(job);
        FmReportLines direct;
        const QByteArray none;
        fmParserFor(fmDevice(country))->parseImage(image, &none, &direct, 0);
        // Without this, two empty results would compare equal and the test would prove nothing.
        QVERIFY(parsed.lines.size() > 50);
        QCOMPARE(parsed.lines, direct);
        QVERIFY(!parsed.stopped);
    }

    // Poland: the criteria reach the parser, whose report is the whole result.
    void polishCriteriaReachTheParser()
    {
        const Country poland = Country::Poland;
        const QByteArray image = fmSampleImage(countryCode(poland), 6000).toHex().toUpper();
        auto viaWindow = [&](int from, int to) {
            FmParseJob job;
            job.device = fmDevice(poland);
            job.image = image;
            FmPolishCriteria c;
            c.shortReport = false;
            c.fromZ = from;
            c.toZ = to;
            job.polish = c;
            return parseFmImage(job).lines;
        };
        auto direct = [&](int from, int to) {
            // The parser stays the owner; the cast pointer below only borrows it, so this variable
            // has to live until the lambda returns.
            auto parser = fmParserFor(fmDevice(poland));
            auto *polish = qobject_cast<CFmHelperPL *>(parser.get());
            FmReportLines lines;
            // The parser takes the image through a non-const pointer, so each call gets its own
            // copy and the shared image stays as it was.
            QByteArray copy = image;
            const QByteArray none;
            polish->setReportCriteria(false, from, to, nullptr, nullptr);
            polish->parseImageEx(&copy, &none, &lines, false);
            return lines;
        };
        const FmReportLines first = viaWindow(1, 2), later = viaWindow(3, 9);
        QVERIFY(!first.isEmpty());
        QCOMPARE(first, direct(1, 2));
        QCOMPARE(later, direct(3, 9));
        // A parser that ignored the criteria would pass both comparisons above; only the
        // difference between the two ranges shows that they count.
        QVERIFY(first != later);
    }

    // Every country's walk and decoders over images cut anywhere in their
    // last records, and over images with bytes damaged at random: a record
    // cut short is told as damage, and nothing reads past the image.
    void damagedImagesOfEveryCountry_data()
    {
        QTest::addColumn<int>("country");
        QTest::addColumn<bool>("fiveByteDates");
        for (int country = 0; country < countryCount; ++country)
            for (bool five : {false, true})
                QTest::newRow(qPrintable(QStringLiteral("%1%2").arg(country).arg(five ? ", five-byte dates" : "")))
                    << country << five;
    }
    void damagedImagesOfEveryCountry()
    {
        const Country country = fetchedCountry("country");
        QFETCH(bool, fiveByteDates);
        const QByteArray bytes = fmSampleImage(countryCode(country), 300, fiveByteDates);
        // The records' places; erased bytes fill the rest of a record's
        // slot, and a long erased stretch ends the records: the additional
        // data above it is no record of the walk.
        QList<std::pair<qsizetype, int>> records;
        // The walk starts past the 16-byte header. A record's second byte is its length and leads
        // to the next one; an erased byte moves on by one. Only erased bytes in a row count
        // towards the 1024, since each record resets the counter.
        for (qsizetype pos = 16, erased = 0; pos + 1 < bytes.size() && erased < 1024;) {
            if (quint8(bytes.at(pos)) == 0xFF) {
                ++pos;
                ++erased;
                continue;
            }
            erased = 0;
            const int length = quint8(bytes.at(pos + 1));
            // A zero length would never move the position on, and the loop would not end.
            if (length == 0)
                break;
            records.append({pos, length});
            pos += length;
        }
        // Both ends are left out, because a cut there leaves whole records only. For a record at
        // 100 of length 20, cuts at 101 to 119 break it, while 100 and 120 do not.
        const auto insideRecord = [&records](qsizetype at) {
            return std::any_of(records.begin(), records.end(),
                               [at](const auto &r) { return at > r.first && at < r.first + r.second; });
        };
        const QByteArray hex = bytes.toHex().toUpper();
        // A country without records of its own shows none; the periodic report shows no record lines.
        const FmCountrySpec &rules = fmCountrySpec(country);
        const bool showsRecords = !rules.recordLengths.isEmpty() && !rules.window.periodicReport;
        // Cuts count hex digits, two to a byte, from the start of the third record from the end.
        // With fewer than three records value() gives zeros, and the cuts start at 0. Odd cuts
        // leave half a byte and only have to be survived; a damage line is demanded at even ones.
        for (qsizetype cut = 2 * records.value(records.size() - 3).first; cut < hex.size(); ++cut) {
            const FmReportLines lines = walked(country, fiveByteDates, hex.left(cut));
            if (showsRecords && cut % 2 == 0 && insideRecord(cut / 2))
                QVERIFY2(std::any_of(lines.begin(), lines.end(), damageLine), qPrintable(QString::number(cut)));
        }
        // A fixed seed, different for each row, makes a failure come back with the same images.
        QRandomGenerator random(quint32(countryCode(country) * 2 + (fiveByteDates ? 1 : 0)));
        // FM_FUZZ_ROUNDS=N damages more images for a longer hunt.
        const int rounds =
            qEnvironmentVariableIsSet("FM_FUZZ_ROUNDS") ? qEnvironmentVariableIntValue("FM_FUZZ_ROUNDS") : 100;
        for (int round = 0; round < rounds; ++round) {
            QByteArray damaged = bytes;
            // Upper bounds are exclusive: one to five bytes change, and never in the first 16. A
            // random byte may equal the old one, so no damage line is demanded here.
            for (int k = random.bounded(1, 6); k > 0; --k)
                damaged[random.bounded(16, int(damaged.size()))] = char(random.bounded(256));
            // The length runs from 32 digits, the header alone, to the whole image, which the + 1
            // makes possible. The lines are dropped: the parser only has to come back.
            walked(country, fiveByteDates,
                   damaged.toHex().toUpper().left(random.bounded(32, 2 * int(damaged.size()) + 1)));
        }
    }

    void stopEndsTheWalk()
    {
        const Country country = Country::Kenya;
        FmParseJob job;
        job.device = fmDevice(country);
        // The image is far larger than in the other tests, so that the walk is still going when
        // the second progress call refuses it.
        job.image = fmSampleImage(countryCode(country), 200000).toHex().toUpper();
        StopAfter stop;
        // The job holds only a pointer, so the progress object must outlive the parse.
        job.progress = &stop;
        const FmParseResult parsed = parseFmImage(job);
        QVERIFY(parsed.stopped);
    }
};

// Runs without a GUI application. The moc include has to follow the class, because its Q_OBJECT
// stands in a source file.
QTEST_GUILESS_MAIN(TestFmParse)
#include "tst_fmparse.moc"
