// The table commands of the real window (offscreen) against the emulated
// device on the current slot's port.

#include "app/device/ui/settingsdialog.h"
#include "app/mainwindow.h"
#include "app/shellstate.h"
#include "app/tablecommands.h"
#include "app/windowtransfer.h"
#include "catalogue/countries.h"
#include "catalogue/deviceslot.h"
#include "document/cells.h"
#include "document/doctable.h"
#include "document/wtablewidget.h"
#include "emulator/deviceframe.h"
#include "emulator/emulator.h"
#include "emulator/tables/itemtables.h"
#include "link/linkstate.h"
#include "link/prompts.h"
#include "tests/app/catalogueslot.h"
#include "testsupport/englishsettings.h"
#include "testsupport/fastlink.h"
#include "testsupport/scriptedprompts.h"

#include <QApplication>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>

namespace {

using Answers = ScriptedPrompts;

LinkTimings fast()
{
    return fastLinkTimings();
}

} // namespace

class TestWindowTransfer : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Settings of its own: the tests that run beside it clear theirs.
        QSettings::setDefaultFormat(QSettings::IniFormat);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_root.filePath(QStringLiteral("settings")));
    }
    void init()
    {
        QSettings().clear();
        settleEnglishTexts();
        setPrompts(&m_answers);
        m_answers = Answers();
        m_shell.setCurrentFirm(0);
        m_shell.setCurrentCountry(Country::Bulgaria);
        m_shell.setCurrentDeviceSlot(0);
        m_shell.deviceSlots().clear();
        m_shell.setExpressExit(false);
        linkState().clearStop();
        setLinkTimings(fast());
        QVERIFY(m_emulator.start(m_root.filePath(QStringLiteral("ttyUSB0"))));
        m_emulator.setStatus(QByteArray::fromHex("808080808080"));
        // The emulator object outlives each test: no fault of the last one stays.
        m_emulator.setFaults(EmulatorFaults{});
        m_emulator.setChecksumKind(ChecksumKind::ByteSum);
        setDeviceRoot(m_root.path());
        m_items = installItemTables(m_emulator, {EmulatedTableLayout{}, 0, {}, false});
        m_shell.setConnectionSettingsRunner([](SettingsDialog &) { return true; });
        m_window = new MainWindow(m_shell);
        QCoreApplication::processEvents();
        QVERIFY(!m_shell.deviceSlots().isEmpty());
        m_shell.deviceSlots()[0].portName = QStringLiteral("ttyUSB0");
        m_shell.deviceSlots()[0].baudIndex = 11;
        m_shell.setCurrentDeviceSlot(1);
    }
    void cleanup()
    {
        m_shell.setExpressExit(true);
        delete m_window;
        m_emulator.stop();
        setDeviceRoot(QString());
        m_shell.deviceSlots().clear();
        setPrompts(nullptr);
        m_shell.setConnectionSettingsRunner(nullptr);
    }

    // "Read Table" on the articles tab fills it from the device's list; two
    // failed articles give the reading box with their count.
    void readTableOfArticles()
    {
        presetArticles({3, 8, 11});
        m_window->frame().tabs()->setCurrentIndex(m_window->pages().tabOf(doc::tableAt(2)));
        m_window->frame().action(MenuAction::ReadTbl)->trigger();
        QCOMPARE(m_window->pages().table(doc::DocTable::Articles)->rowCount(), 3);
        QCOMPARE(m_window->pages().table(doc::DocTable::Articles)->item(2, 1)->text(), QStringLiteral("Art 11"));
        QCOMPARE(m_window->pages().table(doc::DocTable::Articles)->item(0, 0)->text(), QStringLiteral("3"));
        QVERIFY(m_answers.shown.isEmpty());
        QVERIFY(m_window->frame().action(MenuAction::ReadTbl)->isEnabled());

        EmulatorFaults f;
        f.errorCode = 5;
        m_emulator.setFaults(f);
        m_window->frame().action(MenuAction::ReadTbl)->trigger();
        QCOMPARE(m_window->pages().table(doc::DocTable::Articles)->rowCount(), 3);
        QCOMPARE(m_answers.shown, QStringList{"There were errors while reading:\n3 errors"});
    }

    // Deleting all routes asks first; No (the default) sends nothing.
    void deleteAllRoutesAsksFirst()
    {
        m_emulator.clearLog();
        // Bulgaria shows no routes: the command itself, as the routes' menu runs it.
        m_window->commands().deleteAllRoutes();
        QCOMPARE(m_answers.asked.size(), 1);
        QCOMPARE(m_answers.defaults, QList<Prompts::Button>{Prompts::No});
        QVERIFY(m_emulator.receivedFrames().isEmpty());
    }

    // "Program All" answered No sends nothing.
    void programAllAnsweredNo()
    {
        m_emulator.clearLog();
        m_window->frame().action(MenuAction::ProgAll)->trigger();
        QCOMPARE(m_answers.asked.size(), 1);
        QVERIFY(m_emulator.receivedFrames().isEmpty());
    }

    // An empty tax-number box is refused before the buyers' tab is emptied.
    void buyerReadChecksTheBoxFirst()
    {
        WTableWidget *buyers = m_window->pages().table(doc::DocTable::BuyersTins);
        buyers->setRowCount(1);
        setCellText(buyers, 0, 0, QStringLiteral("123456789"));
        m_window->findChild<QLineEdit *>(QStringLiteral("lineBuyer"))->setText(QStringLiteral("   "));
        m_emulator.clearLog();
        m_window->findChild<QPushButton *>(QStringLiteral("buttonReadSelBuyer"))->click();
        QCOMPARE(buyers->rowCount(), 1);
        QCOMPARE(m_answers.shown.size(), 1);
        QVERIFY(m_emulator.receivedFrames().isEmpty());
    }

    // Without a connected device every selected-row command shows only the
    // connection message.
    void selectedRowCommandsNeedADevice()
    {
        m_shell.setCurrentDeviceSlot(0);
        m_window->frame().tabs()->setCurrentIndex(m_window->pages().tabOf(doc::tableAt(2)));
        m_emulator.clearLog();
        m_window->frame().action(MenuAction::ReadSel)->trigger();
        m_window->frame().action(MenuAction::ProgSel)->trigger();
        m_window->frame().action(MenuAction::DelSel)->trigger();
        m_window->pages().table(doc::DocTable::Articles)->customAction5->trigger();
        QCOMPARE(m_answers.shown, QStringList(4, "To perform this action, device must be connected to the PC."));
        QVERIFY(m_emulator.receivedFrames().isEmpty());
    }

    // Selected articles are deleted on the device and leave the tab; the
    // others stay.
    void deleteSelectedArticles()
    {
        presetArticles({3, 8, 11});
        m_window->frame().tabs()->setCurrentIndex(m_window->pages().tabOf(doc::tableAt(2)));
        m_window->frame().action(MenuAction::ReadTbl)->trigger();
        WTableWidget *articles = m_window->pages().table(doc::DocTable::Articles);
        QCOMPARE(articles->rowCount(), 3);
        articles->selectRow(0);
        articles->setSelectionMode(QAbstractItemView::MultiSelection);
        articles->selectRow(2);
        m_window->frame().action(MenuAction::DelSel)->trigger();
        QCOMPARE(articles->rowCount(), 1);
        QCOMPARE(articles->item(0, 0)->text(), QStringLiteral("8"));
        QCOMPARE(m_items->keys(ItemTables::Articles), QList<QByteArray>{"8"});
        QVERIFY(m_window->frame().action(MenuAction::ReadTbl)->isEnabled());
    }

    // Rows sharing a barcode are counted and selected; one row or none with a
    // barcode gives no message.
    void duplicateBarcodeCheck_data()
    {
        QTest::addColumn<QStringList>("barcodes");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QList<int>>("selected");
        QTest::newRow("A A B C C C")
            << QStringList{"A", "A", "B", "C", "C", "C"}
            << "Found 5 Duplicate Barcodes among 6.\nDuplicated entries were selected in the table."
            << QList<int>{0, 1, 3, 4, 5};
        QTest::newRow("all different") << QStringList{"1", "0", "2"}
                                       << "Not Found any Duplicate Barcodes among 3 PLUs in the table." << QList<int>();
        QTest::newRow("no barcode") << QStringList{"", "0"} << QString() << QList<int>();
        QTest::newRow("one row") << QStringList{"5"} << QString() << QList<int>();
    }
    void duplicateBarcodeCheck()
    {
        QFETCH(QStringList, barcodes);
        QFETCH(QString, message);
        QFETCH(QList<int>, selected);
        WTableWidget *articles = m_window->pages().table(doc::DocTable::Articles);
        articles->setRowCount(barcodes.size());
        for (int r = 0; r < barcodes.size(); ++r) {
            setCellText(articles, r, 0, QString::number(r + 1));
            setCellText(articles, r, 6, barcodes[r]);
        }
        const auto mode = articles->selectionMode();
        m_window->findChild<QPushButton *>(QStringLiteral("pushCheckBarcodes"))->click();
        QCOMPARE(m_answers.shown, message.isEmpty() ? QStringList() : QStringList{message});
        QList<int> rows;
        for (const QModelIndex &i : articles->selectionModel()->selectedRows())
            rows.append(i.row());
        std::sort(rows.begin(), rows.end());
        QCOMPARE(rows, selected);
        QCOMPARE(articles->selectionMode(), mode);
    }

    // "Parse Status" opens the status dialog for each selected row whose
    // result holds twelve hexadecimal digits in brackets.
    void parseStatusOfSelectedRows()
    {
        m_window->frame().tabs()->setCurrentIndex(m_window->pages().tabOf(doc::tableAt(2)));
        WTableWidget *articles = m_window->pages().table(doc::DocTable::Articles);
        const int last = articles->columnCount() - 1;
        articles->setRowCount(3);
        const QStringList results{"Device error [A080808A8080]", "Device error [A0808]", "Other [A08080808081]"};
        for (int r = 0; r < 3; ++r) {
            setCellText(articles, r, 0, QString::number(r + 1));
            setCellText(articles, r, last, results[r]);
        }
        articles->setSelectionMode(QAbstractItemView::MultiSelection);
        articles->selectRow(0);
        articles->selectRow(1);
        articles->parseStatusAction->trigger();
        QCOMPARE(m_answers.statusShown, QList<QByteArray>{QByteArray::fromHex("A080808A8080")});
        m_window->frame().action(MenuAction::DeviceStatus)->trigger();
        QCOMPARE(m_answers.statusShown.last(), QByteArray());
    }

    // Currencies are reinitialised on a Romanian device only.
    void reinitialiseCurrenciesOutsideRomania()
    {
        m_answers.answer = Prompts::Yes;
        m_emulator.clearLog();
        // Bulgaria shows no currencies: the command itself, as the currencies' menu runs it.
        m_window->commands().initCurrencies();
        QVERIFY(m_answers.asked.isEmpty());
        QVERIFY(m_emulator.receivedFrames().isEmpty());
    }

    // "Reinitialise Currencies" on the Romanian model with the device's
    // default currencies: asked first, No the default, then 107 "I".
    void reinitialiseCurrencies_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::addColumn<bool>("fails");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("No") << false << false << QStringList();
        QTest::newRow("done") << true << false << QStringList{"Currencies was reinitialised successfully."};
        QTest::newRow("device error") << true << true << QStringList{"Failed to Reinitialise Currencies: "};
    }
    void reinitialiseCurrencies()
    {
        QFETCH(bool, yes);
        QFETCH(bool, fails);
        QFETCH(QStringList, shown);
        reopenAs(165); // WQ40-HV
        const int tab = m_window->pages().tabOf(doc::DocTable::Currencies);
        QVERIFY(tab >= 0);
        m_window->frame().tabs()->setCurrentIndex(tab);
        m_answers.answer = yes ? Prompts::Yes : Prompts::No;
        m_emulator.setHandler(107, [fails](const QByteArray &) {
            EmulatorReply r;
            if (fails)
                r.status = QByteArray::fromHex("A08080858080");
            return r;
        });
        m_emulator.clearLog();
        m_window->pages().table(doc::DocTable::Currencies)->customAction6->trigger();
        QCOMPARE(m_answers.defaults, QList<Prompts::Button>{Prompts::No});
        QCOMPARE(m_answers.shown.size(), shown.size());
        if (!shown.isEmpty())
            QVERIFY2(m_answers.shown[0].startsWith(shown[0]), qPrintable(m_answers.shown[0]));
        QCOMPARE(m_emulator.receivedFrames().isEmpty(), !yes);
    }

    // A device error while deleting all routes shows its status; the tabs stay.
    void deleteAllRoutesDeviceError()
    {
        reopenAs(26); // Selvan SA, with routes
        WTableWidget *routes = m_window->pages().table(doc::DocTable::Routes);
        QVERIFY(m_window->pages().tabOf(doc::DocTable::Routes) >= 0);
        routes->setRowCount(1);
        m_answers.answer = Prompts::Yes;
        m_emulator.setHandler(154, [](const QByteArray &) {
            EmulatorReply r;
            r.status = QByteArray::fromHex("A08080878080");
            return r;
        });
        routes->customAction3->trigger();
        QCOMPARE(m_answers.statusShown.size(), 1);
        QCOMPARE(m_answers.statusShown[0].toHex(), QByteArray("a08080878080"));
        QCOMPARE(routes->rowCount(), 1);
    }

    // Header and footer lines the device refused to tell: "Program All" sends
    // none of them (no empty "P40," that would wipe the device's header) and
    // its summary says so.
    void programAllKeepsLinesThatWereNotRead()
    {
        const int linesTab = m_window->pages().tabOf(doc::DocTable::Lines);
        QVERIFY(linesTab >= 0);
        m_emulator.setHandler(149, [](const QByteArray &data) {
            EmulatorReply r;
            if (data.startsWith('R'))
                r.status = QByteArray::fromHex("A08080B28080"); // device error 50
            return r;
        });
        m_window->frame().action(MenuAction::ReadAll)->trigger();
        WTableWidget *lines = m_window->pages().table(doc::DocTable::Lines);
        QVERIFY(lines->rowCount() > 0);
        const int count = lines->rowCount();
        m_answers = Answers();
        m_answers.answer = Prompts::Yes;
        m_emulator.clearLog();
        m_window->frame().action(MenuAction::ProgAll)->trigger();
        // Nor are the tax rates, whose read failed too: nothing goes out.
        for (const QByteArray &frame : m_emulator.receivedFrames()) {
            const RequestScan scan = scanRequest(frame, ChecksumKind::ByteSum);
            QVERIFY2(!(scan.command == 149 && scan.data.startsWith('P')), scan.data.constData());
            QVERIFY2(scan.command != 96, scan.data.constData());
        }
        QCOMPARE(m_answers.shown.size(), 1);
        const QString &said = m_answers.shown[0];
        QVERIFY2(said.startsWith(QStringLiteral("Not programmed, so that the device keeps what it holds:\n")),
                 qPrintable(said));
        QVERIFY2(said.contains(QStringLiteral("\nLogo Lines - %1 rows whose read failed\n").arg(count)),
                 qPrintable(said));
        QVERIFY2(said.contains(QStringLiteral("\ntaxes - ")), qPrintable(said));
        QCOMPARE(lines->item(0, 2)->text(), QStringLiteral(" Not programmed - its read failed"));
        QVERIFY(m_window->frame().action(MenuAction::ProgAll)->isEnabled());
    }

    // "Program Selected" on the logo lines: refused with a word where the
    // country's lines go to the device all together, sent elsewhere.
    void programSelectedLines_data()
    {
        QTest::addColumn<int>("catalogueRow"); // -1: the Bulgarian model of every test
        QTest::addColumn<bool>("refused");
        QTest::newRow("Bulgaria") << -1 << false;
        QTest::newRow("Kenya, Dravo M with clients") << 105 << true;
    }
    void programSelectedLines()
    {
        QFETCH(int, catalogueRow);
        QFETCH(bool, refused);
        if (catalogueRow >= 0)
            reopenAs(catalogueRow);
        const int linesTab = m_window->pages().tabOf(doc::DocTable::Lines);
        QVERIFY(linesTab >= 0);
        m_window->frame().tabs()->setCurrentIndex(linesTab);
        m_emulator.setHandler(149, [](const QByteArray &data) {
            EmulatorReply r;
            if (data.startsWith('R'))
                r.data = "SHOP";
            return r;
        });
        m_window->frame().action(MenuAction::ReadTbl)->trigger();
        WTableWidget *lines = m_window->pages().table(doc::DocTable::Lines);
        QVERIFY(lines->rowCount() > 1);
        lines->selectRow(0);
        m_answers = Answers();
        m_emulator.clearLog();
        m_window->frame().action(MenuAction::ProgSel)->trigger();
        const QString refusal = QStringLiteral("Programming a single line is not allowed.");
        if (refused) {
            QCOMPARE(m_answers.shown, QStringList{refusal});
            QVERIFY(m_emulator.receivedFrames().isEmpty());
            return;
        }
        QVERIFY2(!m_answers.shown.contains(refusal), qPrintable(m_answers.shown.join('\n')));
        QList<QByteArray> programmed;
        for (const QByteArray &frame : m_emulator.executedFrames()) {
            const RequestScan scan = scanRequest(frame, ChecksumKind::ByteSum);
            if (scan.command == 149 && scan.data.startsWith('P'))
                programmed.append(scan.data);
        }
        QCOMPARE(programmed, QList<QByteArray>{"P40,SHOP"});
    }

    // A document of fewer header lines than the model has, after the model's
    // settings were accepted again: the lines made up to the model's count
    // were never read, and "Program All" sends only the document's own.
    void programAllKeepsLinesNeverRead()
    {
        WindowTransfer &x = m_window->tableTransfer();
        x.bind();
        x.view.setRows(doc::DocTable::Lines, {{"Header 1", "SHOP", ""}, {"Header 2", "STREET", ""}});
        m_window->progSettings();
        WTableWidget *lines = m_window->pages().table(doc::DocTable::Lines);
        QVERIFY(lines->rowCount() > 2);
        const int added = lines->rowCount() - 2;
        m_emulator.setHandler(149, [](const QByteArray &) { return EmulatorReply(); });
        m_answers.answer = Prompts::Yes;
        m_emulator.clearLog();
        m_window->frame().action(MenuAction::ProgAll)->trigger();
        QList<QByteArray> programmed;
        for (const QByteArray &frame : m_emulator.executedFrames()) {
            const RequestScan scan = scanRequest(frame, ChecksumKind::ByteSum);
            if (scan.command == 149)
                programmed.append(scan.data);
        }
        QCOMPARE(programmed, (QList<QByteArray>{"P40,SHOP", "P41,STREET"}));
        QCOMPARE(lines->item(2, 2)->text(), QStringLiteral(" Not programmed - never read from the device"));
        QVERIFY2(m_answers.shown.join('\n').contains(
                     QStringLiteral("Logo Lines - %1 rows never read from the device").arg(added)),
                 qPrintable(m_answers.shown.join('\n')));
    }

    // Cancel in the progress of "Read All" or "Program All" ends the command:
    // the tables after the articles are not touched, and the box says how far
    // it got.
    void cancelEndsTheCommand_data()
    {
        QTest::addColumn<bool>("programming");
        QTest::newRow("Read All") << false;
        QTest::newRow("Program All") << true;
    }
    void cancelEndsTheCommand()
    {
        QFETCH(bool, programming);
        presetArticles({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
        if (programming) {
            m_window->frame().tabs()->setCurrentIndex(m_window->pages().tabOf(doc::tableAt(2)));
            m_window->frame().action(MenuAction::ReadTbl)->trigger();
            QCOMPARE(m_window->pages().table(doc::DocTable::Articles)->rowCount(), 10);
            m_answers.answer = Prompts::Yes;
        }
        QProgressDialog *progress = m_window->progressDialog();
        QVERIFY(progress);
        std::atomic<int> articleRequests{0};
        auto items = m_items;
        m_emulator.setHandler(107, [items, progress, &articleRequests, this](const QByteArray &data) {
            // The user presses Cancel while the fourth article is on its way.
            if (++articleRequests == 4)
                QMetaObject::invokeMethod(progress, "cancel", Qt::QueuedConnection);
            return items->answer(m_emulator, 107, data);
        });
        m_emulator.clearLog();
        if (programming)
            m_window->frame().action(MenuAction::ProgAll)->trigger();
        else
            m_window->frame().action(MenuAction::ReadAll)->trigger();
        QCOMPARE(articleRequests.load(), 4);
        QCOMPARE(m_window->pages().table(doc::DocTable::Articles)->rowCount(), programming ? 10 : 4);
        for (int command : {112, 102, 101})
            QCOMPARE(m_emulator.requestCount(command), 0);
        QCOMPARE(m_answers.shown.size(), 1);
        const QString &said = m_answers.shown[0];
        const QString command = programming ? QStringLiteral("Program All") : QStringLiteral("Read All");
        QVERIFY2(said.startsWith(command + QStringLiteral(" was cancelled:\n")), qPrintable(said));
        QVERIFY2(said.contains(QStringLiteral("\nPLU codes - partly done\noperators - not done")), qPrintable(said));
        QVERIFY(m_window->frame().action(MenuAction::ReadAll)->isEnabled());
    }

    // The label gains the elapsed-time line while the dialog is up: Cancel
    // stays where the pointer is.
    void cancelStaysPutWhenTheLabelGrows()
    {
        QProgressDialog *progress = m_window->progressDialog();
        progress->reset();
        progress->setLabelText(QStringLiteral("Programming PLU Codes... 1 / 50"));
        progress->setMaximum(50);
        progress->show();
        QApplication::processEvents();
        QPushButton *cancel = progress->findChild<QPushButton *>();
        QVERIFY(cancel);
        const QRect before(cancel->mapTo(progress, QPoint()), cancel->size());
        const QSize size = progress->size();
        progress->setLabelText(QStringLiteral("Programming PLU Codes... 2 / 50\n12 seconds passed."));
        QApplication::processEvents();
        QCOMPARE(QRect(cancel->mapTo(progress, QPoint()), cancel->size()), before);
        QCOMPARE(progress->size(), size);
        progress->close();
    }

    // Renumbering an article with a barcode on "Program Table": the device,
    // which allows a barcode on one article only, ends up with the article
    // under its new number; when it refuses the new number the article stays
    // under the old one, and the row says so.
    void renumberAnArticleWithABarcode()
    {
        m_items->set(ItemTables::Articles, "14", {"A", "1.50", "", "Bread", "", "380000", "", "1"});
        m_items->set(ItemTables::Articles, "20", {"A", "2.50", "", "Milk", "", "380001", "", "1"});
        m_window->frame().tabs()->setCurrentIndex(m_window->pages().tabOf(doc::tableAt(2)));
        m_window->frame().action(MenuAction::ReadTbl)->trigger();
        WTableWidget *articles = m_window->pages().table(doc::DocTable::Articles);
        QCOMPARE(articles->rowCount(), 2);
        QCOMPARE(articles->item(0, 6)->text(), QStringLiteral("380000"));
        articles->item(0, 0)->setText(QStringLiteral("15"));
        m_window->frame().action(MenuAction::ProgTbl)->trigger();
        QVERIFY(m_answers.shown.isEmpty());
        QCOMPARE(m_items->keys(ItemTables::Articles), (QList<QByteArray>{"15", "20"}));
        QCOMPARE(m_items->get(ItemTables::Articles, "15").value(5), QByteArray("380000"));
        QCOMPARE(articles->item(0, 24)->text(), QStringLiteral(" OK"));

        // The barcode of article 20 on article 16: refused, and 15 stays.
        articles->item(0, 0)->setText(QStringLiteral("16"));
        articles->item(0, 6)->setText(QStringLiteral("380001"));
        m_window->frame().action(MenuAction::ProgTbl)->trigger();
        QCOMPARE(m_items->keys(ItemTables::Articles), (QList<QByteArray>{"15", "20"}));
        QCOMPARE(m_items->get(ItemTables::Articles, "15").value(5), QByteArray("380000"));
        QVERIFY2(articles->item(0, 24)->text().endsWith(QStringLiteral(
                     "] - Attempt to program an already existing barcode; the record stays under its old number 15")),
                 qPrintable(articles->item(0, 24)->text()));
        QCOMPARE(articles->item(0, 23)->text(), QStringLiteral("15"));
        QCOMPARE(m_answers.shown, QStringList{"There were errors while programming:\n1 error"});
    }

    // Data over what one command carries is refused without a byte on the
    // wire, and the row's result says so in words.
    void tooLongForOneCommand()
    {
        m_window->frame().tabs()->setCurrentIndex(m_window->pages().tabOf(doc::tableAt(2)));
        WTableWidget *articles = m_window->pages().table(doc::DocTable::Articles);
        m_window->tableTransfer().view.addRow(doc::DocTable::Articles, 0);
        articles->item(0, 0)->setText(QStringLiteral("12"));
        articles->item(0, 1)->setText(QString(230, QLatin1Char('N')));
        articles->item(0, 3)->setText(QStringLiteral("1.00"));
        m_emulator.clearLog();
        m_window->frame().action(MenuAction::ProgTbl)->trigger();
        QCOMPARE(m_emulator.requestCount(107), 0);
        QCOMPARE(articles->item(0, 24)->text(),
                 QStringLiteral("Row 1 (12): its data is too long for one command (at most 219 bytes)"));
        QVERIFY(m_items->keys(ItemTables::Articles).isEmpty());
    }

    // Kazakh article programming with the catalogue service on asks the
    // catalogue for each article; without its plug-in every article fails
    // with the reason in its row, and nothing is sent.
    void kazakhArticlesAskTheCatalogue_data()
    {
        QTest::addColumn<bool>("inUse");
        QTest::newRow("catalogue in use") << true;
        QTest::newRow("catalogue not in use") << false;
    }
    void kazakhArticlesAskTheCatalogue()
    {
        QFETCH(bool, inUse);
        QSettings().setValue(QStringLiteral("NCT_NctServerIsInUse"), inUse);
        reopenAs(92); // Orbix SX QR, Kazakhstan
        m_emulator.setHandler(107, [](const QByteArray &) {
            EmulatorReply r;
            r.data = "P";
            return r;
        });
        m_window->frame().tabs()->setCurrentIndex(m_window->pages().tabOf(doc::tableAt(2)));
        WTableWidget *articles = m_window->pages().table(doc::DocTable::Articles);
        m_window->tableTransfer().view.addRow(doc::DocTable::Articles, 0);
        articles->item(0, 0)->setText(QStringLiteral("12"));
        articles->item(0, 1)->setText(QStringLiteral("Nan"));
        articles->item(0, 3)->setText(QStringLiteral("5"));
        articles->item(0, 6)->setText(QStringLiteral("4600000000001"));
        articles->item(0, 8)->setText(QStringLiteral("1"));
        m_emulator.clearLog();
        m_window->frame().action(MenuAction::ProgTbl)->trigger();
        QCOMPARE(m_emulator.executionCount(107), inUse ? 0 : 1);
        if (inUse)
            QCOMPARE(articles->item(0, 24)->text(), QStringLiteral("Failed to load NctPlugin.dll"));
        else
            QCOMPARE(articles->item(0, 24)->text(), QStringLiteral(" OK"));
    }

private:
    // A window of the catalogue row's country and edition, on that row's slot.
    void reopenAs(int catalogueRow)
    {
        m_shell.setExpressExit(true);
        delete m_window;
        m_shell.setExpressExit(false);
        const CEcrFirmPars &model = modelCatalogue().at(catalogueRow);
        m_shell.setCurrentCountry(model.country);
        m_shell.setCurrentFirm(model.firm);
        m_emulator.setChecksumKind(model.checksumKind);
        m_shell.deviceSlots().clear();
        m_shell.setCurrentDeviceSlot(0);
        const int slot = slotOfCatalogueRow(catalogueRow);
        acceptSettingsOnSlot(m_shell, slot);
        m_window = new MainWindow(m_shell);
        QCoreApplication::processEvents();
        QCOMPARE(m_shell.currentDeviceSlot(), slot);
    }

    void presetArticles(const QList<int> &numbers)
    {
        for (int n : numbers)
            m_items->set(ItemTables::Articles, QByteArray::number(n),
                         {"A", "1.50", "", "Art " + QByteArray::number(n), "", "", "", "1", "", "", "", "", "", ""});
    }

    Answers m_answers;
    QTemporaryDir m_root;
    Emulator m_emulator;
    std::shared_ptr<ItemTables> m_items;
    ShellState m_shell;
    MainWindow *m_window = nullptr;
};

QTEST_MAIN(TestWindowTransfer)
#include "tst_windowtransfer.moc"
