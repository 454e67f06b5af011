// The Romanian records: registration, PIN, RAM clearing, tax rates, decimal
// point, header lines, report digests, SD card and SIM changes, and the
// daily Z report with its VAT and running totals.
#include "fiscalmemory/ro/fmhelperro.h"

#include "fiscalmemory/fmfieldreader.h"
#include "fiscalmemory/fmhex.h"

#include <algorithm>

namespace {
// The families of the texts this parser composes (madeText).
enum MadeFamily { TaxRateLabels, SdCardName };
// The position in this table is the position of the payment's amount in the Z report, since
// decodeZReport pairs amount j with the label made from name j. The empty second entry holds index
// 1 open; dropping it would shift the names after it.
const char *const paymentNames[] = {
    "CARD",
    "",
    "NUMERAR",
    "TICHETE MASA",
    "BONURI / TICHETE VALORICE",
    "VOUCHER",
    "CREDIT",
    "METODE MODERNE DE PLATA",
    "ALTE METODE",
};
// Taken from the table, so a name added at its end also moves the bound that paymentName tests.
constexpr int namedPayments = int(sizeof(paymentNames) / sizeof(paymentNames[0]));
// Indexed by tax group: the space stands at 0, the group without VAT, and A to D at 1 to 4. An
// index past 4 would run off the letters.
const char groupLetters[] = " ABCD";

// The labels of the two variants of the device's report: TVA (model type
// 0) and CIF (the other models).
struct Variant
{
    bool tva;
    // Group 0 has one label for both variants. Group 2 gives "TOTAL BRUT*B" with tva set and
    // "TOTAL VANZ*B" without.
    QString turnover(int group) const
    {
        if (group == 0)
            return QStringLiteral("FARA TVA");
        return (tva ? QStringLiteral("TOTAL BRUT*") : QStringLiteral("TOTAL VANZ*")) + QLatin1Char(groupLetters[group]);
    }
    // The labels as written, for the parser to register.
    FmSource benSum() const { return tva ? FmSource("SUMA TOTALA TVA BEN") : FmSource("SUMA TOTALA CIF BEN"); }
    FmSource benVat() const { return tva ? FmSource("TOTAL TVA BEN") : FmSource("TOTAL TVA CIF BEN"); }
    FmSource secondCounter() const { return tva ? FmSource("NR.BON TVA BEN") : FmSource("NR.BON CIF BEN"); }
    FmSource benTotal() const { return tva ? FmSource("MF TOTAL TVA BEN") : FmSource("MF TOTAL CIF BEN"); }
    FmSource benVatTotal() const { return tva ? FmSource("MF TOTAL TVA TVA BEN") : FmSource("MF TOTAL TVA CIF BEN"); }
};

}

CFmHelperRO::CFmHelperRO(const FmDeviceFacts &device, QObject *parent) : CFmHelper(romanianSpec(), device, parent)
{
    const int n = taxGroupCount(device.country);
    if (n > 0) {
        // The four vectors must keep one length: decodeZReport takes its bound from the gross
        // totals and indexes the other three with it. Without groups they stay empty, and
        // decodeZReport then reads no group amounts.
        m_fmVatTotals.assign(size_t(n), 0.0);
        m_fmGrossTotals.assign(size_t(n), 0.0);
        m_fmBenVatTotals.assign(size_t(n), 0.0);
        m_fmBenGrossTotals.assign(size_t(n), 0.0);
    }
    // The daily report's labels, made once.
    const Variant variant{device.model.has(Capability::FmSumsAsTva)};
    for (int i = 0; i < groupCount; ++i) {
        m_turnoverLabels[size_t(i)] = registerText(variant.turnover(i));
        m_vatLabels[size_t(i)] = registerText(literal("TOTAL TVA*") + QLatin1Char(groupLetters[i]));
    }
    // decodeZReport counts its payments by this same limit, so a label exists for each index it
    // uses.
    for (int j = 0; j < device.model.limits.paymscnt; ++j)
        m_paymentLabels.push_back(registerText(paymentName(j) + literal(" TOTAL")));
}

