// The main window built offscreen: menus, tool bar and tabs, texts after a
// change of language, closing, change of country, style and the
// application object's guard.
#include "app/device/ui/settingsdialog.h"
#include "app/device/viewrules.h"
#include "app/documenthooks.h"
#include "app/firmstyle.h"
#include "app/mainwindow.h"
#include "app/myapplication.h"
#include "app/secretstore.h"
#include "app/shellrules.h"
#include "app/shellstate.h"
#include "app/windowloop.h"
#include "catalogue/countries.h"
#include "catalogue/deviceslot.h"
#include "document/cells.h"
#include "document/wtablewidget.h"
#include "forms/icons.h"
#include "link/dailylog.h"
#include "link/linkstate.h"
#include "link/prompts.h"
#include "testsupport/fetchcountry.h"
#include "testsupport/memorysecretstore.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QSettings>
#include <QStandardPaths>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>
#include <QWidgetAction>
#include <stdexcept>
#include <vector>

namespace {

// Takes the place of the message boxes, which would wait for a user. It keeps the text of each one
// and answers at once, from the list a test has set.
class Answers : public Prompts
{
public:
    // Taken from the front, one for each question. Once the list is empty the question's own
    // default button is the answer, so a test that forgets one does not hang.
    QList<Button> answers;
    QStringList questions;
    QStringList criticals;
    QList<QUrl> opened;
    Button question(const QString &, const QString &text, Buttons, Button def) override
    {
        questions << text;
        return answers.isEmpty() ? def : answers.takeFirst();
    }
    Button critical(const QString &, const QString &text, Buttons, Button) override
    {
        criticals << text;
        return Ok;
    }
    QStringList informations;
    Button information(const QString &, const QString &text, Buttons, Button) override
    {
        informations << text;
        return Ok;
    }
    // Notes the address and reports success; nothing is opened on the machine that runs the test.
    bool openUrl(const QUrl &url) override
    {
        opened << url;
        return true;
    }
};

// Stands for the document behind the window: it counts closings and saves and notes the custom
// actions, so tests can tell what the window asked of it.
class CountingDocument : public DocumentHooks
{
public:
    int closed = 0;
    // A save fails unless a test sets this, so a window that closes after "yes" does so because
    // the test allowed the save.
    bool saveResult = false;
    int saves = 0;
    QStringList customActions;
    void closeDocumentDatabase() override { ++closed; }
    bool saveDocument(MainWindow &) override
    {
        ++saves;
        return saveResult;
    }
    void setCustomAction(WTableWidget *table, int action, const QString &text) override
    {
        // Written as table, action number and text, for example "tableArticles:1:Delete Selected
        // PLU Codes", so one string comparison covers all three.
        customActions << table->objectName() + QLatin1Char(':') + QString::number(action) + QLatin1Char(':') + text;
    }
};

// An event handler that breaks on purpose: kind 0 throws a std::exception, any other kind an int,
// the two cases the application object has to catch separately.
class Thrower : public QObject
{
public:
    int kind = 0;
    bool event(QEvent *e) override
    {
        // Other events take the normal way, so the same object also shows that ordinary delivery
        // still works.
        if (e->type() == QEvent::User) {
            if (kind == 0)
                throw std::runtime_error("broken handler");
            throw 42;
        }
        return QObject::event(e);
    }
};

// Turns a menu or tool bar into a list of short names that can be compared in one step: "-" for a
// separator, "widget" for an embedded widget or an action without a name.
QStringList entries(const QList<QAction *> &actions)
{
    QStringList out;
    for (QAction *a : actions) {
        if (a->isSeparator())
            out << QStringLiteral("-");
        else if (qobject_cast<QWidgetAction *>(a) || a->objectName().isEmpty())
            out << QStringLiteral("widget");
        else
            out << a->objectName().mid(6);
    }
    return out;
}

// Joins all log files of the folder in name order, so a test need not know what the day's file is
// called. A folder without logs gives an empty text, on which contains() fails.
QString logText(const QString &folder)
{
    QString all;
    for (const QString &name : QDir(folder).entryList({"*.log"}, QDir::Files)) {
        QFile f(QDir(folder).filePath(name));
        f.open(QIODevice::ReadOnly);
        all += QString::fromUtf8(f.readAll());
    }
    return all;
}

} // namespace

class TestMainWindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void menusAndToolBarInOrder();
    void fewModelsGetSlotButtons();
    void tabsAfterStart();
    void titleAndStartLines();
    void everyTextFromTheCatalogue();
    void languageFallsBackToEnglish_data();
    void languageFallsBackToEnglish();
    void missingCatalogueIsLogged();
    void tabsTranslatedAndWhole_data();
    void tabsTranslatedAndWhole();
    void toolkitTextsInEveryLanguage();
    void menuAcceleratorsUnique();
    void closeAsksToQuit();
    void closeOffersToSaveChangedDocument_data();
    void closeOffersToSaveChangedDocument();
    void changeOfCountryWaitsForTheClose();
    void sameChoiceChangesNothing();
    void noSlotsEndsQuietly();
    void firmStyleSheets();
    void logFolderOpensOrComplains();
    void notifySwallowsExceptions();
    void loopRestartsAfterChangeOfCountry();
    void loopEndsAtExpressExit();
    void kazakhstanReadsCatalogueSettings();
    void viewsFollowCountryAndModel_data();
    void viewsFollowCountryAndModel();
    void cancelledSettingsDisableTheDocument();
    void picturesTellApart();
    void settingsActionsOpenTheirDialogs();
    void polishViewerFromTheMenu();

private:
    MainWindow *startedWindow();

    QTemporaryDir m_dir;
    ShellState m_shell;
    // The program holds a pointer to this object while a test runs, so it must stay in place;
    // init() assigns a fresh value to it rather than making a new one. The same goes for
    // m_document.
    Answers m_answers;
    CountingDocument m_document;
    QString m_logs;
    // One entry for each time the connection settings are asked for: the device's name, then
    // "/start" in start mode, then "/window" if the dialog has a parent.
    QStringList m_settingsNames;
    bool m_acceptSettings = true;
};

void TestMainWindow::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Must come before the first QSettings object. The organisation and application names are
    // already set in main(), and with this folder they decide the file used.
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_dir.filePath("settings"));
    m_logs = m_dir.filePath("logs");
    QDir().mkpath(m_logs);
}

// Prepares all that a window reads while it is being built, so it has to be complete before
// startedWindow() is called. A test that needs another country or language changes it after this
// and before the window.
void TestMainWindow::init()
{
    QSettings s;
    // Drops what the test before has stored, such as DontAskMe or another country's language. The
    // log folder goes with it and has to be written again below.
    s.clear();
    s.setValue("LogFolder", m_logs);
    // Bulgaria's own default is language 1, so English has to be stored for the tests that compare
    // English captions.
    s.setValue("Bulgaria/LangIndex", 0);
    s.sync();
    // logText() reads whatever lies in the folder, so lines of an earlier test would make
    // contains() true and spoil the counts.
    for (const QString &f : QDir(m_logs).entryList(QDir::Files))
        QFile::remove(QDir(m_logs).filePath(f));
    m_answers = Answers();
    m_document = CountingDocument();
    setPrompts(&m_answers);
    m_shell.setDocumentHooks(&m_document);
    m_shell.setCurrentFirm(0);
    m_shell.setCurrentCountry(Country::Bulgaria);
    m_shell.setCurrentDeviceSlot(0);
    m_shell.deviceSlots().clear();
    // Earlier tests may leave these set: the change of country asks for a restart, and a start
    // without models sets express exit.
    m_shell.setRestartApplication(false);
    m_shell.setExpressExit(false);
    m_shell.setTranslationBase(QStringLiteral(":translation/Ledvar"));
    // The port list of the connection settings finds no port of this machine.
    QDir().mkpath(m_dir.filePath("dev"));
    setDeviceRoot(m_dir.filePath("dev"));
    // The connection settings are accepted as they stand, unshown.
    m_shell.setConnectionSettingsRunner([this](SettingsDialog &d) {
        // At the start this gives just "/start", with no device name and no parent. Later, from an
        // open window, it is the model's name with "/window".
        m_settingsNames << d.session.deviceName + (d.session.startMode ? "/start" : "") + (d.parent() ? "/window" : "");
        return m_acceptSettings;
    });
    m_settingsNames.clear();
    m_acceptSettings = true;
}

