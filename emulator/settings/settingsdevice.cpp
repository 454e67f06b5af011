/*
 * Answers the requests for a device's settings: parameter tables, payments, payment terminal,
 * modem and first unsent receipt. installSettingsHandlers fills the tables with presets, then
 * creates the device and registers a handler per command. Each request passes the refusal rules
 * first, then the jumper check, then the switch; what no case answers falls through to the
 * built-in reply. m_mutex guards the device's own rules and texts, while the shared tables are
 * called without it.
 */
#include "emulator/settings/settingsdevice.h"

#include "emulator/emulator.h"
#include "emulator/replies.h"
#include "emulator/tables/itemtables.h"
#include "emulator/tables/paramtables.h"
#include "link/commands.h"

namespace {

constexpr int kazakhstan = 11;
constexpr int bulgaria = 6;
// What a payment terminal's answer keeps the device busy for.
constexpr int terminalBusySyns = 4;
constexpr int terminalBusyIntervalMs = 60;

QByteArray requestKey(const QByteArray &data)
{
    // "P70,714357" gives "P70", and data without a comma is its own key, also when empty.
    const int comma = data.indexOf(',');
    return comma < 0 ? data : data.left(comma);
}

// What a device of the country keeps when it leaves the factory.
void presetFactorySettings(ParamTables &params, ItemTables &items, int country)
{
    // Values such as those of 11 and 54 contain commas themselves, so splitting an answer at every
    // comma would cut them.
    const QMap<int, QByteArray> common = {
        {3, "10.0.0.5"},
        {4, "8443"},
        {8, "internet.operator"},
        {10, "gprs user"},
        {11, "pass,word 1"},
        {12, "8.8.8.8"},
        {13, "8.8.4.4"},
        {46, "0"},
        {53, "Shop WiFi"},
        {54, "wifi, secret"},
        {55, "1"},
        {64, "12"},
        {65, "1"},
        {66, "T0K3N"},
        {67, "42"},
        {68, "D0001"},
    };
    for (auto it = common.cbegin(); it != common.cend(); ++it)
        params.setCommParam(it.key(), it.value());
    if (country == kazakhstan) {
        // Here 48 switches DHCP; the LAN settings follow it.
        params.setCommParam(48, "1");
        params.setCommParam(49, "192.168.1.50");
        params.setCommParam(50, "255.255.255.0");
        params.setCommParam(51, "192.168.1.1");
        params.setCommParam(52, "00:1A:2B:3C:4D:5E");
        params.setCommParam(70, "714357");
        params.setCommParam(71, "511471");
        params.setText(200, "https://ofd.operator.kz/api/v1/receipts?device=QT000001,format=json");
    } else {
        // Elsewhere the same number 48 holds a text instead of the DHCP switch, so it cannot move
        // into the common list.
        params.setCommParam(48, "A1B2C3D4E5F6");
    }
    params.setSysParam(14, {"0", QByteArray(), QByteArray()});
    params.setSysParam(15, {"0", QByteArray(), QByteArray()});
    // Payments 1..4: name, then rate and NAP tag where the country keeps them.
    const QList<ItemTables::Record> payments = {
        {"Cash", "0.000", "0"},
        {"Card", "0.000", "7"},
        {"Cheque", "0.000", "1"},
        {"EUR", "1.955", "0"},
    };
    // The table keys count from 1, so entry 0 is stored under "1". Outside Bulgaria only the first
    // two fields remain: "Card", "0.000".
    for (int n = 0; n < payments.size(); ++n) {
        ItemTables::Record p = payments.at(n);
        if (country != bulgaria)
            p = p.mid(0, 2);
        items.set(ItemTables::Payments, QByteArray::number(n + 1), p);
    }
}

} // namespace

QList<QByteArray> SettingsDevice::terminalOperations()
{
    // request does not consult this list but looks in m_terminalReplies; a new operation needs an
    // entry there as well.
    return {"7001", "7002", "7003", "7014", "7015", "7111"};
}

SettingsDevice::SettingsDevice(std::shared_ptr<ParamTables> params, std::shared_ptr<ItemTables> items)
    : m_params(std::move(params)), m_items(std::move(items))
{
    m_terminalReplies = {
        {"7001", "Terminal ready, last payment: none"}, {"7002", "Terminal activated"},
        {"7003", "Terminal software is up to date"},    {"7014", "Last transaction completed"},
        {"7015", "Last transaction reversed"},          {"7111", "Log file sent"},
    };
    m_gsmT = "0,23,255,284011234567890,8935901234567890123,356938035643809";
    m_gsmS = "284011234567890\t359881234567\t1";
    m_firstUnsent = "0000123";
}

void SettingsDevice::refuse(int command, const QByteArray &key, Refusal how, int times, int errorCode)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // A second rule for the same command and key replaces the first, with its remaining count.
    m_rules[qMakePair(command, key)] = Rule{how, times, errorCode};
}

void SettingsDevice::clearRefusals()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_rules.clear();
}

