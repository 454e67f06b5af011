#include "journal/pl/plcopyreader.h"

#include "catalogue/devicecontext.h"
#include "journal/pl/pltagged.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>

#include <algorithm>

namespace {
// A day's copy of a busy register stays far below this.
constexpr qint64 kLargestCopy = 64 * 1024 * 1024;
const QByteArray kDigestTag = "{SHA1}";

// The value of one tag within bytes[from, to); null when it is not there.
QByteArray tagged(const QByteArray &bytes, qsizetype from, qsizetype to, const char *name, qsizetype *next = nullptr)
{
    const QByteArray start = QByteArray("{") + name + "}";
    const QByteArray end = QByteArray("{/") + name + "}";
    const qsizetype s = bytes.indexOf(start, from);
    if (s < 0 || s >= to)
        return QByteArray();
    const qsizetype v = s + start.size();
    const qsizetype e = bytes.indexOf(end, v);
    if (e < 0 || e + end.size() > to)
        return QByteArray();
    if (next)
        *next = e + end.size();
    return bytes.mid(v, e - v);
}

int numberOf(const QByteArray &text, int none)
{
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    return ok ? n : none;
}

QDateTime dateOf(const QByteArray &text)
{
    bool ok = false;
    const quint64 seconds = text.trimmed().toULongLong(&ok);
    return ok ? unixSecondsToDateTime(seconds) : QDateTime();
}

bool digestMatches(const QByteArray &bytes, qsizetype tagAt)
{
    if (tagAt < 0)
        return false;
    QByteArray copy = bytes;
    int pos = int(tagAt);
    const QString stored =
        extractTaggedField(pos, copy, QString::fromLatin1(kDigestTag), QString(), QStringLiteral("{/SHA1}"), false);
    return !stored.isEmpty()
        && stored.trimmed().toLower().toLatin1()
        == QCryptographicHash::hash(QByteArrayView(bytes).first(tagAt), QCryptographicHash::Sha1).toHex();
}
} // namespace

EjtCopyPL parsePlCopy(const QByteArray &bytes, const DeviceContext &device)
{
    EjtCopyPL copy;
    const qsizetype digestAt = bytes.lastIndexOf(kDigestTag);
    copy.sha1Ok = digestMatches(bytes, digestAt);
    const qsizetype end = digestAt < 0 ? bytes.size() : digestAt;
    qsizetype firstDoc = bytes.indexOf("{DOC}");
    if (firstDoc < 0 || firstDoc > end)
        firstDoc = end;
    copy.reportNo = numberOf(tagged(bytes, 0, firstDoc, "Z"), -1);
    copy.reportDate = dateOf(tagged(bytes, 0, firstDoc, "ZDATE"));

    qsizetype pos = firstDoc;
    while (pos < end) {
        qsizetype next = 0;
        const QByteArray block = tagged(bytes, pos, end, "DOC", &next);
        if (block.isNull())
            break;
        pos = next;
        EjtDocumentPL doc;
        doc.kindFlags = numberOf(tagged(block, 0, block.size(), "KIND"), -1);
        doc.number = numberOf(tagged(block, 0, block.size(), "NO"), -1);
        doc.dateTime = dateOf(tagged(block, 0, block.size(), "DATE"));
        qsizetype at = block.indexOf("{L}");
        while (at >= 0) {
            qsizetype after = 0;
            const QByteArray line = tagged(block, at, block.size(), "L", &after);
            if (line.isNull())
                break;
            doc.lines.append(EjtLinePL{device.decode(line), false});
            at = block.indexOf("{L}", after);
        }
        copy.documents.append(doc);
    }
    return copy;
}

QString plCopyFolderPath(const QString &reportsFolder, const QString &folder)
{
    if (reportsFolder.isEmpty())
        return QString();
    QString relative = folder.trimmed();
    relative.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // Only folders below the reports folder: no absolute path, no way up.
    if (relative.startsWith(QLatin1Char('/')) || QDir::isAbsolutePath(relative)
        || (relative.size() > 1 && relative.at(1) == QLatin1Char(':'))
        || relative.split(QLatin1Char('/')).contains(QStringLiteral("..")))
        return QString();
    const QString root = QDir::cleanPath(QDir(reportsFolder).absolutePath());
    return relative.isEmpty() ? root : QDir::cleanPath(root + QLatin1Char('/') + relative);
}

QList<EjtCopyPL> readPlCopies(const QString &reportsFolder, const QStringList &folders, const DeviceContext &device,
                              const std::function<bool()> &keepGoing)
{
    QList<EjtCopyPL> copies;
    for (const QString &folder : folders) {
        const QString path = plCopyFolderPath(reportsFolder, folder);
        if (path.isEmpty())
            continue;
        const QDir dir(path);
        const QStringList names = dir.entryList({QStringLiteral("*.TXT")}, QDir::Files | QDir::Readable, QDir::Name);
        for (const QString &name : names) {
            if (keepGoing && !keepGoing())
                return copies;
            QFile file(dir.filePath(name));
            if (file.size() > kLargestCopy || !file.open(QIODevice::ReadOnly))
                continue;
            EjtCopyPL copy = parsePlCopy(file.readAll(), device);
            copy.note = folder.isEmpty() ? name : folder + QLatin1Char('/') + name;
            copies.append(std::move(copy));
        }
    }
    std::stable_sort(copies.begin(), copies.end(), [](const EjtCopyPL &a, const EjtCopyPL &b) {
        if (a.reportDate.isValid() != b.reportDate.isValid())
            return a.reportDate.isValid();
        return a.reportDate.isValid() && a.reportDate < b.reportDate;
    });
    return copies;
}
