#pragma once
// The fiscal-memory parser of Polish devices. Their memory is stored
// complemented after a 16-byte header and may end with a copy of the second
// block; its records have a length table of their own. The walk is the one
// walker with Poland's rules, after a pre-scan that finds where the selected
// period ends; it ends with the periodic or monthly report of that period.

#include "fiscalmemory/fmfieldreader.h"
#include "fiscalmemory/fmhelper.h"
#include "fiscalmemory/pl/fmperiodstats_pl.h"

#include <array>
#include <vector>

class FmFramingMemo;

class CFmHelperPL : public CFmHelper
{
    Q_OBJECT

public:
    explicit CFmHelperPL(const FmDeviceFacts &device, QObject *parent = nullptr);
    ~CFmHelperPL() override;

    // Poland's rules: its record-length table, skip limit and decoders.
    static const FmCountrySpec &polishSpec();

    // Clears the sums of the period's figures and nothing else.
    void resetState() override;
    // A range of report numbers (both above 0), a date range (both dates), or
    // the month of fromDate (no toDate); a null date leaves the stored one.
    void setReportCriteria(bool shortReport, int fromZ, int toZ, const QDateTime *fromDate, const QDateTime *toDate);

    // Decodes one record's payload (hex, already restored); lines may be null.
    virtual void parseRecordEx(const QByteArray &payload, QString *text, FmReportLines *lines, int type,
                               bool checksumOk);
    // Restores the image in place (complement, trailing copy of the second
    // block cut), pre-scans it, walks it and appends the report to lines.
    // withRecords false leaves the report alone in lines (earlier lines too
    // are removed). The result is walkResult (an Initial Record gave the FD
    // number). walkFailure says why nothing was made; walkStopped that the
    // progress stopped the walk, and then no report is made.
    virtual bool parseImageEx(QByteArray *image, const QByteArray *secondBlock, FmReportLines *lines, bool withRecords,
                              FmWalkProgress *progress = nullptr);
    // The same on a copy of the image; mode 1 keeps the record lines.
    bool parseImage(const QByteArray &image, const QByteArray *secondBlock, FmReportLines *lines, quint8 mode,
                    FmWalkProgress *progress = nullptr) override;
    // The read window's report: its criteria (none given: the defaults), then
    // the report alone, the image restored in place.
    bool parseReadImage(QByteArray &image, const QByteArray &secondBlock, const FmReadInput &read, FmReportLines *lines,
                        FmWalkProgress *progress = nullptr) override;
    // Finds the last report of the selected range (stats().lastZInRange > 0);
    // the parser then stands as before, stats() keeps what it found. framing,
    // when given, notes the records' framing for the walk after it.
    bool prescanImage(const QByteArray *image, FmWalkProgress *progress = nullptr, FmFramingMemo *framing = nullptr);

    // What the walk gathers for the report of the period.
    const FmPeriodStatsPL &stats() const { return m_stats; }

    // The days of the month of the criteria by their numbers, for the range
    // test of every daily report; found again when the month changes.
    struct MonthDays
    {
        bool known = false;
        qint64 of = 0;    // the criteria's own day
        qint64 first = 0; // the month's first day
        qint64 last = 0;  // and its last
    };

private:
    friend class FmParserTestAccess;
    FmPeriodStatsPL m_stats;
    MonthDays m_month;
    // The name the field lines go without, and the label of a line of a
    // value alone: one empty string for them all, not one made for each line.
    static const QString none;
    // The numbers missing before the daily report being decoded ("2", "5-7"); empty: none.
    QString m_missingZ;
    // The daily report being decoded failed its checksum: it holds its number, its figures go to
    // the damaged side, and it is marked.
    bool m_damagedZ = false;
    // The daily report's field, decoded in place report after report, and
    // the written name of one whose count is negative.
    QString m_dailyField;
    QString m_dailyName;
    void decodeInitial(const FmRecordContext &record);        // type 1
    void decodeTaxNumber(const FmRecordContext &record);      // type 2
    void decodeDaily(const FmRecordContext &record);          // type 3
    void decodeCmosError(const FmRecordContext &record);      // type 4
    void decodeRateChange(const FmRecordContext &record);     // type 5
    void decodeAfterDaily(const FmRecordContext &record);     // type 15
    void decodeEndOfUse(const FmRecordContext &record);       // type 16
    void decodeCardChange(const FmRecordContext &record);     // type 17
    void decodeSoftwareChange(const FmRecordContext &record); // type 19
    void decodeCurrencyChange(const FmRecordContext &record); // type 21
    void decodeUnknown(const FmRecordContext &record);

