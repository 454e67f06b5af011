#pragma once
// One exchange with the device the user works with: the link opened from the
// device's context (its port settings and checksum kind), requests sent one
// at a time, one outcome back, the port closed again. Nothing is sent when no
// device is selected. Widget-free: progress and streamed lines come through
// the link's feedback interfaces; dialogs show what the outcome says.

#include "catalogue/devicecontext.h"
#include "link/questions.h"
#include "link/resultcodes.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QVector>

#include <functional>
#include <memory>

class DeviceSession;
class LinkFeedback;
class ProgressSink;
class TextSink;
class WSerial;

// One request: a command with its data and the link's options, or a step
// that makes exchanges of its own on the open link.
struct DeviceRequest
{
    int command = 0;
    QByteArray data;
    bool needP = false;         // the answer must begin with "P" (205 otherwise)
    bool checkPaper = false;    // paper status bits count as a device error (204)
    bool checkExtended = false; // "Zeroed Memory" counts as a device error (204)
    bool longWait = false;      // the device may stay busy for the long wait
    int streamMode = 0;         // 1 text lines, 2 records, 3 send only
    // The link's last command and sequence number again around this data (a
    // frame resent by hand); the command code is then not taken.
    bool repeat = false;
    // The streamed bytes as they come (stream modes 1 and 2): true when it
    // consumed them, so the link lets them go.
    std::function<bool(QByteArray *received)> sink;
    // The data holds a password or a key: the log shows none of it and the
    // sent frame is wiped once the request is over.
    bool secret = false;
    // One of a walk's many requests (a fiscal-memory block): the walk's own
    // log line stands for it.
    bool quiet = false;
    // The data made from a password the user is asked for first; a cancelled
    // prompt sends nothing and ends with 201. Such a request is secret.
    std::function<QByteArray(const QString &password)> withPassword;
    // Requests of its own on the open session in place of command and data
    // (a fiscal-memory walk, a report read into a file); its result stands
    // for the request. stepName names it in the log, after its requests.
    std::function<quint16(DeviceSession &session)> step;
    QString stepName;
    // Hears the request's result and its answer data once it ran.
    std::function<void(quint16 result, const QByteArray &answer)> answered;

    DeviceRequest() = default;
    DeviceRequest(int command, const QByteArray &data = QByteArray()) : command(command), data(data) {}
    static DeviceRequest steps(const QString &name, std::function<quint16(DeviceSession &session)> run);
};

struct DeviceOutcome
{
    bool opened = false;    // the port opened, so requests could go out
    quint16 result = 0;     // of the last request that ran; 249 without a device
    QString text;           // its text as resultText forms it (no status flag)
    QByteArray statusBytes; // the six status bytes of the last answer, or none
    QByteArray answer;      // the data of the last answer
    // The frame the link last wrote, 01 through 03; none for a secret request.
    QByteArray frame;
    // The last whole answer frame the link received, 01 through 03 as the
    // bytes came (busy bytes left out): the request's, or an earlier one's
    // when none came.
    QByteArray answerFrame;
    int sent = 0; // requests that ran

    bool stopped() const; // ended by a stop (201) or a removed port (215)
    // The answer may be used: 0, or 204 (a status error with a whole answer).
    bool answered() const { return opened && sent > 0 && (result == ResultOk || result == ResultStatus); }
};

class DeviceSession : public QObject
{
    Q_OBJECT
public:
    // Where a request list ends: at its first result other than 0, or at its
    // end. A stop ends it in either case: the link has closed the port.
    enum class Until { FirstFailure, End };

    explicit DeviceSession(const DeviceContext &device, QObject *parent = nullptr);
    // A session on a link opened elsewhere (a test's, a benchmark's): the
    // requests go out on it, and opening and closing stay its owner's.
    explicit DeviceSession(WSerial &link, QObject *parent = nullptr);
    ~DeviceSession() override; // closes the port when still open

    // Feedback while a request runs; none by default.
    ProgressSink *progress = nullptr; // a step per streamed line or record
    TextSink *lines = nullptr;        // the streamed lines as they come
    LinkFeedback *feedback = nullptr; // a progress dialog: its Cancel ends the request with 201
    // Asked for the password of a request that needs one (none given: the
    // request is not sent, 201); its own link asks and tells with them too.
    Questions questions;
    // One line a request sent into the day's log: logName, the command and
    // its data (never a secret's), the result; none for a request whose
    // password prompt was cancelled, since nothing went out.
    std::function<void(const QString &line)> log;
    QString logName;
    // The link outlives the port's closing: its frame sequence and last
    // command go on at the next opening.
    bool keepsLink = false;

    const DeviceContext &device() const { return m_device; }
    bool hasDevice() const { return m_device.hasDevice(); }

    // Opens the device's port: false without a device (nothing is said) or
    // when the port does not open (the link has said why).
    bool open();
    bool isOpen() const;
    // Closes the port; a stop left by the exchange goes with it.
    void close();
    // The open link, for requests that talk to it themselves; null when
    // closed, unless the session keeps its link.
    WSerial *link() const;

    // Sends the requests on the open session, one at a time.
    DeviceOutcome run(const QVector<DeviceRequest> &requests, Until until = Until::FirstFailure);
    DeviceOutcome run(const DeviceRequest &request);
    // Sends one request as the next of an action that `outcome` stands for:
    // the outcome becomes the request's, the requests before it still
    // counted. Its result.
    quint16 run(const DeviceRequest &request, DeviceOutcome &outcome);
    // The outcome of the last request sent.
    const DeviceOutcome &last() const { return m_last; }
    // Work on the last answer that can wait for the next request: the next
    // exchange runs it once its frame is on the line, so that it runs while
    // the device answers; last() is still the answer it was given for.
    // finishDeferred() runs it when no request follows. One at a time: a
    // second one runs the first at once.
    void deferUntilSent(std::function<void()> work);
    void finishDeferred();
    // Opens, runs and closes: one action of a dialog.
    DeviceOutcome exchange(const QVector<DeviceRequest> &requests, Until until = Until::FirstFailure);

    // The log's form of request data: printable ASCII as it is, other bytes
    // as \xHH.
    static QString loggedData(const QByteArray &data);

signals:
    // Busy bytes: the link's count, 10 for every ten.
    void synCount(int count);

private:
    // *sent false: the request never went out (its password prompt was cancelled).
    quint16 send(const DeviceRequest &request, bool *secret, bool *sent);
    void writeLog(const DeviceRequest &request, bool secret, quint16 result);

    DeviceContext m_device;
    std::unique_ptr<WSerial> m_own;
    WSerial *m_link = nullptr; // m_own's, or the link the session was given
    bool m_given = false;
    DeviceOutcome m_last;
    std::function<void()> m_deferred;
};
