/*
 * Reads the annual service state of a device and renews it once the user has confirmed. Both
 * buttons go through run() and differ only in the data they pass: nothing for a read, the stored
 * service code for a renewal. The answer to either is shown by the same method, so a renewal
 * refreshes the fields too. The code comes from the settings through the binding made in the
 * constructor.
 */
#include "service/ui/annualservicedialog.h"

#include "link/deviceerror.h"
#include "service/serviceanswers.h"
#include "service/servicerequests.h"

AnnualServiceDialog::AnnualServiceDialog(const DialogHost &host) : DeviceDialog(host, QStringLiteral("AnnualService"))
{
    setupUi(this);
    // Close stays usable while the device works: it stops and closes.
    setUpFrame(FrameWidgets::named(this, {btnOK, btnWrite}));
    m_clearsStatusOnStart = true;
    dateService->setMinimumDateTime(QDateTime(QDate(2000, 1, 1), QTime(0, 0)));
    dateService->setMaximumDateTime(QDateTime(QDate(2099, 12, 31), QTime(23, 59, 59)));
    // Qt shows the special value text while the edit stands at its minimum, so the "-" set by
    // showServiceAnswer() appears until a valid date has been read.
    dateService->setDateTime(dateService->minimumDateTime());
    // The code is the device maker's; it stays in the settings, with or
    // without a main window.
    SettingsPolicy policy;
    policy.writeWithoutWindow = true;
    bindSettings({bind::value(
                     QStringLiteral("ServiceCode"), QString::fromLatin1(svc::defaultAnnualServiceCode()),
                     [this](const QVariant &stored) { m_serviceCode = stored.toString().toLatin1(); },
                     [this] { return QString::fromLatin1(m_serviceCode); })},
                 policy);
}

void AnnualServiceDialog::on_btnOK_clicked()
{
    run(QByteArray());
}

void AnnualServiceDialog::on_btnWrite_clicked()
{
    if (!device().hasDevice() || busy())
        return;
    if (question(tr("Do you want to renew annual service\nfor current device?")) != Prompts::Yes)
        return;
    run(m_serviceCode);
}

void AnnualServiceDialog::run(const QByteArray &data)
{
    DeviceRequest request = svc::annualService(data);
    request.answered = [this](quint16 result, const QByteArray &answer) {
        if (result == ResultOk || result == ResultStatus)
            showServiceAnswer(answer);
    };
    exchange(request);
}

void AnnualServiceDialog::showServiceAnswer(const QByteArray &answer)
{
    editFreeRecords->clear();
    editSpecialStatus->clear();
    label_SpecialStatus->clear();
    dateService->setSpecialValueText(QStringLiteral("-"));
    const svc::AnnualServiceInfo info = svc::parseAnnualServiceAnswer(answer);
    // The fields were emptied above, so an answer without records leaves them blank rather than
    // showing the previous device state.
    if (!info.hasRecords)
        return;
    editFreeRecords->setText(info.freeRecords);
    if (info.date.isValid())
        dateService->setDateTime(info.date);
    if (!info.hasStatus)
        return;
    editSpecialStatus->setText(info.specialStatus);
    // Code 0 means there is no error to explain, and the label stays empty. Line breaks are taken
    // out of the text to keep it on one line.
    if (info.statusCode > 0)
        label_SpecialStatus->setText(deviceErrorText(info.statusCode, device().model).remove(QLatin1Char('\n')));
}
