// The Tanzanian records: identification and registration, the daily Z
// report laid out by the device's tax-group and payment counts, changes and
// events.
#include "fiscalmemory/tz/fmhelpertz.h"

#include "fiscalmemory/fmfieldreader.h"
#include "fiscalmemory/fmhex.h"

namespace {
// The families of the texts this parser composes (madeText).
enum MadeFamily { PaymentLabels };
// The order is that of the payment amounts in the Z report, because decodeZReport labels amount k
// with name k.
const char *const paymentNames[] = {"CASH", "CHEQUE", "CCARD", "EMONEY"};
constexpr int namedPayments = int(sizeof(paymentNames) / sizeof(paymentNames[0]));
// The daily report's labels of a group's VAT and net.
constexpr FmSource vatLabel = "TOTAL VAT*";
// The two label texts are also what groupText hands to madeText to tell texts apart, so they must
// differ for a group's VAT and net labels to stay separate.
constexpr FmSource netLabel = "VAT Report Net SUM*";
}

CFmHelperTZ::CFmHelperTZ(const FmDeviceFacts &device, QObject *parent) : CFmHelper(tanzanianSpec(), device, parent)
{
    // The daily report's labels, made once.
    for (int g = 0; g < maxTaxGroups; ++g) {
        // Keeps the addresses of the texts groupText returns. decodeZReport uses them for groups
        // below maxTaxGroups and calls groupText itself for a group beyond.
        m_vatLabels[size_t(g)] = &groupText(vatLabel, g);
        m_netLabels[size_t(g)] = &groupText(netLabel, g);
    }
}

const FmCountrySpec &CFmHelperTZ::tanzanianSpec()
{
    // One set of rules serves all parsers of this class and is made on the first call, so it must
    // not hold anything of a single device.
    static const FmCountrySpec rules = [] {
        FmCountrySpec s = fmCountrySpec(Country::Tanzania);
        // Emptied before binding, so that no decoder from the country's entry remains beside the
        // ones given here.
        s.decoders = {};
        s.bind({1}, &CFmHelperTZ::decodeInitial);
        s.bind({2}, &CFmHelperTZ::decodeTaxNumber);
        s.bind({3}, &CFmHelperTZ::decodeZReport);
        s.bind({4}, &CFmHelperTZ::decodeCmosError);
        s.bind({5}, &CFmHelperTZ::decodeVatChange);
        s.bind({6}, &CFmHelperTZ::decodeDecimalPoint);
        s.bind({7}, &CFmHelperTZ::decodeHeaderChange);
        // Both types share one layout; decodeDisconnected looks at the record's type to choose the
        // name.
        s.bind({8, 9}, &CFmHelperTZ::decodeDisconnected);
        s.bind({11}, &CFmHelperTZ::decodeServerDate);
        s.bind({14}, &CFmHelperTZ::decodeOfficeUser);
        s.bind({15}, &CFmHelperTZ::decodeAdditionalData);
        s.bind({16}, &CFmHelperTZ::decodeTinEnable);
        s.bind({17}, &CFmHelperTZ::decodeSdCard);
        s.bind({18}, &CFmHelperTZ::decodeTerminal);
        s.bind({19}, &CFmHelperTZ::decodeFirmware);
        s.bindUnknown(&CFmHelperTZ::decodeUnknown);
        return s;
    }();
    return rules;
}

QString CFmHelperTZ::paymentName(int index)
{
    // The device's limits may give more payment types than the table names.
    if (index >= 0 && index < namedPayments)
        return QString::fromLatin1(paymentNames[index]);
    // Counted from 1: index 4, the first without a name, gives "5".
    return QString::number(index + 1);
}

const FmText &CFmHelperTZ::groupText(FmSource label, int group) const
{
    // The label and the group together identify the text, so one function serves the VAT, net and
    // rate labels without a family of their own in MadeFamily.
    return madeText(label, group, [this, label, group] {
        return QString::fromLatin1(label.text(), qsizetype(label.size())) + groupLabel(group);
    });
}

bool CFmHelperTZ::head(FmFieldReader &reader, FmLineText name, QDateTime *out)
{
    // The date read stays in m_date, from which decodeTaxNumber takes its text after a true
    // result.
    return reader.dateHead(name, literal("Date"), &m_date, out);
}

void CFmHelperTZ::decodeUnknown(const FmRecordContext &record)
{
    record.addLine(literal("unrecognized record type"), QString::number(record.type), QString());
}

