#include "link/ui/devicedialog.h"
#include "link/ui/promptquestions.h"

#include "link/linkstate.h"
#include "link/statusbits.h"
#include "link/ui/linkwidgets.h"
#include "link/ui/statusarea.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScreen>
#include <QSettings>
#include <QStyle>

namespace {
// How often a busy loop of the dialog's own lets the window's events run.
constexpr int kEventsEveryMs = 100;

// The width a caption's text needs. A push button's own size hint has a
// floor of the style's that a designed narrower button does not need.
int captionWidth(QWidget *w)
{
    auto *button = qobject_cast<QPushButton *>(w);
    if (!button)
        return w->sizeHint().width();
    QString text = button->text();
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove(QLatin1Char('&'));
    QStyle *style = button->style();
    int width = button->fontMetrics().horizontalAdvance(text)
        + 2
            * (style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button)
               + style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button));
    if (!button->icon().isNull())
        width += button->iconSize().width() + 4;
    return width;
}

// A layout gives a widget with a designed minimum width no more than that
// width when space is short, whatever its text needs; a caption of a longer
// language gets the width of its text instead.
void keepCaptionsWhole(QWidget *form)
{
    for (QWidget *w : form->findChildren<QWidget *>()) {
        auto *label = qobject_cast<QLabel *>(w);
        const bool caption = (label && !label->wordWrap()) || qobject_cast<QAbstractButton *>(w);
        if (!caption || w->minimumWidth() <= 0)
            continue;
        const int needs = qMin(captionWidth(w), w->maximumWidth());
        if (w->minimumWidth() < needs)
            w->setMinimumWidth(needs);
    }
}
// A field or a box designed lower than it needs in the letters shown would
// be squeezed to that height, however high the window: it is raised to
// what it needs.
void keepDesignedMinimumsWhole(QWidget *form)
{
    for (QWidget *w : form->findChildren<QWidget *>()) {
        if (w->minimumHeight() <= 0)
            continue;
        const bool field = qobject_cast<QLineEdit *>(w) || qobject_cast<QComboBox *>(w)
            || qobject_cast<QAbstractSpinBox *>(w) || qobject_cast<QAbstractButton *>(w);
        const int needs = w->layout() ? w->minimumSizeHint().height()
            : field                   ? qMin(w->sizeHint().height(), w->maximumHeight())
                                      : 0;
        if (w->minimumHeight() < needs)
            w->setMinimumHeight(needs);
    }
}
} // namespace

LocalWork::LocalWork(QProgressBar *bar, const bool *stop) : m_bar(bar), m_stop(stop)
{
    m_events.start();
}

bool LocalWork::keepGoing()
{
    if (m_events.elapsed() >= kEventsEveryMs) {
        QCoreApplication::processEvents();
        m_events.restart();
    }
    return !stopped();
}

bool LocalWork::progress(qint64 done, qint64 total)
{
    if (m_bar) {
        m_bar->setMaximum(1000);
        m_bar->setValue(total > 0 ? int(done * 1000 / total) : 0);
    }
    QCoreApplication::processEvents();
    m_events.restart();
    return !stopped();
}

