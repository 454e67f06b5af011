// Commands of the menus whose dialogs and drivers other parts of the
// program provide (documents, table transfers, reports, journal, fiscal
// memory, settings, service tools). Each of those parts replaces its
// placeholder body here; until then the command only leaves a log line.
#include "app/mainwindow.h"

#include "app/device/viewrules.h"
#include "app/shellstate.h"
#include "app/windowdocument.h"
#include "app/windowtransfer.h"
#include "catalogue/countries.h"
#include "fiscalmemory/ui/fmdialogs.h"
#include "forms/mainwindowform.h"
#include "journal/ui/journaldialogs.h"
#include "link/prompts.h"
#include "link/ui/devicedialog.h"
#include "reports/ui/reportactions.h"
#include "service/ui/servicedialogs.h"
#include "settings/ui/settingsdialogs.h"

#include <QTabWidget>

// Gathers what the dialog functions need from the window into one bundle. It is built afresh by
// each command that calls it, so the device context and the country are those of the moment the
// command runs. The bundle points back into the window (window, dpi and the captured this of the
// log callback), so it must not outlive it.
DialogHost MainWindow::dialogHost()
{
    DialogHost host;
    host.window = this;
    host.device = m_shell.deviceContext();
    host.dpi = &m_dpiScale;
    host.log = [this](const QString &line) { WriteToLogFile(line); };
    // A negative country index means that no country is chosen; the prefix is then empty and
    // countryName is not asked about that index.
    host.settingsPrefix = m_shell.currentCountry() < 0 ? QString() : countryName(m_shell.currentCountry());
    host.folders = {m_folders.datFileDir, m_folders.xlsFileDir, m_folders.lastUsedDir};
    return host;
}

// Only writes the name to the log. The name must be a null-terminated Latin-1 string: bytes of a
// UTF-8 literal beyond ASCII would show up as wrong letters.
void MainWindow::pendingCommand(const char *name)
{
    WriteToLogFile(QLatin1String(name));
}

void MainWindow::about()
{
    // The date and time macros are filled in when this source is compiled, so the box tells the
    // last compilation of this one source, not of the whole program.
    prompts()->information(m_shell.applicationName(),
                           tr("Version") + QLatin1Char(' ') + m_shell.edition().versionText + QLatin1Char('\n')
                               + tr("Build at : ") + QStringLiteral(__DATE__ " " __TIME__));
}

void MainWindow::on_actionFuels_triggered()
{
    // The test is that a device slot is selected; nothing is sent to the device before the dialog
    // opens.
    if (!m_shell.selectedDeviceSlot()) {
        prompts()->information(m_shell.applicationName(),
                               tr("To perform this action, device must be connected to the PC."));
        return;
    }
    settings::runFuels(dialogHost());
}

void MainWindow::on_actionEjtReadPL_triggered()
{
    jrn::runPolishJournalViewer(dialogHost());
}

void MainWindow::on_actionChange_Outer_Display_triggered()
{
    // One bundle serves both the check and the dialog, so the device that was approved is the one
    // the dialog works with.
    const DialogHost host = dialogHost();
    if (!printerDisplayAllowed(host.device)) {
        prompts()->information(m_shell.applicationName(),
                               tr("To perform this action, a printer device must be connected to the PC."));
        return;
    }
    settings::runPrinterDisplay(host);
}

void MainWindow::on_actionSpecialQrCode_triggered()
{
    // Actions, toolbar and tabs are off while the dialog runs. No return stands between the two
    // calls, and one added there would leave the window disabled.
    updateActions(false, false);
    settings::runReceiptQr(dialogHost());
    updateActions(true, false);
}

void MainWindow::on_actionServerProxySettings_triggered()
{
    // Both settings objects go in by address, so the dialog can change them in place.
    // SaveAppNctParams runs only when the call returns true.
    if (settings::runCatalogueSettings(dialogHost(), &m_nctParams, &m_shell.proxySettings()))
        SaveAppNctParams();
}

void MainWindow::openDoc()
{
    windowdoc::openDocument(*this);
}

void MainWindow::saveDoc()
{
    windowdoc::saveDocument(*this, false);
}

// Shares saveDocument with saveDoc; the flag, true here and false there, is the whole difference.
void MainWindow::saveDocAs()
{
    windowdoc::saveDocument(*this, true);
}

void MainWindow::newRow()
{
    WindowTransfer &t = tableTransfer();
    // This command does not go through runTableCommand, so it has to bring the view in step with
    // the present tabs itself before a row is added.
    t.bind();
    // The document is marked as changed only when newRow returns true, so a refused row does not
    // lead to a question about unsaved work.
    if (t.view.newRow(ui->tabMain->currentIndex()))
        docIsChanged();
}

// The report commands share one dialog function and differ only in the kind they pass, so a change
// to that function reaches all of them.
void MainWindow::dailyReport()
{
    rep::runReportDialog(rep::ReportDialogKind::Daily, dialogHost());
}

void MainWindow::periodicReport()
{
    rep::runReportDialog(rep::ReportDialogKind::Periodic, dialogHost());
}

void MainWindow::articlesReport()
{
    rep::runReportDialog(rep::ReportDialogKind::Articles, dialogHost());
}

void MainWindow::opersReport()
{
    rep::runReportDialog(rep::ReportDialogKind::Operators, dialogHost());
}

void MainWindow::deptsReport()
{
    rep::runReportDialog(rep::ReportDialogKind::Departments, dialogHost());
}

void MainWindow::fmReports()
{
    runFmReportsDialog(dialogHost());
}

void MainWindow::ejtReport()
{
    jrn::runJournalFreeLinesDialog(dialogHost());
}

