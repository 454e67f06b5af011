// The Polish daily fiscal report: its number against the running count, the
// range test of the period, the day's net turnover and tax per group from the
// cumulative tax of the previous report, its listing, and what it collects
// into the periodic report.
#include "fiscalmemory/pl/fmhelper_pl.h"

#include "fiscalmemory/fmfieldreader.h"
#include "fiscalmemory/fmhex.h"

#include <array>
#include <cstring>
#include <type_traits>

namespace {
enum class Place { Outside, Inside, After };

// Where a report lies for the criteria. Numbers below 1 (out of sequence)
// belong to no range of numbers. The month's first and last day are
// looked up again only when the month changes.
Place placeOf(const FmPeriodStatsPL &stats, int z, const QDateTime &date, CFmHelperPL::MonthDays &month)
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
        // Days as their numbers: the same month of the same year is the
        // span from its first day to its last.
        const qint64 day = date.date().toJulianDay();
        const QDate of = stats.fromDate.date();
        if (!month.known || month.of != of.toJulianDay()) {
            month.known = true;
            month.of = of.toJulianDay();
            const QDate first = of.isValid() ? QDate(of.year(), of.month(), 1) : QDate();
            month.first = first.isValid() ? first.toJulianDay() : 1;
            month.last = first.isValid() ? month.first + first.daysInMonth() - 1 : 0;
        }
        if (month.first <= day && day <= month.last)
            return Place::Inside;
        return day > month.of ? Place::After : Place::Outside;
    }
    default: return Place::Outside;
    }
}

// The mark of a daily report whose checksum failed.
constexpr FmSource damagedMark = QT_TRANSLATE_NOOP("CFmHelperPL", "Damaged daily report, left out of the totals");

bool hasText(const FmReportLine &line)
{
    return !line.recordName.isEmpty() || !line.label.isEmpty() || !line.value.isEmpty();
}

// A count of the report: the whole little-endian number, 0 when it does not read.
qint64 countOf(QString &field, QString *text)
{
    *text = FmFieldReader::hexToUnsigned(field, false);
    bool ok = false;
    const qint64 value = text->toLongLong(&ok);
    return ok ? value : 0;
}
}

// A daily report's fields after its head, read in place; their texts where
// the report makes texts.
struct CFmHelperPL::DailyFields
{
    // A field's value for its lines: a number, written when a line is read,
    // or the text a field that is not hexadecimal gives; none when not read.
    struct Value
    {
        enum Kind : quint8 { None, Decimal, FixedPoint, Text };
        Kind kind = None;
        bool negative = false;
        int decimals = 0;
        quint64 magnitude = 0;
        QString text;

        bool isEmpty() const { return kind == None || (kind == Text && text.isEmpty()); }
        void setDecimal(quint64 value)
        {
            kind = Decimal;
            magnitude = value;
        }
        void setFixedPoint(quint64 value, bool minus, int places)
        {
            kind = FixedPoint;
            magnitude = value;
            negative = minus;
            decimals = places;
        }
        void setText(const QString &value)
        {
            kind = Text;
            text = value;
        }
        void emplaceInto(FmReportLines &lines, FmLineText label) const
        {
            switch (kind) {
            case None: lines.emplaceBack(none, label, none); break;
            case Decimal: lines.emplaceBack(none, label, FmLineValue::decimal(magnitude)); break;
            case FixedPoint:
                lines.emplaceBack(none, label, FmLineValue::fixedPoint(magnitude, negative, decimals));
                break;
            case Text: lines.emplaceBack(none, label, text); break;
            }
        }
    };

    std::array<double, maxTaxGroups> gross{};
    std::array<double, maxTaxGroups> cumulativeTax{};
    std::array<Value, maxTaxGroups> cumulativeText;
    double grossTotal = 0;
    Value totalTaxText;
    Value totalGrossText;
    qint64 receipts = 0;
    Value receiptsText;
    qint64 voids = 0;
    Value voidsText;
    double voidTotal = 0;
    Value voidTotalText;
    FmDateField firstSale;
    FmDateField lastSale;
    qint64 progChanges = 0;
    Value progText;
    qint64 cmos = 0;
    Value cmosText;
};

