/*
 * Builds the byte image of an emulated device's fiscal memory, with one class per family of record
 * layouts; fmCountryMemory() picks the class by country. An event enters through write(), which
 * first runs count() to bring the running counters up to date and then turns the event into one or
 * more records. Events must arrive in the order they happened, because daily reports and card
 * records carry counters left by earlier ones. finish() comes last: some layouts can only then fix
 * addresses or complement the bytes.
 */
#include "emulator/fiscalmemory/fmcountrymemory.h"

#include "catalogue/oneof.h"

#include <QCryptographicHash>

#include <array>
#include <numeric>

using Entry = EmulatedFmEntry;
using C = Country;

namespace {
// Goes as a one-byte field into the records that state the decimals of their amounts.
constexpr int kDecimals = 2;

// The start value is a qint64 because std::accumulate adds in the type of its start: with a plain
// 0 the amounts would be added in int and overflow past 2147483647. An empty list gives 0.
qint64 sum(const QList<qint64> &values)
{
    return std::accumulate(values.begin(), values.end(), qint64(0));
}
} // namespace

// Gives repeatable bytes for digests and identifiers: the same seed and count yield the same bytes
// in every run. It joins the 20-byte SHA-1 hashes of "seed/0", "seed/1" and so on until there are
// enough, then cuts the rest. For 32 bytes with seed 5 it hashes "5/0" and "5/1" and keeps 32 of
// the 40. A shorter request with the same seed is a prefix of a longer one.
QByteArray fmSampleBytes(int seed, int count)
{
    QByteArray out;
    for (int i = 0; out.size() < count; ++i)
        out +=
            QCryptographicHash::hash(QByteArray::number(seed) + '/' + QByteArray::number(i), QCryptographicHash::Sha1);
    return out.left(count);
}

// Starts the fields of a record with the two settings its dates depend on: their width and whether
// the country keeps summer time. Records that hold dates should start here, so that the settings
// stay the same throughout one memory. A country missing from the list gets dates without summer
// time.
FmFields FmCountryMemory::fields() const
{
    // The countries of European summer time.
    const bool summer = isOneOf(m_device.country,
                                {C::Greece, C::Ukraine, C::Poland, C::Hungary, C::Bulgaria, C::Macedonia, C::Romania,
                                 C::Latvia, C::Moldova, C::CzechRepublic, C::Albania, C::Serbia, C::Slovakia,
                                 C::Montenegro, C::Slovenia, C::Austria, C::Italy, C::Malta, C::Estonia});
    return FmFields(m_device.fiveByteDates, summer);
}

// The country's length table doubles as the list of record types its memory knows, so taking a
// type out of the table also stops the writes that ask here first.
bool FmCountryMemory::hasType(int type) const
{
    for (const FmSlot &s : recordLengths())
        if (s.type == type)
            return true;
    return false;
}

// Appends one record and returns its address, which callers keep when they must patch or damage
// that record later. The table's lengths count a four-byte date, so a device with five-byte dates
// gets one byte more: a CMOS record listed with 9 becomes 10. For a type the table lacks, the
// length passed on stays 0.
qint64 FmCountryMemory::record(int type, const FmFields &f)
{
    int length = 0;
    for (const FmSlot &s : recordLengths())
        if (s.type == type)
            length = s.length + (m_device.fiveByteDates ? 1 : 0);
    const qint64 at = m_memory.record(type, f, length);
    // Where records live in fixed cells, the cell is closed after every record; 0 means the
    // records follow each other directly. The address was taken before, so it is still that of the
    // record itself.
    if (const int bytes = cell())
        m_memory.endCell(bytes);
    return at;
}

// Writes the date, the one-byte number of the rate entry and then exactly the asked number of
// rates. A group beyond the end of the entry's list gets the default value instead of being left
// out, so the record keeps its length.
FmFields FmCountryMemory::rateFields(const EmulatedFmEntry &e, int groups) const
{
    FmFields f = fields().date(e.at).number(quint64(e.counter), 1);
    for (int g = 0; g < groups; ++g)
        f.rate(e.rates.value(g));
    return f;
}

// The number is the running total of errors, not one from the entry. As write() calls count()
// first, the first error is written as 1.
FmFields FmCountryMemory::cmosFields(const EmulatedFmEntry &e) const
{
    return fields().date(e.at).number(quint64(m_cmosErrors), 2);
}

// The card's number also seeds its 16 sample bytes and its password, padded to four digits: card 7
// gets "SDPASS0007" in a field of 16.
FmFields FmCountryMemory::cardFields(const EmulatedFmEntry &e) const
{
    return fields()
        .date(e.at)
        .number(quint64(e.counter), 1)
        .bytes(fmSampleBytes(e.counter, 16))
        .text("SDPASS" + QByteArray::number(e.counter).rightJustified(4, '0'), 16);
}

// Every daily report here starts with its closing time and the low 16 bits of its number, so
// report 65537 is written as 1. Layouts add their own fields behind this head.
FmFields FmCountryMemory::dayHead(const EmulatedFmDay &d) const
{
    return fields().date(d.closed).number(quint64(d.number & 0xFFFF), 2);
}

// Has to run once per event and before its records are built: the daily report being written then
// already counts its own receipts, and a card or CMOS record counts itself. Calling it twice for
// one event would shift the counters in all later records. Kinds that no record refers back to
// fall through to the default.
void FmCountryMemory::count(const EmulatedFmEntry &e)
{
    switch (e.kind) {
    case Entry::Day:
        m_lastZ = e.day.number;
        m_receipts += e.day.receipts;
        m_refundReceipts += e.day.refundReceipts;
        break;
    case Entry::CmosError: ++m_cmosErrors; break;
    // The first rates are the device's initial ones and no change, so entry 1 gives 0 and entry 3
    // gives 2. The value is set from the entry, not counted up.
    case Entry::Rates: m_rateChanges = e.counter - 1; break;
    case Entry::HeaderLine: ++m_headerChanges; break;
    case Entry::CardChange: ++m_cards; break;
    default: break;
    }
}

