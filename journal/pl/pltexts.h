#pragma once
// The Polish journal viewer's texts, for the search, report and file code
// it calls: lupdate files PlViewerTexts::tr() under the window's own
// context, which is where the program looks them up.

#include <QCoreApplication>

struct PlViewerTexts
{
    Q_DECLARE_TR_FUNCTIONS(EjtReadDialog_PL)
};
