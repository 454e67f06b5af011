// The Ethiopian records over the one walker with a table of their own; the
// Costa Rican parser shares them with its own m_layout.
#include "fiscalmemory/et/fmhelperet.h"

#include "fiscalmemory/fmfieldreader.h"
#include "fiscalmemory/fmhex.h"

#include <QtEndian>

#include <algorithm>
#include <cstring>

namespace {
// The families of the texts this parser composes (madeText).
enum MadeFamily { TaxRateLabels };
// Whole records with four-byte dates, in the order the walk tries them.
const std::pair<int, int> recordRows[] = {{1, 18}, {2, 24}, {3, 64}, {4, 9}, {5, 16}, {14, 8}, {20, 7}};
// The end-of-command record: a type byte of 6 with four-byte dates, 16 with five.
constexpr int commandEnd = 20;
constexpr int unrecognisedSteps = 660;
// Eight values of five bytes each; the offsets in decodeZReport and the buffer in readAmounts both
// follow from it.
constexpr int amountBlock = 40; // the daily report's eight amounts
}

CFmHelperET::CFmHelperET(const FmDeviceFacts &device, QObject *parent)
    : CFmHelperET(ethiopianSpec(), ethiopianLayout(), device, parent)
{
}

// m_layout is a reference, so the layout must outlive the parser; ethiopianLayout and
// costaRicanLayout return function-local statics for that reason.
CFmHelperET::CFmHelperET(const FmCountrySpec &rules, const Layout &layout, const FmDeviceFacts &device, QObject *parent)
    : CFmHelper(rules, device, parent), m_layout(layout)
{
}

// Starts from a copy of the base country's spec, so the shared row stays as it is, then replaces
// the record table and the decoders. The table takes all seven rows for one country before the
// next, so two countries give 14 entries.
FmCountrySpec CFmHelperET::walkRules(Country base, std::initializer_list<Country> countries, const char *context)
{
    FmCountrySpec s = fmCountrySpec(base);
    s.recordLengths.clear();
    for (Country country : countries)
        for (const auto &row : recordRows)
            s.recordLengths.append({country, row.first, quint8(row.second)});
    // Only one byte value is turned into 20 for each date width. With five-byte dates a 6 stays 6,
    // and with four-byte dates a 16 stays 16; neither has a row in recordRows.
    s.recordTypeOf = [](int typeByte, bool fiveByteDates) {
        return typeByte == (fiveByteDates ? 16 : 6) ? commandEnd : typeByte;
    };
    s.skipLimit = unrecognisedSteps;
    s.translationContext = context;
    // The copied spec already carries the base decoders. They are dropped before the binds below,
    // so that a type not bound here does not reach a base decoder that expects another record
    // layout.
    s.decoders = {};
    s.bind({1}, &CFmHelperET::decodeInitial);
    s.bind({2}, &CFmHelperET::decodeTaxNumber);
    s.bind({3}, &CFmHelperET::decodeZReport);
    s.bind({4}, &CFmHelperET::decodeCmosError);
    s.bind({5}, &CFmHelperET::decodeTaxRates);
    s.bind({14}, &CFmHelperET::decodeAnnualService);
    s.bind({commandEnd}, &CFmHelperET::decodeCommandEnd);
    s.bindUnknown(&CFmHelperET::decodeUnknown);
    return s;
}

const FmCountrySpec &CFmHelperET::ethiopianSpec()
{
    static const FmCountrySpec rules =
        walkRules(Country::Ethiopia, {Country::Ethiopia, Country::EthiopiaOndrik}, nullptr);
    return rules;
}

const CFmHelperET::Layout &CFmHelperET::ethiopianLayout()
{
    static const Layout layout{10, 13, true, "TIN", false, false};
    return layout;
}

bool CFmHelperET::parseImageEx(const QByteArray &image, const QByteArray *secondBlock, FmReportLines *lines)
{
    // Comes before the null check, so a call without lines also drops the identity left by an
    // earlier image.
    walkState().forgetIdentity();
    if (!lines)
        return false;
    return parseImage(image, secondBlock, lines, 0);
}

