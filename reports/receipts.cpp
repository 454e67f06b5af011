/*
 * Turns the text of a receipt journal into table rows. The read runs the request, strips the
 * closing frame and hands the text to the parse, which cuts it into receipts between a start tag
 * and the next time marker. A Parser takes these one by one, picks the language by the receipt
 * number's marker, applies the buyer filters and adds one row for the receipt or one for each sold
 * item. The searching works on views into the journal bytes, which must therefore stay in place
 * until the parse returns; the finished rows own their text. Amounts stay integers with a decimal
 * scale throughout, so no floating point enters the sums.
 */
#include "reports/receipts.h"

#include "catalogue/devicecontext.h"
#include "journal/journalrequests.h"
#include "link/devicesession.h"

#include <string_view>

namespace rep {

namespace {

using View = std::string_view;
constexpr auto npos = View::npos;

// Seventeen digits fit a qint64. Scaling such a number up by as much as 10^6 does not, which is
// why the comparisons and products below go through __int128.
constexpr int maxScale = 6;
constexpr int maxDigits = 17;

// The markers are matched byte for byte, so their blanks, TABs and line ends count.
const View receiptStart("D\t");
const View timeEnglish("  TIME ");
const View timeSwahili("  MUDA ");
const View lineEnd("\r\n");
const View separator("                 -  -  -  -                \r\n");
const View correction("CORRECTION");
const View times(" x ");
const View surcharge(" SURCHARGE");
// Both tags must keep the same length, because lineText skips either one by the size of tagNormal.
const View tagNormal("\tN B");
const View tagBold("\tB B");

// The markers of one language.
struct Markers
{
    // Both tables below are filled by position, so a new marker has to take the same place here
    // and in each language.
    View receiptNumber, buyerName, buyerTin, buyerNin, total, discount;
};
const Markers english{"RECEIPT NUMBER ", "BUYER'S NAME: ", "BUYER'S TIN: ", "BUYER'S NIN: ", "TOTAL", " DISCOUNT"};
const Markers swahili{"NAMBA YA RISITI ", "JINA LA MNUNUZI: ", "TIN LA MNUNUZI: ", "NIN LA MNUNUZI: ", "JUMLA",
                      " PUNGUZO"};

QByteArray bytes(View v)
{
    return QByteArray(v.data(), qsizetype(v.size()));
}

// Gives 1 for zero or a negative n. The scales that readDecimal returns keep n at 6 or below.
qint64 power10(int n)
{
    qint64 p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}

// units / 10^scale rounded to a multiple of 10^-decimals, half away from zero.
qint64 rounded(__int128 units, int scale, int decimals)
{
    // No digits are lost in this direction: 15 at scale 1 becomes 150 for two decimals.
    if (scale <= decimals)
        return qint64(units * power10(decimals - scale));
    const qint64 div = power10(scale - decimals);
    const __int128 q = units / div;
    const __int128 r = units % div;
    // With units 12345, scale 3 and two decimals, div is 10, q 1234 and r 5, so the result is
    // 1235. The direction comes from units and not from q, which is 0 for small values: -5 at
    // scale 1 and no decimals gives -1.
    if (2 * (r < 0 ? -r : r) >= div)
        return qint64(q + (units < 0 ? -1 : 1));
    return qint64(q);
}

// A decimal number as units / 10^scale, or the mark that its text did not read. The scale is the
// number of decimals kept from the text, so equal values can have different units.
struct Amount
{
    bool read = false;
    qint64 units = 0;
    int scale = 0;
    qint64 cents() const { return rounded(units, scale, 2); }
    bool operator==(const Amount &o) const
    {
        if (read != o.read)
            return false;
        if (!read)
            return true;
        // Both sides are brought to the larger scale first: 1.5 (15, scale 1) equals 1.50 (150,
        // scale 2). Two amounts that did not read also count as equal.
        const int s = qMax(scale, o.scale);
        return __int128(units) * power10(s - scale) == __int128(o.units) * power10(s - o.scale);
    }
    QString text() const { return read ? twoDecimals(units, scale) : QString(); }
};

// When the text does not read, units and scale keep their zeros, because readDecimal writes them
// on success only.
Amount amountOf(View text)
{
    Amount a;
    a.read = readDecimal(bytes(text), &a.units, &a.scale);
    return a;
}

// Looks up marked values in one receipt without copying it. The views it returns point into the
// text it was given and must not outlive that text.
class Receipt
{
public:
    explicit Receipt(View text) : m_text(text) {}

