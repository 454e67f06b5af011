#pragma once
// "Departments Report": the periodic Z report, always printed, and the
// periodic X, X and all-departments reports of command 165, printed or read
// into a file; some countries have no periodic reports.
#include "reports/ui/reportdialog.h"
#include "ui_deptsrepdialog.h"

class DeptsRepDialog : public ReportDialog, public Ui_DeptsRepDialog
{
    Q_OBJECT
public:
    explicit DeptsRepDialog(const DialogHost &host);

public slots:
    void on_radioRepPerZ_clicked();
    void on_radioRepPerX_clicked();
    void on_radioRepX_clicked();
    void on_radioRepAll_clicked();
    void on_btnOK_clicked();
};
