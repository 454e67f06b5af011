#pragma once
// "Get Firmware Info" of Bulgarian devices: whether the device supports the
// eShop mode and is registered for it, its current and its last confirmed
// firmware versions (118). It only reads.
#include "link/ui/devicedialog.h"
#include "ui_firmwareinfodialog.h"

class FirmwareInfoDialog : public DeviceDialog, public Ui_FirmwareInfoDialog
{
    Q_OBJECT
public:
    explicit FirmwareInfoDialog(const DialogHost &host);

public slots:
    void on_btnOK_clicked();

protected:
    void exchangeStarts() override;

private:
    void parseFirmwareInfo(const QByteArray &answer);
};
