/*
 * Splits a device's bytes into lines through one growing buffer. The unread bytes lie between
 * m_begin and m_end; next() looks there for a line feed and calls refill() when none is found. The
 * view it hands out points into the buffer, so it holds only until the following call.
 */
#include "journal/filelines.h"

#include <QFileDevice>

#include <algorithm>
#include <cstring>

namespace jrn {

namespace {
const QByteArrayView utf8Mark("\xEF\xBB\xBF");
constexpr qsizetype kFirstSize = 1 << 18;
} // namespace

FileLines::FileLines(QIODevice &device)
    : m_device(device), m_buffer(kFirstSize, '\0'), m_base(device.pos()), m_total(qMax<qint64>(1, device.size()))
{
}

bool FileLines::refill()
{
    if (m_atEnd)
        return false;
    // What is left moves to the front; a line longer than the buffer doubles it.
    char *data = m_buffer.data();
    std::copy(data + m_begin, data + m_end, data);
    m_base += m_begin;
    m_end -= m_begin;
    m_begin = 0;
    // Full even after the move means one unfinished line fills it all.
    if (m_end == m_buffer.size())
        m_buffer.resize(m_buffer.size() * 2);
    const qint64 n = m_device.read(m_buffer.data() + m_end, m_buffer.size() - m_end);
    // A read error ends the lines just as the end of the data does; failed() tells them apart for
    // files.
    if (n <= 0) {
        m_atEnd = true;
        return false;
    }
    m_end += qsizetype(n);
    return true;
}

bool FileLines::next(QByteArrayView *line)
{
    qsizetype searched = m_begin;
    qsizetype lineEnd = -1;
    for (;;) {
        const char *data = m_buffer.constData();
        const void *feed = std::memchr(data + searched, '\n', size_t(m_end - searched));
        if (feed) {
            lineEnd = static_cast<const char *>(feed) - data + 1;
            break;
        }
        // Kept as a distance from m_begin, because refill() moves the bytes; a long line is not
        // searched again from its start.
        searched = m_end - m_begin;
        if (!refill()) {
            lineEnd = m_end;
            break;
        }
        searched += m_begin;
    }
    // Only no bytes at all ends the reading: an empty line still has its line feed, and a last
    // line without one is returned.
    if (lineEnd == m_begin)
        return false;
    QByteArrayView text(m_buffer.constData() + m_begin, lineEnd - m_begin);
    m_begin = lineEnd;
    if (m_first) {
        m_first = false;
        if (text.startsWith(utf8Mark))
            text = text.sliced(utf8Mark.size());
    }
    if (text.endsWith('\n'))
        text.chop(1);
    if (text.endsWith('\r'))
        text.chop(1);
    *line = text;
    return true;
}

qint64 FileLines::done() const
{
    return m_base + m_begin;
}

bool FileLines::failed() const
{
    const auto *file = qobject_cast<const QFileDevice *>(&m_device);
    return file && file->error() != QFileDevice::NoError;
}

} // namespace jrn
