// The Bulgarian parser as a whole: its rules and cells, the sums, the total
// report and the two currency records.
#include "fiscalmemory/bg/fmhelperbg.h"

#include "fiscalmemory/fmfieldreader.h"

#include "catalogue/countryrules.h"
#include "fiscalmemory/fmhex.h"
#include "link/hexdigits.h"

#include <QCoreApplication>

#include <cmath>

namespace {
// The index is the payment type and also the entry of paymentSums, so the order is fixed.
// paymentName checks an index against paymentTypes (11), not this array's size, so the two counts
// must stay equal.
const char *const paymentNames[] = {
    QT_TRANSLATE_NOOP("QObject", "'CACHE'"),
    QT_TRANSLATE_NOOP("QObject", "'CHEQUE'"),
    QT_TRANSLATE_NOOP("QObject", "'coupon'"),
    QT_TRANSLATE_NOOP("QObject", "'on external coupons'"),
    QT_TRANSLATE_NOOP("QObject", "'on wrapping'"),
    QT_TRANSLATE_NOOP("QObject", "'internal service'"),
    QT_TRANSLATE_NOOP("QObject", "'by damage'"),
    QT_TRANSLATE_NOOP("QObject", "'on credit / debit cards'"),
    QT_TRANSLATE_NOOP("QObject", "'on bank transfers'"),
    QT_TRANSLATE_NOOP("QObject", "'NHIF'"),
    QT_TRANSLATE_NOOP("QObject", "'reserved 2'"),
};

// Currency zones 0-4: the zone's text and the suffix of the total report.
struct Zone
{
    const char *text;
    // Zones 1, 3 and 4 repeat a suffix already marked for translation in zones 0 and 2; general()
    // looks each up by its text, so one marking per text is enough.
    const char *suffix;
};
// The index is the zone number read from the record. isEuroZone names zones 2 to 4 by number, so a
// row added or moved here needs that range changed with it.
const Zone zones[] = {
    {QT_TRANSLATE_NOOP("QObject", "Zone 0 - payments only in BGN"), QT_TRANSLATE_NOOP("QObject", " IN BGN")},
    {QT_TRANSLATE_NOOP("QObject", "Zone 1 - payments only in BGN and prints totals in EURO"), " IN BGN"},
    {QT_TRANSLATE_NOOP("QObject", "Zone 2 - payments only in EURO and prints totals in BGN (1)"),
     QT_TRANSLATE_NOOP("QObject", " IN EURO")},
    {QT_TRANSLATE_NOOP("QObject", "Zone 2 - payments only in EURO and prints totals in BGN (2)"), " IN EURO"},
    {QT_TRANSLATE_NOOP("QObject", "Zone 3 - payments only in EURO"), " IN EURO"},
};
// This is 5, the same as noZone, which is how "no zone yet" fails the test against zoneCount and
// never indexes the table. A sixth row would make noZone a real zone unless it is moved too.
constexpr int zoneCount = int(sizeof(zones) / sizeof(zones[0]));

QString general(const char *text)
{
    return QCoreApplication::translate("QObject", text);
}

bool isEuroZone(int zone)
{
    return zone >= 2 && zone <= 4;
}

// The name of each record type: its title alone, or "record 'Title'".
struct Title
{
    // Null for a type without a name; recordNameOf then returns an empty string.
    const char *text;
    bool plain;
};
// The index is the record type, so an unused type needs its empty row to keep the later ones in
// place. Types 3 and 20 share one title. Type 21 has none because its decoder writes no line.
const Title recordTitles[] = {
    {nullptr, true},
    {QT_TRANSLATE_NOOP("CFmHelperBG", "Initial Record"), true},
    {QT_TRANSLATE_NOOP("CFmHelperBG", "Tax Identification Number"), false},
    {QT_TRANSLATE_NOOP("CFmHelperBG", "Daily 'Z' report"), true},
    {QT_TRANSLATE_NOOP("CFmHelperBG", "CMOS Error"), false},
    {QT_TRANSLATE_NOOP("CFmHelperBG", "Tax Rates Change"), false},
    {QT_TRANSLATE_NOOP("CFmHelperBG", "Decimal Point Change"), false},
    {QT_TRANSLATE_NOOP("CFmHelperBG", "Cliche Change"), false},
    {QT_TRANSLATE_NOOP("CFmHelperBG", "Fiscal Memory Disconnected"), false},
    {QT_TRANSLATE_NOOP("CFmHelperBG", "Printer Disconnected"), false},
    {QT_TRANSLATE_NOOP("CFmHelperBG", "SD Card Error"), false},
    {QT_TRANSLATE_NOOP("CFmHelperBG", "FM_IBSA_ID"), false},
    {nullptr, true},
    {nullptr, true},
    {QT_TRANSLATE_NOOP("CFmHelperBG", "Fiscal Memory ID"), false},
    {QT_TRANSLATE_NOOP("CFmHelperBG", "Additional data"), true},
    {QT_TRANSLATE_NOOP("CFmHelperBG", "End of Using FM"), false},
    {QT_TRANSLATE_NOOP("CFmHelperBG", "SD card CID ID Change"), false},
    {QT_TRANSLATE_NOOP("CFmHelperBG", "Terminal Data ID"), false},
    {QT_TRANSLATE_NOOP("CFmHelperBG", "SW Change"), false},
    {QT_TRANSLATE_NOOP("CFmHelperBG", "Daily 'Z' report"), true},
    {nullptr, true},
    {QT_TRANSLATE_NOOP("CFmHelperBG", "Change currency parameter"), false},
};
constexpr int titledTypes = int(sizeof(recordTitles) / sizeof(recordTitles[0]));
// The word the titled names begin with, in this parser's context.
[[maybe_unused]] const char *const recordWord = QT_TRANSLATE_NOOP("CFmHelperBG", "record");

// The order is the index given to Composed::RefundReason. compose does not check the range, so
// callers must stay within 0 to 2.
const char *const refundReasons[] = {
    QT_TRANSLATE_NOOP("CFmHelperBG", "Refund - Claim"),
    QT_TRANSLATE_NOOP("CFmHelperBG", "Refund - Operator Mistake"),
    QT_TRANSLATE_NOOP("CFmHelperBG", "Refund - Other Reason"),
};
const char *const operations[] = {
    QT_TRANSLATE_NOOP("CFmHelperBG", "Discounts"),    QT_TRANSLATE_NOOP("CFmHelperBG", "Surcharges"),
    QT_TRANSLATE_NOOP("CFmHelperBG", "Void"),         QT_TRANSLATE_NOOP("CFmHelperBG", "RA Operation"),
    QT_TRANSLATE_NOOP("CFmHelperBG", "PO Operation"),
};
}

