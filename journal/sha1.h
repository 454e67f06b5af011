#pragma once
// SHA-1 of a run of bytes, fed piece by piece, and of a whole file as 40
// upper-case hexadecimal characters: the digest files beside the Costa Rican
// and Ethiopian journals. Over QCryptographicHash; a file is read in pieces,
// so its size is not bounded by memory.

#include <QByteArray>
#include <QCryptographicHash>
#include <QString>

class CSha1
{
public:
    CSha1() = default;

    // A new digest; a finished one may start again.
    void start();
    void update(const char *bytes, qint64 length);
    void update(const QByteArray &bytes) { update(bytes.constData(), bytes.size()); }
    // The 20 bytes of the digest of everything fed since start().
    QByteArray finish();

    // 40 upper-case hexadecimal characters of a digest.
    static QByteArray hex(const QByteArray &digest);

    // The digest of the file's bytes as stored. False when it cannot be
    // opened ("Could not open file: <name>. Error <errno>.") or when it
    // yields fewer or more bytes than it held when opened (the read's
    // error); the digest argument is then left as it was.
    static bool fileSha1Hex(const QString &fileName, QByteArray &digest, QString &error);

private:
    QCryptographicHash m_hash{QCryptographicHash::Sha1};
};
