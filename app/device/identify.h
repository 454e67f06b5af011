#pragma once
// Asking the device on an open link who it is, and binding it to the device
// slot whose model it matches.

#include "catalogue/deviceslot.h"

#include <QString>
#include <functional>

class CEcrIdent;
class WSerial;
struct NctParams;

// Result codes of the identification beside the link's own.
namespace IdentifyResult {
constexpr quint16 Recognised = 253;
constexpr quint16 NoSlots = 249;
constexpr quint16 Cancelled = 201;
}

// Cancel of a progress window; empty: never cancelled.
using CancelCheck = std::function<bool()>;

// Sends 74, 90 "1" and 160 "S" and matches the device's firmware name against
// the slots (model type and pattern first, then pattern alone). 253: the
// matched slot now holds the link's port and baud index. 0 or 204: the device
// answered but was not recognised. Outputs may be null. With nct, a Kazakh
// slot list sets its catalogue language from the identification's status.
quint16 identifyDevice(QList<CDeviceSlot> &slotList, WSerial *link, int *modelType, CEcrIdent *ident, QString *idText,
                       QString *infoText, const CancelCheck &cancelled, bool probe, NctParams *nct = nullptr);