// Returns a reference, so the "no name" answer has to be a static string that outlives the call.
// Types outside the table, such as 23 or a negative one, get the same empty name as type 12.
const QString &CFmHelperBG::recordNameOf(int type) const
{
    static const QString none;
    if (type < 0 || type >= titledTypes || !recordTitles[type].text)
        return none;
    const FmSource title = FmSource::of(recordTitles[type].text);
    return recordTitles[type].plain ? text(title) : titledName(title);
}

// Builds one text for composed(), which stores the result by kind and index, so the joining and
// translating here is not repeated for each report. Call composed() rather than this from the
// decoders.
QString CFmHelperBG::compose(Composed kind, int index) const
{
    const QString colon = literal(": ");
    const QString pcs = QLatin1Char(' ') + text(QT_TR_NOOP("pcs.")) + QLatin1Char(' ');
    switch (kind) {
    case Composed::TurnoverGroup: return text(QT_TR_NOOP("Turnover Tax Group")) + QLatin1Char(' ') + groupLabel(index);
    case Composed::TaxRate: return text(QT_TR_NOOP("Tax Rate")) + QLatin1Char(' ') + groupLabel(index);
    case Composed::AmountGroup:
        return text(QT_TR_NOOP("Amount Turnover Tax Group")) + QLatin1Char(' ') + groupLabel(index);
    case Composed::AmountGroupDamaged:
        // Goes through composed() so that the undamaged label is made once and shared by both
        // kinds.
        return composed(Composed::AmountGroup, index) + QLatin1Char(' ') + text(QT_TR_NOOP("Damaged"));
    case Composed::RefundReason: return text(FmSource::of(refundReasons[index])) + colon;
    case Composed::Operation: return text(FmSource::of(operations[index])) + colon;
    case Composed::Payment:
        return text(QT_TR_NOOP("Sum")) + QLatin1Char(' ') + text(QT_TR_NOOP("Payment")) + QLatin1Char(' ')
            + paymentName(index);
    case Composed::PcsForAmount: return pcs + text(QT_TR_NOOP("for the amount of"));
    case Composed::PcsSum: return pcs + text(QT_TR_NOOP("Sum"));
    case Composed::CrossCheck:
        return text(QT_TR_NOOP("Total Turnover Tax Groups")) + literal(" <> ") + text(QT_TR_NOOP("Sum"))
            + QLatin1Char(' ') + text(QT_TR_NOOP("Payments"));
    case Composed::Kinds: break; // the count of kinds, no text
    }
    return QString();
}

