/*
 * Builds the main window's widgets from two static tables, one with a row for an action and one
 * with a row for a document table, in two stages. The first makes the frame: actions, an empty tab
 * widget, menus, tool bar and a fixed list of connections. The second fills the tab widget with
 * pages and connects slots by object name. Actions come first, because the menus look them up by
 * name and one page borrows an action's icon. Translated captions stay blank at creation; the two
 * retranslate methods fill them in. A row's position in pageRows is its table number throughout.
 */
#include "forms/mainwindowform.h"
#include "forms/icons.h"

#include "document/wtablewidget.h"
#include <QAction>
#include <QCoreApplication>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpacerItem>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// A row's texts reach the action by one of two ways: buildActions sets those whose bit is in the
// last field, once and as they stand, and retranslateFrame sets the others at each call. With 4,
// as for actionGeolocation, the text is looked up but the tool tip is not; with 7, as for
// actionDeviceStatus, nothing is looked up.
struct ActionRow
{
    // The pointer to member lets one loop fill a different form field for each row, so a new
    // action takes a field in the class and a row here, but no new code in buildActions or
    // retranslateFrame.
    QAction *Ui_MainWindow::*member;
    const char *name;
    const char *image;
    const char *disabledImage;
    const char *shortcut;
    const char *text;
    const char *iconText;
    const char *toolTip;
    int untranslated; // 1 text, 2 icon text, 4 tool tip
};

