#pragma once
// The Bulgarian fiscal-memory parser: the one walker over the country's
// rules (its fixed cells), the Bulgarian record decoders, running sums of the
// turnover per tax group and of every payment type, the currency changeover
// from BGN to EURO and the total report at the end of a walk.
//
// Other parts of the system name two members differently; these are the
// same things:
//   hasRefundGroups        totalReportLayout
//   currencyChangeValue    currencyIndex
// (and see fmhelper.h for the names of the base's members).

#include "fiscalmemory/fmfieldreader.h"
#include "fiscalmemory/fmhelper.h"

#include <array>

class CFmHelperBG : public CFmHelper
{
    Q_OBJECT

public:
    explicit CFmHelperBG(const FmDeviceFacts &device, QObject *parent = nullptr);
    ~CFmHelperBG() override;

    // The walk, then the total report of the sums (not after a stopped walk,
    // whose sums would be partial).
    bool parseImage(const QByteArray &image, const QByteArray *secondBlock, FmReportLines *lines, quint8 mode,
                    FmWalkProgress *progress = nullptr) override;
    // The address pass, with the currency index it met: the device keeps
    // the additional data at its own address after a change to index 0.
    FmAdditionalDataAt locateAdditionalData(const QByteArray &image, FmWalkProgress *progress = nullptr) override;

    // A damaged Z report whose number lies far from the count is no report.
    bool impossibleWhenDamaged(int type, const QByteArray &payload) const override;

    // The country's rules: the base row of Bulgaria with these decoders and cells.
    static const FmCountrySpec &bulgarianSpec();
    // Bytes from one record of the image to the next.
    int cellBytes() const;

    void clearSums();
    // Divides every sum by the rate; a rate that is not above 0 changes nothing.
    void convertSums(double rate);
    // The translated name of payment type 0-10, empty for any other index.
    static QString paymentName(int index);
    // Appends the total report; false when there is no list.
    bool buildTotalReport(FmReportLines *lines) const;

    // Sales of tax groups 0-7 in entries 0-7, their refunds in 8-15.
    static constexpr int turnoverEntries = 16;
    static constexpr int paymentTypes = 11;
    static constexpr int noZone = 5;

    // The device writes the extended layouts: refund groups, the long tax
    // number, the larger cells.
    bool hasRefundGroups() const { return m_refundGroups; }

    // What the walk sums so far, and the currency it counts in.
    struct Sums
    {
        std::array<double, turnoverEntries> turnoverSums{};
        std::array<double, turnoverEntries> damagedTurnoverSums{};
        std::array<double, paymentTypes> paymentSums{};
        std::array<double, paymentTypes> damagedPaymentSums{};
        // Value of the last Change Currency record with a right checksum; -1 for none.
        int currencyChangeValue = -1;
        QString totalReportSuffix;
        int currencyZone = noZone;
    };
    const Sums &sums() const { return m_sums; }

private:
    friend class FmParserTestAccess;
    const bool m_refundGroups;
    Sums m_sums;
    // The damaged Z reports since the last sound one.
    int m_damagedReports = 0;
    QString m_closingField; // decoded in place, day after day
    // Texts of this parser joined with others (the device's group labels,
    // the payment names), each made once.
    enum class Composed {
        TurnoverGroup,      // "Turnover Tax Group А"
        TaxRate,            // "Tax Rate А"
        AmountGroup,        // "Amount Turnover Tax Group А"
        AmountGroupDamaged, // the same, " Damaged"
        RefundReason,       // "Refund - Claim: "
        Operation,          // "Discounts: "
        Payment,            // "Sum Payment 'CACHE'"
        PcsForAmount,       // " pcs. for the amount of"
        PcsSum,             // " pcs. Sum"
        CrossCheck,         // "Total Turnover Tax Groups <> Sum Payments"
        Kinds
    };
    const FmText &composed(Composed kind, int index = 0) const
    {
        // One key for all: the kind and the index (below 64) make the number.
        Q_ASSERT(index >= 0 && index < 64);
        const int number = int(kind) * 64 + index;
        const FmText *&made = m_composed[size_t(number)];
        if (!made)
            made = &madeText(ComposedTexts, number, [this, kind, index] { return compose(kind, index); });
        return *made;
    }
    // Each composed text once found, by its number: met for every group of every report.
    mutable std::array<const FmText *, size_t(Composed::Kinds) * 64> m_composed{};
    QString compose(Composed kind, int index) const;
    // The families of the texts this parser composes.
    enum MadeFamily { ComposedTexts, CountLabels };
    // The labels of a count in the closing data, for the counts below keptCounts.
    static constexpr int keptCounts = 256;
    // The name on a record's first line; empty for a type without one.
    const QString &recordNameOf(int type) const;

