#pragma once
// One row of facts per country: what the country rules, the code page, the
// document, the views and the drivers ask of a country. A rule that is the
// same for every model of a country belongs here; a rule that depends on the
// model as well is a named function over the row and the model's traits.

#include "catalogue/country.h"

struct CountryProfile
{
    Country country;
    const char16_t *taxLetters;    // one character per tax group
    int headerLines;               // header lines of the logo lines tab
    int footerLines;
    int firstEditablePaymentRow;   // 99: every payment row is fixed
    bool paymentsHaveRate;         // the payments' rate column is editable
    bool articlesHaveTax;          // the articles have a tax-group column
    int defaultCodePage;           // code-page index a new slot starts with (see codecName)
    const char *fixedCodec;        // the country's own code page; null: the slot's index
    bool decimalComma;             // cell texts may carry "," for the decimal point
    bool packings;                 // the device has the packings table
};

// The row of a country code; codes outside the table (-1 without slots) get
// the default row.
const CountryProfile &countryProfile(int code);
inline const CountryProfile &countryProfile(Country country) { return countryProfile(countryCode(country)); }
