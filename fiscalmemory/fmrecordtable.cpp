/*
 * Numbers the record-length rows and searches them from the front, so table order decides which of
 * two rows for the same country and type is used.
 */
#include "fiscalmemory/fmrecordtable.h"

#include <algorithm>

QList<FmRecordSpec> numberedRecordSpecs(const QList<FmRecordLength> &rows)
{
    QList<FmRecordSpec> table;
    table.reserve(rows.size());
    int id = 0;
    for (const FmRecordLength &row : rows)
        table.append(FmRecordSpec(++id, row.country, row.type, row.length));
    return table;
}

// The pointer leads into the caller's table and holds only while that list lives unchanged.
const FmRecordSpec *findRecordSpec(const QList<FmRecordSpec> &table, Country country, int type)
{
    for (const FmRecordSpec &row : table)
        if (row.country == country && row.type == type)
            return &row;
    return nullptr;
}

int longestRecord(const QList<FmRecordSpec> &table, Country country)
{
    int longest = 0;
    for (const FmRecordSpec &row : table)
        if (row.country == country)
            longest = std::max(longest, int(row.length));
    return longest;
}