// One row an action, laid out by hand.
// clang-format off
const ActionRow actionRows[] = {
    
{&Ui_MainWindow::actionNew, "actionNew", "buildinh.png", "", "Ctrl+N", QT_TRANSLATE_NOOP("MainWindow", "New Document"), QT_TRANSLATE_NOOP("MainWindow", "New Document"), QT_TRANSLATE_NOOP("MainWindow", "New Document"), 0},
    {&Ui_MainWindow::actionOpen, "actionOpen", "folder-y.png", "", "Ctrl+O", QT_TRANSLATE_NOOP("MainWindow", "Open Document"), QT_TRANSLATE_NOOP("MainWindow", "Open Document"), QT_TRANSLATE_NOOP("MainWindow", "Open Document"), 0},
    {&Ui_MainWindow::actionSave, "actionSave", "filesave.png", "filesave-dis.png", "Ctrl+S", QT_TRANSLATE_NOOP("MainWindow", "Save Document"), QT_TRANSLATE_NOOP("MainWindow", "Save Document"), QT_TRANSLATE_NOOP("MainWindow", "Save Document"), 0},
    {&Ui_MainWindow::actionSaveAs, "actionSaveAs", "save-as-.png", "", "", QT_TRANSLATE_NOOP("MainWindow", "Save As"), nullptr, nullptr, 0},
    {&Ui_MainWindow::actionExit, "actionExit", "exit.png", "", "Ctrl+X", QT_TRANSLATE_NOOP("MainWindow", "Exit"), nullptr, nullptr, 0},
    {&Ui_MainWindow::actionReadAll, "actionReadAll", "read3.png", "read3-dis.png", "", QT_TRANSLATE_NOOP("MainWindow", "Read All"), QT_TRANSLATE_NOOP("MainWindow", "Read All"), QT_TRANSLATE_NOOP("MainWindow", "Read All"), 0},
    {&Ui_MainWindow::actionProgAll, "actionProgAll", "prog3.png", "prog3-dis.png", "", QT_TRANSLATE_NOOP("MainWindow", "Program All"), QT_TRANSLATE_NOOP("MainWindow", "Program All"), QT_TRANSLATE_NOOP("MainWindow", "Program All"), 0},
    {&Ui_MainWindow::actionAbout, "actionAbout", "help.png", "", "", QT_TRANSLATE_NOOP("MainWindow", "About"), nullptr, nullptr, 0},
    {&Ui_MainWindow::actionProgSel, "actionProgSel", "prog1.png", "", "", QT_TRANSLATE_NOOP("MainWindow", "Program Selected"), nullptr, QT_TRANSLATE_NOOP("MainWindow", "Program Selected"), 0},
    {&Ui_MainWindow::actionReadSel, "actionReadSel", "read1.png", "read1-dis.png", "", QT_TRANSLATE_NOOP("MainWindow", "Read Selected"), nullptr, QT_TRANSLATE_NOOP("MainWindow", "Read Selected"), 0},
    {&Ui_MainWindow::actionReadTbl, "actionReadTbl", "read2.png", "read2-dis.png", "", QT_TRANSLATE_NOOP("MainWindow", "Read Table"), QT_TRANSLATE_NOOP("MainWindow", "Read Table"), QT_TRANSLATE_NOOP("MainWindow", "Read Table"), 0},
    {&Ui_MainWindow::actionProgTbl, "actionProgTbl", "prog2.png", "prog2-dis.png", "", QT_TRANSLATE_NOOP("MainWindow", "Program Table"), QT_TRANSLATE_NOOP("MainWindow", "Program Table"), QT_TRANSLATE_NOOP("MainWindow", "Program Table"), 0},
    {&Ui_MainWindow::actionNewRow, "actionNewRow", "newrow.png", "newrow-dis.png", "", QT_TRANSLATE_NOOP("MainWindow", "New Row"), QT_TRANSLATE_NOOP("MainWindow", "New Row"), QT_TRANSLATE_NOOP("MainWindow", "New Row"), 0},
    {&Ui_MainWindow::actionDelSel, "actionDelSel", "delrow.png", "delrow-dis.png", "", QT_TRANSLATE_NOOP("MainWindow", "Delete Selected"), QT_TRANSLATE_NOOP("MainWindow", "Delete Selected"), QT_TRANSLATE_NOOP("MainWindow", "Delete Selected"), 0},
    {&Ui_MainWindow::actionDailyReport, "actionDailyReport", "table-go.png", "", "", QT_TRANSLATE_NOOP("MainWindow", "Daily Report"), nullptr, nullptr, 0},
    {&Ui_MainWindow::actionPeriodicReport, "actionPeriodicReport", "report.png", "", "", QT_TRANSLATE_NOOP("MainWindow", "Periodical Report"), nullptr, QT_TRANSLATE_NOOP("MainWindow", "PeriodReport"), 0},
    {&Ui_MainWindow::actionTestCmd, "actionTestCmd", "app.png", "", "", QT_TRANSLATE_NOOP("MainWindow", "Test Command"), nullptr, nullptr, 0},
    {&Ui_MainWindow::actionArticlesReport, "actionArticlesReport", "repart.png", "", "", QT_TRANSLATE_NOOP("MainWindow", "PLU Report"), nullptr, nullptr, 0},
    {&Ui_MainWindow::actionOpersReport, "actionOpersReport", "repopr.png", "", "", QT_TRANSLATE_NOOP("MainWindow", "Operators Report"), nullptr, nullptr, 0},
    {&Ui_MainWindow::actionFmReports, "actionFmReports", "repfmd.png", "", "", QT_TRANSLATE_NOOP("MainWindow", "FM Report"), nullptr, nullptr, 0},
    {&Ui_MainWindow::actionPrintDiagInfo, "actionPrintDiagInfo", "info.png", "", "", QT_TRANSLATE_NOOP("MainWindow", "Print Diagnostic Info"), nullptr, nullptr, 0},
    {&Ui_MainWindow::actionDeviceStatus, "actionDeviceStatus", "status.png", "", "", "Get Device Status", "Get Device Status", "Get Device Status", 7},
    {&Ui_MainWindow::actionGetDateTime, "actionGetDateTime", "dateandtime.png", "", "", QT_TRANSLATE_NOOP("MainWindow", "Date and Time"), nullptr, QT_TRANSLATE_NOOP("MainWindow", "Get Date and Time"), 0},
    {&Ui_MainWindow::actionDeptsReport, "actionDeptsReport", "buildinl.png", "", "", QT_TRANSLATE_NOOP("MainWindow", "Departments Report"), nullptr, QT_TRANSLATE_NOOP("MainWindow", "Report by Departments"), 0},
    {&Ui_MainWindow::actionLoadImage, "actionLoadImage", "image.png", "", "", QT_TRANSLATE_NOOP("MainWindow", "Load Logo Image"), nullptr, QT_TRANSLATE_NOOP("MainWindow", "Load Logo Image to Device"), 0},
    {&Ui_MainWindow::actionEjtFreeLines, "actionEjtFreeLines", "repekl.png", "", "", QT_TRANSLATE_NOOP("MainWindow", "EJT Free Lines"), nullptr, QT_TRANSLATE_NOOP("MainWindow", "Get EJT Free Lines"), 0},
    {&Ui_MainWindow::actionImport, "actionImport", "extract-.png", "", "", QT_TRANSLATE_NOOP("MainWindow", "Import PLU Codes"), nullptr, nullptr, 0},
    {&Ui_MainWindow::actionExport, "actionExport", "export-e.png", "", "", QT_TRANSLATE_NOOP("MainWindow", "Export PLU Codes"), nullptr, nullptr, 0},
    {&Ui_MainWindow::actionEjtRead2, "actionEjtRead2", "repekl.png", "", "", QT_TRANSLATE_NOOP("MainWindow", "Read EJT from SD Card"), nullptr, nullptr, 0},
    {&Ui_MainWindow::actionEjtReadPL, "actionEjtReadPL", "repekl.png", "", "", QT_TRANSLATE_NOOP("MainWindow", "EJT Copies Viewer"), nullptr, nullptr, 0},
    {&Ui_MainWindow::actionHelp, "actionHelp", "info.png", "", "", QT_TRANSLATE_NOOP("MainWindow", "Help"), nullptr, nullptr, 0},
    {&Ui_MainWindow::actionReceiptReportByCustomer, "actionReceiptReportByCustomer", "table-go.png", "", "", QT_TRANSLATE_NOOP("MainWindow", "Receipt Report (By Customer)"), nullptr, nullptr, 0},
    {&Ui_MainWindow::actionCountrySettings, "actionCountrySettings", "", "", "", QT_TRANSLATE_NOOP("MainWindow", "Country Settings"), nullptr, nullptr, 0},
    {&Ui_MainWindow::actionChange_Sd_Card, "actionChange_Sd_Card", "SDcard_32.png", "", "", QT_TRANSLATE_NOOP("MainWindow", "Change Sd Card"), nullptr, nullptr, 0},
    {&Ui_MainWindow::actionFuels, "actionFuels", "", "", "", QT_TRANSLATE_NOOP("MainWindow", "Fuels"), nullptr, nullptr, 0},
    {&Ui_MainWindow::actionFmRead, "actionFmRead", "repekl.png", "", "", QT_TRANSLATE_NOOP("MainWindow", "Read FM"), nullptr, nullptr, 0},
    {&Ui_MainWindow::actionChange_Outer_Display, "actionChange_Outer_Display", "", "", "", QT_TRANSLATE_NOOP("MainWindow", "Printer Change Display"), nullptr, nullptr, 0},
    {&Ui_MainWindow::actionGprs_Settings, "actionGprs_Settings", "gprs.png", "", "", QT_TRANSLATE_NOOP("MainWindow", "Gprs Settings"), nullptr, nullptr, 0},
    {&Ui_MainWindow::actionKTest_Commands, "actionKTest_Commands", "attribut.png", "", "", QT_TRANSLATE_NOOP("MainWindow", "KTest Commands"), nullptr, nullptr, 0},
    {&Ui_MainWindow::actionFill_EJT, "actionFill_EJT", "configure.png", "", "", QT_TRANSLATE_NOOP("MainWindow", "Service Fill Records"), nullptr, nullptr, 0},
    {&Ui_MainWindow::actionAnnual_Service, "actionAnnual_Service", "configure.png", "", "", QT_TRANSLATE_NOOP("MainWindow", "Annual Service"), nullptr, nullptr, 0},
    {&Ui_MainWindow::actionSend_Manual_Transfer, "actionSend_Manual_Transfer", "gprs.png", "", "", QT_TRANSLATE_NOOP("MainWindow", "Send Manual Transfer"), nullptr, nullptr, 0},
    {&Ui_MainWindow::actionGet_Day_Info, "actionGet_Day_Info", "info.png", "", "", QT_TRANSLATE_NOOP("MainWindow", "Information about current day"), nullptr, nullptr, 0},
    {&Ui_MainWindow::actionPrintCurrentTaxRates, "actionPrintCurrentTaxRates", "info.png", "", "", QT_TRANSLATE_NOOP("MainWindow", "Print Current Tax Rates"), nullptr, nullptr, 0},
    {&Ui_MainWindow::actionImport_Buyers, "actionImport_Buyers", "extract-.png", "", "", QT_TRANSLATE_NOOP("MainWindow", "Import Clients"), nullptr, nullptr, 0},
    {&Ui_MainWindow::actionExport_Buyers, "actionExport_Buyers", "export-e.png", "", "", QT_TRANSLATE_NOOP("MainWindow", "Export Clients"), QT_TRANSLATE_NOOP("MainWindow", "Export Clients"), QT_TRANSLATE_NOOP("MainWindow", "Export Clients"), 0},
    {&Ui_MainWindow::actionGSM_Data, "actionGSM_Data", "gprs.png", "", "", QT_TRANSLATE_NOOP("MainWindow", "Get GSM Data"), nullptr, nullptr, 0},
    {&Ui_MainWindow::actionServiceDate, "actionServiceDate", "dateandtime.png", "", "", QT_TRANSLATE_NOOP("MainWindow", "Service Date"), nullptr, nullptr, 0},
    {&Ui_MainWindow::actionVerify_Device_s_Firmware, "actionVerify_Device_s_Firmware", "", "", "", QT_TRANSLATE_NOOP("MainWindow", "Verify Device's Parameters/Blue Tooth"), nullptr, nullptr, 0},
    {&Ui_MainWindow::actionLoadImageDisplay, "actionLoadImageDisplay", "image.png", "", "", QT_TRANSLATE_NOOP("MainWindow", "Load Image for STM32L031 display"), nullptr, nullptr, 0},
    {&Ui_MainWindow::actionBarcode_Scanner_Settings, "actionBarcode_Scanner_Settings", "gprs.png", "", "", QT_TRANSLATE_NOOP("MainWindow", "Devices with Blue Tooth Settings"), nullptr, nullptr, 0},
    {&Ui_MainWindow::actionGet_Firmware_Info, "actionGet_Firmware_Info", "info.png", "", "", QT_TRANSLATE_NOOP("MainWindow", "Get Firmware Info"), nullptr, nullptr, 0},
    {&Ui_MainWindow::actionURL_address, "actionURL_address", "", "", "", QT_TRANSLATE_NOOP("MainWindow", "Telecom server URL"), nullptr, nullptr, 0},
    {&Ui_MainWindow::actionSales_Demo, "actionSales_Demo", "cart_32.png", "", "", QT_TRANSLATE_NOOP("MainWindow", "Sales Demo NAP"), nullptr, nullptr, 0},
    {&Ui_MainWindow::actionRestartWithAdminRigths, "actionRestartWithAdminRigths", "", "", "", QT_TRANSLATE_NOOP("MainWindow", "Restart Application With Admin Rights"), nullptr, nullptr, 0},
    {&Ui_MainWindow::actionImport_GPRS_Parameters, "actionImport_GPRS_Parameters", "extract-.png", "", "", QT_TRANSLATE_NOOP("MainWindow", "Import GPRS Parameters"), nullptr, nullptr, 0},
    {&Ui_MainWindow::actionExport_GPRS_Parameters, "actionExport_GPRS_Parameters", "export-e.png", "", "", QT_TRANSLATE_NOOP("MainWindow", "Export GPRS Parameters"), nullptr, nullptr, 0},
    {&Ui_MainWindow::actionShow_Log_File, "actionShow_Log_File", "", "", "", QT_TRANSLATE_NOOP("MainWindow", "Show Log File Folder"), nullptr, nullptr, 0},
    {&Ui_MainWindow::actionSpecialQrCode, "actionSpecialQrCode", "qr.png", "", "", QT_TRANSLATE_NOOP("MainWindow", "Client QR Barcode Info"), nullptr, nullptr, 0},
    {&Ui_MainWindow::actionEuroAdoption, "actionEuroAdoption", "info.png", "", "", QT_TRANSLATE_NOOP("MainWindow", "Currency Parameter Information"), nullptr, nullptr, 0},
    {&Ui_MainWindow::actionServerProxySettings, "actionServerProxySettings", "", "", "", QT_TRANSLATE_NOOP("MainWindow", "NCT Server Setting / Proxy Settings"), nullptr, nullptr, 0},
    {&Ui_MainWindow::actionGeolocation, "actionGeolocation", "gprs.png", "", "", QT_TRANSLATE_NOOP("MainWindow", "Geo Location"), nullptr, "Geographic Location", 4},
};
// clang-format on

