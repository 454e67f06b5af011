#include "journal/pl/plsearch.h"

#include "journal/pl/plprintout.h"
#include "journal/pl/pltexts.h"

#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <string_view>

namespace {
using namespace PlPrintout;

const QString kRule(95, QLatin1Char('-'));

// One of the tax letters (all of them ASCII).
bool isTaxLetter(char16_t c)
{
    static const std::array<bool, 128> table = [] {
        std::array<bool, 128> t{};
        for (const QChar l : letters)
            t[l.unicode() & 0x7F] = true;
        return t;
    }();
    return c < 128 && table[c];
}

// A sale line: a digit, one white-space character and a tax letter at its
// end (as the pattern \d\s[letters]$ reads it, a last line feed allowed),
// told from its bytes without decoding them: the device's code pages write
// ASCII as itself, so the line's last characters are ASCII exactly where its
// last bytes are.
bool isSale(QByteArrayView line)
{
    qsizetype n = line.size();
    if (n > 0 && line.at(n - 1) == '\n')
        --n;
    if (n < 3)
        return false;
    const char letter = line.at(n - 1), blank = line.at(n - 2), digit = line.at(n - 3);
    return isTaxLetter(char16_t(uchar(letter))) && std::strchr(" \t\n\v\f\r", blank) && blank != '\0' && digit >= '0'
        && digit <= '9';
}

// The patterns' white space (\s) and digits (\d): ASCII only.
bool isBlank(QChar c)
{
    const char16_t u = c.unicode();
    return u == ' ' || (u >= '\t' && u <= '\r');
}
bool isDigit(QChar c)
{
    return c.unicode() >= '0' && c.unicode() <= '9';
}
// Any character but a line feed, as the patterns' "." takes it.
bool isAny(QChar c)
{
    return c != QLatin1Char('\n');
}

// The line tests below read a decoded line, or its bytes as Latin-1 where
// the first bytes they look at are ASCII (so are the characters there).

// A rate from `at` on: a tax letter, one to three blanks, one to three
// digits and "%".
template <class View> bool rateAt(View line, qsizetype at)
{
    if (at >= line.size() || !isTaxLetter(QChar(line.at(at)).unicode()))
        return false;
    qsizetype i = at + 1;
    const qsizetype blanks = i;
    while (i < line.size() && i - blanks < 3 && isBlank(line.at(i)))
        ++i;
    if (i == blanks)
        return false;
    const qsizetype digits = i;
    while (i < line.size() && i - digits < 3 && isDigit(line.at(i)))
        ++i;
    return i > digits && i < line.size() && QChar(line.at(i)) == QLatin1Char('%');
}

// A tax line: "PTU" and a blank, or "SP.OP." (its dots any character),
// then a rate.
template <class View> bool isTaxLine(View line)
{
    const auto is = [line](qsizetype i, char c) { return QChar(line.at(i)) == QLatin1Char(c); };
    if (line.size() > 3 && is(0, 'P') && is(1, 'T') && is(2, 'U') && isBlank(line.at(3)))
        return rateAt(line, 4);
    return line.size() > 6 && is(0, 'S') && is(1, 'P') && isAny(line.at(2)) && is(3, 'O') && is(4, 'P')
        && isAny(line.at(5)) && rateAt(line, 6);
}

// The exempt marker (its dots any character), a letter and eight
// white-space characters.
template <class View> bool isExemptLine(View line)
{
    const QString &marker = exemptSaleMarkerPL();
    if (line.size() < marker.size() + 9)
        return false;
    for (qsizetype i = 0; i < marker.size(); ++i)
        if (marker.at(i) == QLatin1Char('.') ? !isAny(line.at(i)) : QChar(line.at(i)) != marker.at(i))
            return false;
    if (!isTaxLetter(QChar(line.at(marker.size())).unicode()))
        return false;
    for (qsizetype i = marker.size() + 1; i < marker.size() + 9; ++i)
        if (!isBlank(line.at(i)))
            return false;
    return true;
}
// How many first characters the two tests above look at, at most.
constexpr qsizetype kTaxTestWidth = 16;

double cents(double value)
{
    return std::round(value * 100) / 100;
}

bool passesRange(const EjtCopyPL &copy, const PlSearchCriteria &c)
{
    if (c.byNumbers)
        return copy.reportNo >= c.fromNumber && copy.reportNo <= c.toNumber;
    // A copy without a date is never left out by the period.
    if (!copy.reportDate.isValid())
        return true;
    return copy.reportDate >= c.from && copy.reportDate <= c.to;
}

// A short line searched for a word: its first byte found by memchr, the
// rest compared there.
bool containsBytes(QByteArrayView line, QByteArrayView word)
{
    return std::string_view(line.data(), size_t(line.size())).find(std::string_view(word.data(), size_t(word.size())))
        != std::string_view::npos;
}

bool anyLineContains(const EjtDocumentPL &doc, const QString &word)
{
    // An ASCII word is in a line's text only where its bytes are in the
    // line's: the device's code pages write ASCII as itself.
    bool ascii = true;
    for (const QChar c : word)
        ascii = ascii && c.unicode() < 0x80;
    const QByteArray bytes = ascii ? word.toLatin1() : QByteArray();
    for (qsizetype i = 0; i < doc.lines.size(); ++i) {
        if (ascii && !containsBytes(doc.lines.bytes(i), bytes))
            continue;
        if (doc.lines.text(i).contains(word))
            return true;
    }
    return false;
}

PlResultRow resultRow(const EjtCopyPL &copy, const EjtDocumentPL &doc)
{
    return PlResultRow{plResultText(doc.number, copy.reportNo, copy.sha1Ok), copy.sha1Ok ? 0 : 1, doc.kindFlags};
}

bool kindMatches(const EjtDocumentPL &doc, PlSearchCriteria::Kind kind)
{
    const bool fiscal = doc.kindFlags & EjtKind::fiscal;
    const int k = EjtKind::of(doc.kindFlags);
    switch (kind) {
    case PlSearchCriteria::Cancelled:
        return fiscal && k != 2 && k != 3 && k != 4 && k != 5 && anyLineContains(doc, cancelled);
    case PlSearchCriteria::Reports: return fiscal && k == EjtKind::dailyReport;
    case PlSearchCriteria::FiscalReceipts: return fiscal && k == EjtKind::receipt && !anyLineContains(doc, cancelled);
    case PlSearchCriteria::NonFiscal: return !fiscal;
    default: return false;
    }
}

// The name of a sale line: what is left before its amount and letter.
bool saleName(QStringView line, QStringView *name, QStringView *letter)
{
    const qsizetype last = line.lastIndexOf(QLatin1Char(' '));
    if (last < 0)
        return false;
    *letter = line.mid(last + 1, 1);
    const qsizetype amount = line.left(last).lastIndexOf(QLatin1Char(' '));
    if (amount < 0)
        return false;
    *name = line.left(amount).trimmed();
    return true;
}

// A number as arg(value, width, 10, '0') writes it: the sign before the
// zeros, within the width.
void appendZeroPadded(QString &text, int value, qsizetype width)
{
    char digits[16];
    const char *end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    const char *from = digits;
    if (value < 0) {
        text += QLatin1Char('-');
        ++from;
        --width;
    }
    for (qsizetype n = end - from; n < width; ++n)
        text += QLatin1Char('0');
    text += QLatin1StringView(from, end - from);
}

// A text as arg(text, width) sets it: blanks before it for a positive
// width, after it for a negative one.
void appendPadded(QString &row, QStringView text, qsizetype width)
{
    const qsizetype blanks = qMax<qsizetype>(0, qAbs(width) - text.size());
    if (width > 0)
        row.resize(row.size() + blanks, QLatin1Char(' '));
    row += text;
    if (width < 0)
        row.resize(row.size() + blanks, QLatin1Char(' '));
}

// The rates a receipt prints ("A 23", "A SP.ZW."), and its currency once
// its end is reached: given to the excise records of the receipt. Line i
// is decoded only when it may be one of those: a tax or exempt line begins
// as they do in ASCII, and the end's text is ASCII.
void readTaxAndTotal(const PlLines &lines, qsizetype i, QByteArrayView bytes, QStringList &rates,
                     QList<EjtSearchItemPL> &found, qsizetype receiptFirst)
{
    static const QByteArray endBytes = receiptEnd.toLatin1();
    const bool mayBeTax = bytes.size() > 2
        && ((bytes[0] == 'P' && bytes[1] == 'T' && bytes[2] == 'U') || (bytes[0] == 'S' && bytes[1] == 'P'));
    const bool atEnd = containsBytes(bytes, endBytes);
    if (!mayBeTax && !atEnd)
        return;
    bool tax = false, exempt = false, decided = false;
    if (mayBeTax) {
        const QByteArrayView head = bytes.first(qMin(bytes.size(), kTaxTestWidth));
        if (std::all_of(head.begin(), head.end(), [](char b) { return uchar(b) < 0x80; })) {
            const QLatin1StringView ascii(bytes.data(), bytes.size());
            tax = isTaxLine(ascii);
            exempt = !tax && isExemptLine(ascii);
            decided = true;
        }
    }
    if (decided && !tax && !exempt && !atEnd)
        return;
    const QString line = lines.text(i);
    if (mayBeTax && !decided) {
        tax = isTaxLine(QStringView(line));
        exempt = !tax && isExemptLine(QStringView(line));
    }
    if (tax) {
        qsizetype start = 0;
        while (start < line.size() && !rateAt(QStringView(line), start))
            ++start;
        const qsizetype percent = line.indexOf(QLatin1Char('%'));
        if (start < line.size() && percent > start)
            rates.append(line.mid(start, percent - start).simplified());
    } else if (exempt) {
        const qsizetype letter = exemptSaleMarkerPL().size();
        rates.append(line.at(letter) + QLatin1Char(' ') + line.left(letter));
    }
    if (!atEnd)
        return;
    const QString previous = i > 0 ? lines.text(i - 1) : QString();
    const qsizetype b = previous.indexOf(total);
    if (b < 0)
        return;
    const qsizetype blank = previous.indexOf(QLatin1Char(' '), b + total.size());
    if (blank < 0)
        return;
    const QString currency = previous.mid(b + total.size(), blank - b - total.size());
    for (qsizetype k = found.size() - 1; k >= receiptFirst; --k) {
        EjtSearchItemPL &item = found[k];
        for (const QString &rate : std::as_const(rates)) {
            if (QStringView(rate).left(1) == item.taxLetter) {
                item.rate = rate.trimmed();
                break;
            }
        }
        item.currency = currency;
    }
}

QList<PlResultRow> exciseListing(const QList<EjtSearchItemPL> &found, const PlSearchCriteria &c)
{
    QList<PlResultRow> rows;
    const auto add = [&rows](const QString &text) { rows.append(PlResultRow{text, 0, -1}); };
    add(QStringLiteral("WYSZUKIWANIE TOWARU"));
    add(QStringLiteral("Nazwa: %1").arg(c.itemName));
    if (c.byNumbers)
        add(QStringLiteral("Zakres: %1 -> %2").arg(c.fromNumber).arg(c.toNumber));
    else
        add(QStringLiteral("Zakres: %1 -> %2")
                .arg(c.from.toString(QStringLiteral("dd.MM.yyyy")), c.to.toString(QStringLiteral("dd.MM.yyyy"))));
    add(kRule);
    rows.reserve(rows.size() + found.size() + 8);
    const QChar percent(QLatin1Char('%'));
    for (const EjtSearchItemPL &item : found) {
        const bool exempt = item.rate.contains(exemptSaleMarkerPL());
        // A text with a "%" of its own could hold a place marker that the
        // next arg() would fill: only then the texts go through arg() one by
        // one, else the row is put together as arg() would make it.
        if (item.label.contains(percent) || item.currency.contains(percent) || item.rate.contains(percent)) {
            add(QStringLiteral("%1 x %2 %3 %4 %5")
                    .arg(item.label, -56)
                    .arg(item.quantity, -8, 'f', 2)
                    .arg(item.price, 13, 'f', 2)
                    .arg(item.currency)
                    .arg(item.rate, 7)
                + (exempt ? QString() : QStringLiteral("%")));
            continue;
        }
        QString row;
        row.reserve(100);
        appendPadded(row, item.label, -56);
        row += QLatin1StringView(" x ");
        appendPadded(row, QString::number(item.quantity, 'f', 2), -8);
        row += QLatin1Char(' ');
        appendPadded(row, QString::number(item.price, 'f', 2), 13);
        row += QLatin1Char(' ');
        row += item.currency;
        row += QLatin1Char(' ');
        appendPadded(row, item.rate, 7);
        if (!exempt)
            row += percent;
        add(row);
    }
    add(kRule);
    QStringList currencies;
    for (const EjtSearchItemPL &item : found)
        if (!item.currency.isEmpty() && !currencies.contains(item.currency))
            currencies.append(item.currency);
    for (const QString &currency : std::as_const(currencies)) {
        int count = 0;
        double quantity = 0, amount = 0;
        for (const EjtSearchItemPL &item : found) {
            if (item.currency != currency)
                continue;
            ++count;
            quantity = cents(quantity + item.quantity);
            // The value of the sales: each one's quantity at its price.
            amount = cents(amount + cents(item.quantity * item.price));
        }
        add(QStringLiteral("%1: %2   %3: %4   %5: %6   %7")
                .arg(PlViewerTexts::tr("POS."))
                .arg(count, -5)
                .arg(PlViewerTexts::tr("NUMBER"))
                .arg(quantity, -8, 'f', 2)
                .arg(PlViewerTexts::tr("AMOUNT"))
                .arg(amount, -13, 'f', 2)
                .arg(currency));
        add(kRule);
    }
    return rows;
}
} // namespace

