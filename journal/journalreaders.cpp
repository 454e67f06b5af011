#include "journal/journalreaders.h"

#include "catalogue/devicecodec.h"
#include "catalogue/devicecontext.h"
#include "journal/filelines.h"
#include "journal/journalfile.h"
#include "journal/journalnames.h"
#include "journal/journalreadparts.h"
#include "journal/journaltext.h"
#include "link/linkstate.h"
#include "link/prompts.h"
#include "link/resultcodes.h"
#include "link/sdhelper.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <memory>

namespace jrn {

namespace {

const QByteArray utf8Mark("\xEF\xBB\xBF");

QString pleaseWait()
{
    return QCoreApplication::translate("EjtReadDialog2", "Please, wait...");
}

void refuseRange(const Questions &questions)
{
    questions.warn(messageTitle(), QCoreApplication::translate("EjtReadDialog2", "Invalid Input Data"));
}

// The journal's request with the file taking the stream: a piece that
// cannot be written ends the read, as there is no point reading on.
DeviceRequest intoFile(DeviceRequest request, JournalFile *file, quint16 *readResult, QByteArray *answer,
                       QByteArray *statusBytes)
{
    DeviceRequest journal = request;
    journal.sink = [file](QByteArray *received) {
        if (received && !file->write(*received))
            linkState().requestStop();
        return true;
    };
    journal.quiet = true;
    DeviceRequest step = DeviceRequest::steps(
        QStringLiteral("%1 \"%2\"").arg(journal.command).arg(DeviceSession::loggedData(journal.data)),
        [journal, file, statusBytes](DeviceSession &session) {
            const DeviceOutcome outcome = session.run(journal);
            *statusBytes = outcome.statusBytes;
            return file->failed() ? quint16(ResultFile) : outcome.result;
        });
    step.answered = [readResult, answer](quint16 result, const QByteArray &data) {
        *readResult = result;
        *answer = data;
    };
    return step;
}

// The closing message of a read, from its outcome.
QString closingText(const JournalReadOutcome &out, const QString &name)
{
    QString text;
    if (out.stoppedSaved)
        text = stoppedKeptText();
    else if (out.result == ResultOk && out.cutShort)
        text = cutShortText();
    else if (out.result == ResultOk)
        text = QCoreApplication::translate("EjtReadDialog2", "EJT is read successfully.");
    else if (out.result == ResultUserBreak)
        text = QCoreApplication::translate("EjtReadDialog2", "Reading EJT from device stopped.");
    else
        text = QCoreApplication::translate("EjtReadDialog2", "Reading EJT from device failed.");
    if (out.notFound)
        text += QLatin1Char('\n') + QCoreApplication::translate("EjtReadDialog2", "Not found any receipts for")
            + QLatin1Char(' ') + name;
    return text;
}

// What both readers do around their one request: the journal streamed
// into its file when there is one, the outcome taken, the file's failure
// said, the stop's question asked, the closing texts.
class StreamedRead
{
protected:
    StreamedRead(const DeviceContext &device, JournalReadWindow &window, const QString &folder)
        : m_device(device), m_window(window), m_folder(folder)
    {
    }

    // Sends the request (into the file, when there is one); false when
    // nothing went out (no device, or a port that did not open).
    bool send(DeviceRequest request)
    {
        if (m_file)
            request = intoFile(request, m_file.get(), &m_readResult, &m_answer, &m_statusBytes);
        const DeviceOutcome outcome = m_window.exchange({request});
        if (!outcome.opened || outcome.sent == 0) {
            if (m_file)
                m_file->discard();
            return false;
        }
        m_out.ran = true;
        m_out.result = m_file ? m_readResult : outcome.result;
        if (m_statusBytes.isEmpty())
            m_statusBytes = outcome.statusBytes;
        return true;
    }

