// The Polish daily fiscal report: its number against the running count, the
// range test of the period, the day's net turnover and tax per group from the
// cumulative tax of the previous report, its listing, and what it collects
// into the periodic report.
#include "fiscalmemory/pl/fmhelper_pl.h"

#include "fiscalmemory/fmhex.h"

#include <array>

namespace {
enum class Place { Outside, Inside, After };

// Where a report lies for the criteria. Numbers below 1 (out of sequence)
// belong to no range of numbers.
Place placeOf(const FmPeriodStatsPL &stats, int z, const QDateTime &date)
{
    switch (stats.reportMode) {
    case 1:
        if (z < 1 || z < stats.fromZ)
            return Place::Outside;
        return z > stats.toZ ? Place::After : Place::Inside;
    case 2: {
        if (!date.isValid())
            return Place::Outside;
        const QDate day = date.date();
        const QDate from = stats.fromDate.date();
        const QDate to = stats.toDate.date();
        if (from <= day && day <= to)
            return Place::Inside;
        return day > from && day > to ? Place::After : Place::Outside;
    }
    case 3: {
        if (!date.isValid())
            return Place::Outside;
        const QDate day = date.date();
        const QDate month = stats.fromDate.date();
        if (day.year() == month.year() && day.month() == month.month())
            return Place::Inside;
        return day > month ? Place::After : Place::Outside;
    }
    default:
        return Place::Outside;
    }
}

bool hasText(const FmReportLine &line)
{
    return !line.recordName.isEmpty() || !line.label.isEmpty() || !line.value.isEmpty();
}

// A count of the report: the whole little-endian number, 0 when it does not read.
qint64 countOf(QString &field, QString *text)
{
    *text = CFmHelper::hexToUnsigned(field, false);
    bool ok = false;
    const qint64 value = text->toLongLong(&ok);
    return ok ? value : 0;
}
}

