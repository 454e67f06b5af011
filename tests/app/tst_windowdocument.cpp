// The document commands of the real window (offscreen): rows typed into a
// tab, saved through the file chooser, opened again in a fresh window; the
// changed flag and the questions that guard unsaved work.

#include "app/device/ui/settingsdialog.h"
#include "app/mainwindow.h"
#include "app/shellstate.h"
#include "app/windowdocument.h"
#include "app/windowtransfer.h"
#include "catalogue/countries.h"
#include "catalogue/deviceslot.h"
#include "document/cells.h"
#include "document/docsession.h"
#include "document/wtablewidget.h"
#include "link/prompts.h"
#include "testsupport/englishsettings.h"
#include "testsupport/fetchcountry.h"
#include "testsupport/scriptedprompts.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStatusBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

namespace {

using Answers = ScriptedPrompts;

} // namespace

class TestWindowDocument : public QObject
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
    void init()
    {
        QSettings s;
        s.clear();
        s.setValue("LogFolder", m_dir.filePath("logs"));
        s.sync();
        settleEnglishTexts();
        m_answers = Answers();
        setPrompts(&m_answers);
        m_shell.setCurrentFirm(0);
        m_shell.setCurrentCountry(Country::Bulgaria);
        m_shell.setCurrentDeviceSlot(0);
        m_shell.deviceSlots().clear();
        m_shell.setExpressExit(false);
        QFile::remove(docFile());
        m_shell.setConnectionSettingsRunner([](SettingsDialog &) { return true; });
    }
    void cleanup()
    {
        m_shell.setExpressExit(true);
        delete m_window;
        m_window = nullptr;
        m_shell.deviceSlots().clear();
        setPrompts(nullptr);
        m_shell.setConnectionSettingsRunner(nullptr);
    }

    // Typed rows are unsaved work; Save asks for a name once, writes the file
    // and the work is saved; a fresh window opens the file and shows the rows.
    void savedRowsOpenInAFreshWindow()
    {
        startWindow();
        QVERIFY(qobject_cast<WTableWidget *>(m_window->pages().table(doc::DocTable::Articles)));
        QVERIFY(!m_window->documentChanged());
        typeArticles({{"7", "Bread"}, {"12", "Milk"}});
        QVERIFY(m_window->documentChanged());

        m_answers.chosenPaths = {docFile()};
        m_window->frame().action(MenuAction::Save)->trigger();
        QCOMPARE(m_answers.choosers.size(), 1);
        QCOMPARE(int(m_answers.choosers[0].kind), int(ChooserRequest::SaveFile));
        QVERIFY(QFile::exists(docFile()));
        QCOMPARE(m_window->frame().statusBar()->currentMessage(), "Document saved: " + docFile());
        QVERIFY(!m_window->documentChanged());
        QVERIFY(m_answers.shown.isEmpty());

        // The name is kept: a second Save asks nothing, Save As asks again.
        m_window->frame().action(MenuAction::Save)->trigger();
        QCOMPARE(m_answers.choosers.size(), 1);
        m_window->frame().action(MenuAction::SaveAs)->trigger();
        QCOMPARE(m_answers.choosers.size(), 2);

        restartWindow();
        QCOMPARE(m_window->pages().table(doc::DocTable::Articles)->rowCount(), 0);
        m_answers.choosers.clear();
        m_answers.chosenPaths = {docFile()};
        m_window->frame().action(MenuAction::Open)->trigger();
        QCOMPARE(m_answers.choosers.size(), 1);
        QCOMPARE(int(m_answers.choosers[0].kind), int(ChooserRequest::OpenFile));
        QCOMPARE(m_window->pages().table(doc::DocTable::Articles)->rowCount(), 2);
        QCOMPARE(m_window->pages().table(doc::DocTable::Articles)->item(0, 0)->text(), QStringLiteral("7"));
        QCOMPARE(m_window->pages().table(doc::DocTable::Articles)->item(0, 1)->text(), QStringLiteral("Bread"));
        QCOMPARE(m_window->pages().table(doc::DocTable::Articles)->item(1, 1)->text(), QStringLiteral("Milk"));
        QCOMPARE(m_window->frame().statusBar()->currentMessage(), "Document opened: " + docFile());
        QVERIFY(!m_window->documentChanged());
        QVERIFY(m_answers.asked.isEmpty());
    }

    // Unsaved work is not dropped or reported saved behind the user's back.
    void unsavedWorkIsGuarded()
    {
        startWindow();
        typeArticles({{"3", "Salt"}});

        // New and Open: "No" keeps the document, no dialog opens.
        int dialogs = 0;
        m_shell.setConnectionSettingsRunner([&dialogs](SettingsDialog &) {
            ++dialogs;
            return true;
        });
        m_window->newDoc();
        QCOMPARE(dialogs, 0);
        QCOMPARE(m_window->pages().table(doc::DocTable::Articles)->rowCount(), 1);
        m_shell.setConnectionSettingsRunner([](SettingsDialog &) { return true; });
        m_window->frame().action(MenuAction::Open)->trigger();
        const QString quit = QStringLiteral("Do you want to quit current document?");
        QCOMPARE(m_answers.asked, (QStringList{quit, quit}));
        QCOMPARE(m_answers.defaults, (QList<Prompts::Button>{Prompts::No, Prompts::No}));
        QVERIFY(m_answers.choosers.isEmpty());
        QCOMPARE(m_window->pages().table(doc::DocTable::Articles)->rowCount(), 1);

        // A cancelled save writes nothing and the work stays unsaved.
        m_window->frame().action(MenuAction::Save)->trigger();
        QCOMPARE(m_answers.choosers.size(), 1);
        QVERIFY(!QFile::exists(docFile()));
        QVERIFY(m_window->documentChanged());
        QVERIFY(m_window->frame().statusBar()->currentMessage().isEmpty());

        // A file that is no document: the user is told, the tabs stay.
        QFile junk(m_dir.filePath("junk.db"));
        QVERIFY(junk.open(QIODevice::WriteOnly));
        junk.write("not a document");
        junk.close();
        m_answers.answer = Prompts::Yes;
        m_answers.chosenPaths = {junk.fileName()};
        m_window->frame().action(MenuAction::Open)->trigger();
        QCOMPARE(m_answers.shown.size(), 1);
        QCOMPARE(m_window->pages().table(doc::DocTable::Articles)->rowCount(), 1);
        QVERIFY(m_window->frame().statusBar()->currentMessage().isEmpty());

        // Closing with changes: "Yes" saves before closing, under a new name
        // (the file that failed to open is not the document's).
        m_answers.choosers.clear();
        m_answers.chosenPaths = {docFile()};
        m_answers.asked.clear();
        QCloseEvent close;
        QCoreApplication::sendEvent(m_window, &close);
        QCOMPARE(m_answers.asked, QStringList{"The document has been changed.\nDo you want to save it?"});
        QVERIFY(close.isAccepted());
        QCOMPARE(m_answers.choosers.size(), 1);
        QVERIFY(QFile::exists(docFile()));
    }

    // A new document has no file: after New, Save asks for a name and never
    // writes into the file saved before; so does the first Save after a
    // start, whatever file the slot remembers. The save dialog starts in a
    // real folder and proposes its name there, never in "/".
    void newDocumentHasNoFile()
    {
        startWindow();
        typeArticles({{"1", "Old"}});
        m_answers.chosenPaths = {docFile()};
        m_window->frame().action(MenuAction::Save)->trigger();
        QCOMPARE(m_answers.choosers.size(), 1);
        const ChooserRequest first = m_answers.choosers[0];
        QVERIFY2(first.start != "/" && QFileInfo(first.start).isDir(), qPrintable(first.start));
        QCOMPARE(QFileInfo(first.fileName).absolutePath(), QFileInfo(first.start).absoluteFilePath());
        const QByteArray saved = fileBytes(docFile());
        QVERIFY(!saved.isEmpty());

        QCOMPARE(m_window->frame().statusBar()->currentMessage(), "Document saved: " + docFile());
        m_window->newDoc();
        QCOMPARE(m_window->pages().table(doc::DocTable::Articles)->rowCount(), 0);
        // What was saved is not this document.
        QCOMPARE(m_window->frame().statusBar()->currentMessage(), QString());
        typeArticles({{"2", "New"}});
        m_window->frame().action(MenuAction::Save)->trigger(); // the dialog is cancelled
        QCOMPARE(m_answers.choosers.size(), 2);
        QCOMPARE(m_answers.choosers[1].start, m_dir.path()); // the folder of the last document
        QCOMPARE(fileBytes(docFile()), saved);
        QVERIFY(m_window->documentChanged());

        restartWindow();
        QCOMPARE(m_shell.deviceSlots()[0].deviceFileName, docFile()); // remembered, but not this document's
        m_answers.choosers.clear();
        m_answers.chosenPaths.clear();
        typeArticles({{"3", "Fresh"}});
        m_window->frame().action(MenuAction::Save)->trigger();
        QCOMPARE(m_answers.choosers.size(), 1);
        QCOMPARE(fileBytes(docFile()), saved);
    }

    void typedOverTheTabsDropDowns_data()
    {
        QTest::addColumn<int>("country");
        QTest::addColumn<int>("table");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("held");
        QTest::addColumn<QString>("typed");
        const QString card = QStringLiteral("7   - on credit / debit cards");
        QTest::newRow("Bulgaria, payments' tag")
            << 6 << int(doc::DocTable::Payments) << "Tag Num to NAP" << card << "11 - x";
        QTest::newRow("Bulgaria, articles' department") << 6 << int(doc::DocTable::Articles) << "Dept"
                                                        << "1"
                                                        << "99";
        QTest::newRow("Poland, articles' pack number") << 4 << int(doc::DocTable::Articles) << "Pack No"
                                                       << "3"
                                                       << "51";
    }
    // A text that is none of a drop-down's items, typed over a cell of the
    // window's tab: the cell keeps what it held, and so does the document.
    void typedOverTheTabsDropDowns()
    {
        const Country country = fetchedCountry("country");
        QFETCH(int, table);
        QFETCH(QString, caption);
        QFETCH(QString, held);
        QFETCH(QString, typed);
        m_shell.setCurrentCountry(country);
        startWindow();
        // The country's first model chosen: New lays the tabs out for it.
        m_shell.setConnectionSettingsRunner([this](SettingsDialog &) {
            m_shell.setCurrentDeviceSlot(1);
            return true;
        });
        m_window->newDoc();
        const doc::DocTable t = doc::DocTable(table);
        doc::DocumentView &view = m_window->tableTransfer().view;
        WTableWidget *tab = view.table(t);
        QVERIFY(tab);
        int column = -1;
        for (int c = 0; c < tab->columnCount(); ++c)
            if (tab->model()->headerData(c, Qt::Horizontal).toString() == caption)
                column = c;
        QVERIFY2(column >= 0, qPrintable(caption));
        m_window->frame().tabs()->setCurrentIndex(m_window->pages().tabOf(doc::tableAt(table)));
        // The first row whose cell the user may edit (the first payments are the device's own).
        int row = -1;
        while (row < 20 && (row < 0 || !(tab->item(row, column)->flags() & Qt::ItemIsEditable)))
            view.addRow(t, ++row);
        tab->item(row, 0)->setText(QString::number(row + 1));
        tab->item(row, column)->setText(held);
        m_window->show();
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window));

        const QModelIndex index = tab->model()->index(row, column);
        tab->setCurrentIndex(index);
        tab->edit(index);
        auto *combo = tab->viewport()->findChild<QComboBox *>();
        QVERIFY(combo && combo->lineEdit());
        for (QChar key : typed) {
            QTest::keyClicks(combo->lineEdit(), QString(key));
            QCoreApplication::processEvents(); // a person's pace: the completion runs between the keys
        }
        QTest::keyClick(combo->lineEdit(), Qt::Key_Return);
        QCoreApplication::processEvents();
        QCOMPARE(tab->item(row, column)->text(), held);
        QCOMPARE(view.rows(t).value(row).value(column), held);
    }

    void buyersCsvByPosition_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("cells"); // of the row read; none when refused
        QTest::addColumn<QString>("refusal");
        const QByteArray header =
            "BULSTAT;Vat Number;Recipient;Buyer;Address - Line 1;Address - Line 2;Address - Line 3;\n";
        const QString bread = QStringLiteral("\u0425\u041B\u042F\u0411"); // ХЛЯБ
        const QStringList read{"121212121", "BG121212121", bread, "Ivan", "Sofia", "", ""};
        QTest::newRow("UTF-8 without a mark") << header + "121212121;BG121212121;" + bread.toUtf8() + ";Ivan;Sofia;;;\n"
                                              << read << QString();
        QTest::newRow("the code page") << header + "121212121;BG121212121;\xD5\xCB\xDF\xC1;Ivan;Sofia;;;\n"
                                       << read << QString();
        QTest::newRow("captions in other letters and blanks")
            << QByteArray("bulstat; VAT NUMBER;recipient;Buyer;Address - Line 1;Address - Line 2;Address - Line 3;\n"
                          "121212121;BG121212121;\xD5\xCB\xDF\xC1;Ivan;Sofia;;;\n")
            << read << QString();
        const QString refused = QStringLiteral("The header of %1 does not have the column \"%2\" in place %3: a column "
                                               "is missing or out of place. Nothing was imported.");
        QTest::newRow("a column missing")
            << QByteArray("BULSTAT;Vat Number;Buyer;Address - Line 1;Address - Line 2;Address - Line 3;\n"
                          "121212121;BG121212121;Ivan;Sofia;;;\n")
            << QStringList() << refused.arg("%1", "Recipient", "3");
        QTest::newRow("two columns swapped")
            << QByteArray("BULSTAT;Recipient;Vat Number;Buyer;Address - Line 1;Address - Line 2;Address - Line 3;\n")
            << QStringList() << refused.arg("%1", "Vat Number", "2");
        QTest::newRow("the last column lost") << header.left(header.lastIndexOf("Address - Line 3")) + "\n"
                                              << QStringList() << refused.arg("%1", "Address - Line 3", "7");
        QTest::newRow("no header") << QByteArray("121212121;BG121212121;Recipient;Ivan;Sofia;;;\n") << QStringList()
                                   << refused.arg("%1", "BULSTAT", "1");
    }
    // A Bulgarian buyers' CSV, placed by position: read when its header
    // names the columns in their order, in UTF-8 without a mark or in the
    // code page; refused, the column named and the tab as it was, when not.
    void buyersCsvByPosition()
    {
        QFETCH(QByteArray, file);
        QFETCH(QStringList, cells);
        QFETCH(QString, refusal);
        startWindow();
        m_shell.setConnectionSettingsRunner([this](SettingsDialog &) {
            m_shell.setCurrentDeviceSlot(1);
            return true;
        });
        m_window->newDoc();
        doc::DocumentView &view = m_window->tableTransfer().view;
        WTableWidget *buyers = view.table(doc::DocTable::BuyersTins);
        QVERIFY(buyers);
        view.addRow(doc::DocTable::BuyersTins, 0);
        buyers->item(0, 0)->setText(QStringLiteral("999999999"));
        const QString path = m_dir.filePath("buyers.csv");
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(file);
        f.close();
        m_answers.chosenPaths = {path};
        m_window->frame().tabs()->setCurrentIndex(m_window->pages().tabOf(doc::DocTable::BuyersTins));
        m_window->frame().action(MenuAction::ImportBuyers)->trigger();
        if (refusal.isEmpty()) {
            QVERIFY2(m_answers.shown.isEmpty(), qPrintable(m_answers.shown.join('\n')));
            QCOMPARE(buyers->rowCount(), 1);
            QCOMPARE(view.rows(doc::DocTable::BuyersTins).first().mid(0, 7), cells);
        } else {
            QCOMPARE(m_answers.shown, QStringList{refusal.arg(path)});
            QCOMPARE(buyers->rowCount(), 1);
            QCOMPARE(buyers->item(0, 0)->text(), QStringLiteral("999999999"));
        }
    }

    // Export of an empty table says so at once; no file name is asked for.
    void exportOfAnEmptyTableAsksNoName()
    {
        startWindow();
        m_window->frame().tabs()->setCurrentIndex(m_window->pages().tabOf(doc::DocTable::Articles));
        m_window->frame().action(MenuAction::Export)->trigger();
        QCOMPARE(m_answers.shown, QStringList{"PLU codes Table is empty."});
        QVERIFY(m_answers.choosers.isEmpty());
    }

    // A file whose articles are a view (one that never ends) and whose
    // departments have another version's columns: the open names both and
    // shows their tabs empty; Save into that file asks before replacing
    // them, and "No" leaves the file as it was.
    void foreignTablesAreNamedAndKept()
    {
        startWindow();
        const QString file = m_dir.filePath("foreign.db");
        {
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "fixture");
            db.setDatabaseName(file);
            QVERIFY(db.open());
            QSqlQuery q(db);
            QVERIFY(q.exec("CREATE VIEW articles AS WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 "
                           "FROM n) SELECT x AS artnumber, 'a' AS name, '' AS nameKZ, '1' AS price, '' AS "
                           "price_buy, 'A' AS tax, '' AS barcode, '' AS NTIN, '1' AS dept, '' AS excise, '' AS "
                           "flag, '' AS stqty, '' AS category, '' AS selqty, '' AS selsum, '' AS refqty, '' AS "
                           "refsum FROM n"));
            QVERIFY(q.exec("CREATE TABLE depts (id INT PRIMARY KEY, title TEXT)"));
            QVERIFY(q.exec("INSERT INTO depts VALUES (1, 'Food')"));
            QVERIFY(q.exec("CREATE TABLE opers (id INT PRIMARY KEY, name TEXT, pass TEXT, newpass TEXT, "
                           "oper_vat_no TEXT, oper_refund_on_claim TEXT, oper_refund_on_error TEXT, "
                           "oper_refund_other TEXT)"));
            QVERIFY(q.exec("INSERT INTO opers VALUES (1, 'Ann', '', '', '', '', '', '')"));
            db.close();
        }
        QSqlDatabase::removeDatabase("fixture");
        const QByteArray before = fileBytes(file);

        m_answers.chosenPaths = {file};
        m_window->frame().action(MenuAction::Open)->trigger();
        QCOMPARE(m_answers.shown.size(), 1);
        QVERIFY2(m_answers.shown[0].contains("articles: not a table"), qPrintable(m_answers.shown[0]));
        QVERIFY(m_answers.shown[0].contains("depts: other columns"));
        QCOMPARE(m_window->pages().table(doc::DocTable::Articles)->rowCount(), 0);
        QCOMPARE(m_window->pages().table(doc::DocTable::Depts)->rowCount(), 0);
        QCOMPARE(cellText(m_window->pages().table(doc::DocTable::Opers), 0, 1), QStringLiteral("Ann"));

        m_answers.answer = Prompts::No;
        m_window->frame().action(MenuAction::Save)->trigger();
        QCOMPARE(m_answers.asked.size(), 1);
        QVERIFY(m_answers.asked[0].contains("articles: not a table"));
        QVERIFY(m_answers.asked[0].contains("depts: other columns"));
        QCOMPARE(fileBytes(file), before);
        QVERIFY(m_window->frame().statusBar()->currentMessage().startsWith("Document opened"));

        m_answers.answer = Prompts::Yes;
        m_window->frame().action(MenuAction::Save)->trigger();
        QCOMPARE(m_answers.asked.size(), 2);
        QCOMPARE(m_window->frame().statusBar()->currentMessage(), "Document saved: " + file);
        m_window->frame().action(MenuAction::Save)->trigger(); // now the file holds only what was read: nothing to ask
        QCOMPARE(m_answers.asked.size(), 2);
    }

    // Each tab enables the document actions that make sense on it; the
    // country decides a few (no programming of Polish payments). While a
    // command runs every one is off; afterwards the tab's choice holds
    // again, so what the tab disables stays disabled.
    void tabsEnableTheirActions_data()
    {
        QTest::addColumn<int>("country");
        QTest::addColumn<QList<int>>("tables");
        QTest::addColumn<QList<QStringList>>("enabled");
        const QStringList every{"actionNewRow",  "actionDelSel",  "actionSave",    "actionSaveAs",
                                "actionImport",  "actionExport",  "actionReadSel", "actionProgSel",
                                "actionReadTbl", "actionProgTbl", "actionReadAll", "actionProgAll"};
        const QStringList device{"actionSave",    "actionSaveAs",  "actionReadSel", "actionProgSel",
                                 "actionReadTbl", "actionProgTbl", "actionReadAll", "actionProgAll"};
        const QStringList clients{"actionNewRow",        "actionDelSel",        "actionSave",    "actionSaveAs",
                                  "actionImport_Buyers", "actionExport_Buyers", "actionReadSel", "actionProgSel",
                                  "actionReadTbl",       "actionProgTbl",       "actionReadAll", "actionProgAll"};
        const QStringList taxes{"actionSave",    "actionSaveAs",  "actionReadTbl",
                                "actionProgTbl", "actionReadAll", "actionProgAll"};
        const QStringList readOnly{"actionSave",    "actionSaveAs",  "actionReadSel",
                                   "actionReadTbl", "actionReadAll", "actionProgAll"};
        using T = doc::DocTable;
        QTest::newRow("Bulgaria") << 6 << QList<int>{int(T::Articles),   int(T::Params),   int(T::Depts),
                                                     int(T::BuyersTins), int(T::Payments), int(T::Taxes)}
                                  << QList<QStringList>{every, device, device, clients, device, taxes};
        QTest::newRow("Poland") << 4 << QList<int>{int(T::Articles), int(T::Taxes), int(T::Payments)}
                                << QList<QStringList>{every, taxes, readOnly};
    }
    void tabsEnableTheirActions()
    {
        const Country country = fetchedCountry("country");
        QFETCH(QList<int>, tables);
        QFETCH(QList<QStringList>, enabled);
        m_shell.setCurrentCountry(country);
        startWindow();
        for (int i = 0; i < tables.size(); ++i) {
            const int tab = m_window->pages().tabOf(doc::tableAt(tables[i]));
            QVERIFY(tab >= 0);
            m_window->frame().tabs()->setCurrentIndex(tab);
            QCOMPARE(m_window->currentTable(), std::optional<doc::DocTable>(doc::tableAt(tables[i])));
            QCOMPARE(enabledActions(), enabled[i]);
            QVERIFY(m_window->frame().tabs()->isEnabled());
        }

        // A command on the last tab: an import whose file is refused.
        QFile junk(m_dir.filePath("junk.xml"));
        QVERIFY(junk.open(QIODevice::WriteOnly));
        junk.write("not xml <");
        junk.close();
        QStringList during{"not called"};
        bool tabsDuring = true;
        m_answers.whileShown = [&] {
            during = enabledActions();
            tabsDuring = m_window->frame().tabs()->isEnabled();
        };
        m_answers.chosenPaths = {junk.fileName()};
        // The command itself, for this tab has Import off.
        windowdoc::importTable(*m_window, doc::Interchange::Articles);
        QCOMPARE(m_answers.shown.size(), 1);
        QCOMPARE(during, QStringList());
        QVERIFY(!tabsDuring);
        QCOMPARE(enabledActions(), enabled.last());
        QVERIFY(m_window->frame().tabs()->isEnabled());
    }

    // An opened document's header and footer lines are captioned by their
    // position under the country's header-line count, whatever the file's
    // rows said; a row saved without caption is not stored, and the rows
    // after it move up and take the captions of their new places.
    void openedLinesAreCaptioned()
    {
        m_shell.setCurrentCountry(Country::Poland); // eight named header lines
        startWindow();
        WTableWidget *lines = m_window->pages().table(doc::DocTable::Lines);
        QVERIFY(lines && m_window->pages().tabOf(doc::DocTable::Lines) >= 0);
        doc::DocumentView &view = m_window->tableTransfer().view;
        view.delRows(doc::DocTable::Lines);
        for (int r = 0; r < 11; ++r) {
            view.addRow(doc::DocTable::Lines, r);
            lines->item(r, 0)->setText(r == 2 ? QString() : QStringLiteral("typed %1").arg(r));
            lines->item(r, 1)->setText(QStringLiteral("line %1").arg(r));
        }
        m_answers.chosenPaths = {docFile()};
        m_window->frame().action(MenuAction::Save)->trigger();
        QVERIFY(QFile::exists(docFile()));

        view.delRows(doc::DocTable::Lines);
        m_answers.answer = Prompts::Yes;
        m_answers.chosenPaths = {docFile()};
        m_window->frame().action(MenuAction::Open)->trigger();
        QCOMPARE(lines->rowCount(), 10);
        QStringList captions, texts;
        for (int r = 0; r < lines->rowCount(); ++r) {
            captions << lines->item(r, 0)->text();
            texts << lines->item(r, 1)->text();
        }
        QCOMPARE(captions,
                 (QStringList{"1 Firm Name", "2 Firm Additional", "3 Street", "4 Building", "5 Appartment",
                              "6 Locality", "7 ZIP Code", "8 Post Name", "Footer 1", "Footer 2"}));
        QCOMPARE(texts,
                 (QStringList{"line 0", "line 1", "line 3", "line 4", "line 5", "line 6", "line 7", "line 8", "line 9",
                              "line 10"}));
        // Filled by the open, not typed: the document is not changed.
        QVERIFY(!m_window->documentChanged());
    }

