/*
 * Lends the program's services to the link state for the application object's lifetime and turns
 * an exception escaping event delivery into a log line.
 */
#include "app/myapplication.h"

#include <exception>

MyApplication::MyApplication(int &argc, char **argv) : QApplication(argc, argv)
{
    linkState().setServices(&m_services);
}

MyApplication::~MyApplication()
{
    // Withdrawn before the members are destroyed, so the link state holds no pointer to services
    // that are gone.
    linkState().setServices(nullptr);
}

bool MyApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &e) {
        m_services.log().write(QStringLiteral("notify: std::exception -> %1").arg(QString::fromLocal8Bit(e.what())));
    } catch (...) {
        m_services.log().write(QStringLiteral("notify: Unhanded Exception!!!"));
    }
    return true;
}
