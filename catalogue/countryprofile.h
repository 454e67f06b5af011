#pragma once
// One row of facts per country: what the country rules, the code page, the
// document, the views and the drivers ask of a country. A rule that is the
// same for every model of a country belongs here; a rule that depends on the
// model as well is a named function over the row and the model's traits.

#include "catalogue/capability.h"
#include "catalogue/country.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <cstdint>
#include <optional>
#include <span>

// Yes-or-no facts of a country: what its devices have or lack of the main
// window's actions, tabs, columns and editors. A row lists those that hold.
enum class CountryFact : int {
    BuyerFiles, // buyers' data exported and imported as files
    NoDailyReport,
    NoPeriodicReport,
    NoItemReports, // no article, department or operator reports
    ReceiptReportByCustomer,
    NoFmReports,
    JournalFreeLines,
    NoDiagnosticPrint,
    NoTaxRatesPrint,
    NoDayInfo,
    FirmwareTools, // firmware information and check, euro adoption, receipt QR
    ServiceDate,
    CatalogueServer, // the product-catalogue service: its server address, geolocation and proxy settings
    NoPrinterLogo,
    NoDisplayLogo,
    NoJournalRead,
    FiscalMemoryRead,
    NoBarcodeScanner,
    Fuels,
    FuelFlags, // fuels carry the home and naphtha flags, and offer twice the tax groups
    OuterDisplay,
    AnnualService, // and the device's error texts of the annual service
    JournalFill,
    ManualTransfer,
    NoReportsMenu,
    ReducedTabs, // parameters, departments, articles, operators, lines and payments only
    NoDeptsTab,  // and departments are not in "Program All"
    NoPaymentsTab,
    BuyersTab,
    TextsTab,
    NoLineSelection, // logo lines are read and programmed as a whole only
    OperatorPasswords,
    CheckBarcodes,
    DeptsPluLink,   // the departments' column 4 links an article, not digits
    TaxValueEditor, // tax rates with "Not Used"
    TaxFreeValue,   // and "Free Value"
    NoParamsNumberEditor,
    ArticleDeptByCount,     // an article's department up to the departments' count, not their rows
    MeasureCodes,           // measuring units carry a code (not a decimal point), fifty of them
    DoubleTaxLabels,        // two labels a tax group
    NoPaymentsProgramAll,   // payments are not in "Program All"
    DeptsBeyondCount,       // department rows past the departments' count are read-only
    FixedDeptPrice,         // the departments' price and its flag are the device's
    FixedDeptTax,           // the departments' tax group is the device's
    LinesSession,           // logo lines are programmed in a transfer session
    LinesSessionRestart,    // an open session is abandoned and opened anew first
    SecondTaxDefault,       // an article without a tax group gets the second group
    LowerCaseTaxLetters,    // tax letters travel as they stand, not in capitals
    DeptFields9And10,       // departments carry their fields 9 and 10
    NumberedDeptTax,        // a department's tax group travels as its number 1..n
    NoDeptPriceOnRegisters, // family-0 registers take no department price
    OperatorCounters,       // operators carry their five counters
    SecondParam14Caption,   // system parameter 14 has its second caption
    PaymentsNameOnly,       // a payment's answer carries its name only
    RotatedErrorCodes,      // family-9 devices with CRC-16 frames rotate their error codes
    OperatorsXReportOnly,
    FmReportPassword,         // fiscal-memory reports ask for the password
    Utf8Texts,                // the device sends its report texts in UTF-8
    SummerTimeEU,             // the device's clock keeps the EU summer time
    LanguagePreselected,      // the connection settings preselect the language after English
    FmNumberOptional,         // an empty fiscal-memory number hides its row of the device information
    NoPeriodicDeptReport,     // departments reports: X and all departments only
    NoReportToFile,           // X reports are printed, never read into a file
    NoNextInvoiceNumber,      // the day information has no next invoice number
    DayInfoServiceDate,       // the day information shows the last annual service (families 0-3, 8-10)
    BuyersReadBack,           // programmed buyers are read back from the device
    ApnOptional,              // the communication settings may leave the APN empty
    FmFiscalizedOnly,         // the fiscal-memory dialogs' status notes that they need a fiscalized device
    RefundTaxGroups,          // groups 8 to 15 are the refund groups of the first eight
    NonTaxableArticleReports, // the article reports of the non-taxable, the sold non-taxable and the unsold codes
    NoDailyReportOptions,     // the daily report has no options box
    NoDeptsProgramFromTab,    // the departments' tab and its menu read only, they program nothing
    NoPaymentsProgramFromTab, // the payments' tab reads only ("Program Selected", "Program Table" off)
    ArticlePriceChange,       // the articles' menu changes the price of the selected codes on the device
    JournalCopiesViewer,      // the viewer of the journal's copies, a work on files
    EthiopianJournalReader,   // the journal is read with the Ethiopian reader
    DamagedJournalChange,     // the SD-card change may tell the device that the journal is damaged
    LinesProgrammedTogether,  // "Program Selected" on the logo lines is refused: they go to the device all together
    CurrenciesReset,          // the currencies may be reinitialised to the device's defaults
    LanguageInStatus,         // the identification's status bytes tell the device's language
    ReportsMenuByModel,       // the Reports menu only on the models with the articles report only
    BulgarianJournalReader,   // online models with the euro firmware read the journal with the Bulgarian reader
    ClientsByModel,           // the buyers' tab as the model keeps clients, not as the row says
    TextsTabWithTables,       // the texts' tab unless the model has few tables or commission taxes
    MeasuresBeforeModel,      // the measuring units' tab shows before a model is selected
    ShortDeviceInfo,          // the device information starts without fuels and first fixed tax, sizes by the model
    DeviceNumberOptional,     // an empty device number hides its row of the device information
    DailyReportFormat,        // online models print the daily report short or full
    ServicePassword,          // the own edition's service commands ask for the service password
    Rs232DeviceParameter,     // a parameter of the model's names the device on the RS-232 port
    FmPrintNamesInline,       // the fiscal-memory printout puts a record's name on no line of its own
    Count
};

