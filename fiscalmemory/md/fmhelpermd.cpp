// The Moldovan records: identification, the daily Z report with the VAT of
// its groups and the annual turnover, and the change records.
#include "fiscalmemory/md/fmhelpermd.h"

#include "fiscalmemory/fmfieldreader.h"
#include "fiscalmemory/fmhex.h"

namespace {
// The families of the texts this parser composes (madeText).
enum MadeFamily { TaxRateLabels };
const char *const paymentNames[] = {"NUMERAR", "CARD", "VAUCHER", "CEK", "TICHET", "TME", "ABONAMENT", "ALT TIP"};
// This count also sizes m_payments and m_paymentLabels and bounds paymentName, so a name added
// here without raising namedPayments must not compile.
static_assert(sizeof(paymentNames) / sizeof(paymentNames[0]) == CFmHelperMD::namedPayments);
constexpr int groups = CFmHelperMD::zGroups;

}

CFmHelperMD::CFmHelperMD(const FmDeviceFacts &device, QObject *parent) : CFmHelper(moldovanSpec(), device, parent)
{
    // The daily report's labels, made once.
    for (int g = 0; g < groups; ++g) {
        // Letters count from 64, so group 0 is '@', group 1 is 'A' and group 10 is 'J'.
        // makeRateTitle uses the same offset, which keeps a group's three lines in the report
        // under one letter.
        const QChar letter(char16_t(64 + g));
        m_totalLabels[size_t(g)] = registerText(literal("Total ") + letter);
        m_netLabels[size_t(g)] = registerText(literal("Total net ") + letter);
    }
    for (int i = 0; i < namedPayments; ++i)
        m_paymentLabels[size_t(i)] = registerText(paymentName(i) + literal(" TOTAL"));
}

const FmCountrySpec &CFmHelperMD::moldovanSpec()
{
    // Built on the first call and then shared by every parser of this class. The function is
    // static because the constructor passes its result to the base before any member here exists.
    static const FmCountrySpec rules = [] {
        FmCountrySpec s = fmCountrySpec(Country::Moldova);
        // Drops the decoders that came with the copied rules, leaving only the bindings below.
        s.decoders = {};
        s.bind({1}, &CFmHelperMD::decodeInitial);
        s.bind({2}, &CFmHelperMD::decodeTaxNumber);
        s.bind({3}, &CFmHelperMD::decodeZReport);
        s.bind({4}, &CFmHelperMD::decodeRamCleared);
        s.bind({5}, &CFmHelperMD::decodeTaxRates);
        s.bind({6}, &CFmHelperMD::decodeDecimalPoint);
        s.bind({7}, &CFmHelperMD::decodeHeaderLine);
        s.bind({16}, &CFmHelperMD::decodeRegistration);
        s.bind({17}, &CFmHelperMD::decodeSdCard);
        s.bindUnknown(&CFmHelperMD::decodeUnknown);
        return s;
    }();
    return rules;
}

QString CFmHelperMD::paymentName(int index)
{
    // An index outside the table gives a null string instead of reading past the array.
    return index >= 0 && index < namedPayments ? QString::fromLatin1(paymentNames[index]) : QString();
}

// Joins the translated word and the title as it stands: "PIN" gives "record 'PIN'" where the word
// is not translated. The title itself does not pass through text(), so it stays in the device's
// language.
const FmText &CFmHelperMD::nameOf(FmSource title) const
{
    return madeText(title, 0, [this, title] {
        return text(QT_TR_NOOP("record")) + literal(" '") + QLatin1String(title.text(), qsizetype(title.size()))
            + QLatin1Char('\'');
    });
}

bool CFmHelperMD::head(FmFieldReader &reader, FmLineText name, QDateTime *out)
{
    // The date is left in m_date, where decodeTaxNumber picks it up after this call.
    return reader.dateHead(name, text(QT_TR_NOOP("Date")), &m_date, out);
}

void CFmHelperMD::decodeUnknown(const FmRecordContext &record)
{
    record.addLine(text(QT_TR_NOOP("unrecognized record type")), QString::number(record.type), QString());
}

void CFmHelperMD::decodeInitial(const FmRecordContext &record)
{
    FmFieldReader r(*this, record);
    // Starts from the date already known, so a head that sets none writes the same date back.
    QDateTime installed = record.state.initialRecordDate();
    const bool dated = head(r, text(QT_TR_NOOP("Initial Record")), &installed);
    record.state.setInitialRecordDate(installed);
    if (dated && r.text(12, false, &m_field)) {
        r.line(text(QT_TR_NOOP("SN.")), m_field);
        // The number is shown even from a damaged record, but only a record with a good checksum
        // may set it in the walk's state.
        if (record.checksumOk)
            record.state.setFdNumber(m_field);
    }
    // Reached on both paths, so a record without a date still ends the initial record.
    record.state.initialRecordEnded();
}

