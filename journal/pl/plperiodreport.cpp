/*
 * Builds the periodical report of one card from the printed lines of its journal copies and lays
 * it out in rows of a fixed width. plPeriodReport() picks one copy for each report number and lets
 * a ReportRun walk them twice: first to find how far the period reaches, then to gather rates,
 * currency changes and daily sums in the shared statistics, from which the report's end is built.
 * Rates and currency carry over from one document to those after it, so the copies must come in
 * the order of their dates. plReportRows() turns the finished lines into printed rows.
 */
#include "journal/pl/plperiodreport.h"

#include "catalogue/countryrules.h"
#include "catalogue/devicecontext.h"
#include "catalogue/ecrfirmpars.h"
#include "fiscalmemory/fmcountryspec.h"
#include "fiscalmemory/fmdevice.h"
#include "fiscalmemory/pl/fmperiodstats_pl.h"
#include "journal/pl/plprintout.h"
#include "journal/pl/pltexts.h"

#include <QRegularExpression>

#include <optional>

namespace {
using namespace PlPrintout;

void add(FmLineList &lines, const QString &label, const QString &value)
{
    lines.emplaceBack(QString(), label, value);
}

// Such lines are spacers, made by add() with two empty texts; moveInto() keeps them but does not
// count them.
bool isEmptyLine(const FmReportLine &l)
{
    return l.recordName.isEmpty() && l.label.isEmpty() && l.value.isEmpty();
}

// Appends the list to lines and empties it; the non-empty lines it held.
int moveInto(FmLineList &lines, FmLineList &list)
{
    // Counted before the move takes the lines away. dailyReport() needs the number to work out the
    // place of its item count line.
    const int count =
        int(std::count_if(list.cbegin(), list.cend(), [](const FmReportLine &l) { return !isEmptyLine(l); }));
    lines.append(std::move(list));
    list.clear();
    return count;
}

QString upToFirstBlank(const QString &line)
{
    const qsizetype blank = line.indexOf(QLatin1Char(' '));
    return blank < 0 ? line : line.left(blank);
}

QString fromLastBlank(const QString &line)
{
    // The blank stays at the front of the result: "Nr 12:30" gives " 12:30".
    const qsizetype blank = line.lastIndexOf(QLatin1Char(' '));
    return blank < 0 ? line : line.mid(blank);
}

// A rate as the printout gives it, "%" signs aside; false when it is no number.
bool rateValue(const QString &line, double *rate)
{
    const qsizetype blank = line.lastIndexOf(QLatin1Char(' '));
    QString text = blank < 0 ? line : line.mid(blank + 1);
    text.remove(QLatin1Char('%'));
    bool ok = false;
    const double value = plDecimal(text, &ok);
    // rate is written on success only, so the caller's value stands when the text is no number.
    if (ok)
        *rate = value;
    return ok;
}

const QRegularExpression &rateLinePattern()
{
    // One of the letters as first character, with white space right behind it; readRateTable()
    // relies on that when it takes the group from character 0.
    static const QRegularExpression p(QStringLiteral("^[") + letters + QStringLiteral("]{1,1}\\s{1,1}"));
    return p;
}
const QRegularExpression &exemptRatePattern()
{
    static const QRegularExpression p(QStringLiteral("\\s{1,1}") + exemptSaleMarkerPL() + QStringLiteral("$"));
    return p;
}
const QRegularExpression &notInUsePattern()
{
    static const QRegularExpression p(QStringLiteral("\\s{1,1}-----$"));
    return p;
}

// One run of the report: the parser whose statistics the copies fill, and
// what the walk keeps besides them.
class ReportRun
{
public:
    ReportRun(const DeviceContext &device, const EjtCardRecordPL &card, const PlReportCriteria &criteria)
        : m_device(fmDeviceFacts(device)), m_card(card), m_full(!criteria.shortReport)
    {
        // At least seven groups even when the model has fewer or there is none: a count of 5
        // becomes 7. The upper limit is fmMaxTaxGroups.
        m_groups = qMax(7, device.modelOrFirst() ? device.modelOrFirst()->limits.taxescnt : 0);
        m_groups = qBound(1, m_groups, fmMaxTaxGroups);
        m_stats.clearSums();
        // The kind of period shows in what is passed: numbers without dates, a span with both
        // dates, a month with one date.
        switch (criteria.mode) {
        case PlReportCriteria::Numbers:
            m_stats.setCriteria(criteria.shortReport, criteria.fromNumber, criteria.toNumber, nullptr, nullptr);
            break;
        case PlReportCriteria::Dates:
            m_stats.setCriteria(criteria.shortReport, 0, 0, &criteria.from, &criteria.to);
            break;
        case PlReportCriteria::Month: m_stats.setCriteria(criteria.shortReport, 0, 0, &criteria.from, nullptr); break;
        }
        m_rates.assign(size_t(m_groups), 0.0);
        m_stats.createTaxGroups(m_groups);
        // Taken back from the list just made, since the loops below index taxGroups up to
        // m_groups.
        m_groups = int(m_stats.taxGroups.size());
        // The walk uses these lists through their pointers without asking, so they must exist
        // before run().
        m_stats.createLists();
        m_stats.prescanning = true;
        m_stats.inRange = false;
        const QStringList letterList = plTaxLetters(device);
        QString alternatives;
        for (const QString &l : letterList)
            alternatives += QRegularExpression::escape(l);
        // Finds a tax letter standing alone between white space anywhere in the line, unlike
        // rateLinePattern(), which wants it at the start.
        m_firstReportPattern.setPattern(QStringLiteral("\\s{1,1}[") + alternatives + QStringLiteral("]{1,1}\\s{1,1}"));
    }