// The day's figures per group: the tax from the cumulative tax of the
// previous report, the net turnover, and the day's tax of the taxed groups.
struct CFmHelperPL::DayFigures
{
    std::array<double, maxTaxGroups> net{};
    std::array<double, maxTaxGroups> tax{};
    double dayTax = 0;
};

// Where a daily report's lines go: the record lines when they are shown,
// the period's lines when the report is collected, and the counts of both
// for their "IL.POZYCJI" lines. Its texts are kept in the parser's pool,
// once for both lists.
class CFmHelperPL::DailyListing
{
public:
    DailyListing(const FmRecordContext &record, FmLineList *period, bool collected)
        : shown(record.lines), period(period), collected(collected), m_record(record)
    {
    }

    FmLineList *const shown;
    FmLineList *const period;
    const bool collected;
    int periodCount = 0;
    int listingCount = 0;

    // Texts only for a report that is shown or collected.
    bool texts() const { return shown || collected; }
    QString kept(const QString &text) const { return m_record.kept(text); }
    // A label of text or a date (the report's own), and a value: a text of
    // the parser's that every report shows is stored once for all of them.
    template <class Label, class Text> void show(const Label &label, const Text &value) const
    {
        if (shown)
            put(*shown, label, value);
    }
    template <class Label, class Text> void both(const Label &label, const Text &value, bool counted)
    {
        show(label, value);
        if (collected) {
            put(*period, label, value);
            if (counted && (!label.isEmpty() || !value.isEmpty()))
                ++periodCount;
        }
    }
    // A field's value, kept as a number where it is one.
    template <class Label> void both(const Label &label, const DailyFields::Value &value, bool counted)
    {
        if (shown)
            value.emplaceInto(*shown, label);
        if (collected) {
            value.emplaceInto(*period, label);
            if (counted && (!label.isEmpty() || !value.isEmpty()))
                ++periodCount;
        }
    }
    // A sum, kept as its number of hundredths (writeFmAmount's text).
    void bothAmount(FmLineText label, double value, bool counted)
    {
        const qint64 cents = roundAmount(value * 100);
        DailyFields::Value amount;
        amount.setFixedPoint(quint64(cents < 0 ? -cents : cents), cents < 0, 2);
        both(label, amount, counted);
    }
    void showCount(FmLineText label, int count) const
    {
        if (shown)
            shown->emplaceBack(none, label, FmLineValue::decimal(quint64(count)));
    }
    // Moves the lines an event record parked for this report.
    void moveParked(FmLineList &parked, bool countAll)
    {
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
    }
    // A list the period gathered, into the period's lines.
    void flush(FmLineList *list, bool blank, bool counted)
    {
        if (!list || list->isEmpty())
            return;
        if (blank)
            period->emplaceBack();
        for (const FmReportLine &l : *list) {
            period->append(l);
            if (counted && hasText(l))
                ++periodCount;
        }
    }

private:
    // A text is kept once for all reports; a date or a buffer's Latin-1 as it comes.
    template <class Label, class Text> static void put(FmLineList &lines, const Label &label, const Text &value)
    {
        if constexpr (std::is_convertible_v<const Label &, FmLineText> && std::is_base_of_v<QString, Text>)
            lines.emplaceBack(none, label, FmLineValue::kept(value));
        else
            lines.emplaceBack(none, label, value);
    }

    const FmRecordContext &m_record;
};

