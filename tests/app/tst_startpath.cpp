// The program as a user starts it: exactly what main runs, offscreen, with the
// emulated device on a pty under the device root. A scripted user waits for
// what the screen shows and answers it; a step that never comes ends the run.

#include "device/devicefixture.h"

#include "app/device/ui/settingsdialog.h"
#include "app/device/viewrules.h"
#include "app/mainwindow.h"
#include "app/myapplication.h"
#include "app/shellstate.h"
#include "app/windowloop.h"
#include "catalogue/ui/countrydialog.h"
#include "document/wtablewidget.h"
#include "emulator/fiscalmemory/fmemulator.h"
#include "emulator/fiscalmemory/fmsampleimage.h"
#include "emulator/settings/settingsdevice.h"
#include "emulator/tables/itemtables.h"
#include "emulator/tables/paramtables.h"
#include "fiscalmemory/fmio/fmresultmodel.h"
#include "fiscalmemory/ui/fmreadexdialog.h"
#include "forms/icons.h"
#include "settings/ui/gprssettingsdialog.h"
#include "testsupport/englishsettings.h"

#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QStatusBar>
#include <QTabWidget>
#include <QThread>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <memory>
#include <utility>

namespace {

// The shell state of the application object, the one main hands the program.
ShellState &programShell()
{
    // The cast is unchecked. It holds because main below creates a MyApplication, and no other
    // application object, before the tests run.
    return static_cast<MyApplication *>(QCoreApplication::instance())->shell();
}

// A user in front of the screen: each step waits until it sees what it needs,
// then acts. A step that waits longer than the patience, or a program that
// does not end after the last step, abandons the run: every dialog is closed
// and the window goes without questions.
class User : public QObject
{
public:
    // One thing to wait for and the answer to it. The text in what is used only in failure
    // messages, so it should name what the user expects to see.
    struct Step
    {
        QString what;
        // Polled about every 20 ms until it first returns true, then not asked again. It must
        // therefore stand being called many times and must return quickly.
        std::function<bool()> ready;
        // May be empty, for a step that only waits.
        std::function<void()> act;
    };

    // Steps are played strictly in the order they are added. Locals that a lambda captures by
    // reference must live until the run has ended, as the lambdas are called from within it.
    void then(const QString &what, std::function<bool()> ready, std::function<void()> act = {})
    {
        steps.append({what, std::move(ready), std::move(act)});
    }

    // Runs the program as main does and returns its exit status.
    int runProgram()
    {
        // A QTimer fires in whichever event loop is running, so the ticks go on inside the nested
        // loop of a modal dialog. That is how a step can answer a dialog while the call that
        // opened it has not yet returned.
        QTimer timer;
        timer.setInterval(20);
        connect(&timer, &QTimer::timeout, this, [this] { tick(); });
        // Started before the program, so the first step's patience also covers the time the
        // program needs to come up.
        m_waited.start();
        timer.start();
        // The leading :: is needed: inside this class the plain name means this method, which
        // would call itself without end.
        const int status = ::runProgram(programShell());
        timer.stop();
        return status;
    }

    // Runs the program to its end; what went wrong, or nothing.
    QString runThrough()
    {
        // The result is judged in order of weight: exit status, then a step that timed out, then
        // steps never reached. An empty string means that all three are in order.
        const int status = runProgram();
        // A bad status hides the text in failure, so a run that timed out and also ended with a
        // status other than 0 reports just the status.
        if (status != 0)
            return QStringLiteral("exit status %1").arg(status);
        if (!failure.isEmpty())
            return failure;
        // Catches a program that ended early without a timeout. With three steps and done at 2,
        // the third was never seen, and steps.at(2) names it. The index is in range because done
        // never passes steps.size().
        if (done != steps.size())
            return QStringLiteral("the program ended before: ") + steps.at(done).what;
        return QString();
    }

    // Keeps the first failure: once it is set, tick() goes no further than abandon().
    QString failure;
    // Both the number of steps seen ready and the index of the one now awaited. It is raised
    // before the act runs, so it does not tell that the last act has finished.
    int done = 0;
    QList<Step> steps;

private:
    void tick()
    {
        // After a failure each tick takes away one more layer, the topmost dialog first and the
        // window last, until the program's loops have unwound.
        if (!failure.isEmpty()) {
            abandon();
            return;
        }
        if (done >= steps.size()) {
            // Nothing left to do: the program must end by itself.
            if (m_waited.elapsed() > patienceMs) {
                failure = QStringLiteral("the program did not end, showing ") + onScreen();
                abandon();
            }
            return;
        }
        const Step &step = steps.at(done);
        // Asked before the patience is checked, so a step that becomes ready late, but by this
        // tick, still counts.
        if (step.ready()) {
            // Advanced before the act is queued. The act may sit in a dialog's loop for a long
            // time, and the ticks during it must already look for the next step, which is often
            // the one that closes that dialog.
            ++done;
            m_waited.restart();
            // Acted on from the loop, not from this tick: an act may open a
            // dialog, and this timer does not fire again inside its own tick.
            if (step.act)
                QTimer::singleShot(0, this, step.act);
        } else if (m_waited.elapsed() > patienceMs) {
            // Names both the step awaited and what was on the screen instead, since no one watches
            // an offscreen run.
            failure = QStringLiteral("waited in vain for: ") + step.what + QStringLiteral(", seeing ") + onScreen();
            abandon();
        }
    }
    // Describes the active modal widget for failure messages: a message box by its text, another
    // dialog by its class and title. The main window counts as "no dialog".
    static QString onScreen()
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal)
            return QStringLiteral("no dialog");
        if (auto *box = qobject_cast<QMessageBox *>(modal))
            return QStringLiteral("the message \"%1\"").arg(box->text());
        return QString::fromLatin1(modal->metaObject()->className()) + QLatin1Char(' ') + modal->windowTitle();
    }
    void abandon()
    {
        // Set before anything is closed, so it is already in force when the window gets its close
        // below. Setting it again on later ticks changes nothing.
        programShell().setExpressExit(true);
        // Takes the active modal widget alone. Its nested loop can end only after this tick has
        // returned to it, so the dialog beneath is left to the next tick.
        if (QWidget *modal = QApplication::activeModalWidget()) {
            if (auto *dialog = qobject_cast<QDialog *>(modal))
                dialog->reject();
            else
                modal->close();
            return;
        }
        // Reached only when no modal widget is left.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (qobject_cast<MainWindow *>(w))
                w->close();
    }

    // Milliseconds allowed for a single step, not for the whole run: at a tick of 20 ms, roughly
    // 1500 looks at the screen.
    static constexpr int patienceMs = 30000;
    // Time since the last step became ready, or since the run began if none has.
    QElapsedTimer m_waited;
};

