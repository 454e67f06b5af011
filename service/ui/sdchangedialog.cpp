/*
 * Shows the damaged-journal box only where svc::offersDamagedJournal allows it; elsewhere the box
 * is hidden and unchecked, so OK sends the plain card change.
 */
#include "service/ui/sdchangedialog.h"

#include "service/servicerequests.h"

SdChangeDialog::SdChangeDialog(const DialogHost &host) : DeviceDialog(host)
{
    setupUi(this);
    setUpFrame(FrameWidgets::named(this, {getLastError, btnCancel, btnOK}), Sizing::FullHeight);
    checkEjtDamaged->setChecked(false);
    if (svc::offersDamagedJournal(device()))
        checkEjtDamaged->setEnabled(true);
    else
        checkEjtDamaged->hide();
}

void SdChangeDialog::on_btnOK_clicked()
{
    exchange(svc::sdCardChange(checkEjtDamaged->isChecked()));
}
