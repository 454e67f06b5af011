/*
 * Reads copy files into documents with their printed lines, and gathers one text line for whatever
 * had to be left out. PlCopyReader::read() settles each folder's path, lists its files, takes
 * unchanged ones from its store and hands the others to parsePlCopy(). There a CopyParser walks
 * the bytes from document to document, collecting every line in one block, and shares that block
 * out to the documents once it is complete. The copies are then sorted, and their own unread lines
 * follow the reader's notes.
 */
#include "journal/pl/plcopyreader.h"

#include "catalogue/devicecontext.h"
#include "journal/pl/pltagged.h"
#include "journal/pl/pltexts.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {
// A day's copy of a busy register stays far below this.
constexpr qint64 kLargestCopy = 64 * 1024 * 1024;
constexpr QByteArrayView kDigestTag = "{SHA1}";
constexpr QByteArrayView kDocStart = "{DOC}";
constexpr QByteArrayView kDocEnd = "{/DOC}";
constexpr QByteArrayView kLineStart = "{L}";
constexpr QByteArrayView kLineEnd = "{/L}";

// These texts are only marked for translation here; unread() translates them and fills in the
// copy's name as %1.
const char kNoEnd[] = QT_TRANSLATE_NOOP("EjtReadDialog_PL", "%1: document %2 has no end of its own and was not read.");
const char kLineWithoutEnd[] =
    QT_TRANSLATE_NOOP("EjtReadDialog_PL", "%1: a line of document %2 has no end, so the document was not read.");
const char kNoNumber[] = QT_TRANSLATE_NOOP("EjtReadDialog_PL", "%1: %2 is no number and was not read.");
const char kOutsideDocuments[] =
    QT_TRANSLATE_NOOP("EjtReadDialog_PL", "%1: text outside the documents was not read: %2");

// Where needle begins in bytes[from, to); -1 when it does not. Every tag
// begins with "{", which the printed text seldom holds: the search jumps
// from one to the next.
qsizetype find(QByteArrayView bytes, QByteArrayView needle, qsizetype from, qsizetype to)
{
    if (from < 0 || needle.isEmpty())
        return -1;
    const char *const base = bytes.data();
    const char *at = base + from;
    // The last place where needle still fits before to. When the range is shorter than needle this
    // lies before at, and the loop does not run.
    const char *const last = base + to - needle.size();
    while (at <= last) {
        at = static_cast<const char *>(std::memchr(at, needle.front(), size_t(last - at) + 1));
        if (!at)
            return -1;
        if (std::memcmp(at, needle.data(), size_t(needle.size())) == 0)
            return at - base;
        ++at;
    }
    return -1;
}

// A piece of the file as the user may read it in a line: Latin-1, blanks
// for control bytes, cut short.
QString excerpt(QByteArrayView bytes)
{
    constexpr qsizetype shown = 40;
    QString text = QString::fromLatin1(bytes.first(qMin(bytes.size(), shown)));
    for (QChar &c : text)
        if (c.unicode() < 0x20)
            c = QLatin1Char(' ');
    // The dots depend on the number of bytes, not on the text left after the blanks are drawn
    // together.
    text = text.simplified();
    return bytes.size() > shown ? text + QStringLiteral("...") : text;
}

// One copy file read in one pass: its tags found in place, the lines'
// bytes kept as they stand.
class CopyParser
{
public:
    // Only a view of the bytes is kept, so they must outlive the parser.
    CopyParser(QByteArrayView bytes, const DeviceContext &device, const QString &name)
        : m_bytes(bytes), m_codec(device.codec), m_name(name)
    {
    }

