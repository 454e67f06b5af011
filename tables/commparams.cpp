/*
 * Names the device's communication parameters for a country and reads or programs them one at a
 * time. A static table gives some parameters several names with country codes in brackets, and the
 * name lookup picks the one that fits the device's country. Reading sends the parameter's number,
 * drops the first part of the answer and writes number, name and value into the row. Programming
 * takes the value cell back from the row, skips it when it holds the placeholder, and sends secret
 * parameters by a separate path.
 */
#include "tables/commparams.h"

#include "catalogue/countries.h"
#include "catalogue/ecrfirmpars.h"
#include "catalogue/oneof.h"
#include "link/commands.h"
#include "link/devicesession.h"

#include <QCoreApplication>

namespace tbl {

const QString commParamPlaceholder = QStringLiteral("------------");

namespace {

// Up to four names for one parameter. Places left out are null pointers, which turn into empty
// strings when the list is built.
struct NamedRow
{
    int number;
    const char *names[4];
};

// The parameters whose names are more than their number.
const NamedRow namedRows[] = {
    {1, {"Firmware Version"}},
    {2, {"Date/Time"}},
    {3, {"Server IP", "FTP IP (AL ET)", "Azure Web API (PL)", "Tax Server (KE)"}},
    {4, {"Server Port", "FTP Port (AL ET)"}},
    {5, {"Server User Name", "FTP User Name (AL ET)"}},
    {6, {"Server Password", "FTP Password (AL ET)"}},
    {7, {"GPRS Context ID (AT BG CZ ET GE KZ RO TZ)"}},
    {8, {"GPRS APN"}},
    {9, {"GPRS Static IP"}},
    {10, {"GPRS User Name"}},
    {11, {"GPRS Password"}},
    {12, {"DNS1 (ET GE MD RO TZ)", "Update Server IP 'storage' (BG)", "Server DNS (KZ)"}},
    {13, {"Gprs Init String", "Update Server Port 'storage' (BG)", "DNS2 (ET GE MD RO TZ)"}},
    {14, {"GPRS Header Compression"}},
    {15, {"GPRS Data Compression"}},
    {17, {"Serial Port1 Speed"}},
    {18, {"Serial Port2 Speed"}},
    {19, {"FTP Data Files Folder"}},
    {20, {"FTP Command File Folder"}},
    {21, {"Update Server IP", "NTP IP (AL)", "NTP URL (PL)"}},
    {22, {"Update Server Port", "NTP Port (AL)"}},
    {23, {"Daylight Saving Enabled (AL)"}},
    {24, {"Local Time Offset (AL)"}},
    {26, {"System Flags", "Last Z Rep No"}},
    {27, {"Next Send Date/Time (AL)"}},
    {28, {"Last Z-report (AL)"}},
    {29, {"Last ECR Number"}},
    {30, {"Debug Level"}},
    {32, {"Vantor IP (AL)"}},
    {33, {"Vantor Port (AL)"}},
    {35, {"SMS Number"}},
    {36, {"HTTP Resource (BG CZ SI)"}},
    {37, {"Payments"}},
    {38, {"Test Host (BG CZ GE KG RO SD TN)", "Update Server IP (PL)"}},
    {39, {"Test Port (BG CZ GE KG RO SD TN)", "Update Server Port (PL)"}},
    {40, {"SMS Phone (GE KG SD TN)", "Data Field (RO)"}},
    {41, {"Bank Phone Number (GE)", "Server Key (TZ)"}},
    {42, {"AT COPS Test Command (ET)"}},
    {46, {"Bluetooth Device Type - '0-Barcode Scanner' or '1-myPOS'"}},
    {47, {"IMSI"}},
    {48, {"Bluetooth MAC Address - 'Barcode Scanner' or 'myPOS' (BG ET GE KE MD RO)", "DHCP (KZ)", "Test Host (AT)"}},
    {49, {"Bluetooth Service UID (BG ET GE KE MD RO)", "Device's' IP (KZ TZ)", "Test Port (AT)"}},
    {50, {"Device's' Subnet Mask (KZ TZ)"}},
    {51, {"Device's' Gateway (KZ)", "Receipt Verification Code (TZ)"}},
    {52, {"MAC Address (KZ)", "Receipt Verification URL (TZ)"}},
    {53, {"WiFi SSID (CZ KE KZ PL)", "NAP ChN (BG)"}},
    {54, {"WiFi Password (CZ KE KZ PL)", "FDR ID - read only (TZ)"}},
    {55, {"Comm.channel - WiFi Enable (KE)", "WiFi Enable (PL)"}},
    {56, {"CPD server URL (PL)", "ANAF server URL (RO)"}},
    {57, {"LTE 0-auto 1-2G"}},
    {58, {"ICCID (MD KE)"}},
    {59, {"IP (MD KE)"}},
    {60, {"IMEI (MD KE)"}},
    {64, {"Number of receipts to send at once 1-50 (BG)"}},
    {65, {"Interface Type (CZ KZ)", "Number of Z-Reports to send at once 1-10 (BG)"}},
    {66, {"Token (KZ)"}},
    {67, {"ReqID (KZ)"}},
    {68, {"Device ID (KZ)"}},
    {69, {"API key (KZ)"}},
    {70, {"Geolocation Longitude (KZ)", "tipP (RO)"}},
    {71, {"Geolocation Latitude (KZ)", "data (RO)"}},
    {72, {"nrZ (RO)"}},
    {73, {"nrM (RO)"}},
    {74, {"nrT (RO)"}},
    {75, {"rapZ (RO)"}},
    {76, {"afisM (RO)"}},
    {80, {"ANAF Server Host (RO)"}},
    {81, {"ANAF Server Port (RO)"}},
    {82, {"ANAF Server Service (RO)"}},
    {83, {"Type Profile (RO)"}},
    {84, {"Begin Date (RO)"}},
    {85, {"Minutes for connecting ANAF (RO)"}},
    {86, {"Connection after Z-Report (RO)"}},
    {87, {"Service Needed (RO)"}},
    {88, {"Days before blocking (RO)"}},
    {89, {"Transmit Minutes (RO)"}},
    {90, {"Current Type Profile (RO)"}},
    {100, {"First Install (ET)"}},
};

// Each parameter first gets its number as its name, so those without an entry above, such as 16 or
// 25, show as "16" and "25". An entry then replaces all four names.
QVector<CommParamDesc> buildNames()
{
    QVector<CommParamDesc> rows;
    rows.reserve(commParamCount);
    for (int n = 1; n <= commParamCount; ++n)
        rows.append(CommParamDesc(n, QString::number(n)));
    for (const NamedRow &r : namedRows) {
        // Parameter n sits at index n - 1, so an entry's number must lie between 1 and
        // commParamCount.
        CommParamDesc &d = rows[r.number - 1];
        for (int i = 0; i < 4; ++i)
            d.names[size_t(i)] = QString::fromLatin1(r.names[i]);
    }
    return rows;
}

} // namespace

const QVector<CommParamDesc> &commParamNames()
{
    static const QVector<CommParamDesc> rows = buildNames();
    return rows;
}

// Takes the first name that contains the code and removes the bracket group around it: parameter
// 12 with code KZ passes over the DNS1 and BG names and gives "Server DNS". The search is
// case-sensitive and covers the whole name, not just the brackets, so the order of names in the
// table matters.
QString commParamName(const CommParamDesc &desc, const QString &code)
{
    QStringList names;
    for (const QString &n : desc.names)
        if (!n.isEmpty())
            names.append(n);
    for (QString name : names) {
        const int at = name.indexOf(code);
        if (at < 0)
            continue;
        // The code can also stand at the very start, as AT does in "AT COPS Test Command (ET)".
        // There is nothing before it to search, so the last opening bracket of the name is taken.
        const int open = at == 0 ? name.lastIndexOf(QLatin1Char('(')) : name.lastIndexOf(QLatin1Char('('), at - 1);
        const int close = name.indexOf(QLatin1Char(')'), at + 1);
        if (open >= 0 && close > open)
            name.remove(open, close - open + 1);
        return name.trimmed();
    }
    if (names.isEmpty())
        return QString();
    const QString &first = names.first();
    // No name fits the country. A first name without brackets serves as the general one, as
    // "Server IP" does for parameter 3; otherwise all names are joined with their brackets, so the
    // reader sees which countries they belong to.
    if (!first.contains(QLatin1Char('(')) && !first.contains(QLatin1Char(')')))
        return first.trimmed();
    return names.join(QStringLiteral(", ")).trimmed();
}

// A number outside the table gives an empty name, which also keeps the index below in range.
QString commParamName(int number, Country country)
{
    if (number < 1 || number > commParamCount)
        return QString();
    return commParamName(commParamNames().at(number - 1), countryFileCode(country));
}

// The number alone decides, whatever the country: 54 counts as secret even where the table calls
// it "FDR ID".
bool commParamIsSecret(int number)
{
    // Server and GPRS passwords, the WiFi password, the token and the API key.
    return isOneOf(number, {6, 11, 54, 66, 69});
}

QByteArray commParamReadRequest(int number)
{
    return "R" + QByteArray::number(number);
}

// Empty data means there is nothing to send. An empty value cell is different: parameter 8 then
// gives "P8,", which is sent.
QByteArray commParamProgramData(const DeviceContext &c, uint number, const QString &valueCell)
{
    if (valueCell == commParamPlaceholder)
        return QByteArray();
    QByteArray value = c.encode(valueCell);
    // The comma separates number and value, so commas inside the value become dots: 10,5 for
    // parameter 24 is sent as "P24,10.5".
    value.replace(',', '.');
    return "P" + QByteArray::number(number) + ',' + value;
}

quint16 readGprsParametersRow(RowCodecs &codecs, DeviceSession &session, int number, bool show, int row)
{
    const DeviceContext c = codecs.context();
    RowTable *t = codecs.table(DocTable::GprsParameters);
    if (!c.hasDevice() || !t)
        return ResultApplication;
    // Such a device is not asked at all, and the row counts as read without change.
    if (c.has(Capability::NoTables))
        return ResultOk;
    if (show)
        RowCodecs::markBusy(t, row);
    const quint16 r = RowCodecs::send(session, cmd::CommParameters, commParamReadRequest(number));
    if (!show)
        return r;
    codecs.countResult(r);
    // A refused parameter still gets a row with its result, but its number, name and value cells
    // are not filled.
    if (r == ResultNotAllowed) {
        if (!t->hasRow(row))
            row = t->addRow();
        RowCodecs::setResultCell(t, row, session, r);
        return r;
    }
    if (r != 0 && r != ResultStatus)
        return r;
    QByteArray value = session.last().answer;
    QByteArray skipped;
    // The part up to the first comma is cut off and discarded; what remains is the value. Without
    // it the row is left unfilled.
    if (!takeToken(value, ',', skipped, true))
        return r;
    // The row is settled before any cell is written, because adding one changes the index that the
    // lines below use.
    if (!t->hasRow(row))
        row = t->addRow();
    t->setCell(row, GprsCol::Number, QString::number(number));
    if (number >= 1 && number <= commParamCount)
        t->setCell(row, GprsCol::Name, commParamName(number, c.country));
    t->setCell(row, GprsCol::Value, c.decode(value));
    RowCodecs::setResultCell(t, row, session, r);
    return r;
}

quint16 progGprsParametersRow(RowCodecs &codecs, DeviceSession &session, int row, bool show)
{
    return codecs.programRow(
        session, DocTable::GprsParameters, row, show, [&](const DeviceContext &c, RowTable &t, uint number) {
            // A placeholder cell gives no data, so the row reports success and the device keeps
            // its present value.
            const QByteArray data = commParamProgramData(c, number, t.cell(row, GprsCol::Value));
            if (data.isEmpty())
                return quint16(ResultOk);
            // Passwords, keys and tokens stand among the parameters: neither the log nor the link keeps them.
            const quint16 r = commParamIsSecret(int(number)) ? RowCodecs::sendSecret(session, cmd::CommParameters, data)
                                                             : RowCodecs::send(session, cmd::CommParameters, data);
            // A fiscalized Bulgarian device takes these only in service mode.
            if (show && r == ResultNotAllowed && c.model->ident.fiscalized
                && c.has(Capability::CommParamsInServiceMode))
                t.setToolTip(row, t.resultColumn(),
                             QCoreApplication::translate(
                                 "MainWindow", "Check if service jumper is put and device is in 'Service' mode."));
            return r;
        });
}

} // namespace tbl
