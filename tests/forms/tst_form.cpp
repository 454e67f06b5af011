// The main window's frame and table pages as they are built, before the
// window's own set-up changes anything; the pages' buttons hand on what was
// typed.
#include "document/cells.h"
#include "document/doctable.h"
#include "document/wtablewidget.h"
#include "forms/icons.h"
#include "forms/mainwindowframe.h"
#include "forms/pages/buyerspage.h"
#include "forms/pages/pagecommands.h"
#include "forms/pages/tablepages.h"

#include <QAction>
#include <QDirIterator>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSvgRenderer>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>
#include <QTranslator>

namespace {

// What the pages asked for, a line a command.
class RecordedCommands : public PageCommands
{
public:
    // Grows in the order of the calls. The tests compare the whole list, so a command asked twice
    // or one too many fails as well as a missing one.
    QStringList asked;
    // The range commands carry no numbers. Whoever carries them out reads the boxes through
    // TablePages::range(), which the button test checks separately.
    void readArticleRange() override { asked << "readArticleRange"; }
    void programArticleRange() override { asked << "programArticleRange"; }
    void searchArticles(const QString &barcode, bool exact) override
    {
        // The text is recorded untrimmed, so blanks typed by the user show up in the comparison.
        // The brackets are needed because + binds more tightly than the conditional operator.
        asked << "searchArticles:" + barcode + (exact ? ":exact" : ":containing");
    }
    void checkBarcodes() override { asked << "checkBarcodes"; }
    void resetPasswords() override { asked << "resetPasswords"; }
    void readBuyer(const QString &taxNumber) override { asked << "readBuyer:" + taxNumber; }
    void readCurrencyRange() override { asked << "readCurrencyRange"; }
    void programCurrencyRange() override { asked << "programCurrencyRange"; }
    void searchCurrencies(const QString &abbreviation, bool exact) override
    {
        asked << "searchCurrencies:" + abbreviation + (exact ? ":exact" : ":containing");
    }
    void readStationRange() override { asked << "readStationRange"; }
    void readAllStations() override { asked << "readAllStations"; }
};

template <typename T> T *child(QWidget *in, const char *name)
{
    // Searches at any depth below the given widget. The result is null if type or name does not
    // fit, and the callers use it unchecked, so the name must be one the form has.
    return in->findChild<T *>(QString::fromLatin1(name));
}

// Shown when its page is shown.
bool shownOnItsPage(const QWidget *w)
{
    // Climbs from the widget to the TablePage around it; a widget that is itself a page is its own
    // answer.
    const QWidget *page = w;
    while (page && !qobject_cast<const TablePage *>(page))
        page = page->parentWidget();
    // The test windows are never shown, so isVisible() would be false for all widgets.
    // isVisibleTo() tells whether the widget would appear if its page did, which also takes a
    // hidden frame in between into account.
    return w->isVisibleTo(page);
}

} // namespace

// The tests build their own windows and share no state through this class. What they do share are
// the icons and pixmaps that the program keeps for reuse.
class TestForm : public QObject
{
    Q_OBJECT
private slots:
    void builtState();
    void objectNameKept();
    void frameTextsWhateverTheTranslators();
    void pageButtonsHandOnWhatWasTyped_data();
    void pageButtonsHandOnWhatWasTyped();
    void pageControlsFollowTheRules();
    void drawnIconsShowEveryDrawnSize_data();
    void drawnIconsShowEveryDrawnSize();
    void greyedDisabledPicture();
    void picturesReadAsQPixmapReadsThem();
    void drawingsShowAsQtsSvgIcons_data();
    void drawingsShowAsQtsSvgIcons();
};

