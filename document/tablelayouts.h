#pragma once
// What a table shows for a country and model, as data: one row a layout,
// written in tablelayouts.cpp beside the one function a table that chooses
// it (articleLayout, deptLayout, ...). A row names its columns
// (doccolumns.h) and says, beyond what the table's column list gives every
// model: which columns are hidden or shown, their captions, widths and
// editors, how a new row's cells look, and for the row codecs which answer
// field fills which column in what conversion and what programming sends.
// The view rules, the captions, the new rows and the codecs read the rows;
// only the choosers ask the country and the model.

#include "catalogue/devicecontext.h"
#include "document/doccolumns.h"

#include <QtGlobal>

#include <initializer_list>

namespace doc {

// Some columns of one table.
class ColumnSet
{
public:
    constexpr ColumnSet() = default;
    constexpr ColumnSet(std::initializer_list<int> columns)
    {
        for (int c : columns)
            m_bits |= bit(c);
    }
    // The columns first to last, both included.
    static constexpr ColumnSet range(int first, int last)
    {
        ColumnSet s;
        for (int c = first; c <= last; ++c)
            s.m_bits |= bit(c);
        return s;
    }
    constexpr bool has(int column) const { return (m_bits & bit(column)) != 0; }
    constexpr ColumnSet operator|(ColumnSet o) const
    {
        ColumnSet s;
        s.m_bits = m_bits | o.m_bits;
        return s;
    }
    constexpr ColumnSet without(ColumnSet o) const
    {
        ColumnSet s;
        s.m_bits = m_bits & ~o.m_bits;
        return s;
    }

private:
    static constexpr quint64 bit(int column) { return column >= 0 && column < 64 ? quint64(1) << column : 0; }
    quint64 m_bits = 0;
};

// A short list kept in the row itself, so that rows are constants.
template <class T, int N> class Few
{
public:
    constexpr Few() = default;
    constexpr Few(std::initializer_list<T> items)
    {
        for (const T &t : items)
            m_items[m_count++] = t;
    }
    constexpr Few plus(const T &t) const
    {
        Q_ASSERT(m_count < N); // a row with more: make N larger
        Few f = *this;
        if (f.m_count < N)
            f.m_items[f.m_count++] = t;
        return f;
    }
    constexpr const T *begin() const { return m_items; }
    constexpr const T *end() const { return m_items + m_count; }
    constexpr bool isEmpty() const { return m_count == 0; }

private:
    T m_items[N]{};
    int m_count = 0;
};

struct CaptionAt
{
    int column = -1;
    Caption caption;
};
struct WidthAt
{
    int column = -1;
    int width = 0; // 0 keeps the column but hides it
};
struct EditorAt
{
    int column = -1;
    ColumnEditor editor;
};
struct LookAt
{
    int column = -1;
    CellLook look = CellLook::Editable;
};

// The view of a table for one layout.
struct TableLayout
{
    ColumnSet hidden;
    ColumnSet shown;
    Few<CaptionAt, 8> captions;
    Few<WidthAt, 8> widths; // besides those of its column list
    Few<EditorAt, 4> editors;
    Few<LookAt, 8> looks; // of a new row's cells, besides those of its column list

