#pragma once
#include <QString>

class QWidget;
class QUrl;

// File choosers and the desktop opener of the shell, behind one interface
// so that tests can answer them (message boxes go through link/prompts.h).
// The widget implementation lives in app_ui; until one is installed every
// chooser is cancelled and nothing is opened.
class Choosers
{
public:
    virtual ~Choosers() = default;
    // A save chooser that confirms overwriting; empty when cancelled.
    virtual QString saveFileName(QWidget *parent, const QString &title, const QString &folder,
                                 const QString &filter, const QString &defaultSuffix) = 0;
    virtual bool openUrl(const QUrl &url) = 0;
};

Choosers &choosers();
// Installs the choosers (not owned); nullptr restores the silent default.
void setChoosers(Choosers *c);
