#pragma once
// The two readers of their own: the Bulgarian euro-firmware reader and the
// Ethiopian partner-edition reader. Each sends its one request (its
// choices as journalrequests.h turns them into data), lets the device print
// or streams the journal into a file as it comes, asks whether to keep
// what came before a stop, and leaves its files: the Bulgarian raw journal
// (the extended format), its short copy or its CSV rows; the Ethiopian
// data file and its SHA-1 digest file. Widget-free: what a read needs of
// its window is JournalReadWindow.

#include "journal/journalread.h"
#include "journal/journalrequests.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <functional>

class DeviceCodec;
class QIODevice;

namespace jrn {

namespace bg {

struct ReadSetup
{
    Choice choice;
    QString folder; // where the files go
    QDateTime now;  // names the files
};
JournalReadOutcome readJournal(const ReadSetup &setup, const DeviceContext &device, JournalReadWindow &window);

// The raw journal as read (UTF-8 with a byte-order mark), line by line,
// into its short copy (the tagged lines laid out as printed, UTF-8 with a
// mark) or its CSV rows (the lines between the data markers, in the
// device's code page, no mark).
struct Copy
{
    QString rawPath;
    QIODevice *out = nullptr;           // open for writing
    bool exportRows = false;            // the CSV rows; else the short copy
    QString reportName;                 // in the block that says nothing was found
    QString lastAnswer;                 // the device's last answer, in that block
    const DeviceCodec *codec = nullptr; // the rows' code page (Latin-1 without one)
    int lineWidth = 0;                  // the printer's, for the short copy's layout
    bool stoppedSaved = false;          // the copy ends with the stop mark
    bool cutShort = false;              // else with the mark of a stream without its end line
    // Every few lines: false when the user stopped the work.
    std::function<bool(qint64 done, qint64 total)> progress;
};
struct Copied
{
    quint16 result = 0; // ResultOk; ResultFile (error says why); ResultUserBreak when stopped
    QString error;
    bool found = false; // a document (or the data's start) was in the journal
    qint64 bytes = 0;   // written to the copy
};
Copied copyJournal(const Copy &copy);

// The block a copy gets when the journal held no document.
QByteArray notFoundBlock(const QString &reportName, const QString &lastAnswer);

} // namespace bg

namespace et {

struct ReadSetup
{
    Choice choice;
    bool shortFormat = true;
    QString folder;
    QDateTime now;
};
JournalReadOutcome readJournal(const ReadSetup &setup, const DeviceContext &device, JournalReadWindow &window);

// The digest file of a data file that holds a stopped read: its name says so.
QString partialDigestPath(const QString &digestPath);

} // namespace et

} // namespace jrn
