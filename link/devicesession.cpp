#include "link/devicesession.h"

#include "link/prompts.h"
#include "link/resultcodes.h"
#include "link/wserial.h"

namespace {

// Nothing of a password outlives the request that carried it.
void wipe(QByteArray &bytes)
{
    bytes.fill('\0');
    bytes.clear();
}
} // namespace

DeviceRequest DeviceRequest::steps(const QString &name, std::function<quint16(WSerial &link)> run)
{
    DeviceRequest r;
    r.step = std::move(run);
    r.stepName = name;
    return r;
}

bool DeviceOutcome::stopped() const
{
    return opened && (result == ResultUserBreak || result == ResultPortRemoved);
}

DeviceSession::DeviceSession(const DeviceContext &device, QObject *parent)
    : QObject(parent), m_device(device)
{
}

DeviceSession::~DeviceSession()
{
    close();
}

bool DeviceSession::open()
{
    if (!hasDevice())
        return false;
    if (isOpen())
        return true;
    if (!m_link) {
        m_link = std::make_unique<WSerial>(m_device);
        connect(m_link.get(), &WSerial::synCount, this, &DeviceSession::synCount);
    }
    if (!m_link->openSelected()) {
        if (!keepsLink)
            m_link.reset();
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
    if (!m_link)
        return;
    m_link->closePort();
    if (!keepsLink)
        m_link.reset();
}

WSerial *DeviceSession::link() const
{
    return m_link.get();
}

quint16 DeviceSession::send(const DeviceRequest &request, bool *secret)
{
    WSerial &link = *m_link;
    *secret = request.secret;
    if (request.step)
        return request.step(link);

    QByteArray data = request.data;
    if (request.withPassword) {
        *secret = true;
        QString typed;
        if (!prompts()->password(&typed))
            return ResultUserBreak;
        data = request.withPassword(typed);
        typed.fill(QLatin1Char('\0'));
    }
    link.longWait = request.longWait;
    link.streamMode = request.streamMode;
    const quint16 result = link.transact(request.command, data, request.needP, request.checkPaper, progress,
                                         lines, feedback, request.checkExtended, request.sink);
    link.longWait = false;
    link.streamMode = 0;
    if (*secret) {
        wipe(data);
        wipe(link.lastFrame);
    }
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
        bool secret = false;
        out.result = send(request, &secret);
        out.text = resultText(out.result, m_link->statusBytes);
        out.statusBytes = m_link->statusBytes;
        out.answer = m_link->answer;
        ++out.sent;
        writeLog(request, secret, out.result);
        if (request.answered)
            request.answered(out.result, out.answer);
        if (out.result == ResultUserBreak || out.result == ResultPortRemoved)
            break;
        if (until == Until::FirstFailure && out.result != 0)
            break;
    }
    return out;
}

DeviceOutcome DeviceSession::run(const DeviceRequest &request)
{
    return run(QVector<DeviceRequest>{request});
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
        if (b >= 0x20 && b < 0x7F && b != '\\')
            text += QLatin1Char(c);
        else
            text += QStringLiteral("\\x%1").arg(b, 2, 16, QLatin1Char('0'));
    }
    return text;
}

void DeviceSession::writeLog(const DeviceRequest &request, bool secret, quint16 result)
{
    if (!log)
        return;
    QString what;
    if (request.step)
        what = request.stepName;
    else if (secret)
        what = QStringLiteral("%1 (data not logged)").arg(request.command);
    else
        what = QStringLiteral("%1 \"%2\"").arg(request.command).arg(loggedData(request.data));
    const QString prefix = logName.isEmpty() ? QString() : logName + QStringLiteral(": ");
    log(prefix + what + QStringLiteral(" -> %1").arg(result));
}
