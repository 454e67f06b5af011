/*
 * Opens one dialog for each function on the given host. Seven of them hand the dialog class to
 * runDeviceDialog and return nothing; the script tester is built here instead, because its caller
 * wants a value from it afterwards.
 */
#include "service/ui/servicedialogs.h"

#include "service/ui/annualservicedialog.h"
#include "service/ui/commandconsoledialog.h"
#include "service/ui/datetimedialog.h"
#include "service/ui/euroadoptiondialog.h"
#include "service/ui/firmwareinfodialog.h"
#include "service/ui/salesdemodialog.h"
#include "service/ui/scripttesterdialog.h"
#include "service/ui/sdchangedialog.h"

namespace svc {

void runDateTime(const DialogHost &host, bool serviceDate)
{
    runDeviceDialog<DateTimeDialog>(host, serviceDate);
}

void runAnnualService(const DialogHost &host)
{
    runDeviceDialog<AnnualServiceDialog>(host);
}

void runSdChange(const DialogHost &host)
{
    runDeviceDialog<SdChangeDialog>(host);
}

void runFirmwareInfo(const DialogHost &host)
{
    runDeviceDialog<FirmwareInfoDialog>(host);
}

void runCommandConsole(const DialogHost &host)
{
    runDeviceDialog<CommandConsoleDialog>(host);
}

QString runScriptTester(const DialogHost &host)
{
    // A local object, since lastUsedFolder() is read after exec() has returned, whichever way the
    // dialog was closed.
    ScriptTesterDialog dialog(host);
    dialog.exec();
    return dialog.lastUsedFolder();
}

void runEuroAdoption(const DialogHost &host)
{
    runDeviceDialog<EuroAdoptionDialog>(host);
}

void runSalesDemo(const DialogHost &host)
{
    runDeviceDialog<SalesDemoDialog>(host);
}

} // namespace svc