// The active modal widget if it is a T, otherwise null. qobject_cast passes null through, so no
// modal widget at all gives null too.
template <typename T> T *modal()
{
    return qobject_cast<T *>(QApplication::activeModalWidget());
}

// Null while another dialog lies on top, such as a message over the start dialog, because only the
// active modal widget is looked at. A step that waits for this therefore also waits for such a
// message to go.
SettingsDialog *startDialog()
{
    auto *dialog = modal<SettingsDialog>();
    return dialog && dialog->isVisible() ? dialog : nullptr;
}

// The text must match in full, so a message with other wording, or in another language than the
// caller's text, is not found and the waiting step times out.
QMessageBox *messageSaying(const QString &text)
{
    auto *box = modal<QMessageBox>();
    return box && box->isVisible() && box->text() == text ? box : nullptr;
}

// Null until the window is visible. A window that is built but still hidden behind the start
// dialog does not count; builtWindow() finds that one.
MainWindow *shownWindow()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *window = qobject_cast<MainWindow *>(w); window && window->isVisible())
            return window;
    return nullptr;
}

void click(QAbstractButton *button)
{
    // An open list box would take the click: it closes as the user presses Escape.
    if (QWidget *popup = QApplication::activePopupWidget())
        QTest::keyClick(popup, Qt::Key_Escape);
    // Sent as a mouse event instead of a call to the button's slot, so the press takes the way a
    // user's does.
    QTest::mouseClick(button, Qt::LeftButton);
}

// OK as a user who works in English: the start dialog offers the country's
// own language first.
void okInEnglish(SettingsDialog *d)
{
    // Index 0 is English. It is set before OK, since OK closes the dialog with the values it
    // shows.
    d->comboLanguage->setCurrentIndex(0);
    click(d->btnOK);
}

// In the language the user chose in the start dialog.
QMessageBox *quitQuestion()
{
    // Translated anew at each call, so the comparison follows the language in force at that
    // moment. Context and source text must be exactly those of the program's own message, or a
    // translated message would not be recognised.
    return messageSaying(QCoreApplication::translate("MainWindow", "Do you want to quit application?"));
}

QMessageBox *restartQuestion(const QString &country)
{
    // The country is put in after the translation, so the source text looked up keeps its %1.
    return messageSaying(
        QCoreApplication::translate("MainWindow", "Restart the program now to work with %1?").arg(country));
}

// The program's window before it shows itself.
MainWindow *builtWindow()
{
    // Makes no check of visibility, which is the difference from shownWindow(): it also finds the
    // window while the start dialog is still in front.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *window = qobject_cast<MainWindow *>(w))
            return window;
    return nullptr;
}

// Acts on the start dialog as soon as its first paint is done, ahead of
// anything the program queued on that paint: a user quicker than any.
class AtFirstPaint : public QObject
{
public:
    // The filter sits on the application object because the dialog does not exist yet when a test
    // creates this. It thus sees the events of all objects in the main thread, and an application
    // object must exist first.
    explicit AtFirstPaint(std::function<void(SettingsDialog *)> act) : m_act(std::move(act))
    {
        qApp->installEventFilter(this);
    }
    ~AtFirstPaint() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Runs for each event of the program, so most calls end here with a null cast.
        auto *dialog = qobject_cast<SettingsDialog *>(watched);
        if (dialog && event->type() == QEvent::Paint && m_act) {
            // The filter runs before the dialog handles the paint, so this zero timer is queued
            // ahead of one that the paint handler starts. The exchange empties m_act, so later
            // paints do nothing. With the dialog as context object, the call is dropped if the
            // dialog is destroyed first.
            QTimer::singleShot(0, dialog, [dialog, act = std::exchange(m_act, nullptr)] { act(dialog); });
        }
        // The event is only watched: false lets the paint go on to the dialog.
        return false;
    }

private:
    // Empty once it has been used, which makes the object good for one start only.
    std::function<void(SettingsDialog *)> m_act;
};

