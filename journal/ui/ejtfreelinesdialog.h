#pragma once
// "EJT Free Lines": the journal's free lines as the device tells them
// (69 "5"), shown whole. It stores nothing.
#include "link/ui/devicedialog.h"
#include "ui_ejtfreelinesdialog.h"

class EjtFreeLinesDialog : public DeviceDialog, public Ui_EjtFreeLinesDialog
{
    Q_OBJECT
public:
    explicit EjtFreeLinesDialog(const DialogHost &host);

public slots:
    void on_btnOK_clicked();

protected:
    void exchangeStarts() override;
};
