// A day's work through the real window (offscreen): "Read All" from a device
// that holds rows in every table it has, the document saved, opened in a
// fresh window and "Program All" into a second, empty device of the same
// model; the second device then holds what the first held.

#include "app/device/ui/settingsdialog.h"
#include "app/mainwindow.h"
#include "app/shellstate.h"
#include "app/windowdocument.h"
#include "app/windowtransfer.h"
#include "catalogue/countries.h"
#include "catalogue/deviceslot.h"
#include "catalogue/modelcatalogue.h"
#include "document/cells.h"
#include "document/docsession.h"
#include "document/doctable.h"
#include "document/wtablewidget.h"
#include "emulator/catalogueidentity.h"
#include "emulator/emulator.h"
#include "emulator/replies.h"
#include "emulator/tables/itemtables.h"
#include "emulator/tables/paramtables.h"
#include "link/linkstate.h"
#include "link/prompts.h"
#include "tests/app/catalogueslot.h"
#include "testsupport/emulatedport.h"
#include "testsupport/englishsettings.h"
#include "testsupport/fastlink.h"
#include "testsupport/scriptedprompts.h"

#include <QFile>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

using Answers = ScriptedPrompts;

using Record = ItemTables::Record;

QByteArray operatorPassword(int n)
{
    return QByteArray::number(1000 + n);
}
const QByteArray taxPassword = "4711";

// The emulated device of one catalogue row: its tables and what the firmware
// itself fixes (parameter names, the cash payment), which no program sends.
struct Device
{
    bool start(const QString &linkPath, int catalogueRow, const CEcrFirmPars &model)
    {
        EmulatorDeviceState state = emulator.state();
        if (!deviceStateForCatalogueRow(catalogueRow, state))
            return false;
        emulator.setState(state);
        if (!emulator.start(linkPath))
            return false;
        emulator.setStatus(QByteArray::fromHex("808080808080"));
        EmulatedTableLayout layout = EmulatedTableLayout::fromModel(model);
        if (model.country == Country::Romania && model.firm == 0)
            layout.taxPassword = layout.linePassword = taxPassword;
        params = installParamTables(emulator, layout);
        items = installItemTables(emulator, {layout, model.firm, model.idFieldUpper().toLatin1(), false});
        for (int n = 1; n <= layout.paramCount; ++n)
            params->setSysParam(n, {QByteArray(), "Param " + QByteArray::number(n), QByteArray()});
        items->set(ItemTables::Payments, "0", {"Cash", "1"});
        // Operators' passwords stay in the device; the technician types them.
        for (int n = 1; n <= model.limits.operscnt; ++n)
            items->set(ItemTables::Opers, QByteArray::number(n), {QByteArray(), operatorPassword(n), QByteArray()});
        return true;
    }

    Emulator emulator;
    std::shared_ptr<ParamTables> params;
    std::shared_ptr<ItemTables> items;
};