QString plResultText(int documentNumber, int reportNo, bool sha1Ok)
{
    // One text a result, tens of thousands a search: put together as
    // "%1/%2%3" with the numbers zero-filled would make it.
    QString text;
    text.reserve(24);
    appendZeroPadded(text, documentNumber, 6);
    text += QLatin1Char('/');
    appendZeroPadded(text, reportNo, 4);
    if (!sha1Ok)
        text += QLatin1StringView(" SHA1 Err");
    return text;
}

QString plSearchCaption(const QString &buttonText, const PlSearchCriteria &c, const QString &exciseText)
{
    QString caption = QLatin1Char(' ') + buttonText;
    if (c.nameMode() || c.vatMode()) {
        if (c.nameMode() && c.excise)
            caption += QLatin1Char(' ') + exciseText;
        QString inner = c.nameMode() ? c.itemName : QString();
        if (c.vatMode() && !c.taxLetter.isEmpty())
            inner += (inner.isEmpty() ? QString() : QStringLiteral(" ")) + c.taxLetter;
        if (!inner.isEmpty())
            caption += QLatin1Char('(') + inner + QLatin1Char(')');
    }
    static const QRegularExpression unsafe(QStringLiteral("[.,',',/,\\\\]"));
    return caption.replace(unsafe, QStringLiteral(" "));
}

