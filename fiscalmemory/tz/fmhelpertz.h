#pragma once
// The Tanzanian fiscal-memory parser: the base walk over the country's
// record table, and its own decoders. Its record names and labels are the
// device's own English report texts and stay as they are in every language.

#include "fiscalmemory/fmhelper.h"

#include <array>

class FmFieldReader;

class CFmHelperTZ : public CFmHelper
{
    Q_OBJECT

public:
    explicit CFmHelperTZ(const FmDeviceFacts &device, QObject *parent = nullptr);

    static const FmCountrySpec &tanzanianSpec();

    // The names of the payment types of the Z report; a type past the table
    // is named by its number (1 and up).
    static QString paymentName(int index);

private:
    void decodeInitial(const FmRecordContext &record);        // 1
    void decodeTaxNumber(const FmRecordContext &record);      // 2
    void decodeZReport(const FmRecordContext &record);        // 3
    void decodeCmosError(const FmRecordContext &record);      // 4
    void decodeVatChange(const FmRecordContext &record);      // 5
    void decodeDecimalPoint(const FmRecordContext &record);   // 6
    void decodeHeaderChange(const FmRecordContext &record);   // 7
    void decodeDisconnected(const FmRecordContext &record);   // 8, 9
    void decodeServerDate(const FmRecordContext &record);     // 11
    void decodeOfficeUser(const FmRecordContext &record);     // 14
    void decodeAdditionalData(const FmRecordContext &record); // 15
    void decodeTinEnable(const FmRecordContext &record);      // 16
    void decodeSdCard(const FmRecordContext &record);         // 17
    void decodeTerminal(const FmRecordContext &record);       // 18
    void decodeFirmware(const FmRecordContext &record);       // 19
    void decodeUnknown(const FmRecordContext &record);

    // The first line of the record with its date; false when the payload
    // holds no date (the line has the name alone).
    bool head(FmFieldReader &reader, FmLineText name, QDateTime *out = nullptr);
    // A label followed by a tax group's letter, made once a group.
    const FmText &groupText(FmSource label, int group) const;

    QString m_field; // the field being decoded, reused record after record
    // The daily report's labels of a group's VAT and net amount.
    std::array<const FmText *, maxTaxGroups> m_vatLabels{};
    std::array<const FmText *, maxTaxGroups> m_netLabels{};
    // The Z report's texts, written in place record after record.
    QString m_name;
    QString m_address;
};
