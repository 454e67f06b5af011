#pragma once
// Where a window's print goes. By default the print dialog asks the user for
// the printer and the pages; tests install a target that sends the job to a
// PDF file, so that no test needs a printer.

class QPrinter;
class QString;
class QWidget;

class PrintTarget
{
public:
    virtual ~PrintTarget() = default;
    // Sets the printer up for one job (the dialog titled title over parent);
    // false when the user cancelled: nothing is printed.
    virtual bool prepare(QPrinter &printer, QWidget *parent, const QString &title) = 0;
};

// The target of the services in force (services.h), the print dialog unless
// one is installed; setPrintTarget(nullptr) restores it.
PrintTarget &printTarget();
void setPrintTarget(PrintTarget *target);
