#include "app/windowloop.h"

#include "app/dailylog.h"
#include "app/mainwindow.h"
#include "app/shellstate.h"

#include <QApplication>
#include <QThread>

int runWindowLoop(int restartPauseMs)
{
    // Exceptions that escape before the first window is built are logged too.
    CDailyLog::instance().setFolder(installationLogFolder());
    for (;;) {
        auto *window = new MainWindow;
        if (expressExit) {
            // The constructor gave up and closed the window already.
            window->WriteToLogFile(QStringLiteral("main() -> ExpressExit"));
            delete window;
            return 0;
        }
        window->setAttribute(Qt::WA_DeleteOnClose);
        QApplication::exec();
        if (!restartApplication)
            return 0;
        restartApplication = false;
        // The whole process waits, without events, before the next window.
        QThread::msleep(restartPauseMs);
    }
}