// The facts a row lists: CountryFact::BuyerFiles | CountryFact::NoDailyReport | ...
class CountryFacts
{
public:
    constexpr CountryFacts() = default;
    constexpr CountryFacts(CountryFact fact) { m_words[word(fact)] = std::uint64_t(1) << bit(fact); }
    constexpr bool has(CountryFact fact) const { return (m_words[word(fact)] >> bit(fact)) & 1u; }
    constexpr CountryFacts operator|(CountryFacts other) const
    {
        CountryFacts both;
        for (int i = 0; i < wordCount; ++i)
            both.m_words[i] = m_words[i] | other.m_words[i];
        return both;
    }

private:
    static constexpr int wordCount = 2;
    static constexpr int word(CountryFact fact) { return int(fact) / 64; }
    static constexpr int bit(CountryFact fact) { return int(fact) % 64; }
    std::uint64_t m_words[wordCount] = {};
};
static_assert(int(CountryFact::Count) <= 128, "two words of facts");

constexpr CountryFacts operator|(CountryFact a, CountryFact b)
{
    return CountryFacts(a) | b;
}

// The buyers' table: its tax-number editor and the length of its text fields.
enum class BuyerForm { Plain, Baltic, Slovenian, Kenyan, Romanian };

// The departments table's rows besides one a department.
enum class DeptRows {
    OneATax, // one a tax group
    None,
    NoneOnRegisters, // none on model types 0 and 1, else one a tax group
    TwoATax,
    OneATaxButTwo, // one a tax group, two less in all
};

// A text a row gives the user: looked up in the catalogue under the context
// that marks it (QT_TRANSLATE_NOOP) where it is shown, or shown as it stands.
struct CountryText
{
    const char *source = nullptr;
    bool translated = true;
};
// The text as shown: translated in `context` unless the row keeps it as it stands.
QString shownText(const CountryText &text, const char *context);

// A status flag that the country's devices caption in their own way (in the
// status dialog's context); with a capability, only while the selected model has it.
struct StatusRelabel
{
    int byte = 0;
    int bit = 0;
    CountryText caption;
    std::optional<Capability> selectedHas{};
};

