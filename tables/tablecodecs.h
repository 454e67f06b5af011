#pragma once
// The row codecs of each document table, where they share one form: the
// drivers' whole-table, selected-row and delete commands look them up here.
// A null entry: the table's command has a form of its own (or none).

#include "document/doctable.h"

#include <QtGlobal>

class DeviceSession;

namespace tbl {

class RowCodecs;

struct TableCodec
{
    doc::DocTable table;
    // Reads one row by its number into `row` (-1: the walk's next row).
    quint16 (*readRow)(RowCodecs &codecs, DeviceSession &session, int number, bool show, int row);
    // A selected row is read by its column 0 plus this.
    int selectedNumberOffset;
    quint16 (*programRow)(RowCodecs &codecs, DeviceSession &session, int row, bool show);
    quint16 (*deleteRow)(RowCodecs &codecs, DeviceSession &session, int row, bool show);
};

const TableCodec &tableCodec(doc::DocTable t);

} // namespace tbl
