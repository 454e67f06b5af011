// The base rows of the countries: one row a country, keyed by its name, with
// the record-length table of the base walk, the facts of the base decoders
// and what the two fiscal-memory windows do differently. A country without a
// row has the defaults.
#include "fiscalmemory/fmcountryspec.h"

#include "fiscalmemory/fmhelper.h"

#include "catalogue/countries.h"
#include "catalogue/countryprofile.h"
#include "catalogue/devicecontext.h"

#include <array>

namespace {
using C = Country;

// A row names only what differs; whatever it leaves out keeps the default written here. Designated
// initialisers must follow the order of the fields, so a field that is moved here has to be moved
// in the rows as well.
struct CountryRow
{
    Country country;
    // Whole records with four-byte dates: type and length, types ascending.
    QList<QPair<int, int>> lengths{};
    int taxGroups = 0; // fixed count; 0: the device's
    int cellBytes = 0; // fixed cells: bytes from one record to the next; 0: the record's own length
    FmChain chain = FmChain::None;
    QString noDateText = QStringLiteral("-");
    QString notUsedRate{};
    bool freeValueRate = false;
    bool extendedLayout = false;
    FmDailyLayout dailyLayout = FmDailyLayout::TaxGroups;
    bool terminalFdrId = false;
    FmWindowRules window{};
};

// The countries with record lengths come in the base walk's search order.
const QList<CountryRow> &countryRows()
{
    // clang-format off
    static const QList<CountryRow> rows = {
        {.country = C::Bosnia,
         .lengths = {{1, 18}, {2, 37}, {3, 143}, {4, 9}},
         .dailyLayout = FmDailyLayout::DateOnly},
        {.country = C::Bulgaria,
         .lengths = {{1, 24}, {2, 24}, {3, 58}, {4, 9}, {5, 24}, {6, 16}, {7, 16}, {8, 16}, {9, 16}, {10, 16},
                     {11, 16}, {12, 16}, {13, 16}, {14, 40}, {15, 16}, {16, 16}, {17, 37}, {18, 58}, {19, 16},
                     {20, 164}, {21, 9}, {22, 12}},
         .taxGroups = 8,
         .cellBytes = 107,
         .notUsedRate = QStringLiteral("FF9C"),
         .window = {.lineWidth = 52, .reportFiles = FmReportFiles::Text, .paymentsData = true}},
        {.country = C::Ecuador,
         .lengths = {{1, 18}, {2, 37}, {3, 143}, {4, 9}}},
        {.country = C::Georgia,
         .lengths = {{1, 18}, {2, 24}, {3, 43}, {4, 9}},
         .cellBytes = 72,
         .dailyLayout = FmDailyLayout::BonNumber,
         .terminalFdrId = true},
        {.country = C::India,
         .lengths = {{1, 18}, {2, 37}, {3, 143}, {4, 9}}},
        {.country = C::Kazakhstan,
         .lengths = {{1, 24}, {2, 56}, {3, 65}, {4, 13}, {5, 22}, {6, 16}, {17, 44}},
         .chain = FmChain::Crc32},
        {.country = C::Kenya,
         .lengths = {{1, 28}, {2, 20}, {3, 46}, {4, 9}, {5, 24}, {6, 9}, {7, 49}, {17, 40}}},
        {.country = C::Kyrgyzstan,
         .lengths = {{1, 18}, {2, 37}, {3, 143}, {4, 9}},
         .extendedLayout = true,
         .dailyLayout = FmDailyLayout::Extended},
        {.country = C::Macedonia,
         .lengths = {{1, 30}, {2, 37}, {3, 143}, {4, 9}, {5, 16}, {16, 36}, {17, 50}, {18, 78}},
         .window = {.lineWidth = 64, .fitColumns = true}},
        {.country = C::Moldova,
         .lengths = {{1, 20}, {2, 62}, {3, 109}, {4, 9}, {5, 30}, {6, 9}, {7, 41}, {16, 7}, {17, 40}},
         .taxGroups = 11},
        {.country = C::Montenegro,
         .lengths = {{1, 18}, {2, 22}, {3, 117}, {4, 10}},
         .dailyLayout = FmDailyLayout::EjtNumber},
        {.country = C::Panama,
         .lengths = {{1, 18}, {2, 37}, {3, 143}, {4, 9}}},
        {.country = C::Romania,
         .lengths = {{1, 20}, {2, 34}, {3, 163}, {4, 9}, {5, 18}, {6, 9}, {7, 45}, {14, 43}, {17, 40}, {18, 43}},
         .taxGroups = 5,
         .window = {.lineWidth = 32, .reportFiles = FmReportFiles::Authority, .readingKinds = true}},
        {.country = C::Serbia,
         .lengths = {{1, 18}, {2, 37}, {3, 143}, {4, 9}},
         .dailyLayout = FmDailyLayout::EjtNumber},
        {.country = C::Slovenia,
         .lengths = {{1, 18}, {2, 37}, {3, 143}, {4, 9}}},
        {.country = C::Sudan,
         .lengths = {{1, 18}, {2, 37}, {3, 143}, {4, 9}, {5, 16}, {17, 50}, {18, 78}},
         .extendedLayout = true,
         .dailyLayout = FmDailyLayout::Extended},
        {.country = C::Tanzania,
         .lengths = {{1, 23}, {2, 39}, {3, 133}, {4, 10}, {5, 22}, {6, 16}, {7, 67}, {8, 13}, {11, 11}, {13, 16},
                     {14, 59}, {15, 25}, {16, 39}, {17, 40}, {18, 82}, {19, 18}}},
        {.country = C::Poland,
         .taxGroups = 7,
         .noDateText = QStringLiteral("---"),
         .freeValueRate = true,
         .window = {.lineWidth = 42, .periodicReport = true, .reportFiles = FmReportFiles::Text}},
        {.country = C::BosniaSarajevo,
         .dailyLayout = FmDailyLayout::DateOnly},
        {.country = C::Turkmenistan,
         .extendedLayout = true,
         .dailyLayout = FmDailyLayout::Extended},
        {.country = C::Uzbekistan,
         .extendedLayout = true,
         .dailyLayout = FmDailyLayout::Extended},
        {.country = C::Tajikistan,
         .extendedLayout = true,
         .dailyLayout = FmDailyLayout::Extended},
    };
    // clang-format on
    return rows;
}

// Puts the country on each entry, so that the entries can still be told apart once
// baseRecordLengths joins the tables. A length has to fit into one byte; the longest at present is
// 164. A row without lengths gives an empty table.
QList<FmRecordLength> lengthsOf(const CountryRow &row)
{
    QList<FmRecordLength> table;
    for (const auto &[type, length] : row.lengths)
        table.append({row.country, type, quint8(length)});
    return table;
}

// The spec of a country code: its row, or the defaults.
FmCountrySpec specOf(int code)
{
    FmCountrySpec rules;
    // Bound before anything else, so that codes without a row and codes outside the table have the
    // base decoders too.
    CFmHelper::bindBaseDecoders(rules);
    // Set ahead of the range check, so a code outside the table also gets a date pattern, the one
    // of whatever country countryOfCode gives for it.
    rules.datePattern = QString::fromUtf16(countryProfile(countryOfCode(code)).datePattern);
    // The first code past the country table has no fiscal memory to walk.
    rules.walks = code != countryCount;
    // The code equal to countryCount passes this check and gets its country set, though its walks
    // flag is false. Negative codes and those further up return here with the defaults.
    if (code < 0 || code > countryCount)
        return rules;
    rules.country = countryOfCode(code);
    // The loop does not stop at a match, so each country may have one row only; a second one would
    // overwrite the first. A country not listed, such as Ethiopia or Costa Rica, leaves the loop
    // with the default facts and no record lengths.
    for (const CountryRow &row : countryRows()) {
        if (row.country != rules.country)
            continue;
        rules.recordLengths = lengthsOf(row);
        rules.taxGroups = row.taxGroups;
        // The spec holds a function here, not a number, so it is set only for a fixed size, 107
        // for Bulgaria and 72 for Georgia; for 0 the spec's own default stays. The size is
        // captured by value because cell ends with this statement.
        if (const int cell = row.cellBytes)
            rules.cellBytes = [cell](const CFmHelper &) { return cell; };
        rules.chain = row.chain;
        rules.noDateText = row.noDateText;
        rules.notUsedRate = row.notUsedRate;
        rules.freeValueRate = row.freeValueRate;
        rules.extendedLayout = row.extendedLayout;
        rules.dailyLayout = row.dailyLayout;
        rules.terminalFdrId = row.terminalFdrId;
        rules.window = row.window;
    }
    return rules;
}

// Every code of the country table and the one past it, built once.
const std::array<FmCountrySpec, countryCount + 1> &specs()
{
    // Built on the first call and constant afterwards, so the references fmCountrySpec gives out
    // stay valid until the program ends.
    static const std::array<FmCountrySpec, countryCount + 1> all = [] {
        std::array<FmCountrySpec, countryCount + 1> table;
        // The bound is inclusive, as the table has one place more than there are countries; the
        // last belongs to the code that is not walked.
        for (int code = 0; code <= countryCount; ++code)
            table[size_t(code)] = specOf(code);
        return table;
    }();
    return all;
}
}

