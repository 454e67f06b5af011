#include "catalogue/countryprofile.h"

#include "catalogue/countries.h"

#include <iterator>

namespace {

const char16_t *const defaultLetters = u"ABCDEFGH";

// U+03E6 (not U+0402) is what Serbian devices use for their fourth tax group.
const CountryProfile profiles[] = {
    // country, tax letters, header, footer, first editable payment, payment rate,
    // article tax, code page, own code page, decimal comma, packings
    {Country::Russia, defaultLetters, 6, 2, 1, true, true, 2, nullptr, false, false},
    {Country::Greece, defaultLetters, 6, 2, 1, true, true, 4, nullptr, false, false},
    {Country::Ukraine, u"\u0410\u0411\u0412\u0413\u041A\u041B\u041C\u041D", 6, 2, 1, true, true, 2, nullptr, false, false},
    {Country::Kenya, u"ABCEDFGHI", 8, 3, 1, true, true, 3, nullptr, false, false},
    {Country::Poland, defaultLetters, 8, 2, 99, false, true, 1, nullptr, false, true},
    {Country::Hungary, defaultLetters, 6, 2, 1, true, true, 1, nullptr, false, false},
    {Country::Bulgaria, u"\u0410\u0411\u0412\u0413\u0414\u0415\u0416\u0417", 6, 2, 1, true, true, 2, nullptr, true, false},
    {Country::Macedonia, u"\u0410\u0411\u0412\u0413ABCD", 6, 2, 1, false, true, 2, nullptr, false, false},
    {Country::Georgia, u" ABCD", 8, 6, 1, true, true, 3, "Georgian Codec", false, false},
    {Country::Romania, u" ABCD", 6, 2, 99, false, true, 1, nullptr, false, false},
    {Country::Latvia, u" ABCD", 6, 2, 1, false, true, 8, nullptr, false, false},
    {Country::Kazakhstan, defaultLetters, 6, 7, 99, false, false, 2, "KZ-1048", false, false},
    {Country::Moldova, defaultLetters, 6, 2, 1, true, false, 2, "CP1250-MD", false, false},
    {Country::Armenia, u" \u0531\u0532\u0533", 6, 2, 1, true, true, 3, "ARMSCII-X", false, false},
    {Country::CzechRepublic, u"ABCDE", 8, 5, 1, false, true, 1, nullptr, false, false},
    {Country::Turkey, defaultLetters, 8, 3, 1, true, true, 5, nullptr, false, false},
    {Country::Albania, u"ABCDEFGHI", 6, 2, 1, true, true, 1, nullptr, false, false},
    {Country::Bosnia, u"\u0410\u0415\u0408\u041A", 6, 6, 1, false, true, 1, nullptr, false, false},
    {Country::Serbia, u"\u0410\u0413\u0414\u03E6\u0415\u0416\u0418\u0408\u040C", 6, 6, 1, false, true, 1, nullptr, false, false},
    {Country::Chile, defaultLetters, 8, 2, 1, true, true, 3, nullptr, false, false},
    {Country::Ethiopia, u" 123", 6, 6, 1, true, true, 3, nullptr, false, false},
    {Country::Slovakia, defaultLetters, 7, 6, 1, false, true, 1, nullptr, false, false},
    {Country::Bangladesh, u"ABCDEFGHK", 6, 2, 1, true, true, 3, nullptr, false, false},
    {Country::Zimbabwe, u" 123", 6, 6, 1, true, true, 3, nullptr, false, false},
    {Country::Tanzania, u"ABCDE", 6, 3, 1, false, true, 1, nullptr, false, false},
    {Country::Montenegro, defaultLetters, 7, 6, 99, false, true, 1, nullptr, false, false},
    {Country::Unused26, defaultLetters, 6, 2, 1, true, true, 3, nullptr, false, false},
    {Country::BosniaSarajevo, u"AEJKM", 6, 6, 1, false, true, 1, nullptr, false, false},
    {Country::Ecuador, defaultLetters, 6, 2, 1, true, true, 3, nullptr, false, false},
    {Country::Unused29, defaultLetters, 6, 2, 1, true, true, 3, nullptr, false, false},
    {Country::Unused30, defaultLetters, 6, 2, 1, true, true, 3, nullptr, false, false},
    {Country::Slovenia, u"ABC", 8, 2, 1, false, true, 1, nullptr, false, false},
    {Country::Panama, defaultLetters, 6, 6, 1, true, true, 3, nullptr, false, false},
    {Country::Sudan, defaultLetters, 6, 2, 1, false, true, 3, nullptr, false, false},
    {Country::Kyrgyzstan, u"\u0410\u0411\u0412\u0413\u0414\u0415\u0416\u0417", 6, 2, 1, false, true, 2, nullptr, false, false},
    {Country::Austria, defaultLetters, 6, 2, 3, false, true, 3, nullptr, false, false},
    {Country::Turkmenistan, u"-ABCDEFG", 6, 2, 1, false, true, 2, "CP1251-TM", false, false},
    {Country::India, defaultLetters, 8, 6, 1, true, true, 3, nullptr, false, false},
    {Country::Uzbekistan, u"-\u0410\u0411\u0412\u0413\u0414\u0415\u0416", 6, 2, 1, false, true, 2, nullptr, false, false},
    {Country::Tajikistan, u"-\u0410\u0411\u0412\u0413\u0414\u0415\u0416", 6, 2, 1, false, true, 2, nullptr, false, false},
    {Country::Tunisia, u"ABC0", 6, 2, 99, false, true, 3, nullptr, false, false},
    {Country::CostaRica, u" 123", 6, 6, 1, true, true, 1, nullptr, false, false},
    {Country::Italy, defaultLetters, 6, 2, 1, true, true, 1, nullptr, false, false},
    {Country::Argentina, defaultLetters, 6, 2, 1, true, true, 3, nullptr, false, false},
    {Country::Malta, u"FREMCPyz", 6, 2, 1, false, false, 3, nullptr, false, false},
    {Country::Estonia, u" ABCD", 6, 2, 1, false, true, 8, nullptr, false, false},
    {Country::EthiopiaOndrik, u" 123", 6, 6, 1, true, true, 3, nullptr, false, false},
    {Country::All, defaultLetters, 6, 2, 1, true, true, 3, nullptr, false, false},};
static_assert(std::size(profiles) == countryCount, "one profile per country of the table");

const CountryProfile outsideTable = {Country(-1), defaultLetters, 6, 2, 1, true, true, 3, nullptr, false, false};

} // namespace

const CountryProfile &countryProfile(int code)
{
    if (code < 0 || code >= int(std::size(profiles)))
        return outsideTable;
    return profiles[code];
}
