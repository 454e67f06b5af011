#pragma once
// The main window's form, built in code: 61 actions, the menu bar with six
// menus, the status bar, the tool bar and the tab widget with the 19 table
// pages. setupUi builds and connects it, retranslateUi sets the form's
// default texts (the window's own retranslation sets the run-time texts).
// setupUi is setupFrame then setupPages: a window may build its frame first
// and the pages, the form's largest part, once they are needed.
#include <functional>

namespace doc {
enum class DocTable : int;
}

class QAction;
class QFrame;
class QGroupBox;
class QLineEdit;
class QMainWindow;
class QMenu;
class QMenuBar;
class QPushButton;
class QRadioButton;
class QStatusBar;
class QTabWidget;
class WTableWidget;
class QToolBar;
class QVBoxLayout;
class QWidget;

class Ui_MainWindow
{
public:
    // Makes the table of each page; the default makes a plain WTableWidget.
    // The form then names the document table each one shows.
    using TableFactory = std::function<WTableWidget *(QWidget *page, doc::DocTable table)>;

    // The frame's texts: as the translators installed now say, or the
    // form's own, as a window shows them that built its frame before its
    // language was in.
    enum class FrameTexts { Translated, Source };

    void setupUi(QMainWindow *window, const TableFactory &makeTable = {});
    // Everything but the pages: actions, menus, tool bar, status bar and an
    // empty tab widget; the actions' explicit connections.
    void setupFrame(QMainWindow *window, FrameTexts texts = FrameTexts::Translated);
    bool hasFrame() const;
    // The 19 pages with their tables and texts, the current tab, and the
    // connections by name of the whole form. Once: later calls do nothing.
    void setupPages(QMainWindow *window, const TableFactory &makeTable = {});
    bool hasPages() const;
    void retranslateUi(QMainWindow *window);

    QAction *actionNew = nullptr;
    QAction *actionOpen = nullptr;
    QAction *actionSave = nullptr;
    QAction *actionSaveAs = nullptr;
    QAction *actionExit = nullptr;
    QAction *actionReadAll = nullptr;
    QAction *actionProgAll = nullptr;
    QAction *actionAbout = nullptr;
    QAction *actionProgSel = nullptr;
    QAction *actionReadSel = nullptr;
    QAction *actionReadTbl = nullptr;
    QAction *actionProgTbl = nullptr;
    QAction *actionNewRow = nullptr;
    QAction *actionDelSel = nullptr;
    QAction *actionDailyReport = nullptr;
    QAction *actionPeriodicReport = nullptr;
    QAction *actionTestCmd = nullptr;
    QAction *actionArticlesReport = nullptr;
    QAction *actionOpersReport = nullptr;
    QAction *actionFmReports = nullptr;
    QAction *actionPrintDiagInfo = nullptr;
    QAction *actionDeviceStatus = nullptr;
    QAction *actionGetDateTime = nullptr;
    QAction *actionDeptsReport = nullptr;
    QAction *actionLoadImage = nullptr;
    QAction *actionEjtFreeLines = nullptr;
    QAction *actionImport = nullptr;
    QAction *actionExport = nullptr;
    QAction *actionEjtRead2 = nullptr;
    QAction *actionEjtReadPL = nullptr;
    QAction *actionHelp = nullptr;
    QAction *actionReceiptReportByCustomer = nullptr;
    QAction *actionCountrySettings = nullptr;
    QAction *actionChange_Sd_Card = nullptr;
    QAction *actionFuels = nullptr;
    QAction *actionFmRead = nullptr;
    QAction *actionChange_Outer_Display = nullptr;
    QAction *actionGprs_Settings = nullptr;
    QAction *actionKTest_Commands = nullptr;
    QAction *actionFill_EJT = nullptr;
    QAction *actionAnnual_Service = nullptr;
    QAction *actionSend_Manual_Transfer = nullptr;
    QAction *actionGet_Day_Info = nullptr;
    QAction *actionPrintCurrentTaxRates = nullptr;
    QAction *actionImport_Buyers = nullptr;
    QAction *actionExport_Buyers = nullptr;
    QAction *actionGSM_Data = nullptr;
    QAction *actionServiceDate = nullptr;
    QAction *actionVerify_Device_s_Firmware = nullptr;
    QAction *actionLoadImageDisplay = nullptr;
    QAction *actionBarcode_Scanner_Settings = nullptr;
    QAction *actionGet_Firmware_Info = nullptr;
    QAction *actionURL_address = nullptr;
    QAction *actionSales_Demo = nullptr;
    QAction *actionRestartWithAdminRigths = nullptr;
    QAction *actionImport_GPRS_Parameters = nullptr;
    QAction *actionExport_GPRS_Parameters = nullptr;
    QAction *actionShow_Log_File = nullptr;
    QAction *actionSpecialQrCode = nullptr;
    QAction *actionEuroAdoption = nullptr;
    QAction *actionServerProxySettings = nullptr;
    QAction *actionGeolocation = nullptr;
    QWidget *centralwidget = nullptr;
    QVBoxLayout *verticalLayout = nullptr;
    QTabWidget *tabMain = nullptr;

