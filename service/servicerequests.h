#pragma once
// What the service dialogs send: each dialog's requests as the device takes
// them, with the link's answer checks, and the country rules that decide
// what a dialog offers. Widget-free.

#include "link/devicesession.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>

struct DeviceContext;

namespace svc {

// The service code that renews the annual service, unless the settings name another.
inline const char *defaultAnnualServiceCode()
{
    return "KLUPT";
}

// The SD card change: "I", or "I1" when the old journal is damaged; the
// damage is offered where the country's devices know it.
bool offersDamagedJournal(const DeviceContext &device);
DeviceRequest sdCardChange(bool damaged);

// The annual service read, and its renewal with the service code.
DeviceRequest annualService(const QByteArray &serviceCode = QByteArray());

DeviceRequest firmwareInfo();

// The clock and the service date. The service date's block parameters and
// service password are the Romanian variant-9 devices'; the password asked
// before setting the clock is the Romanian devices' of the maker's edition.
bool hasServiceFields(const DeviceContext &device);
bool asksServicePassword(const DeviceContext &device);
DeviceRequest readClock();
DeviceRequest readServiceDate();
// 61 "[password,]dd-MM-yy hh:mm:ss".
DeviceRequest setClock(const QDateTime &when, const QString &password);
// 193 "P[password,]ddMMyy", or with the block fields their own data.
DeviceRequest setServiceDate(const QDate &date, const QString &password);
DeviceRequest setServiceFields(const QByteArray &data);

} // namespace svc