    FmLineList run(const QList<const EjtCopyPL *> &copies, const std::function<bool()> &keepGoing)
    {
        FmLineList out;
        for (const EjtCopyPL *copy : copies) {
            if (keepGoing && !keepGoing())
                return out;
            for (const EjtDocumentPL &doc : copy->documents)
                extent(*copy, doc);
        }
        // The first pass leaves the number of the period's last report here. Its sums are then
        // cleared, because the second pass adds the same reports again, and pastEnd starts anew.
        m_stats.lastZInRange = m_stats.blockLastZ;
        m_stats.pastEnd = false;
        m_stats.prescanning = false;
        m_stats.clearSums();
        m_stats.reset(m_groups);
        // Without a first and a last report number of at least 1 there is nothing to walk, and the
        // report is built from the cleared sums.
        if (m_stats.fromZ >= 1 && m_stats.toZ >= 1 && !copies.isEmpty()) {
            for (const EjtCopyPL *copy : copies) {
                // out is still empty during the walk, so a stopped run gives no report rather than
                // part of one.
                if (keepGoing && !keepGoing())
                    return out;
                // The documents are taken in the copy's order, so a rate table or a currency
                // change applies to the daily report that follows it.
                for (const EjtDocumentPL &doc : copy->documents) {
                    if (EjtKind::isRateTable(doc.kindFlags))
                        readRateTable(doc);
                    else if (EjtKind::of(doc.kindFlags) == EjtKind::currencyChange)
                        readCurrencyChange(*copy, doc);
                    else if (EjtKind::isDailyReport(doc.kindFlags))
                        dailyReport(*copy, doc);
                }
            }
        }
        m_stats.buildPeriodReport(owner(), &out, PlViewerTexts::tr("Periodical Report from EJT"), false);
        return out;
    }

private:
    enum class Place { Before, In, After };

