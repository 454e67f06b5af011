/*
 * Holds the constant tables that describe the window's actions, its menus and its tool bar, and
 * gives read-only access to them. An action row carries the object name, images, shortcut and
 * texts, while the entry arrays say where actions stand and where separators go. Rows are found by
 * using the enumeration value as an index, so table order is part of the contract and is partly
 * checked at compile time. The menu an action belongs to is not stored in its row but worked out
 * from the entry arrays on first request. Texts are kept as source strings, and whoever shows them
 * does the translation.
 */
#include "forms/menuactions.h"

#include <QtGlobal>

#include <array>

namespace {

using A = MenuAction;

// One row an action, in the order of the enumeration.
// clang-format off
constexpr MenuActionRow actionRows[] = {
    {A::New, "actionNew", "buildinh.png", "", "Ctrl+N", QT_TRANSLATE_NOOP("MainWindow", "New Document"), QT_TRANSLATE_NOOP("MainWindow", "New Document"), QT_TRANSLATE_NOOP("MainWindow", "New Document"), 0},
    {A::Open, "actionOpen", "folder-y.png", "", "Ctrl+O", QT_TRANSLATE_NOOP("MainWindow", "Open Document"), QT_TRANSLATE_NOOP("MainWindow", "Open Document"), QT_TRANSLATE_NOOP("MainWindow", "Open Document"), 0},
    {A::Save, "actionSave", "filesave.png", "filesave-dis.png", "Ctrl+S", QT_TRANSLATE_NOOP("MainWindow", "Save Document"), QT_TRANSLATE_NOOP("MainWindow", "Save Document"), QT_TRANSLATE_NOOP("MainWindow", "Save Document"), 0},
    {A::SaveAs, "actionSaveAs", "save-as-.png", "", "", QT_TRANSLATE_NOOP("MainWindow", "Save As"), nullptr, nullptr, 0},
    {A::Exit, "actionExit", "exit.png", "", "Ctrl+X", QT_TRANSLATE_NOOP("MainWindow", "Exit"), nullptr, nullptr, 0},
    {A::ReadAll, "actionReadAll", "read3.png", "read3-dis.png", "", QT_TRANSLATE_NOOP("MainWindow", "Read All"), QT_TRANSLATE_NOOP("MainWindow", "Read All"), QT_TRANSLATE_NOOP("MainWindow", "Read All"), 0},
    {A::ProgAll, "actionProgAll", "prog3.png", "prog3-dis.png", "", QT_TRANSLATE_NOOP("MainWindow", "Program All"), QT_TRANSLATE_NOOP("MainWindow", "Program All"), QT_TRANSLATE_NOOP("MainWindow", "Program All"), 0},
    {A::About, "actionAbout", "help.png", "", "", QT_TRANSLATE_NOOP("MainWindow", "About"), nullptr, nullptr, 0},
    {A::ProgSel, "actionProgSel", "prog1.png", "", "", QT_TRANSLATE_NOOP("MainWindow", "Program Selected"), nullptr, QT_TRANSLATE_NOOP("MainWindow", "Program Selected"), 0},
    {A::ReadSel, "actionReadSel", "read1.png", "read1-dis.png", "", QT_TRANSLATE_NOOP("MainWindow", "Read Selected"), nullptr, QT_TRANSLATE_NOOP("MainWindow", "Read Selected"), 0},
    {A::ReadTbl, "actionReadTbl", "read2.png", "read2-dis.png", "", QT_TRANSLATE_NOOP("MainWindow", "Read Table"), QT_TRANSLATE_NOOP("MainWindow", "Read Table"), QT_TRANSLATE_NOOP("MainWindow", "Read Table"), 0},
    {A::ProgTbl, "actionProgTbl", "prog2.png", "prog2-dis.png", "", QT_TRANSLATE_NOOP("MainWindow", "Program Table"), QT_TRANSLATE_NOOP("MainWindow", "Program Table"), QT_TRANSLATE_NOOP("MainWindow", "Program Table"), 0},
    {A::NewRow, "actionNewRow", "newrow.png", "newrow-dis.png", "", QT_TRANSLATE_NOOP("MainWindow", "New Row"), QT_TRANSLATE_NOOP("MainWindow", "New Row"), QT_TRANSLATE_NOOP("MainWindow", "New Row"), 0},
    {A::DelSel, "actionDelSel", "delrow.png", "delrow-dis.png", "", QT_TRANSLATE_NOOP("MainWindow", "Delete Selected"), QT_TRANSLATE_NOOP("MainWindow", "Delete Selected"), QT_TRANSLATE_NOOP("MainWindow", "Delete Selected"), 0},
    {A::DailyReport, "actionDailyReport", "table-go.png", "", "", QT_TRANSLATE_NOOP("MainWindow", "Daily Report"), nullptr, nullptr, 0},
    {A::PeriodicReport, "actionPeriodicReport", "report.png", "", "", QT_TRANSLATE_NOOP("MainWindow", "Periodical Report"), nullptr, QT_TRANSLATE_NOOP("MainWindow", "PeriodReport"), 0},
    {A::TestCmd, "actionTestCmd", "app.png", "", "", QT_TRANSLATE_NOOP("MainWindow", "Test Command"), nullptr, nullptr, 0},
    {A::ArticlesReport, "actionArticlesReport", "repart.png", "", "", QT_TRANSLATE_NOOP("MainWindow", "PLU Report"), nullptr, nullptr, 0},
    {A::OpersReport, "actionOpersReport", "repopr.png", "", "", QT_TRANSLATE_NOOP("MainWindow", "Operators Report"), nullptr, nullptr, 0},
    {A::FmReports, "actionFmReports", "repfmd.png", "", "", QT_TRANSLATE_NOOP("MainWindow", "FM Report"), nullptr, nullptr, 0},
    {A::PrintDiagInfo, "actionPrintDiagInfo", "info.png", "", "", QT_TRANSLATE_NOOP("MainWindow", "Print Diagnostic Info"), nullptr, nullptr, 0},
    {A::DeviceStatus, "actionDeviceStatus", "status.png", "", "", "Get Device Status", "Get Device Status", "Get Device Status", 7},
    {A::GetDateTime, "actionGetDateTime", "dateandtime.png", "", "", QT_TRANSLATE_NOOP("MainWindow", "Date and Time"), nullptr, QT_TRANSLATE_NOOP("MainWindow", "Get Date and Time"), 0},
    {A::DeptsReport, "actionDeptsReport", "buildinl.png", "", "", QT_TRANSLATE_NOOP("MainWindow", "Departments Report"), nullptr, QT_TRANSLATE_NOOP("MainWindow", "Report by Departments"), 0},
    {A::LoadImage, "actionLoadImage", "image.png", "", "", QT_TRANSLATE_NOOP("MainWindow", "Load Logo Image"), nullptr, QT_TRANSLATE_NOOP("MainWindow", "Load Logo Image to Device"), 0},
    {A::EjtFreeLines, "actionEjtFreeLines", "repekl.png", "", "", QT_TRANSLATE_NOOP("MainWindow", "EJT Free Lines"), nullptr, QT_TRANSLATE_NOOP("MainWindow", "Get EJT Free Lines"), 0},
    {A::Import, "actionImport", "extract-.png", "", "", QT_TRANSLATE_NOOP("MainWindow", "Import PLU Codes"), nullptr, nullptr, 0},
    {A::Export, "actionExport", "export-e.png", "", "", QT_TRANSLATE_NOOP("MainWindow", "Export PLU Codes"), nullptr, nullptr, 0},
    {A::EjtRead2, "actionEjtRead2", "repekl.png", "", "", QT_TRANSLATE_NOOP("MainWindow", "Read EJT from SD Card"), nullptr, nullptr, 0},
    {A::EjtReadPL, "actionEjtReadPL", "repekl.png", "", "", QT_TRANSLATE_NOOP("MainWindow", "EJT Copies Viewer"), nullptr, nullptr, 0},
    {A::Help, "actionHelp", "info.png", "", "", QT_TRANSLATE_NOOP("MainWindow", "Help"), nullptr, nullptr, 0},
    {A::ReceiptReportByCustomer, "actionReceiptReportByCustomer", "table-go.png", "", "", QT_TRANSLATE_NOOP("MainWindow", "Receipt Report (By Customer)"), nullptr, nullptr, 0},
    {A::CountrySettings, "actionCountrySettings", "", "", "", QT_TRANSLATE_NOOP("MainWindow", "Country Settings"), nullptr, nullptr, 0},
    {A::ChangeSdCard, "actionChange_Sd_Card", "SDcard_32.png", "", "", QT_TRANSLATE_NOOP("MainWindow", "Change Sd Card"), nullptr, nullptr, 0},
    {A::Fuels, "actionFuels", "", "", "", QT_TRANSLATE_NOOP("MainWindow", "Fuels"), nullptr, nullptr, 0},
    {A::FmRead, "actionFmRead", "repekl.png", "", "", QT_TRANSLATE_NOOP("MainWindow", "Read FM"), nullptr, nullptr, 0},
    {A::ChangeOuterDisplay, "actionChange_Outer_Display", "", "", "", QT_TRANSLATE_NOOP("MainWindow", "Printer Change Display"), nullptr, nullptr, 0},
    {A::GprsSettings, "actionGprs_Settings", "gprs.png", "", "", QT_TRANSLATE_NOOP("MainWindow", "Gprs Settings"), nullptr, nullptr, 0},
    {A::KTestCommands, "actionKTest_Commands", "attribut.png", "", "", QT_TRANSLATE_NOOP("MainWindow", "KTest Commands"), nullptr, nullptr, 0},
    {A::FillEjt, "actionFill_EJT", "configure.png", "", "", QT_TRANSLATE_NOOP("MainWindow", "Service Fill Records"), nullptr, nullptr, 0},
    {A::AnnualService, "actionAnnual_Service", "configure.png", "", "", QT_TRANSLATE_NOOP("MainWindow", "Annual Service"), nullptr, nullptr, 0},
    {A::SendManualTransfer, "actionSend_Manual_Transfer", "gprs.png", "", "", QT_TRANSLATE_NOOP("MainWindow", "Send Manual Transfer"), nullptr, nullptr, 0},
    {A::GetDayInfo, "actionGet_Day_Info", "info.png", "", "", QT_TRANSLATE_NOOP("MainWindow", "Information about current day"), nullptr, nullptr, 0},
    {A::PrintCurrentTaxRates, "actionPrintCurrentTaxRates", "info.png", "", "", QT_TRANSLATE_NOOP("MainWindow", "Print Current Tax Rates"), nullptr, nullptr, 0},
    {A::ImportBuyers, "actionImport_Buyers", "extract-.png", "", "", QT_TRANSLATE_NOOP("MainWindow", "Import Clients"), nullptr, nullptr, 0},
    {A::ExportBuyers, "actionExport_Buyers", "export-e.png", "", "", QT_TRANSLATE_NOOP("MainWindow", "Export Clients"), QT_TRANSLATE_NOOP("MainWindow", "Export Clients"), QT_TRANSLATE_NOOP("MainWindow", "Export Clients"), 0},
    {A::GsmData, "actionGSM_Data", "gprs.png", "", "", QT_TRANSLATE_NOOP("MainWindow", "Get GSM Data"), nullptr, nullptr, 0},
    {A::ServiceDate, "actionServiceDate", "dateandtime.png", "", "", QT_TRANSLATE_NOOP("MainWindow", "Service Date"), nullptr, nullptr, 0},
    {A::VerifyDeviceFirmware, "actionVerify_Device_s_Firmware", "", "", "", QT_TRANSLATE_NOOP("MainWindow", "Verify Device's Parameters/Blue Tooth"), nullptr, nullptr, 0},
    {A::LoadImageDisplay, "actionLoadImageDisplay", "image.png", "", "", QT_TRANSLATE_NOOP("MainWindow", "Load Image for STM32L031 display"), nullptr, nullptr, 0},
    {A::BarcodeScannerSettings, "actionBarcode_Scanner_Settings", "gprs.png", "", "", QT_TRANSLATE_NOOP("MainWindow", "Devices with Blue Tooth Settings"), nullptr, nullptr, 0},
    {A::GetFirmwareInfo, "actionGet_Firmware_Info", "info.png", "", "", QT_TRANSLATE_NOOP("MainWindow", "Get Firmware Info"), nullptr, nullptr, 0},
    {A::UrlAddress, "actionURL_address", "", "", "", QT_TRANSLATE_NOOP("MainWindow", "Telecom server URL"), nullptr, nullptr, 0},
    {A::SalesDemo, "actionSales_Demo", "cart_32.png", "", "", QT_TRANSLATE_NOOP("MainWindow", "Sales Demo NAP"), nullptr, nullptr, 0},
    {A::RestartWithAdminRights, "actionRestartWithAdminRigths", "", "", "", QT_TRANSLATE_NOOP("MainWindow", "Restart Application With Admin Rights"), nullptr, nullptr, 0},
    {A::ImportGprsParameters, "actionImport_GPRS_Parameters", "extract-.png", "", "", QT_TRANSLATE_NOOP("MainWindow", "Import GPRS Parameters"), nullptr, nullptr, 0},
    {A::ExportGprsParameters, "actionExport_GPRS_Parameters", "export-e.png", "", "", QT_TRANSLATE_NOOP("MainWindow", "Export GPRS Parameters"), nullptr, nullptr, 0},
    {A::ShowLogFile, "actionShow_Log_File", "", "", "", QT_TRANSLATE_NOOP("MainWindow", "Show Log File Folder"), nullptr, nullptr, 0},
    {A::SpecialQrCode, "actionSpecialQrCode", "qr.png", "", "", QT_TRANSLATE_NOOP("MainWindow", "Client QR Barcode Info"), nullptr, nullptr, 0},
    {A::EuroAdoption, "actionEuroAdoption", "info.png", "", "", QT_TRANSLATE_NOOP("MainWindow", "Currency Parameter Information"), nullptr, nullptr, 0},
    {A::ServerProxySettings, "actionServerProxySettings", "", "", "", QT_TRANSLATE_NOOP("MainWindow", "NCT Server Setting / Proxy Settings"), nullptr, nullptr, 0},
    {A::Geolocation, "actionGeolocation", "gprs.png", "", "", QT_TRANSLATE_NOOP("MainWindow", "Geo Location"), nullptr, "Geographic Location", 4},
};
// clang-format on
static_assert(std::size(actionRows) == menuActionCount);

// Runs at compile time and compares each row's action with its position, because menuActionRow
// takes the row by index without searching. New must have the value 0, Open 1 and Save 2; if the
// Save and Open rows were swapped, the check would stop at i = 1, where it finds 2.
constexpr bool rowsInOrder()
{
    // The count assertion above bounds this loop: with fewer rows than actions, the index would
    // run past the end of the array.
    for (int i = 0; i < menuActionCount; ++i)
        if (int(actionRows[i].action) != i)
            return false;
    return true;
}
// Moving a row without moving its enumerator, or the reverse, stops the build here. Without it
// menuActionRow would hand out another action's name, shortcut and texts with no sign of trouble.
static_assert(rowsInOrder(), "the action rows stand in the order of MenuAction");

// An entry without a value stands for a separator, so code that walks the entries must test one
// before dereferencing it.
constexpr MenuEntry separator = std::nullopt;

// In this and the following arrays the order is the order on screen. A new action needs a place in
// exactly one of the menu arrays, because actionMenus derives its menu from there and asserts on
// none or on two.
constexpr MenuEntry fileEntries[] = {A::New,
                                     A::Open,
                                     A::Save,
                                     A::SaveAs,
                                     separator,
                                     A::Import,
                                     A::Export,
                                     A::ImportBuyers,
                                     A::ExportBuyers,
                                     A::ImportGprsParameters,
                                     A::ExportGprsParameters,
                                     separator,
                                     A::Exit};
// ReadSel and ProgSel are reached only from this menu; the other actions here also stand in the
// tool bar array, which does not count as a second menu.
constexpr MenuEntry documentEntries[] = {A::NewRow,  separator, A::ReadSel, A::ProgSel, separator, A::ReadTbl,
                                         A::ProgTbl, separator, A::ReadAll, A::ProgAll, separator, A::DelSel};
// An array may do without separators; these three then follow one another as a single group.
constexpr MenuEntry helpEntries[] = {A::Help, A::ShowLogFile, A::About};
// Separators are entries like the others: this array yields eight actions and four separators, in
// five groups, the last three of them with one action each.
constexpr MenuEntry reportsEntries[] = {A::DailyReport,    A::PeriodicReport, separator, A::DeptsReport,
                                        A::ArticlesReport, A::OpersReport,    separator, A::FmReports,
                                        separator,         A::EjtFreeLines,   separator, A::ReceiptReportByCustomer};
// DeviceStatus is the one action here that the tool bar shows too. It and Geolocation are the rows
// with a nonzero untranslated mask: 7 leaves all three texts of DeviceStatus out of translation,
// and 4 leaves out only the tool tip of Geolocation.
constexpr MenuEntry otherEntries[] = {A::DeviceStatus,
                                      A::PrintDiagInfo,
                                      A::PrintCurrentTaxRates,
                                      A::GetDayInfo,
                                      A::GetFirmwareInfo,
                                      A::EuroAdoption,
                                      separator,
                                      A::GetDateTime,
                                      A::ServiceDate,
                                      A::UrlAddress,
                                      separator,
                                      A::GprsSettings,
                                      A::Geolocation,
                                      A::GsmData,
                                      A::BarcodeScannerSettings,
                                      separator,
                                      A::SpecialQrCode,
                                      A::Fuels,
                                      separator,
                                      A::LoadImage,
                                      A::LoadImageDisplay,
                                      separator,
                                      A::EjtRead2,
                                      A::EjtReadPL,
                                      A::FmRead,
                                      separator,
                                      A::TestCmd,
                                      A::KTestCommands,
                                      A::SalesDemo,
                                      separator,
                                      A::AnnualService,
                                      A::FillEjt,
                                      separator,
                                      A::ChangeSdCard,
                                      A::ChangeOuterDisplay,
                                      A::SendManualTransfer,
                                      A::VerifyDeviceFirmware};
// An action may stand here without an icon: the image names of these three rows are empty strings,
// which the frame takes as no icon.
constexpr MenuEntry settingsEntries[] = {A::CountrySettings, A::RestartWithAdminRights, separator,
                                         A::ServerProxySettings};
// Repeats actions that already have a menu and is not part of the menus table, so actionMenus does
// not see it. If it did, New would be counted twice, once for the File menu and once here. The
// closing separator is an entry too and is added after DeviceStatus.
constexpr MenuEntry toolBar[] = {A::New,     A::Open,   A::Save,    separator,       A::ReadTbl,
                                 A::ProgTbl, separator, A::ReadAll, A::ProgAll,      separator,
                                 A::NewRow,  A::DelSel, separator,  A::DeviceStatus, separator};

// The rows must stand in the order of WindowMenu, since menuRow uses the value as an index; the
// order on the bar comes from barOrder instead. A title shares the translation context of the
// action texts, so "Help" here and the text of the Help action are served by one translation. The
// row for Other shows the title "Options", so look a menu up by its enumerator and not by its
// caption.
const MenuRow menus[] = {
    {WindowMenu::File, "menuFile", QT_TRANSLATE_NOOP("MainWindow", "File"), fileEntries},
    {WindowMenu::Document, "menuDocument", QT_TRANSLATE_NOOP("MainWindow", "Document"), documentEntries},
    {WindowMenu::Help, "menuHelp", QT_TRANSLATE_NOOP("MainWindow", "Help"), helpEntries},
    {WindowMenu::Reports, "menuReports", QT_TRANSLATE_NOOP("MainWindow", "Reports"), reportsEntries},
    {WindowMenu::Other, "menuOther", QT_TRANSLATE_NOOP("MainWindow", "Options"), otherEntries},
    {WindowMenu::Settings, "menuSettings", QT_TRANSLATE_NOOP("MainWindow", "Settings"), settingsEntries},
};
// This compares the number of rows only, so adding a menu to the enumeration without a row stops
// the build, while the order of the rows has to be kept by hand.
static_assert(std::size(menus) == windowMenuCount);

// Help is third in the table but last on the bar. A menu left out here would still be created and
// filled, but not added to the bar; one listed twice would have the same menu action added again.
constexpr WindowMenu barOrder[] = {WindowMenu::File,  WindowMenu::Document, WindowMenu::Reports,
                                   WindowMenu::Other, WindowMenu::Settings, WindowMenu::Help};

// The menu of each action, from the entries above.
std::array<WindowMenu, menuActionCount> actionMenus()
{
    // Both arrays start zeroed. An action found in no menu would keep the menu whose value is 0,
    // which looks like a real answer, so the places are counted separately to tell the two apart.
    std::array<WindowMenu, menuActionCount> out{};
    std::array<int, menuActionCount> places{};
    for (const MenuRow &row : menus)
        for (const MenuEntry &entry : row.entries)
            if (entry) {
                // A later find overwrites an earlier one, so with an action in two menus the last
                // row in table order would win. ReadTbl is found once, in the Document row, which
                // gives it that menu and a count of 1.
                out[size_t(*entry)] = row.menu;
                ++places[size_t(*entry)];
            }
    // The check covers every action, so it catches a missing one as well as a repeated one.
    // Q_ASSERT_X does nothing in builds with QT_NO_DEBUG, so a change to the entry arrays needs a
    // run of a debug build that reaches menuOf.
    for (int n : places)
        Q_ASSERT_X(n == 1, "actionMenus", "an action stands in exactly one menu");
    return out;
}

} // namespace

