#include "fiscalmemory/fmreportmemory.h"

#include <QtGlobal>

#include <cstring>

#ifdef Q_OS_LINUX
#include <sys/mman.h>
#endif

namespace {
constexpr quintptr largePage = quintptr(2) << 20;
constexpr qsizetype longestPooled = 512;        // longer texts keep their own buffer
constexpr qsizetype largestBlock = qsizetype(2) << 20;   // characters: 4 MiB

// The whole large pages inside [start, start + bytes) are asked to be large
// pages; the rest stays as it is. Advice only: nothing fails without it.
void adviseLargePages(const void *start, qsizetype bytes)
{
#ifdef Q_OS_LINUX
    const quintptr from = (quintptr(start) + largePage - 1) & ~(largePage - 1);
    const quintptr to = (quintptr(start) + quintptr(bytes)) & ~(largePage - 1);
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

void FmTextPool::newBlock(qsizetype atLeast)
{
    block = QString();
    block.reserve(qMax(atLeast, nextChars));
    used = 0;
    if (block.capacity() >= largestBlock)
        adviseLargePages(block.constData(), block.capacity() * qsizetype(sizeof(QChar)));
    nextChars = qMin(2 * nextChars, largestBlock);
}

QString FmTextPool::keep(const QString &text)
{
    const qsizetype n = text.size();
    if (n == 0)
        return QString();   // not a share of the caller's buffer
    if (n > longestPooled)
        return text;
    if (block.capacity() - used < n + 1)
        newBlock(n + 1);
    QString::DataPointer &room = block.data_ptr();
    char16_t *at = room.data() + used;
    std::memcpy(at, text.constData(), size_t(n) * sizeof(char16_t));
    at[n] = u'\0';   // as every string's characters are
    used += n + 1;
    // The copy holds the block as a string holds its buffer.
    room.d_ptr()->ref();
    return QString(QString::DataPointer(room.d_ptr(), at, n));
}
