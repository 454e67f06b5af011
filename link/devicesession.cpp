/*
 * Runs requests to a device one at a time over a serial link and turns each result into a
 * DeviceOutcome. The list and single forms of run() funnel into run(request, outcome), which calls
 * send() for the exchange, copies the link's state into the outcome, then logs and notifies.
 * exchange() wraps this in open() and close(); the run() forms need a link that is already open
 * and give ResultApplication otherwise. The link is either built from the device context or handed
 * in.
 */
#include "link/devicesession.h"

#include "link/resultcodes.h"
#include "link/wserial.h"

#include <utility>

namespace {

// Nothing of a password outlives the request that carried it.
void wipe(QByteArray &bytes)
{
    bytes.fill('\0');
    bytes.clear();
}
} // namespace

DeviceRequest DeviceRequest::steps(const QString &name, std::function<quint16(DeviceSession &session)> run)
{
    // command and data keep their defaults, since send() tests step first and then uses neither.
    DeviceRequest r;
    r.step = std::move(run);
    r.stepName = name;
    return r;
}

bool DeviceOutcome::stopped() const
{
    // A cancelled password prompt also gives ResultUserBreak, so it counts as a stop and ends a
    // request list even under Until::End.
    return opened && (result == ResultUserBreak || result == ResultPortRemoved);
}

DeviceSession::DeviceSession(const DeviceContext &device, QObject *parent) : QObject(parent), m_device(device) {}

// m_own stays empty here, which is what makes close() leave the caller's port alone.
DeviceSession::DeviceSession(WSerial &link, QObject *parent) : QObject(parent), m_link(&link), m_given(true)
{
    connect(m_link, &WSerial::synCount, this, &DeviceSession::synCount);
}

DeviceSession::~DeviceSession()
{
    close();
}

bool DeviceSession::open()
{
    if (m_given)
        return isOpen();
    if (!hasDevice())
        return false;
    if (isOpen())
        return true;
    if (!m_own) {
        // The link is created and its signal connected once. A link kept by keepsLink is reused on
        // the next opening, so busy counts are not relayed twice.
        m_own = std::make_unique<WSerial>(m_device);
        connect(m_own.get(), &WSerial::synCount, this, &DeviceSession::synCount);
    }
    m_link = m_own.get();
    // Copied at each opening, so handlers set after the link was built still reach it.
    m_own->questions = questions;
    if (!m_own->openSelected()) {
        if (!keepsLink) {
            // m_link points into m_own, so both are dropped together here and in close().
            m_own.reset();
            m_link = nullptr;
        }
        return false;
    }
    return true;
}

bool DeviceSession::isOpen() const
{
    return m_link && m_link->isOpen();
}

void DeviceSession::close()
{
    if (!m_own)
        return;
    m_own->closePort();
    // With keepsLink, m_link stays non-null after the port is closed; isOpen() is the test for
    // whether requests can go out.
    if (!keepsLink) {
        m_own.reset();
        m_link = nullptr;
    }
}

WSerial *DeviceSession::link() const
{
    return m_link;
}

quint16 DeviceSession::send(const DeviceRequest &request, bool *secret, bool *sent)
{
    WSerial &link = *m_link;
    *secret = request.secret;
    *sent = true;
    // The step makes its own calls on this session, each with its own outcome and log line. Work
    // its last request deferred is run before the step's result is reported.
    if (request.step) {
        const quint16 result = request.step(*this);
        finishDeferred();
        return result;
    }

    QByteArray data = request.data;
    if (request.withPassword) {
        *secret = true;
        QString typed;
        if (!questions.askPassword(&typed)) {
            *sent = false;
            return ResultUserBreak;
        }
        data = request.withPassword(typed);
        // The typed text is overwritten as soon as the request data has been built from it.
        typed.fill(QLatin1Char('\0'));
    }
    TransactOptions options;
    options.needP = request.needP;
    options.checkPaper = request.checkPaper;
    options.checkExtended = request.checkExtended;
    options.progress = progress;
    options.lines = lines;
    options.feedback = feedback;
    options.sink = request.sink;
    options.repeat = request.repeat;
    // The link gets the address of the deferred work, so it can run it once the frame is written.
    options.onceSent = &m_deferred;
    link.longWait = request.longWait;
    link.streamMode = request.streamMode;
    const quint16 result = link.transact(request.command, data, options);
    // No frame went out: the work runs before the outcome changes.
    finishDeferred();
    // These two are members of the link, not options of one call; left set, they would apply to
    // the next exchange too.
    link.longWait = false;
    link.streamMode = 0;
    if (*secret) {
        wipe(data);
        // This happens before run() copies lastFrame, so the outcome of a secret request carries
        // an empty frame.
        wipe(link.lastFrame);
    }
    return result;
}