FrameWidgets FrameWidgets::named(QWidget *form, const QList<QWidget *> &controls)
{
    FrameWidgets w;
    w.status = form->findChild<QLabel *>(QStringLiteral("labelStatus"));
    w.synCount = form->findChild<QLabel *>(QStringLiteral("lineSynCount"));
    // The count's label is narrow: a longer language's words wrap rather than cut the number.
    if (w.synCount)
        w.synCount->setWordWrap(true);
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

QSize DeviceDialog::frameSize(const FrameSize &rule, const QSize &designed, int windowHeight, int edition,
                              DpiScale &dpi)
{
    if (rule.height == Sizing::Designed)
        return designed;
    int width = designed.width();
    if (rule.widerInEdition1 && edition == 1)
        width = width * 14 / 10;
    int height = designed.height();
    switch (rule.height) {
    case Sizing::CappedHeight: height = qMin(height, dpi.screenHeight96()); break;
    case Sizing::WindowHeight: height = windowHeight - 10; break;
    case Sizing::WindowHeightWhenLower:
        if (height < windowHeight)
            height = windowHeight - 50;
        break;
    case Sizing::FullHeight:
    case Sizing::Designed: break;
    }
    return QSize(dpi.scaleX(width), dpi.scaleY(height));
}

void DeviceDialog::fitHeightToContents()
{
    QLayout *l = layout();
    if (!l)
        return;
    // Measured in the style it will be shown in (an edition's style sheet).
    ensurePolished();
    l->activate();
    const int needed = l->hasHeightForWidth() ? l->totalHeightForWidth(width()) : l->totalSizeHint().height();
    if (needed > minimumHeight())
        setMinimumHeight(needed);
    if (needed > height())
        resize(width(), needed);
}

void DeviceDialog::keepFieldsWhole()
{
    QLayout *l = layout();
    if (!l || m_fitting)
        return;
    const QScopedValueRollback<bool> fitting(m_fitting, true);
    // Every field at least at its smallest height (a wrapped text at the
    // height its lines need), which the form's own smaller minimum would
    // let the layout squeeze.
    int floor = l->totalMinimumSize().height();
    if (l->hasHeightForWidth())
        floor = qMax(floor, l->totalMinimumHeightForWidth(width()));
    // A minimum the dialog set itself stays the least.
    if (minimumHeight() != m_minimumSet)
        m_leastHeight = minimumHeight();
    m_minimumSet = qMax(m_leastHeight, floor);
    setMinimumHeight(m_minimumSet);
    int wanted = qMax(floor, height());
    // A status that wants more lines: the window as high as everything in
    // it would like, up to the screen; beyond that the status scrolls.
    QScreen *shownOn = screen();
    const QRect room = shownOn ? shownOn->availableGeometry() : QRect();
    if (m_statusArea && m_statusArea->missingHeight() > 0) {
        const int whole = l->hasHeightForWidth() ? l->totalHeightForWidth(width()) : l->totalSizeHint().height();
        const int frameHeight = frameGeometry().height() - height();
        const int most = room.isValid() ? room.height() - frameHeight : whole;
        wanted = qMax(wanted, qMin(whole, most));
    }
    if (wanted <= height())
        return;
    resize(width(), wanted);
    // Grown past the screen's bottom: moved up as far as it needs.
    if (isVisible() && room.isValid()) {
        const int below = frameGeometry().bottom() - room.bottom();
        if (below > 0)
            move(x(), qMax(room.top(), y() - below));
    }
}

bool DeviceDialog::event(QEvent *event)
{
    const bool handled = QDialog::event(event);
    // The layout has settled what its widgets need now (a new text, a row
    // shown or hidden).
    if (event->type() == QEvent::LayoutRequest && isVisible())
        keepFieldsWhole();
    return handled;
}

void DeviceDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    keepDesignedMinimumsWhole(this);
    keepFieldsWhole();
}

void DeviceDialog::setUpFrame(const FrameWidgets &widgets, const FrameSize &size)
{
    m_frame = widgets;
    m_statusArea = StatusArea::around(m_frame.status);
    if (m_host.window) {
        DpiScale &dpi = m_host.dpi ? *m_host.dpi : m_screen;
        resize(frameSize(size, this->size(), m_host.window->height(), device().firm, dpi));
    }
    // Captions of a longer language widen the form rather than being cut.
    if (layout()) {
        keepCaptionsWhole(this);
        resize(this->size().expandedTo(QSize(minimumSizeHint().width(), 0)));
    }
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    if (m_frame.statusButton)
        connect(m_frame.statusButton, &QPushButton::clicked, this, &DeviceDialog::showLastStatus);
    if (m_frame.close)
        connect(m_frame.close, &QPushButton::clicked, this, &QDialog::reject);
    if (m_frame.stop) {
        connect(m_frame.stop, &QPushButton::clicked, this, &DeviceDialog::stop);
        m_frame.stop->setEnabled(false);
    }
}

void DeviceDialog::enableControls(bool on)
{
    for (QWidget *w : m_frame.controls) {
        if (w)
            w->setEnabled(on);
    }
    if (m_frame.stop)
        m_frame.stop->setEnabled(!on);
}

DeviceOutcome DeviceDialog::exchange(const DeviceRequest &request)
{
    return exchange(QVector<DeviceRequest>{request});
}

void DeviceDialog::learn(const DeviceFindings &findings)
{
    if (findings.empty())
        return;
    m_host.device.learn(findings);
    m_learned.merge(findings);
    if (m_host.learned)
        m_host.learned(findings);
}

void DeviceDialog::keepLink()
{
    if (m_kept)
        return;
    m_kept = std::make_unique<DeviceSession>(device());
    m_kept->keepsLink = true;
    m_kept->questions = promptQuestions();
    connect(m_kept.get(), &DeviceSession::synCount, this, &DeviceDialog::synCount);
}

