/*
 * Picks the target that prepares a print job: the one installed in the services, otherwise a
 * shared target that shows the print dialog.
 */
#include "link/ui/printtarget.h"

#include "link/services.h"

#include <QPrintDialog>
#include <QPrinter>

namespace {
class PrintDialogTarget : public PrintTarget
{
public:
    bool prepare(QPrinter &printer, QWidget *parent, const QString &title) override
    {
        QPrintDialog dialog(&printer, parent);
        dialog.setWindowTitle(title);
        dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
        return dialog.exec() == QDialog::Accepted;
    }
};
}

PrintTarget &printTarget()
{
    // Asked anew on each call, so a newly installed target serves the next caller.
    if (PrintTarget *installed = services().printTarget())
        return *installed;
    // Holds nothing: every job opens a dialog of its own.
    static PrintDialogTarget printDialog;
    return printDialog;
}

void setPrintTarget(PrintTarget *target)
{
    services().setPrintTarget(target);
}
