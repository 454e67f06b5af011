/*
 * Describes the document tables as constant data: the columns of each with caption, width, editor,
 * SQL name and place in a file, and how its rows are keyed when saved. The column arrays are built
 * from chained DocColumn calls, and a compile-time check ties a column's position to its id. The
 * arrays lists and storedTables both follow DocTable order and are read through tableIndex(), so a
 * new table needs an entry at the same position in each. Captions stay untranslated here and are
 * translated when they are shown.
 */
#include "document/doccolumns.h"

#include <QCoreApplication>
#include <QStringList>

#include <iterator>

namespace doc {

namespace {

using K = EditorKind;

// The row's number, read only, that most tables begin with.
constexpr DocColumn numberColumn(int id)
{
    // It has no SQL name of its own, because the key column of each table is described in
    // storedTables.
    return column(id, QT_TRANSLATE_NOOP("MainWindow", "Num")).sized(50).key();
}
// A list holds its table's named columns, each at the place its name says.
template <size_t N> constexpr bool namedInOrder(const DocColumn (&columns)[N], int count)
{
    // Ids have to run 0, 1, 2 and so on without a gap, so that an id can serve directly as an
    // index into the array.
    for (size_t i = 0; i < N; ++i)
        if (columns[i].id != int(i))
            return false;
    // The length is compared too, since a list cut short at its end still has its first ids in
    // order: ids 0 and 1 pass the loop, but fail here when the count is 3.
    return int(N) == count;
}

// A column typed into, kept in the file under its SQL name.
constexpr DocColumn entered(int id, const char *text, const char *sqlName, int width)
{
    // Only the SQL name is passed, so stored() uses its defaults for the rest; a column that needs
    // another type or editor is written out in full instead.
    return column(id, text).stored(sqlName).sized(width).typed();
}
// An operator's total of one kind of entry ("Sales ; Total"), read only.
constexpr DocColumn operatorTotal(int id, const char *kind)
{
    // The two words are translated separately and the joiner not at all. The caller has to wrap
    // kind in QT_TRANSLATE_NOOP itself, because lupdate collects literals and cannot follow a
    // parameter.
    return column(id, caption(kind, " ; ", QT_TRANSLATE_NOOP("MainWindow", "Total"))).sized(110).key();
}
// The outcome of the row's last exchange, that every table ends with.
constexpr DocColumn statusColumn(int id)
{
    // Having neither an SQL name nor a place in a file, the outcome belongs to the session and is
    // not described as saved data.
    return column(id, QT_TRANSLATE_NOOP("MainWindow", "Status")).key();
}

// The key column is the first SQL column of every table; the columns below
// name the SQL columns after it (or, with `after`, where they stand instead).

constexpr DocColumn params[] = {
    numberColumn(ParamCol::Number),
    column(ParamCol::Name, QT_TRANSLATE_NOOP("MainWindow", "Name")).stored("name1").sized(360).fixed(),
    column(ParamCol::AlternativeName,
           caption(QT_TRANSLATE_NOOP("MainWindow", "Alternative"), " ", QT_TRANSLATE_NOOP("MainWindow", "Name")))
        .stored("name2")
        .sized(240)
        .fixed(),
    column(ParamCol::Value, QT_TRANSLATE_NOOP("MainWindow", "Value")).stored("value").sized(200),
    column(ParamCol::Info, QT_TRANSLATE_NOOP("MainWindow", "Info")).sized(360).fixed(),
    statusColumn(ParamCol::Status),
};
// A name added to ParamCol without its column here, or a column without its name, stops the build.
// The same check follows each of the other lists.
static_assert(namedInOrder(params, ParamCol::Count));

// The four receipt counts have no stored() call and so no SQL column, unlike the quantities and
// sums before them. The two columns captioned "Not Used" do have one: their SQL names stay part of
// the table even though the caption says nothing of their content.
constexpr DocColumn depts[] = {
    numberColumn(DeptCol::Number),
    column(DeptCol::Name, QT_TRANSLATE_NOOP("MainWindow", "Name")).stored("name", "\t").sized(180).typed(),
    column(DeptCol::Price, QT_TRANSLATE_NOOP("MainWindow", "Price"))
        .stored("price", "\t")
        .decimals(3)
        .sized(80)
        .typed(),
    column(DeptCol::Tax, QT_TRANSLATE_NOOP("MainWindow", "Tax")).stored("tax", "\t").sized(100, 120).typed(),
    column(DeptCol::Digits, QT_TRANSLATE_NOOP("MainWindow", "Digits"))
        .stored("digits", "\t")
        .edit(K::Int)
        .sized(85, 130)
        .typed(),
    column(DeptCol::SellQty, QT_TRANSLATE_NOOP("MainWindow", "Sell Qty")).stored("stqty", "\t").sized(130).key(),
    column(DeptCol::SellSum, QT_TRANSLATE_NOOP("MainWindow", "Sell Sum")).stored("selsum", "\t").sized(130).key(),
    column(DeptCol::PeriodQty, QT_TRANSLATE_NOOP("MainWindow", "Per. Qty")).stored("perqty", "\t").sized(110).key(),
    column(DeptCol::PeriodSum, QT_TRANSLATE_NOOP("MainWindow", "Per. Sum")).stored("persum", "\t").sized(110).key(),
    column(DeptCol::RefundQty, QT_TRANSLATE_NOOP("MainWindow", "Ref. Qty")).stored("refqty", "\t").sized(110).key(),
    column(DeptCol::RefundSum, QT_TRANSLATE_NOOP("MainWindow", "Ref. Sum")).stored("refsum", "\t").sized(110).key(),
    column(DeptCol::SellReceipts, QT_TRANSLATE_NOOP("MainWindow", "Sell Receipts")).sized(110).key(),
    column(DeptCol::RefundSellReceipts, QT_TRANSLATE_NOOP("MainWindow", "Ref. Sell Receipts")).sized(110).key(),
    column(DeptCol::BuyReceipts, QT_TRANSLATE_NOOP("MainWindow", "Buy Receipts")).sized(110).key(),
    column(DeptCol::RefundBuyReceipts, QT_TRANSLATE_NOOP("MainWindow", "Ref. Buy Receipts")).sized(110).key(),
    column(DeptCol::Measure, QT_TRANSLATE_NOOP("MainWindow", "Not Used")).stored("measure", "\t").sized(120).typed(),
    column(DeptCol::PriceType, QT_TRANSLATE_NOOP("MainWindow", "Not Used"))
        .stored("pricetype", "\t")
        .sized(110)
        .typed(),
    statusColumn(DeptCol::Status),
};
static_assert(namedInOrder(depts, DeptCol::Count));

// A file without a usable header gives the articles in an older order.
constexpr DocColumn articles[] = {
    column(ArticleCol::Number, QT_TRANSLATE_NOOP("MainWindow", "Num"))
        .stored("artnumber", "\t")
        .file(0)
        .alsoCaptioned("Number")
        .edit(K::Int, 1, 100000)
        .sized(50),
    column(ArticleCol::Name, QT_TRANSLATE_NOOP("MainWindow", "Name")).stored("name", "\t\t").file(1).sized(180),
    column(ArticleCol::SecondName, plainCaption("Name Other")).stored("nameKZ", "\t\t").file(2),
    column(ArticleCol::Price, QT_TRANSLATE_NOOP("MainWindow", "Price"))
        .stored("price", "\t\t")
        .file(3)
        .decimals(3)
        .sized(80, 120),
    column(ArticleCol::BuyPrice, QT_TRANSLATE_NOOP("MainWindow", "N/A"))
        .stored("price_buy", "  ")
        .written()
        .decimals(3)
        .sized(80, 120),
    column(ArticleCol::Tax, QT_TRANSLATE_NOOP("MainWindow", "Tax"))
        .stored("tax", "\t\t")
        .file(4)
        .sized(100, 120)
        .typed(),
    column(ArticleCol::Barcode, QT_TRANSLATE_NOOP("MainWindow", "Barcode"))
        .stored("barcode", "\t")
        .file(5)
        .edit(K::Digit)
        .sized(110),
    column(ArticleCol::Ntin, QT_TRANSLATE_NOOP("MainWindow", "N/A")).stored("NTIN", "       ").file(6).edit(K::Digit),
    column(ArticleCol::Dept, QT_TRANSLATE_NOOP("MainWindow", "Dept")).stored("dept", "\t\t").file(7).sized(110),
    column(ArticleCol::Category, QT_TRANSLATE_NOOP("MainWindow", "Categ."))
        .stored("category", "\t")
        .after("stqty")
        .written()
        .sized(70),
    column(ArticleCol::Excise, QT_TRANSLATE_NOOP("MainWindow", "Excise"))
        .stored("excise", "\t\t")
        .written()
        .sized(70)
        .typed(),
    column(ArticleCol::Flag, QT_TRANSLATE_NOOP("MainWindow", "Flag")).stored("flag", "\t\t").written().sized(280).key(),
    column(ArticleCol::Stock, QT_TRANSLATE_NOOP("MainWindow", "St. Qty"))
        .stored("stqty", "\t\t")
        .file(8)
        .alsoCaptioned("Quantity")
        .decimals(3)
        .sized(140),
    column(ArticleCol::SellQty, QT_TRANSLATE_NOOP("MainWindow", "Sell Qty"))
        .stored("selqty", "     ")
        .file(9)
        .alsoCaptioned("Sell Quantity")
        .sized(130)
        .key(),
    column(ArticleCol::SellSum, QT_TRANSLATE_NOOP("MainWindow", "Sell Sum"))
        .stored("selsum", "\t\t")
        .file(10)
        .sized(130)
        .key(),
    column(ArticleCol::RefundQty, QT_TRANSLATE_NOOP("MainWindow", "Ref. Qty"))
        .stored("refqty", "\t\t")
        .file(11)
        .sized(110)
        .key(),
    column(ArticleCol::RefundSum, QT_TRANSLATE_NOOP("MainWindow", "Ref. Sum"))
        .stored("refsum", "     ")
        .file(12)
        .sized(110)
        .key(),
    column(ArticleCol::SellReceipts, QT_TRANSLATE_NOOP("MainWindow", "Sell Receipts")).file(13).sized(110).key(),
    column(ArticleCol::RefundSellReceipts, QT_TRANSLATE_NOOP("MainWindow", "Ref. Sell Receipts"))
        .file(14)
        .sized(110)
        .key(),
    column(ArticleCol::BuyReceipts, QT_TRANSLATE_NOOP("MainWindow", "Buy Receipts")).file(15).sized(110).key(),
    column(ArticleCol::RefundBuyReceipts, QT_TRANSLATE_NOOP("MainWindow", "Ref. Buy Receipts"))
        .file(16)
        .sized(110)
        .key(),
    column(ArticleCol::Image, QT_TRANSLATE_NOOP("MainWindow", "Image")).file(17),
    column(ArticleCol::CatalogueMark, Caption()).file(18).hidden(), // a state text of one country's models
    // The device's own number of the article and the last result never come from a file.
    column(ArticleCol::DeviceKey, Caption()).copyOfFirst().notFromFiles().sized(0).key().hidden(),
    column(ArticleCol::Status, QT_TRANSLATE_NOOP("MainWindow", "Status")).notFromFiles().key(),
};
// Ids, file places and SQL order differ in this table. The buy price has no file() place, so Tax
// is at index 5 but at place 4 in a file of the older order. Category is at index 9, yet its SQL
// column follows that of Stock at index 12. When a column is inserted, the ids shift but the
// file() numbers must stay, because they describe files that already exist.
static_assert(namedInOrder(articles, ArticleCol::Count));

// Fiscal receipts and the four totals have no SQL name, so they are shown but not stored. Of the
// three refund columns only the first is read only, though all three are stored.
constexpr DocColumn opers[] = {
    column(OperCol::Number, QT_TRANSLATE_NOOP("MainWindow", "Num")).edit(K::Int, 1, 100).sized(50).key(),
    column(OperCol::Name, QT_TRANSLATE_NOOP("MainWindow", "Name")).stored("name", "\t\t ").sized(200),
    column(OperCol::Password, QT_TRANSLATE_NOOP("MainWindow", "Password")).stored("pass", "\t\t ").sized(130),
    column(OperCol::NewPassword, QT_TRANSLATE_NOOP("MainWindow", "New Password")).stored("newpass", "\t ").sized(130),
    column(OperCol::VatNumber, QT_TRANSLATE_NOOP("MainWindow", "VAT Number")).stored("oper_vat_no").sized(110),
    column(OperCol::FiscalReceipts, QT_TRANSLATE_NOOP("MainWindow", "Fiscal Receipts")).sized(110).key(),
    operatorTotal(OperCol::SalesTotal, QT_TRANSLATE_NOOP("MainWindow", "Sales")),
    operatorTotal(OperCol::DiscountsTotal, QT_TRANSLATE_NOOP("MainWindow", "Discounts")),
    operatorTotal(OperCol::SurchargesTotal, QT_TRANSLATE_NOOP("MainWindow", "Surcharges")),
    operatorTotal(OperCol::VoidsTotal, QT_TRANSLATE_NOOP("MainWindow", "Voids")),
    column(OperCol::RefundOnClaim, QT_TRANSLATE_NOOP("MainWindow", "Refund on Claim"))
        .stored("oper_refund_on_claim", "\t ")
        .sized(150)
        .key(),
    column(OperCol::RefundOnError, QT_TRANSLATE_NOOP("MainWindow", "Refund on Error"))
        .stored("oper_refund_on_error", "\t ")
        .sized(150),
    column(OperCol::RefundOther, QT_TRANSLATE_NOOP("MainWindow", "Refund Other"))
        .stored("oper_refund_other", "       ")
        .sized(200),
    statusColumn(OperCol::Status),
};
static_assert(namedInOrder(opers, OperCol::Count));

// The number shown is not what identifies a stored row: storedTables keys this table by row index.
constexpr DocColumn lines[] = {
    column(LineCol::Number, QT_TRANSLATE_NOOP("MainWindow", "Num")).edit(K::Int, 1, 100).sized(150).key(),
    column(LineCol::Text, QT_TRANSLATE_NOOP("MainWindow", "Text")).stored("lineText").sized(300),
    statusColumn(LineCol::Status),
};
static_assert(namedInOrder(lines, LineCol::Count));

// There is no number column, as a tax is identified by its name. Name therefore has no stored()
// call: it is the key itself, which storedTables declares as a text key called "name".
constexpr DocColumn taxes[] = {
    column(TaxCol::Name, QT_TRANSLATE_NOOP("MainWindow", "Name")).sized(150).key(),
    column(TaxCol::Value, QT_TRANSLATE_NOOP("MainWindow", "Value")).stored("value").sized(150),
    statusColumn(TaxCol::Status),
};
static_assert(namedInOrder(taxes, TaxCol::Count));

// The rounding setting is stored beside the value, while the number is left to the key column and
// the status is not stored.
constexpr DocColumn payments[] = {
    numberColumn(PaymentCol::Number),
    column(PaymentCol::Name, QT_TRANSLATE_NOOP("MainWindow", "Name")).stored("name").sized(150),
    column(PaymentCol::Value, QT_TRANSLATE_NOOP("MainWindow", "Value")).stored("value").decimals(3).sized(160),
    column(PaymentCol::Rounding, QT_TRANSLATE_NOOP("MainWindow", "Use Rounding")).stored("rounding").sized(120),
    statusColumn(PaymentCol::Status),
};
static_assert(namedInOrder(payments, PaymentCol::Count));

// The SQL names do not tell the content here: the price is kept in "name", and the quantities and
// sums alternate in "qty1" to "qty4". Go by the column ids when reading or changing the stored
// data.
constexpr DocColumn packings[] = {
    numberColumn(PackingCol::Number),
    column(PackingCol::Price, QT_TRANSLATE_NOOP("MainWindow", "Price")).stored("name").decimals(3).sized(80).typed(),
    column(PackingCol::SellQty, QT_TRANSLATE_NOOP("MainWindow", "Sell Qty")).stored("qty1").sized(110).key(),
    column(PackingCol::SellSum, QT_TRANSLATE_NOOP("MainWindow", "Sell Sum")).stored("qty2").sized(110).key(),
    column(PackingCol::RefundQty, QT_TRANSLATE_NOOP("MainWindow", "Ref. Qty")).stored("qty3").sized(110).key(),
    column(PackingCol::RefundSum, QT_TRANSLATE_NOOP("MainWindow", "Ref. Sum")).stored("qty4").sized(110).key(),
    statusColumn(PackingCol::Status),
};
static_assert(namedInOrder(packings, PackingCol::Count));

// The TIN comes first on screen and in a file, but after() puts its SQL column behind "line2",
// giving line1, line2, nametin, phone and then the rest. DeviceKey is a hidden copy of the TIN. It
// has no SQL name or file place, so only the visible TIN is described as stored.
constexpr DocColumn buyers[] = {
    column(BuyerCol::Tin, QT_TRANSLATE_NOOP("MainWindow", "TIN"))
        .stored("nametin")
        .after("line2")
        .file(0)
        .sized(200)
        .typed(),
    column(BuyerCol::Line1, QT_TRANSLATE_NOOP("MainWindow", "Line 1")).stored("line1").file(1).sized(200).typed(),
    column(BuyerCol::Line2, QT_TRANSLATE_NOOP("MainWindow", "Line 2")).stored("line2").file(2).sized(200),
    column(BuyerCol::Phone, QT_TRANSLATE_NOOP("MainWindow", "Phone")).stored("phone").file(3).sized(200),
    column(BuyerCol::Line4, QT_TRANSLATE_NOOP("MainWindow", "Not Used")).stored("line4").file(4).sized(200),
    column(BuyerCol::Line5, QT_TRANSLATE_NOOP("MainWindow", "Not Used")).stored("line5").file(5).sized(200),
    column(BuyerCol::Line6, QT_TRANSLATE_NOOP("MainWindow", "Not Used")).stored("line6").file(6).sized(200),
    column(BuyerCol::DeviceKey, QT_TRANSLATE_NOOP("MainWindow", "TIN Backup")).copyOfFirst().sized(0).key().hidden(),
    statusColumn(BuyerCol::Status),
};
static_assert(namedInOrder(buyers, BuyerCol::Count));

// A table of numbered rows: the number, the columns typed in and the status.
template <size_t N> struct Numbered
{
    // Two more than the typed columns, for the number in front and the status behind. The struct
    // is needed because a function cannot return a bare array.
    DocColumn columns[N + 2];
};
// N comes from the length of the list passed in. Two typed columns, as in measures, give four in
// all: the number at 0, the typed ones at 1 and 2, and the status at 3.
template <size_t N> constexpr Numbered<N> numbered(int number, const DocColumn (&typedIn)[N], int status)
{
    // The braces initialise the whole array, as a constexpr function before C++20 may not leave a
    // local variable without an initial value.
    Numbered<N> n{};
    n.columns[0] = numberColumn(number);
    // Shifted by one, since index 0 already holds the number.
    for (size_t i = 0; i < N; ++i)
        n.columns[i + 1] = typedIn[i];
    n.columns[N + 1] = statusColumn(status);
    return n;
}

// The braced list has one element, so N is 1 and the table gets three columns.
constexpr Numbered<1> texts =
    numbered(TextCol::Number, {entered(TextCol::Text, QT_TRANSLATE_NOOP("MainWindow", "Text"), "comment_data", 250)},
             TextCol::Status);
// numbered() places the columns by position but takes their ids from the caller, so a pair of
// swapped ids is caught only by this check.
static_assert(namedInOrder(texts.columns, TextCol::Count));

// The order within the braces is the order on screen and has to match MeasureCol.
constexpr Numbered<2> measures = numbered(
    MeasureCol::Number,
    {entered(MeasureCol::Name, QT_TRANSLATE_NOOP("MainWindow", "Name"), "measure_name", 200),
     entered(MeasureCol::DecimalPoint, QT_TRANSLATE_NOOP("MainWindow", "Decimal Point"), "decimal_point", 200)},
    MeasureCol::Status);
static_assert(namedInOrder(measures.columns, MeasureCol::Count));

// The name is typed by the user, while the row is keyed by the rule KeyRule::UIntNamed, which no
// other table here uses.
constexpr Numbered<1> additionalTaxes = numbered(
    AdditionalTaxCol::Number, {entered(AdditionalTaxCol::Name, QT_TRANSLATE_NOOP("MainWindow", "Name"), "name", 250)},
    AdditionalTaxCol::Status);
static_assert(namedInOrder(additionalTaxes.columns, AdditionalTaxCol::Count));

// numberColumn() does not fit, because it is read only and this number may be changed. The hidden
// copy at the end is a separate cell for the device's number, so the two can differ after an edit.
constexpr DocColumn currencies[] = {
    column(CurrencyCol::Number, QT_TRANSLATE_NOOP("MainWindow", "Num")).sized(50),
    entered(CurrencyCol::Name, QT_TRANSLATE_NOOP("MainWindow", "Currency Alphabetic Abbreviation"), "name", 250),
    column(CurrencyCol::Base, QT_TRANSLATE_NOOP("MainWindow", "Base"))
        .stored("base")
        .edit(K::CurrencyBase)
        .sized(100)
        .typed(),
    entered(CurrencyCol::SellingRate, QT_TRANSLATE_NOOP("MainWindow", "Selling Rate"), "rate1", 100),
    entered(CurrencyCol::BuyingRate, QT_TRANSLATE_NOOP("MainWindow", "Buying Rate"), "rate2", 100),
    entered(CurrencyCol::SellingPercentage, QT_TRANSLATE_NOOP("MainWindow", "Selling Percentage"), "percent1", 150),
    entered(CurrencyCol::BuyingPercentage, QT_TRANSLATE_NOOP("MainWindow", "Buying Percentage"), "percent2", 150),
    column(CurrencyCol::DeviceKey, Caption()).copyOfFirst().sized(0).key().hidden(), // the number the device knows the
                                                                                     // currency by
    statusColumn(CurrencyCol::Status),
};
static_assert(namedInOrder(currencies, CurrencyCol::Count));

// The argument must be a plain number, because #n turns it into text for the caption and the SQL
// name. STATION(3) gives the id FirstStation + 2, the caption "Station 3" with only the word
// translated, and the SQL column "station3".
#define STATION(n)                                                                                                     \
    column(RouteCol::FirstStation + n - 1, caption(QT_TRANSLATE_NOOP("MainWindow", "Station"), " " #n))                \
        .stored("station" #n)                                                                                          \
        .edit(K::TagStation)                                                                                           \
        .sized(140)                                                                                                    \
        .typed()
// Password is hidden and has no SQL name, so it is not part of the stored columns. It still takes
// an index, which the stations after it depend on.
constexpr DocColumn routes[] = {
    column(RouteCol::Number, QT_TRANSLATE_NOOP("MainWindow", "Num")).sized(50).typed(),
    column(RouteCol::Password, QT_TRANSLATE_NOOP("MainWindow", "Password")).sized(50).hidden(),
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
    column(RouteCol::DeviceKey, Caption()).copyOfFirst().key().hidden(),
    statusColumn(RouteCol::Status),
};
// This holds only if FirstStation is 2: number and password take 0 and 1, the twenty stations 2 to
// 21, the hidden copy 22 and the status 23, so Count must be 24. A STATION line left out or
// repeated breaks the run of ids.
static_assert(namedInOrder(routes, RouteCol::Count));
#undef STATION

// The code can be typed over, so DeviceKey holds a hidden copy of it beside the visible one.
// Neither has an SQL name; the table's key column stands for the code.
constexpr DocColumn stations[] = {
    column(StationCol::Code, QT_TRANSLATE_NOOP("MainWindow", "Code")).sized(50).typed(),
    entered(StationCol::Name, QT_TRANSLATE_NOOP("MainWindow", "Name"), "name", 500),
    column(StationCol::DeviceKey, Caption()).copyOfFirst().sized(0).key().hidden(),
    statusColumn(StationCol::Status),
};
static_assert(namedInOrder(stations, StationCol::Count));

// The text is stored under the SQL name "name", not under its caption.
constexpr Numbered<2> discounts =
    numbered(DiscountCol::Number,
             {entered(DiscountCol::Text, QT_TRANSLATE_NOOP("MainWindow", "Text"), "name", 400),
              entered(DiscountCol::Value, QT_TRANSLATE_NOOP("MainWindow", "Value"), "value", 120)},
             DiscountCol::Status);
static_assert(namedInOrder(discounts.columns, DiscountCol::Count));

// The route and the two stations are read only and say which price the row holds; only the price
// can be typed. The route number is an ordinary INT column here and not the key, since one route
// can fill many rows: storedTables keys them by row position plus one.
constexpr DocColumn routePrices[] = {
    column(RoutePriceCol::Route,
           caption(QT_TRANSLATE_NOOP("MainWindow", "Route"), " ", QT_TRANSLATE_NOOP("MainWindow", "Num")))
        .stored("route_no", " ", "INT")
        .asNumber()
        .sized(120)
        .key(),
    column(RoutePriceCol::FromStation, caption(QT_TRANSLATE_NOOP("MainWindow", "Station"), " 1"))
        .stored("station1")
        .sized(320)
        .key(),
    column(RoutePriceCol::ToStation, caption(QT_TRANSLATE_NOOP("MainWindow", "Station"), " 2"))
        .stored("station2")
        .sized(320)
        .key(),
    column(RoutePriceCol::Price, QT_TRANSLATE_NOOP("MainWindow", "Price"))
        .stored("price")
        .decimals(2)
        .sized(100)
        .typed(),
    statusColumn(RoutePriceCol::Status),
};
static_assert(namedInOrder(routePrices, RoutePriceCol::Count));

// Department and minutes name INT as their SQL type, while the other stored columns take the
// default type of stored(). The price has two decimals, as in the route prices, against three in
// departments and articles.
constexpr DocColumn parking[] = {
    numberColumn(ParkingCol::Number),
    entered(ParkingCol::Name, QT_TRANSLATE_NOOP("MainWindow", "Name"), "parking_name", 220),
    column(ParkingCol::Price, QT_TRANSLATE_NOOP("MainWindow", "Price")).stored("price").decimals(2).sized(100).typed(),
    column(ParkingCol::Dept, QT_TRANSLATE_NOOP("MainWindow", "Dept")).stored("dept", " ", "INT").sized(100).typed(),
    column(ParkingCol::Minutes, QT_TRANSLATE_NOOP("MainWindow", "Minutes"))
        .stored("minutes", " ", "INT")
        .sized(80)
        .typed(),
    statusColumn(ParkingCol::Status),
};
static_assert(namedInOrder(parking, ParkingCol::Count));

// The file places 0 to 2 equal the column ids here, and the status has none.
constexpr DocColumn gprsParameters[] = {
    column(GprsCol::Number, QT_TRANSLATE_NOOP("MainWindow", "Num")).file(0).key(),
    column(GprsCol::Name, QT_TRANSLATE_NOOP("MainWindow", "Name")).stored("name").file(1).key(),
    column(GprsCol::Value, QT_TRANSLATE_NOOP("MainWindow", "Value")).stored("value").file(2).typed(),
    statusColumn(GprsCol::Status),
};
static_assert(namedInOrder(gprsParameters, GprsCol::Count));

// Takes the length from the array type, so it cannot disagree with the data. The result only
// points at the columns, so the array passed in must outlive it, as the constants above do.
template <size_t N> constexpr ColumnList listOf(const DocColumn (&columns)[N])
{
    return ColumnList{columns, int(N)};
}

// In DocTable order.
const ColumnList lists[DocTableCount] = {
    listOf(params),      listOf(depts),         listOf(articles),         listOf(opers),
    listOf(lines),       listOf(taxes),         listOf(payments),         listOf(packings),
    listOf(buyers),      listOf(texts.columns), listOf(measures.columns), listOf(additionalTaxes.columns),
    listOf(currencies),  listOf(routes),        listOf(stations),         listOf(discounts.columns),
    listOf(routePrices), listOf(parking),       listOf(gprsParameters)};

// Shared by all the tables except the taxes, whose key is a text.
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

// Plain texts, such as "Name Other" among the articles, are shown as they stand. The others are
// looked up in the "MainWindow" context, which has to be the one named in the QT_TRANSLATE_NOOP
// marks, or the lookup finds nothing and returns the source text.
QString translated(const char *text, bool plain)
{
    return plain ? QString::fromLatin1(text) : QCoreApplication::translate("MainWindow", text);
}

} // namespace

QString Caption::shown() const
{
    // Hidden columns such as DeviceKey are built with an empty Caption(), whose text is null.
    if (!text)
        return QString();
    QString s = translated(text, plain);
    // The joiner is added as written, so it should hold only signs and digits that read the same
    // in each language: "Sales", " ; " and "Total" give "Sales ; Total".
    if (joiner)
        s += QLatin1String(joiner);
    if (second)
        s += translated(second, plain);
    return s;
}

// Works on the source texts and not on the translations, so the result is the same whatever
// language the program runs in.
QString Caption::pattern(const char *alias) const
{
    // The result is an empty string and not "^$", so a column without a caption can be told from
    // one with a pattern.
    if (!text)
        return QString();
    QString p = QLatin1String(text);
    if (joiner)
        p += QLatin1String(joiner);
    if (second)
        p += QLatin1String(second);
    // The group is needed: without it "^" would bind only to the caption and "$" only to the
    // alias. The article number with its alias gives "^(Num|Number)$".
    if (alias)
        return QStringLiteral("^(%1|%2)$").arg(p, QLatin1String(alias));
    return QLatin1Char('^') + p + QLatin1Char('$');
}

CellEditor ColumnEditor::cellEditor() const
{
    // The doc:: prefix is required, because inside this member the bare name finds the member
    // itself, which takes no arguments.
    CellEditor e = doc::cellEditor(kind, low, high);
    // Decimals and length replace whatever the kind brought along, even when the column did not
    // set them. The pattern below is replaced only when the column has one, so the kind's own
    // pattern survives otherwise.
    e.decimals = decimals;
    e.maxLength = maxLength;
    if (pattern)
        e.pattern = QString::fromLatin1(pattern);
    return e;
}

// Returns a reference to constant data that lasts for the whole run, so callers may keep it. The
// position in lists decides which table is meant; a wrong order there would compile and return
// another table's columns.
const ColumnList &columnList(DocTable t)
{
    return lists[tableIndex(t)];
}

// Uses the same index as columnList(), which is what pairs a table's key rule with its columns.
const StoredTable &storedTable(DocTable t)
{
    return storedTables[tableIndex(t)];
}

// The texts are in the language in force at the time of the call, so a list kept across a change
// of language has to be fetched again.
QStringList defaultCaptions(DocTable t)
{
    QStringList l;
    // Columns without a caption add an empty string and are not skipped, so that an index in the
    // result is still the column's id.
    for (const DocColumn &c : columnList(t))
        l << c.caption.shown();
    return l;
}

} // namespace doc
