// The statistics of a Polish periodic report and the report itself. The
// report follows the device's printout: several texts are Polish words that
// stay as they are.
#include "fiscalmemory/pl/fmperiodstats_pl.h"

#include "catalogue/countryrules.h"
#include "fiscalmemory/fmclock.h"
#include "fiscalmemory/fmhelper.h"
#include "fiscalmemory/fmhex.h"
#include "fiscalmemory/fmreportmemory.h"

#include <QCoreApplication>

#include <cstring>
#include <utility>

namespace {
// The context is the one the QT_TRANSLATE_NOOP marks in this file name. The marks stay at the call
// sites because Qt's extraction tool reads literals there and cannot follow the variable passed in
// here; a text added without its mark would get no catalogue entry.
QString plTr(const char *source)
{
    return QCoreApplication::translate("CFmHelperPL", source);
}

void add(FmLineList *lines, const QString &name, const QString &label, const QString &value)
{
    lines->emplaceBack(name, label, value);
}

void add(FmLineList *lines, const QString &label, const QString &value)
{
    lines->emplaceBack(QString(), label, value);
}

// Moves the list's lines to the end of lines and empties it.
void moveInto(FmLineList *lines, const std::unique_ptr<FmLineList> &list)
{
    // The lists are null outside a walk, so a missing one adds nothing.
    if (list)
        lines->append(std::move(*list));
}

// An invalid date gives an empty text; callers that want "---" instead test the date themselves.
QString dateText(const QDateTime &date, const char *pattern)
{
    return date.isValid() ? date.toString(QLatin1String(pattern)) : QString();
}

// "#", the word centred, "#": at least 42 characters, else the printer's line.
QString nonFiscalBanner(const FmReportOwnerPL &owner)
{
    // 13 is the eleven letters of the word plus the two "#". At width 42, 29 spaces are left, 14
    // on each side, and the odd one goes before the closing "#": 1 + 14 + 11 + 14 + 2 = 42. At 43
    // the two gaps of 15 come out even.
    const int width = qMax(42, owner.device.model.limits.prnline);
    const int gap = (width - 13) / 2;
    const QString spaces(gap, QLatin1Char(' '));
    return QLatin1Char('#') + spaces + QStringLiteral("NIEFISKALNY") + spaces
        + ((width - 13) % 2 ? QStringLiteral(" #") : QStringLiteral("#"));
}

QString groupLetter(const FmReportOwnerPL &owner, int group)
{
    return owner.device.taxGroupLabel(group);
}

QString zOrNone(int z)
{
    return z < 1 ? QStringLiteral("---") : fmZNumberText(z);
}
}

int writeFmAmount(char *out, double value)
{
    // The sign is taken from the rounded cents, not from value: -0.004 rounds to 0 cents and is
    // written "0.00" without a minus.
    const qint64 cents = roundAmount(value * 100);
    return writeFixedPoint(out, quint64(cents < 0 ? -cents : cents), cents < 0, 2);
}

QString fmAmountText(double value)
{
    char text[fixedPointChars];
    return QString::fromLatin1(text, writeFmAmount(text, value));
}

QString fmZNumberText(int z)
{
    // writeZNumberText raises a negative number to 0, so one is formatted here to keep it from
    // showing as 0000.
    if (z < 0)
        return QStringLiteral("%1").arg(z, 4, 10, QLatin1Char('0'));
    char text[20];
    return QString::fromLatin1(text, writeZNumberText(text, z));
}

int writeZNumberText(char *out, int z)
{
    // Four digits at least.
    char digits[20];
    // 7 has one digit, so three zeros go before it; 12345 has five, so the width grows to five and
    // no zero is written. No terminating null is added: the caller has to use the returned length.
    const int n = writeDecimal(digits, quint64(qMax(0, z)));
    const int width = qMax(4, n);
    std::memset(out, '0', size_t(width - n));
    std::memcpy(out + width - n, digits, size_t(n));
    return width;
}

void FmPeriodStatsPL::addAmount(double &sum, double value)
{
    // Without this step the mark for "no data" would count as an amount: 12.50 added to -1 would
    // give 11.50.
    if (sum == -1.0)
        sum = 0;
    sum = onGrid(sum + value);
}

