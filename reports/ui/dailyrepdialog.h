#pragma once
// "Daily Report": the Z or X report, always printed on the device; with the
// Z report the articles (108) and the operators' data, and on Bulgarian
// models of variant 1 a summary or a detailed print. The device's answer is
// shown under the options.
#include "reports/ui/reportdialog.h"
#include "ui_dailyrepdialog.h"

class DailyRepDialog : public ReportDialog, public Ui_DailyRepDialog
{
    Q_OBJECT
public:
    explicit DailyRepDialog(const DialogHost &host);

public slots:
    void on_radioRepZ_clicked();
    void on_radioRepX_clicked();
    void on_btnOK_clicked();

protected:
    void enableControls(bool on) override;
};