void TestMainWindow::cleanup()
{
    // Windows left open close without questions.
    m_shell.setExpressExit(true);
    // Deleting one window may take another with it. The QPointer is then null, and deleting null
    // does nothing, where a plain pointer would be deleted twice.
    QList<QPointer<MainWindow>> windows;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *mw = qobject_cast<MainWindow *>(w))
            windows << mw;
    for (const QPointer<MainWindow> &w : windows)
        delete w.data();
    m_shell.setExpressExit(false);
    m_shell.deviceSlots().clear();
    // The hooks come out after the windows are gone, since a closing window may still use them.
    setPrompts(nullptr);
    m_shell.setDocumentHooks(nullptr);
    m_shell.setConnectionSettingsRunner(nullptr);
    setDeviceRoot(QString());
    // Style sheet, language and default locale belong to the whole application and would colour or
    // translate the next test's widgets.
    qApp->setStyleSheet(QString());
    m_shell.setLanguageIndex(0);
    QLocale::setDefault(QLocale::system());
}

// The window is made on the heap with no owner. A test may just leave it, as cleanup() finds and
// deletes it among the top-level widgets.
MainWindow *TestMainWindow::startedWindow()
{
    auto *w = new MainWindow(m_shell);
    QCoreApplication::processEvents(); // the deferred start of the first document
    return w;
}

void TestMainWindow::menusAndToolBarInOrder()
{
    // The form's entries, less those that Bulgaria's rules take away.
    MainWindow *w = startedWindow();
    QStringList bar;
    // Compares object names instead of titles, so this check does not depend on the language.
    for (QAction *a : w->frame().menuBar()->actions())
        bar << a->menu()->objectName();
    QCOMPARE(bar, (QStringList{"menuFile", "menuDocument", "menuReports", "menuOther", "menuSettings", "menuHelp"}));
    QCOMPARE(entries(w->frame().menu(WindowMenu::File)->actions()),
             (QStringList{"New", "Open", "Save", "SaveAs", "-", "Import", "Export", "Import_Buyers", "Export_Buyers",
                          "-", "Exit"}));
    QCOMPARE(entries(w->frame().menu(WindowMenu::Document)->actions()),
             (QStringList{"NewRow", "-", "ReadSel", "ProgSel", "-", "ReadTbl", "ProgTbl", "-", "ReadAll", "ProgAll",
                          "-", "DelSel"}));
    // Separators count as entries here. The ones at the end and side by side belong to the
    // expected list, so a rule that adds or takes away an entry shows up.
    QCOMPARE(entries(w->frame().menu(WindowMenu::Reports)->actions()),
             (QStringList{"DailyReport", "-", "DeptsReport", "ArticlesReport", "OpersReport", "-", "FmReports", "-",
                          "EjtFreeLines", "-"}));
    QCOMPARE(entries(w->frame().menu(WindowMenu::Other)->actions()),
             (QStringList{"DeviceStatus",
                          "PrintDiagInfo",
                          "PrintCurrentTaxRates",
                          "Get_Day_Info",
                          "Get_Firmware_Info",
                          "EuroAdoption",
                          "-",
                          "GetDateTime",
                          "-",
                          "Gprs_Settings",
                          "Barcode_Scanner_Settings",
                          "-",
                          "SpecialQrCode",
                          "-",
                          "LoadImage",
                          "LoadImageDisplay",
                          "-",
                          "EjtRead2",
                          "FmRead",
                          "-",
                          "TestCmd",
                          "KTest_Commands",
                          "-",
                          "-",
                          "Change_Sd_Card",
                          "Change_Outer_Display",
                          "Send_Manual_Transfer",
                          "Verify_Device_s_Firmware"}));
    QCOMPARE(entries(w->frame().menu(WindowMenu::Settings)->actions()), (QStringList{"CountrySettings", "-"}));
    QVERIFY(w->frame().action(MenuAction::CountrySettings)->isEnabled());
    QCOMPARE(entries(w->frame().menu(WindowMenu::Help)->actions()), (QStringList{"Show_Log_File", "About"}));

    // Bulgaria of the maker's edition has more than five models: the model
    // list follows the form's entries, then the constructor's separator.
    QVERIFY(m_shell.deviceSlots().size() > 5);
    QCOMPARE(entries(w->frame().toolBar()->actions()),
             (QStringList{"New", "Open", "Save", "-", "ReadTbl", "ProgTbl", "-", "ReadAll", "ProgAll", "-", "NewRow",
                          "DelSel", "-", "DeviceStatus", "-", "widget", "-"}));
    QCOMPARE(w->slotBar().modelCombo()->count(), m_shell.deviceSlots().size());
    // As many visible lines as models, so the open list shows them all without scrolling.
    QCOMPARE(w->slotBar().modelCombo()->maxVisibleItems(), m_shell.deviceSlots().size());
    QVERIFY(!w->frame().toolBar()->isMovable());
    QCOMPARE(w->frame().action(MenuAction::Exit)->shortcut(), QKeySequence("Ctrl+X"));
    QCOMPARE(w->frame().action(MenuAction::About)->shortcut(), QKeySequence());
    // The form's own untranslated texts.
    QCOMPARE(w->frame().action(MenuAction::Geolocation)->toolTip(), QStringLiteral("Geographic Location"));
    QCOMPARE(w->frame().action(MenuAction::RestartWithAdminRights)->text(),
             QStringLiteral("Restart Application With Admin Rights"));
}