void CFmHelperET::parseRecordEx(const QByteArray &payload, FmReportLines *lines, int type, bool checksumOk)
{
    parseRecord(QByteArray(), payload, nullptr, lines, type, checksumOk, 0);
}

const FmText &CFmHelperET::say(FmSource source) const
{
    // The untranslated text is stored under the source and 0, while nameOf uses 1 for the same
    // source, which keeps a title and its "record '...'" form apart.
    if (m_layout.translated)
        return text(source);
    return madeText(source, 0, [source] { return QString::fromLatin1(source.text(), qsizetype(source.size())); });
}

const FmText &CFmHelperET::nameOf(FmSource title) const
{
    return madeText(title, 1, [this, title] { return say("record") + literal(" '") + say(title) + QLatin1Char('\''); });
}

bool CFmHelperET::head(FmFieldReader &reader, FmLineText name, QDateTime *out)
{
    return reader.dateHead(name, say("Date"), &m_date, out);
}

void CFmHelperET::decodeUnknown(const FmRecordContext &record)
{
    record.addLine(say("unrecognized record type"), QString::number(record.type), QString());
}

void CFmHelperET::decodeInitial(const FmRecordContext &record)
{
    FmFieldReader r(*this, record);
    // Seeded with the date already held, because the value is written back below whether or not
    // head succeeds.
    QDateTime installed = record.state.initialRecordDate();
    const bool dated = head(r, say("Initial Record"), &installed);
    record.state.setInitialRecordDate(installed);
    // The registration code follows the date, so it is not looked for when the date is missing.
    if (dated && r.text(m_layout.registrationBytes, m_layout.filtered, &m_field)) {
        r.line(say("Machine Registration Code"), m_field);
        // A record with a wrong checksum still shows its code, but only one with a right checksum
        // may set the device's number in the walk state.
        if (record.checksumOk)
            record.state.setFdNumber(m_field);
    }
    // Reached on every path, also when the date or the code is missing.
    record.state.initialRecordEnded();
}

void CFmHelperET::decodeTaxNumber(const FmRecordContext &record)
{
    FmFieldReader r(*this, record);
    // The fields are read in payload order and the first one missing ends the record, so without a
    // counter the tax number is not tried either.
    if (!head(r, nameOf("Tax Identification Number")) || !r.number(1, &m_field))
        return;
    r.line(say("Counter"), m_field);
    if (r.text(m_layout.taxNumberBytes, m_layout.filtered, &m_field)) {
        r.line(QString::fromLatin1(m_layout.taxNumberLabel), m_field);
        // As with the registration code, a wrong checksum leaves the line but keeps the number out
        // of the walk state.
        if (record.checksumOk)
            record.state.setVatNumber(m_field);
    }
}

void CFmHelperET::decodeCmosError(const FmRecordContext &record)
{
    FmFieldReader r(*this, record);
    // The counter takes two bytes here; the tax number, tax rate and annual service records store
    // theirs in one.
    if (head(r, nameOf("CMOS Error")))
        r.numberLine(say("Counter"), 2);
}

void CFmHelperET::decodeTaxRates(const FmRecordContext &record)
{
    FmFieldReader r(*this, record);
    if (!head(r, nameOf("Tax Rates Change")))
        return;
    // Without the counter the record ends here and no group's rate is touched.
    if (r.number(1, &m_field))
        r.line(say("Counter"), m_field);
    else
        return;
    if (record.state.taxRates().empty())
        return;
    // The record has room for four rates; a group past them keeps its rate.
    for (int g = 0; g < int(record.state.taxRates().size()); ++g) {
        double rate = -1;
        // The first rate that cannot be read ends the loop; the groups before it have their new
        // rates, and it and those after it keep the old ones.
        if (!r.rate(&m_field, &rate))
            break;
        record.state.setTaxRate(g, rate);
        // The group index is part of the key, so each group has a label of its own, while m_field
        // carries the rate's text.
        r.line(madeText(TaxRateLabels, g, [this, g] { return say("Tax Rate") + QLatin1Char(' ') + groupLabel(g); }),
               m_field);
    }
}

