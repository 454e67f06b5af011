#pragma once
// The emulated device's communication and peripheral settings: communication
// parameters (188) with their per-country defaults, the telecom URL among the
// text parameters (149), the RS232 choice among the system parameters (150),
// the payments (151), the payment terminal behind command 173, the GSM modem
// (194 "T" and "S") and the first receipt not yet sent (117). Any request can
// be refused on purpose, the way a device refuses it.

#include <QByteArray>
#include <QList>
#include <QMap>

#include <memory>
#include <mutex>

class Emulator;
class ItemTables;
class ParamTables;
struct EmulatorReply;

class SettingsDevice
{
public:
    enum class Refusal {
        InvalidCommand, // S0 bits 1 and 5: the link reports 204
        NotAllowed,     // S1 bit 1: the link reports 207 (wrong mode)
        DeviceError,    // a device error code in S3: the link reports 204
    };

    // The terminal operations the device hands on to the payment terminal.
    static QList<QByteArray> terminalOperations();

    SettingsDevice(std::shared_ptr<ParamTables> params, std::shared_ptr<ItemTables> items);

    // Refuses requests of `command` whose data up to the first comma is `key`
    // ("R48", "P70", "7014", "T", "" for a request without data), the next
    // `times` times (-1: always).
    void refuse(int command, const QByteArray &key, Refusal how, int times = -1, int errorCode = 7);
    void clearRefusals();

    // What the terminal answers to an operation (its reply text).
    void setTerminalReply(const QByteArray &operation, const QByteArray &reply);
    QList<QByteArray> terminalRequests() const; // operations received, in order

    // The answers to 194 "T" and "S" as the modem reports them.
    void setGsm(const QByteArray &t, const QByteArray &s);
    // The modem's error code, the first field of the answer to "T"; the
    // program then asks the device for its text (174).
    void setGsmError(int code);
    // The answer to 117.
    void setFirstUnsentReceipt(const QByteArray &number);

    EmulatorReply request(const Emulator &emu, int command, const QByteArray &data);

private:
    struct Rule
    {
        Refusal how;
        int times;
        int errorCode;
    };
    bool refused(const Emulator &emu, int command, const QByteArray &data, EmulatorReply *reply);

    std::shared_ptr<ParamTables> m_params;
    std::shared_ptr<ItemTables> m_items;
    mutable std::mutex m_mutex;
    QMap<QPair<int, QByteArray>, Rule> m_rules;
    QMap<QByteArray, QByteArray> m_terminalReplies;
    QList<QByteArray> m_terminalRequests;
    QByteArray m_gsmT;
    QByteArray m_gsmS;
    QByteArray m_firstUnsent;
};

// Presets the settings a device of the tables' country leaves the factory
// with, and installs the handlers of 188, 149, 150, 151, 173, 194 and 117 on
// the emulator, over the given tables.
std::shared_ptr<SettingsDevice> installSettingsHandlers(Emulator &emu, std::shared_ptr<ParamTables> params,
                                                        std::shared_ptr<ItemTables> items);
