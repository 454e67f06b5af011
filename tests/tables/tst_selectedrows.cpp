// The commands on selected rows against the emulated device: which records
// are asked for, which rows leave the tab, and where a walk stops.

#include "driverhost.h"
#include "itemfixture.h"

#include "tables/barcodecheck.h"

using namespace fixture;
using doc::DocTable;

namespace {

// Fills just the first cell of each row, the one the record number is taken from.
doc::DocRows numbered(DocTable t, const QStringList &numbers)
{
    doc::DocRows rows;
    for (const QString &n : numbers)
        rows.append(row(t, {n}));
    return rows;
}

// Cells are given by column: number in 0, price in 3, device key in 23. With an empty number and
// the default device key the row has no key at all, which the delete and price tests rely on.
doc::DocRow article(const QString &number, const QString &deviceKey = QString())
{
    return cells(DocTable::Articles, {{0, number}, {1, "Item " + number}, {3, "1.25"}, {5, "A"}, {23, deviceKey}});
}

} // namespace

// The tests share one path: a connected emulated device shows a table, Host supplies the selected
// row indexes and records what the drivers report back, TableDrivers walks the rows, and the
// requests that reached the device are compared with the expected ones.
class TestSelectedRows : public QObject
{
    Q_OBJECT
private slots:
    // The stop flag lives outside the test objects and would survive into the next test, ending
    // its walk with 201. Qt Test calls init before each test and each data row.
    void init() { linkState().clearStop(); }

    // Only selected rows are asked for, each by the number in its first
    // column; the numbered text tables count from 0 on the device.
    void readAsksForSelectedNumbers_data()
    {
        QTest::addColumn<int>("table");
        QTest::addColumn<int>("command");
        QTest::addColumn<QStringList>("numbers");
        QTest::addColumn<QList<int>>("selected");
        QTest::addColumn<QList<QByteArray>>("sent");
        QTest::newRow("comment line 5 is parameter 604")
            << int(DocTable::Texts) << 149 << QStringList{"5"} << QList<int>{0} << QList<QByteArray>{"R604"};
        // The selection holds row indexes, not record numbers: index 1 is the row with "3", hence
        // R3.
        QTest::newRow("currency 3") << int(DocTable::Currencies) << 107 << QStringList{"1", "3"} << QList<int>{1}
                                    << QList<QByteArray>{"R3"};
        QTest::newRow("articles 5 and 9") << int(DocTable::Articles) << 107 << QStringList{"5", "7", "9"}
                                          << QList<int>{0, 2} << QList<QByteArray>{"R5", "R9"};
        // A number that can't be parsed doesn't skip the row; a request for record 0 still goes
        // out.
        QTest::newRow("not a number asks for 0")
            << int(DocTable::Depts) << 131 << QStringList{"x"} << QList<int>{0} << QList<QByteArray>{"R0"};
        // Selected tax rows send nothing under command 97, yet the checks on opening, closing and
        // progress hold for them too.
        QTest::newRow("tax rates: nothing")
            << int(DocTable::Taxes) << 97 << QStringList{"A", "B"} << QList<int>{0, 1} << QList<QByteArray>();
    }
    void readAsksForSelectedNumbers()
    {
        QFETCH(int, table);
        QFETCH(int, command);
        QFETCH(QStringList, numbers);
        QFETCH(QList<int>, selected);
        QFETCH(QList<QByteArray>, sent);
        Device d(Country::Bulgaria);
        QVERIFY(d.connect());
        const DocTable t = DocTable(table);
        d.show(t, numbered(t, numbers));
        Host host(d);
        // A QSet has no order, so the expected order R5, R9 comes from the walk going down the
        // table.
        host.selected = QSet<int>(selected.begin(), selected.end());
        tbl::TableDrivers drivers(d.codecs, host);
        d.requests();
        drivers.readSelected(t);
        QList<QByteArray> asked;
        // Requests may carry more fields after a tab; just the part before it, letter and number,
        // is compared. Without a tab the whole data is used.
        for (const QByteArray &data : d.requestData(command))
            asked.append(data.left(data.indexOf('\t') < 0 ? data.size() : data.indexOf('\t')));
        QCOMPARE(asked, sent);
        QCOMPARE(host.opened, 1);
        QCOMPARE(host.closed, 1);
        QCOMPARE(host.progress, (QList<QPair<QString, int>>{{"Reading..", 0}}));
        // A read must not report column -1, the single value that programming reports in the buyer
        // test below.
        QVERIFY(!host.columns.contains(-1));
    }

