#pragma once
// Record-length tables: per country and record type, the whole length of a
// record in bytes (with four-byte dates).

#include "fiscalmemory/fmtypes.h"

#include <QList>

// One row as data: country, record type, length.
struct FmRecordLength
{
    Country country;
    int type;
    quint8 length;
};

// The rows of the base parser, in the order the walk searches them.
const QList<FmRecordLength> &baseRecordLengths();

// The rows numbered from 1 in their order, as a parser keeps them.
QList<FmRecordSpec> numberedRecordSpecs(const QList<FmRecordLength> &rows);

// First row of country and type in table order; null when there is none.
const FmRecordSpec *findRecordSpec(const QList<FmRecordSpec> &table, Country country, int type);

// The longest record of a country in bytes; 0 when the table has none of it.
int longestRecord(const QList<FmRecordSpec> &table, Country country);