void CFmHelperMD::decodeTaxNumber(const FmRecordContext &record)
{
    FmFieldReader r(*this, record);
    if (!head(r, nameOf("PIN")))
        return;
    // Has to follow head(), which fills m_date from this record.
    record.state.setTinDateText(m_date.toString());
    // Fields in their places only: the first one cut ends the record.
    if (!r.number(1, &m_field))
        return;
    r.line(text(QT_TR_NOOP("Counter")), m_field);
    if (!r.text(17, false, &m_field))
        return;
    r.line(literal("IDNO"), m_field);
    if (!r.text(15, false, &m_field))
        return;
    r.line(literal("INR.N"), m_field);
    if (r.text(20, false, &m_field))
        r.line(literal("Key"), m_field);
}

void CFmHelperMD::decodeRamCleared(const FmRecordContext &record)
{
    FmFieldReader r(*this, record);
    if (head(r, nameOf("RAM STER")))
        r.numberLine(text(QT_TR_NOOP("Counter")), 2);
}

void CFmHelperMD::decodeTaxRates(const FmRecordContext &record)
{
    FmFieldReader r(*this, record);
    if (!head(r, nameOf("Schimbat Cote TVA")))
        return;
    if (r.number(1, &m_field))
        r.line(text(QT_TR_NOOP("Counter")), m_field);
    for (int g = 0; g < groups; ++g) {
        double rate = -1;
        // The first rate that cannot be read ends the list; the groups after it keep the rates
        // they had.
        if (!r.rate(&m_field, &rate))
            break;
        // The table may hold fewer groups than the record, or none; such a rate is still shown but
        // not stored.
        if (g < int(record.state.taxRates().size()))
            record.state.setTaxRate(g, rate);
        r.line(madeText(TaxRateLabels, g, [this, g] { return literal("TVA*") + groupLabel(g); }), m_field);
    }
}

void CFmHelperMD::decodeDecimalPoint(const FmRecordContext &record)
{
    FmFieldReader r(*this, record);
    if (!head(r, nameOf("Schimb Punct Zecimal")))
        return;
    if (r.number(1, &m_field))
        r.line(text(QT_TR_NOOP("Counter")), m_field);
    // The amounts keep the parser's decimal places: the record only tells of the change.
    if (r.number(1, &m_field))
        r.line(text(QT_TR_NOOP("Decimal Point")),
               m_field == QLatin1String("15") ? text(QT_TR_NOOP("Fixed position")) : std::as_const(m_field));
}

void CFmHelperMD::decodeHeaderLine(const FmRecordContext &record)
{
    FmFieldReader r(*this, record);
    if (!head(r, nameOf("Schimb Numele Firmei")))
        return;
    qint64 row = -1;
    // Rows are stored from 0 and shown from 1: a stored 2 reads "3". A row left at -1 shows as 1.
    if (r.number(1, &m_field, &row))
        r.line(text(QT_TR_NOOP("Cliche Row Number")), QString::number(qMax<qint64>(0, row) + 1));
    // The text fills the rest of the record, whatever printer line the
    // catalogue gives the model: a wider one would lose the whole text.
    const int textBytes = r.payloadBytes() - r.position() / 2;
    // The reader's position counts hex characters, two to a byte, hence the halving above. With
    // nothing left after the row there is no text line.
    if (textBytes > 0 && r.text(textBytes, false, &m_field))
        r.line(text(QT_TR_NOOP("Text")), m_field);
}

void CFmHelperMD::decodeRegistration(const FmRecordContext &record)
{
    FmFieldReader r(*this, record);
    // Here the date decides whether there is a line at all: without it not even the record's name
    // is shown.
    if (r.date(&m_field))
        r.head(nameOf("Modificati starea de inregistrare a dispozitivului"), text(QT_TR_NOOP("Date")), m_field);
}

void CFmHelperMD::decodeSdCard(const FmRecordContext &record)
{
    FmFieldReader r(*this, record);
    if (!head(r, nameOf("SD card CID UID Change")))
        return;
    if (!r.number(1, &m_field))
        return;
    r.line(text(QT_TR_NOOP("Counter")), m_field);
    if (!r.hex(16, &m_field))
        return;
    r.line(literal("UID"), m_field);
    if (r.text(16, false, &m_field))
        r.line(text(QT_TR_NOOP("Parola SD")), FmFieldReader::masked(m_field));
}

