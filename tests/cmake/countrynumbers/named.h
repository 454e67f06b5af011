// Country decisions the check lets pass: names, profile facts, no country (-1,
// "< 0", ">= 0"), numbers that are no country, and texts and comments.
#pragma once

bool named(const DeviceContext &c) { return c.isCountry(Country::Slovenia) || c.has(BuyersReadBack); }
bool code(int country) { return country == countryCode(Country::Romania); }
bool none(int country) { return country < 0 || country == -1 || country >= 0; }
bool past(int country) { return country >= countryCount; }
int rows(const DeviceContext &c, int d)
{
    switch (Country(c.country)) {
    case Country::Macedonia:
        switch (c.modelType()) {
        case 5: return d;
        }
        return d;
    default: return d;
    }
}
bool types(const DeviceContext &c) { return isOneOf(c.modelType(), {0, 1, 2}) && c.countryIn({Country::Poland}); }
bool sizes(const QStringList &countryItems) { return countryItems.size() == 2; }
struct DeviceRecord { int country = 0; int firm = 0; };
int unset = -1; int chosenCountry = -1;
QString text() { return QStringLiteral("country == 31"); }   // country == 31 in a comment