    // The text from the end of the marker's first occurrence up to the next line end.
    View value(View marker) const { return valueIn(m_text, marker); }

    // An empty view stands for three cases alike: no marker, nothing after the marker, or no line
    // end behind it. Callers that search a single cut-out line must therefore put its line end
    // back first.
    static View valueIn(View text, View marker)
    {
        const size_t at = text.find(marker);
        if (at == npos)
            return View();
        const size_t from = at + marker.size();
        const size_t end = text.find(lineEnd, from);
        if (end == npos)
            return View();
        return text.substr(from, end - from);
    }

    View text() const { return m_text; }

private:
    View m_text;
};

View trimmed(View v)
{
    auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; };
    while (!v.empty() && space(v.front()))
        v.remove_prefix(1);
    while (!v.empty() && space(v.back()))
        v.remove_suffix(1);
    return v;
}

// One item line of the item section: quantity x price, its name and discount.
struct Item
{
    Amount qty;
    Amount price;
    QString name;
    // Set once the item's total has been found, since the total is what marks the end of the name.
    // The name may still be empty then.
    bool named = false;
    Amount discount;
    // Tells a discount text that did not read from an item without a discount; both leave discount
    // unread, but only the first spoils the row's status.
    bool discountFailed = false;
    bool correction = false;

    bool sameAs(const Item &o) const
    {
        // All four values must agree for a correction to take back an item, so the name has to be
        // complete on both sides.
        return qty == o.qty && price == o.price && name == o.name && discount == o.discount;
    }
    // qty times price, in cents.
    qint64 totalCents() const { return rounded(__int128(qty.units) * price.cents(), qty.scale, 0); }
};

// A line's text after its name-line tag and the TAB that follows it.
View lineText(View line)
{
    size_t at = line.find(tagNormal);
    if (at == npos)
        at = line.find(tagBold);
    if (at == npos)
        return line;
    line.remove_prefix(at + tagNormal.size());
    if (!line.empty() && line.front() == '\t')
        line.remove_prefix(1);
    return line;
}

// The line's last blank-separated word, when it is the item's total (sign aside).
bool endsWithTotal(View text, const Item &item, View *before)
{
    const View t = trimmed(text);
    const size_t blank = t.find_last_of(' ');
    const View word = blank == npos ? t : t.substr(blank + 1);
    const Amount a = amountOf(word);
    if (!a.read || !item.qty.read || !item.price.read)
        return false;
    const qint64 cents = a.cents();
    // For an item of 2 x 1500.00 the total is 300000 cents, so "BREAD 3000.00" matches and leaves
    // "BREAD" in *before. A number that is part of the name does not end it unless it equals the
    // total. *before is written only on a match.
    if ((cents < 0 ? -cents : cents) != (item.totalCents() < 0 ? -item.totalCents() : item.totalCents()))
        return false;
    *before = blank == npos ? View() : t.substr(0, blank);
    return true;
}

// Collects the rows of one parse, fed one receipt at a time. Between receipts it carries only the
// rows, whose count gives the next row number, and a scratch buffer for single lines.
class Parser
{
public:
    Parser(ReceiptReport report, const ReceiptFilter &filter, const ReportDevice &device, const QString &failedText)
        : m_report(report), m_filter(filter), m_device(device), m_failed(failedText)
    {
    }

    void receipt(View text)
    {
        const Receipt r(text);
        const Markers *m = &english;
        View number = r.value(english.receiptNumber);
        // English is tried first and Swahili only when it gives no number. A receipt with neither
        // is left out without a row.
        if (number.empty()) {
            number = r.value(swahili.receiptNumber);
            if (number.empty())
                return;
            m = &swahili;
        }
        Header h;
        const QString n = decode(number);
        const int slash = int(n.indexOf(QLatin1Char('/')));
        if (slash >= 0) {
            bool ok = false;
            // Only the part after the slash is kept, as a number: "12/0045" gives "45". Without a
            // slash or a positive number the field stays empty, and headerComplete then fails the
            // row.
            const int value = n.mid(slash + 1).trimmed().toInt(&ok);
            if (ok && value > 0)
                h.receiptNumber = QString::number(value);
        }
        h.buyerName = decode(r.value(m->buyerName)).trimmed();
        if (m_filter.nameOn && QString::compare(h.buyerName, m_filter.name, Qt::CaseInsensitive) != 0)
            return;
        h.buyerTin = decode(r.value(m->buyerTin)).trimmed();
        // The NIN stands in when there is no TIN, and the TIN filter below then compares against
        // it.
        if (h.buyerTin.isEmpty())
            h.buyerTin = decode(r.value(m->buyerNin)).trimmed();
        if (m_filter.tinOn && QString::compare(h.buyerTin, m_filter.tin, Qt::CaseInsensitive) != 0)
            return;
        const size_t firstLine = text.find(lineEnd);
        // The first line counts as the date and time only up to 17 bytes; a longer one leaves the
        // cell empty.
        if (firstLine != npos && firstLine <= 17)
            h.dateTime = decode(text.substr(0, firstLine)).trimmed();
        // The first "TIN: " in the receipt is taken. "BUYER'S TIN: " contains the same bytes, so
        // the receipt's own TIN line has to come before the buyer's.
        h.tin = decode(r.value("TIN: ")).trimmed();
        h.vrn = decode(r.value("VRN: ")).trimmed();
        if (m_report == ReceiptReport::Customer)
            customerRow(r, *m, h);
        else
            itemRows(r, *m, h);
    }

