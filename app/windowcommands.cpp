/*
 * Ties the window's menu actions to the functions they run. A constant table pairs an action with
 * a plain function that takes the window, and small templates turn report kinds, dialog functions
 * and TableCommands members into functions of that shape. The compiler counts the rows of the
 * table, so a forgotten or doubled action stops the build. At run time connectMenuCommands walks
 * the same table once and connects the triggered signals. Commands that open dialogs ask the
 * window for its DialogHost when they run, not when they are connected.
 */
#include "app/windowcommands.h"

#include "app/device/viewrules.h"
#include "app/mainwindow.h"
#include "app/shellstate.h"
#include "app/tablecommands.h"
#include "app/windowdocument.h"
#include "catalogue/windowcontext.h"
#include "fiscalmemory/ui/fmdialogs.h"
#include "journal/ui/journaldialogs.h"
#include "link/dailylog.h"
#include "link/prompts.h"
#include "link/ui/devicedialog.h"
#include "reports/ui/reportactions.h"
#include "service/ui/servicedialogs.h"
#include "settings/ui/settingsdialogs.h"

#include <QAction>
#include <QDir>
#include <QUrl>

#include <array>

namespace {

using A = MenuAction;

void about(MainWindow &w)
{
    // The date and time are those at which this source file was compiled.
    prompts()->information(w.shell().applicationName(),
                           MainWindowTexts::tr("Version") + QLatin1Char(' ') + w.shell().edition().versionText
                               + QLatin1Char('\n') + MainWindowTexts::tr("Build at : ")
                               + QStringLiteral(__DATE__ " " __TIME__));
}

void showLogFolder(MainWindow &w)
{
    const QString folder = CDailyLog::instance().folder();
    // No folder name ends the command silently; a name whose folder is missing gets an error with
    // the absolute path instead.
    if (folder.isEmpty())
        return;
    const QDir dir(folder);
    if (!dir.exists()) {
        prompts()->critical(w.shell().applicationName(), dir.absolutePath() + QStringLiteral(" not exist."));
        return;
    }
    prompts()->openUrl(QUrl::fromLocalFile(dir.absolutePath()));
}

void fuels(MainWindow &w)
{
    // Checked before the dialog is built, so without a selected slot the user gets the message and
    // no dialog opens.
    if (!w.shell().selectedDeviceSlot()) {
        prompts()->information(w.shell().applicationName(),
                               MainWindowTexts::tr("To perform this action, device must be connected to the PC."));
        return;
    }
    settings::runFuels(w.dialogHost());
}

void printerDisplay(MainWindow &w)
{
    // One host serves both the check and the dialog, so the device that passed the check is the
    // one the dialog gets.
    const DialogHost host = w.dialogHost();
    if (!printerDisplayAllowed(host.device)) {
        prompts()->information(
            w.shell().applicationName(),
            MainWindowTexts::tr("To perform this action, a printer device must be connected to the PC."));
        return;
    }
    settings::runPrinterDisplay(host);
}

void receiptQr(MainWindow &w)
{
    // The two updateActions calls are a pair around the dialog: a return added between them would
    // leave the actions disabled.
    w.updateActions(false, false);
    settings::runReceiptQr(w.dialogHost());
    w.updateActions(true, false);
}

void catalogueSettings(MainWindow &w)
{
    // The dialog is handed pointers into the live settings, and saveNct runs only when it returns
    // true.
    if (settings::runCatalogueSettings(w.dialogHost(), &w.settings().nct(), &w.shell().proxySettings()))
        w.settings().saveNct();
}

void readJournal(MainWindow &w)
{
    const DialogHost host = w.dialogHost();
    // There is no default case, so a compiler that warns about unhandled enumerators points here
    // when a JournalReader is added.
    switch (journalReader(host.device)) {
    case JournalReader::General: jrn::runJournalReadDialog(host); break;
    case JournalReader::Ethiopia: jrn::runEtJournalReadDialog(host); break;
    case JournalReader::Bulgaria: jrn::runBgJournalReadDialog(host); break;
    }
}

// The kind is a template argument, not a parameter, so that report<R::Daily> is itself a function
// taking only the window and fits a table row. The templates below use the same trick.
template <rep::ReportDialogKind kind> void report(MainWindow &w)
{
    rep::runReportDialog(kind, w.dialogHost());
}

template <rep::Printout printout> void print(MainWindow &w)
{
    rep::runPrintoutDialog(printout, w.dialogHost());
}

template <void (*run)(const DialogHost &)> void dialog(MainWindow &w)
{
    run(w.dialogHost());
}

// A dialog in which no file was opened leaves the last folder as it was.
template <QString (*run)(const DialogHost &)> void dialogInFolder(MainWindow &w)
{
    w.settings().keepLastUsedFolder(run(w.dialogHost()));
}

// The member is fixed at compile time, while the TableCommands object is fetched from the window
// on each trigger.
template <void (TableCommands::*command)()> void table(MainWindow &w)
{
    (w.commands().*command)();
}

template <doc::Interchange kind> void importFile(MainWindow &w)
{
    windowdoc::importTable(w, kind);
}

template <doc::Interchange kind> void exportFile(MainWindow &w)
{
    windowdoc::exportTable(w, kind);
}

struct MenuCommand
{
    MenuAction action;
    // A plain function pointer keeps the table constexpr. Only lambdas without captures convert to
    // it, so whatever a command needs must be reached through the window argument.
    void (*run)(MainWindow &);
};

using R = rep::ReportDialogKind;
using P = rep::Printout;
using T = TableCommands;
using I = doc::Interchange;

// Rows are found by their action, not by position, so their order is free. A new MenuAction needs
// a row here, or an exception in everyActionOnce, before the program compiles.
constexpr MenuCommand menuCommands[] = {
    // File
    {A::New, [](MainWindow &w) { w.newDoc(); }},
    {A::Open, [](MainWindow &w) { windowdoc::openDocument(w); }},
    {A::Save, [](MainWindow &w) { windowdoc::saveDocument(w, false); }},
    {A::SaveAs, [](MainWindow &w) { windowdoc::saveDocument(w, true); }},
    {A::Import, importFile<I::Articles>},
    {A::Export, exportFile<I::Articles>},
    {A::ImportBuyers, importFile<I::Buyers>},
    {A::ExportBuyers, exportFile<I::Buyers>},
    {A::ImportGprsParameters, importFile<I::GprsParameters>},
    {A::ExportGprsParameters, exportFile<I::GprsParameters>},
    {A::Exit, [](MainWindow &w) { w.close(); }},
    // Document
    {A::NewRow, table<&T::newRow>},
    {A::ReadSel, table<&T::readSelected>},
    {A::ProgSel, table<&T::programSelected>},
    {A::ReadTbl, table<&T::readTable>},
    {A::ProgTbl, table<&T::programTable>},
    {A::ReadAll, table<&T::readAll>},
    {A::ProgAll, table<&T::programAll>},
    {A::DelSel, table<&T::deleteSelected>},
    // Reports
    {A::DailyReport, report<R::Daily>},
    {A::PeriodicReport, report<R::Periodic>},
    {A::DeptsReport, report<R::Departments>},
    {A::ArticlesReport, report<R::Articles>},
    {A::OpersReport, report<R::Operators>},
    {A::FmReports, dialog<runFmReportsDialog>},
    {A::EjtFreeLines, dialog<jrn::runJournalFreeLinesDialog>},
    {A::ReceiptReportByCustomer, report<R::ReceiptsByCustomer>},
    // Other
    {A::DeviceStatus, table<&T::deviceStatus>},
    {A::PrintDiagInfo, print<P::DiagnosticInfo>},
    {A::PrintCurrentTaxRates, print<P::CurrentTaxRates>},
    {A::GetDayInfo, report<R::DayInfo>},
    {A::GetFirmwareInfo, dialog<svc::runFirmwareInfo>},
    {A::EuroAdoption, dialog<svc::runEuroAdoption>},
    {A::GetDateTime, [](MainWindow &w) { svc::runDateTime(w.dialogHost(), false); }},
    {A::ServiceDate, [](MainWindow &w) { svc::runDateTime(w.dialogHost(), true); }},
    {A::UrlAddress, dialog<settings::runTelecomUrl>},
    {A::GprsSettings, dialog<settings::runGprsSettings>},
    {A::Geolocation, dialog<settings::runGeolocation>},
    {A::GsmData, dialog<settings::runGsmData>},
    {A::BarcodeScannerSettings, dialog<settings::runPeripheralSettings>},
    {A::SpecialQrCode, receiptQr},
    {A::Fuels, fuels},
    {A::LoadImage, dialogInFolder<settings::runLoadImage>},
    {A::LoadImageDisplay, dialogInFolder<settings::runLoadImageDisplay>},
    {A::EjtRead2, readJournal},
    {A::EjtReadPL, dialog<jrn::runPolishJournalViewer>},
    {A::FmRead, dialog<runFmReadDialog>},
    {A::TestCmd, dialog<svc::runCommandConsole>},
    {A::KTestCommands, dialogInFolder<svc::runScriptTester>},
    {A::SalesDemo, dialog<svc::runSalesDemo>},
    {A::AnnualService, dialog<svc::runAnnualService>},
    {A::FillEjt, dialog<jrn::runJournalFillDialog>},
    {A::ChangeSdCard, dialog<svc::runSdChange>},
    {A::ChangeOuterDisplay, printerDisplay},
    {A::SendManualTransfer, print<P::ManualTransfer>},
    {A::VerifyDeviceFirmware, print<P::VerifyParameters>},
    // Settings
    {A::CountrySettings, [](MainWindow &w) { w.changeCountry(); }},
    {A::ServerProxySettings, catalogueSettings},
    // Help
    {A::ShowLogFile, showLogFolder},
    {A::About, about},
};
// Help and the restart with administrator rights have no command.
constexpr bool everyActionOnce()
{
    // Counts the rows per action, using the enumerator's value as index. This needs the values to
    // run from 0 to menuActionCount - 1 without gaps; a larger value would index past the array,
    // which the compiler rejects in a constant expression.
    std::array<int, menuActionCount> seen{};
    for (const MenuCommand &c : menuCommands)
        ++seen[size_t(c.action)];
    for (int i = 0; i < menuActionCount; ++i) {
        const bool without = MenuAction(i) == A::Help || MenuAction(i) == A::RestartWithAdminRights;
        // A second row for A::About makes its count 2 where 1 is expected, and a row for A::Help
        // gives 1 where 0 is expected; both return false.
        if (seen[size_t(i)] != (without ? 0 : 1))
            return false;
    }
    return true;
}
static_assert(everyActionOnce(), "every action but Help and the admin restart has one command");

} // namespace

// The frame must be built first, because its actions are looked up here. Call this once per
// window: a second call would connect the lambdas again and run each command twice per click.
void connectMenuCommands(MainWindow &w)
{
    // The window is also the context object, so the connections end with it and the captured
    // reference is not used afterwards. The function pointer is copied into the lambda, which
    // therefore keeps no reference to the loop variable.
    for (const MenuCommand &c : menuCommands)
        QObject::connect(w.frame().action(c.action), &QAction::triggered, &w, [&w, run = c.run] { run(w); });
}
