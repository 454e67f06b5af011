/*
 * Answers the emulator's service commands from the state of one ServiceDevice.
 * installServiceHandlers creates it and registers a handler per command; each handler calls
 * request, which answers at once or passes the data to journal, currency or sale. The setters and
 * getters work on the same state from outside, so every access goes through m_mutex. That mutex is
 * not recursive: code that holds it must not call clock() or another locking method. A currency
 * write is accepted only after the clock has been asked, because its guard is computed over that
 * answer.
 */
#include "emulator/service/servicedevice.h"

#include "catalogue/country.h"
#include "emulator/emulator.h"
#include "emulator/replies.h"
#include "link/commands.h"
#include "link/crcparser.h"

namespace {

constexpr char receiptOpenBit = 0x08; // status byte 2, bit 3

// Two-digit years as the device reads them: up to 69 in this century.
QDateTime inCentury(QDateTime t)
{
    // Qt reads a two-digit year as 19yy, so "25" arrives as 1925 and becomes 2025, while "70"
    // stays 1970. An invalid value passes through unchanged for the caller to check.
    return t.isValid() && t.date().year() < 1970 ? t.addYears(100) : t;
}

QByteArray statusWithReceipt(const QByteArray &status, bool open)
{
    QByteArray s = normalizedStatus(status);
    // Needs at least three bytes, which normalizedStatus has to provide. Only the receipt bit
    // changes: 0x80 becomes 0x88 when open, and 0x88 goes back to 0x80 when closed.
    s[2] = char(open ? (s.at(2) | receiptOpenBit) : (s.at(2) & ~receiptOpenBit));
    return s;
}

} // namespace

ServiceDevice::ServiceDevice() : m_serviceDate(2025, 6, 15) {}

void ServiceDevice::setClock(const QDateTime &clock)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Keeps the difference, not the time, so the emulated clock goes on running. Set to 12:05:00
    // when the PC shows 12:00:00, the offset is 300 seconds. An invalid time gives an offset of 0,
    // the PC's own time.
    m_clockOffset = QDateTime::currentDateTime().secsTo(clock);
}

QDateTime ServiceDevice::clock() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return QDateTime::currentDateTime().addSecs(m_clockOffset);
}

void ServiceDevice::setServicePassword(const QByteArray &password)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_password = password;
}

void ServiceDevice::setServiceDate(const QDate &date)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_serviceDate = date;
}

QDate ServiceDevice::serviceDate() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_serviceDate;
}

void ServiceDevice::setServiceFields(bool shown)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_serviceFields = shown;
}

void ServiceDevice::refuseServiceDates(int errorCode)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_serviceDateRefusal = errorCode;
}

bool ServiceDevice::keepsServiceFields(int country, int variant)
{
    constexpr int blockVariant = 9;
    return country == countryCode(Country::Romania) && variant == blockVariant;
}

QByteArray ServiceDevice::lastServiceDateWrite() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_lastServiceWrite;
}

void ServiceDevice::setAnnualService(const QByteArray &answer)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_annual = answer;
}

void ServiceDevice::setServiceCode(const QByteArray &code)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_serviceCode = code;
}

int ServiceDevice::renewals() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_renewals;
}

void ServiceDevice::setFirmwareInfo(const QByteArray &answer)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_firmware = answer;
}

void ServiceDevice::setCurrencyInfo(const QByteArray &answer)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_currency = answer;
}

QList<QByteArray> ServiceDevice::currencyWrites() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_currencyWrites;
}

void ServiceDevice::setReceipt(int number, const QByteArray &qr, const QList<QByteArray> &journalLines)
{
    // One lock for all three, so that no request sees the number of one receipt with the QR data
    // or journal of another.
    std::lock_guard<std::mutex> lock(m_mutex);
    m_receiptNumber = number;
    m_qr = qr;
    m_journal = journalLines;
}

QList<QByteArray> ServiceDevice::saleLines() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_saleLines;
}

bool ServiceDevice::receiptOpen() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_open;
}

