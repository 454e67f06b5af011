/*
 * Sends the Z or the X operators report. The X report goes through runReport and may end in a
 * file. The Z report goes straight to exchange, because its data can be completed only with a
 * password typed during the exchange.
 */
#include "reports/ui/opersrepdialog.h"

using rep::OperatorsReport;

OpersRepDialog::OpersRepDialog(const DialogHost &host) : ReportDialog(host)
{
    setupUi(this);
    setEditionIcon(":/images/images/edit_user.png", ":/images/images/operators_32.png");
    const bool z = rep::operatorsReportChoices(device().country).contains(OperatorsReport::Z);
    radioRepZ->setVisible(z);
    radioRepZ->setChecked(z);
    radioRepX->setChecked(!z);
    setUpReportFrame({radioRepZ, radioRepX, editDir, btnDir, pushButtonOpenDir, getLastError, btnCancel, btnOK});
}

void OpersRepDialog::on_radioRepZ_clicked()
{
    printOnly();
}

void OpersRepDialog::on_radioRepX_clicked()
{
    offerReading(rep::operatorsReportReadable(OperatorsReport::X, device().country));
}

void OpersRepDialog::on_btnOK_clicked()
{
    if (!radioRepZ->isChecked()) {
        runReport(rep::operatorsXRequest(readingToFile(), device().country, radioRepX->text()));
        return;
    }
    // The password is asked once the port is open; a closed prompt sends nothing.
    bool typed = false;
    DeviceRequest request = rep::operatorsZRequest(QByteArray());
    const DeviceContext dev = device();
    // Gives the request data built anew with the password in the device's encoding. typed is
    // captured by reference, so the callback may run only while this method is still active.
    request.withPassword = [dev, &typed](const QString &password) {
        typed = true;
        return rep::operatorsZRequest(dev.encode(password)).data;
    };
    const DeviceOutcome out = exchange(request);
    if (out.opened && !typed)
        labelStatus->setText(QStringLiteral("Canceled"));
}