void TestMainWindow::fewModelsGetSlotButtons()
{
    m_shell.setCurrentCountry(Country::Albania); // Albania: one model of the maker's edition
    // Emptied first, so that the last check proves the start has set it and not an earlier window.
    m_shell.setDetectedChecksumKind(std::nullopt);
    MainWindow *w = startedWindow();
    QCOMPARE(m_shell.deviceSlots().size(), 1);
    QStringList bar = entries(w->frame().toolBar()->actions());
    // The first fifteen entries are the fixed ones up to the separator after DeviceStatus, as
    // listed in the test above. What follows is the slot's button and the closing separator.
    QCOMPARE(bar.mid(15), (QStringList{"widget", "-"}));
    auto *button = m_shell.deviceSlots().first().toolButton;
    QVERIFY(button);
    QCOMPARE(button->text(), QStringLiteral("Dravo M"));
    QCOMPARE(button->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    // With buttons in use the model list is put nowhere, so it has no parent.
    QVERIFY(!w->slotBar().modelCombo()->parent());
    QCOMPARE(m_shell.deviceSlots().first().baudIndex, 11);
    QCOMPARE(m_shell.deviceSlots().first().xlsFileName, QStringLiteral("Dravo M2.xls"));
    QCOMPARE(m_shell.detectedChecksumKind(), std::optional(ChecksumKind::ByteSum));
}

void TestMainWindow::tabsAfterStart()
{
    MainWindow *w = startedWindow();
    QCOMPARE(w->frame().tabs()->count(), 9);
    // The page exists though it has no tab; both the tab widget and tabOf() then answer -1.
    QCOMPARE(w->frame().tabs()->indexOf(w->pages().page(doc::DocTable::GprsParameters)), -1);
    QCOMPARE(w->pages().tabOf(doc::tableAt(18)), -1);
    // Tables are found through tabOf() because tables without a tab are skipped in the row, so a
    // table's number is not its tab's index.
    QCOMPARE(w->frame().tabs()->tabText(w->pages().tabOf(doc::tableAt(2))), QStringLiteral("PLU Codes"));
    QCOMPARE(w->frame().tabs()->tabToolTip(w->pages().tabOf(doc::tableAt(5))), QStringLiteral("Tax Groups"));
    QCOMPARE(w->findChild<QGroupBox *>(QStringLiteral("groupBox_BuyersTin"))->title(), QStringLiteral("BULSTAT"));
    QCOMPARE(w->pages().table(doc::DocTable::Articles)->headerText(2), QStringLiteral("Name Other"));
    QCOMPARE(w->pages().table(doc::DocTable::Payments)->headerText(2), QStringLiteral("Exchange Rate to BGN"));
    QCOMPARE(w->articleCaptionPatterns().size(), 25);
    QVERIFY(w->findChild<QRadioButton *>(QStringLiteral("radioButton_Exact"))->isChecked());
    // isHidden() asks about the widget's own state. isVisible() would also be false for a button
    // that is merely on a tab not in front.
    QVERIFY(w->findChild<QPushButton *>(QStringLiteral("buttonProgSelArticles"))->isHidden());
    QVERIFY(!w->findChild<QPushButton *>(QStringLiteral("pushCheckBarcodes"))->isHidden());
    QVERIFY(m_document.customActions.contains("tableArticles:1:Delete Selected PLU Codes"));
    QVERIFY(w->frame().action(MenuAction::Save)->isEnabled());
}

void TestMainWindow::titleAndStartLines()
{
    // Without a stored language the country's own default counts; the last check of this test
    // expects it.
    QSettings().remove("Bulgaria/LangIndex");
    MainWindow *w = startedWindow();
    QVERIFY(w->windowTitle().startsWith("Quorin Ledvar v 2.3.49 "));
    QVERIFY(w->windowTitle().endsWith(" - Bulgaria"));
    const QString log = logText(m_logs);
    QVERIFY(log.contains(" Starting " + QString(62, '=') + "\n"));
    // The settings are read before the start line is written, so their line stands first in the
    // log.
    QVERIFY(log.indexOf("LoadAppParams") < log.indexOf("Starting"));
    QVERIFY(log.contains("SetProgramTitle:" + w->windowTitle()));
    QCOMPARE(m_shell.languageIndex(), 1); // Bulgaria's default
}

void TestMainWindow::everyTextFromTheCatalogue()
{
    // This catalogue puts "[bg] " before its texts, so a caption without the mark did not come
    // from the catalogue.
    m_shell.setTranslationBase(QStringLiteral(":/testtranslation/Ledvar"));
    MainWindow *w = startedWindow();
    m_shell.setLanguageIndex(1);
    // Setting the index alone changes nothing on screen; retranslate() loads the catalogue for it
    // and sets the texts.
    w->retranslate(false);
    const QString mark = QStringLiteral("[bg] ");
    for (QAction *a : w->frame().menuBar()->actions())
        QVERIFY2(a->menu()->title().startsWith(mark), qPrintable(a->menu()->title()));
    // Direct children are the window's own actions. Those that tables and other inner widgets
    // bring along are not meant here.
    for (QAction *a : w->findChildren<QAction *>(QString(), Qt::FindDirectChildrenOnly)) {
        // Nameless actions are not from the form, and the admin rights entry keeps its English
        // text on purpose of the form, as the first test also expects.
        if (a->objectName().isEmpty() || a == w->frame().action(MenuAction::RestartWithAdminRights))
            continue;
        QVERIFY2(a->text().startsWith(mark), qPrintable(a->objectName() + ": " + a->text()));
    }
    QCOMPARE(w->frame().action(MenuAction::Import)->text(), QStringLiteral("[bg] Import PLU Codes XML / CSV"));
    // The caption under the tool button is a text of its own, with a line break, and differs from
    // the menu's.
    QCOMPARE(w->frame().action(MenuAction::New)->iconText(), QStringLiteral("[bg] New\nDocument"));
    for (int i = 0; i < w->frame().tabs()->count(); ++i)
        QVERIFY(w->frame().tabs()->tabText(i).startsWith(mark));
    // The mark appears twice because this caption is put together from two translated words.
    QCOMPARE(w->pages().table(doc::DocTable::Params)->headerText(2), QStringLiteral("[bg] Alternative [bg] Name"));
    // This column keeps its fixed text in every language, so it carries no mark even here.
    QCOMPARE(w->pages().table(doc::DocTable::Articles)->headerText(2), QStringLiteral("Name Other"));
    QCOMPARE(w->findChild<QPushButton *>(QStringLiteral("buttonResetPasswords"))->toolTip(),
             QStringLiteral("[bg] Might be needed to put on a service jumper"));
    QCOMPARE(QApplication::font().pointSize(), 8);

    // Back to English: the translator is out, the texts are the sources.
    m_shell.setLanguageIndex(0);
    w->retranslate(false);
    QCOMPARE(w->frame().menu(WindowMenu::File)->title(), QStringLiteral("File"));
    QCOMPARE(w->pages().table(doc::DocTable::Params)->headerText(2), QStringLiteral("Alternative Name"));
}

void TestMainWindow::languageFallsBackToEnglish_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("points");
    QTest::newRow("Bulgarian catalogue") << 1 << "Файл" << 8;
    QTest::newRow("Russian catalogue") << 8 << "Файл" << 8;
    QTest::newRow("German catalogue") << 10 << "Datei" << 8;
    // Georgian shows that the two parts are separate: no catalogue, so the texts stay English, yet
    // the font still goes down to 7 points.
    QTest::newRow("Georgian has none") << 4 << "File" << 7;
    // An index no language has is treated as English with the usual font, and no error is raised
    // for it.
    QTest::newRow("unknown index") << 42 << "File" << 8;
}

void TestMainWindow::languageFallsBackToEnglish()
{
    QFETCH(int, language);
    QFETCH(QString, file);
    QFETCH(int, points);
    MainWindow *w = startedWindow();
    m_shell.setLanguageIndex(language);
    w->retranslate(false);
    QCOMPARE(w->frame().menu(WindowMenu::File)->title(), file);
    QCOMPARE(QApplication::font().pointSize(), points);
    // For a language without a catalogue no file is tried at all, so there is no failed load to
    // log. A file that should exist and does not is the next test's case.
    QVERIFY(!logText(m_logs).contains("retranslate failed to load"));
    // A language-only run changes no text.
    m_shell.setLanguageIndex(0);
    // The index is already English, but with true the captions stay in the language of the last
    // full run.
    w->retranslate(true);
    QCOMPARE(w->frame().menu(WindowMenu::File)->title(), file);
}

void TestMainWindow::missingCatalogueIsLogged()
{
    // The file name is made of this base and the language's suffix, here "_bg.qm", so the load is
    // bound to fail.
    m_shell.setTranslationBase(QStringLiteral(":/nowhere/Ledvar"));
    MainWindow *w = startedWindow();
    m_shell.setLanguageIndex(1);
    w->retranslate(false);
    // The line carries the process number before its text, and the full path that was tried.
    QVERIFY(logText(m_logs).contains(": " + QString::number(QCoreApplication::applicationPid())
                                     + " retranslate failed to load: :/nowhere/Ledvar_bg.qm\n"));
    QCOMPARE(w->frame().menu(WindowMenu::File)->title(), QStringLiteral("File"));
}