// What the user sees of the window: each tab with its table's rows and shown
// columns, the current tab, the tool bar.
QStringList windowPicture(MainWindow *window)
{
    // Everything is turned into lines of text, so two windows compare as string lists and a
    // mismatch shows the line that differs.
    QStringList lines{window->windowTitle(),
                      QStringLiteral("current tab %1").arg(window->frame().tabs()->currentIndex())};
    for (int i = 0; i < window->frame().tabs()->count(); ++i) {
        QWidget *page = window->frame().tabs()->widget(i);
        // A page without a table is still listed: the column loop is skipped and the row count is
        // given as -1.
        auto *table = page->findChild<WTableWidget *>();
        QStringList columns;
        // A column of width 0 is as invisible as a hidden one, so both are left out.
        for (int c = 0; table && c < table->model()->columnCount(); ++c)
            if (!table->isColumnHidden(c) && table->columnWidth(c) > 0)
                columns << table->model()->headerData(c, Qt::Horizontal).toString();
        // With no visible column the line ends in "rows; ". The test of early OK and Quit relies
        // on that ending, and on " rows; " to pick out the tab lines, so the format must not
        // change alone.
        lines << QStringLiteral("%1%2: %3 rows; %4")
                     .arg(window->frame().tabs()->tabText(i),
                          page->isEnabled() ? QString() : QStringLiteral(" (disabled)"))
                     .arg(table ? table->rowCount() : -1)
                     .arg(columns.join(QStringLiteral(", ")));
    }
    lines << QStringLiteral("icon %1, status bar %2")
                 .arg(!window->windowIcon().isNull())
                 .arg(window->frame().statusBar()->isVisible());
    // Every entry of the menus and the tool bar with its texts, state and
    // picture, the slot widgets with theirs.
    const auto entry = [](QAction *a) {
        if (a->isSeparator())
            return QStringLiteral("-");
        // The cache key identifies the icon's shared contents and not its pixels. Two windows give
        // the same line only when both take the picture from the same shared icon; an equal
        // picture loaded afresh would differ.
        return QStringLiteral("%1 | %2 | %3 | %4%5 icon %6")
            .arg(a->objectName(), a->text(), a->iconText(), a->toolTip(),
                 a->isEnabled() ? QString() : QStringLiteral(" (off)"))
            .arg(a->icon().cacheKey());
    };
    for (QAction *m : window->frame().menuBar()->actions()) {
        lines << QStringLiteral("menu %1%2").arg(m->text(), m->isEnabled() ? QString() : QStringLiteral(" (off)"));
        // Relies on each entry of the menu bar having a menu; a plain action there would give a
        // null menu() here.
        for (QAction *a : m->menu()->actions())
            lines << QStringLiteral("  ") + entry(a);
    }
    for (QAction *a : window->frame().toolBar()->actions()) {
        QWidget *w = window->frame().toolBar()->widgetForAction(a);
        // The order of the cases matters. The model list is a combo box. A tool button that the
        // tool bar makes for an action has that action as its default action, so a button without
        // one is a slot widget. What remains is described by its action.
        if (auto *combo = qobject_cast<QComboBox *>(w)) {
            lines << QStringLiteral("tool models, current %1").arg(combo->currentIndex());
            for (int i = 0; i < combo->count(); ++i)
                lines << QStringLiteral("  %1 icon %2").arg(combo->itemText(i)).arg(combo->itemIcon(i).cacheKey());
        } else if (auto *button = qobject_cast<QToolButton *>(w); button && !button->defaultAction()) {
            lines << QStringLiteral("tool slot %1 icon %2").arg(button->text()).arg(button->icon().cacheKey());
        } else {
            lines << QStringLiteral("tool ") + entry(a);
        }
    }
    return lines;
}

// The tab captions in tab order. The tests use them to tell which language the window is in.
QStringList tabTexts(MainWindow *window)
{
    QStringList texts;
    QTabWidget *tabs = window->frame().tabs();
    for (int i = 0; i < tabs->count(); ++i)
        texts << tabs->tabText(i);
    return texts;
}

} // namespace

// Each test runs the whole program in this one process, so settings, logs and language would carry
// over if init() did not reset them. A failed QVERIFY or QCOMPARE inside a step returns from that
// lambda only: the test is marked as failed, but the run goes on and ends through the remaining
// steps or the patience.
class TestStartPath : public QObject
{
    Q_OBJECT

    QTemporaryDir home;
    // The folder that init() stores as "LogFolder", so the program's log files land where
    // logText() reads them.
    QString m_logs;

    // Joins the text of all log files in the folder, so a count covers each start since the last
    // clearLogs().
    QString logText() const
    {
        QString all;
        for (const QString &name : QDir(m_logs).entryList({QStringLiteral("*.log")}, QDir::Files)) {
            QFile file(QDir(m_logs).filePath(name));
            if (file.open(QIODevice::ReadOnly))
                all += QString::fromUtf8(file.readAll());
        }
        return all;
    }
    // Removes all files in the folder, not just those ending in .log.
    void clearLogs() const
    {
        for (const QString &name : QDir(m_logs).entryList(QDir::Files))
            QFile::remove(QDir(m_logs).filePath(name));
    }

    // The steps after an accepted start: the window shows itself and stays,
    // the loop runs on (no dialog's loop on top of it); File > Exit, "Yes".
    static void workThenQuit(User &user, QString *title = nullptr, QStringList *tabs = nullptr)
    {
        // Only appends steps, so a test must add its own first. title and tabs are filled during
        // the run, and must outlive it and be read after it.
        user.then(QStringLiteral("the main window"), [] { return shownWindow() != nullptr; });
        // Shared because std::function copies its lambda: with a timer held by value, a copy would
        // have a clock of its own.
        auto shown = std::make_shared<QElapsedTimer>();
        user.then(
            QStringLiteral("the main window, still there a moment later"),
            [shown] {
                // Started at the first poll, which comes after the step before was met, so the 400
                // ms count from the window being seen and not from when the steps were written.
                if (!shown->isValid())
                    shown->start();
                return shown->elapsed() > 400;
            },
            [title, tabs] {
                MainWindow *window = shownWindow();
                QVERIFY(window);
                // Level 1 is the program's main loop alone. A dialog still running its own loop
                // beneath this act would make it 2.
                QCOMPARE(QThread::currentThread()->loopLevel(), 1);
                QVERIFY(!QApplication::activeModalWidget());
                QVERIFY(window->frame().tabs()->count() > 0);
                // Read before Exit is triggered, while the window surely still exists.
                if (title)
                    *title = window->windowTitle();
                if (tabs)
                    *tabs = tabTexts(window);
                // The trigger may not return until the quit question is answered. The next step
                // does that from a tick inside the question's loop.
                window->frame().action(MenuAction::Exit)->trigger();
            });
        user.then(
            QStringLiteral("the quit question"), [] { return quitQuestion() != nullptr; },
            [] { click(quitQuestion()->button(QMessageBox::Yes)); });
    }

private slots:
    void initTestCase()
    {
        QVERIFY(home.isValid());
        // Must come before the first QSettings object, so that the tests use the temporary folder
        // and leave the user's own settings alone.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, home.filePath(QStringLiteral("config")));
        // A QSettings made without arguments takes its names from the application object. The
        // tests use that form throughout, so both names have to be set here first.
        QCoreApplication::setOrganizationName(QLatin1String(settingsOrganization));
        QCoreApplication::setApplicationName(QLatin1String(settingsApplication));
        m_logs = home.filePath(QStringLiteral("logs"));
        QVERIFY(QDir().mkpath(m_logs));
    }
    // Runs before each test function and each data row, but not between two starts within one
    // test. A test that starts the program repeatedly keeps the settings, and the logs unless it
    // clears them itself.
    void init()
    {
        QSettings s;
        s.clear();
        s.setValue(QStringLiteral("LogFolder"), m_logs);
        // Writes the values out before the program is started.
        s.sync();
        settleEnglishTexts();
        clearLogs();
    }

