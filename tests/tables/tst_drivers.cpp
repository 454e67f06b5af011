// Table drivers against the emulated device: read all and program all round
// trips per country, Cancel and silence in the middle of a walk, ranges,
// sessions and the summary of failed rows.

#include "driverhost.h"
#include "itemfixture.h"
#include "testsupport/fetchcountry.h"

#include "link/commands.h"
#include "link/resultcodes.h"
#include "tables/articlecodecs.h"
#include "tables/drivers.h"

#include "emulator/tables/paramtables.h"

#include <QTranslator>

using namespace fixture;
using doc::DocTable;

// Drives the table drivers through whole commands against an emulated device and compares three
// records of what happened: the rows left in the document's tables, the requests that went over
// the wire, and what the emulator now stores. Apart from summaryOrder, the tests build a Device,
// show the tables they need, wrap the device in a Host and pass both to TableDrivers. Host stands
// for the user: it scripts Cancel by poll count and records labels, boxes, openings and closings.
// Faults and special answers are set after connect(), so that connecting itself succeeds. The stop
// flag in linkState() is shared by all tests and is cleared before each one.
Q_DECLARE_METATYPE(doc::DocRows)

namespace {

// Takes a map from column index to text, so a row names only the columns it cares about and the
// gaps in the numbering stay visible.
doc::DocRow article(const QMap<int, QString> &v)
{
    return cells(DocTable::Articles, v);
}

// Articles the device keeps, per country.
doc::DocRows articlesOf(Country country)
{
    // The rows differ in which columns are filled, as the countries do not share one set: column 9
    // is given only for Poland, 10 only for Kazakhstan and 15 only for Kenya.
    switch (country) {
    case Country::Poland:
        return {article({{0, "7"}, {1, "Chleb"}, {3, "2.00"}, {5, "A"}, {6, "590"}, {8, "3"}, {9, "0"}, {12, "5"}}),
                article({{0, "9"}, {1, "Mleko"}, {3, "3.10"}, {5, "B"}, {6, "591"}, {8, "1"}, {9, "0"}, {12, "2"}})};
    case Country::Romania:
        return {article({{0, "3"}, {1, "Paine"}, {3, "1.00"}, {5, "B"}, {6, "594"}, {8, "1"}, {12, "4"}}),
                article({{0, "4"}, {1, "Lapte"}, {3, "6.50"}, {5, "A"}, {6, "595"}, {8, "1"}, {12, "1"}})};
    case Country::Kazakhstan:
        // Column 5 is a single blank here instead of a letter, and column 12 carries three
        // decimals. Both have to survive the round trip in that form.
        return {article({{0, "1"}, {1, "Nan"}, {3, "5.00"}, {5, " "}, {6, "460"}, {8, "1"}, {10, "1"}, {12, "3.000"}}),
                article({{0, "2"}, {1, "Sut"}, {3, "7.00"}, {5, " "}, {6, "461"}, {8, "1"}, {10, "1"}, {12, "1.000"}})};
    case Country::Kenya:
        return {article({{0, "5"}, {1, "Milk"}, {3, "1.50"}, {5, "A"}, {6, "400"}, {8, "3"}, {12, "10"}, {15, "0401"}}),
                article({{0, "6"}, {1, "Tea"}, {3, "2.50"}, {5, "A"}, {6, "401"}, {8, "3"}, {12, "4"}, {15, "0902"}})};
    default:
        // Bulgaria lands here. The first name contains a comma, the character that also separates
        // fields in payloads such as "2,0002,Boris", so the round trip would show a name cut at
        // the comma.
        return {article({{0, "12"}, {1, "Bread, white"}, {3, "1.50"}, {5, "A"}, {6, "380000"}, {8, "2"}, {12, "10"}}),
                article({{0, "13"}, {1, "Milk"}, {3, "2.20"}, {5, "B"}, {6, "380001"}, {8, "1"}, {12, "3"}})};
    }
}

// Fills the emulator directly, without any exchange, with articles keyed "1" to the count. In the
// stored record the name is field 3, which later checks read back with value(3). The returned
// pointer lets a test look at the device's side after a command.
std::shared_ptr<ItemTables> manyArticles(Device &d, int count)
{
    auto tables = emulateItems(d);
    for (int n = 1; n <= count; ++n)
        tables->set(ItemTables::Articles, QByteArray::number(n),
                    {"A", "1.00", "", "Item " + QByteArray::number(n), "", "", "", "1", "", "", "", "", "", ""});
    return tables;
}

} // namespace

// QtTest runs the private slots as tests and calls the slot with the suffix _data first to get the
// rows. The translator is a member because installTranslator() keeps only a pointer, so the object
// must live as long as the tests run.
class TestDrivers : public QObject
{
    Q_OBJECT
    QTranslator m_english;

private slots:
    // The expected summaries and labels are the English texts, so the translation must be in place
    // before any test. If this slot fails, QtTest runs none of the tests.
    void initTestCase()
    {
        QVERIFY(m_english.load(QStringLiteral(":/english/Ledvar_en.qm")));
        QCoreApplication::installTranslator(&m_english);
    }
    // QtTest calls this before each test and before each data row. userBreakEndsReadAll requests a
    // stop and leaves it set, and without this call the stop could break off the first exchange of
    // the next test.
    void init() { linkState().clearStop(); }