void CFmHelperPL::decodeDaily(const FmRecordContext &record)
{
    FmPeriodStatsPL &st = m_stats;
    st.inRange = false;
    FmFieldReader cursor(*this, record, 0);
    // One buffer for the fields in turn: each is decoded in place.
    QString &field = m_dailyField;
    FmDateField dateText;
    const int z = dailyHead(record, cursor, field, &dateText);
    if (record.country != Country::Poland)
        return;
    const bool firstOfPeriod = placeInPeriod(z);
    if (st.prescanning)
        return;

    const int groups = qBound(0, qMin(record.taxGroups, int(st.taxGroups.size())), maxTaxGroups);
    if (!record.state.taxRates().empty() && st.hasTaxGroups()) {
        for (int i = 0; i < qMin(groups, int(record.state.taxRates().size())); ++i) {
            st.taxGroups[size_t(i)].rate = record.state.taxRates()[size_t(i)];
            st.taxGroups[size_t(i)].rateChanged = false;
        }
    }
    if (!record.lines && !m_listingForReport) {
        closeReport(!st.inRange);
        return;
    }
    if (!record.lines && !st.inRange) {
        carryCumulativeTax(record, cursor, field, groups);
        closeReport(true);
        return;
    }

    DailyListing out(record, st.periodLines.get(), st.inRange && st.periodLines && !st.shortReport && !st.pastEnd);
    const DailyFields fields = dailyFields(record, cursor, field, out.texts());
    // The lines the period gathered since the last report go before it.
    if (st.inRange && out.period && !st.pastEnd) {
        if (firstOfPeriod && m_headAheadWanted && out.collected && out.period->isEmpty())
            writeHeadAhead();
        gatherPeriodLines(out, firstOfPeriod);
    }
    const DayFigures day = dayFigures(fields, groups);
    if (st.inRange && !st.pastEnd)
        accountDay(fields, day, groups);
    listDaily(out, z, dateText, fields, day, groups, firstOfPeriod);
    closeReport(!st.inRange);
}

int CFmHelperPL::dailyHead(const FmRecordContext &record, FmFieldReader &cursor, QString &field, FmDateField *dateText)
{
    // The date by the field reader's road (a four-byte date without the long
    // way through a string), decoded once the number is read.
    const char *dateHex = cursor.takeChars(record.dateWidth / 2);
    const bool hasDate = dateHex;
    int z = 0;
    m_missingZ.clear();
    m_damagedZ = !record.checksumOk || !record.state.checksumOk();
    if (const char *numberHex = cursor.takeChars(2)) {
        qint32 number = -1;
        quint64 stored = 0;
        if (littleEndianAt(numberHex, 2, &stored)) {
            number = qint32(stored);
        } else {
            setLatin1(field, numberHex, 4);
            FmFieldReader::hexToLong(field, &number);
        }
        const int expected = record.state.expectedZNumber();
        if (number == expected) {
            record.state.countReport();
            z = number;
        } else if (number > expected && record.checksumOk && record.state.checksumOk()) {
            // Reports missing from the memory: named, and the later ones keep
            // their numbers rather than all falling out of sequence.
            m_missingZ = number == expected + 1 ? QString::number(expected)
                                                : QStringLiteral("%1-%2").arg(expected).arg(number - 1);
            record.state.setLastZNumber(number);
            z = number;
        } else {
            record.state.countReport(); // out of sequence: counted, but with no number of its own
        }
    }
    if (hasDate) {
        FmFieldReader reader(*this, record, int(dateHex - record.payload.constData()));
        QDateTime reportDate = record.state.lastReportDate();
        reader.date(dateText, &reportDate, record.dateWidth / 2);
        record.state.setLastReportDate(reportDate);
    }
    if (record.lines) {
        // "Daily 'Z' report 17", kept as its title and number; a negative
        // count, which only a written name shows as it always did, in a
        // buffer of the parser's.
        const QString &title = text(QT_TR_NOOP("Daily 'Z' report"));
        const auto head = [&](const auto &name) {
            if (hasDate)
                record.lines->emplaceBack(name, text(QT_TR_NOOP("Date")), *dateText, record.state.lastZNumber(),
                                          record.state.lastReportDate());
            else
                record.lines->emplaceBack(name, QString(), QString(), record.state.lastZNumber(),
                                          record.state.lastReportDate());
        };
        if (record.state.lastZNumber() >= 0)
            head(FmNumberedName{title, quint64(record.state.lastZNumber())});
        else
            head(FmFieldReader::numberedName(m_dailyName, title, record.state.lastZNumber()));
    }
    if (const char *placesHex = cursor.takeChars(1)) {
        const int places = hexByteOf(placesHex);
        if (places >= 0 && places <= 3)
            record.state.setDecimals(quint8(places));
        else if (places < 0) {
            setLatin1(field, placesHex, 2);
            bool ok = false;
            const int other = FmFieldReader::hexByteToDecimal(field).toInt(&ok);
            if (ok && other >= 0 && other <= 3)
                record.state.setDecimals(quint8(other));
        }
    }
    return z;
}

