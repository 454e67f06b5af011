#pragma once
// The run-time texts of the main window, as data: what its retranslation
// writes into menus, actions, tabs, the controls inside the tabs and the
// tables' context menus. Translated in the context "MainWindow" with the
// translators installed when asked.
#include "forms/columncaptions.h"

#include <QList>
#include <QString>
#include <functional>

struct ObjectText
{
    QString object; // object name in the form
    QString text;
    QString iconText; // only when hasIconText
    QString toolTip;  // only when hasToolTip
    bool hasIconText = false;
    bool hasToolTip = false;
};

QList<ObjectText> menuTitles();
QList<ObjectText> actionTexts();

// Image of the three report actions that differ by edition, empty for the
// other actions.
QString reportActionIcon(const QString &action, int firm);

QString tabText(int table, const CaptionContext &context);
// Texts of the controls inside a tab (group-box titles, button and radio
// texts with their tool tips), in the order they are written.
QList<ObjectText> tabControlTexts(int table, const CaptionContext &context);
// The stations tab writes its controls before the tab text.
bool tabControlsFirst(int table);

struct TableMenuStep
{
    enum Operation { CustomAction, HideProgramActions, HideSelectedActions };
    int table;
    Operation operation;
    int action = 0; // custom action 1..6
    QString text;
};
// The context-menu set-up of the shown tables, in the order applied.
QList<TableMenuStep> tableMenuSteps(const CaptionContext &context, const std::function<bool(int)> &tabShown);
