#pragma once
// A journal the device streams, into its file as it comes: each piece is
// written and flushed at once and every write, flush and close is checked;
// the SHA-1 of what the file holds is fed along, so the digest file needs no
// second reading; a file that stayed empty is not left behind.
//
// The file holds the journal and nothing of the link's stream: of text lines
// (stream mode 1) the start byte 1A and the end line 1A 45 0D 0A are the
// link's; records (mode 2) and lines asked one by one (mode 0) come as they
// are. What the link holds once the stream is over is its closing frame,
// never the journal's. How the journal's text becomes the file's bytes (its
// code page, the lines a format keeps) is the file's JournalFormat.

#include "journal/sha1.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <functional>
#include <memory>

class DeviceCodec;

namespace jrn {

// The journal's bytes as they come in, the file's bytes out.
class JournalFormat
{
public:
    virtual ~JournalFormat();
    // Ahead of the first bytes the file gets (a byte-order mark).
    virtual QByteArray leading() const;
    // A piece of the journal as it came; what the file gets of it.
    virtual QByteArray take(const QByteArray &bytes) = 0;
    // The journal is over: what the file gets of what the pieces left.
    virtual QByteArray end();
    // The journal is over and the file holds some of it: what goes in front
    // of it (after the leading bytes); none by default.
    virtual QByteArray header() const;
    // A text of the program's own (the stop mark) as the file's bytes.
    virtual QByteArray text(const QString &text) const = 0;

    // Set by take(): what the file got so far is void, and the file starts
    // again with what take() returns.
    bool restart = false;
};

// The journal's text as UTF-8 with a byte-order mark: its bytes read in
// the given code page (Latin-1 without one), or taken as they are when
// the device sends UTF-8 itself.
std::unique_ptr<JournalFormat> utf8Text(const DeviceCodec *codec, bool deviceSendsUtf8 = false);
// The bytes as they came, no mark; the program's texts in the code page.
std::unique_ptr<JournalFormat> deviceBytes(const DeviceCodec *codec);

class JournalFile
{
public:
    JournalFile(const QString &path, int streamMode);
    ~JournalFile(); // an unfinished file is discarded
    JournalFile(const JournalFile &) = delete;
    JournalFile &operator=(const JournalFile &) = delete;

    // How the journal becomes the file's bytes; the device's bytes as they
    // are until one is set.
    void setFormat(std::unique_ptr<JournalFormat> format);
    // The journal as UTF-8 text with a byte-order mark, its bytes read in
    // the device's code page (Latin-1 without one).
    void asUtf8Text(const DeviceCodec *codec) { setFormat(utf8Text(codec)); }

    // Makes the file now, emptying one of that name, rather than with the
    // first piece: false when it cannot be made (error(), errorNumber()).
    bool open();

    // For DeviceRequest::sink: it always takes the bytes, so the link's
    // buffer does not grow with the journal; after a failure they are
    // dropped, and finish() reports it.
    std::function<bool(QByteArray *received)> sink();
    // One piece, written and flushed; the file is made with the first piece.
    // False once the file could not be made or written.
    bool write(const QByteArray &bytes);
    bool failed() const { return m_failed; }
    // Text lines of the journal came, and the line that ends the stream did
    // not: the device's end of the journal was never seen.
    bool cutShort() const { return m_lines && m_started && !m_ended; }
    // The file was made (a failure after that is one of writing it).
    bool opened() const { return m_opened; }

    // Closes the file: ResultOk, the file holds the journal; ResultEmpty,
    // no journal came and the file is not there (it is removed when this
    // read made it); ResultFile, making, writing, flushing or closing it
    // failed (error() says how) and what was written is removed. A mark
    // (the stop's) goes at the end of a file that holds something.
    quint16 finish(const QString &mark = QString());
    // The read is given up (a stop whose data the user does not keep).
    void discard();

    QString path() const { return m_file.fileName(); }
    QString error() const { return m_error; }
    int errorNumber() const { return m_errno; }
    // Bytes the file holds.
    qint64 written() const { return m_written; }
    // Bytes of the journal in it (without the leading bytes, a header or a mark).
    qint64 journalBytes() const { return m_journal; }
    // 40 upper-case hexadecimal characters of every byte the file holds,
    // once finished.
    QByteArray sha1Hex() const { return m_digest; }

private:
    bool fail(int number = 0);
    bool put(const QByteArray &bytes, bool journal);
    bool openFile();
    bool restartFile();
    bool putHeader(const QByteArray &header);

    QFile m_file;
    std::unique_ptr<JournalFormat> m_format;
    CSha1 m_sha;
    QByteArray m_digest;
    QString m_error;
    int m_errno = 0;
    qint64 m_written = 0;
    qint64 m_journal = 0;
    bool m_lines;
    bool m_started = false; // the stream's start byte is behind
    bool m_ended = false;   // its end line came: the rest is the link's
    bool m_opened = false;
    bool m_leadingWritten = false;
    bool m_failed = false;
    bool m_done = false;
};

// The digest file: exactly the 40 characters, no line end, all or nothing.
// ResultOk, or ResultFile with the reason in error.
quint16 writeDigestFile(const QString &path, const QByteArray &hex, QString *error);

// Bytes added at the end of a finished file (a stop mark): false, with the
// reason, when it cannot be opened or written.
bool appendToFile(const QString &path, const QByteArray &bytes, QString *error);

} // namespace jrn
