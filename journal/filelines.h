#pragma once
// A journal file read line by line through one buffer that is kept from one
// line to the next (and grows only for a longer line), so a long journal
// costs no allocation a line. The file is read in large pieces and a line
// is found in them, not asked of the device one by one.

#include <QByteArray>
#include <QByteArrayView>

#include <algorithm>

class QIODevice;

namespace jrn {

class FileLines
{
public:
    // On a device open for reading; a UTF-8 byte-order mark before the
    // first line is not part of it.
    explicit FileLines(QIODevice &device);
    // The next line without its line end (LF or CR LF); it stays valid until
    // the next call. False at the end.
    bool next(QByteArrayView *line);
    qint64 done() const;
    qint64 total() const { return m_total; }
    // Reading failed (rather than came to the end).
    bool failed() const;

private:
    // More of the file after what is left unread: false at its end.
    bool refill();

    QIODevice &m_device;
    QByteArray m_buffer;
    qsizetype m_begin = 0; // the unread bytes of the buffer: m_begin to m_end
    qsizetype m_end = 0;
    qint64 m_base = 0; // the file's place of the buffer's first byte
    qint64 m_total;
    bool m_atEnd = false;
    bool m_first = true;
};

// The first n elements of a buffer that is filled again and again dropped
// by moving the rest to its front: removing them would only move where the
// buffer begins, and the next filling would then reallocate it.
template <class Buffer> void dropFront(Buffer &buffer, qsizetype n)
{
    const qsizetype rest = buffer.size() - n;
    if (n <= 0)
        return;
    if (rest > 0) {
        auto *data = buffer.data();
        std::copy(data + n, data + n + rest, data);
    }
    buffer.resize(rest);
}

} // namespace jrn