    // Typed rows programmed into one device, read back from it, programmed
    // into a second empty device of the same model: both hold the same.
    void readAllThenProgramAll_data()
    {
        // The column holds the country as a plain number, which fetchedCountry("country") turns
        // into a Country in the test.
        QTest::addColumn<int>("country");
        QTest::newRow("Bulgaria") << 6;
        QTest::newRow("Poland") << 4;
        QTest::newRow("Romania") << 9;
        QTest::newRow("Kazakhstan") << 11;
        QTest::newRow("Kenya") << 3;
    }
    void readAllThenProgramAll()
    {
        const Country country = fetchedCountry("country");
        // These two outlive the block below: the rows read from the first device are the input of
        // the second half, and its stored records are the yardstick at the end.
        doc::DocRows read;
        std::shared_ptr<ItemTables> first;
        {
            // The block ends the life of the first device, its host and its drivers before the
            // second device is made, so nothing but the rows read can carry over.
            Device d(country);
            d.model.limits.namelen = 24;
            QVERIFY(d.connect());
            first = emulateItems(d);
            d.show(DocTable::Articles, articlesOf(country));
            Host host(d);
            tbl::TableDrivers drivers(d.codecs, host);
            tbl::AllOutcome typed = drivers.progAll();
            QVERIFY(!typed.stopped);
            QCOMPARE(typed.summary, QString());
            tbl::AllOutcome out = drivers.readAll();
            QVERIFY(!out.stopped);
            // No failed row and an empty summary: a clean command reports nothing to the user.
            QCOMPARE(out.total, 0);
            QCOMPARE(out.summary, QString());
            QCOMPARE(host.opened, host.closed);
            // A copy of the rows, since the table belongs to a device that is gone after this
            // block.
            read = d.table(DocTable::Articles).rows;
        }
        // Checked before the second half, so that a row lost in reading is reported here and not
        // as a difference between the two devices.
        QCOMPARE(read.size(), articlesOf(country).size());
        Device e(country);
        e.model.limits.namelen = 24;
        QVERIFY(e.connect());
        auto second = emulateItems(e);
        e.show(DocTable::Articles, read);
        Host host(e);
        tbl::TableDrivers drivers(e.codecs, host);
        // Takes out the wait within Program All, which would only slow the test down.
        drivers.programAllPauseMs = 0;
        QCOMPARE(drivers.progAll().total, 0);
        // The key lists are compared first. Once they are equal, the loop over the first device's
        // keys also covers every record of the second one.
        QCOMPARE(second->keys(ItemTables::Articles), first->keys(ItemTables::Articles));
        for (const QByteArray &key : first->keys(ItemTables::Articles))
            QCOMPARE(second->get(ItemTables::Articles, key), first->get(ItemTables::Articles, key));
    }

    // Cancel is looked at after each article: the one in flight is finished,
    // nothing more is asked, the rows read stay.
    void cancelStopsTheWalkAfterOneExchange()
    {
        Device d(Country::Bulgaria);
        QVERIFY(d.connect());
        manyArticles(d, 50);
        auto &t = d.show(DocTable::Articles);
        Host host(d);
        // With one poll after each article, Cancel at the third poll leaves exactly three rows.
        host.cancelAtPoll = 3;
        tbl::TableDrivers drivers(d.codecs, host);
        // Throws away the requests logged so far, so that the check below sees only those of the
        // walk.
        d.requests();
        // Cancel is the user's choice and not an error, so the walk returns 0.
        QCOMPARE(drivers.readArticles(false), quint16(0));
        QCOMPARE(t.rowCount(), 3);
        QCOMPARE(t.rows[2][1], QStringLiteral("Item 3"));
        // "F0" starts the walk and each "N" asks for the next article, which makes three requests
        // for three rows. Another "N" would mean that the device was still asked after Cancel.
        QCOMPARE(d.requestData(107), (QList<QByteArray>{"F0", "N", "N"}));
        QCOMPARE(host.opened, 1);
        QCOMPARE(host.closed, 1);
    }

    // A device that falls silent: the walk ends with the link's code and its
    // box; the rows read stay.
    void silentDeviceStopsTheWalk()
    {
        Device d(Country::Bulgaria);
        QVERIFY(d.connect());
        manyArticles(d, 10);
        auto &t = d.show(DocTable::Articles);
        // Silent once the fourth article has been answered.
        struct SilencingHost : Host
        {
            using Host::Host;
            // Uses the poll after each article as a hook: the fourth call switches the fault on,
            // when four articles are already in the table.
            bool canceled() override
            {
                if (++polls == 4) {
                    EmulatorFaults f;
                    f.silent = true;
                    device.emulator->setFaults(f);
                }
                // Never reports Cancel, so only the silence can end the walk.
                return false;
            }
        } silencing(d);
        tbl::TableDrivers silent(d.codecs, silencing);
        const quint16 r = silent.readArticles(false);
        // Either of the two link codes is accepted; what counts is that the walk ends with one of
        // them and not with 0.
        QVERIFY2(r == 212 || r == 213, qPrintable(QString::number(r)));
        QCOMPARE(t.rowCount(), 4);
        // One box was shown. The flag is false here and true in userBreakEndsReadAll, so it tells
        // a failing link from a stop by the user.
        QCOMPARE(silencing.commErrors, QList<bool>{false});
        // The silence is reported by the box and the return value and is not counted as a failed
        // row.
        QCOMPARE(d.codecs.errorCount, 0);
    }

