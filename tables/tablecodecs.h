#pragma once
// The row codecs of each document table, where they share one form: the
// drivers' whole-table, selected-row and delete commands look them up here,
// and "Read Table" walks a table's entries as its row says.
// A null entry: the table's command has a form of its own (or none).

#include "catalogue/country.h"
#include "document/doctable.h"

#include <QtGlobal>

class CEcrLimits;
class DeviceSession;

namespace tbl {

class RowCodecs;

// Codes that end a walk at once; the walks (A to E) also end on any other
// link failure (isLinkFailure).
enum class StopSet {
    A,       // 200, 201, 212, 213, 214, 215
    B,       // A and 202
    C,       // A and 202, 207
    D,       // A without 212
    E,       // A without 213
    Command, // what ends a command of several drivers: 200, 201, 214, 215
    Rows,    // what ends a walk over selected rows that sends: Command and 213
    Never    // a walk of one command
};

using ReadRowFn = quint16 (*)(RowCodecs &codecs, DeviceSession &session, int number, bool show, int row);

// How "Read Table" walks a table's entries on the device one by one; a table
// whose count is None is read by a driver of its own.
struct ReadWalk
{
    enum class Count {
        None,
        Fixed,        // `fixed` entries
        Limit,        // the model's `walked` limit, after the size query while `own` is unknown
        Params,       // as many as the device says it has
        TaxRates,     // one command, after the size query while the count is unknown
        Lines,        // the header and footer lines
        CommentLines, // the country's comment lines
        MeasureUnits, // 50 where units have codes, else 10
    };
    // The label list that some models end with a "0" entry.
    enum class ZeroLabel { None, Units, AdditionalTaxes };

    Count count = Count::None;
    int fixed = 0;
    int CEcrLimits::*own = nullptr;
    int CEcrLimits::*walked = nullptr;
    // The progress label: the main window's text, or "Reading" and this word.
    const char *label = nullptr;
    bool labelIsWord = false;
    StopSet ends = StopSet::A;
    int first = 1;              // first entry number
    int progressOffset = 0;     // progress value = entry number + offset
    bool needsTab = true;       // without its tab the table is not read
    bool returnsOnRuvo = false; // a Ruvo keeps no such table
    bool sizesQueried = false;  // Cancel during the size query ends the read with 0
    bool addsRow = true;        // each entry a new row numbered in column 0
    bool numberCell = true;
    bool lineCaptions = false;             // the number cell holds the line's caption
    bool rowIsNumber = false;              // without the tab the codec gets the number as row
    bool nextRow = false;                  // the codec appends its own row (-1)
    bool onDeviceOnly = false;             // a device without the table reads nothing and succeeds
    ReadRowFn readEntry = nullptr;         // null: the table's readRow
    ZeroLabel zeroLabel = ZeroLabel::None; // the list, which the table's layout may end with "0"

    constexpr ReadWalk withCount(Count c, int n = 0) const
    {
        ReadWalk w = *this;
        w.count = c;
        w.fixed = n;
        return w;
    }
    constexpr ReadWalk withLimit(int CEcrLimits::*o, int CEcrLimits::*walkedLimit) const
    {
        ReadWalk w = withCount(Count::Limit);
        w.own = o;
        w.walked = walkedLimit;
        w.sizesQueried = true;
        return w;
    }
    constexpr ReadWalk endingOn(StopSet set) const
    {
        ReadWalk w = *this;
        w.ends = set;
        return w;
    }
    constexpr ReadWalk from(int number, int offset) const
    {
        ReadWalk w = *this;
        w.first = number;
        w.progressOffset = offset;
        return w;
    }
    constexpr ReadWalk withoutTab() const
    {
        ReadWalk w = *this;
        w.needsTab = false;
        return w;
    }
    constexpr ReadWalk withoutNewRows() const
    {
        ReadWalk w = *this;
        w.addsRow = false;
        return w;
    }
    constexpr ReadWalk with(bool ReadWalk::*flag) const
    {
        ReadWalk w = *this;
        w.*flag = true;
        return w;
    }
    constexpr ReadWalk without(bool ReadWalk::*flag) const
    {
        ReadWalk w = *this;
        w.*flag = false;
        return w;
    }
    constexpr ReadWalk entriesBy(ReadRowFn fn) const
    {
        ReadWalk w = *this;
        w.readEntry = fn;
        return w;
    }
    constexpr ReadWalk endingWithZero(ZeroLabel list) const
    {
        ReadWalk w = *this;
        w.zeroLabel = list;
        return w;
    }
};

// A walk with the main window's label, or "Reading" and a word.
constexpr ReadWalk readWalk(const char *label)
{
    ReadWalk w;
    w.label = label;
    return w;
}
constexpr ReadWalk readingWalk(const char *word)
{
    ReadWalk w;
    w.label = word;
    w.labelIsWord = true;
    return w;
}

struct TableCodec
{
    doc::DocTable table;
    // Reads one row by its number into `row` (-1: the walk's next row).
    quint16 (*readRow)(RowCodecs &codecs, DeviceSession &session, int number, bool show, int row);
    // A selected row is read by its column 0 plus this, a walked entry by its tab number plus this.
    int selectedNumberOffset;
    quint16 (*programRow)(RowCodecs &codecs, DeviceSession &session, int row, bool show);
    quint16 (*deleteRow)(RowCodecs &codecs, DeviceSession &session, int row, bool show);
    ReadWalk read;
};

const TableCodec &tableCodec(doc::DocTable t);

} // namespace tbl
