// The program's start as a user meets it: from the process's launch to the
// start dialog on screen, against a bare Qt dialog's launch on the same
// machine, and from OK in the start dialog to the main window on screen.
// Each is a fresh process (the program exactly as main runs it), the best of
// --runs N (5); beside the clock, the processor time each start took to its
// dialog shown. Offscreen unless QT_QPA_PLATFORM says otherwise.
//   bench_start [--runs N]
// One start alone, for a profiler; with --until-dialog the process ends at
// the dialog's first paint, so the profile holds the start and nothing after:
//   bench_start --child bare|program --home <folder> --launched 0 [--until-dialog]

#include "bench/benchfigures.h"

#include "app/device/ui/settingsdialog.h"
#include "app/mainwindow.h"
#include "app/myapplication.h"
#include "app/shellstate.h"
#include "app/windowloop.h"
#include "link/linkstate.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdlib>
#include <ctime>

namespace {

qint64 clockNs(clockid_t clock)
{
    timespec t{};
    clock_gettime(clock, &t);
    return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
}

qint64 monotonicNs()
{
    return clockNs(CLOCK_MONOTONIC);
}

QByteArray childArgument(int argc, char **argv, const char *name)
{
    for (int i = 1; i + 1 < argc; ++i)
        if (qstrcmp(argv[i], name) == 0)
            return argv[i + 1];
    return QByteArray();
}

QString configFolder(const QString &home)
{
    return home + QStringLiteral("/config");
}

// The processor time the process has taken so far, all its threads.
qint64 processorNs()
{
    return clockNs(CLOCK_PROCESS_CPUTIME_ID);
}

void say(const char *what, qint64 ns)
{
    std::printf("%s %lld\n", what, static_cast<long long>(ns));
    std::fflush(stdout);
}

bool untilDialog = false;

// The start dialog's first paint seen: the figures, then the end of the
// process at once when only the start is profiled.
void sayShown(qint64 launched)
{
    say("shown", monotonicNs() - launched);
    say("cpu", processorNs());
    if (untilDialog)
        std::_Exit(0);
}

// Notes the first paint of a widget that `wanted` picks.
class FirstPaint : public QObject
{
public:
    explicit FirstPaint(std::function<bool(QObject *)> wanted, std::function<void(QWidget *)> seen)
        : m_wanted(std::move(wanted)), m_seen(std::move(seen))
    {
    }
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!m_done && event->type() == QEvent::Paint && watched->isWidgetType() && m_wanted(watched)) {
            m_done = true;
            m_seen(static_cast<QWidget *>(watched));
        }
        return false;
    }
    void rearm(std::function<bool(QObject *)> wanted, std::function<void(QWidget *)> seen)
    {
        m_wanted = std::move(wanted);
        m_seen = std::move(seen);
        m_done = false;
    }

private:
    std::function<bool(QObject *)> m_wanted;
    std::function<void(QWidget *)> m_seen;
    bool m_done = false;
};

int bareChild(int argc, char **argv, qint64 launched)
{
    QApplication app(argc, argv);
    QDialog dialog;
    auto *layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLabel(QStringLiteral("A bare dialog")));
    layout->addWidget(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel));
    FirstPaint paint([&dialog](QObject *o) { return o == &dialog; },
                     [launched](QWidget *) {
                         sayShown(launched);
                         QTimer::singleShot(0, qApp, &QCoreApplication::quit);
                     });
    app.installEventFilter(&paint);
    dialog.show();
    return app.exec();
}

int programChild(int argc, char **argv, qint64 launched)
{
    // The settings and logs the launcher prepared, and an empty device root:
    // no port is found, as on a machine without a device.
    const QString home = QString::fromLocal8Bit(childArgument(argc, argv, "--home"));
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, configFolder(home));
    setDeviceRoot(home);
    MyApplication app(argc, argv);
    qint64 okAt = 0;
    FirstPaint paint(nullptr, nullptr);
    const auto mainWindowShown = [&okAt, &app](QWidget *window) {
        say("main", monotonicNs() - okAt);
        QTimer::singleShot(0, window, [window, &app] {
            app.shell().setExpressExit(true);
            window->close();
        });
    };
    paint.rearm([](QObject *o) { return qobject_cast<SettingsDialog *>(o) != nullptr; },
                [&](QWidget *w) {
                    sayShown(launched);
                    auto *dialog = static_cast<SettingsDialog *>(w);
                    QTimer::singleShot(0, dialog, [&, dialog] {
                        if (dialog->comboDeviceName->currentText().isEmpty())
                            dialog->comboDeviceName->setCurrentIndex(1);
                        paint.rearm([](QObject *o) { return qobject_cast<MainWindow *>(o) != nullptr; },
                                    mainWindowShown);
                        okAt = monotonicNs();
                        dialog->btnOK->click();
                    });
                });
    app.installEventFilter(&paint);
    return runProgram(app.shell());
}

