#include "fiscalmemory/fmrecordtable.h"

#include <algorithm>

QList<FmRecordSpec> numberedRecordSpecs(const QList<FmRecordLength> &rows)
{
    QList<FmRecordSpec> specs;
    specs.reserve(rows.size());
    int id = 0;
    for (const FmRecordLength &row : rows)
        specs.append(FmRecordSpec(++id, row.country, row.type, row.length));
    return specs;
}

const FmRecordSpec *findRecordSpec(const QList<FmRecordSpec> &specs, int country, int type)
{
    for (const FmRecordSpec &row : specs)
        if (row.country == country && row.type == type)
            return &row;
    return nullptr;
}

int longestRecord(const QList<FmRecordSpec> &specs, int country)
{
    int longest = 0;
    for (const FmRecordSpec &row : specs)
        if (row.country == country)
            longest = std::max(longest, int(row.length));
    return longest;
}
