#pragma once
// The names of a journal read's files, by the country's reader: the name
// the dialog proposes, the journal file in the chosen folder, the digest
// file beside it, the export and the formatted copy named after it. Device
// texts in a name keep only what is safe in a file name.

#include <QDateTime>
#include <QString>

struct DeviceContext;

namespace jrn {

struct JournalRead;

// The name the dialog proposes (without folder or extension): Estonia and
// Latvia the date and time, the device and "EJT"; Romania the fiscal
// memory number; the others the device, "EJT" and the date and time.
QString proposedFileName(const DeviceContext &device, const QDateTime &now);

struct JournalPaths
{
    QString base;    // the folder, "/" and the name: what the range name follows
    QString journal; // the journal file
    QString digest;  // Costa Rica and Ethiopia: the digest file
    QString folder;  // Romania: the range's own folder, made before the read
};
// typedName: what Estonia and Latvia name their file in the dialog.
JournalPaths journalPaths(const DeviceContext &device, const QString &folder, const QString &typedName,
                          const QDateTime &now, const JournalRead &read);

// The export beside the journal: every ".txt" becomes ".csv".
QString exportPath(const QString &journalPath);
// The Bulgarian formatted copy: every ".txt" becomes "_.txt".
QString copyPath(const QString &journalPath);

} // namespace jrn
