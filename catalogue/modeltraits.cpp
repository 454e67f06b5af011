#include "catalogue/modeltraits.h"
#include "catalogue/modeltraitlist.h"

#include "catalogue/ecrfirmpars.h"

namespace {

using T = ModelTrait;

// The catalogue rows' family numbers (modelType) and what each family is.
struct FamilyRow
{
    int modelType;
    std::initializer_list<ModelTrait> traits;
};
const FamilyRow families[] = {
    {0, {T::OrbixSx, T::DayInfoService}},
    {1, {T::SelvanS, T::DayInfoService}},
    {2, {T::Jw1300, T::FiscalPrinter, T::SdCardSlot, T::DayInfoService}},
    {3, {T::Jw1200, T::FiscalPrinter, T::SdCardSlot, T::DayInfoService}},
    {4, {T::Orbix, T::NoSpecialQr}},
    {5, {T::Hv307, T::OldestRegister}},
    {6, {T::NimraE, T::OldestRegister, T::NoSpecialQr}},
    {7, {T::NimraC}},
    {8, {T::Zorva, T::DayInfoService}},
    {9, {T::Qel2007, T::NoSpecialQr, T::DayInfoService}},
    {10, {T::SelvanM, T::DayInfoService}},
    {11, {T::Kipa, T::SdCardSlot, T::NoSpecialQr}},
    {12, {T::R64}},
    {13, {T::DravoS}},
    {14, {T::DravoM}},
    {15, {T::Jw21, T::FiscalPrinter, T::SdCardSlot}},
    {16, {T::R96}},
    // 17 Orbix L (variant 8), 19 to 23 the Tolvi families (variant 13), 24 the
    // generic "New model": their variants say what they are.
};

// The catalogue rows' variant numbers, by the rows that use them.
struct VariantRow
{
    int variant;
    std::initializer_list<ModelTrait> traits;
};
const VariantRow variants[] = {
    // 0: the base model of a country.
    {1, {T::Online}},                                    // Bulgaria ("ONL", Kipa EUR, generic), Moldova
    {2, {T::MeasureUnits}},                              // Kazakhstan "QR Measures"
    {3, {T::MeasureUnits, T::NtinCodes}},                // Kazakhstan "QR NTIN"
    {4, {T::MeasureUnits, T::NtinCodes, T::MarveshRow}}, // "Selvan M QR NTIN Marvesh"
    {5, {T::MarveshRow}},                                // "Selvan M QR Marvesh 2Pr."
    {6, {T::MeasureUnits, T::MarveshRow}},               // "Selvan M QR Measures Marvesh"
    {7, {T::LatvianFiscal}},                             // Latvia "Fiscal"
    {8, {T::OrbixL}},                                    // Romania "OrbixL"
    {9, {T::RomanianOnline}},                            // Romania's R64 and R96 "ONL"
    {10, {T::CommModem}},                                // Kenya but the two with clients; Poland
    {11, {T::CommModem, T::WithClients}},                // Kenya "with Clients"
    {12, {T::Ruvo}},                                     // Bulgaria "Quorin Ruvo" and "Ruvo EUR"
    {13, {T::Tolvi}},                                    // the Tolvi families
};

} // namespace

ModelTraits::ModelTraits(std::initializer_list<ModelTrait> traits)
{
    for (ModelTrait t : traits)
        set(t);
}

void ModelTraits::set(ModelTrait t, bool on)
{
    const quint64 bit = quint64(1) << int(t);
    m_bits = on ? (m_bits | bit) : (m_bits & ~bit);
}

ModelTraits ModelTraits::ofRow(int modelType, int variant)
{
    ModelTraits t;
    for (const FamilyRow &f : families)
        if (f.modelType == modelType)
            t |= ModelTraits(f.traits);
    for (const VariantRow &v : variants)
        if (v.variant == variant)
            t |= ModelTraits(v.traits);
    return t;
}

ModelTraits ModelTraits::learned(const CEcrFirmPars &model)
{
    ModelTraits t;
    const QString names = model.modelName();
    t.set(T::EuroFirmware, model.ident.firmver.contains("_EUR"));
    t.set(T::TicketingRegister, names.contains(QLatin1String("Selvan SA")));
    t.set(T::Wq40Hv, names == QLatin1String("WQ40-HV"));
    t.set(T::PawnshopName, names.contains(QLatin1String("Marvesh")));
    const QString id = model.idFieldUpper();
    t.set(T::ReFirmware, id.contains(QLatin1String("-RE")));
    t.set(T::MarveshFirmware, id.contains(QLatin1String("SELVANM")) && id.contains(QLatin1String("BE")));
    t.set(T::FiveByteDates, model.fiveByteDates != 0);
    const QString &info = model.infoText;
    t.set(T::CommModem,
          model.fiveByteDates == 1 || info.contains(QLatin1String("GPRS")) || info.contains(QLatin1String("WiFi"))
              || info.contains(QLatin1String(" modem SIM800C")));
    return t;
}

ModelTraits ModelTraits::of(const CEcrFirmPars *model)
{
    return model ? of(*model, learned(*model)) : ModelTraits();
}

ModelTraits ModelTraits::of(const CEcrFirmPars &model, const ModelTraits &learned)
{
    ModelTraits t = ofRow(model.modelType, model.variant);
    t |= learned;
    for (int c = 0; c < int(Capability::Count); ++c)
        t.m_capabilities.set(size_t(c), capable(Capability(c), model, t));
    return t;
}