    // A range whose start is at or past the last row sends nothing; one inside
    // the tab sends its rows with the counters.
    void programRange_data()
    {
        QTest::addColumn<QString>("begin");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QStringList>("sent");
        QTest::addColumn<QStringList>("labels");
        // Begin and end are row indexes counted from 0, and both ends are included: 1 to 2 sends
        // the articles 2 and 3. The counters run over the range and not over the table, hence 1 /
        // 2 and 2 / 2.
        QTest::newRow("inside") << "1"
                                << "2" << QStringList{"2", "3"}
                                << QStringList{"Programming PLU Codes... 1 / 2", "Programming PLU Codes... 2 / 2"};
        // The end is cut to the last row, index 3. Only article 4 is left, and the total in the
        // counter is that of the cut range, 1.
        QTest::newRow("end past the tab") << "3"
                                          << "10" << QStringList{"4"} << QStringList{"Programming PLU Codes... 1 / 1"};
        // With four rows the last index is 3, so a start of 4 is the nearest one that sends
        // nothing.
        QTest::newRow("start past the tab") << "4"
                                            << "6" << QStringList() << QStringList();
        QTest::newRow("start far past") << "40"
                                        << "60" << QStringList() << QStringList();
        // A begin that is no number means the whole table and not an error. The empty label list
        // only switches off the check of the counters for this row.
        QTest::newRow("not numbers") << "a"
                                     << "2" << QStringList{"1", "2", "3", "4"} << QStringList();
    }
    void programRange()
    {
        QFETCH(QString, begin);
        QFETCH(QString, end);
        QFETCH(QStringList, sent);
        QFETCH(QStringList, labels);
        Device d(Country::Bulgaria);
        d.model.limits.namelen = 24;
        QVERIFY(d.connect());
        auto tables = emulateItems(d);
        doc::DocRows rows;
        // Row n - 1 holds article n, which is why the expected keys are one higher than the range
        // fields.
        for (int n = 1; n <= 4; ++n)
            rows.append(article({{0, QString::number(n)}, {1, "A"}, {3, "1.00"}, {5, "A"}}));
        d.show(DocTable::Articles, rows);
        Host host(d);
        // The host keeps the range fields as text, indexed by the number of the RangeField value,
        // just as a user would have typed them.
        host.fields[int(tbl::RangeField::ArticleBegin)] = begin;
        host.fields[int(tbl::RangeField::ArticleEnd)] = end;
        tbl::TableDrivers drivers(d.codecs, host);
        // With true the driver takes the range from the host's fields. An empty range is a success
        // too and returns 0.
        QCOMPARE(drivers.progArticles(true), quint16(0));
        QStringList keys;
        for (const QByteArray &k : tables->keys(ItemTables::Articles))
            keys.append(QString::fromLatin1(k));
        // Sorts the keys as text, which agrees with their order as numbers only because they all
        // have one digit.
        std::sort(keys.begin(), keys.end());
        QCOMPARE(keys, sent);
        QStringList counters;
        // The host records other labels as well. Only those with " / " are counters, and of these
        // only the first line is compared.
        for (const QString &l : host.labels)
            if (l.contains(" / "))
                counters.append(l.section(QLatin1Char('\n'), 0, 0));
        if (!labels.isEmpty())
            QCOMPARE(counters, labels);
        QCOMPARE(host.opened, host.closed);
    }

    // Failed rows of a command are counted per table and listed in the summary.
    void failedRowsInTheSummary()
    {
        Device d(Country::Bulgaria);
        QVERIFY(d.connect());
        auto tables = manyArticles(d, 3);
        d.show(DocTable::Articles);
        Host host(d);
        tbl::TableDrivers drivers(d.codecs, host);
        // Set after connect(), since from here on the device answers with the error code. The
        // lambda only serves to fill in the one field in place.
        d.emulator->setFaults([] {
            EmulatorFaults f;
            f.errorCode = 5;
            return f;
        }());
        const tbl::AllOutcome out = drivers.readAll();
        QVERIFY(!out.stopped);
        // Three articles, three refused reads: each failure is counted on its own and the walk
        // still goes on to the next article.
        QCOMPARE(out.total, 3);
        QCOMPARE(out.summary, QStringLiteral("There were errors while reading:\nPLU codes - 3 errors"));
        const auto &t = d.table(DocTable::Articles);
        QCOMPARE(t.rowCount(), 3);
        // A row whose read failed stays in the table and carries the result 204, so the user can
        // see which ones failed.
        for (int row = 0; row < 3; ++row)
            QCOMPARE(t.results.value(row), quint16(204));
    }

    // A session that does not open, or whose closing "E" fails, is counted and
    // shown in the rows; no row of that session stays green.
    void linesSessionFailures_data()
    {
        QTest::addColumn<QByteArray>("startAnswer");
        QTest::addColumn<bool>("endFails");
        QTest::addColumn<int>("result");
        QTest::addColumn<QList<int>>("rowResults");
        // The answer "0" to "S" means that no session was opened. The first row gets 221 and the
        // second is not tried; -1 stands for a row without any result.
        QTest::newRow("no free record") << QByteArray("0") << false << 221 << QList<int>{221, -1};
        // Both lines are sent and only then the closing fails. Neither can count as stored, so the
        // result of both rows becomes 220.
        QTest::newRow("closing fails") << QByteArray("12") << true << 220 << QList<int>{220, 220};
        QTest::newRow("clean") << QByteArray("12") << false << 0 << QList<int>{0, 0};
    }
    void linesSessionFailures()
    {
        QFETCH(QByteArray, startAnswer);
        QFETCH(bool, endFails);
        QFETCH(int, result);
        QFETCH(QList<int>, rowResults);
        Device d(Country::Poland);
        QVERIFY(d.connect());
        installParamTables(*d.emulator, EmulatedTableLayout{});
        // Plays the session command: "S" opens it with the answer of the data row, and "E" closes
        // it and fails on request. Other data gets the default reply.
        d.emulator->setHandler(181, [startAnswer, endFails](const QByteArray &data) {
            EmulatorReply r;
            if (data == "S")
                r.data = startAnswer;
            else if (data == "E" && endFails)
                r.status = deviceErrorStatus(9);
            return r;
        });
        auto &t = d.show(DocTable::Lines,
                         {row(DocTable::Lines, {"Header 1", "SHOP"}), row(DocTable::Lines, {"Header 2", "STREET"})});
        Host host(d);
        tbl::TableDrivers drivers(d.codecs, host);
        // The return value tells about the session as a whole, while the rows carry their own
        // results, checked below.
        QCOMPARE(int(drivers.programTable(DocTable::Lines)), result);
        for (int i = 0; i < rowResults.size(); ++i) {
            // Asks whether there is an entry at all, since value() would give 0 for a missing one
            // and hide the difference between untouched and successful.
            if (rowResults[i] < 0)
                QVERIFY(!t.results.contains(i));
            else
                QCOMPARE(int(t.results.value(i)), rowResults[i]);
        }
        // A failed session counts once, however many rows it marks: the failed closing marks two
        // rows and still adds 1.
        QCOMPARE(d.codecs.errorCount, result ? 1 : 0);
        // "E" is the last request in all three cases, even when the device answered the opening
        // with "0".
        QCOMPARE(d.requestData(181).last(), QByteArray("E"));
    }

