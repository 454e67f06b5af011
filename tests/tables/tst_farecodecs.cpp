// Buyers (152) and the fare tables: stations (155), routes (154), route prices
// (156), discounts (157) and parking (134). Command data, answers, and what the
// device holds afterwards.

#include "driverhost.h"
#include "itemfixture.h"
#include "testsupport/fetchcountry.h"

#include "tables/buyercodecs.h"
#include "tables/drivers.h"
#include "tables/transportcodecs.h"

#include <QElapsedTimer>

using namespace fixture;
using doc::DocTable;

// Drives the row codecs for buyers and the fare tables against an emulated device, checking the
// command data sent, the parsed answers and the records left on the device. The tests that talk to
// it build a Device, connect, usually attach in-memory item tables, show a document table and call
// one read or program function on a row. They then compare the return code, the row cells, the
// logged requests and the error count. The parser tests need no link and feed answer bytes
// straight in. Return code 0 means done, and the 200-range codes tell skips, refusals and failed
// reads apart.
Q_DECLARE_METATYPE(doc::DocRow)

class TestFareCodecs : public QObject
{
    Q_OBJECT
private slots:
    // QtTest calls this before each test function and each data row. The stop flag lives outside
    // the Device objects, and discounts() ends with it set, so without this reset a following test
    // would find its link calls already stopped.
    void init() { linkState().clearStop(); }

    // Buyers --------------------------------------------------------------------

    void buyerAnswer_data()
    {
        // Each entry of the fields column reads "slot=value" and names a slot the parser must have
        // filled. The ok column is separate, because a rejected answer can still leave slots
        // filled.
        QTest::addColumn<int>("country");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QStringList>("fields");
        // For Bulgaria the leading letter is split from the number, so "P123" gives slot 0 = P and
        // slot 1 = 123. The line ending must not stay in the last slot, which is plain "x".
        QTest::newRow("Bulgaria") << 6 << QByteArray("P123\tFirm\tSofia\tStreet 1\tIvan\tBG123\tx\r\n") << true
                                  << QStringList{"0=P",        "1=123",  "2=Firm",  "3=Sofia",
                                                 "4=Street 1", "5=Ivan", "6=BG123", "7=x"};
        // For this country the letter is not split off: slot 1 keeps the whole "P123" while slot 0
        // is still P. Fields missing from a short answer are simply not filled, and the answer
        // still counts as good.
        QTest::newRow("fewer TABs") << 1 << QByteArray("P123\tFirm") << true << QStringList{"0=P", "1=P123", "2=Firm"};
        QTest::newRow("no TAB") << 3 << QByteArray("A123") << true << QStringList{"0=P", "1=A123"};
        // An empty answer is rejected, yet slot 0 already holds P. A caller must therefore go by
        // the return value and not by slot 0 alone.
        QTest::newRow("empty") << 3 << QByteArray() << false << QStringList{"0=P"};
        // A lone F is a rejected answer whose letter is kept in slot 0. buyerWalk() shows what the
        // row reader makes of it: the end of a walk in one case, a failed read in the other.
        QTest::newRow("no buyer") << 6 << QByteArray("F") << false << QStringList{"0=F"};
    }
    void buyerAnswer()
    {
        const Country country = fetchedCountry("country");
        QFETCH(QByteArray, answer);
        QFETCH(bool, ok);
        QFETCH(QStringList, fields);
        Device d(country);
        AnswerFields f;
        QCOMPARE(tbl::parseBuyersTinsAnswer(d.codecs.context(), answer, f), ok);
        verifySlots(f, fields);
    }

    void buyerProgramData_data()
    {
        QTest::addColumn<int>("country");
        QTest::addColumn<QByteArray>("data");
        // The row is the same for each country, so these rows differ only in how many columns go
        // out. The number is typed as "ab1" and must be sent in upper case, after the P.
        QTest::newRow("Kenya") << 3 << QByteArray("PAB1\tc1");
        QTest::newRow("Bulgaria") << 6 << QByteArray("PAB1\tc1\tc2\tc3\tc4\tc5\tc6");
        QTest::newRow("Slovenia") << 31 << QByteArray("PAB1\tc1\tc2\tc3\tc4\tc5");
        // The common layout carries three columns and ends with one more TAB, which is part of the
        // expected data. The three country layouts above end without it.
        QTest::newRow("other") << 9 << QByteArray("PAB1\tc1\tc2\tc3\t");
    }
    void buyerProgramData()
    {
        const Country country = fetchedCountry("country");
        QFETCH(QByteArray, data);
        Device d(country);
        // Columns 1 to 6 are all filled, so a layout that sent one column too many or too few
        // would show up in the compared bytes.
        tbl::DocRowTable t(DocTable::BuyersTins,
                           {cells(DocTable::BuyersTins,
                                  {{0, "ab1"}, {1, "c1"}, {2, "c2"}, {3, "c3"}, {4, "c4"}, {5, "c5"}, {6, "c6"}})});
        QCOMPARE(tbl::buyerProgramData(d.codecs.context(), t, 0), data);
        // A buyer without a number has no key on the device. The builder answers with empty data
        // instead of a P request that lacks its key.
        t.rows[0][0].clear();
        QVERIFY(tbl::buyerProgramData(d.codecs.context(), t, 0).isEmpty());
    }

