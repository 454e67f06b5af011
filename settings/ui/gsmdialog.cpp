#include "settings/ui/gsmdialog.h"

using namespace settings;

GsmDialog::GsmDialog(const DialogHost &host) : SettingsDeviceDialog(host)
{
    ui.setupUi(this);
    setUpFrame(FrameWidgets::named(this, {ui.getLastError, ui.btnCancel, ui.btnOK}));
    ui.labelStatus->clear();
    if (gsmKeypadHint(device()))
        ui.labelTooltip->setText(tr("Press 'ST' on device keypad after pressing button") + QStringLiteral(" '")
                                 + tr("Get") + QStringLiteral("'."));
    else
        ui.labelTooltip->hide();
    ui.progressBar->setRange(0, 100);
    ui.progressBar->setValue(0);
}

GsmDialog::~GsmDialog() = default;

void GsmDialog::on_btnOK_clicked()
{
    if (!device().hasDevice())
        return;
    GsmData data;
    const bool ran = runAction(QStringLiteral("read"), [this, &data](DeviceSession &session) {
        // The fields are emptied once the port is open.
        for (QLineEdit *e :
             {ui.edit_IMSI, ui.edit_IMEI, ui.edit_ICCID, ui.edit_Level, ui.edit_GPRS, ui.edit_MSISDN, ui.edit_OPID})
            e->clear();
        ui.labelStatus->clear();
        return readGsmData(session, device(), &data);
    });
    learn(data.learned);
    if (!ran)
        return;
    ui.edit_IMSI->setText(data.imsi);
    ui.edit_IMEI->setText(data.imei);
    ui.edit_ICCID->setText(data.iccid);
    ui.edit_Level->setText(data.level);
    ui.edit_GPRS->setText(data.gprs);
    ui.edit_MSISDN->setText(data.msisdn);
    ui.edit_OPID->setText(data.operatorId);
}