double FmPeriodStatsPL::onGrid(double value)
{
    // 12.3456 becomes 12345.6, rounds to 12346 and comes back as 12.346. addAmount does this after
    // every addition, so binary remainders never build up over many reports.
    return double(roundAmount(value * 1000)) / 1000;
}

void FmPeriodStatsPL::clearSums()
{
    // sums(false) is this object seen as its base, so the assignment replaces the inherited sums
    // alone; criteria, ranges, lists and tax groups keep their values.
    sums(false) = FmSumsPL();
    damaged = FmSumsPL();
    damagedReports = 0;
}

void FmPeriodStatsPL::setCriteria(bool shortReport, int fromZ, int toZ, const QDateTime *fromDate,
                                  const QDateTime *toDate)
{
    this->shortReport = shortReport;
    this->fromZ = fromZ;
    this->toZ = toZ;
    // The mode below is chosen from the stored dates, not from the arguments. A null toDate keeps
    // an earlier end date and with it mode 2; to get the month of fromDate, the caller passes an
    // invalid date instead.
    if (fromDate)
        this->fromDate = *fromDate;
    if (toDate)
        this->toDate = *toDate;
    // Numbers win over dates: 5 to 9 gives mode 1 even when both dates are valid. With neither a
    // number range nor a valid fromDate the mode stays as it was.
    if (fromZ > 0 && toZ > 0)
        reportMode = 1;
    else if (this->fromDate.isValid())
        reportMode = this->toDate.isValid() ? 2 : 3;
}

void FmPeriodStatsPL::reset(int n)
{
    // Only the block starts anew. firstZ, lastZ and their dates describe the whole period and must
    // outlive a currency change, since the report's head is made from them.
    blockFirstZ = 0;
    blockLastZ = 0;
    blockFirstDate = QDateTime();
    blockLastDate = QDateTime();
    // init() also clears the group's rate, its change marks, its carried cumulative tax and its
    // damaged side. Groups from n on are left as they are.
    for (int i = 0; i < n && i < int(taxGroups.size()); ++i)
        taxGroups[size_t(i)].init();
    clearSums();
}

void FmPeriodStatsPL::addReport(int z, const QDateTime &date)
{
    // The report's day taken once for the four dates it is held against.
    const bool dated = date.isValid();
    const QDate day = dated ? date.date() : QDate();
    // Dates compare by day, and the two tests treat a tie differently: of reports at 09:00 and
    // 18:00 on one day, the first date stays at 09:00 and the last moves to 18:00. A report
    // without a valid date displaces no date already set.
    const auto earlier = [&](const QDateTime &first) { return !first.isValid() || (dated && day < first.date()); };
    const auto later = [&](const QDateTime &last) { return !last.isValid() || (dated && day >= last.date()); };
    const bool number = z >= 1;
    // The pre-scan must not touch the period's own range, or accountedAny() would be true before
    // the walk has accounted a report. The block's range and the number criteria below move in
    // both passes.
    if (!prescanning) {
        if (number && (firstZ == 0 || firstZ > z))
            firstZ = z;
        if (number && lastZ < z)
            lastZ = z;
        if (earlier(firstDate))
            firstDate = date;
        if (later(lastDate))
            lastDate = date;
    }
    if (number) {
        if (blockFirstZ == 0 || blockFirstZ > z)
            blockFirstZ = z;
        // The number criteria widen to take in the report: from 0 and 0, report 7 makes both 7,
        // while a given range of 5 to 9 is not changed by it.
        if (fromZ == 0 || fromZ > z)
            fromZ = z;
        if (blockLastZ < z)
            blockLastZ = z;
        if (toZ < z)
            toZ = z;
    }
    if (earlier(blockFirstDate))
        blockFirstDate = date;
    if (later(blockLastDate))
        blockLastDate = date;
}

