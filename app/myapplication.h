#pragma once
#include "app/shellstate.h"

#include <QApplication>

// The application object: an exception that escapes an event handler is
// written to the daily log and swallowed, so the event loop goes on. It owns
// the shell's state, which every window of the restart loop is handed.
class MyApplication : public QApplication
{
public:
    MyApplication(int &argc, char **argv);
    bool notify(QObject *receiver, QEvent *event) override;

    ShellState &shell() { return m_shell; }

private:
    ShellState m_shell;
};