DeviceOutcome DeviceDialog::exchange(const QVector<DeviceRequest> &requests, DeviceSession::Until until)
{
    DeviceOutcome out;
    out.result = 249;
    // One exchange at a time, never beside the dialog's own work: the link
    // runs the event loop while it waits.
    if (!device().hasDevice() || busy())
        return out;
    enableControls(false);
    std::unique_ptr<DeviceSession> own;
    DeviceSession *session = m_kept.get();
    if (!session) {
        own = std::make_unique<DeviceSession>(device());
        session = own.get();
        connect(session, &DeviceSession::synCount, this, &DeviceDialog::synCount);
    }
    session->log = m_host.log;
    session->questions = promptQuestions();
    session->logName = QString::fromLatin1(metaObject()->className());
    session->progress = linkProgress(m_frame.progress);
    session->lines = linkText(m_frame.status);
    if (!session->open()) {
        enableControls(true);
        return out;
    }
    m_session = session;
    if (m_frame.progress) {
        m_frame.progress->reset();
        m_frame.progress->setMaximum(0);
    }
    m_synTotal = 0;
    if (m_clearsStatusOnStart && m_frame.status)
        m_frame.status->clear();
    exchangeStarts();

    out = session->run(requests, until);

    if (m_frame.progress) {
        m_frame.progress->setMaximum(100);
        m_frame.progress->reset();
    }
    if (m_frame.status && out.sent > 0)
        m_frame.status->setText(out.text);
    session->close();
    m_session = nullptr;
    m_last = out;
    enableControls(true);
    return out;
}

bool DeviceDialog::runLocally(const std::function<void(LocalWork &work)> &work, Controls controls)
{
    if (busy() || m_closing)
        return false;
    m_working = true;
    m_stopWork = false;
    if (controls == Controls::Off)
        enableControls(false);
    LocalWork local(m_frame.progress, &m_stopWork);
    work(local);
    const bool stopped = m_stopWork;
    m_working = false;
    m_stopWork = false;
    if (controls == Controls::Off) {
        if (m_frame.progress) {
            m_frame.progress->setMaximum(100);
            m_frame.progress->reset();
        }
        enableControls(true);
    }
    return !stopped;
}

void DeviceDialog::stop()
{
    if (m_session)
        linkState().requestStop();
    if (m_working)
        m_stopWork = true;
}

void DeviceDialog::synCount(int n)
{
    m_synTotal += n;
    if (m_frame.synCount)
        m_frame.synCount->setText(tr("SYN Count") + QStringLiteral(": %1").arg(m_synTotal));
}

bool DeviceDialog::lastStatusBytes(QByteArray *status) const
{
    return m_frame.status && statusOfResultText(m_frame.status->text(), status);
}

void DeviceDialog::showLastStatus()
{
    QByteArray status;
    if (lastStatusBytes(&status))
        learn(prompts()->showStatus(device(), status, m_statusNeedsFiscalized, m_host.window));
}

QString DeviceDialog::settingsKey(const QString &key, KeyScope scope) const
{
    QString path =
        key.startsWith(QLatin1Char('/')) || m_settingsGroup.isEmpty() ? key : m_settingsGroup + QLatin1Char('/') + key;
    if (!path.startsWith(QLatin1Char('/')))
        path.prepend(QLatin1Char('/'));
    return m_host.settingsPrefix.isEmpty() || scope == KeyScope::Program ? path.mid(1) : m_host.settingsPrefix + path;
}

QVariant DeviceDialog::setting(const QString &key, const QVariant &defaultValue, KeyScope scope) const
{
    return QSettings().value(settingsKey(key, scope), defaultValue);
}

void DeviceDialog::setSetting(const QString &key, const QVariant &value, KeyScope scope)
{
    QSettings().setValue(settingsKey(key, scope), value);
}

void DeviceDialog::bindSettings(QVector<SettingRow> rows, const SettingsPolicy &policy)
{
    m_settingsPolicy = policy;
    m_settings = SettingsBinder(std::move(rows), [this](KeyScope scope) {
        SettingsStore store;
        store.read = [this, scope](const QString &key, const QVariant &defaultValue) {
            return setting(key, defaultValue, scope);
        };
        store.write = [this, scope](const QString &key, const QVariant &value) { setSetting(key, value, scope); };
        return store;
    });
    m_settings.restore(m_host.window || policy.readWithoutWindow);
}

FileChooser DeviceDialog::chooser(const char *context)
{
    return FileChooser(this, m_host.window ? m_host.folders : QStringList(), context);
}

Prompts::Button DeviceDialog::information(const QString &text, Prompts::Buttons buttons, Prompts::Button defaultButton)
{
    return prompts()->information(messageTitle(), text, buttons, defaultButton);
}

Prompts::Button DeviceDialog::critical(const QString &text, Prompts::Buttons buttons, Prompts::Button defaultButton)
{
    return prompts()->critical(messageTitle(), text, buttons, defaultButton);
}

Prompts::Button DeviceDialog::question(const QString &text, Prompts::Buttons buttons, Prompts::Button defaultButton)
{
    return prompts()->question(messageTitle(), text, buttons, defaultButton);
}

void DeviceDialog::done(int result)
{
    // Only a running exchange is stopped, so no stop is left behind to make
    // the next port opening fail. The dialog hides now; its exec() returns
    // once the exchange or the work has ended.
    m_closing = true;
    stop();
    if (m_host.window || m_settingsPolicy.writeWithoutWindow)
        m_settings.save();
    saveSettings();
    QDialog::done(result);
}
