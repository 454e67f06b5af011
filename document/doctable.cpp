#include "document/doctable.h"

#include "document/doccolumns.h"

#include "catalogue/countryprofile.h"
#include "catalogue/countryrules.h"
#include "catalogue/ecrfirmpars.h"

#include <QtGlobal>

#include <algorithm>

namespace doc {

namespace {
bool packingsOnDevice(const DeviceContext &c)
{
    return c.profile().packings;
}
// Communication parameters travel in the all-table commands only for devices that have them.
bool commParams(const DeviceContext &c)
{
    return c.hasDevice() && c.has(ModelTrait::CommModem);
}
bool deptsProgrammedAll(const DeviceContext &c)
{
    return !c.has(NoDeptsTab);
}
bool paymentsProgrammedAll(const DeviceContext &c)
{
    return !c.has(NoPaymentsProgramAll);
}
bool always(const DeviceContext &)
{
    return true;
}
bool currenciesDeleted(const DeviceContext &c)
{
    return !c.has(ModelTrait::RomanianOnline);
}

// Read All runs the routes before the stations, Program All the stations first;
// Program All pauses after each of its first seven tables.
const TableSpec specs[DocTableCount] = {
    // table, title, document table, device key, summary word, program
    // label, Read All, Program All, pause, on the device, in Read All, in
    // Program All, deletes rows, delete key
    {DocTable::Params, "System Params", "sysparams", -1, QT_TRANSLATE_NOOP("MainWindow", "parameters"),
     QT_TRANSLATE_NOOP("MainWindow", "Programming System Parameters"), 0, 0, true, nullptr, nullptr, nullptr, nullptr,
     -1},
    {DocTable::Depts, "Departments", "depts", -1, QT_TRANSLATE_NOOP("MainWindow", "departments"),
     QT_TRANSLATE_NOOP("MainWindow", "Programming Departments"), 1, 1, true, nullptr, nullptr, deptsProgrammedAll,
     nullptr, -1},
    {DocTable::Articles, "PLU Codes", "articles", ArticleCol::DeviceKey, QT_TRANSLATE_NOOP("MainWindow", "PLU codes"),
     QT_TRANSLATE_NOOP("MainWindow", "Programming PLU Codes"), 2, 2, true, nullptr, nullptr, nullptr, always,
     ArticleCol::DeviceKey},
    {DocTable::Opers, "Operators", "opers", -1, QT_TRANSLATE_NOOP("MainWindow", "operators"),
     QT_TRANSLATE_NOOP("MainWindow", "Programming Operators"), 3, 3, true, nullptr, nullptr, nullptr, nullptr, -1},
    {DocTable::Lines, "Logo Lines", "logoLines", -1, QT_TRANSLATE_NOOP("MainWindow", "logo lines"),
     QT_TRANSLATE_NOOP("MainWindow", "Programming Lines"), 4, 4, true, nullptr, nullptr, nullptr, nullptr, -1},
    {DocTable::Taxes, "Tax Groups", "taxes", -1, QT_TRANSLATE_NOOP("MainWindow", "taxes"),
     QT_TRANSLATE_NOOP("MainWindow", "Programming Tax Groups"), 5, 5, true, nullptr, nullptr, nullptr, nullptr, -1},
    {DocTable::Payments, "Payments", "payments", -1, QT_TRANSLATE_NOOP("MainWindow", "payments"),
     QT_TRANSLATE_NOOP("MainWindow", "Programming Payments"), 6, 6, true, nullptr, nullptr, paymentsProgrammedAll,
     nullptr, -1},
    {DocTable::Packings, "Packings", "packings", -1, QT_TRANSLATE_NOOP("MainWindow", "packings"),
     QT_TRANSLATE_NOOP("MainWindow", "Programming Packings"), 7, 7, false, packingsOnDevice, nullptr, nullptr, nullptr,
     -1},
    {DocTable::BuyersTins, "Clients", "buyerstin", BuyerCol::DeviceKey, QT_TRANSLATE_NOOP("MainWindow", "buyer's data"),
     QT_TRANSLATE_NOOP("MainWindow", "Programming Buyer's Data"), 8, 8, false, nullptr, nullptr, nullptr, always,
     BuyerCol::DeviceKey},
    {DocTable::Texts, "Comment Lines", "comment_lines", -1, QT_TRANSLATE_NOOP("MainWindow", "Comment Lines"), nullptr,
     9, 9, false, nullptr, nullptr, nullptr, nullptr, -1},
    {DocTable::Measures, "Measuring Units", "measuring_units", -1, QT_TRANSLATE_NOOP("MainWindow", "Measuring Units"),
     nullptr, 10, 10, false, nullptr, nullptr, nullptr, nullptr, -1},
    {DocTable::AdditionalTaxes, "Additional Taxes", "additional_taxes", -1,
     QT_TRANSLATE_NOOP("MainWindow", "Additional Taxes"), nullptr, 11, 11, false, nullptr, nullptr, nullptr, nullptr,
     -1},
    {DocTable::Currencies, "Currencies", "currencies", CurrencyCol::DeviceKey,
     QT_TRANSLATE_NOOP("MainWindow", "Currencies"), QT_TRANSLATE_NOOP("MainWindow", "Programming Currencies"), 12, 12,
     false, nullptr, nullptr, nullptr, currenciesDeleted, CurrencyCol::DeviceKey},
    {DocTable::Routes, "Routes", "ticket_routes", -1, QT_TRANSLATE_NOOP("MainWindow", "Routes"), nullptr, 13, 14, false,
     nullptr, nullptr, nullptr, always, RouteCol::DeviceKey},
    {DocTable::Stations, "Stations", "ticket_stations", StationCol::DeviceKey,
     QT_TRANSLATE_NOOP("MainWindow", "Stations"), nullptr, 14, 13, false, nullptr, nullptr, nullptr, always,
     StationCol::DeviceKey},
    {DocTable::Discounts, "Discounts", "ticket_discounts", -1, QT_TRANSLATE_NOOP("MainWindow", "Discounts"), nullptr,
     15, 15, false, nullptr, nullptr, nullptr, nullptr, -1},
    {DocTable::RoutePrices, "Route Prices", "ticket_route_prices", -1, QT_TRANSLATE_NOOP("MainWindow", "Route Prices"),
     nullptr, 16, 16, false, nullptr, nullptr, nullptr, nullptr, -1},
    {DocTable::ParkingInfo, "Parking Info", "parking_info", -1, QT_TRANSLATE_NOOP("MainWindow", "Parking Info"),
     nullptr, 17, 17, false, nullptr, nullptr, nullptr, nullptr, -1},
    {DocTable::GprsParameters, "Communication Parameters", "gprsparameters", -1,
     QT_TRANSLATE_NOOP("MainWindow", "Communication Parameters"), nullptr, 18, 18, false, nullptr, commParams,
     commParams, nullptr, -1},
};

TableOrder orderBy(int TableSpec::*place)
{
    TableOrder order{};
    for (const TableSpec &s : specs)
        order[size_t(s.*place)] = s.table;
    return order;
}

struct StateList
{
    QVector<CellState> v;
    StateList &ro(int col, int kind = 0)
    {
        v.push_back({col, kind, false});
        return *this;
    }
    StateList &ed(int col)
    {
        v.push_back({col, 0, true});
        return *this;
    }
    StateList &set(int col, bool editable, int kind = 0)
    {
        v.push_back({col, kind, editable});
        return *this;
    }
    StateList &roRange(int from, int to, int kind = 0)
    {
        for (int c = from; c <= to; ++c)
            ro(c, kind);
        return *this;
    }
    StateList &edRange(int from, int to)
    {
        for (int c = from; c <= to; ++c)
            ed(c);
        return *this;
    }
};
} // namespace

const TableSpec &tableSpec(DocTable t)
{
    static const std::array<TableSpec, DocTableCount> all = [] {
        std::array<TableSpec, DocTableCount> a{};
        for (int i = 0; i < DocTableCount; ++i) {
            a[size_t(i)] = specs[i];
            a[size_t(i)].columns = columnList(tableAt(i)).count;
            a[size_t(i)].resultColumn = a[size_t(i)].columns - 1;
        }
        return a;
    }();
    return all[size_t(tableIndex(t))];
}

const TableOrder &readAllOrder()
{
    static const TableOrder order = orderBy(&TableSpec::readAllPlace);
    return order;
}

const TableOrder &programAllOrder()
{
    static const TableOrder order = orderBy(&TableSpec::programAllPlace);
    return order;
}

DocRow emptyRow(DocTable t)
{
    DocRow r;
    r.reserve(tableShape(t).columns);
    for (int i = 0; i < tableShape(t).columns; ++i)
        r.append(QString());
    return r;
}

QVector<CellState> newRowCellStates(DocTable t, int r, const DeviceContext &c)
{
    const CountryProfile &p = c.profile();
    const bool D = c.hasDevice();
    const bool kenya = c.isCountry(Country::Kenya);
    const bool bulgaria = c.isCountry(Country::Bulgaria);
    StateList s;
    switch (t) {
    case DocTable::Params: s.ro(0).ro(1, 1).ro(2, 1).ro(4, 1).ro(5); break;
    case DocTable::Depts: {
        const bool beyondDepts = p.has(DeptsBeyondCount) && D && r >= c.model->limits.deptscnt;
        const bool fixedPrice = p.has(FixedDeptPrice) || (c.isCountry(Country::Ethiopia) && c.isFirm(Firm::Qel));
        s.set(1, !(c.isCountry(Country::Poland) || beyondDepts));
        s.set(2, !fixedPrice).set(4, !fixedPrice);
        s.ro(0);
        s.set(3, !(p.has(FixedDeptTax) || beyondDepts));
        s.roRange(5, 10);
        s.set(11, c.has(ModelTrait::RomanianOnline));
        s.ro(12);
        s.set(13, kenya).set(14, kenya);
        s.ed(15).ed(16).ro(17);
        break;
    }
    case DocTable::Articles:
        s.set(5, p.articlesHaveTax).ed(10);
        s.set(
            11,
            c.isCountry(Country::Kazakhstan)
                || (c.isCountry(Country::Romania) && (c.has(ModelTrait::OrbixL) || c.has(ModelTrait::RomanianOnline))));
        s.ro(13).ro(14).set(15, kenya).roRange(16, 20).ro(23).ro(24);
        break;
    case DocTable::Opers: s.ro(0).roRange(5, 9).set(10, bulgaria).ro(13); break;
    case DocTable::Lines: s.ro(0).ro(2); break;
    case DocTable::Taxes:
        s.ro(0).ro(2);
        if (r == 0 && D && c.model->limits.firsttaxedit != 0)
            s.ro(1);
        break;
    case DocTable::Payments: {
        s.ro(0).ro(4);
        if (!p.paymentsHaveRate)
            s.ro(2);
        const int firstEditable = p.firstEditablePaymentRow;
        const bool euroLast =
            r >= firstEditable && D && bulgaria && r + 1 == c.model->limits.paymscnt && c.has(ModelTrait::EuroFirmware);
        if (r < firstEditable || euroLast)
            s.ro(1).ro(3).ro(2);
        break;
    }
    case DocTable::Packings: s.ro(0).ed(1).roRange(2, 6); break;
    case DocTable::BuyersTins: s.ed(0).ed(1).ro(7).ro(8); break;
    case DocTable::Texts:
        s.ro(0);
        if (r == 0 && bulgaria)
            s.ro(1, 1);
        else
            s.ed(1);
        s.ro(2);
        break;
    case DocTable::Measures: s.ro(0).ed(1).ed(2).ro(3); break;
    case DocTable::AdditionalTaxes: s.ro(0).ed(1).ro(2); break;
    case DocTable::Currencies: s.edRange(1, 6).ro(7).ro(8); break;
    case DocTable::Routes: s.ed(0).edRange(2, 21).ro(22).ro(23); break;
    case DocTable::Stations: s.ed(0).ed(1).ro(2).ro(3); break;
    case DocTable::Discounts: s.ro(0).ed(1).ed(2).ro(3); break;
    case DocTable::RoutePrices: s.roRange(0, 2).ed(3).ro(4); break;
    case DocTable::ParkingInfo: s.ro(0).edRange(1, 4).ro(5); break;
    case DocTable::GprsParameters: s.ro(0).ro(1).ed(2).ro(3); break;
    }
    return s.v;
}

QString normaliseDecimalComma(const QString &text, int country)
{
    if (!countryProfile(country).decimalComma)
        return text;
    QString t = text;
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    return t;
}

bool newRowAllowed(DocTable t, const DeviceContext &c)
{
    if (t == DocTable::Discounts || t == DocTable::ParkingInfo)
        return false;
    if (t == DocTable::Currencies && c.has(ModelTrait::RomanianOnline))
        return false;
    return true;
}

void sortBarcodeEntries(BarcodeEntry *entries, int first, int last)
{
    // An iterative sort: a recursive quicksort overflows the stack on large
    // tables of sorted or equal barcodes.
    if (!entries || first >= last)
        return;
    std::sort(entries + first, entries + last + 1, [](const BarcodeEntry &a, const BarcodeEntry &b) {
        return QString::compare(a.barcode, b.barcode, Qt::CaseSensitive) < 0;
    });
}

} // namespace doc
