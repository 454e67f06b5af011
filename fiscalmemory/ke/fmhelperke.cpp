// The Kenyan records: identification, the daily Z report with its closing
// counts, and the change records. Fields are read in order; the first one
// the payload does not hold ends the record.
#include "fiscalmemory/ke/fmhelperke.h"

#include "fiscalmemory/fmfieldreader.h"
#include "fiscalmemory/fmhex.h"

namespace {
constexpr int exemptGroup = 3; // its rate line is the group's label alone
}

// The label tables keep addresses, not copies, so the texts that groupLabel and groupText return
// must stay where they are for as long as this helper decodes. Group 3 takes its bare label for
// the rate line, while its net line is built like the others.
CFmHelperKE::CFmHelperKE(const FmDeviceFacts &device, QObject *parent) : CFmHelper(kenyanSpec(), device, parent)
{
    // The daily report's labels, made once.
    for (int g = 0; g < maxTaxGroups; ++g) {
        m_rateLabels[size_t(g)] = g == exemptGroup ? &groupLabel(g) : &groupText("VAT*", g, "");
        m_netLabels[size_t(g)] = &groupText("net amount*", g, "");
    }
}

// Built on the first call and shared by every Kenyan helper. Being static, it can feed the base
// constructor before any member of this class exists. The decoders that came with the general
// table are cleared first, so only the bindings made here apply.
const FmCountrySpec &CFmHelperKE::kenyanSpec()
{
    static const FmCountrySpec rules = [] {
        FmCountrySpec s = fmCountrySpec(Country::Kenya);
        s.decoders = {};
        s.bind({1}, &CFmHelperKE::decodeInitial);
        s.bind({2}, &CFmHelperKE::decodeTaxNumber);
        s.bind({3}, &CFmHelperKE::decodeZReport);
        s.bind({4}, &CFmHelperKE::decodeCmosError);
        s.bind({5}, &CFmHelperKE::decodeTaxRates);
        s.bind({6}, &CFmHelperKE::decodeDecimalPoint);
        s.bind({7}, &CFmHelperKE::decodeHeaderChange);
        s.bind({17}, &CFmHelperKE::decodeSdCard);
        s.bindUnknown(&CFmHelperKE::decodeUnknown);
        return s;
    }();
    return rules;
}

// The after text reaches only the function that builds the label; madeText itself is given before
// and group. A before text must therefore keep to one after text: here the empty one goes with "
// [%]" and the others with nothing.
const FmText &CFmHelperKE::groupText(FmSource before, int group, const char *after) const
{
    return madeText(before, group, [this, before, group, after] {
        return QLatin1String(before.text(), qsizetype(before.size())) + groupLabel(group) + QLatin1String(after);
    });
}

// The date lands in m_date, which the decoders share, so it must be used before the next record's
// head is read.
bool CFmHelperKE::head(FmFieldReader &reader, FmLineText name, QDateTime *out)
{
    return reader.dateHead(name, literal("Date"), &m_date, out);
}

// False means only that the payload ended. A byte that is there but unreadable still gives true
// and leaves the decimal places alone, as 15 does; a 2 makes the amounts read afterwards have two
// places.
bool CFmHelperKE::decimalPoint(FmFieldReader &reader, FmNumberField *out)
{
    if (!reader.number(1, out))
        return false;
    if (out->readable && out->value != fixedPoint)
        reader.record.state.setDecimals(quint8(out->value));
    return true;
}

void CFmHelperKE::decimalPointLine(FmFieldReader &reader, const FmNumberField &point)
{
    const FmText &label = literal("Decimal Point");
    if (point.readable && point.value == fixedPoint)
        reader.line(label, literal("Fixed position"));
    else
        reader.line(label, point);
}

void CFmHelperKE::decodeUnknown(const FmRecordContext &record)
{
    record.addLine(literal("unrecognized record type"), QString::number(record.type), QString());
}

