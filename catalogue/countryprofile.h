#pragma once
// One row of facts per country: what the country rules, the code page, the
// document, the views and the drivers ask of a country. A rule that is the
// same for every model of a country belongs here; a rule that depends on the
// model as well is a named function over the row and the model's traits.

#include "catalogue/country.h"

#include <QByteArray>

#include <cstdint>

// Yes-or-no facts of a country: what its devices have or lack of the main
// window's actions, tabs, columns and editors. A row lists those that hold.
enum CountryFact : std::uint64_t {
    BuyerFiles = 1ull << 0,           // buyers' data exported and imported as files
    NoDailyReport = 1ull << 1,
    NoPeriodicReport = 1ull << 2,
    NoItemReports = 1ull << 3,        // no article, department or operator reports
    ReceiptReportByCustomer = 1ull << 4,
    NoFmReports = 1ull << 5,
    JournalFreeLines = 1ull << 6,
    NoDiagnosticPrint = 1ull << 7,
    NoTaxRatesPrint = 1ull << 8,
    NoDayInfo = 1ull << 9,
    FirmwareTools = 1ull << 10,       // firmware information and check, euro adoption, receipt QR
    ServiceDate = 1ull << 11,
    CatalogueServer = 1ull << 12,     // the server address, geolocation and proxy settings
    NoPrinterLogo = 1ull << 13,
    NoDisplayLogo = 1ull << 14,
    NoJournalRead = 1ull << 15,
    FiscalMemoryRead = 1ull << 16,
    NoBarcodeScanner = 1ull << 17,
    Fuels = 1ull << 18,
    OuterDisplay = 1ull << 19,
    AnnualService = 1ull << 20,       // and the device's error texts of the annual service
    JournalFill = 1ull << 21,
    ManualTransfer = 1ull << 22,
    NoReportsMenu = 1ull << 23,
    ReducedTabs = 1ull << 24,         // parameters, departments, articles, operators, lines and payments only
    NoDeptsTab = 1ull << 25,          // and departments are not in "Program All"
    NoPaymentsTab = 1ull << 26,
    BuyersTab = 1ull << 27,
    TextsTab = 1ull << 28,
    NoLineSelection = 1ull << 29,     // logo lines are read and programmed as a whole only
    OperatorPasswords = 1ull << 30,
    CheckBarcodes = 1ull << 31,
    DeptsPluLink = 1ull << 32,        // the departments' column 4 links an article, not digits
    TaxValueEditor = 1ull << 33,      // tax rates with "Not Used"
    TaxFreeValue = 1ull << 34,        // and "Free Value"
    NoParamsNumberEditor = 1ull << 35,
    ArticleDeptByCount = 1ull << 36,  // an article's department up to the departments' count, not their rows
    MeasureCodes = 1ull << 37,        // measuring units carry a code (not a decimal point), fifty of them
    DoubleTaxLabels = 1ull << 38,     // two labels a tax group
    NoPaymentsProgramAll = 1ull << 40, // payments are not in "Program All"
    DeptsBeyondCount = 1ull << 41,    // department rows past the departments' count are read-only
    FixedDeptPrice = 1ull << 42,      // the departments' price and its flag are the device's
    FixedDeptTax = 1ull << 43,        // the departments' tax group is the device's
    LinesSession = 1ull << 44,        // logo lines are programmed in a transfer session
    LinesSessionRestart = 1ull << 45, // an open session is abandoned and opened anew first
    SecondTaxDefault = 1ull << 46,    // an article without a tax group gets the second group
    LowerCaseTaxLetters = 1ull << 47, // tax letters travel as they stand, not in capitals
    DeptFields9And10 = 1ull << 48,    // departments carry their fields 9 and 10
    NumberedDeptTax = 1ull << 49,     // a department's tax group travels as its number 1..n
    NoDeptPriceOnRegisters = 1ull << 50, // family-0 registers take no department price
    OperatorCounters = 1ull << 51,    // operators carry their five counters
    SecondParam14Caption = 1ull << 52, // system parameter 14 has its second caption
    PaymentsNameOnly = 1ull << 53,    // a payment's answer carries its name only
    RotatedErrorCodes = 1ull << 54,   // family-9 devices with CRC-16 frames rotate their error codes
    OperatorsXReportOnly = 1ull << 55,
    FmReportPassword = 1ull << 56,    // fiscal-memory reports ask for the password
    Utf8Texts = 1ull << 57,           // the device sends its report texts in UTF-8
};

// The buyers' table: its tax-number editor and the length of its text fields.
enum class BuyerForm { Plain, Baltic, Slovenian, Kenyan, Romanian };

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
    std::uint64_t facts = 0;       // CountryFact values that hold
    // How dates read from the device are written (fiscal-memory report lines).
    const char16_t *datePattern = u"yyyy-MM-dd HH:mm:ss";
    BuyerForm buyerForm = BuyerForm::Plain;
    int measureNameLength = 3;
    int hiddenTaxGroups = 0;       // tax groups of the model's count without a letter shown
    int allTablesEdition = -1;     // >= 0: only this edition has every table and the article files
    int commentLines = 10;         // comment lines the device keeps
    int commentBase = 0;           // the device's number of the first comment line

    constexpr bool has(CountryFact fact) const { return (facts & fact) != 0; }
};

// The row of a country code; codes outside the table (-1 without slots) get
// the default row.
const CountryProfile &countryProfile(int code);
inline const CountryProfile &countryProfile(Country country) { return countryProfile(countryCode(country)); }

// The device sends its report texts in UTF-8, not in its code page: every
// device of a country whose row says so, and the Bulgarian firmware with
// checksum "F30B" or "F27C" (its identification's checksum field, up to a NUL).
bool sendsUtf8Texts(int country, const QByteArray &firmwareChecksum);