void FmPeriodStatsPL::createLists(const FmLineList *report)
{
    // The count refers to lines at the start of the old periodLines, which is replaced just below.
    headAhead = 0;
    // Lists left from an earlier walk are deleted with their lines. A list added to the struct has
    // to be named both here and in dropLists, or it stays null during a walk.
    for (std::unique_ptr<FmLineList> *list :
         {&periodLines, &preChangeTotalsLines, &vatChangeLines, &cmosErrorLines, &cmosLimitLines, &rateHistoryLines,
          &currentRateLines, &cardCloseLines, &currencyChangeLines, &currentCurrencyLines, &endRecordsLines})
        list->reset(new FmLineList(report ? FmLineList::sharingTextsWith(*report) : FmLineList()));
}

void FmPeriodStatsPL::dropLists()
{
    for (std::unique_ptr<FmLineList> *list :
         {&periodLines, &preChangeTotalsLines, &vatChangeLines, &cmosErrorLines, &cmosLimitLines, &rateHistoryLines,
          &currentRateLines, &cardCloseLines, &currencyChangeLines, &currentCurrencyLines, &endRecordsLines})
        list->reset();
}

void FmPeriodStatsPL::createTaxGroups(int n)
{
    // The number is held between 0 and maxTaxGroups, and groups already there are replaced by new
    // ones. With 0 the vector is empty, hasTaxGroups() is false and the totals leave out their tax
    // lines.
    taxGroups.assign(size_t(qBound(0, n, CFmHelper::maxTaxGroups)), FmTaxGroupStatsPL());
}

void FmPeriodStatsPL::buildTotals(const FmReportOwnerPL &owner, FmLineList *lines) const
{
    if (!lines || !owner.device.selected)
        return;
    // The owner's count and the table can differ in size; the smaller one keeps the loops below
    // inside taxGroups.
    const int groups = qMin(owner.taxGroups, int(taxGroups.size()));

    add(lines, QString(), QStringLiteral("*  *  *  *  *"));
    add(lines, QString(), plTr(QT_TRANSLATE_NOOP("CFmHelperPL", "TOTAL REPORT")));
    add(lines, QString(), plTr(QT_TRANSLATE_NOOP("CFmHelperPL", "PERIODIC")));
    // One missing date turns both into "---", so the line never shows half a range.
    if (blockFirstDate.isValid() && blockLastDate.isValid())
        add(lines, dateText(blockFirstDate, "dd-MM-yy"), dateText(blockLastDate, "dd-MM-yy"));
    else
        add(lines, QStringLiteral("---"), QStringLiteral("---"));
    add(lines, zOrNone(blockFirstZ), zOrNone(blockLastZ));

    // The sound side, then the damaged one under labels of its own.
    const auto side = [&](bool damagedSide) {
        const FmSumsPL &s = sums(damagedSide);
        const QString suffix =
            damagedSide ? QLatin1Char(' ') + plTr(QT_TRANSLATE_NOOP("CFmHelperPL", "Damaged")) : QString();
        const auto label = [&suffix](const QString &text) { return text + suffix; };
        if (hasTaxGroups()) {
            const QString turnover = plTr(QT_TRANSLATE_NOOP("CFmHelperPL", "Turnover Tax Group1"));
            // A group no report added to still holds -1 and gets no line; a sum of exactly 0 is
            // data and prints as 0.00.
            for (int i = 0; i < groups; ++i)
                if (groupSums(i, damagedSide).netTurnover >= 0)
                    add(lines, label(turnover + groupLetter(owner, i)),
                        fmAmountText(groupSums(i, damagedSide).netTurnover));
            // The exempt turnover of the groups is one line, with the letters of those that have
            // any data joined to its label. The line is printed even when there are none, with
            // 0.00 and no letters.
            QString letters;
            double exempt = 0;
            for (int i = 0; i < groups; ++i) {
                if (groupSums(i, damagedSide).exemptTurnover >= 0) {
                    letters += groupLetter(owner, i);
                    addAmount(exempt, groupSums(i, damagedSide).exemptTurnover);
                }
            }
            add(lines, label(plTr(QT_TRANSLATE_NOOP("CFmHelperPL", "Turnover Tax Group Free")) + letters),
                fmAmountText(exempt));
            for (int i = 0; i < groups; ++i) {
                // The mark belongs to the group, not to a side, so both sides show the "+". A
                // marked group is listed even without tax, as 0.00, so that the rate change
                // remains visible.
                const bool marked = taxGroups[size_t(i)].rateChangedInPeriod;
                const double tax = groupSums(i, damagedSide).taxAmount;
                if (tax < 0 && !marked)
                    continue;
                add(lines,
                    label(QStringLiteral("PTU ") + groupLetter(owner, i) + (marked ? QStringLiteral("+") : QString())),
                    tax >= 0 ? fmAmountText(tax) : QStringLiteral("0.00"));
            }
            add(lines, label(plTr(QT_TRANSLATE_NOOP("CFmHelperPL", "Total Tax Groups (PTU)"))),
                fmAmountText(s.totalTax));
            add(lines, label(plTr(QT_TRANSLATE_NOOP("CFmHelperPL", "Total Turnover Tax Groups (NAL)"))),
                fmAmountText(s.totalGross));
        }
        add(lines, label(plTr(QT_TRANSLATE_NOOP("CFmHelperPL", "CMOS Counter"))), QString::number(s.cmosCounter));
        add(lines, label(plTr(QT_TRANSLATE_NOOP("CFmHelperPL", "Prog Changes"))), QString::number(s.progChanges));
        add(lines, label(plTr(QT_TRANSLATE_NOOP("CFmHelperPL", "Void Count"))), QString::number(s.voidCount));
        add(lines, label(plTr(QT_TRANSLATE_NOOP("CFmHelperPL", "Void Total"))), fmAmountText(s.voidTotal));
        add(lines, label(plTr(QT_TRANSLATE_NOOP("CFmHelperPL", "Sale Receipts"))), QString::number(s.saleReceipts));
    };
    side(false);
    // The damaged side appears only when the block has such a report. Its figures repeat the
    // layout above and are not added to it.
    if (damagedReports > 0) {
        add(lines, plTr(QT_TRANSLATE_NOOP("CFmHelperPL", "Damaged daily reports, left out of the totals")),
            QString::number(damagedReports));
        side(true);
    }
}

