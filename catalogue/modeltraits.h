#pragma once
// What sets a model apart from the others of its country, by name. The
// catalogue's family (modelType) and variant numbers become traits in one
// table (modeltraits.cpp); the rest is learned from the device's
// identification. The traits are the catalogue's own: from them, the row's
// country and its edition it sets the capabilities (capability.h), which is
// what the code outside catalogue/ asks of a model.

#include "catalogue/capability.h"

#include <QtGlobal>

#include <bitset>
#include <initializer_list>

class CEcrFirmPars;

enum class ModelTrait : int {
    // The families, one each.
    OrbixSx,
    SelvanS, // Selvan S and Selvan SA
    Jw1300,  // JW1300, with the partner-brand WQ40
    Jw1200,
    Orbix, // Orbix, with the Ruvo of Bulgaria
    Hv307,
    NimraE,
    NimraC,
    Zorva, // the Morvita brand's Zorva and Mekro
    Qel2007,
    SelvanM,
    Kipa,
    R64,
    DravoS,
    DravoM,
    Jw21,
    R96,

    // Groups of families.
    FiscalPrinter,  // JW1300, JW1200 and JW 21
    SdCardSlot,     // the fiscal printers and Kipa
    OldestRegister, // HV307 and Nimra E: no tax rows among the departments, short records
    NoSpecialQr,    // Orbix, Nimra E, QEL 2007 and Kipa: no special QR code even online
    DayInfoService, // Orbix SX, Selvan S and M, JW1300, JW1200, Zorva, QEL 2007: the day
                    // information carries the next service date

    // The variants.
    Online,         // Bulgaria's online models, Kipa EUR and the generic row; Moldova's newer rows
    MeasureUnits,   // Kazakh QR models with measuring units
    NtinCodes,      // Kazakh QR models with NTIN codes
    MarveshRow,     // Kazakh Selvan M Marvesh QR models
    LatvianFiscal,  // Latvia's "Fiscal" models
    OrbixL,         // Romania's Orbix L
    RomanianOnline, // Romania's online R64 and R96
    WithClients,    // Kenya's models with clients
    Ruvo,           // Bulgaria's Quorin Ruvo (Orbix and Orbix SX)
    Tolvi,          // the Tolvi families of Bulgaria and Georgia

    // A modem on board: Kenya's and Poland's variants, or learned from the device
    // (five-byte dates, "GPRS", "WiFi" or " modem SIM800C" in its information).
    CommModem,

    // Learned from the model's names and identification.
    EuroFirmware,      // its firmware name carries "_EUR"
    TicketingRegister, // "Selvan SA" among its names
    Wq40Hv,            // the "WQ40-HV": commission taxes, no articles
    ReFirmware,        // "-RE" in its identification field
    MarveshFirmware,   // a Kazakh "SELVANM" "BE": the extended article and department fields
    FiveByteDates,     // the row's fiscal memory keeps five-byte dates
    PawnshopName,      // "Marvesh" among its names: the Kazakh pawnshop models

    Count
};

class ModelTraits
{
public:
    constexpr ModelTraits() = default;
    ModelTraits(std::initializer_list<ModelTrait> traits);

    bool has(ModelTrait t) const { return (m_bits >> int(t)) & 1u; }
    void set(ModelTrait t, bool on = true);
    // A capability, of the values that of() makes; the others have none.
    bool has(Capability c) const { return m_capabilities.test(size_t(c)); }
    ModelTraits &operator|=(const ModelTraits &o)
    {
        m_bits |= o.m_bits;
        m_capabilities |= o.m_capabilities;
        return *this;
    }
    bool operator==(const ModelTraits &o) const { return m_bits == o.m_bits && m_capabilities == o.m_capabilities; }
    bool operator!=(const ModelTraits &o) const { return !(*this == o); }

    // The traits a catalogue row's family and variant give; no capabilities.
    static ModelTraits ofRow(int modelType, int variant);
    // The traits learned from the row's names, identification and information; no capabilities.
    static ModelTraits learned(const CEcrFirmPars &model);
    // Both, and the capabilities of the row; nothing without a model.
    static ModelTraits of(const CEcrFirmPars *model);
    // The same of a row as it is now, with the traits learned of it before.
    static ModelTraits of(const CEcrFirmPars &model, const ModelTraits &learned);
    // One capability of a row whose traits (of its family, variant and what
    // was learned) are traits: the one place each capability is decided.
    static bool capable(Capability c, const CEcrFirmPars &model, const ModelTraits &traits);

private:
    quint64 m_bits = 0;
    std::bitset<size_t(Capability::Count)> m_capabilities;
};

static_assert(int(ModelTrait::Count) <= 64, "the traits fit one word");