// Rows in every table a device of the country keeps, in the device's own layout.
void fill(Device &d, int country, const CEcrFirmPars &model)
{
    ParamTables &p = *d.params;
    ItemTables &i = *d.items;
    const int paramCount = EmulatedTableLayout::fromModel(model).paramCount;
    for (int n = 1; n <= paramCount; ++n)
        p.setSysParam(n, {QByteArray::number(n % 3), "Param " + QByteArray::number(n), QByteArray()});
    QList<QByteArray> rates{"20.00", "9.00", "0.00", "5.00", "7.00", "1.00", "2.00", "3.00"};
    p.setTaxRates(rates.mid(0, EmulatedTableLayout::fromModel(model).taxCount));
    for (int line = 0; line < 6; ++line)
        p.setText(40 + line, "HEADER " + QByteArray::number(line + 1));
    p.setText(46, "THANK YOU");
    p.setText(47, "COME AGAIN");

    // Values by the emulator's article slots: 2 buy price, 4 second name,
    // 6 NTIN, 9 excise, 11 HS code, 12 column 9, 14 additional tax.
    const auto articleOf = [](const QByteArray &tax, const QByteArray &price, const QByteArray &name,
                              const QByteArray &barcode, const QByteArray &dept, const QByteArray &stock,
                              const QMap<int, QByteArray> &more = {}) {
        Record a(15);
        a[0] = tax;
        a[1] = price;
        a[3] = name;
        a[5] = barcode;
        a[7] = dept;
        a[8] = stock;
        for (auto it = more.begin(); it != more.end(); ++it)
            a[it.key()] = it.value();
        return a;
    };
    switch (country) {
    case 4: {
        i.set(ItemTables::Articles, "7", articleOf("A", "2.00", "Chleb", "590", "3", "5", {{12, "0"}}));
        i.set(ItemTables::Articles, "9", articleOf("B", "3.10", "Mleko", "591", "1", "2", {{12, "0"}}));
        // The device keeps all of its 50 packings.
        for (int n = 1; n <= 50; ++n)
            p.setPacking(n, {"Opak " + QByteArray::number(n), {}});
        break;
    }
    case 11: {
        i.set(ItemTables::Articles, "1",
              articleOf(" ", "5.00", "Nan", "460", "1", "3.000", {{2, "4.00"}, {4, "Nan 2"}, {6, "1234"}, {9, "0"}}));
        i.set(ItemTables::Articles, "2",
              articleOf(" ", "7.00", "Sut", "461", "1", "1.000", {{2, "6.00"}, {4, "Sut 2"}, {6, "5678"}, {9, "0"}}));
        p.setMeasure(1, {"kg", "796"});
        p.setMeasure(2, {"l", "112"});
        for (int n = 0; n < 5; ++n)
            p.setText(400 + n, "KOMMENT " + QByteArray::number(n));
        break;
    }
    case 3: {
        i.set(ItemTables::Articles, "5", articleOf("A", "1.50", "Milk", "400", "3", "10", {{11, "0401"}}));
        i.set(ItemTables::Articles, "6", articleOf("A", "2.50", "Tea", "401", "3", "4", {{11, "0902"}}));
        i.set(ItemTables::Buyers, "P051234567X", {"Buyer One"});
        break;
    }
    case 9: {
        // Column 9 and the additional tax follow the stock.
        i.set(ItemTables::Articles, "3", articleOf("B", "1.00", "Paine", "594", "1", "4", {{12, "2"}, {14, "1"}}));
        i.set(ItemTables::Articles, "4", articleOf("A", "6.50", "Lapte", "595", "1", "1"));
        i.set(ItemTables::Buyers, "RO1234", {"Client SRL", "Bucuresti"});
        p.setMeasure(1, {"kg", "3"});
        p.setMeasure(2, {"buc", "0"});
        for (int n = 0; n < 10; ++n)
            p.setText(600 + n, "COMENTARIU " + QByteArray::number(n));
        p.setText(401, "Taxa verde");
        p.setText(402, "Timbru");
        break;
    }
    default: {
        i.set(ItemTables::Articles, "12", articleOf("A", "1.50", "Bread, white", "380000", "2", "10"));
        i.set(ItemTables::Articles, "13", articleOf("B", "2.20", "Milk", "380001", "1", "3"));
        for (int n = 0; n < 10; ++n)
            p.setText(600 + n, "KOMENTAR " + QByteArray::number(n));
        // Fares: every station on a route, a price for some pairs of each route.
        i.set(ItemTables::Stations, "3", {"Centre"});
        i.set(ItemTables::Stations, "5", {"Market"});
        i.set(ItemTables::Stations, "9", {"Airport"});
        i.set(ItemTables::Routes, "1", {"0,3,5,9"});
        // The document keeps no second value of a route: it goes back as "0".
        i.set(ItemTables::Routes, "4", {"0,9,3"});
        i.set(ItemTables::RoutePrices, "1,3,5", {"1.20"});
        i.set(ItemTables::RoutePrices, "1,3,9", {"2.40"});
        i.set(ItemTables::RoutePrices, "4,9,3", {"2.50"});
        // The device keeps all of its 20 discounts.
        for (int n = 1; n <= 20; ++n)
            i.set(ItemTables::Discounts, QByteArray::number(n),
                  {"Discount " + QByteArray::number(n) + "\t" + QByteArray::number(n) + ".00"});
        break;
    }
    }
    // Every department and operator the device has (the sizes it is known by),
    // with the tail values the program sends by default.
    if (country != 4)
        for (int n = 1; n <= model.limits.deptsrows; ++n)
            i.set(ItemTables::Depts, QByteArray::number(n),
                  Record{"Dept " + QByteArray::number(n), n % 2 ? "A" : "B", QByteArray::number(n) + ".00"}
                      + (country == 6        ? Record{"", "0"}
                             : country == 11 ? Record{"0", "0"}
                                             : Record()));
    // Bulgarian operators of this kind keep three flags after the name.
    const QByteArray flags = country == 6 && model.variant == 1 && model.modelType != 11 ? "0,0,0" : "";
    for (int n = 1; n <= model.limits.operscnt; ++n)
        i.set(ItemTables::Opers, QByteArray::number(n), {"Oper " + QByteArray::number(n), operatorPassword(n), flags});
    // Payments where the window shows them.
    if (!QList<int>{3, 9, 11, 12, 24}.contains(country))
        for (int n = 1; n < model.limits.paymscnt; ++n)
            i.set(ItemTables::Payments, QByteArray::number(n),
                  country == 4       ? Record{"Pay " + QByteArray::number(n)}
                      : country == 6 ? Record{"Pay " + QByteArray::number(n), "0", "0"}
                                     : Record{"Pay " + QByteArray::number(n), "0"});
}

