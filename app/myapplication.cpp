#include "app/myapplication.h"

#include "app/dailylog.h"

#include <exception>

MyApplication::MyApplication(int &argc, char **argv) : QApplication(argc, argv) {}

bool MyApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &e) {
        CDailyLog::instance().write(
            QStringLiteral("notify: std::exception -> %1").arg(QString::fromLocal8Bit(e.what())));
    } catch (...) {
        CDailyLog::instance().write(QStringLiteral("notify: Unhanded Exception!!!"));
    }
    return true;
}
