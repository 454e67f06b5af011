// The Kenyan records: identification, the daily Z report with its closing
// counts, and the change records. Fields are read in order; the first one
// the payload does not hold ends the record.
#include "fiscalmemory/ke/fmhelperke.h"

#include "fiscalmemory/fmfieldreader.h"
#include "fiscalmemory/fmhex.h"

#include <cmath>

namespace {
constexpr int exemptGroup = 3; // its rate line is the group's label alone
}

CFmHelperKE::CFmHelperKE(const FmDeviceFacts &device, QObject *parent) : CFmHelper(kenyanSpec(), device, parent) {}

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

const QString &CFmHelperKE::groupText(const char *before, int group, const char *after) const
{
    return madeText(before, group, [this, before, group, after] {
        return QLatin1String(before) + groupLabel(group) + QLatin1String(after);
    });
}

bool CFmHelperKE::head(FmFieldReader &reader, const QString &name, QDateTime *out)
{
    return reader.dateHead(name, QStringLiteral("Date"), &m_date, out);
}

bool CFmHelperKE::decimalPoint(FmFieldReader &reader, QString *out)
{
    qint64 places = -1;
    if (!reader.number(1, out, &places))
        return false;
    if (places == 15)
        *out = QStringLiteral("Fixed position");
    else if (places >= 0)
        decimals = quint8(places);
    return true;
}

void CFmHelperKE::decodeUnknown(const FmRecordContext &record)
{
    record.addLine(QStringLiteral("unrecognized record type"), QString::number(record.type), QString());
}

void CFmHelperKE::decodeInitial(const FmRecordContext &record)
{
    // A sound initial record starts the device's change counts again.
    if (record.checksumOk) {
        vatChanges = 0;
        headerChanges = 0;
    }
    FmFieldReader r(*this, record);
    if (head(r, QStringLiteral("Initial Record"), &initialRecordDate) && r.text(20, true, &m_field)) {
        r.line(QStringLiteral("FD Number"), m_field);
        if (record.checksumOk)
            fdNumber = m_field;
        qint64 version = -1;
        if (r.number(1, &m_field, &version)) {
            fmVersion = int(version);
            r.line(QStringLiteral("Version"), m_field);
        }
    }
    if (!fdNumber.isEmpty())
        identityFound = true;
}

void CFmHelperKE::decodeTaxNumber(const FmRecordContext &record)
{
    FmFieldReader r(*this, record);
    if (!head(r, QStringLiteral("record 'Tax Identification Number'")))
        return;
    tinDateText = m_date.toString();
    if (!r.number(1, &m_field))
        return;
    r.line(QStringLiteral("Counter"), m_field);
    if (!r.text(11, false, &m_field))
        return;
    r.line(QStringLiteral("PIN"), m_field);
    if (decimalPoint(r, &m_field))
        r.line(QStringLiteral("Decimal Point"), m_field);
}

void CFmHelperKE::decodeCmosError(const FmRecordContext &record)
{
    FmFieldReader r(*this, record);
    if (head(r, QStringLiteral("record 'CMOS Error'")) && r.number(2, &m_field))
        r.line(QStringLiteral("Counter"), m_field);
}

void CFmHelperKE::decodeTaxRates(const FmRecordContext &record)
{
    FmFieldReader r(*this, record);
    if (head(r, QStringLiteral("record 'Tax Rates Change'")) && r.number(1, &m_field)) {
        r.line(QStringLiteral("Counter"), m_field);
        for (int g = 0; g < record.taxGroups; ++g) {
            double rate = -1;
            if (!r.rate(&m_field, &rate))
                break;
            if (taxRates && g < taxRateCount)
                taxRates[g] = rate;
            r.line(g < 3 ? groupText("VAT [%]*", g, "") : groupText("", g, " [%]"), m_field);
        }
    }
    if (record.checksumOk)
        ++vatChanges;
}

void CFmHelperKE::decodeDecimalPoint(const FmRecordContext &record)
{
    FmFieldReader r(*this, record);
    if (!head(r, QStringLiteral("record 'Decimal Point Change'")) || !r.number(1, &m_field))
        return;
    r.line(QStringLiteral("Counter"), m_field);
    if (decimalPoint(r, &m_field))
        r.line(QStringLiteral("Decimal Point"), m_field);
}