// A window builds the frame first and the pages later.
void TestForm::builtState()
{
    // Declared first and so destroyed last, after the frame and the pages that work on it.
    QMainWindow window;
    MainWindowFrame frame;
    frame.setup(&window);
    QVERIFY(frame.isBuilt());
    // The tab widget exists from the frame's set-up on but stays empty until TablePages::build()
    // fills it.
    QCOMPARE(frame.tabs()->count(), 0);
    QCOMPARE(frame.menu(WindowMenu::Other)->title(), QStringLiteral("Options"));
    QVERIFY(frame.toolBar()->actions().contains(frame.action(MenuAction::New)));

    // Every action in its one menu, as the form places them before any rule
    // takes one away; the bar in its own order.
    const auto entries = [](const QList<QAction *> &actions) {
        // Turns a menu into names: a separator becomes "-", and six characters, the prefix
        // "action", are cut from the object name, so "actionSaveAs" gives "SaveAs". Comparing
        // names keeps the check independent of texts and language.
        QStringList out;
        for (QAction *a : actions)
            out << (a->isSeparator() ? QStringLiteral("-") : a->objectName().mid(6));
        return out;
    };
    // The menus are known by object name here, since a title may change with the language.
    QStringList bar;
    for (QAction *a : frame.menuBar()->actions())
        bar << a->menu()->objectName();
    QCOMPARE(bar, (QStringList{"menuFile", "menuDocument", "menuReports", "menuOther", "menuSettings", "menuHelp"}));
    QCOMPARE(entries(frame.menu(WindowMenu::File)->actions()),
             (QStringList{"New", "Open", "Save", "SaveAs", "-", "Import", "Export", "Import_Buyers", "Export_Buyers",
                          "Import_GPRS_Parameters", "Export_GPRS_Parameters", "-", "Exit"}));
    QCOMPARE(entries(frame.menu(WindowMenu::Document)->actions()),
             (QStringList{"NewRow", "-", "ReadSel", "ProgSel", "-", "ReadTbl", "ProgTbl", "-", "ReadAll", "ProgAll",
                          "-", "DelSel"}));
    QCOMPARE(entries(frame.menu(WindowMenu::Reports)->actions()),
             (QStringList{"DailyReport", "PeriodicReport", "-", "DeptsReport", "ArticlesReport", "OpersReport", "-",
                          "FmReports", "-", "EjtFreeLines", "-", "ReceiptReportByCustomer"}));
    QCOMPARE(entries(frame.menu(WindowMenu::Other)->actions()),
             (QStringList{"DeviceStatus",
                          "PrintDiagInfo",
                          "PrintCurrentTaxRates",
                          "Get_Day_Info",
                          "Get_Firmware_Info",
                          "EuroAdoption",
                          "-",
                          "GetDateTime",
                          "ServiceDate",
                          "URL_address",
                          "-",
                          "Gprs_Settings",
                          "Geolocation",
                          "GSM_Data",
                          "Barcode_Scanner_Settings",
                          "-",
                          "SpecialQrCode",
                          "Fuels",
                          "-",
                          "LoadImage",
                          "LoadImageDisplay",
                          "-",
                          "EjtRead2",
                          "EjtReadPL",
                          "FmRead",
                          "-",
                          "TestCmd",
                          "KTest_Commands",
                          "Sales_Demo",
                          "-",
                          "Annual_Service",
                          "Fill_EJT",
                          "-",
                          "Change_Sd_Card",
                          "Change_Outer_Display",
                          "Send_Manual_Transfer",
                          "Verify_Device_s_Firmware"}));
    QCOMPARE(entries(frame.menu(WindowMenu::Settings)->actions()),
             (QStringList{"CountrySettings", "RestartWithAdminRigths", "-", "ServerProxySettings"}));
    QCOMPARE(entries(frame.menu(WindowMenu::Help)->actions()), (QStringList{"Help", "Show_Log_File", "About"}));
    // The tool bar shows the menus' own actions again, in an order of its own. The separator at
    // the end is part of what is expected.
    QCOMPARE(entries(frame.toolBar()->actions()),
             (QStringList{"New", "Open", "Save", "-", "ReadTbl", "ProgTbl", "-", "ReadAll", "ProgAll", "-", "NewRow",
                          "DelSel", "-", "DeviceStatus", "-"}));
    // Direct children only: the actions belong to the window, while separators belong to the menus
    // and the bar and must not be counted.
    QCOMPARE(window.findChildren<QAction *>(QString(), Qt::FindDirectChildrenOnly).size(), menuActionCount);
    // Ties the table of actions to what was built: the object name must be the row's, and the
    // action must sit in the menu that menuOf() names. A new action needs both.
    for (const MenuActionRow &row : menuActionRows()) {
        QCOMPARE(frame.action(row.action)->objectName(), QLatin1String(row.objectName));
        QVERIFY(frame.menu(menuOf(row.action))->actions().contains(frame.action(row.action)));
    }

    TablePages pages;
    RecordedCommands commands;
    QVERIFY(!pages.isBuilt());
    // Before build() the page and the table are null, so code that may run that early has to check
    // for it.
    QVERIFY(!pages.page(doc::DocTable::Articles) && !pages.table(doc::DocTable::Articles));
    // Counts changes of the current tab, so that the second build() further down can be shown to
    // cause none.
    QSignalSpy tabChanges(frame.tabs(), &QTabWidget::currentChanged);
    pages.build(frame.tabs(), commands);
    QVERIFY(pages.isBuilt());
    QCOMPARE(window.objectName(), QStringLiteral("MainWindow"));
    QTabWidget *tabs = frame.tabs();
    QCOMPARE(tabs->count(), 19);
    // The articles are in front after building, not the first tab.
    QCOMPARE(tabs->currentIndex(), 2);
    // The same numbers as the caption test's counts: a table must have as many columns as its
    // caption list has entries, so the two are changed together.
    const int columns[19] = {6, 18, 25, 14, 3, 3, 5, 7, 9, 3, 4, 3, 9, 24, 4, 4, 5, 6, 4};
    for (int t = 0; t < 19; ++t) {
        const doc::DocTable table = doc::tableAt(t);
        // A page's place in the tab widget is its table's number, which makes tableAt(t) and
        // indexOf() inverse to each other right after building.
        QCOMPARE(tabs->indexOf(pages.page(table)), t);
        QCOMPARE(pages.page(table)->docTable(), table);
        QCOMPARE(pages.table(table)->columnCount(), columns[t]);
        QCOMPARE(pages.table(table)->rowCount(), 0);
        QVERIFY(pages.table(table)->verticalHeader()->isHidden());
        QVERIFY(pages.table(table)->horizontalHeader()->stretchLastSection());
        // Unshown until the view set-up puts the country's row in.
        QCOMPARE(pages.tabOf(table), -1);
    }
    // The tab widget already has a tab at 2, yet the pages name no table for it. Their mapping of
    // tabs to tables is separate from the widget's indexes and is empty until the view set-up.
    QVERIFY(!pages.tableOfTab(2));
    QCOMPARE(tabs->tabText(2), QStringLiteral("PLU Codes"));
    QVERIFY(tabs->tabIcon(7).isNull());
    QVERIFY(tabs->tabIcon(11).isNull());
    QVERIFY(tabs->tabIcon(12).isNull());
    // Equal cache keys mean one shared icon, not two that look alike. The same holds for tab 18
    // and the GPRS settings action.
    QCOMPARE(tabs->tabIcon(9).cacheKey(), tabs->tabIcon(4).cacheKey());
    QCOMPARE(tabs->tabIcon(18).cacheKey(), frame.action(MenuAction::GprsSettings)->icon().cacheKey());
    QCOMPARE(pages.table(doc::DocTable::Articles)->selectionBehavior(), QAbstractItemView::SelectRows);
    // With this policy Qt builds the page's context menu from the actions added to the page
    // itself.
    QCOMPARE(pages.page(doc::DocTable::Opers)->contextMenuPolicy(), Qt::ActionsContextMenu);
    QCOMPARE(pages.page(doc::DocTable::Opers)->objectName(), QStringLiteral("tabOpers"));
    QCOMPARE(pages.table(doc::DocTable::Opers)->objectName(), QStringLiteral("tableOpers"));
    // The form's defaults, before any retranslation by the window.
    QCOMPARE(frame.menu(WindowMenu::Other)->title(), QStringLiteral("Options"));
    // The tool tip is a text of its own and not the action's text, which is "Periodical Report".
    QCOMPARE(frame.action(MenuAction::PeriodicReport)->toolTip(), QStringLiteral("PeriodReport"));
    QCOMPARE(frame.action(MenuAction::ChangeSdCard)->text(), QStringLiteral("Change Sd Card"));
    QCOMPARE(frame.action(MenuAction::DeviceStatus)->text(), QStringLiteral("Get Device Status"));
    QCOMPARE(child<QPushButton>(tabs, "buttonReadAllStations")->toolTip(), QStringLiteral("Read All 10000 stations"));
    QCOMPARE(child<QPushButton>(tabs, "buttonReadSelStations")->text(), QStringLiteral("Read Range"));
    QCOMPARE(child<QGroupBox>(tabs, "groupBox_BuyersTin")->title(), QStringLiteral("BULSTAT"));
    QCOMPARE(frame.action(MenuAction::New)->shortcut(), QKeySequence("Ctrl+N"));
    // Save comes with a disabled picture of its own. ProgSel has none, so its greyed look is left
    // to the style.
    QVERIFY(frame.action(MenuAction::Save)->icon().availableSizes(QIcon::Disabled).size() > 0);
    QVERIFY(frame.action(MenuAction::ProgSel)->icon().availableSizes(QIcon::Disabled).isEmpty());
    // Every control is there, visible and enabled; no choice is made yet.
    int controls = 0;
    for (int t = 0; t < doc::DocTableCount; ++t)
        for (QWidget *control : pages.page(doc::tableAt(t))->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            // Covers what lies directly on the page: the table and the containers with the
            // controls. Their contents follow in the inner loop.
            QVERIFY2(shownOnItsPage(control) && control->isEnabled(), qPrintable(control->objectName()));
            // The table's inner widgets, such as its headers and scroll bars, are no controls of
            // the form and would spoil the count.
            if (qobject_cast<WTableWidget *>(control))
                continue;
            for (QWidget *inner : control->findChildren<QWidget *>())
                if (qobject_cast<QAbstractButton *>(inner) || qobject_cast<QLineEdit *>(inner)) {
                    QVERIFY2(shownOnItsPage(inner) && inner->isEnabled(), qPrintable(inner->objectName()));
                    // Counts the buttons, radio buttons included, and the line edits.
                    ++controls;
                }
        }
    // Without a fixed total the loop would also pass if the controls were not found at all. Adding
    // or removing a button or box changes this number.
    QCOMPARE(controls, 25);
    // Neither choice of a search is made yet. A search started in this state looks for a part of
    // the text, as the button test shows; setUp() later chooses the exact search.
    for (QRadioButton *choice : tabs->findChildren<QRadioButton *>())
        QVERIFY2(!choice->isChecked(), qPrintable(choice->objectName()));

    // The pages come once.
    const int changes = tabChanges.count();
    pages.build(frame.tabs(), commands);
    QCOMPARE(tabs->count(), 19);
    QCOMPARE(tabChanges.count(), changes);
    // Neither building nor asking to build again may set off a command.
    QVERIFY(commands.asked.isEmpty());
}

