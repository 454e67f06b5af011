/*
 * Sends one periodic report, Z or X by the checked radio, through exchange; no file is written and
 * the outcome is not looked at here.
 */
#include "reports/ui/periodicrepdialog.h"

#include "reports/reportrun.h"

PeriodicRepDialog::PeriodicRepDialog(const DialogHost &host) : DeviceDialog(host)
{
    setupUi(this);
    setUpFrame(FrameWidgets::named(this, {radioRepZ, radioRepX, getLastError, btnCancel, btnOK}));
    m_clearsStatusOnStart = true;
    radioRepZ->setChecked(true);
    radioRepX->setChecked(false);
}

void PeriodicRepDialog::on_btnOK_clicked()
{
    exchange(rep::periodicReportRequest(radioRepZ->isChecked()));
}
