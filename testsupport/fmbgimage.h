#pragma once
// Bulgarian fiscal-memory images for tests and the benchmark: records in the
// device's fixed cells and the payloads of its daily reports, byte for byte.
// QtCore only.

#include "testsupport/fmimagebuilder.h"

#include <QList>
#include <QRandomGenerator>
#include <QtGlobal>

#include <array>

namespace fmbg {

using fmbytes::amount5;
using fmbytes::date4;
using fmbytes::le;

// The daily Z report, type 3: date, number, decimals, one amount a turnover
// entry (8, or 16 with refund groups), Bon number, two bytes, EJT number and,
// when address >= 0, the address of its additional data.
inline QByteArray zReport(quint32 seconds, int number, const QList<qint64> &turnover, quint32 bon = 1, int ejt = 1,
                          qint64 address = -1, int decimals = 2)
{
    QByteArray p = date4(seconds) + le(quint64(number), 2) + le(quint64(decimals), 1);
    for (qint64 amount : turnover)
        p += amount5(amount);
    p += le(bon, 4) + le(0, 2) + le(quint64(ejt), 2);
    if (address >= 0)
        p += le(quint64(address), 4);
    return p;
}

// What a day closes with, in an additional-data record or an extended report.
struct Closing
{
    quint32 clients = 0;
    qint64 totalTurnover = 0; // hundredths
    QByteArray digest = QByteArray(20, '\0');
    QList<QPair<quint32, qint64>> refunds; // count, amount: three with refund groups
    quint64 refundTurnover = 0;
    int mask = 0;
    QList<QPair<quint32, qint64>> operations; // one a set bit 0-4
    QList<QByteArray> payments;               // 5-byte amounts, one a set bit 5-15
};

inline QByteArray closing(const Closing &c, int countBytes, bool refundGroups)
{
    QByteArray p = le(c.clients, 4) + le(quint64(c.totalTurnover), 8) + c.digest;
    if (refundGroups) {
        for (int r = 0; r < 3; ++r) {
            const auto entry = r < c.refunds.size() ? c.refunds.at(r) : QPair<quint32, qint64>(0, 0);
            p += le(entry.first, countBytes) + amount5(entry.second);
        }
        p += le(c.refundTurnover, 8);
    }
    p += le(quint64(c.mask), 2);
    for (const auto &op : c.operations)
        p += le(op.first, countBytes) + amount5(op.second);
    for (const QByteArray &payment : c.payments)
        p += payment;
    return p;
}

// The whole type-15 record a Z report points at.
inline QByteArray additionalRecord(const Closing &c, bool refundGroups)
{
    QByteArray r;
    r.append(char(15));
    const QByteArray payload = closing(c, 4, refundGroups);
    r.append(char(payload.size() + 3));
    r.append(payload);
    r.append(char(FmImageBuilder::sum(r)));
    return r;
}

// The extended Z report, type 20.
inline QByteArray extendedReport(quint32 seconds, int number, const QList<qint64> &turnover, const Closing &c,
                                 bool refundGroups, quint32 bon = 1, int ejt = 1, int decimals = 2)
{
    QByteArray p = date4(seconds) + le(quint64(number), 2) + le(quint64(decimals), 1);
    for (qint64 amount : turnover)
        p += amount5(amount);
    p += le(bon, 4) + le(0, 1) + le(quint64(ejt), 1);
    return p + closing(c, 2, refundGroups);
}

// An image whose records start a cell apart; the rest of each cell is erased.
class CellImage
{
public:
    explicit CellImage(int cellBytes) : m_cell(cellBytes) {}

    CellImage &record(int type, const QByteArray &payload, int checksumDelta = 0)
    {
        return framed(type, int(payload.size()) + 3, payload, checksumDelta);
    }
    CellImage &framed(int type, int lengthByte, const QByteArray &payload, int checksumDelta)
    {
        const int start = builder.size();
        builder.framed(type, lengthByte, payload, checksumDelta);
        return pad(start);
    }
    // Raw bytes in a cell of their own.
    CellImage &raw(const QByteArray &bytes)
    {
        const int start = builder.size();
        builder.raw(bytes);
        return pad(start);
    }
    CellImage &setCell(int bytes)
    {
        m_cell = bytes;
        return *this;
    }
    int size() const { return builder.size(); }
    QByteArray hex() const { return builder.hex(); }