PlSearchResult plSearch(QList<EjtCopyPL> &copies, const PlSearchCriteria &c, const std::function<bool()> &keepGoing)
{
    PlSearchResult out;
    if (!c.nameMode() && !c.vatMode()) {
        for (const EjtCopyPL &copy : std::as_const(copies)) {
            if (!passesRange(copy, c))
                continue;
            if (keepGoing && !keepGoing())
                return out;
            for (const EjtDocumentPL &doc : copy.documents)
                if (kindMatches(doc, c.kind))
                    out.found.append(resultRow(copy, doc));
        }
        return out;
    }
    if (c.nameMode() && c.itemName.isEmpty()) {
        out.needsItemName = true;
        return out;
    }
    const bool excise = c.exciseMode();
    const QString vatSuffix = QLatin1Char(' ') + c.taxLetter;
    // ASCII texts are found in the lines' bytes as they stand.
    const auto asciiBytes = [](const QString &text) {
        return std::all_of(text.begin(), text.end(), [](QChar ch) { return ch.unicode() < 0x80; }) ? text.toLatin1()
                                                                                                   : QByteArray();
    };
    const QByteArray nameBytes = asciiBytes(c.itemName);
    const QByteArray vatBytes = vatSuffix.size() == 2 ? asciiBytes(vatSuffix) : QByteArray();
    QList<EjtSearchItemPL> found;
    QDate labelDay;
    QString labelDayText;
    bool stopped = false;
    // Only what is marked makes the copies its own, so a search of copies
    // kept from an earlier read leaves them as they were.
    for (qsizetype ci = 0; ci < copies.size() && !stopped; ++ci) {
        const EjtCopyPL &copy = std::as_const(copies).at(ci);
        for (qsizetype di = 0; di < copy.documents.size(); ++di)
            if (copy.documents.at(di).lines.hasMarks())
                copies[ci].documents[di].lines.clearMarks();
        if (!passesRange(copy, c))
            continue;
        for (qsizetype di = 0; di < copy.documents.size(); ++di) {
            const EjtDocumentPL &doc = copy.documents.at(di);
            if (EjtKind::of(doc.kindFlags) != EjtKind::receipt)
                continue;
            // A stop keeps what was found so far.
            if (keepGoing && !keepGoing()) {
                stopped = true;
                break;
            }
            QStringList rates;
            bool listed = false;
            const qsizetype receiptFirst = found.size();
            QString labelStart; // the report, the receipt and its date, once a sale is listed
            for (qsizetype i = 0; i < doc.lines.size(); ++i) {
                // Outside the excise listing only sale lines are read.
                const QByteArrayView bytes = doc.lines.bytes(i);
                if (!isSale(bytes)) {
                    if (excise)
                        readTaxAndTotal(doc.lines, i, bytes, rates, found, receiptFirst);
                    continue;
                }
                EjtSearchItemPL item;
                bool marked = false;
                // A line whose bytes do not hold the name's cannot name it.
                if (c.nameMode() && (nameBytes.isNull() || containsBytes(bytes, nameBytes))) {
                    const QString text = doc.lines.text(i);
                    QStringView name, letter;
                    if (saleName(text, &name, &letter)
                        && (c.exactName ? name == c.itemName : name.contains(c.itemName))) {
                        marked = true;
                        if (excise) {
                            item.itemName = name.toString();
                            item.taxLetter = letter.toString();
                            const QString previous = i > 0 ? doc.lines.text(i - 1) : QString();
                            const qsizetype x = previous.indexOf(quantitySeparator);
                            if (x >= 0) {
                                item.quantity = plDecimal(previous.left(x));
                                item.price = plDecimal(previous.mid(x + quantitySeparator.size()));
                            }
                        }
                    }
                }
                // A sale line's last two bytes are ASCII, so are its last two characters.
                if (c.vatMode() && (c.kind == PlSearchCriteria::ByVat || marked))
                    marked = vatBytes.isNull() ? QStringView(doc.lines.text(i)).right(2) == vatSuffix
                                               : bytes.last(2) == vatBytes;
                if (!marked) {
                    if (excise)
                        readTaxAndTotal(doc.lines, i, bytes, rates, found, receiptFirst);
                    continue;
                }
                copies[ci].documents[di].lines.setMarked(i, true);
                if (!excise) {
                    if (!listed) {
                        out.found.append(resultRow(copy, doc));
                        listed = true;
                    }
                    continue;
                }
                // Sales of a copy that failed its check stay out of the listing and its sums.
                if (copy.sha1Ok) {
                    item.documentNumber = doc.number;
                    if (labelStart.isEmpty()) {
                        // The receipts of a day share its date's text.
                        const QDate day = doc.dateTime.isValid() ? doc.dateTime.date() : QDate();
                        if (!day.isValid() || day != labelDay) {
                            labelDay = day;
                            labelDayText = doc.dateTime.toString(QStringLiteral("dd.MM.yyyy"));
                        }
                        appendZeroPadded(labelStart, copy.reportNo, 4);
                        labelStart += QLatin1Char(' ');
                        appendZeroPadded(labelStart, doc.number, 6);
                        labelStart += QLatin1Char(' ') + labelDayText + QLatin1Char(' ');
                    }
                    item.label = labelStart + item.itemName;
                    found.append(item);
                }
                readTaxAndTotal(doc.lines, i, bytes, rates, found, receiptFirst);
            }
        }
    }
    if (excise) {
        out.showList = false;
        if (!found.isEmpty())
            out.listing = exciseListing(found, c);
    }
    return out;
}

