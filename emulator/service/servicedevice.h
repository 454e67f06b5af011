#pragma once
// The emulated device's service side: its clock (62, 61), the service date
// with its block parameters and service password (193), the annual service
// (210), the firmware information (118), the change of the journal's SD card
// (195 "I"), the line feed (44) of the tester's template, the currency parameter (201) whose writes must carry the
// CRC-32 of the clock's answer frame the device sent just before, and a fiscal receipt sold, closed and read back from
// the journal (48, 55, 49, 53, 56, 116, 113, 195 "R1"/"R13"/"R21"). It refuses what a device refuses: a wrong password,
// service code or guard, a sale without an open receipt.

#include <QByteArray>
#include <QDateTime>
#include <QList>

#include <memory>
#include <mutex>

class Emulator;
struct EmulatorReply;

class ServiceDevice
{
public:
    // Device error codes of the refusals.
    static constexpr int wrongGuard = 31;
    static constexpr int wrongServiceCode = 32;
    static constexpr int noOpenReceipt = 33;
    static constexpr int receiptAlreadyOpen = 34;

    ServiceDevice();

    // The clock: what 62 answers, and what 61 last set.
    void setClock(const QDateTime &clock);
    QDateTime clock() const;
    // A password 61 and 193 "P" must carry in front ("pw,..."); empty: none.
    void setServicePassword(const QByteArray &password);

    // 193: the service date; with the block fields, its answer is
    // "P" date "," days "," block "," password.
    void setServiceDate(const QDate &date);
    QDate serviceDate() const;
    void setServiceFields(bool shown);
    // Which devices keep those fields: the Romanian ones of variant 9.
    static bool keepsServiceFields(int country, int variant);
    QByteArray lastServiceDateWrite() const; // the data of the last 193 "P"
    // 193 "P" not taken: refused with this device error code in the status,
    // or with 0 answered "F", without the "P" of a date taken. -1 takes them.
    void refuseServiceDates(int errorCode);

    // 210: its answer's fields, and the code that renews it.
    void setAnnualService(const QByteArray &answer);
    void setServiceCode(const QByteArray &code);
    int renewals() const;

    // 118's answer.
    void setFirmwareInfo(const QByteArray &answer);

    // 201 "I"'s answer; the accepted writes, each as its letter and what
    // followed the guard.
    void setCurrencyInfo(const QByteArray &answer);
    QList<QByteArray> currencyWrites() const;

    // The sale: the receipt 113 names, the answer of 116 (its QR data after
    // the last comma) and the journal lines of that receipt, each with its
    // CR LF (its other receipts have none).
    void setReceipt(int number, const QByteArray &qrAnswer, const QList<QByteArray> &journalLines);
    // Sales lines sold, and whether a receipt is open now.
    QList<QByteArray> saleLines() const;
    bool receiptOpen() const;
    // 56 leaves the receipt open, as a device that cannot close it does.
    void setCloseFails(bool fails);

    EmulatorReply request(Emulator &emu, int command, const QByteArray &data);
    // The 195 requests the service side answers: the SD card's change ("I",
    // "I1") and a receipt's journal lines ("R1", "R13", "R21").
    static bool servesJournalRequest(const QByteArray &data);

private:
    EmulatorReply journal(Emulator &emu, const QByteArray &data);
    EmulatorReply currency(Emulator &emu, const QByteArray &data);
    EmulatorReply sale(Emulator &emu, int command, const QByteArray &data);
    bool passwordTaken(QByteArray *data) const;

    mutable std::mutex m_mutex;
    qint64 m_clockOffset = 0; // seconds from the PC's clock
    QByteArray m_password;
    QDate m_serviceDate;
    bool m_serviceFields = false;
    QByteArray m_warnDays = "7";
    bool m_block = false;
    QByteArray m_lastServiceWrite;
    int m_serviceDateRefusal = -1;
    QByteArray m_annual = "120,150625,0";
    QByteArray m_serviceCode = "KLUPT";
    int m_renewals = 0;
    QByteArray m_firmware = "11,QT-FW 2.05 12Mar25\tQT-FW 2.04 02Jan25\r\n";
    QByteArray m_currency = "1,0,010825,010126,,,1.95583,";
    QList<QByteArray> m_currencyWrites;
    int m_receiptNumber = 123;
    QByteArray m_qr = "P,0123,QT000001*0000123*2025-06-15*14:07:09*3.54";
    QList<QByteArray> m_journal;
    QList<QByteArray> m_saleLines;
    bool m_open = false;
    bool m_closeFails = false;
};

// Installs the service side's handlers on the emulator; the 195 requests
// it does not serve go on to the handler installed before it.
std::shared_ptr<ServiceDevice> installServiceHandlers(Emulator &emu);
