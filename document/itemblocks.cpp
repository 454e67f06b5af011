#include "document/itemblocks.h"

#include <QTableWidgetItem>

#include <sys/mman.h>

#include <cstdint>
#include <new>

namespace doc {

namespace {

class BlockItem final : public QTableWidgetItem {
public:
    explicit BlockItem(const QTableWidgetItem& other) : QTableWidgetItem(other) {}
    QTableWidgetItem* clone() const override { return new BlockItem(*this); }
    static void* operator new(std::size_t size);
    static void operator delete(void* p, std::size_t size);
};

// One block: this header, then slots of one item each. Aligned to its size,
// so that an item finds its block from its own address.
struct ItemBlock {
    static constexpr std::size_t bytes = std::size_t(8) << 20;
    static constexpr std::size_t slot = (sizeof(BlockItem) + 15) & ~std::size_t(15);
    static constexpr std::size_t first = (sizeof(void*) * 4 + slot - 1) / slot * slot;

    void* freeSlot = nullptr;  // slots given back, linked through their first bytes
    std::size_t next = first;  // offset of the first slot never used
    std::size_t live = 0;
    ItemBlock* older = nullptr;

    static ItemBlock* of(void* p)
    {
        return reinterpret_cast<ItemBlock*>(reinterpret_cast<std::uintptr_t>(p) & ~(bytes - 1));
    }
    bool full() const { return !freeSlot && next + slot > bytes; }
};

// A plain pointer: items deleted late in the program's exit still find it.
ItemBlock* newestBlock = nullptr;

ItemBlock* mapBlock()
{
    // Twice the size, so that an aligned block fits; the rest is given back.
    const std::size_t span = 2 * ItemBlock::bytes;
    void* m = mmap(nullptr, span, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (m == MAP_FAILED)
        return nullptr;
    const auto start = reinterpret_cast<std::uintptr_t>(m);
    const std::uintptr_t aligned = (start + ItemBlock::bytes - 1) & ~(ItemBlock::bytes - 1);
    if (aligned > start)
        munmap(m, aligned - start);
    if (aligned + ItemBlock::bytes < start + span)
        munmap(reinterpret_cast<void*>(aligned + ItemBlock::bytes), start + span - aligned - ItemBlock::bytes);
    void* block = reinterpret_cast<void*>(aligned);
    // Both are hints: without them the pages are faulted one by one.
#ifdef MADV_HUGEPAGE
    madvise(block, ItemBlock::bytes, MADV_HUGEPAGE);
#endif
#ifdef MADV_POPULATE_WRITE
    madvise(block, ItemBlock::bytes, MADV_POPULATE_WRITE);
#endif
    return new (block) ItemBlock;
}

void* BlockItem::operator new(std::size_t size)
{
    if (size != sizeof(BlockItem))
        return ::operator new(size);
    ItemBlock* b = newestBlock;
    while (b && b->full())
        b = b->older;
    if (!b) {
        b = mapBlock();
        if (!b)
            throw std::bad_alloc();
        b->older = newestBlock;
        newestBlock = b;
    }
    void* p;
    if (b->freeSlot) {
        p = b->freeSlot;
        b->freeSlot = *static_cast<void**>(p);
    } else {
        p = reinterpret_cast<char*>(b) + b->next;
        b->next += ItemBlock::slot;
    }
    ++b->live;
    return p;
}

void BlockItem::operator delete(void* p, std::size_t size)
{
    if (size != sizeof(BlockItem)) {
        ::operator delete(p);
        return;
    }
    ItemBlock* b = ItemBlock::of(p);
    *static_cast<void**>(p) = b->freeSlot;
    b->freeSlot = p;
    if (--b->live > 0)
        return;
    ItemBlock** link = &newestBlock;
    while (*link != b)
        link = &(*link)->older;
    *link = b->older;
    munmap(b, ItemBlock::bytes);
}

} // namespace

bool blockItemsUsed()
{
#if defined(__SANITIZE_ADDRESS__)
    return false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    return false;
#else
    return true;
#endif
#else
    return true;
#endif
}

QTableWidgetItem* newBlockItem(const QTableWidgetItem& prototype)
{
    return new BlockItem(prototype);
}

int itemBlockCount()
{
    int n = 0;
    for (const ItemBlock* b = newestBlock; b; b = b->older)
        ++n;
    return n;
}

} // namespace doc
