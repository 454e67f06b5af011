#pragma once
#include <QApplication>

// The application object: an exception that escapes an event handler is
// written to the daily log and swallowed, so the event loop goes on.
class MyApplication : public QApplication
{
public:
    MyApplication(int &argc, char **argv);
    bool notify(QObject *receiver, QEvent *event) override;
};