bool FmPeriodStatsPL::buildHead(const FmReportOwnerPL &owner, FmLineList *lines, const QString &title,
                                bool withInstallDate, const QDateTime &now, const Span &span,
                                FmLineList *endRecords) const
{
    const QString periodic = plTr(QT_TRANSLATE_NOOP("CFmHelperPL", "PERIODIC"));

    add(lines, title, plTr(QT_TRANSLATE_NOOP("CFmHelperPL", "Date")), now.toString(QStringLiteral("dd-MM-yyyy HH:mm")));
    add(lines, QString(),
        plTr(QT_TRANSLATE_NOOP("CFmHelperPL", "Vat Number")) + QStringLiteral(": ") + owner.vatNumber);
    // A short report is headed as periodic in mode 3 too; only the "IN MONTH" line further down
    // tells that it covers a month.
    if (!shortReport) {
        add(lines, now.toString(QStringLiteral("dd-MM-yyyy")), QString());
        add(lines, QString(), QStringLiteral("RAPORT FISKALNY"));
        add(lines, QString(), reportMode == 3 ? plTr(QT_TRANSLATE_NOOP("CFmHelperPL", "MONTHLY")) : periodic);
    } else {
        add(lines, QString(), nonFiscalBanner(owner));
        add(lines, QString(), plTr(QT_TRANSLATE_NOOP("CFmHelperPL", "TOTAL REPORT")));
        add(lines, QString(), periodic);
    }

    const QString inMonth = plTr(QT_TRANSLATE_NOOP("CFmHelperPL", "IN MONTH"));
    // Nothing was accounted, so the head ends with the criteria that were asked for. It returns
    // before the end-of-use lines are taken, so endRecords keeps them.
    if (!accounts(span.firstZ, span.lastZ, span.firstDate)) {
        add(lines, QString(), QString());
        const QString noPeriod = plTr(QT_TRANSLATE_NOOP("CFmHelperPL", "No records found for the selected period"));
        switch (reportMode) {
        case 1:
            add(lines, QString(),
                plTr(QT_TRANSLATE_NOOP("CFmHelperPL", "No records found for the selected report numbers")));
            add(lines, fmZNumberText(fromZ), fmZNumberText(toZ));
            break;
        case 2:
            add(lines, QString(), noPeriod);
            if (fromDate.isValid() && toDate.isValid())
                add(lines, dateText(fromDate, "dd-MM-yy"), dateText(toDate, "dd-MM-yy"));
            break;
        case 3:
            add(lines, QString(), noPeriod);
            add(lines, inMonth, dateText(fromDate, "MM-yyyy"));
            break;
        default: break;
        }
        return false;
    }

    if (withInstallDate)
        add(lines, QStringLiteral("DATA INSTALACJI"),
            owner.installed.isValid() ? dateText(owner.installed, "dd-MM-yyyy") : QStringLiteral("---"));
    // The lines are moved although the method is const: they belong to the caller's list, which is
    // left empty.
    if (endRecords)
        lines->append(std::move(*endRecords));
    // The month comes from the first report accounted, whereas the head of an empty period shows
    // the month of the criteria.
    if (reportMode == 3)
        add(lines, inMonth, dateText(span.firstDate, "MM-yyyy"));
    if (span.firstDate.isValid() && span.lastDate.isValid())
        add(lines, dateText(span.firstDate, "dd-MM-yy"), dateText(span.lastDate, "dd-MM-yy"));
    else
        add(lines, QString(), QString());
    // Reports out of sequence carry no number: a period of only those has no number range.
    add(lines, zOrNone(span.firstZ), zOrNone(span.lastZ));
    return true;
}