    void buyerWalk()
    {
        Device d(Country::Bulgaria);
        QVERIFY(d.connect());
        auto tables = emulateItems(d);
        auto &t = d.show(DocTable::BuyersTins);
        // On a device with no buyers the first step already ends the walk: code 245, and no row is
        // added to the table.
        QCOMPARE(tbl::readBuyersTinsRow(d.codecs, *d.session, true, 0, tbl::BuyerFirst), quint16(245));
        QCOMPARE(t.rowCount(), 0);
        tables->set(ItemTables::Buyers, "111", {"One", "", "", "", "", ""});
        tables->set(ItemTables::Buyers, "222", {"Two", "", "", "", "", ""});
        d.requests();
        // The row index passed is the current row count, one past the last row, so a successful
        // read appends. The walk starts with F and each later step asks N for the next buyer.
        quint16 r = tbl::readBuyersTinsRow(d.codecs, *d.session, true, t.rowCount(), tbl::BuyerFirst);
        // The loop stops at the first nonzero code, whatever it is. The comparison after it makes
        // sure this was 245, the end of the list, and not a failure halfway.
        while (r == 0)
            r = tbl::readBuyersTinsRow(d.codecs, *d.session, true, t.rowCount(), tbl::BuyerNext);
        QCOMPARE(r, quint16(245));
        // Two buyers take three requests: F brings 111, the first N brings 222, and the second N
        // finds nothing more and ends the walk.
        QCOMPARE(d.requestData(152), (QList<QByteArray>{"F", "N", "N"}));
        QCOMPARE(t.rowCount(), 2);
        QCOMPARE(t.rows[1][0], QStringLiteral("222"));
        QCOMPARE(t.rows[1][1], QStringLiteral("Two"));
        // Column 7 keeps the number under which the device holds the record, apart from the
        // editable number in column 0. buyerRenumbering() depends on the two being able to differ.
        QCOMPARE(t.rows[1][7], QStringLiteral("222"));
        // Reaching the end of the list is the normal way out of a walk, so code 245 must not raise
        // the error count.
        QCOMPARE(d.codecs.errorCount, 0);
        // "F" to a read by the row's tax number is no layout.
        t.rows[0][0] = "999";
        QCOMPARE(tbl::readBuyersTinsRow(d.codecs, *d.session, true, 0, tbl::BuyerOfRow), quint16(202));
        QCOMPARE(d.codecs.errorCount, 1);
    }

    void buyerBadRequests()
    {
        Device d(Country::Bulgaria);
        QVERIFY(d.connect());
        auto &t = d.show(DocTable::BuyersTins, {doc::emptyRow(DocTable::BuyersTins)});
        d.requests();
        // An empty typed number gives 206 without being counted as an error, while the unknown
        // mode 7 just below gives the same code and is counted.
        QCOMPARE(tbl::readBuyersTinsRow(d.codecs, *d.session, true, 0, tbl::BuyerTyped, QString()), quint16(206));
        QCOMPARE(d.codecs.errorCount, 0);
        QCOMPARE(tbl::readBuyersTinsRow(d.codecs, *d.session, true, 0, 7), quint16(206));
        QCOMPARE(d.codecs.errorCount, 1);
        // The code is also stored under the row index in the table's results, so the failure stays
        // visible per row after the call has returned.
        QCOMPARE(t.results.value(0), quint16(206));
        // Both calls are turned down before anything goes over the link. The log was emptied just
        // before them, so one stray request would show here.
        QVERIFY(d.requests().isEmpty());
    }

    void buyerRenumbering()
    {
        Device d(Country::Bulgaria);
        QVERIFY(d.connect());
        auto tables = emulateItems(d);
        tables->set(ItemTables::Buyers, "111", {"Old", "", "", "", "", ""});
        // Column 0 holds the new number 222 and column 7 the number the device knows, 111. This
        // difference is what makes programming the row a renumbering.
        auto &t = d.show(DocTable::BuyersTins, {cells(DocTable::BuyersTins, {{0, "222"}, {1, "New"}, {7, "111"}})});
        d.requests();
        QCOMPARE(tbl::progBuyersTinsRow(d.codecs, *d.session, 0, true), quint16(0));
        // The old record is read (to put back if need be), deleted, then the new one goes.
        QCOMPARE(d.requestData(152), (QList<QByteArray>{"R111", "D111", "P222\tNew\t\t\t\t\t"}));
        QCOMPARE(tables->keys(ItemTables::Buyers), QList<QByteArray>{"222"});
        // Once the new record is accepted, column 7 moves on to 222. The next renumbering must
        // read and delete 222, not 111.
        QCOMPARE(t.rows[0][7], QStringLiteral("222"));
        // The device refuses the new record: the old one is programmed back,
        // and the key stays.
        refuseRequests(d, tables, 152, "P333");
        t.rows[0][0] = "333";
        QCOMPARE(tbl::progBuyersTinsRow(d.codecs, *d.session, 0, true), quint16(204));
        // The record has to be read before the delete, because afterwards the device no longer
        // holds it. Here 222 is read and deleted, 333 is refused, and the last request puts 222
        // back from what was read.
        QCOMPARE(d.requestData(152), (QList<QByteArray>{"R222", "D222", "P333\tNew\t\t\t\t\t", "P222\tNew\t\t\t\t\t"}));
        QCOMPARE(tables->keys(ItemTables::Buyers), QList<QByteArray>{"222"});
        QCOMPARE(t.rows[0][7], QStringLiteral("222"));
        // Column 8 carries the row's message. It has to tell the user that the typed number, 333,
        // is not the one in force on the device.
        QVERIFY2(t.rows[0][8].endsWith("; the record stays under its old number 222"), qPrintable(t.rows[0][8]));
        QCOMPARE(d.codecs.errorCount, 1);
    }

