#pragma once
// The columns of the document tables, one list a table (doccolumns.cpp):
// each column's caption, where the document file keeps it, whether the XML
// and CSV files carry it, and the editor, width and new-row look it takes on
// every model. The store builds its statements from these lists, the
// interchange its fields, the captions, widths, editors and new rows start
// from them; a column added to a list is saved, exchanged, captioned and
// edited with it. What differs by country or model is a layout row
// (tablelayouts.h), which names the columns it changes.

#include "document/doctable.h"
#include "document/editors/celleditor.h"

#include <QString>

namespace doc {

// The columns of each table by name, in the order of its list in
// doccolumns.cpp (which checks that the two agree). Code names a column
// by these, never by its place. Count is the table's number of columns.
// `using namespace doc::columns` brings the names into another area.
inline namespace columns {
namespace ParamCol {
enum Id : int { Number, Name, AlternativeName, Value, Info, Status, Count };
}
namespace DeptCol {
enum Id : int {
    Number,
    Name,
    Price,
    Tax,
    Digits, // or the PLU link
    SellQty,
    SellSum,
    PeriodQty,
    PeriodSum,
    RefundQty,
    RefundSum,
    SellReceipts,
    RefundSellReceipts,
    BuyReceipts,
    RefundBuyReceipts,
    Measure,
    PriceType, // or the payment type
    Status,
    Count
};
}
namespace ArticleCol {
enum Id : int {
    Number,
    Name,
    SecondName,
    Price,
    BuyPrice,
    Tax,
    Barcode,
    Ntin,
    Dept, // or the packing
    Category,
    Excise,
    Flag, // or the measuring unit, the additional tax, the single transaction
    Stock,
    SellQty,
    SellSum,
    RefundQty, // or the HS code
    RefundSum,
    SellReceipts,
    RefundSellReceipts,
    BuyReceipts,
    RefundBuyReceipts,
    Image,
    CatalogueMark, // "Read from server": no catalogue lookup
    DeviceKey,     // the number the device last gave the article
    Status,
    Count
};
}
namespace OperCol {
enum Id : int {
    Number,
    Name,
    Password,
    NewPassword,
    VatNumber,
    FiscalReceipts,
    SalesTotal,
    DiscountsTotal,
    SurchargesTotal,
    VoidsTotal,
    RefundOnClaim,
    RefundOnError,
    RefundOther,
    Status,
    Count
};
}
namespace LineCol {
enum Id : int { Number, Text, Status, Count };
}
namespace TaxCol {
enum Id : int { Name, Value, Status, Count };
}
namespace PaymentCol {
enum Id : int { Number, Name, Value, Rounding, Status, Count };
}
namespace PackingCol {
enum Id : int { Number, Price, SellQty, SellSum, RefundQty, RefundSum, Status, Count };
}
namespace BuyerCol {
enum Id : int { Tin, Line1, Line2, Phone, Line4, Line5, Line6, DeviceKey, Status, Count };
}
namespace TextCol {
enum Id : int { Number, Text, Status, Count };
}
namespace MeasureCol {
enum Id : int { Number, Name, DecimalPoint, Status, Count };
}
namespace AdditionalTaxCol {
enum Id : int { Number, Name, Status, Count };
}
namespace CurrencyCol {
enum Id : int {
    Number,
    Name,
    Base,
    SellingRate,
    BuyingRate,
    SellingPercentage,
    BuyingPercentage,
    DeviceKey,
    Status,
    Count
};
}
namespace RouteCol {
// The stations of a route are the 20 columns FirstStation to LastStation.
enum Id : int { Number, Password, FirstStation, LastStation = FirstStation + 19, DeviceKey, Status, Count };
}
namespace StationCol {
enum Id : int { Code, Name, DeviceKey, Status, Count };
}
namespace DiscountCol {
enum Id : int { Number, Text, Value, Status, Count };
}
namespace RoutePriceCol {
enum Id : int { Route, FromStation, ToStation, Price, Status, Count };
}
namespace ParkingCol {
enum Id : int { Number, Name, Price, Dept, Minutes, Status, Count };
}
namespace GprsCol {
enum Id : int { Number, Name, Value, Status, Count };
}
// The first column of every table: the row's number, or the key it is kept by.
constexpr int keyColumn = 0;
} // namespace columns

// A header caption in the "MainWindow" context: a text, or two texts with a
// literal between them ("Alternative" " " "Name"), or a text with a literal
// after it ("Station" " 1"). A plain caption stays as written in every language.
struct Caption
{
    const char *text = nullptr; // null: no caption
    const char *joiner = nullptr;
    const char *second = nullptr;
    bool plain = false;

    QString shown() const; // as the header shows it now
    // The pattern an imported header's caption is placed by: the untranslated
    // caption, or `alias`; empty (any caption) for a column without a caption.
    QString pattern(const char *alias = nullptr) const;
};
constexpr Caption caption(const char *text, const char *joiner = nullptr, const char *second = nullptr)
{
    return Caption{text, joiner, second, false};
}
constexpr Caption plainCaption(const char *text)
{
    return Caption{text, nullptr, nullptr, true};
}

// An editor of the column (CellEditor without its lists).
struct ColumnEditor
{
    EditorKind kind = EditorKind::None;
    qint64 low = 0;
    qint64 high = 0;
    int decimals = 0;
    int maxLength = 0;
    const char *pattern = nullptr;

