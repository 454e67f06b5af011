#pragma once
// The North Macedonian fiscal-memory parser: the base walk and its record
// decoders. The daily Z report shows what the record stores (its non-zero
// amounts, counter pairs and totals); nothing is summed across records.

#include "fiscalmemory/fmfieldreader.h"
#include "fiscalmemory/fmhelper.h"

#include <array>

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

    // "'Title'" of a record type.
    const FmText &quotedTitle(int type) const;
    // "'Title' " and the counter as number() gives it (nothing when the
    // payload does not hold it), in a buffer of the parser's.
    const QString &countedName(int type, const FmNumberField &counter);
    void head(FmFieldReader &reader, FmLineText name, QDateTime *out = nullptr);
    // Made and registered the first time a report shows it, then kept.
    const FmText &amountLabel(int index)
    {
        const FmText *label = m_amountLabels[size_t(index)];
        return label ? *label : makeAmountLabel(index);
    }
    const FmText &makeAmountLabel(int index);
    // The closing totals' labels, cash first.
    const FmText &totalLabel(int index);

    static constexpr int amountCount = 18; // of the Z report
    QString m_field;
    // The record's texts, written in place record after record.
    QString m_name;
    FmJoinedText m_join;
    // The Z report's labels, kept once made.
    std::array<const FmText *, amountCount> m_amountLabels{};
    std::array<const FmText *, 4> m_totalLabels{};
};