    void acceptedStartShowsTheWindowAndRunsOn()
    {
        DeviceFixture f;
        // The position of the model in the catalogue, captured by value in the steps below.
        const int row = defaultCatalogueRow();
        QVERIFY(f.startDevice(row));
        User user;
        user.then(
            QStringLiteral("the start dialog, connected"),
            [] { return startDialog() && startDialog()->session.identified; },
            [row] {
                SettingsDialog *d = startDialog();
                QCOMPARE(d->btnClose->text(), QStringLiteral("Quit"));
                QCOMPARE(d->plainTextEditStatus->toPlainText(), QStringLiteral("Connected to ttyUSB0"));
                // A model name may hold a line break, which the list shows as a comma: "A\nB"
                // appears as "A, B".
                QCOMPARE(d->comboDeviceName->currentText(),
                         modelCatalogue().at(row).modelName().replace(QLatin1Char('\n'), QStringLiteral(", ")));
                // The language is left as the dialog offers it, so the window need not be in
                // English. The quit question is still found because quitQuestion() translates its
                // text.
                click(d->btnOK);
            });
        // The model list on the tool bar shows the device the dialog found,
        // though it may have been found before the tool bar was made.
        user.then(
            QStringLiteral("the main window, its model list on the device found"),
            [] { return shownWindow() && !QApplication::activeModalWidget(); },
            [row] {
                const QComboBox *models = shownWindow()->slotBar().modelCombo();
                // Slots count from 1 and list entries from 0, so slot 3 is entry 2.
                const int slot = DeviceFixture::slotOfRow(row);
                QCOMPARE(models->parentWidget(), shownWindow()->frame().toolBar());
                QCOMPARE(models->currentIndex(), slot - 1);
                // The slot of the device found carries the picture made with true, the next one
                // that made with false. Comparing cache keys requires both sides to come from the
                // same shared icon.
                QCOMPARE(models->itemIcon(slot - 1).cacheKey(),
                         programIcon(slotPicture(modelCatalogue().at(row), true)).cacheKey());
                // As slots count from 1, slot is also the index of the entry after the device's
                // own. The remainder wraps the last one round: with ten entries, slot 3 gives
                // index 3 and slot 10 gives index 0.
                QCOMPARE(models->itemIcon(slot % models->count()).cacheKey(),
                         programIcon(slotPicture(programShell().deviceSlots().at(slot % models->count()).model, false))
                             .cacheKey());
            });
        QString title;
        workThenQuit(user, &title);
        const QString wrong = user.runThrough();
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
        QVERIFY(title.contains(QStringLiteral("QT000001")));
        QVERIFY(!shownWindow());
        const QString log = logText();
        // Exactly one start: init() emptied the log folder, and the row of 62 signs keeps other
        // uses of the word from being counted.
        QCOMPARE(log.count(QStringLiteral("Starting ") + QString(62, QLatin1Char('='))), 1);
        QCOMPARE(log.count(QStringLiteral("Closing ") + QString(63, QLatin1Char('='))), 1);
        QVERIFY(f.device->requestCount(90) >= 1);
    }

    void quitInTheStartDialogEndsTheProgram()
    {
        DeviceFixture f;
        QVERIFY(f.startDevice(defaultCatalogueRow()));
        User user;
        // Waits for the pages as well as the device, so Quit falls after the window has been
        // built. The case before that is in the next test.
        user.then(
            QStringLiteral("the start dialog, connected, the window's pages made behind it"),
            [] {
                return startDialog() && startDialog()->session.identified && builtWindow()
                    && builtWindow()->pages().isBuilt();
            },
            [] {
                // The window exists at this point but must not have been shown.
                QVERIFY(!builtWindow()->isVisible());
                click(startDialog()->btnClose);
            });
        const QString wrong = user.runThrough();
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
        // Nothing of the window is left behind.
        QCOMPARE(QApplication::topLevelWidgets(), QWidgetList());
        // The checks for absent entries mean something only because init() removed the logs of
        // earlier tests.
        const QString log = logText();
        QVERIFY(log.contains(QStringLiteral("Closing ") + QString(63, QLatin1Char('='))));
        QVERIFY(!log.contains(QStringLiteral("createViews")));
        QVERIFY(!log.contains(QStringLiteral("main() -> ExpressExit")));
    }

    // The window's frame and pages are made while the start dialog waits for
    // the user, or on the way to the window when OK or Quit comes before that:
    // the same window either way (menus, tool bar, slot widgets, tabs), and
    // nothing left behind after Quit.
    void okOrQuitBeforeTheWindowsPagesAreMade()
    {
        // Indexed by atOnce: entry 0 for the user who waits, entry 1 for the quick one.
        QStringList pictures[2];
        for (const bool atOnce : {false, true}) {
            DeviceFixture f; // an empty device root
            // init() runs once for the whole function, so the logs are cleared by hand for each
            // start. The settings are kept, and the second round starts with what the first one
            // stored.
            clearLogs();
            User user;
            const auto ok = [](SettingsDialog *d) {
                // With no device to name the model, the list may be empty of a choice. A model is
                // picked only then, so one already shown is left alone.
                if (d->comboDeviceName->currentText().isEmpty())
                    d->comboDeviceName->setCurrentIndex(1);
                okInEnglish(d);
            };
            // Outlives the run and goes at the end of the round, which removes its event filter
            // before the next start.
            std::unique_ptr<AtFirstPaint> quick;
            if (atOnce) {
                quick = std::make_unique<AtFirstPaint>([ok](SettingsDialog *d) {
                    // Proves that the act really came early. If the frame were already built, both
                    // rounds would test the same path.
                    QVERIFY(builtWindow() && !builtWindow()->frame().isBuilt());
                    ok(d);
                });
            } else {
                user.then(
                    QStringLiteral("the start dialog, the window's pages made behind it"),
                    [] { return startDialog() && builtWindow() && builtWindow()->pages().isBuilt(); },
                    [ok] { ok(startDialog()); });
            }
            // Refers to an array outside the loop, so the picture is still there for the
            // comparison after both rounds.
            QStringList &picture = pictures[atOnce];
            user.then(
                QStringLiteral("the main window"), [] { return shownWindow() && !QApplication::activeModalWidget(); },
                [&picture] {
                    picture = windowPicture(shownWindow());
                    shownWindow()->frame().action(MenuAction::Exit)->trigger();
                });
            user.then(
                QStringLiteral("the quit question"), [] { return quitQuestion() != nullptr; },
                [] { click(quitQuestion()->button(QMessageBox::Yes)); });
            const QString wrong = user.runThrough();
            QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
            // Also matters to the next round: builtWindow() takes the first main window it finds,
            // and one left over would be mistaken for the new one.
            QCOMPARE(QApplication::topLevelWidgets(), QWidgetList());
        }
        QCOMPARE(pictures[1], pictures[0]);
        // Every page of the model is there with its columns, none disabled.
        const QStringList tabs = pictures[0].filter(QStringLiteral(" rows; "));
        // Guards the loop below, which would pass without checking anything if no line had matched
        // the filter.
        QVERIFY(tabs.size() > 5);
        for (const QString &tab : tabs)
            QVERIFY2(!tab.endsWith(QStringLiteral("rows; ")) && !tab.contains(QStringLiteral("(disabled)")),
                     qPrintable(tab));

        // Quit before the pages are made: the window goes as it came.
        DeviceFixture f;
        clearLogs();
        // No steps are added: the filter below does the only act. The user's ticks merely watch
        // that the program ends within the patience.
        User user;
        AtFirstPaint quick([](SettingsDialog *d) {
            QVERIFY(builtWindow() && !builtWindow()->frame().isBuilt());
            click(d->btnClose);
        });
        const QString wrong = user.runThrough();
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
        QCOMPARE(QApplication::topLevelWidgets(), QWidgetList());
        QVERIFY(!logText().contains(QStringLiteral("createViews")));
    }