namespace {

// Additional data that some devices keep in an area of their own above the
// records: each daily record holds the address of its part there, which is
// known only once the last record is written.
class AdditionalArea
{
public:
    // The daily record at `record` holds the address of `part` at `offset`.
    void add(qint64 record, int offset, const QByteArray &part)
    {
        // The size is read before the part is appended, so it is the part's start relative to the
        // area: a first part of 70 bytes starts at 0 and the second at 70. The final address is
        // unknown until place().
        m_links.append({record, offset, m_bytes.size()});
        m_bytes += part;
    }
    // What it holds; the erased stretch below it is no content.
    qint64 size() const { return m_bytes.size(); }
    // The area after a stretch of erased memory that ends any walk of the records.
    void place(FmMemoryWriter &memory) const
    {
        // Without parts neither the gap nor an area is made, and the memory ends with its last
        // record.
        if (m_bytes.isEmpty())
            return;
        // Leaves at least kGap bytes after the records and rounds up to the next multiple of
        // kAlign. With 5000 bytes of records, 5000 + 4096 = 9096 is rounded up to 9216. The start
        // depends on the final size, which is why no record may be added afterwards.
        const qint64 start = (memory.size() + kGap + kAlign - 1) / kAlign * kAlign;
        for (const Link &l : m_links) {
            // Used only to encode a four-byte number in the memory's own form; the flag for
            // five-byte dates has no effect, as no date is written.
            FmFields address(false);
            address.number(quint64(start + l.part), 4);
            // Overwrites the four zero bytes that the daily record reserved. The offset counts
            // from the start of the record, so it must include what stands before the fields.
            memory.rewrite(l.record, l.offset, address.payload());
        }
        memory.place(start, m_bytes);
    }

private:
    static constexpr qint64 kGap = 4096;
    static constexpr qint64 kAlign = 1024;
    struct Link
    {
        qint64 record;
        int offset;
        qint64 part;
    };
    // Kept until place(): one link per daily record, with the part's position relative to the
    // area.
    QList<Link> m_links;
    QByteArray m_bytes;
};

// The countries the base records serve: identification, daily reports,
// events, as their devices lay them out.
class BaseMemory : public FmCountryMemory
{
public:
    // Turns the country into layout switches once, so that the write methods test properties
    // instead of country lists. The flags are read in day(), terminal(), cell() and write(); a
    // country in none of the lists gets the plain daily report with decimals and sales.
    explicit BaseMemory(const EmulatedFmDevice &device) : FmCountryMemory(device)
    {
        const Country c = device.country;
        m_extended = isOneOf(c, {C::Sudan, C::Kyrgyzstan, C::Turkmenistan, C::Uzbekistan, C::Tajikistan});
        m_bon = c == C::Georgia;
        m_ejt = isOneOf(c, {C::Serbia, C::Montenegro});
        m_dateOnly = isOneOf(c, {C::Bosnia, C::BosniaSarajevo});
        // The layout has at least four groups, also when the device is set up with fewer.
        m_groups = qMax(4, device.taxGroups);
    }
    // day() writes the sales and taxes of a day entry by entry without checking their number, so
    // they must hold as many entries as the groups given here. Another count would move every
    // field behind them.
    EmulatedFmShape shape() const override
    {
        EmulatedFmShape s;
        s.groups = m_groups;
        s.rates = {1800, 800, 0, 500, 1000, 1500, 700, 1200, 2000, 900};
        return s;
    }
    // Counts the records and the waiting additional data, but not the gap that finish() puts
    // between them; the finished image can therefore be longer than this.
    qint64 size() const override { return m_memory.size() + m_area.size(); }
    // Call it once, after the last write(): it appends the area behind the records and fills in
    // the addresses that the daily records left at zero.
    QByteArray finish() override
    {
        m_area.place(m_memory);
        return m_memory.bytes();
    }

    void write(const Entry &e) override
    {
        count(e);
        // The device and memory numbers take 11 bytes in the extended layout and 8 elsewhere; both
        // fields of the opening record share the width.
        const int idWidth = m_extended ? 11 : 8;
        switch (e.kind) {
        case Entry::Opening:
            record(1,
                   fields()
                       .date(e.at)
                       .text(m_device.identity.deviceNumber, idWidth)
                       .text(m_device.identity.memoryNumber, idWidth)
                       .number(1, 1));
            break;
        case Entry::TaxNumber:
            if (m_extended)
                record(2,
                       fields()
                           .date(e.at)
                           .number(quint64(e.counter), 1)
                           .text(m_device.identity.taxNumber, 13)
                           .text("VAT " + m_device.identity.taxNumber, 15));
            else
                record(2,
                       fields()
                           .date(e.at)
                           .number(quint64(e.counter), 1)
                           .text(m_device.identity.taxNumber, 9)
                           .text("REG001", 6)
                           .number(1, 1));
            // The terminal's record accompanies the tax number, but only in a memory whose table
            // lists type 18.
            if (hasType(18))
                terminal(e);
            break;
        case Entry::Rates:
            // Countries without a type 5 slot keep no record of their rates; the event has still
            // been counted.
            if (hasType(5))
                record(5, rateFields(e, int(e.rates.size())));
            break;
        case Entry::CmosError: record(4, cmosFields(e)); break;
        case Entry::CardChange:
            // The extended layout adds where the card ended: the low byte of the last report's
            // number and the receipt totals so far. Report 300 is kept as 44.
            if (hasType(17)) {
                FmFields f = cardFields(e);
                if (m_extended)
                    f.number(quint64(m_lastZ & 0xFF), 1)
                        .number(quint64(m_receipts), 4)
                        .number(quint64(m_refundReceipts), 4);
                record(17, f);
            }
            break;
        case Entry::Day: day(e.day); break;
        default: break;
        }
    }

private:
    const QList<FmSlot> &recordLengths() const override
    {
        static const QList<FmSlot> georgia = {{1, 18}, {2, 24}, {3, 43}, {4, 9}};
        static const QList<FmSlot> montenegro = {{1, 18}, {2, 22}, {3, 117}, {4, 10}};
        static const QList<FmSlot> sudan = {{1, 18}, {2, 37}, {3, 143}, {4, 9}, {5, 16}, {17, 50}, {18, 78}};
        static const QList<FmSlot> others = {{1, 18}, {2, 37}, {3, 143}, {4, 9}};
        switch (m_device.country) {
        case C::Georgia: return georgia;
        case C::Montenegro: return montenegro;
        case C::Sudan: return sudan;
        default: return others;
        }
    }

    void terminal(const Entry &e)
    {
        FmFields f = fields().date(e.at).number(1, 1);
        if (m_extended)
            f.text("SAM0001", 20).text("8935901990000000001", 20).text("250990000000001", 15).text("3809900001", 15);
        else if (m_bon)
            f.text("FDR0001", 16).text("8935901990000000001", 21);
        else
            f.text("8935901990000000001", 21);
        record(18, f);
    }

    // Builds the daily report from the head and the parts that the country's flags switch on. Only
    // the Georgian layout goes past the first record() call and stores a second part in the
    // additional area.
    void day(const EmulatedFmDay &d)
    {
        FmFields f = dayHead(d);
        // The date-only layout keeps just the closing time and the number, with neither decimals
        // nor sales.
        if (!m_dateOnly) {
            f.number(kDecimals, 1);
            for (qint64 sold : d.sales)
                f.amount(sold);
        }
        if (m_extended) {
            for (qint64 tax : d.taxes)
                f.amount(tax);
            // The day's own receipt counts come first, in two bytes each, then the totals since
            // the opening in four bytes. The totals include this day, because count() ran before.
            // After reports of 10 and 5 receipts the second one holds 5 and 15.
            f.number(quint64(d.receipts), 2)
                .number(quint64(d.refundReceipts), 2)
                .number(quint64(m_receipts), 4)
                .number(quint64(m_refundReceipts), 4)
                .number(quint64(m_cmosErrors), 1)
                .number(quint64(m_cmosErrors), 2)
                .number(quint64(sum(d.sales)), 8)
                .amount(d.total())
                .amount(0)
                .amount(0)
                .amount(0);
        } else if (m_ejt) {
            f.number(0, 4).number(quint64(m_cards), 4);
        }
        if (!m_bon) {
            record(3, f);
            return;
        }
        // Position of the address within the record: two bytes stand before the fields, then come
        // the fields so far and the four bytes of the receipt total. With 40 bytes of fields it is
        // 2 + 40 + 4 = 46. It must be computed before the next line lengthens f.
        const int addressAt = 2 + f.size() + 4;
        // The second number only reserves the four bytes that AdditionalArea::place() overwrites.
        f.number(quint64(m_receipts), 4).number(0, 4);
        const qint64 at = record(3, f);
        // The day's additional data: its clients, its turnover and its payments.
        FmFields more(false);
        more.number(quint64(d.receipts), 4).number(quint64(sum(d.sales)), 8).number(0x20, 2);
        // All eight payment slots are written, used or not, so the part keeps one length: cash in
        // slot 1, card in slot 2, zero in the others.
        for (int slot = 1; slot <= 8; ++slot)
            more.amount(slot == 1 ? d.cash : slot == 2 ? d.card : 0);
        // The part is a complete record of type 15 in itself, but it goes to the area and not
        // through record(), so it takes no cell among the daily reports.
        m_area.add(at, addressAt, fmRecordBytes(15, more));
    }

