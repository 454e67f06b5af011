#include "journal/pl/plcopymodel.h"

#include "catalogue/devicecodec.h"

QString PlLines::text(qsizetype i) const
{
    const qsizetype from = i > 0 ? qsizetype(m_ends.at(i - 1)) : 0;
    QByteArrayView bytes = QByteArrayView(m_bytes).sliced(from, qsizetype(m_ends.at(i)) - from);
    const qsizetype nul = bytes.indexOf('\0');
    if (nul >= 0)
        bytes.truncate(nul);
    // The codec reads the stored bytes where they are.
    const QByteArray raw = QByteArray::fromRawData(bytes.data(), bytes.size());
    return (m_codec ? m_codec : latin1DeviceCodec())->toUnicode(raw);
}

void PlLines::setMarked(qsizetype i, bool on)
{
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

void PlLines::append(QByteArrayView bytes)
{
    m_bytes.append(bytes);
    m_ends.append(quint32(m_bytes.size()));
}

void PlLines::squeeze()
{
    m_bytes.squeeze();
    m_ends.squeeze();
}
