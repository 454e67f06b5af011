/*
 * Keeps what differs from country to country, such as tax letters, line counts, code pages and
 * feature facts, in one row per country code. Languages and department row rules stand in two
 * shorter lists that name only the countries concerned. On first use profiles() copies the rows
 * and lays both lists over them, and countryProfile() hands out the merged result by code, with a
 * default profile for codes outside the table. The UTF-8 question at the end is answered from
 * those profiles and, for Bulgaria, from the firmware checksum as well.
 */
#include "catalogue/countryprofile.h"

#include "catalogue/countries.h"

#include <array>
#include <iterator>
#include <utility>

namespace {

// The position of a letter is its tax group: in Serbia's row the fourth character belongs to the
// fourth group, and a row such as " ABCD" gives the first group a blank and the second an A. Rows
// differ in length, from Slovenia's three letters to nine, so eight must not be assumed. Many rows
// and outsideTable share this text, and a change here reaches them all.
const char16_t *const defaultLetters = u"ABCDEFGH";

// U+03E6 (not U+0402) is what Serbian devices use for their fourth tax group.
const CountryProfile rows[] = {
    // country, tax letters, header, footer, first editable payment, payment rate,
    // article tax, code page, own code page, decimal comma, packings;
    // then its facts, date pattern, buyers' form, measure name length,
    // hidden tax groups, the edition with every table, comment lines and the
    // first comment line's number where they differ from the defaults
    {Country::Russia, defaultLetters, 6, 2, 1, true, true, 2, nullptr, false, false, NoTaxRatesPrint},
    {Country::Greece, defaultLetters, 6, 2, 1, true, true, 4, nullptr, false, false, SummerTimeEU},
    {Country::Ukraine, u"\u0410\u0411\u0412\u0413\u041A\u041B\u041C\u041D", 6, 2, 1, true, true, 2, nullptr, false,
     false, DeptFields9And10 | SummerTimeEU},
    {Country::Kenya, u"ABCEDFGHI", 8, 3, 1, true, true, 3, nullptr, false, false,
     NoDisplayLogo | FiscalMemoryRead | NoPaymentsTab | NoLineSelection | LinesSession | FmNumberOptional | ApnOptional,
     u"yyyy-MM-dd HH:mm:ss", BuyerForm::Kenyan, 3, 2, -1, 1, 600},
    {Country::Poland, defaultLetters, 8, 2, 99, false, true, 1, nullptr, false, true,
     NoDailyReport | NoPeriodicReport | NoItemReports | NoDiagnosticPrint | NoTaxRatesPrint | FiscalMemoryRead
         | NoDeptsTab | OperatorPasswords | DeptsPluLink | TaxFreeValue | NoParamsNumberEditor | FixedDeptPrice
         | FixedDeptTax | LinesSession | LinesSessionRestart | OperatorCounters | SecondParam14Caption
         | PaymentsNameOnly | SummerTimeEU | LanguagePreselected | NoNextInvoiceNumber,
     u"dd-MM-yyyy HH:mm"},
    {Country::Hungary, defaultLetters, 6, 2, 1, true, true, 1, nullptr, false, false, SummerTimeEU},
    {Country::Bulgaria, u"\u0410\u0411\u0412\u0413\u0414\u0415\u0416\u0417", 6, 2, 1, true, true, 2, nullptr, true,
     false,
     BuyerFiles | NoPeriodicReport | JournalFreeLines | FirmwareTools | FiscalMemoryRead | OuterDisplay | ManualTransfer
         | CheckBarcodes | TaxValueEditor | OperatorCounters | SummerTimeEU | LanguagePreselected,
     u"dd-MM-yyyy HH:mm:ss", BuyerForm::Plain, 3, 0, -1, 10, 600},
    {Country::Macedonia, u"\u0410\u0411\u0412\u0413ABCD", 6, 2, 1, false, true, 2, nullptr, false, false,
     NoPeriodicReport | NoPrinterLogo | FiscalMemoryRead | NoBarcodeScanner | Fuels | FuelFlags | ManualTransfer
         | DoubleTaxLabels | DeptFields9And10 | SummerTimeEU | NoPeriodicDeptReport | NoReportToFile},
    {Country::Georgia, u" ABCD", 8, 6, 1, true, true, 3, "Georgian Codec", false, false,
     JournalFreeLines | OuterDisplay | ManualTransfer | SecondTaxDefault | FmReportPassword | Utf8Texts,
     u"dd-MM-yyyy HH:mm:ss"},
    {Country::Romania, u" ABCD", 6, 2, 99, false, true, 1, nullptr, false, false,
     NoPeriodicReport | ServiceDate | FiscalMemoryRead | OuterDisplay | NoPaymentsTab | OperatorPasswords | LinesSession
         | LinesSessionRestart | SecondTaxDefault | DeptFields9And10 | OperatorCounters | RotatedErrorCodes
         | SummerTimeEU | LanguagePreselected | NoPeriodicDeptReport,
     u"dd-MM-yyyy HH:mm", BuyerForm::Romanian, 3, 0, -1, 10, 600},
    {Country::Latvia, u" ABCD", 6, 2, 1, false, true, 8, nullptr, false, false,
     BuyerFiles | NoDiagnosticPrint | NoTaxRatesPrint | NoDisplayLogo | BuyersTab | ArticleDeptByCount
         | DeptsBeyondCount | SummerTimeEU | FmNumberOptional,
     u"dd.MM.yyyy HH:mm:ss", BuyerForm::Baltic, 5},
    {Country::Kazakhstan, defaultLetters, 6, 7, 99, false, false, 2, "KZ-1048", false, false,
     NoPeriodicReport | ServiceDate | CatalogueServer | NoDisplayLogo | FiscalMemoryRead | NoPaymentsTab | TextsTab
         | CheckBarcodes | TaxValueEditor | MeasureCodes | NoPaymentsProgramAll | SecondTaxDefault | DeptFields9And10
         | RotatedErrorCodes | OperatorsXReportOnly | FmReportPassword | FmNumberOptional | NoPeriodicDeptReport
         | NoNextInvoiceNumber | ApnOptional,
     u"dd-MM-yyyy HH:mm:ss", BuyerForm::Plain, 6, 0, -1, 5, 400},
    {Country::Moldova, defaultLetters, 6, 2, 1, true, false, 2, "CP1250-MD", false, false,
     NoDisplayLogo | FiscalMemoryRead | NoPaymentsTab | NoParamsNumberEditor | ArticleDeptByCount | SummerTimeEU
         | FmNumberOptional},
    {Country::Armenia, u" \u0531\u0532\u0533", 6, 2, 1, true, true, 3, "ARMSCII-X", false, false,
     SecondTaxDefault | FmReportPassword | LanguagePreselected},
    {Country::CzechRepublic, u"ABCDE", 8, 5, 1, false, true, 1, nullptr, false, false,
     NoDailyReport | NoPeriodicReport | NoDiagnosticPrint | NoTaxRatesPrint | NoDisplayLogo | NoReportsMenu
         | DeptsPluLink | FixedDeptPrice | NumberedDeptTax | NoDeptPriceOnRegisters | SummerTimeEU | LanguagePreselected
         | NoPeriodicDeptReport | ApnOptional,
     u"dd-MM-yyyy HH:mm:ss"},
    {Country::Turkey, defaultLetters, 8, 3, 1, true, true, 5, nullptr, false, false},
    {Country::Albania, u"ABCDEFGHI", 6, 2, 1, true, true, 1, nullptr, false, false,
     NoDisplayLogo | TextsTab | NoLineSelection | DeptsPluLink | LinesSession | OperatorCounters | SecondParam14Caption
         | SummerTimeEU,
     u"yyyy-MM-dd HH:mm:ss", BuyerForm::Plain, 3, 0, -1, 10, 600},
    {Country::Bosnia, u"\u0410\u0415\u0408\u041A", 6, 6, 1, false, true, 1, nullptr, false, false,
     DeptsPluLink | SecondParam14Caption},
    {Country::Serbia, u"\u0410\u0413\u0414\u03E6\u0415\u0416\u0418\u0408\u040C", 6, 6, 1, false, true, 1, nullptr,
     false, false, DeptsPluLink | SecondParam14Caption | SummerTimeEU},
    {Country::Chile, defaultLetters, 8, 2, 1, true, true, 3, nullptr, false, false},
    {Country::Ethiopia, u" 123", 6, 6, 1, true, true, 3, nullptr, false, false,
     BuyerFiles | JournalFreeLines | FiscalMemoryRead | AnnualService | JournalFill | ManualTransfer | BuyersTab
         | SecondTaxDefault | RotatedErrorCodes | FmNumberOptional | NoNextInvoiceNumber | DayInfoServiceDate,
     u"dd/MM/yyyy HH:mm:ss"},
    {Country::Slovakia, defaultLetters, 7, 6, 1, false, true, 1, nullptr, false, false, SummerTimeEU},
    {Country::Bangladesh, u"ABCDEFGHK", 6, 2, 1, true, true, 3, nullptr, false, false, SecondParam14Caption},
    {Country::Zimbabwe, u" 123", 6, 6, 1, true, true, 3, nullptr, false, false, SecondTaxDefault},
    {Country::Tanzania, u"ABCDE", 6, 3, 1, false, true, 1, nullptr, false, false,
     BuyerFiles | NoPeriodicReport | ReceiptReportByCustomer | JournalFreeLines | NoDisplayLogo | FiscalMemoryRead
         | NoPaymentsTab | BuyersTab | DeptsPluLink | LinesSession | LinesSessionRestart | NumberedDeptTax
         | NoDeptPriceOnRegisters | OperatorsXReportOnly | FmNumberOptional | NoPeriodicDeptReport | FmFiscalizedOnly},
    {Country::Montenegro, defaultLetters, 7, 6, 99, false, true, 1, nullptr, false, false,
     NoPeriodicReport | NoFmReports | NoDisplayLogo | JournalFill | TaxValueEditor | NoPaymentsProgramAll | SummerTimeEU
         | FmNumberOptional | NoPeriodicDeptReport,
     u"dd.MM.yyyy-HH:mm:ss"},
    {Country::Unused26, defaultLetters, 6, 2, 1, true, true, 3, nullptr, false, false},
    {Country::BosniaSarajevo, u"AEJKM", 6, 6, 1, false, true, 1, nullptr, false, false,
     DeptsPluLink | SecondParam14Caption},
    {Country::Ecuador, defaultLetters, 6, 2, 1, true, true, 3, nullptr, false, false, LanguagePreselected},
    {Country::Unused29, defaultLetters, 6, 2, 1, true, true, 3, nullptr, false, false},
    {Country::Unused30, defaultLetters, 6, 2, 1, true, true, 3, nullptr, false, false},
    {Country::Slovenia, u"ABC", 8, 2, 1, false, true, 1, nullptr, false, false,
     BuyerFiles | NoDailyReport | NoPeriodicReport | NoItemReports | NoFmReports | NoDiagnosticPrint | NoTaxRatesPrint
         | NoDisplayLogo | NoReportsMenu | BuyersTab | SummerTimeEU | BuyersReadBack,
     u"dd-MM-yyyy HH:mm:ss", BuyerForm::Slovenian},
    {Country::Panama, defaultLetters, 6, 6, 1, true, true, 3, nullptr, false, false,
     NoDailyReport | NoPeriodicReport | NoItemReports | NoFmReports | NoDiagnosticPrint | NoTaxRatesPrint | NoDayInfo
         | NoJournalRead | NoReportsMenu | PaymentsNameOnly | LanguagePreselected,
     u"yyyy-MM-dd HH:mm:ss", BuyerForm::Plain, 3, 0, 8},
    {Country::Sudan, defaultLetters, 6, 2, 1, false, true, 3, nullptr, false, false,
     NoPeriodicReport | NoPrinterLogo | FiscalMemoryRead | ManualTransfer | DeptsPluLink | FixedDeptPrice | FuelFlags,
     u"yyyy-MM-dd HH:mm:ss", BuyerForm::Plain, 3, 2},
    {Country::Kyrgyzstan, u"\u0410\u0411\u0412\u0413\u0414\u0415\u0416\u0417", 6, 2, 1, false, true, 2, nullptr, false,
     false, NoPeriodicReport | NoPrinterLogo | NoDisplayLogo | NoJournalRead | ManualTransfer | ReducedTabs},
    {Country::Austria, defaultLetters, 6, 2, 3, false, true, 3, nullptr, false, false,
     NoDisplayLogo | TaxValueEditor | SummerTimeEU | LanguagePreselected},
    {Country::Turkmenistan, u"-ABCDEFG", 6, 2, 1, false, true, 2, "CP1251-TM", false, false,
     NoPeriodicReport | NoPrinterLogo | TaxValueEditor | SecondTaxDefault | FmNumberOptional | NoPeriodicDeptReport,
     u"dd-MM-yyyy HH:mm:ss"},
    {Country::India, defaultLetters, 8, 6, 1, true, true, 3, nullptr, false, false, Utf8Texts},
    {Country::Uzbekistan, u"-\u0410\u0411\u0412\u0413\u0414\u0415\u0416", 6, 2, 1, false, true, 2, nullptr, false,
     false,
     NoPeriodicReport | NoPrinterLogo | NoDisplayLogo | ManualTransfer | ReducedTabs | FixedDeptTax | SecondTaxDefault
         | NoPeriodicDeptReport},
    {Country::Tajikistan, u"-\u0410\u0411\u0412\u0413\u0414\u0415\u0416", 6, 2, 1, false, true, 2, nullptr, false,
     false,
     NoPeriodicReport | NoPrinterLogo | ManualTransfer | ReducedTabs | FixedDeptTax | SecondTaxDefault
         | NoPeriodicDeptReport},
    {Country::Tunisia, u"ABC0", 6, 2, 99, false, true, 3, nullptr, false, false,
     NoPeriodicReport | ManualTransfer | NoPeriodicDeptReport | NoNextInvoiceNumber},
    {Country::CostaRica, u" 123", 6, 6, 1, true, true, 1, nullptr, false, false,
     BuyerFiles | JournalFreeLines | NoDisplayLogo | FiscalMemoryRead | AnnualService | JournalFill | BuyersTab
         | DeptsPluLink | FixedDeptPrice | SecondTaxDefault | LanguagePreselected | FmNumberOptional
         | NoNextInvoiceNumber,
     u"dd/MM/yyyy HH:mm:ss"},
    {Country::Italy, defaultLetters, 6, 2, 1, true, true, 1, nullptr, false, false, NoDisplayLogo | SummerTimeEU},
    {Country::Argentina, defaultLetters, 6, 2, 1, true, true, 3, nullptr, false, false},
    {Country::Malta, u"FREMCPyz", 6, 2, 1, false, false, 3, nullptr, false, false,
     NoPrinterLogo | NoDisplayLogo | TaxValueEditor | LowerCaseTaxLetters | SummerTimeEU | FmNumberOptional},
    {Country::Estonia, u" ABCD", 6, 2, 1, false, true, 8, nullptr, false, false,
     BuyerFiles | NoDiagnosticPrint | NoTaxRatesPrint | BuyersTab | ArticleDeptByCount | DeptsBeyondCount | SummerTimeEU
         | FmNumberOptional,
     u"dd.MM.yyyy HH:mm:ss", BuyerForm::Baltic, 5},
    {Country::EthiopiaOndrik, u" 123", 6, 6, 1, true, true, 3, nullptr, false, false,
     BuyerFiles | JournalFreeLines | FiscalMemoryRead | AnnualService | JournalFill | ManualTransfer | BuyersTab
         | SecondTaxDefault | FmNumberOptional | NoNextInvoiceNumber | DayInfoServiceDate,
     u"dd/MM/yyyy HH:mm:ss"},
    {Country::All, defaultLetters, 6, 2, 1, true, true, 3, nullptr, false, false},
};
// Checks the number of rows, not their order. profiles() copies by position, so a row in the wrong
// place would compile and give its settings to another country. The rows for the unused codes 26,
// 29 and 30 are there to hold the positions: without Unused26, BosniaSarajevo would move from 27
// to 26. A new country needs its enumerator, a row at the same position and a higher countryCount.
static_assert(std::size(rows) == countryCount, "one profile per country of the table");

// The languages (languageName's indexes) of the countries that have one: the
// entry their devices add to the connection settings' list and the default
// of their "LangIndex". Every other country adds none and defaults to English.
struct LanguageRow
{
    // Becomes an array index in profiles() with no range check, so it must be a code from 0 to 47;
    // Country::None would write outside the array.
    Country country;
    // The entry added to the connection settings' list. It does not have to be the default:
    // Kyrgyzstan adds 8 but starts with 0.
    int language;
    // The value defaultLanguageIndex() returns for the country. Costa Rica has 0 here, like the
    // countries without a row, although it adds language 9.
    int defaultLanguage;
};
// The order of these rows is free, since each one names its country. A country should appear once;
// of two rows for it, the later would win. Several countries may share a language, as Latvia and
// Kazakhstan do with 8.
const LanguageRow languageRows[] = {
    {Country::Poland, 6, 6},     {Country::Bulgaria, 1, 1},     {Country::Macedonia, 5, 5},
    {Country::Romania, 2, 2},    {Country::Latvia, 8, 8},       {Country::Kazakhstan, 8, 8},
    {Country::Moldova, 2, 2},    {Country::Armenia, 3, 3},      {Country::CzechRepublic, 7, 7},
    {Country::Ecuador, 9, 9},    {Country::Panama, 9, 9},       {Country::Kyrgyzstan, 8, 0},
    {Country::Austria, 10, 10},  {Country::Turkmenistan, 8, 8}, {Country::Uzbekistan, 8, 8},
    {Country::Tajikistan, 8, 8}, {Country::CostaRica, 9, 0},
};

// The departments table's rows where they are not one a department and one a
// tax group.
const std::pair<Country, DeptRows> deptRowsRows[] = {
    {Country::Poland, DeptRows::None},         {Country::CzechRepublic, DeptRows::None},
    {Country::Albania, DeptRows::None},        {Country::Tanzania, DeptRows::None},
    {Country::EthiopiaOndrik, DeptRows::None}, {Country::Ethiopia, DeptRows::NoneOnRegisters},
    {Country::Macedonia, DeptRows::TwoATax},   {Country::Sudan, DeptRows::OneATaxButTwo},
};

// The answer for a code outside the table, such as -1 or 48. Its settings are those of the unused
// codes' rows; only the country differs. It is returned as it stands and never passes through
// profiles(), so the language and department lists have no effect on it.
const CountryProfile outsideTable = {Country(-1), defaultLetters, 6, 2, 1, true, true, 3, nullptr, false, false};

// Gives the merged profiles, indexed by country code. The array lives until the program ends, so a
// reference to one of its rows may be kept. The index is not checked here; countryProfile() does
// that first.
const std::array<CountryProfile, countryCount> &profiles()
{
    // The function fills a local array that can still be changed, and its result becomes the
    // constant one. This runs once, at the first call, and C++ makes other threads wait for it, so
    // no caller sees a half-merged table.
    static const std::array<CountryProfile, countryCount> all = [] {
        std::array<CountryProfile, countryCount> p = {};
        // The whole rows have to go in before the two loops below. Copied afterwards, they would
        // overwrite the languages and department rules with the rows' own defaults.
        for (size_t i = 0; i < p.size(); ++i)
            p[i] = rows[i];
        // Countries missing from the list keep the language values their profile was created with.
        for (const LanguageRow &l : languageRows) {
            // The index is the country's code, not the place in the list: the first language row
            // is Poland's and writes to profile 4.
            p[size_t(l.country)].language = l.language;
            p[size_t(l.country)].defaultLanguage = l.defaultLanguage;
        }
        // Ethiopia and EthiopiaOndrik are separate codes with different rules: profile 20 gets
        // NoneOnRegisters, profile 46 gets None. Countries not listed keep the default, one row a
        // department and one a tax group.
        for (const auto &[country, deptRows] : deptRowsRows)
            p[size_t(country)].deptRows = deptRows;
        return p;
    }();
    return all;
}

} // namespace

