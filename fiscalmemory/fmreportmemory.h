#pragma once
// Memory of long reports. A 16 MiB image gives millions of lines; what costs
// then is fresh memory (a page fault for every 4 KiB), not the decoding. So
// the room for the lines is made once, in large pages where the system
// offers them, and the lines' values share a few large blocks instead of one
// allocation each.

#include "fiscalmemory/fmtypes.h"

#include <QHash>
#include <QList>
#include <QString>

#include <array>
#include <deque>

// Room for count more lines; large room asks for large pages.
void reserveReportLines(QList<FmReportLine> &lines, qsizetype count);

// Moves the lines of from to the end of to and empties from. When from is
// the longer list, to's lines go in front of from's in from's room and the
// lists swap: a long report's lines stay where they are instead of moving,
// line by line, into fresh memory.
void appendReportLines(QList<FmReportLine> &to, QList<FmReportLine> &from);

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

// Copies of short texts, packed one after the other in shared blocks. A copy
// is an ordinary string: it holds its block, so it outlives the pool, and a
// change to it is made in a buffer of its own. A block lives while any of its
// texts does.
class FmTextPool
{
public:
    FmTextPool() = default;
    FmTextPool(const FmTextPool &) = delete;
    FmTextPool &operator=(const FmTextPool &) = delete;
    ~FmTextPool();

    // A copy of the text in the pool; an empty text as a null one, a long
    // text or one the pool holds already as it is. The caller's buffer stays
    // free for its next field, and a value that a scratch string shares no
    // longer pins that string's own allocation.
    QString keep(const QString &text);
    // The same for characters a decoder wrote into a buffer of its own.
    QString keep(QStringView text);
    QString keep(QLatin1String text);

private:
    void newBlock(qsizetype atLeast);
    // Room for n characters and their end in the block: where they go.
    char16_t *room(qsizetype n);
    QString given(const char16_t *at, qsizetype n);
    // Gives the references to the block taken ahead and not handed out back.
    void releaseBlock();

    QString block;          // size 0; its capacity is the room of the block
    qsizetype used = 0;     // characters from the block's start given out or passed over
    qsizetype end = 0;      // where the room of the block ends
    int spareReferences = 0;   // taken on the block at once, one for each text to come
    qsizetype nextChars = 4096;
};