    int cell() const override { return m_bon ? kGeorgianCell : 0; }

    static constexpr int kGeorgianCell = 72;
    bool m_extended = false;
    bool m_bon = false;
    bool m_ejt = false;
    bool m_dateOnly = false;
    int m_groups = 4;
    AdditionalArea m_area;
};

// Bulgaria: records in fixed cells, each daily report with the address of
// its additional data in an area above the records; devices with refund
// groups keep larger cells, change into EUR once and then close their days
// in extended reports that hold the additional data themselves.
class BulgarianMemory : public FmCountryMemory
{
public:
    using FmCountryMemory::FmCountryMemory;

    // The device's refund groups switch on both the refunds and the change of currency. The class
    // relies on this pairing: the larger cells and the extended reports after the change belong to
    // such devices.
    EmulatedFmShape shape() const override
    {
        EmulatedFmShape s;
        s.groups = kGroups;
        s.refunds = m_device.refundGroups;
        s.rates = {2000, 2000, 900, 0, 2000, 900, 2000, 0};
        s.currencyChange = m_device.refundGroups;
        return s;
    }
    qint64 size() const override { return m_memory.size() + m_area.size(); }
    // As with the other layout that keeps an area, this must follow the last write(), since the
    // area's start depends on the size of all the records.
    QByteArray finish() override
    {
        m_area.place(m_memory);
        return m_memory.bytes();
    }

    void write(const Entry &e) override
    {
        count(e);
        switch (e.kind) {
        case Entry::Opening:
            record(1,
                   fields()
                       .date(e.at)
                       .text(m_device.identity.deviceNumber, 8)
                       .text(m_device.identity.memoryNumber, 8)
                       .number(1, 1));
            // The devices that will change into EUR start in the BGN zone.
            if (m_device.refundGroups)
                currencyZone(e.at, kBgnZone);
            break;
        case Entry::TaxNumber:
            // The two device kinds lay out the tax number differently: one field of 15 and a zero
            // byte, or a field of 10 with the prefix "BG" and a second field with the last six
            // characters of the number.
            if (m_device.refundGroups)
                record(2,
                       fields()
                           .date(e.at)
                           .number(quint64(e.counter), 1)
                           .text(m_device.identity.taxNumber, 15)
                           .number(0, 1));
            else
                record(2,
                       fields()
                           .date(e.at)
                           .number(quint64(e.counter), 1)
                           .text("BG" + m_device.identity.taxNumber, 10)
                           .text(m_device.identity.taxNumber.right(6), 6));
            record(18,
                   fields()
                       .date(e.at)
                       .number(1, 1)
                       .text("FDR0001", 16)
                       .text("284010000000001", 21)
                       .text("359880000001", 16)
                       .number(2, 1));
            break;
        // Four of the eight rates are written, and the eight zero bytes after them keep the place
        // of the rest.
        case Entry::Rates: {
            // The record keeps the first half of the groups.
            record(5, rateFields(e, kGroups / 2).zeros(8));
            break;
        }
        case Entry::CmosError: record(4, cmosFields(e)); break;
        case Entry::HeaderLine:
            record(7, fields().date(e.at).number(quint64(e.row), 1).number(quint64(e.counter), 2).text(e.text, 30));
            break;
        case Entry::CardChange: record(17, cardFields(e).number(1, 1)); break;
        case Entry::Software: record(19, fields().date(e.at).number(quint64(e.counter), 1).text(e.text, 10)); break;
        case Entry::Currency:
            // From this record on the cells are the larger ones.
            m_euro = true;
            record(21, fields().date(e.at).number(0, 1).zeros(1));
            currencyZone(e.at, kEuroZone);
            break;
        case Entry::Day:
            // The Currency event sets the flag and nothing clears it, so every later day is
            // written as an extended report.
            if (m_euro)
                extendedDay(e.day);
            else
                day(e.day);
            break;
        }
    }

private:
    static constexpr int kGroups = 8;
    static constexpr int kBgnZone = 0;
    static constexpr int kEuroZone = 2;
    static constexpr quint64 kEuroRate = 195583; // BGN a EUR, in 0.00001
    static constexpr int kCashPayment = 0;
    static constexpr int kCardPayment = 7;

    const QList<FmSlot> &recordLengths() const override
    {
        static const QList<FmSlot> lengths = {{1, 24},  {2, 24},   {3, 58},  {4, 9},   {5, 24},  {6, 16},
                                              {7, 16},  {8, 16},   {9, 16},  {10, 16}, {11, 16}, {12, 16},
                                              {13, 16}, {14, 40},  {15, 16}, {16, 16}, {17, 37}, {18, 58},
                                              {19, 16}, {20, 164}, {21, 9},  {22, 12}};
        return lengths;
    }
    // record() asks for the cell size after it has written a record, so the size follows the
    // current state: 107 without refund groups, 142 with them, 219 after the change of currency.
    // The Currency event sets m_euro before its own record and for that reason already closes a
    // cell of 219.
    int cell() const override { return !m_device.refundGroups ? 107 : m_euro ? 219 : 142; }

    // Written at the opening of a device with refund groups and again at the change. Both records
    // carry the same rate; only the zone differs.
    void currencyZone(const QDateTime &at, int zone)
    {
        record(22, fields().date(at).number(quint64(zone), 1).number(kEuroRate, 4));
    }

    // The turnover entries: the sales of each group, then with refund groups their refunds.
    void turnover(FmFields &f, const EmulatedFmDay &d) const
    {
        // The lists are written whole, so sales and refunds need one entry for each of the eight
        // groups; a device with refund groups gets 16 amounts in all.
        for (qint64 sold : d.sales)
            f.amount(sold);
        if (m_device.refundGroups)
            for (qint64 refunded : d.refunds)
                f.amount(refunded);
    }
    // What the day's receipts were paid with: the refunds went back in cash.
    static qint64 cashTaken(const EmulatedFmDay &d) { return d.cash + sum(d.refunds); }

