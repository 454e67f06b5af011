#include "app/windowloop.h"

#include "app/device/ui/passdialog.h"
#include "app/mainwindow.h"
#include "app/shellstate.h"
#include "app/windowdocument.h"
#include "catalogue/countries.h"
#include "catalogue/deviceslot.h"
#include "catalogue/ui/countrydialog.h"
#include "link/dailylog.h"
#include "link/linkstate.h"
#include "link/ui/dpiscale.h"
#include "link/ui/linkwidgets.h"

#include <QApplication>
#include <QMessageBox>
#include <QSettings>
#include <QStyleFactory>
#include <QThread>

#include <exception>

namespace {

// The country chosen last in Settings > Country Settings: the start takes it
// at once when "Don't ask me again" was ticked, else offers it as the
// country choice's default. False when that choice was closed without OK.
bool takeStoredCountry(ShellState &shell)
{
    QSettings s;
    const Country country = countryOfCode(s.value(QStringLiteral("DontAskMe_LastCountry"), -1).toInt());
    const int firm = s.value(QStringLiteral("DontAskMe_LastFirm"), -1).toInt();
    // Nothing chosen yet (or nothing this program knows): the program's own start.
    const QString name = countryName(country);
    if (name.isEmpty() || countryIdByName(name) != country || firm < 0 || firm >= firmCount)
        return true;
    shell.setCurrentFirm(firm);
    shell.setCurrentCountry(country);
    if (s.value(QStringLiteral("DontAskMe"), false).toBool())
        return true;

    DpiScale dpi;
    CountryDialogHost host{[&dpi](int v) { return dpi.scaleX(v); },
                           [&dpi](int v) { return dpi.scaleY(v); },
                           [&dpi] { return dpi.screenHeight96(); },
                           firmEntry(firm).appName,
                           firm,
                           country};
    CountryDialog dialog(nullptr, Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowStaysOnTopHint, &host);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    if (const Country id = countryIdByName(dialog.selectedCountry);
        !dialog.selectedCountry.isEmpty() && id != Country::None)
        shell.setCurrentCountry(id);
    if (const int id = firmIdByFullName(dialog.selectedFirm); !dialog.selectedFirm.isEmpty() && id >= 0)
        shell.setCurrentFirm(id);
    s.setValue(QStringLiteral("DontAskMe"), dialog.dontAsk);
    s.setValue(QStringLiteral("DontAskMe_LastCountry"), countryCode(shell.currentCountry()));
    s.setValue(QStringLiteral("DontAskMe_LastFirm"), shell.currentFirm());
    return true;
}

} // namespace

int runProgram(ShellState &shell)
{
    DialogPrompts shellPrompts;
    try {
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        QCoreApplication::setOrganizationName(QLatin1String(settingsOrganization));
        QCoreApplication::setApplicationName(QLatin1String(settingsApplication));
        setPrompts(&shellPrompts);
        installWindowDocument(shell);
        // What every program start begins with, also a second one in the same process.
        shell.resetForStart();
        linkState().clearStop();
        if (takeStoredCountry(shell))
            runWindowLoop(shell);
    } catch (const std::exception &e) {
        QMessageBox::about(nullptr, QStringLiteral("Unhanded Exception"),
                           QStringLiteral("main: std::exception -> %1").arg(QString::fromLocal8Bit(e.what())));
    } catch (...) {
        QMessageBox::about(nullptr, QStringLiteral("Unhanded Exception"), QStringLiteral("Error <unknown>"));
    }
    setPrompts(nullptr);
    return 0;
}

int runWindowLoop(ShellState &shell, int restartPauseMs)
{
    // Exceptions that escape before the first window is built are logged too.
    CDailyLog::instance().setFolder(installationLogFolder());
    // The connection settings come first, on their own, before the window
    // shows itself: the loop ends when the window goes, not when the last
    // visible window closes.
    const bool quitOnLastWindow = QGuiApplication::quitOnLastWindowClosed();
    QGuiApplication::setQuitOnLastWindowClosed(false);
    for (;;) {
        auto *window = new MainWindow(shell);
        if (shell.expressExit()) {
            // The constructor gave up and closed the window already.
            window->WriteToLogFile(QStringLiteral("main() -> ExpressExit"));
            delete window;
            break;
        }
        window->setAttribute(Qt::WA_DeleteOnClose);
        QObject::connect(window, &QObject::destroyed, qApp, &QCoreApplication::quit);
        QApplication::exec();
        if (!shell.restartApplication())
            break;
        shell.setRestartApplication(false);
        // The whole process waits, without events, before the next window.
        QThread::msleep(restartPauseMs);
    }
    QGuiApplication::setQuitOnLastWindowClosed(quitOnLastWindow);
    return 0;
}
