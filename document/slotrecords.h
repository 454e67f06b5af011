#pragma once
// The document's view of the device slots: the device row of a model record
// and back, the slots' identities for opening a file, and the add-row context.

#include "document/document.h"
#include "document/store/docstore.h"

class CEcrFirmPars;
class CDeviceSlot;

namespace doc {

DeviceRecord deviceRecordOf(const CEcrFirmPars& model);
// Copies the stored row into the record (identification texts, model type,
// country, limits); everything else of the record stays.
void applyDeviceRecord(CEcrFirmPars& model, const DeviceRecord& stored);
QVector<SlotIdentity> slotIdentities(const QList<CDeviceSlot>& slots);
// From deviceSlots, currentDeviceSlot, currentFirm and the country rules.
DocContext documentContext();

} // namespace doc
