#pragma once
// The North Macedonian fiscal-memory parser: the base walk and its record
// decoders. The daily Z report shows what the record stores (its non-zero
// amounts, counter pairs and totals); nothing is summed across records.

#include "fiscalmemory/fmhelper.h"

class FmFieldReader;

class CFmHelperMK : public CFmHelper
{
    Q_OBJECT

public:
    explicit CFmHelperMK(const FmDeviceFacts &device, QObject *parent = nullptr);

    static const FmCountrySpec &macedonianSpec();

private:
    void decodeInitial(const FmRecordContext &record);   // 1
    void decodeTaxNumber(const FmRecordContext &record); // 2, 16
    void decodeZReport(const FmRecordContext &record);   // 3
    void decodeCounted(const FmRecordContext &record);   // 4, 5, 6, 17, 18
    void decodeEndOfUse(const FmRecordContext &record);  // 19
    void decodeUnknown(const FmRecordContext &record);

    // "'Title'", or "'Title' " and the counter for the counted records.
    QString nameOf(const char *title, const QString *counter = nullptr) const;
    void head(FmFieldReader &reader, const QString &name, QDateTime *out = nullptr);
    const QString &amountLabel(int index) const;

    QString m_field;
};
