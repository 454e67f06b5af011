#include "app/mainwindow.h"
#include "app/myapplication.h"
#include "app/shellstate.h"
#include "app/widgetchoosers.h"
#include "catalogue/deviceslot.h"
#include "link/linkwidgets.h"

#include <QMessageBox>
#include <QStyleFactory>
#include <QThread>
#include <exception>

int main(int argc, char **argv)
{
    MyApplication app(argc, argv);
    try {
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        QCoreApplication::setOrganizationName(QLatin1String(settingsOrganization));
        QCoreApplication::setApplicationName(QLatin1String(settingsApplication));

        MessageBoxPrompts messageBoxes;
        setPrompts(&messageBoxes);
        WidgetChoosers fileChoosers;
        setChoosers(&fileChoosers);

        for (;;) {
            auto *window = new MainWindow;
            if (expressExit) {
                window->WriteToLogFile(QStringLiteral("main() -> ExpressExit"));
                delete window;
                break;
            }
            window->setAttribute(Qt::WA_DeleteOnClose);
            QApplication::exec();
            if (!restartApplication)
                break;
            restartApplication = false;
            QThread::msleep(500);
        }
        setPrompts(nullptr);
        setChoosers(nullptr);
    } catch (const std::exception &e) {
        QMessageBox::about(nullptr, QStringLiteral("Unhanded Exception"),
                           QStringLiteral("main: std::exception -> %1").arg(QString::fromLocal8Bit(e.what())));
    } catch (...) {
        QMessageBox::about(nullptr, QStringLiteral("Unhanded Exception"), QStringLiteral("Error <unknown>"));
    }
    return 0;
}
