#pragma once
// What an emulated device did in its fiscal life, day by day, before a
// country's records write it down: its opening, its daily closings with the
// sales of each tax group and how they were paid, and the events between
// them. The same history in every country; each country's memory keeps what
// its records have room for.

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QtGlobal>

// Rates in hundredths of a percent; two that are no rate.
namespace fmrate {
constexpr int notUsed = -1;
constexpr int exempt = -2;
} // namespace fmrate

struct EmulatedFmDay
{
    int number = 0;          // of the Z report, from 1
    QDateTime closed;        // the device's clock at the closing
    QList<qint64> sales;     // hundredths, one a tax group
    QList<qint64> refunds;   // hundredths, one a tax group
    QList<qint64> taxes;     // the VAT in the day's sales, hundredths, one a tax group
    QList<qint64> purchases; // what a pawnshop bought back, hundredths, one a tax group
    qint64 cash = 0;         // how the sales less the refunds were paid, hundredths
    qint64 card = 0;
    int receipts = 0;       // fiscal receipts of the day
    int refundReceipts = 0; // one a day with refunds
    QDateTime firstSale;
    QDateTime lastSale;

    qint64 total() const; // the sales less the refunds
};

struct EmulatedFmEntry
{
    enum Kind {
        Opening,    // fiscalised: device and memory numbers
        TaxNumber,  // the owner's tax number
        Rates,      // the tax rates from now on
        Day,        // a daily closing (Z report)
        CmosError,  // the memory of the device was lost and cleared
        HeaderLine, // a line of the receipt header changed
        CardChange, // a new journal card
        Software,   // a new firmware version
        Currency,   // the device changed its currency (into EUR)
    };
    Kind kind = Day;
    QDateTime at;
    int counter = 0;  // of the entries of this kind so far, this one included
    QList<int> rates; // Rates: one a tax group, or an fmrate value
    QByteArray text;  // HeaderLine: the line; Software: the version; Currency: the name
    int row = 0;      // HeaderLine: the line's number, from 0
    EmulatedFmDay day;
};

// What a country's memory has room for: the tax groups of its daily
// records, whether they keep refunds and purchases, its first rates and
// whether the device changes its currency.
struct EmulatedFmShape
{
    int groups = 4;
    bool refunds = false;
    bool purchases = false;
    QList<int> rates;
    bool currencyChange = false; // once, on day currencyDay
    static constexpr int currencyDay = 45;
};

// The device's numbers, as its identification answers them.
struct EmulatedFmIdentity
{
    QByteArray deviceNumber = "QT000001";
    QByteArray memoryNumber = "02000001";
    QByteArray taxNumber = "123456789";
};

// The history, entry after entry, for as long as the memory has room.
class EmulatedFmHistory
{
public:
    explicit EmulatedFmHistory(const EmulatedFmShape &shape);
    // The next entry; the first ones open the device.
    EmulatedFmEntry next();

    // The day of the first closing (Z report 1), 2024-01-02; every day is
    // closed at 21:00 and the device was opened at 08:00 that first day.
    static QDateTime opened();

private:
    EmulatedFmEntry day(int number);
    EmulatedFmEntry event(EmulatedFmEntry::Kind kind, int number, int minutes);

    EmulatedFmShape m_shape;
    QList<int> m_rates;
    QList<EmulatedFmEntry> m_pending; // the entries before the next day
    int m_day = 0;
    int m_counters[EmulatedFmEntry::Currency + 1] = {};
};

// The VAT in an amount at a rate in hundredths of a percent, rounded to
// the hundredth as the device rounds it; none at an fmrate value.
qint64 fmVatIn(qint64 hundredths, int rate);