void DeviceSession::deferUntilSent(std::function<void()> work)
{
    finishDeferred();
    m_deferred = std::move(work);
}

void DeviceSession::finishDeferred()
{
    if (m_deferred)
        std::exchange(m_deferred, nullptr)();
}

quint16 DeviceSession::run(const DeviceRequest &request, DeviceOutcome &outcome)
{
    if (!m_link) {
        outcome.result = ResultApplication;
        return outcome.result;
    }
    bool secret = false;
    bool sent = true;
    const quint16 result = send(request, &secret, &sent);
    const WSerial &link = *m_link;
    outcome.opened = true;
    outcome.result = result;
    outcome.text = resultText(result, link.statusBytes);
    outcome.statusBytes = link.statusBytes;
    outcome.answer = link.answer;
    outcome.frame = link.lastFrame;
    outcome.answerFrame = link.lastAnswerFrame;
    ++outcome.sent;
    // Stored before the answered callback below, so that last() already gives this request's
    // outcome there.
    m_last = outcome;
    // The day's log names what went to the device; a cancelled password
    // prompt sent nothing.
    if (sent)
        writeLog(request, secret, result);
    if (request.answered)
        request.answered(result, outcome.answer);
    return result;
}

DeviceOutcome DeviceSession::run(const QVector<DeviceRequest> &requests, Until until)
{
    DeviceOutcome out;
    out.opened = isOpen();
    if (!out.opened) {
        out.result = ResultApplication;
        return out;
    }
    for (const DeviceRequest &request : requests) {
        // A stop closed the port: nothing more goes out on this session.
        if (!isOpen())
            break;
        run(request, out);
        if (out.stopped())
            break;
        // The outcome is the last request's. With results 0, 204, 0, FirstFailure ends with 204
        // and sent 2, while End goes on to 0 and sent 3, and the 204 no longer shows.
        if (until == Until::FirstFailure && out.result != 0)
            break;
    }
    return out;
}

DeviceOutcome DeviceSession::run(const DeviceRequest &request)
{
    DeviceOutcome out;
    out.opened = isOpen();
    if (!out.opened) {
        out.result = ResultApplication;
        return out;
    }
    run(request, out);
    return out;
}

DeviceOutcome DeviceSession::exchange(const QVector<DeviceRequest> &requests, Until until)
{
    if (!open()) {
        DeviceOutcome out;
        out.result = ResultApplication;
        return out;
    }
    DeviceOutcome out = run(requests, until);
    close();
    return out;
}

QString DeviceSession::loggedData(const QByteArray &data)
{
    QString text;
    text.reserve(data.size());
    for (char c : data) {
        const uchar b = uchar(c);
        // The backslash is escaped as well, so an escape in the log cannot be mistaken for data: a
        // line feed becomes \x0a and a backslash \x5c.
        if (b >= 0x20 && b < 0x7F && b != '\\')
            text += QLatin1Char(c);
        else
            text += QStringLiteral("\\x%1").arg(b, 2, 16, QLatin1Char('0'));
    }
    return text;
}

void DeviceSession::writeLog(const DeviceRequest &request, bool secret, quint16 result)
{
    if (!log || request.quiet)
        return;
    QString what;
    if (request.step)
        what = request.stepName;
    else if (secret)
        what = QStringLiteral("%1 (data not logged)").arg(request.command);
    else
        what = QStringLiteral("%1 \"%2\"").arg(request.command).arg(loggedData(request.data));
    const QString prefix = logName.isEmpty() ? QString() : logName + QStringLiteral(": ");
    // arg() applies to the last literal alone, so a percent sign in the logged data is not taken
    // as a placeholder.
    log(prefix + what + QStringLiteral(" -> %1").arg(result));
}