    // Record decoders by type.
    void decodeInitial(const FmRecordContext &record);           // 1
    void decodeTaxNumber(const FmRecordContext &record);         // 2
    void decodeZReport(const FmRecordContext &record);           // 3
    void decodeCmosOrRates(const FmRecordContext &record);       // 4, 5
    void decodeEvent(const FmRecordContext &record);             // 6-11, 14
    void decodeAdditionalRecord(const FmRecordContext &record);  // 15
    void decodeEndOfUse(const FmRecordContext &record);          // 16
    void decodeChange(const FmRecordContext &record);            // 17-19
    void decodeExtendedZReport(const FmRecordContext &record);   // 20
    void decodeChangeCurrency(const FmRecordContext &record);    // 21
    void decodeCurrencyParameter(const FmRecordContext &record); // 22
    void decodeUnknown(const FmRecordContext &record);

    // Per Z report: what the heading and the sums need to know.
    struct ZReport
    {
        explicit ZReport(QString &number) : numberText(number) { numberText.truncate(0); }
        QString &numberText; // the parser's buffer, written report after report
        bool inOrder = true;
        double groupTotal = 0;
    };
    // Texts of a Z report written in place day after day: its number, its
    // name, the label of a count.
    QString m_zNumberText;
    QString m_zName;
    QString m_countLabel;
    // The closing data of a day (clients, turnover, digest, refunds,
    // operations, payments and their check) from character from of the
    // payload; countBytes is the width of the counts, 4 in an additional-data
    // record and 2 in an extended Z report.
    void decodeClosing(const FmRecordContext &record, const QByteArray &payload, int from, int countBytes,
                       double groupTotal);
    // The type-15 record a Z report points at, in the image or the second block.
    void decodeAdditionalData(const FmRecordContext &record, const char *addressField, double groupTotal);
    // The report number against the running count; a sound report may run
    // as many numbers ahead as damaged reports came since the last sound
    // one, and tolerance more (0 for none).
    void checkNumber(const FmRecordContext &record, ZReport &z, int tolerance);
    // The turnover of every group from the cursor into the sums.
    void addTurnover(const FmRecordContext &record, FmFieldReader &cursor, ZReport &z);
    // The amounts' decimal places from the byte at chars at of the payload, when it says 0 to 3.
    void setDecimals(const FmRecordContext &record, int at);
    // What both Z reports begin with: number, heading with the date, decimal
    // places and turnover; the cursor stands after the turnover.
    FmFieldReader reportHead(const FmRecordContext &record, ZReport &z, int tolerance);
    // The name line with the record's date and the date check; false when
    // the record ends there (no date, or no lines).
    bool datedHead(const FmRecordContext &record, const QString &name, FmDateField *dateText, QDateTime *date);

    // Lines.
    void line(const FmRecordContext &record, const QString &label, const QString &value) const;
    void nameLine(const FmRecordContext &record, const QString &name, const QString &label, const QString &value) const;
    void nameLine(const FmRecordContext &record, const QString &name, const QString &label,
                  const FmDateField &value) const
    {
        record.addDate(name, label, value);
    }
    // A line of hexToUnsigned of the field of bytes (1 to 8) at hex, read in place.
    void unsignedLine(const FmRecordContext &record, const QString &label, const char *hex, int bytes) const;
    // The line that follows a record dated over 10 hours before the previous one.
    bool dateCheck(const FmRecordContext &record, const QDateTime &date, const FmDateField &dateText) const;
    // The record's date into date and text; false (nothing decoded) when the payload is too short.
    bool recordDate(const FmRecordContext &record, FmDateField *text, QDateTime *date);
};
