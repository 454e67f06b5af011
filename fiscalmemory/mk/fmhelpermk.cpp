// The North Macedonian records: the device's identification, tax numbers,
// the daily Z report, and the records named with their counter.
#include "fiscalmemory/mk/fmhelpermk.h"

#include "fiscalmemory/fmfieldreader.h"
#include "fiscalmemory/fmhex.h"

#include <limits>

namespace {
// The families of the texts this parser composes (madeText).
enum MadeFamily { QuotedTitles, TaxRateLabels };
// The record type is the index, so the order is fixed: type 6 is "Decimal Point Change", the gap
// covers 7 to 15, and 16 is the change of the tax number. Types 0 and 7 to 15 have no title and
// must not reach quotedTitle(), which indexes without a check.
const char *const mkTitles[] = {
    nullptr,
    QT_TRANSLATE_NOOP("CFmHelperMK", "Initial Record"),
    QT_TRANSLATE_NOOP("CFmHelperMK", "Tax Identification Number"),
    QT_TRANSLATE_NOOP("CFmHelperMK", "Daily 'Z' report"),
    QT_TRANSLATE_NOOP("CFmHelperMK", "CMOS Error"),
    QT_TRANSLATE_NOOP("CFmHelperMK", "Tax Rates Change"),
    QT_TRANSLATE_NOOP("CFmHelperMK", "Decimal Point Change"),
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    QT_TRANSLATE_NOOP("CFmHelperMK", "Change Tax Identification Number"),
    QT_TRANSLATE_NOOP("CFmHelperMK", "SD card CID ID Change"),
    QT_TRANSLATE_NOOP("CFmHelperMK", "Terminal Data ID"),
    QT_TRANSLATE_NOOP("CFmHelperMK", "End of Using FM"),
};

// The amounts of the Z report in record order: a group's letter follows
// each of the first sixteen.
struct Amount
{
    const char *first;
    const char *second; // after "Turnover" or "Refund": "Macedonian products"
};
// Each entry covers four consecutive amounts, one per letter, so reordering the entries would
// relabel the stored amounts.
const Amount amounts[] = {
    {QT_TRANSLATE_NOOP("QObject", "Total Turnover"), nullptr},
    {QT_TRANSLATE_NOOP("QObject", "Turnover"), QT_TRANSLATE_NOOP("QObject", "Macedonian products")},
    {QT_TRANSLATE_NOOP("QObject", "Total Refund Turnover"), nullptr},
    {QT_TRANSLATE_NOOP("QObject", "Refund"), QT_TRANSLATE_NOOP("QObject", "Macedonian products")},
};
const char *const letters[] = {
    QT_TRANSLATE_NOOP("QObject", "A"),
    QT_TRANSLATE_NOOP("QObject", "B"),
    QT_TRANSLATE_NOOP("QObject", "C"),
    QT_TRANSLATE_NOOP("QObject", "D"),
};
// Labels of amounts 16 and 17, which carry no group letter.
const char *const mineralOils[] = {
    QT_TRANSLATE_NOOP("QObject", "Total Turnover of mineral oils"),
    QT_TRANSLATE_NOOP("QObject", "Total Amount of mineral oils"),
};
}

CFmHelperMK::CFmHelperMK(const FmDeviceFacts &device, QObject *parent) : CFmHelper(macedonianSpec(), device, parent) {}

const FmCountrySpec &CFmHelperMK::macedonianSpec()
{
    // Built once, on first use, and kept for the rest of the program, so handing out a reference
    // is sound. The shared country rules are the start; their decoders are emptied before the
    // binds, because emptying them later would drop the bindings made here.
    static const FmCountrySpec rules = [] {
        FmCountrySpec s = fmCountrySpec(Country::Macedonia);
        s.decoders = {};
        s.bind({1}, &CFmHelperMK::decodeInitial);
        s.bind({2, 16}, &CFmHelperMK::decodeTaxNumber);
        s.bind({3}, &CFmHelperMK::decodeZReport);
        s.bind({4, 5, 6, 17, 18}, &CFmHelperMK::decodeCounted);
        s.bind({19}, &CFmHelperMK::decodeEndOfUse);
        s.bindUnknown(&CFmHelperMK::decodeUnknown);
        return s;
    }();
    return rules;
}

