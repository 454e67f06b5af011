#include "journal/journalrecord.h"

#include <QCoreApplication>
#include <QStringList>

namespace jrn {

const QString csvDecimalSeparator = QStringLiteral(".");

namespace {

QString objectText(const char *text)
{
    return QCoreApplication::translate("QObject", text);
}

const QString zero()
{
    return QStringLiteral("0") + csvDecimalSeparator + QStringLiteral("00");
}

QString decimal(QString text)
{
    return text.replace(QLatin1Char('.'), csvDecimalSeparator);
}

// Ordinary values as they are; one that would break the row, quoted.
QString csvValue(QString value)
{
    value.remove(QChar(0));
    if (!value.contains(QLatin1Char(';')) && !value.contains(QLatin1Char('"')) && !value.contains(QLatin1Char('\r'))
        && !value.contains(QLatin1Char('\n')))
        return value;
    value.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return QLatin1Char('"') + value + QLatin1Char('"');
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

QString JournalRecord::toCsvLine()
{
    price = price.isEmpty() ? zero() : decimal(price);
    quantity = decimal(quantity);
    totalAmount = totalAmount.isEmpty() ? zero() : decimal(totalAmount);
    bool number = false;
    const double priceValue = QString(price).replace(csvDecimalSeparator, QStringLiteral(".")).toDouble(&number);
    const QString quantityValue = quantity.isEmpty() || (number && priceValue < 0) ? zero() : quantity;
    const QString amountValue = decimal(QStringLiteral("%1").arg(amount, 0, 'f', 2));
    const QStringList values = {deviceNumber,  docType,     docNumber,       docDateTime,         unp,
                                itemName,      price,       quantityValue,   amountValue,         totalAmount,
                                invoiceNumber, receiverEik, refundDocNumber, refundInvoiceNumber, refundReason};
    QStringList row;
    for (const QString &v : values)
        row << csvValue(v);
    return row.join(QLatin1Char(';')) + QStringLiteral("\r\n");
}

} // namespace jrn