    // What the first start stored serves the second: the device is found at
    // once on the port and baud rate it was found on before.
    void secondStartWithStoredSettings()
    {
        // One device serves both starts, and the settings are not cleared between them; the second
        // start depends on both.
        DeviceFixture f;
        const int row = defaultCatalogueRow();
        const int slot = DeviceFixture::slotOfRow(row);
        QVERIFY(f.startDevice(row));
        for (int start = 1; start <= 2; ++start) {
            // A new user for each start, because the steps and their count belong to a single run.
            User user;
            user.then(
                QStringLiteral("the start dialog, connected"),
                [] { return startDialog() && startDialog()->session.identified; },
                [] {
                    SettingsDialog *d = startDialog();
                    QCOMPARE(d->comboPort->currentText(), QStringLiteral("ttyUSB0"));
                    QCOMPARE(d->comboBaudRate->currentText(), QStringLiteral("115200"));
                    d->comboLanguage->setCurrentIndex(0); // English
                    click(d->btnOK);
                });
            workThenQuit(user);
            const QString wrong = user.runThrough();
            QVERIFY2(wrong.isEmpty(), qPrintable(wrong + QStringLiteral(" at start %1").arg(start)));
            QSettings s;
            // The settings are kept by country and slot: for slot 3 the port is under
            // "Bulgaria/Device3/PortName".
            const QString group = QStringLiteral("Bulgaria/Device%1/").arg(slot);
            QCOMPARE(s.value(group + QStringLiteral("PortName")).toString(), QStringLiteral("ttyUSB0"));
            // Stored as a position in the list of baud rates and not as the rate: 11 is the entry
            // shown as 115200 above. Inserting a rate before it would change what stored settings
            // mean.
            QCOMPARE(s.value(group + QStringLiteral("BaudIndex")).toInt(), 11);
            QCOMPARE(s.value(QStringLiteral("Bulgaria/LangIndex")).toInt(), 0);
        }
        // Two starts are expected because the logs are not cleared inside the loop.
        QCOMPARE(logText().count(QStringLiteral("Starting ") + QString(62, QLatin1Char('='))), 2);
    }

    // Started in English on a Bulgarian device, then New: its dialog shows
    // no language to choose, and its OK leaves the window in English.
    void newKeepsTheLanguageInForce()
    {
        DeviceFixture f;
        QVERIFY(f.startDevice(defaultCatalogueRow()));
        User user;
        user.then(
            QStringLiteral("the start dialog, connected"),
            [] { return startDialog() && startDialog()->session.identified; }, [] { okInEnglish(startDialog()); });
        // Filled by one step and compared after the run. The shared pointer lets the lambda's copy
        // and the test see the same list.
        auto before = std::make_shared<QStringList>();
        user.then(
            QStringLiteral("the main window"), [] { return shownWindow() && !QApplication::activeModalWidget(); },
            [before] {
                *before = tabTexts(shownWindow());
                // New opens the same class of dialog as the start does, so startDialog() finds it
                // again in the next step.
                shownWindow()->frame().action(MenuAction::New)->trigger();
            });
        user.then(
            QStringLiteral("the connection settings of New, connected"),
            [] { return startDialog() && startDialog()->session.identified; },
            [] {
                SettingsDialog *d = startDialog();
                QVERIFY(!d->groupBox_OtherSettings->isVisible());
                // A plain click and not okInEnglish(): setting the hidden language list here would
                // bring about the very result that is being tested.
                click(d->btnOK);
            });
        QStringList tabs;
        workThenQuit(user, nullptr, &tabs);
        const QString wrong = user.runThrough();
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
        // Shows that the window was in English to begin with. Without it, the comparison below
        // would also pass if both windows were in another language.
        QVERIFY(before->contains(QStringLiteral("PLU Codes")));
        QCOMPARE(tabs, *before);
        QCOMPARE(QSettings().value(QStringLiteral("Bulgaria/LangIndex")).toInt(), 0);
    }

