#include "journal/filelines.h"

#include <QFileDevice>

namespace jrn {

namespace {
const QByteArrayView utf8Mark("\xEF\xBB\xBF");
constexpr qsizetype kFirstSize = 1 << 16;
} // namespace

FileLines::FileLines(QIODevice &device)
    : m_device(device), m_buffer(kFirstSize, '\0'), m_total(qMax<qint64>(1, device.size()))
{
}

bool FileLines::next(QByteArrayView *line)
{
    qsizetype used = 0;
    for (;;) {
        // readLine ends the text with a NUL of its own: room for at least one byte more.
        if (m_buffer.size() - used < 2)
            m_buffer.resize(m_buffer.size() * 2);
        const qint64 n = m_device.readLine(m_buffer.data() + used, m_buffer.size() - used);
        if (n <= 0)
            break;
        used += qsizetype(n);
        // A line end, or the file's end before the buffer is full.
        if (m_buffer.at(used - 1) == '\n' || used < m_buffer.size() - 1)
            break;
    }
    if (used == 0)
        return false;
    QByteArrayView text(m_buffer.constData(), used);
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
    return m_device.pos();
}

bool FileLines::failed() const
{
    const auto *file = qobject_cast<const QFileDevice *>(&m_device);
    return file && file->error() != QFileDevice::NoError;
}

} // namespace jrn
