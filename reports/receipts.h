#pragma once
// The receipt report by customer (Tanzania): the journal of a period read
// with 195 as text lines, and its receipts as rows, one per receipt (the
// customer report) or one per sold item (the item report), kept by buyer TIN
// and buyer name. Amounts are read and written in integer cents.

#include "reports/reportrequests.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

class DeviceSession;

namespace rep {

enum class ReceiptReport { Customer, Items };

struct ReceiptFilter
{
    bool tinOn = false; // keep only this buyer TIN (or NIN)
    QString tin;
    bool nameOn = false; // keep only this buyer name
    QString name;        // compared ignoring case, as typed
};

// The twelve columns of a row.
enum ReceiptColumn {
    colNumber,
    colBuyerTin,
    colBuyerName,
    colReceiptNumber,
    colAmount,
    colDiscount,
    colDateTime,
    colTin,
    colVrn,
    colPluName,
    colPluQty,
    colStatus,
    receiptColumnCount
};

struct ReceiptRows
{
    quint16 result = 0;      // 202: the device is not Tanzanian
    QList<QStringList> rows; // receiptColumnCount cells each
};

// The rows of the receipts in `journal`. `failedText` is the status cell of a
// row whose values did not all read (the link's text of 202). One pass over
// the text: each receipt and each of its lines is looked at once.
ReceiptRows parseReceipts(const QByteArray &journal, ReceiptReport report, const ReceiptFilter &filter,
                          const ReportDevice &device, const QString &failedText);

// A money or quantity text as a number: "," removed, blanks trimmed, an
// optional sign, digits and a decimal point. False when it does not read.
bool readDecimal(const QByteArray &text, qint64 *units, int *scale);
// The number with two decimals, rounded half away from zero: "1234567.89".
QString twoDecimals(qint64 units, int scale);

struct ReceiptRead
{
    // The link's, 223 when no journal text came before the closing frame, or
    // the parse's; 204 (a status error) when no receipt came with it.
    quint16 result = 0;
    ReceiptRows rows;
};
// 195 "R3" over the days from..to, streamed (the session's feedback shows
// the lines), then parsed.
ReceiptRead readReceipts(DeviceSession &session, const QDate &from, const QDate &to, ReceiptReport report,
                         const ReceiptFilter &filter, const ReportDevice &device);

} // namespace rep
