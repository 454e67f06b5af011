// The catalogue service settings form, the product-catalogue wrapper and
// Kazakh article programming through it against our emulated device.
#include "tests/tables/driverhost.h"

#include "catalogue/servicesettings.h"
#include "settings/catalogueservice.h"
#include "settings/pludatakz.h"
#include "tables/articlecodecs.h"

#include <QLibrary>

using namespace settings;
using doc::DocTable;
using fixture::Device;
using fixture::Host;

namespace {

// Counts what the drivers ask of the catalogue around the wrapper.
struct CountingCatalogue : PluCatalogue
{
    using PluCatalogue::PluCatalogue;
    // The count goes up before the call is passed on, so an attempt to open that fails is counted
    // too.
    bool openSession() override
    {
        ++opened;
        return PluCatalogue::openSession();
    }
    // Counts the drivers' requests to close. The tests expect none after an open that failed.
    void closeSession() override
    {
        ++closed;
        PluCatalogue::closeSession();
    }
    // The key is noted before the lookup runs, so a failed lookup still leaves its key, in the
    // order asked.
    bool lookup(const QString &key, int row, bool inSession, tbl::ProductInfo *info, QString *error) override
    {
        keys << key;
        return PluCatalogue::lookup(key, row, inSession, info, error);
    }
    int opened = 0;
    int closed = 0;
    QStringList keys;
};

// The wrapper with its plug-in's place and the catalogue settings, as the
// main window holds them.
struct KazakhCatalogue
{
    explicit KazakhCatalogue(bool inUse) { nct.NctServerIsInUse = inUse; }
    CPluDataKZ wrapper;
    QLibrary library{CPluDataKZ::pluginPath(QDir::tempPath())};
    NctParams nct;
    // Takes pointers to the three members above, so it stays declared last: members are built in
    // this order and destroyed in the reverse one.
    CountingCatalogue catalogue{&wrapper, &library, &nct};
};

// The barcode is the seventh cell, and it is the key that the drivers hand to the catalogue.
doc::DocRow kazakhArticle(int number, const QString &barcode)
{
    return fixture::row(DocTable::Articles, {QString::number(number), "Nan", "", "5", "", "", barcode, "", "1"});
}

} // namespace