const FmCountrySpec &CFmHelperRO::romanianSpec()
{
    // Built on the first call and then shared by all parsers of this class, so nothing in it may
    // depend on one device.
    static const FmCountrySpec rules = [] {
        FmCountrySpec s = fmCountrySpec(Country::Romania);
        // The decoders that came with the country's entry are dropped first, so the bindings below
        // start from an empty set.
        s.decoders = {};
        s.bind({1}, &CFmHelperRO::decodeInitial);
        s.bind({2}, &CFmHelperRO::decodePin);
        s.bind({3}, &CFmHelperRO::decodeZReport);
        s.bind({4}, &CFmHelperRO::decodeRamCleared);
        s.bind({5}, &CFmHelperRO::decodeTaxRates);
        s.bind({6}, &CFmHelperRO::decodeDecimalPoint);
        s.bind({7}, &CFmHelperRO::decodeHeaderLine);
        s.bind({14}, &CFmHelperRO::decodeDigest);
        s.bind({17}, &CFmHelperRO::decodeSdCard);
        s.bind({18}, &CFmHelperRO::decodeSimChange);
        s.bindUnknown(&CFmHelperRO::decodeUnknown);
        return s;
    }();
    return rules;
}

QString CFmHelperRO::paymentName(int index)
{
    // The device's limits may count more payment types than it names.
    if (index >= 0 && index < namedPayments)
        return QString::fromLatin1(paymentNames[index]);
    // Index 9, the first past the table, gives "PLATA 10".
    return QStringLiteral("PLATA %1").arg(index + 1);
}

// Composes a title such as "record 'PIN'". The word "record" goes through text() while the title
// stays as given. The title is also what madeText gets to tell the texts apart, so two records
// need different titles.
const FmText &CFmHelperRO::nameOf(FmSource title) const
{
    return madeText(title, 0, [this, title] {
        return text(QT_TR_NOOP("record")) + literal(" '") + QLatin1String(title.text(), qsizetype(title.size()))
            + QLatin1Char('\'');
    });
}

double CFmHelperRO::rateOf(int group) const
{
    // Reads the state at the time of the call, so a Z report is computed with the rates held when
    // it is decoded. A group outside the list yields 0 and thus no VAT.
    const std::vector<double> &rates = state().taxRates();
    if (group < 0 || group >= int(rates.size()))
        return 0;
    return qMax(0.0, rates[size_t(group)]);
}

bool CFmHelperRO::head(FmFieldReader &reader, FmLineText name, QString *dateText, QDateTime *out)
{
    // On success the date stays in m_date, which decodePin reads afterwards. On failure dateText
    // is left as it was, so a caller that keeps the text must clear it first, as decodeSdCard
    // does.
    if (!reader.dateHead(name, text(QT_TR_NOOP("Date")), &m_date, out))
        return false;
    if (dateText)
        *dateText = m_date.toString();
    return true;
}

void CFmHelperRO::decodeUnknown(const FmRecordContext &record)
{
    record.addLine(text(QT_TR_NOOP("unrecognized record type")), QString::number(record.type), QString());
}

void CFmHelperRO::decodeInitial(const FmRecordContext &record)
{
    FmFieldReader r(*this, record);
    // Starts from the date already held, so the setter below puts that one back unless head
    // supplies another.
    QDateTime installed = record.state.initialRecordDate();
    head(r, text(QT_TR_NOOP("Initial Record")), nullptr, &installed);
    record.state.setInitialRecordDate(installed);
    if (r.text(12, false, &m_field)) {
        r.line(text(QT_TR_NOOP("Machine Registration Code")), m_field);
        // The code is shown even from a damaged record but is kept in the state only when the
        // checksum holds.
        if (record.checksumOk)
            record.state.setFdNumber(m_field);
    }
    record.state.initialRecordEnded();
}

void CFmHelperRO::decodePin(const FmRecordContext &record)
{
    FmFieldReader r(*this, record);
    if (head(r, nameOf("PIN")))
        record.state.setTinDateText(m_date.toString());
    if (r.number(1, &m_field))
        r.line(text(QT_TR_NOOP("Counter")), m_field);
    // Fifteen bytes between the counter and the PIN are passed over; without this the PIN would be
    // read from the wrong place.
    r.skip(15);
    if (r.text(10, false, &m_field))
        r.line(literal("PIN"), m_field.isEmpty() ? literal("-") : std::as_const(m_field));
}