void MainWindow::ejtRead2()
{
    const DialogHost host = dialogHost();
    // The device context decides which reader opens, and the same bundle then goes to it. There is
    // no default branch: a new JournalReader value opens nothing until it gets its own case here.
    switch (journalReader(host.device)) {
    case JournalReader::General: jrn::runJournalReadDialog(host); break;
    case JournalReader::Ethiopia: jrn::runEtJournalReadDialog(host); break;
    case JournalReader::Bulgaria: jrn::runBgJournalReadDialog(host); break;
    }
}

void MainWindow::testCommand()
{
    svc::runCommandConsole(dialogHost());
}

void MainWindow::printDiagInfo()
{
    rep::runPrintoutDialog(rep::Printout::DiagnosticInfo, dialogHost());
}

// Shares runDateTime with on_actionServiceDate_triggered; only the flag, false here and true
// there, tells the two commands apart.
void MainWindow::getDateTime()
{
    svc::runDateTime(dialogHost(), false);
}

void MainWindow::loadImage()
{
    // A dialog in which no picture was opened leaves the folder as it was.
    const QString folder = settings::runLoadImage(dialogHost());
    if (!folder.isEmpty())
        m_folders.lastUsedDir = folder;
}

void MainWindow::loadImageDisplay()
{
    const QString folder = settings::runLoadImageDisplay(dialogHost());
    // The same rule as in loadImage. A folder kept here reaches the next dialog through the
    // folders of dialogHost.
    if (!folder.isEmpty())
        m_folders.lastUsedDir = folder;
}

// Only names the kind of data; the file work is in windowdoc::importTable. The commands for buyers
// and GPRS parameters take the same way with another Interchange value.
void MainWindow::importFromExcel()
{
    windowdoc::importTable(*this, doc::Interchange::Articles);
}

void MainWindow::exportToExcel()
{
    windowdoc::exportTable(*this, doc::Interchange::Articles);
}

void MainWindow::importFromExcel_Buyers()
{
    windowdoc::importTable(*this, doc::Interchange::Buyers);
}

void MainWindow::exportToExcel_Buyers()
{
    windowdoc::exportTable(*this, doc::Interchange::Buyers);
}

void MainWindow::importFromFile_GPRS_Parameters()
{
    windowdoc::importTable(*this, doc::Interchange::GprsParameters);
}

void MainWindow::exportToFile_GPRS_Parameters()
{
    windowdoc::exportTable(*this, doc::Interchange::GprsParameters);
}

void MainWindow::actionPrintCurrentTaxRates()
{
    rep::runPrintoutDialog(rep::Printout::CurrentTaxRates, dialogHost());
}

void MainWindow::on_actionReceiptReportByCustomer_triggered()
{
    rep::runReportDialog(rep::ReportDialogKind::ReceiptsByCustomer, dialogHost());
}

void MainWindow::on_actionChange_Sd_Card_triggered()
{
    svc::runSdChange(dialogHost());
}

void MainWindow::on_actionFmRead_triggered()
{
    runFmReadDialog(dialogHost());
}

void MainWindow::on_actionGprs_Settings_triggered()
{
    settings::runGprsSettings(dialogHost());
}

void MainWindow::on_actionKTest_Commands_triggered()
{
    const QString folder = svc::runScriptTester(dialogHost());
    // Scripts and pictures share one remembered folder, so a script opened from one folder makes
    // that folder the last used one for the picture dialogs too.
    if (!folder.isEmpty())
        m_folders.lastUsedDir = folder;
}

void MainWindow::on_actionFill_EJT_triggered()
{
    jrn::runJournalFillDialog(dialogHost());
}

void MainWindow::on_actionAnnual_Service_triggered()
{
    svc::runAnnualService(dialogHost());
}

void MainWindow::on_actionSend_Manual_Transfer_triggered()
{
    rep::runPrintoutDialog(rep::Printout::ManualTransfer, dialogHost());
}

void MainWindow::on_actionGet_Day_Info_triggered()
{
    rep::runReportDialog(rep::ReportDialogKind::DayInfo, dialogHost());
}

void MainWindow::on_actionGSM_Data_triggered()
{
    settings::runGsmData(dialogHost());
}

void MainWindow::on_actionServiceDate_triggered()
{
    svc::runDateTime(dialogHost(), true);
}

void MainWindow::on_actionVerify_Device_s_Firmware_triggered()
{
    rep::runPrintoutDialog(rep::Printout::VerifyParameters, dialogHost());
}

void MainWindow::on_actionBarcode_Scanner_Settings_triggered()
{
    settings::runPeripheralSettings(dialogHost());
}

void MainWindow::on_actionGet_Firmware_Info_triggered()
{
    svc::runFirmwareInfo(dialogHost());
}

void MainWindow::on_actionURL_address_triggered()
{
    settings::runTelecomUrl(dialogHost());
}

void MainWindow::on_actionSales_Demo_triggered()
{
    svc::runSalesDemo(dialogHost());
}

void MainWindow::on_actionEuroAdoption_triggered()
{
    svc::runEuroAdoption(dialogHost());
}

void MainWindow::on_actionGeolocation_triggered()
{
    settings::runGeolocation(dialogHost());
}

void MainWindow::on_buttonResetPasswords_clicked()
{
    // The button lies on the window itself, and createViews shows it only where
    // operatorPasswordsShown allows. Disabling the tabs and actions first keeps other commands
    // from being started while the passwords are being reset.
    updateActions(false, false);
    rep::runPrintoutDialog(rep::Printout::ResetPasswords, dialogHost());
    updateActions(true, false);
}