void SettingsDevice::setTerminalReply(const QByteArray &operation, const QByteArray &reply)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // A reply for an operation not known so far also makes request start to serve it.
    m_terminalReplies[operation] = reply;
}

QList<QByteArray> SettingsDevice::terminalRequests() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_terminalRequests;
}

void SettingsDevice::setGsm(const QByteArray &t, const QByteArray &s)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_gsmT = t;
    m_gsmS = s;
}

void SettingsDevice::setGsmError(int code)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const int comma = m_gsmT.indexOf(',');
    // Only the text before the first comma is replaced: code 5 turns "0,23,255,..." into
    // "5,23,255,...". If there is no comma, the code becomes the whole answer.
    m_gsmT = QByteArray::number(code) + (comma < 0 ? QByteArray() : m_gsmT.mid(comma));
}

void SettingsDevice::setFirstUnsentReceipt(const QByteArray &number)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_firstUnsent = number;
}

bool SettingsDevice::refused(const Emulator &emu, int command, const QByteArray &data, EmulatorReply *reply)
{
    // A copy, because the entry may be erased below and the reply is built after the lock is
    // released.
    Rule rule;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto it = m_rules.find(qMakePair(command, requestKey(data)));
        if (it == m_rules.end())
            return false;
        rule = *it;
        // With times at 2, the first match leaves 1, the second removes the rule and is still
        // refused, and the third request gets through. Zero or a negative count is never reduced,
        // so such a rule stays until it is replaced or cleared.
        if (it->times > 0 && --it->times == 0)
            m_rules.erase(it);
    }
    switch (rule.how) {
    // The leading :: is needed: inside the class the plain name would find this method, not the
    // free function.
    case Refusal::InvalidCommand: *reply = ::refused(emu, EmulatorStatus::invalidCommand); break;
    case Refusal::NotAllowed:
        // A forbidden command (status byte 1) is no common error.
        *reply = notAllowedInMode(emu.status());
        break;
    case Refusal::DeviceError: *reply = deviceError(emu, rule.errorCode); break;
    }
    return true;
}

EmulatorReply SettingsDevice::request(const Emulator &emu, int command, const QByteArray &data)
{
    EmulatorReply reply;
    // Comes before the jumper check, so a rule decides the answer, and uses up one of its times,
    // even for a write the jumper would have stopped.
    if (refused(emu, command, data, &reply))
        return reply;
    // The communication settings are written only with the service jumper on.
    if (command == cmd::CommParameters && data.startsWith('P') && !emu.state().serviceJumper)
        return notAllowedInMode(emu.status());
    switch (command) {
    case cmd::CommParameters: return m_params->commParamRequest(emu, data);
    case cmd::TextParameters: return m_params->textRequest(emu, data);
    case cmd::SystemParameters: return m_params->sysParamRequest(emu, data);
    case cmd::Payments: return m_items->answer(emu, cmd::Payments, data);
    case cmd::Service: {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Compares the whole data, not the key up to the comma. An unknown operation leaves the
        // switch, which also releases the lock, and gets the built-in answer.
        const auto it = m_terminalReplies.constFind(data);
        if (it == m_terminalReplies.constEnd())
            break;
        // Reached only by operations that have a reply and were not refused, so terminalRequests
        // lists just those.
        m_terminalRequests.append(data);
        reply.data = *it;
        // The terminal takes its time: the device is busy meanwhile.
        reply.synBefore = terminalBusySyns;
        reply.synIntervalMs = terminalBusyIntervalMs;
        return reply;
    }
    case cmd::Gsm: {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (data == "T")
            reply.data = m_gsmT;
        else if (data == "S")
            reply.data = m_gsmS;
        else
            break;
        return reply;
    }
    case cmd::UnsentReceipts:
        // Only the request without data asks for the first unsent receipt; one with data goes to
        // the built-in answer.
        if (!data.isEmpty())
            break;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            reply.data = m_firstUnsent;
        }
        return reply;
    default: break;
    }
    // Whatever else the command carries is the device's built-in answer (173
    // also starts manual transfers and firmware checks).
    const QByteArray status = normalizedStatus(emu.status());
    return builtInReply(emu.state(), command, data, status);
}

std::shared_ptr<SettingsDevice> installSettingsHandlers(Emulator &emu, std::shared_ptr<ParamTables> params,
                                                        std::shared_ptr<ItemTables> items)
{
    // Must come before the next line, which moves both pointers away and leaves them null. The
    // presets overwrite what the tables already hold under these numbers, so a caller's own values
    // have to be set after this call.
    presetFactorySettings(*params, *items, params->layout().country);
    auto device = std::make_shared<SettingsDevice>(std::move(params), std::move(items));
    Emulator *e = &emu;
    for (int command : {cmd::CommParameters, cmd::TextParameters, cmd::SystemParameters, cmd::Payments, cmd::Service,
                        cmd::Gsm, cmd::UnsentReceipts})
        emu.setHandler(command,
                       [device, e, command](const QByteArray &data) { return device->request(*e, command, data); });
    return device;
}
