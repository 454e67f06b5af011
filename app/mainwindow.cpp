#include "app/mainwindow.h"
#include "forms/icons.h"

#include "app/appsettings.h"
#include "app/dailylog.h"
#include "app/device/viewrules.h"
#include "app/documenthooks.h"
#include "app/firmstyle.h"
#include "app/secretstore.h"
#include "app/shellrules.h"
#include "app/shellstate.h"
#include "app/windowtransfer.h"
#include "catalogue/countries.h"
#include "catalogue/countryprofile.h"
#include "catalogue/modelcatalogue.h"
#include "catalogue/ui/countrydialog.h"
#include "document/wtablewidget.h"
#include "forms/mainwindowform.h"
#include "forms/windowtexts.h"
#include "link/prompts.h"
#include "settings/pludatakz.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLibrary>
#include <QLibraryInfo>
#include <QMenu>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTranslator>
#include <QUrl>

#include <utility>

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
}

MainWindow::MainWindow(ShellState &shell, QWidget *parent) : QMainWindow(parent), m_shell(shell), m_portScanner(shell)
{
    // 1. Members.
    for (qint16 &index : m_tabIndex)
        index = -1;
    ui = new Ui_MainWindow;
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

    // 3. Form: its frame and table pages are built once the start dialog is
    // up (buildFrame, buildTablePages): nothing before it needs them.

    // 4. The progress dialog of the operations comes with the pages.

    // 5. Colours: the cells take theirs from cellColours() (document/cells).

    // 6. Style: the style sheet dresses the start dialog too; the window's
    // icon comes with the frame.
    applyFirmStyle(m_shell.currentFirm());

    // 7. Device slots (their widgets come with the frame).
    buildDeviceSlots();

    // 8. No slot: nothing to work with.
    if (m_shell.deviceSlots().isEmpty()) {
        m_shell.setExpressExit(true);
        close();
        return;
    }

    // 9. Settings and log.
    LoadAppParams();
    setEncoding();
    m_documentChanged = false;
    LoadGlobalParams();
    rotateLogs();
    WriteToLogFile(startingLine);
    m_translator = new QTranslator(this);
    m_englishPlurals = new QTranslator(this);
    m_toolkitTranslator = new QTranslator(this);

    // 10. The tab pages are kept as they are built (buildTablePages), and
    // 11. the document is opened then.

    // 12. The product-catalogue service (Kazakhstan): its settings and the
    // wrapper that article programming asks. The plug-in is only ever named
    // by its path in the program's folder, and not loaded: none of its
    // functions is bound.
    if (countryProfile(m_shell.firstSlotCountry()).has(CatalogueServer)) {
        LoadAppNctParams();
        pluginLibrary = std::make_unique<QLibrary>(CPluDataKZ::pluginPath(QCoreApplication::applicationDirPath()));
        pluData = std::make_unique<CPluDataKZ>();
        pluCatalogue = std::make_unique<PluCatalogue>(pluData.get(), pluginLibrary.get(), &m_nctParams);
    }

    // 13.-15. The frame's connections, separator and first action states
    // come with the frame (buildFrame). 16.-17.
    SetProgramTitle();
    QTimer::singleShot(0, this, &MainWindow::startDoc);
}

MainWindow::~MainWindow()
{
    // A window deleted without closing (a restart, a test) still lets go of
    // its document connection, so the next window opens its own.
    documentHooks().closeDocumentDatabase();
    delete m_progressDialog;
    m_progressDialog = nullptr;
    delete m_translator;
    m_translator = nullptr;
    delete m_englishPlurals;
    m_englishPlurals = nullptr;
    delete m_toolkitTranslator;
    m_toolkitTranslator = nullptr;
    delete ui;
    ui = nullptr;
    // Off the tool bar the model list has no parent to free it.
    if (m_modelCombo && !m_modelCombo->parent())
        delete m_modelCombo;
    m_modelCombo = nullptr;
}

