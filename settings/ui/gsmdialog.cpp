/*
 * Reads the modem and SIM data into a local GsmData and copies it to the fields once the read has
 * run. Nothing is kept between reads except what the fields show.
 */
#include "settings/ui/gsmdialog.h"

using namespace settings;

GsmDialog::GsmDialog(const DialogHost &host) : SettingsDeviceDialog(host)
{
    // setupUi also connects slots named on_object_signal, so renaming the button means renaming
    // its slot.
    m_ui.setupUi(this);
    setUpFrame(FrameWidgets::named(this, {m_ui.getLastError, m_ui.btnCancel, m_ui.btnOK}));
    m_ui.labelStatus->clear();
    if (gsmKeypadHint(device()))
        m_ui.labelTooltip->setText(tr("Press 'ST' on device keypad after pressing button") + QStringLiteral(" '")
                                   + tr("Get") + QStringLiteral("'."));
    else
        m_ui.labelTooltip->hide();
    m_ui.progressBar->setRange(0, 100);
    m_ui.progressBar->setValue(0);
}

GsmDialog::~GsmDialog() = default;

void GsmDialog::on_btnOK_clicked()
{
    if (!device().hasDevice())
        return;
    GsmData data;
    // The clearing sits inside the steps, so a read that never reaches them leaves the earlier
    // values on show.
    const bool ran = runAction(QStringLiteral("read"), [this, &data](DeviceSession &session) {
        // The fields are emptied once the port is open.
        for (QLineEdit *e : {m_ui.edit_IMSI, m_ui.edit_IMEI, m_ui.edit_ICCID, m_ui.edit_Level, m_ui.edit_GPRS,
                             m_ui.edit_MSISDN, m_ui.edit_OPID})
            e->clear();
        m_ui.labelStatus->clear();
        return readGsmData(session, device(), &data);
    });
    // Comes before the test of ran, so what was learned is passed on either way.
    learn(data.learned);
    if (!ran)
        return;
    m_ui.edit_IMSI->setText(data.imsi);
    m_ui.edit_IMEI->setText(data.imei);
    m_ui.edit_ICCID->setText(data.iccid);
    m_ui.edit_Level->setText(data.level);
    m_ui.edit_GPRS->setText(data.gprs);
    m_ui.edit_MSISDN->setText(data.msisdn);
    m_ui.edit_OPID->setText(data.operatorId);
}
