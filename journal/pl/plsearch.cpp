#include "journal/pl/plsearch.h"

#include "journal/pl/plprintout.h"
#include "journal/pl/pltexts.h"

#include <QRegularExpression>
#include <QScopeGuard>

#include <cmath>
#include <cstring>

namespace {
using namespace PlPrintout;

const QString kRule(95, QLatin1Char('-'));

// A sale line: a digit, one white-space character and a tax letter at its end.
const QRegularExpression &salePattern()
{
    static const QRegularExpression p(QStringLiteral("\\d{1,1}\\s{1,1}[") + letters + QStringLiteral("]{1,1}$"));
    return p;
}
// What every sale line ends in, told from its bytes without decoding them:
// most lines are none. The device's code pages write ASCII as itself, and
// the pattern's digit, blank and letter are ASCII.
bool mayBeSale(QByteArrayView line)
{
    qsizetype n = line.size();
    if (n > 0 && line.at(n - 1) == '\n')
        --n; // the pattern's $ also takes a last line feed
    if (n < 3)
        return false;
    const char letter = line.at(n - 1), blank = line.at(n - 2), digit = line.at(n - 3);
    return letters.contains(QLatin1Char(letter)) && std::strchr(" \t\n\v\f\r", blank) && blank != '\0' && digit >= '0'
        && digit <= '9';
}

// A tax line: "PTU" and a blank, or "SP.OP.", a letter and its rate.
const QRegularExpression &taxLinePattern()
{
    static const QRegularExpression p(QStringLiteral("^(PTU\\s{1,1}|SP.OP.)[") + letters
                                      + QStringLiteral("]\\s{1,3}\\d{1,3}%"));
    return p;
}
const QRegularExpression &ratePattern()
{
    static const QRegularExpression p(QStringLiteral("[") + letters + QStringLiteral("]\\s{1,3}\\d{1,3}%"));
    return p;
}
// The exempt marker, a letter and eight white-space characters.
const QRegularExpression &exemptLinePattern()
{
    static const QRegularExpression p(QStringLiteral("^") + exemptSaleMarkerPL() + QStringLiteral("[") + letters
                                      + QStringLiteral("]\\s{8,8}"));
    return p;
}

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

bool anyLineContains(const EjtDocumentPL &doc, const QString &word)
{
    for (qsizetype i = 0; i < doc.lines.size(); ++i)
        if (doc.lines.text(i).contains(word))
            return true;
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
bool saleName(const QString &line, QString *name, QString *letter)
{
    QString t = line;
    const qsizetype last = t.lastIndexOf(QLatin1Char(' '));
    if (last < 0)
        return false;
    *letter = t.mid(last + 1, 1);
    t.truncate(last);
    const qsizetype amount = t.lastIndexOf(QLatin1Char(' '));
    if (amount < 0)
        return false;
    t.truncate(amount);
    *name = t.trimmed();
    return true;
}

// The rates a receipt prints ("A 23", "A SP.ZW."), and its currency once
// its end is reached: given to the excise records of the receipt.
void readTaxAndTotal(const QString &line, const QString &previous, QStringList &rates, QList<EjtSearchItemPL> &found,
                     qsizetype receiptFirst)
{
    if (taxLinePattern().match(line).hasMatch()) {
        const QRegularExpressionMatch m = ratePattern().match(line);
        const qsizetype percent = line.indexOf(QLatin1Char('%'));
        if (m.hasMatch() && percent > m.capturedStart())
            rates.append(line.mid(m.capturedStart(), percent - m.capturedStart()).simplified());
    } else if (const QRegularExpressionMatch m = exemptLinePattern().match(line); m.hasMatch()) {
        const QString t = m.captured().trimmed();
        if (t.size() > 6)
            rates.append(t.right(1) + QLatin1Char(' ') + t.left(t.size() - 1));
    }
    if (!line.contains(receiptEnd))
        return;
    const qsizetype b = previous.indexOf(total);
    if (b < 0)
        return;
    const qsizetype blank = previous.indexOf(QLatin1Char(' '), b + total.size());
    if (blank < 0)
        return;
    const QString currency = previous.mid(b + total.size(), blank - b - total.size());
    for (qsizetype i = found.size() - 1; i >= receiptFirst; --i) {
        EjtSearchItemPL &item = found[i];
        for (const QString &rate : std::as_const(rates)) {
            if (rate.left(1) == item.taxLetter) {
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
    for (const EjtSearchItemPL &item : found) {
        const bool exempt = item.rate.contains(exemptSaleMarkerPL());
        add(QStringLiteral("%1 x %2 %3 %4 %5")
                .arg(item.label, -56)
                .arg(item.quantity, -8, 'f', 2)
                .arg(item.price, 13, 'f', 2)
                .arg(item.currency)
                .arg(item.rate, 7)
            + (exempt ? QString() : QStringLiteral("%")));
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
    return QStringLiteral("%1/%2%3")
        .arg(documentNumber, 6, 10, QLatin1Char('0'))
        .arg(reportNo, 4, 10, QLatin1Char('0'))
        .arg(sha1Ok ? QString() : QStringLiteral(" SHA1 Err"));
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
    QList<EjtSearchItemPL> found;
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
            QString previous;
            for (qsizetype i = 0; i < doc.lines.size(); ++i) {
                const bool sale = mayBeSale(doc.lines.bytes(i));
                // Outside the excise listing only sale lines are read.
                if (!sale && !excise)
                    continue;
                const QString text = doc.lines.text(i);
                const auto next = qScopeGuard([&previous, &text] { previous = text; });
                if (!sale || !salePattern().match(text).hasMatch()) {
                    if (excise)
                        readTaxAndTotal(text, previous, rates, found, receiptFirst);
                    continue;
                }
                EjtSearchItemPL item;
                bool marked = false;
                if (c.nameMode()) {
                    QString name;
                    if (saleName(text, &name, &item.taxLetter)
                        && (c.exactName ? name == c.itemName : name.contains(c.itemName))) {
                        marked = true;
                        if (excise) {
                            item.itemName = name;
                            const qsizetype x = previous.indexOf(quantitySeparator);
                            if (x >= 0) {
                                item.quantity = plDecimal(previous.left(x));
                                item.price = plDecimal(previous.mid(x + quantitySeparator.size()));
                            }
                        }
                    }
                }
                if (c.vatMode() && (c.kind == PlSearchCriteria::ByVat || marked))
                    marked = text.right(2) == vatSuffix;
                if (!marked) {
                    if (excise)
                        readTaxAndTotal(text, previous, rates, found, receiptFirst);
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
                    item.label = QStringLiteral("%1 %2 %3 %4")
                                     .arg(copy.reportNo, 4, 10, QLatin1Char('0'))
                                     .arg(doc.number, 6, 10, QLatin1Char('0'))
                                     .arg(doc.dateTime.toString(QStringLiteral("dd.MM.yyyy")), item.itemName);
                    found.append(item);
                }
                readTaxAndTotal(text, previous, rates, found, receiptFirst);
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
