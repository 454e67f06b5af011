#include "link/ui/printtarget.h"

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

PrintDialogTarget printDialog;
PrintTarget *installed = nullptr;
}

PrintTarget &printTarget()
{
    return installed ? *installed : printDialog;
}

void setPrintTarget(PrintTarget *target)
{
    installed = target;
}