    ReceiptRows rows;

private:
    struct Header
    {
        QString receiptNumber, buyerName, buyerTin, dateTime, tin, vrn;
    };

    QString decode(View v) const { return m_device.decode(QByteArray::fromRawData(v.data(), qsizetype(v.size()))); }

    // Every cell exists from the start, so callers may set columns by index. The returned
    // reference points into rows and holds only until the next row is added.
    QStringList &addRow(const Header &h)
    {
        QStringList row;
        row.reserve(receiptColumnCount);
        for (int i = 0; i < receiptColumnCount; ++i)
            row.append(QString());
        row[colNumber] = QString::number(rows.rows.size() + 1);
        row[colBuyerTin] = h.buyerTin;
        row[colBuyerName] = h.buyerName;
        row[colReceiptNumber] = h.receiptNumber;
        row[colDateTime] = h.dateTime;
        row[colTin] = h.tin;
        row[colVrn] = h.vrn;
        rows.rows.append(row);
        return rows.rows.last();
    }

    // Buyer name, buyer TIN and date are not required: a row without them can still be OK.
    bool headerComplete(const Header &h) const
    {
        return !h.receiptNumber.isEmpty() && !h.tin.isEmpty() && !h.vrn.isEmpty();
    }

    void customerRow(const Receipt &r, const Markers &m, const Header &h)
    {
        const View total = r.value(m.total);
        const Amount amount = total.empty() ? Amount() : amountOf(total);
        const View discountText = r.value(m.discount);
        const Amount discount = discountText.empty() ? Amount() : amountOf(discountText);
        // A missing discount is fine; one that is there but does not read fails the row.
        const bool discountFailed = !discountText.empty() && !discount.read;
        QStringList &row = addRow(h);
        row[colAmount] = amount.text();
        row[colDiscount] = discount.text();
        row[colStatus] = !discountFailed && amount.read && headerComplete(h) ? QStringLiteral("OK") : m_failed;
    }