// Gives a reference to a shared, constant spec. A parser that needs other rules copies it and
// changes the copy, as CFmHelperET::walkRules does.
const FmCountrySpec &fmCountrySpec(Country country)
{
    const int code = countryCode(country);
    if (code >= 0 && code <= countryCount)
        return specs()[size_t(code)];
    // Every code outside the table has the same defaults: one row serves them all.
    static const FmCountrySpec outside = specOf(code);
    // Built from the first outside code that is asked for and reused for all others, so specOf
    // must not begin to treat such codes differently.
    return outside;
}

const QList<FmRecordLength> &baseRecordLengths()
{
    // Joins the tables in the order of countryRows, which is the search order: Bosnia's four
    // entries come first, then Bulgaria's. Moving a row therefore changes which length is tried
    // first. Rows without lengths add nothing.
    static const QList<FmRecordLength> table = [] {
        QList<FmRecordLength> all;
        for (const CountryRow &row : countryRows())
            all.append(lengthsOf(row));
        return all;
    }();
    return table;
}

int fmTaxGroupCount(Country country, int deviceGroups)
{
    const int fixed = fmCountrySpec(country).taxGroups;
    // A fixed count wins over the device's and is not bounded here: Romania has 5 whatever the
    // device says. Otherwise the device's count is held between 4 and fmMaxTaxGroups, so a Kazakh
    // device that reports 2 groups gets 4.
    return fixed > 0 ? fixed : qBound(4, deviceGroups, fmMaxTaxGroups);
}

int fmReportLineWidth(const DeviceContext &device)
{
    const int narrowest = fmCountrySpec(device.country).window.lineWidth;
    // The country's width is the lower bound and a wider printer extends it: with 48 characters on
    // the model, Romania's 32 becomes 48 and Bulgaria's 52 stays. Without a model the country's
    // width is used alone.
    return device.model ? qMax(narrowest, device.model->limits.prnline) : narrowest;
}

bool fmOffersPaymentsData(const DeviceContext &device)
{
    // The country's rule and the device's abilities must both allow it: the device has to be
    // online, and NoFmPaymentsData takes the offer away even then. Bulgaria's is the row that sets
    // paymentsData.
    return fmCountrySpec(device.country).window.paymentsData && device.has(Capability::Online)
        && !device.has(Capability::NoFmPaymentsData);
}
