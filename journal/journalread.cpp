/*
 * Runs one journal read from the check of its range to the closing message. readJournal() makes a
 * Read whose run() keeps a fixed order: name the files, build the device steps, let the window
 * exchange them, settle which file stays, then write digest and export and word the result. The
 * received bytes go through a sink into the journal file, while result, answer and status bytes
 * come back through members the steps set, so those count only after the exchange has returned.
 * The helpers after the class are shared with the other streamed readers.
 */
#include "journal/journalread.h"

#include "catalogue/countryprofile.h"
#include "catalogue/devicecodec.h"
#include "catalogue/devicecontext.h"
#include "catalogue/ecrfirmpars.h"
#include "journal/bgjournal.h"
#include "journal/documentwalk.h"
#include "journal/journalexport.h"
#include "journal/journalfile.h"
#include "journal/journalnames.h"
#include "journal/journalreadparts.h"
#include "journal/journaltext.h"
#include "link/commands.h"
#include "link/linkstate.h"
#include "link/prompts.h"
#include "link/resultcodes.h"
#include "link/wserial.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <memory>
#include <optional>

namespace jrn {

JournalReadWindow::~JournalReadWindow() = default;

namespace {

QString tr(const char *text)
{
    // The context has to match the one in the QT_TRANSLATE_NOOP marks, or the lookup finds no
    // translation and the English text is shown.
    return QCoreApplication::translate("EjtReadDialog2", text);
}

// The country's branch reduced to what this read treats differently: the file's format, when the
// output is confirmed, and what is kept after a failure.
enum class Reader { Bulgaria, Walk, Baltic, Other };

Reader readerOf(const DeviceContext &device)
{
    switch (countryRow(device).branch) {
    case Branch::Bulgaria: return Reader::Bulgaria;
    case Branch::DocumentWalk: return Reader::Walk;
    case Branch::Baltic: return Reader::Baltic;
    case Branch::General:
    case Branch::Poland: break;
    }
    return Reader::Other;
}

// Chooses how received bytes become file text. shortFormat matters here for Reader::Other alone:
// the Bulgarian short form is made later by bulgarianCopyAndRows() from the finished file, and the
// walk and Baltic formats have a single form.
std::unique_ptr<JournalFormat> formatOf(Reader reader, const DeviceContext &device, bool shortFormat,
                                        const QString &rangeName)
{
    switch (reader) {
    case Reader::Bulgaria: return utf8Text(codecOf(device), deviceSendsUtf8(device));
    case Reader::Walk: return deviceBytes(codecOf(device));
    case Reader::Baltic: return balticText(deviceCodecByName("windows-1257"));
    case Reader::Other: break;
    }
    if (shortFormat) {
        const CountryRow &row = countryRow(device);
        ShortLayout layout = row.romanianFiles ? shortLayoutRomania() : ShortLayout();
        layout.lineWidth = lineWidthOf(device);
        // lineWidthOf() gives 0 without a model, so qMax keeps dashesBefore at 1 or more for this
        // firm's edition.
        if (row.ownEdition && device.isFirm(*row.ownEdition))
            layout.dashesBefore = qMax(1, lineWidthOf(device));
        return shortText(layout, decoderOf(device));
    }
    QStringList markers{QStringLiteral("D\t")};
    if (countryRow(device).taxLines)
        markers << QStringLiteral("T\t");
    return extendedText(decoderOf(device), markers, rangeName);
}

// The state of a single read, used once and dropped. It holds references to the setup, device and
// window, and the request lambdas capture this, so all of them must stay alive until run()
// returns.
class Read
{
public:
    Read(const JournalReadSetup &setup, const DeviceContext &device, JournalReadWindow &window)
        : m_setup(setup), m_choice(setup.choice), m_device(device), m_window(window), m_reader(readerOf(device)),
          m_read(journalRead(setup.choice, device))
    {
    }
    JournalReadOutcome run();

private:
    bool toFile() const { return !m_choice.print; }
    bool stopResult(quint16 result) const;
    bool confirmOutput(QString *path) { return jrn::confirmOutput(m_window, m_setup.folder, path); }
    QVector<DeviceRequest> requests();
    void afterExchange(const DeviceOutcome &outcome);
    void bulgarianCopyAndRows();
    void finishText();
    // What a kept file ends with: the stop's mark, a cut short stream's, or none.
    QString endMark() const { return m_out.stoppedSaved ? stoppedMark() : m_out.cutShort ? cutShortMark() : QString(); }

