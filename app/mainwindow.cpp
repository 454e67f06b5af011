#include "app/mainwindow.h"
#include "forms/icons.h"

#include "app/device/ui/settingsdialog.h"
#include "app/device/ui/viewapply.h"
#include "app/device/viewrules.h"
#include "app/documenthooks.h"
#include "app/firmstyle.h"
#include "app/shellrules.h"
#include "app/shellstate.h"
#include "app/tablecommands.h"
#include "app/windowcommands.h"
#include "app/windowdocument.h"
#include "app/windowtransfer.h"
#include "app/windowviews.h"
#include "catalogue/countries.h"
#include "catalogue/countryprofile.h"
#include "catalogue/modelcatalogue.h"
#include "catalogue/ui/countrydialog.h"
#include "document/wtablewidget.h"
#include "forms/windowtexts.h"
#include "link/dailylog.h"
#include "link/prompts.h"
#include "link/ui/devicedialog.h"
#include "settings/pludatakz.h"
#include "tables/paramcodecs.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QLibrary>
#include <QMenu>
#include <QProgressDialog>
#include <QSettings>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>

#include <utility>

struct MainWindow::ProductCatalogue
{
    // The plug-in is only ever named by its path in the program's folder,
    // and not loaded: none of its functions is bound.
    explicit ProductCatalogue(NctParams *settings)
        : library(CPluDataKZ::pluginPath(QCoreApplication::applicationDirPath())), hook(&wrapper, &library, settings)
    {
    }
    QLibrary library;
    CPluDataKZ wrapper;
    PluCatalogue hook;
};

namespace {

const QString closingLine = QStringLiteral("Closing ") + QString(63, QLatin1Char('='));
const QString startingLine = QStringLiteral("Starting ") + QString(62, QLatin1Char('='));

CaptionContext captionContext(const ShellState &shell)
{
    CaptionContext c;
    c.country = shell.firstSlotCountry();
    c.languageIndex = shell.languageIndex();
    if (const CDeviceSlot *slot = shell.selectedDeviceSlot()) {
        c.slotSelected = true;
        c.model = slot->model.traits();
        c.modelName = slot->model.modelName();
    }
    return c;
}

// Runs `then` once the watched widget's first paint has been handled, from
// the event loop, so that the picture is on the screen before the work starts.
class AfterFirstPaint : public QObject
{
public:
    AfterFirstPaint(QWidget *watched, std::function<void()> then) : QObject(watched), m_then(std::move(then))
    {
        watched->installEventFilter(this);
    }
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && m_then) {
            watched->removeEventFilter(this);
            // Owned by the widget: a dialog closed before it runs drops it.
            QTimer::singleShot(0, this, std::exchange(m_then, nullptr));
        }
        return false;
    }

private:
    std::function<void()> m_then;
};

} // namespace

