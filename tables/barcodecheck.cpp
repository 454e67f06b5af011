/*
 * Finds rows that share a barcode by sorting the filled-in barcodes and comparing each with the
 * one before.
 */
#include "tables/barcodecheck.h"

#include "document/doctable.h"

namespace tbl {

BarcodeDuplicates findDuplicateBarcodes(const QStringList &barcodes)
{
    QVector<doc::BarcodeEntry> entries;
    for (int r = 0; r < barcodes.size(); ++r)
        if (!barcodes[r].isEmpty() && barcodes[r] != QLatin1String("0"))
            entries.append({r, barcodes[r]});
    BarcodeDuplicates out;
    out.withBarcode = entries.size();
    if (entries.isEmpty())
        return out;
    doc::sortBarcodeEntries(entries.data(), 0, entries.size() - 1);
    QString previous;
    int firstRow = -1;
    int further = 0;
    for (const doc::BarcodeEntry &e : entries) {
        if (e.barcode != previous) {
            if (further > 0)
                out.count += further + 1;
            previous = e.barcode;
            firstRow = e.row;
            further = 0;
        } else {
            // The group's first row is added again with each further one: equal barcodes met in
            // rows 2, 5 and 9 give rows 2, 5, 2, 9 and a count of 3.
            out.rows << firstRow << e.row;
            ++further;
        }
    }
    // The last group has no following barcode to close it.
    if (further > 0)
        out.count += further + 1;
    return out;
}

} // namespace tbl