void TestForm::objectNameKept()
{
    QMainWindow window;
    // Must be set before setup(), which gives the name "MainWindow" to a window without one, as
    // builtState() shows, and leaves this one alone.
    window.setObjectName("Custom");
    MainWindowFrame frame;
    frame.setup(&window);
    TablePages pages;
    RecordedCommands commands;
    // The optional third argument makes the tables in place of the default, which lets a caller
    // use a class of its own. The page is handed over as the parent and so owns the table.
    pages.build(frame.tabs(), commands, [](QWidget *page, doc::DocTable table) {
        auto *t = new WTableWidget(page, table);
        // A mark that a table made elsewhere would lack; it is looked up again below on one of the
        // tables.
        t->setProperty("made", true);
        return t;
    });
    QCOMPARE(window.objectName(), QStringLiteral("Custom"));
    QVERIFY(pages.table(doc::DocTable::Routes)->property("made").toBool());
}

namespace {

// Says every text of the form in a language of its own.
class MarkingTranslator : public QTranslator
{
public:
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        // Texts of other contexts get a null string, which tells Qt that there is no translation,
        // so Qt's own texts stay as they are.
        return qstrcmp(context, "MainWindow") == 0 ? QStringLiteral("[xx] ") + QString::fromUtf8(source) : QString();
    }
    // A translator with no file loaded counts as empty by default. This one makes its texts
    // itself, so it has to deny that to be accepted as a real one when installed.
    bool isEmpty() const override { return false; }
};

