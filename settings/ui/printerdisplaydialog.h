#pragma once
// "Printer Change Display": the printer switched to a 1 x 16, a 2 x 20 or
// the STM32L031 customer display, with the jumpers to set and the system
// parameters that change for each, their names as the printer calls them.

#include "link/ui/devicedialog.h"
#include "settings/customerdisplay.h"

#include "ui_printerdisplaydialog.h"

class PrinterDisplayDialog : public DeviceDialog
{
    Q_OBJECT
public:
    explicit PrinterDisplayDialog(const DialogHost &host);
    ~PrinterDisplayDialog() override;

private slots:
    void on_btnOK_clicked();

private:
    custdisplay::DisplayType chosenType() const;
    // The jumpers of a family-3 printer, and each type's parameter changes
    // with the names the printer gives them.
    void describeTypes(const DialogHost &host);

    Ui::PrinterDisplayDialog m_ui;
};