    // Where a daily report stands against the criteria; a month is its
    // year's month.
    Place placeOf(int z, const QDateTime &date) const
    {
        const FmPeriodStatsPL &s = m_stats;
        // By numbers the date plays no part, so an undated report can be in the period too.
        if (s.reportMode == 1) {
            if (z < s.fromZ)
                return Place::Before;
            return z > s.toZ ? Place::After : Place::In;
        }
        // In the first pass an undated report still counts once the period has begun, as extent()
        // adds those that stand before.
        if (!date.isValid())
            return Place::Before;
        const QDate d = date.date();
        const QDate from = s.fromDate.date();
        if (s.reportMode == 2) {
            const QDate to = s.toDate.date();
            if (d >= from && d <= to)
                return Place::In;
            // After means later than both ends, which matters when they are swapped: from 10 May
            // to 1 May, 5 May stands before and 12 May after.
            return d > from && d > to ? Place::After : Place::Before;
        }
        // Counting months through the years makes neighbours differ by one: December 2023 is 24288
        // and January 2024 is 24289.
        const int month = d.year() * 12 + d.month();
        const int chosen = from.year() * 12 + from.month();
        if (month == chosen)
            return Place::In;
        return month > chosen ? Place::After : Place::Before;
    }

    // The first pass: how far the period reaches, and the CMOS resets.
    void extent(const EjtCopyPL &copy, const EjtDocumentPL &doc)
    {
        FmPeriodStatsPL &s = m_stats;
        if (EjtKind::of(doc.kindFlags) == EjtKind::cmosReset) {
            // Resets are counted in every copy walked, inside the period or not. The tenth one
            // adds the warning, and the list, no longer empty, keeps it from being added twice.
            ++s.cmosResetCount;
            if (s.cmosResetCount > 9 && s.cmosLimitLines->isEmpty())
                add(*s.cmosLimitLines, PlViewerTexts::tr("LIMIT EXCEEDED CMOS RESETS"), QString());
            return;
        }
        if (!EjtKind::isDailyReport(doc.kindFlags))
            return;
        switch (placeOf(copy.reportNo, doc.dateTime)) {
        case Place::In:
            // Once set, inRange and pastEnd stay set during this pass. Reports standing in,
            // before, after and in again are therefore counted for the first two and not for the
            // last two.
            s.inRange = true;
            if (!s.pastEnd)
                s.addReport(copy.reportNo, doc.dateTime);
            break;
        case Place::After: s.pastEnd = true; break;
        case Place::Before:
            // Once the period has begun, reports count until the first one after it.
            if (s.inRange && !s.pastEnd)
                s.addReport(copy.reportNo, doc.dateTime);
            break;
        }
    }

    QString letter(int group) const { return m_device.taxGroupLabel(group); }

    // The report's owner as the journal's card names it.
    FmReportOwnerPL owner() const
    {
        // Put together at each call, because m_installed is filled during the second pass, by
        // daily report number 1; until then it is an invalid date.
        return {m_device, fmTaxGroupCount(m_device.country, m_device.taxGroups), m_card.ecrId, m_card.vatNumber,
                m_installed};
    }

    // The rates in force as report lines, the exempt groups last.
    void appendRates(FmLineList &a, FmLineList &b) const
    {
        FmLineList lines;
        for (int i = 0; i < m_groups; ++i) {
            // 0 is a rate like any other and prints as a percentage; only -1 and -2 have a meaning
            // of their own.
            const double r = m_rates[size_t(i)];
            if (r >= 0)
                add(lines, QStringLiteral("PTU ") + letter(i), fmAmountText(r) + QLatin1Char('%'));
            else if (r == -1)
                add(lines, QStringLiteral("PTU ") + letter(i), notInUse);
        }
        for (int i = 0; i < m_groups; ++i)
            if (m_rates[size_t(i)] == -2)
                add(lines, QStringLiteral("    ") + letter(i), exemptSaleMarkerPL());
        a.append(lines);
        b.append(lines);
    }

    int groupOf(QChar c) const
    {
        // With seven groups 'A' gives 0 and 'G' gives 6, while 'H', small letters and other
        // characters give -1.
        const int g = c.unicode() - 'A';
        return g >= 0 && g < m_groups ? g : -1;
    }