    CellEditor cellEditor() const;
};
constexpr ColumnEditor columnEditor(EditorKind kind, qint64 low = 0, qint64 high = 0)
{
    return ColumnEditor{kind, low, high, 0, 0, nullptr};
}

// How a cell of a new row looks: left as a new cell is (editable, no
// colours), editable (white), or read only as a key or counter (light blue)
// or as a fixed text (beige).
enum class CellLook { Untouched, Editable, Key, Fixed };

struct DocColumn
{
    int id = -1; // its name in the table's enumeration
    Caption caption;
    // In the document file: the SQL column, the white space after its name in
    // the schema text (the files keep it) and its declared type; null: not kept.
    const char *sqlName = nullptr;
    const char *sqlGap = " ";
    const char *sqlType = "TEXT";
    // Kept after this SQL column rather than in the tab's order; null: in order.
    const char *sqlAfter = nullptr;
    // Bound to the number its text reads as rather than to the text.
    bool sqlNumber = false;
    // Holds column 0's text again (the key the device knows the row by):
    // not kept, filled from column 0 on Open.
    bool firstAgain = false;
    // Written to the XML and CSV files, as field "Col<column + 1>".
    bool exchanged = false;
    // The field a file without a usable header gives it; -1 none.
    int fixedField = -1;
    // An import may fill it.
    bool fromFiles = true;
    // Another caption an imported header may give it (the articles' readers).
    const char *alias = nullptr;
    ColumnEditor editor;
    // Its width in pixels on every model, and in Russian; -1: not set, 0: hidden.
    int width = -1;
    int russianWidth = -1;
    CellLook look = CellLook::Untouched;
    // Hidden on every model.
    bool neverShown = false;

    constexpr DocColumn stored(const char *name, const char *gap = " ", const char *type = "TEXT") const
    {
        return with(&DocColumn::sqlName, name).with(&DocColumn::sqlGap, gap).with(&DocColumn::sqlType, type);
    }
    constexpr DocColumn after(const char *sqlColumn) const { return with(&DocColumn::sqlAfter, sqlColumn); }
    constexpr DocColumn asNumber() const { return with(&DocColumn::sqlNumber, true); }
    constexpr DocColumn copyOfFirst() const { return with(&DocColumn::firstAgain, true); }
    // Exchanged, and read from field `field` of a file without a usable header.
    constexpr DocColumn file(int field) const { return written().with(&DocColumn::fixedField, field); }
    // Exchanged on writing only: no field of a headerless file gives it.
    constexpr DocColumn written() const { return with(&DocColumn::exchanged, true); }
    constexpr DocColumn notFromFiles() const { return with(&DocColumn::fromFiles, false); }
    constexpr DocColumn alsoCaptioned(const char *other) const { return with(&DocColumn::alias, other); }
    constexpr DocColumn edit(EditorKind kind, qint64 low = 0, qint64 high = 0, int decimals = 0) const
    {
        return with(&DocColumn::editor, ColumnEditor{kind, low, high, decimals, 0, nullptr});
    }
    constexpr DocColumn decimals(int n) const { return edit(EditorKind::Double, 0, 0, n); }
    constexpr DocColumn sized(int w, int russian = -1) const
    {
        return with(&DocColumn::width, w).with(&DocColumn::russianWidth, russian < 0 ? w : russian);
    }
    constexpr DocColumn looks(CellLook l) const { return with(&DocColumn::look, l); }
    constexpr DocColumn key() const { return looks(CellLook::Key); }
    constexpr DocColumn typed() const { return looks(CellLook::Editable); }
    constexpr DocColumn fixed() const { return looks(CellLook::Fixed); }
    constexpr DocColumn hidden() const { return with(&DocColumn::neverShown, true); }

    // This column with one fact changed.
    template <class T> constexpr DocColumn with(T DocColumn::*fact, T value) const
    {
        DocColumn c = *this;
        c.*fact = value;
        return c;
    }
};
constexpr DocColumn column(int id, Caption c)
{
    DocColumn d;
    d.id = id;
    d.caption = c;
    return d;
}
constexpr DocColumn column(int id, const char *text)
{
    return column(id, caption(text));
}

// How a row is keyed in the document file, and which rows are left out.
enum class KeyRule {
    UInt,          // column 0 as unsigned decimal, bound as signed 32 bit; skip otherwise
    UIntNamed,     // as UInt, but a row without its name is skipped first (additional taxes)
    Text,          // column 0 as text; skip empty
    RowIndex,      // position from 0; skip empty column 0
    RowIndexPlus1, // position from 1; skip empty column 0
    RowPlus1UInt,  // position from 1; column 0 must convert (its number bound where asked)
    NameKey,       // column 0 as text, nothing skipped
};

// The table's own facts in the document file; its SQL name is the TableSpec's.
struct StoredTable
{
    const char *saver; // its name in the failure texts
    // The key, the first SQL column: its name, the white space after it and its type.
    const char *keyName;
    const char *keyGap;
    const char *keyType;
    KeyRule key;
    bool replaces; // INSERT OR REPLACE: a later row replaces an earlier one
    // Its own text of a failed insert (%1 and %3 a line break, %2 the
    // statement, %4 the error); null: the saver's name and the error.
    const char *insertFailed = nullptr;
};

struct ColumnList
{
    const DocColumn *first = nullptr;
    int count = 0;
    const DocColumn *begin() const { return first; }
    const DocColumn *end() const { return first + count; }
    const DocColumn &at(int i) const { return first[i]; }
};

const ColumnList &columnList(DocTable t);
const StoredTable &storedTable(DocTable t);

// The captions of the columns, in column order.
QStringList defaultCaptions(DocTable t);

} // namespace doc