void MainWindow::buildFrame()
{
    if (ui->hasFrame())
        return;
    // The form's own texts, as when the frame was built before the language
    // was in; the window's retranslation writes the run-time texts.
    const QString title = windowTitle();
    ui->setupFrame(this, Ui_MainWindow::FrameTexts::Source);
    setWindowTitle(title);
    setProgramWindowIcon(this);
    buildSlotWidgets();

    // Connections the form does not make.
    const auto unique = Qt::UniqueConnection;
    connect(ui->actionDelSel, &QAction::triggered, this, &MainWindow::delSel, unique);
    connect(ui->actionPrintCurrentTaxRates, &QAction::triggered, this, &MainWindow::actionPrintCurrentTaxRates, unique);
    connect(ui->actionImport_Buyers, &QAction::triggered, this, &MainWindow::importFromExcel_Buyers, unique);
    connect(ui->actionExport_Buyers, &QAction::triggered, this, &MainWindow::exportToExcel_Buyers, unique);
    connect(ui->actionImport_GPRS_Parameters, &QAction::triggered, this, &MainWindow::importFromFile_GPRS_Parameters,
            unique);
    connect(ui->actionExport_GPRS_Parameters, &QAction::triggered, this, &MainWindow::exportToFile_GPRS_Parameters,
            unique);
    connect(ui->actionLoadImageDisplay, &QAction::triggered, this, &MainWindow::loadImageDisplay, unique);
    connect(ui->actionShow_Log_File, &QAction::triggered, this, &MainWindow::actionShow_Log_File_triggered, unique);
    connect(m_modelCombo, &QComboBox::textActivated, this, &MainWindow::progSettings, unique);
    // "Country Settings" reaches the change of firm and country.
    connect(ui->actionCountrySettings, &QAction::triggered, this, &MainWindow::changeCountry, unique);

    ui->toolBar->addSeparator();
    updateActions(false, true);
    // The slot pictures the start dialog asked for before the tool bar was there.
    for (const SlotItem &item : std::exchange(m_pendingSlotItems, {}))
        updateDeviceSlotItem(item.slotNumber, item.connected, item.makeCurrent);
}

void MainWindow::buildTablePages()
{
    if (ui->hasPages())
        return;
    buildFrame();
    ui->setupPages(this, [](QWidget *page, doc::DocTable table) { return documentHooks().makeTable(page, table); });
    // Kept before any tab is removed.
    for (int i = 0; i < tableCount; ++i)
        m_tabPages[i] = ui->page(i);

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
    connect(m_progressDialog, &QProgressDialog::canceled, this, &MainWindow::progressCanceled, Qt::UniqueConnection);

    // The empty document the pages show.
    documentHooks().initDocumentDatabase();
}

void MainWindow::buildDeviceSlots()
{
    m_shell.buildDeviceSlots(modelCatalogue());
    LoadDeviceParams();
}

void MainWindow::buildSlotWidgets()
{
    const int barHeight = ui->toolBar->height();
    m_modelCombo = new QComboBox;
    m_modelCombo->setIconSize(QSize(32, 32));
    m_modelCombo->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    m_modelCombo->setFixedWidth(8 * barHeight);
    for (const CDeviceSlot &slot : std::as_const(m_shell.deviceSlots()))
        m_modelCombo->addItem(programIcon(slot.model.iconPath()), slot.model.modelName(), QSize(1, 2 * barHeight));
    if (!slotButtonsMode(int(m_shell.deviceSlots().size()))) {
        m_modelCombo->setMaxVisibleItems(m_shell.deviceSlots().size());
        ui->toolBar->addWidget(m_modelCombo);
    } else if (m_shell.currentCountry() >= 0) {
        for (int n = 1; n <= m_shell.deviceSlots().size(); ++n)
            createDeviceSlotButton(n);
    }
}

void MainWindow::createDeviceSlotButton(int slotNumber)
{
    CDeviceSlot &slot = m_shell.deviceSlots()[slotNumber - 1];
    auto *button = new QToolButton(ui->toolBar);
    button->setIconSize(QSize(24, 24));
    button->setIcon(programIcon(slotPicture(slot.model, false)));
    button->setText(slot.model.modelName());
    button->setToolTip(slot.model.modelName());
    button->setToolButtonStyle(slotTextUnderIcon(m_shell.currentFirm(), int(m_shell.deviceSlots().size()))
                                   ? Qt::ToolButtonTextUnderIcon
                                   : Qt::ToolButtonIconOnly);
    connect(button, &QToolButton::clicked, this, &MainWindow::progSettings);
    ui->toolBar->addWidget(button);
    slot.toolButton = button;
}

QString MainWindow::prefix() const
{
    return countryPrefix(countryName(m_shell.currentCountry()), m_shell.currentCountry());
}

void MainWindow::WriteToLogFile(const QString &text)
{
    CDailyLog::instance().write(text);
}

void MainWindow::rotateLogs()
{
    CDailyLog::instance().rotate();
}