    // A change report with the table of tax rates.
    void readRateTable(const EjtDocumentPL &doc)
    {
        int nip = -1, frame = -1;
        bool changes = false, table = false;
        QString dateText, timeText;
        for (int i = 0; i < doc.lines.size(); ++i) {
            const QString t = doc.lines.text(i);
            if (t.contains(vatNumber))
                nip = i;
            else if (t.contains(changeReport))
                changes = true;
            else if (t.contains(rateTable))
                table = true;
            else if (t.contains(nonFiscalFrame))
                frame = i;
            // The date stands in the line right after the NIP line, the time in the one after the
            // frame line. A later match of either overwrites what an earlier one gave.
            if (nip >= 0 && i == nip + 1)
                dateText = upToFirstBlank(t);
            if (frame >= 0 && i == frame + 1)
                timeText = fromLastBlank(t);
        }
        // Both headings are needed; a document without them changes no rates and does not count as
        // a table.
        if (!changes || !table)
            return;
        ++m_tables;
        const QString stamp = dateText + QLatin1Char(' ') + timeText;
        for (const EjtLinePL line : doc.lines) {
            const QString &t = line.text;
            if (!rateLinePattern().match(t).hasMatch())
                continue;
            // The pattern has matched, so the line has a first character.
            const int g = groupOf(t.at(0));
            if (g < 0)
                continue;
            // The exempt marker and the dashes are tried before the number. A line that is none of
            // the three leaves the group's rate as it was.
            double rate = 0;
            if (exemptRatePattern().match(t).hasMatch())
                rate = -2;
            else if (notInUsePattern().match(t).hasMatch())
                rate = -1;
            else if (!rateValue(t, &rate))
                continue;
            // The old rate is needed for the comparison: 22 to 23 marks the group as changed, 23
            // to exempt does not, as both must be real rates. The mark waits for the next daily
            // report, which uses it up.
            const double old = m_rates[size_t(g)];
            m_rates[size_t(g)] = rate;
            // The first table of a run only sets the rates.
            if (m_tables > 1 && old >= 0 && rate >= 0 && old != rate)
                m_stats.taxGroups[size_t(g)].rateChanged = true;
        }
        // After the period the rates are still followed, but no more report lines are made of
        // them.
        if (m_stats.pastEnd)
            return;
        FmPeriodStatsPL &s = m_stats;
        // The current list holds the newest table alone, while the history grows, a blank line
        // between tables, until a daily report takes it over or drops it.
        s.currentRateLines->clear();
        if (!s.rateHistoryLines->isEmpty())
            add(*s.rateHistoryLines, QString(), QString());
        // The label of one blank makes plReportRows() set the stamp at the right end; with an
        // empty label it would be centred.
        add(*s.rateHistoryLines, QStringLiteral(" "), stamp);
        appendRates(*s.rateHistoryLines, *s.currentRateLines);
    }