// The picture of a receipt the device answers with its code: a fiscal QR
// (its receipt number counted from 0, the code checked, the fiscal sign drawn,
// the console's answer boxes making room), or a Data Matrix after the items.
enum class ReceiptPictureKind { None, FiscalQr, ItemsDataMatrix };

// The customer display's parameter changes that the country's devices take.
enum class CustomerDisplayKind { None, Bulgarian, Georgian, Romanian };

// How the communication-settings dialog lays out the device's parameters.
enum class CommLayoutKind { Basic, Georgia, Czech, KazakhWifi, KazakhLan, Kenya, Tanzania };

// A row names the facts where they differ from these defaults, which are
// those of a country outside the table.
struct CountryProfile
{
    Country country = Country::None;
    const char *name = "";                    // English; the prefix of the country's settings keys
    const char *fileCode = "";                // two letters, for file names
    const char *version = "";                 // the edition's version text for the country
    const char16_t *taxLetters = u"ABCDEFGH"; // one character per tax group
    // The long form's labels of the first groups, "|" between them; an empty
    // one (or none) keeps the group's letter.
    const char16_t *longTaxLabels = u"";
    int headerLines = 6; // header lines of the logo lines tab
    int footerLines = 2;
    int firstEditablePaymentRow = 1;  // 99: every payment row is fixed
    bool paymentsHaveRate = true;     // the payments' rate column is editable
    bool articlesHaveTax = true;      // the articles have a tax-group column
    int defaultCodePage = 3;          // code-page index a new slot starts with (see codecName)
    const char *fixedCodec = nullptr; // the country's own code page; null: the slot's index
    bool decimalComma = false;        // cell texts may carry "," for the decimal point
    bool packings = false;            // the device has the packings table
    CountryFacts facts = {};          // the yes-or-no facts that hold
    // How dates read from the device are written (fiscal-memory report lines).
    const char16_t *datePattern = u"yyyy-MM-dd HH:mm:ss";
    BuyerForm buyerForm = BuyerForm::Plain;
    int measureNameLength = 3;
    int hiddenTaxGroups = 0;   // tax groups of the model's count without a letter shown
    int allTablesEdition = -1; // >= 0: only this edition has every table and the article files
    int commentLines = 10;     // comment lines the device keeps
    int commentBase = 0;       // the device's number of the first comment line
    int language = -1;         // the language (languageName) its devices add to the connection settings' list
    int defaultLanguage = 0;   // the default of its "LangIndex"
    DeptRows deptRows = DeptRows::OneATax;
    // The title over the buyers' tax-number box (main window context).
    CountryText buyerTaxNumberTitle = {QT_TRANSLATE_NOOP("MainWindow", "TIN")};
    std::span<const StatusRelabel> statusRelabels = {};
    // The device information's name of the tax-number row (settings dialog
    // context); none: the common name.
    CountryText taxNumberRowName = {};
    // The layout of the communication settings; the Czech one holds for the
    // R64 only, and the Kazakh models with WiFi take its WiFi variant.
    CommLayoutKind commLayout = CommLayoutKind::Basic;
    // Firmware checksums (the identification's field, up to a NUL) of the
    // devices that send their report texts in UTF-8 where the row has no Utf8Texts.
    std::span<const char *const> utf8FirmwareChecksums = {};
    // Firmware versions beginning so take the slot's code page, not the fixed codec.
    const char *slotCodePageFirmware = nullptr;
    ReceiptPictureKind receiptPicture = ReceiptPictureKind::None;
    CustomerDisplayKind customerDisplay = CustomerDisplayKind::None;

    constexpr bool has(CountryFact fact) const { return facts.has(fact); }
};

// The row of a country; codes outside the table (None without slots) get
// the default row.
const CountryProfile &countryProfile(Country country);

// The device sends its report texts in UTF-8, not in its code page: every
// device of a country whose row says so, and the firmware whose checksum its
// row names.
bool sendsUtf8Texts(Country country, const QByteArray &firmwareChecksum);
