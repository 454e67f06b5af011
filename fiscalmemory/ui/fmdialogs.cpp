/*
 * Opens each fiscal-memory window by handing its dialog class to the shared runDeviceDialog
 * template.
 */
#include "fiscalmemory/ui/fmdialogs.h"

#include "fiscalmemory/ui/fmreadexdialog.h"
#include "fiscalmemory/ui/fmreportsdialog.h"

void runFmReadDialog(const DialogHost &host)
{
    runDeviceDialog<FmReadExDialog>(host);
}

void runFmReportsDialog(const DialogHost &host)
{
    runDeviceDialog<FmReportsDialog>(host);
}