void CFmHelperET::decodeAnnualService(const FmRecordContext &record)
{
    FmFieldReader r(*this, record);
    if (!head(r, nameOf("Annual Service")))
        return;
    // The counter's line comes also when the record lacks it.
    if (!r.number(1, &m_field))
        m_field.clear();
    // The field is shared by the decoders, so it is cleared when the counter is missing; otherwise
    // this line could show a value from an earlier record.
    r.line(say("Counter"), m_field);
}

void CFmHelperET::decodeCommandEnd(const FmRecordContext &record)
{
    FmFieldReader r(*this, record);
    // The result is not needed, as nothing is read after the date.
    head(r, nameOf("Command END Received"));
}

void CFmHelperET::decodeZReport(const FmRecordContext &record)
{
    // dateWidth counts hex digits and w counts bytes: 8 digits give 4. Reader start positions are
    // in digits, hence the factor 2 below. With four-byte dates the head takes 6 bytes, the
    // amounts 40, the counts 10, the last receipt's date 4 and the resets 1, 61 in all.
    const int w = record.dateWidth / 2;
    FmFieldReader r(*this, record);
    // Whatever number a report stores, one that holds it counts.
    if (r.fits(w + 2))
        record.state.countReport();
    r.reportHead(m_name, say("Daily 'Z' report"), 1, say("Date"), record.state.lastZNumber(), &m_date);
    // The report is counted and its head read by now. What follows fills only this object's
    // buffers and writes lines, so it can be left out when there are none.
    if (!record.lines)
        return;

    // The eight amounts come together or not at all; what follows them has
    // its own place.
    FmNumberField *const a = m_amounts.data();
    FmFieldReader amounts(*this, record, 2 * (w + 2));
    // m_amounts keeps the previous report's values when this payload is too short, so each later
    // use of the amounts must stay behind withAmounts or allRead.
    const bool withAmounts = amounts.fits(amountBlock);
    // The quick way needs all 80 characters to be hex digits. If one is not, each amount is read
    // by itself, so that the good ones still become numbers and a bad one keeps its characters.
    if (withAmounts && !readAmounts(record.payload.constData() + amounts.position(), a))
        for (int i = 0; i < 8; ++i)
            amounts.number(5, &a[i]);
    // Starts at a fixed place and not where the amounts' reader stopped, so unreadable amounts
    // cannot shift the counts. With four-byte dates that is digit 92.
    FmFieldReader rest(*this, record, 2 * (w + 2 + amountBlock));
    FmNumberField fiscal, refunds, nonFiscal, accumulated, resets;
    // Reset for each report, since the reading below may end before the date and would then leave
    // the previous report's receipt.
    m_lastReceipt = FmDateField();
    // The three counts and the accumulated one from their digits at once
    // when all are there and hexadecimal.
    uchar counts[10];
    bool counted = false;
    if (rest.fits(10) && hexBytesAt(record.payload.constData() + rest.position(), 10, counts)) {
        FmNumberField *const fields[] = {&fiscal, &refunds, &nonFiscal, &accumulated};
        // Byte bounds of the four fields: field i runs from from[i] up to, but not including,
        // from[i + 1], which makes 2, 2, 2 and 4 bytes.
        const int from[] = {0, 2, 4, 6, 10};
        for (int i = 0; i < 4; ++i) {
            FmNumberField &f = *fields[i];
            f.present = f.readable = true;
            // The low byte is stored first, so the loop goes from the last byte down: the bytes 34
            // 12 give 0x1234, which is 4660.
            for (int b = from[i + 1] - 1; b >= from[i]; --b)
                f.value = f.value << 8 | counts[b];
        }
        // hexBytesAt read through a pointer and did not move the reader; without the skip the date
        // would be read from the counts.
        counted = rest.skip(10);
    } else {
        // Reading stops at the first field that fails, and those after it stay as they were
        // constructed.
        counted = rest.number(2, &fiscal) && rest.number(2, &refunds) && rest.number(2, &nonFiscal)
            && rest.number(4, &accumulated);
    }
    // The resets byte lies behind the date, so it is read only when the counts and the date were.
    if (counted && rest.date(&m_lastReceipt, nullptr, w))
        rest.number(1, &resets);
    constexpr int cents = 2;
    // Amounts all read are kept as numbers in their patterns; the texts are
    // written only for an amount shown as its characters.
    const bool allRead = withAmounts && std::all_of(a, a + 8, [](const FmNumberField &f) { return f.readable; });
    // Either m_values or the texts in m_totals are filled for a report, never both; joinedLine and
    // the Session Total have to choose by the same allRead.
    if (allRead) {
        for (int i = 0; i < 8; ++i)
            m_values[size_t(i)] = a[i].value;
    } else if (withAmounts) {
        // The session lines need only the joined amounts, so the captions are written just for the
        // Session Total.
        writeAmounts(a, !m_layout.sessionLines);
    }

    if (m_layout.sessionLines) {
        if (withAmounts) {
            r.line(literal("NOTXBL"), a[0], cents);
            joinedLine(record, literal("TXBL 1 / 2 / 3"), 1, allRead);
            r.line(literal("RFD NOTXBL"), a[4], cents);
            joinedLine(record, literal("RFD TXBL 1 / 2 / 3"), 5, allRead);
        }
        rest.line(literal("ACCU FS"), accumulated);
        rest.line(literal("Last Fiscal Receipt Issued"), m_lastReceipt);
        rest.line(literal("SESSION.FS"), fiscal);
        rest.line(literal("SESSION.NF"), nonFiscal);
        rest.line(literal("SESSION.RFD"), refunds);
        rest.line(literal("SESSION RESET"), resets);
        // The Costa Rican lines end here; the rest is the Ethiopian form of the same values.
        return;
    }
    if (withAmounts) {
        r.line(literal("Session Total Non Taxable Amount"), a[0], cents);
        joinedLine(record, literal("Session Total Taxable Amount 1 / 2 / 3"), 1, allRead);
        r.line(literal("Session Total Refund Non Taxable Amount"), a[4], cents);
        joinedLine(record, literal("Session Total Refund Taxable Amount 1 / 2 / 3"), 5, allRead);
    }
    if (allRead) {
        // These captions are the same as those in writeAmounts, so the Session Total reads alike
        // on both paths; a change to one has to be made in the other.
        static const FmTextPattern totals{"\n\tNon Taxable Amount: ",
                                          "\n\tTaxable Amount 1: ",
                                          "\n\tTXBL2: ",
                                          "\n\tTXBL3: ",
                                          "\n\tRefund Non Taxable Amount: ",
                                          "\n\tRefund Taxable Amount 1: ",
                                          "\n\tRFD TXBL2: ",
                                          "\n\tRFD TXBL3: ",
                                          ""};
        record.lines->emplaceBack(QString(), literal("Session Total"), FmLineValue::pattern(totals, m_values.data()));
    } else {
        // The line comes even without amounts. Its size is then 0, which keeps an earlier report's
        // text in m_totals from showing.
        record.addLine(QString(), literal("Session Total"),
                       QLatin1String(m_totals.data(), withAmounts ? m_totalsSize : 0));
    }
    rest.line(literal("Fiscal Receipts"), fiscal);
    rest.line(literal("Refund Receipts"), refunds);
    rest.line(literal("Non-Fiscal Receipts"), nonFiscal);
    rest.line(literal("ACCU FS"), accumulated);
    rest.line(literal("DateTime of last fiscal receipt issued"), m_lastReceipt);
    rest.line(literal("Session Reset"), resets);
}