void ServiceDevice::setCloseFails(bool fails)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_closeFails = fails;
}

// A password the device keeps stands in front of the data, with a comma.
bool ServiceDevice::passwordTaken(QByteArray *data) const
{
    // The caller must already hold m_mutex; this method does not lock.
    if (m_password.isEmpty())
        return true;
    // The comma is part of the comparison, so the password "12" does not match data starting with
    // "123,". With "1234", the data "1234,15-06-25 10:00:00" is cut to "15-06-25 10:00:00"; on a
    // mismatch it stays as it was.
    const QByteArray prefix = m_password + ',';
    if (!data->startsWith(prefix))
        return false;
    data->remove(0, int(prefix.size()));
    return true;
}

EmulatorReply ServiceDevice::request(Emulator &emu, int command, const QByteArray &data)
{
    // No lock is taken for the whole switch, since clock(), journal, currency and sale each take
    // it themselves and would block forever.
    switch (command) {
    case cmd::DateTime: return answered(clock().toString(QStringLiteral("dd-MM-yy hh:mm:ss")).toLatin1());
    case cmd::SetDateTime: {
        QByteArray rest = data;
        std::unique_lock<std::mutex> lock(m_mutex);
        if (!passwordTaken(&rest))
            return wrongPassword(emu);
        const QDateTime set = QDateTime::fromString(QString::fromLatin1(rest), QStringLiteral("dd-MM-yy hh:mm:ss"));
        if (!set.isValid())
            return refused(emu, EmulatorStatus::syntaxError);
        // The century is corrected before the offset is taken; otherwise the clock would land a
        // hundred years back.
        m_clockOffset = QDateTime::currentDateTime().secsTo(inCentury(set));
        return answered(QByteArray());
    }
    case cmd::ServiceDate: {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (data == "R") {
            // The default date gives "P150625"; with the block fields and no password it is
            // "P150625,7,0,".
            QByteArray answer = "P" + m_serviceDate.toString(QStringLiteral("ddMMyy")).toLatin1();
            if (m_serviceFields)
                answer += ',' + m_warnDays + ',' + (m_block ? '1' : '0') + ',' + m_password;
            return answered(answer);
        }
        if (!data.startsWith('P'))
            return refused(emu, EmulatorStatus::syntaxError);
        if (!emu.state().serviceJumper)
            return notAllowedInMode(emu.status());
        // Recorded after the jumper check but before the refusals below, so lastServiceDateWrite
        // also shows writes that were then refused or could not be parsed.
        m_lastServiceWrite = data;
        if (m_serviceDateRefusal > 0)
            return deviceError(emu, m_serviceDateRefusal);
        if (m_serviceDateRefusal == 0)
            return answered("F");
        // With the block fields the password comes as the fourth field and is stored as the new
        // one; without them it stands in front and is checked and removed here.
        QByteArray rest = data.mid(1);
        if (!m_serviceFields && !passwordTaken(&rest))
            return wrongPassword(emu);
        const QList<QByteArray> fields = rest.split(',');
        // QTime() is no valid time, but with a valid date Qt takes midnight, so the validity check
        // below depends on the date alone.
        const QDateTime date = inCentury(
            QDateTime(QDate::fromString(QString::fromLatin1(fields.value(0)), QStringLiteral("ddMMyy")), QTime()));
        if (!date.isValid())
            return refused(emu, EmulatorStatus::syntaxError);
        m_serviceDate = date.date();
        // "P150626,10,1,4321" sets the date, 10 days, the block and the password 4321. With fewer
        // than three fields only the date changes, and with three the password stays.
        if (m_serviceFields && fields.size() >= 3) {
            m_warnDays = fields.at(1);
            m_block = fields.at(2) == "1";
            if (fields.size() >= 4)
                m_password = fields.at(3);
        }
        return answered("P");
    }
    case cmd::AnnualService: {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Data means a renewal and needs the jumper and the right code; no data only reads. Both
        // end in the same answer, so a renewal returns the new fields.
        if (!data.isEmpty()) {
            if (!emu.state().serviceJumper)
                return notAllowedInMode(emu.status());
            if (data != m_serviceCode)
                return deviceError(emu, wrongServiceCode);
            ++m_renewals;
            const QList<QByteArray> fields = m_annual.split(',');
            // Works out the device's date here because clock() would lock m_mutex again.
            const QDate today = QDateTime::currentDateTime().addSecs(m_clockOffset).date();
            // The first field is kept: "120,150625,0" renewed on 20 June 2025 becomes
            // "120,200625,0".
            m_annual = fields.value(0) + ',' + today.toString(QStringLiteral("ddMMyy")).toLatin1() + ",0";
        }
        return answered(m_annual);
    }
    case cmd::FirmwareInfo: {
        std::lock_guard<std::mutex> lock(m_mutex);
        return answered(m_firmware);
    }
    // Empty or non-numeric data counts as 0 in toInt and so falls below the range.
    case cmd::LineFeed:
        // Paper fed by 1 to 99 lines.
        return data.toInt() >= 1 && data.toInt() <= 99 ? answered(QByteArray())
                                                       : refused(emu, EmulatorStatus::syntaxError);
    case cmd::Journal: return journal(emu, data);
    case cmd::CurrencyParameter: return currency(emu, data);
    default: return sale(emu, command, data);
    }
}

