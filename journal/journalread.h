#pragma once
// One journal read as the user asked for it in the journal read dialog: the
// request of the device's country sent, the journal printed or streamed
// into its file as it comes (or walked document by document), a stop's
// question whether to keep what came, the Bulgarian copy and export rows,
// the digest file, the export, and the result the dialog shows. Widget-free:
// what it needs of its window is JournalReadWindow.

#include "journal/journalrequests.h"
#include "link/questions.h"

#include <QDateTime>
#include <QString>
#include <QVector>

#include <functional>

class ProgressSink;
class TextSink;

namespace jrn {

struct JournalReadSetup
{
    JournalChoice choice;
    bool shortFormat = true; // "Short Format", else the extended one
    QString folder;          // where the files go
    QString typedName;       // Estonia and Latvia: the file's name as typed
    QDateTime now;           // names the files
};

class JournalReadWindow
{
public:
    virtual ~JournalReadWindow();
    // The exchange with the device: controls off, Stop on, busy progress.
    virtual DeviceOutcome exchange(const QVector<DeviceRequest> &requests) = 0;
    // The window's own work with its progress and Stop; false when stopped.
    using Progress = std::function<bool(qint64 done, qint64 total)>;
    virtual bool work(const std::function<void(const Progress &progress)> &work) = 0;
    // The step now ("Please, wait..."), and the status line.
    virtual void showTitle(const QString &text) = 0;
    virtual void showStatus(const QString &text) = 0;
    // The progress and the status line as the link's feedback.
    virtual ProgressSink *progressSink() = 0;
    virtual TextSink *statusSink() = 0;
    // Another file to write, its overwriting confirmed; "" when cancelled.
    virtual QString otherFile(const QString &start) = 0;
    // What the read asks the user (overwrite, keep a stopped read) and tells.
    virtual const Questions &questions() const = 0;
};

struct JournalReadOutcome
{
    bool ran = false; // the read came to its end and has a result to show
    quint16 result = 0;
    bool stoppedSaved = false; // stopped, and what came was kept
    bool cutShort = false;     // the stream came without its end line: kept, and may be incomplete
    bool notFound = false;     // nothing of the range came into the file
    QString text;              // "EJT is read successfully." and what follows
    QString status;            // the result's text with the status bytes
    QString journalPath;       // the file the journal is in now; "" for none
    QString digestPath;        // its digest file; "" for none
};

JournalReadOutcome readJournal(const JournalReadSetup &setup, const DeviceContext &device, JournalReadWindow &window);

} // namespace jrn