QString formText(const char *text, bool untranslated)
{
    // A lookup uses the translators installed at the moment of the call, and Qt hands back the
    // source text when none of them knows it, so a missing translation shows the source wording
    // and not a blank.
    return untranslated ? QString::fromUtf8(text) : QCoreApplication::translate("MainWindow", text);
}

// Expects a bare file name as pageRows holds it. A row without an icon holds null there, which
// buildPages tests before it calls this.
QIcon imageIcon(const char *file)
{
    return programIcon(QStringLiteral(":/images/images/") + QLatin1String(file));
}

// Menu entries by object name; "-" is a separator.
struct MenuRow
{
    QMenu *Ui_MainWindow::*menu;
    QStringList entries;
};

// One page of the tab widget: where its page and table pointers are stored, the object names of
// page, layout and table, and the tab's icon and title. A null icon gives a tab without a picture;
// the title is source text that retranslatePages looks up.
struct PageRow
{
    QWidget *Ui_MainWindow::*page;
    WTableWidget *Ui_MainWindow::*table;
    const char *pageName;
    const char *layoutName;
    const char *tableName;
    const char *icon;
    const char *title;
};

// The order is fixed: row i is built for doc::tableAt(i), and the numbered cases in buildPages and
// retranslatePages count on it (2 articles, 3 operators, 8 clients, 12 currencies, 14 stations). A
// row put in the middle would shift the pages after it onto other tables and strips.
const PageRow pageRows[] = {
    {&Ui_MainWindow::tabParams, &Ui_MainWindow::tableParams, "tabParams", "verticalLayout_2", "tableParams",
     "system_param_32.png", QT_TRANSLATE_NOOP("MainWindow", "System Params")},
    {&Ui_MainWindow::tabDepts, &Ui_MainWindow::tableDepts, "tabDepts", "verticalLayout_3", "tableDepts",
     "department_32.png", QT_TRANSLATE_NOOP("MainWindow", "Departments")},
    {&Ui_MainWindow::tabArticles, &Ui_MainWindow::tableArticles, "tabArticles", "verticalLayout_4", "tableArticles",
     "PLUs_32.png", QT_TRANSLATE_NOOP("MainWindow", "PLU Codes")},
    {&Ui_MainWindow::tabOpers, &Ui_MainWindow::tableOpers, "tabOpers", "verticalLayout_5", "tableOpers",
     "operators_32.png", QT_TRANSLATE_NOOP("MainWindow", "Operators")},
    {&Ui_MainWindow::tabLines, &Ui_MainWindow::tableLines, "tabLines", "verticalLayout_6", "tableLines", "header.png",
     QT_TRANSLATE_NOOP("MainWindow", "Logo Lines")},
    {&Ui_MainWindow::tabTaxes, &Ui_MainWindow::tableTaxes, "tabTaxes", "verticalLayout_8", "tableTaxes", "taxes.png",
     QT_TRANSLATE_NOOP("MainWindow", "Tax Groups")},
    {&Ui_MainWindow::tabPayments, &Ui_MainWindow::tablePayments, "tabPayments", "verticalLayout_7", "tablePayments",
     "payments.png", QT_TRANSLATE_NOOP("MainWindow", "Payments")},
    {&Ui_MainWindow::tabPackings, &Ui_MainWindow::tablePackings, "tabPackings", "verticalLayout_10", "tablePackings",
     nullptr, QT_TRANSLATE_NOOP("MainWindow", "Packings")},
    {&Ui_MainWindow::tabBuyersTin, &Ui_MainWindow::tableBuyersTin, "tabBuyersTin", "verticalLayout_11",
     "tableBuyersTin", "edit_group.png", QT_TRANSLATE_NOOP("MainWindow", "Clients")},
    {&Ui_MainWindow::tabTexts, &Ui_MainWindow::tableTexts, "tabTexts", "verticalLayout_13", "tableTexts", "header.png",
     QT_TRANSLATE_NOOP("MainWindow", "Comment Lines")},
    {&Ui_MainWindow::tabMeasuringUnits, &Ui_MainWindow::tableMeasuringUnits, "tabMeasuringUnits", "verticalLayout_14",
     "tableMeasuringUnits", "measures.png", QT_TRANSLATE_NOOP("MainWindow", "Measuring Units")},
    {&Ui_MainWindow::tabAdditionalTaxes, &Ui_MainWindow::tableAdditionalTaxes, "tabAdditionalTaxes",
     "verticalLayout_18", "tableAdditionalTaxes", nullptr, QT_TRANSLATE_NOOP("MainWindow", "Additional Taxes")},
    {&Ui_MainWindow::tabCurrencies, &Ui_MainWindow::tableCurrencies, "tabCurrencies", "verticalLayout_16",
     "tableCurrencies", nullptr, QT_TRANSLATE_NOOP("MainWindow", "Currencies")},
    {&Ui_MainWindow::tabRoutes, &Ui_MainWindow::tableRoutes, "tabRoutes", "verticalLayout_20", "tableRoutes",
     "route.png", QT_TRANSLATE_NOOP("MainWindow", "Routes")},
    {&Ui_MainWindow::tabStations, &Ui_MainWindow::tableStations, "tabStations", "verticalLayout_9", "tableStations",
     "bus-stop.png", QT_TRANSLATE_NOOP("MainWindow", "Stations")},
    {&Ui_MainWindow::tabDiscounts, &Ui_MainWindow::tableDiscounts, "tabDiscounts", "verticalLayout_21",
     "tableDiscounts", "discounts.png", QT_TRANSLATE_NOOP("MainWindow", "Discounts")},
    {&Ui_MainWindow::tabRoutePrices, &Ui_MainWindow::tableRoutePrices, "tabRoutePrices", "verticalLayout_22",
     "tableRoutePrices", "bus-ticket.png", QT_TRANSLATE_NOOP("MainWindow", "Route Prices")},
    {&Ui_MainWindow::tabParking, &Ui_MainWindow::tableParking, "tabParking", "verticalLayout_24", "tableParking",
     "parking-meter.png", QT_TRANSLATE_NOOP("MainWindow", "Parking Info")},
    {&Ui_MainWindow::tabGprsParameters, &Ui_MainWindow::tableGprsParameters, "tabGprsParameters", "verticalLayout_17",
     "tableGprsParameters", "gprs.png", QT_TRANSLATE_NOOP("MainWindow", "Communication Parameters")},
};

