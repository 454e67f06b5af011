/*
 * Builds a DeviceContext from the slot list by copying rows and settings out of it, so later
 * changes to a slot do not reach a context already made.
 */
#include "catalogue/deviceslot.h"

#include "catalogue/devicecodec.h"
#include "catalogue/devicecontext.h"

void CDeviceSlot::reset()
{
    portName.clear();
    baudIndex = 0;
    blueTooth = false;
    codePageIndex = 0;
    deviceFileName.clear();
    xlsFileName.clear();
    model.reset();
    toolButton = nullptr;
}

DeviceContext deviceContextOf(const QList<CDeviceSlot> &slotList, int currentSlot, DeviceContext c)
{
    const CDeviceSlot *first = slotList.isEmpty() ? nullptr : &slotList[0];
    const CDeviceSlot *selected =
        currentSlot >= 1 && currentSlot <= slotList.size() ? &slotList[currentSlot - 1] : nullptr;
    c.country = first ? first->model.country : Country::None;
    c.setModel(selected ? &selected->model : nullptr);
    // Sharing the snapshot lets DeviceContext::learn tell by pointer that the first slot is
    // selected. With an empty list both pointers are null and equal, so first is not dereferenced.
    c.firstModel = selected == first ? c.model : ModelSnapshot(first->model);
    c.port = selected
        ? PortSettings{selected->portName, selected->baudIndex, selected->blueTooth, selected->model.checksumKind}
        : PortSettings();
    const CDeviceSlot *slot = selected ? selected : first;
    c.codePageIndex = slot ? slot->codePageIndex : 0;
    // Comes last because it reads the country, model and index set above.
    c.codec = deviceCodecFor(c.country, c.model, c.codePageIndex);
    return c;
}
