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
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

struct DeviceContext;

// One copy file's contents; its note is the name it is read under.
EjtCopyPL parsePlCopy(const QByteArray &bytes, const DeviceContext &device);

// The copies of the folders (each below reportsFolder; one that would leave
// it is not read), in the order of their daily reports' dates, copies of
// one date in folder and name order, undated ones last. keepGoing, asked
// before each file, may stop the reading: what was read is kept.
QList<EjtCopyPL> readPlCopies(const QString &reportsFolder, const QStringList &folders, const DeviceContext &device,
                              const std::function<bool()> &keepGoing = {});
// Where a card's copies lie: the folder below reportsFolder; empty when the
// text would lead out of it.
QString plCopyFolderPath(const QString &reportsFolder, const QString &folder);