private:
    QString docFile() const { return m_dir.filePath("shop.db"); }
    static QByteArray fileBytes(const QString &name)
    {
        QFile f(name);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // The document actions that are enabled now, in the order of the form.
    QStringList enabledActions() const
    {
        QStringList out;
        for (QAction *a :
             {m_window->frame().action(MenuAction::NewRow), m_window->frame().action(MenuAction::DelSel),
              m_window->frame().action(MenuAction::Save), m_window->frame().action(MenuAction::SaveAs),
              m_window->frame().action(MenuAction::Import), m_window->frame().action(MenuAction::Export),
              m_window->frame().action(MenuAction::ImportBuyers), m_window->frame().action(MenuAction::ExportBuyers),
              m_window->frame().action(MenuAction::ImportGprsParameters),
              m_window->frame().action(MenuAction::ExportGprsParameters), m_window->frame().action(MenuAction::ReadSel),
              m_window->frame().action(MenuAction::ProgSel), m_window->frame().action(MenuAction::ReadTbl),
              m_window->frame().action(MenuAction::ProgTbl), m_window->frame().action(MenuAction::ReadAll),
              m_window->frame().action(MenuAction::ProgAll)})
            if (a->isEnabled())
                out << a->objectName();
        return out;
    }

    void startWindow()
    {
        m_window = new MainWindow(m_shell);
        QCoreApplication::processEvents(); // the deferred start of the first document
        QVERIFY(!m_shell.deviceSlots().isEmpty());
    }
    void restartWindow()
    {
        m_shell.setExpressExit(true);
        delete m_window;
        m_window = nullptr;
        m_shell.deviceSlots().clear();
        m_shell.setCurrentDeviceSlot(0);
        m_shell.setExpressExit(false);
        startWindow();
    }

    // Rows as the user enters them: "New Row" on the tab, then the cells.
    void typeArticles(const QList<QStringList> &rows)
    {
        m_window->frame().tabs()->setCurrentIndex(m_window->pages().tabOf(doc::tableAt(2)));
        doc::DocumentView &view = m_window->tableTransfer().view;
        for (const QStringList &cells : rows) {
            const int row = m_window->pages().table(doc::DocTable::Articles)->rowCount();
            view.addRow(doc::DocTable::Articles, row);
            for (int c = 0; c < cells.size(); ++c)
                m_window->pages().table(doc::DocTable::Articles)->item(row, c)->setText(cells[c]);
        }
    }

    QTemporaryDir m_dir;
    Answers m_answers;
    ShellState m_shell;
    MainWindow *m_window = nullptr;
};

QTEST_MAIN(TestWindowDocument)
#include "tst_windowdocument.moc"
