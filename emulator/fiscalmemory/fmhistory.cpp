/*
 * Builds a device's life by arithmetic on the day number, so the same shape gives the same entries
 * on each run. next() hands out a queue and, once it is empty, fills it with the events due before
 * the next day and then that day's closing. event() and day() share the counters and the current
 * rates and change them as they build, so entries have to be made in order of time.
 */
#include "emulator/fiscalmemory/fmhistory.h"

namespace {
// Ten years of a closing a day, then one an hour: a full 16 MiB memory
// still ends before the four-byte dates run out in 2106.
constexpr int kDailyYears = 3650;

// Day 0 is the opening at 08:00 and day 1 closes at 21:00 of the same date. Day 3651 closes at
// 22:00 on the date of day 3650, as the hours are added to the last daily closing.
QDateTime closing(int day)
{
    const QDateTime first = EmulatedFmHistory::opened();
    if (day <= 0)
        return first;
    const QDateTime daily(first.date().addDays(qMin(day, kDailyYears) - 1), QTime(21, 0), Qt::UTC);
    return day <= kDailyYears ? daily : daily.addSecs(qint64(day - kDailyYears) * 3600);
}
} // namespace

qint64 EmulatedFmDay::total() const
{
    return cash + card;
}

// The amount includes its tax, so the share is rate / (10000 + rate); doubling both sides and
// adding the base rounds halves up. 1200 at rate 2000 gives 4812000 / 24000 = 200.
qint64 fmVatIn(qint64 hundredths, int rate)
{
    if (rate <= 0 || hundredths <= 0)
        return 0;
    const qint64 base = 10000 + rate;
    return (hundredths * rate * 2 + base) / (2 * base);
}

QDateTime EmulatedFmHistory::opened()
{
    return QDateTime(QDate(2024, 1, 2), QTime(8, 0), Qt::UTC);
}

EmulatedFmHistory::EmulatedFmHistory(const EmulatedFmShape &shape) : m_shape(shape), m_rates(shape.rates)
{
    while (m_rates.size() < m_shape.groups)
        m_rates.append(0);
    m_rates = m_rates.mid(0, m_shape.groups);
    m_pending << event(EmulatedFmEntry::Opening, 0, 0) << event(EmulatedFmEntry::TaxNumber, 0, 10)
              << event(EmulatedFmEntry::Rates, 0, 20);
}

EmulatedFmEntry EmulatedFmHistory::event(EmulatedFmEntry::Kind kind, int number, int minutes)
{
    EmulatedFmEntry e;
    e.kind = kind;
    e.at = closing(number).addSecs(qint64(minutes) * 60);
    e.counter = ++m_counters[kind];
    switch (kind) {
    // The opening's own entry has counter 1 and keeps the shape's rates. From a base of 2000 the
    // second entry stores 2100 and the third 2000 again; a group without a rate is left alone.
    case EmulatedFmEntry::Rates:
        // The second group's rate goes up a point and back at every later change.
        if (e.counter > 1 && m_rates.size() > 1 && m_rates[1] >= 0)
            m_rates[1] = m_shape.rates.value(1) + (e.counter % 2 == 0 ? 100 : 0);
        e.rates = m_rates;
        break;
    case EmulatedFmEntry::HeaderLine:
        e.row = e.counter % 4;
        e.text = "QUORIN SHOP " + QByteArray::number(e.counter);
        break;
    case EmulatedFmEntry::Software: e.text = "V1." + QByteArray::number(e.counter + 10); break;
    case EmulatedFmEntry::Currency: e.text = "EUR"; break;
    default: break;
    }
    return e;
}

EmulatedFmEntry EmulatedFmHistory::day(int number)
{
    EmulatedFmEntry e;
    e.kind = EmulatedFmEntry::Day;
    e.at = closing(number);
    e.counter = ++m_counters[EmulatedFmEntry::Day];
    EmulatedFmDay &d = e.day;
    d.number = number;
    d.closed = e.at;
    qint64 total = 0;
    bool refunds = false;
    for (int g = 0; g < m_shape.groups; ++g) {
        const int rate = m_rates.at(g);
        // Every group sells on most days; one without a rate never.
        const qint64 sold =
            rate == fmrate::notUsed || (number + g) % 4 == 3 ? 0 : (qint64(number) * 7919 + g * 104729) % 400000 + 500;
        // A refund is at most 500 and needs sales above 1000, so it cannot turn the day's total
        // negative. Day 5 refunds 200 + 5 * 50 = 450.
        const qint64 refunded = m_shape.refunds && g == 1 && number % 5 == 0 && sold > 1000 ? 200 + number % 7 * 50 : 0;
        d.sales << sold;
        d.refunds << refunded;
        d.taxes << fmVatIn(sold, rate);
        d.purchases << (m_shape.purchases && number % 3 == 0 ? sold / 10 : 0);
        total += sold - refunded;
        refunds = refunds || refunded > 0;
    }
    // The card takes none, a quarter or half of the total by turns; cash is the remainder, so the
    // two add up exactly despite the division.
    d.card = total * (number % 3) / 4;
    d.cash = total - d.card;
    d.receipts = 5 + number * 13 % 60;
    d.refundReceipts = refunds ? 1 : 0;
    // Hourly closings leave no room for a morning start: sales then run from 50 to 20 minutes
    // before the closing, after the events of the first six minutes.
    d.firstSale = number <= kDailyYears ? QDateTime(e.at.date(), QTime(9, 0), Qt::UTC).addSecs(number % 4 * 300)
                                        : e.at.addSecs(-3000);
    d.lastSale = e.at.addSecs(-1200);
    return e;
}

EmulatedFmEntry EmulatedFmHistory::next()
{
    if (m_pending.isEmpty()) {
        const int number = ++m_day;
        // The events of a day come after the closing before it.
        if (number % 30 == 10)
            m_pending << event(EmulatedFmEntry::CmosError, number - 1, 1);
        if (number % 40 == 20)
            m_pending << event(EmulatedFmEntry::Rates, number - 1, 2);
        if (number % 25 == 5)
            m_pending << event(EmulatedFmEntry::HeaderLine, number - 1, 3);
        if (number % 50 == 15)
            m_pending << event(EmulatedFmEntry::CardChange, number - 1, 4);
        if (number % 60 == 30)
            m_pending << event(EmulatedFmEntry::Software, number - 1, 5);
        if (m_shape.currencyChange && number == EmulatedFmShape::currencyDay)
            m_pending << event(EmulatedFmEntry::Currency, number - 1, 6);
        // Queued last, so that a rates event of the same round has already changed the rates this
        // day is taxed at.
        m_pending << day(number);
    }
    return m_pending.takeFirst();
}