// The rows of the window's tables whose status is not " OK", for the failure text.
QString failedRows(MainWindow &w)
{
    QStringList out;
    for (int t = 0; t < doc::DocTableCount; ++t) {
        if (w.pages().tabOf(doc::tableAt(t)) < 0)
            continue;
        WTableWidget *table = w.pages().table(doc::tableAt(t));
        for (int r = 0; r < table->rowCount(); ++r) {
            const WTableCell status = table->item(r, table->columnCount() - 1);
            const QString text = status ? status->text() : QString();
            if (text != QLatin1String(" OK")) {
                QStringList cells;
                for (int c = 0; c < table->columnCount(); ++c)
                    cells << (table->item(r, c) ? table->item(r, c)->text() : QString());
                out << QStringLiteral("table %1 row %2: %3").arg(t).arg(r).arg(cells.join(QLatin1Char('|')));
            }
        }
    }
    return out.join(QLatin1Char('\n'));
}

// What a device holds, table by table and record by record, as text.
QStringList contents(const Device &d, int paramCount)
{
    QStringList out;
    const ParamTables &p = *d.params;
    for (int n = 1; n <= paramCount; ++n)
        out << QStringLiteral("param %1 = %2").arg(n).arg(QString::fromLatin1(p.sysParam(n).value));
    out << "taxes = " + QString::fromLatin1(p.taxRates().join(','));
    for (int n = 0; n < 800; ++n)
        if (!p.text(n).isEmpty())
            out << QStringLiteral("text %1 = %2").arg(n).arg(QString::fromLatin1(p.text(n)));
    for (int n = 0; n < 100; ++n) {
        const ParamTables::Measure m = p.measure(n);
        if (!m.name.isEmpty() || !m.second.isEmpty())
            out << QStringLiteral("measure %1 = %2 / %3")
                       .arg(n)
                       .arg(QString::fromLatin1(m.name), QString::fromLatin1(m.second));
        const ParamTables::Packing k = p.packing(n);
        if (!k.name.isEmpty())
            out << QStringLiteral("packing %1 = %2 %3")
                       .arg(n)
                       .arg(QString::fromLatin1(k.name), QString::fromLatin1(k.quantities.join(',')));
    }
    static const char *names[] = {"article", "currency", "dept",        "oper",     "payment", "buyer",
                                  "station", "route",    "route price", "discount", "parking"};
    for (int t = 0; t < ItemTables::TableCount; ++t) {
        const auto table = ItemTables::Table(t);
        for (const QByteArray &key : d.items->keys(table)) {
            QStringList values;
            for (const QByteArray &v : d.items->get(table, key))
                values << QString::fromLatin1(v);
            while (!values.isEmpty() && values.last().isEmpty())
                values.removeLast(); // values the device never got

            out << QStringLiteral("%1 %2 = %3")
                       .arg(QLatin1String(names[t]), QString::fromLatin1(key), values.join(QLatin1Char('|')));
        }
    }
    return out;
}