    QWidget *tabParams = nullptr, *tabDepts = nullptr, *tabArticles = nullptr, *tabOpers = nullptr, *tabLines = nullptr,
            *tabTaxes = nullptr, *tabPayments = nullptr, *tabPackings = nullptr, *tabBuyersTin = nullptr,
            *tabTexts = nullptr, *tabMeasuringUnits = nullptr, *tabAdditionalTaxes = nullptr, *tabCurrencies = nullptr,
            *tabRoutes = nullptr, *tabStations = nullptr, *tabDiscounts = nullptr, *tabRoutePrices = nullptr,
            *tabParking = nullptr, *tabGprsParameters = nullptr;
    WTableWidget *tableParams = nullptr, *tableDepts = nullptr, *tableArticles = nullptr, *tableOpers = nullptr,
                 *tableLines = nullptr, *tableTaxes = nullptr, *tablePayments = nullptr, *tablePackings = nullptr,
                 *tableBuyersTin = nullptr, *tableTexts = nullptr, *tableMeasuringUnits = nullptr,
                 *tableAdditionalTaxes = nullptr, *tableCurrencies = nullptr, *tableRoutes = nullptr,
                 *tableStations = nullptr, *tableDiscounts = nullptr, *tableRoutePrices = nullptr,
                 *tableParking = nullptr, *tableGprsParameters = nullptr;

    // Articles strip.
    QFrame *frame_2 = nullptr;
    QGroupBox *groupBox = nullptr, *groupBox_2 = nullptr, *groupBox_Barcode = nullptr, *groupBox_4 = nullptr;
    QLineEdit *lineArticleBeg = nullptr, *lineArticleEnd = nullptr, *lineArticleBarcode = nullptr;
    QPushButton *buttonReadSelArticles = nullptr, *buttonProgSelArticles = nullptr, *pushSearchArticleBarcode = nullptr,
                *pushCheckBarcodes = nullptr;
    QRadioButton *radioButton_Exact = nullptr, *radioButton_Contains = nullptr;
    // Operators strip.
    QFrame *frameOperatorsPasswords = nullptr;
    QPushButton *buttonResetPasswords = nullptr;
    // Buyers strip.
    QFrame *frame_3 = nullptr;
    QGroupBox *groupBox_BuyersTin = nullptr;
    QLineEdit *lineBuyer = nullptr;
    QPushButton *buttonReadSelBuyer = nullptr, *buttonProgSelBuyer = nullptr;
    // Currencies strip.
    QFrame *frame_4 = nullptr;
    QGroupBox *groupBox_5 = nullptr, *groupBox_6 = nullptr, *groupBox_CurrencyName = nullptr, *groupBox_7 = nullptr;
    QLineEdit *lineCurrencyBeg = nullptr, *lineCurrencyEnd = nullptr, *lineCurrencyName = nullptr;
    QPushButton *buttonReadCurrency = nullptr, *buttonProgCurrency = nullptr, *pushSearchCurrency = nullptr;
    QRadioButton *radioButtonCurrency_Exact = nullptr, *radioButtonCurrency_Contains = nullptr;
    // Stations strip.
    QFrame *frame_5 = nullptr;
    QGroupBox *groupBox_stations_FromNo = nullptr, *groupBox_stations_ToNo = nullptr;
    QLineEdit *lineStationBeg = nullptr, *lineStationEnd = nullptr;
    QPushButton *buttonReadSelStations = nullptr, *buttonReadAllStations = nullptr;

    QMenuBar *menubar = nullptr;
    QMenu *menuFile = nullptr, *menuDocument = nullptr, *menuHelp = nullptr, *menuReports = nullptr,
          *menuOther = nullptr, *menuSettings = nullptr;
    QStatusBar *statusbar = nullptr;
    QToolBar *toolBar = nullptr;

    // The 19 pages and tables in document order; null until setupPages.
    QWidget *page(int table) const;
    WTableWidget *table(int table) const;

private:
    void buildActions(QMainWindow *window);
    void buildCentral(QMainWindow *window);
    void buildPages(const TableFactory &makeTable);
    void retranslateFrame(QMainWindow *window, FrameTexts texts);
    void retranslatePages();
    void buildMenus(QMainWindow *window);
};

namespace Ui {
class MainWindow : public Ui_MainWindow
{
};
}
