// The Moldovan records: identification, the daily Z report with the VAT of
// its groups and the annual turnover, and the change records.
#include "fiscalmemory/md/fmhelpermd.h"

#include "fiscalmemory/fmfieldreader.h"
#include "fiscalmemory/fmhex.h"

#include <cstring>

namespace {
const char *const paymentNames[] = {"NUMERAR", "CARD", "VAUCHER", "CEK", "TICHET", "TME", "ABONAMENT", "ALT TIP"};
constexpr int namedPayments = int(sizeof(paymentNames) / sizeof(paymentNames[0]));
constexpr int groups = CFmHelperMD::zGroups;

const QString separator = QStringLiteral("     -  -  -  -");
const char groupKey = 0;
const char rateKey = 0;
const char paymentKey = 0;
}

CFmHelperMD::CFmHelperMD(const FmDeviceFacts &device, QObject *parent) : CFmHelper(moldovanSpec(), device, parent) {}

const FmCountrySpec &CFmHelperMD::moldovanSpec()
{
    static const FmCountrySpec rules = [] {
        FmCountrySpec s = fmCountrySpec(Country::Moldova);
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
    return index >= 0 && index < namedPayments ? QString::fromLatin1(paymentNames[index]) : QString();
}

const QString &CFmHelperMD::nameOf(const char *title) const
{
    return madeText(title, 0, [this, title] {
        return text(QT_TR_NOOP("record")) + QStringLiteral(" '") + QLatin1String(title) + QLatin1Char('\'');
    });
}

bool CFmHelperMD::head(FmFieldReader &reader, const QString &name, QDateTime *out)
{
    return reader.dateHead(name, text(QT_TR_NOOP("Date")), &m_date, out);
}

double CFmHelperMD::rateOf(int group) const
{
    if (!taxRates || group < 0 || group >= taxRateCount)
        return 0;
    return qMax(0.0, taxRates[group]);
}

void CFmHelperMD::decodeUnknown(const FmRecordContext &record)
{
    record.addLine(text(QT_TR_NOOP("unrecognized record type")), QString::number(record.type), QString());
}

void CFmHelperMD::decodeInitial(const FmRecordContext &record)
{
    FmFieldReader r(*this, record);
    if (head(r, text(QT_TR_NOOP("Initial Record")), &initialRecordDate) && r.text(12, false, &m_field)) {
        r.line(text(QT_TR_NOOP("SN.")), m_field);
        if (record.checksumOk)
            fdNumber = m_field;
    }
    if (!fdNumber.isEmpty())
        identityFound = true;
}

void CFmHelperMD::decodeTaxNumber(const FmRecordContext &record)
{
    FmFieldReader r(*this, record);
    if (!head(r, nameOf("PIN")))
        return;
    tinDateText = m_date.toString();
    // Fields in their places only: the first one cut ends the record.
    if (!r.number(1, &m_field))
        return;
    r.line(text(QT_TR_NOOP("Counter")), m_field);
    if (!r.text(17, false, &m_field))
        return;
    r.line(QStringLiteral("IDNO"), m_field);
    if (!r.text(15, false, &m_field))
        return;
    r.line(QStringLiteral("INR.N"), m_field);
    if (r.text(20, false, &m_field))
        r.line(QStringLiteral("Key"), m_field);
}

void CFmHelperMD::decodeRamCleared(const FmRecordContext &record)
{
    FmFieldReader r(*this, record);
    if (head(r, nameOf("RAM STER")) && r.number(2, &m_field))
        r.line(text(QT_TR_NOOP("Counter")), m_field);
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
        if (!r.rate(&m_field, &rate))
            break;
        if (taxRates && g < taxRateCount)
            taxRates[g] = rate;
        r.line(madeText(&rateKey, g, [this, g] { return QStringLiteral("TVA*") + groupLabel(g); }), m_field);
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
               m_field == QLatin1String("15") ? text(QT_TR_NOOP("Fixed position")) : m_field);
}

void CFmHelperMD::decodeHeaderLine(const FmRecordContext &record)
{
    FmFieldReader r(*this, record);
    if (!head(r, nameOf("Schimb Numele Firmei")))
        return;
    qint64 row = -1;
    if (r.number(1, &m_field, &row))
        r.line(text(QT_TR_NOOP("Cliche Row Number")), QString::number(qMax<qint64>(0, row) + 1));
    // The text fills the rest of the record, whatever printer line the
    // catalogue gives the model: a wider one would lose the whole text.
    const int textBytes = r.payloadBytes() - r.position() / 2;
    if (textBytes > 0 && r.text(textBytes, false, &m_field))
        r.line(text(QT_TR_NOOP("Text")), m_field);
}

void CFmHelperMD::decodeRegistration(const FmRecordContext &record)
{
    FmFieldReader r(*this, record);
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
    r.line(QStringLiteral("UID"), m_field);
    if (r.text(16, false, &m_field))
        r.line(text(QT_TR_NOOP("Parola SD")), FmFieldReader::masked(m_field));
}