// Records one device holds and the other does not, for the failure text.
QString difference(const QStringList &got, const QStringList &want)
{
    QStringList out;
    for (const QString &line : want)
        if (!got.contains(line))
            out << "missing: " + line;
    for (const QString &line : got)
        if (!want.contains(line))
            out << "extra: " + line;
    return out.join(QLatin1Char('\n'));
}

} // namespace

class TestWindowRoundTrip : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QSettings::setDefaultFormat(QSettings::IniFormat);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_dir.filePath("settings"));
        installWindowDocument(m_shell);
    }
    void cleanup()
    {
        closeWindow();
        setDeviceRoot(QString());
        setPrompts(nullptr);
        m_shell.setConnectionSettingsRunner(nullptr);
    }

    void readAllSaveOpenProgramAll_data()
    {
        QTest::addColumn<int>("catalogueRow");
        QTest::newRow("Bulgaria, Selvan SA") << 26;
        QTest::newRow("Poland, Dravo M") << 151;
        QTest::newRow("Romania, OrbixL") << 156;
        QTest::newRow("Kazakhstan, Selvan M QR NTIN Marvesh") << 96;
        QTest::newRow("Kenya, Dravo M with Clients") << 105;
    }
    void readAllSaveOpenProgramAll()
    {
        QFETCH(int, catalogueRow);
        const CEcrFirmPars model = modelCatalogue().at(catalogueRow);
        const int country = countryCode(model.country);
        const int paramCount = EmulatedTableLayout::fromModel(model).paramCount;
        startFresh(model);
        const QString file = m_dir.filePath(QStringLiteral("day%1.db").arg(catalogueRow));
        QFile::remove(file);

        QTemporaryDir firstRoot, secondRoot;
        Device first, second;
        QVERIFY(first.start(firstRoot.filePath("ttyUSB0"), catalogueRow, model));
        QVERIFY(second.start(secondRoot.filePath("ttyUSB0"), catalogueRow, model));
        fill(first, country, model);
        const QStringList held = contents(first, paramCount);
        QVERIFY(contents(second, paramCount) != held);

        // Read All from the first device, then save the document.
        setDeviceRoot(firstRoot.path());
        openWindow(catalogueRow);
        m_window->frame().action(MenuAction::ReadAll)->trigger();
        QVERIFY2(m_answers.shown.isEmpty(), qPrintable(m_answers.shown.join(" | ") + '\n' + failedRows(*m_window)));
        QVERIFY(m_window->pages().table(doc::DocTable::Articles)->rowCount() > 0);
        m_answers.chosenPaths = {file, file}; // saved, then opened again
        m_window->frame().action(MenuAction::Save)->trigger();
        QVERIFY(QFile::exists(file));
        QVERIFY2(m_answers.shown.isEmpty(), qPrintable(m_answers.shown.join(" | ")));
        QCOMPARE(contents(first, paramCount), held);

        // A fresh window opens it and programs all into the second device.
        closeWindow();
        setDeviceRoot(secondRoot.path());
        openWindow(catalogueRow);
        m_window->frame().action(MenuAction::Open)->trigger();
        QVERIFY(m_window->pages().table(doc::DocTable::Articles)->rowCount() > 0);
        m_window->tableTransfer().drivers.programAllPauseMs = 0; // the pauses only wait
        // The technician answers the window's password questions.
        m_answers.typedPassword = QString::fromLatin1(taxPassword);
        // The operators' current passwords, as the technician types them.
        WTableWidget *opers = m_window->pages().table(doc::DocTable::Opers);
        for (int r = 0; r < opers->rowCount(); ++r)
            setCellText(opers, r, 2, QString::fromLatin1(operatorPassword(r + 1)));
        m_window->frame().action(MenuAction::ProgAll)->trigger();
        QCOMPARE(m_answers.asked.size(), 1);
        QVERIFY2(m_answers.shown.isEmpty(), qPrintable(m_answers.shown.join(" | ") + '\n' + failedRows(*m_window)));
        const QStringList programmed = contents(second, paramCount);
        if (programmed != held)
            for (const QString &line : difference(programmed, held).split('\n'))
                qInfo().noquote() << line;
        QVERIFY2(programmed == held, qPrintable(difference(programmed, held)));
    }

    // The logo lines read with every line refused, saved, opened in a fresh
    // window and programmed into the same device: the lines it never gave
    // stay as it holds them, and each row says why.
    void whatWasNotReadStaysUnwrittenThroughTheFile()
    {
        const int catalogueRow = 26;
        const CEcrFirmPars model = modelCatalogue().at(catalogueRow);
        startFresh(model);
        const QString file = m_dir.filePath(QStringLiteral("unread.db"));
        QFile::remove(file);
        QTemporaryDir root;
        Device device;
        QVERIFY(device.start(root.filePath("ttyUSB0"), catalogueRow, model));
        fill(device, countryCode(model.country), model);
        ParamTables *params = device.params.get();
        Emulator *emu = &device.emulator;
        // The header and footer lines (below the comment lines' numbers) are refused.
        device.emulator.setHandler(149, [params, emu](const QByteArray &data) {
            if (data.startsWith('R') && data.mid(1).toInt() < 600)
                return deviceError(*emu, 50);
            return params->textRequest(*emu, data);
        });
        setDeviceRoot(root.path());
        const int linesTab = doc::tableIndex(doc::DocTable::Lines);
        openWindow(catalogueRow);
        m_window->frame().tabs()->setCurrentIndex(m_window->pages().tabOf(doc::tableAt(linesTab)));
        m_window->frame().action(MenuAction::ReadTbl)->trigger();
        QVERIFY(m_window->pages().table(doc::DocTable::Lines)->rowCount() > 0);
        m_answers.chosenPaths = {file, file};
        m_window->frame().action(MenuAction::Save)->trigger();
        QVERIFY(QFile::exists(file));
        closeWindow();

        openWindow(catalogueRow);
        m_window->frame().action(MenuAction::Open)->trigger();
        WTableWidget *lines = m_window->pages().table(doc::DocTable::Lines);
        QVERIFY(lines->rowCount() > 0);
        m_window->frame().tabs()->setCurrentIndex(m_window->pages().tabOf(doc::tableAt(linesTab)));
        device.emulator.clearLog();
        m_window->frame().action(MenuAction::ProgTbl)->trigger();
        for (const SentRequest &r : requestsRan(device.emulator))
            QVERIFY2(!(r.command == 149 && r.data.startsWith('P')), r.data.constData());
        QCOMPARE(params->text(40), QByteArray("HEADER 1"));
        QCOMPARE(params->text(47), QByteArray("COME AGAIN"));
        const int status = lines->columnCount() - 1;
        QVERIFY2(lines->item(0, status)->text().startsWith(QStringLiteral(" Not programmed - its read failed")),
                 qPrintable(lines->item(0, status)->text()));
    }