namespace {

// The nine catalogues' language indexes. One window goes through them all:
// starting a window per language would take longer than the rest together.
const std::pair<const char *, int> catalogueLanguages[] = {{"Bulgarian", 1},  {"Romanian", 2}, {"Armenian", 3},
                                                           {"Macedonian", 5}, {"Polish", 6},   {"Czech", 7},
                                                           {"Russian", 8},    {"Spanish", 9},  {"German", 10}};

// The letter after a single '&', lower case; none for "&&" or no '&'.
QChar accelerator(const QString &text)
{
    // Stops one short of the end, so a '&' that is the last character marks nothing and the read
    // of the next character stays inside the text.
    for (int i = 0; i + 1 < text.size(); ++i) {
        if (text.at(i) != QLatin1Char('&'))
            continue;
        if (text.at(i + 1) == QLatin1Char('&')) {
            // Steps over both characters of a pair; otherwise the second '&' of "Black && White"
            // would be taken as a mark before the space.
            ++i;
            continue;
        }
        return text.at(i + 1).toLower();
    }
    return QChar();
}

// "menu: X in 'A' and 'B'" for each accelerator two entries share.
QStringList sharedAccelerators(const QString &where, const QStringList &texts)
{
    QStringList clashes;
    QMap<QChar, QString> taken;
    for (const QString &text : texts) {
        const QChar key = accelerator(text);
        if (key.isNull())
            continue;
        // The first entry keeps the key and later ones are reported against it, so three entries
        // with one letter give two lines. Case makes no difference, since accelerator() gives
        // small letters.
        if (taken.contains(key))
            clashes << QStringLiteral("%1: %2 in '%3' and '%4'").arg(where, key, taken.value(key), text);
        else
            taken.insert(key, text);
    }
    return clashes;
}

} // namespace

// Started in a language, the tabs carry its captions, each shown whole even
// when the row is wider than the window, and so does every shown column's
// caption of every table (German's "Verbrauchst." of the PLU codes).
void TestMainWindow::tabsTranslatedAndWhole_data()
{
    // The captions are compared from the first tab on, so a row may list just the first few. The
    // month shows whether the locale follows the language as well.
    QTest::addColumn<int>("language");
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<QString>("march");
    QTest::newRow("Bulgarian") << 1 << QStringList{"Системни параметри", "Департаменти", "Артикули", "Оператори"}
                               << "март";
    QTest::newRow("Russian") << 8 << QStringList{"Системные параметры", "Отделы"} << "март";
    QTest::newRow("German") << 10 << QStringList{"Systemparameter", "Warengruppen"} << "März";
}

void TestMainWindow::tabsTranslatedAndWhole()
{
    QFETCH(int, language);
    QFETCH(QStringList, captions);
    QFETCH(QString, march);
    // Stored before the start, so the window is built in this language from the beginning instead
    // of being translated later.
    QSettings().setValue("Bulgaria/LangIndex", language);
    MainWindow *w = startedWindow();
    // Narrower than the row of tabs in these languages, where a tab bar could shorten the captions
    // to make them fit.
    w->resize(640, 480);
    QCOMPARE(w->frame().tabs()->count(), 9);
    for (int i = 0; i < captions.size(); ++i)
        QCOMPARE(w->frame().tabs()->tabText(i), captions.at(i));
    QCOMPARE(w->frame().tabs()->tabText(w->pages().tabOf(doc::tableAt(9))),
             QCoreApplication::translate("MainWindow", "Comment Lines"));
    // The comparison above would also hold if nothing were translated, since both sides would then
    // be English. This one rules that out.
    QVERIFY(w->frame().tabs()->tabText(w->pages().tabOf(doc::tableAt(9))) != QLatin1String("Comment Lines"));
    QTabBar *bar = w->frame().tabs()->tabBar();
    const QFontMetrics metrics(bar->font());
    // The icon shares the tab with the text, so its width counts too. "Greater than" leaves at
    // least one pixel over.
    for (int i = 0; i < bar->count(); ++i)
        QVERIFY2(bar->tabRect(i).width() > metrics.horizontalAdvance(bar->tabText(i)) + bar->iconSize().width(),
                 qPrintable(bar->tabText(i)));
    for (int t = 0; t < doc::DocTableCount; ++t) {
        // Tables that the country does not show have no tab, and the widths of their columns mean
        // nothing to a user.
        if (w->pages().tabOf(doc::tableAt(t)) < 0)
            continue;
        const QHeaderView *header = w->pages().table(doc::tableAt(t))->horizontalHeader();
        const QFontMetrics captions(header->font());
        for (int c = 0; c < header->count(); ++c) {
            const QString caption = header->model()->headerData(c, Qt::Horizontal).toString();
            // A hidden column, one of no width or one without a caption has no text that could be
            // cut.
            if (header->isSectionHidden(c) || header->sectionSize(c) == 0 || caption.isEmpty())
                continue;
            QVERIFY2(header->sectionSize(c) > captions.horizontalAdvance(caption), qPrintable(caption));
        }
    }
    // The date pickers' calendars name the months in the language too.
    QCOMPARE(QLocale().standaloneMonthName(3), march);
}

// Qt's own buttons and the file chooser speak the language too, whether
// Debian ships Qt's catalogue for it or ours carries the texts.
void TestMainWindow::toolkitTextsInEveryLanguage()
{
    MainWindow *w = startedWindow();
    QStringList english;
    for (const auto &[name, index] : catalogueLanguages) {
        m_shell.setLanguageIndex(index);
        w->retranslate(false);
        // Made anew for each language, after retranslate(), because the box fills in its button
        // texts when it is created.
        QMessageBox box(QMessageBox::Question, QStringLiteral("t"), QStringLiteral("q"),
                        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        // "No" is Spanish too.
        for (QAbstractButton *b : box.findChild<QDialogButtonBox *>()->buttons())
            if (b->text().isEmpty() || b->text() == QLatin1String("&Yes") || b->text() == QLatin1String("Cancel"))
                english << QLatin1String(name) + QStringLiteral(": ") + b->text();
        QFileDialog chooser;
        // A native chooser would have no Qt widgets inside, and the labels could not be found.
        chooser.setOption(QFileDialog::DontUseNativeDialog);
        // These are the names Qt gives the labels in its own chooser. QVERIFY stops the test if
        // one is missing, rather than let it pass unchecked.
        for (const char *label : {"lookInLabel", "fileTypeLabel", "fileNameLabel"}) {
            auto *shown = chooser.findChild<QLabel *>(QLatin1String(label));
            QVERIFY(shown);
            if (shown->text().isEmpty() || shown->text() == QLatin1String("Look in:")
                || shown->text() == QLatin1String("Files of type:") || shown->text() == QLatin1String("File &name:"))
                english << QLatin1String(name) + QStringLiteral(": ") + shown->text();
        }
    }
    // All languages go into one list, so a failure names each language and text that is still
    // English.
    QCOMPARE(english, QStringList());
}

// No two entries of one menu, nor two menu titles, share an accelerator,
// in English and in every catalogue.
void TestMainWindow::menuAcceleratorsUnique()
{
    MainWindow *w = startedWindow();
    // Collected once: the menus stay the same objects through all languages and just their texts
    // change.
    const QList<QMenu *> menus = w->findChildren<QMenu *>();
    QVERIFY(menus.size() >= 6);
    QStringList clashes;
    std::vector<std::pair<const char *, int>> languages(std::begin(catalogueLanguages), std::end(catalogueLanguages));
    languages.push_back({"English", 0});
    for (const auto &[name, index] : languages) {
        m_shell.setLanguageIndex(index);
        w->retranslate(false);
        QStringList titles;
        for (QAction *a : w->frame().menuBar()->actions())
            titles << a->text();
        clashes << sharedAccelerators(QLatin1String(name) + QStringLiteral(" menu bar"), titles);
        for (QMenu *menu : menus) {
            // Entries the rules have hidden are not left out, so a clash cannot appear later when
            // another country shows them.
            QStringList texts;
            for (QAction *a : menu->actions())
                if (!a->isSeparator())
                    texts << a->text();
            clashes << sharedAccelerators(QLatin1String(name) + QLatin1Char(' ') + menu->title(), texts);
        }
    }
    QCOMPARE(clashes, QStringList());
    // The check itself sees a clash, and not a doubled '&'.
    QCOMPARE(sharedAccelerators("m", {"&Open", "&Close", "&Other"}), QStringList{"m: o in '&Open' and '&Other'"});
    QCOMPARE(sharedAccelerators("m", {"Black && White", "&Black"}), QStringList());
}

void TestMainWindow::closeAsksToQuit()
{
    // Turns null when the window is deleted, which the last line relies on.
    QPointer<MainWindow> w = startedWindow();
    w->setAttribute(Qt::WA_DeleteOnClose);
    // "No" must leave things as they were: the document is not closed and no closing line is
    // written.
    m_answers.answers = {Prompts::No};
    QVERIFY(!w->close());
    QCOMPARE(m_answers.questions, QStringList{"Do you want to quit application?"});
    QCOMPARE(m_document.closed, 0);
    QVERIFY(!logText(m_logs).contains("Closing"));

    m_answers.answers = {Prompts::Yes};
    QVERIFY(w->close());
    QCOMPARE(m_document.closed, 1);
    QVERIFY(logText(m_logs).contains(" Closing " + QString(63, '=') + "\n"));
    QTest::qWait(0);
    // WA_DeleteOnClose deletes through a posted event, and Qt holds those back until control
    // returns to the event loop. Asking for this kind by name delivers it now.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(w.isNull());
}

void TestMainWindow::closeOffersToSaveChangedDocument_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("saveWorks");
    QTest::addColumn<bool>("closes");
    QTest::addColumn<int>("saves");
    // Cancel and "no" both leave the save untried; what tells them apart is whether the window
    // closes. After "yes" the result of the save decides that.
    QTest::newRow("cancel keeps the window") << int(Prompts::Cancel) << true << false << 0;
    QTest::newRow("yes, saved") << int(Prompts::Yes) << true << true << 1;
    QTest::newRow("yes, save failed") << int(Prompts::Yes) << false << false << 1;
    QTest::newRow("no, discard") << int(Prompts::No) << true << true << 0;
}

