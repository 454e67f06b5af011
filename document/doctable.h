#pragma once
// The document: nineteen device tables, each a list of rows of display texts.
//
// Row representation (shared by the store, the interchange and the row codecs):
//   DocRow  = QStringList, exactly tableShape(t).columns texts, one per column,
//             in column order; the last column is the result column.
//   DocRows = QVector<DocRow>, in table (tab) order.
// A cell without an item in the widget is the empty text here. Tables whose
// tab is not shown are absent (std::nullopt in DocumentData), never empty.
// The widget side (document_ui) turns rows into WTableWidget items and back.

#include "catalogue/devicecontext.h"
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>
#include <array>
#include <optional>

namespace doc {

enum class DocTable : int {
    Params,
    Depts,
    Articles,
    Opers,
    Lines,
    Taxes,
    Payments,
    Packings,
    BuyersTins,
    Texts,
    Measures,
    AdditionalTaxes,
    Currencies,
    Routes,
    Stations,
    Discounts,
    RoutePrices,
    ParkingInfo,
    GprsParameters
};
constexpr int DocTableCount = 19;

// One row of facts per document table, which the store, the drivers, the
// summaries and the captions read instead of switching on the table.
struct TableSpec
{
    DocTable table;
    const char *title;    // default tab title (English source text)
    const char *sqlTable; // table name in the document file
    int deviceKeyColumn;  // the key under which the device knows the row; -1 none
    // The table's word in the all-table summaries, and in the labels of its
    // progress where those are formed from it ("MainWindow" context).
    const char *summaryWord;
    // Label of "Program Table"; null: "Programming" and the summary word.
    const char *programLabel;
    int readAllPlace;     // its place in "Read All"
    int programAllPlace;  // its place in "Program All" and in the error summary
    bool programAllPause; // "Program All" pauses after it
    // Whether the device has the table: without it reading and programming
    // send nothing and succeed. Null: every device whose tab is shown.
    bool (*onDevice)(const DeviceContext &c);
    // Whether "Read All" and "Program All" take it (with its tab shown);
    // null: always.
    bool (*inReadAll)(const DeviceContext &c);
    bool (*inProgramAll)(const DeviceContext &c);
    // The device deletes single rows of it ("Delete Selected").
    bool (*deletesRows)(const DeviceContext &c);
    // The key column of its rows on the device for "Delete Selected": a row
    // with neither it nor column 0 never reached the device.
    int deleteKeyColumn;
    // From its column list (doccolumns.h): how many, and the last one, which
    // shows each row's result.
    int columns = 0;
    int resultColumn = 0;
};
using TableShape = TableSpec;

const TableSpec &tableSpec(DocTable t);
inline const TableShape &tableShape(DocTable t)
{
    return tableSpec(t);
}
inline int tableIndex(DocTable t)
{
    return static_cast<int>(t);
}
inline DocTable tableAt(int i)
{
    return static_cast<DocTable>(i);
}

// The tables in the order "Read All" / "Program All" run them.
using TableOrder = std::array<DocTable, DocTableCount>;
const TableOrder &readAllOrder();
const TableOrder &programAllOrder();

// Columns that hold the key under which the device knows the row (the
// articles', buyers', currencies' and stations' DeviceKey); -1 for other tables.
inline int deviceKeyColumn(DocTable t)
{
    return tableSpec(t).deviceKeyColumn;
}

using DocRow = QStringList;
using DocRows = QVector<DocRow>;

// An empty row of the table's width.
DocRow emptyRow(DocTable t);

// Cell text of a row; "" outside the row (like cellText on a missing item).
inline QString cell(const DocRow &r, int col)
{
    return col >= 0 && col < r.size() ? r.at(col) : QString();
}

// Cell look for a new row: read-only kinds 0 (key, light blue), 1 (fixed, beige),
// 2 (information, grey); editable cells are white.
struct CellState
{
    int column;
    int kind;
    bool editable;
};

// The cell states that a table's add-row function sets, in the order they are set.
// Columns not listed keep the defaults of a new item (editable, no colours).
QVector<CellState> newRowCellStates(DocTable t, int row, const DeviceContext &c);

// "," -> "." where the country writes decimal commas (its profile says so); else unchanged.
QString normaliseDecimalComma(const QString &text, Country country);

// "New Row" on a tab: false for tables without the command (Discounts,
// ParkingInfo) and for currencies on a variant-9 device.
bool newRowAllowed(DocTable t, const DeviceContext &c);

// Duplicate-barcode check support: sorted ascending by barcode (QString::compare).
struct BarcodeEntry
{
    int row = 0;
    QString barcode;
    void swap(BarcodeEntry &other)
    {
        std::swap(row, other.row);
        barcode.swap(other.barcode);
    }
};
void sortBarcodeEntries(BarcodeEntry *entries, int first, int last);

} // namespace doc