    void itemRows(const Receipt &r, const Markers &m, const Header &h)
    {
        const View text = r.text();
        // The items stand between the first two separator lines. A receipt that lacks either gives
        // no item rows.
        const size_t s1 = text.find(separator);
        if (s1 == npos)
            return;
        const size_t s2 = text.find(separator, s1 + 1);
        if (s2 == npos)
            return;
        const size_t from = s1 + separator.size();
        const View section = s2 > from ? text.substr(from, s2 - from) : View();

        QList<Item> items;
        // Every item after the marker is a correction record: a block may
        // take back several items.
        bool inCorrections = false;
        bool awaitingName = false;
        QString nameParts;
        size_t at = 0;
        while (at < section.size()) {
            size_t end = section.find(lineEnd, at);
            if (end == npos)
                end = section.size();
            const View line = section.substr(at, end - at);
            at = end + lineEnd.size();
            const View content = lineText(line);
            if (line.find(correction) != npos) {
                // Stays set to the end of the section, and itemOf copies it into each item read
                // from here on.
                inCorrections = true;
                continue;
            }
            const size_t x = content.find(times);
            if (x != npos) {
                items.append(itemOf(content, x, inCorrections, &awaitingName));
                // Drops what was gathered for an item whose total never came. That item stays
                // unnamed and its row gets the failed text.
                nameParts.clear();
                continue;
            }
            // Lines before the first item have nothing to attach to.
            if (items.isEmpty())
                continue;
            Item &item = items.last();
            // The lines were cut without their line end, which valueIn needs to find a value. The
            // view lies in the shared buffer, so it has to be used before the next bytesWithEnd
            // call; the second call here runs only when the first found nothing.
            View value = Receipt::valueIn(bytesWithEnd(line), m.discount);
            if (value.empty())
                value = Receipt::valueIn(bytesWithEnd(line), surcharge);
            if (!value.empty()) {
                item.discount = amountOf(value);
                item.discountFailed = !item.discount.read;
                // A discount or surcharge line also ends the wait for a name, so the name and
                // total have to come before it.
                awaitingName = false;
                continue;
            }
            if (awaitingName) {
                View before;
                if (endsWithTotal(content, item, &before)) {
                    item.name = (nameParts + decode(before)).trimmed();
                    item.named = true;
                    awaitingName = false;
                } else {
                    // A name wrapped over lines goes on in the next one.
                    nameParts += decode(content);
                }
            }
        }

        // A correction takes away the first equal item of its receipt.
        QList<Item> corrections;
        // Corrections are gathered first because they follow the items they take back.
        for (const Item &item : items)
            if (item.correction)
                corrections.append(item);
        for (const Item &item : items) {
            if (item.correction)
                continue;
            bool cancelled = false;
            for (int i = 0; i < corrections.size(); ++i) {
                if (corrections.at(i).sameAs(item)) {
                    // Each correction is used up by one item: of two equal items with one
                    // correction, the second still gets a row. A correction that matches nothing
                    // leaves no row.
                    corrections.removeAt(i);
                    cancelled = true;
                    break;
                }
            }
            if (cancelled)
                continue;
            QStringList &row = addRow(h);
            // The amount cell holds the unit price, not quantity times price.
            row[colAmount] = item.price.text();
            row[colDiscount] = item.discount.text();
            row[colPluName] = item.name;
            row[colPluQty] = item.qty.text();
            const bool ok = item.named && !item.name.isEmpty() && item.qty.read && item.price.read
                && !item.discountFailed && headerComplete(h);
            row[colStatus] = ok ? QStringLiteral("OK") : m_failed;
        }
    }

    // The line with its line end, as the value of a marker needs it.
    View bytesWithEnd(View line)
    {
        // Reuses one buffer for every line, so the view returned holds only until the next call.
        m_line.assign(line.data(), line.size());
        m_line.append(lineEnd.data(), lineEnd.size());
        return View(m_line);
    }

    Item itemOf(View content, size_t x, bool correction, bool *awaitingName)
    {
        Item item;
        item.correction = correction;
        // The quantity is the last word before " x ", and what stands ahead of it may be the name.
        // "BREAD 2 x 1500.00 3000.00" gives quantity 2, price 1500.00 and, as nothing stands
        // between price and total, the name "BREAD".
        const View before = content.substr(0, x);
        const size_t li = before.find_last_of(' ');
        const View qtyText = li == npos ? before : before.substr(li + 1);
        const View leading = li == npos ? View() : trimmed(before.substr(0, li));
        item.qty = amountOf(qtyText);
        View rest = content.substr(x + times.size());
        const size_t sp = rest.find(' ');
        const View priceText = sp == npos ? rest : rest.substr(0, sp);
        item.price = amountOf(priceText);
        const View after = sp == npos ? View() : rest.substr(sp);
        View name;
        // With the total on the same line the item is complete. Otherwise awaitingName tells
        // itemRows to look for name and total on the following lines.
        if (endsWithTotal(after, item, &name)) {
            item.name = decode(trimmed(name));
            if (item.name.isEmpty())
                item.name = decode(leading);
            item.named = true;
            *awaitingName = false;
        } else {
            *awaitingName = true;
        }
        return item;
    }

    ReceiptReport m_report;
    ReceiptFilter m_filter;
    ReportDevice m_device;
    QString m_failed;
    std::string m_line;
};

} // namespace