// Hands the object back with its own type, so that it can be created, named and stored in one
// expression. The names matter at run time: buildMenus finds actions by them, and
// connectSlotsByName pairs widgets with slots by them.
template <typename T> T *named(T *object, const char *name)
{
    object->setObjectName(QString::fromLatin1(name));
    return object;
}

// Makes the row of controls that goes with a table and returns its layout through the last
// argument, for the caller to fill from left to right. The page must already have its layout,
// since the frame is added to it here.
QFrame *stripFrame(QWidget *page, const char *name, const char *layoutName, bool sized, int minHeight,
                   QHBoxLayout **layout)
{
    auto *frame = named(new QFrame(page), name);
    if (sized) {
        frame->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        // 16777215 is Qt's largest widget size, so this sets no upper limit.
        frame->setMaximumSize(16777215, 16777215);
    }
    frame->setMinimumSize(0, minHeight);
    frame->setFrameShape(QFrame::NoFrame);
    frame->setFrameShadow(QFrame::Plain);
    *layout = named(new QHBoxLayout(frame), layoutName);
    (*layout)->setContentsMargins(0, 3, 0, 6);
    // buildPages has put the table into this layout by now, so the strip lands below it.
    page->layout()->addWidget(frame);
    return frame;
}

// A fixed spacer keeps exactly the given width. An expanding one takes the width only as its
// preferred size and absorbs what the strip has left, which holds the controls before it to the
// left.
void addSpacer(QHBoxLayout *layout, int width, bool expanding)
{
    layout->addItem(
        new QSpacerItem(width, 20, expanding ? QSizePolicy::Expanding : QSizePolicy::Fixed, QSizePolicy::Minimum));
}

// Makes a titled box around one input field, adds it to the strip and gives the field back through
// the last argument. The title stays blank until retranslatePages sets it.
QGroupBox *numberBox(QFrame *frame, QHBoxLayout *strip, const char *name, const char *layoutName, const char *editName,
                     bool first, QLineEdit **edit)
{
    auto *box = named(new QGroupBox(frame), name);
    box->setMaximumSize(16777215, 16777215);
    auto *layout = named(new QHBoxLayout(box), layoutName);
    // A margin of -1 leaves that side to the widget style, so only the first box of a strip has
    // its left and right margins fixed at 9.
    if (first)
        layout->setContentsMargins(9, 3, 9, 6);
    else
        layout->setContentsMargins(-1, 3, -1, 6);
    *edit = named(new QLineEdit(box), editName);
    (*edit)->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    (*edit)->setMinimumSize(80, 23);
    (*edit)->setMaximumSize(16777215, 16777215);
    layout->addWidget(*edit);
    strip->addWidget(box);
    return box;
}

// Stacks two radio buttons over an input field in one titled box. The buttons sit in an inner box
// of their own and the four widgets come back through the pointer arguments, which are the form's
// own fields. Neither button is checked here.
QGroupBox *searchBox(QFrame *frame, QHBoxLayout *strip, const char *name, const char *layoutName, const char *innerName,
                     const char *innerLayoutName, const char *exactName, const char *containsName, const char *editName,
                     QGroupBox **inner, QRadioButton **exact, QRadioButton **contains, QLineEdit **edit)
{
    auto *box = named(new QGroupBox(frame), name);
    auto *layout = named(new QVBoxLayout(box), layoutName);
    layout->setSpacing(0);
    layout->setContentsMargins(6, 1, 6, 6);
    *inner = named(new QGroupBox(box), innerName);
    (*inner)->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
    (*inner)->setToolTip(QString());
    (*inner)->setStatusTip(QString());
    (*inner)->setWhatsThis(QString());
    (*inner)->setAccessibleName(QString());
    (*inner)->setAccessibleDescription(QString());
    (*inner)->setTitle(QString());
    // The two radio buttons share this inner box as parent, and Qt makes radio buttons with the
    // same parent exclude each other, so no button group is needed.
    auto *innerLayout = named(new QHBoxLayout(*inner), innerLayoutName);
    innerLayout->setSpacing(1);
    innerLayout->setContentsMargins(0, 0, 0, 0);
    // Each pair holds the address of a form field and the object name for it; writing through the
    // address fills the caller's field. In this loop the name button means that address and not
    // the helper function below.
    for (auto [button, buttonName] : {std::pair{exact, exactName}, std::pair{contains, containsName}}) {
        *button = named(new QRadioButton(*inner), buttonName);
        (*button)->setMinimumSize(0, 15);
        // Only the point size is set, so the family still comes from the window's font.
        QFont font;
        font.setPointSize(7);
        (*button)->setFont(font);
        innerLayout->addWidget(*button);
    }
    layout->addWidget(*inner);
    *edit = named(new QLineEdit(box), editName);
    (*edit)->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    (*edit)->setMinimumSize(40, 14);
    QFont font;
    font.setPointSize(8);
    (*edit)->setFont(font);
    layout->addWidget(*edit);
    strip->addWidget(box);
    return box;
}

