#pragma once
// The texts a parser shows on many lines, made once a parser (the lines
// themselves are kept compact by FmReportLines).

#include "fiscalmemory/fmtypes.h"

#include <QHash>
#include <QList>
#include <QString>

#include <array>
#include <deque>

// Texts a parser makes once and shows on many lines (translated labels,
// labels of a tax group), by a key of an address and a number. The texts met
// at every record are found in a slot before the table; a reference stays
// valid while the cache lives.
class FmTextCache
{
public:
    // The text of the key, made by make() the first time (make may ask the
    // cache for other texts).
    template <class Make>
    const QString &get(const void *key, int index, Make make) const
    {
        Slot &slot = recent[slotOf(key, index)];
        if (Q_LIKELY(slot.key == key && slot.index == index && slot.text))
            return *slot.text;
        return fill(slot, key, index, make);
    }

private:
    struct Slot
    {
        const void *key = nullptr;
        int index = 0;
        const QString *text = nullptr;
    };
    // Out of line: the texts are found far more often than made, and the
    // making would give every caller's quick path its frame.
    template <class Make>
    Q_NEVER_INLINE const QString &fill(Slot &slot, const void *key, int index, Make &make) const
    {
        const QPair<const void *, int> at(key, index);
        const QString *found = table.value(at);
        if (!found) {
            QString made = make();
            found = &store.emplace_back(std::move(made));
            table.insert(at, found);
        }
        slot = {key, index, found};
        return *found;
    }
    static constexpr int slotBits = 8;
    // Both halves of the key mixed into the top bits: the numbers of one key
    // (tax groups, kinds of a composed text) spread over the slots.
    static size_t slotOf(const void *key, int index)
    {
        const quint32 h = quint32(quintptr(key) >> 3) * 0x9E3779B1u ^ quint32(index) * 0x85EBCA6Bu;
        return h >> (32 - slotBits);
    }
    mutable std::array<Slot, size_t(1) << slotBits> recent;
    mutable QHash<QPair<const void *, int>, const QString *> table;
    mutable std::deque<QString> store;   // where the texts stay put
};