    // The summary has an order of its own, whatever the order of the counts passed in: Routes come
    // first here and are listed last. A table with 0 errors is left out, and a count of 1 takes
    // the singular "error".
    void summaryOrder()
    {
        using tbl::TableErrors;
        const QVector<TableErrors> counts{{DocTable::Routes, 1},
                                          {DocTable::Stations, 2},
                                          {DocTable::Depts, 3},
                                          {DocTable::Opers, 0},
                                          {DocTable::Articles, 1}};
        QCOMPARE(tbl::errorSummary(true, counts),
                 QStringLiteral("There were errors while programming:\ndepartments - 3 errors\nPLU codes - 1 error"
                                "\nStations - 2 errors\nRoutes - 1 error"));
        // If no table has errors the heading is dropped as well, so callers can take an empty text
        // as nothing to report.
        QCOMPARE(tbl::errorSummary(false, {{DocTable::Opers, 0}}), QString());
    }

    // A user break ends the whole of "Read All": no summary, later tables untouched.
    void userBreakEndsReadAll()
    {
        Device d(Country::Bulgaria);
        QVERIFY(d.connect());
        manyArticles(d, 5);
        d.show(DocTable::Articles);
        d.show(DocTable::Currencies);
        Host host(d);
        tbl::TableDrivers drivers(d.codecs, host);
        // Requested before the command starts, so the very first table is broken off.
        linkState().requestStop();
        const tbl::AllOutcome out = drivers.readAll();
        QVERIFY(out.stopped);
        // A user break is told apart from the other ends by stopped together with the code 201; a
        // Cancel sets canceled instead.
        QCOMPARE(out.stopResult, quint16(201));
        QCOMPARE(host.commErrors, QList<bool>{true});
        // One opening for two shown tables: the currencies were never begun.
        QCOMPARE(host.opened, 1);
    }

    // Communication parameters travel in the all-table commands only for
    // models that have them.
    void commParamsApply_data()
    {
        QTest::addColumn<int>("flag");
        QTest::addColumn<QString>("info");
        QTest::addColumn<int>("variant");
        QTest::addColumn<bool>("applies");
        // Each row below changes one of the three inputs, flag, info text or variant, and leaves
        // the others neutral, so every positive case shows that its input is enough alone.
        QTest::newRow("plain") << 0 << "Serial" << 0 << false;
        QTest::newRow("catalogue flag") << 1 << "" << 0 << true;
        QTest::newRow("GPRS") << 0 << "ECR GPRS" << 0 << true;
        QTest::newRow("WiFi") << 0 << "WiFi" << 0 << true;
        QTest::newRow("SIM800C modem") << 0 << "with modem SIM800C" << 0 << true;
        // Together with the row before, this pins down that the blank in front of "modem" belongs
        // to the text looked for.
        QTest::newRow("no leading blank") << 0 << "modem SIM800C" << 0 << false;
        QTest::newRow("case matters") << 0 << "gprs" << 0 << false;
        QTest::newRow("variant 10") << 0 << "" << 10 << true;
        QTest::newRow("variant 11") << 0 << "" << 11 << true;
    }
    void commParamsApply()
    {
        QFETCH(int, flag);
        QFETCH(QString, info);
        QFETCH(int, variant);
        QFETCH(bool, applies);
        Device d(Country::Bulgaria, 0, variant);
        // The flag column of the data is stored in this field of the model; the row "catalogue
        // flag" sets it to 1 and expects true.
        d.model.fiveByteDates = flag;
        d.model.infoText = info;
        Host host(d);
        tbl::TableDrivers drivers(d.codecs, host);
        // False before the table is shown, even for a model that has the parameters. Both
        // conditions, model and shown table, must hold.
        QVERIFY(!drivers.commParamsApply());
        d.show(DocTable::GprsParameters);
        QCOMPARE(drivers.commParamsApply(), applies);
    }