// The button has no caption yet: retranslatePages sets it. Its click reaches a slot through the
// object name, when setupPages connects slots by name.
QPushButton *button(QFrame *frame, QHBoxLayout *strip, const char *name)
{
    auto *b = named(new QPushButton(frame), name);
    strip->addWidget(b);
    return b;
}

} // namespace

// Takes a table number, 0 to 18, and gives null for any other. Before buildPages has run, a valid
// number gives only the field's initial value, so hasPages is the test to make first.
QWidget *Ui_MainWindow::page(int table) const
{
    return table >= 0 && table < int(std::size(pageRows)) ? this->*pageRows[table].page : nullptr;
}

// Has the same range and the same limit as page: the pointer is the one buildPages stored, whether
// the table came from the caller's factory or was made there.
WTableWidget *Ui_MainWindow::table(int table) const
{
    return table >= 0 && table < int(std::size(pageRows)) ? this->*pageRows[table].table : nullptr;
}

// Creates the actions as direct children of the window, each under its row's name; buildMenus
// depends on both. Texts to be translated are left out here, so an action has none until
// retranslateFrame runs at the end of setupFrame.
void Ui_MainWindow::buildActions(QMainWindow *window)
{
    for (const ActionRow &row : actionRows) {
        auto *action = named(new QAction(window), row.name);
        // The image fields are tested by their first character, so a row without a picture needs
        // an empty string there and not null. The icon text and tool tip are tested as pointers,
        // and null is their way to say none.
        if (*row.image)
            action->setIcon(programIcon(QStringLiteral(":/images/images/") + QLatin1String(row.image),
                                        *row.disabledImage
                                            ? QStringLiteral(":/images/images/") + QLatin1String(row.disabledImage)
                                            : QString()));
        action->setShortcut(QKeySequence(QString::fromLatin1(row.shortcut)));
        // A text flagged as untranslated is set only here; retranslateFrame skips it, so a change
        // of language leaves it as it is.
        if (row.untranslated & 1)
            action->setText(QString::fromUtf8(row.text));
        // Without an icon text or a tool tip of its own, Qt derives both from the action's text,
        // so a null in the row still shows something on the tool bar and follows the translated
        // text.
        if (row.iconText && (row.untranslated & 2))
            action->setIconText(QString::fromUtf8(row.iconText));
        if (row.toolTip && (row.untranslated & 4))
            action->setToolTip(QString::fromUtf8(row.toolTip));
        // From here on the field is usable: buildPages takes an icon from actionGprs_Settings, and
        // the connection list and retranslateFrame go through these pointers.
        this->*row.member = action;
    }
}

// Makes the central widget with a tab widget that has no tabs yet. setupFrame hands it to the
// window, and buildPages adds the tabs later, so the frame can be shown before any table exists.
void Ui_MainWindow::buildCentral(QMainWindow *window)
{
    centralwidget = named(new QWidget(window), "centralwidget");
    centralwidget->setMinimumSize(460, 320);
    verticalLayout = named(new QVBoxLayout(centralwidget), "verticalLayout");
    verticalLayout->setSizeConstraint(QLayout::SetDefaultConstraint);
    tabMain = named(new QTabWidget(centralwidget), "tabMain");
    tabMain->setMinimumSize(0, 0);
    tabMain->setToolTip(QString());
    tabMain->setStatusTip(QString());
    tabMain->setWhatsThis(QString());
    tabMain->setIconSize(QSize(32, 32));
    // Whole captions, scrolled when they do not fit: a cut "De..." names no table.
    tabMain->setElideMode(Qt::ElideNone);
    // Goes with the uncut captions above: tabs that do not fit are reached by scrolling.
    tabMain->setUsesScrollButtons(true);
    tabMain->setDocumentMode(false);
    tabMain->setTabsClosable(false);
    tabMain->setMovable(false);
    verticalLayout->addWidget(tabMain);
}

