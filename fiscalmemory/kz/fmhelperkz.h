#pragma once
// The Kazakh fiscal-memory parser: the base walk with the CRC-32 chain that
// links every record to the ones before it, the record decoders (each closes
// with its stored CRC, checked against the chain), the four layouts of the
// daily Z report and the running non-nullable totals.

#include "fiscalmemory/fmfieldreader.h"
#include "fiscalmemory/fmhelper.h"

#include <array>

class CFmHelperKZ : public CFmHelper
{
    Q_OBJECT

public:
    explicit CFmHelperKZ(const FmDeviceFacts &device, QObject *parent = nullptr);

    static const FmCountrySpec &kazakhSpec();

    // The Z report's layouts: pawnshop models have purchases besides sales,
    // firmware from version 125 on writes the extended tail.
    struct ZLayout
    {
        bool pawnshop = false;
        bool extended = false;
    };
    static constexpr int zGroups = 5; // tax groups of the Z report
    // The Initial Record's length when it carries the firmware version.
    static constexpr int initialWithVersion = 26;

    // Turnover of every Z report so far: sales, sales refund, purchases,
    // purchases refund.
    const std::array<FmSum, 4> &nonNullableTotals() const { return m_nonNullableTotals; }
    // The version of the last Initial Record that carried one; 0 for none.
    // With the model it gives the Z report's layout.
    int firmwareVersion() const { return m_firmwareVersion; }

private:
    friend class FmParserTestAccess;
    std::array<FmSum, 4> m_nonNullableTotals{};
    int m_firmwareVersion = 0;

    void decodeInitial(const FmRecordContext &record);      // 1
    void decodeTaxNumber(const FmRecordContext &record);    // 2
    void decodeZReport(const FmRecordContext &record);      // 3
    void decodeCmosError(const FmRecordContext &record);    // 4
    void decodeTaxRates(const FmRecordContext &record);     // 5
    void decodeDecimalPoint(const FmRecordContext &record); // 6
    void decodeSdCard(const FmRecordContext &record);       // 17
    void decodeUnknown(const FmRecordContext &record);

    // "record 'Title'" in this parser's context.
    const FmText &nameOf(FmSource title) const { return titledName(title); }
    // The first line with the record's date.
    void head(FmFieldReader &reader, FmLineText name, QDateTime *out = nullptr);
    // The stored CRC at the reader's position against the chain, and its line.
    void checkCrc(FmFieldReader &reader);
    const FmText &kindName(int kind) const;
    // Made and registered the first time a report shows it, then kept.
    const FmText &turnoverLabel(int kind, int group, bool withAdjustment)
    {
        const FmText *label = m_turnoverLabels[size_t(((withAdjustment ? 4 : 0) + kind) * zGroups + group)];
        return label ? *label : makeTurnoverLabel(kind, group, withAdjustment);
    }
    const FmText &makeTurnoverLabel(int kind, int group, bool withAdjustment);

    // Pawnshop models have purchases besides sales.
    const bool m_pawnshopModel;
    QString m_field;
    // The Z report's texts, written in place record after record.
    QString m_name;
    FmJoinedText m_join;
    std::array<const FmText *, 2 * 4 * zGroups> m_turnoverLabels{}; // by adjustment, kind and group
    std::array<FmNumberField, 4 * zGroups> m_adjustments;           // of the report being read
};
