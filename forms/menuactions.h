#pragma once
// The main window's menu actions by name: each action's row (object name,
// pictures, shortcut and the form's own texts) and where it stands in the
// menus and on the tool bar. Code names an action by its MenuAction, so a
// wrong name does not compile; the object names stay for the translations
// and for tests that look for a widget.
#include <optional>
#include <span>

// In the form's order of creation.
enum class MenuAction : int {
    New,
    Open,
    Save,
    SaveAs,
    Exit,
    ReadAll,
    ProgAll,
    About,
    ProgSel,
    ReadSel,
    ReadTbl,
    ProgTbl,
    NewRow,
    DelSel,
    DailyReport,
    PeriodicReport,
    TestCmd,
    ArticlesReport,
    OpersReport,
    FmReports,
    PrintDiagInfo,
    DeviceStatus,
    GetDateTime,
    DeptsReport,
    LoadImage,
    EjtFreeLines,
    Import,
    Export,
    EjtRead2,
    EjtReadPL,
    Help,
    ReceiptReportByCustomer,
    CountrySettings,
    ChangeSdCard,
    Fuels,
    FmRead,
    ChangeOuterDisplay,
    GprsSettings,
    KTestCommands,
    FillEjt,
    AnnualService,
    SendManualTransfer,
    GetDayInfo,
    PrintCurrentTaxRates,
    ImportBuyers,
    ExportBuyers,
    GsmData,
    ServiceDate,
    VerifyDeviceFirmware,
    LoadImageDisplay,
    BarcodeScannerSettings,
    GetFirmwareInfo,
    UrlAddress,
    SalesDemo,
    RestartWithAdminRights,
    ImportGprsParameters,
    ExportGprsParameters,
    ShowLogFile,
    SpecialQrCode,
    EuroAdoption,
    ServerProxySettings,
    Geolocation,
};
inline constexpr int menuActionCount = int(MenuAction::Geolocation) + 1;

// In the form's order of creation; the bar shows them in menuBarOrder().
enum class WindowMenu : int { File, Document, Help, Reports, Other, Settings };
inline constexpr int windowMenuCount = int(WindowMenu::Settings) + 1;

struct MenuActionRow
{
    MenuAction action;
    const char *objectName;
    const char *image;         // a picture name of the images folder; "" for none
    const char *disabledImage; // "" when the style greys the picture
    const char *shortcut;
    // The form's own texts, translated in the context "MainWindow"; null
    // leaves the property to Qt.
    const char *text;
    const char *iconText;
    const char *toolTip;
    int untranslated; // 1 text, 2 icon text, 4 tool tip: set as they stand
};

// Every action, in the order of creation.
std::span<const MenuActionRow> menuActionRows();
const MenuActionRow &menuActionRow(MenuAction action);

// An entry of a menu or of the tool bar; no action stands for a separator.
using MenuEntry = std::optional<MenuAction>;

struct MenuRow
{
    WindowMenu menu;
    const char *objectName;
    const char *title; // the form's own title ("MainWindow" context)
    std::span<const MenuEntry> entries;
};

// The menus in the order of creation.
std::span<const MenuRow> menuRows();
const MenuRow &menuRow(WindowMenu menu);
// The menus as the menu bar shows them.
std::span<const WindowMenu> menuBarOrder();
// The form's entries of the tool bar.
std::span<const MenuEntry> toolBarEntries();
// The menu an action stands in: each action stands in exactly one.
WindowMenu menuOf(MenuAction action);
