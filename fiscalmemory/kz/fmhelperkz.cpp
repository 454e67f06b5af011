// The Kazakh records. Every layout ends with a stored CRC-32 that must equal
// the chain the walk extends over the record; the daily Z report has four
// layouts, told by the model (pawnshop) and the firmware version (extended)
// alone: a record of another length is read in that layout as far as it goes.
#include "fiscalmemory/kz/fmhelperkz.h"

#include "fiscalmemory/fmfieldreader.h"
#include "fiscalmemory/fmhex.h"

namespace {
// The families of the texts this parser composes (madeText).
enum MadeFamily { TaxRateLabels, QuantityLabels, NonNullableLabels };
const char *const kinds[] = {
    QT_TRANSLATE_NOOP("CFmHelperKZ", "SALES"),
    QT_TRANSLATE_NOOP("CFmHelperKZ", "SALES REFUND"),
    QT_TRANSLATE_NOOP("CFmHelperKZ", "PURCHASES"),
    QT_TRANSLATE_NOOP("CFmHelperKZ", "PURCHASES REFUND"),
};
constexpr int groups = CFmHelperKZ::zGroups;
// The word the titled names begin with, in this parser's context.
[[maybe_unused]] const char *const recordWord = QT_TRANSLATE_NOOP("CFmHelperKZ", "record");

// Key of the texts this parser composes.
}

CFmHelperKZ::CFmHelperKZ(const FmDeviceFacts &device, QObject *parent)
    : CFmHelper(kazakhSpec(), device, parent), m_pawnshopModel(device.model.has(Capability::Purchases))
{
}

const FmCountrySpec &CFmHelperKZ::kazakhSpec()
{
    static const FmCountrySpec rules = [] {
        FmCountrySpec s = fmCountrySpec(Country::Kazakhstan);
        s.decoders = {};
        s.bind({1}, &CFmHelperKZ::decodeInitial);
        s.bind({2}, &CFmHelperKZ::decodeTaxNumber);
        s.bind({3}, &CFmHelperKZ::decodeZReport);
        s.bind({4}, &CFmHelperKZ::decodeCmosError);
        s.bind({5}, &CFmHelperKZ::decodeTaxRates);
        s.bind({6}, &CFmHelperKZ::decodeDecimalPoint);
        s.bind({17}, &CFmHelperKZ::decodeSdCard);
        s.bindUnknown(&CFmHelperKZ::decodeUnknown);
        // The decimal-point record stores its CRC right after its fields,
        // whatever bytes its cell holds after it: the chain stops there.
        s.chainedBytes = [](int type, int recordLength, bool fiveByteDates) {
            return type == 6 ? 8 + (fiveByteDates ? 1 : 0) : recordLength - 5;
        };
        return s;
    }();
    return rules;
}

void CFmHelperKZ::decodeUnknown(const FmRecordContext &record)
{
    record.addLine(text(QT_TR_NOOP("unrecognized record type")), QString::number(record.type), QString());
}

void CFmHelperKZ::head(FmFieldReader &reader, FmLineText name, QDateTime *out)
{
    reader.dateHead(name, text(QT_TR_NOOP("Date")), &m_date, out);
}

void CFmHelperKZ::checkCrc(FmFieldReader &reader)
{
    const int at = reader.position();
    FmNumberField crc;
    if (!reader.number(4, &crc))
        return;
    const FmText &label = text(QT_TR_NOOP("CRC32"));
    if (crc.readable && quint32(crc.value) == reader.record.state.runningCrc()) {
        // The chain holds, as it does record after record: the stored CRC's
        // text written at once, as checkRunningCrc gives it.
        static const char digits[] = "0123456789abcdef";
        char hex[8];
        for (int i = 0; i < 8; ++i)
            hex[i] = digits[(crc.value >> (28 - 4 * i)) & 0xF];
        reader.record.addLine(QString(), label, QLatin1String(hex, 8));
        return;
    }
    // The field's digits as they are stored, for the complaint's road.
    FmFieldReader(*this, reader.record, at).hex(4, &m_field);
    reader.line(label, checkRunningCrc(m_field));
}

