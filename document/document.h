#pragma once
// Whole-document data: the device row and the rows of every shown table,
// plus the label lists that the loaders and readers keep (Overview of the
// document Parts). Widget-free; the store reads and writes it.

#include "document/doctable.h"

namespace doc {

// The device row of a document file: identification texts as raw bytes
// (stored as BLOB values) and the model's numbers.
struct DeviceRecord
{
    QByteArray devnum, fiscnum, bulstat, firmver, firmdate, firmtime, checksum;
    int device = 0; // model type
    int country = 0;
    int prnline = 0, cmtline = 0, namelen = 0, paymslen = 0, deptscnt = 0, artcscnt = 0, operscnt = 0, taxescnt = 0,
        paymscnt = 0, fuelscnt = 0, grlogo_w = 0, grlogo_h = 0;
    bool operator==(const DeviceRecord &o) const;
    bool operator!=(const DeviceRecord &o) const { return !(*this == o); }
};

struct RouteEntry
{
    int number = 0;
    QStringList stations;
    bool operator==(const RouteEntry &o) const { return number == o.number && stations == o.stations; }
};

struct LabelLists
{
    // The tax groups' letters of the model in force, which the tax editors
    // offer; set with the window's views, not by the loaders.
    QStringList taxLetters;
    QStringList paymentLabels;
    QStringList unitLabels;
    QStringList additionalTaxLabels;
    QStringList stationLabels;
    QList<RouteEntry> routeList;
};

struct DocumentData
{
    std::optional<DeviceRecord> device;                       // absent: no device slot / no row
    std::array<std::optional<DocRows>, DocTableCount> tables; // absent: tab not shown

    std::optional<DocRows> &operator[](DocTable t) { return tables[tableIndex(t)]; }
    const std::optional<DocRows> &operator[](DocTable t) const { return tables[tableIndex(t)]; }
};

// Label of the "BY CHOICE" entry that opens the payment labels (payment-type cells).
QString byChoicePaymentLabel();
// Payment labels from the payments rows: "0 - BY CHOICE", then "%1 - %2" with the
// stored number plus one and the name. Both the reader and the loader use it.
QStringList paymentLabelsFor(const DocRows &payments);
// "%1 - %2" with the number and the name (measuring units, additional taxes, stations).
QString numberedLabel(const QString &number, const QString &name);
// The route of a routes row (its non-empty station cells in column order).
RouteEntry routeEntryFor(const DocRow &routesRow);

} // namespace doc
