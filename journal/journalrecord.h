#pragma once
// One row of a Bulgarian journal's export: a sale line of a document, or a
// document without sale lines. The document's values stand on every row of
// its sale lines. The parse fills it (bgjournal.h); the CSV export writes
// its rows under the fixed header (JournalCsv, journalexport.h).

#include <QString>
#include <QStringView>

namespace jrn {

// The decimal point of the export's numbers.
extern const QString csvDecimalSeparator;

struct JournalRecord
{
    QString deviceNumber;
    QString docType;     // setDocTypeName's text
    QString docNumber;   // as the device sent it, trimmed
    QString docDateTime; // date and time as sent, one blank between
    QString unp;         // the unique sale number
    QString itemName;    // the sale line: name, unit price, quantity
    QString price;
    QString quantity;
    double amount = 0;   // the sale line after its discounts and surcharges
    QString totalAmount; // the document's, two decimals
    QString invoiceNumber;
    QString receiverEik;
    QString refundDocNumber;
    QString refundInvoiceNumber;
    QString refundReason;        // setRefundReason's text
    qint32 docNumberValue = 0;   // docNumber as a number, 0 when it is none: a document's rows
    qint32 amountsInCents = 0;   // 1: the prices and modifier amounts are hundredths
    qint32 refundReasonCode = 0; // 1..3 a known refund reason, else 0

    // A new document: every value empty.
    void clear();
    // The next sale line of the same document.
    void clearSaleLine();
    // The device's document-type code as text ("Fiscal Bon Sale - 65").
    void setDocTypeName(int code);
    // The device's refund-reason code as text; other codes keep the text.
    void setRefundReason(int code);
    // The row: fifteen values joined by ";", CR LF at the end. The price,
    // quantity and total are kept normalised in the record. A value that
    // holds ";", a quote or a line break is quoted, its quotes doubled.
    QString toCsvLine();

    // The row in pieces around its amount and total, so that a row whose
    // amount a later line may still change needs no record kept: the
    // document's values (columns 1 to 5), the sale line's (6 to 8, its price
    // and quantity normalised as above), each value followed by ";"; and
    // the closing ones (";", columns 11 to 15, CR LF).
    QString documentColumns() const;
    QString saleColumns() const;
    QString closingColumns() const;
    // The amount or total as the row writes it: two decimals, as
    // QString::number(amount, 'f', 2) writes them.
    static QString amountText(double amount);
    // The same put at the end of a text, and the sale columns of a line's
    // name, price and quantity (the price as the record holds it): what a
    // parse writes without making a record's strings.
    static void appendAmountText(QString &out, double amount);
    static void appendSaleColumns(QString &out, QStringView itemName, QStringView price, QStringView quantity);
};

// The text as QString::toDouble reads it (false in ok when it is no number),
// the journal's plain decimals without the locale's machinery.
double decimalValue(QStringView text, bool *ok = nullptr);

} // namespace jrn