    // A buyer programmed with a device error is read back by its tax number;
    // the read's result is the row's.
    void programmedBuyerIsReadBack()
    {
        Device d(Country::Bulgaria);
        QVERIFY(d.connect());
        auto items = emulateItems(d);
        // The device holds "Shop Ltd" while the row says "Other", so a changed cell can only come
        // from the read back.
        items->set(ItemTables::Buyers, "123456789", {"Shop Ltd", "Main St 1", "", "", "", ""});
        // Requests starting with P get device error 7; the rest pass on to the emulated items, so
        // the read after the failed write succeeds.
        d.emulator->setHandler(152, [items, &d](const QByteArray &data) {
            if (data.startsWith('P')) {
                EmulatorReply r;
                r.status = deviceErrorStatus(7);
                return r;
            }
            return items->answer(*d.emulator, 152, data);
        });
        auto &t = d.show(DocTable::BuyersTins, {row(DocTable::BuyersTins, {"123456789", "Other"})});
        Host host(d);
        host.selected = {0};
        tbl::TableDrivers drivers(d.codecs, host);
        d.requests();
        // The 0 is the result of the read, which replaces the error of the write.
        QCOMPARE(drivers.progSelected(DocTable::BuyersTins), quint16(0));
        const QList<QByteArray> sent = d.requestData(152);
        QCOMPARE(sent.size(), 2);
        QVERIFY(sent[0].startsWith('P'));
        QVERIFY(sent[1].startsWith('R'));
        QCOMPARE(t.results.value(0), quint16(0));
        QCOMPARE(t.rows[0][1], QStringLiteral("Shop Ltd"));
        QCOMPARE(host.columns, QSet<int>{-1});
    }

    // Deleting walks from the bottom: rows whose record went, and rows that
    // never had one, leave the tab; a failed row stays with its result.
    void deleteRemovesDoneRowsKeepsFailed()
    {
        Device d(Country::Bulgaria);
        QVERIFY(d.connect());
        auto items = emulateItems(d);
        // Records 1 and 3 exist but 2 does not, so one delete in the middle of the walk fails.
        for (const char *n : {"1", "3"})
            items->set(ItemTables::Articles, n, {"A", "1.00", "", "X", "", "", "", "1", "", "", "", "", "", ""});
        auto &t = d.show(DocTable::Articles, {article("1"), article("2"), article("3"), article(""), article("4")});
        Host host(d);
        // Index 3 is the row without keys; index 4, article 4, is not selected and must survive.
        host.selected = {0, 1, 2, 3};
        tbl::TableDrivers drivers(d.codecs, host);
        d.requests();
        drivers.delSelected(DocTable::Articles);
        // Going upwards keeps the indexes still to be visited valid when a row is removed. The row
        // without keys sends no request.
        QCOMPARE(d.requestData(107), (QList<QByteArray>{"D3", "D2", "D1"}));
        // Row 3 goes without a request, rows 2 and 0 after their delete; row 1 failed and is
        // missing here.
        QCOMPARE(host.removed, (QList<int>{3, 2, 0}));
        QCOMPARE(t.rows.size(), 2);
        QCOMPARE(t.rows[0][0], QStringLiteral("2"));
        // Article 2 now stands in row 0, but its 204 is looked up under 1, the row it had when it
        // was asked.
        QCOMPARE(t.results.value(1), quint16(204));
        QCOMPARE(t.rows[1][0], QStringLiteral("4"));
        QVERIFY(!items->has(ItemTables::Articles, "1"));
        QVERIFY(!items->has(ItemTables::Articles, "3"));
    }

    // A price change never drops a row: one without keys is left alone.
    void priceChangeSkipsRowsWithoutKeys()
    {
        Device d(Country::Poland);
        QVERIFY(d.connect());
        auto items = emulateItems(d);
        items->set(ItemTables::Articles, "8", {"A", "1.00", "", "X", "", "", "", "1", "", "", "", "", "", ""});
        auto &t = d.show(DocTable::Articles, {article(""), article("8")});
        Host host(d);
        host.selected = {0, 1};
        tbl::TableDrivers drivers(d.codecs, host);
        d.requests();
        // The skipped row doesn't turn the overall result into an error.
        QCOMPARE(drivers.changeSelectedPrices(), quint16(0));
        // The price comes from the row's cell, 1.25, not from the 1.00 stored on the device.
        QCOMPARE(d.requestData(107), QList<QByteArray>{"C8,1.25"});
        QCOMPARE(t.rows.size(), 2);
        QVERIFY(host.removed.isEmpty());
    }

