/*
 * Builds the semicolon-separated rows of the journal export and converts between amounts and their
 * decimal text. A record is filled from device codes and texts; toCsvLine then normalises its
 * numbers and joins the document, sale, amount, total and closing pieces. The piece functions can
 * also be called alone, and the static ones append to the caller's string without needing a
 * record. Text values pass through one quoting helper, and the number code follows one shared
 * decimal separator. A record reused for another document has to be cleared first, because some
 * codes leave the earlier text standing.
 */
#include "journal/journalrecord.h"

#include <QCoreApplication>

#include <cmath>
#include <iterator>

namespace jrn {

// The header's extern declaration gives this const external linkage. The writers below compare it
// with "." to skip conversion, so another separator needs changing only here.
const QString csvDecimalSeparator = QStringLiteral(".");

namespace {

// The context has to equal the one in the QT_TRANSLATE_NOOP marks below, or the lookup finds no
// translation and returns the source text.
QString objectText(const char *text)
{
    return QCoreApplication::translate("QObject", text);
}

// Returns a reference to a static text because appendSaleColumns keeps a view of it; a temporary
// would leave that view dangling.
const QString &zero()
{
    static const QString text = QStringLiteral("0") + csvDecimalSeparator + QStringLiteral("00");
    return text;
}

QString decimal(QString text)
{
    // Replacing finds the point and copies the text even to put it back.
    if (csvDecimalSeparator == QLatin1String("."))
        return text;
    return text.replace(QLatin1Char('.'), csvDecimalSeparator);
}

// Ordinary values as they are; one that would break the row, quoted (and
// NULs, which would cut it, left out).
void appendCsvValue(QString &out, QStringView value)
{
    // NUL, LF, CR, '"' and ';': one bit each of the first 64 characters.
    constexpr quint64 breaking =
        (quint64(1) << 0) | (quint64(1) << '\n') | (quint64(1) << '\r') | (quint64(1) << '"') | (quint64(1) << ';');
    // The test against 64 must come before the shift, since shifting a 64-bit value by 64 or more
    // is undefined.
    const auto plain = [](QStringView v) {
        for (const QChar c : v)
            if (c.unicode() < 64 && (breaking >> c.unicode()) & 1)
                return false;
        return true;
    };
    if (plain(value)) {
        out += value;
        return;
    }
    QString text = value.toString();
    text.remove(QChar(0));
    // Looked at again after the NULs are gone: a value whose only fault was a NUL needs no quotes.
    if (!text.contains(QLatin1Char(';')) && !text.contains(QLatin1Char('"')) && !text.contains(QLatin1Char('\r'))
        && !text.contains(QLatin1Char('\n'))) {
        out += text;
        return;
    }
    // Inner quotes are doubled before the outer ones are added, so a;"b" becomes "a;""b""".
    text.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    out += QLatin1Char('"');
    out += text;
    out += QLatin1Char('"');
}

QString csvValue(const QString &value)
{
    QString out;
    appendCsvValue(out, value);
    return out;
}

// A number's text with the export's decimal point.
void appendDecimal(QString &out, QStringView text)
{
    if (csvDecimalSeparator == QLatin1String(".")) {
        out += text;
        return;
    }
    for (const QChar c : text) {
        if (c == QLatin1Char('.'))
            out += csvDecimalSeparator;
        else
            out += c;
    }
}

} // namespace

void JournalRecord::clear()
{
    *this = JournalRecord();
}

void JournalRecord::clearSaleLine()
{
    itemName.clear();
    price.clear();
    quantity.clear();
    amount = 0;
}

// Whole codes are tested before single bits, because 2 and 8 would otherwise match the bit tests
// further down. Code 65 is 0x41: bit 0x01 gives "Sale - 65", then bit 0x40 puts "Fiscal Bon" in
// front. A code that matches nothing leaves docType as it was.
void JournalRecord::setDocTypeName(int code)
{
    const QString suffix = QStringLiteral(" - %1").arg(code);
    const int low = code & 0xFF;
    const char *name = nullptr;
    if (code == 2)
        name = QT_TRANSLATE_NOOP("QObject", "X Report");
    else if (code == 195)
        name = QT_TRANSLATE_NOOP("QObject", "Z Report");
    else if (code == 3)
        docType = objectText(QT_TRANSLATE_NOOP("QObject", "Report")) + QStringLiteral(", ")
            + objectText(QT_TRANSLATE_NOOP("QObject", "Service Bon")) + suffix;
    else if (code == 4 || low == 0x44)
        name = QT_TRANSLATE_NOOP("QObject", "FM Report");
    else if (code == 5)
        name = QT_TRANSLATE_NOOP("QObject", "CMOS Error");
    else if (code == 8)
        name = QT_TRANSLATE_NOOP("QObject", "Service Bon");
    else if (code == 11)
        name = QT_TRANSLATE_NOOP("QObject", "Entered or Delivered Amount");
    else if (low & (0x04 | 0x08))
        name = QT_TRANSLATE_NOOP("QObject", "Copy Bon");
    else if (low & (0x02 | 0x20))
        name = QT_TRANSLATE_NOOP("QObject", "Data to NAP");
    else if (low & 0x01)
        name = QT_TRANSLATE_NOOP("QObject", "Sale");
    if (name)
        docType = objectText(name) + suffix;
    if (low & 0x40) {
        const QString fiscal = objectText(QT_TRANSLATE_NOOP("QObject", "Fiscal Bon"));
        docType = docType.isEmpty() ? fiscal + suffix : fiscal + QLatin1Char(' ') + docType;
    }
}

// The number is reset first, so it is nonzero only for reasons 1 to 3. The codes listed together
// at the end also clear the text.
void JournalRecord::setRefundReason(int code)
{
    refundReasonCode = 0;
    switch (code) {
    case 1:
        refundReason = objectText(QT_TRANSLATE_NOOP("QObject", "Refund - Claim"));
        refundReasonCode = 1;
        break;
    case 2:
        refundReason = objectText(QT_TRANSLATE_NOOP("QObject", "Refund - Operator Mistake"));
        refundReasonCode = 2;
        break;
    case 3:
        refundReason = objectText(QT_TRANSLATE_NOOP("QObject", "Refund - Other Reason"));
        refundReasonCode = 3;
        break;
    case 0:
    case 11:
    case 12:
    case 13:
    case 14:
    case 255: refundReason.clear(); break;
    default: break;
    }
}

// Normalises the fields before the pieces read them. An empty quantity stays empty in the record
// and becomes zero only in the row. A cleared record gives five empty columns, an empty name, four
// zeros and five empty columns.
QString JournalRecord::toCsvLine()
{
    price = price.isEmpty() ? zero() : decimal(price);
    quantity = decimal(quantity);
    totalAmount = totalAmount.isEmpty() ? zero() : decimal(totalAmount);
    return documentColumns() + saleColumns() + amountText(amount) + QLatin1Char(';') + csvValue(totalAmount)
        + closingColumns();
}

QString JournalRecord::documentColumns() const
{
    QString columns;
    columns.reserve(deviceNumber.size() + docType.size() + docNumber.size() + docDateTime.size() + unp.size() + 5);
    for (const QString *v : {&deviceNumber, &docType, &docNumber, &docDateTime, &unp}) {
        appendCsvValue(columns, *v);
        columns += QLatin1Char(';');
    }
    return columns;
}

QString JournalRecord::saleColumns() const
{
    QString columns;
    columns.reserve(itemName.size() + price.size() + quantity.size() + 8);
    appendSaleColumns(columns, itemName, price, quantity);
    return columns;
}

void JournalRecord::appendSaleColumns(QString &out, QStringView itemName, QStringView price, QStringView quantity)
{
    const bool point = csvDecimalSeparator == QLatin1String(".");
    // Declared out here because normalPrice is a view into it and is used until the price is
    // written.
    QString converted; // a price with the export's own decimal point
    const QStringView normalPrice = price.isEmpty() ? QStringView(zero())
        : point                                     ? price
                                                    : QStringView(converted = decimal(price.toString()));
    // A price below 0 hides the quantity.
    bool number = false;
    // decimalValue reads only a point, so another separator is turned back first. With price -1.50
    // and quantity 2.000 the quantity column gets 0.00; a price that is no number leaves the
    // quantity shown.
    const double priceValue = point
        ? decimalValue(normalPrice, &number)
        : decimalValue(normalPrice.toString().replace(csvDecimalSeparator, QStringLiteral(".")), &number);
    appendCsvValue(out, itemName);
    out += QLatin1Char(';');
    appendCsvValue(out, normalPrice);
    out += QLatin1Char(';');
    if (quantity.isEmpty() || (number && priceValue < 0))
        out += zero();
    else if (point)
        appendCsvValue(out, quantity);
    else
        appendCsvValue(out, decimal(quantity.toString()));
    out += QLatin1Char(';');
}

// Each separator stands before its value here, because the total in front of this piece is written
// without one.
QString JournalRecord::closingColumns() const
{
    QString columns;
    columns.reserve(invoiceNumber.size() + receiverEik.size() + refundDocNumber.size() + refundInvoiceNumber.size()
                    + refundReason.size() + 7);
    for (const QString *v : {&invoiceNumber, &receiverEik, &refundDocNumber, &refundInvoiceNumber, &refundReason}) {
        columns += QLatin1Char(';');
        appendCsvValue(columns, *v);
    }
    columns += QStringLiteral("\r\n");
    return columns;
}

QString JournalRecord::amountText(double amount)
{
    QString text;
    appendAmountText(text, amount);
    return text;
}

void JournalRecord::appendAmountText(QString &out, double amount)
{
    // Written as a negated "less than" so that NaN, which fails every comparison, also takes this
    // branch.
    if (!(std::fabs(amount) < 1e15)) {
        appendDecimal(out, QString::number(amount, 'f', 2));
        return;
    }
    // The exact binary value in hundredths, a half rounded up, as Qt writes
    // it: |amount| is m / 2^k with m a 53-bit integer, and m * 100 fits in 64 bits.
    int exponent = 0;
    const quint64 m = quint64(std::ldexp(std::frexp(std::fabs(amount), &exponent), 53));
    const int k = 53 - exponent;
    quint64 cents = 0;
    if (k <= 0) {
        cents = (m << -k) * 100;
    } else if (k < 64) {
        // The bits shifted out are the fraction of a cent. For 0.125, k is 55 and x / 2^k is 12.5,
        // giving 13 cents; 1.005 is stored slightly below its decimal value and gives 100. At k of
        // 64 or more the amount is under 0.0005, so cents stays 0.
        const quint64 x = m * 100;
        cents = (x >> k) + ((x & ((quint64(1) << k) - 1)) >= (quint64(1) << (k - 1)) ? 1 : 0);
    }
    char16_t text[24];
    // Filled from the end backwards. Below 1e15 there are at most 15 whole digits, a point, two
    // decimals and a sign, 19 characters in all.
    char16_t *p = text + std::size(text);
    *--p = char16_t(u'0' + cents % 10);
    *--p = char16_t(u'0' + cents / 10 % 10);
    cents /= 100;
    *--p = u'.';
    // Runs at least once, so 5 cents come out as 0.05 with a digit before the point.
    do {
        *--p = char16_t(u'0' + cents % 10);
        cents /= 10;
    } while (cents != 0);
    if (amount < 0)
        *--p = u'-';
    appendDecimal(out, QStringView(p, text + std::size(text)));
}

double decimalValue(QStringView text, bool *ok)
{
    // Ends at 1e14 because a point is accepted only after a digit, leaving at most 14 of the 15
    // digits as decimals.
    static const double tens[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14};
    // A sign, at most fifteen digits and a point with digits after it: the
    // digits and their power of ten are exact doubles, so their quotient is
    // the decimal rounded once, as toDouble rounds it.
    const qsizetype n = text.size();
    const bool negative = n > 0 && text[0] == QLatin1Char('-');
    quint64 digits = 0;
    int count = 0, decimals = 0;
    bool point = false;
    qsizetype i = negative ? 1 : 0;
    for (; i < n; ++i) {
        const char16_t c = text[i].unicode();
        if (c >= u'0' && c <= u'9' && count < 15) {
            digits = digits * 10 + (c - u'0');
            ++count;
            decimals += point;
        } else if (c == u'.' && !point && count > 0) {
            point = true;
        } else {
            break;
        }
    }
    if (i < n || count == 0 || (point && decimals == 0))
        return text.toDouble(ok);
    if (ok)
        *ok = true;
    // "12.50" arrives here as 1250 with two decimals, and 1250 / 100 is 12.5.
    const double value = double(digits) / tens[decimals];
    return negative ? -value : value;
}

} // namespace jrn
