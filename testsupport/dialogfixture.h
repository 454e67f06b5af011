#pragma once
// A device dialog's test: the device fixture, the program's settings in a
// folder of the test's own, the main window the dialog opens over and the
// host that window hands down. Header only, for tests that link a dialog
// library (testsupport itself has no widgets).

#include "link/ui/devicedialog.h"
#include "testsupport/devicefixture.h"

#include <QApplication>
#include <QDialog>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>
#include <QWidget>

class DialogFixture : public DeviceFixture
{
public:
    DialogFixture()
    {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir.path());
        QSettings().clear();
    }

    // The host of the main window: the device, the settings under the
    // country's name, the choosers' folders and the day's log.
    DialogHost host(const DeviceContext &device, const QString &settingsPrefix, const QStringList &folders)
    {
        DialogHost h;
        h.window = &window;
        h.device = device;
        h.settingsPrefix = settingsPrefix;
        h.folders = folders;
        h.log = logger();
        return h;
    }

    QTemporaryDir settingsDir;
    QWidget window;
};

// One of the program's catalogues in use while it lives (a test that builds
// it in with ledvar_test_catalogues); English, no catalogue, for "".
class CatalogueInUse
{
public:
    explicit CatalogueInUse(const QString &language)
    {
        if (language.isEmpty())
            return;
        m_loaded = m_catalogue.load(QStringLiteral(":/catalogues/Ledvar_%1.qm").arg(language))
            && QCoreApplication::installTranslator(&m_catalogue);
    }
    ~CatalogueInUse() { QCoreApplication::removeTranslator(&m_catalogue); }
    CatalogueInUse(const CatalogueInUse &) = delete;
    CatalogueInUse &operator=(const CatalogueInUse &) = delete;
    bool loaded() const { return m_loaded; }

private:
    QTranslator m_catalogue;
    bool m_loaded = true;
};

// Runs `action` once `when` holds, checked every few milliseconds while the
// window works (its exchanges and its own work run the event loop).
inline void whenever(QObject *owner, std::function<bool()> when, std::function<void()> action)
{
    auto *timer = new QTimer(owner);
    QObject::connect(timer, &QTimer::timeout, owner, [timer, when, action]() {
        if (when()) {
            timer->stop();
            timer->deleteLater();
            action();
        }
    });
    timer->start(5);
}

// The window a launcher showed modally, read as it came up and then closed.
struct ModalShown
{
    QString className;
    QString title;
    QWidget *parent = nullptr;
};

inline ModalShown modalShownBy(const std::function<void()> &open)
{
    ModalShown shown;
    QTimer::singleShot(0, [&shown] {
        auto *modal = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!modal)
            return;
        shown.className = QLatin1String(modal->metaObject()->className());
        shown.title = modal->windowTitle();
        shown.parent = modal->parentWidget();
        modal->reject();
    });
    open();
    return shown;
}