// The refund-group flag is const: it fixes the cell layout for the parser's life, and the model is
// asked only when a device is selected. The base is constructed before this flag and the sums
// exist, so the base constructor must not call the cellBytes rule passed to it.
CFmHelperBG::CFmHelperBG(const FmDeviceFacts &device, QObject *parent)
    : CFmHelper(bulgarianSpec(), device, parent),
      m_refundGroups(device.selected && device.model.has(Capability::FmRefundGroups))
{
    // Starting value for the number of tax groups; with 8, buildTotalReport lists the first 4
    // groups even when they are zero.
    walkState().setDeviceTaxGroups(8);
}

CFmHelperBG::~CFmHelperBG() = default;

// Built on the first call and then shared by all parsers of this class, so it may hold nothing
// that belongs to one parser.
const FmCountrySpec &CFmHelperBG::bulgarianSpec()
{
    static const FmCountrySpec rules = [] {
        FmCountrySpec s = fmCountrySpec(Country::Bulgaria);
        // The parser comes in as an argument because the cell size depends on its state and can
        // change during a walk. The cast holds only while these rules are used with CFmHelperBG
        // objects.
        s.cellBytes = [](const CFmHelper &parser) { return static_cast<const CFmHelperBG &>(parser).cellBytes(); };
        // Drops the decoders copied from the base row; this must come before the bind calls, or it
        // would remove them as well.
        s.decoders = {};
        s.bind({1}, &CFmHelperBG::decodeInitial);
        s.bind({2}, &CFmHelperBG::decodeTaxNumber);
        s.bind({3}, &CFmHelperBG::decodeZReport);
        s.bind({4, 5}, &CFmHelperBG::decodeCmosOrRates);
        s.bind({6, 7, 8, 9, 10, 11, 14}, &CFmHelperBG::decodeEvent);
        s.bind({15}, &CFmHelperBG::decodeAdditionalRecord);
        s.bind({16}, &CFmHelperBG::decodeEndOfUse);
        s.bind({17, 18, 19}, &CFmHelperBG::decodeChange);
        s.bind({20}, &CFmHelperBG::decodeExtendedZReport);
        s.bind({21}, &CFmHelperBG::decodeChangeCurrency);
        s.bind({22}, &CFmHelperBG::decodeCurrencyParameter);
        s.bindUnknown(&CFmHelperBG::decodeUnknown);
        return s;
    }();
    return rules;
}

// The size can grow in the middle of a walk: with refund groups it is 142 until
// decodeChangeCurrency stores a value, and 219 from then on. Without refund groups that record has
// no effect here.
int CFmHelperBG::cellBytes() const
{
    if (!m_refundGroups)
        return 107;
    return m_sums.currencyChangeValue < 0 ? 142 : 219;
}

