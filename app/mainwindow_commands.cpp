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

namespace {
// What a device dialog takes from this window.
DialogHost dialogHost(MainWindow &window)
{
    DialogHost host;
    host.window = &window;
    ShellState &shell = window.shell();
    host.device = shell.deviceContext();
    host.dpi = &window.dpiScale;
    host.log = [&window](const QString &line) { window.WriteToLogFile(line); };
    host.settingsPrefix = shell.currentCountry() < 0 ? QString() : countryName(shell.currentCountry());
    host.folders = {window.datFileDir, window.xlsFileDir, window.lastUsedDir};
    return host;
}
} // namespace

void MainWindow::pendingCommand(const char *name)
{
    WriteToLogFile(QLatin1String(name));
}

void MainWindow::about()
{
    prompts()->information(m_shell.applicationName(),
                           tr("Version") + QLatin1Char(' ') + m_shell.edition().versionText + QLatin1Char('\n')
                               + tr("Build at : ") + QStringLiteral(__DATE__ " " __TIME__));
}

void MainWindow::on_actionFuels_triggered()
{
    if (!m_shell.selectedDeviceSlot()) {
        prompts()->information(m_shell.applicationName(),
                               tr("To perform this action, device must be connected to the PC."));
        return;
    }
    settings::runFuels(dialogHost(*this));
}

void MainWindow::on_actionEjtReadPL_triggered()
{
    jrn::runPolishJournalViewer(dialogHost(*this));
}

void MainWindow::on_actionChange_Outer_Display_triggered()
{
    const DialogHost host = dialogHost(*this);
    if (!printerDisplayAllowed(host.device)) {
        prompts()->information(m_shell.applicationName(),
                               tr("To perform this action, a printer device must be connected to the PC."));
        return;
    }
    settings::runPrinterDisplay(host);
}

void MainWindow::on_actionSpecialQrCode_triggered()
{
    updateActions(false, false);
    settings::runReceiptQr(dialogHost(*this));
    updateActions(true, false);
}

void MainWindow::on_actionServerProxySettings_triggered()
{
    if (settings::runCatalogueSettings(dialogHost(*this), &nctParams, &m_shell.proxySettings()))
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

void MainWindow::saveDocAs()
{
    windowdoc::saveDocument(*this, true);
}

void MainWindow::newRow()
{
    WindowTransfer &t = tableTransfer();
    t.bind();
    if (t.view.newRow(ui->tabMain->currentIndex()))
        docIsChanged();
}

void MainWindow::dailyReport()
{
    rep::runReportDialog(rep::ReportDialogKind::Daily, dialogHost(*this));
}

void MainWindow::periodicReport()
{
    rep::runReportDialog(rep::ReportDialogKind::Periodic, dialogHost(*this));
}

void MainWindow::articlesReport()
{
    rep::runReportDialog(rep::ReportDialogKind::Articles, dialogHost(*this));
}

void MainWindow::opersReport()
{
    rep::runReportDialog(rep::ReportDialogKind::Operators, dialogHost(*this));
}

void MainWindow::deptsReport()
{
    rep::runReportDialog(rep::ReportDialogKind::Departments, dialogHost(*this));
}

void MainWindow::fmReports()
{
    runFmReportsDialog(dialogHost(*this));
}

void MainWindow::ejtReport()
{
    jrn::runJournalFreeLinesDialog(dialogHost(*this));
}

void MainWindow::ejtRead2()
{
    const DialogHost host = dialogHost(*this);
    switch (journalReader(host.device)) {
    case JournalReader::General: jrn::runJournalReadDialog(host); break;
    case JournalReader::Ethiopia: jrn::runEtJournalReadDialog(host); break;
    case JournalReader::Bulgaria: jrn::runBgJournalReadDialog(host); break;
    }
}

void MainWindow::testCommand()
{
    svc::runCommandConsole(dialogHost(*this));
}

void MainWindow::printDiagInfo()
{
    rep::runPrintoutDialog(rep::Printout::DiagnosticInfo, dialogHost(*this));
}

void MainWindow::getDateTime()
{
    svc::runDateTime(dialogHost(*this), false);
}

void MainWindow::loadImage()
{
    // A dialog in which no picture was opened leaves the folder as it was.
    const QString folder = settings::runLoadImage(dialogHost(*this));
    if (!folder.isEmpty())
        lastUsedDir = folder;
}

void MainWindow::loadImageDisplay()
{
    const QString folder = settings::runLoadImageDisplay(dialogHost(*this));
    if (!folder.isEmpty())
        lastUsedDir = folder;
}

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
    rep::runPrintoutDialog(rep::Printout::CurrentTaxRates, dialogHost(*this));
}

void MainWindow::on_actionReceiptReportByCustomer_triggered()
{
    rep::runReportDialog(rep::ReportDialogKind::ReceiptsByCustomer, dialogHost(*this));
}

void MainWindow::on_actionChange_Sd_Card_triggered()
{
    svc::runSdChange(dialogHost(*this));
}

void MainWindow::on_actionFmRead_triggered()
{
    runFmReadDialog(dialogHost(*this));
}

void MainWindow::on_actionGprs_Settings_triggered()
{
    settings::runGprsSettings(dialogHost(*this));
}

void MainWindow::on_actionKTest_Commands_triggered()
{
    const QString folder = svc::runScriptTester(dialogHost(*this));
    if (!folder.isEmpty())
        lastUsedDir = folder;
}

void MainWindow::on_actionFill_EJT_triggered()
{
    jrn::runJournalFillDialog(dialogHost(*this));
}

void MainWindow::on_actionAnnual_Service_triggered()
{
    svc::runAnnualService(dialogHost(*this));
}

void MainWindow::on_actionSend_Manual_Transfer_triggered()
{
    rep::runPrintoutDialog(rep::Printout::ManualTransfer, dialogHost(*this));
}

void MainWindow::on_actionGet_Day_Info_triggered()
{
    rep::runReportDialog(rep::ReportDialogKind::DayInfo, dialogHost(*this));
}

void MainWindow::on_actionGSM_Data_triggered()
{
    settings::runGsmData(dialogHost(*this));
}

void MainWindow::on_actionServiceDate_triggered()
{
    svc::runDateTime(dialogHost(*this), true);
}

void MainWindow::on_actionVerify_Device_s_Firmware_triggered()
{
    rep::runPrintoutDialog(rep::Printout::VerifyParameters, dialogHost(*this));
}

void MainWindow::on_actionBarcode_Scanner_Settings_triggered()
{
    settings::runPeripheralSettings(dialogHost(*this));
}

void MainWindow::on_actionGet_Firmware_Info_triggered()
{
    svc::runFirmwareInfo(dialogHost(*this));
}

void MainWindow::on_actionURL_address_triggered()
{
    settings::runTelecomUrl(dialogHost(*this));
}

void MainWindow::on_actionSales_Demo_triggered()
{
    svc::runSalesDemo(dialogHost(*this));
}

void MainWindow::on_actionEuroAdoption_triggered()
{
    svc::runEuroAdoption(dialogHost(*this));
}

void MainWindow::on_actionGeolocation_triggered()
{
    settings::runGeolocation(dialogHost(*this));
}

void MainWindow::on_buttonResetPasswords_clicked()
{
    updateActions(false, false);
    rep::runPrintoutDialog(rep::Printout::ResetPasswords, dialogHost(*this));
    updateActions(true, false);
}