void CFmHelperKE::decodeInitial(const FmRecordContext &record)
{
    // A sound initial record starts the device's change counts again.
    if (record.checksumOk) {
        m_vatChanges = 0;
        m_headerChanges = 0;
    }
    FmFieldReader r(*this, record);
    // Starts from the date already held, so that a head that sets no date puts the same one back.
    QDateTime installed = record.state.initialRecordDate();
    const bool dated = head(r, literal("Initial Record"), &installed);
    record.state.setInitialRecordDate(installed);
    if (dated && r.text(20, true, &m_field)) {
        r.line(literal("FD Number"), m_field);
        // The number is kept only from a record whose checksum held; the version below is taken
        // either way.
        if (record.checksumOk)
            record.state.setFdNumber(m_field);
        // A version byte that gives no number leaves -1, which never equals notesVersion, so later
        // daily reports are read without notes. If the byte is absent, the earlier version stays.
        qint64 version = -1;
        if (r.number(1, &m_field, &version)) {
            m_fmVersion = int(version);
            r.line(literal("Version"), m_field);
        }
    }
    // Reached on every path, however short the record; an early return above would skip it.
    record.state.initialRecordEnded();
}

void CFmHelperKE::decodeTaxNumber(const FmRecordContext &record)
{
    FmFieldReader r(*this, record);
    if (!head(r, literal("record 'Tax Identification Number'")))
        return;
    // Stored as soon as the date is read, even if the fields after it are missing.
    record.state.setTinDateText(m_date.toString());
    if (!r.number(1, &m_field))
        return;
    r.line(literal("Counter"), m_field);
    if (!r.text(11, false, &m_field))
        return;
    r.line(literal("PIN"), m_field);
    FmNumberField point;
    if (decimalPoint(r, &point))
        decimalPointLine(r, point);
}

void CFmHelperKE::decodeCmosError(const FmRecordContext &record)
{
    FmFieldReader r(*this, record);
    if (head(r, literal("record 'CMOS Error'")))
        r.numberLine(literal("Counter"), 2);
}

void CFmHelperKE::decodeTaxRates(const FmRecordContext &record)
{
    FmFieldReader r(*this, record);
    if (head(r, literal("record 'Tax Rates Change'")) && r.number(1, &m_field)) {
        r.line(literal("Counter"), m_field);
        for (int g = 0; g < record.taxGroups; ++g) {
            double rate = -1;
            // A payload that ends here leaves the remaining groups with the rates they had.
            if (!r.rate(&m_field, &rate))
                break;
            // The state may hold fewer rates than the record has groups; the surplus ones are
            // shown but not kept.
            if (g < int(record.state.taxRates().size()))
                record.state.setTaxRate(g, rate);
            r.line(g < 3 ? groupText("VAT [%]*", g, "") : groupText("", g, " [%]"), m_field);
        }
    }
    // Tested outside the field reading, so a sound record counts even when its fields end early.
    if (record.checksumOk)
        ++m_vatChanges;
}

void CFmHelperKE::decodeDecimalPoint(const FmRecordContext &record)
{
    FmFieldReader r(*this, record);
    if (!head(r, literal("record 'Decimal Point Change'")) || !r.number(1, &m_field))
        return;
    r.line(literal("Counter"), m_field);
    FmNumberField point;
    if (decimalPoint(r, &point))
        decimalPointLine(r, point);
}

void CFmHelperKE::decodeHeaderChange(const FmRecordContext &record)
{
    FmFieldReader r(*this, record);
    if (head(r, literal("record 'Header Change'"))) {
        qint64 row = -1;
        if (r.number(1, &m_field, &row)) {
            // Rows are stored from 0 and shown from 1: a stored 4 shows as 5. The lower bound
            // keeps the starting -1 from showing as row 0.
            const QString rowText = QString::number(qMax<qint64>(0, row) + 1);
            // The counter comes first in the report, though the row is stored first.
            const bool counted = r.number(2, &m_field);
            if (counted)
                r.line(literal("Counter"), m_field);
            r.line(literal("Header Row Number"), rowText);
            if (counted && r.text(33, false, &m_field)) {
                r.line(literal("Text"), m_field);
                if (r.skip(4) && r.number(2, &m_field))
                    r.line(literal("Daily Fiscal Report Z No"), m_field);
            }
        }
    }
    if (record.checksumOk)
        ++m_headerChanges;
}

