#pragma once
// The Kenyan fiscal-memory parser: the base walk and its record decoders.
// The daily Z report closes with the counts of the VAT and header changes
// since the last initial record; from FM version 120 on it is longer and
// carries the debit and credit notes. Its record names and labels are the
// device's own English report texts and stay as they are in every language.

#include "fiscalmemory/fmfieldreader.h"
#include "fiscalmemory/fmhelper.h"

#include <array>

class CFmHelperKE : public CFmHelper
{
    Q_OBJECT

public:
    explicit CFmHelperKE(const FmDeviceFacts &device, QObject *parent = nullptr);

    static const FmCountrySpec &kenyanSpec();
    // The FM version that writes the longer daily report.
    static constexpr int notesVersion = 120;

    // The version byte of the last initial record; -1 when it is not a number.
    int fmVersion() const { return m_fmVersion; }
    // Changes whose checksum held since the last sound initial record; one
    // byte each, as the device counts them (256 shows as 0).
    quint8 vatChanges() const { return m_vatChanges; }
    quint8 headerChanges() const { return m_headerChanges; }

private:
    int m_fmVersion = 0;
    quint8 m_vatChanges = 0;
    quint8 m_headerChanges = 0;

    void decodeInitial(const FmRecordContext &record);      // 1
    void decodeTaxNumber(const FmRecordContext &record);    // 2
    void decodeZReport(const FmRecordContext &record);      // 3
    void decodeCmosError(const FmRecordContext &record);    // 4
    void decodeTaxRates(const FmRecordContext &record);     // 5
    void decodeDecimalPoint(const FmRecordContext &record); // 6
    void decodeHeaderChange(const FmRecordContext &record); // 7
    void decodeSdCard(const FmRecordContext &record);       // 17
    void decodeUnknown(const FmRecordContext &record);

    // The first line with the record's date; false (the name alone) when
    // the payload holds no date.
    bool head(FmFieldReader &reader, FmLineText name, QDateTime *out = nullptr);
    // The decimal-point byte, and the amounts' decimal places unless it
    // says "fixed" (15).
    bool decimalPoint(FmFieldReader &reader, FmNumberField *out);
    // Its line: the places, or "Fixed position"; empty when the payload did not hold it.
    void decimalPointLine(FmFieldReader &reader, const FmNumberField &point);
    static constexpr quint64 fixedPoint = 15;
    // A label made of texts and a tax group's label, once a group.
    const FmText &groupText(FmSource before, int group, const char *after) const;

    // A kept group's rate as its line shows it. A rate changes seldom: its
    // hundredths are worked out again only then.
    const FmSum &rateSum(int group, double rate)
    {
        FmSum &sum = m_rateSums[size_t(group)];
        if (!(sum.value == rate))
            sum = FmSum::ofValue(rate);
        return sum;
    }

    // The daily report's labels of a tax group's rate and net amount.
    std::array<const FmText *, maxTaxGroups> m_rateLabels{};
    std::array<const FmText *, maxTaxGroups> m_netLabels{};
    std::array<FmSum, maxTaxGroups> m_rateSums;            // of rate 0 until one is met
    std::array<SignedAmount5, maxSignedAmounts> m_amounts; // a report's, read into the same room
    QString m_field;
    QString m_name; // a daily report's name of a negative number
};
