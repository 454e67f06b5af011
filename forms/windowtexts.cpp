/*
 * Produces the main window's menu titles, action texts, tab titles and context-menu steps as plain
 * values and touches no widget. Texts are translated at each call, so after a language change they
 * must be asked for again. Tab titles and menu steps also depend on the CaptionContext, that is,
 * on the selected slot's model and on the country. Tables are given by number, and tab() and
 * tableMenus() must agree on that numbering.
 */
#include "forms/windowtexts.h"

#include "catalogue/countryprofile.h"
#include "catalogue/firm.h"

#include <QCoreApplication>

namespace {

class Texts
{
    // Gives the class a static tr() that looks texts up under "MainWindow" instead of the class
    // name. The translations are keyed by that context, so changing it would leave the texts
    // untranslated.
    Q_DECLARE_TR_FUNCTIONS(MainWindow)
public:
    static QList<MenuTitle> menus();
    static QList<ActionText> actions();
    static QString tab(int table, const CaptionContext &c);
    static QList<TableMenuStep> tableMenus(const CaptionContext &c, const std::function<bool(int)> &shown);
};

// Both flags stay false, which marks the icon text and the tool tip as not given, as distinct from
// given but empty.
ActionText plain(MenuAction action, const QString &text)
{
    ActionText t;
    t.action = action;
    t.text = text;
    return t;
}

// The flag is set whatever the tip holds, so an empty tip would still count as one to apply.
ActionText withTip(MenuAction action, const QString &text, const QString &tip)
{
    ActionText t = plain(action, text);
    t.toolTip = tip;
    t.hasToolTip = true;
    return t;
}

// The icon text comes before the tip, while withTip() takes the tip in that third place. Both are
// QStrings, so swapped arguments compile without a warning.
ActionText full(MenuAction action, const QString &text, const QString &iconText, const QString &tip)
{
    ActionText t = withTip(action, text, tip);
    t.iconText = iconText;
    t.hasIconText = true;
    return t;
}

// What the selected slot's model can do; false without one.
bool modelCan(const CaptionContext &c, Capability capability)
{
    // The model is asked only once a slot is selected; without one, every capability counts as
    // missing and callers get their general texts.
    return c.slotSelected && c.model.has(capability);
}

QList<MenuTitle> Texts::menus()
{
    using M = WindowMenu;
    return {{M::File, tr("File")},   {M::Document, tr("Document")}, {M::Reports, tr("Reports")},
            {M::Other, tr("Other")}, {M::Settings, tr("Settings")}, {M::Help, tr("Help")}};
}

// Each entry names its MenuAction, so a text is tied to its action by that value and not by its
// place in the list. The helper chosen decides which fields are filled: plain() the text,
// withTip() also the tool tip, full() also the icon text.
QList<ActionText> Texts::actions()
{
    using A = MenuAction;
    // Joined on after translation, so the format names stay the same in every language and the
    // translation keys do not contain them: tr("Import Clients") becomes "Import Clients XML /
    // CSV" in English.
    const QString xmlCsv = QStringLiteral(" XML / CSV");
    const auto exchange = [&](MenuAction action, const QString &text) {
        return withTip(action, text + xmlCsv, text + xmlCsv);
    };
    // The line feed in an icon text is part of its translation key, so "New Row" and "New\nRow"
    // are two separate entries to translate. Changing either literal loses its existing
    // translation.
    return {
        full(A::New, tr("New Document"), tr("New\nDocument"), tr("Create a New Document")),
        full(A::Open, tr("Open Document"), tr("Open\nDocument"), tr("Open an Existing Document")),
        full(A::Save, tr("Save Document"), tr("Save\nDocument"), tr("Save a Document")),
        withTip(A::SaveAs, tr("Save As"), tr("Save under Different Name")),
        withTip(A::Exit, tr("Exit"), tr("Exit Application")),
        exchange(A::Import, tr("Import PLU Codes")),
        exchange(A::Export, tr("Export PLU Codes")),
        exchange(A::ImportBuyers, tr("Import Clients")),
        exchange(A::ExportBuyers, tr("Export Clients")),
        exchange(A::ImportGprsParameters, tr("Import Communication Parameters")),
        exchange(A::ExportGprsParameters, tr("Export Communication Parameters")),
        full(A::NewRow, tr("New Row"), tr("New\nRow"), tr("New\nRow")),
        withTip(A::ReadSel, tr("Read Selected"), tr("Read Selected")),
        withTip(A::ProgSel, tr("Program Selected"), tr("Program Selected")),
        full(A::ReadTbl, tr("Read Table"), tr("Read\nTable"), tr("Read Table")),
        full(A::ProgTbl, tr("Program Table"), tr("Program\nTable"), tr("Program Table")),
        full(A::ReadAll, tr("Read All"), tr("Read\nAll"), tr("Read All")),
        full(A::ProgAll, tr("Program All"), tr("Program\nAll"), tr("Program All")),
        full(A::DelSel, tr("Delete Selected"), tr("Delete\nSelected"), tr("Delete Selected")),
        plain(A::DailyReport, tr("Daily Report")),
        plain(A::PeriodicReport, tr("Periodical Report")),
        plain(A::DeptsReport, tr("Departments Report")),
        plain(A::ArticlesReport, tr("PLU Report")),
        plain(A::OpersReport, tr("Operators Report")),
        plain(A::FmReports, tr("FM Report")),
        plain(A::EjtFreeLines, tr("EJT Free Lines")),
        plain(A::ReceiptReportByCustomer, tr("Receipt Report (By Customer)")),
        // The form leaves the tool tip in English; the tool bar shows it.
        full(A::DeviceStatus, tr("Get Device Status"), tr("Get Device\nStatus"), tr("Get Device Status")),
        plain(A::PrintDiagInfo, tr("Print Diagnostic Info")),
        plain(A::PrintCurrentTaxRates, tr("Print Current Tax Rates")),
        plain(A::GetDayInfo, tr("Information about current day")),
        plain(A::GetFirmwareInfo, tr("Get Firmware Info")),
        plain(A::EuroAdoption, tr("Currency Parameter Information")),
        plain(A::GetDateTime, tr("Date and Time")),
        plain(A::ServiceDate, tr("Service Date")),
        plain(A::UrlAddress, tr("Telecom server URL")),
        plain(A::GsmData, tr("Get GSM Data")),
        plain(A::GprsSettings, tr("GPRS Settings")),
        plain(A::Geolocation, tr("Geo Location")),
        plain(A::BarcodeScannerSettings, tr("Devices with Blue Tooth Settings")),
        plain(A::Fuels, tr("Fuels")),
        plain(A::LoadImage, tr("Load Logo Image")),
        plain(A::LoadImageDisplay, tr("Load Image for STM32L031 display")),
        plain(A::EjtRead2, tr("Read EJT from SD Card")),
        plain(A::EjtReadPL, tr("EJT Copies Viewer")),
        plain(A::FmRead, tr("Read FM")),
        plain(A::ChangeSdCard, tr("Change SD Card")),
        plain(A::TestCmd, tr("Test Command")),
        plain(A::KTestCommands, tr("KTest Commands")),
        plain(A::SalesDemo, tr("Sales Demo NAP")),
        plain(A::ChangeOuterDisplay, tr("Printer Change Display")),
        plain(A::AnnualService, tr("Annual Service")),
        plain(A::FillEjt, tr("Service Fill Records")),
        plain(A::SpecialQrCode, tr("Client QR Barcode Info")),
        plain(A::SendManualTransfer, tr("Send Manual Transfer")),
        plain(A::VerifyDeviceFirmware, tr("Verify Device's Parameters/Blue Tooth")),
        plain(A::CountrySettings, tr("Country Settings")),
        plain(A::ServerProxySettings, tr("NCT Server Setting / Proxy Settings")),
        plain(A::Help, tr("Help")),
        plain(A::ShowLogFile, tr("Show Log File Folder")),
        plain(A::About, tr("About")),
    };
}

// Numbers outside 0 to 18 give an empty string. Each title is a literal in its own tr() call, so
// that Qt's lupdate can collect it.
QString Texts::tab(int table, const CaptionContext &c)
{
    switch (table) {
    case 0: return tr("System Params");
    case 1: return tr("Departments");
    case 2: return tr("PLU Codes");
    case 3: return tr("Operators");
    case 4: return tr("Logo Lines");
    // The one title that varies: with a selected slot whose model has CommissionTaxes it is
    // "Commission Taxes"; without a slot, or without that capability, "Tax Groups".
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

// Steps are appended in the order they are to be applied, not grouped by table: table 2 can get
// actions 1 and 5, then steps for tables 8 and 6, then action 2. The shown function is called for
// each test and must not be empty, since calling an empty std::function throws.
QList<TableMenuStep> Texts::tableMenus(const CaptionContext &c, const std::function<bool(int)> &shown)
{
    using S = TableMenuStep;
    QList<S> steps;
    // The action number picks the entry within the table's menu. Number 1 deletes the selected
    // rows wherever it is used here, while 2 to 6 are each used by a single table.
    const auto custom = [&](int table, int action, const QString &text) {
        steps.append(S{table, S::CustomAction, action, text});
    };
    // A hiding step has no entry of its own, so its action is 0, outside the range 1..6, and its
    // text is null.
    const auto hide = [&](int table, S::Operation op) { steps.append(S{table, op, 0, QString()}); };

    if (shown(2))
        custom(2, 1, tr("Delete Selected PLU Codes"));
    if (shown(2) && modelCan(c, Capability::ArticleImages))
        custom(2, 5, tr("Change Image for Selected PLU"));
    if (shown(8))
        custom(8, 1, tr("Delete Selected Buyer's Data"));
    // Payments that "Program All" leaves alone are not programmed from the tab either.
    if (shown(6) && countryProfile(c.country).has(CountryFact::NoPaymentsProgramAll))
        hide(6, S::HideProgramActions);
    if (shown(2) && countryProfile(c.country).has(CountryFact::ArticlePriceChange))
        custom(2, 2, tr("Change Price of the Selected PLU Codes"));
    // The same step as for payments above, but ruled by a separate country fact, so a country may
    // have either one without the other.
    if (shown(1) && countryProfile(c.country).has(CountryFact::NoDeptsProgramFromTab))
        hide(1, S::HideProgramActions);
    // The capability that renames tab 5 in tab() also decides here, so these currency entries
    // appear only for models whose tab 5 reads "Commission Taxes".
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
    // Depends on neither model nor country: table 5 loses its actions for selected rows under both
    // of its titles.
    if (shown(5))
        hide(5, S::HideSelectedActions);
    return steps;
}

} // namespace

QList<MenuTitle> menuTitles()
{
    return Texts::menus();
}
QList<ActionText> actionTexts()
{
    return Texts::actions();
}

// The empty result for other actions lets a caller tell that there is no image to replace.
QString reportActionIcon(MenuAction action, int firm)
{
    // Only this firm gets the alternative images; any other number, known or not, falls to the
    // standard ones. For DeptsReport that means department_32_alt.png against department_32.png.
    const bool alt = firm == firmNumber(Firm::Qel);
    switch (action) {
    case MenuAction::DeptsReport:
        return alt ? QStringLiteral(":images/images/department_32_alt.png")
                   : QStringLiteral(":images/images/department_32.png");
    case MenuAction::ArticlesReport:
        return alt ? QStringLiteral(":images/images/repart.png") : QStringLiteral(":images/images/PLUs_32.png");
    case MenuAction::OpersReport:
        return alt ? QStringLiteral(":images/images/edit_user.png") : QStringLiteral(":images/images/operators_32.png");
    default: return QString();
    }
}

QString tabText(int table, const CaptionContext &context)
{
    return Texts::tab(table, context);
}
QString buyersTaxNumberTitle(const CaptionContext &context)
{
    // The wording comes from the country's profile, not from a literal here, and the context is
    // passed by name because this function stands outside Texts.
    return shownText(countryProfile(context.country).buyerTaxNumberTitle, "MainWindow");
}

// The steps hold plain values and tabShown is called only during this call, so it may capture
// locals by reference. The list does not follow later changes: build it again when the shown tabs,
// the slot, the country or the language change.
QList<TableMenuStep> tableMenuSteps(const CaptionContext &context, const std::function<bool(int)> &tabShown)
{
    return Texts::tableMenus(context, tabShown);
}
