#pragma once
// The countries of the catalogue's country table by name: the codes are the
// table's, the numbers the device, the settings and the document files give
// for a country. Codes 26, 29 and 30 have no country.

enum class Country : int {
    None = -1, // no slots, or none chosen yet
    Russia = 0,
    Greece = 1,
    Ukraine = 2,
    Kenya = 3,
    Poland = 4,
    Hungary = 5,
    Bulgaria = 6,
    Macedonia = 7,
    Georgia = 8,
    Romania = 9,
    Latvia = 10,
    Kazakhstan = 11,
    Moldova = 12,
    Armenia = 13,
    CzechRepublic = 14,
    Turkey = 15,
    Albania = 16,
    Bosnia = 17,
    Serbia = 18,
    Chile = 19,
    Ethiopia = 20,
    Slovakia = 21,
    Bangladesh = 22,
    Zimbabwe = 23,
    Tanzania = 24,
    Montenegro = 25,
    Unused26 = 26,
    BosniaSarajevo = 27,
    Ecuador = 28,
    Unused29 = 29,
    Unused30 = 30,
    Slovenia = 31,
    Panama = 32,
    Sudan = 33,
    Kyrgyzstan = 34,
    Austria = 35,
    Turkmenistan = 36,
    India = 37,
    Uzbekistan = 38,
    Tajikistan = 39,
    Tunisia = 40,
    CostaRica = 41,
    Italy = 42,
    Argentina = 43,
    Malta = 44,
    Estonia = 45,
    EthiopiaOndrik = 46,
    All = 47,
};

// The number a device, the settings or a file give for the country, and back.
// A code outside the table stays as it is: its profile is the default row.
constexpr int countryCode(Country country)
{
    return int(country);
}
constexpr Country countryOfCode(int code)
{
    return Country(code);
}

// The country a new shell starts with, and the one shown where none is known.
constexpr Country defaultCountry = Country::Bulgaria;