    // A device that says it belongs to another country: the warning, then
    // the device is the window's to work with.
    void deviceOfAnotherCountryIsWarnedOfAndUsed()
    {
        DeviceFixture f;
        QVERIFY(f.startDevice(defaultCatalogueRow()));
        // The identity is read, changed in one field and written back, so the rest stays that of
        // the model. It has to be done before the run, as the program asks the device during the
        // start.
        EmulatorIdentity id = f.device->identity();
        id.country = countryCode(Country::Romania);
        f.device->setIdentity(id);
        // Both countries named, over the start dialog that is already on the screen.
        const QString warning =
            QStringLiteral("Device country is different from\nspecified country in the application."
                           "\n\nChosen in the application: Bulgaria\nReported by the device: Romania");
        User user;
        user.then(
            QStringLiteral("the warning"), [warning] { return messageSaying(warning) != nullptr; },
            [warning] {
                QMessageBox *box = messageSaying(warning);
                // While the message is up, it is the active modal widget and startDialog() gives
                // null. The dialog beneath is therefore reached as the message's parent.
                auto *start = qobject_cast<SettingsDialog *>(box->parentWidget());
                QVERIFY(start && start->isVisible());
                click(box->button(QMessageBox::Ok));
            });
        // Can be met only after the warning has gone, since startDialog() wants the start dialog
        // on top.
        user.then(
            QStringLiteral("the start dialog, connected"),
            [] { return startDialog() && startDialog()->session.identified; },
            [] {
                QCOMPARE(startDialog()->plainTextEditStatus->toPlainText(), QStringLiteral("Connected to ttyUSB0"));
                okInEnglish(startDialog());
            });
        QString title;
        workThenQuit(user, &title);
        const QString wrong = user.runThrough();
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
        QVERIFY(title.contains(QStringLiteral("QT000001")));
    }

    // Settings > Country Settings: the window comes back for the chosen
    // country, and its start dialog finds that country's device.
    void changeOfCountryReachesItsDevices()
    {
        DeviceFixture f;
        const int romanian = 156; // OrbixL: no Bulgarian model answers to its name
        // Guards the fixed row number: if the catalogue is reordered, the test stops here and does
        // not go on with a wrong model.
        QCOMPARE(modelCatalogue().at(romanian).country, Country::Romania);
        QVERIFY(f.startDevice(romanian));
        User user;
        user.then(
            QStringLiteral("the Bulgarian start dialog, not recognising the device"),
            [] {
                return startDialog()
                    && startDialog()->plainTextEditStatus->toPlainText().startsWith(
                        QStringLiteral("Unrecognized model for Quorin Technology Bulgaria"));
            },
            [] { okInEnglish(startDialog()); });
        user.then(
            QStringLiteral("the Bulgarian window"), [] { return shownWindow() && !QApplication::activeModalWidget(); },
            [] {
                MainWindow *window = shownWindow();
                // The action must hang in the menu as well as exist, because triggering it
                // directly would also work for one that the user cannot reach.
                QVERIFY(window->frame()
                            .menu(WindowMenu::Settings)
                            ->actions()
                            .contains(window->frame().action(MenuAction::CountrySettings)));
                QVERIFY(window->frame().action(MenuAction::CountrySettings)->isEnabled());
                window->frame().action(MenuAction::CountrySettings)->trigger();
            });
        user.then(
            QStringLiteral("the country dialog"), [] { return modal<CountryDialog>() != nullptr; },
            [] {
                CountryDialog *d = modal<CountryDialog>();
                const QList<QListWidgetItem *> found =
                    d->listWidget->findItems(QStringLiteral("Romania"), Qt::MatchExactly);
                // Checked before first() is used, which must not be called on an empty list.
                QCOMPARE(found.size(), 1);
                // The rectangle used below is in viewport coordinates. An entry scrolled out of
                // view would have its centre outside the visible area, and the click would miss
                // it.
                d->listWidget->scrollToItem(found.first());
                // Sent to the viewport, which is the widget that receives the mouse in an item
                // view, not to the list itself.
                QTest::mouseClick(d->listWidget->viewport(), Qt::LeftButton, {},
                                  d->listWidget->visualItemRect(found.first()).center());
                // Confirms that the click hit the intended entry before OK acts on it.
                QCOMPARE(d->listWidget->currentItem(), found.first());
                click(d->btnOK);
            });
        user.then(
            QStringLiteral("the restart question"), [] { return restartQuestion("Romania") != nullptr; },
            [] { click(restartQuestion("Romania")->button(QMessageBox::Yes)); });
        // The same user goes on across the restart: both starts happen within a single run of the
        // program, so the steps continue in one list.
        user.then(
            QStringLiteral("the Romanian start dialog, connected"),
            [] { return startDialog() && startDialog()->session.identified; },
            [] {
                SettingsDialog *d = startDialog();
                QCOMPARE(d->btnClose->text(), QStringLiteral("Quit"));
                QCOMPARE(d->comboDeviceName->currentText(), QStringLiteral("OrbixL"));
                QCOMPARE(d->comboCountry->currentText(), QStringLiteral("Romania"));
                // The language offered is kept on purpose: the Romanian tab text checked after the
                // run depends on it.
                click(d->btnOK);
            });
        QString title;
        QStringList tabs;
        workThenQuit(user, &title, &tabs);
        const QString wrong = user.runThrough();
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
        QVERIFY(title.contains(QStringLiteral("Romania")));
        // In the language the Romanian start chose.
        QVERIFY(tabs.contains(QStringLiteral("Taxe suplimentare")));
        // 9 is the number stored for Romania. The next test writes the same value as its starting
        // point.
        QCOMPARE(QSettings().value(QStringLiteral("DontAskMe_LastCountry")).toInt(), 9);
        // The second start is the restart inside the same run.
        QCOMPARE(logText().count(QStringLiteral("Starting ") + QString(62, QLatin1Char('='))), 2);
    }