// The window's title and every text of its frame: actions, menus, tool bar.
QStringList frameTexts(QMainWindow &window, const MainWindowFrame &frame)
{
    // The window title comes first, and the test relies on that when it looks at first().
    QStringList texts{window.windowTitle(), frame.toolBar()->windowTitle()};
    for (const MenuRow &row : menuRows())
        texts << frame.menu(row.menu)->title();
    // An entry reads "name:text|iconText|toolTip". Where no icon text or tool tip was set, Qt
    // derives it from the text, which is why the device status shows the same words three times.
    for (QAction *a : window.findChildren<QAction *>(QString(), Qt::FindDirectChildrenOnly))
        texts << a->objectName() + QLatin1Char(':') + a->text() + QLatin1Char('|') + a->iconText() + QLatin1Char('|')
                + a->toolTip();
    return texts;
}

} // namespace

// A frame built while a language is in may keep the form's own texts, as a
// window shows them that built its frame before its language came in.
void TestForm::frameTextsWhateverTheTranslators()
{
    // Built before any translator is in, so its texts are the form's own and serve as the
    // yardstick.
    QMainWindow plain;
    MainWindowFrame plainFrame;
    plainFrame.setup(&plain);
    const QStringList own = frameTexts(plain, plainFrame);
    // Makes sure that the list really holds the actions; comparing two empty lists would prove
    // nothing.
    QVERIFY(own.contains(QStringLiteral("actionPeriodicReport:Periodical Report|Periodical Report|PeriodReport")));

    MarkingTranslator marking;
    // Both windows below are built while this translator is installed, and it is removed before
    // their texts are read. What is compared is therefore what setup() left in the widgets.
    QCoreApplication::installTranslator(&marking);
    QMainWindow source;
    MainWindowFrame sourceFrame;
    // Source asks for the form's own texts whatever translator is installed. The call without this
    // argument, further down, takes the translated ones.
    sourceFrame.setup(&source, MainWindowFrame::FrameTexts::Source);
    QMainWindow translated;
    MainWindowFrame translatedFrame;
    translatedFrame.setup(&translated);
    QCoreApplication::removeTranslator(&marking);

    // The whole list must be equal, so a single text that slipped through the translator is enough
    // to fail.
    QCOMPARE(frameTexts(source, sourceFrame), own);
    const QStringList marked = frameTexts(translated, translatedFrame);
    QCOMPARE(marked.first(), QStringLiteral("[xx] MainWindow"));
    QVERIFY(marked.contains(QStringLiteral("[xx] Options")));
    // All three parts carry the mark, so text and tool tip are translated each on its own.
    QVERIFY(marked.contains(
        QStringLiteral("actionPeriodicReport:[xx] Periodical Report|[xx] Periodical Report|[xx] PeriodReport")));
    // The texts the form keeps untranslated stay so either way.
    QVERIFY(
        marked.contains(QStringLiteral("actionDeviceStatus:Get Device Status|Get Device Status|Get Device Status")));
}

