/*
 * Picks the dialog for a report kind or a printout and runs it on the caller's host. A report
 * dialog needs nothing but the host; the printouts share one dialog and get their command, data,
 * title and button text from their entry.
 */
#include "reports/ui/reportactions.h"

#include "reports/ui/articlesrepdialog.h"
#include "reports/ui/clendialog.h"
#include "reports/ui/dailyrepdialog.h"
#include "reports/ui/dayinfodialog.h"
#include "reports/ui/deptsrepdialog.h"
#include "reports/ui/opersrepdialog.h"
#include "reports/ui/periodicrepdialog.h"
#include "reports/ui/printdiaginfodialog.h"

#include <QCoreApplication>

namespace rep {

void runReportDialog(ReportDialogKind kind, const DialogHost &host)
{
    // There is no default case: a new kind needs its own line here, or the call returns without
    // showing a dialog.
    switch (kind) {
    case ReportDialogKind::Daily: runDeviceDialog<DailyRepDialog>(host); break;
    case ReportDialogKind::Periodic: runDeviceDialog<PeriodicRepDialog>(host); break;
    case ReportDialogKind::Articles: runDeviceDialog<ArticlesRepDialog>(host); break;
    case ReportDialogKind::Operators: runDeviceDialog<OpersRepDialog>(host); break;
    case ReportDialogKind::Departments: runDeviceDialog<DeptsRepDialog>(host); break;
    case ReportDialogKind::DayInfo: runDeviceDialog<DayInfoDialog>(host); break;
    case ReportDialogKind::ReceiptsByCustomer: runDeviceDialog<ClenDialog>(host); break;
    }
}

void runPrintoutDialog(Printout printout, const DialogHost &host)
{
    const PrintoutEntry e = printoutEntry(printout);
    // The title is a key in the "MainWindow" translation context and shows untranslated if it has
    // no entry there.
    runDeviceDialog<PrintDiagInfoDialog>(host, e.command, QString::fromLatin1(e.data),
                                         QCoreApplication::translate("MainWindow", e.title),
                                         QString::fromLatin1(e.button));
}

} // namespace rep