bool CFmHelperBG::parseImage(const QByteArray &image, const QByteArray *secondBlockIn, FmReportLines *lines,
                             quint8 mode, FmWalkProgress *progress)
{
    // The count of damaged reports belongs to one walk; left over from an earlier one, it would
    // widen the number gap accepted by checkNumber.
    m_damagedReports = 0;
    const bool result = CFmHelper::parseImage(image, secondBlockIn, lines, mode, progress);
    if (device().selected && !walkStopped())
        buildTotalReport(lines);
    // The result is that of the walk alone; a missing list, for which buildTotalReport returns
    // false, does not change it.
    return result;
}

FmAdditionalDataAt CFmHelperBG::locateAdditionalData(const QByteArray &image, FmWalkProgress *progress)
{
    // The base pass has to run first: the index is read from the sums afterwards, and stays -1 if
    // no type-21 record set it.
    FmAdditionalDataAt at = CFmHelper::locateAdditionalData(image, progress);
    at.currencyIndex = m_sums.currencyChangeValue;
    return at;
}

// The Z reports fill 8 groups, or 16 with the refund groups: every entry of
// the arrays is cleared and converted, whatever the device's tax count.
void CFmHelperBG::clearSums()
{
    // Only the amounts are cleared. The currency zone, the suffix and the currency change value
    // stay as they are.
    m_sums.turnoverSums.fill(0);
    m_sums.damagedTurnoverSums.fill(0);
    m_sums.paymentSums.fill(0);
    m_sums.damagedPaymentSums.fill(0);
}

void CFmHelperBG::convertSums(double rate)
{
    // Written as a negation so that NaN is refused as well as zero and negatives. An infinite rate
    // passes the first test but would turn the sums into 0.
    if (!(rate > 0) || !std::isfinite(rate))
        return;
    // Keeps five decimals, by rounding the amount as a whole number of hundred-thousandths: 25.5
    // at rate 2 gives 12.75, then 1275000, then 12.75 again.
    const auto convert = [rate](double &sum) { sum = double(roundAmount(sum / rate * 100000)) / 100000; };
    for (double &sum : m_sums.turnoverSums)
        convert(sum);
    for (double &sum : m_sums.damagedTurnoverSums)
        convert(sum);
    for (double &sum : m_sums.paymentSums)
        convert(sum);
    for (double &sum : m_sums.damagedPaymentSums)
        convert(sum);
}

QString CFmHelperBG::paymentName(int index)
{
    if (index < 0 || index >= paymentTypes)
        return QString();
    return general(paymentNames[index]);
}

// Reads the sums without changing them, so it can run more than once in a walk:
// decodeCurrencyParameter calls it at the changeover for the sums before conversion, and
// parseImage at the end for the final ones.
bool CFmHelperBG::buildTotalReport(FmReportLines *lines) const
{
    if (!lines)
        return false;
    lines->emplaceBack(text(QT_TR_NOOP("TOTAL REPORT")) + m_sums.totalReportSuffix, QString(), QString());
    // Every group the records fill is listed when it holds turnover; the
    // first half of the device's groups also when it holds none.
    const int groups = turnoverEntries / 2;
    const int filled = m_refundGroups ? turnoverEntries : groups;
    // The bound keeps an odd device count within the 8 sales groups before halving: 8 groups give
    // 4 lines that are always shown, 3 give 1, and 20 is treated as 8.
    const int alwaysShown = qBound(0, state().deviceTaxGroups(), groups) / 2;
    for (int i = 0; i < filled; ++i) {
        const size_t e = size_t(i);
        if (i < alwaysShown || m_sums.turnoverSums[e] > 0)
            lines->emplaceBack(QString(), composed(Composed::AmountGroup, i), twoDecimals(m_sums.turnoverSums[e]));
        if (m_sums.damagedTurnoverSums[e] > 0)
            lines->emplaceBack(QString(), composed(Composed::AmountGroupDamaged, i),
                               twoDecimals(m_sums.damagedTurnoverSums[e]));
    }
    // The test is for nonzero, not above zero, so a negative payment sum is listed too, unlike a
    // negative turnover.
    for (int j = 0; j < paymentTypes; ++j)
        if (m_sums.paymentSums[size_t(j)] != 0)
            lines->emplaceBack(QString(), composed(Composed::Payment, j), twoDecimals(m_sums.paymentSums[size_t(j)]));
    return true;
}