    // The report of the time before the change: the turnover goes into the daily record, while
    // receipts, digest, refunds and payments go into a type 15 part of the additional area. The
    // two are tied together by the address at the record's end.
    void day(const EmulatedFmDay &d)
    {
        FmFields f = dayHead(d).number(kDecimals, 1);
        turnover(f, d);
        f.number(quint64(m_receipts), 4).zeros(2).number(quint64(m_cards), 2);
        // Taken before the four-byte placeholder is appended in the next statement, so it points
        // exactly at that placeholder: two bytes before the fields plus the fields so far.
        const int addressAt = 2 + f.size();
        const qint64 at = record(3, f.number(0, 4));

        FmFields more(false);
        more.number(quint64(d.receipts), 4).number(quint64(sum(d.sales)), 8).bytes(fmSampleBytes(d.number, 20));
        if (m_device.refundGroups) {
            // Three pairs of count and amount are written whatever the day had. The first two stay
            // zero and the third takes all refunds: two refunds of 500 and 300 give 0/0, 0/0 and
            // 2/800.
            for (int reason = 0; reason < 3; ++reason) {
                const bool other = reason == 2; // every refund is for another reason
                more.number(quint64(other ? d.refundReceipts : 0), 4).amount(other ? sum(d.refunds) : 0);
            }
            more.number(quint64(sum(d.refunds)), 8);
        }
        // The mask has one bit per payment type in use, starting at bit 5: cash sets bit 5 and
        // card bit 12, together 0x1020. The amounts follow in the order of the bits, so a further
        // type needs its bit and its amount at the matching place. Cash 700 with 300 refunded is
        // written as 1000.
        more.number(1u << (5 + kCashPayment) | 1u << (5 + kCardPayment), 2).amount(cashTaken(d)).amount(d.card);
        m_area.add(at, addressAt, fmRecordBytes(15, more));
    }

    // Holds in one record what day() splits between record and area, so there is no address to
    // patch and nothing is added to m_area. Some widths differ from day(): the card count has one
    // byte here, which wraps at 256, and the refund counts have two bytes instead of four.
    void extendedDay(const EmulatedFmDay &d)
    {
        FmFields f = dayHead(d).number(kDecimals, 1);
        turnover(f, d);
        f.number(quint64(m_receipts), 4)
            .zeros(1)
            .number(quint64(m_cards & 0xFF), 1)
            .number(quint64(d.receipts), 4)
            .number(quint64(sum(d.sales)), 8)
            .bytes(fmSampleBytes(d.number, 20));
        if (m_device.refundGroups) {
            for (int reason = 0; reason < 3; ++reason) {
                const bool other = reason == 2;
                f.number(quint64(other ? d.refundReceipts : 0), 2).amount(other ? sum(d.refunds) : 0);
            }
            f.number(quint64(sum(d.refunds)), 8);
        }
        f.number(1u << (5 + kCashPayment) | 1u << (5 + kCardPayment), 2).amount(cashTaken(d)).amount(d.card);
        record(20, f);
    }

    // False until the change of currency; it decides both the cell size and the kind of daily
    // report.
    bool m_euro = false;
    AdditionalArea m_area;
};

// Poland: every byte after the header stored complemented; each daily
// report followed by a record of its digests.
class PolishMemory : public FmCountryMemory
{
public:
    using FmCountryMemory::FmCountryMemory;

    // The groups given here must agree with kGroups, since the daily report writes the sales list
    // whole but runs over the taxes by kGroups.
    EmulatedFmShape shape() const override
    {
        EmulatedFmShape s;
        s.groups = kGroups;
        s.rates = {2300, 800, 500, 0, fmrate::exempt, fmrate::notUsed, fmrate::notUsed};
        s.currencyChange = true;
        return s;
    }
    // The records are written first and complemented in one pass at the end, over the size they
    // have reached. It is to be called once, after the last event.
    QByteArray finish() override
    {
        m_memory.complement(m_memory.size());
        return m_memory.bytes();
    }

    void write(const Entry &e) override
    {
        count(e);
        switch (e.kind) {
        case Entry::Opening:
            record(1, fields().date(e.at).text(m_device.identity.deviceNumber, 14).number(1, 1));
            m_cardOpened = e.at;
            break;
        case Entry::TaxNumber:
            record(2,
                   fields()
                       .date(e.at)
                       .number(quint64(e.counter), 1)
                       .text(m_device.identity.taxNumber + "0", 13)
                       .number(kDecimals, 1));
            break;
        case Entry::Rates: {
            record(5, rateFields(e, int(e.rates.size())));
            break;
        }
        case Entry::CmosError: record(4, cmosFields(e)); break;
        // Describes the closed card by the range of reports on it. With reports 1 to 10 on the
        // first card the record holds 1 and 10, and the next card begins at 11. The two digests
        // use the card's number and its negative as seeds, so they differ.
        case Entry::CardChange:
            // The card that was full; the next one starts with the next report.
            record(17,
                   fields()
                       .date(e.at)
                       .number(quint64(e.counter), 1)
                       .bytes(fmSampleBytes(e.counter, 16))
                       .number(kClosedFull, 1)
                       .number(quint64(m_cardFirstZ & 0xFFFF), 2)
                       .number(quint64(m_lastZ & 0xFFFF), 2)
                       .date4(m_cardOpened)
                       .date4(m_lastClosing)
                       .bytes(fmSampleBytes(-e.counter, 20)));
            m_cardFirstZ = m_lastZ + 1;
            m_cardOpened = e.at;
            break;
        // The offset of 1000 gives a software entry other sample bytes than a card with the same
        // counter.
        case Entry::Software: record(19, fields().date(e.at).bytes(fmSampleBytes(1000 + e.counter, 20))); break;
        // The currency's record goes in before the totals are cleared. Only the money totals
        // restart; the counters of rate changes, CMOS errors and cards run on.
        case Entry::Currency:
            record(21, fields().date(e.at).number(quint64(e.counter), 1).text(e.text, 3).zeros(1));
            // The cumulative figures start again in the new currency.
            m_cumulativeTax.fill(0);
            m_cumulativeTaxTotal = 0;
            m_cumulativeGross = 0;
            break;
        case Entry::Day: day(e.day); break;
        default: break;
        }
    }

private:
    static constexpr int kGroups = 7;
    static constexpr int kClosedFull = 0x81;

    // The lengths show how a record is made up. For type 3 with a four-byte date, five-byte
    // amounts and seven groups the fields make 138 bytes; with two bytes before them and one after
    // them that is 141.
    const QList<FmSlot> &recordLengths() const override
    {
        static const QList<FmSlot> lengths = {{1, 22}, {2, 22},  {3, 141}, {4, 9},   {5, 22},
                                              {16, 7}, {17, 57}, {19, 27}, {15, 51}, {21, 12}};
        return lengths;
    }

