/*
 * Builds the requests the service dialogs send and answers which of their fields a device's
 * country offers. The builders only fill in a command, its data and the flags for the link's
 * checks; nothing goes out until a dialog passes the request to its exchange. Both forms of the
 * service date write end in setServiceFields(), so its flags hold for either.
 */
#include "service/servicerequests.h"

#include "catalogue/devicecontext.h"
#include "link/commands.h"

namespace svc {

bool offersDamagedJournal(const DeviceContext &device)
{
    return device.has(CountryFact::DamagedJournalChange);
}

DeviceRequest sdCardChange(bool damaged)
{
    return DeviceRequest(cmd::Journal, damaged ? "I1" : "I");
}

DeviceRequest annualService(const QByteArray &serviceCode)
{
    return DeviceRequest(cmd::AnnualService, serviceCode);
}

DeviceRequest firmwareInfo()
{
    DeviceRequest r(cmd::FirmwareInfo);
    r.checkPaper = true;
    return r;
}

bool hasServiceFields(const DeviceContext &device)
{
    return device.has(Capability::ServiceFields);
}

bool asksServicePassword(const DeviceContext &device)
{
    return device.hasDevice() && device.has(CountryFact::ServicePassword) && device.isFirm(Firm::Own);
}

DeviceRequest readClock()
{
    DeviceRequest r(cmd::DateTime);
    r.checkExtended = true;
    return r;
}

DeviceRequest readServiceDate()
{
    DeviceRequest r(cmd::ServiceDate, "R");
    r.checkExtended = true;
    return r;
}

namespace {
// Without a password not even the comma is written, so the date then follows directly.
QByteArray withPassword(const QString &password)
{
    return password.isEmpty() ? QByteArray() : password.toLatin1() + ',';
}
} // namespace

DeviceRequest setClock(const QDateTime &when, const QString &password)
{
    DeviceRequest r(cmd::SetDateTime,
                    withPassword(password) + when.toString(QStringLiteral("dd-MM-yy hh:mm:ss")).toLatin1());
    r.checkExtended = true;
    // Marked secret only when the data really carries a password.
    r.secret = !password.isEmpty();
    return r;
}

DeviceRequest setServiceDate(const QDate &date, const QString &password)
{
    // For 5 March 2025 and the password "1234" this gives "P1234,050325", and without a password
    // "P050325".
    return setServiceFields("P" + withPassword(password) + date.toString(QStringLiteral("ddMMyy")).toLatin1());
}

DeviceRequest setServiceFields(const QByteArray &data)
{
    DeviceRequest r(cmd::ServiceDate, data);
    r.needP = true;
    r.checkExtended = true;
    return r;
}

} // namespace svc
