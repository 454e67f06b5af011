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

CaptionContext captionContext()
{
    CaptionContext c;
    c.country = firstSlotCountry();
    c.languageIndex = languageIndex;
    if (const CDeviceSlot *slot = selectedDeviceSlot()) {
        c.slotSelected = true;
        c.variant = slot->model.variant;
        c.modelName = slot->model.modelName();
    }
    return c;
}
}

MainWindow::MainWindow(QWidget *parent) : QMainWindow(parent)
{
    // 1. Members.
    for (qint16 &index : tabIndex)
        index = -1;
    ui = new Ui_MainWindow;
    rowHeight = dpiScale.scaleY(22);
    logFolder = installationLogFolder();
    CDailyLog::instance().setFolder(logFolder);

    chooseFirmAndCountry = [this](QString &firm, QString &country, bool &dontAsk) {
        CountryDialogHost host{[this](int v) { return dpiScale.scaleX(v); },
                               [this](int v) { return dpiScale.scaleY(v); },
                               [this] { return dpiScale.screenHeight96(); },
                               applicationName,
                               currentFirm,
                               currentCountry};
        CountryDialog dialog(this, Qt::WindowTitleHint | Qt::WindowStaysOnTopHint, &host);
        dialog.exec();
        firm = dialog.selectedFirm;
        country = dialog.selectedCountry;
        dontAsk = dialog.dontAsk;
    };

    // 2. Names of the edition.
    applicationName = firmEntry(currentFirm).appName;
    setMessageTitle(applicationName);
    organizationName = firmEntry(currentFirm).orgName;
    versionText = countryVersionText(currentCountry);

    // 3. Form: its frame and table pages are built once the start dialog is
    // up (buildFrame, buildTablePages): nothing before it needs them.

    // 4. The progress dialog of the operations comes with the pages.

    // 5. Colours.
    editableCellBrush = QBrush(QColor(255, 255, 255));
    readOnlyCellBrushes[0] = QBrush(QColor(220, 233, 252));
    readOnlyCellBrushes[1] = QBrush(QColor(250, 240, 226));
    readOnlyCellBrushes[2] = QBrush(QColor(230, 230, 230));
    resultOkBrush = QBrush(QColor(0, 100, 0));
    resultErrorBrush = QBrush(QColor(250, 0, 0));
    cellTextColor = QColor(5, 5, 5);

    // 6. Style: the style sheet dresses the start dialog too; the window's
    // icon comes with the frame.
    applyFirmStyle();

    // 7. Device slots (their widgets come with the frame).
    buildDeviceSlots();

    // 8. No slot: nothing to work with.
    if (deviceSlots.isEmpty()) {
        expressExit = true;
        close();
        return;
    }

    // 9. Settings and log.
    LoadAppParams();
    setEncoding();
    documentChanged = false;
    LoadGlobalParams();
    rotateLogs();
    WriteToLogFile(startingLine);
    translator = new QTranslator(this);
    englishPlurals = new QTranslator(this);
    toolkitTranslator = new QTranslator(this);

    // 10. The tab pages are kept as they are built (buildTablePages), and
    // 11. the document is opened then.

    // 12. The product-catalogue service (Kazakhstan): its settings and the
    // wrapper that article programming asks. The plug-in is only ever named
    // by its path in the program's folder, and not loaded: none of its
    // functions is bound.
    if (countryProfile(firstSlotCountry()).has(CatalogueServer)) {
        LoadAppNctParams();
        pluginLibrary = std::make_unique<QLibrary>(CPluDataKZ::pluginPath(QCoreApplication::applicationDirPath()));
        pluData = std::make_unique<CPluDataKZ>();
        pluCatalogue = std::make_unique<PluCatalogue>(pluData.get(), pluginLibrary.get(), &nctParams);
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
    delete progressDialog;
    progressDialog = nullptr;
    delete translator;
    translator = nullptr;
    delete englishPlurals;
    englishPlurals = nullptr;
    delete toolkitTranslator;
    toolkitTranslator = nullptr;
    delete ui;
    ui = nullptr;
    // Off the tool bar the model list has no parent to free it.
    if (modelCombo && !modelCombo->parent())
        delete modelCombo;
    modelCombo = nullptr;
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
    connect(modelCombo, &QComboBox::textActivated, this, &MainWindow::progSettings, unique);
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
        tabPages[i] = ui->page(i);

    // The operations' progress dialog; they test its cancelled state themselves.
    progressDialog = new QProgressDialog(this, Qt::Dialog | Qt::CustomizeWindowHint);
    // Room for the elapsed-time line from the start: the dialog never grows
    // under the pointer, so a click meant for Cancel lands on it.
    auto *progressLabel = new QLabel(progressDialog);
    progressLabel->setAlignment(Qt::AlignCenter);
    progressLabel->setMinimumHeight(2 * progressLabel->fontMetrics().lineSpacing());
    progressDialog->setLabel(progressLabel);
    progressDialog->setMinimumDuration(1000);
    progressDialog->reset();
    progressDialog->hide();
    connect(progressDialog, &QProgressDialog::canceled, this, &MainWindow::progressCanceled, Qt::UniqueConnection);

    // The empty document the pages show.
    documentHooks().initDocumentDatabase();
}

void MainWindow::buildDeviceSlots()
{
    allSlotsFastBaud = true;
    noSpecialTypeSlot = true;
    int kindZero = 0;
    const QList<CEcrFirmPars> &catalogue = modelCatalogue();
    for (const CEcrFirmPars &row : catalogue) {
        if (row.country != currentCountry || row.firm != currentFirm)
            continue;
        if (!row.fastBaud)
            allSlotsFastBaud = false;
        if (row.modelType == 2 || row.modelType == 3 || row.modelType == 11 || row.modelType == 15)
            noSpecialTypeSlot = false;
        if (row.checksumKind == 0)
            ++kindZero;
        CDeviceSlot slot;
        slot.model = row;
        deviceSlots.append(slot);
    }
    if (!deviceSlots.isEmpty() && kindZero == deviceSlots.size())
        detectedChecksumKind = deviceSlots.first().model.checksumKind;
    LoadDeviceParams();
}

void MainWindow::buildSlotWidgets()
{
    const int barHeight = ui->toolBar->height();
    modelCombo = new QComboBox;
    modelCombo->setIconSize(QSize(32, 32));
    modelCombo->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    modelCombo->setFixedWidth(8 * barHeight);
    for (const CDeviceSlot &slot : std::as_const(deviceSlots))
        modelCombo->addItem(programIcon(slot.model.iconPath()), slot.model.modelName(), QSize(1, 2 * barHeight));
    if (!slotButtonsMode(int(deviceSlots.size()))) {
        modelCombo->setMaxVisibleItems(deviceSlots.size());
        ui->toolBar->addWidget(modelCombo);
    } else if (currentCountry >= 0) {
        for (int n = 1; n <= deviceSlots.size(); ++n)
            createDeviceSlotButton(n);
    }
}

void MainWindow::createDeviceSlotButton(int slotNumber)
{
    CDeviceSlot &slot = deviceSlots[slotNumber - 1];
    auto *button = new QToolButton(ui->toolBar);
    button->setIconSize(QSize(24, 24));
    button->setIcon(programIcon(slotPicture(slot.model, false)));
    button->setText(slot.model.modelName());
    button->setToolTip(slot.model.modelName());
    button->setToolButtonStyle(slotTextUnderIcon(currentFirm, int(deviceSlots.size())) ? Qt::ToolButtonTextUnderIcon
                                                                                       : Qt::ToolButtonIconOnly);
    connect(button, &QToolButton::clicked, this, &MainWindow::progSettings);
    ui->toolBar->addWidget(button);
    slot.toolButton = button;
}

QString MainWindow::prefix() const
{
    return countryPrefix(countryName(currentCountry), currentCountry);
}

void MainWindow::WriteToLogFile(const QString &text)
{
    CDailyLog &log = CDailyLog::instance();
    log.setFolder(logFolder);
    log.write(text);
}

void MainWindow::rotateLogs()
{
    CDailyLog &log = CDailyLog::instance();
    log.setFolder(logFolder);
    log.rotate();
}

bool MainWindow::dirHasEntries(const QString &folder, const QString &name)
{
    return ::dirHasEntries(folder, name);
}

void MainWindow::LoadAppParams()
{
    WriteToLogFile(QStringLiteral("LoadAppParams"));
    QSettings s;
    languageIndex = loadLanguageIndex(s, prefix(), firstSlotCountry());
}

void MainWindow::SaveAppParams()
{
    WriteToLogFile(QStringLiteral("SaveAppParams"));
    QSettings s;
    saveLanguageIndex(s, prefix(), languageIndex);
}

void MainWindow::LoadGlobalParams()
{
    QSettings s;
    const GlobalFolders f = loadGlobalParams(s, prefix());
    lastUsedDir = f.lastUsedDir;
    datFileDir = f.datFileDir;
    xlsFileDir = f.xlsFileDir;
}

void MainWindow::SaveGlobalParams()
{
    WriteToLogFile(QStringLiteral("SaveGlobalParams"));
    QSettings s;
    saveGlobalParams(s, prefix(), GlobalFolders{lastUsedDir, datFileDir, xlsFileDir});
}

void MainWindow::LoadDeviceParams()
{
    QSettings s;
    const QString group = prefix();
    for (int n = 1; n <= deviceSlots.size(); ++n)
        loadDeviceParams(s, group, n, deviceSlots[n - 1], allSlotsFastBaud, xlsFileDir);
}

void MainWindow::SaveDeviceParams(int slotNumber)
{
    if (slotNumber < 1 || slotNumber > deviceSlots.size())
        return;
    QSettings s;
    saveDeviceParams(s, prefix(), slotNumber, deviceSlots.at(slotNumber - 1));
}

void MainWindow::LoadAppNctParams()
{
    WriteToLogFile(QStringLiteral("LoadAppNctParams"));
    QSettings s;
    loadNctParams(s, secretStore(), nctParams, proxySettings);
}

void MainWindow::SaveAppNctParams()
{
    WriteToLogFile(QStringLiteral("SaveAppNctParams"));
    QSettings s;
    const QStringList sessionOnly = saveNctParams(s, secretStore(), nctParams, proxySettings);
    if (!sessionOnly.isEmpty())
        prompts()->information(applicationName,
                               tr("The system's secret store cannot be reached: the API key and the proxy "
                                  "password are kept for this session only and are not saved."));
}

void MainWindow::SetProgramTitle()
{
    TitleParts p;
    p.applicationName = applicationName;
    p.versionText = versionText;
    p.buildDate = buildDate();
    p.countryName = countryName(currentCountry);
    if (const CDeviceSlot *slot = selectedDeviceSlot()) {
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
    font.setPointSize(applicationFontPointSize(languageIndex));
    QApplication::setFont(font);
}

void MainWindow::retranslate(bool languageOnly)
{
    if (deviceSlots.isEmpty() || !qApp)
        return;
    WriteToLogFile(QStringLiteral("retranslate"));
    if (toolkitTranslator) {
        // Installed before ours, so our catalogue is asked first.
        QCoreApplication::removeTranslator(toolkitTranslator);
        const QString name = toolkitCatalogueName(languageIndex);
        if (!name.isEmpty()) {
            if (toolkitTranslator->load(name, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
                QCoreApplication::installTranslator(toolkitTranslator);
            else
                WriteToLogFile(QStringLiteral("retranslate failed to load Qt's ") + name);
        }
    }
    if (translator && englishPlurals) {
        QCoreApplication::removeTranslator(translator);
        // Installed first, so the language's own catalogue wins over it.
        QCoreApplication::removeTranslator(englishPlurals);
        if (englishPlurals->load(translationBase() + QStringLiteral("_en.qm")))
            QCoreApplication::installTranslator(englishPlurals);
        const QString suffix = translationSuffix(languageIndex);
        if (!suffix.isEmpty()) {
            const QString name = translationBase() + suffix;
            if (translator->load(name))
                QCoreApplication::installTranslator(translator);
            else
                WriteToLogFile(QStringLiteral("retranslate failed to load: ") + name);
        }
    }
    setApplicationFont();
    QLocale::setDefault(languageLocale(languageIndex));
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
        const QString icon = reportActionIcon(t.object, currentFirm);
        if (!icon.isEmpty())
            action->setIcon(programIcon(icon));
        if (t.hasIconText)
            action->setIconText(t.iconText);
        if (t.hasToolTip)
            action->setToolTip(t.toolTip);
    }

    const CaptionContext context = captionContext();
    const auto shown = [this](int table) { return table >= 0 && table < tableCount && tabIndex[table] != -1; };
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
            ui->tabMain->setTabText(tabIndex[t], text);
            ui->tabMain->setTabToolTip(tabIndex[t], text);
        };
        if (!tabControlsFirst(t))
            writeTab();
        for (const ObjectText &c : tabControlTexts(t, context)) {
            QWidget *w = tabPages[t] ? tabPages[t]->findChild<QWidget *>(c.object) : nullptr;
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

    for (int t = 0; t < tableCount; ++t) {
        if (!shown(t))
            continue;
        ui->table(t)->setHorizontalHeaderLabels(columnCaptions(t, context));
        if (t == 2)
            articleCaptionPatterns = ::articleCaptionPatterns(context);
    }
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    if (expressExit) {
        WriteToLogFile(closingLine);
        event->accept();
        return;
    }
    // Unsaved work is offered for saving first; an answer there is the
    // decision to quit.
    if (documentChanged) {
        const auto answer =
            prompts()->question(applicationName, tr("The document has been changed.\nDo you want to save it?"),
                                Prompts::Yes | Prompts::No | Prompts::Cancel, Prompts::Cancel);
        if (answer == Prompts::Cancel || (answer == Prompts::Yes && !documentHooks().saveDocument(*this))) {
            event->ignore();
            return;
        }
    } else if (!m_closingForRestart) {
        // The restart was asked for already.
        const auto answer = prompts()->question(applicationName, tr("Do you want to quit application?"),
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
    currentDeviceSlot = 1;
    deviceSlots.clear();
    return true;
}

void MainWindow::changeCountry()
{
    const int oldFirm = currentFirm;
    const int oldCountry = currentCountry;
    int firm = currentFirm;
    int country = currentCountry;

    QString chosenFirm;
    QString chosenCountry;
    bool dontAsk = false;
    if (chooseFirmAndCountry)
        chooseFirmAndCountry(chosenFirm, chosenCountry, dontAsk);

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
    const auto answer = prompts()->question(applicationName, tr("Restart the program now to work with %1?").arg(chosen),
                                            Prompts::Yes | Prompts::No, Prompts::Yes);
    // The choice takes effect only when the window really closes.
    if (answer == Prompts::Yes) {
        currentFirm = firm;
        currentCountry = country;
        restartApplication = true;
        m_closingForRestart = true;
        const bool closed = closeForRestart();
        m_closingForRestart = false;
        if (closed)
            return;
        currentFirm = oldFirm;
        currentCountry = oldCountry;
        restartApplication = false;
    }
    const QString next = dontAsk ? tr("The program goes on with %1; its next start opens %2 without asking.")
                                 : tr("The program goes on with %1; its next start offers %2.");
    prompts()->information(applicationName, next.arg(countryName(oldCountry), chosen));
}

void MainWindow::restartWithAdminRights()
{
    closeForRestart();
}

void MainWindow::on_actionHelp_triggered() {}

void MainWindow::actionShow_Log_File_triggered()
{
    if (logFolder.isEmpty())
        return;
    const QDir dir(logFolder);
    if (!dir.exists()) {
        prompts()->critical(applicationName, dir.absolutePath() + QStringLiteral(" not exist."));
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
    documentChanged = true;
}

void MainWindow::progressCanceled() {}