const FmText &CFmHelperMK::quotedTitle(int type) const
{
    return madeText(QuotedTitles, type, [this, type] {
        return QLatin1Char('\'') + text(FmSource::of(mkTitles[type])) + QLatin1Char('\'');
    });
}

// The result refers to m_name, so it holds only until the next record name is written there. A
// counter that is present but not readable is shown by its text; one that is absent leaves the
// title and a trailing space.
const QString &CFmHelperMK::countedName(int type, const FmNumberField &counter)
{
    // The cast to int loses nothing: the counters passed here are one or two bytes wide, 65535 at
    // most.
    if (counter.readable)
        return FmFieldReader::numberedName(m_name, quotedTitle(type), int(counter.value));
    // Its bytes reversed, or nothing when the payload does not hold it.
    m_name = quotedTitle(type) + QLatin1Char(' ') + (counter.present ? counter.text : QString());
    return m_name;
}

void CFmHelperMK::head(FmFieldReader &reader, FmLineText name, QDateTime *out)
{
    reader.dateHead(name, text(QT_TR_NOOP("Date")), &m_date, out);
}

// Shows only the type number and leaves the payload unread.
void CFmHelperMK::decodeUnknown(const FmRecordContext &record)
{
    record.addLine(text(QT_TR_NOOP("unrecognized record type")), QString::number(record.type), QString());
}

void CFmHelperMK::decodeInitial(const FmRecordContext &record)
{
    FmFieldReader r(*this, record);
    // Seeded with the date already in the state, handed to head() to be filled, then written back.
    QDateTime installed = record.state.initialRecordDate();
    head(r, quotedTitle(1), &installed);
    record.state.setInitialRecordDate(installed);
    if (r.text(11, true, &m_field)) {
        r.line(text(QT_TR_NOOP("FD Number")), m_field);
        // The number is listed even when the checksum failed, but only a record with a good
        // checksum may set it in the state.
        if (record.checksumOk)
            record.state.setFdNumber(m_field);
    }
    if (r.text(11, true, &m_field)) {
        r.line(text(QT_TR_NOOP("FM Number")), m_field);
        if (record.checksumOk)
            record.state.setFmNumber(m_field);
    }
    record.state.initialRecordEnded();
}

void CFmHelperMK::decodeTaxNumber(const FmRecordContext &record)
{
    const bool change = record.type == 16;
    // The counter lies behind the date but belongs in the name, which the head line needs first.
    // So this reader starts past the date for the counter and the later fields, while a second one
    // reads the date from the start.
    FmFieldReader r(*this, record, record.dateWidth);
    FmNumberField counter;
    if (change)
        r.number(1, &counter);
    FmFieldReader dated(*this, record);
    const QString &name = change ? countedName(16, counter) : quotedTitle(2);
    // Without a date the record still gets its head line, with the name alone.
    if (dated.date(&m_field)) {
        if (!change)
            record.state.setTinDateText(m_field);
        r.head(name, text(QT_TR_NOOP("Date")), m_field);
    } else {
        r.head(name, QString(), QString());
    }
    // The first record has a byte before the ID code; the change has its counter there.
    if (!change && !r.skip(1))
        return;
    if (r.text(13, true, &m_field)) {
        if (record.checksumOk)
            record.state.setVatNumber(m_field);
        // An empty code is left out of a first record but shown in a change, where it is the new
        // value; the VAT line below follows the same rule.
        if (change || !m_field.isEmpty())
            r.line(text(QT_TR_NOOP("ID Code")), m_field);
    }
    if (r.text(15, false, &m_field) && (change || !m_field.isEmpty()))
        r.line(text(QT_TR_NOOP("VAT")), m_field);
}

