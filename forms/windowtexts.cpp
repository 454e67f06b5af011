#include "forms/windowtexts.h"

#include "catalogue/countryprofile.h"
#include "catalogue/firm.h"

#include <QCoreApplication>

namespace {

class Texts
{
    Q_DECLARE_TR_FUNCTIONS(MainWindow)
public:
    static QList<ObjectText> menus();
    static QList<ObjectText> actions();
    static QString tab(int table, const CaptionContext &c);
    static QList<ObjectText> controls(int table, const CaptionContext &c);
    static QList<TableMenuStep> tableMenus(const CaptionContext &c, const std::function<bool(int)> &shown);
};

ObjectText plain(const char *object, const QString &text)
{
    ObjectText t;
    t.object = QString::fromLatin1(object);
    t.text = text;
    return t;
}

ObjectText withTip(const char *object, const QString &text, const QString &tip)
{
    ObjectText t = plain(object, text);
    t.toolTip = tip;
    t.hasToolTip = true;
    return t;
}

ObjectText full(const char *object, const QString &text, const QString &iconText, const QString &tip)
{
    ObjectText t = withTip(object, text, tip);
    t.iconText = iconText;
    t.hasIconText = true;
    return t;
}

// What the selected slot's model can do; false without one.
bool modelCan(const CaptionContext &c, Capability capability)
{
    return c.slotSelected && c.model.has(capability);
}

QList<ObjectText> Texts::menus()
{
    return {plain("menuFile", tr("File")),   plain("menuDocument", tr("Document")), plain("menuReports", tr("Reports")),
            plain("menuOther", tr("Other")), plain("menuSettings", tr("Settings")), plain("menuHelp", tr("Help"))};
}

QList<ObjectText> Texts::actions()
{
    const QString xmlCsv = QStringLiteral(" XML / CSV");
    const auto exchange = [&](const char *object, const QString &text) {
        return withTip(object, text + xmlCsv, text + xmlCsv);
    };
    return {
        full("actionNew", tr("New Document"), tr("New\nDocument"), tr("Create a New Document")),
        full("actionOpen", tr("Open Document"), tr("Open\nDocument"), tr("Open an Existing Document")),
        full("actionSave", tr("Save Document"), tr("Save\nDocument"), tr("Save a Document")),
        withTip("actionSaveAs", tr("Save As"), tr("Save under Different Name")),
        withTip("actionExit", tr("Exit"), tr("Exit Application")),
        exchange("actionImport", tr("Import PLU Codes")),
        exchange("actionExport", tr("Export PLU Codes")),
        exchange("actionImport_Buyers", tr("Import Clients")),
        exchange("actionExport_Buyers", tr("Export Clients")),
        exchange("actionImport_GPRS_Parameters", tr("Import Communication Parameters")),
        exchange("actionExport_GPRS_Parameters", tr("Export Communication Parameters")),
        full("actionNewRow", tr("New Row"), tr("New\nRow"), tr("New\nRow")),
        withTip("actionReadSel", tr("Read Selected"), tr("Read Selected")),
        withTip("actionProgSel", tr("Program Selected"), tr("Program Selected")),
        full("actionReadTbl", tr("Read Table"), tr("Read\nTable"), tr("Read Table")),
        full("actionProgTbl", tr("Program Table"), tr("Program\nTable"), tr("Program Table")),
        full("actionReadAll", tr("Read All"), tr("Read\nAll"), tr("Read All")),
        full("actionProgAll", tr("Program All"), tr("Program\nAll"), tr("Program All")),
        full("actionDelSel", tr("Delete Selected"), tr("Delete\nSelected"), tr("Delete Selected")),
        plain("actionDailyReport", tr("Daily Report")),
        plain("actionPeriodicReport", tr("Periodical Report")),
        plain("actionDeptsReport", tr("Departments Report")),
        plain("actionArticlesReport", tr("PLU Report")),
        plain("actionOpersReport", tr("Operators Report")),
        plain("actionFmReports", tr("FM Report")),
        plain("actionEjtFreeLines", tr("EJT Free Lines")),
        plain("actionReceiptReportByCustomer", tr("Receipt Report (By Customer)")),
        // The form leaves the tool tip in English; the tool bar shows it.
        full("actionDeviceStatus", tr("Get Device Status"), tr("Get Device\nStatus"), tr("Get Device Status")),
        plain("actionPrintDiagInfo", tr("Print Diagnostic Info")),
        plain("actionPrintCurrentTaxRates", tr("Print Current Tax Rates")),
        plain("actionGet_Day_Info", tr("Information about current day")),
        plain("actionGet_Firmware_Info", tr("Get Firmware Info")),
        plain("actionEuroAdoption", tr("Currency Parameter Information")),
        plain("actionGetDateTime", tr("Date and Time")),
        plain("actionServiceDate", tr("Service Date")),
        plain("actionURL_address", tr("Telecom server URL")),
        plain("actionGSM_Data", tr("Get GSM Data")),
        plain("actionGprs_Settings", tr("GPRS Settings")),
        plain("actionGeolocation", tr("Geo Location")),
        plain("actionBarcode_Scanner_Settings", tr("Devices with Blue Tooth Settings")),
        plain("actionFuels", tr("Fuels")),
        plain("actionLoadImage", tr("Load Logo Image")),
        plain("actionLoadImageDisplay", tr("Load Image for STM32L031 display")),
        plain("actionEjtRead2", tr("Read EJT from SD Card")),
        plain("actionEjtReadPL", tr("EJT Copies Viewer")),
        plain("actionFmRead", tr("Read FM")),
        plain("actionChange_Sd_Card", tr("Change SD Card")),
        plain("actionTestCmd", tr("Test Command")),
        plain("actionKTest_Commands", tr("KTest Commands")),
        plain("actionSales_Demo", tr("Sales Demo NAP")),
        plain("actionChange_Outer_Display", tr("Printer Change Display")),
        plain("actionAnnual_Service", tr("Annual Service")),
        plain("actionFill_EJT", tr("Service Fill Records")),
        plain("actionSpecialQrCode", tr("Client QR Barcode Info")),
        plain("actionSend_Manual_Transfer", tr("Send Manual Transfer")),
        plain("actionVerify_Device_s_Firmware", tr("Verify Device's Parameters/Blue Tooth")),
        plain("actionCountrySettings", tr("Country Settings")),
        plain("actionServerProxySettings", tr("NCT Server Setting / Proxy Settings")),
        plain("actionHelp", tr("Help")),
        plain("actionShow_Log_File", tr("Show Log File Folder")),
        plain("actionAbout", tr("About")),
    };
}

QString Texts::tab(int table, const CaptionContext &c)
{
    switch (table) {
    case 0: return tr("System Params");
    case 1: return tr("Departments");
    case 2: return tr("PLU Codes");
    case 3: return tr("Operators");
    case 4: return tr("Logo Lines");
    case 5: return modelCan(c, Capability::CommissionTaxes) ? tr("Commission Taxes") : tr("Tax Groups");
    case 6: return tr("Payments");
    case 7: return tr("Packings");
    case 8: return tr("Clients");
    case 9: return tr("Comment Lines");
    case 10: return tr("Measuring Units");
    case 11: return tr("Additional Taxes");
    case 12: return tr("Currencies");
    case 13: return tr("Routes");
    case 14: return tr("Stations");
    case 15: return tr("Discounts");
    case 16: return tr("Route Prices");
    case 17: return tr("Parking Info");
    case 18: return tr("Communication Parameters");
    default: return QString();
    }
}

QList<ObjectText> Texts::controls(int table, const CaptionContext &c)
{
    switch (table) {
    case 2:
        return {plain("groupBox", tr("From Number")),
                plain("groupBox_2", tr("To Number")),
                plain("buttonReadSelArticles", tr("Read Range")),
                plain("buttonProgSelArticles", tr("Program Range")),
                plain("groupBox_Barcode", tr("Barcode")),
                plain("radioButton_Exact", tr("Exact Data")),
                plain("radioButton_Contains", tr("Containing Data")),
                plain("pushSearchArticleBarcode", tr("Search")),
                withTip("pushCheckBarcodes", tr("Check Barcodes"), tr("Check Barcodes for Duplicate Entries."))};
    case 3:
        return {
            withTip("buttonResetPasswords", tr("Reset Passwords"), tr("Might be needed to put on a service jumper"))};
    case 8: {
        const CountryText &title = countryProfile(c.country).buyerTaxNumberTitle;
        return {plain("groupBox_BuyersTin", shownText(title, "MainWindow")), plain("buttonReadSelBuyer", tr("Read"))};
    }
    case 12:
        return {plain("groupBox_5", tr("From Number")),
                plain("groupBox_6", tr("To Number")),
                plain("buttonReadCurrency", tr("Read Range")),
                plain("buttonProgCurrency", tr("Program Range")),
                plain("groupBox_CurrencyName", tr("Currency Alphabetic Abbreviation")),
                plain("radioButtonCurrency_Exact", tr("Exact Data")),
                plain("radioButtonCurrency_Contains", tr("Containing Data")),
                plain("pushSearchCurrency", tr("Search"))};
    case 14:
        return {plain("groupBox_stations_FromNo", tr("From Number")), plain("groupBox_stations_ToNo", tr("To Number")),
                plain("buttonReadSelStations", tr("Read Stations in Range")),
                plain("buttonReadAllStations", tr("Read All"))};
    default: return {};
    }
}

QList<TableMenuStep> Texts::tableMenus(const CaptionContext &c, const std::function<bool(int)> &shown)
{
    using S = TableMenuStep;
    QList<S> steps;
    const auto custom = [&](int table, int action, const QString &text) {
        steps.append(S{table, S::CustomAction, action, text});
    };
    const auto hide = [&](int table, S::Operation op) { steps.append(S{table, op, 0, QString()}); };

    if (shown(2))
        custom(2, 1, tr("Delete Selected PLU Codes"));
    if (shown(2) && modelCan(c, Capability::ArticleImages))
        custom(2, 5, tr("Change Image for Selected PLU"));
    if (shown(8))
        custom(8, 1, tr("Delete Selected Buyer's Data"));
    // Payments that "Program All" leaves alone are not programmed from the tab either.
    if (shown(6) && countryProfile(c.country).has(NoPaymentsProgramAll))
        hide(6, S::HideProgramActions);
    if (shown(2) && countryProfile(c.country).has(ArticlePriceChange))
        custom(2, 2, tr("Change Price of the Selected PLU Codes"));
    if (shown(1) && countryProfile(c.country).has(NoDeptsProgramFromTab))
        hide(1, S::HideProgramActions);
    if (shown(12) && modelCan(c, Capability::CommissionTaxes)) {
        custom(12, 1, tr("Delete Selected Currency"));
        custom(12, 6, tr("Reinitialise Currencies"));
    }
    if (shown(13)) {
        custom(13, 1, tr("Delete Selected Route's Data"));
        custom(13, 3, tr("Delete All Routes Data"));
    }
    if (shown(14)) {
        custom(14, 1, tr("Delete Selected Station's Data"));
        custom(14, 4, tr("Delete All Stations Data"));
    }
    if (shown(5))
        hide(5, S::HideSelectedActions);
    return steps;
}

} // namespace

