/*
 * Gives device dialogs a common frame: scaled size, buttons, settings keys, message boxes and a
 * guarded way to run device requests. setUpFrame stores the widgets the other methods work on and
 * wires the buttons. exchange locks the controls, opens a session, runs the requests and unlocks
 * again, while stop and done reach a running exchange through m_session and stopRequested. The
 * outcome's text lands in the status label, from which showLastStatus later reads the status
 * bytes.
 */
#include "link/devicedialog.h"

#include "link/linkstate.h"
#include "link/linkwidgets.h"
#include "link/statusbits.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>

FrameWidgets FrameWidgets::named(QWidget *form, const QList<QWidget *> &controls)
{
    // findChild gives null for a name the form lacks, so a form may leave widgets out and the
    // dialog tests these pointers before using them.
    FrameWidgets w;
    w.status = form->findChild<QLabel *>(QStringLiteral("labelStatus"));
    w.synCount = form->findChild<QLabel *>(QStringLiteral("lineSynCount"));
    w.statusButton = form->findChild<QPushButton *>(QStringLiteral("getLastError"));
    w.progress = form->findChild<QProgressBar *>(QStringLiteral("progressBar"));
    w.close = form->findChild<QPushButton *>(QStringLiteral("btnCancel"));
    w.stop = form->findChild<QPushButton *>(QStringLiteral("btnStop"));
    w.controls = controls;
    return w;
}

DeviceDialog::DeviceDialog(const DialogHost &host, const QString &settingsGroup)
    : QDialog(host.window), m_host(host), m_settingsGroup(settingsGroup)
{
}

DeviceDialog::~DeviceDialog() = default;

void DeviceDialog::setUpFrame(const FrameWidgets &widgets, Sizing sizing)
{
    frame = widgets;
    if (m_host.window && sizing != Sizing::Designed) {
        // A host without a DpiScale leaves the dialog to its own m_screen.
        DpiScale &dpi = m_host.dpi ? *m_host.dpi : m_screen;
        const QSize designed = size();
        resize(sizing == Sizing::CappedHeight
                   ? dpi.dialogSize(designed)
                   : QSize(dpi.scaleX(designed.width()), dpi.scaleY(designed.height())));
    }
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    if (frame.statusButton)
        connect(frame.statusButton, &QPushButton::clicked, this, &DeviceDialog::showLastStatus);
    if (frame.close)
        connect(frame.close, &QPushButton::clicked, this, &QDialog::reject);
    if (frame.stop) {
        connect(frame.stop, &QPushButton::clicked, this, &DeviceDialog::stop);
        frame.stop->setEnabled(false);
    }
}

void DeviceDialog::enableControls(bool on)
{
    for (QWidget *w : frame.controls) {
        if (w)
            w->setEnabled(on);
    }
    if (frame.stop)
        frame.stop->setEnabled(!on);
}

DeviceOutcome DeviceDialog::exchange(const DeviceRequest &request)
{
    return exchange(QVector<DeviceRequest>{request});
}

DeviceOutcome DeviceDialog::exchange(const QVector<DeviceRequest> &requests, DeviceSession::Until until)
{
    DeviceOutcome out;
    // Stays the result when nothing is run: no device, an exchange already under way, or a session
    // that does not open.
    out.result = 249;
    // One exchange at a time: the link runs the event loop while it waits.
    if (!device().hasDevice() || m_session)
        return out;
    // From here on each return has to enable the controls again, as the one after a failed open
    // does.
    enableControls(false);
    DeviceSession session(device());
    session.log = m_host.log;
    session.logName = QString::fromLatin1(metaObject()->className());
    session.progress = linkProgress(frame.progress);
    session.lines = linkText(frame.status);
    if (!session.open()) {
        enableControls(true);
        return out;
    }
    // Points to a local object, so it must be cleared before this method returns. While set, it
    // turns away a second exchange and lets stop take effect.
    m_session = &session;
    if (frame.progress) {
        frame.progress->reset();
        // With the minimum at 0 too, QProgressBar shows a busy indicator until a real maximum is
        // set.
        frame.progress->setMaximum(0);
    }
    m_synTotal = 0;
    connect(&session, &DeviceSession::synCount, this, &DeviceDialog::synCount);
    if (clearsStatusOnStart && frame.status)
        frame.status->clear();

    out = session.run(requests, until);

    if (frame.progress) {
        frame.progress->setMaximum(100);
        frame.progress->reset();
    }
    // The label is also the store that lastStatusBytes parses, so it takes the outcome's text only
    // if something was sent.
    if (frame.status && out.sent > 0)
        frame.status->setText(out.text);
    session.close();
    m_session = nullptr;
    m_last = out;
    enableControls(true);
    return out;
}

void DeviceDialog::stop()
{
    if (m_session)
        stopRequested = true;
}

void DeviceDialog::synCount(int n)
{
    // Each signal adds to the total, which exchange sets back to 0 before it runs the requests.
    m_synTotal += n;
    if (frame.synCount)
        frame.synCount->setText(tr("SYN Count") + QStringLiteral(": %1").arg(m_synTotal));
}

bool DeviceDialog::lastStatusBytes(QByteArray *status) const
{
    return frame.status && statusOfResultText(frame.status->text(), status);
}

void DeviceDialog::showLastStatus()
{
    QByteArray status;
    if (lastStatusBytes(&status))
        prompts()->showStatus(device(), status, statusNeedsFiscalized, m_host.window);
}

QString DeviceDialog::settingsKey(const QString &key) const
{
    // With group "Dlg" and prefix "/App", "Port" becomes "/App/Dlg/Port", while "/Port" skips the
    // group and becomes "/App/Port". Without a prefix the leading slash is cut, which leaves
    // "Dlg/Port".
    QString path = key.startsWith(QLatin1Char('/')) || m_settingsGroup.isEmpty()
                       ? key
                       : m_settingsGroup + QLatin1Char('/') + key;
    if (!path.startsWith(QLatin1Char('/')))
        path.prepend(QLatin1Char('/'));
    return m_host.settingsPrefix.isEmpty() ? path.mid(1) : m_host.settingsPrefix + path;
}

QVariant DeviceDialog::setting(const QString &key, const QVariant &defaultValue) const
{
    return QSettings().value(settingsKey(key), defaultValue);
}

void DeviceDialog::setSetting(const QString &key, const QVariant &value)
{
    QSettings().setValue(settingsKey(key), value);
}

Prompts::Button DeviceDialog::information(const QString &text, Prompts::Buttons buttons,
                                          Prompts::Button defaultButton)
{
    return prompts()->information(messageTitle(), text, buttons, defaultButton);
}

Prompts::Button DeviceDialog::critical(const QString &text, Prompts::Buttons buttons,
                                       Prompts::Button defaultButton)
{
    return prompts()->critical(messageTitle(), text, buttons, defaultButton);
}

Prompts::Button DeviceDialog::question(const QString &text, Prompts::Buttons buttons,
                                       Prompts::Button defaultButton)
{
    return prompts()->question(messageTitle(), text, buttons, defaultButton);
}

void DeviceDialog::done(int result)
{
    // Only a running exchange is stopped, so no stop is left behind to make
    // the next port opening fail. The dialog hides now; its exec() returns
    // once the exchange has ended.
    stop();
    // QDialog's accept and reject both end in done, so the settings are saved on cancel too.
    saveSettings();
    QDialog::done(result);
}