    const JournalReadSetup &m_setup;
    const JournalChoice &m_choice;
    const DeviceContext &m_device;
    JournalReadWindow &m_window;
    Reader m_reader;
    JournalRead m_read;
    JournalPaths m_paths;
    std::unique_ptr<JournalFile> m_file;
    // Filled while the Bulgarian journal is parsed and committed in finishText(). It is reset when
    // the parse fails, so that no partial export is written.
    std::optional<JournalCsv> m_csv;
    JournalReadOutcome m_out;
    quint16 m_readResult = ResultOk; // of the journal request, whatever follows it
    // The raw answer to the journal request: searched for a stop at the device when printing, and
    // the source of the last answer for the Bulgarian copy.
    QByteArray m_answer;
    QByteArray m_statusBytes;
    // Why a file could not be written; finishText() adds it under the message unless the read
    // counts as a success.
    QString m_fileError;
};

// Tells a stop from a failure, which decides whether the user is asked to keep the data. Busy is a
// stop except for the Bulgarian reader, where it is a failure and the file stays with the failure
// mark.
bool Read::stopResult(quint16 result) const
{
    if (result == ResultUserBreak || result == ResultPortRemoved)
        return true;
    return result == ResultBusy && m_reader != Reader::Bulgaria;
}

// Builds the steps for the window to exchange: a document walk as one step, or the journal request
// with its optional follow-up. Nothing is sent here; the lambdas run during exchange().
QVector<DeviceRequest> Read::requests()
{
    QVector<DeviceRequest> list;
    // Attached to the journal step and not to the follow-up, so a Romanian status request that
    // fails cannot overwrite how the journal itself ended.
    const auto heard = [this](quint16 result, const QByteArray &answer) {
        m_readResult = result;
        m_answer = answer;
    };
    if (m_read.documentWalk) {
        DeviceRequest walk = DeviceRequest::steps(QStringLiteral("177 \"F\""), [this](DeviceSession &session) {
            if (!m_file->open())
                return ResultFile;
            m_statusBytes.clear();
            WSerial &link = *session.link();
            const quint16 r = walkDocuments(link, m_device, documentWalk(m_choice, m_setup.shortFormat), *m_file,
                                            m_window.progressSink(), m_window.statusSink());
            m_statusBytes = link.statusBytes;
            // A file failure outranks the walk's own result, so the user hears about the file and
            // not about a broken walk.
            return m_file->failed() ? ResultFile : r;
        });
        walk.answered = heard;
        list << walk;
        return list;
    }
    DeviceRequest request = *m_read.request;
    if (toFile()) {
        // The copy carries the sink and is captured by value, because the step runs after this
        // function has returned and its locals are gone.
        DeviceRequest journal = request;
        // What cannot be kept is not worth reading on.
        journal.sink = [this](QByteArray *received) {
            // A failed write asks the link to stop, which alone would look like a stop by the
            // user; the step below returns ResultFile in its place.
            if (received && !m_file->write(*received))
                linkState().requestStop();
            return true;
        };
        journal.quiet = true;
        request = DeviceRequest::steps(
            QStringLiteral("%1 \"%2\"").arg(journal.command).arg(DeviceSession::loggedData(journal.data)),
            [this, journal](DeviceSession &session) {
                // A file of the country's own reader is made before the device is asked.
                if (m_reader != Reader::Bulgaria && !m_file->open())
                    return ResultFile;
                const DeviceOutcome outcome = session.run(journal);
                // Noted here so that the status shown belongs to the journal request; run() takes
                // the exchange's own bytes just when these are empty.
                m_statusBytes = outcome.statusBytes;
                return m_file->failed() ? ResultFile : outcome.result;
            });
    }
    // Set after the file branch has replaced the request, so that printing and writing to a file
    // both report through the same callback.
    request.answered = heard;
    list << request;
    // The Romanian status request follows only a read that went well.
    if (m_read.after)
        list << *m_read.after;
    return list;
}

JournalReadOutcome Read::run()
{
    // A refused range leaves ran false: the warning has been shown and there is no result to
    // display.
    if (!rangeAccepted(m_choice)) {
        m_window.questions().warn(messageTitle(), tr(QT_TRANSLATE_NOOP("EjtReadDialog2", "Invalid Input Data")));
        return m_out;
    }
    m_window.showTitle(tr(QT_TRANSLATE_NOOP("EjtReadDialog2", "Please, wait...")));
    QString path;
    if (toFile()) {
        m_paths = journalPaths(m_device, m_setup.folder, m_setup.typedName, m_setup.now, m_read);
        // The folder has to exist before the file in it is opened, as opening a file does not
        // create its directories.
        if (!m_paths.folder.isEmpty())
            QDir().mkpath(m_paths.folder);
        path = m_paths.journal;
        // The Bulgarian journal goes into its file as the device sends it;
        // the copy made of it is the one the user is asked about.
        if (m_reader != Reader::Bulgaria && !confirmOutput(&path)) {
            // The device has not been asked yet and m_file is still null. The read is reported as
            // stopped, and finishText() leaves m_file alone because this result is no success.
            m_out.ran = true;
            m_out.result = ResultUserBreak;
            finishText();
            return m_out;
        }
        m_file = std::make_unique<JournalFile>(path, m_read.documentWalk ? 0 : 1);
        m_file->setFormat(formatOf(m_reader, m_device, m_setup.shortFormat, m_read.rangeName));
        if (m_reader == Reader::Bulgaria)
            m_window.showTitle(tr(QT_TRANSLATE_NOOP("EjtReadDialog2", "Please, wait...")) + QLatin1Char(' ')
                               + QStringLiteral("Reading data and write it to a file: ") + path);
        else
            m_window.showTitle(tr(QT_TRANSLATE_NOOP("EjtReadDialog2", "Please, wait...")));
    }
    const DeviceOutcome outcome = m_window.exchange(requests());
    if (!outcome.opened || outcome.sent == 0) {
        // No device, or a port that did not open (the link said so).
        if (m_file)
            m_file->discard();
        return m_out;
    }
    m_out.ran = true;
    if (m_statusBytes.isEmpty())
        m_statusBytes = outcome.statusBytes;
    afterExchange(outcome);
    finishText();
    return m_out;
}

// Settles the result and the fate of the file. The checks go from the worst down: a failed file,
// an empty Bulgarian journal, a stop, another failure, and at last a file worth finishing.
void Read::afterExchange(const DeviceOutcome &outcome)
{
    Q_UNUSED(outcome);
    quint16 &result = m_out.result;
    result = m_readResult;
    // Printing makes no JournalFile, so m_file is null here and must not be reached.
    if (m_choice.print) {
        // A Costa Rican or Ethiopian device that was stopped at its keyboard.
        if (m_read.request && m_read.request->command == cmd::DailyReportWithArticles && m_answer.contains(",C"))
            result = ResultUserBreak;
        return;
    }
    JournalFile &file = *m_file;
    if (file.failed()) {
        result = ResultFile;
        sayFileFailure(file, m_setup.folder, &m_fileError, m_window.questions());
        return;
    }
    // A Bulgarian journal of which no line came is an empty answer.
    if (m_reader == Reader::Bulgaria && file.journalBytes() == 0) {
        file.finish();
        result = ResultEmpty;
        return;
    }
    // The question is asked only if something arrived. After a yes the result keeps its stop code,
    // so later code has to test stoppedSaved beside ResultOk.
    if (stopResult(result) && file.journalBytes() > 0)
        m_out.stoppedSaved = keepStoppedRead(m_window.questions());
    if (result != ResultOk && !m_out.stoppedSaved) {
        // What came before a failure stays, saying so at its end: the
        // Bulgarian journal as it streamed, the documents a walk had written.
        // Other files of a read that did not end well are not left as if they
        // held the journal, nor is a digest that would seal one whole.
        const bool keeps = m_reader == Reader::Bulgaria || m_read.documentWalk;
        if (keeps && !stopResult(result)) {
            // The path is reported only when the mark and the rest could be written; otherwise the
            // outcome names no journal.
            if (file.finish(failedMark()) == ResultOk)
                m_out.journalPath = file.path();
        } else {
            file.discard();
        }
        if (m_read.documentWalk)
            QFile::remove(m_paths.digest);
        return;
    }
    // A stream that ended without the device's end line is kept, and said to be so.
    m_out.cutShort = !m_out.stoppedSaved && file.cutShort();
    if (m_reader == Reader::Bulgaria) {
        // Finished without a mark, since the parser reads this file next and gets the stopped and
        // cut short flags separately.
        if (file.finish() == ResultFile) {
            result = ResultFile;
            m_fileError = file.error();
            return;
        }
        m_out.journalPath = file.path();
        if (m_setup.shortFormat || m_choice.exportData)
            bulgarianCopyAndRows();
        // The journal as read stays: a stopped or cut short one says so at its end.
        const QString mark = endMark();
        // Once the copy has replaced the raw journal the paths differ and this is skipped, as
        // appending here is meant for the raw file alone.
        if (!mark.isEmpty() && QFileInfo::exists(file.path()) && m_out.journalPath == file.path())
            appendToFile(file.path(), mark.toUtf8(), nullptr);
        return;
    }
    const quint16 written = file.finish(endMark());
    if (written == ResultFile) {
        result = ResultFile;
        m_fileError = file.error();
    } else if (written == ResultEmpty) {
        // The result stays as it was, and finishText() adds the "not found" line. With no journal
        // path set, neither digest nor export is made.
        m_out.notFound = true;
    } else {
        m_out.journalPath = file.path();
    }
}

// Makes the short copy, the export rows or both in one pass over the raw journal. The raw file is
// removed only after the copy is complete and holds something, so a cancelled or failed pass still
// leaves the journal as it was read.
void Read::bulgarianCopyAndRows()
{
    quint16 &result = m_out.result;
    const QString journalPath = m_file->path();
    QString copyName;
    std::unique_ptr<QFile> copy;
    if (m_setup.shortFormat) {
        copyName = copyPath(journalPath);
        if (!confirmOutput(&copyName)) {
            result = ResultUserBreak;
            m_out.stoppedSaved = false;
            return;
        }
        copy = std::make_unique<QFile>(copyName);
        // Cleared first so that a failure which sets no errno is not explained by an older,
        // unrelated one.
        errno = 0;
        if (!copy->open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            m_window.questions().warn(messageTitle(), openFailureText(copyName, errno, m_setup.folder));
            result = ResultFile;
            return;
        }
        m_window.showTitle(QStringLiteral("Writing file: ") + copyName);
    }
    if (m_choice.exportData)
        m_csv.emplace(exportPath(journalPath), m_device.codec);

    BgJournalParse parse;
    parse.journalPath = journalPath;
    // Null when only the rows are wanted; the export alone leaves the raw journal in place.
    parse.copy = copy.get();
    parse.exportRows = m_choice.exportData;
    parse.nonFiscalOnly = m_choice.mode == Mode::NonFiscalNumber;
    parse.refundsOnly = m_choice.mode == Mode::RefundNumber;
    parse.rangeName = m_read.rangeName;
    parse.lastAnswer = decoderOf(m_device)(closingData(m_answer));
    // The identity field is cut at its first zero byte, so the padding after it does not get into
    // the text.
    parse.deviceNumber =
        m_device.model ? QString::fromLatin1(m_device.model->ident.devnum).section(QChar(0), 0, 0) : QString();
    parse.lineWidth = lineWidthOf(m_device);
    parse.stoppedSaved = m_out.stoppedSaved;
    parse.cutShort = m_out.cutShort;
    if (m_csv)
        parse.row = [this](const QString &row) { m_csv->add(row); };
    parse.status = [this](const QString &text) { m_window.showStatus(text); };
    BgJournalOutcome parsed;
    // The lambda works on locals by reference and parsed is read right after, so work() must be
    // done with it when it returns.
    const bool finished = m_window.work([&](const JournalReadWindow::Progress &progress) {
        parse.progress = progress;
        parsed = parseBgJournal(parse);
    });
    if (copy) {
        // Closing writes out what is still buffered, so a full disk may show only now; the error
        // is therefore asked for after it.
        copy->close();
        if (parsed.result == ResultOk && copy->error() != QFileDevice::NoError) {
            parsed.result = ResultFile;
            parsed.error = copy->errorString();
        }
    }
    if (!finished || parsed.result != ResultOk) {
        // A copy or export that did not come to its end is not kept.
        if (copy)
            copy->remove();
        m_csv.reset();
        // When the window's work was stopped, parsed may hold no final result, so the stop is
        // reported in its place.
        result = finished ? parsed.result : ResultUserBreak;
        if (result == ResultUserBreak)
            m_out.stoppedSaved = false;
        m_fileError = parsed.error;
        return;
    }
    if (copy) {
        // An empty copy is dropped and the raw journal remains the result. Otherwise the copy
        // takes its place, and journalPath must follow, since finishText() and the mark test rely
        // on it.
        if (parsed.copyBytes == 0) {
            copy->remove();
        } else {
            QFile::remove(journalPath);
            m_out.journalPath = copyName;
        }
    }
}

// Words the outcome and does the last file work, digest before export. A failure in either changes
// text and status, while m_out.result goes on telling how the read itself ended.
void Read::finishText()
{
    const quint16 result = m_out.result;
    m_out.status = resultText(result, m_statusBytes);
    const bool success = result == ResultOk || m_out.stoppedSaved;
    // A walk that was stopped is never called read: it says what it kept.
    QString text = m_out.stoppedSaved && m_read.documentWalk ? stoppedKeptText()
        : success && m_out.cutShort                          ? cutShortText()
        : success                   ? tr(QT_TRANSLATE_NOOP("EjtReadDialog2", "EJT is read successfully."))
        : result == ResultUserBreak ? tr(QT_TRANSLATE_NOOP("EjtReadDialog2", "Reading EJT from device stopped."))
                                    : tr(QT_TRANSLATE_NOOP("EjtReadDialog2", "Reading EJT from device failed."));
    if (!m_fileError.isEmpty() && !success)
        text += QLatin1Char('\n') + m_fileError;
    if (m_out.notFound) {
        text += QLatin1Char('\n') + tr(QT_TRANSLATE_NOOP("EjtReadDialog2", "Not found any receipts for"))
            + QLatin1Char(' ') + m_read.rangeName;
    } else if (success && toFile()) {
        if (m_read.documentWalk) {
            if (m_out.stoppedSaved) {
                // A digest seals a whole journal: none for a stopped one, and
                // an earlier one of that name no longer holds.
                QFile::remove(m_paths.digest);
            } else {
                QString error;
                if (writeDigestFile(m_paths.digest, m_file->sha1Hex(), &error) != ResultOk) {
                    text = tr(QT_TRANSLATE_NOOP("EjtReadDialog2", "Failed to open file %1 for writing."))
                               .arg(m_paths.digest)
                        + error;
                    m_out.status = resultText(ResultFile, m_statusBytes);
                }
            }
        }
        if (m_choice.exportData && !m_out.journalPath.isEmpty()) {
            QString error;
            bool exported = false;
            // The Bulgarian rows were gathered during the parse and need just a commit. The other
            // readers build their export now, from the finished journal file and its count of
            // journal bytes.
            if (m_reader == Reader::Bulgaria)
                exported = m_csv && m_csv->commit(&error);
            else
                exported = exportSalesLedger(m_out.journalPath, m_file->journalBytes(), exportPath(m_out.journalPath),
                                             m_device.codec, &error);
            if (!exported) {
                if (error.isEmpty() && !m_csv)
                    error = QCoreApplication::translate("MainWindow", "Trying to export empty data.");
                text += QLatin1Char('\n') + error;
                m_out.status = resultText(ResultFile, m_statusBytes);
            }
        }
    }
    m_out.text = text;
}

} // namespace

bool deviceSendsUtf8(const DeviceContext &device)
{
    // Without a model the decision rests on the country and an empty checksum.
    return sendsUtf8Texts(device.country, device.model ? device.model->ident.checksum : QByteArray());
}

const DeviceCodec *codecOf(const DeviceContext &device)
{
    // The Latin-1 fallback spares callers a null test; decoderOf() uses the pointer unchecked.
    return device.codec ? device.codec : latin1DeviceCodec();
}

TextDecoder decoderOf(const DeviceContext &device)
{
    if (deviceSendsUtf8(device))
        return [](const QByteArray &bytes) { return QString::fromUtf8(bytes); };
    // The returned function keeps the codec pointer and not the device, so the codec must outlive
    // the decoder.
    const DeviceCodec *codec = codecOf(device);
    return [codec](const QByteArray &bytes) { return codec->toUnicode(bytes); };
}

int lineWidthOf(const DeviceContext &device)
{
    // 0 stands for an unknown width when there is no model; callers that need at least one column
    // raise it themselves.
    return device.model ? device.model->limits.prnline : 0;
}

// The data field of the frame that closed a stream: what the device last answered.
QByteArray closingData(const QByteArray &raw)
{
    // Searching from the end finds the last frame. The four bytes from the 0x01 on are skipped:
    // with 0x01 at 0 and 0x04 at 6, mid(4, 2) returns the two bytes between. A frame too short for
    // those four gives an empty array.
    const qsizetype start = raw.lastIndexOf('\x01');
    const qsizetype end = raw.indexOf('\x04', start + 1);
    if (start < 0 || end < 0 || end < start + 4)
        return QByteArray();
    return raw.mid(start + 4, end - start - 4);
}

// Marked apart from tr(): lupdate reads no mark inside what it takes for a
// tr() call, and these texts stand nowhere else.
const char *const failedToOpen = QT_TRANSLATE_NOOP("EjtReadDialog2", "Failed to open file %1 for writing");
const char *const currentlySelected = QT_TRANSLATE_NOOP("EjtReadDialog2", "Currently selected: ");
const char *const selectAnother = QT_TRANSLATE_NOOP("EjtReadDialog2", "Try to select a different folder");
const char *const alreadyExists =
    QT_TRANSLATE_NOOP("EjtReadDialog2", "File %1 already exists.\nDo you want to overwrite it?");
const char *const keptBeforeStop = QT_TRANSLATE_NOOP("EjtReadDialog2", "The data read before the stop are saved.");

// number is the errno saved right after the failed open. For EIO the text also names the chosen
// folder and suggests another one.
QString openFailureText(const QString &path, int number, const QString &folder)
{
    QString text = tr(failedToOpen).arg(path) + QStringLiteral(":\n") + WSerial::errorNumberText(quint64(number));
    if (number == EIO)
        text += QStringLiteral("\n\n") + tr(currentlySelected) + QLatin1Char(' ') + folder + QLatin1Char('\n')
            + tr(selectAnother) + QLatin1Char('.');
    return text;
}

// Returns true when *path may be written, and may have changed *path to another file by then, so
// callers must use the path as it comes back. False means the user cancelled, and *path is
// untouched.
bool confirmOutput(JournalReadWindow &window, const QString &folder, QString *path)
{
    window.showTitle(QStringLiteral("Opening file: ") + *path);
    if (!QFileInfo::exists(*path))
        return true;
    const int answer = window.questions().ask(Questions::Box::Information, messageTitle(), tr(alreadyExists).arg(*path),
                                              Prompts::Yes | Prompts::YesToAll | Prompts::No, Prompts::Yes);
    if (answer == Prompts::Yes || answer == Prompts::YesToAll)
        return true;
    // The new path is not tested again, because otherFile() has its overwriting confirmed already.
    const QString other = window.otherFile(folder);
    if (other.isEmpty())
        return false;
    *path = other;
    return true;
}

// A file that never opened is explained at once in a box. One that failed later hands its reason
// to *error for the closing text, so the user is not told twice. Either way the file is finished.
void sayFileFailure(JournalFile &file, const QString &folder, QString *error, const Questions &questions)
{
    if (!file.opened())
        questions.warn(messageTitle(), openFailureText(file.path(), file.errorNumber(), folder));
    else
        *error = file.error();
    file.finish();
}

QString stoppedKeptText()
{
    return tr(QT_TRANSLATE_NOOP("EjtReadDialog2", "Reading EJT from device stopped.")) + QLatin1Char('\n')
        + tr(keptBeforeStop);
}

bool keepStoppedRead(const Questions &questions)
{
    const int keep = questions.ask(
        Questions::Box::Information, messageTitle(),
        QCoreApplication::translate("EjtReadDialog2", "Reading EJT from device stopped.") + QLatin1Char('\n')
            + QCoreApplication::translate("EjtReadDialog2", "Do you want to save read data before the stop?"),
        Prompts::Save | Prompts::No, Prompts::Save);
    // Any answer other than Save counts as a no, and the caller then discards the data.
    return keep == Prompts::Save;
}

JournalReadOutcome readJournal(const JournalReadSetup &setup, const DeviceContext &device, JournalReadWindow &window)
{
    return Read(setup, device, window).run();
}

} // namespace jrn