    constexpr TableLayout hiding(ColumnSet columns) const { return with(shown.without(columns), hidden | columns); }
    constexpr TableLayout showing(ColumnSet columns) const { return with(shown | columns, hidden.without(columns)); }
    constexpr TableLayout captioned(int column, Caption c) const
    {
        return adding(&TableLayout::captions, CaptionAt{column, c});
    }
    // The captions of the columns from `first` on, in order ("MainWindow" context).
    constexpr TableLayout captionedFrom(int first, std::initializer_list<const char *> texts) const
    {
        TableLayout l = *this;
        for (const char *text : texts)
            l = l.captioned(first++, caption(text));
        return l;
    }
    constexpr TableLayout sized(int column, int width) const
    {
        return adding(&TableLayout::widths, WidthAt{column, width});
    }
    constexpr TableLayout editing(int column, ColumnEditor e) const
    {
        return adding(&TableLayout::editors, EditorAt{column, e});
    }
    constexpr TableLayout looking(int column, CellLook look) const
    {
        return adding(&TableLayout::looks, LookAt{column, look});
    }

private:
    constexpr TableLayout with(ColumnSet nowShown, ColumnSet nowHidden) const
    {
        TableLayout l = *this;
        l.shown = nowShown;
        l.hidden = nowHidden;
        return l;
    }
    template <class T, int N> constexpr TableLayout adding(Few<T, N> TableLayout::*list, const T &item) const
    {
        TableLayout l = *this;
        l.*list = (this->*list).plus(item);
        return l;
    }
};

// How an answer field becomes the text of a cell.
enum class FieldText {
    AsSent,
    Department,    // "0" and "00" in the "Inactive" form
    Unit,          // the measuring unit's label, else as sent
    AdditionalTax, // the additional tax's label, else as sent
    PriceType,     // the price type's label, else as sent
    Payment,       // the payment's label, else as sent
    UntaxedLabel,  // the untaxed group's short label as its long one
};
struct FieldAt
{
    int field = -1;
    int column = -1;
    FieldText text = FieldText::AsSent;
};
using FieldMap = Few<FieldAt, 16>;

// ---- Articles -----------------------------------------------------------

// How an article answer is cut after the price (the fields from 5 on).
enum class ArticleSplit {
    General,   // name (LF), barcode, department, a field not shown, the stock
    Extended,  // the same with four counters before the name (Macedonia, Ukraine)
    TurkmenRe, // the same with six fields before the name
    KenyaPoland,
    Kazakh,
    Romanian,
};
// Where the stock ends an answer that goes on after it.
enum class StockEnd {
    Rest,          // the stock takes the rest
    OneField,      // the next field, else a rest that is not empty (the oldest registers)
    ThenRest,      // the stock, then the rest (Romania)
    ThenTwoFields, // the stock and one field, then the rest (Romania)
};
// What programming sends for the article beyond its number, price and name.
enum class ArticleProgram {
    General, // [LF barcode, dept,1,stock]
    Polish,  // LF barcode [,1,stock,category,dept]
    Kazakh,  // [LF barcode,[NTIN,]dept,1,stock,excise[,flag]]
};

struct ArticleLayout
{
    TableLayout view;
    ArticleSplit split = ArticleSplit::General;
    bool wideKazakhSplit = false; // the buy price among the fields (KZ-P)
    bool secondTexts = false;     // the second name and the NTIN travel (read, programmed)
    StockEnd stockEnd = StockEnd::Rest;
    FieldMap fields;           // after the number, tax and price every layout shares
    ColumnSet cleared;         // emptied by every read
    bool untaxedLabel = false; // the untaxed group shown by its long label
    // The measuring unit the flag column holds: read as its label, programmed as its number.
    bool flagIsUnit = false;
    ArticleProgram program = ArticleProgram::General;
    bool blankTax = false;       // the tax group goes as a blank
    bool sendsBuyPrice = false;  // after the price
    const char *unsetStock = ""; // sent for an empty stock
    bool sendsHsCode = false;    // the HS code (in RefundQty) after the stock
    bool sendsCategory = false;  // the category after the stock (Romania)
    bool sendsFlag = false;      // the flag column's text after that (Romania)
    bool namesLimited = false;   // both names limited to the model's name length
    bool catalogue = false;      // the product catalogue completes the row
};

ArticleLayout articleLayout(const DeviceContext &c);

// ---- Departments ----------------------------------------------------------

// What programming sends after the price.
enum class DeptTail {
    General,        // [,digits] [, , payment type of a ticketing register]
    KazakhUnits,    // ,digits[,unit]
    Kenyan,         // ,digits,levy,service charge
    Latvian,        // ,price type,unit
    RomanianOnline, // ,price type,unit,single transaction
    Romanian,       // [,digits][,unit]
    Oldest,         // ,0,0,0,0
};

struct DeptLayout
{
    TableLayout view;
    // The header of the Digits column as the columns are set ("MainWindow" context).
    const char *linkCaption = QT_TRANSLATE_NOOP("MainWindow", "Digits");
    bool nameEndsAtLf = false; // field 1 ends at a line feed too (Poland)
    bool fields9And10 = false; // the answer holds them
    bool shortAnswer = false;  // fields 0 to 6 only
    FieldMap fields;
    bool untaxedLabel = false; // the untaxed group programmed by its short label
    bool kenyanTaxes = false;  // the levy groups programmed by their short labels
    bool sendsPrice = true;
    DeptTail tail = DeptTail::General;
    bool paymentType = false; // the general tail ends with the payment type
};

DeptLayout deptLayout(const DeviceContext &c);

// ---- Operators ------------------------------------------------------------

// How an operator answer is cut.
enum class OperAnswer {
    General,         // six fields, the last one printable
    BulgarianOnline, // and a TAB, the three refund flags
    Polish,          // seven fields
    Slovenian,       // and two TABs, the VAT number
};

struct OperLayout
{
    TableLayout view;
    OperAnswer answer = OperAnswer::General;
    FieldMap fields;
    bool sendsRefundFlags = false; // the three refund flags after a TAB
    bool sendsVatNumber = false;   // the VAT number after a TAB
};

OperLayout operLayout(const DeviceContext &c);

// ---- Payments -------------------------------------------------------------

// How a payment answer is cut after the number and the name.
enum class PaymentAnswer {
    NameOnly,     // nothing follows
    Rate,         // TAB, the rate
    RateAndTag,   // TAB, the rate, TAB, the tag
    RoundingText, // TAB, the rounding text to the end
};
// What programming sends after the name.
enum class PaymentProgram {
    Rate, // TAB, the rate
    Nothing,
    RateAndTag,   // TAB, the rate, TAB, the tag number (with a tag)
    RoundingText, // TAB, the rounding text
};

struct PaymentLayout
{
    TableLayout view;
    PaymentAnswer answer = PaymentAnswer::NameOnly;
    PaymentProgram program = PaymentProgram::Rate;
    bool shortFirstAnswer = true;        // payment 0 answers its number and name only
    bool shortLastAnswer = false;        // so does the last one
    bool fixedLastRow = false;           // and its row cannot be typed into
    bool tagLabels = false;              // the Rounding column shows the tag's label
    bool storesLabels = false;           // the names become the payment labels of the departments
    bool skipsUnnamed = false;           // a row without a name is skipped, not sent
    bool transferSession = false;        // programming runs in a transfer session when asked
    int limitColumn = PaymentCol::Value; // editable from the country's first editable row on
};

PaymentLayout paymentLayout(const DeviceContext &c);

// ---- Currencies -----------------------------------------------------------

struct CurrencyLayout
{
    TableLayout view;
    bool oneCurrency = false; // one unnumbered record on the payments command: no new rows, nothing deleted
};

CurrencyLayout currencyLayout(const DeviceContext &c);

// ---- Buyers ---------------------------------------------------------------

struct BuyerLayout
{
    TableLayout view;
    int lastSent = BuyerCol::Phone; // the last line programming sends
    bool trailingTab = true;        // and a TAB after it
    bool numberAfterP = false;      // the answer's TIN may come after a "P" of its own
};

BuyerLayout buyerLayout(const DeviceContext &c);

// ---- The other tables -----------------------------------------------------

struct LineLayout
{
    bool footerRows = false;    // the two rows after the header take their own editor
    bool framedFooter = false;  // printed between "# " and " #": four characters less
    bool refusesFiscal = false; // a line that says "FISCAL" is not sent
    bool sessionCodes = false;  // the transfer session opens with the action, control and service codes
    bool passwordFirst = false; // header lines 1 to 6 go after the password typed for them
};
LineLayout lineLayout(const DeviceContext &c);

struct TextLayout
{
    bool fixedFirstRow = false; // the first comment line cannot be typed into
    int length = 0;             // at most; 0: the model's comment width
};
TextLayout textLayout(const DeviceContext &c);

// The system parameters a model's table leaves out.
enum class ParamSkip {
    None,
    Unused,      // 8, 9 and 14 to 27, which the model does not use
    AllButFirst, // every one after parameter 0
};
// The value editors of the parameters' rows, besides the columns' own.
enum class ParamEditors {
    Columns,
    Moldovan,       // 27 and 28 percentages, the others up to ten digits
    MoldovanOnline, // 24 and 25 percentages, 26 degrees up to 360, the others up to ten digits
    Polish,         // 10 with six decimals, the others up to ten digits
};
// Whose explanations of the parameters, by their names, fill the Info column.
enum class ParamInfo { None, Bulgarian, Kazakh };

struct ParamLayout
{
    TableLayout view;
    ParamSkip skipped = ParamSkip::None;
    ParamEditors editors = ParamEditors::Columns;
    ParamInfo info = ParamInfo::None;
    int reserved = -1; // the parameter named "Reserved" whatever the device calls it
    // The models of the second caption table take its captions up to this
    // parameter, and the first table's shifted by one after it.
    int secondCaptionsUpTo = -1;
};
ParamLayout paramLayout(const DeviceContext &c);

struct TaxLayout
{
    // The caption of a group's row, before its label ("MainWindow" context);
    // every row names one.
    const char *rowCaption = nullptr;
    int countryLabelsFrom = -1; // the groups from here on are named by their long label alone
    int groupsLeftOut = 0;      // the last groups of the device that the table leaves out
    bool passwordFirst = false; // the rates go after the password typed for them
};
TaxLayout taxLayout(const DeviceContext &c);

struct MeasureLayout
{
    TableLayout view;
    // The second text (the unit's code) comes before the name, after a comma:
    // in the answer, and in programming, which sends the name only when there is one.
    bool secondFirst = false;
    bool labelsShowSecond = false;  // a unit's label shows the second text after a TAB and "|"
    bool relabels = false;          // programming a unit names its label anew
    bool labelsEndWithZero = false; // a read adds a "0" label after the units
};
MeasureLayout measureLayout(const DeviceContext &c);

struct AdditionalTaxLayout
{
    bool relabels = false;          // programming an additional tax names its label anew
    bool labelsEndWithZero = false; // a read adds a "0" label after the taxes
};
AdditionalTaxLayout additionalTaxLayout(const DeviceContext &c);

// The view of any table for the country and model.
TableLayout tableLayout(DocTable t, const DeviceContext &c);

} // namespace doc