std::optional<QList<EjtLinePL>> plResultLines(const QList<EjtCopyPL> &copies, const QString &rowText, int kindFlags)
{
    const qsizetype slash = rowText.indexOf(QLatin1Char('/'));
    if (slash < 0)
        return std::nullopt;
    const int docNo = rowText.left(slash).toInt();
    qsizetype end = rowText.indexOf(QLatin1Char(' '), slash + 1);
    if (end < 0)
        end = rowText.size();
    const int reportNo = rowText.mid(slash + 1, end - slash - 1).toInt();
    if (reportNo <= 0)
        return std::nullopt;
    std::optional<QList<EjtLinePL>> lines;
    for (const EjtCopyPL &copy : copies) {
        if (copy.reportNo != reportNo)
            continue;
        lines = QList<EjtLinePL>();
        for (const EjtDocumentPL &doc : copy.documents) {
            if (doc.number == docNo && doc.kindFlags == kindFlags) {
                lines = doc.lines.toList();
                break;
            }
        }
    }
    return lines;
}

QString plItemNamePattern()
{
    return QStringLiteral("[A-Z,\\d,.,',',/,\\\\,\\x{0104},\\x{0106},\\x{0118},\\x{0141},\\x{00D3},\\x{0143},"
                          "\\x{015A},\\x{0179},\\x{017B},\\s]+");
}
