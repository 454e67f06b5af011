/*
 * Sets the application-wide style sheet from a resource chosen by firm, and gives a window the
 * common icon.
 */
#include "app/firmstyle.h"

#include "app/shellrules.h"
#include "catalogue/countries.h"

#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QWidget>

void applyFirmStyle(int firm)
{
    const QString sheet = firmStyleSheetResource(firm);
    if (!sheet.isEmpty()) {
        QFile file(sheet);
        // An unreadable sheet leaves the one in force.
        if (!file.open(QIODevice::ReadOnly))
            return;
        QByteArray bytes = file.readAll();
        // Only the text before the first zero byte is used.
        const int nul = bytes.indexOf('\0');
        if (nul >= 0)
            bytes.truncate(nul);
        qApp->setStyleSheet(QString::fromUtf8(bytes));
    } else if (!qApp->styleSheet().isEmpty()) {
        qApp->setStyleSheet(QString());
    }
}

void setProgramWindowIcon(QWidget *window)
{
    window->setWindowIcon(QIcon(windowIconResource()));
}
