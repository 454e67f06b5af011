#pragma once
// "Periodical Departments Report": the periodic Z or X report (69 "8" or
// "9"), printed on the device.
#include "link/ui/devicedialog.h"
#include "ui_periodicrepdialog.h"

class PeriodicRepDialog : public DeviceDialog, public Ui_PeriodicRepDialog
{
    Q_OBJECT
public:
    explicit PeriodicRepDialog(const DialogHost &host);

public slots:
    void on_btnOK_clicked();
};