void CFmHelperKZ::decodeInitial(const FmRecordContext &record)
{
    FmFieldReader r(*this, record);
    QDateTime installed = record.state.initialRecordDate();
    head(r, text(QT_TR_NOOP("Initial Record")), &installed);
    record.state.setInitialRecordDate(installed);
    // A record of 26 bytes carries the firmware version, whatever the date's
    // width: with five-byte dates its stored CRC then lies past the record.
    qint64 version = 0;
    if (record.state.recordLength() == initialWithVersion && r.number(2, &m_field, &version)) {
        if (quint64(version - 125) > 24) {
            m_firmwareVersion = 125;
            m_field = QStringLiteral("1.2.5");
        } else {
            m_firmwareVersion = int(version);
        }
        r.line(text(QT_TR_NOOP("Version")), m_field);
    }
    if (r.text(12, true, &m_field)) {
        r.line(text(QT_TR_NOOP("FD Number")), m_field);
        if (record.checksumOk)
            record.state.setFdNumber(m_field);
    }
    if (r.number(1, &m_field))
        r.line(text(QT_TR_NOOP("Version")), m_field);
    checkCrc(r);
    record.state.initialRecordEnded();
}

void CFmHelperKZ::decodeTaxNumber(const FmRecordContext &record)
{
    FmFieldReader r(*this, record);
    if (r.date(&m_field)) {
        record.state.setTinDateText(m_field);
        r.head(nameOf(QT_TR_NOOP("Tax Identification Number")), text(QT_TR_NOOP("Date")), m_field);
    } else {
        r.head(nameOf(QT_TR_NOOP("Tax Identification Number")), QString(), QString());
    }
    if (r.number(1, &m_field))
        r.line(text(QT_TR_NOOP("Counter")), m_field);
    if (r.text(12, true, &m_field)) {
        record.state.setVatNumber(m_field);
        r.line(text(QT_TR_NOOP("Vat Number")), m_field);
    }
    if (r.text(15, false, &m_field))
        r.line(text(QT_TR_NOOP("Reg.Number")), m_field);
    if (r.number(4, &m_field))
        r.line(text(QT_TR_NOOP("Tax Authority Password")), FmFieldReader::masked(m_field));
    qint64 point = -1;
    if (r.number(1, &m_field, &point)) {
        if (point >= 0 && point <= 3)
            record.state.setDecimals(quint8(point));
        r.line(text(QT_TR_NOOP("Decimal Point")),
               point == 15 ? text(QT_TR_NOOP("Fixed position")) : std::as_const(m_field));
    }
    if (r.number(4, &m_field))
        r.line(text(QT_TR_NOOP("FDR ID")), m_field);
    if (r.number(8, &m_field))
        r.line(text(QT_TR_NOOP("NAP ID")), m_field);
    checkCrc(r);
}

void CFmHelperKZ::decodeCmosError(const FmRecordContext &record)
{
    FmFieldReader r(*this, record);
    head(r, nameOf(QT_TR_NOOP("CMOS Error")));
    r.numberLine(text(QT_TR_NOOP("Counter")), 2);
    checkCrc(r);
}

void CFmHelperKZ::decodeTaxRates(const FmRecordContext &record)
{
    FmFieldReader r(*this, record);
    head(r, nameOf(QT_TR_NOOP("Tax Rates Change")));
    if (r.number(1, &m_field))
        r.line(text(QT_TR_NOOP("Counter")), m_field);
    // Outside a walk there is no table of rates to keep them in.
    if (record.state.taxRates().empty())
        return;
    for (int g = 0; g < record.taxGroups && g < int(record.state.taxRates().size()); ++g)
        if (r.groupRate(g, &m_field))
            r.line(madeText(TaxRateLabels, g,
                            [this, g] { return text(QT_TR_NOOP("Tax Rate")) + QLatin1Char(' ') + groupLabel(g); }),
                   m_field);
    checkCrc(r);
}

void CFmHelperKZ::decodeDecimalPoint(const FmRecordContext &record)
{
    FmFieldReader r(*this, record);
    head(r, nameOf(QT_TR_NOOP("Decimal Point Change")));
    if (r.number(1, &m_field))
        r.line(text(QT_TR_NOOP("Counter")), m_field);
    if (r.number(1, &m_field))
        r.line(text(QT_TR_NOOP("Decimal Point")),
               m_field == QLatin1String("15") ? text(QT_TR_NOOP("Fixed position")) : std::as_const(m_field));
    checkCrc(r);
}

void CFmHelperKZ::decodeSdCard(const FmRecordContext &record)
{
    FmFieldReader r(*this, record);
    head(r, nameOf(QT_TR_NOOP("SD card CID ID Change")));
    if (r.number(1, &m_field))
        r.line(text(QT_TR_NOOP("Counter")), m_field);
    r.line(QStringLiteral("CID"), r.cardId());
    if (r.text(16, false, &m_field))
        r.line(text(QT_TR_NOOP("SD Password")), FmFieldReader::masked(m_field));
    checkCrc(r);
}

const FmText &CFmHelperKZ::kindName(int kind) const
{
    return text(FmSource::of(kinds[kind]));
}