void CFmHelperKE::decodeHeaderChange(const FmRecordContext &record)
{
    FmFieldReader r(*this, record);
    if (head(r, QStringLiteral("record 'Header Change'"))) {
        qint64 row = -1;
        if (r.number(1, &m_field, &row)) {
            const QString rowText = QString::number(qMax<qint64>(0, row) + 1);
            // The counter comes first in the report, though the row is stored first.
            const bool counted = r.number(2, &m_field);
            if (counted)
                r.line(QStringLiteral("Counter"), m_field);
            r.line(QStringLiteral("Header Row Number"), rowText);
            if (counted && r.text(33, false, &m_field)) {
                r.line(QStringLiteral("Text"), m_field);
                if (r.skip(4) && r.number(2, &m_field))
                    r.line(QStringLiteral("Daily Fiscal Report Z No"), m_field);
            }
        }
    }
    if (record.checksumOk)
        ++headerChanges;
}

void CFmHelperKE::decodeSdCard(const FmRecordContext &record)
{
    FmFieldReader r(*this, record);
    if (head(r, QStringLiteral("record 'SD card CID ID Change'")) && r.number(1, &m_field))
        r.line(QStringLiteral("Counter"), m_field);
    // The identification's line comes also when none of it is there; a
    // password follows only a whole one.
    r.line(QStringLiteral("CID"), r.cardId());
    if (r.text(16, false, &m_field))
        r.line(QStringLiteral("SD Password"), FmFieldReader::masked(m_field));
}

void CFmHelperKE::decodeZReport(const FmRecordContext &record)
{
    const int n = record.taxGroups;
    FmFieldReader r(*this, record);
    // Whatever number a report stores, one that holds it counts.
    if (r.fits(record.dateWidth / 2 + 2))
        ++lastZNumber;
    // The name in a buffer of the parser's, the number written in place.
    m_name.truncate(0);
    m_name.append(QLatin1String("DAILY FISCAL REPORT Z "));
    appendDecimal(m_name, lastZNumber);
    const bool dated = r.date(&m_date, &lastReportDate);
    if (dated)
        r.head(m_name, QStringLiteral("Date"), m_date, lastZNumber, lastReportDate);
    else
        r.head(m_name, QString(), QString(), lastZNumber, lastReportDate);

    // The closing values, empty where the record does not hold them.
    FmNumberField journal, receipts, cmos, service, debitNotes, creditNotes;
    m_field.clear();
    const bool pointRead = dated && r.skip(2) && decimalPoint(r, &m_field);
    r.line(QStringLiteral("Decimal Point"), pointRead ? m_field : QString());
    bool whole = pointRead;
    for (int g = 0; whole && g < n; ++g) {
        SignedAmount5 amount;
        whole = r.signedAmount(decimals, &amount);
        if (!whole || !amount.ok)
            continue;
        const double rate = taxRates && g < taxRateCount ? taxRates[g] : 0;
        r.line(g == exemptGroup ? groupLabel(g) : groupText("VAT*", g, ""), rateText(g, rate));
        r.line(groupText("net amount*", g, ""), amount);
    }
    whole = whole && r.number(2, &journal) && r.number(2, &receipts) && r.number(1, &cmos) && r.number(1, &service);
    if (whole && fmVersion == notesVersion) {
        const auto amountLine = [&](const QString &label) {
            SignedAmount5 amount;
            if (!r.signedAmount(decimals, &amount))
                return false;
            if (amount.ok)
                r.line(label, amount);
            return true;
        };
        if (r.number(2, &debitNotes) && amountLine(QStringLiteral("Debit notes Sum"))
            && amountLine(QStringLiteral("Debit notes Tax")))
            if (r.number(2, &creditNotes) && amountLine(QStringLiteral("Credit notes Sum")))
                amountLine(QStringLiteral("Credit notes Tax"));
    }

    r.line(QStringLiteral("EJT No"), journal);
    record.addDecimal(QStringLiteral("TOTAL HEADER CHANGES"), headerChanges);
    record.addDecimal(QStringLiteral("TOTAL VAT CHANGES"), vatChanges);
    r.line(QStringLiteral("TOTAL CMOS ERRORS"), cmos);
    r.line(QStringLiteral("Revenue receipts"), receipts);
    r.line(QStringLiteral("Service Interv."), service);
    r.line(QStringLiteral("Debit notes"), debitNotes);
    r.line(QStringLiteral("Credit notes"), creditNotes);
}

const QString &CFmHelperKE::rateText(int group, double rate)
{
    // A rate changes seldom: its text is made again only then.
    RateText &kept = m_rateTexts[size_t(qBound(0, group, maxTaxGroups - 1))];
    if (!kept.made || !(kept.rate == rate) || std::signbit(kept.rate) != std::signbit(rate)) {
        kept.text = twoDecimals(rate);
        kept.rate = rate;
        kept.made = true;
    }
    return kept.text;
}
