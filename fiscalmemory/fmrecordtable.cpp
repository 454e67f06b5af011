#include "fiscalmemory/fmrecordtable.h"

#include <algorithm>

namespace {
struct CountryRows
{
    int country;
    QList<QPair<int, int>> rows;   // type, length
};

QList<FmRecordLength> buildBaseTable()
{
    // Countries in the walk's search order; types ascending within each.
    const QList<CountryRows> countries = {
        {17, {{1, 18}, {2, 37}, {3, 143}, {4, 9}}},
        {6, {{1, 24}, {2, 24}, {3, 58}, {4, 9}, {5, 24}, {6, 16}, {7, 16}, {8, 16}, {9, 16},
             {10, 16}, {11, 16}, {12, 16}, {13, 16}, {14, 40}, {15, 16}, {16, 16}, {17, 37},
             {18, 58}, {19, 16}, {20, 164}, {21, 9}, {22, 12}}},
        {28, {{1, 18}, {2, 37}, {3, 143}, {4, 9}}},
        {8, {{1, 18}, {2, 24}, {3, 43}, {4, 9}}},
        {37, {{1, 18}, {2, 37}, {3, 143}, {4, 9}}},
        {11, {{1, 24}, {2, 56}, {3, 65}, {4, 13}, {5, 22}, {6, 16}, {17, 44}}},
        {3, {{1, 28}, {2, 20}, {3, 46}, {4, 9}, {5, 24}, {6, 9}, {7, 49}, {17, 40}}},
        {34, {{1, 18}, {2, 37}, {3, 143}, {4, 9}}},
        {7, {{1, 30}, {2, 37}, {3, 143}, {4, 9}, {5, 16}, {16, 36}, {17, 50}, {18, 78}}},
        {12, {{1, 20}, {2, 62}, {3, 109}, {4, 9}, {5, 30}, {6, 9}, {7, 41}, {16, 7}, {17, 40}}},
        {25, {{1, 18}, {2, 22}, {3, 117}, {4, 10}}},
        {32, {{1, 18}, {2, 37}, {3, 143}, {4, 9}}},
        {9, {{1, 20}, {2, 34}, {3, 163}, {4, 9}, {5, 18}, {6, 9}, {7, 45}, {14, 43}, {17, 40},
             {18, 43}}},
        {18, {{1, 18}, {2, 37}, {3, 143}, {4, 9}}},
        {31, {{1, 18}, {2, 37}, {3, 143}, {4, 9}}},
        {33, {{1, 18}, {2, 37}, {3, 143}, {4, 9}, {5, 16}, {17, 50}, {18, 78}}},
        {24, {{1, 23}, {2, 39}, {3, 133}, {4, 10}, {5, 22}, {6, 16}, {7, 67}, {8, 13}, {11, 11},
              {13, 16}, {14, 59}, {15, 25}, {16, 39}, {17, 40}, {18, 82}, {19, 18}}},
    };
    QList<FmRecordLength> table;
    for (const CountryRows &c : countries)
        for (const auto &row : c.rows)
            table.append({c.country, row.first, quint8(row.second)});
    return table;
}
}

const QList<FmRecordLength> &baseRecordLengths()
{
    static const QList<FmRecordLength> table = buildBaseTable();
    return table;
}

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