bool CFmHelperPL::placeInPeriod(int z)
{
    FmPeriodStatsPL &st = m_stats;
    bool firstOfPeriod = false;
    switch (placeOf(st, z, state().lastReportDate(), m_month)) {
    case Place::Inside:
        st.inRange = true;
        if (!st.pastEnd) {
            firstOfPeriod = !st.accountedAny();
            st.addReport(z, state().lastReportDate());
            // The last numbered report of the range ends the period: its date is the head's.
            if (st.prescanning && z >= 1 && z == st.blockLastZ)
                m_aheadLastDate = st.blockLastDate;
            if (!st.prescanning && !state().taxRates().empty())
                for (FmTaxGroupStatsPL &g : st.taxGroups)
                    if (g.rateChanged)
                        g.rateChangedInPeriod = true;
        }
        break;
    case Place::After: st.pastEnd = true; break;
    case Place::Outside: break;
    }
    return firstOfPeriod;
}

void CFmHelperPL::carryCumulativeTax(const FmRecordContext &record, FmFieldReader &cursor, QString &field, int groups)
{
    if (m_damagedZ)
        return; // as in listDaily
    const int fieldGroups = qBound(0, record.taxGroups, maxTaxGroups);
    std::array<double, maxTaxGroups> cumulativeTax{};
    for (int i = 0; i < fieldGroups; ++i)
        cursor.take(5, nullptr);
    for (int i = 0; i < fieldGroups; ++i)
        if (cursor.take(8, &field))
            FmFieldReader::hexToAmountOrInt(field, &cumulativeTax[size_t(i)], true);
    for (int i = 0; i < groups; ++i) {
        FmTaxGroupStatsPL &g = m_stats.taxGroups[size_t(i)];
        if (g.rate >= 0 || g.rate == -1)
            g.previousCumulativeTax = cumulativeTax[size_t(i)];
    }
}

CFmHelperPL::DailyFields CFmHelperPL::dailyFields(const FmRecordContext &record, FmFieldReader &cursor, QString &field,
                                                  bool texts)
{
    DailyFields f;
    // The fields are read in place; their texts, where the report makes
    // texts, go straight into the lines' pool. A field that is not
    // hexadecimal takes the field decoder's way and shows as it gives it.
    const auto amountField = [&](const char *hex, double *value, bool wanted, DailyFields::Value *out) {
        quint64 v = 0;
        if (!littleEndianAt(hex, 8, &v)) {
            QString f = QString::fromLatin1(hex, 16);
            out->setText(FmFieldReader::hexToAmountOrInt(f, value, true));
            return;
        }
        if (value)
            *value = double(v) / 100;
        // A cumulative tax of 0 is not shown.
        if (wanted && (!value || v != 0))
            out->setFixedPoint(v, false, 2);
    };
    const auto countField = [&](int bytes, DailyFields::Value *out) -> qint64 {
        const char *hex = cursor.takeChars(bytes);
        quint64 v = 0;
        if (!hex)
            return 0;
        if (!littleEndianAt(hex, bytes, &v)) {
            QString f = QString::fromLatin1(hex, 2 * bytes);
            QString text;
            const qint64 count = countOf(f, &text);
            out->setText(text);
            return count;
        }
        if (texts)
            out->setDecimal(v);
        return qint64(v);
    };
    const int fieldGroups = qBound(0, record.taxGroups, maxTaxGroups);
    // The gross amounts count as numbers; no line shows them.
    std::array<SignedAmount5, maxTaxGroups> gross;
    FmFieldReader reader(*this, record, cursor.position());
    readSignedAmounts(reader, fieldGroups, record.state.decimals(), gross.data());
    cursor.moveTo(reader.position());
    for (int i = 0; i < fieldGroups; ++i) {
        f.gross[size_t(i)] = gross[size_t(i)].value;
        if (gross[size_t(i)].ok)
            FmPeriodStatsPL::addAmount(f.grossTotal, gross[size_t(i)].value);
    }
    for (int i = 0; i < fieldGroups; ++i)
        if (const char *hex = cursor.takeChars(8))
            amountField(hex, &f.cumulativeTax[size_t(i)], texts, &f.cumulativeText[size_t(i)]);
    if (const char *hex = cursor.takeChars(8); hex && texts)
        amountField(hex, nullptr, true, &f.totalTaxText);
    if (const char *hex = cursor.takeChars(8); hex && texts)
        amountField(hex, nullptr, true, &f.totalGrossText);
    f.receipts = countField(4, &f.receiptsText);
    f.voids = countField(4, &f.voidsText);
    if (const char *hex = cursor.takeChars(5)) {
        const SignedAmount5 amount = readSignedAmount5(hex, record.state.decimals());
        f.voidTotal = amount.value;
        if (amount.ok && texts)
            f.voidTotalText.setFixedPoint(amount.magnitude, amount.negative, amount.decimals);
    }
    // The sale dates by the field reader's road, decoded only where they are shown.
    const auto saleDate = [&](FmDateField *date) {
        const char *hex = cursor.takeChars(4);
        if (!hex || !texts)
            return;
        FmFieldReader reader(*this, record, int(hex - record.payload.constData()));
        reader.date(date, nullptr, 4);
    };
    saleDate(&f.firstSale);
    saleDate(&f.lastSale);
    f.progChanges = countField(2, &f.progText);
    if (const char *hex = cursor.takeChars(1)) {
        const int cmos = hexByteOf(hex);
        if (cmos >= 0) {
            f.cmos = cmos;
            f.cmosText.setDecimal(quint64(cmos));
        } else {
            // As the field decoder gives it back, and its count as that text reads.
            setLatin1(field, hex, 2);
            f.cmosText.setText(FmFieldReader::hexByteToDecimal(field));
            f.cmos = f.cmosText.text.toLongLong();
        }
    }
    return f;
}