void CFmHelperRO::decodeRamCleared(const FmRecordContext &record)
{
    FmFieldReader r(*this, record);
    head(r, nameOf("RAM STER"));
    r.numberLine(text(QT_TR_NOOP("Counter")), 2);
}

void CFmHelperRO::decodeTaxRates(const FmRecordContext &record)
{
    FmFieldReader r(*this, record);
    head(r, nameOf("Schimbat Cote TVA"));
    if (r.number(1, &m_field))
        r.line(text(QT_TR_NOOP("Counter")), m_field);
    if (record.state.taxRates().empty())
        return;
    // The lower count ends the loop: with 5 groups in the record and 4 rates in the state, groups
    // 0 to 3 are read.
    for (int g = 0; g < record.taxGroups && g < int(record.state.taxRates().size()); ++g)
        if (r.groupRate(g, &m_field))
            r.line(madeText(TaxRateLabels, g, [this, g] { return literal("TVA*") + groupLabel(g); }), m_field);
}

void CFmHelperRO::decodeDecimalPoint(const FmRecordContext &record)
{
    FmFieldReader r(*this, record);
    head(r, nameOf("Schimb Punct Zecimal"));
    if (r.number(1, &m_field))
        r.line(text(QT_TR_NOOP("Counter")), m_field);
    if (r.number(1, &m_field))
        r.line(text(QT_TR_NOOP("Decimal Point")),
               m_field == QLatin1String("15") ? text(QT_TR_NOOP("Fixed position")) : std::as_const(m_field));
}

void CFmHelperRO::decodeHeaderLine(const FmRecordContext &record)
{
    FmFieldReader r(*this, record);
    head(r, nameOf("Schimb Linii Antet"));
    // Rows are stored from 0 and shown from 1: a stored 2 shows as 3. A row left at -1 is raised
    // to 0 and shows as 1.
    qint64 row = -1;
    if (r.number(1, &m_field, &row))
        r.line(text(QT_TR_NOOP("Cliche Row Number")), QString::number(qMax<qint64>(0, row) + 1));
    if (r.number(2, &m_field))
        r.line(text(QT_TR_NOOP("Counter")), m_field);
    // The text fills the record up to the report number: its width is the
    // record's, whatever printer the catalogue names.
    const int textBytes = r.payloadBytes() - r.position() / 2 - 2;
    // position() counts hexadecimal digits, hence the halving above, and the 2 leaves room for the
    // report number read below. In a payload of 60 bytes with 7 already read, the text gets 60 - 7
    // - 2 = 51. A payload with nothing to spare gives 0 or less and no text line.
    if (textBytes > 0 && r.text(textBytes, false, &m_field))
        r.line(text(QT_TR_NOOP("Text")), m_field);
    if (r.number(2, &m_field))
        r.line(text(QT_TR_NOOP("Daily 'Z' report")), m_field);
}

void CFmHelperRO::decodeDigest(const FmRecordContext &record)
{
    FmFieldReader r(*this, record);
    if (!head(r, nameOf("SHA-256")))
        return;
    // A local string rather than m_field, because the line is written even if the read fails, and
    // m_field could still hold an earlier field's text.
    QString counter;
    r.number(2, &counter);
    r.line(text(QT_TR_NOOP("Counter")), counter);
    if (r.number(2, &m_field))
        r.line(text(QT_TR_NOOP("Daily 'Z' report")), m_field);
    // 32 bytes make 64 hexadecimal digits, written as two unlabelled lines of 32.
    if (r.hex(32, &m_field)) {
        r.line(QString(), m_field.left(32));
        r.line(QString(), m_field.mid(32));
    }
}

void CFmHelperRO::decodeSdCard(const FmRecordContext &record)
{
    // Cleared first because both outlive this record and appear in later Z reports: a cut record
    // must not leave the previous card's counter beside a new date.
    m_journalNumber.clear();
    m_journalActivationDate.clear();
    FmFieldReader r(*this, record);
    head(r,
         madeText(SdCardName, 0, [this] { return text(QT_TR_NOOP("record")) + literal(" 'SD card CID UID Change'"); }),
         &m_journalActivationDate);
    if (r.number(1, &m_journalNumber))
        r.line(text(QT_TR_NOOP("Counter")), m_journalNumber);
    if (r.hex(16, &m_field))
        r.line(QString(), m_field);
}