    void day(const EmulatedFmDay &d)
    {
        FmFields f = dayHead(d).number(kDecimals, 1);
        for (qint64 sold : d.sales)
            f.amount(sold);
        for (int g = 0; g < kGroups; ++g) {
            // The tax is added before it is written, so the total includes the day itself: taxes
            // of 500 and then 300 give 500 in the first report and 800 in the second. A group
            // missing from the day's list adds 0.
            m_cumulativeTax[g] += d.taxes.value(g);
            f.number(quint64(m_cumulativeTax[g]), 8);
        }
        m_cumulativeTaxTotal += sum(d.taxes);
        m_cumulativeGross += sum(d.sales);
        f.number(quint64(m_cumulativeTaxTotal), 8)
            .number(quint64(m_cumulativeGross), 8)
            .number(quint64(d.receipts), 4)
            .number(0, 4)
            .amount(0)
            .date4(d.firstSale)
            .date4(d.lastSale)
            .number(quint64(m_rateChanges), 2)
            .number(quint64(m_cmosErrors & 0xFF), 1);
        const qint64 at = record(3, f);
        // Spoils the checksum of this one daily report, by the address record() returned. The
        // digest record after it and the other days are left as they are.
        if (d.number == m_device.damagedDay)
            m_memory.wearChecksum(at);
        // Follows its daily report directly. The report's number has four bytes here but two in
        // the daily head: report 70000 stands there as 4464 and here in full.
        record(15,
               fields()
                   .date(d.closed)
                   .number(quint64(d.number), 4)
                   .bytes(fmSampleBytes(d.number, 20))
                   .bytes(fmSampleBytes(-d.number, 20)));
        // Remembered for the next card record, which states when the last report on the card was
        // closed.
        m_lastClosing = d.closed;
    }

    std::array<qint64, kGroups> m_cumulativeTax{};
    qint64 m_cumulativeTaxTotal = 0;
    qint64 m_cumulativeGross = 0;
    // The state of the card in use: its first report and its opening time. Opening and each card
    // change set the time; the report number starts at 1.
    int m_cardFirstZ = 1;
    QDateTime m_cardOpened;
    QDateTime m_lastClosing;
};

// Tanzania: the daily report with its VAT and net sums by group and its
// payments, each followed by an additional-data record of its totals.
class TanzanianMemory : public FmCountryMemory
{
public:
    // Keeps at least four groups and one payment type, so the loops in day() always have a slot
    // for the cash even if the device is set up with none.
    explicit TanzanianMemory(const EmulatedFmDevice &device)
        : FmCountryMemory(device), m_groups(qMax(4, device.taxGroups)), m_payments(qMax(1, device.payments))
    {
    }

    EmulatedFmShape shape() const override
    {
        EmulatedFmShape s;
        s.groups = m_groups;
        s.rates = {1800, 0, 1000, 500, 2000, 800, 1500};
        return s;
    }

    void write(const Entry &e) override
    {
        count(e);
        const QByteArray tin = m_device.identity.taxNumber;
        switch (e.kind) {
        case Entry::Opening:
            // The opening leaves three records: the device's number, the date once more in its
            // four-byte form, and the text record of type 14.
            record(1, fields().date(e.at).text(m_device.identity.deviceNumber, 15).zeros(1));
            record(11, fields().date(e.at).date4(e.at));
            record(14, fields().date(e.at).number(0, 1).text("TRA DAR ES SALAAM", 51));
            break;
        case Entry::TaxNumber:
            // One tax number event gives three records, and both forms of the number, plain and
            // with the prefix "40", appear in types 2 and 16.
            record(2,
                   fields().date(e.at).number(quint64(e.counter), 1).text(tin, 15).text("40" + tin, 15).number(1, 1));
            record(16,
                   fields().date(e.at).number(quint64(e.counter), 1).number(1, 1).text(tin, 15).text("40" + tin, 15));
            record(18,
                   fields()
                       .date(e.at)
                       .number(1, 1)
                       .text("/vfms/upload", 21)
                       .text("8925503000000000001", 21)
                       .text("255750000001", 16)
                       .text("VODACOM", 16));
            break;
        case Entry::Rates: {
            // The record has room for seven rates; a device with more groups keeps only the first
            // seven.
            record(5, rateFields(e, qMin(m_groups, kRateRoom)));
            break;
        }
        case Entry::CmosError: record(4, cmosFields(e).number(1, 1)); break;
        // The report number is that of the last closed day, so a header line set before the first
        // report carries 0.
        case Entry::HeaderLine:
            record(7,
                   fields()
                       .date(e.at)
                       .number(quint64(e.row), 1)
                       .number(quint64(e.counter), 2)
                       .text(e.text, 51)
                       .zeros(4)
                       .number(quint64(m_lastZ & 0xFFFF), 2));
            break;
        case Entry::CardChange: record(17, cardFields(e)); break;
        case Entry::Software: record(19, fields().date(e.at).number(quint64(e.counter), 1).text(e.text, 10)); break;
        case Entry::Day: day(e.day); break;
        default: break;
        }
    }

private:
    static constexpr int kRateRoom = 7;

    const QList<FmSlot> &recordLengths() const override
    {
        static const QList<FmSlot> lengths = {{1, 23},  {2, 39},  {3, 133}, {4, 10},  {5, 22},  {6, 16},
                                              {7, 67},  {8, 13},  {11, 11}, {13, 16}, {14, 59}, {15, 25},
                                              {16, 39}, {17, 40}, {18, 82}, {19, 18}};
        return lengths;
    }

    void day(const EmulatedFmDay &d)
    {
        FmFields f = dayHead(d);
        // The VAT of every group but the last.
        for (int g = 0; g + 1 < m_groups; ++g)
            f.number(quint64(d.taxes.value(g)), 6);
        const qint64 sales = sum(d.sales);
        const qint64 taxes = sum(d.taxes);
        // The day's net is the difference of the two sums and comes before the gross: 11800 with
        // 1800 VAT is written as 10000, then 11800.
        f.number(quint64(sales - taxes), 6)
            .number(quint64(sales), 6)
            .number(quint64(d.receipts), 4)
            .number(quint64(m_cmosErrors), 2)
            .number(0, 2)
            .number(quint64(m_rateChanges), 1)
            .number(quint64(m_headerChanges), 1)
            .number(0, 1)
            .number(0, 1)
            .number(0, 6)
            .number(0, 6)
            .number(0, 6)
            .number(0, 4)
            .number(0, 6)
            .number(0, 4);
        for (int g = 0; g < m_groups; ++g)
            f.amount(d.sales.value(g) - d.taxes.value(g));
        // Cash first, cards third (the second is cheques).
        const int card = m_payments > 2 ? 2 : m_payments - 1;
        for (int p = 0; p < m_payments; ++p)
            f.amount((p == 0 ? d.cash : 0) + (p == card ? d.card : 0));
        record(3, f.number(0, 4));
        // The totals go into a record of their own right behind the daily report, gross first and
        // VAT second, in eight bytes each.
        record(15,
               fields()
                   .date(d.closed)
                   .number(quint64(d.number & 0xFFFF), 2)
                   .number(quint64(sales), 8)
                   .number(quint64(taxes), 8));
    }

    int m_groups;
    int m_payments;
};

// Kazakhstan: every record ends with the chain's CRC-32; a pawnshop's daily
// report also keeps what it bought, and firmware from 1.2.5 on the
// quantities, the cash and the VAT adjustments.
class KazakhMemory : public FmCountryMemory
{
public:
    // The rate record has at least four groups, whereas the daily report uses the fixed kGroups;
    // the two counts are independent of each other.
    explicit KazakhMemory(const EmulatedFmDevice &device)
        : FmCountryMemory(device), m_rateGroups(qMax(4, device.taxGroups)), m_extended(device.extendedZ)
    {
    }