void CFmHelperPL::gatherPeriodLines(DailyListing &out, bool firstOfPeriod)
{
    FmPeriodStatsPL &st = m_stats;
    const auto empty = [](const std::unique_ptr<FmLineList> &list) {
        if (list)
            list->clear();
    };
    if (firstOfPeriod) {
        out.flush(st.currentCurrencyLines.get(), true, true);
        empty(st.currentCurrencyLines);
        empty(st.currencyChangeLines);
        empty(st.preChangeTotalsLines);
    } else {
        const bool hadTotals = st.preChangeTotalsLines && !st.preChangeTotalsLines->isEmpty();
        out.flush(st.preChangeTotalsLines.get(), false, false);
        if (hadTotals && st.cmosResetCount > 9)
            out.flush(st.cmosLimitLines.get(), false, false);
        empty(st.preChangeTotalsLines);
        out.flush(st.currencyChangeLines.get(), false, false);
        empty(st.currencyChangeLines);
    }
    out.flush(st.vatChangeLines.get(), true, true);
    empty(st.vatChangeLines);
    if (!st.shortReport) {
        out.flush(firstOfPeriod ? st.currentRateLines.get() : st.rateHistoryLines.get(), true, true);
        if (firstOfPeriod)
            empty(st.currentRateLines);
        empty(st.rateHistoryLines);
    }
}

CFmHelperPL::DayFigures CFmHelperPL::dayFigures(const DailyFields &f, int groups) const
{
    DayFigures day;
    for (int i = 0; i < groups; ++i) {
        const FmTaxGroupStatsPL &g = m_stats.taxGroups[size_t(i)];
        day.tax[size_t(i)] = FmPeriodStatsPL::onGrid(f.cumulativeTax[size_t(i)] - g.previousCumulativeTax);
        day.net[size_t(i)] = FmPeriodStatsPL::onGrid(f.gross[size_t(i)] - day.tax[size_t(i)]);
        if (g.rate > 0)
            FmPeriodStatsPL::addAmount(day.dayTax, day.tax[size_t(i)]);
    }
    return day;
}