void CFmHelperMD::decodeZReport(const FmRecordContext &record)
{
    const QByteArray &p = record.payload;
    const int d = record.dateWidth / 2; // bytes
    const int len = int(p.size());      // hex characters
    FmFieldReader r(*this, record);
    // Whatever number a report stores, one that holds it counts.
    if (r.fits(d + 2))
        ++lastZNumber;
    const QString &name = reportName(lastZNumber);
    if (r.date(&m_date, &lastReportDate)) {
        if (isLaterYear(&lastReportDate)) {
            annualTurnover = 0;
            annualVat = 0;
        }
        r.head(name, text(QT_TR_NOOP("Date")), m_date, lastZNumber, lastReportDate);
    } else {
        r.head(name, QString(), QString(), lastZNumber, lastReportDate);
    }
    if (!record.lines)
        return;

    const int block = 2 * d + 6 <= len ? d + 3 : d + 2;
    const auto add = [&](const QString &label, const QString &value) { record.addLine(QString(), label, value); };
    FmFieldReader counts(*this, record, 2 * (block + 5 * groups));
    if (counts.numberLine(QStringLiteral("Cant.Bonurilor"), 4))
        add(separator, QString());
    const int payments = qMin(device.model.limits.paymscnt, namedPayments);
    bool paid = false;
    for (int i = 0; i < payments; ++i) {
        SignedAmount5 amount;
        if (!counts.signedAmount(decimals, &amount))
            break;
        // A zero payment, or one whose sign byte does not read, shows no line.
        if (!amount.ok || amount.magnitude == 0)
            continue;
        counts.line(madeText(&paymentKey, i, [i] { return paymentName(i) + QStringLiteral(" TOTAL"); }), amount);
        paid = true;
    }
    if (paid)
        add(separator, QString());

    // A group cut by the end of the payload counts with the bytes there are.
    double dayGross = 0, dayVat = 0;
    for (int g = 0; g < groups; ++g) {
        const int from = 2 * (block + 5 * g);
        if (from >= len || !taxRates)
            continue;
        double gross = 0;
        quint64 hundredths = 0;
        if (len - from >= 10 && littleEndianAt(p.constData() + from, 5, &hundredths)) {
            // hexToAmount's value, read in place: its text is not shown.
            gross = double(hundredths) / 100;
        } else {
            setLatin1(m_field, p.constData() + from, qMin(10, len - from));
            hexToAmount(m_field, &gross);
            if (m_field.isEmpty())
                continue;
        }
        if (gross <= 0)
            continue;
        const double rate = rateOf(g);
        const double vat = double(roundAmount(gross * rate / (rate + 100) * 100)) / 100;
        const QChar letter(char16_t(64 + g));
        r.sumLine(madeText(&groupKey, 2 * g, [letter] { return QStringLiteral("Total ") + letter; }), gross);
        r.sumLine(rateTitle(g, rate), vat);
        r.sumLine(madeText(&groupKey, 2 * g + 1, [letter] { return QStringLiteral("Total net ") + letter; }),
                  gross - vat);
        dayGross += gross;
        dayVat += vat;
        annualTurnover += gross;
        annualVat += vat;
    }
    add(QStringLiteral("     TOTAL:"), QString());
    r.sumLine(QStringLiteral("SUMA TOTALA"), dayGross);
    r.sumLine(QStringLiteral("TOTAL NET"), dayGross - dayVat);
    r.sumLine(QStringLiteral("TOTAL TVA"), dayVat);
    add(QStringLiteral("     *  *  *  *  *"), QString());
    r.sumLine(QStringLiteral("RULAJ ANUAL"), annualTurnover);
    r.sumLine(QStringLiteral("ANUAL NET"), annualTurnover - annualVat);
    r.sumLine(QStringLiteral("ANUAL TVA"), annualVat);
}

const QString &CFmHelperMD::reportName(int number)
{
    if (number < 0) {
        m_name = QStringLiteral("ZILNIC RAPORT Z %1").arg(number, 4, 10, QLatin1Char('0'));
        return m_name;
    }
    // The number has four digits at least; written in place record after record.
    char text[40] = "ZILNIC RAPORT Z ";
    const int prefix = int(std::strlen(text));
    char digits[20];
    const int n = writeDecimal(digits, quint64(number));
    const int width = qMax(4, n);
    std::memset(text + prefix, '0', size_t(width - n));
    std::memcpy(text + prefix + width - n, digits, size_t(n));
    setLatin1(m_name, text, prefix + width);
    return m_name;
}

const QString &CFmHelperMD::rateTitle(int group, double rate)
{
    // A group's rate changes seldom: its title is made again only then.
    QString &title = m_rateTitles[size_t(group)];
    if (title.isEmpty() || m_titleRates[size_t(group)] != rate) {
        title = QStringLiteral("TVA %1=%2%").arg(QChar(char16_t(64 + group))).arg(twoDecimals(rate));
        m_titleRates[size_t(group)] = rate;
    }
    return title;
}