// Each button of a page's strip asks for its command with what its boxes
// hold, as typed; the buyers' "Program", which the form has, asks for none.
void TestForm::pageButtonsHandOnWhatWasTyped_data()
{
    QTest::addColumn<QStringList>("typed"); // "line edit=text" or a radio button to check
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("asked");
    QTest::newRow("articles: read range") << QStringList{"lineArticleBeg=3", "lineArticleEnd=9"}
                                          << "buttonReadSelArticles" << QStringList{"readArticleRange"};
    QTest::newRow("articles: program range")
        << QStringList() << "buttonProgSelArticles" << QStringList{"programArticleRange"};
    // The blanks on both sides of the number must reach the command; trimming is not the page's
    // business.
    QTest::newRow("articles: exact barcode")
        << QStringList{"lineArticleBarcode= 3800 ", "radioButton_Exact"} << "pushSearchArticleBarcode"
        << QStringList{"searchArticles: 3800 :exact"};
    QTest::newRow("articles: barcode part")
        << QStringList{"lineArticleBarcode=38", "radioButton_Contains"} << "pushSearchArticleBarcode"
        << QStringList{"searchArticles:38:containing"};
    // With neither radio button checked the search is not exact, the same result as with
    // "Contains" chosen.
    QTest::newRow("articles: no choice made") << QStringList{"lineArticleBarcode=38"} << "pushSearchArticleBarcode"
                                              << QStringList{"searchArticles:38:containing"};
    QTest::newRow("articles: check barcodes") << QStringList() << "pushCheckBarcodes" << QStringList{"checkBarcodes"};
    QTest::newRow("operators: reset passwords")
        << QStringList() << "buttonResetPasswords" << QStringList{"resetPasswords"};
    QTest::newRow("buyers: read") << QStringList{"lineBuyer= 123456789"} << "buttonReadSelBuyer"
                                  << QStringList{"readBuyer: 123456789"};
    // An empty list is the expected result: the button can be pressed, but no command may come of
    // it.
    QTest::newRow("buyers: program reaches nothing")
        << QStringList{"lineBuyer=123456789"} << "buttonProgSelBuyer" << QStringList();
    QTest::newRow("currencies: read range") << QStringList{"lineCurrencyBeg=1", "lineCurrencyEnd=5"}
                                            << "buttonReadCurrency" << QStringList{"readCurrencyRange"};
    QTest::newRow("currencies: program range")
        << QStringList() << "buttonProgCurrency" << QStringList{"programCurrencyRange"};
    QTest::newRow("currencies: exact name") << QStringList{"lineCurrencyName=EUR", "radioButtonCurrency_Exact"}
                                            << "pushSearchCurrency" << QStringList{"searchCurrencies:EUR:exact"};
    QTest::newRow("currencies: name part") << QStringList{"lineCurrencyName=E", "radioButtonCurrency_Contains"}
                                           << "pushSearchCurrency" << QStringList{"searchCurrencies:E:containing"};
    QTest::newRow("stations: read range") << QStringList{"lineStationBeg=10", "lineStationEnd=20"}
                                          << "buttonReadSelStations" << QStringList{"readStationRange"};
    QTest::newRow("stations: read all") << QStringList() << "buttonReadAllStations" << QStringList{"readAllStations"};
}

