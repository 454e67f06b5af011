/*
 * Holds the fixed facts of the document's tables and the rules derived from them. The specs array
 * has one entry per DocTable in enum order; tableSpec completes it once with the column counts,
 * and the two run orders are sorted out of its place numbers. The look of a new row is built in
 * layers by RowLooks: column list, then layout, then the rules of newRowCellStates for the row's
 * position, with the later layer winning. Country and model differences come in through the
 * DeviceContext. The rest are small helpers for decimal commas, the New Row command and sorting
 * barcodes.
 */
#include "document/doctable.h"

#include "document/doccolumns.h"
#include "document/tablelayouts.h"

#include "catalogue/countryprofile.h"
#include "catalogue/countryrules.h"
#include "catalogue/ecrfirmpars.h"

#include <QtGlobal>

#include <algorithm>

namespace doc {

namespace {
// Fills onDevice for the packings. The other tables have null there, which stands for every device
// whose tab is shown.
bool packingsOnDevice(const DeviceContext &c)
{
    return c.profile().packings;
}
// Communication parameters travel in the all-table commands only for devices that have them.
bool commParams(const DeviceContext &c)
{
    return c.has(Capability::CommModem);
}
// Used for Program All only: where the country has no departments tab the table is skipped there,
// while its Read All entry stays null and so sets no condition.
bool deptsProgrammedAll(const DeviceContext &c)
{
    return !c.has(CountryFact::NoDeptsTab);
}
// Keeps payments out of Program All for countries with this fact; Read All is not affected.
bool paymentsProgrammedAll(const DeviceContext &c)
{
    return !c.has(CountryFact::NoPaymentsProgramAll);
}
// Used in deletesRows, for which TableSpec gives null no meaning of "always", unlike the
// conditions before it.
bool always(const DeviceContext &)
{
    return true;
}
// With a single fixed currency there is nothing to delete; newRowAllowed refuses new rows on the
// same flag, so the two must stay in step.
bool currenciesDeleted(const DeviceContext &c)
{
    return !currencyLayout(c).oneCurrency;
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
    {DocTable::Lines, "Logo Lines", "logoLines", -1, QT_TRANSLATE_NOOP("MainWindow", "Logo Lines"),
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

// Inverts the place numbers: order[place] = table. The places must be a permutation of 0 to 18. If
// two tables shared a place, the later would overwrite the earlier and the slot left free would
// read as Params, the enum's zero. Example: Routes has 13 and 14, Stations 14 and 13, so the two
// swap between Read All and Program All.
TableOrder orderBy(int TableSpec::*place)
{
    TableOrder order{};
    for (const TableSpec &s : specs)
        order[size_t(s.*place)] = s.table;
    return order;
}

// How each cell of a new row looks: its column list, the layout, then the
// rules of the row's place.
class RowLooks
{
public:
    RowLooks(DocTable t, const DeviceContext &c)
    {
        // First layer: the default look of each column, stored under the column's id, which must
        // therefore lie below columns.count.
        const ColumnList &columns = columnList(t);
        m_looks.resize(columns.count);
        for (const DocColumn &column : columns)
            m_looks[column.id] = column.look;
        // Second layer: the layout for this device overrides the defaults. It goes through set(),
        // so a column outside the table is ignored.
        for (const LookAt &at : tableLayout(t, c).looks)
            set(at.column, at.look);
    }
    // Also called by newRowCellStates for the last layer; a later call for the same column
    // replaces the earlier look.
    void set(int column, CellLook look)
    {
        if (column >= 0 && column < m_looks.size())
            m_looks[column] = look;
    }
    // Lists the columns in ascending order and leaves out untouched ones, which keep an item's
    // defaults. The kind of an editable cell is a mere filler: the table model looks at the
    // editable flag first.
    QVector<CellState> states() const
    {
        QVector<CellState> v;
        for (int c = 0; c < m_looks.size(); ++c) {
            switch (m_looks.at(c)) {
            case CellLook::Untouched: break;
            case CellLook::Editable: v.push_back({c, 0, true}); break;
            case CellLook::Key: v.push_back({c, 0, false}); break;
            case CellLook::Fixed: v.push_back({c, 1, false}); break;
            }
        }
        return v;
    }

private:
    QVector<CellLook> m_looks;
};
} // namespace

const TableSpec &tableSpec(DocTable t)
{
    // Built on the first call and shared from then on. It relies on entry i of specs describing
    // tableAt(i): an entry out of order would get the column count of another table.
    static const std::array<TableSpec, DocTableCount> all = [] {
        std::array<TableSpec, DocTableCount> a{};
        for (int i = 0; i < DocTableCount; ++i) {
            a[size_t(i)] = specs[i];
            a[size_t(i)].columns = columnList(tableAt(i)).count;
            // The result column is the last one: a table of 10 columns shows its results in column
            // 9.
            a[size_t(i)].resultColumn = a[size_t(i)].columns - 1;
        }
        return a;
    }();
    return all[size_t(tableIndex(t))];
}

const TableOrder &readAllOrder()
{
    // Worked out once; callers may keep the reference, since the array lives until the program
    // ends.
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
    // The width includes the result column, so the row meets the DocRow rule of one text per
    // column.
    DocRow r;
    r.reserve(tableShape(t).columns);
    for (int i = 0; i < tableShape(t).columns; ++i)
        r.append(QString());
    return r;
}

// Applies the rules that depend on the row number r, counted from 0. D guards c.model: the limits
// are read only after it has been tested.
QVector<CellState> newRowCellStates(DocTable t, int r, const DeviceContext &c)
{
    const CountryProfile &p = c.profile();
    const bool D = c.hasDevice();
    RowLooks looks(t, c);
    switch (t) {
    // With deptscnt 20, rows 0 to 19 keep their layout and row 20 is the first to have name and
    // tax group locked.
    case DocTable::Depts:
        // The departments beyond the device's count keep their name and tax group.
        if (p.has(CountryFact::DeptsBeyondCount) && D && r >= c.model->limits.deptscnt) {
            looks.set(DeptCol::Name, CellLook::Key);
            looks.set(DeptCol::Tax, CellLook::Key);
        }
        break;
    case DocTable::Taxes:
        // Despite its name, a firsttaxedit other than 0 makes the first tax rate read-only.
        if (r == 0 && D && c.model->limits.firsttaxedit != 0)
            looks.set(TaxCol::Value, CellLook::Key);
        break;
    case DocTable::Payments: {
        if (!p.paymentsHaveRate)
            looks.set(PaymentCol::Value, CellLook::Key);
        const int firstEditable = p.firstEditablePaymentRow;
        // The row number is zero-based, the count is not. With paymscnt 6, firstEditablePaymentRow
        // 2 and fixedLastRow set, rows 0, 1 and 5 are locked and rows 2 to 4 stay as laid out.
        const bool fixedLast =
            r >= firstEditable && D && r + 1 == c.model->limits.paymscnt && paymentLayout(c).fixedLastRow;
        if (r < firstEditable || fixedLast)
            for (int column : {PaymentCol::Name, PaymentCol::Value, PaymentCol::Rounding})
                looks.set(column, CellLook::Key);
        break;
    }
    case DocTable::Texts:
        // Fixed gives kind 1 instead of the key's kind 0: also read-only, but in another colour.
        if (r == 0 && textLayout(c).fixedFirstRow)
            looks.set(TextCol::Text, CellLook::Fixed);
        break;
    default: break;
    }
    return looks.states();
}

// Replaces the commas throughout the text, so "12,50" becomes "12.50". The caller's text is not
// changed.
QString normaliseDecimalComma(const QString &text, Country country)
{
    if (!countryProfile(country).decimalComma)
        return text;
    QString t = text;
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    return t;
}

bool newRowAllowed(DocTable t, const DeviceContext &c)
{
    // These two tables refuse new rows on any device; the currencies depend on the layout.
    if (t == DocTable::Discounts || t == DocTable::ParkingInfo)
        return false;
    if (t == DocTable::Currencies && currencyLayout(c).oneCurrency)
        return false;
    return true;
}

void sortBarcodeEntries(BarcodeEntry *entries, int first, int last)
{
    // An iterative sort: a recursive quicksort overflows the stack on large
    // tables of sorted or equal barcodes.
    if (!entries || first >= last)
        return;
    // last is inclusive, hence the + 1: first 0 and last 4 sort five entries. An empty table
    // passed as 0 and -1 has already returned.
    std::sort(entries + first, entries + last + 1, [](const BarcodeEntry &a, const BarcodeEntry &b) {
        // Compares as text, so "10" comes before "9". That is enough to bring equal barcodes next
        // to each other; the order among equals is not defined.
        return QString::compare(a.barcode, b.barcode, Qt::CaseSensitive) < 0;
    });
}

} // namespace doc