    // After the stream: false when the file is not kept (it failed, or the
    // read did not end well and what came is not kept).
    bool fileKept(bool busyStops)
    {
        quint16 &result = m_out.result;
        JournalFile &file = *m_file;
        if (file.failed()) {
            result = ResultFile;
            sayFileFailure(file, m_folder, &m_error, m_window.questions());
            return false;
        }
        const bool stopped =
            result == ResultUserBreak || result == ResultPortRemoved || (busyStops && result == ResultBusy);
        if (stopped && file.journalBytes() > 0)
            m_out.stoppedSaved = keepStoppedRead(m_window.questions());
        if (result == ResultOk || m_out.stoppedSaved) {
            // A stream that ended without the device's end line is kept, and said to be so.
            m_out.cutShort = !m_out.stoppedSaved && file.cutShort();
            return true;
        }
        // What a failure left stays where the reader keeps it, saying so; a
        // stop not kept leaves nothing.
        if (m_keepFailed && !stopped && file.journalBytes() > 0) {
            file.finish(failedMark());
            m_out.journalPath = file.path();
        } else {
            file.discard();
        }
        return false;
    }

    // What a kept file ends with: the stop's mark, a cut short stream's, or none.
    QString endMark() const { return m_out.stoppedSaved ? stoppedMark() : m_out.cutShort ? cutShortMark() : QString(); }

    // The file finished (with the stop mark when kept after a stop): false
    // when it holds nothing or could not be finished.
    bool finished(const QString &mark)
    {
        const quint16 done = m_file->finish(mark);
        if (done == ResultEmpty) {
            m_out.notFound = true;
            return false;
        }
        if (done == ResultFile) {
            m_out.result = ResultFile;
            m_error = m_file->error();
            return false;
        }
        m_out.journalPath = m_file->path();
        return true;
    }

    JournalReadOutcome closed(const QString &name)
    {
        m_out.status = resultText(m_out.result, m_statusBytes);
        m_out.text = closingText(m_out, name);
        if (!m_error.isEmpty())
            m_out.text += QLatin1Char('\n') + m_error;
        return m_out;
    }

    const DeviceContext &m_device;
    JournalReadWindow &m_window;
    QString m_folder;
    bool m_keepFailed = false;
    std::unique_ptr<JournalFile> m_file;
    JournalReadOutcome m_out;
    quint16 m_readResult = ResultOk;
    QByteArray m_answer;
    QByteArray m_statusBytes;
    QString m_error;
};

bool endsWithLineEnd(const QString &line)
{
    return line.endsWith(QLatin1Char('\n'));
}

bool tagAt(const QString &line, const char *tag, int at)
{
    return line.mid(at, qsizetype(qstrlen(tag))) == QLatin1String(tag);
}

} // namespace

namespace bg {

QByteArray notFoundBlock(const QString &reportName, const QString &lastAnswer)
{
    return "===NOT_FOUND_RECEIPTS_FOR_" + reportName.toUtf8() + "===\n" + lastAnswer.toUtf8() + '\n';
}

Copied copyJournal(const Copy &copy)
{
    Copied out;
    QFile raw(copy.rawPath);
    if (!raw.open(QIODevice::ReadOnly)) {
        out.result = ResultFile;
        out.error = raw.errorString();
        return out;
    }
    const DeviceCodec *codec = copy.codec ? copy.codec : latin1DeviceCodec();
    CSdHelper helper(copy.lineWidth);
    bool failed = false;
    const auto put = [&](const QByteArray &bytes) {
        if (failed || bytes.isEmpty())
            return;
        if (copy.out->write(bytes) != bytes.size())
            failed = true;
        out.bytes += bytes.size();
    };
    // The copy's texts: UTF-8 for the short copy, the device's code page for the rows.
    const auto text = [&](const QString &line) {
        const QString ended = endsWithLineEnd(line) ? line : line + QLatin1Char('\n');
        return copy.exportRows ? codec->fromUnicode(ended) : ended.toUtf8();
    };
    if (!copy.exportRows)
        put(utf8Mark);

    FileLines lines(raw);
    QByteArrayView bytes;
    qint64 count = 0;
    const QByteArray block = notFoundBlock(copy.reportName, copy.lastAnswer);
    while (!failed && lines.next(&bytes)) {
        if (copy.progress && ++count % 256 == 0 && !copy.progress(lines.done(), lines.total())) {
            out.result = ResultUserBreak;
            return out;
        }
        QString line = QString::fromUtf8(bytes);
        if (copy.exportRows) {
            if (line == QLatin1String("=== Begin Data ===")) {
                out.found = true;
                continue;
            }
            if (line == QLatin1String("=== End Data ==="))
                break;
            put(text(line));
            continue;
        }
        bool copied = true;
        if (tagAt(line, "D\t", 1)) {
            line.remove(0, 3);
            helper.formatDocHeader(line);
        } else if (tagAt(line, "N G ", 3)) {
            copied = false;
        } else if (tagAt(line, "N ", 3) || tagAt(line, "T ", 3)) {
            line.remove(0, 7);
        } else if (tagAt(line, "B ", 3)) {
            line.remove(0, 7);
            helper.formatOutputLine(line);
        } else {
            copied = false;
        }
        // A line not copied before the copy has begun stands there as a block
        // that says nothing was found; once it has begun, it is dropped.
        if (!copied) {
            if (!out.found)
                put(block);
            continue;
        }
        out.found = true;
        put(text(line));
    }
    if (lines.failed()) {
        out.result = ResultFile;
        out.error = raw.errorString();
        return out;
    }
    // The rows without their start marker end with the block.
    if (copy.exportRows && !out.found)
        put(codec->fromUnicode(QString::fromUtf8(block)));
    if (copy.stoppedSaved || copy.cutShort) {
        const QString mark = copy.stoppedSaved ? stoppedMark() : cutShortMark();
        put(copy.exportRows ? codec->fromUnicode(mark) : mark.toUtf8());
    }
    if (failed) {
        out.result = ResultFile;
        out.error = copy.out->errorString();
    }
    return out;
}

namespace {

class BgRead : StreamedRead
{
public:
    BgRead(const ReadSetup &setup, const DeviceContext &device, JournalReadWindow &window)
        : StreamedRead(device, window, setup.folder), m_setup(setup), m_choice(setup.choice), m_read(read(setup.choice))
    {
        // A Bulgarian journal that failed stays, saying so at its end.
        m_keepFailed = true;
    }