    FmImageBuilder builder;

private:
    CellImage &pad(int start)
    {
        const int used = builder.size() - start;
        if (used < m_cell)
            builder.fill(m_cell - used, '\xFF');
        return *this;
    }
    int m_cell;
};

// What a generated image holds: the sums a walk must end with, the number of
// its last Z report and the additional-data block that goes with it.
struct ImageTotals
{
    std::array<double, 16> turnover{};
    std::array<double, 11> payments{};
    int reports = 0;
    QByteArray block;      // hex text of the additional data
    qint64 blockStart = 0; // its device address
};

// A device with refund groups, bytes of fiscal memory: identity, tax rates, then Z reports whose additional data lies
// in the block beyond the image, events among them; halfway the change of currency (rate 1.95583), then extended Z
// reports in EURO.
inline QByteArray bulgarianImage(qsizetype bytes, ImageTotals *totals)
{
    QRandomGenerator random(6);
    constexpr int rate = 195583;
    ImageTotals t;
    t.blockStart = 0x1000000;
    while (t.blockStart < bytes)
        t.blockStart *= 2;
    QByteArray block;
    quint32 seconds = 1704067200;
    int number = 0;
    CellImage image(142);
    image.record(1, date4(seconds) + QByteArray("FD123456") + QByteArray("FM654321") + char(1));
    image.record(2, date4(seconds) + char(1) + QByteArray("123456789012345") + char(0));
    image.record(5,
                 date4(seconds) + char(1) + le(2000, 2) + le(900, 2) + le(0, 2) + le(0xFFFF, 2) + QByteArray(8, '\0'));

    // The day's turnover: sales in every group, small refunds in some.
    const auto day = [&](QList<qint64> *turnover, qint64 *total) {
        *total = 0;
        for (int i = 0; i < 16; ++i) {
            const qint64 v = i < 8 ? qint64(random.bounded(100000)) : (i % 3 ? 0 : qint64(random.bounded(1000)));
            turnover->append(v);
            *total += i < 8 ? v : -v;
        }
    };
    // Paid in cash and by card, with one discount.
    const auto closingOf = [&](qint64 total, qint64 card) {
        Closing c;
        c.clients = quint32(random.bounded(500));
        c.totalTurnover = total;
        c.refunds = {{0, 0}, {0, 0}, {0, 0}};
        c.mask = 0x0001 | 0x0020 | 0x1000;
        c.operations = {{2, 150}};
        c.payments = {amount5(total - card), amount5(card)};
        return c;
    };
    const auto add = [&](const QList<qint64> &turnover, qint64 cash, qint64 card) {
        for (int i = 0; i < 16; ++i)
            t.turnover[size_t(i)] += double(turnover.at(i)) / 100;
        t.payments[0] += double(cash) / 100;
        t.payments[7] += double(card) / 100;
        t.reports = ++number;
    };

    int n = 0;
    while (image.size() + 142 <= bytes / 2) {
        seconds += 3600;
        if (++n % 16 == 0) {
            image.record(6 + n / 16 % 6, date4(seconds) + QByteArray(9, '\x01'));
            continue;
        }
        QList<qint64> turnover;
        qint64 total = 0;
        day(&turnover, &total);
        const qint64 card = total > 0 ? qint64(random.bounded(quint32(total))) : 0;
        const Closing c = closingOf(total, card);
        const qint64 address = t.blockStart + block.size();
        block += additionalRecord(c, true);
        image.record(3, zReport(seconds, number + 1, turnover, quint32(n), 1, address));
        add(turnover, total - card, card);
    }

    // The change of currency: the sums so far in EURO from here on.
    // The cell grows with the Change Currency record itself.
    image.setCell(219);
    image.record(21, date4(seconds) + bytesOf({0, 0}));
    image.record(22, date4(seconds) + char(0) + le(rate, 4));
    image.record(22, date4(seconds) + char(2) + le(rate, 4));
    const auto convert = [](double &sum) { sum = double(qint64(sum / (rate / 100000.0) * 100000 + 0.5001)) / 100000; };
    for (double &sum : t.turnover)
        convert(sum);
    for (double &sum : t.payments)
        convert(sum);

    while (image.size() + 219 <= bytes) {
        seconds += 3600;
        QList<qint64> turnover;
        qint64 total = 0;
        day(&turnover, &total);
        const qint64 card = total > 0 ? qint64(random.bounded(quint32(total))) : 0;
        const Closing c = closingOf(total, card);
        image.record(20, extendedReport(seconds, number + 1, turnover, c, true));
        add(turnover, total - card, card);
    }
    t.block = block.toHex().toUpper();
    if (totals)
        *totals = t;
    image.builder.fill(int(bytes - image.size()), '\xFF');
    return image.hex();
}

}
