/*
 * Decides, from the country, firm and model capabilities in a DeviceContext, how the document
 * tables look and which column an answer field lands in. The layouts are mostly compile-time
 * constants, many made from another by small functions that return a changed copy. A public
 * function such as articleLayout first takes the country's layout, then lays the model's and the
 * edition's exceptions over it, so the later steps win. Columns are often reused under another
 * caption, and then the field map has to change together with the view. tableLayout hands out the
 * view alone.
 */
#include "document/tablelayouts.h"

#include "catalogue/countryrules.h"
#include "catalogue/ecrfirmpars.h"

namespace doc {

static_assert(ArticleCol::Count <= 64 && RouteCol::Count <= 64, "a ColumnSet holds up to 64 columns");

namespace {

using K = EditorKind;
using T = FieldText;
using C = Country;
constexpr CellLook typed = CellLook::Editable;
constexpr CellLook key = CellLook::Key;

constexpr Caption plain(const char *text)
{
    return plainCaption(text);
}
// A range follows the column numbering: a column inserted between the two ends joins the spans
// across it, so the hidden and shown sets change without an edit here.
constexpr ColumnSet span(int first, int last)
{
    return ColumnSet::range(first, last);
}

// Where an answer field goes: its column and how it is shown there.
struct Into
{
    // Not explicit, so a field list may mix bare column numbers, shown as sent, with values such
    // as `dept` that carry a FieldText.
    constexpr Into(int c, FieldText t = FieldText::AsSent) : column(c), text(t) {}
    int column;
    FieldText text;
};
constexpr Into none{-1}; // a field not shown

// The fields from `first` on, in the answer's order.
constexpr FieldMap fieldsFrom(int first, std::initializer_list<Into> columns)
{
    FieldMap m;
    int field = first;
    for (const Into &into : columns) {
        if (into.column >= 0)
            m = m.plus({field, into.column, into.text});
        // The counter moves on for a skipped column too, so `none` keeps the place of a field.
        // fieldsFrom(5, {SellQty, none, Name}) maps field 5 to SellQty and 7 to Name, and leaves 6
        // out of the map.
        ++field;
    }
    return m;
}
// The field after the last one a map names.
constexpr int nextField(const FieldMap &m)
{
    // Searches for the highest field, so the map need not be sorted. A map ending at field 13
    // gives 14 and an empty one gives 0; fields skipped with `none` at the end are not in the map
    // and so are not counted.
    int next = 0;
    for (const FieldAt &f : m)
        next = f.field >= next ? f.field + 1 : next;
    return next;
}

// A row made from another one.
template <class Layout> constexpr Layout viewed(Layout l, const TableLayout &view)
{
    // Replaces the whole view: what the source row hid, showed or captioned is gone, while its
    // fields and flags stay.
    l.view = view;
    return l;
}
template <class Layout> constexpr Layout hidingAlso(Layout l, ColumnSet columns)
{
    // Adds to the view, unlike viewed(), so captions, editors and earlier hidden columns stay.
    l.view = l.view.hiding(columns);
    return l;
}
template <class Layout> constexpr Layout withFields(Layout l, const FieldMap &fields)
{
    // Replaces the whole map; a single extra field is added with plus() instead.
    l.fields = fields;
    return l;
}

// ---- Articles -------------------------------------------------------------
// The layouts of the article answer and row (KZ-P, KZ-B, KZ, KE, PL, TM-RE
// and G), each with the columns its countries hide and show.

namespace A = ArticleCol;

constexpr ColumnSet articleCounters = span(A::RefundQty, A::RefundBuyReceipts);

// The department is converted with T::Department; layouts that name A::Dept directly, such as
// Kenya's and Poland's, take the field as sent.
constexpr Into dept{A::Dept, T::Department};

// The fields every layout G shares after the price: two counters, two fields
// not shown, the name, the barcode, the department, a field not shown and
// the stock.
constexpr FieldMap generalArticleFields =
    fieldsFrom(5, {A::SellQty, A::SellSum, none, none, A::Name, A::Barcode, dept, none, A::Stock});

// By the general map SellQty is field 5, SellSum 6, Name 9, Barcode 10, Dept 11 and Stock 13. The
// refund quantity, the refund sum and the category have no field in it and are listed in
// `cleared`.
constexpr ArticleLayout articleGeneral = [] {
    ArticleLayout l;
    l.view =
        TableLayout().hiding(ColumnSet{A::SecondName, A::BuyPrice, A::Ntin, A::Category, A::Image} | articleCounters);
    l.fields = generalArticleFields;
    l.cleared = {A::Category, A::RefundQty, A::RefundSum};
    return l;
}();

// Most countries hide the excise and the flag as well.
constexpr ArticleLayout articleMost = hidingAlso(articleGeneral, {A::Excise, A::Flag});

constexpr ArticleLayout articleTurkmen = hidingAlso(articleMost, {A::SellQty, A::SellSum});

// Identified "-RE": six more fields before the name.
constexpr ArticleLayout articleTurkmenReSplit = [] {
    ArticleLayout l = articleTurkmen;
    l.split = ArticleSplit::TurkmenRe;
    return l;
}();

// TM-RE: "-RE" at the end of the identification.
constexpr ArticleLayout articleTurkmenRe = [] {
    ArticleLayout l = articleTurkmenReSplit;
    // Starts at 9, so Name, Barcode, Dept and Stock have the numbers of the general map (9, 10, 11
    // and 13) and fields 5 to 8 fill no column.
    l.fields = fieldsFrom(9, {A::Name, A::Barcode, dept, none, A::Stock});
    l.cleared = {A::Category};
    return l;
}();

// Macedonia and Ukraine: the refunded quantity and sum after the sales.
constexpr ArticleLayout articleExtended = [] {
    ArticleLayout l = articleGeneral;
    l.split = ArticleSplit::Extended;
    // The two refund fields take the places the general map leaves empty, 7 and 8. Name stays at 9
    // and Stock at 13. As the refund columns now receive values, they drop out of `cleared` below.
    l.fields =
        fieldsFrom(5, {A::SellQty, A::SellSum, A::RefundQty, A::RefundSum, A::Name, A::Barcode, dept, none, A::Stock});
    l.cleared = {A::Category};
    l.view = l.view.showing({A::RefundQty, A::RefundSum});
    return l;
}();

constexpr ArticleLayout articleMacedonia = hidingAlso(articleExtended, {A::Excise, A::Flag});

constexpr ArticleLayout articleKenya = [] {
    ArticleLayout l;
    // RefundQty is not a counter here. It holds the HS code: its own caption, an editor for up to
    // 12 digits and dots (empty passes too), and the editable look. sendsHsCode below goes with
    // it.
    l.view = TableLayout()
                 .hiding(ColumnSet{A::SecondName, A::BuyPrice, A::Ntin, A::Category, A::Excise, A::Flag, A::Image}
                         | span(A::RefundSum, A::RefundBuyReceipts))
                 .showing({A::Stock, A::RefundQty})
                 .captioned(A::RefundQty, caption(QT_TRANSLATE_NOOP("MainWindow", "HS Code")))
                 .editing(A::RefundQty, ColumnEditor{K::String, 0, 0, 0, 12, "^[.0-9]{0,12}$"})
                 .looking(A::RefundQty, typed);
    l.split = ArticleSplit::KenyaPoland;
    // Traced from 5: SellQty 5, SellSum 6, Name 7, Barcode 8, Dept 9, Flag 10, Stock 11 and the HS
    // code 12. The name comes two fields earlier than in the general answer.
    l.fields = fieldsFrom(5, {A::SellQty, A::SellSum, A::Name, A::Barcode, A::Dept, A::Flag, A::Stock, A::RefundQty});
    l.unsetStock = "999999.99";
    l.sendsHsCode = true;
    return l;
}();

constexpr ArticleLayout articlePoland = [] {
    ArticleLayout l;
    // Dept and Category are reused: the first holds the pack number, the second a 0 or 1 for the
    // single transaction. That is why the map names A::Dept and not `dept`, whose conversion is
    // for departments.
    l.view = TableLayout()
                 .hiding(ColumnSet{A::SecondName, A::BuyPrice, A::Ntin, A::Excise, A::Flag, A::Image} | articleCounters)
                 .showing({A::Category})
                 .captioned(A::Dept, caption(QT_TRANSLATE_NOOP("MainWindow", "Pack No")))
                 .captioned(A::Category, caption(QT_TRANSLATE_NOOP("MainWindow", "Single Trans.")))
                 .sized(A::Dept, 100)
                 .sized(A::Category, 130)
                 .editing(A::Category, columnEditor(K::Int, 0, 1));
    l.split = ArticleSplit::KenyaPoland;
    // Name is field 7, Barcode 8, Stock 10, Category 11 and the pack number 12; field 9 is not
    // shown.
    l.fields = fieldsFrom(5, {A::SellQty, A::SellSum, A::Name, A::Barcode, none, A::Stock, A::Category, A::Dept});
    l.program = ArticleProgram::Polish;
    return l;
}();

// Romania: the category ("Alte Taxe") and the flag column follow the stock
// where the edition and model have them.
constexpr ArticleLayout articleRomania = [] {
    ArticleLayout l;
    // Category and Flag start hidden, although the category already has its caption;
    // withRomanianCategory and withRomanianFlag show them for the editions and models that have
    // them. Until then Category stays in `cleared`.
    l.view = TableLayout()
                 .hiding(ColumnSet{A::SecondName, A::BuyPrice, A::Ntin, A::Excise, A::Category, A::Flag, A::Image}
                         | span(A::SellQty, A::RefundBuyReceipts))
                 .captioned(A::Category, plain("Alte Taxe"));
    l.split = ArticleSplit::Romanian;
    l.fields = generalArticleFields;
    l.cleared = {A::Category};
    l.untaxedLabel = true;
    return l;
}();

constexpr ArticleLayout withRomanianCategory(ArticleLayout l, StockEnd end)
{
    l.view = l.view.showing({A::Category});
    l.stockEnd = end;
    // The general map ends with Stock at 13, so the category is field 14. It now holds a value
    // from the answer, so nothing is left to clear.
    l.fields = l.fields.plus({14, A::Category});
    l.cleared = {};
    l.sendsCategory = true;
    return l;
}

constexpr ArticleLayout withRomanianFlag(ArticleLayout l, Caption c, FieldText text)
{
    l.view = l.view.showing({A::Flag}).captioned(A::Flag, c).looking(A::Flag, typed);
    // Field 15 is fixed whether or not the category is mapped: without withRomanianCategory, field
    // 14 is simply left out of the map.
    l.fields = l.fields.plus({15, A::Flag, text});
    l.sendsFlag = true;
    return l;
}

constexpr Caption singleTransaction = caption(QT_TRANSLATE_NOOP("MainWindow", "Single Trans."));
constexpr Caption additionalTaxLink = caption(QT_TRANSLATE_NOOP("MainWindow", "Additional Tax Link"));

// The online R64 and R96: the single transaction in the flag column.
constexpr ArticleLayout withSingleTransaction(ArticleLayout l)
{
    l = withRomanianFlag(l, singleTransaction, T::AsSent);
    l.view = l.view.sized(A::Flag, 110);
    return l;
}
// The Orbix L: the additional tax in the flag column.
constexpr ArticleLayout withAdditionalTax(ArticleLayout l, FieldText text)
{
    l = withRomanianFlag(l, additionalTaxLink, text);
    l.view = l.view.editing(A::Flag, columnEditor(K::TagAdditionalTax));
    return l;
}

// The QEL edition.
constexpr ArticleLayout articleRomaniaQel = withRomanianCategory(articleRomania, StockEnd::ThenRest);
constexpr ArticleLayout articleRomaniaQelOnline =
    withSingleTransaction(withRomanianCategory(articleRomania, StockEnd::ThenTwoFields));
constexpr ArticleLayout articleRomaniaQelOrbixL = withAdditionalTax(articleRomaniaQel, T::AsSent);
// The maker's own edition and the others.
constexpr ArticleLayout articleRomaniaOrbixL =
    withAdditionalTax(withRomanianCategory(articleRomania, StockEnd::ThenTwoFields), T::AdditionalTax);
// This row and the next are made from the base row: the category stays hidden and in `cleared`,
// stockEnd is not changed, and the flag is read from field 15.
constexpr ArticleLayout articleRomaniaOtherOrbixL = withAdditionalTax(articleRomania, T::AdditionalTax);
constexpr ArticleLayout articleRomaniaOnline = withSingleTransaction(articleRomania);

// Kazakhstan: the counters in other columns, the measuring unit in the flag
// column, the product catalogue.
constexpr ArticleLayout articleKazakh = [] {
    ArticleLayout l;
    // The layout already sets widths, the editor and the look of columns it hides, such as
    // SecondName, Ntin and Flag, so the functions further down have little more to do than show
    // and caption them.
    l.view = TableLayout()
                 .hiding({A::SecondName, A::BuyPrice, A::Ntin, A::Category, A::Flag, A::RefundQty, A::RefundSum,
                          A::SellReceipts, A::RefundSellReceipts, A::BuyReceipts, A::RefundBuyReceipts, A::Image})
                 .showing({A::SellQty, A::SellSum})
                 .sized(A::SecondName, 180)
                 .sized(A::Ntin, 110)
                 .sized(A::Flag, 120)
                 .editing(A::Flag, columnEditor(K::TagMeasure))
                 .looking(A::Flag, typed);
    l.split = ArticleSplit::Kazakh;
    // The refund fields are 7 and 8, Stock is 13 and Excise comes last at 14. withUnits appends
    // after the last mapped field, so the excise has to stay the final entry.
    l.fields = fieldsFrom(
        5, {A::SellQty, A::SellSum, A::RefundQty, A::RefundSum, A::Name, A::Barcode, dept, none, A::Stock, A::Excise});
    l.program = ArticleProgram::Kazakh;
    l.blankTax = true;
    l.unsetStock = "999999.999";
    l.namesLimited = true;
    l.catalogue = true;
    return l;
}();

constexpr ArticleLayout withSecondTexts(ArticleLayout l)
{
    // Shows the columns but maps no field to them; each caller passes the result to withFields
    // with a map that fits its answer.
    l.view = l.view.showing({A::SecondName, A::Ntin})
                 .captioned(A::SecondName, caption(QT_TRANSLATE_NOOP("MainWindow", "Name KZ")))
                 .captioned(A::Ntin, caption(QT_TRANSLATE_NOOP("MainWindow", "NTIN")));
    l.secondTexts = true;
    return l;
}

// KZ, variant 3: the second name and the NTIN.
constexpr ArticleLayout articleKazakhNtin =
    withFields(withSecondTexts(articleKazakh),
               fieldsFrom(5,
                          {A::SellQty, A::SellSum, A::RefundQty, A::RefundSum, A::Name, A::SecondName, A::Barcode,
                           A::Ntin, dept, none, A::Stock, A::Excise}));

// The firmware identified "SELVANM" and "BE" shows the receipt counters
// instead of the sales.
constexpr TableLayout withReceiptCounters(TableLayout v)
{
    return v.showing(span(A::SellReceipts, A::RefundBuyReceipts)).hiding({A::SellQty, A::SellSum});
}

// KZ-B: that firmware's own fields.
constexpr ArticleLayout articleKazakhMarvesh = [] {
    ArticleLayout l = articleKazakh;
    l.view = withReceiptCounters(l.view);
    // Fields 5 to 8 are the receipt counters here, then Name 9, Barcode 10, Dept 11 and Stock 13.
    // Category comes between stock and excise, which moves the excise to 15 and the unit, if
    // added, to 16.
    l.fields = fieldsFrom(5,
                          {A::SellReceipts, A::RefundSellReceipts, A::BuyReceipts, A::RefundBuyReceipts, A::Name,
                           A::Barcode, dept, none, A::Stock, A::Category, A::Excise});
    return l;
}();
// Its split still carries the second texts the model has.
constexpr ArticleLayout articleKazakhMarveshNtin =
    withFields(withSecondTexts(articleKazakhMarvesh), articleKazakhMarvesh.fields);

// KZ-P: variants 4, 5 and 6, a buy price after the price.
constexpr ArticleLayout articleKazakhP = [] {
    ArticleLayout l = articleKazakh;
    l.view = l.view.showing({A::BuyPrice})
                 .captioned(A::Price, caption(QT_TRANSLATE_NOOP("MainWindow", "Sale Price")))
                 .captioned(A::BuyPrice, caption(QT_TRANSLATE_NOOP("MainWindow", "Buy Price")));
    l.wideKazakhSplit = true;
    l.sendsBuyPrice = true;
    // The buy price at 5 pushes the rest one field up: counters 6 to 9, Name 10, Stock 14, Excise
    // 15.
    l.fields = fieldsFrom(5,
                          {A::BuyPrice, A::SellReceipts, A::RefundSellReceipts, A::BuyReceipts, A::RefundBuyReceipts,
                           A::Name, A::Barcode, dept, none, A::Stock, A::Excise});
    return l;
}();

// The second name at 11 and the NTIN at 13 move the later fields on: Dept 14, Stock 16, Excise 17,
// so withUnits puts the unit at 18.
constexpr ArticleLayout articleKazakhPNtin =
    withFields(withSecondTexts(articleKazakhP),
               fieldsFrom(5,
                          {A::BuyPrice, A::SellReceipts, A::RefundSellReceipts, A::BuyReceipts, A::RefundBuyReceipts,
                           A::Name, A::SecondName, A::Barcode, A::Ntin, dept, none, A::Stock, A::Excise}));

// The field after the excise: the measuring unit, of the models that have them.
constexpr ArticleLayout withUnits(ArticleLayout l)
{
    l.view = l.view.showing({A::Flag}).captioned(A::Flag, caption(QT_TRANSLATE_NOOP("MainWindow", "Measure")));
    // Computed from the row's own map, because the place differs: 15 after articleKazakh, 17 after
    // articleKazakhNtin, 16 after articleKazakhP. Applying it twice would map Flag a second time,
    // one field later.
    l.fields = l.fields.plus({nextField(l.fields), A::Flag, T::Unit});
    l.flagIsUnit = true;
    return l;
}

// A model of any country: its pictures.
constexpr TableLayout withImages(TableLayout v)
{
    return v.showing({A::Image}).editing(A::Image, columnEditor(K::Image));
}

// The category ("Alte Taxe") goes with the running edition, so that the QEL
// edition shows it before a model is chosen too.
ArticleLayout romanianArticles(const DeviceContext &c)
{
    const bool orbixL = c.has(Capability::AdditionalTaxesTable);
    const bool online = c.has(Capability::SingleTransactions);
    // The two flags rank differently by edition: QEL tests `online` first and then the Orbix L,
    // while the other editions test the Orbix L first.
    if (c.isFirm(Firm::Qel))
        return online ? articleRomaniaQelOnline : orbixL ? articleRomaniaQelOrbixL : articleRomaniaQel;
    if (orbixL)
        return c.isFirm(Firm::Own) ? articleRomaniaOrbixL : articleRomaniaOtherOrbixL;
    return online ? articleRomaniaOnline : articleRomania;
}

ArticleLayout kazakhArticles(const DeviceContext &c)
{
    const bool ntin = c.has(Capability::NtinCodes);
    const bool units = c.has(Capability::MeasureUnits);
    const bool receipts = c.has(Capability::ReceiptCounts);
    // Buy prices decide first: their maps already fill the receipt columns, so ReceiptCounts then
    // has to change just the view. An NTIN model gets the unit column here even without
    // MeasureUnits.
    if (c.has(Capability::BuyPrices)) {
        ArticleLayout l = ntin ? withUnits(articleKazakhPNtin) : units ? withUnits(articleKazakhP) : articleKazakhP;
        if (receipts)
            l.view = withReceiptCounters(l.view);
        return l;
    }
    if (receipts) {
        // Unlike in the other two branches, an NTIN model gets its unit column here only when it
        // has MeasureUnits.
        const ArticleLayout l = ntin ? articleKazakhMarveshNtin : articleKazakhMarvesh;
        return units ? withUnits(l) : l;
    }
    if (ntin)
        return withUnits(articleKazakhNtin);
    return units ? withUnits(articleKazakh) : articleKazakh;
}

ArticleLayout turkmenArticles(const DeviceContext &c)
{
    if (!c.turkmenRe())
        return articleTurkmen;
    // Without a device the identification is empty, which leads to articleTurkmenReSplit; c.model
    // is read only when there is a device.
    const QString id = c.hasDevice() ? c.model->idFieldUpper() : QString();
    // The first "-RE" must also be the last three characters. "AB-RE" has it at 2 and 5 - 3 is 2,
    // so it matches; "A-RE-RE" has it at 1, not 4. endsWith guards the two-character case, where a
    // missing match gives -1 and so does the subtraction.
    return id.endsWith(QLatin1String("-RE")) && id.indexOf(QLatin1String("-RE")) == id.size() - 3
        ? articleTurkmenRe
        : articleTurkmenReSplit;
}

ArticleLayout countryArticles(const DeviceContext &c)
{
    // A country without a case falls to articleGeneral, which, unlike articleMost, leaves Excise
    // and Flag unhidden.
    switch (Country(c.country)) {
    case C::Kazakhstan: return kazakhArticles(c);
    case C::Kenya: return articleKenya;
    case C::Poland: return articlePoland;
    case C::Romania: return romanianArticles(c);
    case C::Turkmenistan: return turkmenArticles(c);
    case C::Ukraine: return articleExtended;
    case C::Macedonia: return articleMacedonia;
    case C::Bulgaria:
    case C::Georgia:
    case C::Sudan:
    case C::Kyrgyzstan:
    case C::Latvia:
    case C::Moldova:
    case C::Uzbekistan:
    case C::Tajikistan:
    case C::CzechRepublic:
    case C::Albania:
    case C::Ethiopia:
    case C::CostaRica:
    case C::Tanzania:
    case C::Montenegro:
    case C::Malta:
    case C::Slovenia:
    case C::Panama:
    case C::Tunisia:
    case C::Estonia: return articleMost;
    default: return articleGeneral;
    }
}

} // namespace

ArticleLayout articleLayout(const DeviceContext &c)
{
    // Taken by value, so the changes below do not touch the shared constants. The country's choice
    // has to come first because the stock rule looks at the split it set.
    ArticleLayout l = countryArticles(c);
    if (c.has(Capability::ArticleImages))
        l.view = withImages(l.view);
    // The oldest registers end the stock at its comma.
    if (c.has(Capability::ShortAnswers) && l.stockEnd == StockEnd::Rest && l.split != ArticleSplit::Kazakh
        && l.split != ArticleSplit::KenyaPoland && l.split != ArticleSplit::Romanian)
        l.stockEnd = StockEnd::OneField;
    // Applied after the country's view, so Tax takes the Key look whatever the country's layout
    // gave it.
    if (!c.profile().articlesHaveTax)
        l.view = l.view.looking(A::Tax, key);
    return l;
}

namespace {

// ---- Departments ----------------------------------------------------------

namespace D = DeptCol;

constexpr Caption notUsed = caption(QT_TRANSLATE_NOOP("MainWindow", "Not Used"));
constexpr Caption measure = caption(QT_TRANSLATE_NOOP("MainWindow", "Measure"));

// Named once for the rows that need the field converted; D::Tax, D::PriceType or D::Measure
// written bare means the field as sent, which is how withKazakhUnits takes the unit.
constexpr Into untaxed{D::Tax, T::UntaxedLabel};
constexpr Into priceType{D::PriceType, T::PriceType};
constexpr Into unit{D::Measure, T::Unit};

// The name, tax group, price, six counters and the digits (G).
constexpr FieldMap generalDeptFields = fieldsFrom(2,
                                                  {D::Name, D::Tax, D::Price, D::SellQty, D::SellSum, D::PeriodQty,
                                                   D::PeriodSum, D::RefundQty, D::RefundSum, D::Digits});

constexpr DeptLayout deptGeneral = [] {
    DeptLayout l;
    // By the general map Name is 2, Tax 3, Price 4, the sales 5 and 6, the period 7 and 8, the
    // refunds 9 and 10, Digits 11. The refund columns are hidden here but still mapped, so a
    // country can show them by changing the view alone.
    l.view = TableLayout().hiding(span(D::RefundQty, D::PriceType)).showing({D::Digits, D::PeriodQty, D::PeriodSum});
    l.fields = generalDeptFields;
    return l;
}();

constexpr DeptLayout deptUkraine = viewed(deptGeneral,
                                          TableLayout()
                                              .hiding(span(D::SellReceipts, D::PriceType))
                                              .showing(ColumnSet{D::Digits} | span(D::PeriodQty, D::RefundSum)));
constexpr DeptLayout deptMacedonia = viewed(deptGeneral,
                                            TableLayout()
                                                .hiding(ColumnSet{D::Digits} | span(D::SellReceipts, D::PriceType))
                                                .showing(span(D::PeriodQty, D::RefundSum)));
constexpr DeptLayout deptMoldova = viewed(deptGeneral,
                                          TableLayout()
                                              .hiding(ColumnSet{D::Price} | span(D::RefundQty, D::PriceType))
                                              .showing({D::Digits, D::PeriodQty, D::PeriodSum}));
constexpr DeptLayout deptCzech = viewed(deptGeneral,
                                        TableLayout()
                                            .hiding(ColumnSet{D::Digits} | span(D::RefundQty, D::PriceType))
                                            .showing({D::PeriodQty, D::PeriodSum}));
constexpr DeptLayout deptTunisia =
    viewed(deptGeneral, TableLayout().hiding(span(D::PeriodQty, D::PriceType)).showing({D::Digits}));
constexpr TableLayout turkmenDepts =
    TableLayout().hiding(ColumnSet{D::Price} | span(D::SellQty, D::PriceType)).showing({D::Digits});
constexpr DeptLayout deptTurkmen = viewed(deptGeneral, turkmenDepts);

// TM-RE: the registration fields, the digits after them.
constexpr DeptLayout deptTurkmenRe = [] {
    DeptLayout l = deptTurkmen;
    l.fields9And10 = true;
    // Name 2, Tax 3 and Price 4 as in the general map, then a gap: fields 5 to 12 fill no column
    // and Digits is read from 13 instead of 11.
    l.fields = fieldsFrom(2, {D::Name, D::Tax, D::Price}).plus({13, D::Digits});
    return l;
}();

constexpr DeptLayout deptBulgaria =
    viewed(deptGeneral,
           TableLayout()
               .hiding(ColumnSet{D::Price, D::PriceType} | span(D::RefundQty, D::Measure))
               .showing({D::Digits, D::PeriodQty, D::PeriodSum}));

// A ticketing register ("Selvan SA") sells by payment type.
constexpr DeptLayout withPaymentType(DeptLayout l)
{
    l.view = l.view.editing(D::PriceType, columnEditor(K::TagPaymentType));
    // The general map ends with Digits at 11, so the payment type is field 12. No column is shown
    // here: deptBulgariaTicketing shows PriceType itself, while over deptGeneral it stays hidden.
    l.fields = l.fields.plus({12, D::PriceType, T::Payment});
    l.paymentType = true;
    return l;
}
constexpr DeptLayout deptBulgariaTicketing = [] {
    DeptLayout l = withPaymentType(deptBulgaria);
    l.view = l.view.showing({D::Price, D::PriceType})
                 .captioned(D::Measure, notUsed)
                 .captioned(D::PriceType, caption(QT_TRANSLATE_NOOP("MainWindow", "Payment")));
    return l;
}();

constexpr DeptLayout deptKenya = [] {
    DeptLayout l;
    // BuyReceipts and RefundBuyReceipts are reused for the catering levy and the service charge
    // and are given the editable look; SellReceipts and RefundSellReceipts stay hidden.
    l.view = TableLayout()
                 .hiding(ColumnSet{D::Price, D::Measure, D::PriceType} | span(D::RefundQty, D::RefundSellReceipts))
                 .showing({D::Digits, D::PeriodQty, D::PeriodSum, D::BuyReceipts, D::RefundBuyReceipts})
                 .captioned(D::SellReceipts, plain("N/A"))
                 .captioned(D::RefundSellReceipts, plain("N/A"))
                 .captioned(D::BuyReceipts, plain("Catering Levy"))
                 .captioned(D::RefundBuyReceipts, plain("Service Charge"))
                 .looking(D::BuyReceipts, typed)
                 .looking(D::RefundBuyReceipts, typed);
    // Fields 9 and 10 are skipped, which keeps Digits at 11 as in the general map; the levy and
    // the charge follow at 12 and 13.
    l.fields = fieldsFrom(2,
                          {D::Name, D::Tax, D::Price, D::SellQty, D::SellSum, D::PeriodQty, D::PeriodSum, none, none,
                           D::Digits, D::BuyReceipts, D::RefundBuyReceipts});
    l.kenyanTaxes = true;
    l.tail = DeptTail::Kenyan;
    return l;
}();

constexpr DeptLayout deptPoland = [] {
    DeptLayout l;
    l.view = TableLayout().looking(D::Name, key);
    l.nameEndsAtLf = true;
    // Starts at 1 with the number, so tax, price and counters come one field earlier than in the
    // general map: Tax 2, Price 3, PeriodSum 7. Name has no entry in the map, and its cell has the
    // Key look.
    l.fields = fieldsFrom(1, {D::Number, D::Tax, D::Price, D::SellQty, D::SellSum, D::PeriodQty, D::PeriodSum});
    return l;
}();

constexpr TableLayout measureLink(TableLayout v)
{
    return v.editing(D::Measure, columnEditor(K::TagMeasure));
}
constexpr TableLayout priceTypeLink(TableLayout v)
{
    return v.editing(D::PriceType, columnEditor(K::TagPriceType));
}

constexpr DeptLayout deptLatvia =
    viewed(deptGeneral,
           TableLayout()
               .hiding(ColumnSet{D::Measure, D::PriceType} | span(D::PeriodQty, D::RefundBuyReceipts))
               .showing({D::Digits}));

// LV-7: the price type and the measuring unit.
constexpr DeptLayout deptLatviaFiscal = [] {
    DeptLayout l;
    l.view = priceTypeLink(measureLink(TableLayout()
                                           .hiding(ColumnSet{D::Digits} | span(D::PeriodQty, D::RefundBuyReceipts))
                                           .showing({D::Measure, D::PriceType})
                                           .captioned(D::Measure, measure)
                                           .captioned(D::PriceType, notUsed)));
    l.fields9And10 = true;
    // The price type at 5 pushes the counters one field on, to 6 through 9, and the unit is 10.
    // Digits has no field and is hidden.
    l.fields =
        fieldsFrom(2, {D::Name, D::Tax, D::Price, priceType, D::SellQty, D::SellSum, D::PeriodQty, D::PeriodSum, unit});
    l.tail = DeptTail::Latvian;
    return l;
}();

// Leaves Price, Digits, SellReceipts and PriceType undecided, because the two Romanian rows differ
// there: what deptRomania hides of them deptRomaniaOnline shows, and the other way round.
constexpr TableLayout romanianDepts =
    measureLink(TableLayout()
                    .hiding(span(D::PeriodQty, D::RefundSum) | span(D::RefundSellReceipts, D::RefundBuyReceipts))
                    .captioned(D::Measure, measure)
                    .captioned(D::PriceType, caption(QT_TRANSLATE_NOOP("MainWindow", "Price Type"))));

constexpr DeptLayout deptRomania = [] {
    DeptLayout l;
    l.view = romanianDepts.hiding({D::Price, D::SellReceipts, D::PriceType}).showing({D::Digits});
    l.fields = fieldsFrom(
        2, {D::Name, untaxed, D::Price, D::SellQty, D::SellSum, D::PeriodQty, D::PeriodSum, D::Digits, unit});
    l.untaxedLabel = true;
    l.tail = DeptTail::Romanian;
    return l;
}();

// The online R64 and R96: the price type and the single transaction.
constexpr DeptLayout deptRomaniaOnline = [] {
    DeptLayout l = deptRomania;
    // The view starts again from romanianDepts rather than l.view, so deptRomania's choice of
    // hidden columns does not carry over. untaxedLabel does, with the rest of `l`.
    l.view = priceTypeLink(romanianDepts.showing({D::Price, D::SellReceipts, D::PriceType})
                               .hiding({D::Digits})
                               .captioned(D::SellReceipts, caption(QT_TRANSLATE_NOOP("MainWindow", "Single Trans.")))
                               .looking(D::SellReceipts, typed));
    // SellReceipts holds the single transaction. The price type takes 5, so the sales are 6 and 7,
    // the period 8 and 9, the unit 10 and the single transaction 11.
    l.fields = fieldsFrom(2,
                          {D::Name, untaxed, D::Price, priceType, D::SellQty, D::SellSum, D::PeriodQty, D::PeriodSum,
                           unit, D::SellReceipts});
    l.tail = DeptTail::RomanianOnline;
    return l;
}();

constexpr DeptLayout deptKazakh = [] {
    DeptLayout l;
    l.view = TableLayout()
                 .hiding(ColumnSet{D::Price, D::Digits, D::Measure, D::PriceType}
                         | span(D::SellReceipts, D::RefundBuyReceipts))
                 .showing(span(D::SellQty, D::RefundSum));
    l.fields = generalDeptFields;
    return l;
}();

// KZ-B: the receipt counters instead of the sales.
constexpr DeptLayout deptKazakhMarvesh = [] {
    DeptLayout l = deptKazakh;
    l.view = l.view.showing(span(D::SellReceipts, D::RefundBuyReceipts)).hiding(span(D::SellQty, D::RefundSum));
    // The receipt counters take 5 to 8 in place of sales and period, and Digits follows at 9.
    l.fields = fieldsFrom(2,
                          {D::Name, D::Tax, D::Price, D::SellReceipts, D::RefundSellReceipts, D::BuyReceipts,
                           D::RefundBuyReceipts, D::Digits});
    return l;
}();

// The measuring unit, of the Kazakh models that have them.
constexpr DeptLayout withKazakhUnits(DeptLayout l)
{
    l.view = l.view.showing({D::Measure}).captioned(D::Measure, measure).captioned(D::PriceType, notUsed);
    // nextField gives 12 after deptKazakh (Digits at 11) and 10 after deptKazakhMarvesh (Digits at
    // 9). The value is kept as sent, without T::Unit.
    l.fields = l.fields.plus({nextField(l.fields), D::Measure});
    l.tail = DeptTail::KazakhUnits;
    return l;
}

DeptLayout countryDepts(const DeviceContext &c)
{
    // Ticketing counts in Bulgaria and in countries with no case of their own; for the others the
    // country's row stands whether or not the model has it.
    switch (Country(c.country)) {
    case C::Kazakhstan: {
        const bool units = c.has(Capability::MeasureUnits);
        if (c.has(Capability::ReceiptCounts))
            return units ? withKazakhUnits(deptKazakhMarvesh) : deptKazakhMarvesh;
        return units ? withKazakhUnits(deptKazakh) : deptKazakh;
    }
    case C::Kenya: return deptKenya;
    case C::Latvia: return c.has(Capability::ExtendedDeptAnswer) ? deptLatviaFiscal : deptLatvia;
    case C::Poland: return deptPoland;
    case C::Romania: return c.has(Capability::SingleTransactions) ? deptRomaniaOnline : deptRomania;
    case C::Turkmenistan: return c.turkmenRe() ? deptTurkmenRe : deptTurkmen;
    case C::Bulgaria: return c.has(Capability::Ticketing) ? deptBulgariaTicketing : deptBulgaria;
    case C::Ukraine: return deptUkraine;
    case C::Macedonia: return deptMacedonia;
    case C::Moldova:
    case C::Uzbekistan:
    case C::Tajikistan: return deptMoldova;
    case C::CzechRepublic: return deptCzech;
    case C::Tunisia:
    case C::Estonia: return deptTunisia;
    default: return c.has(Capability::Ticketing) ? withPaymentType(deptGeneral) : deptGeneral;
    }
}

// ---- Operators ------------------------------------------------------------

namespace O = OperCol;

constexpr OperLayout operGeneral = [] {
    OperLayout l;
    l.view = TableLayout().hiding(span(O::VatNumber, O::RefundOther));
    // Fields 0 to 4 are left free for operCounterFields, which operLayout may add, so the two maps
    // do not collide.
    l.fields = fieldsFrom(5, {O::Name});
    return l;
}();

constexpr OperLayout operPoland = [] {
    OperLayout l;
    // RefundOnClaim is reused for the advanced payment and its total. Its caption has two parts,
    // marked for translation separately, around " ; ", and the other two refund columns get an
    // empty caption.
    l.view = TableLayout()
                 .hiding({O::VatNumber, O::RefundOnError, O::RefundOther})
                 .captioned(O::RefundOnClaim,
                            caption(QT_TRANSLATE_NOOP("MainWindow", "Advanced Payment"), " ; ",
                                    QT_TRANSLATE_NOOP("MainWindow", "Total")))
                 .captioned(O::RefundOnError, Caption())
                 .captioned(O::RefundOther, Caption());
    l.answer = OperAnswer::Polish;
    // The advanced payment is field 5 here, which moves the name to 6.
    l.fields = fieldsFrom(5, {O::RefundOnClaim, O::Name});
    return l;
}();

constexpr ColumnSet refundFlags = span(O::RefundOnClaim, O::RefundOther);

// Bulgaria: the refund flags, but on the Kipa.
constexpr OperLayout operBulgaria = [] {
    OperLayout l;
    l.view = TableLayout().hiding({O::VatNumber}).showing(refundFlags).looking(O::RefundOnClaim, typed);
    l.fields = fieldsFrom(5, {O::Name});
    return l;
}();
// The online models: the flags in the answer, behind a TAB but on the Kipa.
constexpr OperLayout operBulgariaOnline = [] {
    OperLayout l = operBulgaria;
    l.answer = OperAnswer::BulgarianOnline;
    l.fields = fieldsFrom(5, {O::Name, O::RefundOnClaim, O::RefundOnError, O::RefundOther});
    l.sendsRefundFlags = true;
    return l;
}();

constexpr OperLayout operWithoutRefunds =
    viewed(operGeneral, TableLayout().hiding(ColumnSet{O::VatNumber} | refundFlags));

constexpr ColumnSet operCounters = span(O::FiscalReceipts, O::VoidsTotal);
// The counters come first in the answer.
constexpr FieldMap operCounterFields =
    fieldsFrom(0, {O::FiscalReceipts, O::SalesTotal, O::DiscountsTotal, O::SurchargesTotal, O::VoidsTotal});

constexpr OperLayout operSlovenia = [] {
    OperLayout l;
    l.view = TableLayout().editing(O::VatNumber, columnEditor(K::VatNoSI));
    l.answer = OperAnswer::Slovenian;
    l.fields = fieldsFrom(5, {O::Name, O::VatNumber});
    l.sendsVatNumber = true;
    return l;
}();

OperLayout countryOpers(const DeviceContext &c)
{
    switch (Country(c.country)) {
    case C::Poland: return operPoland;
    case C::Slovenia: return operSlovenia;
    case C::Bulgaria: {
        OperLayout l = c.has(Capability::Online) ? operBulgariaOnline : operBulgaria;
        // Undoes the parts of the row that concern the refund flags: the columns, the special
        // answer form and the sending. The map is left as it was, so an online row still names the
        // flags at 6 to 8.
        if (c.has(Capability::NoOperatorRefunds)) {
            l.view = l.view.hiding(refundFlags);
            l.answer = OperAnswer::General;
            l.sendsRefundFlags = false;
        }
        return l;
    }
    case C::Latvia: {
        OperLayout l = operWithoutRefunds;
        const bool fiscal = c.has(Capability::OperatorTotals);
        // Sets the counters explicitly one way or the other. OperatorTotals is also one of the
        // conditions on which operLayout adds their fields, so the columns shown here have fields
        // to fill them.
        l.view = fiscal ? l.view.showing(operCounters) : l.view.hiding(operCounters);
        return l;
    }
    case C::Romania:
    case C::Albania: return operWithoutRefunds;
    default: return operGeneral;
    }
}

// ---- Payments -------------------------------------------------------------

namespace P = PaymentCol;

constexpr PaymentLayout paymentGeneral = [] {
    PaymentLayout l;
    l.view = TableLayout().hiding({P::Rounding});
    l.answer = PaymentAnswer::Rate;
    return l;
}();

// Hides the value column and nothing more: the answer form is still Rate, as in paymentGeneral,
// until paymentLayout changes it to NameOnly.
constexpr PaymentLayout paymentNamesOnly = viewed(paymentGeneral, TableLayout().hiding({P::Value, P::Rounding}));

constexpr PaymentLayout paymentPanama = [] {
    PaymentLayout l = paymentNamesOnly;
    l.program = PaymentProgram::Nothing;
    l.limitColumn = P::Name;
    return l;
}();

constexpr PaymentLayout paymentTurkmen = [] {
    PaymentLayout l = paymentNamesOnly;
    l.skipsUnnamed = true;
    return l;
}();

// Bulgaria: the rate to the lev and the tag number for the revenue agency.
constexpr PaymentLayout paymentBulgaria = [] {
    PaymentLayout l;
    // Rounding is reused for the tag number and takes its editor from K::TagNap. Value is hidden,
    // yet the rate stays part of the answer and of programming (RateAndTag).
    l.view = TableLayout()
                 .hiding({P::Value})
                 .captioned(P::Value, caption(QT_TRANSLATE_NOOP("MainWindow", "Exchange Rate to BGN")))
                 .captioned(P::Rounding, caption(QT_TRANSLATE_NOOP("MainWindow", "Tag Num to NAP")))
                 .sized(P::Rounding, 200)
                 .editing(P::Rounding, columnEditor(K::TagNap));
    l.answer = PaymentAnswer::RateAndTag;
    l.program = PaymentProgram::RateAndTag;
    l.tagLabels = true;
    return l;
}();

// The edition that rounds by payment: the rounding as text.
constexpr PaymentLayout withRoundingText(PaymentLayout l)
{
    l.answer = PaymentAnswer::RoundingText;
    l.program = PaymentProgram::RoundingText;
    // Cleared because the country's row may have set them, as Bulgaria's does for the last answer;
    // fixedLastRow is not touched.
    l.shortFirstAnswer = false;
    l.shortLastAnswer = false;
    return l;
}

PaymentLayout countryPayments(const DeviceContext &c)
{
    switch (Country(c.country)) {
    case C::Bulgaria: {
        PaymentLayout l = paymentBulgaria;
        // The last payment of a "_EUR" firmware is the euro's.
        l.shortLastAnswer = l.fixedLastRow = c.has(Capability::EuroFirmware);
        return l;
    }
    case C::CzechRepublic: {
        PaymentLayout l = paymentGeneral;
        // Halvex rounds by payment, so its Rounding column is left unhidden and just Value is
        // hidden; the other editions hide both.
        l.view = c.isFirm(Firm::Halvex) ? TableLayout().hiding({P::Value}) : paymentNamesOnly.view;
        return l;
    }
    case C::Panama: return paymentPanama;
    case C::Turkmenistan: {
        PaymentLayout l = paymentTurkmen;
        l.transferSession = c.turkmenRe();
        return l;
    }
    case C::Ukraine:
    case C::Poland:
    case C::Macedonia:
    case C::Romania:
    case C::Latvia:
    case C::Kazakhstan:
    case C::Tanzania:
    case C::Montenegro:
    case C::Malta:
    case C::Slovenia:
    case C::Estonia: return paymentNamesOnly;
    default: return paymentGeneral;
    }
}

// ---- Currencies -----------------------------------------------------------

namespace Cu = CurrencyCol;

constexpr ColumnSet numberedCurrencyColumns = {Cu::Number, Cu::Base, Cu::BuyingRate, Cu::BuyingPercentage};

// Numbered currencies, each with its rates and percentages.
constexpr CurrencyLayout currencyNumbered{};

// The online R64 and R96: one currency, its rate and whether the receipt shows it.
constexpr CurrencyLayout currencyOne = [] {
    CurrencyLayout l;
    // The columns of the numbered table are reused: SellingRate holds the single rate and
    // SellingPercentage whether the receipt prints it. The ones without a meaning here get the
    // caption "Not Used"; currencyLayout hides them for Romania.
    l.view = TableLayout()
                 .captioned(Cu::Base, notUsed)
                 .captioned(Cu::SellingRate, caption(QT_TRANSLATE_NOOP("MainWindow", "Rate")))
                 .captioned(Cu::BuyingRate, notUsed)
                 .captioned(Cu::SellingPercentage, caption(QT_TRANSLATE_NOOP("MainWindow", "Print In Receipt")))
                 .captioned(Cu::BuyingPercentage, notUsed);
    l.oneCurrency = true;
    return l;
}();

// ---- Buyers ---------------------------------------------------------------

namespace B = BuyerCol;

constexpr Caption nameCaption = caption(QT_TRANSLATE_NOOP("MainWindow", "Name"));
constexpr Caption addressCaption = caption(QT_TRANSLATE_NOOP("MainWindow", "Address"));

// The TIN, two lines and the phone.
constexpr BuyerLayout buyerGeneral{};

// A country's buyers: the lines it hides and the captions it gives.
constexpr BuyerLayout buyers(ColumnSet hidden, std::initializer_list<CaptionAt> captions = {})
{
    BuyerLayout l;
    l.view = l.view.hiding(hidden);
    for (const CaptionAt &at : captions)
        l.view = l.view.captioned(at.column, at.caption);
    return l;
}
// Programming sends the lines up to `last`, with no TAB after it.
constexpr BuyerLayout sendingUpTo(BuyerLayout l, int last)
{
    l.lastSent = last;
    l.trailingTab = false;
    return l;
}

constexpr BuyerLayout buyerBulgaria = [] {
    BuyerLayout l = sendingUpTo(buyerGeneral, B::Line6);
    // captionedFrom hands the captions out to successive columns starting at Tin, so their order
    // here is the column order and a moved column would take the wrong words.
    l.view =
        l.view
            .captionedFrom(B::Tin,
                           {QT_TRANSLATE_NOOP("MainWindow", "BULSTAT"), QT_TRANSLATE_NOOP("MainWindow", "Vat Number"),
                            QT_TRANSLATE_NOOP("MainWindow", "Recipient"), QT_TRANSLATE_NOOP("MainWindow", "Buyer"),
                            QT_TRANSLATE_NOOP("MainWindow", "Address - Line 1"),
                            QT_TRANSLATE_NOOP("MainWindow", "Address - Line 2"),
                            QT_TRANSLATE_NOOP("MainWindow", "Address - Line 3")})
            .sized(B::Tin, 100)
            .sized(B::Line1, 140);
    l.numberAfterP = true;
    return l;
}();

constexpr BuyerLayout buyerCostaRica =
    buyers(span(B::Line4, B::Line6), {{B::Tin, plain("CED")}, {B::DeviceKey, plain("CED Backup")}});

// Estonia and Latvia: a name and an address.
constexpr BuyerLayout buyerBaltic =
    buyers(span(B::Phone, B::Line6), {{B::Line1, nameCaption}, {B::Line2, addressCaption}, {B::Phone, notUsed}});

// Two limits that have to agree: the columns from Line2 on are hidden, and programming stops at
// Line1, so no line the user cannot see is sent.
constexpr BuyerLayout buyerKenya =
    sendingUpTo(buyers(span(B::Line2, B::Line6),
                       {{B::Tin, plain("PIN")}, {B::Line1, nameCaption}, {B::Line2, notUsed}, {B::Phone, notUsed}}),
                B::Line1);

constexpr BuyerLayout buyerRomania =
    buyers(span(B::Phone, B::Line6),
           {{B::Tin, plain("C.I.F.")}, {B::Line1, nameCaption}, {B::Line2, addressCaption}, {B::Phone, notUsed}});

constexpr BuyerLayout buyerSlovenia = [] {
    BuyerLayout l = sendingUpTo(buyers({B::Line6}), B::Line5);
    l.view = l.view.captionedFrom(B::Tin,
                                  {QT_TRANSLATE_NOOP("MainWindow", "D.S."), QT_TRANSLATE_NOOP("MainWindow", "Str"),
                                   QT_TRANSLATE_NOOP("MainWindow", "Nas 1"), QT_TRANSLATE_NOOP("MainWindow", "Nas 2"),
                                   QT_TRANSLATE_NOOP("MainWindow", "Ost 1"), QT_TRANSLATE_NOOP("MainWindow", "Ost 2")});
    return l;
}();

constexpr BuyerLayout buyerTanzania = [] {
    BuyerLayout l = buyers(span(B::Line4, B::Line6));
    l.view =
        l.view.captionedFrom(B::Tin,
                             {QT_TRANSLATE_NOOP("MainWindow", "CUST ID"), QT_TRANSLATE_NOOP("MainWindow", "CUST Name"),
                              QT_TRANSLATE_NOOP("MainWindow", "CUST ID Type (VRN in old devices)"),
                              QT_TRANSLATE_NOOP("MainWindow", "CUST Mobile (Address in old devices)")});
    return l;
}();

// ---- Parameters and measuring units ---------------------------------------

constexpr TableLayout paramsGeneral = TableLayout().hiding({ParamCol::AlternativeName, ParamCol::Info});
constexpr TableLayout paramsOneName = TableLayout().hiding({ParamCol::AlternativeName});

// Designated initialisers have to follow the member order of the struct; members left out keep
// their defaults.
constexpr ParamLayout paramGeneral{.view = paramsGeneral};
constexpr ParamLayout paramBulgaria{.view = paramsOneName, .info = ParamInfo::Bulgarian, .secondCaptionsUpTo = 26};
constexpr ParamLayout paramKazakh{.view = paramsOneName, .info = ParamInfo::Kazakh};
constexpr ParamLayout paramMalta{.view = paramsGeneral, .reserved = 13};
constexpr ParamLayout paramPoland{.view = paramsGeneral, .editors = ParamEditors::Polish};
constexpr ParamLayout paramMoldova{.view = paramsGeneral, .editors = ParamEditors::Moldovan};
constexpr ParamLayout paramMoldovaOnline{.view = paramsGeneral, .editors = ParamEditors::MoldovanOnline};

// A country whose units carry a code.
constexpr TableLayout measuresWithCodes =
    TableLayout()
        .captioned(MeasureCol::DecimalPoint, caption(QT_TRANSLATE_NOOP("MainWindow", "Code")))
        .sized(MeasureCol::DecimalPoint, 80);

// Kazakhstan: the unit's code first, shown in its label.
constexpr MeasureLayout measureKazakh{.secondFirst = true, .labelsShowSecond = true, .relabels = true};
constexpr MeasureLayout measureRomania{.relabels = true};

// ---- Logo lines and tax groups --------------------------------------------

constexpr LineLayout lineBulgaria{.footerRows = true, .refusesFiscal = true};
constexpr LineLayout lineAlbania{.sessionCodes = true};
// The maker's own edition in Romania programs the header under a password.
constexpr LineLayout lineRomaniaOwn{.passwordFirst = true};

// QT_TRANSLATE_NOOP marks the text for lupdate and yields the literal unchanged, which is what
// lets it stand in a constexpr; tr() could not.
constexpr const char *taxGroupCaption = QT_TRANSLATE_NOOP("MainWindow", "Tax Group");
constexpr TaxLayout taxGeneral{.rowCaption = taxGroupCaption};
// Kenya's levies after the three tax groups.
constexpr TaxLayout taxKenya{.rowCaption = taxGroupCaption, .countryLabelsFrom = 3};
constexpr TaxLayout taxSudan{.rowCaption = taxGroupCaption, .groupsLeftOut = 2};
// The commission-tax register: its groups are commission taxes.
constexpr TaxLayout taxCommission{.rowCaption = QT_TRANSLATE_NOOP("MainWindow", "Commission Tax")};

// The route prices in language 1 name their columns in words of their own.
constexpr TableLayout routePricesInWords =
    TableLayout()
        .captioned(RoutePriceCol::Route, caption(QT_TRANSLATE_NOOP("MainWindow", "Route number")))
        .captioned(RoutePriceCol::FromStation, caption(QT_TRANSLATE_NOOP("MainWindow", "From station")))
        .captioned(RoutePriceCol::ToStation, caption(QT_TRANSLATE_NOOP("MainWindow", "To station")));

} // namespace

DeptLayout deptLayout(const DeviceContext &c)
{
    DeptLayout l = countryDepts(c);
    // The QEL edition in Ethiopia gets both exceptions below, the link caption and the fixed
    // price, even where the country facts do not say so.
    const bool ethiopianQel = c.isCountry(Country::Ethiopia) && c.isFirm(Firm::Qel);
    if (c.has(CountryFact::DeptsPluLink) || ethiopianQel)
        l.linkCaption = QT_TRANSLATE_NOOP("MainWindow", "PLU Link");
    // Changes looks alone: Price and Digits take the Key look together, and sendsPrice is decided
    // separately further down.
    if (c.has(CountryFact::FixedDeptPrice) || ethiopianQel)
        l.view = l.view.looking(D::Price, key).looking(D::Digits, key);
    if (c.has(CountryFact::FixedDeptTax))
        l.view = l.view.looking(D::Tax, key);
    if (c.has(CountryFact::DeptFields9And10))
        l.fields9And10 = true;
    // The oldest registers answer seven fields and take four zeros.
    if (c.has(Capability::ShortAnswers)) {
        l.shortAnswer = true;
        // A country with a tail of its own, such as Kenya or Romania, keeps it; just the general
        // one becomes Oldest. shortAnswer is set in both cases.
        if (l.tail == DeptTail::General)
            l.tail = DeptTail::Oldest;
    }
    if (c.has(Capability::NoDeptPrice))
        l.sendsPrice = false;
    return l;
}

OperLayout operLayout(const DeviceContext &c)
{
    OperLayout l = countryOpers(c);
    // The counters, where the device keeps them.
    if (c.has(CountryFact::OperatorCounters) || c.has(Capability::OperatorTotals))
        for (const FieldAt &f : operCounterFields)
            l.fields = l.fields.plus(f);
    return l;
}

PaymentLayout paymentLayout(const DeviceContext &c)
{
    PaymentLayout l = countryPayments(c);
    // Either reason is enough, and the change touches only the answer form: the view and the
    // program form stay as the country's row set them.
    if (c.has(CountryFact::PaymentsNameOnly) || !c.profile().paymentsHaveRate)
        l.answer = PaymentAnswer::NameOnly;
    // Has to come after the NameOnly step: for Halvex, RoundingText replaces whatever answer form
    // was chosen so far. In the other order a names-only country would lose the rounding.
    if (c.isFirm(Firm::Halvex))
        l = withRoundingText(l);
    l.storesLabels = c.has(Capability::Ticketing);
    return l;
}

CurrencyLayout currencyLayout(const DeviceContext &c)
{
    if (c.has(Capability::OneCurrency)) {
        CurrencyLayout l = currencyOne;
        if (c.isCountry(Country::Romania))
            l.view = l.view.hiding(numberedCurrencyColumns);
        return l;
    }
    CurrencyLayout l = currencyNumbered;
    // With a device chosen the columns are shown explicitly, since Romania's one-currency layout
    // hides the same set; without a device this layout leaves them undecided.
    if (c.isCountry(Country::Romania) && c.hasDevice())
        l.view = l.view.showing(numberedCurrencyColumns);
    return l;
}

BuyerLayout buyerLayout(const DeviceContext &c)
{
    switch (Country(c.country)) {
    case C::Bulgaria: return buyerBulgaria;
    case C::CostaRica: return buyerCostaRica;
    case C::Estonia:
    case C::Latvia: return buyerBaltic;
    case C::Kenya: return buyerKenya;
    case C::Romania: return buyerRomania;
    case C::Slovenia: return buyerSlovenia;
    case C::Tanzania: return buyerTanzania;
    case C::CzechRepublic: return buyers(span(B::Line2, B::Line6));
    case C::Albania:
    case C::Panama: return buyers(span(B::Phone, B::Line6));
    case C::Ethiopia: return buyers(span(B::Line4, B::Line6));
    default: return buyerGeneral;
    }
}

LineLayout lineLayout(const DeviceContext &c)
{
    LineLayout l;
    if (c.isCountry(Country::Bulgaria)) {
        l = lineBulgaria;
        l.framedFooter = c.has(Capability::EuroFirmware);
    } else if (c.isCountry(Country::Albania)) {
        l = lineAlbania;
    } else if (c.isCountry(Country::Romania) && c.isFirm(Firm::Own)) {
        l = lineRomaniaOwn;
    }
    return l;
}

TaxLayout taxLayout(const DeviceContext &c)
{
    // CommissionTaxes and the password are looked at for Romania alone; elsewhere the country
    // decides by itself.
    if (!c.isCountry(Country::Romania))
        return c.isCountry(Country::Kenya) ? taxKenya : c.isCountry(Country::Sudan) ? taxSudan : taxGeneral;
    TaxLayout l = c.has(Capability::CommissionTaxes) ? taxCommission : taxGeneral;
    // The maker's own edition programs the rates under a password, as it does the header.
    l.passwordFirst = c.isFirm(Firm::Own);
    return l;
}

MeasureLayout measureLayout(const DeviceContext &c)
{
    MeasureLayout l = c.isCountry(Country::Kazakhstan) ? measureKazakh
        : c.isCountry(Country::Romania)                ? measureRomania
                                                       : MeasureLayout();
    // measuresWithCodes replaces the view as a whole, while the country's flags, such as
    // secondFirst and relabels, stay.
    if (c.has(CountryFact::MeasureCodes))
        l.view = measuresWithCodes;
    // Latvia's models with units offer "0", no unit, as well.
    l.labelsEndWithZero = c.isCountry(Country::Latvia) && c.has(Capability::MeasuresTable);
    return l;
}

AdditionalTaxLayout additionalTaxLayout(const DeviceContext &c)
{
    AdditionalTaxLayout l;
    l.relabels = c.isCountry(Country::Romania);
    l.labelsEndWithZero = l.relabels && c.has(Capability::AdditionalTaxesTable);
    return l;
}

TextLayout textLayout(const DeviceContext &c)
{
    TextLayout l;
    l.fixedFirstRow = c.isCountry(Country::Bulgaria);
    if (c.has(Capability::LongCommentLines))
        l.length = 50;
    return l;
}

ParamLayout paramLayout(const DeviceContext &c)
{
    switch (Country(c.country)) {
    // paramGeneral hides AlternativeName and Info; Tanzania takes the plain default instead.
    case C::Tanzania: return ParamLayout();
    case C::Bulgaria: {
        ParamLayout l = paramBulgaria;
        // ReducedParameters wins where a model has NoTables as well; with neither, `skipped` keeps
        // the value paramBulgaria has.
        if (c.has(Capability::ReducedParameters))
            l.skipped = ParamSkip::Unused;
        else if (c.has(Capability::NoTables))
            l.skipped = ParamSkip::AllButFirst;
        return l;
    }
    case C::Kazakhstan: return paramKazakh;
    case C::Malta: return paramMalta;
    case C::Poland: return paramPoland;
    case C::Moldova: return c.has(Capability::Online) ? paramMoldovaOnline : paramMoldova;
    default: return paramGeneral;
    }
}

// Builds the table's full layout and keeps just its view, so callers that need the looks alone go
// through the same country and model rules as those that read fields or flags. Tables with no case
// here get a default TableLayout.
TableLayout tableLayout(DocTable t, const DeviceContext &c)
{
    switch (t) {
    case DocTable::Params: return paramLayout(c).view;
    case DocTable::Depts: return deptLayout(c).view;
    case DocTable::Articles: return articleLayout(c).view;
    case DocTable::Opers: return operLayout(c).view;
    case DocTable::Payments: return paymentLayout(c).view;
    case DocTable::BuyersTins: return buyerLayout(c).view;
    case DocTable::Measures: return measureLayout(c).view;
    case DocTable::Currencies: return currencyLayout(c).view;
    case DocTable::RoutePrices: return c.languageIndex == 1 ? routePricesInWords : TableLayout();
    default: return TableLayout();
    }
}

} // namespace doc