    // A printout of a change of the accounting currency.
    void readCurrencyChange(const EjtCopyPL &copy, const EjtDocumentPL &doc)
    {
        int nip = -1, frame = -1, currency = -1;
        bool confirmedSeen = false;
        QString dateText, timeText;
        for (int i = 0; i < doc.lines.size(); ++i) {
            const QString t = doc.lines.text(i);
            // Unlike in a rate table, the first match of each mark counts here, and the search
            // ends at the confirmation.
            if (nip < 0 && t.contains(vatNumber)) {
                nip = i;
            } else if (currency < 0 && t.contains(changeCurrency)) {
                currency = i;
                m_currencyName = fromLastBlank(t);
            } else if (t.contains(confirmed)) {
                confirmedSeen = true;
                break;
            } else if (frame < 0 && t.contains(nonFiscalFrame)) {
                frame = i;
            }
            if (nip >= 0 && i == nip + 1)
                dateText = upToFirstBlank(t);
            // A line with an asterisk after the frame line is not taken for the one with the time.
            if (frame >= 0 && i == frame + 1 && !t.contains(QLatin1Char('*')))
                timeText = fromLastBlank(t);
        }
        // The currency line is the second after the frame line.
        if (!confirmedSeen || currency < 0 || frame < 0 || currency != frame + 2)
            return;
        m_currencyChangeDate = dateText + QLatin1Char(' ') + timeText;
        FmPeriodStatsPL &s = m_stats;
        // A change after the period's last report does not split the totals, though its date and
        // currency name are remembered.
        if (copy.reportNo > s.lastZInRange || s.pastEnd)
            return;
        s.currentCurrencyLines->clear();
        for (int i = 0; i < m_groups; ++i) {
            // The totals are built right here, before the next daily report would bring the rates
            // and change marks over, so both are brought over now.
            FmTaxGroupStatsPL &g = s.taxGroups[size_t(i)];
            if (g.rateChanged)
                g.rateChangedInPeriod = true;
            g.rate = m_rates[size_t(i)];
        }
        s.preChangeTotalsLines->clear();
        // Has to run before the reset below, which empties the sums it prints.
        s.buildTotals(owner(), s.preChangeTotalsLines.get());
        add(*s.currencyChangeLines, QString(), QString());
        add(*s.currencyChangeLines, PlViewerTexts::tr("Change Currency"), QString());
        // The totals after the change count only what follows it.
        s.reset(m_groups);
        // The same lines serve two ends: the change list goes into the body at the next report
        // inside the period, the current list opens a period whose first report is still to come.
        for (FmLineList *list : {s.currencyChangeLines.get(), s.currentCurrencyLines.get()}) {
            add(*list, m_currencyChangeDate, QString());
            add(*list, PlViewerTexts::tr("Currency Name"), m_currencyName);
        }
    }

    // The rates printed in the first daily report of the period, when no
    // change report gave them.
    void ratesFromDailyReport(const EjtDocumentPL &doc, int tg)
    {
        // Counts as a table, so a change report that follows is compared with these rates instead
        // of merely setting its own.
        ++m_tables;
        for (int i = 0; i < m_groups; ++i)
            m_rates[size_t(i)] = -1;
        // Reads from the ninth line up to the first turnover line. When there is no turnover line
        // tg is -1, no line is read and each group stays not in use.
        for (int i = 8; i < tg && i < doc.lines.size(); ++i) {
            const QString t = doc.lines.text(i);
            const QRegularExpressionMatch m = m_firstReportPattern.match(t);
            if (!m.hasMatch())
                continue;
            // The match begins at the white space, so the letter is one further: in "PTU A 23%" it
            // begins at 3, and character 4 gives group 0.
            const int g = groupOf(t.at(m.capturedStart() + 1));
            if (g < 0)
                continue;
            double rate = -1;
            if (t.contains(QLatin1Char(' ') + exemptSaleMarkerPL()))
                rate = -2;
            else if (t.contains(notInUse))
                rate = -1;
            else if (!rateValue(t, &rate))
                rate = -1;
            m_rates[size_t(g)] = rate;
        }
        appendRates(*m_stats.rateHistoryLines, *m_stats.currentRateLines);
    }

    // The currency in force at the start, from daily report number 1.
    void startingCurrency(const EjtDocumentPL &doc)
    {
        // Set once, by the first report number 1 that has a date.
        if (!m_installed.isValid() && doc.dateTime.isValid())
            m_installed = doc.dateTime;
        FmPeriodStatsPL &s = m_stats;
        // A currency change met earlier has already filled the list, and it goes before what this
        // report prints.
        if (!s.currentCurrencyLines->isEmpty())
            return;
        if (m_currencyName.isEmpty()) {
            int endOfSale = -1;
            for (int i = 0; i < doc.lines.size(); ++i) {
                const QString t = doc.lines.text(i);
                const qsizetype p = t.indexOf(currencyName);
                if (p >= 0) {
                    m_currencyName = t.mid(p + currencyName.size()).trimmed();
                    break;
                }
                if (endOfSale < 0 && t.contains(dateEndSale)) {
                    // The line after this one gives the date, less its last word: "1.3.2024 21:05"
                    // becomes "1.3.2024". A date known from a currency change is kept.
                    endOfSale = i;
                } else if (endOfSale >= 0 && i == endOfSale + 1 && m_currencyChangeDate.isEmpty()) {
                    const qsizetype blank = t.lastIndexOf(QLatin1Char(' '));
                    if (blank >= 0)
                        m_currencyChangeDate = t.left(blank).trimmed();
                }
            }
        }
        add(*s.currentCurrencyLines, m_currencyChangeDate, QString());
        add(*s.currentCurrencyLines, PlViewerTexts::tr("Currency Name"), m_currencyName);
    }

