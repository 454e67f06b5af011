#include "fiscalmemory/ui/fmdialogs.h"

#include "fiscalmemory/ui/fmreadexdialog.h"
#include "fiscalmemory/ui/fmreportsdialog.h"

void runFmReadDialog(const DialogHost &host)
{
    FmReadExDialog dialog(host);
    dialog.exec();
}

void runFmReportsDialog(const DialogHost &host)
{
    FmReportsDialog dialog(host);
    dialog.exec();
}
