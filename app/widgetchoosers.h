#pragma once
#include "app/choosers.h"

// The choosers on Qt's file dialog and the desktop's opener.
class WidgetChoosers : public Choosers
{
public:
    QString saveFileName(QWidget *parent, const QString &title, const QString &folder, const QString &filter,
                         const QString &defaultSuffix) override;
    bool openUrl(const QUrl &url) override;
};
