/*
 * Reduces the shell's DeviceContext to a FmDeviceFacts value; only the codec stays a borrowed
 * pointer, which must outlive the facts. The chain start is parsed separately, and fmDeviceFacts
 * leaves chainSeed unset.
 */
#include "fiscalmemory/fmdevice.h"

#include "catalogue/countryrules.h"
#include "catalogue/devicecontext.h"

QString FmDeviceFacts::taxGroupLabel(int group, bool longForm) const
{
    // With no device selected the last argument is null, though model may hold the first slot's
    // row.
    return ::taxGroupLabel(model, group, longForm, firm, selected ? &model : nullptr);
}

FmDeviceFacts fmDeviceFacts(const DeviceContext &device)
{
    FmDeviceFacts facts;
    facts.selected = device.hasDevice();
    facts.firm = device.firm;
    facts.codec = device.codec;
    // Every slot carries the one country chosen at start.
    if (const CEcrFirmPars *model = device.modelOrFirst()) {
        facts.country = model->country;
        facts.fiveByteDates = model->has(Capability::FiveByteDates);
        facts.taxGroups = model->limits.taxescnt;
        facts.model = *model;
    }
    return facts;
}

std::optional<quint32> fmChainSeed(const QString &setting)
{
    bool ok = false;
    const qulonglong value = setting.trimmed().toULongLong(&ok, 0);
    // Refuses 4294967296 and above instead of cutting it to 32 bits.
    if (!ok || value > 0xFFFFFFFFull)
        return std::nullopt;
    return quint32(value);
}
