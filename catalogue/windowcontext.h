#pragma once
// The main window's texts, for the code below the window that builds them:
// lupdate files MainWindowTexts::tr() under the window's own context, which
// is where the program looks them up.

#include <QCoreApplication>

struct MainWindowTexts
{
    Q_DECLARE_TR_FUNCTIONS(MainWindow)
};