void CFmHelperPL::accountDay(const DailyFields &f, const DayFigures &day, int groups)
{
    FmPeriodStatsPL &st = m_stats;
    // A report whose checksum failed goes into no sound sum: its figures
    // stand on the damaged side.
    const bool damaged = m_damagedZ;
    if (damaged)
        ++st.damagedReports;
    for (int i = 0; i < groups; ++i) {
        const double rate = st.taxGroups[size_t(i)].rate;
        FmGroupSumsPL &g = st.groupSums(i, damaged);
        if (rate >= 0)
            FmPeriodStatsPL::addAmount(g.netTurnover, day.net[size_t(i)]);
        if (rate == -2)
            FmPeriodStatsPL::addAmount(g.exemptTurnover, day.net[size_t(i)]);
        if (rate > 0)
            FmPeriodStatsPL::addAmount(g.taxAmount, day.tax[size_t(i)]);
    }
    FmSumsPL &sums = st.sums(damaged);
    if (st.hasTaxGroups()) {
        FmPeriodStatsPL::addAmount(sums.totalTax, day.dayTax);
        FmPeriodStatsPL::addAmount(sums.totalGross, f.grossTotal);
    }
    sums.cmosCounter += f.cmos;
    sums.progChanges += f.progChanges;
    sums.voidCount += f.voids;
    FmPeriodStatsPL::addAmount(sums.voidTotal, f.voidTotal);
    sums.saleReceipts += f.receipts;
}

void CFmHelperPL::listDaily(DailyListing &out, int z, const FmDateField &date, const DailyFields &f,
                            const DayFigures &day, int groups, bool firstOfPeriod)
{
    // A report accounted in a short report is shown nowhere.
    FmPeriodStatsPL &st = m_stats;
    const bool texts = out.texts();
    const auto rate = [&](int i) { return st.taxGroups[size_t(i)].rate; };
    // The report's number as its lines show it, written in place, under a
    // text or the report's date.
    const auto numberLine = [&](const auto &label, bool counted) {
        char number[20];
        if (z >= 0) {
            out.both(label, QLatin1String(number, writeZNumberText(number, z)), counted);
        } else {
            const QByteArray written = fmZNumberText(z).toLatin1();
            out.both(label, QLatin1String(written), counted);
        }
    };
    // The short report lists no daily report, but a damaged one is still named.
    if (m_damagedZ && st.shortReport && st.inRange && !st.pastEnd && st.periodLines && !out.collected) {
        char number[20];
        st.periodLines->emplaceBack(none, text(damagedMark),
                                    z >= 0 ? QString::fromLatin1(number, writeZNumberText(number, z))
                                           : fmZNumberText(z));
    }
    if (texts) {
        if (out.shown) {
            out.show(none, vatNumberLine());
            out.show(none, text(QT_TR_NOOP("RAPORT FISKALNY DOBOWY")));
        }
        if (out.collected)
            out.period->emplaceBack();
        if (!m_missingZ.isEmpty())
            out.both(text(QT_TR_NOOP("Daily reports missing from the memory")), out.kept(m_missingZ), false);
        if (m_damagedZ)
            numberLine(text(damagedMark), false);
        out.both(text(QT_TR_NOOP("Date Begin Sale")), f.firstSale, true);
        out.both(text(QT_TR_NOOP("Date End Sale")), f.lastSale, true);
        numberLine(date, true);
        out.listingCount = 5;
        if (st.hasTaxGroups()) {
            for (int i = 0; i < groups; ++i) {
                if (rate(i) >= 0) {
                    if (out.shown)
                        out.show(groupLine(GroupLine::Ptu, i), rateText(i, rate(i)));
                    ++out.listingCount;
                }
            }
            for (int i = 0; i < groups; ++i) {
                if (rate(i) == -2) {
                    if (out.shown)
                        out.show(groupLine(GroupLine::Exempt, i), QStringLiteral("SP.ZW."));
                    ++out.listingCount;
                }
            }
            for (int i = 0; i < groups; ++i) {
                if (rate(i) >= 0) {
                    out.bothAmount(groupLine(GroupLine::Turnover, i), day.net[size_t(i)], true);
                    ++out.listingCount;
                }
            }
            for (int i = 0; i < groups; ++i) {
                if (rate(i) == -2) {
                    out.bothAmount(groupLine(GroupLine::TurnoverFree, i), day.net[size_t(i)], true);
                    ++out.listingCount;
                }
            }
            for (int i = 0; i < groups; ++i) {
                if (rate(i) > 0) {
                    out.bothAmount(groupLine(GroupLine::Ptu, i), day.tax[size_t(i)], true);
                    ++out.listingCount;
                }
            }
            out.bothAmount(text(QT_TR_NOOP("Total Tax Groups (PTU)")), day.dayTax, true);
            out.bothAmount(text(QT_TR_NOOP("Total Turnover Tax Groups (NAL)")), f.grossTotal, true);
            out.listingCount += 2;
        }
        out.both(text(QT_TR_NOOP("CMOS Counter")), f.cmosText, true);
        ++out.listingCount;
    }
    if (st.cmosErrorLines)
        out.moveParked(*st.cmosErrorLines, false);
    if (texts) {
        out.both(text(QT_TR_NOOP("Prog Changes")), f.progText, true);
        out.both(text(QT_TR_NOOP("Void Count")), f.voidsText, true);
        out.both(text(QT_TR_NOOP("Void Total")), f.voidTotalText, true);
        out.both(text(QT_TR_NOOP("Sale Receipts")), f.receiptsText, true);
        out.listingCount += 4;
    }
    if (st.inRange && out.period && st.cardCloseLines)
        out.moveParked(*st.cardCloseLines, true);

    if (texts) {
        out.showCount(QStringLiteral("IL.POZYCJI"), out.listingCount);
        if (out.collected) {
            if (firstOfPeriod)
                out.periodCount += (st.reportMode == 3 ? 6 : 5) + (st.memoryClosed ? 1 : 0);
            char digits[20];
            out.period->emplaceBack(QString(), QStringLiteral("IL.POZYCJI"),
                                    QLatin1String(digits, writeDecimal(digits, quint64(out.periodCount))));
        }
        out.both(text(QT_TR_NOOP("Currency Name")), state().currencyName(), false);
        out.both(none, cumulativelyLine(), false);
    }
    // The cumulative tax carries over, to the next report's daily tax; a
    // damaged report's is no evidence for a sound day's, which is taken
    // from the last sound report.
    for (int i = 0; i < groups; ++i) {
        FmTaxGroupStatsPL &g = st.taxGroups[size_t(i)];
        if (!(g.rate >= 0 || g.rate == -1))
            continue;
        if (!m_damagedZ)
            g.previousCumulativeTax = f.cumulativeTax[size_t(i)];
        if (texts && f.cumulativeTax[size_t(i)] != 0)
            out.both(groupLine(GroupLine::TotalTax, i), f.cumulativeText[size_t(i)], false);
    }
    if (texts) {
        out.both(text(QT_TR_NOOP("Total Tax Groups (PTU)")), f.totalTaxText, false);
        out.both(text(QT_TR_NOOP("Total Turnover Tax Groups (NAL)")), f.totalGrossText, false);
    }
}

