#pragma once
// The North Macedonian fiscal-memory parser: the base walk and its record
// decoders. The daily Z report shows what the record stores (its non-zero
// amounts, counter pairs and totals); nothing is summed across records.

#include "fiscalmemory/fmhelper.h"

class FmFieldReader;
struct FmNumberField;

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
    // "'Title' " in a buffer of the parser's, for the counter to follow.
    QString &countedName(const char *title);
    // The counter's text as number() gives it; nothing when the payload did not hold it.
    static void appendNumber(QString &out, const FmNumberField &field);
    void head(FmFieldReader &reader, const QString &name, QDateTime *out = nullptr);
    const QString &amountLabel(int index) const;
    // The closing totals' labels, cash first.
    const QString &totalLabel(int index) const;

    QString m_field;
    // The record's texts, written in place record after record.
    QString m_name;
    QString m_join;
};