MainWindow::MainWindow(ShellState &shell, QWidget *parent)
    : QMainWindow(parent), m_shell(shell), m_settings(shell, [this](const QString &line) { WriteToLogFile(line); }),
      m_slotBar(shell), m_portScanner(shell), m_commands(std::make_unique<TableCommands>(*this))
{
    // 1. Members.
    m_rowHeight = m_dpiScale.scaleY(22);
    CDailyLog::instance().setFolder(installationLogFolder());

    m_chooseFirmAndCountry = [this](QString &firm, QString &country, bool &dontAsk) {
        CountryDialogHost host{[this](int v) { return m_dpiScale.scaleX(v); },
                               [this](int v) { return m_dpiScale.scaleY(v); },
                               [this] { return m_dpiScale.screenHeight96(); },
                               m_shell.applicationName(),
                               m_shell.currentFirm(),
                               m_shell.currentCountry()};
        CountryDialog dialog(this, Qt::WindowTitleHint | Qt::WindowStaysOnTopHint, &host);
        dialog.exec();
        firm = dialog.selectedFirm;
        country = dialog.selectedCountry;
        dontAsk = dialog.dontAsk;
    };

    // 2. Names of the edition.
    const FirmEntry &edition = firmEntry(m_shell.currentFirm());
    m_shell.setEdition({edition.appName, edition.orgName, countryVersionText(m_shell.currentCountry())});
    setMessageTitle(m_shell.applicationName());

    // 3.-5. The frame and the table pages are built once the start dialog is
    // up (buildFrame, buildTablePages): nothing before it needs them; the
    // cells take their colours from cellColours() (document/cells).

    // 6. Style: the style sheet dresses the start dialog too; the window's
    // icon comes with the frame.
    applyFirmStyle(m_shell.currentFirm());

    // 7. Device slots (their widgets come with the frame).
    m_shell.buildDeviceSlots(modelCatalogue());
    m_settings.loadDeviceSlots();

    // 8. No slot: nothing to work with.
    if (m_shell.deviceSlots().isEmpty()) {
        m_shell.setExpressExit(true);
        close();
        return;
    }

    // 9. Settings and log.
    m_settings.loadLanguage();
    // The device's code page travels in every DeviceContext (deviceCodecFor);
    // the step only marks its place in the log.
    WriteToLogFile(QStringLiteral("setEncoding"));
    m_documentChanged = false;
    m_settings.loadFolders();
    CDailyLog::instance().rotate();
    WriteToLogFile(startingLine);

    // 10.-11. The tab pages are kept as they are built (buildTablePages), and
    // the document is opened then.

    // 12. The product-catalogue service (Kazakhstan): its settings and the
    // wrapper that article programming asks.
    if (countryProfile(m_shell.firstSlotCountry()).has(CountryFact::CatalogueServer)) {
        m_settings.loadNct();
        m_productCatalogue = std::make_unique<ProductCatalogue>(&m_settings.nct());
    }

    // 13.-17. The frame's connections and first action states come with the
    // frame (buildFrame).
    SetProgramTitle();
    QTimer::singleShot(0, this, &MainWindow::startDoc);
}

MainWindow::~MainWindow()
{
    // A window deleted without closing (a restart, a test) still lets go of
    // its document connection, so the next window opens its own.
    documentHooks(m_shell).closeDocumentDatabase();
    delete m_progressDialog;
    m_progressDialog = nullptr;
}

void MainWindow::buildFrame()
{
    if (m_frame.isBuilt())
        return;
    // The form's own texts, as when the frame was built before the language
    // was in; the window's retranslation writes the run-time texts.
    const QString title = windowTitle();
    m_frame.setup(this, MainWindowFrame::FrameTexts::Source);
    setWindowTitle(title);
    setProgramWindowIcon(this);
    m_slotBar.build(m_frame.toolBar(), [this](const QString &model) { progSettings(model); });
    connectMenuCommands(*this);
    m_frame.toolBar()->addSeparator();
    updateActions(false, true);
}

void MainWindow::buildTablePages()
{
    if (m_pages.isBuilt())
        return;
    buildFrame();
    m_pages.build(m_frame.tabs(), *m_commands,
                  [this](QWidget *page, doc::DocTable table) { return documentHooks(m_shell).makeTable(page, table); });
    // After the pages went in, so that the building's changes of tab reach no command.
    connect(m_frame.tabs(), &QTabWidget::currentChanged, this, [this] { updateActions(true, false); });

    // The operations' progress dialog; they test its cancelled state themselves.
    m_progressDialog = new QProgressDialog(this, Qt::Dialog | Qt::CustomizeWindowHint);
    // Room for the elapsed-time line from the start: the dialog never grows
    // under the pointer, so a click meant for Cancel lands on it.
    auto *progressLabel = new QLabel(m_progressDialog);
    progressLabel->setAlignment(Qt::AlignCenter);
    progressLabel->setMinimumHeight(2 * progressLabel->fontMetrics().lineSpacing());
    m_progressDialog->setLabel(progressLabel);
    m_progressDialog->setMinimumDuration(1000);
    m_progressDialog->reset();
    m_progressDialog->hide();

    // The empty document the pages show.
    documentHooks(m_shell).initDocumentDatabase();
}

TablePages &MainWindow::pages()
{
    return m_pages;
}

WindowTransfer &MainWindow::tableTransfer()
{
    if (!m_transfer) {
        buildTablePages();
        m_transfer = std::make_unique<WindowTransfer>(*this);
        m_transfer->drivers.setProductCatalogue(m_productCatalogue ? &m_productCatalogue->hook : nullptr);
    }
    return *m_transfer;
}

TableCommands &MainWindow::commands()
{
    return *m_commands;
}