const FmText &CFmHelperKZ::makeTurnoverLabel(int kind, int group, bool withAdjustment)
{
    const QString &g = groupLabel(group);
    QString label = text(QT_TR_NOOP("Turnover")) + QStringLiteral(" %1 *%2").arg(kindName(kind), g);
    if (withAdjustment)
        label += QStringLiteral(" / ") + text(QT_TR_NOOP("VAT adjustment")) + QStringLiteral(" *%1").arg(g);
    const FmText &made = registerText(std::move(label));
    m_turnoverLabels[size_t(((withAdjustment ? 4 : 0) + kind) * groups + group)] = &made;
    return made;
}

void CFmHelperKZ::decodeZReport(const FmRecordContext &record)
{
    const int d = record.dateWidth;
    const ZLayout layout{m_pawnshopModel, m_firmwareVersion >= 125};
    const int kindCount = layout.pawnshop ? 4 : 2;

    FmFieldReader r(*this, record, d);
    FmNumberField stored;
    if (r.number(2, &stored)) {
        const qint64 number = stored.readable ? qint64(stored.value) : -1;
        record.state.setLastZNumber(number == record.state.lastZNumber() + 1 ? int(number)
                                                                             : record.state.lastZNumber() + 1);
    }
    // The date lies before the number r has read.
    FmFieldReader(*this, record)
        .reportHead(m_name, text(QT_TR_NOOP("Daily 'Z' report")), 1, text(QT_TR_NOOP("Date")),
                    record.state.lastZNumber(), &m_date);

    FmNumberField places;
    if (r.number(1, &places) && places.readable && places.value <= 3)
        record.state.setDecimals(quint8(places.value));
    const int dec = record.state.decimals();

    // An amount the payload does not hold, or whose sign byte does not
    // read, shows no line; nor does a zero one.
    std::array<SignedAmount5, 4 * groups> turnover{};
    const int amountCount = kindCount * groups;
    readSignedAmounts(r, amountCount, dec, turnover.data());
    // The totals kept in whole hundredths too while every amount has two
    // places or fewer (its value is then the hundredths' own). They are
    // sound totals: a damaged report adds nothing to them.
    constexpr qint64 hundredthsOf[] = {100, 10, 1};
    const bool sound = record.checksumOk && record.state.checksumOk();
    for (int i = 0; sound && i < amountCount; ++i) {
        const SignedAmount5 &a = turnover[size_t(i)];
        if (a.ok && a.magnitude != 0) {
            const qint64 units = a.negative ? -qint64(a.magnitude) : qint64(a.magnitude);
            m_nonNullableTotals[size_t(i / groups)] +=
                dec <= 2 ? FmSum{a.value, units * hundredthsOf[dec], true} : FmSum::of(a.value);
        }
    }
    r.skip(1);

    // Kept record after record: every one a report reads is written again.
    std::array<FmNumberField, 4 *groups> &adjustments = m_adjustments;
    for (int i = 0; !layout.extended && i < kindCount * groups; ++i)
        adjustments[size_t(i)].present = false;
    if (layout.extended) {
        for (int kind = 0; kind < kindCount; ++kind)
            r.numberLine(
                madeText(QuantityLabels, kind,
                         [this, kind] { return text(QT_TR_NOOP("Quantity")) + QLatin1Char(' ') + kindName(kind); }),
                4);
        r.numberLine(text(QT_TR_NOOP("Entered Amount")), 4);
        r.numberLine(text(QT_TR_NOOP("Delivered Amount")), 4);
        for (int i = 0; i < kindCount * groups; ++i)
            r.number(2, &adjustments[size_t(i)]);
    }

    if (record.lines) {
        for (int kind = 0; kind < kindCount; ++kind)
            for (int g = 0; g < groups; ++g) {
                const SignedAmount5 &a = turnover[size_t(kind * groups + g)];
                const FmNumberField &b = adjustments[size_t(kind * groups + g)];
                if (!a.ok)
                    continue;
                if (!b.present) {
                    if (a.magnitude != 0)
                        r.line(turnoverLabel(kind, g, false), a);
                } else if (a.magnitude != 0 || !b.readable || b.value != 0) {
                    // "amount / adjustment": the adjustment in the amount's
                    // units, or its bytes reversed when they do not read.
                    r.line(turnoverLabel(kind, g, true),
                           m_join.clear().append(a).append(QLatin1String(" / ")).append(b, dec));
                }
            }
        for (int kind = 0; kind < kindCount; ++kind)
            r.sumLine(madeText(NonNullableLabels, kind,
                               [this, kind] {
                                   return text(QT_TR_NOOP("Non-nullable amount")) + QLatin1Char(' ') + kindName(kind);
                               }),
                      m_nonNullableTotals[size_t(kind)]);
    }
    checkCrc(r);
}