// Creates the pages in row order, each with its table and, for five of them, a strip of controls.
// buildActions and buildCentral must have run, since the tabs go into tabMain and page 18 takes
// its icon from an action. The tabs are added without captions; retranslatePages supplies them.
void Ui_MainWindow::buildPages(const TableFactory &makeTable)
{
    // Set at page 4 and used again at page 9, so it has to outlive one pass of the loop, and page
    // 4 has to come first.
    QIcon linesIcon;
    for (int i = 0; i < int(std::size(pageRows)); ++i) {
        const PageRow &row = pageRows[i];
        // The page starts without a parent; addTab at the end of the pass gives it to the tab
        // widget, which then owns it and, through it, the table and the strip.
        auto *page = named(new QWidget(), row.pageName);
        // The operators page shows the actions added to it as its context menu. None is added
        // here.
        if (i == 3)
            page->setContextMenuPolicy(Qt::ActionsContextMenu);
        // The result can be dropped, because a layout made on a widget installs itself there. Both
        // the table and stripFrame reach it again through page->layout().
        named(new QVBoxLayout(page), row.layoutName);
        // The factory may be absent, or may return null for a table it does not want to make; both
        // end in a plain WTableWidget, so t is set from here on.
        WTableWidget *t = makeTable ? makeTable(page, doc::tableAt(i)) : nullptr;
        if (!t)
            t = new WTableWidget(page, doc::tableAt(i));
        // Repeated for a table that the factory made, so that both kinds carry the number of this
        // page's row.
        t->setDocTable(doc::tableAt(i));
        // The name replaces one the factory may have given, so that slots named after the table
        // match however it was made.
        named(t, row.tableName);
        if (i == 0)
            t->setAutoFillBackground(false);
        // In the articles table a click on a cell selects its whole row.
        if (i == 2)
            t->setSelectionBehavior(QAbstractItemView::SelectRows);
        if (i == 4)
            t->setSortingEnabled(false);
        if (i == 0 || i == 1 || i == 2 || i == 4 || i == 5 || i == 6)
            t->setRowCount(0);
        // The last column widens to take the space that the other columns leave free.
        t->horizontalHeader()->setStretchLastSection(true);
        t->verticalHeader()->setVisible(false);
        // The table goes in before the switch below, which is what puts a page's strip under it.
        page->layout()->addWidget(t);
        this->*row.page = page;
        this->*row.table = t;

        // Stays null for a page without a strip. stripFrame sets it as the first step of each case
        // that has one, and the helper calls after it add to it in the order seen from left to
        // right.
        QHBoxLayout *strip = nullptr;
        switch (i) {
        case 2:
            // The articles strip holds a number range with its read and program buttons, then the
            // barcode search with its own button, then the duplicate check. The frame and each
            // control go into form fields, since retranslatePages gives them their captions.
            frame_2 = stripFrame(page, "frame_2", "horizontalLayout", true, 60, &strip);
            groupBox =
                numberBox(frame_2, strip, "groupBox", "horizontalLayout_2", "lineArticleBeg", true, &lineArticleBeg);
            groupBox_2 =
                numberBox(frame_2, strip, "groupBox_2", "horizontalLayout_3", "lineArticleEnd", false, &lineArticleEnd);
            addSpacer(strip, 5, false);
            buttonReadSelArticles = button(frame_2, strip, "buttonReadSelArticles");
            buttonProgSelArticles = button(frame_2, strip, "buttonProgSelArticles");
            addSpacer(strip, 5, false);
            groupBox_Barcode =
                searchBox(frame_2, strip, "groupBox_Barcode", "verticalLayout_12", "groupBox_4", "horizontalLayout_7",
                          "radioButton_Exact", "radioButton_Contains", "lineArticleBarcode", &groupBox_4,
                          &radioButton_Exact, &radioButton_Contains, &lineArticleBarcode);
            addSpacer(strip, 5, false);
            pushSearchArticleBarcode = button(frame_2, strip, "pushSearchArticleBarcode");
            addSpacer(strip, 15, false);
            pushCheckBarcodes = button(frame_2, strip, "pushCheckBarcodes");
            // The expanding spacer comes last, so extra width gathers at the right end and the
            // controls keep together at the left.
            addSpacer(strip, 13, true);
            break;
        case 3:
            // This strip holds one button and no titled boxes, so it makes do with half the
            // minimum height of the others (30 against 60) and keeps the frame's default size
            // policy.
            frameOperatorsPasswords =
                stripFrame(page, "frameOperatorsPasswords", "horizontalLayout_11", false, 30, &strip);
            buttonResetPasswords = button(frameOperatorsPasswords, strip, "buttonResetPasswords");
            addSpacer(strip, 550, true);
            break;
        case 8:
            // Clients are read and programmed by a single number, so there is one input box here
            // and no range.
            frame_3 = stripFrame(page, "frame_3", "horizontalLayout_4", true, 60, &strip);
            groupBox_BuyersTin =
                numberBox(frame_3, strip, "groupBox_BuyersTin", "horizontalLayout_5", "lineBuyer", true, &lineBuyer);
            addSpacer(strip, 5, false);
            buttonReadSelBuyer = button(frame_3, strip, "buttonReadSelBuyer");
            buttonProgSelBuyer = button(frame_3, strip, "buttonProgSelBuyer");
            addSpacer(strip, 231, true);
            break;
        case 12:
            // Built like the articles strip, with a number range and a search by name, but without
            // a check button. The two radio buttons have names of their own, which keeps their
            // slots apart from those of the barcode search.
            frame_4 = stripFrame(page, "frame_4", "horizontalLayout_6", true, 60, &strip);
            groupBox_5 = numberBox(frame_4, strip, "groupBox_5", "horizontalLayout_8", "lineCurrencyBeg", true,
                                   &lineCurrencyBeg);
            groupBox_6 = numberBox(frame_4, strip, "groupBox_6", "horizontalLayout_9", "lineCurrencyEnd", false,
                                   &lineCurrencyEnd);
            addSpacer(strip, 5, false);
            buttonReadCurrency = button(frame_4, strip, "buttonReadCurrency");
            buttonProgCurrency = button(frame_4, strip, "buttonProgCurrency");
            addSpacer(strip, 5, false);
            groupBox_CurrencyName = searchBox(
                frame_4, strip, "groupBox_CurrencyName", "verticalLayout_15", "groupBox_7", "horizontalLayout_10",
                "radioButtonCurrency_Exact", "radioButtonCurrency_Contains", "lineCurrencyName", &groupBox_7,
                &radioButtonCurrency_Exact, &radioButtonCurrency_Contains, &lineCurrencyName);
            addSpacer(strip, 5, false);
            pushSearchCurrency = button(frame_4, strip, "pushSearchCurrency");
            addSpacer(strip, 13, true);
            break;
        case 14:
            // The stations strip has only read buttons: one for the range and one for all.
            frame_5 = stripFrame(page, "frame_5", "horizontalLayout_12", true, 60, &strip);
            groupBox_stations_FromNo = numberBox(frame_5, strip, "groupBox_stations_FromNo", "horizontalLayout_13",
                                                 "lineStationBeg", true, &lineStationBeg);
            groupBox_stations_ToNo = numberBox(frame_5, strip, "groupBox_stations_ToNo", "horizontalLayout_14",
                                               "lineStationEnd", false, &lineStationEnd);
            addSpacer(strip, 5, false);
            buttonReadSelStations = button(frame_5, strip, "buttonReadSelStations");
            // The wider gap, 40 against the usual 5, sets the button that reads all stations apart
            // from the one for the range.
            addSpacer(strip, 40, false);
            buttonReadAllStations = button(frame_5, strip, "buttonReadAllStations");
            buttonReadAllStations->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
            addSpacer(strip, 13, true);
            break;
        default: break;
        }

        // Logo and comment lines share one icon, the communication
        // parameters share the GPRS action's.
        if (i == 9)
            tabMain->addTab(page, linesIcon, QString());
        else if (i == 18)
            tabMain->addTab(page, actionGprs_Settings->icon(), QString());
        else if (row.icon) {
            // Reached by pages other than 9 and 18 whose row names a picture; page 4 also leaves
            // its icon behind for page 9.
            const QIcon icon = imageIcon(row.icon);
            if (i == 4)
                linesIcon = icon;
            tabMain->addTab(page, icon, QString());
        } else {
            // Rows with a null icon, such as packings and currencies, get a tab with a caption
            // only.
            tabMain->addTab(page, QString());
        }
    }
}