    EmulatedFmShape shape() const override
    {
        EmulatedFmShape s;
        s.groups = kGroups;
        s.refunds = true;
        s.purchases = m_device.pawnshop;
        s.rates = {1200, 0, 1200, 1200, 0};
        return s;
    }

    // The records go through chained() instead of record(): no length from the table is passed and
    // no cell is closed. As the CRC runs along the chain, inserting or reordering records changes
    // the end of those that follow.
    void write(const Entry &e) override
    {
        count(e);
        switch (e.kind) {
        case Entry::Opening: {
            // With the firmware's version the record is 26 bytes long with
            // either date: beside a five-byte date the version byte has no room.
            FmFields f = fields().date(e.at);
            if (m_extended)
                f.number(kFirmware, 2);
            f.text(m_device.identity.deviceNumber, 12);
            // This keeps the length equal for both dates: 4 + 2 + 12 + 1 and 5 + 2 + 12 are both
            // 19 bytes of fields. Without the firmware's version the last byte is written with
            // either date.
            if (!m_extended || !m_device.fiveByteDates)
                f.number(1, 1);
            m_memory.chained(1, f);
            break;
        }
        case Entry::TaxNumber:
            m_memory.chained(2,
                             fields()
                                 .date(e.at)
                                 .number(quint64(e.counter), 1)
                                 .text(m_device.identity.taxNumber + "000", 12)
                                 .text("KZ" + m_device.identity.taxNumber, 15)
                                 .number(1234, 4)
                                 .number(kDecimals, 1)
                                 .number(1, 4)
                                 .number(1, 8));
            break;
        case Entry::Rates: {
            m_memory.chained(5, rateFields(e, m_rateGroups));
            break;
        }
        case Entry::CmosError: m_memory.chained(4, cmosFields(e)); break;
        case Entry::CardChange: m_memory.chained(17, cardFields(e)); break;
        case Entry::Day: day(e.day); break;
        default: break;
        }
    }

private:
    static constexpr int kGroups = 5;
    static constexpr quint64 kFirmware = 130;

    // The lengths include the four bytes of the CRC: a CMOS record has six bytes of fields, three
    // around them and the CRC, 13 in all.
    const QList<FmSlot> &recordLengths() const override
    {
        static const QList<FmSlot> lengths = {{1, 24}, {2, 56}, {3, 65}, {4, 13}, {5, 22}, {6, 16}, {17, 44}};
        return lengths;
    }

    void day(const EmulatedFmDay &d)
    {
        // A pawnshop's purchases are kept from a given day on, that day included; the reports
        // before it have the short form. Both forms can stand in one memory.
        const bool pawnshop = m_device.pawnshop && d.number >= m_device.pawnshopFromDay;
        const int kinds = pawnshop ? 4 : 2;
        FmFields f = dayHead(d).number(kDecimals, 1);
        const QList<qint64> none(kGroups, 0);
        // The order of the lists is the order in the record. The last kind has no figures in the
        // day and is filled with zeros; without the pawnshop part only the first two kinds are
        // reached.
        const QList<qint64> byKind[4] = {d.sales, d.refunds, d.purchases, none};
        // Each kind writes five amounts, so a report has 10 of them, or 20 with the pawnshop part.
        // value() puts 0 where a list is shorter or empty.
        for (int kind = 0; kind < kinds; ++kind)
            for (int g = 0; g < kGroups; ++g)
                f.amount(byKind[kind].value(g));
        f.zeros(1);
        // The extra fields depend on the same number of kinds as the amounts: the pawnshop form
        // has two more counters, and the zero bytes at the end are 2 * 5 * 2 = 20 or 2 * 5 * 4 =
        // 40. The purchases count as one receipt if there were any.
        if (m_extended) {
            f.number(quint64(d.receipts), 4).number(quint64(d.refundReceipts), 4);
            if (pawnshop)
                f.number(sum(d.purchases) > 0 ? 1 : 0, 4).number(0, 4);
            f.number(0, 4).number(0, 4).zeros(2 * kGroups * kinds);
        }
        m_memory.chained(3, f);
    }

    int m_rateGroups;
    bool m_extended;
};

// North Macedonia: the daily report with sales and refunds of the groups A
// to D, its counters and its payments.
class MacedonianMemory : public FmCountryMemory
{
public:
    using FmCountryMemory::FmCountryMemory;

    EmulatedFmShape shape() const override
    {
        EmulatedFmShape s;
        s.groups = kGroups;
        s.refunds = true;
        s.rates = {1800, 500, 1000, 0};
        return s;
    }

    void write(const Entry &e) override
    {
        count(e);
        switch (e.kind) {
        case Entry::Opening:
            record(1,
                   fields()
                       .date(e.at)
                       .text(m_device.identity.deviceNumber, 11)
                       .text(m_device.identity.memoryNumber, 11)
                       .zeros(1));
            break;
        case Entry::TaxNumber:
            record(2,
                   fields()
                       .date(e.at)
                       .number(quint64(e.counter), 1)
                       .text("MK" + m_device.identity.taxNumber, 13)
                       .text("MK" + m_device.identity.taxNumber, 15)
                       .zeros(1));
            record(18,
                   fields()
                       .date(e.at)
                       .number(1, 1)
                       .text("CC0001", 20)
                       .text("8938975000000000001", 20)
                       .text("294750000000001", 15)
                       .text("38970000001", 15));
            break;
        case Entry::Rates: {
            record(5, rateFields(e, int(e.rates.size())));
            break;
        }
        case Entry::CmosError: record(4, cmosFields(e)); break;
        // Besides the card's number and bytes, the record keeps the state at the change: the last
        // report and the receipt and refund totals up to it.
        case Entry::CardChange:
            record(17,
                   fields()
                       .date(e.at)
                       .number(quint64(e.counter), 1)
                       .bytes(fmSampleBytes(e.counter, 16))
                       .zeros(16)
                       .number(quint64(m_lastZ & 0xFFFF), 2)
                       .number(quint64(m_receipts), 4)
                       .number(quint64(m_refundReceipts), 4));
            break;
        case Entry::Day: day(e.day); break;
        default: break;
        }
    }

private:
    static constexpr int kGroups = 4;

    // The 143 bytes of the daily report are 7 for date, number and a zero byte, 18 amounts of five
    // bytes, 23 of counters and total, four more amounts, and three bytes around the fields: 7 +
    // 90 + 23 + 20 + 3. A field added in day() has to be matched here.
    const QList<FmSlot> &recordLengths() const override
    {
        static const QList<FmSlot> lengths = {{1, 30}, {2, 37},  {3, 143}, {4, 9},
                                              {5, 16}, {16, 36}, {17, 50}, {18, 78}};
        return lengths;
    }