    // A new start after a country was chosen: without "Don't ask me again"
    // the country choice comes first, with the last country as its default;
    // with it, the start goes straight to that country.
    void nextStartOffersTheLastCountry_data()
    {
        QTest::addColumn<bool>("dontAsk");
        QTest::newRow("asked, Romania the default") << false;
        QTest::newRow("not asked") << true;
    }
    void nextStartOffersTheLastCountry()
    {
        QFETCH(bool, dontAsk);
        {
            // The braces end this object before the program starts, and its destructor writes the
            // values out.
            QSettings s;
            s.setValue(QStringLiteral("DontAskMe"), dontAsk);
            s.setValue(QStringLiteral("DontAskMe_LastCountry"), 9);
            s.setValue(QStringLiteral("DontAskMe_LastFirm"), 0);
        }
        DeviceFixture f;
        const int romanian = 156;
        QVERIFY(f.startDevice(romanian));
        User user;
        // When not asked, no step expects the country choice. Should it appear all the same, it
        // would be the active modal widget, startDialog() would stay null and the next step would
        // time out, so its absence is tested too.
        if (!dontAsk)
            user.then(
                QStringLiteral("the country choice"), [] { return modal<CountryDialog>() != nullptr; },
                [] {
                    CountryDialog *d = modal<CountryDialog>();
                    // Checked first because the next line reads the text through this pointer.
                    QVERIFY(d->listWidget->currentItem());
                    QCOMPARE(d->listWidget->currentItem()->text(), QStringLiteral("Romania"));
                    QVERIFY(!d->checkDontAsk->isChecked());
                    click(d->btnOK);
                });
        user.then(
            QStringLiteral("the Romanian start dialog, connected"),
            [] { return startDialog() && startDialog()->session.identified; },
            [] {
                QCOMPARE(startDialog()->comboCountry->currentText(), QStringLiteral("Romania"));
                okInEnglish(startDialog());
            });
        QString title;
        workThenQuit(user, &title);
        const QString wrong = user.runThrough();
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
        QVERIFY(title.contains(QStringLiteral("Romania")));
        QCOMPARE(QSettings().value(QStringLiteral("DontAskMe_LastCountry")).toInt(), 9);
    }

    // A partner edition named in the settings without "Don't ask me again":
    // the country choice offers that edition and its country, and its OK
    // starts the edition, which the next start takes again.
    void partnerEditionAskedForItsCountry()
    {
        const int firm = 4;     // Ondrik Technologies' edition
        const int country = 46; // Ethiopia Ondrik
        {
            QSettings s;
            s.setValue(QStringLiteral("DontAskMe"), false);
            s.setValue(QStringLiteral("DontAskMe_LastFirm"), firm);
            s.setValue(QStringLiteral("DontAskMe_LastCountry"), country);
        }
        const QList<int> rows = catalogueRowsFor(countryOfCode(country), firm);
        // first() below needs a list that is not empty.
        QVERIFY(!rows.isEmpty());
        DeviceFixture f;
        QVERIFY(f.startDevice(rows.first()));
        User user;
        // Gathers the editions listed and, as its last entry, the selected country. It is compared
        // after the run, where a failed check ends the test itself.
        auto offered = std::make_shared<QStringList>();
        user.then(
            QStringLiteral("the country choice"), [] { return modal<CountryDialog>() != nullptr; },
            [offered] {
                CountryDialog *d = modal<CountryDialog>();
                for (int i = 0; i < d->listWidget_Firms->count(); ++i)
                    *offered << d->listWidget_Firms->item(i)->text();
                *offered << (d->listWidget->currentItem() ? d->listWidget->currentItem()->text() : QString());
                click(d->btnOK);
            });
        user.then(
            QStringLiteral("the edition's start dialog, connected"),
            [] { return startDialog() && startDialog()->session.identified; }, [] { okInEnglish(startDialog()); });
        QString title;
        workThenQuit(user, &title);
        const QString wrong = user.runThrough();
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
        // Comparing the whole list also proves that exactly one edition is offered.
        QCOMPARE(*offered, (QStringList{firmEntry(firm).fullName, countryName(countryOfCode(country))}));
        QVERIFY2(title.startsWith(firmEntry(firm).appName), qPrintable(title));
        QSettings s;
        QCOMPARE(s.value(QStringLiteral("DontAskMe_LastFirm")).toInt(), firm);
        QCOMPARE(s.value(QStringLiteral("DontAskMe_LastCountry")).toInt(), country);
    }

    // No serial port at all: the dialog asks for one and still lets the user
    // work on a document without a device.
    // Options > Read FM: the window over the main window reads the device's
    // fiscal memory and shows its lines; Close brings the main window back.
    void fiscalMemoryFromTheMenu()
    {
        DeviceFixture f;
        const int row = defaultCatalogueRow();
        QVERIFY(f.startDevice(row));
        auto memory = std::make_shared<EmulatedFiscalMemory>();
        // The image is made for the country of the same catalogue row as the device, so the two
        // agree.
        memory->setImage(fmSampleImage(countryCode(modelCatalogue().at(row).country), 3000));
        // Installed before the run, so the device can answer as soon as the menu entry is used.
        installFiscalMemoryHandlers(*f.device, memory);
        User user;
        user.then(
            QStringLiteral("the start dialog, connected"),
            [] { return startDialog() && startDialog()->session.identified; }, [] { okInEnglish(startDialog()); });
        user.then(
            QStringLiteral("the main window"), [] { return shownWindow() && !QApplication::activeModalWidget(); },
            [] {
                QAction *read = shownWindow()->frame().action(MenuAction::FmRead);
                QVERIFY(read->isEnabled());
                read->trigger();
            });
        // Null until the dialog is on top and visible. The steps capture this lambda by value, so
        // each has its own copy.
        auto readWindow = [] {
            auto *dialog = modal<FmReadExDialog>();
            return dialog && dialog->isVisible() ? dialog : nullptr;
        };
        user.then(
            QStringLiteral("the Read FM window"), [readWindow] { return readWindow() != nullptr; },
            [readWindow] {
                QCOMPARE(readWindow()->windowTitle(), QStringLiteral("Read FM"));
                click(readWindow()->btnOK);
            });
        // The read may last many ticks, and the patience covers all of it. A read that fails
        // leaves another text in the label, so it shows up as a timeout that names this step.
        user.then(
            QStringLiteral("the memory read and shown"),
            [readWindow] {
                return readWindow() && readWindow()->labelTitle->text() == QStringLiteral("FM is read successfully.");
            },
            [readWindow] {
                QVERIFY(readWindow()->results()->rowCount() > 20);
                // Closes the window over the main one. The closing steps need that, as they check
                // that no modal widget is left.
                click(readWindow()->btnCancel);
            });
        workThenQuit(user);
        const QString wrong = user.runThrough();
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
        // 0xA0 is 160, the number that the log line checked next carries.
        QVERIFY(f.device->requestCount(0xA0) > 4);
        QVERIFY(logText().contains(QStringLiteral("160 fiscal memory")));
    }