DialogHost MainWindow::dialogHost()
{
    DialogHost host;
    host.window = this;
    host.device = m_shell.deviceContext();
    host.dpi = &m_dpiScale;
    host.log = [this](const QString &line) { WriteToLogFile(line); };
    host.settingsPrefix = m_shell.currentCountry() == Country::None ? QString() : countryName(m_shell.currentCountry());
    const GlobalFolders &folders = m_settings.folders();
    host.folders = {folders.datFileDir, folders.xlsFileDir, folders.lastUsedDir};
    host.learned = [this](const DeviceFindings &found) { keepFindings(found); };
    return host;
}

void MainWindow::keepFindings(const DeviceFindings &findings)
{
    if (findings.empty())
        return;
    m_shell.keepFindings(findings);
    if (m_transfer)
        m_transfer->view.context = m_shell.deviceContext();
}

void MainWindow::WriteToLogFile(const QString &text)
{
    CDailyLog::instance().write(text);
}

void MainWindow::SetProgramTitle()
{
    TitleParts p;
    p.applicationName = m_shell.applicationName();
    p.versionText = m_shell.edition().versionText;
    p.buildDate = buildDate();
    p.countryName = countryName(m_shell.currentCountry());
    if (const CDeviceSlot *slot = m_shell.selectedDeviceSlot()) {
        p.slotSelected = true;
        p.modelName = slot->model.modelName();
        p.devnum = slot->model.ident.devnum;
        p.fiscnum = slot->model.ident.fiscnum;
    }
    const QString title = programTitle(p);
    setWindowTitle(title);
    WriteToLogFile(QStringLiteral("SetProgramTitle:") + title);
}

void MainWindow::retranslate(bool languageOnly)
{
    if (m_shell.deviceSlots().isEmpty() || !qApp)
        return;
    WriteToLogFile(QStringLiteral("retranslate"));
    m_language.install(m_shell.languageIndex(), m_shell.translationBase(),
                       [this](const QString &line) { WriteToLogFile(line); });
    if (languageOnly || !m_frame.isBuilt())
        return;

    for (const MenuTitle &t : menuTitles())
        m_frame.menu(t.menu)->setTitle(t.text);
    for (const ActionText &t : actionTexts()) {
        QAction *action = m_frame.action(t.action);
        action->setText(t.text);
        const QString icon = reportActionIcon(t.action, m_shell.currentFirm());
        if (!icon.isEmpty())
            action->setIcon(programIcon(icon));
        if (t.hasIconText)
            action->setIconText(t.iconText);
        if (t.hasToolTip)
            action->setToolTip(t.toolTip);
    }
    if (!m_pages.isBuilt())
        return;

    const CaptionContext context = captionContext(m_shell);
    const auto shown = [this](int table) {
        return table >= 0 && table < doc::DocTableCount && m_pages.shown(doc::tableAt(table));
    };
    for (const TableMenuStep &step : tableMenuSteps(context, shown)) {
        WTableWidget *table = m_pages.table(doc::tableAt(step.table));
        switch (step.operation) {
        case TableMenuStep::CustomAction: documentHooks(m_shell).setCustomAction(table, step.action, step.text); break;
        case TableMenuStep::HideProgramActions: documentHooks(m_shell).hideProgramActions(table); break;
        case TableMenuStep::HideSelectedActions: documentHooks(m_shell).hideSelectedActions(table); break;
        }
    }

    const DeviceContext device = m_shell.deviceContext();
    for (int t = 0; t < doc::DocTableCount; ++t) {
        if (!shown(t))
            continue;
        const doc::DocTable table = doc::tableAt(t);
        const QString text = tabText(t, context);
        const int tab = m_pages.tabOf(table);
        m_frame.tabs()->setTabText(tab, text);
        m_frame.tabs()->setTabToolTip(tab, text);
        m_pages.page(table)->retranslate(context);
        m_pages.table(table)->setHorizontalHeaderLabels(columnCaptions(t, device));
        if (table == doc::DocTable::Articles)
            m_articleCaptionPatterns = ::articleCaptionPatterns(device);
    }
}

std::optional<doc::DocTable> MainWindow::currentTable() const
{
    return m_frame.isBuilt() ? m_pages.tableOfTab(m_frame.tabs()->currentIndex()) : std::nullopt;
}

