#pragma once
// The texts a parser shows on many lines, made and registered once a parser
// (the lines themselves are kept compact by FmReportLines).

#include "fiscalmemory/fmtypes.h"

#include <QHash>
#include <QPair>
#include <QString>

#include <array>
#include <memory>

// Texts a parser makes once and shows on many lines (translated labels,
// labels of a tax group), by a key of the caller's and a number: the
// source text of a translation, or an object of the caller's that stands
// for a family of texts. Each is registered in the parser's table, so its
// lines keep its number. The texts met at every record are found in a set
// of two slots before the table, so two that meet in one set and come in
// turn both stay; a reference stays valid while the cache lives.
class FmTextCache
{
public:
    FmTextCache() : m_texts(FmTextTable::make()) {}

    // The text of the key, made by make() the first time (make may ask the
    // cache for other texts).
    template <class Make> const FmText &get(const void *key, int index, Make make) const
    {
        Slot *const set = &m_recent[setOf(key, index) * ways];
        for (const Slot *slot = set; slot != set + ways; ++slot)
            if (Q_LIKELY(slot->key == key && slot->index == index && slot->text))
                return *slot->text;
        return fill(set, key, index, make);
    }

    // A text registered without a key: for one the caller keeps itself.
    const FmText &add(QString text) const { return m_texts->add(std::move(text)); }

private:
    struct Slot
    {
        const void *key = nullptr;
        int index = 0;
        const FmText *text = nullptr;
    };
    // Out of line: the texts are found far more often than made, and the
    // making would give every caller's quick path its frame.
    template <class Make> Q_NEVER_INLINE const FmText &fill(Slot *set, const void *key, int index, Make &make) const
    {
        const QPair<const void *, int> at(key, index);
        const FmText *found = m_table.value(at);
        if (!found) {
            QString made = make();
            found = &m_texts->add(std::move(made));
            m_table.insert(at, found);
        }
        set[1] = set[0];
        set[0] = {key, index, found};
        return *found;
    }
    static constexpr int setBits = 8;
    static constexpr int ways = 2;
    // Both halves of the key mixed into the top bits: the numbers of one key
    // (tax groups, kinds of a composed text) spread over the sets.
    static size_t setOf(const void *key, int index)
    {
        const quint32 h = quint32(quintptr(key) >> 3) * 0x9E3779B1u ^ quint32(index) * 0x85EBCA6Bu;
        return h >> (32 - setBits);
    }
    mutable std::array<Slot, (size_t(1) << setBits) * ways> m_recent;
    mutable QHash<QPair<const void *, int>, const FmText *> m_table;
    std::shared_ptr<FmTextTable> m_texts; // where the texts stay put
};