    // The prefix (a text of this context when translated), a space when
    // spaced, and the group's letter; made once.
    const FmText &groupText(FmSource prefix, int group, bool translated = true, bool spaced = false) const;
    // A group's rate as "23.00%", made again only when the rate changes.
    QString rateText(int group, double rate) const;
    // "Vat Number: " and the number, and "* CUMULATIVELY *": made once, not for every report.
    QString vatNumberLine() const;
    QString cumulativelyLine() const;
    // The group labels of a daily report's lines, found once for the parser.
    enum class GroupLine { Ptu, Exempt, Turnover, TurnoverFree, TotalTax, Kinds };
    const FmText &groupLine(GroupLine kind, int group) const;
    mutable std::array<std::array<const FmText *, maxTaxGroups>, size_t(GroupLine::Kinds)> m_groupLines{};
    static constexpr char ptuPrefix[] = "PTU ";
    static constexpr char exemptPrefix[] = "    ";
    // Whose report the period's is: the device and what the memory names it by.
    FmReportOwnerPL reportOwner() const;
    // Empties what a report outside the period leaves behind.
    void closeReport(bool outside);
    // The title of the report of the period.
    QString reportTitle() const;
    // The three lines of the end of use on date.
    void endRecordLines(FmLineList &list, const FmDateField &date) const;

    // The report's head written ahead into the period's lines, at its first
    // report, from what the pre-scan foresaw: the last report's date, and
    // the end of use when the memory has one. Only for a full report alone.
    void writeHeadAhead();
    bool m_headAheadWanted = false;
    QDateTime m_aheadLastDate;
    bool m_aheadEndOfUse = false;
    FmDateField m_aheadEndOfUseDate;

    // The daily report, step by step.
    struct DailyFields;
    struct DayFigures;
    class DailyListing;
    // Its number against the running count, its first line and the amounts'
    // decimals; the report's number, 0 out of sequence. field is the buffer
    // the fields are decoded in, one after the other.
    int dailyHead(const FmRecordContext &record, FmFieldReader &cursor, QString &field, FmDateField *dateText);
    // The range test: where the report lies for the criteria; true for the
    // first report the period accounts.
    bool placeInPeriod(int z);
    // A report shown nowhere, neither collected nor accounted: only its
    // cumulative tax carries over, to the next report's daily tax.
    void carryCumulativeTax(const FmRecordContext &record, FmFieldReader &cursor, QString &field, int groups);
    DailyFields dailyFields(const FmRecordContext &record, FmFieldReader &cursor, QString &field, bool texts);
    // The lines the period gathered since the last report, in front of this one.
    void gatherPeriodLines(DailyListing &out, bool firstOfPeriod);
    DayFigures dayFigures(const DailyFields &fields, int groups) const;
    // The day's figures into the period's sums.
    void accountDay(const DailyFields &fields, const DayFigures &day, int groups);
    // The report's lines, what the period collects of them, and the
    // cumulative tax carried over.
    void listDaily(DailyListing &out, int z, const FmDateField &date, const DailyFields &fields, const DayFigures &day,
                   int groups, bool firstOfPeriod);
    // The name line: "record 'Title'", "Date" and the date, kept as a
    // number; only the name when the payload is shorter than the date. The
    // date, empty then; it stays until the next record's.
    const FmDateField &nameLine(const FmRecordContext &record, FmFieldReader &cursor, FmSource title);
    // The counter byte at the cursor: its line and its value (0 when it is missing).
    int counterLine(const FmRecordContext &record, FmFieldReader &cursor, bool *present = nullptr);
    // A line of a report when there is a listing; its value kept in the parser's pool.
    static void line(const FmRecordContext &record, FmLineText label, const QString &value);
    // "#" and the 20-byte block's 40 characters as stored, "#".
    static QString hexBlockText(const QString &field);

    // The main walk of a report without its record lines runs without a line
    // list, but its daily reports are listed for the period as if it had one.
    bool m_listingForReport = false;
    // The last text of each group's rate, and of the VAT number line: made
    // again only when the value changes.
    mutable std::vector<std::pair<double, QString>> m_rateTexts;
    mutable QString m_vatLine;
    mutable QString m_vatLineNumber;
};
