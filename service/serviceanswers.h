#pragma once
// The answers of the service commands as the service dialogs read them, and
// the data they send back: the clock and the service date, the annual
// service, the firmware information and the currency parameter with the
// guard that ties a write to the clock answer the device has just given.
// Widget-free; the dialogs only put the values into their fields.

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>

struct DeviceContext;

namespace svc {

// Two year digits as the devices write them: 70-99 the 1900s, 00-69 the 2000s.
int fullYear(int twoDigits);

// The clock's answer (62), "dd-MM-yy hh:mm:ss" read at fixed places; invalid
// when shorter than 17 characters or not a real date and time.
QDateTime parseDateTimeAnswer(const QString &text);
// The service date "ddMMyy" (193 "R", its "P" taken off); invalid when
// shorter than 6 characters or not a real date.
QDateTime parseServiceDateAnswer(const QString &text);

// The service date with the block parameters and the service password
// (Romanian variant-9 devices): "date,days,block," and the password.
struct ServiceDateFields
{
    QByteArray date;       // what stood before the first missing comma
    bool complete = false; // all three commas were there
    QByteArray warnDays;
    bool block = false;
    QString password; // padded with "0" in front to 4 characters
};
ServiceDateFields splitServiceDateAnswer(QByteArray answer);
// "P" + date + the tail of days, block and password that the user filled.
QByteArray serviceFieldsData(const QDate &date, QString warnDays, bool block, const QString &password);

// The annual service (210): free records, the last service date, the
// special status.
struct AnnualServiceInfo
{
    bool hasRecords = false; // a first field was there
    QString freeRecords;
    QDateTime date;         // invalid: the date shown stays
    bool hasStatus = false; // a second field was there
    QString specialStatus;
    int statusCode = 0; // the status as a device error code; 0 none
};
AnnualServiceInfo parseAnnualServiceAnswer(QByteArray answer);

// The firmware information (118): eShop support and registration, the
// current and the last confirmed firmware versions.
struct FirmwareInfo
{
    bool hasFlags = false;
    bool eShop = false;
    bool registered = false;
    bool hasVersions = false;
    QString current;
    QString confirmed;
};
FirmwareInfo parseFirmwareInfo(QByteArray answer, const DeviceContext &device);

// The currency parameter (201 "I").
struct CurrencyInfo
{
    bool complete = false; // the first four fields were there
    int parameter = -1;    // 0-4, else none is in force
    bool zReportNeeded = false;
    // The transitions into parameters 1-4, then the last Z report without sales.
    QDate dates[5];
    QByteArray rate;
};
// "ddMMyy" (what follows the sixth character is ignored); invalid when
// shorter or not a real date.
QDate dateFromDdMMyy(const QByteArray &field);
CurrencyInfo parseCurrencyInfo(QByteArray answer);

// The write guard: the CRC-32 of the clock's answer frame exactly as
// received, as 8 upper-case hexadecimal digits.
QByteArray writeGuard(const QByteArray &answerFrame);
// A currency write: its letter, the guard, then "," and the tail unless empty.
QByteArray currencyWrite(char letter, const QByteArray &guard, const QByteArray &tail = QByteArray());
// The rate as the device takes it: a decimal point, no blanks around.
QByteArray currencyRateText(const QString &typed);

} // namespace svc
