#include "journal/journalfile.h"

#include "catalogue/devicecodec.h"
#include "link/resultcodes.h"

#include <QSaveFile>

#include <cerrno>

namespace jrn {

namespace {
const QByteArray streamStart("\x1A");
const QByteArray streamEnd("\x1A\x45\r\n");
} // namespace

JournalFile::JournalFile(const QString &path, int streamMode) : m_file(path), m_lines(streamMode == 1) {}

JournalFile::~JournalFile()
{
    if (!m_done)
        discard();
}

void JournalFile::asUtf8Text(const DeviceCodec *codec)
{
    const DeviceCodec *c = codec ? codec : latin1DeviceCodec();
    convert = [c](const QByteArray &bytes) { return c->toUnicode(bytes).toUtf8(); };
    leading = QByteArrayLiteral("\xEF\xBB\xBF");
}

std::function<bool(QByteArray *)> JournalFile::sink()
{
    return [this](QByteArray *received) {
        if (received)
            write(*received);
        return true;
    };
}

bool JournalFile::fail()
{
    if (!m_failed) {
        m_failed = true;
        m_error = m_file.errorString();
    }
    return false;
}

bool JournalFile::write(const QByteArray &bytes)
{
    if (m_failed || m_done)
        return false;
    if (!m_lines)
        return put(bytes);
    if (m_ended)
        return true;
    QByteArray text = bytes;
    if (!m_started && !text.isEmpty()) {
        m_started = true;
        if (text.startsWith(streamStart))
            text.remove(0, streamStart.size());
    }
    if (text.endsWith(streamEnd)) {
        m_ended = true;
        text.chop(streamEnd.size());
    }
    return put(text);
}

bool JournalFile::put(const QByteArray &bytes)
{
    QByteArray out = convert && !bytes.isEmpty() ? convert(bytes) : bytes;
    if (out.isEmpty())
        return true;
    if (!m_opened) {
        if (!m_file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return fail();
        m_opened = true;
        out.prepend(leading);
    }
    if (m_file.write(out) != out.size() || !m_file.flush())
        return fail();
    m_hash.addData(out);
    m_written += out.size();
    return true;
}

quint16 JournalFile::finish()
{
    if (m_done)
        return m_failed ? ResultFile : m_written > 0 ? ResultOk : ResultEmpty;
    m_done = true;
    if (m_file.isOpen()) {
        m_file.close();
        if (!m_failed && m_file.error() != QFileDevice::NoError)
            fail();
    }
    if (m_failed) {
        // Only a file this read made; one it could not open is not its own.
        if (m_opened)
            m_file.remove();
        return ResultFile;
    }
    if (m_written == 0)
        return ResultEmpty;
    m_digest = m_hash.result().toHex().toUpper();
    return ResultOk;
}

void JournalFile::discard()
{
    m_done = true;
    if (m_file.isOpen())
        m_file.close();
    if (m_opened)
        m_file.remove();
}

bool fileSha1Hex(const QString &path, QByteArray *hex, QString *error)
{
    QFile file(path);
    errno = 0;
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("Could not open file: %1. Error %2.").arg(path).arg(errno);
        return false;
    }
    QCryptographicHash hash(QCryptographicHash::Sha1);
    if (!hash.addData(&file)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    if (hex)
        *hex = hash.result().toHex().toUpper();
    return true;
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

} // namespace jrn
