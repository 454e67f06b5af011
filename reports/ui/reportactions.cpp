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

namespace {
template <class Dialog>
void run(const DialogHost &host)
{
    Dialog dialog(host);
    dialog.exec();
}
} // namespace

void runReportDialog(ReportDialogKind kind, const DialogHost &host)
{
    switch (kind) {
    case ReportDialogKind::Daily: return run<DailyRepDialog>(host);
    case ReportDialogKind::Periodic: return run<PeriodicRepDialog>(host);
    case ReportDialogKind::Articles: return run<ArticlesRepDialog>(host);
    case ReportDialogKind::Operators: return run<OpersRepDialog>(host);
    case ReportDialogKind::Departments: return run<DeptsRepDialog>(host);
    case ReportDialogKind::DayInfo: return run<DayInfoDialog>(host);
    case ReportDialogKind::ReceiptsByCustomer: return run<ClenDialog>(host);
    }
}

void runPrintoutDialog(Printout printout, const DialogHost &host)
{
    const PrintoutEntry e = printoutEntry(printout);
    PrintDiagInfoDialog dialog(host, e.command, QString::fromLatin1(e.data),
                               QCoreApplication::translate("MainWindow", e.title), QString::fromLatin1(e.button));
    dialog.exec();
}

} // namespace rep