    // What a read did not bring from the device is not written back: rows
    // whose read failed, and every row of a read that stopped before the
    // table's end. A row the user typed into since is theirs and is sent.
    void programAllSendsOnlyWhatWasRead_data()
    {
        QTest::addColumn<int>("refusedFrom"); // the read of text parameter n and later fail
        QTest::addColumn<bool>("silent");     // by silence (the read stops) or by the device's error
        QTest::addColumn<QList<QByteArray>>("sent");
        QTest::addColumn<QString>("summary");
        // Every parameter number is at least 0, so all reads fail. Eight lines minus the typed one
        // leave 7 rows, and all 10 comments stay back.
        QTest::newRow("every line and comment refused")
            << 0 << false << QList<QByteArray>{"P42,NEW STREET"}
            << "Not programmed, so that the device keeps what it holds:"
               "\nLogo Lines - 7 rows whose read failed\nComment Lines - 10 rows whose read failed";
        QTest::newRow("comment lines refused")
            << 600 << false << QList<QByteArray>{"P40,SHOP 40", "P41,SHOP 41", "P42,NEW STREET", "P43,SHOP 43",
                                                 "P44,SHOP 44", "P45,SHOP 45", "P46,SHOP 46",    "P47,SHOP 47"}
            << "Not programmed, so that the device keeps what it holds:\nComment Lines - 10 rows whose read failed";
        // Only the rows whose own read failed stay back; the rest of the table goes out.
        QTest::newRow("comments 605 and later refused")
            << 605 << false
            << QList<QByteArray>{"P40,SHOP 40",   "P41,SHOP 41",   "P42,NEW STREET", "P43,SHOP 43",   "P44,SHOP 44",
                                 "P45,SHOP 45",   "P46,SHOP 46",   "P47,SHOP 47",    "P600,NOTE 600", "P601,NOTE 601",
                                 "P602,NOTE 602", "P603,NOTE 603", "P604,NOTE 604"}
            << "Not programmed, so that the device keeps what it holds:\nComment Lines - 5 rows whose read failed";
        // Parameters 40 to 42 are read and 43 gets no answer, which leaves four rows. Minus the
        // typed one, 3 stay back, among them 40 and 41 although their own read succeeded. Comment
        // 600 is also above 43, so that table stops at its first row.
        QTest::newRow("silent after three lines")
            << 43 << true << QList<QByteArray>{"P42,NEW STREET"}
            << "Not programmed, so that the device keeps what it holds:"
               "\nLogo Lines - 3 rows of a read that stopped before the table's end"
               "\nComment Lines - 1 row of a read that stopped before the table's end";
    }
    void programAllSendsOnlyWhatWasRead()
    {
        // The order matters: read everything under the fault, type into one row, then Program All.
        // The driver has to tell rows that came from the device, rows that failed and rows typed
        // since.
        QFETCH(int, refusedFrom);
        QFETCH(bool, silent);
        QFETCH(QList<QByteArray>, sent);
        QFETCH(QString, summary);
        Device d(Country::Bulgaria);
        QVERIFY(d.connect());
        // Texts 40 to 47 become the lines and 600 to 609 the comments, each with its number in the
        // text, so a value that ends up in the wrong place is easy to spot.
        auto params = installParamTables(*d.emulator, EmulatedTableLayout{});
        for (int n = 40; n < 48; ++n)
            params->setText(n, "SHOP " + QByteArray::number(n));
        for (int n = 600; n < 610; ++n)
            params->setText(n, "NOTE " + QByteArray::number(n));
        Emulator *emu = d.emulator.get();
        // Only reads ("R" and a number) from refusedFrom on are disturbed. Writes and the other
        // reads go on to the emulated table, so a row sent by mistake would really change the
        // device.
        d.emulator->setHandler(149, [params, emu, refusedFrom, silent](const QByteArray &data) {
            if (data.startsWith('R') && data.mid(1).toInt() >= refusedFrom) {
                EmulatorReply r;
                if (silent)
                    r.noAnswer = true;
                else
                    r.status = deviceErrorStatus(50);
                return r;
            }
            return params->textRequest(*emu, data);
        });
        auto &lines = d.show(DocTable::Lines);
        auto &texts = d.show(DocTable::Texts);
        Host host(d);
        tbl::TableDrivers drivers(d.codecs, host);
        drivers.programAllPauseMs = 0;
        // Neither refusals nor silence count as stopped, so Program All can be started on what the
        // read left behind.
        QVERIFY(!drivers.readAll().stopped);
        QVERIFY(lines.rowCount() >= 3);
        // Line 3 typed by the user after the read.
        lines.rows[2][1] = QStringLiteral("NEW STREET");
        // Drops the requests of the read, so that only those of Program All are looked at.
        d.requests();
        const tbl::AllOutcome out = drivers.progAll();
        QVERIFY(!out.stopped);
        QList<QByteArray> programmed;
        // Command 149 both reads and programs, and the leading "P" picks out the writes. The list
        // is compared in the order sent.
        for (const QByteArray &r : d.requestData(149))
            if (r.startsWith('P'))
                programmed.append(r);
        QCOMPARE(programmed, sent);
        QCOMPARE(out.summary, summary);
        // Text 41 is the same whether it was sent back or held back. An empty or wrong row written
        // to the device would show here.
        QCOMPARE(params->text(41), QByteArray("SHOP 41"));
        QCOMPARE(params->text(600), QByteArray("NOTE 600"));
        // The rows say why they were not sent; the typed one was.
        const int skippedLine = refusedFrom >= 600 ? -1 : refusedFrom == 0 ? 0 : 1;
        if (skippedLine >= 0)
            QVERIFY2(lines.rows[skippedLine][2].startsWith(" Not programmed - "),
                     qPrintable(lines.rows[skippedLine][2]));
        QCOMPARE(lines.rows[2][2], QStringLiteral(" OK"));
        // The index of the first comment held back: 605 gives 5, and the other cases give 0. If it
        // is above 0, the comments before it must have gone out with " OK".
        const int skippedText = refusedFrom > 600 ? refusedFrom - 600 : 0;
        QVERIFY2(texts.rows[skippedText][2].startsWith(" Not programmed - "), qPrintable(texts.rows[skippedText][2]));
        if (skippedText > 0)
            QCOMPARE(texts.rows[0][2], QStringLiteral(" OK"));
        // Rows held back are listed in the summary but are not errors.
        QCOMPARE(out.total, 0);
    }

    // A Stop during Read Table keeps what was read as read: Program Table
    // sends those rows, not the one in flight when the Stop came.
    void stopDuringReadKeepsTheRowsRead()
    {
        Device d(Country::Bulgaria);
        QVERIFY(d.connect());
        auto params = installParamTables(*d.emulator, EmulatedTableLayout{});
        for (int n = 600; n < 610; ++n)
            params->setText(n, "NOTE " + QByteArray::number(n));
        auto &texts = d.show(DocTable::Texts);
        struct StoppingHost : Host
        {
            using Host::Host;
            // Requests the stop at the third poll, when three rows are read, and returns false, so
            // that the walk ends by the stop and not by Cancel.
            bool canceled() override
            {
                if (++polls == 3)
                    linkState().requestStop();
                return false;
            }
        } host(d);
        tbl::TableDrivers drivers(d.codecs, host);
        QCOMPARE(int(drivers.readTable(DocTable::Texts)), int(ResultUserBreak));
        // Without this the flag would still be set and would break off Program Table as well.
        linkState().clearStop();
        // The Stop closed the port; the window opens it again for the next command.
        QVERIFY(d.link->isOpen() || d.link->openPort(QStringLiteral("ttyUSB0"), 11, false));
        // At least three, since the row in flight at the stop may have been added too. The last
        // check makes sure that it is not sent.
        QVERIFY(texts.rowCount() >= 3);
        QCOMPARE(texts.rows[2][1], QStringLiteral("NOTE 602"));
        d.requests();
        drivers.programTable(DocTable::Texts);
        QList<QByteArray> programmed;
        for (const QByteArray &r : d.requestData(149))
            if (r.startsWith('P'))
                programmed.append(r);
        // Unlike the silent read in programAllSendsOnlyWhatWasRead, a stop by the user leaves the
        // rows before it fit to be sent.
        QCOMPARE(programmed, (QList<QByteArray>{"P600,NOTE 600", "P601,NOTE 601", "P602,NOTE 602"}));
    }