    void buyerProgramThenRead_data()
    {
        QTest::addColumn<int>("country");
        // This is the highest column that the country's layout carries both ways. Bulgaria keeps
        // columns 1 to 6, Kenya only column 1, the others here 1 to 3.
        QTest::addColumn<int>("lastColumn");
        QTest::newRow("Bulgaria") << 6 << 6;
        QTest::newRow("Poland") << 4 << 3;
        QTest::newRow("Romania") << 9 << 3;
        QTest::newRow("Kazakhstan") << 11 << 3;
        QTest::newRow("Kenya") << 3 << 1;
        QTest::newRow("Macedonia") << 7 << 3;
        QTest::newRow("Moldova") << 12 << 3;
        QTest::newRow("generic") << 1 << 3;
        QTest::newRow("generic model row (Austria)") << 35 << 3;
    }
    void buyerProgramThenRead()
    {
        const Country country = fetchedCountry("country");
        QFETCH(int, lastColumn);
        Device d(country);
        QVERIFY(d.connect());
        emulateItems(d);
        doc::DocRow typed = cells(DocTable::BuyersTins, {{0, "BG123"}});
        // Each column gets its own text, v1, v2 and so on, so two columns swapped between
        // programming and reading would not compare equal.
        for (int column = 1; column <= lastColumn; ++column)
            typed[column] = QStringLiteral("v%1").arg(column);
        auto &t = d.show(DocTable::BuyersTins, {typed});
        QCOMPARE(tbl::progBuyersTinsRow(d.codecs, *d.session, 0, true), quint16(0));
        // The row is cut back to its number before the read. The values compared below can then
        // only have come from the device.
        t.rows[0] = cells(DocTable::BuyersTins, {{0, "BG123"}});
        QCOMPARE(tbl::readBuyersTinsRow(d.codecs, *d.session, true, 0, tbl::BuyerOfRow), quint16(0));
        // The loop runs to column 6 even where the country carries fewer. For Kenya, columns 2 to
        // 6 must come back as unset as they were in the typed row.
        for (int column = 0; column <= 6; ++column)
            QCOMPARE(t.rows[0][column], typed[column]);
        QCOMPARE(t.rows[0][7], QStringLiteral("BG123"));
    }

    // Stations -------------------------------------------------------------------

    void stationScanSkipsMissing()
    {
        Device d(Country::Bulgaria);
        QVERIFY(d.connect());
        auto tables = emulateItems(d);
        tables->set(ItemTables::Stations, "1", {"North"});
        tables->set(ItemTables::Stations, "3", {"South"});
        auto &t = d.show(DocTable::Stations);
        // Stations 2 and 4 do not exist, yet reading them returns 0 and adds no row, so a scan
        // over the numbers does not break off at a gap. Row -1 stands for no fixed row: a station
        // that is found is appended.
        for (int n = 1; n <= 4; ++n)
            QCOMPARE(tbl::readStationsRow(d.codecs, *d.session, n, true, -1, true), quint16(0));
        QCOMPARE(t.rowCount(), 2);
        // Column 2 is the number the device knows, like column 7 for buyers. Column 3 is compared
        // with itself, so its content is left open here.
        QCOMPARE(t.rows[1], (doc::DocRow{"3", "South", "3", t.rows[1][3]}));
        QCOMPARE(d.codecs.errorCount, 0);
        QCOMPARE(tbl::readStationsRow(d.codecs, *d.session, 3, false, -1, false), quint16(0));
        // Station 3 has been read twice by now, but the label list still has one entry for it, and
        // none for the missing 2 and 4.
        QCOMPARE(d.codecs.stationLabels, (QStringList{"1 - North", "3 - South"}));
        // Station number 0 is out of range and gives 249, unlike a valid number that is merely
        // unused, which gives 0.
        QCOMPARE(tbl::readStationsRow(d.codecs, *d.session, 0, true, -1, true), quint16(249));
    }

    void stationProgramming()
    {
        Device d(Country::Bulgaria);
        QVERIFY(d.connect());
        auto tables = emulateItems(d);
        d.codecs.stationLabels = QStringList{"1 - A", "2 - B", "3 - C"};
        auto &t = d.show(DocTable::Stations,
                         {cells(DocTable::Stations, {{0, "2"}, {1, "Bus, main"}}),
                          cells(DocTable::Stations, {{0, "7"}, {1, "Seven"}})});
        QCOMPARE(tbl::progStationsRow(d.codecs, *d.session, 0, true), quint16(0));
        // Programming row 0 replaces the label at index 0, so "1 - A" gives way to the station
        // just sent. The comma in the name becomes a dot because commas separate the fields of
        // this command.
        QCOMPARE(d.codecs.stationLabels.at(0), QStringLiteral("2 - Bus. main"));
        // Row 5 lies beyond the three labels. Its label is appended, giving four entries, and the
        // list is not padded up to index 5.
        t.rows.resize(6);
        t.rows[5] = cells(DocTable::Stations, {{0, "9"}, {1, "Nine"}});
        QCOMPARE(tbl::progStationsRow(d.codecs, *d.session, 5, true), quint16(0));
        QCOMPARE(d.codecs.stationLabels.last(), QStringLiteral("9 - Nine"));
        QCOMPARE(d.codecs.stationLabels.size(), 4);
        QCOMPARE(tables->get(ItemTables::Stations, "2"), ItemTables::Record{"Bus. main"});
        // Renumbered: the old station is read and deleted, then the new number goes.
        t.rows[1][2] = "2";
        d.requests();
        QCOMPARE(tbl::progStationsRow(d.codecs, *d.session, 1, true), quint16(0));
        // Column 0 says 7 and column 2 was set to 2, so the row is treated as station 2
        // renumbered. The device ends up with 7 and without 2.
        QCOMPARE(d.requestData(155), (QList<QByteArray>{"R2", "D2", "P7,Seven"}));
        QCOMPARE(t.rows[1][2], QStringLiteral("7"));
        QVERIFY(!tables->has(ItemTables::Stations, "2"));
        t.rows[1] = doc::emptyRow(DocTable::Stations);
        QCOMPARE(tbl::readStationsRow(d.codecs, *d.session, 7, true, 1, false), quint16(0));
        QCOMPARE(t.rows[1].mid(0, 3), (QStringList{"7", "Seven", "7"}));
        // Deleting the stations on the device must also empty the label list. Otherwise routes
        // would go on showing names of stations that are gone.
        QCOMPARE(tbl::delDevAllStations(d.codecs, *d.session), quint16(0));
        QVERIFY(d.codecs.stationLabels.isEmpty());
        QVERIFY(tables->keys(ItemTables::Stations).isEmpty());
    }

    // Routes ----------------------------------------------------------------------