void TestMainWindow::closeOffersToSaveChangedDocument()
{
    QFETCH(int, answer);
    QFETCH(bool, saveWorks);
    QFETCH(bool, closes);
    QFETCH(int, saves);
    MainWindow *w = startedWindow();
    // Marks the document as changed, which makes the window ask about saving in place of the plain
    // question to quit.
    w->docIsChanged();
    m_document.saveResult = saveWorks;
    m_answers.answers = {Prompts::Button(answer)};
    QCOMPARE(w->close(), closes);
    QCOMPARE(m_document.saves, saves);
    // One question in all: after the one about saving, the user is not asked again whether to
    // quit.
    QCOMPARE(m_answers.questions.size(), 1);
    QVERIFY(m_answers.questions.first().contains("save"));
}

void TestMainWindow::changeOfCountryWaitsForTheClose()
{
    MainWindow *w = startedWindow();
    const int slotCount = m_shell.deviceSlots().size();
    // "No" to the restart: the window goes on as it was and says what the
    // next start does with the choice: offer it, or open it without asking.
    const std::pair<bool, const char *> notes[] = {
        {false, "The program goes on with Bulgaria; its next start offers Romania."},
        {true, "The program goes on with Bulgaria; its next start opens Romania without asking."}};
    for (const auto &[ask, note] : notes) {
        // A copy, because C++17 does not let a lambda capture a name from a structured binding.
        const bool dontAskAgain = ask;
        // Takes the place of the dialog. It writes its choice into the arguments, just as the
        // window expects to read it.
        w->setFirmAndCountryChooser([dontAskAgain](QString &firm, QString &country, bool &dontAsk) {
            firm = "Quorin Technology";
            country = "Romania";
            dontAsk = dontAskAgain;
        });
        m_answers.questions.clear();
        m_answers.informations.clear();
        m_answers.answers = {Prompts::No};
        w->changeCountry();
        QCOMPARE(m_answers.questions, QStringList{"Restart the program now to work with Romania?"});
        QCOMPARE(m_answers.informations, QStringList{QString::fromLatin1(note)});
        // After "no" the running program keeps its country, restart flag and models. The choice is
        // nevertheless stored, which is what the note to the user announces.
        QCOMPARE(m_shell.currentCountry(), Country::Bulgaria);
        QVERIFY(!m_shell.restartApplication());
        QCOMPARE(m_shell.deviceSlots().size(), slotCount);
        // The country is stored as its number, and 9 is Romania's.
        QCOMPARE(QSettings().value("DontAskMe_LastCountry").toInt(), 9);
        QCOMPARE(QSettings().value("DontAskMe").toBool(), dontAskAgain);
    }

    // "Yes": the window closes at once, without the quit question.
    m_answers.questions.clear();
    m_answers.informations.clear();
    // The chooser of the loop's last pass is still in place, with Romania and "do not ask again",
    // which is why DontAskMe is expected to be true below.
    m_answers.answers = {Prompts::Yes};
    w->changeCountry();
    QCOMPARE(m_answers.questions, QStringList{"Restart the program now to work with Romania?"});
    QVERIFY(m_answers.informations.isEmpty());
    // Only now does the shell take the new country over. The models are emptied so that the next
    // window loads Romania's instead of finding Bulgaria's.
    QCOMPARE(m_shell.currentCountry(), Country::Romania);
    QCOMPARE(m_shell.currentFirm(), 0);
    QVERIFY(m_shell.restartApplication());
    QVERIFY(m_shell.deviceSlots().isEmpty());
    QCOMPARE(m_shell.currentDeviceSlot(), 1);
    QSettings s;
    QCOMPARE(s.value("DontAskMe").toBool(), true);
    QCOMPARE(s.value("DontAskMe_LastCountry").toInt(), 9);
    QCOMPARE(s.value("DontAskMe_LastFirm").toInt(), 0);

    // The next window is Romania's.
    m_shell.setRestartApplication(false);
    MainWindow *next = startedWindow();
    QVERIFY(!m_shell.deviceSlots().isEmpty());
    QCOMPARE(m_shell.firstSlotCountry(), Country::Romania);
    // More text may follow the country in the title, so both forms are accepted.
    QVERIFY(next->windowTitle().endsWith(" - Romania") || next->windowTitle().contains(" - Romania "));
}

void TestMainWindow::sameChoiceChangesNothing()
{
    MainWindow *w = startedWindow();
    // Choosing the country already in use is no change: no question comes up and not even the "do
    // not ask" setting is written.
    w->setFirmAndCountryChooser([](QString &, QString &country, bool &) { country = "Bulgaria"; });
    w->changeCountry();
    QVERIFY(m_answers.questions.isEmpty());
    QVERIFY(!m_shell.restartApplication());
    QVERIFY(!QSettings().contains("DontAskMe"));
    // A chooser that leaves its arguments as they came in counts as no change too.
    w->setFirmAndCountryChooser([](QString &, QString &, bool &) {});
    w->changeCountry();
    QVERIFY(!m_shell.restartApplication());
}

void TestMainWindow::noSlotsEndsQuietly()
{
    m_shell.setCurrentCountry(Country::Unused26); // no catalogue rows
    // Made directly and checked at once, without the event loop, because the constructor itself
    // has to notice that there are no models and end the program.
    MainWindow *w = new MainWindow(m_shell);
    QVERIFY(m_shell.expressExit());
    QVERIFY(m_shell.deviceSlots().isEmpty());
    QVERIFY(!w->isVisible());
    QVERIFY(m_answers.questions.isEmpty());
    const QString log = logText(m_logs);
    QVERIFY(log.contains("Closing " + QString(63, '=')));
    // The window closes before the point where a normal start writes its line, so the log has the
    // one line without the other.
    QVERIFY(!log.contains("Starting"));
    delete w;
}