void CFmHelperTZ::decodeInitial(const FmRecordContext &record)
{
    FmFieldReader r(*this, record);
    // Begins with the date the state already has, so that storing it below changes nothing if head
    // gives no new one.
    QDateTime installed = record.state.initialRecordDate();
    head(r, literal("Initial Record"), &installed);
    record.state.setInitialRecordDate(installed);
    if (r.text(15, true, &m_field)) {
        r.line(literal("FD Number"), m_field);
        // A number from a record with a bad checksum is shown but not kept as the device's own.
        if (record.checksumOk)
            record.state.setFdNumber(m_field);
    }
    record.state.initialRecordEnded();
}

void CFmHelperTZ::decodeTaxNumber(const FmRecordContext &record)
{
    FmFieldReader r(*this, record);
    // The date text is stored once a date is read, without waiting for the checksum, which guards
    // the number below.
    if (head(r, literal("record 'Tax Identification Number'")))
        record.state.setTinDateText(m_date.toString());
    if (r.number(1, &m_field))
        r.line(literal("Counter"), m_field);
    if (r.text(15, false, &m_field)) {
        r.line(literal("TIN"), m_field);
        // The state's VAT number is filled from the TIN field; the VRN that follows is shown and
        // not stored.
        if (record.checksumOk)
            record.state.setVatNumber(m_field);
    }
    if (r.text(15, false, &m_field))
        r.line(literal("VRN"), m_field);
    if (r.number(1, &m_field))
        r.line(literal("TIN Type"), m_field);
}

// One reader goes through the record from front to back, and each field begins where the last one
// ended. A read must therefore stay in its place even when its value is shown later or not at all.
// Amounts are written as they are read, while the counts wait in local fields until the payments
// are done.
void CFmHelperTZ::decodeZReport(const FmRecordContext &record)
{
    FmFieldReader r(*this, record);
    const int n = record.taxGroups;
    // A device that gives no payment count, or a negative one, is read as having 4, which is also
    // the number of names in the table.
    const int payments = device().model.limits.paymscnt > 0 ? device().model.limits.paymscnt : 4;
    // The number follows the date; whatever it stores, a report that has it counts.
    if (r.fits(record.dateWidth / 2 + 2))
        record.state.countReport();
    // Comes after countReport so that the heading carries this report's number and not the
    // previous one. The two number bytes, which are not used, are then skipped.
    r.reportHead(m_name, literal("Daily 'Z' report"), 1, literal("Date"), record.state.lastZNumber(), &m_date);
    r.skip(2);

    // The last group has no VAT field, though it has a net amount further on: with n = 5 the
    // record gives four VAT amounts here and five net amounts below.
    for (int g = 0; g < n - 1; ++g)
        r.amountLine(g < maxTaxGroups ? *m_vatLabels[size_t(g)] : groupText(vatLabel, g), 6);
    r.amountLine(literal("TOTAL NET"), 6);
    r.amountLine(literal("TURNOVER EX"), 6);

    // Counts, shown after the payments.
    FmNumberField revenue, cmos, service, vatChanges, headerChanges, fmDisconnect, prnDisconnect, voids, nonFiscal;
    // These seven counts take 4 + 2 + 2 + 1 + 1 + 1 + 1 = 12 bytes between two runs of amounts. A
    // wrong width here would shift the amounts, counts and payments after it.
    r.number(4, &revenue);
    r.number(2, &cmos);
    r.number(2, &service);
    r.number(1, &vatChanges);
    r.number(1, &headerChanges);
    r.number(1, &fmDisconnect);
    r.number(1, &prnDisconnect);
    r.amountLine(literal("Total Void Oper"), 6);
    r.amountLine(literal("Total DISCOUNT"), 6);
    r.amountLine(literal("Total MARKUP"), 6);
    r.number(4, &voids);
    r.amountLine(literal("Total Void Receipts"), 6);
    r.number(4, &nonFiscal);

    const int decimals = record.state.decimals();
    for (int g = 0; g < n; ++g) {
        SignedAmount5 amount;
        // The read stands first in the condition, so the reader moves on to the next group even if
        // this amount turns out not to be usable and gets no line.
        if (r.signedAmount(decimals, &amount) && amount.ok)
            r.line(g < maxTaxGroups ? *m_netLabels[size_t(g)] : groupText(netLabel, g), amount);
    }
    for (int k = 0; k < payments; ++k) {
        SignedAmount5 amount;
        // record.lines is tested after the read: the position still advances for the address that
        // follows, but the label is not composed when nothing is to be written.
        if (r.signedAmount(decimals, &amount) && amount.ok && record.lines)
            r.line(madeText(PaymentLabels, k,
                            [k] { return QStringLiteral("Net Amount Payment Report ") + paymentName(k); }),
                   amount);
    }
    // m_field holds the address until the last line of the report, so nothing in between may read
    // into it.
    const bool hasAddress = r.hexWord(4, &m_field);

    // From here on there are just lines to write; the count in the state and the reading are
    // already complete.
    if (!record.lines)
        return;
    // A count of zero shows no line.
    const auto isZero = [](const FmNumberField &f) { return f.readable && f.value == 0; };
    r.line(literal("Revenue receipts"), revenue);
    // An unreadable count is not taken for zero and so keeps its line. The test is made for the
    // void and non-fiscal receipts; the other counts are written even at 0.
    if (!isZero(voids))
        r.line(literal("Void receipts"), voids);
    if (!isZero(nonFiscal))
        r.line(literal("Non fiscal receipts"), nonFiscal);
    r.line(literal("TOTAL HEADER CHANGES"), headerChanges);
    r.line(literal("TOTAL VAT CHANGES"), vatChanges);
    r.line(literal("TOTAL CMOS ERRORS"), cmos);
    r.line(literal("TOTAL FM DISCONNECT"), fmDisconnect);
    r.line(literal("TOTAL PRN DISCONNECT"), prnDisconnect);
    r.line(literal("TOTAL SERVICE INTERVENTIONS"), service);
    if (hasAddress) {
        m_address.truncate(0);
        m_address.append(QLatin1String("0x")).append(m_field);
        r.line(literal("Previous Service Rec Address"), m_address);
    }
}