// Works with two readers: r takes the date and number at the start and the group turnovers at a
// fixed offset, while counts starts behind the groups for the receipts and payments. This lets the
// receipts and payments be listed first although they are stored last.
void CFmHelperMD::decodeZReport(const FmRecordContext &record)
{
    // dateWidth is in hex characters, so 8 becomes 4 bytes.
    const int d = record.dateWidth / 2;         // bytes
    const int len = int(record.payload.size()); // hex characters
    FmFieldReader r(*this, record);
    // Whatever number a report stores, one that holds it counts.
    if (r.fits(d + 2))
        record.state.countReport();
    // The number has four digits at least.
    // The year's totals are sound totals: a damaged report neither starts
    // them again nor adds to them.
    const bool sound = record.checksumOk && record.state.checksumOk();
    // The order of the conditions matters: isLaterYear gets the stored last report date by
    // pointer, and a report that is damaged or has no date never reaches it.
    if (r.reportHead(m_name, literal("ZILNIC RAPORT Z"), 4, text(QT_TR_NOOP("Date")), record.state.lastZNumber(),
                     &m_date)
        && sound && isLaterYear(&record.state.lastReportDate())) {
        m_annualTurnover = 0;
        m_annualVat = 0;
    }
    if (!record.lines)
        return;

    // Byte offset of the first group turnover. With a four-byte date it is 7 when the payload has
    // at least 14 hex characters, otherwise 6.
    const int block = 2 * d + 6 <= len ? d + 3 : d + 2;
    const auto add = [&](FmLineText label, const QString &value) { record.addLine(QString(), label, value); };
    const FmText &separator = literal("     -  -  -  -");
    // Each group takes five bytes, so with block at 7 the receipts start at byte 7 + 55 = 62, hex
    // character 124.
    FmFieldReader counts(*this, record, 2 * (block + 5 * groups));
    if (counts.numberLine(literal("Cant.Bonurilor"), 4))
        add(separator, QString());
    // Capped by the size of m_payments; the qMax below turns a negative model limit into no
    // payments.
    const int payments = qMin(device().model.limits.paymscnt, namedPayments);
    bool paid = false;
    const int read = readSignedAmounts(counts, qMax(0, payments), record.state.decimals(), m_payments.data());
    // Goes only as far as the amounts just read, since m_payments still holds those of earlier
    // reports.
    for (int i = 0; i < read; ++i) {
        const SignedAmount5 &amount = m_payments[size_t(i)];
        // A zero payment, or one whose sign byte does not read, shows no line.
        if (!amount.ok || amount.magnitude == 0)
            continue;
        counts.line(m_paymentLabels[size_t(i)], amount);
        paid = true;
    }
    if (paid)
        add(separator, QString());

    // A group cut by the end of the payload counts with the bytes there are.
    FmSum dayGross, dayVat;
    if (!record.state.taxRates().empty())
        r.hundredthsAt(2 * block, groups, m_groupFields.data(), m_groupValues.data());
    // The empty table is tested again because nothing was read above in that case, and the fields
    // may be left from an earlier report.
    for (int g = 0; g < groups && !record.state.taxRates().empty(); ++g) {
        const FmNumberField &field = m_groupFields[size_t(g)];
        const double value = m_groupValues[size_t(g)];
        if (!field.present || (!field.readable && field.text.isEmpty()) || value <= 0)
            continue;
        // Whole hundredths when the field reads; otherwise the value worked out from the bytes
        // present.
        const FmSum gross = field.readable ? FmSum::ofHundredths(qint64(field.value)) : FmSum::of(value);
        const double rate = rateOf(g);
        // The VAT is contained in the gross. For 120.00 at 20%: 120 * 20 / 120 * 100 = 2000
        // hundredths, so VAT is 20.00 and net 100.00. rateOf never goes below 0, so the divisor is
        // at least 100, and an unused rate gives no VAT.
        const FmSum vat = FmSum::ofHundredths(roundAmount(gross.value * rate / (rate + 100) * 100));
        r.sumLine(m_totalLabels[size_t(g)], gross);
        r.sumLine(rateTitle(g, rate), vat);
        // Net is the difference, not a second rounding, so VAT and net add up to the gross shown.
        r.sumLine(m_netLabels[size_t(g)], gross - vat);
        dayGross += gross;
        // Adds the rounded VAT, so the day's total matches the group lines above it.
        dayVat += vat;
        if (sound) {
            m_annualTurnover += gross.value;
            m_annualVat += vat.value;
        }
    }
    add(literal("     TOTAL:"), QString());
    r.sumLine(literal("SUMA TOTALA"), dayGross);
    r.sumLine(literal("TOTAL NET"), dayGross - dayVat);
    r.sumLine(literal("TOTAL TVA"), dayVat);
    add(literal("     *  *  *  *  *"), QString());
    // Printed after the groups were added, so the year's figures include this report when it is
    // sound.
    r.sumLine(literal("RULAJ ANUAL"), m_annualTurnover);
    r.sumLine(literal("ANUAL NET"), m_annualTurnover - m_annualVat);
    r.sumLine(literal("ANUAL TVA"), m_annualVat);
}

// Called by rateTitle when the group has no title yet or its rate has changed. Group 1 at 20 gives
// "TVA A=" and the rate with two decimals. The address of the registered text is kept, not a copy.
void CFmHelperMD::makeRateTitle(int group, double rate)
{
    m_rateTitles[size_t(group)] =
        &registerText(literal("TVA %1=%2%").arg(QChar(char16_t(64 + group))).arg(twoDecimals(rate)));
    // Must be stored with the title: rateTitle compares against it to decide whether the title
    // still holds.
    m_titleRates[size_t(group)] = rate;
}