namespace {
// The pixels of a check box's indicator that differ from its window's
// background (its frame and box), and the dark ones among them (the mark).
QPair<int, int> indicatorPixels(bool checked)
{
    // A window on the stack; the check box is its child and goes with it.
    QWidget window;
    auto *box = new QCheckBox(QStringLiteral("Block after service date"), &window);
    box->setChecked(checked);
    window.resize(240, 40);
    window.show();
    QCoreApplication::processEvents();
    const QImage shot = window.grab().toImage();
    QStyleOptionButton option;
    // The style says where the indicator lies within the box, and the shift by pos() brings that
    // into the picture of the whole window.
    option.initFrom(box);
    const QRect indicator =
        box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box).translated(box->pos());
    // Taken near the lower right corner, away from the check box, so it is the bare window's
    // colour under the current style sheet.
    const QRgb background = shot.pixel(window.width() - 2, window.height() - 2);
    QPair<int, int> found{0, 0};
    // bottom() and right() of a QRect are its last pixels, not one past them, so the loops include
    // them.
    for (int y = indicator.top(); y <= indicator.bottom(); ++y)
        for (int x = indicator.left(); x <= indicator.right(); ++x) {
            const QRgb p = shot.pixel(x, y);
            found.first += p != background;
            // A grey value below 100 of 255 counts as the mark. A light frame stays above it, so
            // an unticked box must have none.
            found.second += qGray(p) < 100;
        }
    return found;
}
} // namespace

void TestMainWindow::firmStyleSheets()
{
    QWidget window;
    applyFirmStyle(2);
    QVERIFY(qApp->styleSheet().contains("rgb(215,220,247)"));
    // Check boxes keep a box to tick, and show the tick.
    for (int firm : {2, 1}) {
        applyFirmStyle(firm);
        const QPair<int, int> unchecked = indicatorPixels(false);
        // More than 20 pixels off the background mean that the frame is still drawn; a style sheet
        // can easily lose it. Ticked, more than 5 dark ones must appear.
        QVERIFY2(unchecked.first > 20, qPrintable(QString::number(unchecked.first)));
        QCOMPARE(unchecked.second, 0);
        QVERIFY(indicatorPixels(true).second > 5);
    }
    applyFirmStyle(1);
    QVERIFY(qApp->styleSheet().contains("rgb(232,232,232)"));
    setProgramWindowIcon(&window);
    QVERIFY(!window.windowIcon().isNull());
    // Firm 0 has no style of its own, so this must also remove the sheet of the firm before.
    applyFirmStyle(0);
    QCOMPARE(qApp->styleSheet(), QString());
}

void TestMainWindow::logFolderOpensOrComplains()
{
    MainWindow *w = startedWindow();
    w->frame().action(MenuAction::ShowLogFile)->trigger();
    QCOMPARE(m_answers.opened, QList<QUrl>{QUrl::fromLocalFile(QDir(m_logs).absolutePath())});
    // A folder that does not exist must bring the error message and open nothing.
    CDailyLog::instance().setFolder(m_dir.filePath("gone"));
    w->frame().action(MenuAction::ShowLogFile)->trigger();
    QCOMPARE(m_answers.criticals, QStringList{QDir(m_dir.filePath("gone")).absolutePath() + " not exist."});
    // With no folder set the action does nothing, so both counts stay at one.
    CDailyLog::instance().setFolder(QString());
    w->frame().action(MenuAction::ShowLogFile)->trigger();
    QCOMPARE(m_answers.opened.size(), 1);
    QCOMPARE(m_answers.criticals.size(), 1);
}

void TestMainWindow::notifySwallowsExceptions()
{
    // No window is built in this test, so the log gets its folder directly.
    CDailyLog::instance().setFolder(m_logs);
    Thrower t;
    QEvent e(QEvent::User);
    // sendEvent() passes through the application object's notify(). It returns true although the
    // handler threw, so the exception was caught there.
    QVERIFY(QCoreApplication::sendEvent(&t, &e));
    t.kind = 1;
    QVERIFY(QCoreApplication::sendEvent(&t, &e));
    const QString log = logText(m_logs);
    QVERIFY(log.contains(" notify: std::exception -> broken handler\n"));
    QVERIFY(log.contains(" notify: Unhanded Exception!!!\n"));
    // Ordinary events still go through.
    QEvent plain(QEvent::None);
    // The qualified call goes past the override in Thrower and gives the plain answer that
    // delivery through the application has to match.
    QCOMPARE(QCoreApplication::sendEvent(&t, &plain), t.QObject::event(&plain));
}

void TestMainWindow::loopRestartsAfterChangeOfCountry()
{
    QList<Country> countries;
    // runWindowLoop() does not return while a window is open, so a timer plays the user from
    // inside its event loop.
    QTimer driver;
    driver.setInterval(10);
    connect(&driver, &QTimer::timeout, this, [&] {
        MainWindow *w = nullptr;
        for (QWidget *top : QApplication::topLevelWidgets())
            if (auto *mw = qobject_cast<MainWindow *>(top); mw && mw->isVisible())
                w = mw;
        // Waits until a visible window belongs to another country than the last one handled.
        // Without this the next ticks would act on the same window again.
        if (!w || (!countries.isEmpty() && countries.last() == m_shell.firstSlotCountry()))
            return;
        countries << m_shell.firstSlotCountry();
        // One answer is enough for either step: the first window asks about the restart, the
        // second about quitting.
        m_answers.answers = {Prompts::Yes};
        // The first window, Bulgaria's, changes to Romania and so makes the loop build another;
        // the second is closed for good and ends it.
        if (countries.size() == 1) {
            w->setFirmAndCountryChooser([](QString &, QString &country, bool &) { country = "Romania"; });
            w->changeCountry();
        } else {
            w->close();
        }
    });
    driver.start();
    QCOMPARE(runWindowLoop(m_shell, 1), 0);
    QCOMPARE(countries, (QList<Country>{Country::Bulgaria, Country::Romania}));
    QVERIFY(!m_shell.restartApplication());
    // Two windows, so two of each line. A restart runs the full closing and starting, not a
    // shortcut.
    QCOMPARE(logText(m_logs).count("Closing " + QString(63, '=')), 2);
    QCOMPARE(logText(m_logs).count("Starting " + QString(62, '=')), 2);
}

void TestMainWindow::loopEndsAtExpressExit()
{
    m_shell.setCurrentCountry(Country::Unused29); // a row of the country table without models
    QCOMPARE(runWindowLoop(m_shell, 1), 0);
    const QString log = logText(m_logs);
    QVERIFY(log.indexOf("Closing") >= 0);
    // The window writes its closing line first, and the loop then says why it does not go on.
    QVERIFY(log.indexOf("main() -> ExpressExit") > log.indexOf("Closing"));
}

void TestMainWindow::kazakhstanReadsCatalogueSettings()
{
    // A store in memory, so the test neither needs nor touches the machine's own key store.
    class Memory : public SecretStore
    {
    public:
        QHash<QString, QString> values;
        bool read(const QString &key, QString &value) override
        {
            // Returns before value is assigned, so the caller's text stays as it was when the key
            // is unknown.
            if (!values.contains(key))
                return false;
            value = values.value(key);
            return true;
        }
        bool write(const QString &key, const QString &value) override
        {
            values.insert(key, value);
            return true;
        }
    } memory;
    setSecretStore(&memory);
    {
        // The block ends this QSettings before the window starts, so the values are written out by
        // then.
        QSettings s;
        s.setValue("NCT_ApiKey", "00112233445566778899aabbccddeeff");
        s.setValue("NCT_ProxyPort", 3128);
    }
    m_shell.setCurrentCountry(Country::Kazakhstan);
    MainWindow *w = startedWindow();
    QCOMPARE(m_shell.firstSlotCountry(), Country::Kazakhstan);
    QCOMPARE(w->settings().nct().ApiKey, QStringLiteral("00112233445566778899aabbccddeeff"));
    QCOMPARE(m_shell.proxySettings().ProxyPort, 3128);
    // The start finds the key in the settings, moves it to the secret store and removes it here,
    // while the window still has it in use.
    QVERIFY(!QSettings().contains("NCT_ApiKey"));
    QCOMPARE(memory.values.value("NCT_ApiKey"), QStringLiteral("00112233445566778899aabbccddeeff"));
    // The key must not turn up in the log, not even its beginning.
    QVERIFY(!logText(m_logs).contains("00112233"));
    // The store is a local object, so the program must let go of it before the test returns.
    setSecretStore(nullptr);
    // These settings live in the shell that all tests share.
    m_shell.proxySettings().reset();
}

