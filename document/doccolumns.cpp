#include "document/doccolumns.h"

#include <QCoreApplication>
#include <QStringList>

#include <iterator>

namespace doc {

namespace {

using K = EditorKind;

// The key column is the first SQL column of every table; the columns below
// name the SQL columns after it (or, with `after`, where they stand instead).

constexpr DocColumn params[] = {
    column(ParamCol::Number, QT_TRANSLATE_NOOP("MainWindow", "Num")),
    column(ParamCol::Name, QT_TRANSLATE_NOOP("MainWindow", "Name")).stored("name1"),
    column(ParamCol::AlternativeName,
           caption(QT_TRANSLATE_NOOP("MainWindow", "Alternative"), " ", QT_TRANSLATE_NOOP("MainWindow", "Name")))
        .stored("name2"),
    column(ParamCol::Value, QT_TRANSLATE_NOOP("MainWindow", "Value")).stored("value"),
    column(ParamCol::Info, QT_TRANSLATE_NOOP("MainWindow", "Info")),
    column(ParamCol::Status, QT_TRANSLATE_NOOP("MainWindow", "Status")),
};

constexpr DocColumn depts[] = {
    column(DeptCol::Number, QT_TRANSLATE_NOOP("MainWindow", "Num")),
    column(DeptCol::Name, QT_TRANSLATE_NOOP("MainWindow", "Name")).stored("name", "\t"),
    column(DeptCol::Price, QT_TRANSLATE_NOOP("MainWindow", "Price")).stored("price", "\t").decimals(3),
    column(DeptCol::Tax, QT_TRANSLATE_NOOP("MainWindow", "Tax")).stored("tax", "\t"),
    column(DeptCol::Digits, QT_TRANSLATE_NOOP("MainWindow", "Digits")).stored("digits", "\t").edit(K::Int),
    column(DeptCol::SellQty, QT_TRANSLATE_NOOP("MainWindow", "Sell Qty")).stored("stqty", "\t"),
    column(DeptCol::SellSum, QT_TRANSLATE_NOOP("MainWindow", "Sell Sum")).stored("selsum", "\t"),
    column(DeptCol::PeriodQty, QT_TRANSLATE_NOOP("MainWindow", "Per. Qty")).stored("perqty", "\t"),
    column(DeptCol::PeriodSum, QT_TRANSLATE_NOOP("MainWindow", "Per. Sum")).stored("persum", "\t"),
    column(DeptCol::RefundQty, QT_TRANSLATE_NOOP("MainWindow", "Ref. Qty")).stored("refqty", "\t"),
    column(DeptCol::RefundSum, QT_TRANSLATE_NOOP("MainWindow", "Ref. Sum")).stored("refsum", "\t"),
    column(DeptCol::SellReceipts, QT_TRANSLATE_NOOP("MainWindow", "Sell Receipts")),
    column(DeptCol::RefundSellReceipts, QT_TRANSLATE_NOOP("MainWindow", "Ref. Sell Receipts")),
    column(DeptCol::BuyReceipts, QT_TRANSLATE_NOOP("MainWindow", "Buy Receipts")),
    column(DeptCol::RefundBuyReceipts, QT_TRANSLATE_NOOP("MainWindow", "Ref. Buy Receipts")),
    column(DeptCol::Measure, QT_TRANSLATE_NOOP("MainWindow", "Not Used")).stored("measure", "\t"),
    column(DeptCol::PriceType, QT_TRANSLATE_NOOP("MainWindow", "Not Used")).stored("pricetype", "\t"),
    column(DeptCol::Status, QT_TRANSLATE_NOOP("MainWindow", "Status")),
};

// A file without a usable header gives the articles in an older order.
constexpr DocColumn articles[] = {
    column(ArticleCol::Number, QT_TRANSLATE_NOOP("MainWindow", "Num"))
        .stored("artnumber", "\t")
        .file(0)
        .alsoCaptioned("Number")
        .edit(K::Int, 1, 100000),
    column(ArticleCol::Name, QT_TRANSLATE_NOOP("MainWindow", "Name")).stored("name", "\t\t").file(1),
    column(ArticleCol::SecondName, plainCaption("Name Other")).stored("nameKZ", "\t\t").file(2),
    column(ArticleCol::Price, QT_TRANSLATE_NOOP("MainWindow", "Price")).stored("price", "\t\t").file(3).decimals(3),
    column(ArticleCol::BuyPrice, QT_TRANSLATE_NOOP("MainWindow", "N/A"))
        .stored("price_buy", "  ")
        .written()
        .decimals(3),
    column(ArticleCol::Tax, QT_TRANSLATE_NOOP("MainWindow", "Tax")).stored("tax", "\t\t").file(4),
    column(ArticleCol::Barcode, QT_TRANSLATE_NOOP("MainWindow", "Barcode"))
        .stored("barcode", "\t")
        .file(5)
        .edit(K::Digit),
    column(ArticleCol::Ntin, QT_TRANSLATE_NOOP("MainWindow", "N/A")).stored("NTIN", "       ").file(6).edit(K::Digit),
    column(ArticleCol::Dept, QT_TRANSLATE_NOOP("MainWindow", "Dept")).stored("dept", "\t\t").file(7),
    column(ArticleCol::Category, QT_TRANSLATE_NOOP("MainWindow", "Categ."))
        .stored("category", "\t")
        .after("stqty")
        .written(),
    column(ArticleCol::Excise, QT_TRANSLATE_NOOP("MainWindow", "Excise")).stored("excise", "\t\t").written(),
    column(ArticleCol::Flag, QT_TRANSLATE_NOOP("MainWindow", "Flag")).stored("flag", "\t\t").written(),
    column(ArticleCol::Stock, QT_TRANSLATE_NOOP("MainWindow", "St. Qty"))
        .stored("stqty", "\t\t")
        .file(8)
        .alsoCaptioned("Quantity")
        .decimals(3),
    column(ArticleCol::SellQty, QT_TRANSLATE_NOOP("MainWindow", "Sell Qty"))
        .stored("selqty", "     ")
        .file(9)
        .alsoCaptioned("Sell Quantity"),
    column(ArticleCol::SellSum, QT_TRANSLATE_NOOP("MainWindow", "Sell Sum")).stored("selsum", "\t\t").file(10),
    column(ArticleCol::RefundQty, QT_TRANSLATE_NOOP("MainWindow", "Ref. Qty")).stored("refqty", "\t\t").file(11),
    column(ArticleCol::RefundSum, QT_TRANSLATE_NOOP("MainWindow", "Ref. Sum")).stored("refsum", "     ").file(12),
    column(ArticleCol::SellReceipts, QT_TRANSLATE_NOOP("MainWindow", "Sell Receipts")).file(13),
    column(ArticleCol::RefundSellReceipts, QT_TRANSLATE_NOOP("MainWindow", "Ref. Sell Receipts")).file(14),
    column(ArticleCol::BuyReceipts, QT_TRANSLATE_NOOP("MainWindow", "Buy Receipts")).file(15),
    column(ArticleCol::RefundBuyReceipts, QT_TRANSLATE_NOOP("MainWindow", "Ref. Buy Receipts")).file(16),
    column(ArticleCol::Image, QT_TRANSLATE_NOOP("MainWindow", "Image")).file(17),
    column(ArticleCol::CatalogueMark, Caption()).file(18), // a state text of one country's models
    // The device's own number of the article and the last result never come from a file.
    column(ArticleCol::DeviceKey, Caption()).copyOfFirst().notFromFiles(),
    column(ArticleCol::Status, QT_TRANSLATE_NOOP("MainWindow", "Status")).notFromFiles(),
};

constexpr DocColumn opers[] = {
    column(OperCol::Number, QT_TRANSLATE_NOOP("MainWindow", "Num")).edit(K::Int, 1, 100),
    column(OperCol::Name, QT_TRANSLATE_NOOP("MainWindow", "Name")).stored("name", "\t\t "),
    column(OperCol::Password, QT_TRANSLATE_NOOP("MainWindow", "Password")).stored("pass", "\t\t "),
    column(OperCol::NewPassword, QT_TRANSLATE_NOOP("MainWindow", "New Password")).stored("newpass", "\t "),
    column(OperCol::VatNumber, QT_TRANSLATE_NOOP("MainWindow", "VAT Number")).stored("oper_vat_no"),
    column(OperCol::FiscalReceipts, QT_TRANSLATE_NOOP("MainWindow", "Fiscal Receipts")),
    column(OperCol::SalesTotal,
           caption(QT_TRANSLATE_NOOP("MainWindow", "Sales"), " ; ", QT_TRANSLATE_NOOP("MainWindow", "Total"))),
    column(OperCol::DiscountsTotal,
           caption(QT_TRANSLATE_NOOP("MainWindow", "Discounts"), " ; ", QT_TRANSLATE_NOOP("MainWindow", "Total"))),
    column(OperCol::SurchargesTotal,
           caption(QT_TRANSLATE_NOOP("MainWindow", "Surcharges"), " ; ", QT_TRANSLATE_NOOP("MainWindow", "Total"))),
    column(OperCol::VoidsTotal,
           caption(QT_TRANSLATE_NOOP("MainWindow", "Voids"), " ; ", QT_TRANSLATE_NOOP("MainWindow", "Total"))),
    column(OperCol::RefundOnClaim, QT_TRANSLATE_NOOP("MainWindow", "Refund on Claim"))
        .stored("oper_refund_on_claim", "\t "),
    column(OperCol::RefundOnError, QT_TRANSLATE_NOOP("MainWindow", "Refund on Error"))
        .stored("oper_refund_on_error", "\t "),
    column(OperCol::RefundOther, QT_TRANSLATE_NOOP("MainWindow", "Refund Other"))
        .stored("oper_refund_other", "       "),
    column(OperCol::Status, QT_TRANSLATE_NOOP("MainWindow", "Status")),
};

constexpr DocColumn lines[] = {
    column(LineCol::Number, QT_TRANSLATE_NOOP("MainWindow", "Num")).edit(K::Int, 1, 100),
    column(LineCol::Text, QT_TRANSLATE_NOOP("MainWindow", "Text")).stored("lineText"),
    column(LineCol::Status, QT_TRANSLATE_NOOP("MainWindow", "Status")),
};

constexpr DocColumn taxes[] = {
    column(TaxCol::Name, QT_TRANSLATE_NOOP("MainWindow", "Name")),
    column(TaxCol::Value, QT_TRANSLATE_NOOP("MainWindow", "Value")).stored("value"),
    column(TaxCol::Status, QT_TRANSLATE_NOOP("MainWindow", "Status")),
};

constexpr DocColumn payments[] = {
    column(PaymentCol::Number, QT_TRANSLATE_NOOP("MainWindow", "Num")),
    column(PaymentCol::Name, QT_TRANSLATE_NOOP("MainWindow", "Name")).stored("name"),
    column(PaymentCol::Value, QT_TRANSLATE_NOOP("MainWindow", "Value")).stored("value").decimals(3),
    column(PaymentCol::Rounding, QT_TRANSLATE_NOOP("MainWindow", "Use Rounding")).stored("rounding"),
    column(PaymentCol::Status, QT_TRANSLATE_NOOP("MainWindow", "Status")),
};

constexpr DocColumn packings[] = {
    column(PackingCol::Number, QT_TRANSLATE_NOOP("MainWindow", "Num")),
    column(PackingCol::Price, QT_TRANSLATE_NOOP("MainWindow", "Price")).stored("name").decimals(3),
    column(PackingCol::SellQty, QT_TRANSLATE_NOOP("MainWindow", "Sell Qty")).stored("qty1"),
    column(PackingCol::SellSum, QT_TRANSLATE_NOOP("MainWindow", "Sell Sum")).stored("qty2"),
    column(PackingCol::RefundQty, QT_TRANSLATE_NOOP("MainWindow", "Ref. Qty")).stored("qty3"),
    column(PackingCol::RefundSum, QT_TRANSLATE_NOOP("MainWindow", "Ref. Sum")).stored("qty4"),
    column(PackingCol::Status, QT_TRANSLATE_NOOP("MainWindow", "Status")),
};

constexpr DocColumn buyers[] = {
    column(BuyerCol::Tin, QT_TRANSLATE_NOOP("MainWindow", "TIN")).stored("nametin").after("line2").file(0),
    column(BuyerCol::Line1, QT_TRANSLATE_NOOP("MainWindow", "Line 1")).stored("line1").file(1),
    column(BuyerCol::Line2, QT_TRANSLATE_NOOP("MainWindow", "Line 2")).stored("line2").file(2),
    column(BuyerCol::Phone, QT_TRANSLATE_NOOP("MainWindow", "Phone")).stored("phone").file(3),
    column(BuyerCol::Line4, QT_TRANSLATE_NOOP("MainWindow", "Not Used")).stored("line4").file(4),
    column(BuyerCol::Line5, QT_TRANSLATE_NOOP("MainWindow", "Not Used")).stored("line5").file(5),
    column(BuyerCol::Line6, QT_TRANSLATE_NOOP("MainWindow", "Not Used")).stored("line6").file(6),
    column(BuyerCol::DeviceKey, QT_TRANSLATE_NOOP("MainWindow", "TIN Backup")).copyOfFirst(),
    column(BuyerCol::Status, QT_TRANSLATE_NOOP("MainWindow", "Status")),
};

constexpr DocColumn texts[] = {
    column(TextCol::Number, QT_TRANSLATE_NOOP("MainWindow", "Num")),
    column(TextCol::Text, QT_TRANSLATE_NOOP("MainWindow", "Text")).stored("comment_data"),
    column(TextCol::Status, QT_TRANSLATE_NOOP("MainWindow", "Status")),
};

constexpr DocColumn measures[] = {
    column(MeasureCol::Number, QT_TRANSLATE_NOOP("MainWindow", "Num")),
    column(MeasureCol::Name, QT_TRANSLATE_NOOP("MainWindow", "Name")).stored("measure_name"),
    column(MeasureCol::DecimalPoint, QT_TRANSLATE_NOOP("MainWindow", "Decimal Point")).stored("decimal_point"),
    column(MeasureCol::Status, QT_TRANSLATE_NOOP("MainWindow", "Status")),
};

constexpr DocColumn additionalTaxes[] = {
    column(AdditionalTaxCol::Number, QT_TRANSLATE_NOOP("MainWindow", "Num")),
    column(AdditionalTaxCol::Name, QT_TRANSLATE_NOOP("MainWindow", "Name")).stored("name"),
    column(AdditionalTaxCol::Status, QT_TRANSLATE_NOOP("MainWindow", "Status")),
};

constexpr DocColumn currencies[] = {
    column(CurrencyCol::Number, QT_TRANSLATE_NOOP("MainWindow", "Num")),
    column(CurrencyCol::Name, QT_TRANSLATE_NOOP("MainWindow", "Currency Alphabetic Abbreviation")).stored("name"),
    column(CurrencyCol::Base, QT_TRANSLATE_NOOP("MainWindow", "Base")).stored("base").edit(K::CurrencyBase),
    column(CurrencyCol::SellingRate, QT_TRANSLATE_NOOP("MainWindow", "Selling Rate")).stored("rate1"),
    column(CurrencyCol::BuyingRate, QT_TRANSLATE_NOOP("MainWindow", "Buying Rate")).stored("rate2"),
    column(CurrencyCol::SellingPercentage, QT_TRANSLATE_NOOP("MainWindow", "Selling Percentage")).stored("percent1"),
    column(CurrencyCol::BuyingPercentage, QT_TRANSLATE_NOOP("MainWindow", "Buying Percentage")).stored("percent2"),
    column(CurrencyCol::DeviceKey, Caption()).copyOfFirst(), // the number the device knows the currency by
    column(CurrencyCol::Status, QT_TRANSLATE_NOOP("MainWindow", "Status")),
};

#define STATION(n)                                                                                                     \
    column(RouteCol::FirstStation + n - 1, caption(QT_TRANSLATE_NOOP("MainWindow", "Station"), " " #n))                \
        .stored("station" #n)                                                                                          \
        .edit(K::TagStation)
constexpr DocColumn routes[] = {
    column(RouteCol::Number, QT_TRANSLATE_NOOP("MainWindow", "Num")),
    column(RouteCol::Password, QT_TRANSLATE_NOOP("MainWindow", "Password")),
    STATION(1),
    STATION(2),
    STATION(3),
    STATION(4),
    STATION(5),
    STATION(6),
    STATION(7),
    STATION(8),
    STATION(9),
    STATION(10),
    STATION(11),
    STATION(12),
    STATION(13),
    STATION(14),
    STATION(15),
    STATION(16),
    STATION(17),
    STATION(18),
    STATION(19),
    STATION(20),
    column(RouteCol::DeviceKey, Caption()).copyOfFirst(),
    column(RouteCol::Status, QT_TRANSLATE_NOOP("MainWindow", "Status")),
};
#undef STATION

constexpr DocColumn stations[] = {
    column(StationCol::Code, QT_TRANSLATE_NOOP("MainWindow", "Code")),
    column(StationCol::Name, QT_TRANSLATE_NOOP("MainWindow", "Name")).stored("name"),
    column(StationCol::DeviceKey, Caption()).copyOfFirst(),
    column(StationCol::Status, QT_TRANSLATE_NOOP("MainWindow", "Status")),
};

constexpr DocColumn discounts[] = {
    column(DiscountCol::Number, QT_TRANSLATE_NOOP("MainWindow", "Num")),
    column(DiscountCol::Text, QT_TRANSLATE_NOOP("MainWindow", "Text")).stored("name"),
    column(DiscountCol::Value, QT_TRANSLATE_NOOP("MainWindow", "Value")).stored("value"),
    column(DiscountCol::Status, QT_TRANSLATE_NOOP("MainWindow", "Status")),
};

constexpr DocColumn routePrices[] = {
    column(RoutePriceCol::Route,
           caption(QT_TRANSLATE_NOOP("MainWindow", "Route"), " ", QT_TRANSLATE_NOOP("MainWindow", "Num")))
        .stored("route_no", " ", "INT")
        .asNumber(),
    column(RoutePriceCol::FromStation, caption(QT_TRANSLATE_NOOP("MainWindow", "Station"), " 1")).stored("station1"),
    column(RoutePriceCol::ToStation, caption(QT_TRANSLATE_NOOP("MainWindow", "Station"), " 2")).stored("station2"),
    column(RoutePriceCol::Price, QT_TRANSLATE_NOOP("MainWindow", "Price")).stored("price").decimals(2),
    column(RoutePriceCol::Status, QT_TRANSLATE_NOOP("MainWindow", "Status")),
};

constexpr DocColumn parking[] = {
    column(ParkingCol::Number, QT_TRANSLATE_NOOP("MainWindow", "Num")),
    column(ParkingCol::Name, QT_TRANSLATE_NOOP("MainWindow", "Name")).stored("parking_name"),
    column(ParkingCol::Price, QT_TRANSLATE_NOOP("MainWindow", "Price")).stored("price").decimals(2),
    column(ParkingCol::Dept, QT_TRANSLATE_NOOP("MainWindow", "Dept")).stored("dept", " ", "INT"),
    column(ParkingCol::Minutes, QT_TRANSLATE_NOOP("MainWindow", "Minutes")).stored("minutes", " ", "INT"),
    column(ParkingCol::Status, QT_TRANSLATE_NOOP("MainWindow", "Status")),
};

constexpr DocColumn gprsParameters[] = {
    column(GprsCol::Number, QT_TRANSLATE_NOOP("MainWindow", "Num")).file(0),
    column(GprsCol::Name, QT_TRANSLATE_NOOP("MainWindow", "Name")).stored("name").file(1),
    column(GprsCol::Value, QT_TRANSLATE_NOOP("MainWindow", "Value")).stored("value").file(2),
    column(GprsCol::Status, QT_TRANSLATE_NOOP("MainWindow", "Status")),
};

template <size_t N> constexpr ColumnList listOf(const DocColumn (&columns)[N])
{
    return ColumnList{columns, int(N)};
}

// Each list holds its table's named columns, each at the place its name says.
template <size_t N> constexpr bool namedInOrder(const DocColumn (&columns)[N], int count)
{
    for (size_t i = 0; i < N; ++i)
        if (columns[i].id != int(i))
            return false;
    return int(N) == count;
}
static_assert(namedInOrder(params, ParamCol::Count));
static_assert(namedInOrder(depts, DeptCol::Count));
static_assert(namedInOrder(articles, ArticleCol::Count));
static_assert(namedInOrder(opers, OperCol::Count));
static_assert(namedInOrder(lines, LineCol::Count));
static_assert(namedInOrder(taxes, TaxCol::Count));
static_assert(namedInOrder(payments, PaymentCol::Count));
static_assert(namedInOrder(packings, PackingCol::Count));
static_assert(namedInOrder(buyers, BuyerCol::Count));
static_assert(namedInOrder(texts, TextCol::Count));
static_assert(namedInOrder(measures, MeasureCol::Count));
static_assert(namedInOrder(additionalTaxes, AdditionalTaxCol::Count));
static_assert(namedInOrder(currencies, CurrencyCol::Count));
static_assert(namedInOrder(routes, RouteCol::Count));
static_assert(namedInOrder(stations, StationCol::Count));
static_assert(namedInOrder(discounts, DiscountCol::Count));
static_assert(namedInOrder(routePrices, RoutePriceCol::Count));
static_assert(namedInOrder(parking, ParkingCol::Count));
static_assert(namedInOrder(gprsParameters, GprsCol::Count));

// In DocTable order.
const ColumnList lists[DocTableCount] = {
    listOf(params),    listOf(depts),           listOf(articles),   listOf(opers),         listOf(lines),
    listOf(taxes),     listOf(payments),        listOf(packings),   listOf(buyers),        listOf(texts),
    listOf(measures),  listOf(additionalTaxes), listOf(currencies), listOf(routes),        listOf(stations),
    listOf(discounts), listOf(routePrices),     listOf(parking),    listOf(gprsParameters)};

constexpr const char *intKey = "INT PRIMARY KEY";

// In DocTable order: saver, key name, white space, key type, key rule,
// replaces, the text of a failed insert.
const StoredTable storedTables[DocTableCount] = {
    {"dbSaveParams", "id", " ", intKey, KeyRule::UInt, true},
    {"dbSaveDepts", "id", "     ", intKey, KeyRule::UInt, true},
    {"dbSaveArticles", "id", "         ", intKey, KeyRule::UInt, true},
    {"dbSaveOpers", "id", "          ", intKey, KeyRule::UInt, true},
    {"dbSaveLines", "id", " ", intKey, KeyRule::RowIndex, true},
    {"dbSaveTaxes", "name", " ", "TEXT PRIMARY KEY", KeyRule::NameKey, true},
    {"dbSavePayments", "id", " ", intKey, KeyRule::Text, false},
    {"dbSavePackings", "id", " ", intKey, KeyRule::UInt, false},
    {"dbSaveBuyersData", "id", " ", intKey, KeyRule::RowIndexPlus1, false, "dbSaveBuyersData failed:%1'%2''%3%4"},
    {"dbSaveCommentLines", "id", " ", intKey, KeyRule::UInt, false},
    {"dbSaveMeasures", "id", " ", intKey, KeyRule::UInt, false},
    {"dbSaveAdditionalTaxes", "id", " ", intKey, KeyRule::UIntNamed, false},
    {"dbSaveCurrencies", "id", " ", intKey, KeyRule::UInt, false},
    {"dbSaveTicketRoutes", "id", " ", intKey, KeyRule::UInt, false},
    {"dbSaveTicketStations", "id", " ", intKey, KeyRule::UInt, false},
    {"dbSaveTicketDiscounts", "id", " ", intKey, KeyRule::UInt, false},
    {"dbSaveTicketRoutePrices", "id", " ", intKey, KeyRule::RowPlus1UInt, false},
    {"dbSaveParkingInfo", "id", " ", intKey, KeyRule::UInt, false},
    {"dbSaveGprsParameters", "id", " ", intKey, KeyRule::UInt, false},
};

QString translated(const char *text, bool plain)
{
    return plain ? QString::fromLatin1(text) : QCoreApplication::translate("MainWindow", text);
}

} // namespace

QString Caption::shown() const
{
    if (!text)
        return QString();
    QString s = translated(text, plain);
    if (joiner)
        s += QLatin1String(joiner);
    if (second)
        s += translated(second, plain);
    return s;
}

QString Caption::pattern(const char *alias) const
{
    if (!text)
        return QString();
    QString p = QLatin1String(text);
    if (joiner)
        p += QLatin1String(joiner);
    if (second)
        p += QLatin1String(second);
    if (alias)
        return QStringLiteral("^(%1|%2)$").arg(p, QLatin1String(alias));
    return QLatin1Char('^') + p + QLatin1Char('$');
}

CellEditor ColumnEditor::cellEditor() const
{
    CellEditor e = doc::cellEditor(kind, low, high);
    e.decimals = decimals;
    return e;
}

const ColumnList &columnList(DocTable t)
{
    return lists[tableIndex(t)];
}

const StoredTable &storedTable(DocTable t)
{
    return storedTables[tableIndex(t)];
}

QStringList defaultCaptions(DocTable t)
{
    QStringList l;
    for (const DocColumn &c : columnList(t))
        l << c.caption.shown();
    return l;
}

} // namespace doc