void CFmHelperPL::decodeDaily(const FmRecordContext &record)
{
    FmPeriodStatsPL &st = stats;
    st.inRange = false;
    FmFieldCursor cursor(record.payload, 0);
    QString field;

    QString dateText;
    const bool hasDate = cursor.take(record.dateWidth / 2, &dateText);
    int z = 0;
    if (cursor.take(2, &field)) {
        qint32 number = -1;
        hexToLong(field, &number);
        if (number == lastZNumber + 1) {
            lastZNumber = number;
            z = number;
        } else {
            ++lastZNumber;   // out of sequence: counted, but with no number of its own
        }
    }
    if (hasDate)
        decodeFmDateTime(dateText, &lastReportDate);
    if (record.lines) {
        dateText = record.kept(dateText);   // its lines share one copy
        FmReportLine first(record.kept(text(QT_TR_NOOP("Daily 'Z' report")) + QLatin1Char(' ')
                                       + QString::number(lastZNumber)),
                           hasDate ? text(QT_TR_NOOP("Date")) : QString(), dateText);
        first.tag2 = lastZNumber;
        first.date = lastReportDate;
        record.lines->append(first);
    }
    if (cursor.take(1, &field)) {
        bool ok = false;
        const int places = hexByteToDecimal(field).toInt(&ok);
        if (ok && places >= 0 && places <= 3)
            decimals = quint8(places);
    }
    if (record.country != countryCode(Country::Poland))
        return;

    // The range test.
    bool firstOfPeriod = false;
    switch (placeOf(st, z, lastReportDate)) {
    case Place::Inside:
        st.inRange = true;
        if (!st.pastEnd) {
            firstOfPeriod = !st.accountedAny();
            st.addReport(z, lastReportDate);
            if (!st.prescanning && taxRates)
                for (FmTaxGroupStatsPL &g : st.taxGroups)
                    if (g.rateChanged)
                        g.rateChangedInPeriod = true;
        }
        break;
    case Place::After:
        st.pastEnd = true;
        break;
    case Place::Outside:
        break;
    }
    if (st.prescanning)
        return;

    // The fields.
    const int groups = qBound(0, qMin(record.taxGroups, int(st.taxGroups.size())), maxTaxGroups);
    const bool haveGroups = st.hasTaxGroups();
    if (taxRates && haveGroups) {
        for (int i = 0; i < qMin(groups, taxRateCount); ++i) {
            st.taxGroups[size_t(i)].rate = taxRates[i];
            st.taxGroups[size_t(i)].rateChanged = false;
        }
    }
    const bool listing = record.lines || listingForReport;
    if (!listing) {
        closeReport(!st.inRange);
        return;
    }
    const int fieldGroups = qBound(0, record.taxGroups, maxTaxGroups);
    std::array<double, maxTaxGroups> cumulativeTax{};
    if (!record.lines && !st.inRange) {
        // Shown nowhere, neither collected nor accounted: only its
        // cumulative tax carries over, to the next report's daily tax.
        for (int i = 0; i < fieldGroups; ++i)
            cursor.take(5, nullptr);
        for (int i = 0; i < fieldGroups; ++i)
            if (cursor.take(8, &field))
                hexToAmountOrInt(field, &cumulativeTax[size_t(i)], true);
        for (int i = 0; i < groups; ++i) {
            FmTaxGroupStatsPL &g = st.taxGroups[size_t(i)];
            if (g.rate >= 0 || g.rate == -1)
                g.previousCumulativeTax = cumulativeTax[size_t(i)];
        }
        closeReport(true);
        return;
    }
    FmLineList *const shown = record.lines;
    FmLineList *const period = st.periodLines.get();
    const bool collected = st.inRange && period && !st.shortReport && !st.pastEnd;
    const bool accounted = st.inRange && !st.pastEnd;
    // Texts only for a report that is shown or collected.
    const bool texts = shown || collected;
    // The fields are read in place; their texts, where the report makes
    // texts, go straight into the lines' pool. A field that is not
    // hexadecimal takes the field decoder's way and shows as it gives it.
    const auto amountField = [&](const char *hex, double *value, bool wanted) {
        quint64 v = 0;
        if (!littleEndianAt(hex, 8, &v)) {
            QString f = QString::fromLatin1(hex, 16);
            return hexToAmountOrInt(f, value, true);
        }
        if (value)
            *value = double(v) / 100;
        // A cumulative tax of 0 is not shown.
        char text[fixedPointChars];
        return wanted && (!value || v != 0) ? record.kept(QLatin1String(text, writeFixedPoint(text, v, false, 2)))
                                            : QString();
    };
    const auto countField = [&](int bytes, QString *text) -> qint64 {
        const char *hex = cursor.takeChars(bytes);
        quint64 v = 0;
        if (!hex)
            return 0;
        if (!littleEndianAt(hex, bytes, &v)) {
            QString f = QString::fromLatin1(hex, 2 * bytes);
            return countOf(f, text);
        }
        char digits[20];
        if (texts)
            *text = record.kept(QLatin1String(digits, writeDecimal(digits, v)));
        return qint64(v);
    };
    std::array<double, maxTaxGroups> gross{};
    std::array<QString, maxTaxGroups> cumulativeText;
    double grossTotal = 0;
    for (int i = 0; i < fieldGroups; ++i) {
        const char *hex = cursor.takeChars(5);
        char text[fixedPointChars];
        if (hex && writeSignedAmount5(text, hex, decimals, &gross[size_t(i)]) >= 0)
            FmPeriodStatsPL::addAmount(grossTotal, gross[size_t(i)]);
    }
    for (int i = 0; i < fieldGroups; ++i)
        if (const char *hex = cursor.takeChars(8))
            cumulativeText[size_t(i)] = amountField(hex, &cumulativeTax[size_t(i)], texts);
    QString totalTaxText;
    QString totalGrossText;
    if (const char *hex = cursor.takeChars(8); hex && texts)
        totalTaxText = amountField(hex, nullptr, true);
    if (const char *hex = cursor.takeChars(8); hex && texts)
        totalGrossText = amountField(hex, nullptr, true);
    QString receiptsText;
    QString voidsText;
    const qint64 receipts = countField(4, &receiptsText);
    const qint64 voids = countField(4, &voidsText);
    double voidTotal = 0;
    QString voidTotalText;
    if (const char *hex = cursor.takeChars(5)) {
        char text[fixedPointChars];
        const int n = writeSignedAmount5(text, hex, decimals, &voidTotal);
        if (n >= 0 && texts)
            voidTotalText = record.kept(QLatin1String(text, n));
    }
    QString firstSale;
    QString lastSale;
    if (cursor.take(4, &field) && texts)
        firstSale = decodeFmDateTime(field);
    if (cursor.take(4, &field) && texts)
        lastSale = decodeFmDateTime(field);
    QString progText;
    const qint64 progChanges = countField(2, &progText);
    QString cmosText;
    qint64 cmos = 0;
    if (cursor.take(1, &field)) {
        cmosText = hexByteToDecimal(field);
        cmos = cmosText.toLongLong();
    }

    {
        int periodCount = 0;
        int listingCount = 0;

        // The lines the period gathered since the last report go before it.
        if (st.inRange && period && !st.pastEnd) {
            const auto flush = [&](FmLineList *list, bool blank, bool counted) {
                if (!list || list->isEmpty())
                    return;
                if (blank)
                    period->emplaceBack();
                for (const FmReportLine &l : *list) {
                    period->append(l);
                    if (counted && hasText(l))
                        ++periodCount;
                }
            };
            const auto empty = [](const std::unique_ptr<FmLineList> &list) {
                if (list)
                    list->clear();
            };
            if (firstOfPeriod) {
                flush(st.currentCurrencyLines.get(), true, true);
                empty(st.currentCurrencyLines);
                empty(st.currencyChangeLines);
                empty(st.preChangeTotalsLines);
            } else {
                const bool hadTotals = st.preChangeTotalsLines && !st.preChangeTotalsLines->isEmpty();
                flush(st.preChangeTotalsLines.get(), false, false);
                if (hadTotals && st.cmosResetCount > 9)
                    flush(st.cmosLimitLines.get(), false, false);
                empty(st.preChangeTotalsLines);
                flush(st.currencyChangeLines.get(), false, false);
                empty(st.currencyChangeLines);
            }
            flush(st.vatChangeLines.get(), true, true);
            empty(st.vatChangeLines);
            if (!st.shortReport) {
                flush(firstOfPeriod ? st.currentRateLines.get() : st.rateHistoryLines.get(), true, true);
                if (firstOfPeriod)
                    empty(st.currentRateLines);
                empty(st.rateHistoryLines);
            }
        }

        // The day's figures per group, and the period's sums of them.
        std::array<double, maxTaxGroups> net{};
        std::array<double, maxTaxGroups> tax{};
        double dayTax = 0;
        const auto rate = [&](int i) { return st.taxGroups[size_t(i)].rate; };
        for (int i = 0; i < groups; ++i) {
            tax[size_t(i)] = FmPeriodStatsPL::onGrid(cumulativeTax[size_t(i)] - st.taxGroups[size_t(i)].previousCumulativeTax);
            net[size_t(i)] = FmPeriodStatsPL::onGrid(gross[size_t(i)] - tax[size_t(i)]);
            if (rate(i) > 0)
                FmPeriodStatsPL::addAmount(dayTax, tax[size_t(i)]);
        }
        if (accounted) {
            for (int i = 0; i < groups; ++i) {
                FmTaxGroupStatsPL &g = st.taxGroups[size_t(i)];
                if (g.rate >= 0)
                    FmPeriodStatsPL::addAmount(g.netTurnover, net[size_t(i)]);
                if (g.rate == -2)
                    FmPeriodStatsPL::addAmount(g.exemptTurnover, net[size_t(i)]);
                if (g.rate > 0)
                    FmPeriodStatsPL::addAmount(g.taxAmount, tax[size_t(i)]);
            }
            if (haveGroups) {
                FmPeriodStatsPL::addAmount(st.totalTax, dayTax);
                FmPeriodStatsPL::addAmount(st.totalGross, grossTotal);
            }
            st.cmosCounter += cmos;
            st.progChanges += progChanges;
            st.voidCount += voids;
            FmPeriodStatsPL::addAmount(st.voidTotal, voidTotal);
            st.saleReceipts += receipts;
        }

        // The listing, and what the period collects of it; a report
        // accounted in a short report is shown nowhere. The texts made for
        // this report are kept in the parser's pool, once for both lists.
        const auto kept = [&record](const QString &text) { return record.kept(text); };
        const auto amount = [&record](double value) {
            char text[fixedPointChars];
            return record.kept(QLatin1String(text, writeFmAmount(text, value)));
        };
        const auto show = [shown](const QString &label, const QString &value) {
            if (shown)
                shown->emplaceBack(QString(), label, value);
        };
        const auto both = [&](const QString &label, const QString &value, bool counted) {
            show(label, value);
            if (collected) {
                period->emplaceBack(QString(), label, value);
                if (counted && (!label.isEmpty() || !value.isEmpty()))
                    ++periodCount;
            }
        };
        // Moves the lines an event record parked for this report.
        const auto moveParked = [&](FmLineList &parked, bool countAll) {
            for (const FmReportLine &l : parked) {
                if (shown)
                    shown->append(l);
                if (collected && hasText(l))
                    ++periodCount;
                if (collected)
                    period->append(l);
                if (countAll || hasText(l))
                    ++listingCount;
            }
            parked.clear();
        };

        if (texts) {
            dateText = kept(dateText);
            show(QString(), vatNumberLine());
            show(QString(), text(QT_TR_NOOP("RAPORT FISKALNY DOBOWY")));
            if (collected)
                period->emplaceBack();
            both(text(QT_TR_NOOP("Date Begin Sale")), kept(firstSale), true);
            both(text(QT_TR_NOOP("Date End Sale")), kept(lastSale), true);
            both(dateText, kept(fmZNumberText(z)), true);
            listingCount = 5;
            if (haveGroups) {
                for (int i = 0; i < groups; ++i) {
                    if (rate(i) >= 0) {
                        show(groupText(ptuPrefix, i, false), rateText(i, rate(i)));
                        ++listingCount;
                    }
                }
                for (int i = 0; i < groups; ++i) {
                    if (rate(i) == -2) {
                        show(groupText(exemptPrefix, i, false), QStringLiteral("SP.ZW."));
                        ++listingCount;
                    }
                }
                for (int i = 0; i < groups; ++i) {
                    if (rate(i) >= 0) {
                        both(groupText(QT_TR_NOOP("Turnover Tax Group1"), i), amount(net[size_t(i)]), true);
                        ++listingCount;
                    }
                }
                for (int i = 0; i < groups; ++i) {
                    if (rate(i) == -2) {
                        both(groupText(QT_TR_NOOP("Turnover Tax Group Free"), i), amount(net[size_t(i)]),
                             true);
                        ++listingCount;
                    }
                }
                for (int i = 0; i < groups; ++i) {
                    if (rate(i) > 0) {
                        both(groupText(ptuPrefix, i, false), amount(tax[size_t(i)]), true);
                        ++listingCount;
                    }
                }
                both(text(QT_TR_NOOP("Total Tax Groups (PTU)")), amount(dayTax), true);
                both(text(QT_TR_NOOP("Total Turnover Tax Groups (NAL)")), amount(grossTotal), true);
                listingCount += 2;
            }
            both(text(QT_TR_NOOP("CMOS Counter")), kept(cmosText), true);
            ++listingCount;
        }
        if (st.cmosErrorLines)
            moveParked(*st.cmosErrorLines, false);
        if (texts) {
            both(text(QT_TR_NOOP("Prog Changes")), kept(progText), true);
            both(text(QT_TR_NOOP("Void Count")), kept(voidsText), true);
            both(text(QT_TR_NOOP("Void Total")), kept(voidTotalText), true);
            both(text(QT_TR_NOOP("Sale Receipts")), kept(receiptsText), true);
            listingCount += 4;
        }
        if (st.inRange && period && st.cardCloseLines)
            moveParked(*st.cardCloseLines, true);

        if (texts) {
            show(QStringLiteral("IL.POZYCJI"), kept(QString::number(listingCount)));
            if (collected) {
                if (firstOfPeriod)
                    periodCount += (st.reportMode == 3 ? 6 : 5) + (st.memoryClosed ? 1 : 0);
                period->emplaceBack(QString(), QStringLiteral("IL.POZYCJI"), kept(QString::number(periodCount)));
            }
            both(text(QT_TR_NOOP("Currency Name")), currencyName, false);
            both(QString(), cumulativelyLine(), false);
        }
        for (int i = 0; i < groups; ++i) {
            FmTaxGroupStatsPL &g = st.taxGroups[size_t(i)];
            if (!(g.rate >= 0 || g.rate == -1))
                continue;
            g.previousCumulativeTax = cumulativeTax[size_t(i)];
            if (texts && cumulativeTax[size_t(i)] != 0)
                both(groupText(QT_TR_NOOP("Total Tax Group"), i, true, true), kept(cumulativeText[size_t(i)]), false);
        }
        if (texts) {
            both(text(QT_TR_NOOP("Total Tax Groups (PTU)")), kept(totalTaxText), false);
            both(text(QT_TR_NOOP("Total Turnover Tax Groups (NAL)")), kept(totalGrossText), false);
        }
    }

    closeReport(!st.inRange);
}

void CFmHelperPL::closeReport(bool outside)
{
    // What a report outside the period does not take is not the next one's either.
    if (!outside)
        return;
    for (const std::unique_ptr<FmLineList> *list : {&stats.preChangeTotalsLines, &stats.cmosErrorLines,
                                                     &stats.rateHistoryLines, &stats.cardCloseLines,
                                                     &stats.currencyChangeLines})
        if (*list)
            (*list)->clear();
}