void TestMainWindow::viewsFollowCountryAndModel_data()
{
    QTest::addColumn<int>("country");
    QTest::addColumn<QStringList>("tabs");
    QTest::addColumn<QStringList>("reports");
    QTest::addColumn<bool>("passwords");
    QTest::addColumn<bool>("checkBarcodes");

    QTest::newRow("Bulgaria") << 6
                              << QStringList{"System Params", "Departments", "PLU Codes", "Operators",    "Logo Lines",
                                             "Tax Groups",    "Payments",    "Clients",   "Comment Lines"}
                              << QStringList{"DailyReport", "-",         "DeptsReport", "ArticlesReport", "OpersReport",
                                             "-",           "FmReports", "-",           "EjtFreeLines",   "-"}
                              << false << true;
    QTest::newRow("Albania") << 16 << QStringList{"System Params", "Departments", "PLU Codes", "Operators",
                                                  "Logo Lines",    "Tax Groups",  "Payments",  "Comment Lines"}
                             << QStringList{"DailyReport",
                                            "PeriodicReport",
                                            "-",
                                            "DeptsReport",
                                            "ArticlesReport",
                                            "OpersReport",
                                            "-",
                                            "FmReports",
                                            "-",
                                            "-"}
                             << false << false;
    // The separators stay even where the entries between them are taken away, so they stand at the
    // beginning and side by side.
    QTest::newRow("Poland") << 4 << QStringList{"System Params", "PLU Codes", "Operators", "Logo Lines",
                                                "Tax Groups",    "Payments",  "Packings"}
                            << QStringList{"-", "-", "FmReports", "-", "-"} << true << false;
}

// What the window shows once the connection settings are accepted: the tabs,
// the reports and the tabs' own controls of the first slot's country.
void TestMainWindow::viewsFollowCountryAndModel()
{
    const Country country = fetchedCountry("country");
    QFETCH(QStringList, tabs);
    QFETCH(QStringList, reports);
    QFETCH(bool, passwords);
    QFETCH(bool, checkBarcodes);
    m_shell.setCurrentCountry(country);
    // The language is stored for each country by its name, and init() has done so for Bulgaria
    // alone. English is needed for the captions listed in the rows.
    QSettings().setValue(countryName(country) + "/LangIndex", 0);
    MainWindow *w = startedWindow();
    QVERIFY(!m_shell.deviceSlots().isEmpty());
    QStringList shown;
    for (int i = 0; i < w->frame().tabs()->count(); ++i)
        shown << w->frame().tabs()->tabText(i);
    QCOMPARE(shown, tabs);
    // Goes through tables without a tab as well; for those both sides give -1.
    for (int t = 0; t < doc::DocTableCount; ++t)
        QCOMPARE(w->pages().tabOf(doc::tableAt(t)), w->frame().tabs()->indexOf(w->pages().page(doc::tableAt(t))));
    QCOMPARE(entries(w->frame().menu(WindowMenu::Reports)->actions()), reports);
    QCOMPARE(!w->findChild<QFrame *>(QStringLiteral("frameOperatorsPasswords"))->isHidden(), passwords);
    QCOMPARE(!w->findChild<QPushButton *>(QStringLiteral("buttonResetPasswords"))->isHidden(), passwords);
    QCOMPARE(!w->findChild<QPushButton *>(QStringLiteral("pushCheckBarcodes"))->isHidden(), checkBarcodes);
    QCOMPARE(w->frame().toolBar()->iconSize(), QSize(32, 32));
    QVERIFY(w->frame().action(MenuAction::Save)->isEnabled());
    QVERIFY(w->frame().tabs()->isEnabled());
    QVERIFY(w->frame().toolBar()->isEnabled());
    // At start the dialog stands alone, in start mode, without a model name.
    QCOMPARE(m_settingsNames, QStringList{"/start"});
    const QString log = logText(m_logs);
    // The second search starts at createViews, so an earlier setEncoding does not count. If the
    // line is missing the search gives -1 and the check fails.
    QVERIFY(log.indexOf("createViews") < log.indexOf("setEncoding", log.indexOf("createViews")));
}

// New with the connection settings closed: nothing of the document can be used.
void TestMainWindow::cancelledSettingsDisableTheDocument()
{
    MainWindow *w = startedWindow();
    QVERIFY(w->frame().action(MenuAction::Save)->isEnabled());
    // Slots are numbered from 1, so this is the first model, whose name the dialog's entry must
    // carry below.
    m_shell.setCurrentDeviceSlot(1);
    m_acceptSettings = false;
    w->newDoc();
    // One run belongs to the start, the other to newDoc(). The second has the window as its parent
    // and is no longer in start mode.
    QCOMPARE(m_settingsNames.size(), 2);
    QCOMPARE(m_settingsNames.last(), m_shell.deviceSlots().first().model.modelName() + "/window");
    QVERIFY(!w->frame().action(MenuAction::Save)->isEnabled());
    QVERIFY(!w->frame().action(MenuAction::ReadAll)->isEnabled());
    QVERIFY(!w->frame().tabs()->isEnabled());
    QVERIFY(!w->frame().toolBar()->isEnabled());
}

// Written out rather than taken from QTEST_MAIN, because the tests need the program's own
// application class, whose notify() one of them checks. The names are set before any QSettings is
// made.
int main(int argc, char **argv)
{
    MyApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QLatin1String(settingsOrganization));
    QCoreApplication::setApplicationName(QLatin1String(settingsApplication));
    TestMainWindow test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_mainwindow.moc"

namespace {

// Mean colour of the opaque pixels and how many colours a picture holds.
struct Look
{
    int red = 0, green = 0, blue = 0;
    int colours = 0;
};
// Pixels below minAlpha are left out, so soft edges do not shift the mean. A null or fully clear
// picture gives zeros throughout, and colours at 0 is how the caller recognises it.
Look lookOf(const QImage &picture, int minAlpha = 200)
{
    // In this format pixel() gives the alpha and the true colours whatever the file's own format
    // is.
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    qint64 r = 0, g = 0, b = 0, n = 0;
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = image.pixel(x, y);
            if (qAlpha(c) < minAlpha)
                continue;
            r += qRed(c);
            g += qGreen(c);
            b += qBlue(c);
            ++n;
            colours.insert(c);
        }
    Look look;
    if (n > 0) {
        look.red = int(r / n);
        look.green = int(g / n);
        look.blue = int(b / n);
    }
    look.colours = int(colours.size());
    return look;
}

// Percent of the picture's box that is (nearly) opaque.
int opaqueShare(const QImage &picture)
{
    // Counts pixels of at least half opacity. In a 32 by 32 icon, 512 of them give 51200 / 1024 =
    // 50. An empty picture divides by 1 and gives 0.
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    qint64 opaque = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            opaque += qAlpha(image.pixel(x, y)) >= 128 ? 1 : 0;
    return int(opaque * 100 / qMax(1, image.width() * image.height()));
}

// Adds up the opacity of all pixels. Unlike opaqueShare() it also falls when a drawing merely
// turns paler, which is what a disabled icon does.
qint64 alphaSum(const QImage &picture)
{
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    qint64 sum = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            sum += qAlpha(image.pixel(x, y));
    return sum;
}

} // namespace

