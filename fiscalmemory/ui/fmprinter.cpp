/*
 * Prepares a printer through Qt's print dialog, unless setFmPrintTarget has put another target in
 * its place.
 */
#include "fiscalmemory/ui/fmprinter.h"

#include <QPrintDialog>
#include <QPrinter>

namespace {
class PrintDialogTarget : public FmPrintTarget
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

PrintDialogTarget printDialog;
// Not owned: the target must outlive its use here. Null brings the dialog back.
FmPrintTarget *installed = nullptr;
}

FmPrintTarget &fmPrintTarget()
{
    return installed ? *installed : printDialog;
}

void setFmPrintTarget(FmPrintTarget *target)
{
    installed = target;
}
