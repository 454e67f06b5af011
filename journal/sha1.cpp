/*
 * Computes SHA-1 digests, either of bytes fed in pieces or of a whole file. Feeding and finishing
 * share one hash object, and finishing leaves it empty for the next digest. The file routine runs
 * the same steps on an object of its own and sets the caller's digest once the byte count has
 * matched.
 */
#include "journal/sha1.h"

#include <QCoreApplication>
#include <QFile>

#include <cerrno>
#include <memory>

namespace {
// A piece the size the file system reads well; the memory of one digest.
constexpr qint64 kPiece = 1 << 20;
} // namespace

void CSha1::start()
{
    m_hash.reset();
}

void CSha1::update(const char *bytes, qint64 length)
{
    if (length > 0)
        m_hash.addData(QByteArrayView(bytes, length));
}

QByteArray CSha1::finish()
{
    const QByteArray digest = m_hash.result();
    m_hash.reset();
    return digest;
}

QByteArray CSha1::hex(const QByteArray &digest)
{
    return digest.toHex().toUpper();
}

bool CSha1::fileSha1Hex(const QString &fileName, QByteArray &digest, QString &error)
{
    QFile file(fileName);
    // Cleared first so that a failed open does not report the number of an earlier, unrelated
    // error.
    errno = 0;
    if (!file.open(QIODevice::ReadOnly)) {
        error = QCoreApplication::translate("CSha1", "Could not open file: %1. Error %2.").arg(fileName).arg(errno);
        return false;
    }
    // The size is taken before the first read, as the figure the running total must equal at the
    // end.
    const qint64 size = file.size();
    CSha1 sha;
    std::unique_ptr<char[]> piece(new char[kPiece]);
    qint64 total = 0;
    for (;;) {
        const qint64 got = file.read(piece.get(), kPiece);
        if (got < 0) {
            error = file.errorString();
            return false;
        }
        if (got == 0)
            break;
        sha.update(piece.get(), got);
        total += got;
    }
    // A file that changed size while it was read has no one digest.
    if (total != size) {
        error = QCoreApplication::translate("CSha1", "Read %1 of the %2 bytes of file %3.")
                    .arg(total)
                    .arg(size)
                    .arg(fileName);
        return false;
    }
    digest = hex(sha.finish());
    return true;
}