    void day(const EmulatedFmDay &d)
    {
        FmFields f = dayHead(d).zeros(1);
        // Sales, sales of Macedonian products, refunds, refunds of Macedonian
        // products, mineral oils and their amount.
        for (qint64 sold : d.sales)
            f.amount(sold);
        // Groups without figures are still written as zeros, because a reader finds each amount by
        // its position alone.
        for (int g = 0; g < kGroups; ++g)
            f.amount(0);
        for (qint64 refunded : d.refunds)
            f.amount(refunded);
        for (int g = 0; g < kGroups + 2; ++g)
            f.amount(0);
        // The day's counts come in two bytes and the totals since the opening in four; count() has
        // already added this day to the totals.
        f.number(quint64(d.receipts), 2)
            .number(quint64(d.refundReceipts), 2)
            .number(quint64(m_receipts), 4)
            .number(quint64(m_refundReceipts), 4)
            .number(0, 1)
            .number(quint64(m_cmosErrors), 2)
            .number(quint64(d.total()), 8)
            .amount(d.cash)
            .amount(d.card)
            .amount(sum(d.sales))
            .amount(sum(d.refunds));
        record(3, f);
    }
};

// Romania: the daily report with the turnover of the untaxed group and the
// groups A to D and the payments by type, each followed by its SHA-256.
class RomanianMemory : public FmCountryMemory
{
public:
    using FmCountryMemory::FmCountryMemory;

    EmulatedFmShape shape() const override
    {
        EmulatedFmShape s;
        s.groups = kGroups;
        s.rates = {0, 1900, 900, 500, 0};
        return s;
    }

    void write(const Entry &e) override
    {
        count(e);
        switch (e.kind) {
        case Entry::Opening: record(1, fields().date(e.at).text(m_device.identity.deviceNumber, 12).zeros(1)); break;
        case Entry::TaxNumber:
            record(2,
                   fields()
                       .date(e.at)
                       .number(quint64(e.counter), 1)
                       .zeros(15)
                       .text("RO" + m_device.identity.taxNumber.left(8), 10)
                       .zeros(1));
            record(18, fields().date(e.at).number(1, 1).text("226010000000001", 16).zeros(19));
            break;
        case Entry::Rates: {
            record(5, rateFields(e, int(e.rates.size())));
            break;
        }
        case Entry::CmosError: record(4, cmosFields(e)); break;
        case Entry::HeaderLine:
            // The text field is one byte wider than the printer's line, so the record's length
            // depends on the device: a line of 32 gives the 45 bytes listed in the table.
            record(7,
                   fields()
                       .date(e.at)
                       .number(quint64(e.row), 1)
                       .number(quint64(e.counter), 2)
                       .text(e.text, m_device.printerLine + 1)
                       .number(quint64(m_lastZ & 0xFFFF), 2));
            break;
        case Entry::CardChange:
            record(17, fields().date(e.at).number(quint64(e.counter), 1).bytes(fmSampleBytes(e.counter, 16)).zeros(16));
            break;
        case Entry::Day: day(e.day); break;
        default: break;
        }
    }

private:
    static constexpr int kGroups = 5;
    static constexpr int kCardPayment = 0;
    static constexpr int kCashPayment = 2;

    const QList<FmSlot> &recordLengths() const override
    {
        static const QList<FmSlot> lengths = {{1, 20}, {2, 34}, {3, 163}, {4, 9},   {5, 18},
                                              {6, 9},  {7, 45}, {14, 43}, {17, 40}, {18, 43}};
        return lengths;
    }

    void day(const EmulatedFmDay &d)
    {
        FmFields f = dayHead(d).zeros(1);
        // Turnover is written as plain five-byte numbers, one per entry of the sales list; the
        // list must have kGroups entries to match the zero fields of the loop that follows.
        for (qint64 sold : d.sales)
            f.number(quint64(sold), 5);
        for (int g = 0; g < kGroups; ++g)
            f.number(0, 5); // no BEN turnover
        f.number(quint64(d.receipts), 4).number(0, 4).date(d.firstSale).number(0, 1).zeros(8);
        for (int pair = 0; pair < 3; ++pair) // corrections, discounts, markups
            f.number(0, 4).amount(0);
        f.amount(0).amount(0);
        const int payments = qMax(1, m_device.payments);
        for (int p = 0; p < payments; ++p) {
            // Cash has its own slot only when there are more than two payment types. With one or
            // two it shares slot 0 with the card, and the amounts are added: cash 300 and card 200
            // give 500.
            const int cashAt = payments > kCashPayment ? kCashPayment : kCardPayment;
            f.amount((p == cashAt ? d.cash : 0) + (p == kCardPayment ? d.card : 0));
        }
        record(3, f);
        // The digest record has its own type and comes directly after its report. Its 32 bytes are
        // drawn from the report's number, so they are the same on every run.
        record(14,
               fields()
                   .date(d.closed)
                   .number(quint64(d.number & 0xFFFF), 2)
                   .number(quint64(d.number & 0xFFFF), 2)
                   .bytes(fmSampleBytes(d.number, 32)));
    }
};

// Moldova: the daily report with the gross turnover of eleven groups and
// the payments by type.
class MoldovanMemory : public FmCountryMemory
{
public:
    using FmCountryMemory::FmCountryMemory;

    EmulatedFmShape shape() const override
    {
        EmulatedFmShape s;
        s.groups = kGroups;
        s.rates = {2000, 800, 0, 1200, 500, 1000, 700, 900, 300, 600, 1500};
        return s;
    }

    void write(const Entry &e) override
    {
        count(e);
        switch (e.kind) {
        case Entry::Opening: record(1, fields().date(e.at).text(m_device.identity.deviceNumber, 12).zeros(1)); break;
        case Entry::TaxNumber:
            record(2,
                   fields()
                       .date(e.at)
                       .number(quint64(e.counter), 1)
                       .text("1003600" + m_device.identity.taxNumber, 17)
                       .text("MD" + m_device.identity.taxNumber, 15)
                       .text("KEY" + m_device.identity.taxNumber, 20)
                       .zeros(2));
            break;
        case Entry::Rates: {
            record(5, rateFields(e, int(e.rates.size())));
            break;
        }
        case Entry::CmosError: record(4, cmosFields(e)); break;
        case Entry::HeaderLine: {
            // A device with no printer width set gets a field of 33, the same as a line of 32
            // characters would give and the one that fits the 41 bytes in the table.
            const int width = m_device.printerLine > 0 ? m_device.printerLine + 1 : 33;
            record(7, fields().date(e.at).number(quint64(e.row), 1).text(e.text, width));
            break;
        }
        case Entry::CardChange: record(17, cardFields(e)); break;
        case Entry::Day: {
            const EmulatedFmDay &d = e.day;
            FmFields f = dayHead(d).zeros(1);
            for (qint64 sold : d.sales)
                f.number(quint64(sold), 5);
            f.number(quint64(d.receipts), 4);
            // Eight slots are always written, whatever number of payments the device is set up
            // with: cash in slot 0, card in slot 1, zeros after them.
            for (int p = 0; p < kPayments; ++p)
                f.amount(p == kCashPayment ? d.cash : p == kCardPayment ? d.card : 0);
            record(3, f);
            break;
        }
        default: break;
        }
    }

private:
    static constexpr int kGroups = 11;
    static constexpr int kPayments = 8;
    static constexpr int kCashPayment = 0;
    static constexpr int kCardPayment = 1;