void CFmHelperMK::decodeCounted(const FmRecordContext &record)
{
    const int type = record.type;
    FmFieldReader r(*this, record, record.dateWidth);
    FmNumberField counter;
    // Type 4 stores its counter in two bytes, the other types in one. Reading it here also leaves
    // r at the first field behind the counter, where the switch goes on.
    r.number(type == 4 ? 2 : 1, &counter);
    {
        FmFieldReader dated(*this, record);
        head(dated, countedName(type, counter));
    }
    switch (type) {
    case 5:
        // With no tax rates known yet, the record shows only its head.
        if (record.state.taxRates().empty())
            return;
        // Bounded by both the record's group count and the rates held in the state: with 4 groups
        // and 3 rates, only groups 0 to 2 are read.
        for (int g = 0; g < record.taxGroups && g < int(record.state.taxRates().size()); ++g)
            if (r.groupRate(g, &m_field))
                r.line(madeText(TaxRateLabels, g,
                                [this, g] { return text(QT_TR_NOOP("Tax Rate")) + QLatin1Char(' ') + groupLabel(g); }),
                       m_field);
        break;
    case 6:
        if (r.number(1, &m_field))
            r.line(text(QT_TR_NOOP("Decimal Point")),
                   m_field == QLatin1String("15") ? text(QT_TR_NOOP("Fixed position")) : std::as_const(m_field));
        break;
    case 17:
        r.line(literal("CID"), r.cardId());
        r.skip(16);
        if (r.number(2, &m_field))
            r.line(text(QT_TR_NOOP("Z-Report Counter")), m_field);
        if (r.number(4, &m_field))
            r.line(text(QT_TR_NOOP("Fiscal Receipt Total Counter")), m_field);
        if (r.number(4, &m_field))
            r.line(text(QT_TR_NOOP("Refund Receipt Total Counter")), m_field);
        break;
    case 18: {
        QString ccId, iccId, imsi, msisdn;
        // The second text of each pair is tried only when the first was read; otherwise it stays
        // empty and gets no line.
        if (r.text(20, false, &ccId))
            r.text(20, false, &iccId);
        if (r.text(15, false, &imsi))
            r.text(15, false, &msisdn);
        // The order of display, which differs from the order of storage: CC ID, ICC ID, IMSI,
        // MSISDN.
        const std::pair<QString, const QString *> texts[] = {{literal("SIM ICC ID"), &iccId},
                                                             {literal("MSISDN"), &msisdn},
                                                             {literal("CC ID"), &ccId},
                                                             {literal("IMSI"), &imsi}};
        for (const auto &t : texts)
            if (!t.second->isEmpty())
                r.line(t.first, *t.second);
        break;
    }
    // Type 4 ends up here: it has nothing beyond its head.
    default: break;
    }
}

void CFmHelperMK::decodeEndOfUse(const FmRecordContext &record)
{
    FmFieldReader r(*this, record);
    head(r, quotedTitle(19));
}

const FmText &CFmHelperMK::makeAmountLabel(int index)
{
    // A reference to the cache slot, so the assignments below fill it and amountLabel() finds the
    // label next time.
    const FmText *&label = m_amountLabels[size_t(index)];
    if (index >= 16)
        return *(label = &generalText(FmSource::of(mineralOils[index - 16])));
    // Index 6, for example, gives entry 6 / 4 = 1 and letter 6 % 4 = 2: "Turnover Macedonian
    // products C".
    const Amount &a = amounts[index / 4];
    QString made = generalText(FmSource::of(a.first));
    if (a.second)
        made += QLatin1Char(' ') + generalText(FmSource::of(a.second));
    made += QLatin1Char(' ') + generalText(FmSource::of(letters[index % 4]));
    return *(label = &registerText(std::move(made)));
}

