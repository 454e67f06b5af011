#pragma once
// The Romanian fiscal-memory parser: the base walk, its record decoders, and
// the daily Z report laid out as the device prints it, with the VAT of every
// group from the rates in force and, after every report, the fiscal memory's
// running totals ("MF TOTAL") of all reports so far. The report's own texts
// stay as the device prints them.

#include "fiscalmemory/fmfieldreader.h"
#include "fiscalmemory/fmhelper.h"

#include <array>
#include <vector>

class CFmHelperRO : public CFmHelper
{
    Q_OBJECT

public:
    explicit CFmHelperRO(const FmDeviceFacts &device, QObject *parent = nullptr);

    static const FmCountrySpec &romanianSpec();
    // The name of payment type index; a type past the nine the device names
    // is named by its number (1 and up).
    static QString paymentName(int index);

    // Per tax group, summed over the Z reports of the image: VAT, gross
    // turnover, and the same of the "BEN" turnover. Empty without groups.
    const std::vector<double> &fmVatTotals() const { return m_fmVatTotals; }
    const std::vector<double> &fmGrossTotals() const { return m_fmGrossTotals; }
    const std::vector<double> &fmBenVatTotals() const { return m_fmBenVatTotals; }
    const std::vector<double> &fmBenGrossTotals() const { return m_fmBenGrossTotals; }
    // Counter and date text of the last SD card change, which the Z report shows.
    const QString &journalNumber() const { return m_journalNumber; }
    const QString &journalActivationDate() const { return m_journalActivationDate; }

private:
    std::vector<double> m_fmVatTotals, m_fmGrossTotals, m_fmBenVatTotals, m_fmBenGrossTotals;
    QString m_journalNumber;
    QString m_journalActivationDate;

    void decodeInitial(const FmRecordContext &record);      // 1
    void decodePin(const FmRecordContext &record);          // 2
    void decodeZReport(const FmRecordContext &record);      // 3
    void decodeRamCleared(const FmRecordContext &record);   // 4
    void decodeTaxRates(const FmRecordContext &record);     // 5
    void decodeDecimalPoint(const FmRecordContext &record); // 6
    void decodeHeaderLine(const FmRecordContext &record);   // 7
    void decodeDigest(const FmRecordContext &record);       // 14
    void decodeSdCard(const FmRecordContext &record);       // 17
    void decodeSimChange(const FmRecordContext &record);    // 18
    void decodeUnknown(const FmRecordContext &record);

    // "record" and a plain title, as the device names its records.
    const FmText &nameOf(FmSource title) const;
    // The first line with the record's date; false when the payload holds none.
    bool head(FmFieldReader &reader, FmLineText name, QString *dateText = nullptr, QDateTime *out = nullptr);
    // A rate as the VAT is computed with it: one not used (-1) counts as 0.
    double rateOf(int group) const;

    // The title of a tax group's rate in the Z report.
    const FmText &rateTitle(int group);

    static constexpr int groupCount = 5; // of the Z report
    QString m_field;
    QString m_name; // a daily report's name of a negative number
    // The Z report's labels of a group's turnover and VAT (the CIF
    // variant's), and of the payments.
    std::array<FmText, groupCount> m_turnoverLabels;
    std::array<FmText, groupCount> m_vatLabels;
    std::vector<FmText> m_paymentLabels;
    // The Z report's fields, read before its lines are written; the buffers
    // stay from record to record.
    std::array<FmNumberField, groupCount> m_turnover;
    FmDateField m_firstReceipt;
    FmJoinedText m_corrections, m_discounts, m_markups;
    QString m_zero; // 0 with the decimals of m_zeroDecimals
    int m_zeroDecimals = -1;
    std::vector<SignedAmount5> m_payments;
    std::vector<bool> m_paymentShown;
    std::array<const FmText *, groupCount> m_rateTitles{};
    std::array<double, groupCount> m_titleRates{};
};