void CFmHelperBG::line(const FmRecordContext &record, const QString &label, const QString &value) const
{
    record.addLine(QString(), label, value);
}

void CFmHelperBG::nameLine(const FmRecordContext &record, const QString &name, const QString &label,
                           const QString &value) const
{
    record.addLine(name, label, value);
}

// Returns true only when the warning line was added. Without a list the dates are not compared at
// all.
bool CFmHelperBG::dateCheck(const FmRecordContext &record, const QDateTime &date, const FmDateField &dateText) const
{
    if (!record.lines || !isBeforePreviousDate(&date))
        return false;
    record.addDate(QString(),
                   generalText(QT_TRANSLATE_NOOP("QObject", "The date is before the date of the previous document")),
                   dateText);
    return true;
}

bool CFmHelperBG::recordDate(const FmRecordContext &record, FmDateField *text, QDateTime *date)
{
    // Both outputs are set even on failure: an empty text, which callers test before printing, and
    // an invalid date. Sizes count hex characters, two to a byte.
    if (record.payload.size() < record.dateWidth) {
        *text = FmDateField();
        *date = QDateTime(QDate(-1, -1, -1), QTime());
        return false;
    }
    // The field reader's road: a date of the country's pattern is kept as
    // its seconds.
    FmFieldReader reader(*this, record);
    return reader.date(text, date);
}

void CFmHelperBG::unsignedLine(const FmRecordContext &record, const QString &label, const char *hex, int bytes) const
{
    quint64 value = 0;
    // The usual case decodes the number in place; a field that cannot be read this way falls back
    // to the text conversion, so the line is written either way.
    if (!littleEndianAt(hex, bytes, &value)) {
        line(record, label, FmFieldReader::hexToUnsigned(hex, bytes));
        return;
    }
    record.addDecimal(label, value);
}

void CFmHelperBG::decodeUnknown(const FmRecordContext &record)
{
    nameLine(record, tr("unrecognized record type"), QString::number(record.type), QString());
}

// Writes no report line. Its one effect is the stored value, which on devices with refund groups
// changes the distance to the next record.
void CFmHelperBG::decodeChangeCurrency(const FmRecordContext &record)
{
    // The date is not decoded: the record takes no part in the date check.
    QString field;
    if (record.payload.size() >= record.dateWidth + 2)
        field = QString::fromLatin1(record.payload.constData() + record.dateWidth, 2);
    const QString value = field.isEmpty() ? QString() : FmFieldReader::hexByteToDecimal(field);
    // A damaged record must not set the value: a wrong switch of the cell size would put every
    // later record at the wrong offset.
    if (record.state.checksumOk())
        m_sums.currencyChangeValue = value.toInt();
}