    // Adds one line of a daily report to the sums.
    void addUp(const QString &t)
    {
        double value = 0;
        // A line without a value at its end adds nothing, whatever its label.
        if (!plLineValue(t, &value))
            return;
        FmPeriodStatsPL &s = m_stats;
        // Reads the group letter right behind a label; a line that ends there gives -1 and is
        // passed over.
        const auto group = [this, &t](qsizetype at) { return at < t.size() ? groupOf(t.at(at)) : -1; };
        // The first test that fits takes the line, so each line goes into one sum at most and the
        // order of the tests matters.
        if (t.contains(totalTax)) {
            FmPeriodStatsPL::addAmount(s.totalTax, value);
        } else if (t.contains(totalTurnover)) {
            FmPeriodStatsPL::addAmount(s.totalGross, value);
        } else if (t.contains(cmosCounter)) {
            s.cmosCounter += plLineCount(t);
        } else if (t.contains(progChanges)) {
            s.progChanges += plLineCount(t);
        } else if (t.contains(voidCount)) {
            s.voidCount += plLineCount(t);
        } else if (t.contains(voidTotal)) {
            FmPeriodStatsPL::addAmount(s.voidTotal, value);
        } else if (t.contains(saleReceipts)) {
            s.saleReceipts += plLineCount(t);
        } else if (t.startsWith(turnover)) {
            if (const int g = group(turnover.size()); g >= 0)
                FmPeriodStatsPL::addAmount(s.taxGroups[size_t(g)].netTurnover, value);
        } else if (t.startsWith(exemptTurnover)) {
            if (const int g = group(exemptTurnover.size()); g >= 0)
                FmPeriodStatsPL::addAmount(s.taxGroups[size_t(g)].exemptTurnover, value);
        } else if (t.contains(taxPrefix)) {
            // The letter is the line's fifth character, as in "PTU A".
            if (const int g = group(4); g >= 0)
                FmPeriodStatsPL::addAmount(s.taxGroups[size_t(g)].taxAmount, value);
        }
    }

