#pragma once
// The main window's frame, built in code from the rows of menuactions.h: the
// actions, the menu bar with its six menus, the status bar, the tool bar and
// the empty tab widget the table pages go into (tablepages.h). Everything is
// reached by its typed name; the objects' names stay as the translations and
// the tests know them.
#include "forms/menuactions.h"

#include <array>

class QAction;
class QMainWindow;
class QMenu;
class QMenuBar;
class QStatusBar;
class QTabWidget;
class QToolBar;
class QWidget;

class MainWindowFrame
{
public:
    // The frame's texts: as the translators installed now say, or the form's
    // own, as a window shows them that built its frame before its language
    // was in.
    enum class FrameTexts { Translated, Source };

    // Once; a second call does nothing. The window takes the menu bar, the
    // status bar, the tool bar and the central widget.
    void setup(QMainWindow *window, FrameTexts texts = FrameTexts::Translated);
    bool isBuilt() const { return m_menuBar != nullptr; }
    // The form's own texts again, translated.
    void retranslate(QMainWindow *window);

    QAction *action(MenuAction action) const { return m_actions[size_t(action)]; }
    QMenu *menu(WindowMenu menu) const { return m_menus[size_t(menu)]; }
    QMenuBar *menuBar() const { return m_menuBar; }
    QStatusBar *statusBar() const { return m_statusBar; }
    QToolBar *toolBar() const { return m_toolBar; }
    QTabWidget *tabs() const { return m_tabs; }

private:
    void buildActions(QMainWindow *window);
    void buildCentral(QMainWindow *window);
    void buildMenus(QMainWindow *window);
    void setTexts(QMainWindow *window, FrameTexts texts);

    std::array<QAction *, menuActionCount> m_actions{};
    std::array<QMenu *, windowMenuCount> m_menus{};
    QMenuBar *m_menuBar = nullptr;
    QStatusBar *m_statusBar = nullptr;
    QToolBar *m_toolBar = nullptr;
    QTabWidget *m_tabs = nullptr;
};