void CFmHelperTZ::decodeCmosError(const FmRecordContext &record)
{
    FmFieldReader r(*this, record);
    head(r, literal("record 'CMOS Error'"));
    r.numberLine(literal("Counter"), 2);
    r.numberLine(literal("Type"), 1);
}

void CFmHelperTZ::decodeVatChange(const FmRecordContext &record)
{
    FmFieldReader r(*this, record);
    head(r, literal("record 'VAT Change'"));
    if (r.number(1, &m_field))
        r.line(literal("Counter"), m_field);
    // Without rates in the state there is nothing to read group by group, and the record ends with
    // its counter.
    if (record.state.taxRates().empty())
        return;
    // Stops at the smaller of the two counts, so g stays a valid index into the state's rates.
    for (int g = 0; g < record.taxGroups && g < int(record.state.taxRates().size()); ++g)
        if (r.groupRate(g, &m_field))
            r.line(groupText("VAT [%]*", g), m_field);
}

void CFmHelperTZ::decodeDecimalPoint(const FmRecordContext &record)
{
    FmFieldReader r(*this, record);
    head(r, literal("record 'Decimal Point Change'"));
    if (r.number(1, &m_field))
        r.line(literal("Counter"), m_field);
    if (r.number(1, &m_field))
        r.line(literal("Decimal Point"),
               m_field == QLatin1String("15") ? literal("Fixed position") : std::as_const(m_field));
}

void CFmHelperTZ::decodeHeaderChange(const FmRecordContext &record)
{
    FmFieldReader r(*this, record);
    head(r, literal("record 'Header Change'"));
    if (r.number(1, &m_field))
        r.line(literal("Header Row Number"), m_field);
    if (r.number(2, &m_field))
        r.line(literal("Counter"), m_field);
    if (r.text(51, false, &m_field))
        r.line(literal("Text"), m_field);
    // Four bytes between the text and the report number are passed over; ZNO would otherwise be
    // read from them.
    r.skip(4);
    if (r.number(2, &m_field))
        r.line(literal("ZNO"), m_field);
}

void CFmHelperTZ::decodeDisconnected(const FmRecordContext &record)
{
    FmFieldReader r(*this, record);
    const QString name =
        record.type == 9 ? literal("record 'Printer Disconnected'") : literal("record 'Fiscal Memory Disconnected'");
    QString fixed, occurred, counter;
    // The date is read directly and not through head, because its text is needed twice: in the
    // heading and again as the date fixed. Without a date the heading is still written, with both
    // texts empty.
    if (r.date(&fixed))
        r.head(name, literal("Date"), fixed);
    else
        r.head(name, QString(), QString());
    // When the fault occurred: four bytes whatever the record's date width.
    r.date(&occurred, nullptr, 4);
    // All fields are read before the lines, since the record holds the date fixed first and the
    // lines put the date occurred first. The strings are local, so one that could not be read
    // stays empty and is left out.
    r.number(2, &counter);
    if (!occurred.isEmpty())
        r.line(literal("Date Occurred"), occurred);
    if (!fixed.isEmpty())
        r.line(literal("Date Fixed"), fixed);
    if (!counter.isEmpty())
        r.line(literal("Counter"), counter);
}