void CFmHelperKE::decodeSdCard(const FmRecordContext &record)
{
    FmFieldReader r(*this, record);
    if (head(r, literal("record 'SD card CID ID Change'")) && r.number(1, &m_field))
        r.line(literal("Counter"), m_field);
    // The identification's line comes also when none of it is there; a
    // password follows only a whole one.
    r.line(literal("CID"), r.cardId());
    if (r.text(16, false, &m_field))
        r.line(literal("SD Password"), FmFieldReader::masked(m_field));
}

void CFmHelperKE::decodeZReport(const FmRecordContext &record)
{
    const int n = record.taxGroups;
    FmFieldReader r(*this, record);
    // Whatever number a report stores, one that holds it counts.
    if (r.fits(record.dateWidth / 2 + 2))
        record.state.countReport();
    const bool dated =
        r.reportHead(m_name, literal("DAILY FISCAL REPORT Z"), 1, literal("Date"), record.state.lastZNumber(), &m_date);

    // The closing values, empty where the record does not hold them.
    FmNumberField point, journal, receipts, cmos, service, debitNotes, creditNotes;
    // The decimal point has to be read before the amounts, because the loop below takes its
    // decimal places from the state. If any part fails, no later field is read and the closing
    // lines stay empty.
    const bool pointRead = dated && r.skip(2) && decimalPoint(r, &point);
    decimalPointLine(r, point);
    // The groups' amounts read many at once; those the payload holds show.
    bool whole = pointRead;
    // Groups go in batches of at most maxSignedAmounts: with a limit of 4, ten groups would be
    // read as 4, 4 and 2. A batch that comes back short ends the loop and also bars the counts
    // after it, since their position is then unknown.
    for (int from = 0; whole && from < n; from += maxSignedAmounts) {
        const int count = qMin(n - from, maxSignedAmounts);
        const int read = readSignedAmounts(r, count, record.state.decimals(), m_amounts.data());
        whole = read == count;
        for (int i = 0; i < read; ++i) {
            const SignedAmount5 &amount = m_amounts[size_t(i)];
            // An amount that is present but unreadable loses its two lines only; the groups after
            // it still show.
            if (!amount.ok)
                continue;
            const int g = from + i;
            // The label and rate arrays have maxTaxGroups entries, so a group beyond them gets its
            // texts on the spot instead of indexing past the end.
            const bool kept = g < maxTaxGroups;
            const double rate = g < int(record.state.taxRates().size()) ? record.state.taxRates()[size_t(g)] : 0;
            if (kept)
                r.sumLine(*m_rateLabels[size_t(g)], rateSum(g, rate));
            else
                r.sumLine(groupText("VAT*", g, ""), rate);
            r.line(kept ? *m_netLabels[size_t(g)] : groupText("net amount*", g, ""), amount);
        }
    }
    // This is the order of storage, not of the lines below. The first count the payload lacks
    // leaves itself and those after it empty.
    whole = whole && r.number(2, &journal) && r.number(2, &receipts) && r.number(1, &cmos) && r.number(1, &service);
    // The version comes from an initial record decoded earlier, not from this report.
    if (whole && m_fmVersion == notesVersion) {
        // False only when the payload ends; an unreadable amount adds no line but lets the reading
        // go on. These lines are added while reading, so they stand above the closing counts.
        const auto amountLine = [&](FmLineText label) {
            SignedAmount5 amount;
            if (!r.signedAmount(record.state.decimals(), &amount))
                return false;
            if (amount.ok)
                r.line(label, amount);
            return true;
        };
        if (r.number(2, &debitNotes) && amountLine(literal("Debit notes Sum"))
            && amountLine(literal("Debit notes Tax")))
            if (r.number(2, &creditNotes) && amountLine(literal("Credit notes Sum")))
                amountLine(literal("Credit notes Tax"));
    }

    r.line(literal("EJT No"), journal);
    // The two change totals are this helper's own counters, not payload fields, so they show even
    // for a truncated report: three sound rate changes since the last sound initial record give 3.
    record.addDecimal(literal("TOTAL HEADER CHANGES"), m_headerChanges);
    record.addDecimal(literal("TOTAL VAT CHANGES"), m_vatChanges);
    r.line(literal("TOTAL CMOS ERRORS"), cmos);
    r.line(literal("Revenue receipts"), receipts);
    r.line(literal("Service Interv."), service);
    r.line(literal("Debit notes"), debitNotes);
    r.line(literal("Credit notes"), creditNotes);
}