    // The daily report's 109 bytes are 7 for the head and a zero byte, 11 groups of five, the
    // four-byte count, eight payments of five and three bytes around the fields.
    const QList<FmSlot> &recordLengths() const override
    {
        static const QList<FmSlot> lengths = {{1, 20}, {2, 62}, {3, 109}, {4, 9},  {5, 30},
                                              {6, 9},  {7, 41}, {16, 7},  {17, 40}};
        return lengths;
    }
};

// Kenya: the daily report with the net amount of every group, and with the
// debit and credit notes on firmware that keeps them.
class KenyanMemory : public FmCountryMemory
{
public:
    explicit KenyanMemory(const EmulatedFmDevice &device) : FmCountryMemory(device), m_groups(qMax(4, device.taxGroups))
    {
    }

    EmulatedFmShape shape() const override
    {
        EmulatedFmShape s;
        s.groups = m_groups;
        s.rates = {1600, 800, 0, 0, 200, 1000, 1600, 800};
        return s;
    }

    void write(const Entry &e) override
    {
        count(e);
        switch (e.kind) {
        case Entry::Opening:
            // The version and the daily report's layout hang on the same flag: the higher version
            // is written exactly when the reports carry the fields for notes. The two must be
            // changed together.
            record(1,
                   fields()
                       .date(e.at)
                       .text(m_device.identity.deviceNumber, 20)
                       .number(m_device.extendedZ ? kNotesVersion : kVersion, 1));
            break;
        case Entry::TaxNumber:
            record(2,
                   fields()
                       .date(e.at)
                       .number(quint64(e.counter), 1)
                       .text("P0" + m_device.identity.taxNumber, 11)
                       .number(kDecimals, 1));
            break;
        case Entry::Rates: {
            // At most eight rates fit; further groups still appear in the daily report, which runs
            // over all of them.
            record(5, rateFields(e, qMin(m_groups, kRateRoom)));
            break;
        }
        case Entry::CmosError: record(4, cmosFields(e)); break;
        case Entry::HeaderLine:
            record(7,
                   fields()
                       .date(e.at)
                       .number(quint64(e.row), 1)
                       .number(quint64(e.counter), 2)
                       .text(e.text, 33)
                       .zeros(4)
                       .number(quint64(m_lastZ & 0xFFFF), 2));
            break;
        case Entry::CardChange: record(17, cardFields(e)); break;
        case Entry::Day: {
            const EmulatedFmDay &d = e.day;
            FmFields f = dayHead(d).number(kDecimals, 1);
            // The net amount is the sale less its VAT: 11600 with 1600 VAT is written as 10000.
            // The loop runs over the device's groups, so the report grows with them.
            for (int g = 0; g < m_groups; ++g)
                f.amount(d.sales.value(g) - d.taxes.value(g));
            f.number(quint64(m_cards), 2)
                .number(quint64(d.receipts), 2)
                .number(quint64(m_cmosErrors & 0xFF), 1)
                .number(0, 1);
            // Two sets of a count and two amounts, all zero, are added for firmware that keeps the
            // notes; other reports end before them.
            if (m_device.extendedZ)
                f.number(0, 2).amount(0).amount(0).number(0, 2).amount(0).amount(0);
            record(3, f);
            break;
        }
        default: break;
        }
    }

private:
    static constexpr int kRateRoom = 8;
    static constexpr quint64 kVersion = 110;
    static constexpr quint64 kNotesVersion = 120;

    const QList<FmSlot> &recordLengths() const override
    {
        static const QList<FmSlot> lengths = {{1, 28}, {2, 20}, {3, 46}, {4, 9}, {5, 24}, {6, 9}, {7, 49}, {17, 40}};
        return lengths;
    }

    int m_groups;
};

// Ethiopia and Costa Rica: a daily report of the non-taxable and three
// taxable amounts, sold and refunded, and the session's counters; the
// record that the command END was received has its own type byte.
class SessionMemory : public FmCountryMemory
{
public:
    using FmCountryMemory::FmCountryMemory;

    EmulatedFmShape shape() const override
    {
        EmulatedFmShape s;
        s.groups = kGroups;
        s.refunds = true;
        s.rates = {0, 1500, 1500, 1500};
        return s;
    }

    void write(const Entry &e) override
    {
        count(e);
        // The two layouts of this class differ in the width of the numbers in the opening and tax
        // records; the daily report is the same for both.
        const bool costaRica = m_device.country == C::CostaRica;
        switch (e.kind) {
        case Entry::Opening:
            record(1,
                   fields().date(e.at).text(m_device.identity.deviceNumber + "00" + (costaRica ? "CR" : ""),
                                            costaRica ? 12 : 10));
            break;
        case Entry::TaxNumber:
            record(2,
                   fields()
                       .date(e.at)
                       .number(quint64(e.counter), 1)
                       .text("0" + m_device.identity.taxNumber, costaRica ? 12 : 13));
            break;
        case Entry::Rates: {
            record(5, rateFields(e, int(e.rates.size())));
            break;
        }
        case Entry::CmosError: record(4, cmosFields(e)); break;
        case Entry::Day: {
            const EmulatedFmDay &d = e.day;
            FmFields f = dayHead(d);
            // Both lists are written whole, in five bytes per group, so each needs four entries; a
            // shorter one would pull the counters behind it forward.
            for (qint64 sold : d.sales)
                f.number(quint64(sold), 5);
            for (qint64 refunded : d.refunds)
                f.number(quint64(refunded), 5);
            // Only the receipt total runs on from the opening, in four bytes; the two counts
            // before it are the day's own. The CMOS errors keep their low byte, so 256 is written
            // as 0.
            f.number(quint64(d.receipts), 2)
                .number(quint64(d.refundReceipts), 2)
                .number(0, 2)
                .number(quint64(m_receipts), 4)
                .date(d.lastSale)
                .number(quint64(m_cmosErrors & 0xFF), 1);
            record(3, f);
            break;
        }
        default: break;
        }
    }

private:
    static constexpr int kGroups = 4;

    const QList<FmSlot> &recordLengths() const override
    {
        static const QList<FmSlot> lengths = {{1, 18}, {2, 24}, {3, 64}, {4, 9}, {5, 16}, {14, 8}, {20, 7}};
        return lengths;
    }
};

} // namespace

// Creates the memory for the device's country and hands it to the caller, who owns it. Every
// country without a case gets BaseMemory, which then tells its countries apart by flags and length
// tables; a new country with a layout of its own needs a case here.
std::unique_ptr<FmCountryMemory> fmCountryMemory(const EmulatedFmDevice &device)
{
    switch (device.country) {
    case C::Bulgaria: return std::make_unique<BulgarianMemory>(device);
    case C::Poland: return std::make_unique<PolishMemory>(device);
    case C::Tanzania: return std::make_unique<TanzanianMemory>(device);
    case C::Kazakhstan: return std::make_unique<KazakhMemory>(device);
    case C::Macedonia: return std::make_unique<MacedonianMemory>(device);
    case C::Romania: return std::make_unique<RomanianMemory>(device);
    case C::Moldova: return std::make_unique<MoldovanMemory>(device);
    case C::Kenya: return std::make_unique<KenyanMemory>(device);
    case C::Ethiopia:
    case C::EthiopiaOndrik:
    case C::CostaRica: return std::make_unique<SessionMemory>(device);
    default: return std::make_unique<BaseMemory>(device);
    }
}