    EjtCopyPL parse()
    {
        // The lines together are no longer than the file, so appending them does not have to move
        // the block.
        m_text.reserve(m_bytes.size());
        // The last tag counts: a printed line that happens to hold the same text further up does
        // not end the copy early.
        const qsizetype digestAt = m_bytes.lastIndexOf(kDigestTag);
        m_copy.sha1Ok = digestMatches(digestAt);
        const qsizetype end = digestAt < 0 ? m_bytes.size() : digestAt;
        // The report's number and date are looked for before the first document only, so that the
        // same tags inside a document are not taken for them.
        qsizetype firstDoc = find(m_bytes, kDocStart, 0, end);
        if (firstDoc < 0)
            firstDoc = end;
        QByteArrayView raw;
        if (value(0, firstDoc, "Z", &raw))
            m_copy.reportNo = number<int>(raw, "Z", -1);
        if (value(0, firstDoc, "ZDATE", &raw))
            m_copy.reportDate = date(raw, "ZDATE");

        qsizetype pos = firstDoc;
        while (pos < end) {
            const qsizetype start = find(m_bytes, kDocStart, pos, end);
            strayText(pos, start < 0 ? end : start);
            if (start < 0)
                break;
            // document() returns a place behind start in each case, so the loop moves on even over
            // a document it refused.
            pos = document(start, end);
        }
        // Spare room is given back before the block is shared; squeezing it afterwards would split
        // off a copy of its own.
        m_copy.documents.squeeze();
        m_text.squeeze();
        m_ends.squeeze();
        // Done last because the containers are implicitly shared: a document given its lines
        // earlier would make the next append copy the whole block.
        for (const Span &span : m_spans)
            m_copy.documents[span.document].lines =
                PlLines(m_codec, m_text, m_ends, span.first, span.count, span.start);
        // The result is moved out, so a parser serves for one parse.
        return std::move(m_copy);
    }

private:
    bool digestMatches(qsizetype tagAt) const
    {
        if (tagAt < 0)
            return false;
        const qsizetype from = tagAt + kDigestTag.size();
        const qsizetype close = find(m_bytes, "{/SHA1}", from, m_bytes.size());
        if (close < 0)
            return false;
        // toHex() writes small letters, so a digest stored in capitals is lowered before the two
        // are compared.
        const QByteArray stored = m_bytes.sliced(from, close - from).trimmed().toByteArray().toLower();
        return !stored.isEmpty()
            && stored == QCryptographicHash::hash(m_bytes.first(tagAt), QCryptographicHash::Sha1).toHex();
    }

    // The value of {name}..{/name} within [from, to); false when the tag is
    // not there or not closed there.
    bool value(qsizetype from, qsizetype to, const char *name, QByteArrayView *out)
    {
        const QByteArray start = QByteArray("{") + name + "}";
        const QByteArray close = QByteArray("{/") + name + "}";
        const qsizetype s = find(m_bytes, start, from, to);
        if (s < 0)
            return false;
        const qsizetype v = s + start.size();
        const qsizetype e = find(m_bytes, close, v, to);
        if (e < 0) {
            // An opened tag without its close is named with what follows it; a tag that is missing
            // altogether passes without a line.
            unread(kNoNumber, excerpt(m_bytes.sliced(s, to - s)));
            return false;
        }
        *out = m_bytes.sliced(v, e - v);
        return true;
    }

    // A value that holds another tag or anything but digits is named, never guessed at.
    template <typename T> T number(QByteArrayView raw, const char *name, T none)
    {
        bool ok = false;
        const QByteArrayView digits = raw.trimmed();
        T n = none;
        if constexpr (std::is_same_v<T, int>)
            n = digits.toInt(&ok);
        else
            n = digits.toULongLong(&ok);
        // An empty value, stray characters or a number too large for T all end below: {NO}12x{/NO}
        // gives a line in unread and the value none.
        if (ok)
            return n;
        unread(kNoNumber, excerpt(QByteArray("{") + name + "}" + raw.toByteArray() + "{/" + name + "}"));
        return none;
    }

    QDateTime date(QByteArrayView raw, const char *name)
    {
        // The largest 64-bit number stands for "no date", so a file that really holds it gets an
        // invalid date as well.
        const quint64 seconds = number<quint64>(raw, name, quint64(-1));
        return seconds == quint64(-1) ? QDateTime() : unixSecondsToDateTime(seconds);
    }

