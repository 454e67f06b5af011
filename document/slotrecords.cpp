/*
 * Carries device data between the slots' model records and the row kept in a document file. On
 * save, one slot's record becomes the row; on open, adoptStoredDevice() chooses the slot and this
 * code carries the choice out. Slot numbers are 1-based towards the callers, while list indexes
 * start at 0.
 */
#include "document/slotrecords.h"

#include "catalogue/countryrules.h"
#include "catalogue/deviceslot.h"

#include <QCoreApplication>

namespace doc {

// Has to name the same fields as applyDeviceRecord(), or a field is lost between a save and the
// next open.
DeviceRecord deviceRecordOf(const CEcrFirmPars &m)
{
    DeviceRecord d;
    d.devnum = m.ident.devnum;
    d.fiscnum = m.ident.fiscnum;
    d.bulstat = m.limits.bulstat;
    d.firmver = m.ident.firmver;
    d.firmdate = m.ident.firmdate;
    d.firmtime = m.ident.firmtime;
    d.checksum = m.ident.checksum;
    d.device = m.modelType;
    d.country = countryCode(m.country);
    d.prnline = m.limits.prnline;
    d.cmtline = m.limits.cmtline;
    d.namelen = m.limits.namelen;
    d.paymslen = m.limits.paymslen;
    d.deptscnt = m.limits.deptscnt;
    d.artcscnt = m.limits.artcscnt;
    d.operscnt = m.limits.operscnt;
    d.taxescnt = m.limits.taxescnt;
    d.paymscnt = m.limits.paymscnt;
    d.fuelscnt = m.limits.fuelscnt;
    d.grlogo_w = m.limits.grlogo_w;
    d.grlogo_h = m.limits.grlogo_h;
    return d;
}

void applyDeviceRecord(CEcrFirmPars &m, const DeviceRecord &d)
{
    m.ident.devnum = d.devnum;
    m.ident.fiscnum = d.fiscnum;
    m.limits.bulstat = d.bulstat;
    m.ident.firmver = d.firmver;
    m.ident.firmdate = d.firmdate;
    m.ident.firmtime = d.firmtime;
    m.ident.checksum = d.checksum;
    m.modelType = d.device;
    m.country = countryOfCode(d.country);
    m.limits.prnline = d.prnline;
    m.limits.cmtline = d.cmtline;
    m.limits.namelen = d.namelen;
    m.limits.paymslen = d.paymslen;
    m.limits.deptscnt = d.deptscnt;
    m.limits.artcscnt = d.artcscnt;
    m.limits.operscnt = d.operscnt;
    m.limits.taxescnt = d.taxescnt;
    m.limits.paymscnt = d.paymscnt;
    m.limits.fuelscnt = d.fuelscnt;
    m.limits.grlogo_w = d.grlogo_w;
    m.limits.grlogo_h = d.grlogo_h;
}

QVector<SlotIdentity> slotIdentities(const QList<CDeviceSlot> &list)
{
    // Entry i describes slot i + 1, so the order must stay that of the list; a device number or a
    // fiscal number is enough to count as identified.
    QVector<SlotIdentity> v;
    for (const CDeviceSlot &s : list)
        v.append({s.model.idPattern().pattern(), !s.model.ident.devnum.isEmpty() || !s.model.ident.fiscnum.isEmpty(),
                  s.model.modelType, countryCode(s.model.country)});
    return v;
}

std::optional<DeviceRecord> deviceRowToSave(QList<CDeviceSlot> &slotList, int currentSlot)
{
    if (slotList.isEmpty())
        return std::nullopt;
    // Slot 3 is slotList[2]; a number outside the list falls back to the first slot.
    CDeviceSlot &s = currentSlot >= 1 && currentSlot <= slotList.size() ? slotList[currentSlot - 1] : slotList[0];
    s.model.updateDeptRowCount();
    return deviceRecordOf(s.model);
}

QString takeOpenedDeviceRow(const DeviceRecord &stored, QList<CDeviceSlot> &slotList, int &currentSlot, int *chosen)
{
    const DeviceAdoption a = adoptStoredDevice(stored, currentSlot, slotIdentities(slotList));
    // Without slots a.slot is -1, which gives 0 here.
    if (chosen)
        *chosen = a.slot + 1;
    if (a.slot < 0)
        return QString();
    if (a.overwrite)
        applyDeviceRecord(slotList[a.slot].model, stored);
    // The slot is selected even when its own record is kept.
    currentSlot = a.slot + 1;
    return a.warning;
}

QString lineCaption(const DeviceContext &device, int n)
{
    const int header = headerLineCount(device);
    if (n < header)
        return headerLineCaption(device, n);
    // With 6 header lines, n = 6 gives "Footer 1".
    return QCoreApplication::translate("MainWindow", "Footer") + QStringLiteral(" %1").arg(n - header + 1);
}

} // namespace doc