// The span refers to the static table and copies nothing, so it stays valid for the whole run of
// the program, and so do the string literals the rows point to.
std::span<const MenuActionRow> menuActionRows()
{
    return actionRows;
}

// A direct index with no range check: the value must be a real enumerator. The compile-time order
// check is what makes the row at this position the one for the action asked for.
const MenuActionRow &menuActionRow(MenuAction action)
{
    return actionRows[size_t(action)];
}

// Gives the rows in table order. To lay out the bar, use menuBarOrder, which differs: Reports is
// fourth here and third there.
std::span<const MenuRow> menuRows()
{
    return menus;
}

// Returns a reference into the static table, so the caller may keep it. The result is right only
// while the menu rows follow the enumeration.
const MenuRow &menuRow(WindowMenu menu)
{
    return menus[size_t(menu)];
}

// Holds enumerators and not rows, so a caller turns each one into its menu by a lookup; the frame
// does this with the menus it has already created.
std::span<const WindowMenu> menuBarOrder()
{
    return barOrder;
}

// The entries follow the same rule as those of a menu, an empty one being a separator, so one
// routine can fill both kinds of bar.
std::span<const MenuEntry> toolBarEntries()
{
    return toolBar;
}

// Answers for menus only: for New it gives File, though New is on the tool bar too.
WindowMenu menuOf(MenuAction action)
{
    // Built on the first call and kept, so later calls are a plain array lookup. Initialisation of
    // a local static runs once even if threads meet here, and the exactly-one-menu check runs at
    // that moment and not at program start.
    static const std::array<WindowMenu, menuActionCount> of = actionMenus();
    return of[size_t(action)];
}
