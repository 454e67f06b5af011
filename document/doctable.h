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

#include <QString>
#include <QStringList>
#include <QVector>
#include <QByteArray>
#include "catalogue/devicecontext.h"
#include <array>
#include <optional>

namespace doc {

enum class DocTable : int {
    Params, Depts, Articles, Opers, Lines, Taxes, Payments, Packings, BuyersTins,
    Texts, Measures, AdditionalTaxes, Currencies, Routes, Stations, Discounts,
    RoutePrices, ParkingInfo, GprsParameters
};
constexpr int DocTableCount = 19;

struct TableShape {
    DocTable table;
    int columns;
    int resultColumn;
    const char* title;     // default tab title (English source text)
    const char* sqlTable;  // table name in the document file
};

const TableShape& tableShape(DocTable t);
inline int tableIndex(DocTable t) { return static_cast<int>(t); }
inline DocTable tableAt(int i) { return static_cast<DocTable>(i); }

// Columns that hold the key under which the device knows the row
// (articles 23, buyers 7, currencies 7, stations 2); -1 for other tables.
int deviceKeyColumn(DocTable t);

using DocRow = QStringList;
using DocRows = QVector<DocRow>;

// An empty row of the table's width.
DocRow emptyRow(DocTable t);

// Cell text of a row; "" outside the row (like cellText on a missing item).
inline QString cell(const DocRow& r, int col) { return col >= 0 && col < r.size() ? r.at(col) : QString(); }

// Cell look for a new row: read-only kinds 0 (key, light blue), 1 (fixed, beige),
// 2 (information, grey); editable cells are white.
struct CellState {
    int column;
    int kind;
    bool editable;
};

// The cell states that a table's add-row function sets, in the order they are set.
// Columns not listed keep the defaults of a new item (editable, no colours).
QVector<CellState> newRowCellStates(DocTable t, int row, const DeviceContext& c);

// "," -> "." where the country writes decimal commas (its profile says so); else unchanged.
QString normaliseDecimalComma(const QString& text, int country);

// "New Row" on a tab: false for tables without the command (Discounts,
// ParkingInfo) and for currencies on a variant-9 device.
bool newRowAllowed(DocTable t, const DeviceContext& c);

// Duplicate-barcode check support: sorted ascending by barcode (QString::compare).
struct BarcodeEntry {
    int row = 0;
    QString barcode;
    void swap(BarcodeEntry& other) { std::swap(row, other.row); barcode.swap(other.barcode); }
};
void sortBarcodeEntries(BarcodeEntry* entries, int first, int last);

} // namespace doc
