#pragma once
// The information about the current day (110 "A"): one sum per payment type,
// the last Z record, the next document and invoice numbers and the date of
// the last annual service.

#include "reports/reportrequests.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>

class DeviceSession;

namespace rep {

// Payment rows the dialog builds at most.
constexpr int maxDayInfoPayments = 50;

struct DayInfoSetup
{
    quint16 result = 0; // of the table sizes (128)
    int paymentCount = 0;
    QStringList paymentNames; // by payment number from 0; empty when not read
    DeviceFindings learned;   // the table sizes, when they were asked
};

// The payment count of the row, asked of the device (128) only while the row
// has none; then each payment's name (151 "R" + number). A count read comes
// back as the table sizes learned, for the shell to keep as every table-size
// read does.
DayInfoSetup readDayInfoSetup(DeviceSession &session, const ReportDevice &device);

// "Sum" and the name, or "Sum Payment" and the payment's number from 1 when
// the name is empty (context "DayInfoDialog").
QString dayInfoPaymentLabel(int payment, const QString &name);

struct DayInfo
{
    QStringList payments; // the values of the first payments, as far as they came
    QString lastZRecord;
    QString nextDocument;
    QString nextInvoice;
    QDate serviceDate; // invalid: the answer held no valid date
};

// Fields separated by ","; the answer ends at the first missing ",", and the
// invoice number or the date may end it without one.
DayInfo parseDayInfoAnswer(QByteArray answer, int paymentCount);

struct DayInfoRead
{
    quint16 result = 0;
    bool parsed = false; // 0 or 204: the fields are the answer's
    DayInfo info;
};
DayInfoRead readDayInfo(DeviceSession &session, int paymentCount);

} // namespace rep