    // Options > GPRS Settings is there for a device whose information
    // reports a modem (GPRS or WiFi), not for one with a battery alone; the
    // dialog reads the device and writes back what the user typed.
    void gprsSettingsFromTheMenu_data()
    {
        QTest::addColumn<int>("features");
        QTest::addColumn<bool>("enabled");
        // The bits as the rows use them: 0x0001 is the battery, 0x0009 adds 0x0008 for the GPRS
        // modem, and 0x0081 adds 0x0080 for WiFi. The battery is set in all three, so the modem
        // bits alone decide whether the entry is enabled.
        QTest::newRow("battery alone") << 0x0001 << false;
        QTest::newRow("GPRS modem") << 0x0009 << true;
        QTest::newRow("WiFi") << 0x0081 << true;
    }
    void gprsSettingsFromTheMenu()
    {
        QFETCH(int, features);
        QFETCH(bool, enabled);
        DeviceFixture f;
        const int row = defaultCatalogueRow();
        QVERIFY(f.startDevice(row));
        EmulatorIdentity id = f.device->identity();
        id.featureWord = features;
        f.device->setIdentity(id);
        // Built from the same catalogue row as the device, so the emulated tables have the layout
        // of the model that the program recognises.
        const EmulatedTableLayout layout = EmulatedTableLayout::fromModel(modelCatalogue().at(row));
        // Kept in a variable because the settings handlers work on these tables, and a step below
        // looks into them to see what was written.
        const auto params = installParamTables(*f.device, layout);
        const auto items = installItemTables(*f.device, {layout, 0, id.firmwareName.toUpper(), false});
        installSettingsHandlers(*f.device, params, items);

        auto gprsDialog = [] {
            auto *dialog = modal<GprsSettingsDialog>();
            return dialog && dialog->isVisible() ? dialog : nullptr;
        };
        // This and the two lambdas after it use the dialog without a null check, so they may be
        // called only in steps that follow the dialog's appearance.
        auto field = [gprsDialog](const char *name) { return gprsDialog()->findChild<QLineEdit *>(name); };
        auto button = [gprsDialog](const char *name) { return gprsDialog()->findChild<QPushButton *>(name); };
        auto status = [gprsDialog] { return gprsDialog()->findChild<QLabel *>("labelStatus")->text(); };
        User user;
        user.then(
            QStringLiteral("the start dialog, connected"),
            [] { return startDialog() && startDialog()->session.identified; }, [] { okInEnglish(startDialog()); });
        user.then(
            QStringLiteral("the main window"), [] { return shownWindow() && !QApplication::activeModalWidget(); },
            [enabled] {
                MainWindow *window = shownWindow();
                QVERIFY(window->frame()
                            .menu(WindowMenu::Other)
                            ->actions()
                            .contains(window->frame().action(MenuAction::GprsSettings)));
                QCOMPARE(window->frame().action(MenuAction::GprsSettings)->text(), QStringLiteral("GPRS Settings"));
                QCOMPARE(window->frame().action(MenuAction::GprsSettings)->isEnabled(), enabled);
                if (enabled)
                    window->frame().action(MenuAction::GprsSettings)->trigger();
            });
        // For the battery alone there are no dialog steps, and the run goes straight on to
        // quitting.
        if (enabled) {
            user.then(
                QStringLiteral("the GPRS Settings dialog"), [gprsDialog] { return gprsDialog() != nullptr; },
                [gprsDialog, button] {
                    QCOMPARE(gprsDialog()->windowTitle(), QStringLiteral("GPRS Settings"));
                    click(button("btnOK"));
                });
            // Both conditions are needed: the field may be filled while the exchange is still
            // running, and the status and the buttons are to be used only after it.
            user.then(
                QStringLiteral("the APN read"),
                [gprsDialog, field] { return !gprsDialog()->exchanging() && !field("editGprsAPN")->text().isEmpty(); },
                [field, button, status] {
                    QCOMPARE(field("editGprsAPN")->text(), QStringLiteral("internet.operator"));
                    // The leading space belongs to the label's text.
                    QCOMPARE(status(), QStringLiteral(" OK"));
                    QLineEdit *apn = field("editGprsAPN");
                    // Typing replaces a selection. Without this the new text would be added to
                    // "internet.operator".
                    apn->selectAll();
                    QTest::keyClicks(apn, QStringLiteral("apn.shop"));
                    click(button("btnWrite"));
                });
            // Looks at the emulated device's own table and not at the dialog, so it proves that
            // the value arrived. Waiting for the exchange to end makes the status read below the
            // final one.
            user.then(
                QStringLiteral("the APN written"),
                [gprsDialog, params] { return !gprsDialog()->exchanging() && params->commParam(8) == "apn.shop"; },
                [button, status] {
                    QCOMPARE(status(), QStringLiteral(" OK"));
                    click(button("btnCancel"));
                });
        }
        workThenQuit(user);
        const QString wrong = user.runThrough();
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
        // Reading and writing together make two requests. With the entry disabled there must be
        // none.
        QCOMPARE(f.device->requestCount(188), enabled ? 2 : 0);
    }

    void startWithoutAnyPort()
    {
        DeviceFixture f; // an empty device root
        User user;
        user.then(
            QStringLiteral("the start dialog asking for a port"),
            [] {
                return startDialog()
                    && startDialog()->plainTextEditStatus->toPlainText() == QStringLiteral("Please, select COM port.");
            },
            [] {
                SettingsDialog *d = startDialog();
                // Editable although empty, so the user can still type a port name.
                QVERIFY(d->comboPort->isEditable());
                QCOMPARE(d->comboPort->count(), 0);
                QVERIFY(d->windowTitle().endsWith(QStringLiteral(
                    "Choose 'Communication Port' and 'Baud Rate', then press 'Read from device' button")));
                // OK must be accepted without a port; the closing steps then show that the window
                // opens without a device.
                click(d->btnOK);
            });
        workThenQuit(user);
        const QString wrong = user.runThrough();
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    }
};

int main(int argc, char **argv)
{
    // Created before the test object and shared by all tests: programShell() casts the application
    // object to this type, and the widgets need it to exist.
    MyApplication app(argc, argv);
    TestStartPath test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_startpath.moc"
