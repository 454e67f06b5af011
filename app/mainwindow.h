#pragma once
// The application's main window: device slots, model list, settings, log,
// texts and the commands of its menus.
#include "app/appsettings.h"
#include "app/device/portscan.h"
#include "catalogue/servicesettings.h"
#include "link/ui/dpiscale.h"

#include <QList>
#include <QMainWindow>
#include <QRegularExpression>
#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <optional>

class QComboBox;
class ShellState;
class QLibrary;
class CPluDataKZ;
class PluCatalogue;
class QProgressDialog;
class QTranslator;
class SettingsDialog;
struct DialogHost;
class Ui_MainWindow;
struct WindowTransfer;
namespace doc {
enum class DocTable : int;
}
namespace tbl {
class TableDrivers;
}

class MainWindow : public QMainWindow
{
    Q_OBJECT
    // Owned by the application; first, as members below are made with it.
    ShellState &m_shell;

public:
    // A window of the edition and country that the shell state holds; it
    // builds the state's device slots, and a restart leaves them to the next.
    explicit MainWindow(ShellState &shell, QWidget *parent = nullptr);
    ~MainWindow() override;

    Ui_MainWindow *form() const { return ui; }
    ShellState &shell() const { return m_shell; }

    void WriteToLogFile(const QString &text);
    void rotateLogs();
    static bool dirHasEntries(const QString &folder, const QString &name);

    void LoadAppParams();
    void SaveAppParams();
    void LoadGlobalParams();
    void SaveGlobalParams();
    // Every slot's, from one reading of the settings.
    void LoadDeviceParams();
    void SaveDeviceParams(int slotNumber);
    void LoadAppNctParams();
    void SaveAppNctParams();

    void SetProgramTitle();
    // With languageOnly only the translation and the font; else every text.
    void retranslate(bool languageOnly);
    void setApplicationFont();

    // The form's frame (actions, menus, tool bar with the slot widgets, status
    // bar), its connections and first action states, once; the start dialog
    // does not need it.
    void buildFrame();
    // The form's table pages (after the frame), the operations' progress
    // dialog and the empty document, once: the views, the table commands and
    // the document need them; the start dialog does not.
    void buildTablePages();
    bool createViews();
    // The table shown on the tab with this index; none for a tab without one.
    std::optional<doc::DocTable> tableOfTab(int tab) const;
    void updateActions(bool enabled, bool keepToolBar);
    void enableTabActions(bool enabled);
    void setEncoding();

    // Runs the connection settings dialog; true when accepted. Tests install
    // one that answers without showing it; null restores exec().
    static void setConnectionSettingsRunner(std::function<bool(SettingsDialog &)> run);

    static constexpr int tableCount = 19;
    // The tab that shows a table (-1: none), and the table's page, kept
    // while its tab is removed.
    int tabOfTable(int table) const;
    QWidget *tabPage(int table) const;
    // The table of the current tab; none for a tab without one.
    std::optional<doc::DocTable> currentTable() const;
    int rowHeight() const { return m_rowHeight; }
    QComboBox *modelCombo() const { return m_modelCombo; }
    // The operations' progress dialog, made with the table pages.
    QProgressDialog *progressDialog() const { return m_progressDialog; }
    // The captions of the system parameters, in the language in force.
    const std::array<QString, 90> &fieldCaptions() const { return m_fieldCaptions; }
    // What the articles' import recognises as each column's caption.
    const QList<QRegularExpression> &articleCaptionPatterns() const { return m_articleCaptionPatterns; }
    const NctParams &nctParams() const { return m_nctParams; }

    // The folders the file choosers start in; keeping new ones saves them.
    const GlobalFolders &folders() const { return m_folders; }
    void keepFolders(const GlobalFolders &folders);

    // The file the document was opened from or last saved to; "" for a new document.
    const QString &documentFile() const { return m_documentFile; }
    void setDocumentFile(const QString &file) { m_documentFile = file; }
    // Unsaved work in the document: docIsChanged sets it; a new, opened or
    // saved document has none.
    bool documentChanged() const { return m_documentChanged; }
    void markDocumentUnchanged() { m_documentChanged = false; }

    // The firm and country dialog of a change of country: fills the chosen
    // full firm name, country name and "Don't ask me again" state. Tests
    // answer it without showing it.
    using FirmAndCountryChooser = std::function<void(QString &firm, QString &country, bool &dontAsk)>;
    void setFirmAndCountryChooser(FirmAndCountryChooser choose) { m_chooseFirmAndCountry = std::move(choose); }

    // The document view, row codecs and drivers of the table commands.
    WindowTransfer &tableTransfer();

public slots:
    void startDoc();
    void newDoc();
    void openDoc();
    void saveDoc();
    void saveDocAs();
    void newRow();
    void progSettings();
    void readAll();
    void progAll();
    void readSel();
    void progSel();
    void readTbl();
    void progTbl();
    void delSel();
    void deviceStatus();
    void about();
    void docIsChanged();
    void progressCanceled();
    void dailyReport();
    void periodicReport();
    void articlesReport();
    void opersReport();
    void deptsReport();
    void fmReports();
    void ejtReport();
    void ejtRead2();
    void testCommand();
    void printDiagInfo();
    void getDateTime();
    void loadImage();
    void loadImageDisplay();
    void importFromExcel();
    void exportToExcel();
    void importFromExcel_Buyers();
    void exportToExcel_Buyers();
    void importFromFile_GPRS_Parameters();
    void exportToFile_GPRS_Parameters();
    void actionPrintCurrentTaxRates();
    void actionShow_Log_File_triggered();
    void changeCountry();
    void restartWithAdminRights();

