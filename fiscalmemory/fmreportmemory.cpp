#include "fiscalmemory/fmreportmemory.h"

#include <QtGlobal>

#include <algorithm>
#include <cstring>

#ifdef Q_OS_LINUX
#include <sys/mman.h>
#endif

namespace {
constexpr quintptr largePage = quintptr(2) << 20;
constexpr qsizetype longestPooled = 512;        // longer texts keep their own buffer
constexpr qsizetype largestBlock = qsizetype(4) << 20;   // characters: 8 MiB, whole large pages
constexpr int referencesAtOnce = 1 << 16;
constexpr qsizetype largePageChars = qsizetype(largePage / sizeof(char16_t));

quintptr largePageAbove(quintptr at) { return (at + largePage - 1) & ~(largePage - 1); }
quintptr largePageBelow(quintptr at) { return at & ~(largePage - 1); }

// The whole large pages inside [start, start + bytes) are asked to be large
// pages; the rest stays as it is. Advice only: nothing fails without it.
void adviseLargePages(const void *start, qsizetype bytes)
{
#ifdef Q_OS_LINUX
    const quintptr from = largePageAbove(quintptr(start));
    const quintptr to = largePageBelow(quintptr(start) + quintptr(bytes));
    if (to > from)
        madvise(reinterpret_cast<void *>(from), to - from, MADV_HUGEPAGE);
#else
    Q_UNUSED(start);
    Q_UNUSED(bytes);
#endif
}
}

void reserveReportLines(QList<FmReportLine> &lines, qsizetype count)
{
    const qsizetype room = lines.size() + count;
    if (lines.capacity() >= room)
        return;
    lines.reserve(room);
    adviseLargePages(lines.constData() + lines.size(), (lines.capacity() - lines.size()) * qsizetype(sizeof(FmReportLine)));
}

void appendReportLines(QList<FmReportLine> &to, QList<FmReportLine> &from)
{
    if (from.isEmpty())
        return;
    const qsizetype head = to.size();
    const qsizetype tail = from.size();
    if (head < tail && from.isDetached()) {
        from.resize(tail + head);
        std::move_backward(from.begin(), from.begin() + tail, from.end());
        std::move(to.begin(), to.end(), from.begin());
        to.swap(from);
    } else {
        // Grown where it lies (a reserve would copy the whole list).
        to.append(std::move(from));
    }
    from.clear();
}

FmTextPool::~FmTextPool()
{
    releaseBlock();
}

void FmTextPool::releaseBlock()
{
    // The pool's own reference keeps the block while the spare ones go.
    if (spareReferences > 0)
        block.data_ptr().d_ptr()->ref_.fetchAndSubRelaxed(spareReferences);
    spareReferences = 0;
    block = QString();
}

void FmTextPool::newBlock(qsizetype atLeast)
{
    releaseBlock();
    const qsizetype chars = qMax(atLeast, nextChars);
    nextChars = qMin(2 * nextChars, largestBlock);
    used = 0;
    if (chars < largestBlock) {
        block.reserve(chars);
        end = block.capacity();
        return;
    }
    // A large block is made a large page longer and used from its first
    // large page boundary to its last: all of it in large pages, where a
    // page of ordinary size costs a fault of its own. What lies outside is
    // never touched and takes no memory.
    block.reserve(chars + largePageChars);
    const quintptr data = quintptr(block.constData());
    const quintptr from = largePageAbove(data);
    const quintptr to = largePageBelow(data + quintptr(block.capacity()) * sizeof(char16_t));
    used = qsizetype((from - data) / sizeof(char16_t));
    end = qsizetype((to - data) / sizeof(char16_t));
    adviseLargePages(reinterpret_cast<const void *>(from), qsizetype(to - from));
}

QString FmTextPool::keep(const QString &text)
{
    const qsizetype n = text.size();
    if (n == 0)
        return QString();   // not a share of the caller's buffer
    if (n > longestPooled)
        return text;
    QString::DataPointer &d = block.data_ptr();
    const char16_t *units = reinterpret_cast<const char16_t *>(text.constData());
    if (d.d_ptr() && units >= d.data() && units < d.data() + used)
        return text;   // kept already: one copy serves every line that shows it
    char16_t *at = room(n);
    std::memcpy(at, units, size_t(n) * sizeof(char16_t));
    return given(at, n);
}

QString FmTextPool::keep(QStringView text)
{
    const qsizetype n = text.size();
    if (n == 0)
        return QString();
    if (n > longestPooled)
        return text.toString();
    char16_t *at = room(n);
    std::memcpy(at, text.utf16(), size_t(n) * sizeof(char16_t));
    return given(at, n);
}

QString FmTextPool::keep(QLatin1String text)
{
    const qsizetype n = text.size();
    if (n == 0)
        return QString();
    if (n > longestPooled)
        return QString(text);
    char16_t *at = room(n);
    const char *from = text.data();
    for (qsizetype i = 0; i < n; ++i)
        at[i] = uchar(from[i]);
    return given(at, n);
}

char16_t *FmTextPool::room(qsizetype n)
{
    if (end - used < n + 1)
        newBlock(n + 1);
    char16_t *at = block.data_ptr().data() + used;
    at[n] = u'\0';   // as every string's characters are
    used += n + 1;
    return at;
}

QString FmTextPool::given(const char16_t *at, qsizetype n)
{
    // The copy holds the block as a string holds its buffer. The references
    // are taken many at a time: one atomic step for thousands of texts.
    QString::DataPointer &d = block.data_ptr();
    if (spareReferences == 0) {
        spareReferences = referencesAtOnce;
        d.d_ptr()->ref_.fetchAndAddRelaxed(referencesAtOnce);
    }
    --spareReferences;
    return QString(QString::DataPointer(d.d_ptr(), const_cast<char16_t *>(at), n));
}