void MainWindow::updateActions(bool enabled, bool keepToolBar)
{
    const DeviceContext in = m_shell.deviceContext();
    if (!in.hasSlots() || !m_frame.isBuilt())
        return;
    applyActionDecisions(in, m_frame, enabled);
    if (!keepToolBar)
        m_frame.toolBar()->setEnabled(enabled);
    m_frame.tabs()->setEnabled(enabled);
    // Last, so that the current tab has the final say on the document actions.
    windowdoc::enableTabActions(*this, enabled);
}

bool MainWindow::runConnectionSettings(const QString &deviceName, bool startMode)
{
    if (m_shell.deviceSlots().isEmpty())
        return false;
    m_portScanner.log = [this](const QString &s) { WriteToLogFile(s); };
    m_portScanner.slotItem = [this](int s, bool c, bool m) { m_slotBar.show(s, c, m); };
    m_portScanner.nct = &m_settings.nct();

    SettingsWindow window;
    window.dpiScale = &m_dpiScale;
    window.rowHeight = m_rowHeight;
    window.scanner = &m_portScanner;
    window.nct = &m_settings.nct();
    window.updateDeviceSlotItem = [this](int s, bool c, bool m) { m_slotBar.show(s, c, m); };
    window.saveAppParams = [this] { m_settings.saveLanguage(); };
    window.saveDeviceParams = [this](int n) { m_settings.saveDeviceSlot(n); };
    window.loadFieldCaptions = [this] {
        const CDeviceSlot *slot = m_shell.selectedDeviceSlot();
        if (!slot)
            slot = m_shell.firstDeviceSlot();
        if (!slot)
            return;
        std::array<QString, 90> captions;
        tbl::loadFieldCaptions(captions, m_shell.languageIndex(), m_shell.firstSlotCountry(), slot->model.traits());
        tableTransfer().codecs.fieldCaptions = captions;
        m_fieldCaptions = captions;
    };
    window.closeWindow = [this] { close(); };

    // At start the dialog stands alone; later it belongs to the window.
    SettingsDialog dialog(m_shell, deviceName, startMode ? nullptr : this, Qt::WindowFlags(), window, startMode);
    // While the user reads the dialog, the window's table pages are made;
    // an OK before that makes them on the way to the window.
    if (!m_pages.isBuilt())
        new AfterFirstPaint(&dialog, [this] { buildTablePages(); });
    if (const auto &run = m_shell.connectionSettingsRunner())
        return run(dialog);
    return dialog.exec() == QDialog::Accepted;
}

void MainWindow::setUpDocument(bool emptyDocument, bool enabled)
{
    buildTablePages();
    if (windowviews::createViews(*this, m_pages)) {
        windowviews::setLimits(*this);
        windowviews::showNeededColumns(*this);
        WriteToLogFile(QStringLiteral("setEncoding"));
        windowviews::setTaxLetters(*this);
        windowviews::setNamesLimits(*this);
        updateActions(enabled, false);
    }
    if (emptyDocument) {
        documentHooks(m_shell).newDocument(*this);
        m_documentChanged = false;
    }
    SetProgramTitle();
}

void MainWindow::startDoc()
{
    WriteToLogFile(QStringLiteral("startDoc"));
    retranslate(true);
    if (!runConnectionSettings(QString(), true)) {
        m_shell.setExpressExit(true);
        close();
        return;
    }
    setUpDocument(true, true);
}

void MainWindow::newDoc()
{
    if (m_documentChanged
        && prompts()->question(m_shell.applicationName(), tr("Do you want to quit current document?"),
                               Prompts::Yes | Prompts::No, Prompts::No)
            != Prompts::Yes)
        return;
    const CDeviceSlot *slot = m_shell.selectedDeviceSlot();
    if (!runConnectionSettings(slot ? slot->model.modelName() : QString(), false)) {
        updateActions(false, false);
        return;
    }
    setUpDocument(true, true);
}

