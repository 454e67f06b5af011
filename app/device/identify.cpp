/*
 * Runs a three-command exchange on an open link to learn which device is there, then matches its
 * answers to the configured slots. A failed or cancelled step ends the exchange at once with its
 * code. On a match the slot takes over the device's identification and the link's port and baud
 * index, and the caller gets Recognised.
 */
#include "app/device/identify.h"

#include "catalogue/countryprofile.h"
#include "catalogue/ecrfirmpars.h"
#include "catalogue/identification.h"
#include "catalogue/servicesettings.h"
#include "link/commands.h"
#include "link/resultcodes.h"
#include "link/wserial.h"

namespace {

bool answered(quint16 result)
{
    return result == 0 || result == ResultStatus;
}

} // namespace

quint16 identifyDevice(QList<CDeviceSlot> &slotList, WSerial *link, int *modelType, CEcrIdent *ident, QString *idText,
                       QString *infoText, const CancelCheck &cancelled, bool probe, NctParams *nct)
{
    if (slotList.isEmpty() || !link)
        return IdentifyResult::NoSlots;
    int localType = -1;
    CEcrIdent localIdent;
    QString localId;
    QString localInfo;
    // Null outputs are redirected to locals, so the code below writes without checks. The type,
    // name and identification are reset first; info keeps the caller's text until a device
    // information answer is parsed.
    int &type = modelType ? *modelType : localType;
    CEcrIdent &id = ident ? *ident : localIdent;
    QString &name = idText ? *idText : localId;
    QString &info = infoText ? *infoText : localInfo;
    type = -1;
    name.clear();
    id.clear();

    if (probe)
        link->probeMode = true;
    // Returns 0 to carry on, otherwise the code to leave with. ResultStatus also counts as an
    // answer, so the raw code goes out separately through result.
    const auto step = [&](int command, const QByteArray &data, quint16 &result) {
        result = link->transact(command, data);
        if (cancelled && cancelled())
            return IdentifyResult::Cancelled;
        if (!answered(result)) {
            link->probeMode = false;
            return result;
        }
        return quint16(0);
    };

    quint16 result = 0;
    if (const quint16 stop = step(cmd::Status, QByteArray(), result))
        return stop;
    if (const quint16 stop = step(cmd::Identification, "1", result))
        return stop;
    // The first slot's model parses the answers whichever device sent them, since no slot is
    // matched yet.
    CEcrFirmPars &first = slotList.first().model;
    if (first.parseIdentification(link->answer, id, link->statusBytes) && nct
        && countryProfile(first.country).has(CountryFact::LanguageInStatus))
        nct->setLangFromStatus(link->statusBytes);
    quint16 infoResult = 0;
    if (const quint16 stop = step(cmd::DeviceInfo, "S", infoResult))
        return stop;
    int deviceType = -1;
    if (first.parseDeviceInfo(link->answer, deviceType))
        info = first.infoText;
    link->probeMode = false;

    const QString firmware = identificationName(id.firmver);
    if (firmware.isEmpty())
        return 0;
    const ModelMatch match = matchModel(slotList, deviceType, firmware);
    if (match.index < 0)
        return infoResult;
    CDeviceSlot &bound = slotList[match.index];
    if (bound.model.ident != id)
        bound.model.ident = id;
    name = firmware;
    // A family match reports the type the device itself gave, otherwise the type of the matched
    // slot's model.
    type = match.byFamily ? deviceType : bound.model.modelType;
    bound.portName = link->portName;
    bound.baudIndex = link->baudIndex;
    return IdentifyResult::Recognised;
}
