#include "link/devstatus.h"

#include "catalogue/deviceslot.h"
#include "link/deviceerror.h"
#include "link/wserial.h"

#include "catalogue/devicecodec.h"

namespace {

const int commandErrorText = 174;

// Device texts come in the code page of the device slots' country.
QString deviceText(const QByteArray &bytes)
{
    const DeviceCodec *codec = deviceCodecForSlots();
    return (codec ? codec : latin1DeviceCodec())->toUnicode(bytes);
}

} // namespace

QString deviceOwnErrorText(WSerial &link, int code)
{
    const quint16 result = link.transact(commandErrorText, QByteArray::number(code),
                                         false, true, nullptr, nullptr, nullptr, true);
    // The slot is looked up after the exchange: events ran while it waited.
    CDeviceSlot *slot = selectedDeviceSlot();
    if (!slot)
        return QString();
    // A refusal shows as "Invalid Command" in status byte 0.
    if (result == 204 && link.statusBytes.size() >= 6 && (quint8(link.statusBytes.at(0)) & 0x02))
        slot->model.ownErrorTexts = false;
    // Only an answer that parsed carries the device's text.
    if (!slot->model.ownErrorTexts || (result != 0 && result != 204))
        return QString();
    const QByteArray text = errorTextInAnswer(code, link.answer);
    if (text.isNull())
        return QString();
    return deviceText(text);
}
