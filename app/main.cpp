#include "app/myapplication.h"
#include "app/shellstate.h"
#include "app/widgetchoosers.h"
#include "app/windowdocument.h"
#include "app/windowloop.h"
#include "link/linkwidgets.h"

#include <QMessageBox>
#include <QStyleFactory>
#include <exception>

int main(int argc, char **argv)
{
    MyApplication app(argc, argv);
    MessageBoxPrompts messageBoxes;
    WidgetChoosers fileChoosers;
    try {
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        QCoreApplication::setOrganizationName(QLatin1String(settingsOrganization));
        QCoreApplication::setApplicationName(QLatin1String(settingsApplication));
        setPrompts(&messageBoxes);
        setChoosers(&fileChoosers);
        installWindowDocument();
        runWindowLoop();
    } catch (const std::exception &e) {
        QMessageBox::about(nullptr, QStringLiteral("Unhanded Exception"),
                           QStringLiteral("main: std::exception -> %1").arg(QString::fromLocal8Bit(e.what())));
    } catch (...) {
        QMessageBox::about(nullptr, QStringLiteral("Unhanded Exception"), QStringLiteral("Error <unknown>"));
    }
    setPrompts(nullptr);
    setChoosers(nullptr);
    return 0;
}