void CFmHelperTZ::decodeServerDate(const FmRecordContext &record)
{
    FmFieldReader r(*this, record);
    head(r, literal("record 'Server Registration Date'"));
    if (r.date(&m_field, nullptr, 4))
        r.line(literal("Server Registration Date"), m_field);
}

void CFmHelperTZ::decodeOfficeUser(const FmRecordContext &record)
{
    FmFieldReader r(*this, record);
    head(r, literal("record 'Office User'"));
    qint64 kind = 0;
    // Remains the label when the kind is missing or above 2, so the text is shown in these cases
    // too.
    QString label = literal("Text");
    if (r.number(1, &m_field, &kind)) {
        // A kind that is not hexadecimal counts as 0.
        if (kind <= 0)
            label = literal("Tax Office");
        else if (kind == 1)
            label = literal("User ID");
        else if (kind == 2)
            label = literal("UIN");
    }
    if (r.text(51, false, &m_field))
        r.line(label, m_field);
}

void CFmHelperTZ::decodeAdditionalData(const FmRecordContext &record)
{
    FmFieldReader r(*this, record);
    const FmText &name = literal("Additional data");
    // Uses the number of the last counted Z report without counting a new one, so this record must
    // be decoded after the report it belongs to.
    r.reportHead(name, literal("Date"), record.state.lastZNumber(), &m_date);
    if (!record.lines)
        return;
    if (r.number(2, &m_field))
        record.addLine(name, literal("Counter"), m_field);
    // These totals are 8 bytes wide, against 6 for the amounts of the Z report.
    if (r.amount(8, &m_field))
        record.addLine(name, literal("Total Amount"), m_field);
    if (r.amount(8, &m_field))
        record.addLine(name, literal("Total VAT"), m_field);
}

void CFmHelperTZ::decodeTinEnable(const FmRecordContext &record)
{
    FmFieldReader r(*this, record);
    head(r, literal("record 'TIN Enable'"));
    if (r.number(1, &m_field))
        r.line(literal("Counter"), m_field);
    if (r.number(1, &m_field))
        r.line(literal("TIN Enable"), m_field);
    if (r.text(15, false, &m_field))
        r.line(literal("TIN"), m_field);
    // Both numbers are only shown here; unlike decodeTaxNumber, this record changes nothing in the
    // state itself.
    if (r.text(15, false, &m_field))
        r.line(literal("VRN"), m_field);
}

void CFmHelperTZ::decodeSdCard(const FmRecordContext &record)
{
    FmFieldReader r(*this, record);
    head(r, literal("record 'SD card CID ID Change'"));
    if (r.number(1, &m_field))
        r.line(literal("Counter"), m_field);
    r.line(literal("CID"), r.cardId());
    // The password goes to the line through masked(); passing m_field itself would put its text
    // into the output.
    if (r.text(16, false, &m_field))
        r.line(literal("SD Password"), FmFieldReader::masked(m_field));
}

void CFmHelperTZ::decodeTerminal(const FmRecordContext &record)
{
    FmFieldReader r(*this, record);
    head(r, literal("record 'Terminal Data ID'"));
    if (r.number(1, &m_field))
        r.line(literal("Counter"), m_field);
    QString path, iccId, msisdn, operatorName;
    // The four texts have fixed widths, 21 + 21 + 16 + 16 = 74 bytes, and are read in full before
    // the loop. A text that is empty or could not be read leaves its string empty and gets no
    // line.
    r.text(21, false, &path);
    r.text(21, false, &iccId);
    r.text(16, false, &msisdn);
    r.text(16, false, &operatorName);
    const std::pair<QString, const QString *> texts[] = {{literal("Registered FTP Path"), &path},
                                                         {literal("SIM ICC ID"), &iccId},
                                                         {literal("MSISDN"), &msisdn},
                                                         {literal("Mobile Operator"), &operatorName}};
    for (const auto &t : texts)
        if (!t.second->isEmpty())
            r.line(t.first, *t.second);
}

void CFmHelperTZ::decodeFirmware(const FmRecordContext &record)
{
    FmFieldReader r(*this, record);
    head(r, literal("record 'Firmware Version Change'"));
    if (r.number(1, &m_field))
        r.line(literal("Counter"), m_field);
    if (r.text(10, false, &m_field))
        r.line(literal("Version"), m_field);
}
