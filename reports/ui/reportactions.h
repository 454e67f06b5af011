#pragma once
// The report dialogs as the main window opens them: each made on the
// window's DialogHost, run modally and gone once it closes.
#include "reports/reportrequests.h"

struct DialogHost;

namespace rep {

enum class ReportDialogKind { Daily, Periodic, Articles, Operators, Departments, DayInfo, ReceiptsByCustomer };

void runReportDialog(ReportDialogKind kind, const DialogHost &host);
// The one-command printouts, titled in the window's texts.
void runPrintoutDialog(Printout printout, const DialogHost &host);

} // namespace rep