    // Anything but blanks between documents is named.
    void strayText(qsizetype from, qsizetype to)
    {
        const QByteArrayView between = m_bytes.sliced(from, to - from).trimmed();
        if (!between.isEmpty())
            unread(kOutsideDocuments, excerpt(between));
    }

    // The document whose {DOC} is at start: read when it is whole, named
    // when not. Where reading goes on.
    qsizetype document(qsizetype start, qsizetype end)
    {
        // The limits are narrowed step by step: to the next {DOC}, to the {/DOC} before it, and
        // for the head to the first {L}. A {NO} printed in a line is therefore not taken for the
        // document's number.
        const qsizetype body = start + kDocStart.size();
        // A document ends before the next one begins, whatever its lines hold.
        qsizetype next = find(m_bytes, kDocStart, body, end);
        if (next < 0)
            next = end;
        const qsizetype close = find(m_bytes, kDocEnd, body, next);
        const qsizetype to = close < 0 ? next : close;
        const qsizetype firstLine = find(m_bytes, kLineStart, body, to);
        const qsizetype headEnd = firstLine < 0 ? to : firstLine;

        EjtDocumentPL doc;
        QByteArrayView raw;
        // Remembers how long the list was, so that lines about this document's head can be taken
        // back if it turns out to have no end.
        const int before = int(m_copy.unread.size());
        if (value(body, headEnd, "NO", &raw))
            doc.number = number<int>(raw, "NO", -1);
        const QString named = doc.number >= 0 ? QString::number(doc.number) : QStringLiteral("?");
        if (close < 0) {
            // Its own values are not told apart from what it lost.
            m_copy.unread.resize(before);
            unread(kNoEnd, named);
            // What the lost document held is skipped without being named as text outside the
            // documents.
            return next;
        }
        if (value(body, headEnd, "KIND", &raw))
            doc.kindFlags = number<int>(raw, "KIND", -1);
        if (value(body, headEnd, "DATE", &raw))
            doc.dateTime = date(raw, "DATE");

        // The lines found first, so that they are stored in one piece of the right size.
        m_lines.clear();
        qsizetype at = firstLine;
        while (at >= 0) {
            const qsizetype text = at + kLineStart.size();
            const qsizetype lineEnd = find(m_bytes, kLineEnd, text, to);
            // An {L} before the {/L} shows that the end belongs to a later line: "{L}ab{L}cd{/L}"
            // is refused rather than read as one line.
            if (lineEnd < 0 || find(m_bytes, kLineStart, text, lineEnd) >= 0) {
                unread(kLineWithoutEnd, named);
                return close + kDocEnd.size();
            }
            m_lines.push_back({text, lineEnd - text});
            at = find(m_bytes, kLineStart, lineEnd + kLineEnd.size(), to);
        }
        // Must come before the document and its lines are appended, since the sizes now are the
        // indexes they will get. After a document with the lines "ab" and "c", a second one with
        // "def" gets first 2, count 1 and start 3, and the ends become 2, 3, 6.
        m_spans.push_back({m_copy.documents.size(), m_ends.size(), qsizetype(m_lines.size()), quint32(m_text.size())});
        for (const auto &[from, size] : m_lines) {
            m_text.append(m_bytes.sliced(from, size));
            m_ends.append(quint32(m_text.size()));
        }
        m_copy.documents.append(std::move(doc));
        return close + kDocEnd.size();
    }

    void unread(const char *text, const QString &what)
    {
        // Both texts go in by one call, so a "%1" or "%2" inside a name or an excerpt is not
        // filled in again.
        m_copy.unread.append(PlViewerTexts::tr(text).arg(m_name, what));
    }

