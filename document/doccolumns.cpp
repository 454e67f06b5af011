#include "document/doccolumns.h"

#include <QCoreApplication>
#include <QStringList>

#include <iterator>

namespace doc {

namespace {

using K = EditorKind;

// The key column is the first SQL column of every table; the columns below
// name the SQL columns after it (or, with `after`, where they stand instead).

const DocColumn params[] = {
    column(QT_TRANSLATE_NOOP("MainWindow", "Num")),
    column(QT_TRANSLATE_NOOP("MainWindow", "Name")).stored("name1"),
    column(caption(QT_TRANSLATE_NOOP("MainWindow", "Alternative"), " ", QT_TRANSLATE_NOOP("MainWindow", "Name")))
        .stored("name2"),
    column(QT_TRANSLATE_NOOP("MainWindow", "Value")).stored("value"),
    column(QT_TRANSLATE_NOOP("MainWindow", "Info")),
    column(QT_TRANSLATE_NOOP("MainWindow", "Status")),
};

const DocColumn depts[] = {
    column(QT_TRANSLATE_NOOP("MainWindow", "Num")),
    column(QT_TRANSLATE_NOOP("MainWindow", "Name")).stored("name", "\t"),
    column(QT_TRANSLATE_NOOP("MainWindow", "Price")).stored("price", "\t").decimals(3),
    column(QT_TRANSLATE_NOOP("MainWindow", "Tax")).stored("tax", "\t"),
    column(QT_TRANSLATE_NOOP("MainWindow", "Digits")).stored("digits", "\t").edit(K::Int),
    column(QT_TRANSLATE_NOOP("MainWindow", "Sell Qty")).stored("stqty", "\t"),
    column(QT_TRANSLATE_NOOP("MainWindow", "Sell Sum")).stored("selsum", "\t"),
    column(QT_TRANSLATE_NOOP("MainWindow", "Per. Qty")).stored("perqty", "\t"),
    column(QT_TRANSLATE_NOOP("MainWindow", "Per. Sum")).stored("persum", "\t"),
    column(QT_TRANSLATE_NOOP("MainWindow", "Ref. Qty")).stored("refqty", "\t"),
    column(QT_TRANSLATE_NOOP("MainWindow", "Ref. Sum")).stored("refsum", "\t"),
    column(QT_TRANSLATE_NOOP("MainWindow", "Sell Receipts")),
    column(QT_TRANSLATE_NOOP("MainWindow", "Ref. Sell Receipts")),
    column(QT_TRANSLATE_NOOP("MainWindow", "Buy Receipts")),
    column(QT_TRANSLATE_NOOP("MainWindow", "Ref. Buy Receipts")),
    column(QT_TRANSLATE_NOOP("MainWindow", "Not Used")).stored("measure", "\t"),
    column(QT_TRANSLATE_NOOP("MainWindow", "Not Used")).stored("pricetype", "\t"),
    column(QT_TRANSLATE_NOOP("MainWindow", "Status")),
};

// A file without a usable header gives the articles in an older order.
const DocColumn articles[] = {
    column(QT_TRANSLATE_NOOP("MainWindow", "Num"))
        .stored("artnumber", "\t")
        .file(0)
        .alsoCaptioned("Number")
        .edit(K::Int, 1, 100000),
    column(QT_TRANSLATE_NOOP("MainWindow", "Name")).stored("name", "\t\t").file(1),
    column(plainCaption("Name Other")).stored("nameKZ", "\t\t").file(2),
    column(QT_TRANSLATE_NOOP("MainWindow", "Price")).stored("price", "\t\t").file(3).decimals(3),
    column(QT_TRANSLATE_NOOP("MainWindow", "N/A")).stored("price_buy", "  ").written().decimals(3),
    column(QT_TRANSLATE_NOOP("MainWindow", "Tax")).stored("tax", "\t\t").file(4),
    column(QT_TRANSLATE_NOOP("MainWindow", "Barcode")).stored("barcode", "\t").file(5).edit(K::Digit),
    column(QT_TRANSLATE_NOOP("MainWindow", "N/A")).stored("NTIN", "       ").file(6).edit(K::Digit),
    column(QT_TRANSLATE_NOOP("MainWindow", "Dept")).stored("dept", "\t\t").file(7),
    column(QT_TRANSLATE_NOOP("MainWindow", "Categ.")).stored("category", "\t").after("stqty").written(),
    column(QT_TRANSLATE_NOOP("MainWindow", "Excise")).stored("excise", "\t\t").written(),
    column(QT_TRANSLATE_NOOP("MainWindow", "Flag")).stored("flag", "\t\t").written(),
    column(QT_TRANSLATE_NOOP("MainWindow", "St. Qty"))
        .stored("stqty", "\t\t")
        .file(8)
        .alsoCaptioned("Quantity")
        .decimals(3),
    column(QT_TRANSLATE_NOOP("MainWindow", "Sell Qty"))
        .stored("selqty", "     ")
        .file(9)
        .alsoCaptioned("Sell Quantity"),
    column(QT_TRANSLATE_NOOP("MainWindow", "Sell Sum")).stored("selsum", "\t\t").file(10),
    column(QT_TRANSLATE_NOOP("MainWindow", "Ref. Qty")).stored("refqty", "\t\t").file(11),
    column(QT_TRANSLATE_NOOP("MainWindow", "Ref. Sum")).stored("refsum", "     ").file(12),
    column(QT_TRANSLATE_NOOP("MainWindow", "Sell Receipts")).file(13),
    column(QT_TRANSLATE_NOOP("MainWindow", "Ref. Sell Receipts")).file(14),
    column(QT_TRANSLATE_NOOP("MainWindow", "Buy Receipts")).file(15),
    column(QT_TRANSLATE_NOOP("MainWindow", "Ref. Buy Receipts")).file(16),
    column(QT_TRANSLATE_NOOP("MainWindow", "Image")).file(17),
    column(Caption()).file(18), // a state text of one country's models
    // The device's own number of the article and the last result never come from a file.
    column(Caption()).copyOfFirst().notFromFiles(),
    column(QT_TRANSLATE_NOOP("MainWindow", "Status")).notFromFiles(),
};

const DocColumn opers[] = {
    column(QT_TRANSLATE_NOOP("MainWindow", "Num")).edit(K::Int, 1, 100),
    column(QT_TRANSLATE_NOOP("MainWindow", "Name")).stored("name", "\t\t "),
    column(QT_TRANSLATE_NOOP("MainWindow", "Password")).stored("pass", "\t\t "),
    column(QT_TRANSLATE_NOOP("MainWindow", "New Password")).stored("newpass", "\t "),
    column(QT_TRANSLATE_NOOP("MainWindow", "VAT Number")).stored("oper_vat_no"),
    column(QT_TRANSLATE_NOOP("MainWindow", "Fiscal Receipts")),
    column(caption(QT_TRANSLATE_NOOP("MainWindow", "Sales"), " ; ", QT_TRANSLATE_NOOP("MainWindow", "Total"))),
    column(caption(QT_TRANSLATE_NOOP("MainWindow", "Discounts"), " ; ", QT_TRANSLATE_NOOP("MainWindow", "Total"))),
    column(caption(QT_TRANSLATE_NOOP("MainWindow", "Surcharges"), " ; ", QT_TRANSLATE_NOOP("MainWindow", "Total"))),
    column(caption(QT_TRANSLATE_NOOP("MainWindow", "Voids"), " ; ", QT_TRANSLATE_NOOP("MainWindow", "Total"))),
    column(QT_TRANSLATE_NOOP("MainWindow", "Refund on Claim")).stored("oper_refund_on_claim", "\t "),
    column(QT_TRANSLATE_NOOP("MainWindow", "Refund on Error")).stored("oper_refund_on_error", "\t "),
    column(QT_TRANSLATE_NOOP("MainWindow", "Refund Other")).stored("oper_refund_other", "       "),
    column(QT_TRANSLATE_NOOP("MainWindow", "Status")),
};

const DocColumn lines[] = {
    column(QT_TRANSLATE_NOOP("MainWindow", "Num")).edit(K::Int, 1, 100),
    column(QT_TRANSLATE_NOOP("MainWindow", "Text")).stored("lineText"),
    column(QT_TRANSLATE_NOOP("MainWindow", "Status")),
};

const DocColumn taxes[] = {
    column(QT_TRANSLATE_NOOP("MainWindow", "Name")),
    column(QT_TRANSLATE_NOOP("MainWindow", "Value")).stored("value"),
    column(QT_TRANSLATE_NOOP("MainWindow", "Status")),
};

const DocColumn payments[] = {
    column(QT_TRANSLATE_NOOP("MainWindow", "Num")),
    column(QT_TRANSLATE_NOOP("MainWindow", "Name")).stored("name"),
    column(QT_TRANSLATE_NOOP("MainWindow", "Value")).stored("value").decimals(3),
    column(QT_TRANSLATE_NOOP("MainWindow", "Use Rounding")).stored("rounding"),
    column(QT_TRANSLATE_NOOP("MainWindow", "Status")),
};

const DocColumn packings[] = {
    column(QT_TRANSLATE_NOOP("MainWindow", "Num")),
    column(QT_TRANSLATE_NOOP("MainWindow", "Price")).stored("name").decimals(3),
    column(QT_TRANSLATE_NOOP("MainWindow", "Sell Qty")).stored("qty1"),
    column(QT_TRANSLATE_NOOP("MainWindow", "Sell Sum")).stored("qty2"),
    column(QT_TRANSLATE_NOOP("MainWindow", "Ref. Qty")).stored("qty3"),
    column(QT_TRANSLATE_NOOP("MainWindow", "Ref. Sum")).stored("qty4"),
    column(QT_TRANSLATE_NOOP("MainWindow", "Status")),
};

const DocColumn buyers[] = {
    column(QT_TRANSLATE_NOOP("MainWindow", "TIN")).stored("nametin").after("line2").file(0),
    column(QT_TRANSLATE_NOOP("MainWindow", "Line 1")).stored("line1").file(1),
    column(QT_TRANSLATE_NOOP("MainWindow", "Line 2")).stored("line2").file(2),
    column(QT_TRANSLATE_NOOP("MainWindow", "Phone")).stored("phone").file(3),
    column(QT_TRANSLATE_NOOP("MainWindow", "Not Used")).stored("line4").file(4),
    column(QT_TRANSLATE_NOOP("MainWindow", "Not Used")).stored("line5").file(5),
    column(QT_TRANSLATE_NOOP("MainWindow", "Not Used")).stored("line6").file(6),
    column(QT_TRANSLATE_NOOP("MainWindow", "TIN Backup")).copyOfFirst(),
    column(QT_TRANSLATE_NOOP("MainWindow", "Status")),
};

const DocColumn texts[] = {
    column(QT_TRANSLATE_NOOP("MainWindow", "Num")),
    column(QT_TRANSLATE_NOOP("MainWindow", "Text")).stored("comment_data"),
    column(QT_TRANSLATE_NOOP("MainWindow", "Status")),
};

const DocColumn measures[] = {
    column(QT_TRANSLATE_NOOP("MainWindow", "Num")),
    column(QT_TRANSLATE_NOOP("MainWindow", "Name")).stored("measure_name"),
    column(QT_TRANSLATE_NOOP("MainWindow", "Decimal Point")).stored("decimal_point"),
    column(QT_TRANSLATE_NOOP("MainWindow", "Status")),
};

const DocColumn additionalTaxes[] = {
    column(QT_TRANSLATE_NOOP("MainWindow", "Num")),
    column(QT_TRANSLATE_NOOP("MainWindow", "Name")).stored("name"),
    column(QT_TRANSLATE_NOOP("MainWindow", "Status")),
};

const DocColumn currencies[] = {
    column(QT_TRANSLATE_NOOP("MainWindow", "Num")),
    column(QT_TRANSLATE_NOOP("MainWindow", "Currency Alphabetic Abbreviation")).stored("name"),
    column(QT_TRANSLATE_NOOP("MainWindow", "Base")).stored("base").edit(K::CurrencyBase),
    column(QT_TRANSLATE_NOOP("MainWindow", "Selling Rate")).stored("rate1"),
    column(QT_TRANSLATE_NOOP("MainWindow", "Buying Rate")).stored("rate2"),
    column(QT_TRANSLATE_NOOP("MainWindow", "Selling Percentage")).stored("percent1"),
    column(QT_TRANSLATE_NOOP("MainWindow", "Buying Percentage")).stored("percent2"),
    column(Caption()).copyOfFirst(), // the number the device knows the currency by
    column(QT_TRANSLATE_NOOP("MainWindow", "Status")),
};

#define STATION(n)                                                                                                     \
    column(caption(QT_TRANSLATE_NOOP("MainWindow", "Station"), " " #n)).stored("station" #n).edit(K::TagStation)
const DocColumn routes[] = {
    column(QT_TRANSLATE_NOOP("MainWindow", "Num")),
    column(QT_TRANSLATE_NOOP("MainWindow", "Password")),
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
    column(Caption()).copyOfFirst(),
    column(QT_TRANSLATE_NOOP("MainWindow", "Status")),
};
#undef STATION

const DocColumn stations[] = {
    column(QT_TRANSLATE_NOOP("MainWindow", "Code")),
    column(QT_TRANSLATE_NOOP("MainWindow", "Name")).stored("name"),
    column(Caption()).copyOfFirst(),
    column(QT_TRANSLATE_NOOP("MainWindow", "Status")),
};

const DocColumn discounts[] = {
    column(QT_TRANSLATE_NOOP("MainWindow", "Num")),
    column(QT_TRANSLATE_NOOP("MainWindow", "Text")).stored("name"),
    column(QT_TRANSLATE_NOOP("MainWindow", "Value")).stored("value"),
    column(QT_TRANSLATE_NOOP("MainWindow", "Status")),
};

const DocColumn routePrices[] = {
    column(caption(QT_TRANSLATE_NOOP("MainWindow", "Route"), " ", QT_TRANSLATE_NOOP("MainWindow", "Num")))
        .stored("route_no", " ", "INT")
        .asNumber(),
    column(caption(QT_TRANSLATE_NOOP("MainWindow", "Station"), " 1")).stored("station1"),
    column(caption(QT_TRANSLATE_NOOP("MainWindow", "Station"), " 2")).stored("station2"),
    column(QT_TRANSLATE_NOOP("MainWindow", "Price")).stored("price").decimals(2),
    column(QT_TRANSLATE_NOOP("MainWindow", "Status")),
};

const DocColumn parking[] = {
    column(QT_TRANSLATE_NOOP("MainWindow", "Num")),
    column(QT_TRANSLATE_NOOP("MainWindow", "Name")).stored("parking_name"),
    column(QT_TRANSLATE_NOOP("MainWindow", "Price")).stored("price").decimals(2),
    column(QT_TRANSLATE_NOOP("MainWindow", "Dept")).stored("dept", " ", "INT"),
    column(QT_TRANSLATE_NOOP("MainWindow", "Minutes")).stored("minutes", " ", "INT"),
    column(QT_TRANSLATE_NOOP("MainWindow", "Status")),
};

const DocColumn gprsParameters[] = {
    column(QT_TRANSLATE_NOOP("MainWindow", "Num")).file(0),
    column(QT_TRANSLATE_NOOP("MainWindow", "Name")).stored("name").file(1),
    column(QT_TRANSLATE_NOOP("MainWindow", "Value")).stored("value").file(2),
    column(QT_TRANSLATE_NOOP("MainWindow", "Status")),
};

template <size_t N> constexpr ColumnList listOf(const DocColumn (&columns)[N])
{
    return ColumnList{columns, int(N)};
}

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
