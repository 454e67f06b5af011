#pragma once
// What a Polish periodic or monthly report gathers: the criteria, the range
// of daily reports it covers, the sums per tax group and for the period, and
// the lines the record decoders prepare for it; and the two operations that
// write the report. Widget-free: the fiscal-memory parser fills it from the
// fiscal memory, the journal viewer from its journal copies.
//
// The journal viewer names some members differently; these are the same:
//   CFmHelperPL::periodStats   stats
//   mode                       reportMode
//   fromNumber, toNumber       fromZ, toZ
//   rangeEndNumber             lastZInRange
//   firstNumber, lastNumber    firstZ, lastZ
//   totalFirstNumber, ...Date  blockFirstZ, blockLastZ, blockFirstDate, blockLastDate
//   holdFirst                  prescanning
//   stopped                    pastEnd
//   bodyLines                  periodLines
//   subtotalLines              preChangeTotalsLines
//   headerLines                endRecordsLines
//   currencyInfoLines          currentCurrencyLines
//   totalTurnover              totalGross
//   cmosRecordCount            cmosResetCount
//   FmTaxGroupStatsPL: turnover netTurnover, freeTurnover exemptTurnover, tax taxAmount,
//     rateChanged rateChangedInPeriod, ratePending rateChanged
//   FmReportOwnerPL: ecrId fdNumber, firstSaleDate installed
//   the parser's state: currencyChangeTime currencyChangeDateText, groupCount the
//     tax-rate table's size, currentReportNumber lastZNumber, currentReportDate lastReportDate

#include "fiscalmemory/fmtypes.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <memory>
#include <vector>

struct FmDeviceFacts;

using FmLineList = FmReportLines;

// Whose report it is: the device, the tax groups its totals list, and what
// its fiscal memory or its journal names it by.
struct FmReportOwnerPL
{
    const FmDeviceFacts &device;
    int taxGroups = 0;
    QString fdNumber;
    QString vatNumber;
    QDateTime installed; // the Initial Record's date
};

// The sums of one tax group over daily reports; -1.0 until a report adds to them.
struct FmGroupSumsPL
{
    double netTurnover = -1.0;
    double exemptTurnover = -1.0;
    double taxAmount = -1.0;
};

// One tax group of the period: its sums over the sound daily reports, and
// the same of the damaged ones, kept out of the sound ones.
struct FmTaxGroupStatsPL : FmGroupSumsPL
{
    double rate = 0;                  // in force at the current daily report
    bool rateChangedInPeriod = false; // the report marks the group with "+"
    double previousCumulativeTax = 0; // the group's cumulative tax at the last sound daily report
    bool rateChanged = false;         // a tax-rate record changed the rate since the last daily report
    FmGroupSumsPL damaged;

    void init() { *this = FmTaxGroupStatsPL(); }
    void clear() { init(); }
};

// The sums of a block of daily reports.
struct FmSumsPL
{
    double totalTax = 0;
    double totalGross = 0;
    qint64 cmosCounter = 0;
    qint64 progChanges = 0;
    qint64 voidCount = 0;
    double voidTotal = 0;
    qint64 saleReceipts = 0;
};

// The sums it inherits are those of the block's sound daily reports.
struct FmPeriodStatsPL : FmSumsPL
{
    FmPeriodStatsPL() = default;
    FmPeriodStatsPL(const FmPeriodStatsPL &) = delete;
    FmPeriodStatsPL &operator=(const FmPeriodStatsPL &) = delete;

    // Criteria: 1 a range of daily-report numbers, 2 a date range, 3 the month of fromDate.
    int reportMode = 1;
    bool shortReport = false;
    int fromZ = 0;
    int toZ = 0;
    QDateTime fromDate;
    QDateTime toDate;
    int lastZInRange = 0; // the last report of the range, as the pre-scan found it

    // The reports of the period: only grows once a walk has begun.
    int firstZ = 0;
    int lastZ = 0;
    QDateTime firstDate;
    QDateTime lastDate;
    // The reports since the last reset (a currency change starts a new block).
    int blockFirstZ = 0;
    int blockLastZ = 0;
    QDateTime blockFirstDate;
    QDateTime blockLastDate;
    bool inRange = false; // the daily report just decoded lies in the period

