#pragma once
// The fiscal-memory read window's texts, for the file and parse code it
// calls: lupdate files FmReadExTexts::tr() under the window's own context,
// which is where the program looks them up.

#include <QCoreApplication>

struct FmReadExTexts
{
    Q_DECLARE_TR_FUNCTIONS(FmReadExDialog)
};