// "1,234.50" gives units 123450 and scale 2. A second point, any other character or a text without
// digits fails, and the outputs are then left untouched.
bool readDecimal(const QByteArray &text, qint64 *units, int *scale)
{
    QByteArray t = text;
    t.replace(',', QByteArray());
    t = t.trimmed();
    int i = 0;
    bool negative = false;
    if (i < t.size() && (t[i] == '-' || t[i] == '+')) {
        negative = t[i] == '-';
        ++i;
    }
    qint64 value = 0;
    int digits = 0;
    int decimals = -1;
    for (; i < t.size(); ++i) {
        const char c = t[i];
        if (c == '.' && decimals < 0) {
            decimals = 0;
            continue;
        }
        if (c < '0' || c > '9')
            return false;
        // Digits past the sixth decimal are cut off, not rounded, but they still have to be
        // digits. They do not count towards maxDigits.
        if (decimals >= maxScale)
            continue; // beyond a millionth: not kept
        if (++digits > maxDigits)
            return false;
        value = value * 10 + (c - '0');
        if (decimals >= 0)
            ++decimals;
    }
    if (digits == 0)
        return false;
    *units = negative ? -value : value;
    *scale = qMax(0, decimals);
    return true;
}

QString twoDecimals(qint64 units, int scale)
{
    const qint64 cents = rounded(units, scale, 2);
    // The sign is written apart, since whole / 100 is 0 for small amounts and would lose it: -5
    // cents gives "-0.05".
    const qint64 whole = cents < 0 ? -cents : cents;
    return QStringLiteral("%1%2.%3")
        .arg(cents < 0 ? QStringLiteral("-") : QString())
        .arg(whole / 100)
        .arg(whole % 100, 2, 10, QLatin1Char('0'));
}

ReceiptRows parseReceipts(const QByteArray &journal, ReceiptReport report, const ReceiptFilter &filter,
                          const ReportDevice &device, const QString &failedText)
{
    // The journal's receipts in the one layout of the countries with the report.
    if (!device.has(CountryFact::ReceiptReportByCustomer)) {
        ReceiptRows out;
        out.result = ResultParse;
        return out;
    }
    Parser parser(report, filter, device, failedText);
    const View text(journal.constData(), size_t(journal.size()));
    // The next time marker of each language, found once and kept until passed.
    size_t nextEnglish = 0, nextSwahili = 0;
    bool englishDone = false, swahiliDone = false;
    auto nextMarker = [&](View marker, size_t from, size_t &cache, bool &done) {
        // A cached hit is reused until the scan has passed it, and a marker found nowhere ahead is
        // not searched again. Without this, a journal in one language would be scanned to its end
        // for the other at every receipt.
        if (!done && cache < from) {
            cache = text.find(marker, from);
            done = cache == npos;
        }
        return done ? npos : cache;
    };
    size_t pos = 0;
    for (;;) {
        const size_t start = text.find(receiptStart, pos);
        if (start == npos)
            break;
        const size_t from = start + receiptStart.size();
        const size_t e = nextMarker(timeEnglish, from, nextEnglish, englishDone);
        const size_t s = nextMarker(timeSwahili, from, nextSwahili, swahiliDone);
        // npos is the largest size_t, so a language without a further marker loses to the other,
        // and end is npos only when both are missing.
        const size_t end = qMin(e, s);
        if (end == npos)
            break; // no time line after this receipt: the rest is not parsed
        parser.receipt(text.substr(from, end - from));
        // Both time markers are seven bytes long, so this step fits either one.
        pos = end + timeEnglish.size();
    }
    return parser.rows;
}

ReceiptRead readReceipts(DeviceSession &session, const QDate &from, const QDate &to, ReceiptReport report,
                         const ReceiptFilter &filter, const ReportDevice &device)
{
    ReceiptRead out;
    const DeviceOutcome got = session.run(jrn::receiptJournalRequest(from, to));
    out.result = got.result;
    if (!got.answered())
        return out;
    // What came before the closing frame is the journal's text; a device
    // that refuses sends the frame alone.
    const bool framed = !got.answerFrame.isEmpty() && got.answer.endsWith(got.answerFrame);
    // The bytes still belong to got.answer, which has to stay unchanged until the parse is done.
    const QByteArray text = QByteArray::fromRawData(
        got.answer.constData(), got.answer.size() - (framed ? got.answerFrame.size() : 0)); // no copy of the journal
    if (text.isEmpty()) {
        // A status error from the device is kept here, since it says more than an empty result.
        out.result = got.result == ResultStatus ? ResultStatus : ResultEmpty;
        return out;
    }
    out.rows = parseReceipts(text, report, filter, device, resultText(ResultParse, got.statusBytes));
    // A refusal that brought no receipt stays the device's, its status
    // bytes with it, never an empty report.
    out.result = got.result == ResultStatus && out.rows.rows.isEmpty() ? ResultStatus : out.rows.result;
    return out;
}

} // namespace rep