void CFmHelperRO::decodeSimChange(const FmRecordContext &record)
{
    FmFieldReader r(*this, record);
    if (!head(r, nameOf("SIM change")))
        return;
    QString counter;
    r.number(1, &counter);
    r.line(text(QT_TR_NOOP("Counter")), counter);
    // The IMSI feeds nothing but its line, so it is not read when no lines are collected.
    if (!record.lines)
        return;
    if (r.text(16, false, &m_field))
        r.line(literal("IMSI"), m_field);
}

// Counts the report and writes its heading, then reads the amounts while adding to the running
// totals, and writes the lines last. m_turnover, m_payments and the joined texts are reused
// buffers, so a value in them counts only where its flag says it was read from this record.
void CFmHelperRO::decodeZReport(const FmRecordContext &record)
{
    const QByteArray &p = record.payload;
    // The payload is hexadecimal text, two characters to a byte, so byte positions are doubled
    // below. After the d date bytes come 2 bytes of report number, 1 byte not read here, five
    // turnovers of 5 bytes from d + 3, five BEN amounts from d + 28, and the other fields from d +
    // 53.
    const int d = record.dateWidth / 2; // bytes
    const int len = int(p.size());

    // The stored number is taken while it continues the count.
    if (2 * d + 4 <= len) {
        qint32 n = 0;
        quint64 stored = 0;
        if (littleEndianAt(p.constData() + 2 * d, 2, &stored)) {
            n = qint32(stored);
        } else {
            QString number = QString::fromLatin1(p.constData() + 2 * d, 4);
            FmFieldReader::hexToLong(number, &n);
        }
        // Either branch moves the count on by one: after 41, a stored 42 and a stored 57 both give
        // 42. A payload too short for the number leaves the count alone.
        record.state.setLastZNumber(n - record.state.lastZNumber() == 1 ? n : record.state.lastZNumber() + 1);
    }
    FmFieldReader r(*this, record);
    // The number has four digits at least.
    r.reportHead(m_name, text(QT_TR_NOOP("Daily 'Z' report")), 4, text(QT_TR_NOOP("Date")), record.state.lastZNumber(),
                 &m_date);
    // Without lines the work ends here: the report has been counted, but its amounts are neither
    // read nor added to the running totals.
    if (!record.lines)
        return;

    const Variant variant{device().model.has(Capability::FmSumsAsTva)};
    const auto add = [&](FmLineText label, const QString &value) { record.addLine(QString(), label, value); };
    const auto addSum = [&r](FmLineText label, const auto &sum) { r.sumLine(label, sum); };

    // The fields are read first and the lines written in the device's
    // order after: it prints the counters and payments, which come last in
    // the record, before the day's turnover.
    // A group's field counts when any of it is in the payload: a cut one is
    // read from what there is.
    const int groups = qMin(groupCount, int(m_fmGrossTotals.size()));
    // The memory's totals are sound totals: a damaged report shows its day
    // and adds nothing to them.
    const bool sound = record.checksumOk && record.state.checksumOk();
    std::array<bool, groupCount> groupShown{};
    std::array<FmSum, groupCount> groupVat{};
    std::array<FmSum, groupCount> groupNet{};
    FmSum dayTurnover, dayVat;
    double benSum = 0, benVat = 0;
    for (int i = 0; i < groups; ++i) {
        FmNumberField &field = m_turnover[size_t(i)];
        double t = 0;
        // With a four-byte date, group 2 starts at digit 2 * (4 + 3 + 10) = 34. A missing field
        // leaves groupShown false, and the group gets no lines.
        if (!r.hundredthsAt(2 * (d + 3 + 5 * i), &field, &t))
            continue;
        groupShown[size_t(i)] = true;
        const FmSum turnover = field.readable ? FmSum::ofHundredths(qint64(field.value)) : FmSum::of(t);
        if (i >= 1) {
            // Here r is the group's rate and hides the reader. The turnover includes its VAT, so
            // the share is r / (r + 100): 119.00 at 19 gives 119 * 19 / 119 * 100 = 1900
            // hundredths, a VAT of 19.00 and a net of 100.00. Rounding per group makes the day's
            // VAT the sum of the VAT lines shown.
            const double r = rateOf(i);
            const FmSum v = FmSum::ofHundredths(roundAmount(t * r / (r + 100) * 100));
            groupVat[size_t(i)] = v;
            groupNet[size_t(i)] = turnover - v;
            dayVat += v;
            if (sound)
                m_fmVatTotals[size_t(i)] += v.value;
        }
        dayTurnover += turnover;
        if (sound)
            m_fmGrossTotals[size_t(i)] += t;
    }
    for (int k = 0; k < groups; ++k) {
        FmNumberField field;
        double a = 0;
        if (!r.hundredthsAt(2 * (d + 28 + 5 * k), &field, &a))
            continue;
        benSum += a;
        if (sound)
            m_fmBenGrossTotals[size_t(k)] += a;
        if (k >= 1) {
            const double r = rateOf(k);
            // Unlike the turnover's VAT, this is not rounded per group: fractions of a hundredth
            // go into benVat and the running total.
            const double w = a * r / (r + 100);
            benVat += w;
            if (sound)
                m_fmBenVatTotals[size_t(k)] += w;
        }
    }

    // A second reader starts after the ten amounts, 28 + 25 = 53 bytes past the date, and moves
    // forward field by field. The reads below must keep this order and stay even where a line is
    // not wanted.
    FmFieldReader rest(*this, record, 2 * (d + 53));
    FmNumberField receipts, secondCounter, ramCleared;
    const bool hasReceipts = rest.number(4, &receipts);
    const bool hasSecondCounter = rest.number(4, &secondCounter);
    const bool hasFirstReceipt = rest.date(&m_firstReceipt, nullptr, d);
    // A count that reads as 0 hides the line; one that is present but does not read keeps it.
    const bool hasRamCleared = rest.number(1, &ramCleared) && !(ramCleared.readable && ramCleared.value == 0);
    if (!rest.skip(8))
        rest.skip(4);

    const int dec = record.state.decimals();
    // m_zeroDecimals starts at -1, so the first report makes the text, and later ones reuse it
    // until the decimals change.
    if (m_zeroDecimals != dec) {
        m_zero = fixedPointText(0, false, dec);
        m_zeroDecimals = dec;
    }
    // A count and its amount, shown when both are there and the count is
    // not 0 (nor, its bytes not reading, the text of a zero amount).
    const auto pair = [&](FmJoinedText &out) {
        FmNumberField count;
        SignedAmount5 amount;
        // Count and amount are both read before either is judged; returning after the count alone
        // would leave the amount's bytes to be taken for the next field.
        const bool hasCount = rest.number(4, &count);
        const bool hasAmount = rest.signedAmount(dec, &amount);
        const bool zero = count.readable ? count.value == 0 : count.text == QLatin1String("0") || count.text == m_zero;
        if (!hasCount || !hasAmount || zero)
            return false;
        out.clear().append(count).append(QLatin1String(" / ")).append(amount);
        return true;
    };
    // The record holds discounts before markups, while the lines below print markups first. These
    // calls must keep the record's order.
    const bool hasCorrections = pair(m_corrections);
    const bool hasDiscounts = pair(m_discounts);
    const bool hasMarkups = pair(m_markups);
    SignedAmount5 service;
    const bool hasService = rest.skip(5) && rest.signedAmount(dec, &service) && service.ok;
    const int payments = device().model.limits.paymscnt;
    // The buffer grows when needed and keeps old amounts; the flags reset below decide what is
    // shown.
    if (m_payments.size() < size_t(qMax(0, payments)))
        m_payments.resize(size_t(payments));
    m_paymentShown.assign(size_t(qMax(0, payments)), false);
    for (int j = 0; j < payments; ++j) {
        SignedAmount5 &paid = m_payments[size_t(j)];
        m_paymentShown[size_t(j)] = rest.signedAmount(dec, &paid) && paid.ok && paid.magnitude != 0;
    }

    add(literal("***      RAPORT VANZARI      ***"), QString());
    if (hasReceipts)
        rest.line(literal("NR. BF"), receipts);
    if (hasSecondCounter)
        rest.line(literal(variant.secondCounter()), secondCounter);
    if (hasFirstReceipt)
        rest.line(literal("Prim NR.BON"), m_firstReceipt);
    for (int j = 0; j < payments; ++j)
        if (m_paymentShown[size_t(j)])
            rest.line(m_paymentLabels[size_t(j)], m_payments[size_t(j)]);
    if (hasCorrections)
        rest.line(literal("CORECTII / TOTAL"), m_corrections);
    if (hasMarkups)
        rest.line(literal("MAJORARE / TOTAL"), m_markups);
    if (hasDiscounts)
        rest.line(literal("REDUCERE / TOTAL"), m_discounts);
    if (hasService)
        rest.line(literal("SUME DE SERVICIU"), service);

    add(literal("***     RULAJ ZILNIC,TVA     ***"), QString());
    for (int i = 0; i < groups; ++i) {
        if (!groupShown[size_t(i)])
            continue;
        if (i >= 1)
            add(rateTitle(i), QString());
        r.line(m_turnoverLabels[size_t(i)], m_turnover[size_t(i)], 2);
        if (i >= 1) {
            // The TVA variant shows VAT and net under labels common to the groups; the CIF variant
            // shows the VAT alone, under a label with the group's letter.
            if (variant.tva) {
                addSum(literal("TVA"), groupVat[size_t(i)]);
                addSum(literal("TOTAL NET"), groupNet[size_t(i)]);
            } else {
                addSum(m_vatLabels[size_t(i)], groupVat[size_t(i)]);
            }
        }
    }
    const FmText &total = literal("     TOTAL:");
    add(total, QString());
    addSum(literal("SUMA TOTALA"), dayTurnover);
    addSum(literal("TOTAL TVA"), dayVat);
    if (variant.tva)
        addSum(literal("TOTAL NET"), dayTurnover - dayVat);
    add(total, QString());
    addSum(literal(variant.benSum()), benSum);
    addSum(literal(variant.benVat()), benVat);
    if (variant.tva)
        addSum(literal("TOTAL NET TVA BEN"), benSum - benVat);
    if (hasRamCleared)
        rest.line(literal("RAM STERS"), ramCleared);

    const FmText &stars = literal("         *  *  *  *  *          ");
    double g = 0, v = 0, bg = 0, bv = 0;
    // The sums already include the present report if it was sound; after a damaged one they are
    // what they were before it.
    for (size_t i = 0; i < m_fmGrossTotals.size(); ++i) {
        g += m_fmGrossTotals[i];
        v += m_fmVatTotals[i];
        bg += m_fmBenGrossTotals[i];
        bv += m_fmBenVatTotals[i];
    }
    add(stars, QString());
    addSum(literal("MF TOTAL"), g);
    if (variant.tva)
        addSum(literal("MF TOTAL NET"), g - v);
    addSum(literal("MF TOTAL TVA"), v);
    addSum(literal(variant.benTotal()), bg);
    addSum(literal(variant.benVatTotal()), bv);

    // Both texts are needed, so nothing is shown before the first card change or after one whose
    // counter or date could not be read.
    if (!m_journalNumber.isEmpty() && !m_journalActivationDate.isEmpty()) {
        add(stars, QString());
        add(literal("NR. JE CURENT"), m_journalNumber);
        add(literal("ACTIVAT LA"), m_journalActivationDate);
    }
}

const FmText &CFmHelperRO::rateTitle(int group)
{
    // A group's rate changes seldom: its title is made again only then.
    const double r = rateOf(group);
    const FmText *&title = m_rateTitles[size_t(group)];
    // The null test covers the first use: m_titleRates starts at 0, so a rate of 0 would otherwise
    // match and leave no title to return.
    if (!title || m_titleRates[size_t(group)] != r) {
        title = &registerText(literal("TVA*%1  %2%").arg(QLatin1Char(groupLetters[group])).arg(twoDecimals(r)));
        m_titleRates[size_t(group)] = r;
    }
    return *title;
}