    JournalReadOutcome run()
    {
        if (!rangeAccepted(m_choice)) {
            refuseRange(m_window.questions());
            return m_out;
        }
        m_window.showTitle(pleaseWait());
        QString path;
        if (m_choice.output != Output::Print) {
            JournalRead named;
            named.rangeName = m_read.rangeName;
            path = journalPaths(m_device, m_folder, QString(), m_setup.now, named).journal;
            m_file = std::make_unique<JournalFile>(path, m_read.request.streamMode);
            m_file->setFormat(utf8Text(codecOf(m_device), deviceSendsUtf8(m_device)));
        }
        m_window.showTitle(pleaseWait() + QLatin1Char(' ') + QStringLiteral("Reading data and write it to a file: ")
                           + path);
        if (!send(m_read.request))
            return m_out;
        if (m_file && fileKept(false))
            afterStream();
        return closed(m_read.reportName);
    }

private:
    void afterStream()
    {
        if (!finished(QString())) {
            // The device answered, and none of the journal came.
            if (m_out.notFound)
                m_out.result = ResultEmpty;
            return;
        }
        if (m_choice.output == Output::Extended) {
            const QString mark = endMark();
            if (!mark.isEmpty() && !appendToFile(m_file->path(), mark.toUtf8(), &m_error))
                m_out.result = ResultFile;
            return;
        }
        // The step hears the frame that closed the stream; its data is the device's last answer.
        copy(decoderOf(m_device)(closingData(m_answer)));
    }

    void copy(const QString &lastAnswer)
    {
        quint16 &result = m_out.result;
        const bool rows = m_choice.output == Output::Export;
        const QString rawPath = m_file->path();
        QString path = rows ? exportPath(rawPath) : copyPath(rawPath);
        if (!confirmOutput(m_window, m_folder, &path)) {
            // The raw journal stays; the file the user kept is untouched.
            result = ResultUserBreak;
            m_out.stoppedSaved = false;
            return;
        }
        // The old file stays until the new one is whole.
        QSaveFile out(path);
        errno = 0;
        if (!out.open(QIODevice::WriteOnly)) {
            m_window.questions().warn(messageTitle(), openFailureText(path, errno, m_folder));
            result = ResultFile;
            return;
        }
        m_window.showTitle(QStringLiteral("Writing file: ") + path);
        Copy c;
        c.rawPath = rawPath;
        c.out = &out;
        c.exportRows = rows;
        c.reportName = m_read.reportName;
        c.lastAnswer = lastAnswer;
        c.codec = codecOf(m_device);
        c.lineWidth = lineWidthOf(m_device);
        c.stoppedSaved = m_out.stoppedSaved;
        c.cutShort = m_out.cutShort;
        Copied copied;
        const bool finished = m_window.work([&](const JournalReadWindow::Progress &progress) {
            c.progress = progress;
            copied = copyJournal(c);
        });
        if (!finished || copied.result != ResultOk) {
            out.cancelWriting();
            result = finished ? copied.result : quint16(ResultUserBreak);
            if (result == ResultUserBreak)
                m_out.stoppedSaved = false;
            m_error = copied.error;
            return;
        }
        if (!out.commit()) {
            result = ResultFile;
            m_error = out.errorString();
            return;
        }
        m_out.notFound = !copied.found;
        QFile::remove(rawPath);
        m_out.journalPath = path;
    }

