/*
 * Ties each entry point to one dialog class, which runDeviceDialog makes from the host handed in.
 * The dialogs' headers are included only here, so a caller needs no more than the declaration of
 * DialogHost, and a changed form does not reach it.
 */
#include "journal/ui/journaldialogs.h"

#include "journal/ui/ejtfilldialog.h"
#include "journal/ui/ejtfreelinesdialog.h"
#include "journal/ui/ejtreaddialog2.h"
#include "journal/ui/ejtreaddialog_et.h"
#include "journal/ui/ejtreaddialog_pl.h"
#include "journal/ui/ejtreaddialogbg.h"

namespace jrn {

void runJournalReadDialog(const DialogHost &host)
{
    runDeviceDialog<EjtReadDialog2>(host);
}

void runBgJournalReadDialog(const DialogHost &host)
{
    runDeviceDialog<EjtReadDialogBG>(host);
}

void runEtJournalReadDialog(const DialogHost &host)
{
    runDeviceDialog<EjtReadDialog_ET_EJT>(host);
}

void runJournalFillDialog(const DialogHost &host)
{
    runDeviceDialog<EjtFillDialog>(host);
}

void runJournalFreeLinesDialog(const DialogHost &host)
{
    runDeviceDialog<EjtFreeLinesDialog>(host);
}

void runPolishJournalViewer(const DialogHost &host)
{
    runDeviceDialog<EjtReadDialog_PL>(host);
}

} // namespace jrn
