// The base rows of the countries: the record-length table of the base walk
// and the facts of the base decoders, one row a country.
#include "fiscalmemory/fmcountryspec.h"

#include "fiscalmemory/fmhelper.h"

#include "catalogue/countries.h"
#include "catalogue/countryprofile.h"
#include "catalogue/devicecontext.h"

#include <QMutex>

#include <map>
#include <memory>

namespace {
using C = Country;

struct LengthRows
{
    Country country;
    QList<QPair<int, int>> rows; // type, length
};

// Countries in the base walk's search order; types ascending within each.
const QList<LengthRows> &baseLengthRows()
{
    static const QList<LengthRows> rows = {
        {C::Bosnia, {{1, 18}, {2, 37}, {3, 143}, {4, 9}}},
        {C::Bulgaria, {{1, 24},  {2, 24},  {3, 58},  {4, 9},    {5, 24},  {6, 16},  {7, 16},  {8, 16},
                       {9, 16},  {10, 16}, {11, 16}, {12, 16},  {13, 16}, {14, 40}, {15, 16}, {16, 16},
                       {17, 37}, {18, 58}, {19, 16}, {20, 164}, {21, 9},  {22, 12}}},
        {C::Ecuador, {{1, 18}, {2, 37}, {3, 143}, {4, 9}}},
        {C::Georgia, {{1, 18}, {2, 24}, {3, 43}, {4, 9}}},
        {C::India, {{1, 18}, {2, 37}, {3, 143}, {4, 9}}},
        {C::Kazakhstan, {{1, 24}, {2, 56}, {3, 65}, {4, 13}, {5, 22}, {6, 16}, {17, 44}}},
        {C::Kenya, {{1, 28}, {2, 20}, {3, 46}, {4, 9}, {5, 24}, {6, 9}, {7, 49}, {17, 40}}},
        {C::Kyrgyzstan, {{1, 18}, {2, 37}, {3, 143}, {4, 9}}},
        {C::Macedonia, {{1, 30}, {2, 37}, {3, 143}, {4, 9}, {5, 16}, {16, 36}, {17, 50}, {18, 78}}},
        {C::Moldova, {{1, 20}, {2, 62}, {3, 109}, {4, 9}, {5, 30}, {6, 9}, {7, 41}, {16, 7}, {17, 40}}},
        {C::Montenegro, {{1, 18}, {2, 22}, {3, 117}, {4, 10}}},
        {C::Panama, {{1, 18}, {2, 37}, {3, 143}, {4, 9}}},
        {C::Romania, {{1, 20}, {2, 34}, {3, 163}, {4, 9}, {5, 18}, {6, 9}, {7, 45}, {14, 43}, {17, 40}, {18, 43}}},
        {C::Serbia, {{1, 18}, {2, 37}, {3, 143}, {4, 9}}},
        {C::Slovenia, {{1, 18}, {2, 37}, {3, 143}, {4, 9}}},
        {C::Sudan, {{1, 18}, {2, 37}, {3, 143}, {4, 9}, {5, 16}, {17, 50}, {18, 78}}},
        {C::Tanzania,
         {{1, 23},
          {2, 39},
          {3, 133},
          {4, 10},
          {5, 22},
          {6, 16},
          {7, 67},
          {8, 13},
          {11, 11},
          {13, 16},
          {14, 59},
          {15, 25},
          {16, 39},
          {17, 40},
          {18, 82},
          {19, 18}}},
    };
    return rows;
}

QList<FmRecordLength> lengthsOf(const LengthRows &c)
{
    QList<FmRecordLength> table;
    for (const auto &row : c.rows)
        table.append({countryCode(c.country), row.first, quint8(row.second)});
    return table;
}

FmCountrySpec baseRow(Country country)
{
    FmCountrySpec rules;
    rules.country = country;
    CFmHelper::bindBaseDecoders(rules);
    rules.datePattern = QString::fromUtf16(countryProfile(countryCode(country)).datePattern);
    for (const LengthRows &c : baseLengthRows())
        if (c.country == country)
            rules.recordLengths = lengthsOf(c);

    // The first code past the country table has no fiscal memory to walk.
    if (countryCode(country) == countryCount)
        rules.walks = false;
    switch (country) {
    case C::Poland:
        rules.taxGroups = 7;
        rules.noDateText = QStringLiteral("---");
        rules.freeValueRate = true;
        rules.window.lineWidth = 42;
        rules.window.periodicReport = true;
        rules.window.reportFiles = FmReportFiles::Text;
        break;
    case C::Romania:
        rules.taxGroups = 5;
        rules.window.lineWidth = 32;
        rules.window.reportFiles = FmReportFiles::Authority;
        rules.window.readingKinds = true;
        break;
    case C::Bulgaria:
        rules.taxGroups = 8;
        rules.cellBytes = [](const CFmHelper &) { return 107; };
        rules.notUsedRate = QStringLiteral("FF9C");
        rules.window.lineWidth = 52;
        rules.window.reportFiles = FmReportFiles::Text;
        rules.window.paymentsData = true;
        break;
    case C::Macedonia:
        rules.window.lineWidth = 64;
        rules.window.fitColumns = true;
        break;
    case C::Georgia:
        rules.cellBytes = [](const CFmHelper &) { return 72; };
        rules.dailyLayout = FmDailyLayout::BonNumber;
        rules.terminalFdrId = true;
        break;
    case C::Kazakhstan: rules.chain = FmChain::Crc32; break;
    case C::Moldova: rules.taxGroups = 11; break;
    case C::Bosnia:
    case C::BosniaSarajevo: rules.dailyLayout = FmDailyLayout::DateOnly; break;
    default: break;
    }
    switch (country) {
    case C::Serbia: rules.dailyLayout = FmDailyLayout::EjtNumber; break;
    case C::Montenegro: rules.dailyLayout = FmDailyLayout::EjtNumber; break;
    case C::Turkmenistan:
    case C::Sudan:
    case C::Kyrgyzstan:
    case C::Uzbekistan:
    case C::Tajikistan:
        rules.extendedLayout = true;
        rules.dailyLayout = FmDailyLayout::Extended;
        break;
    default: break;
    }
    return rules;
}
}

const FmCountrySpec &fmCountrySpec(int country)
{
    // Built on first use and never changed, so a row outlives every parser
    // that points at it.
    static QMutex guard;
    static std::map<int, std::unique_ptr<const FmCountrySpec>> rows;
    const QMutexLocker lock(&guard);
    std::unique_ptr<const FmCountrySpec> &row = rows[country];
    if (!row)
        row = std::make_unique<const FmCountrySpec>(baseRow(Country(country)));
    return *row;
}

const QList<FmRecordLength> &baseRecordLengths()
{
    static const QList<FmRecordLength> table = [] {
        QList<FmRecordLength> all;
        for (const LengthRows &c : baseLengthRows())
            all.append(lengthsOf(c));
        return all;
    }();
    return table;
}

int fmReportLineWidth(const DeviceContext &device)
{
    const int narrowest = fmCountrySpec(device.country).window.lineWidth;
    return device.model ? qMax(narrowest, device.model->limits.prnline) : narrowest;
}

bool fmOffersPaymentsData(const DeviceContext &device)
{
    return fmCountrySpec(device.country).window.paymentsData && device.hasDevice() && device.isVariant(1)
        && device.modelType() != 4 && device.modelType() != 7;
}