    // A user break ends the walk at its row; later selected rows are not asked
    // for. Cancel in the progress dialog does the same between rows.
    void stopEndsTheWalk_data()
    {
        QTest::addColumn<bool>("userBreak");
        QTest::addColumn<int>("cancelAtPoll");
        QTest::addColumn<QList<QByteArray>>("sent");
        // The stop is requested before the walk begins, so not even the first record is asked for;
        // -1 leaves the dialog's cancel unused.
        QTest::newRow("link stop") << true << -1 << QList<QByteArray>();
        // Cancel takes effect at the second poll, after R2, so rows 3 and 4 are never requested.
        QTest::newRow("cancel after the second row") << false << 2 << QList<QByteArray>{"R1", "R2"};
    }
    void stopEndsTheWalk()
    {
        QFETCH(bool, userBreak);
        QFETCH(int, cancelAtPoll);
        QFETCH(QList<QByteArray>, sent);
        Device d(Country::Bulgaria);
        QVERIFY(d.connect());
        emulateItems(d);
        d.show(DocTable::Articles, {article("1"), article("2"), article("3"), article("4")});
        Host host(d);
        host.selected = {0, 1, 2, 3};
        host.cancelAtPoll = cancelAtPoll;
        tbl::TableDrivers drivers(d.codecs, host);
        d.requests();
        if (userBreak)
            linkState().requestStop();
        // Both ways of stopping return 201, the result the codecs leave out of their error count.
        QCOMPARE(drivers.readSelected(DocTable::Articles), quint16(201));
        linkState().clearStop();
        QCOMPARE(d.requestData(107), sent);
        // Even a walk cut short closes what it opened, once.
        QCOMPARE(host.closed, 1);
    }

    void currenciesOfVariant9AreNotDeleted()
    {
        Device d(Country::Romania, 0, 9);
        QVERIFY(d.connect());
        d.show(DocTable::Currencies, numbered(DocTable::Currencies, {"1"}));
        Host host(d);
        host.selected = {0};
        tbl::TableDrivers drivers(d.codecs, host);
        QVERIFY(!drivers.deletesRows(DocTable::Currencies));
        // The refusal comes before anything is opened, so the host sees no progress at all.
        QCOMPARE(drivers.delSelected(DocTable::Currencies), quint16(249));
        QCOMPARE(host.opened, 0);
    }

    // Rows whose barcode occurs more than once are counted and selected;
    // empty barcodes and "0" never count.
    void duplicateBarcodes_data()
    {
        QTest::addColumn<QStringList>("barcodes");
        QTest::addColumn<int>("count");
        QTest::addColumn<QList<int>>("rows");
        // The count takes in the whole group, not just the repeats: two A and three C make 5, and
        // B in row 3 stays out.
        QTest::newRow("A A B C C C") << QStringList{"A", "C", "A", "B", "C", "C"} << 5 << QList<int>{0, 2, 1, 4, 5};
        QTest::newRow("none") << QStringList{"1", "2", "3"} << 0 << QList<int>();
        // Both values occur twice here and would otherwise count as 4 duplicates.
        QTest::newRow("empty and zero") << QStringList{"", "0", "", "0", "7"} << 0 << QList<int>();
    }
    void duplicateBarcodes()
    {
        QFETCH(QStringList, barcodes);
        QFETCH(int, count);
        QFETCH(QList<int>, rows);
        const tbl::BarcodeDuplicates found = tbl::findDuplicateBarcodes(barcodes);
        QCOMPARE(found.count, count);
        // Sorting and dropping repeats on this side, and sorting the expected rows, means the test
        // fixes which rows are found but not their order or how often each is listed.
        QList<int> selected(found.rows.begin(), found.rows.end());
        std::sort(selected.begin(), selected.end());
        selected.erase(std::unique(selected.begin(), selected.end()), selected.end());
        std::sort(rows.begin(), rows.end());
        QCOMPARE(selected, rows);
    }
};

QTEST_GUILESS_MAIN(TestSelectedRows)
#include "tst_selectedrows.moc"