    // A daily report in the second pass: the sums and the report's lines.
    void dailyReport(const EjtCopyPL &copy, const EjtDocumentPL &doc)
    {
        FmPeriodStatsPL &s = m_stats;
        const int z = copy.reportNo;
        const QList<EjtLinePL> lines = doc.lines.toList();
        const int n = int(lines.size());

        int nip = -1, tg = -1, cum = -1;
        // Finds the first NIP line, the first turnover line and the cumulative mark, which ends
        // the search. The first line and the last but one are not looked at.
        for (int i = 1; i < n; ++i) {
            if (i == n - 2)
                continue;
            const QString &t = lines.at(i).text;
            if (nip < 0 && t.contains(vatNumber)) {
                nip = i;
            } else if (tg < 0 && t.contains(turnover)) {
                tg = i;
            } else if (t.contains(cumulatively) || t.contains(cumulativelyShort)) {
                cum = i;
                break;
            }
        }

        // Decided anew for each report in this pass, whereas pastEnd stays set once a report
        // stands after the period.
        s.inRange = false;
        const Place place = placeOf(z, doc.dateTime);
        if (place == Place::In)
            s.inRange = true;
        else if (place == Place::After)
            s.pastEnd = true;
        if (place == Place::In && !s.pastEnd) {
            s.addReport(z, doc.dateTime);
            // A rate change counts for the period only when a report inside it follows; for a
            // report outside, the mark is simply cleared below.
            for (FmTaxGroupStatsPL &g : s.taxGroups)
                if (g.rateChanged)
                    g.rateChangedInPeriod = true;
        }
        for (int i = 0; i < m_groups; ++i) {
            s.taxGroups[size_t(i)].rate = m_rates[size_t(i)];
            s.taxGroups[size_t(i)].rateChanged = false;
        }
        // Comes before the return for reports outside the period, because number 1 often lies
        // before it and still tells the starting currency.
        if (z == 1)
            startingCurrency(doc);
        if (place != Place::In) {
            // Changes before the period do not belong in its body. The lists of the current rates
            // and currency are left alone, so that the first report inside can open with them.
            s.preChangeTotalsLines->clear();
            s.rateHistoryLines->clear();
            s.currencyChangeLines->clear();
            return;
        }
        if (s.pastEnd)
            return;

        FmLineList &body = *s.periodLines;
        int inserted = 0;
        bool tableInserted = false;
        // The first report opens the body with the state in force; later ones put in what changed
        // since the report before.
        if (z == s.firstZ) {
            s.currencyChangeLines->clear();
            s.preChangeTotalsLines->clear();
            // The currency in force when the period begins opens the full report.
            if (m_full)
                body.append(*s.currentCurrencyLines);
            s.currentCurrencyLines->clear();
            if (m_full) {
                // No change report has given the rates so far, so they are taken from this
                // printout.
                if (s.currentRateLines->isEmpty())
                    ratesFromDailyReport(doc, tg);
                add(body, QString(), QString());
                inserted += moveInto(body, *s.currentRateLines);
                s.rateHistoryLines->clear();
                tableInserted = true;
            }
        } else {
            // Asked before moveInto() empties the list. The totals come first, then the warning,
            // then the change itself, as the totals cover the time before it.
            const bool subtotal = !s.preChangeTotalsLines->isEmpty();
            moveInto(body, *s.preChangeTotalsLines);
            if (subtotal && s.cmosResetCount > 9 && s.cmosLimitLines)
                body.append(*s.cmosLimitLines);
            moveInto(body, *s.currencyChangeLines);
            if (m_full && !s.rateHistoryLines->isEmpty()) {
                add(body, QString(), QString());
                inserted += moveInto(body, *s.rateHistoryLines);
            }
        }
        if (m_full)
            add(body, QString(), QString());

        int skipped = 0;
        for (int i = 0; i < n; ++i) {
            const bool taken = nip + 2 < i && (i <= nip + 5 || i >= tg) && i != n - 2;
            if (!taken) {
                ++skipped;
                continue;
            }
            const QString &t = lines.at(i).text;
            if (t.contains(itemCount)) {
                if (m_full) {
                    if (tableInserted) {
                        // Added once, and only where the rate table opened the report; a month's
                        // report has one more than the others.
                        inserted += s.reportMode == 3 ? 5 : 4;
                        tableInserted = false;
                    }
                    add(body, itemCount, QString::number(i - skipped + inserted));
                }
                continue;
            }
            if (t.contains(cashier))
                continue;
            // Lines from the cumulative mark on are copied but not added to the period's sums.
            // Without the mark cum is -1 and nothing is added. A short report adds up just the
            // same and merely leaves out the copying.
            if (i < cum)
                addUp(t);
            if (m_full)
                add(body, QString(), t);
        }
    }

    FmDeviceFacts m_device;
    FmPeriodStatsPL m_stats;
    EjtCardRecordPL m_card;
    // The rates in force by tax group (-1 not used, -2 exempt), the currency
    // and the first daily report's date, as the copies tell them.
    std::vector<double> m_rates;
    QString m_currencyName;
    QString m_currencyChangeDate;
    QDateTime m_installed;
    bool m_full;
    int m_groups = 7;
    // Rate tables met so far, one read from a daily report included; from the second on,
    // differences count as changes.
    int m_tables = 0;
    QRegularExpression m_firstReportPattern;
};
} // namespace

QStringList plTaxLetters(const DeviceContext &device)
{
    QStringList letters;
    if (const CEcrFirmPars *model = device.model) {
        for (int i = 0; i < model->limits.taxescnt; ++i)
            letters << taxGroupLabel(device, i, true);
    }
    // Reached without a chosen model, or with one that has no tax groups.
    if (letters.isEmpty())
        letters = QStringList{"A", "B", "C", "D", "E", "F", "G", "H"};
    return letters;
}

