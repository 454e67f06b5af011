#pragma once
// "Operators Report": the Z report (104, with the password the user types),
// always printed, and the X report (105), printed or read into a file.
#include "reports/ui/reportdialog.h"
#include "ui_opersrepdialog.h"

class OpersRepDialog : public ReportDialog, public Ui_OpersRepDialog
{
    Q_OBJECT
public:
    explicit OpersRepDialog(const DialogHost &host);

public slots:
    void on_radioRepZ_clicked();
    void on_radioRepX_clicked();
    void on_btnOK_clicked();
};