struct Child
{
    qint64 shown = -1;
    qint64 cpu = -1; // processor time to the dialog shown
    qint64 main = -1;
};

Child launch(const QString &self, const char *which)
{
    QProcess p;
    QStringList args{QStringLiteral("--child"), QLatin1String(which)};
    // A home of its own for each start of the program, made before the clock
    // runs: a user's settings are there before the program starts.
    QTemporaryDir home;
    if (qstrcmp(which, "program") == 0) {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, configFolder(home.path()));
        QSettings s;
        s.setValue(QStringLiteral("LogFolder"), home.filePath(QStringLiteral("logs")));
        s.sync();
        args << QStringLiteral("--home") << home.path();
    }
    args << QStringLiteral("--launched");
    const qint64 launched = monotonicNs();
    p.start(self, args << QString::number(launched));
    Child c;
    if (!p.waitForFinished(60000)) {
        p.kill();
        p.waitForFinished();
    }
    for (const QByteArray &line : p.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> parts = line.split(' ');
        if (parts.size() != 2)
            continue;
        if (parts[0] == "shown")
            c.shown = parts[1].toLongLong();
        else if (parts[0] == "cpu")
            c.cpu = parts[1].toLongLong();
        else if (parts[0] == "main")
            c.main = parts[1].toLongLong();
    }
    return c;
}

} // namespace

int main(int argc, char **argv)
{
    if (qgetenv("QT_QPA_PLATFORM").isEmpty())
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const QByteArray launched = childArgument(argc, argv, "--launched");
    for (int i = 1; i < argc; ++i)
        untilDialog = untilDialog || qstrcmp(argv[i], "--until-dialog") == 0;
    for (int i = 1; i + 1 < argc; ++i) {
        if (qstrcmp(argv[i], "--child") != 0)
            continue;
        if (qstrcmp(argv[i + 1], "bare") == 0)
            return bareChild(argc, argv, launched.toLongLong());
        return programChild(argc, argv, launched.toLongLong());
    }

    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QLatin1String(settingsOrganization));
    QCoreApplication::setApplicationName(QLatin1String(settingsApplication));
    const int runs = qMax(1, bench::argument(argc, argv, "--runs", 5));
    const QString self = QCoreApplication::applicationFilePath();
    std::printf("program start, best of %d runs (load average %s)\n", runs, bench::loadAverage().constData());
    qint64 bare = -1, shown = -1, main = -1, bareCpu = -1, shownCpu = -1;
    const auto best = [](qint64 &into, qint64 v) {
        if (v >= 0 && (into < 0 || v < into))
            into = v;
    };
    launch(self, "bare"); // the libraries into the page cache for both
    for (int i = 0; i < runs; ++i) {
        const Child b = launch(self, "bare");
        best(bare, b.shown);
        best(bareCpu, b.cpu);
        const Child c = launch(self, "program");
        best(shown, c.shown);
        best(shownCpu, c.cpu);
        best(main, c.main);
    }
    if (bare < 0 || shown < 0 || main < 0) {
        std::printf("start FAILED: bare %lld, start dialog %lld, main window %lld\n", static_cast<long long>(bare),
                    static_cast<long long>(shown), static_cast<long long>(main));
        return 1;
    }
    const double ratio = double(shown) / double(bare);
    std::printf("to the start dialog shown %8.3f s, a bare Qt dialog %8.3f s: ratio %.2f (target <= 1.50)\n",
                shown / 1e9, bare / 1e9, ratio);
    // Less bent by the machine's load than the clock: what the processes did.
    std::printf("processor time to the start dialog shown %8.3f s, the bare dialog's %8.3f s: ratio %.2f\n",
                shownCpu / 1e9, bareCpu / 1e9, double(shownCpu) / double(bareCpu));
    std::printf("OK to the main window shown %8.3f s (target <= 0.25)\n", main / 1e9);
    std::printf("load average after: %s\n", bench::loadAverage().constData());
    return ratio <= 1.5 && main <= 250000000 ? 0 : 3;
}