    // The tax rates travel in one command: a row never read (added for the
    // model's limits), or no row at all after a failed or cancelled read,
    // keeps the command from going out, and the summary names the table.
    void taxRatesNotReadAreNotProgrammed_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("summary");
        // The test adds a single row, yet the summary counts 9. The rates go out together or not
        // at all, so one unread row holds back the whole table.
        QTest::newRow("a row added for the limits")
            << "added"
            << "Not programmed, so that the device keeps what it holds:\ntaxes - 9 rows never read from the device";
        QTest::newRow("table sizes refused")
            << "refused"
            << "Not programmed, so that the device keeps what it holds:\ntaxes - nothing was read from the device";
        QTest::newRow("cancelled while the sizes were asked")
            << "cancelled"
            << "Not programmed, so that the device keeps what it holds:\ntaxes - nothing was read from the device";
    }
    void taxRatesNotReadAreNotProgrammed()
    {
        QFETCH(QString, how);
        QFETCH(QString, summary);
        Device d(Country::Bulgaria);
        QVERIFY(d.connect());
        // The layout is taken from the model's limits, so it has to be built before the other
        // branch sets taxescnt to 0.
        installParamTables(*d.emulator, EmulatedTableLayout::fromModel(d.model));
        auto &taxes = d.show(DocTable::Taxes);
        Host host(d);
        tbl::TableDrivers drivers(d.codecs, host);
        drivers.programAllPauseMs = 0;
        // A complete read followed by one more row. The counts must be taken before addRow(), as
        // markAddedRows() finds the new rows by comparing with them.
        if (how == QLatin1String("added")) {
            QCOMPARE(int(drivers.readTable(DocTable::Taxes)), 0);
            QVERIFY(taxes.rowCount() > 0);
            const tbl::RowCounts before = tbl::rowCounts(d.codecs);
            taxes.addRow();
            tbl::markAddedRows(d.codecs, before);
        } else {
            // A count of 0 makes the driver ask the device for its table sizes. That request is
            // then refused, or Cancel arrives at the first poll, and either way the table stays
            // without rows.
            d.model.limits.taxescnt = 0;
            if (how == QLatin1String("refused"))
                d.answer(cmd::TableSizes, QByteArray(), deviceErrorStatus(50));
            else
                host.cancelAtPoll = 1;
            drivers.readAll();
            QCOMPARE(taxes.rowCount(), 0);
        }
        // Switches the scripted Cancel off. Otherwise it could end Program All, and the missing
        // command would prove nothing.
        host.cancelAtPoll = -1;
        d.requests();
        const tbl::AllOutcome out = drivers.progAll();
        QVERIFY(!out.stopped);
        // The command must not go out at all, since it would carry all rates at once, including
        // those nobody read.
        QCOMPARE(d.requestData(cmd::ProgramTaxRates), QList<QByteArray>());
        QCOMPARE(out.summary, summary);
    }

    // An operator without the password the device asks for is not sent and
    // not a failure: it is listed with its reason, and the rest goes out.
    void operatorsWithoutPasswordAreListed()
    {
        Device d(Country::Bulgaria);
        QVERIFY(d.connect());
        auto items = emulateItems(d);
        // Only Boris has the third column, the password, filled in. He stands between the other
        // two, so the walk has to pass a row it skips both before and after him.
        auto &opers = d.show(DocTable::Opers,
                             {row(DocTable::Opers, {"1", "Anna"}), row(DocTable::Opers, {"2", "Boris", "0002"}),
                              row(DocTable::Opers, {"3", "Vera"})});
        Host host(d);
        tbl::TableDrivers drivers(d.codecs, host);
        drivers.programAllPauseMs = 0;
        d.requests();
        const tbl::AllOutcome out = drivers.progAll();
        // The payload is number, password and name.
        QCOMPARE(d.requestData(cmd::OperatorName), QList<QByteArray>{"2,0002,Boris"});
        // A missing password is a reason to skip and not a failure, so the total stays 0 while the
        // summary lists the two rows.
        QCOMPARE(out.total, 0);
        QCOMPARE(out.summary,
                 QStringLiteral("Not programmed, so that the device keeps what it holds:"
                                "\noperators - 2 rows without the operator's password"));
        QCOMPARE(opers.rows[0][opers.resultColumn()],
                 QStringLiteral(" To change operator's data, operator's current/old password must be entered"));
    }

    // A device that NAKs every frame: the buyers' walk (which ends only on
    // the device's "F") stops at the first row, and the summary says why.
    void linkFailureEndsTheWalk()
    {
        Device d(Country::Bulgaria);
        QVERIFY(d.connect());
        emulateItems(d);
        auto &buyers = d.show(DocTable::BuyersTins);
        EmulatorFaults f;
        // Far more frames than the test sends, so repeating a frame never gets through.
        f.nakFirst = 1 << 30;
        d.emulator->setFaults(f);
        Host host(d);
        tbl::TableDrivers drivers(d.codecs, host);
        d.requests();
        const tbl::AllOutcome out = drivers.readAll();
        // A link failure is no user break: the command runs to its end and returns a summary.
        QVERIFY(!out.stopped);
        QVERIFY2(out.summary.contains(QStringLiteral("buyer's data - 1 error, ended by a link failure: The device not "
                                                     "accept sent data from PC (NAK)")),
                 qPrintable(out.summary));
        // At most the row on which the link failed. A walk that waited only for the device's "F"
        // would go on adding rows.
        QVERIFY(buyers.rowCount() <= 1);
        // The walk's own box, as for a device that falls silent.
        QCOMPARE(host.commErrors, QList<bool>{false});
    }

    // Payment 0 is the device's own: Program Payments leaves it alone and
    // counts nothing for it.
    void fixedPaymentIsNotAFailure()
    {
        Device d(Country::Bulgaria);
        QVERIFY(d.connect());
        auto items = emulateItems(d);
        // Three payments, numbered 0 to 2, so that the fixed one has ordinary ones after it.
        d.model.limits.paymscnt = 3;
        for (const char *n : {"0", "1", "2"})
            items->set(ItemTables::Payments, n, {QByteArray("PAY") + n, "1", "0"});
        auto &payments = d.show(DocTable::Payments);
        Host host(d);
        tbl::TableDrivers drivers(d.codecs, host);
        QCOMPARE(int(drivers.readTable(DocTable::Payments)), 0);
        QCOMPARE(payments.rowCount(), 3);
        // Only payment 1 is changed, yet two commands are expected below: unchanged rows are sent
        // too, and just payment 0 is left out.
        payments.rows[1][1] = QStringLiteral("CARD");
        // Reading used the same command, so its requests have to be dropped before the writes are
        // counted.
        d.requests();
        d.codecs.errorCount = 0;
        QCOMPARE(int(drivers.progPayments()), 0);
        QCOMPARE(d.codecs.errorCount, 0);
        const QList<QByteArray> sent = d.requestData(cmd::Payments);
        QCOMPARE(sent.size(), 2);
        QVERIFY2(sent[0].startsWith("P1,CARD"), sent[0].constData());
        // The text is cut to "rror" so that it matches both "Error" and "error".
        QVERIFY(!payments.rows[0][payments.resultColumn()].contains(QStringLiteral("rror")));
    }

    // After reading the units of a Latvian fiscal model, or the additional
    // taxes of a Romanian OrbixL, the labels the articles' editors offer end
    // with "0" (none); the other models' lists do not.
    void readLabelsEndWithZero_data()
    {
        QTest::addColumn<bool>("units"); // else the additional taxes
        QTest::addColumn<int>("country");
        QTest::addColumn<int>("variant");
        QTest::addColumn<bool>("zero");
        // Each positive case has neighbours that differ in one respect: the same country with
        // another variant, or another country. So both country and variant are seen to matter.
        QTest::newRow("Latvia fiscal, units") << true << 10 << 7 << true;
        QTest::newRow("Latvia base, units") << true << 10 << 0 << false;
        QTest::newRow("Romania, units") << true << 9 << 0 << false;
        QTest::newRow("Romania OrbixL, additional taxes") << false << 9 << 8 << true;
        QTest::newRow("Romania base, additional taxes") << false << 9 << 0 << false;
        QTest::newRow("Bulgaria, additional taxes") << false << 6 << 0 << false;
    }
    void readLabelsEndWithZero()
    {
        QFETCH(bool, units);
        const Country country = fetchedCountry("country");
        QFETCH(int, variant);
        QFETCH(bool, zero);
        Device d(country, 0, variant);
        QVERIFY(d.connect());
        auto params = installParamTables(*d.emulator, EmulatedTableLayout::fromModel(d.model));
        // Both sources are filled whichever table is read: unit 1 is a measure record, while the
        // first additional tax takes its name from text parameter 401.
        params->setMeasure(1, {"KG", "2"});
        params->setText(401, "Eco");
        const DocTable t = units ? DocTable::Measures : DocTable::AdditionalTaxes;
        d.show(t);
        Host host(d);
        tbl::TableDrivers drivers(d.codecs, host);
        QCOMPARE(int(drivers.readTable(t)), 0);
        const QStringList labels = units ? d.codecs.unitLabels : d.codecs.additionalTaxLabels;
        // Also protects the next check: value(0) is harmless on an empty list and fails here,
        // whereas last() must not be called on one.
        QCOMPARE(labels.value(0), units ? QStringLiteral("1 - KG") : QStringLiteral("1 - Eco"));
        QCOMPARE(labels.last() == QStringLiteral("0"), zero);
        // Exactly one "0", so the entry is not added twice.
        QCOMPARE(int(labels.count(QStringLiteral("0"))), zero ? 1 : 0);
    }

    // Cancel ends the whole of "Read All" and "Program All"; the summary says
    // how far each table got.
    void cancelEndsTheAllTableCommand_data()
    {
        QTest::addColumn<bool>("programming");
        QTest::addColumn<QString>("summary");
        QTest::newRow("Read All") << false
                                  << "Read All was cancelled:\ndepartments - done\nPLU codes - partly done"
                                     "\noperators - not done\nCurrencies - not done";
        QTest::newRow("Program All") << true
                                     << "Program All was cancelled:\ndepartments - done\nPLU codes - partly done"
                                        "\noperators - not done\nCurrencies - not done";
    }
    void cancelEndsTheAllTableCommand()
    {
        QFETCH(bool, programming);
        QFETCH(QString, summary);
        Device d(Country::Bulgaria);
        // The limits are set before connecting. Two departments keep the first table short, so
        // that Cancel falls into the articles.
        d.model.limits.namelen = 24;
        d.model.limits.deptscnt = 2;
        d.model.limits.deptsrows = 2;
        QVERIFY(d.connect());
        auto items = manyArticles(d, 20);
        items->set(ItemTables::Depts, "1", {"Bread", "A", "0"});
        items->set(ItemTables::Depts, "2", {"Milk", "A", "0"});
        // The rows are named "New n" while the device holds "Item n", so the stored name tells
        // afterwards which articles were programmed.
        doc::DocRows articles;
        for (int n = 1; n <= 20; ++n)
            articles.append(
                article({{0, QString::number(n)}, {1, "New " + QString::number(n)}, {3, "2.00"}, {5, "A"}}));
        d.show(DocTable::Depts, {row(DocTable::Depts, {"1", "Bread", "A"}), row(DocTable::Depts, {"2", "Milk", "A"})});
        auto &t = d.show(DocTable::Articles, programming ? articles : doc::DocRows());
        d.show(DocTable::Opers, {row(DocTable::Opers, {"1", "Anna"})});
        d.show(DocTable::Currencies, {row(DocTable::Currencies, {"1", "EUR"})});
        // The departments take two polls, so when programming, poll 2 + 4 = 6 is the one after the
        // fourth article. Reading needs one poll more to get as far, hence 7.
        Host host(d);
        // The departments poll twice; Cancel comes with the fourth article.
        host.cancelAtPoll = programming ? 6 : 7;
        tbl::TableDrivers drivers(d.codecs, host);
        drivers.programAllPauseMs = 0;
        d.requests();
        const tbl::AllOutcome out = programming ? drivers.progAll() : drivers.readAll();
        // Cancel is reported by canceled and leaves stopped false, and unlike after a user break
        // there is a summary.
        QVERIFY(!out.stopped);
        QVERIFY(out.canceled);
        QCOMPARE(out.summary, summary);
        const QList<Request> sent = d.requests();
        int articleRequests = 0;
        for (const Request &r : sent) {
            QVERIFY2(r.command != 112 && r.command != 102 && r.command != 101, "an operator was sent");
            // Command 107 serves currencies as well as articles. Data beginning with "R" would be
            // a currency, and everything else counts as an article.
            if (r.command == 107) {
                QVERIFY2(!r.data.startsWith('R'), "a currency was read");
                ++articleRequests;
            }
        }
        // Four in both directions: the article in flight is finished and no fifth one is asked for
        // or sent.
        QCOMPARE(articleRequests, 4);
        if (programming) {
            // Article 4 was completed before Cancel took effect, and article 5 still has the
            // device's old name.
            QCOMPARE(items->get(ItemTables::Articles, "4").value(3), QByteArray("New 4"));
            QCOMPARE(items->get(ItemTables::Articles, "5").value(3), QByteArray("Item 5"));
        } else {
            // What was read stays; the summary says it is part of the list.
            QCOMPARE(t.rowCount(), 4);
        }
    }

    // Read, renumbered and programmed: every article with a barcode moves,
    // though the device allows a barcode on one article only.
    void programTableRenumbersArticlesWithBarcodes()
    {
        Device d(Country::Bulgaria);
        d.model.limits.namelen = 24;
        QVERIFY(d.connect());
        auto tables = emulateItems(d);
        for (int n = 1; n <= 3; ++n)
            tables->set(
                ItemTables::Articles, QByteArray::number(n),
                {"A", "1.00", "", "Item " + QByteArray::number(n), "", "38000" + QByteArray::number(n), "", "1"});
        auto &t = d.show(DocTable::Articles);
        Host host(d);
        tbl::TableDrivers drivers(d.codecs, host);
        // Nobody cancelled, so the walk went on until the device had no further article, and it
        // then returns 245 and not 0. The three rows are all there.
        QCOMPARE(drivers.readTable(DocTable::Articles), quint16(245));
        QCOMPARE(t.rowCount(), 3);
        // Moves 1, 2 and 3 to 11, 12 and 13. The barcodes stay in the rows, so they now clash with
        // the old records still on the device.
        for (int row = 0; row < 3; ++row)
            t.rows[row][0] = QString::number(row + 11);
        QCOMPARE(drivers.programTable(DocTable::Articles), quint16(0));
        QCOMPARE(d.codecs.errorCount, 0);
        // The whole key list is compared, so the old numbers must be gone as well as the new ones
        // present.
        QCOMPARE(tables->keys(ItemTables::Articles), (QList<QByteArray>{"11", "12", "13"}));
        for (int n = 1; n <= 3; ++n)
            QCOMPARE(tables->get(ItemTables::Articles, QByteArray::number(n + 10)).value(5),
                     "38000" + QByteArray::number(n));
    }

    // Data one command cannot carry is refused (1208) with nothing on the
    // wire; the row's result names the row and says why, and the rows after
    // it go on.
    void tooLongForOneCommand_data()
    {
        QTest::addColumn<int>("table");
        QTest::addColumn<int>("command");
        QTest::addColumn<doc::DocRow>("tooLong");
        QTest::addColumn<doc::DocRow>("fits");
        QTest::addColumn<QString>("result");
        // 230 characters are already over the 219 bytes that fit, before the number and separators
        // are added.
        const QString long230(230, QLatin1Char('x'));
        QTest::newRow("header line") << int(DocTable::Lines) << 149 << row(DocTable::Lines, {"Header 1", long230})
                                     << row(DocTable::Lines, {"Header 2", "SHOP"})
                                     << "Row 1 (Header 1): its data is too long for one command (at most 219 bytes)";
        QTest::newRow("buyer") << int(DocTable::BuyersTins) << 152 << row(DocTable::BuyersTins, {"123", long230})
                               << row(DocTable::BuyersTins, {"124", "Firm"})
                               << "Row 1 (123): its data is too long for one command (at most 219 bytes)";
        // This row has two faults, no number and too much text. The parse error is the one
        // reported, so the number is looked at first.
        QTest::newRow("comment without a number") << int(DocTable::Texts) << 149 << row(DocTable::Texts, {"", long230})
                                                  << row(DocTable::Texts, {"2", "Thanks"}) << " Parse error";
    }
    void tooLongForOneCommand()
    {
        QFETCH(int, table);
        QFETCH(int, command);
        QFETCH(doc::DocRow, tooLong);
        QFETCH(doc::DocRow, fits);
        QFETCH(QString, result);
        Device d(Country::Bulgaria);
        QVERIFY(d.connect());
        emulateItems(d);
        installParamTables(*d.emulator, EmulatedTableLayout{});
        // The table travels through the test data as an int and becomes a DocTable again here.
        const DocTable t = DocTable(table);
        auto &rows = d.show(t, {tooLong, fits});
        Host host(d);
        tbl::TableDrivers drivers(d.codecs, host);
        d.requests();
        drivers.programTable(t);
        const QList<QByteArray> sent = d.requestData(command);
        // One request for two rows: the second was sent, and the first left nothing on the wire,
        // not even a shortened text, as the next check confirms.
        QCOMPARE(sent.size(), 1);
        QVERIFY(!sent[0].contains("xxx"));
        // The result is the last column of a row.
        QCOMPARE(rows.rows[0].last(), result);
        QCOMPARE(rows.rows[1].last(), QStringLiteral(" OK"));
        QCOMPARE(d.codecs.errorCount, 1);
    }

    void noDeviceSendsNothing()
    {
        // No connect() here, and hasDevice is false, so the drivers have to give up before they
        // start.
        Device d(Country::Bulgaria);
        d.hasDevice = false;
        d.show(DocTable::Articles, articlesOf(Country::Bulgaria));
        Host host(d);
        tbl::TableDrivers drivers(d.codecs, host);
        // Reading and programming return the same code, 249, and neither opens anything on the
        // host.
        QCOMPARE(drivers.readArticles(false), quint16(249));
        QCOMPARE(drivers.programTable(DocTable::Articles), quint16(249));
        QCOMPARE(host.opened, 0);
        // The two typed rows are still there: a read that cannot start must not empty the table.
        QCOMPARE(d.table(DocTable::Articles).rowCount(), 2);
    }
};

// Runs on a QCoreApplication, without a display. The moc output is included after it because the
// class with Q_OBJECT is defined in a source file and not in a header.
QTEST_GUILESS_MAIN(TestDrivers)
#include "tst_drivers.moc"