int plLineWidth(const DeviceContext &device)
{
    const CEcrFirmPars *model = device.modelOrFirst();
    // A model's narrower line is widened to 42, a wider one is kept: 32 gives 42, 48 gives 48.
    return qMax(42, model ? model->limits.prnline : 0);
}

FmReportLines plPeriodReport(const QList<EjtCopyPL> &copies, const EjtCardRecordPL &card,
                             const PlReportCriteria &criteria, const DeviceContext &device,
                             const std::function<bool()> &keepGoing)
{
    if (!device.hasDevice())
        return {};
    // One copy a report number: the first that passed its check, else the first.
    QList<const EjtCopyPL *> walked;
    for (const EjtCopyPL &copy : copies) {
        auto same = std::find_if(walked.begin(), walked.end(), [&copy](const EjtCopyPL *w) {
            // A copy without a number, -1, matches no other, so each of those is walked.
            return copy.reportNo >= 0 && w->reportNo == copy.reportNo;
        });
        // A better copy takes the place of the one it replaces, which keeps the order. Of three
        // copies of one number, failed, passed and passed, the second is walked.
        if (same == walked.end())
            walked.append(&copy);
        else if (!(*same)->sha1Ok && copy.sha1Ok)
            *same = &copy;
    }
    ReportRun run(device, card, criteria);
    return run.run(walked, keepGoing);
}

namespace {
// A text longer than a printed line in lines of at most width characters,
// broken at the last blank that fits, or within a word that does not.
QStringList wrapped(const QString &text, int width)
{
    QStringList parts;
    QString rest = text;
    // width must be at least 1 for the rest to get shorter; plLineWidth() gives 42 or more.
    while (rest.size() > width) {
        // A blank just behind the last character that fits counts too: at width 5 "abcde fg" gives
        // "abcde" and "fg". A blank at the very start does not, as cutting there would take
        // nothing off.
        const qsizetype blank = rest.lastIndexOf(QLatin1Char(' '), width);
        const qsizetype cut = blank > 0 ? blank : width;
        parts << rest.left(cut).trimmed();
        rest = rest.mid(cut).trimmed();
    }
    // Added even when empty, so there is at least one part, which plReportRows() relies on.
    parts << rest;
    return parts;
}
} // namespace

QList<PlReportRow> plReportRows(const FmReportLines &lines, int width)
{
    QList<PlReportRow> rows;
    rows.reserve(lines.size());
    for (const FmReportLine &line : lines) {
        // An empty row sets each named record apart from what stands above it.
        if (!rows.isEmpty() && !line.recordName.isEmpty())
            rows.append(PlReportRow());
        const qsizetype value = line.value.size();
        QStringList texts;
        if (line.label.isEmpty()) {
            // Centred by blanks on the left alone: at width 42 a text of 10 is widened to 26,
            // which puts 16 blanks before it.
            for (const QString &part : wrapped(line.value, width))
                texts << part.rightJustified(part.size() + (width - part.size()) / 2);
        } else if (line.label.size() + 1 + value <= width) {
            // One blank at least stays between the two: at width 42 with a value of 4 the label is
            // filled up to 37, then come the blank and the value.
            texts << line.label.leftJustified(width - 1 - value) + QLatin1Char(' ') + line.value;
        } else {
            // Label and value do not fit one printed line: the label on its
            // own, the value under it at the line's right end.
            texts = wrapped(line.label, width);
            for (const QString &part : wrapped(line.value, width))
                texts << part.rightJustified(width);
        }
        // The record's name goes with the first row only, so a wrapped text does not look like
        // several records.
        rows.append(PlReportRow{line.recordName, texts.first()});
        for (qsizetype i = 1; i < texts.size(); ++i)
            rows.append(PlReportRow{QString(), texts.at(i)});
    }
    return rows;
}
