#pragma once
// The Moldovan fiscal-memory parser: the base walk and its record decoders.
// The daily Z report shows its receipts, payments and the VAT of every tax
// group from the rates in force, then the day's and the year's totals; the
// year's restart at the first report of a later year. Its report texts are
// the device's own, partly Romanian.

#include "fiscalmemory/fmfieldreader.h"
#include "fiscalmemory/fmhelper.h"

#include <array>

class CFmHelperMD : public CFmHelper
{
    Q_OBJECT

public:
    explicit CFmHelperMD(const FmDeviceFacts &device, QObject *parent = nullptr);

    static const FmCountrySpec &moldovanSpec();
    static constexpr int zGroups = 11; // tax groups of the Z report
    static constexpr int namedPayments = 8;
    // The name of payment type index, of the eight the device names; empty past them.
    static QString paymentName(int index);

    // Gross turnover and VAT of the daily reports since the year's restart.
    double annualTurnover() const { return m_annualTurnover; }
    double annualVat() const { return m_annualVat; }

private:
    double m_annualTurnover = 0;
    double m_annualVat = 0;

    void decodeInitial(const FmRecordContext &record);      // 1
    void decodeTaxNumber(const FmRecordContext &record);    // 2
    void decodeZReport(const FmRecordContext &record);      // 3
    void decodeRamCleared(const FmRecordContext &record);   // 4
    void decodeTaxRates(const FmRecordContext &record);     // 5
    void decodeDecimalPoint(const FmRecordContext &record); // 6
    void decodeHeaderLine(const FmRecordContext &record);   // 7
    void decodeRegistration(const FmRecordContext &record); // 16
    void decodeSdCard(const FmRecordContext &record);       // 17
    void decodeUnknown(const FmRecordContext &record);

    // "record" and the device's own title.
    const FmText &nameOf(FmSource title) const;
    // The first line with the record's date; false (the name alone) when
    // the payload holds no date.
    bool head(FmFieldReader &reader, FmLineText name, QDateTime *out = nullptr);
    // A rate as the VAT is computed with it: one not used (-1) counts as 0.
    double rateOf(int group) const
    {
        const std::vector<double> &rates = state().taxRates();
        if (group < 0 || group >= int(rates.size()))
            return 0;
        return qMax(0.0, rates[size_t(group)]);
    }

    // The title of a tax group's VAT line in the Z report. A group's rate
    // changes seldom: its title is made again only then.
    const FmText &rateTitle(int group, double rate)
    {
        if (!m_rateTitles[size_t(group)] || m_titleRates[size_t(group)] != rate)
            makeRateTitle(group, rate);
        return *m_rateTitles[size_t(group)];
    }
    void makeRateTitle(int group, double rate);

    QString m_field;
    QString m_name; // a daily report's name of a negative number
    // The daily report's labels of a group's turnover and net, and of the payments.
    std::array<FmText, zGroups> m_totalLabels;
    std::array<FmText, zGroups> m_netLabels;
    std::array<FmText, namedPayments> m_paymentLabels;
    std::array<const FmText *, zGroups> m_rateTitles{};
    std::array<double, zGroups> m_titleRates{};
    // The groups' turnovers, read into the same fields report after report.
    std::array<FmNumberField, zGroups> m_groupFields;
    std::array<double, zGroups> m_groupValues{};
    std::array<SignedAmount5, namedPayments> m_payments;
};