bool MainWindow::dirHasEntries(const QString &folder, const QString &name)
{
    return ::dirHasEntries(folder, name);
}

void MainWindow::LoadAppParams()
{
    WriteToLogFile(QStringLiteral("LoadAppParams"));
    QSettings s;
    m_shell.setLanguageIndex(loadLanguageIndex(s, prefix(), m_shell.firstSlotCountry()));
}

void MainWindow::SaveAppParams()
{
    WriteToLogFile(QStringLiteral("SaveAppParams"));
    QSettings s;
    saveLanguageIndex(s, prefix(), m_shell.languageIndex());
}

void MainWindow::LoadGlobalParams()
{
    QSettings s;
    m_folders = loadGlobalParams(s, prefix());
}

void MainWindow::keepFolders(const GlobalFolders &folders)
{
    m_folders = folders;
    SaveGlobalParams();
}

void MainWindow::SaveGlobalParams()
{
    WriteToLogFile(QStringLiteral("SaveGlobalParams"));
    QSettings s;
    saveGlobalParams(s, prefix(), m_folders);
}

void MainWindow::LoadDeviceParams()
{
    QSettings s;
    const QString group = prefix();
    for (int n = 1; n <= m_shell.deviceSlots().size(); ++n)
        loadDeviceParams(s, group, n, m_shell.deviceSlots()[n - 1], m_shell.allSlotsFastBaud(), m_folders.xlsFileDir);
}

void MainWindow::SaveDeviceParams(int slotNumber)
{
    if (slotNumber < 1 || slotNumber > m_shell.deviceSlots().size())
        return;
    QSettings s;
    saveDeviceParams(s, prefix(), slotNumber, m_shell.deviceSlots().at(slotNumber - 1));
}

void MainWindow::LoadAppNctParams()
{
    WriteToLogFile(QStringLiteral("LoadAppNctParams"));
    QSettings s;
    loadNctParams(s, secretStore(), m_nctParams, m_shell.proxySettings());
}

