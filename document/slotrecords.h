#pragma once
// The document's view of the device slots: the device row of a model record
// and back, the slots' identities for opening a file, and the line captions.

#include "document/document.h"
#include "document/store/docstore.h"

class CEcrFirmPars;
class CDeviceSlot;

namespace doc {

DeviceRecord deviceRecordOf(const CEcrFirmPars &model);
// Copies the stored row into the record (identification texts, model type,
// country, limits); everything else of the record stays.
void applyDeviceRecord(CEcrFirmPars &model, const DeviceRecord &stored);
QVector<SlotIdentity> slotIdentities(const QList<CDeviceSlot> &slotList);
// The device row a save writes: the selected slot's record (the first slot's
// when none is selected), after its department-row count is brought up to date.
std::optional<DeviceRecord> deviceRowToSave(QList<CDeviceSlot> &slotList, int currentSlot);
// Takes an opened file's device row into the slots: chooses and selects the
// slot (currentSlot is 1-based, updated) and fills its record unless the
// device there has been identified. Returns the warning to show, "" for none;
// *chosen gets the 1-based slot number, 0 without slots.
QString takeOpenedDeviceRow(const DeviceRecord &stored, QList<CDeviceSlot> &slotList, int &currentSlot,
                            int *chosen = nullptr);
// Caption of line n (from 0) of the header and footer lines tab by its
// position: the country's header captions, then "Footer 1", "Footer 2", ...
QString lineCaption(const DeviceContext &device, int n);

} // namespace doc
