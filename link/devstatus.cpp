/*
 * Asks the device for its own wording of an error code and sorts the reply into a refusal, an
 * unusable answer or a text. The caller opens and closes the link.
 */
#include "link/devstatus.h"

#include "catalogue/devicecontext.h"
#include "catalogue/ecrfirmpars.h"
#include "link/commands.h"
#include "link/deviceerror.h"
#include "link/resultcodes.h"
#include "link/wserial.h"

QString deviceOwnErrorText(WSerial &link, const CEcrFirmPars *model, int code, DeviceFindings *learned)
{
    TransactOptions checks;
    checks.checkPaper = true;
    checks.checkExtended = true;
    const quint16 result = link.transact(cmd::ErrorText, QByteArray::number(code), checks);
    if (!model)
        return QString();
    // A refusal shows as "Invalid Command" in status byte 0.
    if (result == ResultStatus && link.statusBytes.size() >= 6 && (quint8(link.statusBytes.at(0)) & 0x02)) {
        if (learned)
            learned->noOwnErrorTexts = true;
        return QString();
    }
    // Only an answer that parsed carries the device's text.
    if (!model->ownErrorTexts || (result != ResultOk && result != ResultStatus))
        return QString();
    const QByteArray text = errorTextInAnswer(code, link.answer);
    if (text.isNull())
        return QString();
    return link.deviceText(text);
}