// Makes the menu bar, status bar and tool bar, then fills menus and tool bar from lists of action
// names. It must follow buildActions, because the lists are resolved by searching the window's
// children. Menu titles stay blank until retranslateFrame.
void Ui_MainWindow::buildMenus(QMainWindow *window)
{
    // hasFrame tests this pointer, so it reports a frame only once buildActions and buildCentral
    // are done.
    menubar = named(new QMenuBar(window), "menubar");
    menubar->setGeometry(QRect(0, 0, 700, 20));
    menubar->setDefaultUp(false);
    menubar->setNativeMenuBar(true);
    menuFile = named(new QMenu(menubar), "menuFile");
    menuDocument = named(new QMenu(menubar), "menuDocument");
    menuHelp = named(new QMenu(menubar), "menuHelp");
    menuReports = named(new QMenu(menubar), "menuReports");
    menuOther = named(new QMenu(menubar), "menuOther");
    menuSettings = named(new QMenu(menubar), "menuSettings");
    window->setMenuBar(menubar);

    statusbar = named(new QStatusBar(window), "statusbar");
    window->setStatusBar(statusbar);

    toolBar = named(new QToolBar(window), "toolBar");
    toolBar->setMinimumSize(0, 0);
    toolBar->setMaximumSize(16777215, 16777215);
    toolBar->setMouseTracking(true);
    toolBar->setMovable(false);
    toolBar->setFloatable(true);
    // Where a picture has a drawing, programIcon's engine chooses the drawn size by area: on a
    // screen with a pixel ratio of 1, 25 by 25 is 625, more than the 576 of size 24, so the 32
    // drawing is used.
    toolBar->setIconSize(QSize(25, 25));
    toolBar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    window->addToolBar(Qt::TopToolBarArea, toolBar);

    // This list sets the order on the menu bar, which is not the order of creation: help comes
    // last.
    for (QMenu *menu : {menuFile, menuDocument, menuReports, menuOther, menuSettings, menuHelp})
        menubar->addAction(menu->menuAction());

    // Works for menus and the tool bar alike, as both offer addSeparator and addAction. An entry
    // is the action's object name without its "action" prefix: "SaveAs" finds actionSaveAs. It has
    // to match a name in actionRows to the letter, as the compiler cannot check it. Only direct
    // children of the window are searched, and that is where buildActions puts the actions.
    const auto fill = [window](auto *target, const QStringList &entries) {
        for (const QString &entry : entries) {
            if (entry == QLatin1String("-"))
                target->addSeparator();
            else
                target->addAction(
                    window->findChild<QAction *>(QStringLiteral("action") + entry, Qt::FindDirectChildrenOnly));
        }
    };
    fill(menuFile,
         {"New", "Open", "Save", "SaveAs", "-", "Import", "Export", "Import_Buyers", "Export_Buyers",
          "Import_GPRS_Parameters", "Export_GPRS_Parameters", "-", "Exit"});
    // A menu shows its entries in list order, so moving or removing one needs no change to the
    // action itself.
    fill(menuDocument,
         {"NewRow", "-", "ReadSel", "ProgSel", "-", "ReadTbl", "ProgTbl", "-", "ReadAll", "ProgAll", "-", "DelSel"});
    fill(menuHelp, {"Help", "Show_Log_File", "About"});
    fill(menuReports,
         {"DailyReport", "PeriodicReport", "-", "DeptsReport", "ArticlesReport", "OpersReport", "-", "FmReports", "-",
          "EjtFreeLines", "-", "ReceiptReportByCustomer"});
    fill(menuOther,
         {"DeviceStatus",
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
          "Verify_Device_s_Firmware"});
    fill(menuSettings, {"CountrySettings", "RestartWithAdminRigths", "-", "ServerProxySettings"});
    // These are the same action objects as in the menus, so disabling one or changing its text
    // shows in both places. The closing separator divides these buttons from anything added to the
    // tool bar later.
    fill(toolBar,
         {"New", "Open", "Save", "-", "ReadTbl", "ProgTbl", "-", "ReadAll", "ProgAll", "-", "NewRow", "DelSel", "-",
          "DeviceStatus", "-"});
}

// Runs both stages in one go. A caller that wants the frame on screen sooner can call setupFrame
// and, later, setupPages instead.
void Ui_MainWindow::setupUi(QMainWindow *window, const TableFactory &makeTable)
{
    setupFrame(window);
    setupPages(window, makeTable);
}

// The first stage, which has to come before setupPages. The texts argument decides whether the
// captions are looked up now or shown in their source wording until retranslateUi is called.
// Unlike setupPages it has no guard against a second call, which would build and connect
// everything again.
void Ui_MainWindow::setupFrame(QMainWindow *window, FrameTexts texts)
{
    // A name the window already has is kept; the default is only for a window without one.
    if (window->objectName().isEmpty())
        window->setObjectName(QStringLiteral("MainWindow"));
    window->resize(700, 420);
    window->setMinimumSize(560, 420);
    // Widgets inside the window inherit this font, including pages made later, except for what
    // they set themselves, such as the smaller sizes in searchBox.
    QFont font;
    font.setFamily(QStringLiteral("Tahoma"));
    font.setPointSize(9);
    window->setFont(font);
    window->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);

    // The order counts: buildMenus searches for the actions made here, setCentralWidget needs the
    // widget from buildCentral, and retranslateFrame writes to actions, menus and tool bar, so it
    // comes after all three.
    buildActions(window);
    buildCentral(window);
    window->setCentralWidget(centralwidget);
    buildMenus(window);
    retranslateFrame(window, texts);

    // Slots are given by name and looked up when connected, so the window's class must declare
    // each as a slot without arguments; a misspelt one shows up only as a warning at run time. An
    // action missing here, such as actionDelSel, can still be served by a slot that
    // connectSlotsByName finds. An action served both ways would run twice for each click.
    const std::pair<QAction *, const char *> connections[] = {
        {actionNew, SLOT(newDoc())},
        {actionOpen, SLOT(openDoc())},
        {actionSave, SLOT(saveDoc())},
        {actionExit, SLOT(close())},
        {actionReadAll, SLOT(readAll())},
        {actionProgAll, SLOT(progAll())},
        {actionAbout, SLOT(about())},
        {actionReadSel, SLOT(readSel())},
        {actionProgSel, SLOT(progSel())},
        {actionReadTbl, SLOT(readTbl())},
        {actionProgTbl, SLOT(progTbl())},
        {actionNewRow, SLOT(newRow())},
        {actionDailyReport, SLOT(dailyReport())},
        {actionPeriodicReport, SLOT(periodicReport())},
        {actionArticlesReport, SLOT(articlesReport())},
        {actionOpersReport, SLOT(opersReport())},
        {actionFmReports, SLOT(fmReports())},
        {actionTestCmd, SLOT(testCommand())},
        {actionPrintDiagInfo, SLOT(printDiagInfo())},
        {actionSaveAs, SLOT(saveDocAs())},
        {actionDeviceStatus, SLOT(deviceStatus())},
        {actionGetDateTime, SLOT(getDateTime())},
        {actionDeptsReport, SLOT(deptsReport())},
        {actionLoadImage, SLOT(loadImage())},
        {actionEjtFreeLines, SLOT(ejtReport())},
        {actionImport, SLOT(importFromExcel())},
        {actionExport, SLOT(exportToExcel())},
        {actionEjtRead2, SLOT(ejtRead2())},
    };
    // The signal is taken without its checked argument, to fit slots that have none.
    for (const auto &[action, slot] : connections)
        QObject::connect(action, SIGNAL(triggered()), window, slot);
}

// The second stage: builds the pages, captions them and connects slots by name. It needs
// setupFrame to have run, since it uses tabMain and an action's icon, and it does nothing when the
// pages exist already.
void Ui_MainWindow::setupPages(QMainWindow *window, const TableFactory &makeTable)
{
    if (hasPages())
        return;
    // Ends with every page and table pointer set, which retranslatePages relies on.
    buildPages(makeTable);
    // Captions come before the connections too, so setting them reaches no slot connected by name.
    retranslatePages();
    // Opens on the articles. Tabs were added in row order to an empty tab widget, so at this point
    // a tab's index equals its table number.
    tabMain->setCurrentIndex(2);
    // Last, so that the tabs' insertion reaches no slot, and once: a second
    // pass would connect every slot again.
    QMetaObject::connectSlotsByName(window);
}