    void on_actionHelp_triggered();
    void on_actionReceiptReportByCustomer_triggered();
    void on_actionChange_Sd_Card_triggered();
    void on_actionFuels_triggered();
    void on_actionEjtReadPL_triggered();
    void on_actionFmRead_triggered();
    void on_actionChange_Outer_Display_triggered();
    void on_actionGprs_Settings_triggered();
    void on_actionKTest_Commands_triggered();
    void on_actionFill_EJT_triggered();
    void on_actionAnnual_Service_triggered();
    void on_actionSend_Manual_Transfer_triggered();
    void on_actionGet_Day_Info_triggered();
    void on_actionGSM_Data_triggered();
    void on_actionServiceDate_triggered();
    void on_actionVerify_Device_s_Firmware_triggered();
    void on_actionBarcode_Scanner_Settings_triggered();
    void on_actionGet_Firmware_Info_triggered();
    void on_actionURL_address_triggered();
    void on_actionSales_Demo_triggered();
    void on_actionSpecialQrCode_triggered();
    void on_actionEuroAdoption_triggered();
    void on_actionServerProxySettings_triggered();
    void on_actionGeolocation_triggered();

    void on_tabMain_currentChanged(int index);
    void on_buttonReadSelArticles_clicked();
    void on_buttonProgSelArticles_clicked();
    void on_pushSearchArticleBarcode_clicked();
    void on_pushCheckBarcodes_clicked();
    void on_buttonResetPasswords_clicked();
    void on_buttonReadSelBuyer_clicked();
    void on_buttonReadCurrency_clicked();
    void on_buttonProgCurrency_clicked();
    void on_pushSearchCurrency_clicked();
    void on_buttonReadSelStations_clicked();
    void on_buttonReadAllStations_clicked();
    void delRoutes();
    void delStations();
    void changePriceSel();
    void changeArticleImageSel();
    void initCurrencies();
    void parseStatus();

protected:
    void closeEvent(QCloseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    QString prefix() const;
    void buildDeviceSlots();
    // The model list and the slot buttons of the tool bar.
    void buildSlotWidgets();
    void createDeviceSlotButton(int slotNumber);
    bool runConnectionSettings(const QString &deviceName, bool startMode);
    void updateDeviceSlotItem(int slotNumber, bool connected, bool makeCurrent);
    // Asked for before the frame was built, shown once it is.
    struct SlotItem
    {
        int slotNumber;
        bool connected;
        bool makeCurrent;
    };
    QList<SlotItem> m_pendingSlotItems;
    void setLimits();
    void ShowNeededColumns();
    void setTaxLetters();
    void setNamesLimits();
    // After accepted connection settings: views, code page and actions of
    // the chosen model, then a new document unless only settings changed.
    void setUpDocument(bool emptyDocument, bool enabled);
    // Closes the window after the user's answers; true when it closed.
    bool closeForRestart();
    bool m_closingForRestart = false; // the restart's own question stands for the quit question
    // A command whose dialog another part of the program provides.
    void pendingCommand(const char *name);

    // Runs one command of the current tab between disabled and enabled actions.
    void runTableCommand(const std::function<void()> &command);
    // The device check of the commands: false after the connection message.
    bool deviceConnected();
    void deleteAllOnDevice(bool routes);
    void showStatusDialog(const QByteArray &status);
    void runSelectedRows(const std::function<void(tbl::TableDrivers &, doc::DocTable)> &command,
                         bool checkConnection = true);

    // What a device dialog takes from this window.
    DialogHost dialogHost();

    PortScanner m_portScanner;
    qint16 m_tabIndex[tableCount];
    QWidget *m_tabPages[tableCount] = {};
    int m_currentTab = 0;
    DpiScale m_dpiScale;
    int m_rowHeight = 22;
    QComboBox *m_modelCombo = nullptr;
    QProgressDialog *m_progressDialog = nullptr;
    std::array<QString, 90> m_fieldCaptions;
    QList<QRegularExpression> m_articleCaptionPatterns;
    NctParams m_nctParams;
    GlobalFolders m_folders;
    bool m_documentChanged = false;
    QString m_documentFile;
    FirmAndCountryChooser m_chooseFirmAndCountry;
    QTranslator *m_translator = nullptr;
    QTranslator *m_englishPlurals = nullptr;    // "1 row", "2 rows": English has no other catalogue
    QTranslator *m_toolkitTranslator = nullptr; // Qt's own texts: standard buttons, file chooser

    Ui_MainWindow *ui = nullptr;
    std::unique_ptr<WindowTransfer> transfer;
    // Kazakhstan: the product-catalogue plug-in's place, its wrapper, and the
    // hook through which article programming asks it.
    std::unique_ptr<QLibrary> pluginLibrary;
    std::unique_ptr<CPluDataKZ> pluData;
    std::unique_ptr<PluCatalogue> pluCatalogue;
};
