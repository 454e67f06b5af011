#include "link/devstatus.h"

#include "catalogue/ecrfirmpars.h"
#include "link/deviceerror.h"
#include "link/wserial.h"

#include <QTextCodec>

namespace {

// Device texts come in the code page installed for the device's country.
QString deviceText(const QByteArray &bytes)
{
    if (QTextCodec *codec = QTextCodec::codecForLocale())
        return codec->toUnicode(bytes);
    return QString::fromLatin1(bytes);
}

} // namespace

QString askDeviceErrorText(WSerial &link, int code, CEcrFirmPars &model)
{
    const quint16 result = link.transact(commandErrorText, QByteArray::number(code),
                                         false, true, nullptr, nullptr, nullptr, true);
    // The refusal shows as "Invalid Command" in status byte 0.
    if (result == 204 && link.statusBytes.size() >= 6 && (quint8(link.statusBytes.at(0)) & 0x02))
        model.ownErrorTexts = false;
    // Only an answer that parsed carries the device's text.
    if (!model.ownErrorTexts || (result != 0 && result != 204))
        return QString();
    const QByteArray text = errorTextInAnswer(code, link.answer);
    if (text.isNull())
        return QString();
    return deviceText(text);
}