bool FmPeriodStatsPL::buildPeriodReport(const FmReportOwnerPL &owner, FmLineList *lines, const QString &title,
                                        bool withInstallDate)
{
    if (!lines || title.isEmpty() || !owner.device.selected)
        return false;
    // The count is used up at once, so a second call cannot take lines of a list already moved
    // away for a head.
    const qsizetype ahead = std::exchange(headAhead, 0);
    // The head is built apart from lines so that it can be compared with the one written ahead.
    // Sharing the texts of lines lets it be appended without copying them.
    FmLineList head = FmLineList::sharingTextsWith(*lines);
    if (!buildHead(owner, &head, title, withInstallDate, fmCurrentDateTime(), span(), endRecordsLines.get())) {
        lines->append(std::move(head));
        return false;
    }
    // The foreseen head serves only if it equals the final one line for line and nothing stands
    // before it in lines. It holds the time to the minute, so a walk that runs into the next
    // minute is enough to make them differ.
    if (ahead > 0 && lines->isEmpty() && periodLines && head == periodLines->mid(0, ahead)) {
        lines->append(std::move(*periodLines));
    } else {
        lines->append(std::move(head));
        // The foreseen head did not fit: its lines are skipped and only those after them follow
        // the fresh head. Clearing the list keeps the move below from adding them again.
        if (ahead > 0 && periodLines) {
            lines->append(periodLines->mid(ahead));
            periodLines->clear();
        }
        moveInto(lines, periodLines);
    }
    // Totals lines kept from before a change stand in place of the block's totals; the two are
    // never both printed here.
    if (preChangeTotalsLines && !preChangeTotalsLines->isEmpty())
        moveInto(lines, preChangeTotalsLines);
    else
        buildTotals(owner, lines);
    // Copied, not moved, so this list still has its lines after the report.
    if (cmosLimitLines)
        lines->append(*cmosLimitLines);

    if (!shortReport) {
        add(lines, QString(), QStringLiteral("   ") + owner.fdNumber);
    } else {
        add(lines, QString(), nonFiscalBanner(owner));
        // The short form keeps the last ten characters: "ABC1234567890" prints as "1234567890",
        // and a shorter number prints whole.
        add(lines, QString(), owner.fdNumber.size() > 10 ? owner.fdNumber.right(10) : owner.fdNumber);
    }
    return true;
}
