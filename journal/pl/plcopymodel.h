#pragma once
// What the Polish journal viewer knows of a reports folder: the card
// catalogue (cash registers, each with its SD cards) and the journal copies
// (one daily-report period each, with its documents and their printed
// lines). The two readers fill it; the search, the reports and the window
// read it. Widget-free.

#include <QDateTime>
#include <QList>
#include <QString>

// One SD card of a cash register, as the catalogue lists it: twelve texts.
struct EjtCardRecordPL
{
    QString ecrId;         // unique number of the cash register
    QString vatNumber;     // the owner's NIP
    QString firstReportNo; // decimal digits
    QString lastReportNo;
    QString reportCount;
    QString firstDate; // "dd.MM.yyyy"
    QString lastDate;
    QString turnover; // shown as stored
    QString cardNo;
    QString cid;
    QString status;
    QString copyFolder; // where the card's copies lie, below the reports folder

    void clear() { *this = EjtCardRecordPL(); }
};

// A cash register and its cards, in catalogue order.
struct EjtEcrEntryPL
{
    QString ecrId;
    QList<EjtCardRecordPL> cards;

    void clear() { *this = EjtEcrEntryPL(); }
};

struct EjtLinePL
{
    QString text;
    bool marked = false; // the item search found it

    void clear() { *this = EjtLinePL(); }
};

// Bits of EjtDocumentPL::kindFlags.
namespace EjtKind {
constexpr int fiscal = 0x40; // a fiscal document
constexpr int table = 0x10;  // with a tax-rate table
constexpr int kindMask = 0x0F;
// The kinds the viewer tells apart.
constexpr int receipt = 1;
constexpr int changeReport = 2;
constexpr int dailyReport = 3;
constexpr int cmosReset = 5;
constexpr int currencyChange = 8;

inline int of(int flags)
{
    return flags & kindMask;
}
inline bool isDailyReport(int flags)
{
    return of(flags) == dailyReport && (flags & fiscal);
}
inline bool isRateTable(int flags)
{
    return of(flags) == changeReport && (flags & table);
}
} // namespace EjtKind

struct EjtDocumentPL
{
    int kindFlags = -1;
    int number = -1;
    QDateTime dateTime;     // the device's wall clock
    QList<EjtLinePL> lines; // in printed order

    // The date stays, as the device's documents keep theirs.
    void clear()
    {
        kindFlags = -1;
        number = -1;
        lines.clear();
    }
};

// One copy file: the documents of one daily-report period.
struct EjtCopyPL
{
    int reportNo = -1;
    QDateTime reportDate; // of the daily report
    QList<EjtDocumentPL> documents;
    QString note;
    bool sha1Ok = false; // the copy passed its SHA-1 check

    void clear()
    {
        reportNo = -1;
        documents.clear();
        note.clear();
        sha1Ok = false;
    }
};

// One matched sale line of the excise listing.
struct EjtSearchItemPL
{
    int documentNumber = -1;
    QString itemName;
    QString label; // report, receipt, date and item name
    double quantity = 0;
    double price = 0;
    QString taxLetter;
    QString rate = QStringLiteral("0"); // "A 23", "A SP.ZW."
    QString currency;

    void clear() { *this = EjtSearchItemPL(); }
};

// The marker of tax-exempt sales on Polish printouts.
inline const QString &exemptSaleMarkerPL()
{
    static const QString marker = QStringLiteral("SP.ZW.");
    return marker;
}
