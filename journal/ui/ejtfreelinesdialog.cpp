/*
 * Asks the device for the journal's free lines and shows the text made from its answer. The start
 * of an exchange empties the result and the status, so an earlier figure does not remain beside a
 * request that fails.
 */
#include "journal/ui/ejtfreelinesdialog.h"

#include "journal/journalfill.h"

EjtFreeLinesDialog::EjtFreeLinesDialog(const DialogHost &host) : DeviceDialog(host)
{
    setupUi(this);
    setUpFrame(FrameWidgets::named(this, {btnCancel, btnOK}));
}

void EjtFreeLinesDialog::exchangeStarts()
{
    editRes->clear();
    labelStatus->clear();
}

void EjtFreeLinesDialog::on_btnOK_clicked()
{
    if (!device().hasDevice() || busy())
        return;
    DeviceRequest request = jrn::fill::freeLinesRequest();
    request.answered = [this](quint16 result, const QByteArray &answer) {
        if (result == ResultOk || result == ResultStatus)
            editRes->setText(jrn::fill::freeLinesText(answer));
    };
    exchange(request);
}
