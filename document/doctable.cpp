#include "document/doctable.h"

#include "catalogue/countryprofile.h"
#include "catalogue/countryrules.h"
#include "catalogue/ecrfirmpars.h"

#include <algorithm>

namespace doc {

namespace {
const TableShape shapes[DocTableCount] = {
    {DocTable::Params, 6, 5, "System Params", "sysparams"},
    {DocTable::Depts, 18, 17, "Departments", "depts"},
    {DocTable::Articles, 25, 24, "PLU Codes", "articles"},
    {DocTable::Opers, 14, 13, "Operators", "opers"},
    {DocTable::Lines, 3, 2, "Logo Lines", "logoLines"},
    {DocTable::Taxes, 3, 2, "Tax Groups", "taxes"},
    {DocTable::Payments, 5, 4, "Payments", "payments"},
    {DocTable::Packings, 7, 6, "Packings", "packings"},
    {DocTable::BuyersTins, 9, 8, "Clients", "buyerstin"},
    {DocTable::Texts, 3, 2, "Comment Lines", "comment_lines"},
    {DocTable::Measures, 4, 3, "Measuring Units", "measuring_units"},
    {DocTable::AdditionalTaxes, 3, 2, "Additional Taxes", "additional_taxes"},
    {DocTable::Currencies, 9, 8, "Currencies", "currencies"},
    {DocTable::Routes, 24, 23, "Routes", "ticket_routes"},
    {DocTable::Stations, 4, 3, "Stations", "ticket_stations"},
    {DocTable::Discounts, 4, 3, "Discounts", "ticket_discounts"},
    {DocTable::RoutePrices, 5, 4, "Route Prices", "ticket_route_prices"},
    {DocTable::ParkingInfo, 6, 5, "Parking Info", "parking_info"},
    {DocTable::GprsParameters, 4, 3, "Communication Parameters", "gprsparameters"},
};

bool inList(int v, std::initializer_list<int> l) { return std::find(l.begin(), l.end(), v) != l.end(); }

struct StateList {
    QVector<CellState> v;
    StateList& ro(int col, int kind = 0) { v.push_back({col, kind, false}); return *this; }
    StateList& ed(int col) { v.push_back({col, 0, true}); return *this; }
    StateList& set(int col, bool editable, int kind = 0) { v.push_back({col, kind, editable}); return *this; }
    StateList& roRange(int from, int to, int kind = 0) { for (int c = from; c <= to; ++c) ro(c, kind); return *this; }
    StateList& edRange(int from, int to) { for (int c = from; c <= to; ++c) ed(c); return *this; }
};
} // namespace

const TableShape& tableShape(DocTable t) { return shapes[tableIndex(t)]; }

int deviceKeyColumn(DocTable t)
{
    switch (t) {
    case DocTable::Articles: return 23;
    case DocTable::BuyersTins: return 7;
    case DocTable::Currencies: return 7;
    case DocTable::Stations: return 2;
    default: return -1;
    }
}

DocRow emptyRow(DocTable t)
{
    DocRow r;
    r.reserve(tableShape(t).columns);
    for (int i = 0; i < tableShape(t).columns; ++i)
        r.append(QString());
    return r;
}

QVector<CellState> newRowCellStates(DocTable t, int r, const DeviceContext& c)
{
    const int C = c.country;
    const bool D = c.hasDevice();
    StateList s;
    switch (t) {
    case DocTable::Params:
        s.ro(0).ro(1, 1).ro(2, 1).ro(4, 1).ro(5);
        break;
    case DocTable::Depts: {
        const bool beyondDepts = (C == 45 || C == 10) && D && r >= c.model->limits.deptscnt;
        const bool fixedPrice = inList(C, {4, 14, 33, 41}) || (C == 20 && c.firm == 1);
        s.set(1, !(C == 4 || beyondDepts));
        s.set(2, !fixedPrice).set(4, !fixedPrice);
        s.ro(0);
        s.set(3, !(inList(C, {4, 38, 39}) || beyondDepts));
        s.roRange(5, 10);
        s.set(11, c.isVariant(9));
        s.ro(12);
        s.set(13, C == 3).set(14, C == 3);
        s.ed(15).ed(16).ro(17);
        break;
    }
    case DocTable::Articles:
        s.set(5, pluHasTaxColumn(C)).ed(10);
        s.set(11, C == 11 || (C == 9 && (c.isVariant(8) || c.isVariant(9))));
        s.ro(13).ro(14).set(15, C == 3).roRange(16, 20).ro(23).ro(24);
        break;
    case DocTable::Opers:
        s.ro(0).roRange(5, 9).set(10, C == 6).ro(13);
        break;
    case DocTable::Lines:
        s.ro(0).ro(2);
        break;
    case DocTable::Taxes:
        s.ro(0).ro(2);
        if (r == 0 && D && c.model->limits.firsttaxedit != 0)
            s.ro(1);
        break;
    case DocTable::Payments: {
        s.ro(0).ro(4);
        if (!paymentsHaveRate(C))
            s.ro(2);
        const int firstEditable = firstEditablePaymentRow(C);
        const bool euroLast = r >= firstEditable && D && C == 6 && r + 1 == c.model->limits.paymscnt
                              && c.traits.euroFirmware;
        if (r < firstEditable || euroLast)
            s.ro(1).ro(3).ro(2);
        break;
    }
    case DocTable::Packings:
        s.ro(0).ed(1).roRange(2, 6);
        break;
    case DocTable::BuyersTins:
        s.ed(0).ed(1).ro(7).ro(8);
        break;
    case DocTable::Texts:
        s.ro(0);
        if (r == 0 && C == 6)
            s.ro(1, 1);
        else
            s.ed(1);
        s.ro(2);
        break;
    case DocTable::Measures:
        s.ro(0).ed(1).ed(2).ro(3);
        break;
    case DocTable::AdditionalTaxes:
        s.ro(0).ed(1).ro(2);
        break;
    case DocTable::Currencies:
        s.edRange(1, 6).ro(7).ro(8);
        break;
    case DocTable::Routes:
        s.ed(0).edRange(2, 21).ro(22).ro(23);
        break;
    case DocTable::Stations:
        s.ed(0).ed(1).ro(2).ro(3);
        break;
    case DocTable::Discounts:
        s.ro(0).ed(1).ed(2).ro(3);
        break;
    case DocTable::RoutePrices:
        s.roRange(0, 2).ed(3).ro(4);
        break;
    case DocTable::ParkingInfo:
        s.ro(0).edRange(1, 4).ro(5);
        break;
    case DocTable::GprsParameters:
        s.ro(0).ro(1).ed(2).ro(3);
        break;
    }
    return s.v;
}

QString normaliseDecimalComma(const QString& text, int country)
{
    if (!countryProfile(country).decimalComma)
        return text;
    QString t = text;
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    return t;
}

bool newRowAllowed(DocTable t, const DeviceContext& c)
{
    if (t == DocTable::Discounts || t == DocTable::ParkingInfo)
        return false;
    if (t == DocTable::Currencies && c.isVariant(9))
        return false;
    return true;
}

void sortBarcodeEntries(BarcodeEntry* entries, int first, int last)
{
    // An iterative sort: a recursive quicksort overflows the stack on large
    // tables of sorted or equal barcodes.
    if (!entries || first >= last)
        return;
    std::sort(entries + first, entries + last + 1, [](const BarcodeEntry& a, const BarcodeEntry& b) {
        return QString::compare(a.barcode, b.barcode, Qt::CaseSensitive) < 0;
    });
}

} // namespace doc