void CFmHelperMK::decodeZReport(const FmRecordContext &record)
{
    // Starts behind the date, at the report number. The report is counted before the head is
    // written, since the head takes its number from the state's lastZNumber().
    FmFieldReader r(*this, record, record.dateWidth);
    // A report that holds its number counts, whatever the number.
    if (r.skip(2))
        record.state.countReport();
    // The date lies before the number r has passed.
    FmFieldReader(*this, record)
        .reportHead(m_name, quotedTitle(3), 1, text(QT_TR_NOOP("Date")), record.state.lastZNumber(), &m_date);
    r.skip(1);

    // Eighteen amounts; the last, the mineral oils' quantity, has three decimals.
    std::array<SignedAmount5, amountCount> amounts{};
    // The first seventeen amounts use the decimals currently set in the state. The local array
    // hides the label table of the same name, and its index is also the label's index.
    readSignedAmounts(r, amountCount - 1, record.state.decimals(), amounts.data());
    readSignedAmounts(r, 1, 3, &amounts[amountCount - 1]);
    // Amounts that were not read and amounts of zero get no line.
    for (int i = 0; i < amountCount; ++i)
        if (amounts[size_t(i)].ok && amounts[size_t(i)].magnitude != 0)
            r.line(amountLabel(i), amounts[size_t(i)]);

    // The record holds the counters of the report and the totals interleaved, so all six are read
    // in stored order before they are paired for display.
    FmNumberField fiscal, refund, fiscalTotal, refundTotal, cmos, cmosTotal;
    r.number(2, &fiscal);
    r.number(2, &refund);
    r.number(4, &fiscalTotal);
    r.number(4, &refundTotal);
    r.number(1, &cmos);
    r.number(2, &cmosTotal);
    // "in report / total", either side empty when the record does not hold it.
    const auto pair = [&](FmSource label, const FmNumberField &inReport, const FmNumberField &total) {
        if (!inReport.present && !total.present)
            return;
        // With 12 in the report and 340 in total the line reads "12 / 340"; without the total it
        // ends after the slash.
        r.line(text(label), m_join.clear().append(inReport).append(QLatin1String(" / ")).append(total));
    };
    pair(QT_TR_NOOP("Fiscal Receipt Counter in report / Total Counter"), fiscal, fiscalTotal);
    pair(QT_TR_NOOP("Refund Receipt Counter in report / Total Counter"), refund, refundTotal);
    pair(QT_TR_NOOP("CMOS Counter in report / Total Counter"), cmos, cmosTotal);

    // The total of hundredths as hexToAmount reads it: a signed number,
    // its bytes reversed beyond the largest.
    const int totalAt = r.position();
    FmNumberField turnover;
    if (r.number(8, &turnover)) {
        const FmText &label = text(QT_TR_NOOP("Total Turnover"));
        // Above 9223372036854775807 the value no longer fits a signed number. r has already passed
        // the field, so a second reader goes back to totalAt and takes the same eight bytes as
        // hex.
        if (turnover.readable && turnover.value > quint64(std::numeric_limits<qint64>::max())) {
            FmFieldReader(*this, record, totalAt).hex(8, &m_field);
            FmFieldReader::hexToAmount(m_field);
            r.line(label, m_field);
        } else {
            // The value counts hundredths: 12345 is shown as 123.45.
            r.line(label, turnover, 2);
        }
    }
    // Unlike the amounts above, these totals are listed even when they are zero; only one that
    // could not be read is left out.
    std::array<SignedAmount5, 4> totals{};
    readSignedAmounts(r, 4, record.state.decimals(), totals.data());
    for (int i = 0; i < 4; ++i)
        if (totals[size_t(i)].ok)
            r.line(totalLabel(i), totals[size_t(i)]);
}

// Fills a slot on first use, like makeAmountLabel(). The index must be 0 to 3, in the order in
// which the record stores the totals.
const FmText &CFmHelperMK::totalLabel(int index)
{
    const FmText *&label = m_totalLabels[size_t(index)];
    if (!label) {
        const QString rounded = literal(" (") + text(QT_TR_NOOP("rounded")) + QLatin1Char(')');
        switch (index) {
        case 0: label = &text(QT_TR_NOOP("Total Turnover in cash payment")); break;
        case 1: label = &text(QT_TR_NOOP("Total Turnover other payments")); break;
        // The last two labels are composed here, so they are registered to give the slot a text
        // that lasts; the first two point straight at the translated text.
        case 2: label = &registerText(text(QT_TR_NOOP("Total Turnover")) + rounded); break;
        default: label = &registerText(text(QT_TR_NOOP("Refund Total Turnover")) + rounded); break;
        }
    }
    return *label;
}