    void routeAnswer_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QStringList>("fields");
        // Slot 0 takes the value before the first comma, and the stations follow from slot 1.
        // Station k of a route is therefore found in slot k.
        QTest::newRow("three stations") << QByteArray("1,12,14,20") << true
                                        << QStringList{"0=1", "1=12", "2=14", "3=20"};
        QTest::newRow("eleven fields") << QByteArray("1,2,3,4,5,6,7,8,9,10,11,12\r\n") << true
                                       << QStringList{"0=1", "1=2", "2=3", "3=4",  "4=5",   "5=6",
                                                      "6=7", "7=8", "8=9", "9=10", "10=11", "11=12"};
        // Builds "0,101,102,...,120", the longest route tried here. Slot s must hold 100 + s, so
        // an answer shifted by one slot cannot pass.
        QByteArray twenty = "0";
        QStringList all{"0=0"};
        for (int s = 1; s <= 20; ++s) {
            twenty += ',' + QByteArray::number(100 + s);
            all << QStringLiteral("%1=%2").arg(s).arg(100 + s);
        }
        QTest::newRow("twenty stations") << twenty << true << all;
        // An answer needs at least two commas, that is, two stations. With one comma it is
        // rejected, although slot 0 has already been filled.
        QTest::newRow("one comma") << QByteArray("1,12") << false << QStringList{"0=1"};
    }
    void routeAnswer()
    {
        QFETCH(QByteArray, answer);
        QFETCH(bool, ok);
        QFETCH(QStringList, fields);
        AnswerFields f;
        QCOMPARE(tbl::parseRoutesAnswer(answer, f), ok);
        verifySlots(f, fields);
    }

    void routeRead()
    {
        Device d(Country::Bulgaria);
        QVERIFY(d.connect());
        auto tables = emulateItems(d);
        tables->set(ItemTables::Routes, "5", {"1,12,14,20"});
        tables->set(ItemTables::Stations, "12", {"Twelve"});
        // "112 - Far" is there as a trap: station 12 must be looked up by its whole number, and a
        // search for the text "12 - " would wrongly find this label. Station 14 has a label, so no
        // request is needed for it.
        d.codecs.stationLabels = QStringList{"112 - Far", "14 - Fourteen"};
        auto &t = d.show(DocTable::Routes);
        tbl::RouteStationLists routes;
        // Route 4 is not on the device. The read still returns 0 and adds no row, so a scan can
        // carry on to route 5.
        QCOMPARE(tbl::readRoutesRow(d.codecs, *d.session, routes, 4, true, -1, true), quint16(0));
        QCOMPARE(t.rowCount(), 0);
        d.requests();
        QCOMPARE(tbl::readRoutesRow(d.codecs, *d.session, routes, 5, true, -1, true), quint16(0));
        const QList<Request> sent = d.requests();
        QCOMPARE(sent.size(), 3); // the route, then the stations without labels
        QCOMPARE(sent[1].command, 155);
        QCOMPARE(sent[1].data, QByteArray("R12"));
        QCOMPARE(sent[2].data, QByteArray("R20"));
        QCOMPARE(t.rowCount(), 1);
        // Station k goes to column k + 1. Station 12 got its name from the device, 14 from the
        // label list, and 20 stays a bare number because neither knows it.
        QCOMPARE(t.rows[0].mid(0, 6), (QStringList{"5", "1", "12 - Twelve", "14 - Fourteen", "20", ""}));
        QCOMPARE(t.rows[0][22], QStringLiteral("5"));
        QCOMPARE(routes.size(), 1);
        QCOMPARE(routes[0].stations, (QStringList{"12 - Twelve", "14 - Fourteen", "20"}));
        // This time the route is read into the existing row 0. The route list must still hold one
        // entry for route 5, not a second copy.
        QCOMPARE(tbl::readRoutesRow(d.codecs, *d.session, routes, 5, true, 0, false), quint16(0));
        QCOMPARE(routes.size(), 1);
    }

    void routeProgramming()
    {
        Device d(Country::Bulgaria);
        QVERIFY(d.connect());
        auto tables = emulateItems(d);
        tables->set(ItemTables::Routes, "5", {"1,12,14"});
        // Columns 0 and 22 differ, so route 5 becomes 7. Column 4 is left empty between stations
        // 14 and 20 to show where the station list ends.
        doc::DocRow row = cells(DocTable::Routes, {{0, "7"}, {2, "12 - Twelve"}, {3, "14"}, {5, "20"}, {22, "5"}});
        auto &t = d.show(DocTable::Routes, {row});
        tbl::RouteStationLists routes;
        d.requests();
        QCOMPARE(tbl::progRoutesRow(d.codecs, *d.session, routes, 0, true), quint16(0));
        // The stations stop at the first empty cell: 12 and 14 go out, while 20 behind the gap
        // does not. The empty column 1 is sent as 0, and "12 - Twelve" is cut down to its number.
        QCOMPARE(d.requestData(154), (QList<QByteArray>{"R5", "D5", "P7,0,12,14"}));
        QCOMPARE(tables->keys(ItemTables::Routes), QList<QByteArray>{"7"});
        QCOMPARE(t.rows[0][22], QStringLiteral("7"));
        QCOMPARE(routes.size(), 1);
        QCOMPARE(routes[0].route, 7);
        QCOMPARE(routes[0].stations, (QStringList{"12", "14"}));
        // Station 2 missing: nothing at all goes out, the old route stays.
        t.rows[0][0] = "8";
        // The missing second station has to be noticed before the renumbering starts. If it were
        // found only after the delete, route 7 would already be gone from the device.
        t.rows[0][3].clear();
        QCOMPARE(tbl::progRoutesRow(d.codecs, *d.session, routes, 0, true), quint16(244));
        QVERIFY(d.requests().isEmpty());
        QCOMPARE(d.codecs.errorCount, 1);
        // The cell is not empty, so the check for a second station passes. Its text has no leading
        // number, and the station goes out as 0.
        t.rows[0][3] = "x - y";
        QCOMPARE(tbl::progRoutesRow(d.codecs, *d.session, routes, 0, true), quint16(0));
        QCOMPARE(d.requestData(154), (QList<QByteArray>{"R7", "D7", "P8,0,12,0"}));
        // The route list mirrors the device, so deleting the routes there must clear the list as
        // well.
        QCOMPARE(tbl::delDevAllRoutes(d.codecs, *d.session, routes), quint16(0));
        QVERIFY(routes.isEmpty());
    }

    // A station or route the device refuses under its new number is
    // programmed back under the old one, with its label or route list entry.
    void refusedRenumberingPutsTheOldBack_data()
    {
        QTest::addColumn<int>("table");
        QTest::addColumn<QList<QByteArray>>("sent");
        QTest::newRow("station") << int(DocTable::Stations) << QList<QByteArray>{"R2", "D2", "P7,Renamed", "P2,Market"};
        // The row's own cells give "P7,0,12,14". The record put back is "1,12,14,20", which can
        // only come from the R2 answer, since the row holds neither the 1 nor station 20.
        QTest::newRow("route") << int(DocTable::Routes) << QList<QByteArray>{"R2", "D2", "P7,0,12,14", "P2,1,12,14,20"};
    }
    void refusedRenumberingPutsTheOldBack()
    {
        QFETCH(int, table);
        QFETCH(QList<QByteArray>, sent);
        const DocTable t = DocTable(table);
        const int command = t == DocTable::Stations ? 155 : 154;
        Device d(Country::Bulgaria);
        QVERIFY(d.connect());
        auto tables = emulateItems(d);
        tables->set(ItemTables::Stations, "2", {"Market"});
        tables->set(ItemTables::Routes, "2", {"1,12,14,20"});
        d.codecs.stationLabels = QStringList{"2 - Market"};
        // Only the request for the new number is to be refused. P2 has to get through, or the old
        // record could not be put back.
        refuseRequests(d, tables, command, "P7");
        auto &rows = t == DocTable::Stations ? d.show(t, {cells(t, {{0, "7"}, {1, "Renamed"}, {2, "2"}})})
                                             : d.show(t, {cells(t, {{0, "7"}, {2, "12"}, {3, "14"}, {22, "2"}})});
        // An entry is written with its stations first and its route number second. This is the
        // state that must survive the refused renumbering.
        tbl::RouteStationLists routes{{{"12", "14", "20"}, 2}};
        d.requests();
        const quint16 r = t == DocTable::Stations ? tbl::progStationsRow(d.codecs, *d.session, 0, true)
                                                  : tbl::progRoutesRow(d.codecs, *d.session, routes, 0, true);
        QCOMPARE(r, quint16(204));
        QCOMPARE(d.requestData(command), sent);
        const ItemTables::Table kept = t == DocTable::Stations ? ItemTables::Stations : ItemTables::Routes;
        QCOMPARE(tables->keys(kept), QList<QByteArray>{"2"});
        // The device's number sits in column 2 for stations and in column 22 for routes. It must
        // stay at 2 so that another try again starts from the record that really exists.
        QCOMPARE(rows.rows[0][t == DocTable::Stations ? 2 : 22], QStringLiteral("2"));
        if (t == DocTable::Stations) {
            QCOMPARE(d.codecs.stationLabels, QStringList{"2 - Market"});
        } else {
            QCOMPARE(routes.size(), 1);
            QCOMPARE(routes[0].route, 2);
            QCOMPARE(routes[0].stations, (QStringList{"12", "14", "20"}));
        }
        // The failed renumbering counts as one error for the row. The steps taken to put the
        // record back add none.
        QCOMPARE(d.codecs.errorCount, 1);
    }

    // The route list follows the route numbers, not the rows: the route-price
    // walk asks each route's pairs from it.
    void routeListFollowsNumbers()
    {
        Device d(Country::Bulgaria);
        QVERIFY(d.connect());
        auto tables = emulateItems(d);
        tables->set(ItemTables::Routes, "3", {"0,4,5"});
        auto &t = d.show(DocTable::Routes,
                         {cells(DocTable::Routes, {{0, "3"}, {2, "4"}, {3, "6"}, {22, "3"}}),
                          cells(DocTable::Routes, {{0, "9"}, {2, "1"}, {3, "2"}, {22, "9"}})});
        // Listed in another order than the rows (as read, or kept from earlier).
        tbl::RouteStationLists routes{{{"1", "2"}, 9}, {{"4 - Four", "5"}, 3}};
        // Collects every entry with the given number instead of stopping at the first, so a
        // duplicate entry makes the comparisons below fail.
        const auto stationsOf = [&routes](int number) {
            QList<QStringList> found;
            for (const tbl::RouteStationList &r : routes)
                if (r.route == number)
                    found.append(r.stations);
            return found;
        };
        // Row 0 is route 3, but entry 0 of the list is route 9. Updating by row index would
        // overwrite the stations of 9, so the entry has to be found by its number.
        QCOMPARE(tbl::progRoutesRow(d.codecs, *d.session, routes, 0, true), quint16(0));
        QCOMPARE(routes.size(), 2);
        QCOMPARE(stationsOf(3), (QList<QStringList>{{"4", "6"}}));
        QCOMPARE(stationsOf(9), (QList<QStringList>{{"1", "2"}}));
        // Programmed twice, a route keeps one entry.
        QCOMPARE(tbl::progRoutesRow(d.codecs, *d.session, routes, 1, true), quint16(0));
        QCOMPARE(tbl::progRoutesRow(d.codecs, *d.session, routes, 1, true), quint16(0));
        QCOMPARE(stationsOf(9), (QList<QStringList>{{"1", "2"}}));
        QCOMPARE(routes.size(), 2);
        // A route the list does not know yet is added; a row beyond the list too.
        t.rows.append(cells(DocTable::Routes, {{0, "11"}, {2, "7"}, {3, "8"}}));
        QCOMPARE(tbl::progRoutesRow(d.codecs, *d.session, routes, 2, true), quint16(0));
        QCOMPARE(routes.size(), 3);
        QCOMPARE(stationsOf(11), (QList<QStringList>{{"7", "8"}}));
        // Renumbered 3 -> 4: the entry of 4 comes, that of 3 goes with its route.
        t.rows[0][0] = "4";
        QCOMPARE(tbl::progRoutesRow(d.codecs, *d.session, routes, 0, true), quint16(0));
        // Leaving the entry of 3 behind would make the price walk ask for pairs of a route that
        // the device no longer has.
        QVERIFY(stationsOf(3).isEmpty());
        QCOMPARE(stationsOf(4), (QList<QStringList>{{"4", "6"}}));
        QCOMPARE(stationsOf(9).size(), 1);
        QCOMPARE(tables->keys(ItemTables::Routes), (QList<QByteArray>{"4", "9", "11"}));
    }

    void routeProgramThenRead()
    {
        Device d(Country::Romania);
        QVERIFY(d.connect());
        emulateItems(d);
        doc::DocRow typed = cells(DocTable::Routes, {{0, "3"}, {1, "4"}});
        // Fills all twenty station columns: station k is 10 + k in column k + 1, so the last one
        // is 30 in column 21, right before the device's number in column 22.
        for (int k = 1; k <= 20; ++k)
            typed[k + 1] = QString::number(10 + k);
        auto &t = d.show(DocTable::Routes, {typed});
        tbl::RouteStationLists routes;
        QCOMPARE(tbl::progRoutesRow(d.codecs, *d.session, routes, 0, true), quint16(0));
        t.rows[0] = doc::emptyRow(DocTable::Routes);
        QCOMPARE(tbl::readRoutesRow(d.codecs, *d.session, routes, 3, true, 0, false), quint16(0));
        // Columns 0 to 21 must match what was typed. Column 22 was empty in the typed row and now
        // holds the 3 under which the device keeps the route.
        QCOMPARE(t.rows[0].mid(0, 23), typed.mid(0, 22) + QStringList{"3"});
    }

    // Route prices -------------------------------------------------------------------

    void pairsOfRoute()
    {
        QVector<int> stations{1, 5, 9};
        QList<qint64> pairs;
        QCOMPARE(tbl::routePairs(stations, &pairs), 0);
        // A pair is packed as from * 65536 + to. Stations 1, 5, 9 give 65541 for 1 to 5, 65545 for
        // 1 to 9 and 327689 for 5 to 9, with the earlier station in the high part.
        QCOMPARE(pairs, (QList<qint64>{1 * 65536 + 5, 1 * 65536 + 9, 5 * 65536 + 9}));
        // The function uses up the caller's vector until only the last station is left. Code that
        // still needs the stations afterwards has to pass a copy.
        QCOMPARE(stations, QVector<int>{9});
        QVector<int> one{4};
        pairs.clear();
        tbl::routePairs(one, &pairs);
        QVERIFY(pairs.isEmpty());
        QVector<int> five{1, 2, 3, 4, 5};
        tbl::routePairs(five, &pairs);
        // Five stations give 5 * 4 / 2 = 10 pairs, one per direction of travel.
        QCOMPARE(pairs.size(), 10);
        // The call before has left a single station in the vector, so no pair remains to be stored
        // and the null list is accepted.
        QCOMPARE(tbl::routePairs(five, nullptr), 0);
    }

    void routePriceRead()
    {
        Device d(Country::Bulgaria);
        QVERIFY(d.connect());
        auto tables = emulateItems(d);
        tables->set(ItemTables::RoutePrices, "5,12,14", {"2.50"});
        d.codecs.stationLabels = QStringList{"12 - Twelve"};
        auto &t = d.show(DocTable::RoutePrices);
        tbl::RouteStationLists routes{{{"12", "14"}, 5}};
        // The pair 14 to 20 has no price on the device. That is not an error: the request goes
        // out, the read returns 0 and no row is added.
        QCOMPARE(tbl::readRoutePricesRow(d.codecs, *d.session, routes, 5, 14, 20, true, -1, true), quint16(0));
        QCOMPARE(t.rowCount(), 0);
        QCOMPARE(tbl::readRoutePricesRow(d.codecs, *d.session, routes, 5, 12, 14, true, -1, true), quint16(0));
        QCOMPARE(d.requestData(156), (QList<QByteArray>{"R5,14,20", "R5,12,14"}));
        // Station 12 is shown with its label. Station 14 has none and stays a bare number; unlike
        // a route read, no station request is checked for here.
        QCOMPARE(t.rows[0].mid(0, 4), (QStringList{"5", "12 - Twelve", "14", "2.50"}));
    }

    // With no route known, the routes are read first on the caller's own link.
    void routePriceReadsRoutesOnSameLink()
    {
        Device d(Country::Bulgaria);
        QVERIFY(d.connect());
        auto tables = emulateItems(d);
        tables->set(ItemTables::Routes, "2", {"0,12,14"});
        tables->set(ItemTables::RoutePrices, "2,12,14", {"1.00"});
        d.show(DocTable::RoutePrices);
        tbl::RouteStationLists routes;
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(tbl::readRoutePricesRow(d.codecs, *d.session, routes, 2, 12, 14, true, -1, true), quint16(0));
        QCOMPARE(routes.size(), 1);
        QCOMPARE(routes[0].route, 2);
        // Each possible route number is asked once to fill the empty list, and then a single price
        // request follows. With a filled list, as in routePriceRead(), the caller saves this whole
        // scan.
        QCOMPARE(d.emulator->executionCount(154), tbl::maxRouteNumber);
        QCOMPARE(d.emulator->executionCount(156), 1);
        // The nested route scan runs on a link the caller opened, so it must leave that link open
        // for the price request and for the caller.
        QVERIFY(d.link->isOpen());
        // A device without routes: nothing to price.
        tables->remove(ItemTables::Routes, "2");
        routes.clear();
        // The scan finds no route and the list stays empty, so the price read ends with 249 even
        // though a price for 2,12,14 is still stored.
        QCOMPARE(tbl::readRoutePricesRow(d.codecs, *d.session, routes, 2, 12, 14, true, -1, true), quint16(249));
    }

    void routePriceProgramming()
    {
        Device d(Country::Bulgaria);
        QVERIFY(d.connect());
        auto tables = emulateItems(d);
        auto &t = d.show(DocTable::RoutePrices,
                         {cells(DocTable::RoutePrices, {{0, "5"}, {1, "12 - Twelve"}, {2, "14"}, {3, "2,50"}}),
                          cells(DocTable::RoutePrices, {{0, "5"}, {1, "7"}, {3, "1"}})});
        d.requests();
        QCOMPARE(tbl::progRoutePricesRow(d.codecs, *d.session, 0, true), quint16(0));
        // The second row has no second station. It is skipped with 248 before a request is built,
        // so the log below shows only the first row's P.
        QCOMPARE(tbl::progRoutePricesRow(d.codecs, *d.session, 1, true), quint16(248));
        // The decimal comma must become a point here, because a comma separates fields: "2,50"
        // sent as typed would read as two values.
        QCOMPARE(d.requestData(156), QList<QByteArray>{"P5,12,14,2.50"});
        QCOMPARE(d.codecs.errorCount, 1);
        tbl::RouteStationLists routes{{{"12", "14"}, 5}};
        t.rows[0] = doc::emptyRow(DocTable::RoutePrices);
        QCOMPARE(tbl::readRoutePricesRow(d.codecs, *d.session, routes, 5, 12, 14, true, 0, false), quint16(0));
        // The price comes back with a point, and station 12 without its name. The label was only
        // text in the typed cell, and this device's label list was never filled.
        QCOMPARE(t.rows[0].mid(0, 4), (QStringList{"5", "12", "14", "2.50"}));
    }

    // Discounts ---------------------------------------------------------------------

    void discounts()
    {
        Device d(Country::Bulgaria);
        QVERIFY(d.connect());
        emulateItems(d);
        auto &t = d.show(DocTable::Discounts,
                         {cells(DocTable::Discounts, {{0, "3"}, {1, "Students"}, {2, "50,00"}}),
                          cells(DocTable::Discounts, {{0, "4"}, {1, "Pupils"}})});
        d.requests();
        QCOMPARE(tbl::progDiscountsRow(d.codecs, *d.session, 0, true), quint16(0));
        QCOMPARE(tbl::progDiscountsRow(d.codecs, *d.session, 1, true), quint16(248));
        // Name and value are separated by a TAB, and "50,00" goes out as "50.00". The row with a
        // name but no value gives 248 and sends nothing.
        QCOMPARE(d.requestData(157), QList<QByteArray>{"P3,Students\t50.00"});
        t.rows[0] = cells(DocTable::Discounts, {{0, "3"}});
        QCOMPARE(tbl::readDiscountsRow(d.codecs, *d.session, 3, true, 0), quint16(0));
        QCOMPARE(t.rows[0].mid(0, 3), (QStringList{"3", "Students", "50.00"}));
        // A discount the device does not hold (device error 44) reads as empty.
        QCOMPARE(tbl::readDiscountsRow(d.codecs, *d.session, 4, true, 1), quint16(0));
        QCOMPARE(t.rows[1].mid(0, 3), (QStringList{"4", "", ""}));
        QCOMPARE(t.results.value(1), quint16(0));
        QCOMPARE(d.codecs.errorCount, 1); // only the skipped row
        // A failed read leaves the row as it was: no cells from an earlier answer.
        t.rows[1] = cells(DocTable::Discounts, {{0, "4"}, {1, "keep"}, {2, "1"}});
        d.answer(157, "Students"); // no TAB
        // The answer "Students" has no TAB, so name and value cannot be told apart. The read fails
        // with 202 before a cell is touched.
        QCOMPARE(tbl::readDiscountsRow(d.codecs, *d.session, 4, true, 1), quint16(202));
        QCOMPARE(t.rows[1].mid(0, 3), (QStringList{"4", "keep", "1"}));
        d.answer(157, "", deviceErrorStatus(9)); // another device error is a failed read
        QCOMPARE(tbl::readDiscountsRow(d.codecs, *d.session, 4, true, 1), quint16(202));
        QCOMPARE(t.rows[1].mid(0, 3), (QStringList{"4", "keep", "1"}));
        EmulatorFaults silence;
        silence.silent = true;
        d.emulator->setFaults(silence);
        const quint16 r = tbl::readDiscountsRow(d.codecs, *d.session, 4, true, 1);
        // The exact link error is left open. It only has to be a code from 200 up that is neither
        // the failed read (202) nor the refusal (204), so that a dead link can be told from a
        // device that answered.
        QVERIFY(r >= 200 && r != 202 && r != 204);
        QCOMPARE(t.rows[1].mid(0, 3), (QStringList{"4", "keep", "1"}));
        QCOMPARE(t.results.value(1), r);
        QCOMPARE(d.codecs.errorCount, 4); // the skipped row, the two failed reads, the silence
        // A user break is not a failed row either.
        d.emulator->setFaults(EmulatorFaults());
        // The emulator works normally again, so the stop request is the only reason for the 201
        // that follows. The code is stored for the row, but the error count stays at 4.
        linkState().requestStop();
        QCOMPARE(tbl::progDiscountsRow(d.codecs, *d.session, 0, true), quint16(201));
        QCOMPARE(t.results.value(0), quint16(201));
        QCOMPARE(d.codecs.errorCount, 4);
    }

    // The device holds discounts 2 and 5 of its 20: the walk reads past the
    // gaps, and programming the table back sends the two and fails no row.
    void discountWalkPastUnset()
    {
        // Declared outside the inner block so that the rows outlive the first device. They are
        // then programmed into a second, empty one.
        doc::DocRows read;
        {
            Device d(Country::Bulgaria);
            QVERIFY(d.connect());
            auto tables = emulateItems(d);
            tables->set(ItemTables::Discounts, "2", {"Students\t50.00"});
            tables->set(ItemTables::Discounts, "5", {"Seniors\t30.00"});
            auto &t = d.show(DocTable::Discounts);
            Host host(d);
            tbl::TableDrivers drivers(d.codecs, host);
            QCOMPARE(drivers.readTable(DocTable::Discounts), quint16(0));
            // The walk gives one row per number, set or not, so discount n is in row n - 1: number
            // 2 in row 1, number 5 in row 4 and the unset 20 in row 19.
            QCOMPARE(t.rowCount(), 20);
            QCOMPARE(t.rows[1].mid(0, 3), (QStringList{"2", "Students", "50.00"}));
            QCOMPARE(t.rows[4].mid(0, 3), (QStringList{"5", "Seniors", "30.00"}));
            QCOMPARE(t.rows[19].mid(0, 3), (QStringList{"20", "", ""}));
            QCOMPARE(d.codecs.errorCount, 0);
            read = t.rows;
        }
        Device e(Country::Bulgaria);
        QVERIFY(e.connect());
        auto empty = emulateItems(e);
        auto &t = e.show(DocTable::Discounts, read);
        Host host(e);
        tbl::TableDrivers drivers(e.codecs, host);
        e.requests();
        drivers.programTable(DocTable::Discounts);
        // Only the two filled rows cause requests. The other eighteen hold just a number and are
        // passed over without contacting the device.
        QCOMPARE(e.requestData(157), (QList<QByteArray>{"P2,Students\t50.00", "P5,Seniors\t30.00"}));
        QCOMPARE(e.codecs.errorCount, 0);
        // Row 0 is the unset discount 1. It still gets code 248 in the results, while the count
        // above stays at 0; in discounts(), the half-filled row that was programmed directly did
        // count.
        QCOMPARE(t.results.value(0), quint16(248)); // shown as skipped, not counted
        QCOMPARE(empty->keys(ItemTables::Discounts), (QList<QByteArray>{"2", "5"}));
    }

    // Parking -----------------------------------------------------------------------

    void parkingAnswer_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QStringList>("fields");
        // The letter P is dropped from the number, the commas split the first five slots and the
        // TAB starts slot 5. The trailing carriage return is cut off.
        QTest::newRow("entry") << QByteArray("P4,1.50,60,2,North\tmore\r") << true
                               << QStringList{"0=4", "1=1.50", "2=60", "3=2", "4=North", "5=more"};
        QTest::newRow("no TAB") << QByteArray("P4,1.50,60,2,North\r") << true
                                << QStringList{"0=4", "1=1.50", "2=60", "3=2", "4=North"};
        // With three commas and no name the entry counts as empty: the answer is good, but only
        // the number is kept and the other values are not passed on.
        QTest::newRow("empty entry") << QByteArray("P4,1.50,60,2") << true << QStringList{"0=4"};
        // Two commas are too few even for an empty entry. The answer is rejected although slots 0
        // and 1 are already filled.
        QTest::newRow("two commas") << QByteArray("P4,1.50,60") << false << QStringList{"0=4", "1=1.50"};
    }
    void parkingAnswer()
    {
        QFETCH(QByteArray, answer);
        QFETCH(bool, ok);
        QFETCH(QStringList, fields);
        AnswerFields f;
        QCOMPARE(tbl::parseParkingInfoAnswer(answer, f), ok);
        verifySlots(f, fields);
    }

    void parking()
    {
        Device d(Country::Bulgaria);
        QVERIFY(d.connect());
        auto tables = emulateItems(d);
        // The second row lacks column 3, which makes it incomplete. It is skipped with 248 and no
        // request, like the half-filled rows of the price and discount tables.
        auto &t =
            d.show(DocTable::ParkingInfo,
                   {cells(DocTable::ParkingInfo, {{0, "4"}, {1, "North, gate"}, {2, "1,50"}, {3, "2"}, {4, "60"}}),
                    cells(DocTable::ParkingInfo, {{0, "5"}, {1, "South"}, {2, "1"}, {4, "30"}})});
        d.requests();
        QCOMPARE(tbl::progParkingInfoRow(d.codecs, *d.session, 0, true), quint16(0));
        QCOMPARE(tbl::progParkingInfoRow(d.codecs, *d.session, 1, true), quint16(248));
        // The order on the wire differs from the columns: number, price, column 4, column 3, name.
        // Columns 3 = 2 and 4 = 60 thus go out as "60,2", and the comma in the name becomes a dot.
        QCOMPARE(d.requestData(134), QList<QByteArray>{"P4,1.50,60,2,North. gate"});
        t.rows[0] = cells(DocTable::ParkingInfo, {{0, "4"}});
        QCOMPARE(tbl::readParkingInfoRow(d.codecs, *d.session, 4, true, 0), quint16(0));
        // The read has to undo the swap, so 2 is back in column 3 and 60 in column 4. A change to
        // the order on one side needs the same change on the other.
        QCOMPARE(t.rows[0].mid(0, 5), (QStringList{"4", "North. gate", "1.50", "2", "60"}));
        // Name and price cleared: the entry is deleted and its cells emptied.
        t.rows[0][1].clear();
        t.rows[0][2].clear();
        QCOMPARE(tbl::progParkingInfoRow(d.codecs, *d.session, 0, true), quint16(0));
        QCOMPARE(d.requestData(134).last(), QByteArray("D4"));
        QVERIFY(!tables->has(ItemTables::Parking, "4"));
        // Only name and price were cleared by hand. Columns 3 and 4 still held 2 and 60, and the
        // delete has to empty them too, so the row does not show values of an entry that is gone.
        QCOMPARE(t.rows[0].mid(0, 5), (QStringList{"4", "", "", "", ""}));
        // The device answers an entry it does not hold as empty.
        QCOMPARE(tbl::readParkingInfoRow(d.codecs, *d.session, 4, true, 0), quint16(0));
        QCOMPARE(t.rows[0].mid(0, 5), (QStringList{"4", "", "", "", ""}));
        // A failed read leaves the row untouched.
        t.rows[1] = cells(DocTable::ParkingInfo, {{0, "5"}, {1, "keep"}});
        d.answer(134, "X");
        // An answer that does not fit the layout gives 205 for parking, where discounts and buyers
        // give 202.
        QCOMPARE(tbl::readParkingInfoRow(d.codecs, *d.session, 5, true, 1), quint16(205));
        QCOMPARE(t.rows[1][1], QStringLiteral("keep"));
    }
};

// Runs the tests with a core application only, so no display is needed. The moc include after it
// is required because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestFareCodecs)
#include "tst_farecodecs.moc"