    const ReadSetup &m_setup;
    const Choice &m_choice;
    Read m_read;
};

} // namespace

JournalReadOutcome readJournal(const ReadSetup &setup, const DeviceContext &device, JournalReadWindow &window)
{
    return BgRead(setup, device, window).run();
}

} // namespace bg

namespace et {

QString partialDigestPath(const QString &digestPath)
{
    QString path = digestPath;
    if (path.endsWith(QLatin1String(".txt")))
        path.chop(4);
    return path + QStringLiteral("_stopped.txt");
}

namespace {

class EtRead : StreamedRead
{
public:
    EtRead(const ReadSetup &setup, const DeviceContext &device, JournalReadWindow &window)
        : StreamedRead(device, window, setup.folder), m_setup(setup), m_choice(setup.choice), m_read(read(setup.choice))
    {
    }

    JournalReadOutcome run()
    {
        if (!rangeAccepted(m_choice)) {
            refuseRange(m_window.questions());
            return m_out;
        }
        m_window.showTitle(pleaseWait());
        if (!m_choice.print) {
            JournalRead named;
            named.rangeName = m_read.dataTag;
            named.digestName = m_read.digestTag;
            m_paths = journalPaths(m_device, m_folder, QString(), m_setup.now, named);
            // The journal goes into its file as it comes, so the question comes first.
            QString path = m_paths.journal;
            if (!confirmOutput(m_window, m_folder, &path)) {
                m_out.ran = true;
                m_out.result = ResultUserBreak;
                return closed(m_read.dataTag);
            }
            m_file = std::make_unique<JournalFile>(path, m_read.request.streamMode);
            if (m_setup.shortFormat) {
                ShortLayout layout;
                layout.lineWidth = lineWidthOf(m_device);
                m_file->setFormat(shortText(layout, decoderOf(m_device)));
            } else {
                m_file->setFormat(extendedText(decoderOf(m_device), {QStringLiteral("D\t")}, m_read.dataTag));
            }
            m_window.showTitle(QStringLiteral("Writing file: ") + path);
        }
        if (!send(m_read.request))
            return m_out;
        if (m_file && fileKept(true) && finished(endMark()))
            writeDigest();
        return closed(m_read.dataTag);
    }

private:
    void writeDigest()
    {
        // A digest seals a whole journal: none for one that may be incomplete,
        // and an earlier one of that name no longer holds.
        if (m_out.cutShort) {
            QFile::remove(m_paths.digest);
            return;
        }
        // The digest of a stopped read is not one of the whole journal: its name says so.
        const QString digest = m_out.stoppedSaved ? partialDigestPath(m_paths.digest) : m_paths.digest;
        if (m_out.stoppedSaved)
            QFile::remove(m_paths.digest);
        QString error;
        if (writeDigestFile(digest, m_file->sha1Hex(), &error) != ResultOk) {
            m_out.result = ResultFile;
            m_out.stoppedSaved = false;
            m_error = QCoreApplication::translate("EjtReadDialog2", "Failed to open file %1 for writing.").arg(digest)
                + error;
            return;
        }
        m_out.digestPath = digest;
    }

    const ReadSetup &m_setup;
    const Choice &m_choice;
    Read m_read;
    JournalPaths m_paths;
};

} // namespace

JournalReadOutcome readJournal(const ReadSetup &setup, const DeviceContext &device, JournalReadWindow &window)
{
    return EtRead(setup, device, window).run();
}

} // namespace et

} // namespace jrn