bool CFmHelperET::readAmounts(const char *hex, FmNumberField *a)
{
    uchar bytes[amountBlock];
    // Decodes into a local buffer first, so that a failure leaves the caller's amounts untouched.
    if (!hexBytesAt(hex, amountBlock, bytes))
        return false;
    for (int i = 0; i < 8; ++i) {
        const uchar *b = bytes + 5 * i;
        quint32 low;
        // Every fifth byte is not a multiple of four, so the low part is copied out and not read
        // through a cast pointer.
        std::memcpy(&low, b, 4);
        a[i].present = true;
        a[i].readable = true;
        // The fifth byte is widened before the shift, as shifting a 32-bit value by 32 is
        // undefined. The bytes 39 30 00 00 01 give 12345 + 4294967296 = 4294979641.
        a[i].value = qFromLittleEndian(low) | quint64(b[4]) << 32;
    }
    return true;
}

void CFmHelperET::writeAmounts(const FmNumberField *a, bool withCaptions)
{
    // The captions padded to one width, so that each is copied whole at once.
    constexpr int captionRoom = 32;
    static const char captions[8][captionRoom] = {
        "\n\tNon Taxable Amount: ",        "\n\tTaxable Amount 1: ",        "\n\tTXBL2: ",     "\n\tTXBL3: ",
        "\n\tRefund Non Taxable Amount: ", "\n\tRefund Taxable Amount 1: ", "\n\tRFD TXBL2: ", "\n\tRFD TXBL3: ",
    };
    char *const start = m_totals.data();
    char *at = start;
    for (int i = 0; i < 8; ++i) {
        if (withCaptions) {
            // Copies all 32 bytes but moves on by the caption's length alone, so the amount
            // overwrites the padding. The longest caption has 29 characters and still fits with
            // its closing null.
            std::memcpy(at, captions[i], captionRoom);
            at += std::strlen(captions[i]);
        } else if (i % 4 == 0) {
            // The session lines show the first of every four as a number.
            m_spans[size_t(i)] = {0, 0};
            // Indexes 0 and 4 are shown through r.line, and joined is called only for 1 to 3 and 5
            // to 7, so these empty spans are not used.
            continue;
        }
        const FmNumberField &f = a[i];
        int n = 0;
        if (f.readable) {
            // The largest five-byte value, 1099511627775, becomes 10995116277.75, 14 characters,
            // which stays within amountRoom.
            n = writeHundredths(at, f.value);
        } else if (f.present) {
            // Its bytes reversed: hex digits or the payload's other characters, all Latin-1.
            for (const QChar c : f.text)
                at[n++] = char(c.unicode());
        }
        // The span covers the amount without its caption, so joined can pick it out of the
        // captioned text too. An amount not present gets size 0.
        m_spans[size_t(i)] = {int(at - start), n};
        at += n;
    }
    m_totalsSize = int(at - start);
}

void CFmHelperET::joinedLine(const FmRecordContext &record, FmLineText label, int first, bool allRead)
{
    static const FmTextPattern three{"", " / ", " / ", ""};
    // The pattern path needs m_values filled and the other path needs writeAmounts to have run;
    // decodeZReport sees to one of them before it calls this.
    if (allRead)
        record.lines->emplaceBack(QString(), label, FmLineValue::pattern(three, m_values.data() + first));
    else
        record.addLine(QString(), label, joined(first));
}

QLatin1String CFmHelperET::joined(int first)
{
    // "a / b / c" of three amounts written before.
    char *at = m_join.data();
    // The result is a view of m_join, so the next call overwrites it.
    for (int i = first; i < first + 3; ++i) {
        const Span s = m_spans[size_t(i)];
        // Copies a fixed 16 bytes and moves on by the real size; what was copied too much is
        // overwritten by the separator or left outside the returned length. The spare room at the
        // end of m_totals and m_join is there for this.
        std::memcpy(at, m_totals.data() + s.from, amountRoom);
        at += s.size;
        if (i < first + 2) {
            std::memcpy(at, " / ", 3);
            at += 3;
        }
    }
    return QLatin1String(m_join.data(), at - m_join.data());
}
