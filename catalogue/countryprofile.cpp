#include "catalogue/countryprofile.h"

#include "catalogue/countries.h"

#include <iterator>

namespace {

const char16_t *const defaultLetters = u"ABCDEFGH";

// U+03E6 (not U+0402) is what Serbian devices use for their fourth tax group.
const CountryProfile profiles[] = {
    // country, tax letters, header, footer, first editable payment, payment rate,
    // article tax, code page, own code page, decimal comma, packings;
    // then its facts, date pattern, buyers' form, measure name length,
    // hidden tax groups, the edition with every table, comment lines and the
    // first comment line's number where they differ from the defaults
    {Country::Russia, defaultLetters, 6, 2, 1, true, true, 2, nullptr, false, false,
        NoTaxRatesPrint},
    {Country::Greece, defaultLetters, 6, 2, 1, true, true, 4, nullptr, false, false},
    {Country::Ukraine, u"\u0410\u0411\u0412\u0413\u041A\u041B\u041C\u041D", 6, 2, 1, true, true, 2, nullptr, false, false,
        DeptFields9And10},
    {Country::Kenya, u"ABCEDFGHI", 8, 3, 1, true, true, 3, nullptr, false, false,
        NoDisplayLogo | FiscalMemoryRead | NoPaymentsTab | NoLineSelection | LinesSession,
        u"yyyy-MM-dd HH:mm:ss", BuyerForm::Kenyan, 3, 2, -1, 1, 600},
    {Country::Poland, defaultLetters, 8, 2, 99, false, true, 1, nullptr, false, true,
        NoDailyReport | NoPeriodicReport | NoItemReports | NoDiagnosticPrint | NoTaxRatesPrint |
        FiscalMemoryRead | NoDeptsTab | OperatorPasswords | DeptsPluLink | TaxFreeValue | NoParamsNumberEditor |
        FixedDeptPrice | FixedDeptTax | LinesSession | LinesSessionRestart | OperatorCounters |
        SecondParam14Caption | PaymentsNameOnly,
        u"dd-MM-yyyy HH:mm"},
    {Country::Hungary, defaultLetters, 6, 2, 1, true, true, 1, nullptr, false, false},
    {Country::Bulgaria, u"\u0410\u0411\u0412\u0413\u0414\u0415\u0416\u0417", 6, 2, 1, true, true, 2, nullptr, true, false,
        BuyerFiles | NoPeriodicReport | JournalFreeLines | FirmwareTools | FiscalMemoryRead | OuterDisplay |
        ManualTransfer | CheckBarcodes | TaxValueEditor | OperatorCounters,
        u"dd-MM-yyyy HH:mm:ss", BuyerForm::Plain, 3, 0, -1, 10, 600},
    {Country::Macedonia, u"\u0410\u0411\u0412\u0413ABCD", 6, 2, 1, false, true, 2, nullptr, false, false,
        NoPeriodicReport | NoPrinterLogo | FiscalMemoryRead | NoBarcodeScanner | Fuels | ManualTransfer |
        DoubleTaxLabels | DeptFields9And10},
    {Country::Georgia, u" ABCD", 8, 6, 1, true, true, 3, "Georgian Codec", false, false,
        JournalFreeLines | OuterDisplay | ManualTransfer | SecondTaxDefault | FmReportPassword | Utf8Texts,
        u"dd-MM-yyyy HH:mm:ss"},
    {Country::Romania, u" ABCD", 6, 2, 99, false, true, 1, nullptr, false, false,
        NoPeriodicReport | ServiceDate | FiscalMemoryRead | OuterDisplay | NoPaymentsTab | OperatorPasswords |
        LinesSession | LinesSessionRestart | SecondTaxDefault | DeptFields9And10 | OperatorCounters |
        RotatedErrorCodes,
        u"dd-MM-yyyy HH:mm", BuyerForm::Romanian, 3, 0, -1, 10, 600},
    {Country::Latvia, u" ABCD", 6, 2, 1, false, true, 8, nullptr, false, false,
        BuyerFiles | NoDiagnosticPrint | NoTaxRatesPrint | NoDisplayLogo | BuyersTab | ArticleDeptByCount |
        DeptsBeyondCount,
        u"dd.MM.yyyy HH:mm:ss", BuyerForm::Baltic, 5},
    {Country::Kazakhstan, defaultLetters, 6, 7, 99, false, false, 2, "KZ-1048", false, false,
        NoPeriodicReport | ServiceDate | CatalogueServer | NoDisplayLogo | FiscalMemoryRead | NoPaymentsTab |
        TextsTab | CheckBarcodes | TaxValueEditor | MeasureCodes | NoPaymentsProgramAll | SecondTaxDefault |
        DeptFields9And10 | RotatedErrorCodes | OperatorsXReportOnly | FmReportPassword,
        u"dd-MM-yyyy HH:mm:ss", BuyerForm::Plain, 6, 0, -1, 5, 400},
    {Country::Moldova, defaultLetters, 6, 2, 1, true, false, 2, "CP1250-MD", false, false,
        NoDisplayLogo | FiscalMemoryRead | NoPaymentsTab | NoParamsNumberEditor | ArticleDeptByCount},
    {Country::Armenia, u" \u0531\u0532\u0533", 6, 2, 1, true, true, 3, "ARMSCII-X", false, false,
        SecondTaxDefault | FmReportPassword},
    {Country::CzechRepublic, u"ABCDE", 8, 5, 1, false, true, 1, nullptr, false, false,
        NoDailyReport | NoPeriodicReport | NoDiagnosticPrint | NoTaxRatesPrint | NoDisplayLogo | NoReportsMenu |
        DeptsPluLink | FixedDeptPrice | NumberedDeptTax | NoDeptPriceOnRegisters,
        u"dd-MM-yyyy HH:mm:ss"},
    {Country::Turkey, defaultLetters, 8, 3, 1, true, true, 5, nullptr, false, false},
    {Country::Albania, u"ABCDEFGHI", 6, 2, 1, true, true, 1, nullptr, false, false,
        NoDisplayLogo | TextsTab | NoLineSelection | DeptsPluLink | LinesSession | OperatorCounters |
        SecondParam14Caption,
        u"yyyy-MM-dd HH:mm:ss", BuyerForm::Plain, 3, 0, -1, 10, 600},
    {Country::Bosnia, u"\u0410\u0415\u0408\u041A", 6, 6, 1, false, true, 1, nullptr, false, false,
        DeptsPluLink | SecondParam14Caption},
    {Country::Serbia, u"\u0410\u0413\u0414\u03E6\u0415\u0416\u0418\u0408\u040C", 6, 6, 1, false, true, 1, nullptr, false, false,
        DeptsPluLink | SecondParam14Caption},
    {Country::Chile, defaultLetters, 8, 2, 1, true, true, 3, nullptr, false, false},
    {Country::Ethiopia, u" 123", 6, 6, 1, true, true, 3, nullptr, false, false,
        BuyerFiles | JournalFreeLines | FiscalMemoryRead | AnnualService | JournalFill | ManualTransfer |
        BuyersTab | SecondTaxDefault | RotatedErrorCodes,
        u"dd/MM/yyyy HH:mm:ss"},
    {Country::Slovakia, defaultLetters, 7, 6, 1, false, true, 1, nullptr, false, false},
    {Country::Bangladesh, u"ABCDEFGHK", 6, 2, 1, true, true, 3, nullptr, false, false,
        SecondParam14Caption},
    {Country::Zimbabwe, u" 123", 6, 6, 1, true, true, 3, nullptr, false, false,
        SecondTaxDefault},
    {Country::Tanzania, u"ABCDE", 6, 3, 1, false, true, 1, nullptr, false, false,
        BuyerFiles | NoPeriodicReport | ReceiptReportByCustomer | JournalFreeLines | NoDisplayLogo |
        FiscalMemoryRead | NoPaymentsTab | BuyersTab | DeptsPluLink | LinesSession | LinesSessionRestart |
        NumberedDeptTax | NoDeptPriceOnRegisters | OperatorsXReportOnly},
    {Country::Montenegro, defaultLetters, 7, 6, 99, false, true, 1, nullptr, false, false,
        NoPeriodicReport | NoFmReports | NoDisplayLogo | JournalFill | TaxValueEditor | NoPaymentsProgramAll,
        u"dd.MM.yyyy-HH:mm:ss"},
    {Country::Unused26, defaultLetters, 6, 2, 1, true, true, 3, nullptr, false, false},
    {Country::BosniaSarajevo, u"AEJKM", 6, 6, 1, false, true, 1, nullptr, false, false,
        DeptsPluLink | SecondParam14Caption},
    {Country::Ecuador, defaultLetters, 6, 2, 1, true, true, 3, nullptr, false, false},
    {Country::Unused29, defaultLetters, 6, 2, 1, true, true, 3, nullptr, false, false},
    {Country::Unused30, defaultLetters, 6, 2, 1, true, true, 3, nullptr, false, false},
    {Country::Slovenia, u"ABC", 8, 2, 1, false, true, 1, nullptr, false, false,
        BuyerFiles | NoDailyReport | NoPeriodicReport | NoItemReports | NoFmReports | NoDiagnosticPrint |
        NoTaxRatesPrint | NoDisplayLogo | NoReportsMenu | BuyersTab,
        u"dd-MM-yyyy HH:mm:ss", BuyerForm::Slovenian},
    {Country::Panama, defaultLetters, 6, 6, 1, true, true, 3, nullptr, false, false,
        NoDailyReport | NoPeriodicReport | NoItemReports | NoFmReports | NoDiagnosticPrint | NoTaxRatesPrint |
        NoDayInfo | NoJournalRead | NoReportsMenu | PaymentsNameOnly,
        u"yyyy-MM-dd HH:mm:ss", BuyerForm::Plain, 3, 0, 8},
    {Country::Sudan, defaultLetters, 6, 2, 1, false, true, 3, nullptr, false, false,
        NoPeriodicReport | NoPrinterLogo | FiscalMemoryRead | ManualTransfer | DeptsPluLink | FixedDeptPrice,
        u"yyyy-MM-dd HH:mm:ss", BuyerForm::Plain, 3, 2},
    {Country::Kyrgyzstan, u"\u0410\u0411\u0412\u0413\u0414\u0415\u0416\u0417", 6, 2, 1, false, true, 2, nullptr, false, false,
        NoPeriodicReport | NoPrinterLogo | NoDisplayLogo | NoJournalRead | ManualTransfer | ReducedTabs},
    {Country::Austria, defaultLetters, 6, 2, 3, false, true, 3, nullptr, false, false,
        NoDisplayLogo | TaxValueEditor},
    {Country::Turkmenistan, u"-ABCDEFG", 6, 2, 1, false, true, 2, "CP1251-TM", false, false,
        NoPeriodicReport | NoPrinterLogo | TaxValueEditor | SecondTaxDefault,
        u"dd-MM-yyyy HH:mm:ss"},
    {Country::India, defaultLetters, 8, 6, 1, true, true, 3, nullptr, false, false,
        Utf8Texts},
    {Country::Uzbekistan, u"-\u0410\u0411\u0412\u0413\u0414\u0415\u0416", 6, 2, 1, false, true, 2, nullptr, false, false,
        NoPeriodicReport | NoPrinterLogo | NoDisplayLogo | ManualTransfer | ReducedTabs | FixedDeptTax |
        SecondTaxDefault},
    {Country::Tajikistan, u"-\u0410\u0411\u0412\u0413\u0414\u0415\u0416", 6, 2, 1, false, true, 2, nullptr, false, false,
        NoPeriodicReport | NoPrinterLogo | ManualTransfer | ReducedTabs | FixedDeptTax | SecondTaxDefault},
    {Country::Tunisia, u"ABC0", 6, 2, 99, false, true, 3, nullptr, false, false,
        NoPeriodicReport | ManualTransfer},
    {Country::CostaRica, u" 123", 6, 6, 1, true, true, 1, nullptr, false, false,
        BuyerFiles | JournalFreeLines | NoDisplayLogo | FiscalMemoryRead | AnnualService | JournalFill |
        BuyersTab | DeptsPluLink | FixedDeptPrice | SecondTaxDefault,
        u"dd/MM/yyyy HH:mm:ss"},
    {Country::Italy, defaultLetters, 6, 2, 1, true, true, 1, nullptr, false, false,
        NoDisplayLogo},
    {Country::Argentina, defaultLetters, 6, 2, 1, true, true, 3, nullptr, false, false},
    {Country::Malta, u"FREMCPyz", 6, 2, 1, false, false, 3, nullptr, false, false,
        NoPrinterLogo | NoDisplayLogo | TaxValueEditor | LowerCaseTaxLetters},
    {Country::Estonia, u" ABCD", 6, 2, 1, false, true, 8, nullptr, false, false,
        BuyerFiles | NoDiagnosticPrint | NoTaxRatesPrint | BuyersTab | ArticleDeptByCount | DeptsBeyondCount,
        u"dd.MM.yyyy HH:mm:ss", BuyerForm::Baltic, 5},
    {Country::EthiopiaOndrik, u" 123", 6, 6, 1, true, true, 3, nullptr, false, false,
        BuyerFiles | JournalFreeLines | FiscalMemoryRead | AnnualService | JournalFill | ManualTransfer |
        BuyersTab | SecondTaxDefault,
        u"dd/MM/yyyy HH:mm:ss"},
    {Country::All, defaultLetters, 6, 2, 1, true, true, 3, nullptr, false, false},
};
static_assert(std::size(profiles) == countryCount, "one profile per country of the table");

const CountryProfile outsideTable = {Country(-1), defaultLetters, 6, 2, 1, true, true, 3, nullptr, false, false};

} // namespace

const CountryProfile &countryProfile(int code)
{
    if (code < 0 || code >= int(std::size(profiles)))
        return outsideTable;
    return profiles[code];
}

bool sendsUtf8Texts(int country, const QByteArray &firmwareChecksum)
{
    if (countryProfile(country).has(Utf8Texts))
        return true;
    if (country != countryCode(Country::Bulgaria))
        return false;
    const qsizetype nul = firmwareChecksum.indexOf('\0');
    const QByteArray checksum = nul < 0 ? firmwareChecksum : firmwareChecksum.left(nul);
    return checksum == "F30B" || checksum == "F27C";
}
