#pragma once
// The emulated device's parameter-like tables: system parameters (150),
// communication parameters (188), text parameters (149: header and footer
// lines, comment lines, additional taxes), measuring units (196), packings
// (132), tax rates (97 read, 96 program), and the fiscal-memory transfer
// session (181) that some countries open around their lines.

#include "emulator/tables/tablelayout.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QPair>

#include <memory>
#include <mutex>

class Emulator;

// The rows, as the device keeps them. Thread-safe: the handlers run on the
// device's thread, tests read and preset rows on theirs.
class ParamTables
{
public:
    struct SysParam
    {
        QByteArray value;
        QByteArray name;
        QByteArray alternative;
        // The length the device keeps the value at: a shorter value written
        // is kept with leading zeros; 0 keeps it as written.
        int width = 0;
    };
    struct Measure
    {
        QByteArray name;
        QByteArray second; // the decimal point, the unit code in Kazakhstan
    };
    struct Packing
    {
        QByteArray name;
        QList<QByteArray> quantities; // four
    };

    explicit ParamTables(const EmulatedTableLayout &layout) : m_layout(layout) {}

    EmulatedTableLayout layout() const;

    void setSysParam(int number, const SysParam &p);
    SysParam sysParam(int number) const;
    void setCommParam(int number, const QByteArray &value);
    QByteArray commParam(int number) const;
    void setText(int parameter, const QByteArray &text);
    QByteArray text(int parameter) const;
    bool hasText(int parameter) const;
    void setMeasure(int number, const Measure &m);
    Measure measure(int number) const;
    void setPacking(int number, const Packing &p);
    Packing packing(int number) const;
    // One rate per tax group, group 0 included (ignored when it is fixed).
    void setTaxRates(const QList<QByteArray> &rates);
    QList<QByteArray> taxRates() const;

    // The answers; `emu` gives the status for refusals.
    EmulatorReply sysParamRequest(const Emulator &emu, const QByteArray &data);
    EmulatorReply commParamRequest(const Emulator &emu, const QByteArray &data);
    EmulatorReply textRequest(const Emulator &emu, const QByteArray &data);
    EmulatorReply measureRequest(const Emulator &emu, const QByteArray &data);
    EmulatorReply packingRequest(const Emulator &emu, const QByteArray &data);
    EmulatorReply readTaxRatesRequest(const Emulator &emu, const QByteArray &data);
    EmulatorReply progTaxRatesRequest(const Emulator &emu, const QByteArray &data);
    // "S" opens (answering the free fiscal-memory records), "E" closes, "A"
    // abandons. An "S" while a session is open answers with status bit S5.6.
    EmulatorReply transferSessionRequest(const Emulator &emu, const QByteArray &data);
    bool transferSessionOpen() const;
    int transferSessionsClosed() const;

private:
    mutable std::mutex m_mutex;
    EmulatedTableLayout m_layout;
    QMap<int, SysParam> m_sysParams;
    QMap<int, QByteArray> m_commParams;
    QMap<int, QByteArray> m_texts;
    QMap<int, Measure> m_measures;
    QMap<int, Packing> m_packings;
    QList<QByteArray> m_taxRates;
    bool m_sessionOpen = false;
    int m_sessionsClosed = 0;
};

// Installs the handlers of 150, 188, 149, 196, 132, 97, 96 and 181 and aligns the
// device's table sizes with the layout. The tables live as long as a handler.
std::shared_ptr<ParamTables> installParamTables(Emulator &emu, const EmulatedTableLayout &layout);