void TestForm::pageButtonsHandOnWhatWasTyped()
{
    QFETCH(QStringList, typed);
    QFETCH(QString, button);
    QFETCH(QStringList, asked);
    QMainWindow window;
    MainWindowFrame frame;
    // The frame has to be set up first, since the pages are built into its tab widget.
    frame.setup(&window);
    TablePages pages;
    RecordedCommands commands;
    pages.build(frame.tabs(), commands);
    QTabWidget *tabs = frame.tabs();
    for (const QString &entry : typed) {
        // The first "=" splits an entry: "lineArticleBarcode= 3800 " has it at 18, so the first 18
        // characters name the box and " 3800 " is the text. Without one, the result is negative
        // and the entry names a radio button.
        const int at = entry.indexOf(QLatin1Char('='));
        if (at < 0) {
            QRadioButton *choice = tabs->findChild<QRadioButton *>(entry);
            QVERIFY2(choice, qPrintable(entry));
            choice->setChecked(true);
            continue;
        }
        QLineEdit *edit = tabs->findChild<QLineEdit *>(entry.left(at));
        // Checked before use, so a misspelt name in a row ends in a message with that entry and
        // not in a crash.
        QVERIFY2(edit, qPrintable(entry));
        edit->setText(entry.mid(at + 1));
    }
    QPushButton *pushed = tabs->findChild<QPushButton *>(button);
    QVERIFY(pushed);
    // Works on a window that is not shown, and the command has been recorded by the time click()
    // returns. A disabled button would do nothing.
    pushed->click();
    // Exact equality also shows that no other page's button is tied to the same command.
    QCOMPARE(commands.asked, asked);
    // The ranges reach the table commands as typed.
    QCOMPARE(pages.range(doc::DocTable::Articles)->rangeBegin(), typed.contains("lineArticleBeg=3") ? "3" : "");
    QCOMPARE(pages.range(doc::DocTable::Stations)->rangeEnd(), typed.contains("lineStationEnd=20") ? "20" : "");
}

// A new document's page controls: the exact search chosen, the range's
// "Program Range" and the buyers' "Program" out of sight, the passwords'
// reset and the barcode check as the country and model say; the run-time
// texts over the form's own.
void TestForm::pageControlsFollowTheRules()
{
    QMainWindow window;
    MainWindowFrame frame;
    frame.setup(&window);
    TablePages pages;
    RecordedCommands commands;
    pages.build(frame.tabs(), commands);
    QTabWidget *tabs = frame.tabs();
    // The second round works on the same pages with the values turned round, so setUp() must be
    // able to show again what it hid, not just hide.
    for (const bool shown : {true, false}) {
        PageRules rules;
        // The two rules get opposite values, so a control that follows the wrong one is found out
        // in either round.
        rules.operatorPasswords = shown;
        rules.checkBarcodes = !shown;
        for (int t = 0; t < doc::DocTableCount; ++t)
            pages.page(doc::tableAt(t))->setUp(rules);
        // After building, no choice is checked; setUp() makes the exact one, in both searches.
        QVERIFY(child<QRadioButton>(tabs, "radioButton_Exact")->isChecked());
        QVERIFY(child<QRadioButton>(tabs, "radioButtonCurrency_Exact")->isChecked());
        // Hidden in both rounds, so these three do not depend on the two rules varied here.
        for (const char *hidden : {"buttonProgSelArticles", "buttonProgSelBuyer", "buttonProgCurrency"})
            QVERIFY2(!shownOnItsPage(child<QPushButton>(tabs, hidden)), hidden);
        QCOMPARE(shownOnItsPage(child<QFrame>(tabs, "frameOperatorsPasswords")), shown);
        // The button lies within what the rule hides, and shownOnItsPage() sees a hidden parent as
        // well, so frame and button go together.
        QCOMPARE(shownOnItsPage(child<QPushButton>(tabs, "buttonResetPasswords")), shown);
        QCOMPARE(shownOnItsPage(child<QPushButton>(tabs, "pushCheckBarcodes")), !shown);
        QVERIFY(shownOnItsPage(child<QPushButton>(tabs, "buttonReadAllStations")));
    }
    // A context with nothing but the country set, that is, without a selected model.
    CaptionContext costaRica;
    costaRica.country = Country::CostaRica;
    for (int t = 0; t < doc::DocTableCount; ++t)
        pages.page(doc::tableAt(t))->retranslate(costaRica);
    // The title now follows the country, in agreement with buyersTaxNumberTitle() in the caption
    // test. Before retranslate() it was the form's fixed "BULSTAT".
    QCOMPARE(child<QGroupBox>(tabs, "groupBox_BuyersTin")->title(), QStringLiteral("CED"));
    QCOMPARE(child<QPushButton>(tabs, "buttonReadSelStations")->text(), QStringLiteral("Read Stations in Range"));
    QCOMPARE(child<QPushButton>(tabs, "pushCheckBarcodes")->toolTip(),
             QStringLiteral("Check Barcodes for Duplicate Entries."));
    // The form's own texts again.
    pages.setFormTexts();
    // setFormTexts() takes no context, so the title goes back to the form's own although Costa
    // Rica was shown last.
    QCOMPARE(child<QGroupBox>(tabs, "groupBox_BuyersTin")->title(), QStringLiteral("BULSTAT"));
    QCOMPARE(child<QPushButton>(tabs, "buttonReadSelStations")->text(), QStringLiteral("Read Range"));
}