QList<ObjectText> menuTitles()
{
    return Texts::menus();
}
QList<ObjectText> actionTexts()
{
    return Texts::actions();
}

QString reportActionIcon(const QString &action, int firm)
{
    const bool alt = firm == firmNumber(Firm::Qel);
    if (action == QLatin1String("actionDeptsReport"))
        return alt ? QStringLiteral(":images/images/department_32_alt.png")
                   : QStringLiteral(":images/images/department_32.png");
    if (action == QLatin1String("actionArticlesReport"))
        return alt ? QStringLiteral(":images/images/repart.png") : QStringLiteral(":images/images/PLUs_32.png");
    if (action == QLatin1String("actionOpersReport"))
        return alt ? QStringLiteral(":images/images/edit_user.png") : QStringLiteral(":images/images/operators_32.png");
    return QString();
}

QString tabText(int table, const CaptionContext &context)
{
    return Texts::tab(table, context);
}
QList<ObjectText> tabControlTexts(int table, const CaptionContext &context)
{
    return Texts::controls(table, context);
}
bool tabControlsFirst(int table)
{
    return table == 14;
}

QList<TableMenuStep> tableMenuSteps(const CaptionContext &context, const std::function<bool(int)> &tabShown)
{
    return Texts::tableMenus(context, tabShown);
}