void MainWindow::progSettings(const QString &modelName)
{
    if (!runConnectionSettings(modelName, false)) {
        updateActions(false, false);
        return;
    }
    setUpDocument(false, m_shell.currentDeviceSlot() > 0);
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    if (m_shell.expressExit()) {
        WriteToLogFile(closingLine);
        event->accept();
        return;
    }
    // Unsaved work is offered for saving first; an answer there is the
    // decision to quit.
    if (m_documentChanged) {
        const auto answer = prompts()->question(m_shell.applicationName(),
                                                tr("The document has been changed.\nDo you want to save it?"),
                                                Prompts::Yes | Prompts::No | Prompts::Cancel, Prompts::Cancel);
        if (answer == Prompts::Cancel || (answer == Prompts::Yes && !documentHooks(m_shell).saveDocument(*this))) {
            event->ignore();
            return;
        }
    } else if (!m_closingForRestart) {
        // The restart was asked for already.
        const auto answer = prompts()->question(m_shell.applicationName(), tr("Do you want to quit application?"),
                                                Prompts::Yes | Prompts::No, Prompts::No);
        if (answer != Prompts::Yes) {
            event->ignore();
            return;
        }
    }
    WriteToLogFile(closingLine);
    documentHooks(m_shell).closeDocumentDatabase();
    event->accept();
}

bool MainWindow::closeForRestart()
{
    if (!close())
        return false;
    // The slots go only once the window is really closing; the next window
    // builds its own.
    m_shell.dropDeviceSlots();
    return true;
}

void MainWindow::changeCountry()
{
    const int oldFirm = m_shell.currentFirm();
    const Country oldCountry = m_shell.currentCountry();
    int firm = m_shell.currentFirm();
    Country country = m_shell.currentCountry();

    QString chosenFirm;
    QString chosenCountry;
    bool dontAsk = false;
    if (m_chooseFirmAndCountry)
        m_chooseFirmAndCountry(chosenFirm, chosenCountry, dontAsk);

    if (firm < 0)
        firm = 0;
    // No country, or row 0, which no choice names: the default one.
    if (!namesCountryRow(country))
        country = defaultCountry;
    if (!chosenCountry.isEmpty()) {
        const Country id = countryIdByName(chosenCountry);
        if (id != Country::None)
            country = id;
    }
    if (!chosenFirm.isEmpty()) {
        const int id = firmIdByFullName(chosenFirm);
        if (id >= 0)
            firm = id;
    }
    if (firm == oldFirm && country == oldCountry)
        return;

    // The choice is kept whatever the answer: the next start offers it, or
    // opens it at once when the user asked not to be asked again.
    QSettings s;
    s.setValue(QStringLiteral("DontAskMe"), dontAsk);
    s.setValue(QStringLiteral("DontAskMe_LastCountry"), countryCode(country));
    s.setValue(QStringLiteral("DontAskMe_LastFirm"), firm);

    const QString chosen = countryName(country);
    const auto answer =
        prompts()->question(m_shell.applicationName(), tr("Restart the program now to work with %1?").arg(chosen),
                            Prompts::Yes | Prompts::No, Prompts::Yes);
    // The choice takes effect only when the window really closes.
    if (answer == Prompts::Yes) {
        m_shell.setCurrentFirm(firm);
        m_shell.setCurrentCountry(country);
        m_shell.setRestartApplication(true);
        m_closingForRestart = true;
        const bool closed = closeForRestart();
        m_closingForRestart = false;
        if (closed)
            return;
        m_shell.setCurrentFirm(oldFirm);
        m_shell.setCurrentCountry(oldCountry);
        m_shell.setRestartApplication(false);
    }
    const QString next = dontAsk ? tr("The program goes on with %1; its next start opens %2 without asking.")
                                 : tr("The program goes on with %1; its next start offers %2.");
    prompts()->information(m_shell.applicationName(), next.arg(countryName(oldCountry), chosen));
}

void MainWindow::contextMenuEvent(QContextMenuEvent *event)
{
    if (!m_frame.isBuilt())
        return;
    QMenu menu(this);
    for (MenuAction a : {MenuAction::New, MenuAction::Open, MenuAction::Save, MenuAction::SaveAs})
        menu.addAction(m_frame.action(a));
    menu.addSeparator();
    menu.addAction(m_frame.action(MenuAction::ProgAll));
    menu.addAction(m_frame.action(MenuAction::ReadAll));
    menu.addSeparator();
    menu.addAction(m_frame.action(MenuAction::Exit));
    menu.exec(event->globalPos());
}
