/*
 * Turns a stream of received pieces into a finished file and keeps its SHA-1 in step with what is
 * written. write() strips the stream's framing in line mode, passes the piece through the format's
 * take(), and put() writes the result, hashes it and counts it. The file appears with the first
 * bytes there are to write, or earlier through open(). finish() adds the format's last bytes, the
 * mark and the header in that order, then settles the result and the digest. The first failure is
 * kept in shared state and makes later writes return at once.
 */
#include "journal/journalfile.h"

#include "catalogue/devicecodec.h"
#include "link/resultcodes.h"

#include <QSaveFile>

#include <cerrno>

namespace jrn {

namespace {
const QByteArray streamStart("\x1A");
const QByteArray streamEnd("\x1A\x45\r\n");
const QByteArray utf8Mark("\xEF\xBB\xBF");
// Copying a file in pieces keeps its size out of memory.
constexpr qint64 kPiece = 1 << 20;

class Utf8Text : public JournalFormat
{
public:
    Utf8Text(const DeviceCodec *codec, bool utf8) : m_codec(codec ? codec : latin1DeviceCodec()), m_utf8(utf8) {}
    QByteArray leading() const override { return utf8Mark; }
    // When the device sends UTF-8 the piece passes through untouched; otherwise it is decoded by
    // the codec and encoded again, so its length can change.
    QByteArray take(const QByteArray &bytes) override { return m_utf8 ? bytes : m_codec->toUnicode(bytes).toUtf8(); }
    QByteArray text(const QString &text) const override { return text.toUtf8(); }

private:
    const DeviceCodec *m_codec;
    bool m_utf8;
};

class DeviceBytes : public JournalFormat
{
public:
    explicit DeviceBytes(const DeviceCodec *codec) : m_codec(codec ? codec : latin1DeviceCodec()) {}
    QByteArray take(const QByteArray &bytes) override { return bytes; }
    QByteArray text(const QString &text) const override { return m_codec->fromUnicode(text); }

private:
    const DeviceCodec *m_codec;
};
} // namespace

JournalFormat::~JournalFormat() = default;
QByteArray JournalFormat::leading() const
{
    return QByteArray();
}
QByteArray JournalFormat::end()
{
    return QByteArray();
}
QByteArray JournalFormat::header() const
{
    return QByteArray();
}

std::unique_ptr<JournalFormat> utf8Text(const DeviceCodec *codec, bool deviceSendsUtf8)
{
    return std::make_unique<Utf8Text>(codec, deviceSendsUtf8);
}

std::unique_ptr<JournalFormat> deviceBytes(const DeviceCodec *codec)
{
    return std::make_unique<DeviceBytes>(codec);
}

JournalFile::JournalFile(const QString &path, int streamMode)
    : m_file(path), m_format(deviceBytes(nullptr)), m_lines(streamMode == 1)
{
}

JournalFile::~JournalFile()
{
    if (!m_done)
        discard();
}

void JournalFile::setFormat(std::unique_ptr<JournalFormat> format)
{
    // A null format falls back to the device's bytes, so m_format can be used everywhere without a
    // test.
    m_format = format ? std::move(format) : deviceBytes(nullptr);
}

std::function<bool(QByteArray *)> JournalFile::sink()
{
    // The function holds a bare pointer to this object, so the JournalFile must outlive every use
    // of it.
    return [this](QByteArray *received) {
        if (received)
            write(*received);
        return true;
    };
}

bool JournalFile::fail(int number)
{
    // Only the first failure is recorded; a later one is often just its consequence and would hide
    // the cause. The result is false so that callers can return it directly.
    if (!m_failed) {
        m_failed = true;
        m_error = m_file.errorString();
        m_errno = number;
    }
    return false;
}

bool JournalFile::openFile()
{
    // Cleared first so that a value left by an earlier call is not reported as the reason.
    errno = 0;
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return fail(errno);
    m_opened = true;
    return true;
}

bool JournalFile::open()
{
    if (m_failed || m_done)
        return false;
    return m_opened || openFile();
}

bool JournalFile::write(const QByteArray &bytes)
{
    if (m_failed || m_done)
        return false;
    if (!m_lines)
        return put(m_format->take(bytes), true);
    if (m_ended)
        return true;
    QByteArray text = bytes;
    // The end line first: the device may start it with the stream's start byte.
    if (text.endsWith(streamEnd)) {
        // The end is taken off before the start byte: a piece of just 1A 45 0D 0A becomes empty,
        // whereas removing 1A first would leave 45 0D 0A to be written as journal.
        m_ended = true;
        text.chop(streamEnd.size());
    }
    // Only the first piece with content is checked; a 1A at the start of a later piece stays in
    // the journal.
    if (!m_started && !text.isEmpty()) {
        m_started = true;
        if (text.startsWith(streamStart))
            text.remove(0, streamStart.size());
    }
    if (text.isEmpty())
        return true;
    return put(m_format->take(text), true);
}

bool JournalFile::restartFile()
{
    m_format->restart = false;
    if (!m_leadingWritten)
        return true;
    // The file is cut back to its leading bytes, so leading() must give the same bytes at each
    // call. With the UTF-8 mark, 3 bytes remain, m_written is 3 and m_journal 0. The hash cannot
    // take bytes back, so it starts over.
    const QByteArray leading = m_format->leading();
    if (!m_file.resize(leading.size()) || !m_file.seek(leading.size()))
        return fail();
    m_sha.start();
    m_sha.update(leading);
    m_written = leading.size();
    m_journal = 0;
    return true;
}

bool JournalFile::put(const QByteArray &bytes, bool journal)
{
    // Checked before the empty test, because a format may void the file while returning nothing to
    // write.
    if (m_format->restart && !restartFile())
        return false;
    if (bytes.isEmpty())
        return true;
    if (!m_opened && !openFile())
        return false;
    QByteArray out = bytes;
    if (!m_leadingWritten) {
        m_leadingWritten = true;
        out.prepend(m_format->leading());
    }
    // The flush brings a write error out at this piece, and the hash and counts move on only after
    // success. A first piece of 4 bytes behind a 3-byte mark gives m_written 7 and m_journal 4.
    if (m_file.write(out) != out.size() || !m_file.flush())
        return fail();
    m_sha.update(out);
    m_written += out.size();
    if (journal)
        m_journal += bytes.size();
    return true;
}

// The header goes in front of what the file holds: the file is copied
// behind it in pieces, into a file that replaces it only when whole.
bool JournalFile::putHeader(const QByteArray &header)
{
    const QString name = m_file.fileName();
    const QByteArray leading = m_format->leading();
    m_file.close();
    if (m_file.error() != QFileDevice::NoError)
        return fail();
    QFile old(name);
    QSaveFile copy(name);
    // The old leading bytes are skipped because they are written again ahead of the header.
    if (!old.open(QIODevice::ReadOnly) || !old.seek(leading.size())) {
        m_error = old.errorString();
        m_failed = true;
        return false;
    }
    if (!copy.open(QIODevice::WriteOnly)) {
        m_error = copy.errorString();
        m_failed = true;
        return false;
    }
    m_sha.start();
    const QByteArray front = leading + header;
    m_sha.update(front);
    bool ok = copy.write(front) == front.size();
    qint64 total = front.size();
    while (ok) {
        const QByteArray piece = old.read(kPiece);
        // An empty read means either the end or an error, and only error() tells them apart.
        if (piece.isEmpty()) {
            ok = old.error() == QFileDevice::NoError;
            break;
        }
        m_sha.update(piece);
        total += piece.size();
        ok = copy.write(piece) == piece.size();
    }
    if (!ok || !copy.commit()) {
        m_error = copy.errorString();
        m_failed = true;
        copy.cancelWriting();
        return false;
    }
    m_written = total;
    return true;
}

quint16 JournalFile::finish(const QString &mark)
{
    if (m_done)
        return m_failed ? ResultFile : m_journal > 0 ? ResultOk : ResultEmpty;
    m_done = true;
    if (!m_failed) {
        // Counted as journal, so a format that held everything back until now still yields a file
        // that is not empty; the mark is not counted.
        put(m_format->end(), true);
        if (m_journal > 0 && !mark.isEmpty())
            put(m_format->text(mark), false);
    }
    if (m_file.isOpen()) {
        m_file.close();
        if (!m_failed && m_file.error() != QFileDevice::NoError)
            fail();
    }
    if (!m_failed && m_journal > 0) {
        // Asked for only after end(), when the format has seen the whole journal, and after the
        // close, since the file is then replaced by name.
        const QByteArray header = m_format->header();
        if (!header.isEmpty())
            putHeader(header);
    }
    if (m_failed) {
        // Only a file this read made; one it could not open is not its own.
        if (m_opened)
            QFile::remove(m_file.fileName());
        return ResultFile;
    }
    if (m_journal == 0) {
        if (m_opened)
            QFile::remove(m_file.fileName());
        return ResultEmpty;
    }
    // Taken last, because putHeader() starts the hash again over the new content.
    m_digest = CSha1::hex(m_sha.finish());
    return ResultOk;
}

void JournalFile::discard()
{
    // Stops later writes and keeps the destructor from discarding a second time.
    m_done = true;
    if (m_file.isOpen())
        m_file.close();
    if (m_opened)
        QFile::remove(m_file.fileName());
}

quint16 writeDigestFile(const QString &path, const QByteArray &hex, QString *error)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(hex) != hex.size() || !file.commit()) {
        if (error)
            *error = file.errorString();
        return ResultFile;
    }
    return ResultOk;
}

bool appendToFile(const QString &path, const QByteArray &bytes, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append) || file.write(bytes) != bytes.size()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    file.close();
    // Buffered bytes may reach the disk only at the close, so a full write() alone does not prove
    // success.
    if (file.error() != QFileDevice::NoError) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

} // namespace jrn
