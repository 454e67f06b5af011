#pragma once
// The traits of a model by name: the families, their groups, the variants
// and what is learned of a model. Only the catalogue includes this list; it
// sets the capabilities from the traits (capability.cpp), and code outside
// asks those.

#include "catalogue/modeltraits.h"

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

static_assert(int(ModelTrait::Count) <= 64, "the traits fit one word");
