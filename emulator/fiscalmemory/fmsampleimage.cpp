#include "emulator/fiscalmemory/fmsampleimage.h"

#include "catalogue/ecrfirmpars.h"
#include "emulator/fiscalmemory/fmcountrymemory.h"

namespace {
// The first entries open the device, whatever room there is.
constexpr int kOpeningEntries = 3;
} // namespace

EmulatedFmDevice emulatedFmDevice(const CEcrFirmPars &model)
{
    EmulatedFmDevice d;
    d.country = model.country;
    d.fiveByteDates = model.fiveByteDates == 1;
    d.taxGroups = model.limits.taxescnt;
    d.payments = model.limits.paymscnt;
    d.printerLine = model.limits.prnline;
    // The Bulgarian models of variant 1 keep refund groups, but for the family
    // of model type 11.
    d.refundGroups = d.country == Country::Bulgaria && model.variant == 1 && model.modelType != 11;
    // The pawnshop models say so in their names.
    d.pawnshop = d.country == Country::Kazakhstan && model.modelName().contains(QLatin1String("Marvesh"));
    // The Kazakh models of a variant of their own run the later firmware;
    // the Kenyan ones with clients keep debit and credit notes.
    d.extendedZ = (d.country == Country::Kazakhstan && model.variant != 0)
        || (d.country == Country::Kenya && model.variant == 11);
    return d;
}

EmulatedFmMemory emulatedFmMemory(const EmulatedFmDevice &device, qint64 bytes, bool keepHistory)
{
    std::unique_ptr<FmCountryMemory> memory = fmCountryMemory(device);
    EmulatedFmHistory history(memory->shape());
    EmulatedFmMemory out;
    for (int written = 0; written < kOpeningEntries || memory->size() < bytes; ++written) {
        const EmulatedFmEntry entry = history.next();
        memory->write(entry);
        if (keepHistory)
            out.history.append(entry);
    }
    out.bytes = memory->finish();
    return out;
}

QByteArray fmSampleImage(const CEcrFirmPars &model, int bytes)
{
    return emulatedFmMemory(emulatedFmDevice(model), bytes).bytes;
}

QByteArray fmSampleImage(int country, int bytes, bool fiveByteDates)
{
    CEcrFirmPars model;
    model.country = countryOfCode(country);
    model.fiveByteDates = fiveByteDates ? 1 : 0;
    return fmSampleImage(model, bytes);
}
