// Every line marked "caught" decides a country by its number; the check names
// each of them (tests/CMakeLists.txt, test_country_numbers_check).
#pragma once

bool slovenia(const WindowTransfer &x) { return x.codecs.context().country == 31; }   // caught
bool notRomania() { return firstSlotCountry() != 9; }                                   // caught
bool cast(const DeviceContext &c) { return static_cast<int>(c.country) == 24; }         // caught
bool reversed(int country) { return 6 == country; }                                     // caught
int rows(int country, int d, int t)
{
    switch (country) {
    case 7: return d + 2 * t;                                                           // caught
    default:
        switch (d) {
        case 1: return 0;
        }
        return d + t;
    }
}
bool listed(const DeviceContext &dev) { return dev.countryIn({4, 11, 20}); }            // caught
bool oneOf(const DeviceContext &c) { return isOneOf(c.country, {14, 11, 3}); }          // caught
static const int noFmNumberCountries[] = {3, 10, 11};                                  // caught
bool contained(int country) { return QList<int>{20, 46}.contains(country); }            // caught
constexpr int kRomania = 9;                                                             // caught
constexpr int bulgaria = 6;                                                             // caught
int currentCountry = 6;                                                                 // caught
int shown() { return currentCountry < 0 ? 6 : currentCountry; }                         // caught
const CountryProfile &row() { return countryProfile(31); }                              // caught