bool ServiceDevice::servesJournalRequest(const QByteArray &data)
{
    if (data == "I" || data == "I1")
        return true;
    // "R1,from,to,1" (R13 and R21 alike): the receipt's journal lines.
    const QList<QByteArray> fields = data.split(',');
    // Without a comma this is the whole data. "R1,123,123,1" is served, "R1,123" is not: journal
    // reads field 1 and relies on the minimum of three.
    const QByteArray kind = fields.value(0);
    return (kind == "R1" || kind == "R13" || kind == "R21") && fields.size() >= 3;
}

EmulatorReply ServiceDevice::journal(Emulator &emu, const QByteArray &data)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (data == "I" || data == "I1")
        return answered(QByteArray());
    if (!servesJournalRequest(data))
        return refused(emu, EmulatorStatus::syntaxError);
    const QList<QByteArray> fields = data.split(',');
    EmulatorReply reply;
    reply.streamMode = 1;
    // Only the first number is compared, as an integer, so "0123" matches receipt 123. Another
    // receipt gets a stream without items, not a refusal.
    if (fields.at(1).toInt() == m_receiptNumber)
        reply.streamItems = m_journal;
    return reply;
}

EmulatorReply ServiceDevice::currency(Emulator &emu, const QByteArray &data)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (data == "I")
        return answered(m_currency);
    // A write is the letter, eight guard characters, one separator, then the arguments from
    // position 10. Empty data gives 0, which fails the letter check.
    const char letter = data.isEmpty() ? 0 : data.at(0);
    if (letter != 'Z' && letter != 'C' && letter != 'P' && letter != 'E')
        return refused(emu, EmulatorStatus::syntaxError);
    // The guard: the CRC-32 of the clock's answer frame as this device sent it.
    const QByteArray frame = emu.lastAnswerFrame(cmd::DateTime);
    CCrcParser crc;
    // The guard is compared as text, so it needs upper case and leading zeros: 0x12ABCD becomes
    // "0012ABCD".
    const QByteArray guard = QByteArray::number(crc.crc32Update(frame.constData(), quint32(frame.size())), 16)
                                 .toUpper()
                                 .rightJustified(8, '0');
    // Without the check for an empty frame, a guard over no bytes would count before the clock was
    // ever asked.
    if (frame.isEmpty() || data.mid(1, 8) != guard)
        return deviceError(emu, wrongGuard);
    // "C0012ABCD,1.95583" is recorded as "C,1.95583"; the separator stays.
    m_currencyWrites << QByteArray(1, letter) + data.mid(9);
    QList<QByteArray> fields = m_currency.split(',');
    // Padding keeps the indexes up to 6 used below in range, even if setCurrencyInfo was given a
    // shorter answer.
    while (fields.size() < 8)
        fields << QByteArray();
    const QList<QByteArray> args = data.mid(10).split(',');
    // Z replaces field 0 and C field 6. P takes a number from 1 to 4 and sets field 2 to 5, so
    // "2,010126" puts the date in field 3; E clears those same four.
    if (letter == 'Z')
        fields[0] = args.value(0);
    else if (letter == 'C')
        fields[6] = args.value(0);
    else if (letter == 'P' && args.value(0).toInt() >= 1 && args.value(0).toInt() <= 4)
        fields[1 + args.value(0).toInt()] = args.value(1);
    else if (letter == 'E')
        for (int i = 2; i <= 5; ++i)
            fields[i].clear();
    m_currency = fields.join(',');
    return answered(QByteArray());
}

