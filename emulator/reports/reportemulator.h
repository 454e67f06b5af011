#pragma once
// The emulated device's reports.
//
// Printed reports: 69 daily and periodic ("0", "2", "6", each with an
// optional "N", "8", "9"), 108 daily with the articles, 111 articles ("Z",
// "0", "1", "P", "S", "U"), 104 operators Z ("0," and the password), 105
// operators X, 165 departments ("Z", "X", "0", "1"). A report command right
// after 153 sends its text to the PC instead (mode 1 lines, each marked with
// a tab, a kind letter and a tab after seven characters); a Z report is
// never sent (153 itself is the emulator's, Emulator::afterTextToPc).
//
// 110 "A": one sum per payment type (as many as 128 reports), the last Z
// record, the next document and invoice numbers, the annual service date.
//
// 195 "R3,ddMMyy,ddMMyy,1": the Tanzanian journal of those days, generated
// as it is sent, in English and Swahili, with buyers, discounts, wrapped
// item names and corrections.

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QPair>
#include <QStringList>

#include <memory>

class Emulator;

struct EmulatedReport
{
    int command = 0;
    QByteArray data;
    bool toPc = false;
};

// What the journal holds: receipts of the days first..first + days - 1.
struct EmulatedJournal
{
    QDate first = QDate(2024, 3, 1);
    int days = 1;
    int receiptsPerDay = 3;
    int swahiliEvery = 4;    // every nth receipt in Swahili (0: none)
    int correctionEvery = 7; // every nth receipt voids its last item, and its first of 3 or more (0: none)
    int discountEvery = 5;   // every nth receipt has an item discount (0: none)
};

// One generated receipt as the generator made it, for the tests to compare.
struct EmulatedReceipt
{
    QDate day;
    int number = 0;
    bool swahili = false;
    QByteArray buyerName;
    QByteArray buyerTin; // the TIN, or the NIN when the buyer has none
    qint64 totalCents = 0;
    struct Item
    {
        QByteArray name;
        qint64 qtyMilli = 0;
        qint64 priceCents = 0;
        qint64 discountCents = 0; // 0: none
        bool voided = false;      // taken back by a correction
    };
    QList<Item> items;
};

class EmulatedReports
{
public:
    // The password 104 accepts after "0,"; empty accepts any.
    void setOperatorPassword(const QByteArray &password);
    // The data of the last 104 request (what the device received).
    QByteArray lastOperatorsZData() const;

    // The text a report command sends to the PC; default: reportLines.
    void setReportText(int command, const QList<QByteArray> &lines);
    static QList<QByteArray> reportLines(int command, const QByteArray &data);
    // Refuse a command with this device error code (0: accept it again).
    void setRefusal(int command, int errorCode);

    // 110 "A": the values after the payment sums, and the sums themselves
    // (missing sums read 0.00; the device's payment count decides how many).
    void setDayInfo(const QList<QByteArray> &sums, const QByteArray &lastZ, const QByteArray &nextDocument,
                    const QByteArray &nextInvoice, const QByteArray &serviceDate);
    // Some editions end the answer with its last field, without a ",".
    void setDayInfoLastComma(bool comma);

    void setJournal(const EmulatedJournal &journal);
    EmulatedJournal journal() const;
    // A journal text of its own for 195 instead of the generated one.
    void setJournalText(const QList<QByteArray> &lines);
    static QList<EmulatedReceipt> journalReceipts(const EmulatedJournal &journal, const QDate &from, const QDate &to);
    // The receipt at a place of the journal (from 0), and the places of the days from..to.
    static EmulatedReceipt journalReceipt(const EmulatedJournal &journal, int index);
    static QPair<int, int> journalRange(const EmulatedJournal &journal, const QDate &from, const QDate &to);
    static QList<QByteArray> journalLines(const QList<EmulatedReceipt> &receipts);

    QList<EmulatedReport> reports() const;

private:
    friend void installReportHandlers(Emulator &, const std::shared_ptr<EmulatedReports> &);

    mutable QMutex m_mutex;
    QByteArray m_password;
    QByteArray m_lastZData;
    QMap<int, QList<QByteArray>> m_texts;
    QMap<int, int> m_refusals;
    QList<QByteArray> m_sums;
    QByteArray m_lastZ = "15", nextDocument = "16", nextInvoice = "17", serviceDate = "150324";
    bool m_dayInfoLastComma = true;
    EmulatedJournal m_journalSetup;
    bool m_ownJournal = false;
    QList<QByteArray> m_journalText;
    QList<EmulatedReport> m_seen;
};

// Installs 69, 108, 111, 104, 105, 165, 110 and 195 on the emulator.
void installReportHandlers(Emulator &emulator, const std::shared_ptr<EmulatedReports> &reports);