class TestCatalogue : public QObject
{
    Q_OBJECT
private slots:
    // The form lists the three built-in addresses. A stored one that is not among them becomes a
    // fourth entry at index 3, and is the current one.
    void storedAddressSelected_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("items");
        QTest::addColumn<int>("current");
        QTest::newRow("built-in") << builtInCatalogueAddresses().at(1) << 3 << 1;
        QTest::newRow("own") << "https://catalogue.shop.kz/v3/" << 4 << 3;
        // The match is case-sensitive: the first built-in address in capitals is an entry of its
        // own and does not select index 0.
        QTest::newRow("case differs") << builtInCatalogueAddresses().at(0).toUpper() << 4 << 3;
        // An empty stored address also gets its own entry, so the form does not fall back to a
        // built-in one.
        QTest::newRow("empty") << "" << 4 << 3;
    }
    void storedAddressSelected()
    {
        QFETCH(QString, stored);
        NctParams nct;
        nct.NctServer = stored;
        ProxySettings proxy;
        const CatalogueForm f = catalogueForm(nct, proxy);
        QTEST(int(f.addresses.size()), "items");
        QTEST(f.currentAddress, "current");
        // Whatever is stored must be what the form shows as selected, or pressing OK without a
        // change would replace it.
        QCOMPARE(f.addresses.at(f.currentAddress), stored);
        QCOMPARE(f.addresses.mid(0, 3), builtInCatalogueAddresses());
    }

    void builtInAddresses()
    {
        const QStringList a = builtInCatalogueAddresses();
        QCOMPARE(a.size(), 3);
        QVERIFY(a.at(0).endsWith("/gwp/portal/api/v1/products/"));
        QVERIFY(a.at(1).endsWith("/api/integration/ofd/search_ofd/?tin="));
        QVERIFY(a.at(2).endsWith("/api/integration/ofd/search_ofd/?tin="));
        for (const QString &address : a)
            QVERIFY(address.startsWith("https://"));
        // The second and third addresses end alike, so this makes sure that they are not one
        // address listed twice.
        QVERIFY(a.at(1) != a.at(2));
    }

    void enabling_data()
    {
        QTest::addColumn<bool>("inUse");
        QTest::addColumn<bool>("apiKey");
        QTest::addColumn<bool>("proxy");
        QTest::addColumn<bool>("auth");
        QTest::addColumn<QList<bool>>("enabled"); // address, key, proxy, credentials
        // With the catalogue not in use, the other three switches enable nothing.
        QTest::newRow("not in use") << false << true << true << true << QList<bool>{false, false, false, false};
        QTest::newRow("in use only") << true << false << false << false << QList<bool>{true, false, false, false};
        QTest::newRow("key and proxy") << true << true << true << false << QList<bool>{true, true, true, false};
        // Credentials follow "Use Proxy with Auth" even with the proxy off.
        QTest::newRow("auth without proxy") << true << false << false << true << QList<bool>{true, false, false, true};
    }
    void enabling()
    {
        QFETCH(bool, inUse);
        QFETCH(bool, apiKey);
        QFETCH(bool, proxy);
        QFETCH(bool, auth);
        QFETCH(QList<bool>, enabled);
        const CatalogueEnabling e = catalogueEnabling(inUse, apiKey, proxy, auth);
        // The extra parentheses keep the preprocessor from splitting the braced list at its commas
        // into several macro arguments.
        QCOMPARE((QList<bool>{e.address, e.apiKey, e.proxy, e.credentials}), enabled);
    }

    void okStoresAsShown_data()
    {
        QTest::addColumn<QString>("port");
        QTest::addColumn<int>("stored");
        QTest::newRow("number") << "3128" << 3128;
        // The whole text has to be a number: "80a" gives 0, not the 80 it begins with.
        QTest::newRow("not a number") << "80a" << 0;
        QTest::newRow("empty") << "" << 0;
    }
    void okStoresAsShown()
    {
        QFETCH(QString, port);
        NctParams nct;
        ProxySettings proxy;
        CatalogueForm f = catalogueForm(nct, proxy);
        // The catalogue is off while the key and the proxy are filled in: fields that are disabled
        // in this state must still be stored as shown.
        f.inUse = false;
        f.apiKeyUse = true;
        f.apiKey = "00112233445566778899aabbccddeeff";
        f.useProxy = true;
        f.proxyAuth = true;
        f.proxyAddress = "192.168.1.1";
        f.proxyPort = port;
        f.proxyUsername = "user";
        f.proxyPassword = "pass word";
        // The address is passed as its own argument, since the user may type one that is not in
        // the form's list.
        storeCatalogueForm(f, "typed address", &nct, &proxy);
        QCOMPARE(nct.NctServerIsInUse, false);
        QCOMPARE(nct.NctServer, QStringLiteral("typed address"));
        QCOMPARE(nct.ApiKeyUse, true);
        QCOMPARE(nct.ApiKey, f.apiKey);
        QCOMPARE(proxy.UseProxy, true);
        QCOMPARE(proxy.ProxyWithAuth, true);
        QCOMPARE(proxy.ProxyAddress, QStringLiteral("192.168.1.1"));
        QTEST(proxy.ProxyPort, "stored");
        QCOMPARE(proxy.ProxyUsername, QStringLiteral("user"));
        QCOMPARE(proxy.ProxyPassword, QStringLiteral("pass word"));
        // And back into the form.
        const CatalogueForm back = catalogueForm(nct, proxy);
        QCOMPARE(back.addresses.at(back.currentAddress), QStringLiteral("typed address"));
        QCOMPARE(back.proxyPassword, f.proxyPassword);
    }

    // ---- the wrapper ---------------------------------------------------------------

    void wrapperFailsEveryLookup()
    {
        CPluDataKZ wrapper;
        QLibrary library(CPluDataKZ::pluginPath(QDir::tempPath()));
        NctParams nct;
        nct.Lang = false;
        // With an absolute path the loader tries that place only. A bare name would let the system
        // search its own library directories.
        QVERIFY(QFileInfo(library.fileName()).isAbsolute());
        QCOMPARE(QFileInfo(library.fileName()).fileName(), QStringLiteral("NctPlugin.dll"));
        QVERIFY(!wrapper.bound());
        QCOMPARE(wrapper.lastError(), QString());

        // Without a library the open fails and leaves the error text empty; with one, as below, it
        // also sets the text.
        QVERIFY(!wrapper.openSession(nullptr, &nct));
        QCOMPARE(wrapper.lastError(), QString());
        QVERIFY(!wrapper.openSession(&library, &nct));
        QCOMPARE(wrapper.lastError(), QStringLiteral("Failed to load NctPlugin.dll"));
        // Closing with no session open is harmless and gives 0.
        QCOMPARE(wrapper.closeSession(&library), 0);

        // Each out value starts with a mark of its own, so that a failed lookup that overwrote it
        // could be noticed.
        QString other = "o", name = "n", second = "s", measure = "m";
        bool marked = true;
        QVERIFY(!wrapper.readProduct(&library, &nct, "4600000000001", 7, &other, &name, &second, &measure, &marked));
        // The row is kept although the lookup failed.
        QCOMPARE(wrapper.requestRow(), 7);
        QCOMPARE(wrapper.language(), false);
        QCOMPARE(name, QStringLiteral("n")); // the outs stay untouched
        // The lookup inside a session takes neither library nor settings. It fails in the same way
        // when no session was opened, and the earlier error text stays.
        QVERIFY(!wrapper.readProductInSession("4600000000002", 8, &other, &name, &second, &measure, &marked));
        QCOMPARE(wrapper.requestRow(), 8);
        QCOMPARE(wrapper.lastError(), QStringLiteral("Failed to load NctPlugin.dll"));
        // Nothing is ever loaded, least of all by a bare name.
        QVERIFY(!library.isLoaded());
    }

    // Kazakh article programming asks the catalogue for each row; every failed
    // lookup is a failed row with its reason, and nothing is sent for it.
    void kazakhProgrammingThroughTheWrapper_data()
    {
        // A session is worth opening for several rows only: rows 0, 1, 2 ask for one session, the
        // single row 1 for none.
        QTest::addColumn<bool>("inUse");
        QTest::addColumn<QList<int>>("rows");
        QTest::addColumn<int>("sessions");
        QTest::newRow("in use, several rows") << true << QList<int>{0, 1, 2} << 1;
        QTest::newRow("in use, one row") << true << QList<int>{1} << 0;
        QTest::newRow("not in use") << false << QList<int>{0, 1, 2} << 0;
    }
    void kazakhProgrammingThroughTheWrapper()
    {
        QFETCH(bool, inUse);
        QFETCH(QList<int>, rows);
        QFETCH(int, sessions);
        Device d(Country::Kazakhstan);
        QVERIFY(d.connect());
        // The device is ready to accept articles, so a row that fails below fails because of the
        // catalogue.
        d.answer(107, "P");
        auto &t = d.show(
            DocTable::Articles,
            {kazakhArticle(1, "4600000000001"), kazakhArticle(2, "4600000000002"), kazakhArticle(3, "4600000000003")});
        KazakhCatalogue k(inUse);
        CountingCatalogue &catalogue = k.catalogue;
        Host host(d);
        for (int r : rows)
            host.selected.insert(r);
        tbl::TableDrivers drivers(d.codecs, host);
        drivers.setProductCatalogue(&catalogue);
        d.requests();
        const quint16 r = drivers.progSelected(DocTable::Articles);
        QCOMPARE(catalogue.opened, sessions);
        QCOMPARE(catalogue.closed, 0); // no session was open
        if (!inUse) {
            QCOMPARE(r, quint16(0));
            // With the catalogue off, each selected row goes to the device as one 107 request and
            // no key is looked up.
            QCOMPARE(d.requestData(107).size(), rows.size());
            QVERIFY(catalogue.keys.isEmpty());
            return;
        }
        // One result stands for the whole run, and the same 206 is kept for each failed row below.
        QCOMPARE(r, quint16(206));
        QVERIFY(d.requestData(107).isEmpty());
        QCOMPARE(catalogue.keys.size(), rows.size());
        for (int row : rows) {
            // Cell 24 of the row shows the user the wrapper's error text.
            QCOMPARE(t.rows[row][24], QStringLiteral("Failed to load NctPlugin.dll"));
            QCOMPARE(t.results.value(row), quint16(206));
        }
        QCOMPARE(d.codecs.errorCount, rows.size());
        // The wrapper is given the index of the table row, counted from 0: the last is 2 for rows
        // 0, 1, 2, and 1 for the single row.
        QCOMPARE(k.wrapper.requestRow(), rows.last());
    }

    // Programs the whole table instead of a selection. The session is asked for once, not per
    // article, and its failure does not keep the second article from being looked up.
    void programTableOpensOneSession()
    {
        Device d(Country::Kazakhstan);
        QVERIFY(d.connect());
        d.answer(107, "P");
        d.show(DocTable::Articles, {kazakhArticle(1, "4600000000001"), kazakhArticle(2, "4600000000002")});
        KazakhCatalogue k(true);
        CountingCatalogue &catalogue = k.catalogue;
        Host host(d);
        tbl::TableDrivers drivers(d.codecs, host);
        drivers.setProductCatalogue(&catalogue);
        drivers.progArticles(false);
        QCOMPARE(catalogue.opened, 1);
        QCOMPARE(catalogue.keys, QStringList({"4600000000001", "4600000000002"}));
        QVERIFY(d.requestData(107).isEmpty());
    }
};

// Runs the tests with a QCoreApplication, so no display is needed. The moc output is included
// below because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestCatalogue)
#include "tst_catalogue.moc"