private:
    // Settings, texts, answers and link as a user starts the program with this model.
    void startFresh(const CEcrFirmPars &model)
    {
        QSettings s;
        s.clear();
        s.setValue("LogFolder", m_dir.filePath("logs"));
        s.sync();
        settleEnglishTexts();
        m_answers = Answers();
        m_answers.answer = Prompts::Yes;
        setPrompts(&m_answers);
        setLinkTimings(fastLinkTimings());
        linkState().clearStop();
        m_shell.setCurrentFirm(model.firm);
        m_shell.setCurrentCountry(model.country);
    }
    void openWindow(int catalogueRow)
    {
        m_shell.deviceSlots().clear();
        m_shell.setCurrentDeviceSlot(0);
        m_shell.setExpressExit(false);
        const int slot = slotOfCatalogueRow(catalogueRow);
        acceptSettingsOnSlot(m_shell, slot);
        m_window = new MainWindow(m_shell);
        QCoreApplication::processEvents(); // the deferred start of the first document
        QVERIFY(!m_shell.deviceSlots().isEmpty());
        QCOMPARE(m_shell.currentDeviceSlot(), slot);
    }
    void closeWindow()
    {
        m_shell.setExpressExit(true);
        delete m_window;
        m_window = nullptr;
        m_shell.deviceSlots().clear();
        m_shell.setCurrentDeviceSlot(0);
    }

    QTemporaryDir m_dir;
    Answers m_answers;
    ShellState m_shell;
    MainWindow *m_window = nullptr;
};

QTEST_MAIN(TestWindowRoundTrip)
#include "tst_windowroundtrip.moc"
