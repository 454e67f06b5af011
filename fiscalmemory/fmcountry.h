#pragma once
// The countries of the fiscal-memory parsers by name: the codes are those of
// the catalogue's country table (CEcrFirmPars::country).

enum class FmCountry : int {
    None = 0,
    Kenya = 3,
    Poland = 4,
    Bulgaria = 6,
    Macedonia = 7,
    Georgia = 8,
    Romania = 9,
    Latvia = 10,
    Kazakhstan = 11,
    Moldova = 12,
    CzechRepublic = 14,
    Bosnia = 17,
    Serbia = 18,
    Ethiopia = 20,
    Tanzania = 24,
    Montenegro = 25,
    BosniaSarajevo = 27,
    Ecuador = 28,
    Slovenia = 31,
    Panama = 32,
    Sudan = 33,
    Kyrgyzstan = 34,
    Turkmenistan = 36,
    India = 37,
    Uzbekistan = 38,
    Tajikistan = 39,
    CostaRica = 41,
    Estonia = 45,
    EthiopiaPartner = 46,   // the partner edition's Ethiopia
    PastTable = 48,         // the first code past the country table: no fiscal memory is walked
};

constexpr int fmCode(FmCountry country) { return int(country); }
constexpr FmCountry fmCountry(int code) { return FmCountry(code); }
