#include "app/windowloop.h"

#include "app/dailylog.h"
#include "app/mainwindow.h"
#include "app/shellstate.h"
#include "app/device/ui/passdialog.h"
#include "app/windowdocument.h"
#include "catalogue/countries.h"
#include "catalogue/deviceslot.h"
#include "link/linkstate.h"
#include "link/ui/linkwidgets.h"

#include <QApplication>
#include <QMessageBox>
#include <QStyleFactory>
#include <QThread>

#include <exception>

namespace {

// What every program start begins with, also a second one in the same process.
void resetStartState()
{
    restartApplication = false;
    expressExit = false;
    currentFirm = 0;
    currentCountry = countryCode(Country::Bulgaria);
    currentDeviceSlot = 0;
    deviceSlots.clear();
    selectedDeviceName.clear();
    detectedChecksumKind = 3;
    stopRequested = false;
}

} // namespace

int runProgram()
{
    DialogPrompts shellPrompts;
    try {
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        QCoreApplication::setOrganizationName(QLatin1String(settingsOrganization));
        QCoreApplication::setApplicationName(QLatin1String(settingsApplication));
        setPrompts(&shellPrompts);
        installWindowDocument();
        resetStartState();
        runWindowLoop();
    } catch (const std::exception &e) {
        QMessageBox::about(nullptr, QStringLiteral("Unhanded Exception"),
                           QStringLiteral("main: std::exception -> %1").arg(QString::fromLocal8Bit(e.what())));
    } catch (...) {
        QMessageBox::about(nullptr, QStringLiteral("Unhanded Exception"), QStringLiteral("Error <unknown>"));
    }
    setPrompts(nullptr);
    return 0;
}

int runWindowLoop(int restartPauseMs)
{
    // Exceptions that escape before the first window is built are logged too.
    CDailyLog::instance().setFolder(installationLogFolder());
    // The connection settings come first, on their own, before the window
    // shows itself: the loop ends when the window goes, not when the last
    // visible window closes.
    const bool quitOnLastWindow = QGuiApplication::quitOnLastWindowClosed();
    QGuiApplication::setQuitOnLastWindowClosed(false);
    for (;;) {
        auto *window = new MainWindow;
        if (expressExit) {
            // The constructor gave up and closed the window already.
            window->WriteToLogFile(QStringLiteral("main() -> ExpressExit"));
            delete window;
            break;
        }
        window->setAttribute(Qt::WA_DeleteOnClose);
        QObject::connect(window, &QObject::destroyed, qApp, &QCoreApplication::quit);
        QApplication::exec();
        if (!restartApplication)
            break;
        restartApplication = false;
        // The whole process waits, without events, before the next window.
        QThread::msleep(restartPauseMs);
    }
    QGuiApplication::setQuitOnLastWindowClosed(quitOnLastWindow);
    return 0;
}
