#pragma once
// A journal the device streams, into its file as it comes: each piece is
// written and flushed at once and every write, flush and close is checked;
// the SHA-1 of what the file holds is fed along, so the digest file needs no
// second reading; a file that stayed empty is not left behind.
//
// The file holds the journal and nothing of the link's stream: of text lines
// (stream mode 1) the start byte 1A and the end line 1A 45 0D 0A are the
// link's; records (mode 2) come as they are. What the link holds once the
// stream is over is its closing frame, never the journal's.

#include <QByteArray>
#include <QCryptographicHash>
#include <QFile>
#include <QString>

#include <functional>

class DeviceCodec;

namespace jrn {

class JournalFile
{
public:
    JournalFile(const QString &path, int streamMode);
    ~JournalFile();   // an unfinished file is discarded
    JournalFile(const JournalFile &) = delete;
    JournalFile &operator=(const JournalFile &) = delete;

    // The bytes as the file gets them (the device's code page into UTF-8);
    // none: as they came.
    std::function<QByteArray(const QByteArray &bytes)> convert;
    // Written ahead of the first bytes (a byte-order mark).
    QByteArray leading;
    // The journal as UTF-8 text with a byte-order mark, its bytes read in
    // the device's code page (Latin-1 without one).
    void asUtf8Text(const DeviceCodec *codec);

    // For DeviceRequest::sink: it always takes the bytes, so the link's
    // buffer does not grow with the journal; after a failure they are
    // dropped, and finish() reports it.
    std::function<bool(QByteArray *received)> sink();
    // One piece, written and flushed; the file is made with the first piece.
    // False once the file could not be made or written.
    bool write(const QByteArray &bytes);

    // Closes the file: ResultOk, the file holds the journal; ResultEmpty,
    // no journal came and no file was made; ResultFile, making, writing,
    // flushing or closing it failed (error() says how) and what was written
    // is removed.
    quint16 finish();
    // The read is given up (a stop whose data the user does not keep).
    void discard();

    QString path() const { return m_file.fileName(); }
    QString error() const { return m_error; }
    qint64 written() const { return m_written; }
    // 40 upper-case hexadecimal characters of every byte the file holds,
    // once finished.
    QByteArray sha1Hex() const { return m_digest; }

private:
    bool fail();
    bool put(const QByteArray &bytes);

    QFile m_file;
    QCryptographicHash m_hash{QCryptographicHash::Sha1};
    QByteArray m_digest;
    QString m_error;
    qint64 m_written = 0;
    bool m_lines;
    bool m_started = false;   // the stream's start byte is behind
    bool m_ended = false;     // its end line came: the rest is the link's
    bool m_opened = false;
    bool m_failed = false;
    bool m_done = false;
};

// The SHA-1 of a whole file as 40 upper-case hexadecimal characters; false
// with "Could not open file: <name>. Error <errno>." (or the read's error)
// when the file cannot be read, the digest then untouched.
bool fileSha1Hex(const QString &path, QByteArray *hex, QString *error);

// The digest file: exactly the 40 characters, no line end, all or nothing.
// ResultOk, or ResultFile with the reason in error.
quint16 writeDigestFile(const QString &path, const QByteArray &hex, QString *error);

} // namespace jrn
