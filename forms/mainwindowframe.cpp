/*
 * Builds the fixed parts of a main window from the action, menu and tool bar rows, and later
 * refreshes their texts. Setup creates the actions first, then the central tab widget, then the
 * bars and menus, which place those same action objects by their enumeration index; texts come
 * last because they touch all of these. Objects are parented to the window or to something inside
 * it, so Qt's ownership destroys them and the members are plain pointers for lookup. Retranslation
 * runs only the text step again, so nothing is created twice.
 */
#include "forms/mainwindowframe.h"
#include "forms/icons.h"

#include <QAction>
#include <QCoreApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

QString formText(const char *text, bool untranslated)
{
    return untranslated ? QString::fromUtf8(text) : QCoreApplication::translate("MainWindow", text);
}

QString imagePath(const char *file)
{
    return QStringLiteral(":/images/images/") + QLatin1String(file);
}

// Returns the object it was given, so that creating, naming and storing it can be one expression.
template <typename T> T *named(T *object, const char *name)
{
    object->setObjectName(QString::fromLatin1(name));
    return object;
}

} // namespace

void MainWindowFrame::setup(QMainWindow *window, FrameTexts texts)
{
    // The menu bar pointer is the mark of a built frame; without this check a second call would
    // create a second set of actions and bars.
    if (isBuilt())
        return;
    if (window->objectName().isEmpty())
        window->setObjectName(QStringLiteral("MainWindow"));
    window->resize(700, 420);
    window->setMinimumSize(560, 420);
    QFont font;
    font.setFamily(QStringLiteral("Tahoma"));
    font.setPointSize(9);
    window->setFont(font);
    window->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);

    // The order matters: buildMenus reads the action pointers that buildActions stores, and
    // setTexts reads the menus and the tool bar.
    buildActions(window);
    buildCentral(window);
    buildMenus(window);
    setTexts(window, texts);
}

void MainWindowFrame::retranslate(QMainWindow *window)
{
    setTexts(window, FrameTexts::Translated);
}

void MainWindowFrame::buildActions(QMainWindow *window)
{
    for (const MenuActionRow &row : menuActionRows()) {
        auto *action = named(new QAction(window), row.objectName);
        // An empty image name means no icon, and an empty second name passes a null QString. Both
        // names are dereferenced, so a row must use "" and never nullptr for them.
        if (*row.image)
            action->setIcon(
                programIcon(imagePath(row.image), *row.disabledImage ? imagePath(row.disabledImage) : QString()));
        action->setShortcut(QKeySequence(QString::fromLatin1(row.shortcut)));
        // The mask marks texts that bypass translation: 1 the text, 2 the icon text, 4 the tool
        // tip. They are set here once, and setTexts skips them. DeviceStatus has 7, so all three
        // are set here.
        if (row.untranslated & 1)
            action->setText(QString::fromUtf8(row.text));
        if (row.iconText && (row.untranslated & 2))
            action->setIconText(QString::fromUtf8(row.iconText));
        if (row.toolTip && (row.untranslated & 4))
            action->setToolTip(QString::fromUtf8(row.toolTip));
        m_actions[size_t(row.action)] = action;
    }
}

void MainWindowFrame::buildCentral(QMainWindow *window)
{
    auto *central = named(new QWidget(window), "centralwidget");
    central->setMinimumSize(460, 320);
    auto *layout = named(new QVBoxLayout(central), "verticalLayout");
    layout->setSizeConstraint(QLayout::SetDefaultConstraint);
    m_tabs = named(new QTabWidget(central), "tabMain");
    m_tabs->setMinimumSize(0, 0);
    m_tabs->setToolTip(QString());
    m_tabs->setStatusTip(QString());
    m_tabs->setWhatsThis(QString());
    m_tabs->setIconSize(QSize(32, 32));
    // Whole captions, scrolled when they do not fit: a cut "De..." names no table.
    m_tabs->setElideMode(Qt::ElideNone);
    m_tabs->setUsesScrollButtons(true);
    m_tabs->setDocumentMode(false);
    m_tabs->setTabsClosable(false);
    m_tabs->setMovable(false);
    layout->addWidget(m_tabs);
    window->setCentralWidget(central);
}

void MainWindowFrame::buildMenus(QMainWindow *window)
{
    m_menuBar = named(new QMenuBar(window), "menubar");
    m_menuBar->setGeometry(QRect(0, 0, 700, 20));
    m_menuBar->setDefaultUp(false);
    m_menuBar->setNativeMenuBar(true);
    // The parent only gives ownership; a menu appears on the bar when its menuAction is added
    // below.
    for (const MenuRow &row : menuRows())
        m_menus[size_t(row.menu)] = named(new QMenu(m_menuBar), row.objectName);
    window->setMenuBar(m_menuBar);

    m_statusBar = named(new QStatusBar(window), "statusbar");
    window->setStatusBar(m_statusBar);

    m_toolBar = named(new QToolBar(window), "toolBar");
    m_toolBar->setMinimumSize(0, 0);
    m_toolBar->setMaximumSize(16777215, 16777215);
    m_toolBar->setMouseTracking(true);
    m_toolBar->setMovable(false);
    m_toolBar->setFloatable(true);
    m_toolBar->setIconSize(QSize(25, 25));
    m_toolBar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    window->addToolBar(Qt::TopToolBarArea, m_toolBar);

    for (WindowMenu menu : menuBarOrder())
        m_menuBar->addAction(this->menu(menu)->menuAction());

    // Serves menus and the tool bar alike. An empty entry becomes a separator, and an action in
    // both places is one shared QAction, so its state and texts agree.
    const auto fill = [this](auto *target, std::span<const MenuEntry> entries) {
        for (const MenuEntry &entry : entries) {
            if (entry)
                target->addAction(action(*entry));
            else
                target->addSeparator();
        }
    };
    for (const MenuRow &row : menuRows())
        fill(menu(row.menu), row.entries);
    fill(m_toolBar, toolBarEntries());
}

void MainWindowFrame::setTexts(QMainWindow *window, FrameTexts texts)
{
    const bool source = texts == FrameTexts::Source;
    const auto text = [source](const char *t) { return formText(t, source); };
    // This also runs on retranslation, so it replaces a window title set since then.
    window->setWindowTitle(text(QT_TRANSLATE_NOOP("MainWindow", "MainWindow")));
    for (const MenuActionRow &row : menuActionRows()) {
        QAction *a = action(row.action);
        if (!(row.untranslated & 1))
            a->setText(text(row.text));
        // With a null icon text or tool tip nothing is set, and Qt derives it from the action's
        // text.
        if (row.iconText && !(row.untranslated & 2))
            a->setIconText(text(row.iconText));
        if (row.toolTip && !(row.untranslated & 4))
            a->setToolTip(text(row.toolTip));
    }
    for (const MenuRow &row : menuRows())
        menu(row.menu)->setTitle(text(row.title));
    m_toolBar->setWindowTitle(text(QT_TRANSLATE_NOOP("MainWindow", "toolBar")));
}