    QByteArrayView m_bytes;
    const DeviceCodec *m_codec;
    QString m_name;
    EjtCopyPL m_copy;
    std::vector<std::pair<qsizetype, qsizetype>> m_lines; // where and how long, reused
    // The lines of every document, in one piece once the copy is read.
    struct Span
    {
        // An index into the copy's documents, an index into m_ends and a number of lines; start is
        // a byte offset in m_text.
        qsizetype document, first, count;
        quint32 start;
    };
    QByteArray m_text;
    // 32 bits are ample for offsets in files up to kLargestCopy.
    QList<quint32> m_ends;
    std::vector<Span> m_spans;
};

// Whether a resolved path is the root or lies below it.
bool inside(const QString &canonical, const QString &root)
{
    if (canonical.isEmpty() || root.isEmpty())
        return false;
    if (canonical == root)
        return true;
    // The slash keeps "/data/reports2" from passing as a folder below "/data/reports"; a root that
    // already ends in one gets no second.
    return canonical.startsWith(root.endsWith(QLatin1Char('/')) ? root : root + QLatin1Char('/'));
}
} // namespace

EjtCopyPL parsePlCopy(const QByteArray &bytes, const DeviceContext &device, const QString &name)
{
    EjtCopyPL copy = CopyParser(bytes, device, name).parse();
    copy.note = name;
    return copy;
}

QString plCopyFolderPath(const QString &reportsFolder, const QString &folder)
{
    if (reportsFolder.isEmpty())
        return QString();
    QString relative = folder.trimmed();
    // Turned before the checks, so that "a\..\b" is split into its parts and refused on any
    // platform.
    relative.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // Only folders below the reports folder: no absolute path, no way up.
    if (relative.startsWith(QLatin1Char('/')) || QDir::isAbsolutePath(relative)
        || (relative.size() > 1 && relative.at(1) == QLatin1Char(':'))
        || relative.split(QLatin1Char('/')).contains(QStringLiteral("..")))
        return QString();
    const QString root = QDir::cleanPath(QDir(reportsFolder).absolutePath());
    const QString path = relative.isEmpty() ? root : QDir::cleanPath(root + QLatin1Char('/') + relative);
    // The text stays below; a link on the way must too.
    const QString canonical = QFileInfo(path).canonicalFilePath();
    // A path that does not exist has no canonical form. It is returned all the same, as its text
    // was checked above.
    if (!canonical.isEmpty() && !plInsideReportsFolder(reportsFolder, canonical))
        return QString();
    return path;
}

bool plInsideReportsFolder(const QString &reportsFolder, const QString &path)
{
    // Both sides are resolved, so a reports folder reached through a link still matches its own
    // files. A path that does not exist counts as outside.
    return inside(QFileInfo(path).canonicalFilePath(), QFileInfo(reportsFolder).canonicalFilePath());
}

QString plLeadsOutText(const QString &name)
{
    return PlViewerTexts::tr("%1: it leads out of the reports folder and was not read.").arg(name);
}

QString plNotReadText(const QString &name, qint64 largest)
{
    // largest is in bytes and shown in whole megabytes: 67108864 gives 64.
    return PlViewerTexts::tr("%1: the file could not be read, or is larger than %2 MB.")
        .arg(name)
        .arg(largest / (1024 * 1024));
}

PlCopyReader::PlCopyReader(const QString &reportsFolder) : m_reportsFolder(reportsFolder) {}

