/*
 * Serves a document's printed lines out of the bytes and line ends it shares with the other
 * documents of its copy. A line is cut out when asked for and decoded then; search marks are kept
 * apart.
 */
#include "journal/pl/plcopymodel.h"

#include "catalogue/devicecodec.h"

#include <cstring>

QByteArrayView PlLines::bytes(qsizetype i) const
{
    const qsizetype from = i > 0 ? qsizetype(m_ends.at(m_first + i - 1)) : qsizetype(m_start);
    const QByteArrayView line = QByteArrayView(m_bytes).sliced(from, qsizetype(m_ends.at(m_first + i)) - from);
    const void *nul = std::memchr(line.data(), '\0', size_t(line.size()));
    return nul ? line.first(static_cast<const char *>(nul) - line.data()) : line;
}

QString PlLines::text(qsizetype i) const
{
    const QByteArrayView line = bytes(i);
    // The codec reads the stored bytes where they are.
    const QByteArray raw = QByteArray::fromRawData(line.data(), line.size());
    return (m_codec ? m_codec : latin1DeviceCodec())->toUnicode(raw);
}

void PlLines::setMarked(qsizetype i, bool on)
{
    // Leaves an unmarked document's list empty.
    if (!on && i >= m_marks.size())
        return;
    if (m_marks.size() < size())
        m_marks.resize(size(), false);
    m_marks[i] = on;
}

QList<EjtLinePL> PlLines::toList() const
{
    QList<EjtLinePL> out;
    out.reserve(size());
    for (qsizetype i = 0; i < size(); ++i)
        out.append(at(i));
    return out;
}