// The lamps read at a glance (on green, off grey); the tool bar and the tabs
// show drawings, not flat squares; a slot's device shows its kind's picture
// and, connected, a green mark.
void TestMainWindow::picturesTellApart()
{
    const Look on = lookOf(QImage(QStringLiteral(":/images/images/cbon.png")));
    const Look off = lookOf(QImage(QStringLiteral(":/images/images/cboff.png")));
    // "On" needs green ahead of both other channels by more than 60. "Off" needs the channels
    // within 12 of each other, which makes it grey whatever its brightness.
    QVERIFY(on.green > on.red + 60 && on.green > on.blue + 60);
    QVERIFY(qAbs(off.red - off.green) < 12 && qAbs(off.green - off.blue) < 12);
    QVERIFY(qAbs(on.green - off.green) + qAbs(on.red - off.red) > 80);

    MainWindow *w = startedWindow();
    QStringList flat;
    // A square fills its whole box; a drawing leaves most of it clear.
    const auto check = [&flat](const QString &what, const QIcon &icon) {
        const QImage image = icon.pixmap(32, 32).toImage();
        const Look look = lookOf(image);
        const int covered = image.isNull() ? 0 : opaqueShare(image);
        // Over 85 percent covered is a flat square, under 3 is next to nothing. The share goes
        // into the message, so a failure shows which of the two it was.
        if (icon.isNull() || look.colours == 0 || covered > 85 || covered < 3)
            flat << what + QStringLiteral(" (") + QString::number(covered) + QStringLiteral("%)");
    };
    // Separators and embedded widgets have no drawing of their own to check.
    for (QAction *a : w->frame().toolBar()->actions())
        if (!a->isSeparator() && !a->objectName().isEmpty() && !qobject_cast<QWidgetAction *>(a))
            check(a->objectName(), a->icon());
    for (int i = 0; i < w->frame().tabs()->count(); ++i)
        check(w->frame().tabs()->tabText(i), w->frame().tabs()->tabIcon(i));
    QCOMPARE(flat, QStringList());
    // Disabled, the drawing is shown fainter.
    const QImage save = w->frame().action(MenuAction::Save)->icon().pixmap(32, 32, QIcon::Normal).toImage();
    const QImage savedOff = w->frame().action(MenuAction::Save)->icon().pixmap(32, 32, QIcon::Disabled).toImage();
    // Still visible, but with less than three quarters of the normal opacity.
    QVERIFY(alphaSum(savedOff) > 0 && alphaSum(savedOff) < alphaSum(save) * 3 / 4);
    QVERIFY(!programDrawing(QStringLiteral(":/images/images/read2.png")).isEmpty());

    // The slot's device: a drawing in colour; connected, green in its corner.
    const CEcrFirmPars &model = m_shell.deviceSlots().first().model;
    const QImage plain = QIcon(slotPicture(model, false)).pixmap(64, 64).toImage();
    const QImage connected = QIcon(slotPicture(model, true)).pixmap(64, 64).toImage();
    QVERIFY(lookOf(plain).colours >= 6);
    // The square from 44 to 57 both ways, near the lower right corner of a 64 pixel picture, where
    // the mark of a connected device is drawn.
    const Look corner = lookOf(connected.copy(44, 44, 14, 14));
    const Look plainCorner = lookOf(plain.copy(44, 44, 14, 14));
    QVERIFY(corner.green > corner.red + 60);
    // The same corner must not be green without a connection, or the check above would prove
    // nothing about the mark.
    QVERIFY(!(plainCorner.green > plainCorner.red + 60));
}

// The communication and peripheral actions open their dialogs modal on the
// window; OK in the catalogue settings saves them, the API key through the
// secret store and not into the settings file.
void TestMainWindow::settingsActionsOpenTheirDialogs()
{
    MemorySecretStore memory;
    // Set before the window starts, as the start already reads the key from the store.
    setSecretStore(&memory);
    m_shell.setCurrentCountry(Country::Kazakhstan);
    QSettings().setValue(countryName(Country::Kazakhstan) + "/LangIndex", 0);
    MainWindow *w = startedWindow();
    QStringList opened;
    // Has to be called before the action is triggered. The dialog then runs its own event loop,
    // which fires the timer, and the dialog is by that time the active modal widget.
    const auto whenOpen = [&opened](std::function<void(QDialog *)> act) {
        QTimer::singleShot(0, [&opened, act] {
            auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            QVERIFY(d);
            opened << d->objectName() + (d->parentWidget() ? "/window" : "");
            // act must close the dialog; trigger() does not return before that.
            act(d);
        });
    };
    for (MenuAction action : {MenuAction::GprsSettings, MenuAction::BarcodeScannerSettings, MenuAction::GsmData,
                              MenuAction::UrlAddress, MenuAction::Geolocation}) {
        whenOpen([](QDialog *d) { d->reject(); });
        // Whether the rules offer it here or not, each opens its own dialog.
        QAction *a = w->frame().action(action);
        // trigger() does nothing on a disabled action, so the action is enabled first.
        a->setEnabled(true);
        a->trigger();
    }
    whenOpen([](QDialog *d) {
        // Fills in the key and presses OK, the one dialog of this test that is accepted, so that
        // its values are saved.
        d->findChild<QLineEdit *>("editApiKey")->setText("00112233445566778899aabbccddeeff");
        d->findChild<QPushButton *>("btnOK")->click();
    });
    w->frame().action(MenuAction::ServerProxySettings)->setEnabled(true);
    w->frame().action(MenuAction::ServerProxySettings)->trigger();
    // The order is that of the triggers, and "/window" shows that each dialog has a parent.
    QCOMPARE(opened,
             QStringList({"GprsSettingsDialog/window", "BarcodeScannerSettingsDialog/window", "GsmDialog/window",
                          "DialogTextFields/window", "GeoLocationDialog/window", "ServerProxySettingsDialog/window"}));
    QCOMPARE(w->settings().nct().ApiKey, QStringLiteral("00112233445566778899aabbccddeeff"));
    QCOMPARE(memory.values.value("NCT_ApiKey"), QStringLiteral("00112233445566778899aabbccddeeff"));
    QVERIFY(!QSettings().contains("NCT_ApiKey"));
    // The ordinary values of the same dialog do go to the settings file, so the missing key is not
    // due to a save that never ran.
    QVERIFY(QSettings().contains("NCT_NctServer"));
    QVERIFY(!logText(m_logs).contains("00112233"));
    QVERIFY(logText(m_logs).contains("SaveAppNctParams"));
    // Opening and closing the dialogs must not leave a request to stop the link behind.
    QVERIFY(!linkState().stopRequested());
    setSecretStore(nullptr);
    m_shell.proxySettings().reset();
}

// The Polish journal copies are viewed from the Other menu, in a modal
// window over the main window; other countries have no such entry.
void TestMainWindow::polishViewerFromTheMenu()
{
    m_shell.setCurrentCountry(Country::Poland);
    QSettings().setValue(countryName(m_shell.currentCountry()) + "/LangIndex", 0);
    MainWindow *w = startedWindow();
    const QStringList other = entries(w->frame().menu(WindowMenu::Other)->actions());
    // Three entries from EjtRead2 on show the place as well as the presence: the viewer stands
    // before FmRead, which follows EjtRead2 directly in Bulgaria's list.
    QCOMPARE(other.mid(other.indexOf("EjtRead2"), 3), (QStringList{"EjtRead2", "EjtReadPL", "FmRead"}));
    QVERIFY(w->frame().action(MenuAction::EjtReadPL)->isEnabled());
    QCOMPARE(w->frame().action(MenuAction::EjtReadPL)->text(), QStringLiteral("EJT Copies Viewer"));
    QString opened;
    // Queued before the trigger for the same reason as in the test above: the modal dialog blocks
    // until this closes it.
    QTimer::singleShot(0, [&opened] {
        auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        QVERIFY(d);
        // Name, parent and title in one text. If the dialog never opens the text stays empty and
        // the comparison fails.
        opened = d->objectName() + (d->parentWidget() ? "/window" : "") + "|" + d->windowTitle();
        d->reject();
    });
    w->frame().action(MenuAction::EjtReadPL)->trigger();
    QCOMPARE(opened, QStringLiteral("EjtReadDialog_PL/window|Read EJT from SD Card"));
    QVERIFY(!linkState().stopRequested());
}
