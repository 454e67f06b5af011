#pragma once
#include "app/shellstate.h"
#include "link/services.h"

#include <QApplication>

// The application object: an exception that escapes an event handler is
// written to the daily log and swallowed, so the event loop goes on. It owns
// the shell's state, which every window of the restart loop is handed, and
// the program's services, installed in the link state for as long as it
// lives.
class MyApplication : public QApplication
{
public:
    MyApplication(int &argc, char **argv);
    ~MyApplication() override;
    bool notify(QObject *receiver, QEvent *event) override;

    ShellState &shell() { return m_shell; }
    Services &services() { return m_services; }

private:
    ShellState m_shell;
    Services m_services;
};