void MainWindow::SaveAppNctParams()
{
    WriteToLogFile(QStringLiteral("SaveAppNctParams"));
    QSettings s;
    const QStringList sessionOnly = saveNctParams(s, secretStore(), m_nctParams, m_shell.proxySettings());
    if (!sessionOnly.isEmpty())
        prompts()->information(m_shell.applicationName(),
                               tr("The system's secret store cannot be reached: the API key and the proxy "
                                  "password are kept for this session only and are not saved."));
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

void MainWindow::setApplicationFont()
{
    if (!qApp)
        return;
    QFont font = QApplication::font();
    font.setPointSize(applicationFontPointSize(m_shell.languageIndex()));
    QApplication::setFont(font);
}

void MainWindow::retranslate(bool languageOnly)
{
    if (m_shell.deviceSlots().isEmpty() || !qApp)
        return;
    WriteToLogFile(QStringLiteral("retranslate"));
    if (m_toolkitTranslator) {
        // Installed before ours, so our catalogue is asked first.
        QCoreApplication::removeTranslator(m_toolkitTranslator);
        const QString name = toolkitCatalogueName(m_shell.languageIndex());
        if (!name.isEmpty()) {
            if (m_toolkitTranslator->load(name, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
                QCoreApplication::installTranslator(m_toolkitTranslator);
            else
                WriteToLogFile(QStringLiteral("retranslate failed to load Qt's ") + name);
        }
    }
    if (m_translator && m_englishPlurals) {
        QCoreApplication::removeTranslator(m_translator);
        // Installed first, so the language's own catalogue wins over it.
        QCoreApplication::removeTranslator(m_englishPlurals);
        if (m_englishPlurals->load(translationBase() + QStringLiteral("_en.qm")))
            QCoreApplication::installTranslator(m_englishPlurals);
        const QString suffix = translationSuffix(m_shell.languageIndex());
        if (!suffix.isEmpty()) {
            const QString name = translationBase() + suffix;
            if (m_translator->load(name))
                QCoreApplication::installTranslator(m_translator);
            else
                WriteToLogFile(QStringLiteral("retranslate failed to load: ") + name);
        }
    }
    setApplicationFont();
    QLocale::setDefault(languageLocale(m_shell.languageIndex()));
    if (languageOnly)
        return;

    for (const ObjectText &t : menuTitles())
        if (auto *menu = findChild<QMenu *>(t.object))
            menu->setTitle(t.text);
    for (const ObjectText &t : actionTexts()) {
        auto *action = findChild<QAction *>(t.object);
        if (!action)
            continue;
        action->setText(t.text);
        const QString icon = reportActionIcon(t.object, m_shell.currentFirm());
        if (!icon.isEmpty())
            action->setIcon(programIcon(icon));
        if (t.hasIconText)
            action->setIconText(t.iconText);
        if (t.hasToolTip)
            action->setToolTip(t.toolTip);
    }

    const CaptionContext context = captionContext(m_shell);
    const auto shown = [this](int table) { return table >= 0 && table < tableCount && m_tabIndex[table] != -1; };
    for (const TableMenuStep &step : tableMenuSteps(context, shown)) {
        WTableWidget *table = ui->table(step.table);
        switch (step.operation) {
        case TableMenuStep::CustomAction: documentHooks().setCustomAction(table, step.action, step.text); break;
        case TableMenuStep::HideProgramActions: documentHooks().hideProgramActions(table); break;
        case TableMenuStep::HideSelectedActions: documentHooks().hideSelectedActions(table); break;
        }
    }

    for (int t = 0; t < tableCount; ++t) {
        if (!shown(t))
            continue;
        const auto writeTab = [&] {
            const QString text = tabText(t, context);
            ui->tabMain->setTabText(m_tabIndex[t], text);
            ui->tabMain->setTabToolTip(m_tabIndex[t], text);
        };
        if (!tabControlsFirst(t))
            writeTab();
        for (const ObjectText &c : tabControlTexts(t, context)) {
            QWidget *w = m_tabPages[t] ? m_tabPages[t]->findChild<QWidget *>(c.object) : nullptr;
            if (auto *box = qobject_cast<QGroupBox *>(w))
                box->setTitle(c.text);
            else if (auto *button = qobject_cast<QAbstractButton *>(w))
                button->setText(c.text);
            if (w && c.hasToolTip)
                w->setToolTip(c.toolTip);
        }
        if (tabControlsFirst(t))
            writeTab();
    }

    const DeviceContext device = m_shell.deviceContext();
    for (int t = 0; t < tableCount; ++t) {
        if (!shown(t))
            continue;
        ui->table(t)->setHorizontalHeaderLabels(columnCaptions(t, device));
        if (doc::tableAt(t) == doc::DocTable::Articles)
            m_articleCaptionPatterns = ::articleCaptionPatterns(device);
    }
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
        if (answer == Prompts::Cancel || (answer == Prompts::Yes && !documentHooks().saveDocument(*this))) {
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
    documentHooks().closeDocumentDatabase();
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
    const int oldCountry = m_shell.currentCountry();
    int firm = m_shell.currentFirm();
    int country = m_shell.currentCountry();

    QString chosenFirm;
    QString chosenCountry;
    bool dontAsk = false;
    if (m_chooseFirmAndCountry)
        m_chooseFirmAndCountry(chosenFirm, chosenCountry, dontAsk);

    if (firm < 0)
        firm = 0;
    // No country, or row 0, which no choice names: Bulgaria.
    if (country <= countryCode(Country::Russia))
        country = countryCode(Country::Bulgaria);
    if (!chosenCountry.isEmpty()) {
        const int id = countryIdByName(chosenCountry);
        if (id >= 0)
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
    s.setValue(QStringLiteral("DontAskMe_LastCountry"), country);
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

void MainWindow::restartWithAdminRights()
{
    closeForRestart();
}

void MainWindow::on_actionHelp_triggered() {}

void MainWindow::actionShow_Log_File_triggered()
{
    const QString folder = CDailyLog::instance().folder();
    if (folder.isEmpty())
        return;
    const QDir dir(folder);
    if (!dir.exists()) {
        prompts()->critical(m_shell.applicationName(), dir.absolutePath() + QStringLiteral(" not exist."));
        return;
    }
    prompts()->openUrl(QUrl::fromLocalFile(dir.absolutePath()));
}

void MainWindow::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu menu(this);
    menu.addAction(ui->actionNew);
    menu.addAction(ui->actionOpen);
    menu.addAction(ui->actionSave);
    menu.addAction(ui->actionSaveAs);
    menu.addSeparator();
    menu.addAction(ui->actionProgAll);
    menu.addAction(ui->actionReadAll);
    menu.addSeparator();
    menu.addAction(ui->actionExit);
    menu.exec(event->globalPos());
}

void MainWindow::docIsChanged()
{
    m_documentChanged = true;
}

void MainWindow::progressCanceled() {}