// A drawn picture is made in a size only when asked for; what any size and
// mode shows is what an icon holding every drawn size shows.
void TestForm::drawnIconsShowEveryDrawnSize_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("state");
    QTest::newRow("16 normal") << QSize(16, 16) << int(QIcon::Normal) << int(QIcon::Off);
    // 20 lies between the drawn sizes 16 and 22, so one of them has to be chosen and fitted.
    QTest::newRow("20 between sizes") << QSize(20, 20) << int(QIcon::Normal) << int(QIcon::Off);
    // The box holds 512 pixels, between 22 x 22 with 484 and 24 x 24 with 576, yet is only 16
    // high. Choosing a size and fitting it into the box are therefore separate steps, and both
    // must agree with Qt's.
    QTest::newRow("32 x 16 by area") << QSize(32, 16) << int(QIcon::Normal) << int(QIcon::Off);
    // The largest drawn size is 64, and an icon does not enlarge its pictures, so less than the
    // size asked for comes back.
    QTest::newRow("100 beyond the largest") << QSize(100, 100) << int(QIcon::Normal) << int(QIcon::Off);
    // Pictures are added for the state Off alone, so On has to fall back to them.
    QTest::newRow("24 on") << QSize(24, 24) << int(QIcon::Normal) << int(QIcon::On);
    QTest::newRow("32 active") << QSize(32, 32) << int(QIcon::Active) << int(QIcon::Off);
    QTest::newRow("22 disabled, made by the style") << QSize(22, 22) << int(QIcon::Disabled) << int(QIcon::Off);
}

void TestForm::drawnIconsShowEveryDrawnSize()
{
    QFETCH(QSize, size);
    QFETCH(int, mode);
    QFETCH(int, state);
    // The program names the PNG, and programIcon() shows the drawing of the same base name
    // instead; the comparison icon is made from that drawing directly.
    const QString picture = QStringLiteral(":/images/images/prog1.png");
    QSvgRenderer drawing(QStringLiteral(":/icons/prog1.svg"));
    // A drawing that failed to load would leave the images below transparent, and the comparison
    // would no longer say anything.
    QVERIFY(drawing.isValid());
    QIcon whole;
    // These must be the sizes programIcon() offers, in the same order, since availableSizes() is
    // compared as a list.
    for (int side : {16, 22, 24, 32, 48, 64}) {
        QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds undefined memory; without the fill, the parts the drawing leaves free
        // would differ at random.
        image.fill(Qt::transparent);
        QPainter painter(&image);
        drawing.render(&painter, QRectF(0, 0, side, side));
        // The painter has to let go of the image before it is turned into a pixmap.
        painter.end();
        whole.addPixmap(QPixmap::fromImage(image));
    }
    const QIcon icon = programIcon(picture);
    const auto m = QIcon::Mode(mode);
    const auto st = QIcon::State(state);
    QCOMPARE(icon.actualSize(size, m, st), whole.actualSize(size, m, st));
    // Pixmaps cannot be compared directly, images can, pixel by pixel.
    QCOMPARE(icon.pixmap(size, m, st).toImage(), whole.pixmap(size, m, st).toImage());
    QCOMPARE(icon.availableSizes(), whole.availableSizes());
    // The same picture is one icon wherever it is shown.
    QCOMPARE(programIcon(picture).cacheKey(), icon.cacheKey());
}