QList<EjtCopyPL> PlCopyReader::read(const QStringList &folders, const DeviceContext &device,
                                    const std::function<bool()> &keepGoing)
{
    m_notes.clear();
    m_readNow = 0;
    // Kept copies decode their lines with the codec they were parsed with, so another codec makes
    // all of them useless.
    if (device.codec != m_codec) {
        m_kept.clear();
        m_codec = device.codec;
    }
    QList<EjtCopyPL> copies;
    const QString root = QFileInfo(m_reportsFolder).canonicalFilePath();
    for (const QString &folder : folders) {
        const QString path = plCopyFolderPath(m_reportsFolder, folder);
        if (path.isEmpty()) {
            m_notes.append(plLeadsOutText(folder));
            continue;
        }
        const QDir dir(path);
        // Unreadable files are listed too, so that a line names them.
        const QFileInfoList files = dir.entryInfoList({QStringLiteral("*.TXT")}, QDir::Files, QDir::Name);
        // Resolved once for the folder; plain files then need no look-up of their own.
        const QString resolvedFolder = QFileInfo(path).canonicalFilePath();
        QSet<QString> seen;
        bool stopped = false;
        for (const QFileInfo &info : files) {
            if (keepGoing && !keepGoing()) {
                stopped = true;
                break;
            }
            const QString name = folder.isEmpty() ? info.fileName() : folder + QLatin1Char('/') + info.fileName();
            // Within a folder that stays inside, only a link can lead out.
            const QString canonical =
                info.isSymLink() ? info.canonicalFilePath() : resolvedFolder + QLatin1Char('/') + info.fileName();
            if (!inside(canonical, root)) {
                m_notes.append(plLeadsOutText(name));
                continue;
            }
            // The resolved path is part of the key, so a link that points elsewhere now is read
            // anew. The name is too, because the copy's note and unread lines carry it.
            const QString key = name + QLatin1Char('\n') + canonical;
            seen.insert(key);
            const qint64 size = info.size();
            const QDateTime modified = info.lastModified();
            const auto kept = m_kept.constFind(key);
            // The file is not opened and not counted in readNow(), but the kept copy's unread
            // lines still reach the notes below.
            if (kept != m_kept.constEnd() && kept->size == size && kept->modified == modified) {
                copies.append(kept->copy);
                continue;
            }
            QFile file(canonical);
            // The size is tested before the buffer grows to it.
            if (size > kLargestCopy || !file.open(QIODevice::ReadOnly)) {
                m_notes.append(plNotReadText(name, kLargestCopy));
                continue;
            }
            // The parsed copy holds its lines in a block of its own, so the next file may
            // overwrite this buffer.
            m_buffer.resize(size);
            // A file that became shorter since it was listed is refused rather than parsed with
            // leftover bytes.
            if (file.read(m_buffer.data(), size) != size) {
                m_notes.append(plNotReadText(name, kLargestCopy));
                continue;
            }
            EjtCopyPL copy = parsePlCopy(m_buffer, device, name);
            ++m_readNow;
            m_kept.insert(key, Kept{folder, size, modified, copy});
            copies.append(std::move(copy));
        }
        // Leaves before the clean-up: seen lacks the files not reached, and they would be
        // forgotten although they are still there.
        if (stopped)
            break;
        // What left the folder since it was read last is forgotten.
        for (auto it = m_kept.begin(); it != m_kept.end();)
            it = it->folder == folder && !seen.contains(it.key()) ? m_kept.erase(it) : std::next(it);
    }
    // Two undated copies, or two of the same date, compare as equal, and the stable sort leaves
    // them in the order they were read.
    std::stable_sort(copies.begin(), copies.end(), [](const EjtCopyPL &a, const EjtCopyPL &b) {
        if (a.reportDate.isValid() != b.reportDate.isValid())
            return a.reportDate.isValid();
        return a.reportDate.isValid() && a.reportDate < b.reportDate;
    });
    // Gathered after the sort, so the lines follow the order of the copies returned.
    for (const EjtCopyPL &copy : std::as_const(copies))
        m_notes += copy.unread;
    return copies;
}

QList<EjtCopyPL> readPlCopies(const QString &reportsFolder, const QStringList &folders, const DeviceContext &device,
                              const std::function<bool()> &keepGoing, QStringList *notes)
{
    PlCopyReader reader(reportsFolder);
    QList<EjtCopyPL> copies = reader.read(folders, device, keepGoing);
    // Replaces what the caller's list held.
    if (notes)
        *notes = reader.notes();
    return copies;
}
