#pragma once
// The duplicate-barcode check of the articles tab (no device involved).
#include <QStringList>
#include <QVector>

namespace tbl {

struct BarcodeDuplicates
{
    int withBarcode = 0; // rows that hold a barcode at all
    int count = 0;       // rows whose barcode occurs more than once
    QVector<int> rows;   // those rows, to be selected (a row may repeat)
};

// barcodes: column 6 of each row, by row. Empty barcodes and "0" never count.
BarcodeDuplicates findDuplicateBarcodes(const QStringList &barcodes);

} // namespace tbl