void TestForm::greyedDisabledPicture()
{
    // Save has a disabled picture without a drawing: the drawing greyed.
    const QIcon icon =
        programIcon(QStringLiteral(":/images/images/filesave.png"), QStringLiteral(":/images/images/filesave-dis.png"));
    const QImage normal = icon.pixmap(QSize(32, 32)).toImage();
    const QImage off = icon.pixmap(QSize(32, 32), QIcon::Disabled, QIcon::Off).toImage();
    // The disabled look does not depend on the state: On and Off give the same image.
    QCOMPARE(icon.pixmap(QSize(32, 32), QIcon::Disabled, QIcon::On).toImage(), off);
    // Rules out that the normal picture is simply passed on, which the grey test alone would let
    // through for a colourless drawing.
    QVERIFY(off != normal);
    const QImage grey = off.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < grey.height(); ++y)
        for (int x = 0; x < grey.width(); ++x) {
            const QRgb p = grey.pixel(x, y);
            // Equal red, green and blue make a grey of any brightness; the transparency may vary.
            QVERIFY(qRed(p) == qGreen(p) && qGreen(p) == qBlue(p));
        }
    // The greyed picture is offered in all six drawn sizes, for the state On too, though it was
    // looked at in just one of them.
    QCOMPARE(icon.availableSizes(QIcon::Disabled, QIcon::On).size(), 6);
}

// Read by the format their names end in, the program's pictures are what
// QPixmap reads from them by their contents, once each.
void TestForm::picturesReadAsQPixmapReadsThem()
{
    int pictures = 0;
    // Lists the files directly in that resource folder, without going into subfolders, so a
    // picture added there is tested without a change here.
    for (QDirIterator it(QStringLiteral(":/images/images"), QDir::Files); it.hasNext();) {
        const QString name = it.next();
        const QPixmap read = programPixmap(name);
        // Tested first, as two unreadable pictures would be equal to each other.
        QVERIFY2(!read.isNull(), qPrintable(name));
        QCOMPARE(read.toImage(), QPixmap(name).toImage());
        // The second call must return the pixmap already read, recognisable by its key, and not
        // read the file again.
        QCOMPARE(programPixmap(name).cacheKey(), read.cacheKey());
        ++pictures;
    }
    // Guards against a folder that is missing or nearly empty, for which the loop would pass
    // without checking much.
    QVERIFY(pictures > 20);
}

// A drawing's file given to a button as an icon by the program shows what
// Qt's SVG icon engine shows of it: in every size (the fractional screen
// scales ask for sizes no tool bar does), in a box not square, in every mode.
void TestForm::drawingsShowAsQtsSvgIcons_data()
{
    QTest::addColumn<QString>("drawing");
    QTest::addColumn<QSize>("size");
    // Three drawings in five sizes give 15 rows, with names such as "reload 32x16". The sixteenth
    // row below is for a file that does not exist.
    for (const char *name : {"reload", "exit", "doneandnext"})
        for (const QSize size : {QSize(16, 16), QSize(20, 20), QSize(24, 24), QSize(32, 32), QSize(32, 16)})
            QTest::addRow("%s %dx%d", name, size.width(), size.height())
                << QStringLiteral(":/icons/%1.svg").arg(QLatin1String(name)) << size;
    // Even then the result must be what Qt gives for such a file, and there must be no crash.
    QTest::newRow("no such drawing") << QStringLiteral(":/icons/none.svg") << QSize(16, 16);
}

void TestForm::drawingsShowAsQtsSvgIcons()
{
    QFETCH(QString, drawing);
    QFETCH(QSize, size);
    QIcon qts;
    // Qt chooses its SVG engine by the file's ending. Only Normal and Off are given, so the other
    // modes and states show what the engine derives from them.
    qts.addFile(drawing, QSize(), QIcon::Normal, QIcon::Off);
    const QIcon ours = drawingIcon(drawing);
    // Larger sizes first: a size drawn before must not stand in for another.
    for (const QSize asked : {size * 2, size})
        for (QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected})
            for (QIcon::State state : {QIcon::Off, QIcon::On}) {
                // Two sizes, four modes and two states make 16 comparisons a row; for 16 x 16 the
                // icon is asked for 32 x 32 first. The same icon object answers all of them, so
                // what it keeps from one request is put to the test by the next.
                QCOMPARE(ours.actualSize(asked, mode, state), qts.actualSize(asked, mode, state));
                QCOMPARE(ours.pixmap(asked, mode, state).toImage(), qts.pixmap(asked, mode, state).toImage());
            }
}

// Makes a full QApplication, which the widgets and pixmaps here need, unlike the caption test.
QTEST_MAIN(TestForm)
#include "tst_form.moc"
