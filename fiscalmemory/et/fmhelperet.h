#pragma once
// The Ethiopian fiscal-memory parser: the one walker over a record table of
// its own (seven record types, the end-of-command record told by the date
// width), and its record decoders, the daily Z report with its session
// totals among them. The Costa Rican parser is this one with its own widths
// and texts. The Ethiopian report texts are the device's own and stay as
// they are in every language.

#include "fiscalmemory/fmfieldreader.h"
#include "fiscalmemory/fmhelper.h"

#include <array>

#include <initializer_list>

class CFmHelperET : public CFmHelper
{
    Q_OBJECT

public:
    explicit CFmHelperET(const FmDeviceFacts &device, QObject *parent = nullptr);

    static const FmCountrySpec &ethiopianSpec();

    // The whole image into lines (null: nothing, false), with the additional
    // data kept; the result is whether the device's registration was found.
    bool parseImageEx(const QByteArray &image, const QByteArray *secondBlock, FmReportLines *lines);
    // One record's payload of the given type, as the walk hands it.
    virtual void parseRecordEx(const QByteArray &payload, FmReportLines *lines, int type, bool checksumOk);

protected:
    // What the Costa Rican records hold otherwise.
    struct Layout
    {
        int registrationBytes; // the Initial Record's registration code
        int taxNumberBytes;
        bool filtered; // only letters, digits and spaces of those texts
        const char *taxNumberLabel;
        bool translated;   // names and labels through the parser's catalogue context
        bool sessionLines; // the daily report's own closing lines (else the Ethiopian ones)
    };
    CFmHelperET(const FmCountrySpec &rules, const Layout &layout, const FmDeviceFacts &device, QObject *parent);

    // The walk of these devices for the countries: their record table, the
    // end-of-command record by the date width, 660 unrecognised steps at the
    // most, the walk's messages in context (null: as written).
    static FmCountrySpec walkRules(Country base, std::initializer_list<Country> countries, const char *context);

private:
    static const Layout &ethiopianLayout();

    void decodeInitial(const FmRecordContext &record);       // 1
    void decodeTaxNumber(const FmRecordContext &record);     // 2
    void decodeZReport(const FmRecordContext &record);       // 3
    void decodeCmosError(const FmRecordContext &record);     // 4
    void decodeTaxRates(const FmRecordContext &record);      // 5
    void decodeAnnualService(const FmRecordContext &record); // 14
    void decodeCommandEnd(const FmRecordContext &record);    // 20
    void decodeUnknown(const FmRecordContext &record);

    // A name or label: the parser's translation, or as written.
    const FmText &say(FmSource source) const;
    // "record 'Title'".
    const FmText &nameOf(FmSource title) const;
    // The first line with the record's date; false (the name alone) when
    // the payload holds no date.
    bool head(FmFieldReader &reader, FmLineText name, QDateTime *out = nullptr);

    // The daily report's eight amounts read from their hex digits at once;
    // false, nothing read, when one is not a digit.
    static bool readAmounts(const char *hex, FmNumberField *a);
    // The amounts' texts (those the lines join) into m_totals, each after its
    // caption when withCaptions (the Session Total's value).
    void writeAmounts(const FmNumberField *a, bool withCaptions);
    // "a / b / c" of three amounts from first on.
    QLatin1String joined(int first);
    // The line of joined(first) under label; kept as numbers when allRead
    // (the amounts in m_values).
    void joinedLine(const FmRecordContext &record, FmLineText label, int first, bool allRead);

    const Layout &m_layout;
    QString m_field;
    // The daily report's texts, written in place record after record.
    QString m_name;
    std::array<FmNumberField, 8> m_amounts;
    std::array<quint64, 8> m_values{}; // of the amounts, when all read
    FmDateField m_lastReceipt;
    // An amount's text is at most 14 characters (or its 10 digits reversed);
    // each is copied as amountRoom bytes at once.
    static constexpr int amountRoom = 16;
    struct Span
    {
        int from = 0;
        int size = 0;
    };
    std::array<Span, 8> m_spans;
    std::array<char, 8 * (32 + amountRoom) + amountRoom> m_totals{};
    int m_totalsSize = 0;
    std::array<char, 3 * amountRoom + 8> m_join{};
};
