#pragma once
// "Get GSM Data": what the device reports of its modem and SIM card. It only
// reads.

#include "settings/gsmdata.h"
#include "settings/ui/settingsdialog.h"

#include "ui_gsmdialog.h"

class GsmDialog : public SettingsDeviceDialog
{
    Q_OBJECT
public:
    explicit GsmDialog(const DialogHost &host);
    ~GsmDialog() override;

private slots:
    void on_btnOK_clicked();

private:
    Ui::GsmDialog m_ui;
};