EmulatorReply ServiceDevice::sale(Emulator &emu, int command, const QByteArray &data)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const QByteArray status = emu.status();
    // m_open is read when the lambda is called, so the answer to an opening already carries the
    // bit and the answer to a closing no longer does.
    auto withReceipt = [&](const QByteArray &answer) {
        EmulatorReply reply = answered(answer);
        reply.status = statusWithReceipt(status, m_open);
        return reply;
    };
    auto refusal = [&](int code) { return refused(statusWithReceipt(status, m_open), 0, code); };
    switch (command) {
    case cmd::OpenFiscalReceipt:
    case cmd::OpenEShopReceipt:
        if (m_open)
            return refusal(receiptAlreadyOpen);
        m_open = true;
        // Cleared on opening, not on closing, so saleLines still returns the lines of a closed
        // receipt.
        m_saleLines.clear();
        return withReceipt(QByteArray::number(m_receiptNumber));
    case cmd::SaleLine:
        if (!m_open)
            return refusal(noOpenReceipt);
        m_saleLines << data;
        return withReceipt("P");
    case cmd::Total:
        if (!m_open)
            return refusal(noOpenReceipt);
        return withReceipt("D0.00");
    case cmd::CloseFiscalReceipt:
        if (!m_open)
            return refusal(noOpenReceipt);
        // A failed close gives the same answer data as a good one; only the receipt bit left in
        // the status tells them apart.
        if (!m_closeFails)
            m_open = false;
        return withReceipt(QByteArray::number(m_receiptNumber));
    case cmd::ReceiptQr: return withReceipt(m_qr);
    case cmd::LastReceiptNumber: return withReceipt(QByteArray::number(m_receiptNumber));
    default: return refused(emu, EmulatorStatus::invalidCommand);
    }
}

std::shared_ptr<ServiceDevice> installServiceHandlers(Emulator &emu)
{
    // The handlers share ownership of the device, so it lives on if the caller drops the result.
    // The emulator is held by plain pointer and must outlive them.
    auto device = std::make_shared<ServiceDevice>();
    Emulator *e = &emu;
    for (int command : {cmd::LineFeed, cmd::DateTime, cmd::SetDateTime, cmd::ServiceDate, cmd::AnnualService,
                        cmd::FirmwareInfo, cmd::CurrencyParameter, cmd::OpenFiscalReceipt, cmd::OpenEShopReceipt,
                        cmd::SaleLine, cmd::Total, cmd::CloseFiscalReceipt, cmd::ReceiptQr, cmd::LastReceiptNumber})
        emu.setHandler(command,
                       [device, e, command](const QByteArray &data) { return device->request(*e, command, data); });
    // 195 serves other areas too (a journal of days, a report): what is not
    // the service side's goes on to the handler before it.
    const Emulator::Handler other = emu.handler(cmd::Journal);
    // The earlier handler has to be fetched before this call replaces it, so it must be installed
    // before this function runs. If there is none, the device gets every request and refuses what
    // it does not serve.
    emu.setHandler(cmd::Journal, [device, e, other](const QByteArray &data) {
        if (!ServiceDevice::servesJournalRequest(data) && other)
            return other(data);
        return device->request(*e, cmd::Journal, data);
    });
    return device;
}
