/*
 * Sends one firmware request and spreads its answer over four disabled radio buttons and two
 * version fields. The click handler gives exchange() a callback that parses on ResultOk or
 * ResultStatus and puts the whole decoded answer in the title. The title is cleared as an exchange
 * starts, but the buttons and fields only when an accepted answer is parsed, so this code leaves
 * the earlier values standing after a failed request.
 */
#include "service/ui/firmwareinfodialog.h"

#include "service/serviceanswers.h"
#include "service/servicerequests.h"

#include <QRadioButton>

FirmwareInfoDialog::FirmwareInfoDialog(const DialogHost &host) : DeviceDialog(host)
{
    setupUi(this);
    setUpFrame(FrameWidgets::named(this, {getLastError, btnCancel, btnOK}));
    m_clearsStatusOnStart = true;
    for (QWidget *radio : {radioEShopYes, radioEShopNo, radioEShopRegisteredYes, radioEShopRegisteredNo})
        radio->setEnabled(false);
}

void FirmwareInfoDialog::on_btnOK_clicked()
{
    DeviceRequest request = svc::firmwareInfo();
    request.answered = [this](quint16 result, const QByteArray &answer) {
        if (result == ResultOk || result == ResultStatus) {
            parseFirmwareInfo(answer);
            labelTitle->setText(device().decode(answer));
        }
    };
    exchange(request);
}

void FirmwareInfoDialog::exchangeStarts()
{
    labelTitle->clear();
}

void FirmwareInfoDialog::parseFirmwareInfo(const QByteArray &answer)
{
    // Radio buttons of one group can only be unchecked all together without
    // their exclusivity.
    for (QRadioButton *radio : {radioEShopYes, radioEShopNo, radioEShopRegisteredYes, radioEShopRegisteredNo}) {
        radio->setAutoExclusive(false);
        radio->setChecked(false);
        radio->setAutoExclusive(true);
    }
    lineEditCurrentVersion->clear();
    lineEditConfirmedVersion->clear();
    const svc::FirmwareInfo info = svc::parseFirmwareInfo(answer, device());
    // A short answer fills what it can: without flags everything stays blank, with flags alone the
    // version fields stay empty.
    if (!info.hasFlags)
        return;
    (info.eShop ? radioEShopYes : radioEShopNo)->setChecked(true);
    (info.registered ? radioEShopRegisteredYes : radioEShopRegisteredNo)->setChecked(true);
    if (!info.hasVersions)
        return;
    lineEditCurrentVersion->setText(info.current);
    lineEditConfirmedVersion->setText(info.confirmed);
}
