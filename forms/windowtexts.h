#pragma once
// The run-time texts of the main window, as data: what its retranslation
// writes into menus, actions, tabs, the controls inside the tabs and the
// tables' context menus. Translated in the context "MainWindow" with the
// translators installed when asked.
#include "forms/columncaptions.h"
#include "forms/menuactions.h"

#include <QList>
#include <QString>
#include <functional>

struct MenuTitle
{
    WindowMenu menu;
    QString text;
};

struct ActionText
{
    MenuAction action;
    QString text;
    QString iconText; // only when hasIconText
    QString toolTip;  // only when hasToolTip
    bool hasIconText = false;
    bool hasToolTip = false;
};

QList<MenuTitle> menuTitles();
QList<ActionText> actionTexts();

// Image of the three report actions that differ by edition, empty for the
// other actions.
QString reportActionIcon(MenuAction action, int firm);

QString tabText(int table, const CaptionContext &context);
// The title of the buyers' tax-number box, in the country's words.
QString buyersTaxNumberTitle(const CaptionContext &context);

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