    // Lines for the report; null when there is none (outside a walk).
    std::unique_ptr<FmLineList> periodLines;
    std::unique_ptr<FmLineList> preChangeTotalsLines;
    std::unique_ptr<FmLineList> vatChangeLines;
    std::unique_ptr<FmLineList> cmosErrorLines;
    std::unique_ptr<FmLineList> cmosLimitLines;
    std::unique_ptr<FmLineList> rateHistoryLines;
    std::unique_ptr<FmLineList> currentRateLines;
    std::unique_ptr<FmLineList> cardCloseLines;
    std::unique_ptr<FmLineList> currencyChangeLines;
    std::unique_ptr<FmLineList> currentCurrencyLines;
    std::unique_ptr<FmLineList> endRecordsLines;

    bool memoryClosed = false;
    std::vector<FmTaxGroupStatsPL> taxGroups; // empty outside a walk; index 0 is group A
    bool pastEnd = false;                     // a report after the period was met
    bool prescanning = false;

    int cmosResetCount = 0; // counted by the pre-scan, and stays
    // The sums of the block's daily reports whose checksum failed: read and
    // shown on a side of their own, never in the sound ones.
    int damagedReports = 0;
    FmSumsPL damaged;
    // The sound side or the damaged one, of the block and of a group.
    FmSumsPL &sums(bool damagedSide) { return damagedSide ? damaged : *this; }
    const FmSumsPL &sums(bool damagedSide) const { return damagedSide ? damaged : *this; }
    FmGroupSumsPL &groupSums(int group, bool damagedSide)
    {
        FmTaxGroupStatsPL &g = taxGroups[size_t(group)];
        return damagedSide ? g.damaged : g;
    }
    const FmGroupSumsPL &groupSums(int group, bool damagedSide) const
    {
        const FmTaxGroupStatsPL &g = taxGroups[size_t(group)];
        return damagedSide ? g.damaged : g;
    }

    void clearSums();
    // A range of report numbers (both above 0), a date range (both dates), or
    // the month of fromDate (no toDate); a null date leaves the stored one.
    void setCriteria(bool shortReport, int fromZ, int toZ, const QDateTime *fromDate, const QDateTime *toDate);
    // A new block: no reports, the first n groups as new, no sums.
    void reset(int n);
    // Accounts one daily report of the period. A number below 1 (a report
    // out of sequence) moves no number range, only the dates.
    void addReport(int z, const QDateTime &date);
    // Whether any report was accounted for the period.
    bool accountedAny() const { return accounts(firstZ, lastZ, firstDate); }
    static bool accounts(int firstZ, int lastZ, const QDateTime &firstDate)
    {
        return firstZ >= 1 || lastZ >= 1 || firstDate.isValid();
    }

    // The reports a period accounted, as its report's head shows them.
    struct Span
    {
        int firstZ = 0;
        int lastZ = 0;
        QDateTime firstDate;
        QDateTime lastDate;
    };
    Span span() const { return {firstZ, lastZ, firstDate, lastDate}; }
    // The lines at the start of periodLines that are the report's head as
    // the walk foresaw it, 0 for none: when the head comes out the same
    // after the walk, the report takes them as its start without a copy.
    qsizetype headAhead = 0;

    // On the arena of the report the lists end in, when there is one: their
    // lines then move into it without their texts.
    void createLists(const FmLineList *report = nullptr);
    void dropLists();
    void createTaxGroups(int n);
    bool hasTaxGroups() const { return !taxGroups.empty(); }

    // The report's head up to the period's lines, dated now, for span, the
    // lines of endRecords (may be null) moved in. False when span holds no
    // report: the head then says so.
    bool buildHead(const FmReportOwnerPL &owner, FmLineList *lines, const QString &title, bool withInstallDate,
                   const QDateTime &now, const Span &span, FmLineList *endRecords) const;
    // The totals block of the current block of reports.
    void buildTotals(const FmReportOwnerPL &owner, FmLineList *lines) const;
    // The whole report under title; empties the end-of-use, period and
    // pre-change lists it prints. False when nothing was appended or the
    // period had no reports (the report then says so).
    bool buildPeriodReport(const FmReportOwnerPL &owner, FmLineList *lines, const QString &title, bool withInstallDate);

    // sum += value on the grid of the amounts (thousandths), so that long
    // sums carry no rounding error; a sum of -1 (no data) starts at 0.
    static void addAmount(double &sum, double value);
    // The amount on that grid.
    static double onGrid(double value);
};

// An amount with two decimals, rounded half away from zero, never "-0.00".
QString fmAmountText(double value);
// The same into out (room for fixedPointChars); its length.
int writeFmAmount(char *out, double value);
// A daily-report number of at least four digits: 7 gives 0007.
QString fmZNumberText(int z);
// The same for a number of 0 and up into out (room for 20): its length.
int writeZNumberText(char *out, int z);