const FmText &CFmHelperPL::groupLine(GroupLine kind, int group) const
{
    const FmText *&label = m_groupLines[size_t(kind)][size_t(group)];
    if (!label) {
        switch (kind) {
        case GroupLine::Ptu: label = &groupText(ptuPrefix, group, false); break;
        case GroupLine::Exempt: label = &groupText(exemptPrefix, group, false); break;
        case GroupLine::Turnover: label = &groupText(QT_TR_NOOP("Turnover Tax Group1"), group); break;
        case GroupLine::TurnoverFree: label = &groupText(QT_TR_NOOP("Turnover Tax Group Free"), group); break;
        case GroupLine::TotalTax: label = &groupText(QT_TR_NOOP("Total Tax Group"), group, true, true); break;
        case GroupLine::Kinds: Q_UNREACHABLE(); // the count of kinds, never asked for
        }
    }
    return *label;
}

void CFmHelperPL::closeReport(bool outside)
{
    // What a report outside the period does not take is not the next one's either.
    if (!outside)
        return;
    for (const std::unique_ptr<FmLineList> *list :
         {&m_stats.preChangeTotalsLines, &m_stats.cmosErrorLines, &m_stats.rateHistoryLines, &m_stats.cardCloseLines,
          &m_stats.currencyChangeLines})
        if (*list)
            (*list)->clear();
}