// Reads the date, a one-byte zone and a four-byte rate, then updates zone and sums, and only then
// writes its lines. The state must move even when there is no list, because later records are
// summed in the new currency.
void CFmHelperBG::decodeCurrencyParameter(const FmRecordContext &record)
{
    FmDateField dateText;
    QDateTime date;
    const bool dated = recordDate(record, &dateText, &date);
    // A record too short for its date holds no zone: its bytes are the date's.
    FmFieldReader cursor(*this, record, record.dateWidth);
    QString field;
    // Zone 0 is the default when the byte is missing; it is not a euro zone, so a short record can
    // never start a changeover.
    int zone = 0;
    QString zoneText;
    if (dated && cursor.take(1, &field)) {
        zoneText = FmFieldReader::hexByteToDecimal(field);
        zone = zoneText.toInt();
    }
    double rate = 0;
    QString rateText;
    // Stays true when the rate is missing or has its top bit set, so those cases are reported as a
    // zero rate and not as damage.
    bool rateRead = true;
    if (dated && cursor.take(4, &field)) {
        // A rate with its top bit set (erased memory among them) reads as 0.
        const int top = field.size() == 8 ? hexDigit(field.at(6).unicode()) : -1;
        // The bytes run from low to high, so character 6 is the highest digit of the value.
        // "FFFFFFFF" has 15 there and is taken as 0; "FFFB0200" has 0 and is read as 0x0002FBFF =
        // 195583, or 1.95583.
        if (top >= 8) {
            rateText = literal("0.00000");
        } else {
            rateText = FmFieldReader::hexToScaledSigned(field, 2, 5, &rate);
            // 21474.83647 is the largest signed 32-bit value with five decimals. A rate that
            // reaches it, or whose highest digit is not hex, counts as unreadable.
            rateRead = top >= 0 && rate < 21474.83647;
        }
    }

    // The checksum of the record itself: one taken only because a sound
    // record follows it is damaged, and moves neither the zone nor the sums.
    enum class Unconverted { No, ZeroRate, Damaged } unconverted = Unconverted::No;
    const bool sound = record.checksumOk && record.state.checksumOk();
    // A euro zone met while the zone is still noZone is no changeover: no BGN zone came before it,
    // so nothing is converted.
    const bool changeover = (m_sums.currencyZone == 0 || m_sums.currencyZone == 1) && isEuroZone(zone);
    if (!sound) {
        if (changeover)
            unconverted = Unconverted::Damaged;
    } else {
        if (changeover) {
            // The order matters here: the sums are still in BGN, so the suffix is set and the
            // report written before convertSums changes them. The euro suffix follows below, once
            // the zone has moved.
            m_sums.totalReportSuffix = general(zones[0].suffix);
            buildTotalReport(record.lines);
            // A rate of 0 would turn every sum into inf or nan.
            if (!rateRead)
                unconverted = Unconverted::Damaged;
            else if (!(rate > 0))
                unconverted = Unconverted::ZeroRate;
            else
                convertSums(rate);
            // The zone moves even when the sums could not be converted. A later euro record is
            // then no changeover, so the sums are never divided twice.
            m_sums.currencyZone = zone;
        } else if (zone > m_sums.currencyZone || m_sums.currencyZone == noZone) {
            // Outside a changeover the zone only rises, as from 0 to 1 or from 2 to 4; a record
            // with a lower zone leaves it alone. The first zone met is taken whatever its number.
            m_sums.currencyZone = zone;
        }
        // A zone byte can be as high as 255, and such a zone has no row in the table; the suffix
        // then keeps its last value.
        if (m_sums.currencyZone >= 0 && m_sums.currencyZone < zoneCount)
            m_sums.totalReportSuffix = general(zones[m_sums.currencyZone].suffix);
    }

    if (!record.lines)
        return;
    const QString &name = recordNameOf(22);
    if (!dateText.isEmpty()) {
        nameLine(record, name, text(QT_TR_NOOP("Date")), dateText);
        dateCheck(record, date, dateText);
    } else {
        nameLine(record, name, QString(), QString());
    }
    const QString description = tr("Description of the current currency parameter");
    // A zone without a row is printed as its bare number, so an unexpected value still shows in
    // the report.
    if (zone >= 0 && zone < zoneCount) {
        line(record, description, QString());
        line(record, QString(), general(zones[zone].text));
    } else {
        line(record, description, QString::number(zone));
    }
    line(record, tr("Currency exchange rate"), rateText);
    if (unconverted == Unconverted::ZeroRate)
        line(record, tr("The sums are not converted: the exchange rate is 0"), QString());
    else if (unconverted == Unconverted::Damaged)
        line(record, tr("The sums are not converted: the record is damaged"), QString());
}