// Relies on the field being null until buildMenus sets it. Code that may run before the frame
// exists can ask here before it touches an action or a menu.
bool Ui_MainWindow::hasFrame() const
{
    return menubar != nullptr;
}

// Looks at the first page alone, which buildPages stores in its first pass. During that loop, for
// instance inside the table factory, the answer can already be true while later pages are still
// missing.
bool Ui_MainWindow::hasPages() const
{
    return tabParams != nullptr;
}

// Looks the captions up again with the translators installed now, and replaces source wording left
// by setupFrame. The frame must exist, for its widgets are written to without a test.
void Ui_MainWindow::retranslateUi(QMainWindow *window)
{
    retranslateFrame(window, FrameTexts::Translated);
    // Without pages there is nothing to caption, and retranslatePages would follow unset pointers.
    // Nothing is lost by skipping it: setupPages captions the pages itself when it builds them.
    if (hasPages())
        retranslatePages();
}

// Writes the captions of actions, menus, tool bar and window, either looked up or as they stand in
// the source. It creates nothing, so it can be called any number of times once the frame is built.
void Ui_MainWindow::retranslateFrame(QMainWindow *window, FrameTexts texts)
{
    const bool source = texts == FrameTexts::Source;
    // QT_TRANSLATE_NOOP only marks a string for the translation tools and yields it unchanged; the
    // lookup itself happens in here, or is left out for source wording.
    const auto text = [source](const char *t) { return formText(t, source); };
    window->setWindowTitle(text(QT_TRANSLATE_NOOP("MainWindow", "MainWindow")));
    for (const ActionRow &row : actionRows) {
        QAction *action = this->*row.member;
        // The opposite of the tests in buildActions, so each text is set in exactly one of the
        // two. For a value of 7 all three tests fail and the action keeps what it was given when
        // built; for 4 only the tool tip is left alone.
        if (!(row.untranslated & 1))
            action->setText(text(row.text));
        if (row.iconText && !(row.untranslated & 2))
            action->setIconText(text(row.iconText));
        if (row.toolTip && !(row.untranslated & 4))
            action->setToolTip(text(row.toolTip));
    }
    // Menu titles have no row in a table, so a new menu needs its line here as well as in
    // buildMenus. The object name and the title can differ: menuOther is shown as "Options".
    menuFile->setTitle(text(QT_TRANSLATE_NOOP("MainWindow", "File")));
    menuDocument->setTitle(text(QT_TRANSLATE_NOOP("MainWindow", "Document")));
    menuHelp->setTitle(text(QT_TRANSLATE_NOOP("MainWindow", "Help")));
    menuReports->setTitle(text(QT_TRANSLATE_NOOP("MainWindow", "Reports")));
    menuOther->setTitle(text(QT_TRANSLATE_NOOP("MainWindow", "Options")));
    menuSettings->setTitle(text(QT_TRANSLATE_NOOP("MainWindow", "Settings")));
    toolBar->setWindowTitle(text(QT_TRANSLATE_NOOP("MainWindow", "toolBar")));
}

// Captions the strips and the tabs with the translators installed now. All pages must be built, as
// the pointers are used without a test.
void Ui_MainWindow::retranslatePages()
{
    for (int i = 0; i < int(std::size(pageRows)); ++i) {
        // The cases mirror those in buildPages: a control added to a strip there gets its caption
        // under the same number here, or stays blank.
        switch (i) {
        case 2:
            groupBox->setTitle(QCoreApplication::translate("MainWindow", "From Number"));
            groupBox_2->setTitle(QCoreApplication::translate("MainWindow", "To Number"));
            buttonReadSelArticles->setText(QCoreApplication::translate("MainWindow", "Read Range"));
            buttonProgSelArticles->setText(QCoreApplication::translate("MainWindow", "Program Range"));
            groupBox_Barcode->setTitle(QCoreApplication::translate("MainWindow", "Barcode"));
            radioButton_Exact->setText(QCoreApplication::translate("MainWindow", "Exact Data"));
            radioButton_Contains->setText(QCoreApplication::translate("MainWindow", "Containing Data"));
            pushSearchArticleBarcode->setText(QCoreApplication::translate("MainWindow", "Search"));
            pushCheckBarcodes->setToolTip(
                QCoreApplication::translate("MainWindow", "Check Barcodes for Duplicate Entries."));
            pushCheckBarcodes->setText(QCoreApplication::translate("MainWindow", "Check Barcodes"));
            break;
        case 3:
            buttonResetPasswords->setToolTip(
                QCoreApplication::translate("MainWindow", "Might be needed to put on a service jumper"));
            buttonResetPasswords->setText(QCoreApplication::translate("MainWindow", "Reset Passwords"));
            break;
        case 8:
            groupBox_BuyersTin->setTitle(QCoreApplication::translate("MainWindow", "BULSTAT"));
            buttonReadSelBuyer->setText(QCoreApplication::translate("MainWindow", "Read"));
            buttonProgSelBuyer->setText(QCoreApplication::translate("MainWindow", "Program"));
            break;
        case 12:
            groupBox_5->setTitle(QCoreApplication::translate("MainWindow", "From Number"));
            groupBox_6->setTitle(QCoreApplication::translate("MainWindow", "To Number"));
            buttonReadCurrency->setText(QCoreApplication::translate("MainWindow", "Read Range"));
            buttonProgCurrency->setText(QCoreApplication::translate("MainWindow", "Program Range"));
            groupBox_CurrencyName->setTitle(
                QCoreApplication::translate("MainWindow", "Currency Alphabetic Abbreviation"));
            radioButtonCurrency_Exact->setText(QCoreApplication::translate("MainWindow", "Exact Data"));
            radioButtonCurrency_Contains->setText(QCoreApplication::translate("MainWindow", "Containing Data"));
            pushSearchCurrency->setText(QCoreApplication::translate("MainWindow", "Search"));
            break;
        case 14:
            groupBox_stations_FromNo->setTitle(QCoreApplication::translate("MainWindow", "From Number"));
            groupBox_stations_ToNo->setTitle(QCoreApplication::translate("MainWindow", "To Number"));
            buttonReadSelStations->setText(QCoreApplication::translate("MainWindow", "Read Range"));
            buttonReadAllStations->setToolTip(QCoreApplication::translate("MainWindow", "Read All 10000 stations"));
            buttonReadAllStations->setText(QCoreApplication::translate("MainWindow", "Read All"));
            break;
        default: break;
        }
        // The tab is found by its page and not by i, so captions stay right if tabs have been
        // taken out or moved. For a page that is not in the tab widget indexOf gives -1, and Qt
        // ignores calls with that index.
        QWidget *p = this->*pageRows[i].page;
        const int index = tabMain->indexOf(p);
        tabMain->setTabText(index, QCoreApplication::translate("MainWindow", pageRows[i].title));
        tabMain->setTabToolTip(index, QCoreApplication::translate("MainWindow", pageRows[i].title));
    }
}