// Takes the plain number as a device, the settings or a file give it, and always returns a
// profile, so callers need no test for a missing one. To learn whether the code was in the table
// they must compare it with the bounds themselves.
const CountryProfile &countryProfile(int code)
{
    // Has to come before the conversion to size_t below, where -1 would turn into a huge index.
    // Code 47 is the last one with a row; 48 already gets the default.
    if (code < 0 || code >= countryCount)
        return outsideTable;
    return profiles()[size_t(code)];
}

// Two ways lead to true: the country's profile carries the fact, whatever the firmware, or the
// device is Bulgarian and its firmware checksum is one of two known values. Elsewhere the checksum
// has no influence.
bool sendsUtf8Texts(int country, const QByteArray &firmwareChecksum)
{
    // Georgia and India have this fact in their rows.
    if (countryProfile(country).has(Utf8Texts))
        return true;
    // Keeps the checksum test to Bulgaria: firmware of another country with the same four
    // characters must not switch its texts to UTF-8. A number outside the table, which got the
    // default profile above, ends here too.
    if (country != countryCode(Country::Bulgaria))
        return false;
    // The checksum may come with NUL bytes after its text. A QByteArray counts them in its length,
    // so "F30B" followed by a NUL would not equal "F30B" in the comparison below.
    const qsizetype nul = firmwareChecksum.indexOf('\0');
    // Without a NUL the index is -1 and the bytes are taken whole. With one, what stands before it
    // is kept: "F30B" and two NULs become "F30B", and a NUL in first place leaves an empty text,
    // which matches neither value.
    const QByteArray checksum = nul < 0 ? firmwareChecksum : firmwareChecksum.left(nul);
    // The whole text must match, capital letters included: "f30b" or a longer text gives false.
    // Another Bulgarian firmware that takes UTF-8 needs its checksum added here.
    return checksum == "F30B" || checksum == "F27C";
}
