#pragma once
// The journal copies of a card: every "*.TXT" file (the name's case aside)
// in the card's copy folder is one copy, the documents of one daily-report
// period in the device's code page:
//   {Z}12{/Z}{ZDATE}1709327100{/ZDATE}
//   {DOC}{KIND}67{/KIND}{NO}12{/NO}{DATE}1709327100{/DATE}
//   {L}a printed line{/L} ... {/DOC}
//   ... more documents ...
//   {SHA1}40 hexadecimal digits{/SHA1}
// Z is the daily report's number, KIND the document's kind flags in
// decimal, the dates seconds since 1970 of the device's clock. The SHA-1 is
// of every byte before "{SHA1}"; a copy without it, or whose bytes differ,
// fails its check. This is our own reading of the files, not checked
// against a device's.

#include "journal/pl/plcopymodel.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class DeviceCodec;
struct DeviceContext;

// One copy file's contents, read under name (its note); what it holds that
// is not whole or no number is named in its unread lines, never guessed at:
// a document without its own {/DOC} before the next {DOC} (whatever its
// lines hold), or with a line without {/L}, is left out.
EjtCopyPL parsePlCopy(const QByteArray &bytes, const DeviceContext &device, const QString &name = QString());

// The copies of the card folders of one reports folder, read once: a copy
// whose file keeps its size and modification time is taken as read before.
// A folder or file that leads out of the reports folder, by its text or by
// a link on the way, is not read, and a line says so.
class PlCopyReader
{
public:
    explicit PlCopyReader(const QString &reportsFolder);

    const QString &reportsFolder() const { return m_reportsFolder; }
    // The copies of the folders (each below the reports folder), in the
    // order of their daily reports' dates, copies of one date in folder and
    // name order, undated ones last. keepGoing, asked before each file, may
    // stop the reading: what was read is kept.
    QList<EjtCopyPL> read(const QStringList &folders, const DeviceContext &device,
                          const std::function<bool()> &keepGoing = {});
    // What the last read left out, one line each, the copies' own lines
    // among them.
    const QStringList &notes() const { return m_notes; }
    // The files the last read opened (the others were kept).
    int readNow() const { return m_readNow; }

private:
    struct Kept
    {
        QString folder;
        qint64 size;
        QDateTime modified;
        EjtCopyPL copy;
    };
    QString m_reportsFolder;
    const DeviceCodec *m_codec = nullptr;
    QHash<QString, Kept> m_kept; // by the name read under and the resolved path
    QStringList m_notes;
    QByteArray m_buffer; // one file's bytes, reused
    int m_readNow = 0;
};

// One read of the folders by a reader of its own; notes, when given, gets its lines.
QList<EjtCopyPL> readPlCopies(const QString &reportsFolder, const QStringList &folders, const DeviceContext &device,
                              const std::function<bool()> &keepGoing = {}, QStringList *notes = nullptr);
// Where a card's copies lie: the folder below reportsFolder; empty when the
// text, or a link on the way, would lead out of it.
QString plCopyFolderPath(const QString &reportsFolder, const QString &folder);
// Whether path, its links followed, is the reports folder or lies below it.
bool plInsideReportsFolder(const QString &reportsFolder, const QString &path);
// The line that names what was refused for leading out, and a file not
// read (none that cannot be opened, nor one above largest bytes).
QString plLeadsOutText(const QString &name);
QString plNotReadText(const QString &name, qint64 largest);
