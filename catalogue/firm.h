#pragma once
// The editions (firms) by name: the numbers are the catalogue's firm column
// and the edition table's index (countries.h firmEntry, currentFirm).

enum class Firm : int {
    Own = 0,     // the maker's own edition
    Qel = 1,     // QEL 2007 GPRS, R64, R96 and WQ40 models in many countries
    Morvita = 2, // Zorva and Mekro
    Halvex = 3,  // two Czech rows
    Ondrik = 4,  // the one row of Ethiopia Ondrik
    Mirdel = 5,  // one Ethiopian JW1300
    Tavrone = 6, // one Macedonian Selvan M
    Pelsa = 7,   // two Macedonian rows
    Panama = 8,  // the Panama edition's Orbix SX and JW1300
    Generic = 9, // the generic "New model" rows
};

constexpr int firmNumber(Firm firm)
{
    return int(firm);
}
