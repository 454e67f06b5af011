#include "app/windowloop.h"

#include "app/mainwindow.h"
#include "app/shellstate.h"

#include <QApplication>
#include <QThread>

int runWindowLoop(int restartPauseMs)
{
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
