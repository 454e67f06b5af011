// The device-dialog frame, on a dialog written as a new one would be: its
// form, its requests, its own work and its settings. Against our emulated
// device through the real link; the DPI scaling it sizes with.
#include "catalogue/ecrfirmpars.h"
#include "link/linkstate.h"
#include "link/ui/devicedialog.h"
#include "link/wserial.h"
#include "tests/link/exampleparameters.h"
#include "testsupport/devicecontexts.h"
#include "testsupport/dialogfixture.h"
#include "testsupport/emulatedport.h"
#include "testsupport/fastlink.h"
#include "ui_exampledialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QRadioButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

namespace {

// Six status bytes with just the top bit set. init() gives them to the emulated device, so a
// status that differs, such as the A1 in front of A18080808080, comes from the request that was
// refused.
const QByteArray plainStatus = QByteArray::fromHex("808080808080");

// Parameter 48 of the communication parameters: Get reads it, Set writes it
// and then parameter 50 (which a Set may be refused on).
class ExampleDialog : public DeviceDialog, public Ui_ExampleDialog
{
    Q_OBJECT
public:
    // setupUi() comes first because it creates the widgets whose pointers go into the FrameWidgets
    // list. Before it runs, editValue and the buttons point nowhere.
    explicit ExampleDialog(const DialogHost &host) : DeviceDialog(host, QStringLiteral("Example"))
    {
        setupUi(this);
        setUpFrame(FrameWidgets::named(this, {editValue, btnOK, btnWrite, btnCancel}));
        // Reads the same key that saveSettings() writes, so the name must stay the same in both.
        // With nothing stored the QVariant gives an empty string.
        editValue->setText(setting(QStringLiteral("LastValue")).toString());
    }

    using DeviceDialog::lastOutcome;
    using DeviceDialog::m_statusNeedsFiscalized;
    using DeviceDialog::settingsKey;

public slots:
    // setupUi() connects this slot by its name, on_<object>_<signal>. Renaming the slot or the
    // button still compiles, but the click then does nothing.
    void on_btnOK_clicked()
    {
        // exchange() returns when the request is done, though timers and clicks are still handled
        // while it waits. The stop and close tests below depend on that.
        const DeviceOutcome out = exchange(DeviceRequest(188, "R48"));
        // The value is what follows the first comma, so further commas stay part of it. An answer
        // without a comma gives -1.
        const int comma = out.answer.indexOf(',');
        // After a failed or stopped exchange, or an answer without a comma, the field keeps the
        // text it had.
        if (out.answered() && comma >= 0)
            editValue->setText(QString::fromLatin1(out.answer.mid(comma + 1)));
    }
    // Both writes go as one exchange in list order, so they share one outcome. If P48 is stopped,
    // P50 is not sent; if P50 is refused, P48 has already gone to the device.
    void on_btnWrite_clicked()
    {
        const QByteArray value = editValue->text().toLatin1();
        exchange({DeviceRequest(188, "P48," + value), DeviceRequest(188, "P50," + value)});
    }

public:
    // The last frame again around new data: its command and sequence number
    // are the link's, whatever is typed (a console's "send again").
    DeviceOutcome resend(const QByteArray &data)
    {
        // A request given as a function gets the open session and can set transact options. Its
        // name, "resend", is what the log shows in place of a command and data.
        return exchange(DeviceRequest::steps(QStringLiteral("resend"), [data](DeviceSession &session) {
            TransactOptions again;
            again.repeat = true;
            // With repeat set on a kept link, 74 is not what goes out. After a 188 the device sees
            // 188 again, as keptLinkCarriesTheLastFrame checks.
            return session.link()->transact(74, data, again);
        }));
    }

    // Work of its own in steps, on the bar: the steps it made, and whether
    // it ran to its end.
    bool count(int steps, int *made)
    {
        *made = 0;
        // runLocally() gives true when the work ran to its end, and false when it was stopped or
        // not started at all. *made is cleared before the call, so a refused start leaves 0 in it.
        return runLocally([&](LocalWork &work) {
            // progress() both reports the step and says whether to go on. The bound is tested
            // first, so it is called for 0 to steps - 1 and not again after the last step.
            for (int i = 0; i < steps && work.progress(i, steps); ++i) {
                // Makes a long count last: 100000 steps take at least 100 seconds, so a Stop
                // arrives well before the end.
                QThread::msleep(1);
                ++*made;
            }
        });
    }
    // Work that only ends on Stop, heard on the frame's timer.
    bool spin(Controls controls = Controls::Off)
    {
        // The loop has no end of its own, so a caller must arrange a Stop or a close beforehand,
        // or the test hangs.
        return runLocally(
            [](LocalWork &work) {
                // keepGoing() has to be called over and over, since that is where a stop is
                // noticed. The short sleep keeps the loop from taking a whole processor core.
                while (work.keepGoing())
                    QThread::usleep(100);
            },
            controls);
    }

    using DeviceDialog::Controls;
    using DeviceDialog::keepLink;
    using DeviceDialog::keptSession;
    using DeviceDialog::runLocally;
    using DeviceDialog::setSetting;
    using DeviceDialog::setting;

protected:
    // Overrides the frame's hook for saving. Cancel and closing the window both lead here, as the
    // settings tests show.
    void saveSettings() override { setSetting(QStringLiteral("LastValue"), editValue->text()); }
};

// The status dialogs the frame opens.
struct StatusPrompts : Prompts
{
    // Records the call and returns empty findings at once. No window opens, so a test that clicks
    // the status button is not held up waiting for a user.
    DeviceFindings showStatus(const DeviceContext &, const QByteArray &status, bool needsFiscalized,
                              QWidget *parent) override
    {
        shown << status;
        fiscalized << needsFiscalized;
        parents << parent;
        return {};
    }
    // The three lists grow together: entry i of each belongs to the same call of showStatus().
    QList<QByteArray> shown;
    QList<bool> fiscalized;
    QList<QWidget *> parents;
};

// A dialog whose settings are one table: every kind of row, a key shared by
// every country and one read only where it applies. Its widgets start as a
// form would have them.
class BoundDialog : public DeviceDialog
{
    Q_OBJECT
public:
    // The form's own values are set before bindSettings(), because some rows fall back on them
    // instead of on the row's default. They differ from the defaults on purpose of the checks:
    // Count is 5 against 0, Columns 1 against 2, and file is checked against print.
    BoundDialog(const DialogHost &host, bool readPrint = true, const SettingsPolicy &policy = SettingsPolicy())
        : DeviceDialog(host, QStringLiteral("Bound"))
    {
        auto *layout = new QVBoxLayout(this);
        // Adding the widgets to the layout makes them children of the dialog, which then deletes
        // them. A new widget member must join this list, or it stays without a parent.
        for (QWidget *w : std::initializer_list<QWidget *>{name, count, withTable, shortFormat, fullFormat, byNumber,
                                                           byMonth, byDate, from, columns, print, file})
            layout->addWidget(w);
        // Radio buttons under one parent exclude each other unless they are in a button group.
        // Without the two groups, choosing a format would clear the period and the destination.
        // The three period buttons need no group, being the ones left over.
        auto *formats = new QButtonGroup(this);
        formats->addButton(shortFormat);
        formats->addButton(fullFormat);
        auto *destinations = new QButtonGroup(this);
        destinations->addButton(print);
        destinations->addButton(file);
        count->setText(QStringLiteral("5"));
        // The time of day matters too: with no date stored the row shows today's date but keeps
        // 04:05:06 from here.
        from->setDateTime(QDateTime(QDate(2001, 2, 3), QTime(4, 5, 6)));
        // The first item added becomes current, so the form starts at "1". That is what remains
        // when the stored text is not among the items.
        columns->addItems({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")});
        // Opposite to the default of the PrintOnDevice row. This shows whether the row was read:
        // "10" when it came from the default, "01" when the form was left alone.
        file->setChecked(true);
        // One table serves both directions: it is read here in the constructor and written when
        // the dialog closes. The lambdas capture this, so they use the dialog's members both now
        // and at closing.
        bindSettings(
            {
                bind::text(QStringLiteral("Name"), name, QStringLiteral("anon"), bind::EmptyText::GivesDefault),
                bind::text(QStringLiteral("Count"), count, QStringLiteral("0"), bind::EmptyText::LeavesField),
                bind::check(QStringLiteral("WithTable"), withTable, true).writtenWhile([this] {
                    // isHidden() asks whether the box itself was hidden, so it is false in a
                    // dialog that was never shown. With isVisible() the row would not be written
                    // in the tests that call reject() without show().
                    return !withTable->isHidden();
                }),
                bind::pair(QStringLiteral("Short"), shortFormat, fullFormat, true),
                bind::firstChecked({{QStringLiteral("ByNumber"), byNumber},
                                    {QStringLiteral("ByMonth"), byMonth, false, [this] { ++monthsChosen; }},
                                    {QStringLiteral("ByDate"), byDate, true}}),
                bind::date(QStringLiteral("From"), from),
                bind::comboText(QStringLiteral("Columns"), columns, QStringLiteral("2")),
                bind::value(
                    QStringLiteral("/Ejt/LastUsedFolder"), QStringLiteral("/docs"),
                    [this](const QVariant &stored) { folder = stored.toString(); }, [this] { return folder; })
                    .forEveryCountry(),
                bind::pair(QStringLiteral("PrintOnDevice"), print, file, true).readWhen(readPrint),
            },
            policy);
    }

    // These initialisers run before the constructor's body, so the widgets exist when the layout
    // and the table use them. They have no parent until the layout takes them.
    QLineEdit *name = new QLineEdit;
    QLineEdit *count = new QLineEdit;
    QCheckBox *withTable = new QCheckBox;
    QRadioButton *shortFormat = new QRadioButton;
    QRadioButton *fullFormat = new QRadioButton;
    QRadioButton *byNumber = new QRadioButton;
    QRadioButton *byMonth = new QRadioButton;
    QRadioButton *byDate = new QRadioButton;
    QDateTimeEdit *from = new QDateTimeEdit;
    QComboBox *columns = new QComboBox;
    QRadioButton *print = new QRadioButton;
    QRadioButton *file = new QRadioButton;
    // A setting with no widget behind it: the table's two lambdas copy it in and out. Its key is
    // the same for every country.
    QString folder;
    // Counts calls of the ByMonth row's hook, which runs when reading the settings picks that
    // button. It stays 0 when the default, ByDate, is picked.
    int monthsChosen = 0;
};

// What a bound dialog shows, one text a widget.
QString shown(const BoundDialog &d)
{
    // Gives one digit a button, so a group reads as a pattern: "10" is the first of a pair, "010"
    // the middle one of three.
    const auto on = [](const QAbstractButton *b) { return b->isChecked() ? QStringLiteral("1") : QStringLiteral("0"); };
    // The order is fixed and the expected strings below rely on it: name, count, table, format
    // pair, period, date, columns, folder, destination pair. "anon|0|1|10|001|..." has WithTable
    // checked, the short format and ByDate. A new field here changes every expected string.
    return QStringList{d.name->text(),
                       d.count->text(),
                       on(d.withTable),
                       on(d.shortFormat) + on(d.fullFormat),
                       on(d.byNumber) + on(d.byMonth) + on(d.byDate),
                       d.from->dateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")),
                       d.columns->currentText(),
                       d.folder,
                       on(d.print) + on(d.file)}
        .join(QLatin1Char('|'));
}

} // namespace

// Qt Test runs the private slots as tests, with init() before and cleanup() after each run, also
// for each row of a _data slot. The port, the prompts, the log and the settings are shared through
// members, so init() must put each of them back to its starting state.
class TestDeviceDialog : public QObject
{
    Q_OBJECT

    QTemporaryDir settingsDir;
    // Made in init() and dropped in cleanup(), so it is valid only inside a test.
    std::unique_ptr<EmulatedPort> m_port;
    // Its address is registered once for the whole run. init() therefore assigns a fresh value to
    // it and does not replace the object.
    StatusPrompts m_prompts;
    // Stands for the main window where a test needs one, as the parent of the status dialog or to
    // let bound settings be saved. It is never shown.
    QWidget m_window;
    QStringList m_logged;

    // Sets no main window; tests that need one set h.window themselves. Without a device the
    // context has just the country, and dialogs must then send nothing.
    DialogHost host(bool withDevice = true)
    {
        DialogHost h;
        h.device = withDevice ? deviceContext(Country::Bulgaria) : countryContext(Country::Bulgaria);
        h.device.port.portName = QStringLiteral("ttyUSB0");
        h.device.port.baudIndex = 11;
        h.settingsPrefix = QStringLiteral("Bulgaria");
        // Captures the fixture, so a dialog must not outlive it. The dialogs here are locals of
        // the tests.
        h.log = [this](const QString &line) { m_logged << line; };
        return h;
    }

    // Gives the requests the device received as "command:data", such as "188:R48".
    QStringList requests() { return m_port->takeRequests(); }

    // Busy bytes before every answer, long enough to act during an exchange.
    void slowAnswers()
    {
        // 150 bytes at 4 ms apart put about 600 ms in front of an answer. The timers that act
        // during an exchange fire at 60 ms, well inside that.
        EmulatorFaults f;
        f.synBefore = 150;
        f.synIntervalMs = 4;
        m_port->device.setFaults(f);
    }

    // At 120 dpi a length grows by 120/96 = 1.25. The 500 pixels of height are 400 units at 96
    // dpi, the cap used in the sizing rows.
    static DpiScale::Screen screen120() { return DpiScale::Screen{120, 120, QSize(1000, 500)}; }

    // The sequence number is the third byte of a frame. It is returned as an array of one byte, so
    // two frames can be compared directly.
    static QByteArray sequenceOf(const QByteArray &frame) { return frame.mid(2, 1); }

private slots:
    void initTestCase()
    {
        QVERIFY(settingsDir.isValid());
        // Must come before the first QSettings object. On Unix it sends the tests' settings to the
        // temporary directory, so the user's own are neither read nor cleared.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir.path());
        // QSettings objects made without arguments take their place from these two names, both in
        // the tests and in init().
        QCoreApplication::setOrganizationName(QStringLiteral("LedvarTest"));
        QCoreApplication::setApplicationName(QStringLiteral("DeviceDialog"));
        setPrompts(&m_prompts);
    }
    // The prompts are a member of this object, so the pointer must be withdrawn before the object
    // goes.
    void cleanupTestCase() { setPrompts(nullptr); }
    void init()
    {
        LinkTimings t = fastLinkTimings();
        // The fast timings are raised here so that the 600 ms of busy bytes from slowAnswers()
        // stay far within the limit.
        t.busyMs = 5000;
        setLinkTimings(t);
        // The link state is shared by the whole program. A stop left over from one test would
        // otherwise reach the next one.
        resetLinkState();
        m_port = std::make_unique<EmulatedPort>();
        QString error;
        QVERIFY2(m_port->start(&error), qPrintable(error));
        m_port->device.setStatus(plainStatus);
        installExampleParameters(m_port->device);
        m_prompts = StatusPrompts();
        m_logged.clear();
        // Dialogs write their settings on closing, so without this a test would start from the
        // values of the one before.
        QSettings().clear();
    }
    void cleanup()
    {
        // The emulated port goes first, while the fast timings still hold; then the normal timings
        // come back.
        m_port.reset();
        setLinkTimings(LinkTimings());
    }

    void getShowsTheAnswerAndOk()
    {
        ExampleDialog dialog(host());
        dialog.btnOK->click();
        QCOMPARE(requests(), QStringList{"188:R48"});
        QCOMPARE(dialog.editValue->text(), QStringLiteral("TEST.APN"));
        QCOMPARE(dialog.labelStatus->text(), QStringLiteral(" OK"));
        QCOMPARE(dialog.progressBar->maximum(), 100);
        // QProgressBar's reset state is one below the minimum, which shows an empty bar with no
        // percentage. With the maximum back at 100 this is how an idle frame looks.
        QCOMPARE(dialog.progressBar->value(), dialog.progressBar->minimum() - 1);
        QVERIFY(dialog.btnOK->isEnabled());
        QVERIFY(!dialog.btnStop->isEnabled());
        // A log line has the dialog's class name, the command, the data in quotes and the result,
        // where 0 is success.
        QCOMPARE(m_logged, QStringList{"ExampleDialog: 188 \"R48\" -> 0"});
    }

    void failedRequestEndsTheActionWithItsText()
    {
        ExampleDialog dialog(host());
        dialog.editValue->setText(QStringLiteral("X"));
        dialog.btnWrite->click();
        // Both requests reached the device: the first was accepted, and the second is the one that
        // failed.
        QCOMPARE(requests(), (QStringList{"188:P48,X", "188:P50,X"}));
        QCOMPARE(dialog.labelStatus->text(), QStringLiteral(" Operation failed: Status [A18080808080]"));
        QCOMPARE(dialog.lastOutcome().statusBytes, QByteArray::fromHex("A18080808080"));
        // The status button shows the last answer's bytes, over the window.
        dialog.getLastError->click();
        QCOMPARE(m_prompts.shown, QList<QByteArray>{QByteArray::fromHex("A18080808080")});
        // host() sets no window, so the status dialog gets a null parent.
        QCOMPARE(m_prompts.parents, QList<QWidget *>{nullptr});
    }

    void noDeviceDoesNothing()
    {
        // The label stays empty, so a click without a device is not even reported as a failure.
        ExampleDialog dialog(host(false));
        dialog.btnOK->click();
        QVERIFY(m_port->device.receivedFrames().isEmpty());
        QVERIFY(dialog.labelStatus->text().isEmpty());
        QVERIFY(dialog.btnOK->isEnabled());
    }

    void portThatDoesNotOpenLeavesTheDialogIdle()
    {
        DialogHost h = host();
        h.device.port.portName = QStringLiteral("ttyUSB7");
        // The failure to open is expected here, so logging it is switched off. The old value is
        // put back before the first check, because a failing QCOMPARE returns from the test at
        // once.
        const bool wasLogging = linkState().logPortErrors();
        linkState().setLogPortErrors(false);
        ExampleDialog dialog(h);
        dialog.labelStatus->setText(QStringLiteral("before"));
        dialog.btnOK->click();
        linkState().setLogPortErrors(wasLogging);
        // The dialog reports nothing of its own: the label keeps its text and the controls are
        // usable again.
        QCOMPARE(dialog.labelStatus->text(), QStringLiteral("before"));
        QVERIFY(dialog.btnOK->isEnabled());
        QVERIFY(dialog.editValue->isEnabled());
    }

    void synCountShowsTheBusyBytes()
    {
        EmulatorFaults f;
        f.synBefore = 25;
        m_port->device.setFaults(f);
        ExampleDialog dialog(host());
        QVERIFY(dialog.lineSynCount->text().isEmpty());
        dialog.btnOK->click();
        // 25 busy bytes were sent but the label says 20, so it is not updated at every byte and
        // can lag behind the true count.
        QCOMPARE(dialog.lineSynCount->text(), QStringLiteral("SYN Count: 20"));
        // Counted anew with each exchange.
        dialog.btnOK->click();
        QCOMPARE(dialog.lineSynCount->text(), QStringLiteral("SYN Count: 20"));
    }

    // While an exchange runs the controls are off and the bar is busy; a
    // second click does nothing; Stop ends it with 201 and sends nothing more.
    void stopDuringAnExchange()
    {
        slowAnswers();
        ExampleDialog dialog(host());
        dialog.show();
        bool busySeen = false;
        // Set before the click because click() does not return until the exchange is over. The
        // timer can fire only while the exchange handles events.
        QTimer::singleShot(60, &dialog, [&] {
            // A maximum of 0 together with a minimum of 0 is Qt's busy bar, which moves without
            // showing a value.
            busySeen = !dialog.btnOK->isEnabled() && !dialog.btnWrite->isEnabled() && !dialog.editValue->isEnabled()
                && dialog.btnStop->isEnabled() && dialog.progressBar->maximum() == 0;
            // click() on a disabled button is ignored, so these two must add nothing to the
            // requests checked below.
            dialog.btnOK->click();
            dialog.btnWrite->click();
            dialog.btnStop->click();
        });
        dialog.editValue->setText(QStringLiteral("X"));
        dialog.btnWrite->click();
        QVERIFY(busySeen);
        // The write has two requests. The stop came during the first, so P50 was never sent.
        QCOMPARE(requests(), QStringList{"188:P48,X"});
        QCOMPARE(dialog.labelStatus->text(), QStringLiteral(" User break"));
        // The stop is used up by the action it ended. Left set, it would also end the next one.
        QVERIFY(!linkState().stopRequested());
        QVERIFY(dialog.btnOK->isEnabled());
        QVERIFY(!dialog.btnStop->isEnabled());
        QVERIFY(dialog.isVisible());

        // The next action works.
        m_port->device.setFaults(EmulatorFaults());
        dialog.btnOK->click();
        QCOMPARE(dialog.labelStatus->text(), QStringLiteral(" OK"));
    }

    // Closing while idle leaves no stop behind: the next port opening works.
    void closeWhileIdle()
    {
        {
            // The inner block destroys the dialog before the link below opens the same port.
            ExampleDialog dialog(host());
            dialog.show();
            dialog.btnStop->click(); // disabled: nothing
            QVERIFY(dialog.close());
            QVERIFY(!dialog.isVisible());
            QVERIFY(!linkState().stopRequested());
        }
        // Uses the link directly, without a dialog, to show that a stop request did not remain in
        // the shared state.
        WSerial link(host().device);
        QVERIFY(link.openSelected());
        QCOMPARE(int(link.transact(188, "R48")), 0);
        link.closePort();
    }

    void closeDuringAnExchangeStopsIt()
    {
        slowAnswers();
        ExampleDialog dialog(host());
        dialog.show();
        // Closing hides the dialog while its exchange is still running further up the stack. The
        // object must live until btnOK->click() returns, as a local does.
        QTimer::singleShot(60, &dialog, [&] { dialog.close(); });
        dialog.btnOK->click();
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.labelStatus->text(), QStringLiteral(" User break"));
        // 201 is the result of an exchange ended by a stop; closing gives the same as pressing
        // Stop.
        QCOMPARE(int(dialog.lastOutcome().result), 201);
        QVERIFY(!linkState().stopRequested());
    }

    void statusButton_data()
    {
        // The button opens something only when the label ends in brackets around exactly 12
        // characters, two for each of six bytes. 11 or 13 characters give nothing.
        QTest::addColumn<QString>("label");
        QTest::addColumn<QByteArray>("status"); // empty: nothing opens
        QTest::newRow("OK") << " OK" << QByteArray();
        QTest::newRow("empty") << "" << QByteArray();
        QTest::newRow("no tail") << " User break" << QByteArray();
        QTest::newRow("11 characters") << " Operation failed: Status [A1808080808]" << QByteArray();
        QTest::newRow("13 characters") << " Operation failed: Status [A180808080801]" << QByteArray();
        QTest::newRow("] before [") << "]A18080808080[" << QByteArray();
        QTest::newRow("no [") << "A18080808080]" << QByteArray();
        QTest::newRow("tail") << " Operation failed: Status [A18080858080]" << QByteArray::fromHex("A18080858080");
        QTest::newRow("tail alone") << " [80808085C080]" << QByteArray::fromHex("80808085C080");
        // The text is read in pairs: 80 G0 80 8X 80 80. A pair with one bad digit counts as 0 as a
        // whole, so 8X gives 00 and not 80.
        QTest::newRow("pair not hex is 0") << " [80G0808X8080]" << QByteArray::fromHex("800080008080");
    }
    void statusButton()
    {
        QFETCH(QString, label);
        QFETCH(QByteArray, status);
        DialogHost h = host();
        h.window = &m_window;
        ExampleDialog dialog(h);
        // Set away from false so that the check below shows the flag reaching the prompt.
        dialog.m_statusNeedsFiscalized = true;
        // No exchange has run in this dialog, so the bytes shown can come only from the label's
        // text.
        dialog.labelStatus->setText(label);
        dialog.getLastError->click();
        if (status.isEmpty()) {
            QVERIFY(m_prompts.shown.isEmpty());
            return;
        }
        QCOMPARE(m_prompts.shown, QList<QByteArray>{status});
        QCOMPARE(m_prompts.fiscalized, QList<bool>{true});
        QCOMPARE(m_prompts.parents, QList<QWidget *>{&m_window});
    }

    void sizedForTheScreen_data()
    {
        using S = DeviceDialog::Sizing;
        QTest::addColumn<bool>("withWindow");
        QTest::addColumn<int>("sizing");
        QTest::addColumn<bool>("wider"); // 1.4 times as wide in edition 1
        QTest::addColumn<int>("edition");
        QTest::addColumn<int>("windowHeight");
        QTest::addColumn<QSize>("size");
        // Designed 300 x 500 on a 120-dpi screen 500 pixels high (400 in 96-dpi units).
        QTest::newRow("height capped before scaling")
            << true << int(S::CappedHeight) << false << 0 << 700 << QSize(375, 500);
        // Both sides are scaled and nothing is capped: 300 x 1.25 = 375 and 500 x 1.25 = 625. The
        // capped row above first cuts 500 to 400, then scales it back to 500.
        QTest::newRow("full height") << true << int(S::FullHeight) << false << 0 << 700 << QSize(375, 625);
        QTest::newRow("designed") << true << int(S::Designed) << false << 0 << 700 << QSize(300, 500);
        // Without a main window the form keeps its designed size even where the sizing rule would
        // scale it.
        QTest::newRow("no window") << false << int(S::CappedHeight) << false << 0 << 700 << QSize(300, 500);
        // 700 - 10 = 690, and 690 x 1.25 = 862.5, of which the fraction is dropped. The row with
        // the lower window gives 290 x 1.25 = 362.5, so 362.
        QTest::newRow("window less 10") << true << int(S::WindowHeight) << false << 0 << 700 << QSize(375, 862);
        QTest::newRow("window less 10, lower window")
            << true << int(S::WindowHeight) << false << 0 << 300 << QSize(375, 362);
        // The form's 500 is below the window's 700, so the height becomes 700 - 50 = 650, which
        // scales to 812.5 and then 812. In the next row form and window are both 500, so the
        // form's own height is scaled.
        QTest::newRow("window less 50, form lower")
            << true << int(S::WindowHeightWhenLower) << false << 0 << 700 << QSize(375, 812);
        QTest::newRow("form as high as the window")
            << true << int(S::WindowHeightWhenLower) << false << 0 << 500 << QSize(375, 625);
        // The width is first widened and then scaled: 300 x 1.4 = 420, and 420 x 1.25 = 525. The
        // height is not widened.
        QTest::newRow("edition 1 wider, capped") << true << int(S::CappedHeight) << true << 1 << 700 << QSize(525, 500);
        QTest::newRow("edition 0 as designed") << true << int(S::CappedHeight) << true << 0 << 700 << QSize(375, 500);
        // The designed size wins over the wider rule as well as over the scaling.
        QTest::newRow("wider rule, designed") << true << int(S::Designed) << true << 1 << 700 << QSize(300, 500);
    }
    void sizedForTheScreen()
    {
        QFETCH(bool, withWindow);
        QFETCH(int, sizing);
        QFETCH(bool, wider);
        QFETCH(int, edition);
        QFETCH(int, windowHeight);
        QFETCH(QSize, size);
        // The host holds pointers to this scale and to the main window. Both are declared before
        // the dialog, so they are destroyed after it.
        DpiScale dpi(screen120);
        DialogHost h = host();
        QWidget mainWindow;
        mainWindow.resize(800, windowHeight);
        h.window = withWindow ? &mainWindow : nullptr;
        h.dpi = &dpi;
        h.device.firm = edition;
        // A local class cannot have Q_OBJECT, so it has no slots of its own. That is enough here,
        // where only the size counts.
        struct Sized : DeviceDialog, Ui_ExampleDialog
        {
            Sized(const DialogHost &h, const FrameSize &s) : DeviceDialog(h)
            {
                setupUi(this);
                setUpFrame(FrameWidgets::named(this), s);
            }
        } dialog(h, DeviceDialog::FrameSize(DeviceDialog::Sizing(sizing), wider));
        QCOMPARE(dialog.size(), size);
        // The frame takes away the question mark button that some platforms put in a dialog's
        // title bar.
        QVERIFY(!(dialog.windowFlags() & Qt::WindowContextHelpButtonHint));
    }

    // A caption longer than the designed width (a German or Russian one)
    // widens the form instead of being cut.
    void longCaptionsWidenTheForm()
    {
        struct Long : DeviceDialog, Ui_ExampleDialog
        {
            Long(const DialogHost &h) : DeviceDialog(h)
            {
                setupUi(this);
                // The order matters: setupUi() would overwrite an earlier text, and setUpFrame()
                // has to find the long caption already in place to size for it.
                getLastError->setText(QStringLiteral("Statusbytes der letzten Antwort ausführlich auswerten"));
                setUpFrame(FrameWidgets::named(this));
            }
        } dialog(host());
        // Showing the dialog applies its layout. Before that the button's width says nothing about
        // the final form.
        dialog.show();
        QVERIFY(dialog.width() > 300);
        QVERIFY(dialog.getLastError->width() >= dialog.getLastError->sizeHint().width());
    }

    // The width rule drops the fraction: a form 536 wide is 750 in edition 1.
    void widerFormDropsTheFraction()
    {
        DpiScale dpi([] { return DpiScale::Screen{96, 96, QSize(1920, 1080)}; });
        // A static call, so no dialog is needed. 536 x 1.4 = 750.4 becomes 750; at 96 dpi nothing
        // is scaled, and the height of 600 is below the screen's 1080.
        const QSize size = DeviceDialog::frameSize(DeviceDialog::FrameSize(DeviceDialog::Sizing::CappedHeight, true),
                                                   QSize(536, 600), 700, 1, dpi);
        QCOMPARE(size, QSize(750, 600));
    }

    void settingsReadAtStartWrittenOnClose()
    {
        QSettings().setValue(QStringLiteral("Bulgaria/Example/LastValue"), QStringLiteral("abc"));
        {
            ExampleDialog dialog(host());
            QCOMPARE(dialog.editValue->text(), QStringLiteral("abc"));
            // A leading slash replaces the dialog's own group but keeps the country's. Without the
            // slash the key would lie under Bulgaria/Example.
            QCOMPARE(dialog.settingsKey(QStringLiteral("/Ejt/LastUsedFolder")),
                     QStringLiteral("Bulgaria/Ejt/LastUsedFolder"));
            dialog.editValue->setText(QStringLiteral("xyz"));
            dialog.show();
            dialog.btnCancel->click();
        }
        QCOMPARE(QSettings().value(QStringLiteral("Bulgaria/Example/LastValue")).toString(), QStringLiteral("xyz"));

        DialogHost noCountry = host();
        // With an empty prefix the key starts at the next part, with no slash in front.
        noCountry.settingsPrefix.clear();
        ExampleDialog dialog(noCountry);
        QCOMPARE(dialog.settingsKey(QStringLiteral("LastValue")), QStringLiteral("Example/LastValue"));
        QCOMPARE(dialog.settingsKey(QStringLiteral("/FMx/LastUsedFolder")), QStringLiteral("FMx/LastUsedFolder"));
    }

    // A key of the program's, outside the country's group: a console writes
    // the journal folder for every country; the country's own stays apart.
    void keyOutsideTheCountryGroup()
    {
        // The same key is stored for the country first, so that the checks can tell the two places
        // apart.
        QSettings().setValue(QStringLiteral("Bulgaria/Ejt/LastUsedFolder"), QStringLiteral("/bg"));
        ExampleDialog dialog(host());
        const auto program = DeviceDialog::KeyScope::Program;
        QCOMPARE(dialog.settingsKey(QStringLiteral("/Ejt/LastUsedFolder"), program),
                 QStringLiteral("Ejt/LastUsedFolder"));
        // The program's scope drops only the country. A key without a leading slash still lies
        // under the dialog's name.
        QCOMPARE(dialog.settingsKey(QStringLiteral("LastValue"), program), QStringLiteral("Example/LastValue"));
        dialog.setSetting(QStringLiteral("/Ejt/LastUsedFolder"), QStringLiteral("/shared"), program);
        QSettings settings;
        QCOMPARE(settings.value(QStringLiteral("Ejt/LastUsedFolder")).toString(), QStringLiteral("/shared"));
        QCOMPARE(settings.value(QStringLiteral("Bulgaria/Ejt/LastUsedFolder")).toString(), QStringLiteral("/bg"));
        QCOMPARE(dialog.setting(QStringLiteral("/Ejt/LastUsedFolder"), QString(), program).toString(),
                 QStringLiteral("/shared"));
        // Without a scope the country's key is read, and the write to the shared one has not
        // changed it.
        QCOMPARE(dialog.setting(QStringLiteral("/Ejt/LastUsedFolder")).toString(), QStringLiteral("/bg"));
    }

    // A kept link: one link for the dialog's life, the port open only while
    // an action runs. The last frame sent again carries the command and
    // sequence number of the previous action; busy bytes are counted once.
    void keptLinkCarriesTheLastFrame()
    {
        EmulatorFaults f;
        f.synBefore = 25;
        m_port->device.setFaults(f);
        ExampleDialog dialog(host());
        // Called before the first action, so that both actions run on the same link and the second
        // has a frame to repeat.
        dialog.keepLink();
        QVERIFY(dialog.keptSession());
        dialog.btnOK->click();
        QCOMPARE(dialog.lineSynCount->text(), QStringLiteral("SYN Count: 20"));
        WSerial *link = dialog.keptSession()->link();
        QVERIFY(link);
        QVERIFY(!dialog.keptSession()->isOpen());

        // resend() asks for 74, but the device must get 188 with the new data.
        QCOMPARE(int(dialog.resend("R50").result), 0);
        QCOMPARE(dialog.lineSynCount->text(), QStringLiteral("SYN Count: 20"));
        // The same link object, not a new one at the same port: it is what remembers the last
        // frame between the actions.
        QCOMPARE(dialog.keptSession()->link(), link);
        QVERIFY(!dialog.keptSession()->isOpen());
        const QList<QByteArray> frames = m_port->device.receivedFrames();
        QCOMPARE(requests(), (QStringList{"188:R48", "188:R50"}));
        QCOMPARE(frames.size(), 2);
        // An ordinary new request would be free to carry another number; a repeated frame must
        // not.
        QCOMPARE(sequenceOf(frames.at(1)), sequenceOf(frames.at(0)));
        QCOMPARE(m_logged, (QStringList{"ExampleDialog: 188 \"R48\" -> 0", "ExampleDialog: resend -> 0"}));
    }

    // A fresh link for each action has no frame to send again: a dialog
    // without a kept link does not repeat the previous command.
    void everyActionElseHasItsOwnLink()
    {
        ExampleDialog dialog(host());
        dialog.btnOK->click();
        // The outcome is not checked, just that the previous command was not reused for the new
        // data.
        dialog.resend("R50");
        const QStringList ran = requests();
        // value(0) gives an empty string for an empty list, so the check fails cleanly where at(0)
        // would stop the program.
        QCOMPARE(ran.value(0), QStringLiteral("188:R48"));
        QVERIFY(!ran.contains(QStringLiteral("188:R50")));
    }

    void stopOnAKeptLink()
    {
        slowAnswers();
        ExampleDialog dialog(host());
        dialog.keepLink();
        dialog.show();
        QTimer::singleShot(60, &dialog, [&] { dialog.btnStop->click(); });
        dialog.btnOK->click();
        QCOMPARE(dialog.labelStatus->text(), QStringLiteral(" User break"));
        QVERIFY(!linkState().stopRequested());
        // The stop closes the port but the session stays, so the next click can open it again.
        QVERIFY(!dialog.keptSession()->isOpen());
        m_port->device.setFaults(EmulatorFaults());
        dialog.btnOK->click();
        QCOMPARE(dialog.labelStatus->text(), QStringLiteral(" OK"));
        QCOMPARE(dialog.editValue->text(), QStringLiteral("TEST.APN"));
    }

    // The dialog's own work: its steps on the bar, the controls off and Stop
    // usable while it runs; Stop ends it, and the frame is idle again with
    // no stop left for the link.
    void localWorkStops()
    {
        ExampleDialog dialog(host());
        dialog.show();
        bool busySeen = false;
        int barAt = -1;
        // Waits for the bar and not for a fixed time, so the stop comes when the work has visibly
        // moved on. busySeen starts false, so the test also fails if this never runs.
        whenever(
            &dialog, [&] { return dialog.progressBar->value() >= 100; },
            [&] {
                // The bar's maximum is 1000 though 100000 steps were asked for, so steps are
                // scaled to the bar and not shown one for one.
                busySeen = dialog.working() && !dialog.btnOK->isEnabled() && !dialog.editValue->isEnabled()
                    && dialog.btnStop->isEnabled() && dialog.progressBar->maximum() == 1000;
                barAt = dialog.progressBar->value();
                dialog.btnStop->click();
            });
        int made = 0;
        QVERIFY(!dialog.count(100000, &made));
        QVERIFY(busySeen);
        QVERIFY(barAt >= 100);
        QVERIFY(made < 100000);
        QVERIFY(!dialog.working());
        QVERIFY(dialog.btnOK->isEnabled());
        QVERIFY(!dialog.btnStop->isEnabled());
        QCOMPARE(dialog.progressBar->maximum(), 100);
        QCOMPARE(dialog.progressBar->value(), dialog.progressBar->minimum() - 1);
        QVERIFY(!linkState().stopRequested());

        // Run to its end, it says so; and the device is free again.
        QVERIFY(dialog.count(20, &made));
        QCOMPARE(made, 20);
        dialog.btnOK->click();
        QCOMPARE(dialog.labelStatus->text(), QStringLiteral(" OK"));
    }

    // A busy loop of the dialog's own keeps the window live on the frame's
    // timer: Stop gets through it. Meanwhile no exchange and no second work
    // start.
    void localWorkKeepsTheWindowLive()
    {
        ExampleDialog dialog(host());
        dialog.show();
        // secondStarted begins as true so that the test fails if the timer never fires; a refused
        // start has to set it to false.
        bool secondRan = false, secondStarted = true;
        QTimer::singleShot(50, &dialog, [&] {
            dialog.btnOK->click();
            // Calls the slot directly, past the disabled button. The frame itself must refuse the
            // exchange, not just the button.
            dialog.on_btnOK_clicked();
            secondStarted = dialog.runLocally([&](LocalWork &) { secondRan = true; });
            dialog.btnStop->click();
        });
        QElapsedTimer took;
        took.start();
        QVERIFY(!dialog.spin());
        // The stop is pressed after 50 ms, so even a slow machine stays far below this limit.
        QVERIFY(took.elapsed() < 5000);
        QVERIFY(!secondStarted);
        QVERIFY(!secondRan);
        QVERIFY(m_port->device.receivedFrames().isEmpty());
        // The refused exchange counts as not answered, so the slot left the field empty.
        QCOMPARE(dialog.editValue->text(), QString());
    }

    // Closing the window stops the work and writes the settings; work left
    // with the controls as they are (a print) is stopped the same way.
    void closingStopsLocalWork_data()
    {
        QTest::addColumn<bool>("controlsOff");
        QTest::newRow("controls off") << true;
        QTest::newRow("controls as they are") << false;
    }
    void closingStopsLocalWork()
    {
        QFETCH(bool, controlsOff);
        ExampleDialog dialog(host());
        dialog.show();
        bool stopUsable = false, okUsable = false;
        QTimer::singleShot(50, &dialog, [&] {
            // With the controls left as they are, Stop stays disabled and OK enabled, so closing
            // is the way to end this work.
            stopUsable = dialog.btnStop->isEnabled();
            okUsable = dialog.btnOK->isEnabled();
            // Typed before close(), because the settings are written from what the field holds at
            // that moment.
            dialog.editValue->setText(QStringLiteral("typed"));
            dialog.close();
        });
        QVERIFY(!dialog.spin(controlsOff ? ExampleDialog::Controls::Off : ExampleDialog::Controls::AsTheyAre));
        QCOMPARE(stopUsable, controlsOff);
        QCOMPARE(okUsable, !controlsOff);
        QVERIFY(!dialog.isVisible());
        QVERIFY(dialog.closing());
        QCOMPARE(QSettings().value(QStringLiteral("Bulgaria/Example/LastValue")).toString(), QStringLiteral("typed"));
        // Nothing more starts once the dialog is closing.
        int made = 0;
        // count() clears made before it asks for the work, so the 0 below means that no step ran.
        QVERIFY(!dialog.count(5, &made));
        QCOMPARE(made, 0);
    }

    // A first start: every row's default; the date today, the shared
    // folder's default, and the destination read from its default too.
    void boundDefaults()
    {
        DialogHost h = host();
        h.window = &m_window;
        BoundDialog dialog(h);
        // Today, at the form's time.
        const QString today = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(" 04:05:06");
        // The defaults replace the form's values: Count 0 and not 5, Columns 2 and not 1, and the
        // last pair 10 although the form had file checked.
        QCOMPARE(shown(dialog), QStringLiteral("anon|0|1|10|001|%1|2|/docs|10").arg(today));
        QCOMPARE(dialog.monthsChosen, 0);
    }

    // Closed, the table is written under the dialog's keys (the shared one
    // outside the country's name); opened again, it comes back.
    void boundRoundTrip()
    {
        DialogHost h = host();
        h.window = &m_window;
        {
            BoundDialog dialog(h);
            dialog.name->setText(QStringLiteral("typed"));
            dialog.count->setText(QStringLiteral("12"));
            dialog.withTable->setChecked(false);
            dialog.fullFormat->setChecked(true);
            dialog.byMonth->setChecked(true);
            dialog.from->setDateTime(QDateTime(QDate(2024, 5, 31), QTime(14, 5, 9)));
            dialog.columns->setCurrentIndex(3);
            dialog.folder = QStringLiteral("/out");
            dialog.file->setChecked(true);
            // reject() writes the settings even though the dialog was never shown.
            dialog.reject();
        }
        QSettings settings;
        const QString group = QStringLiteral("Bulgaria/Bound/");
        QCOMPARE(settings.value(group + "Name").toString(), QStringLiteral("typed"));
        QCOMPARE(settings.value(group + "Count").toString(), QStringLiteral("12"));
        QCOMPARE(settings.value(group + "WithTable").toBool(), false);
        // A pair is stored under one key for its first button, so false stands for the full format
        // here and for file under PrintOnDevice.
        QCOMPARE(settings.value(group + "Short").toBool(), false);
        QCOMPARE(settings.value(group + "ByNumber").toBool(), false);
        QCOMPARE(settings.value(group + "ByMonth").toBool(), true);
        QCOMPARE(settings.value(group + "ByDate").toBool(), false);
        QCOMPARE(settings.value(group + "From").toDateTime(), QDateTime(QDate(2024, 5, 31), QTime(14, 5, 9)));
        QCOMPARE(settings.value(group + "Columns").toString(), QStringLiteral("4"));
        QCOMPARE(settings.value(group + "PrintOnDevice").toBool(), false);
        QCOMPARE(settings.value(QStringLiteral("Ejt/LastUsedFolder")).toString(), QStringLiteral("/out"));
        QVERIFY(!settings.contains(QStringLiteral("Bulgaria/Ejt/LastUsedFolder")));

        BoundDialog again(h);
        QCOMPARE(shown(again), QStringLiteral("typed|12|0|01|010|2024-05-31 14:05:09|4|/out|01"));
        // The hook ran once, when the stored ByMonth was read into the new dialog.
        QCOMPARE(again.monthsChosen, 1);
    }

    // Stored values the rows meet: an empty text gives the default or leaves
    // the form's, a value that is no date leaves the form's date, a text the
    // combo does not offer leaves it, the first true key of a group wins,
    // and a row read only where it applies keeps the form's choice.
    void boundStoredValues_data()
    {
        QTest::addColumn<QStringList>("stored"); // key=value, under the dialog's group
        QTest::addColumn<bool>("readPrint");
        QTest::addColumn<QString>("shows");
        // Today, at the form's time.
        const QString today = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(" 04:05:06");
        // A key with an empty value is not the same as no key: Name gives its default, while Count
        // leaves the form's 5 and not its default 0.
        QTest::newRow("empty texts") << QStringList{"Name=", "Count="} << true
                                     << QStringLiteral("anon|5|1|10|001|%1|2|/docs|10").arg(today);
        // The form's "1" stays for the unknown 7, not the row's default "2"; the date also keeps
        // its day, not only its time.
        QTest::newRow("no date, unknown columns") << QStringList{"From=never", "Columns=7"} << true
                                                  << QStringLiteral("anon|0|1|10|001|2001-02-03 04:05:06|1|/docs|10");
        QTest::newRow("first true wins") << QStringList{"ByNumber=true", "ByMonth=true"} << true
                                         << QStringLiteral("anon|0|1|10|100|%1|2|/docs|10").arg(today);
        // ByDate is checked by default only when its key is absent. Stored as false it stays off,
        // and the group has no choice at all.
        QTest::newRow("none true, none checked")
            << QStringList{"ByDate=false"} << true << QStringLiteral("anon|0|1|10|000|%1|2|/docs|10").arg(today);
        QTest::newRow("columns case aside")
            << QStringList{"Columns=3"} << true << QStringLiteral("anon|0|1|10|001|%1|3|/docs|10").arg(today);
        // The stored true is passed over and the form's own choice, file, stays: "01".
        QTest::newRow("not read here") << QStringList{"PrintOnDevice=true"} << false
                                       << QStringLiteral("anon|0|1|10|001|%1|2|/docs|01").arg(today);
    }
    void boundStoredValues()
    {
        QFETCH(QStringList, stored);
        QFETCH(bool, readPrint);
        QFETCH(QString, shows);
        for (const QString &entry : stored) {
            // Splits at the first equals sign. "Name=" gives an empty text, which is stored as
            // such.
            const int eq = int(entry.indexOf(QLatin1Char('=')));
            QSettings().setValue(QStringLiteral("Bulgaria/Bound/") + entry.left(eq), entry.mid(eq + 1));
        }
        DialogHost h = host();
        h.window = &m_window;
        BoundDialog dialog(h, readPrint);
        QCOMPARE(shown(dialog), shows);
        // Not read, but written from what the dialog shows.
        dialog.reject();
        // In the row that is not read, the stored true is overwritten with false on closing, since
        // writing does not depend on readWhen().
        QCOMPARE(QSettings().value(QStringLiteral("Bulgaria/Bound/PrintOnDevice")).toBool(), dialog.print->isChecked());
    }

    // A choice written only while the dialog shows it: hidden, its key keeps
    // what was stored.
    void boundRowWrittenWhileShown()
    {
        DialogHost h = host();
        h.window = &m_window;
        QSettings().setValue(QStringLiteral("Bulgaria/Bound/WithTable"), true);
        BoundDialog dialog(h);
        dialog.withTable->setChecked(false);
        // Hidden after it was unchecked, so a write would have stored false over the true.
        dialog.withTable->hide();
        dialog.reject();
        QCOMPARE(QSettings().value(QStringLiteral("Bulgaria/Bound/WithTable")).toBool(), true);
        // Name was not stored before, so finding its default shows that the table was written and
        // just the hidden row was skipped.
        QCOMPARE(QSettings().value(QStringLiteral("Bulgaria/Bound/Name")).toString(), QStringLiteral("anon"));
    }

    // Without a main window: the keys are read unless the dialog starts from
    // its defaults, and written only by a dialog that says so.
    void boundWithoutAWindow_data()
    {
        QTest::addColumn<bool>("readWithoutWindow");
        QTest::addColumn<bool>("writeWithoutWindow");
        QTest::newRow("read, not written") << true << false;
        QTest::newRow("defaults, not written") << false << false;
        QTest::newRow("read and written") << true << true;
    }
    void boundWithoutAWindow()
    {
        QFETCH(bool, readWithoutWindow);
        QFETCH(bool, writeWithoutWindow);
        QSettings().setValue(QStringLiteral("Bulgaria/Bound/Name"), QStringLiteral("stored"));
        SettingsPolicy policy;
        policy.readWithoutWindow = readWithoutWindow;
        policy.writeWithoutWindow = writeWithoutWindow;
        // host() leaves the window null, so the policy decides about reading and writing.
        BoundDialog dialog(host(), true, policy);
        QCOMPARE(dialog.name->text(), readWithoutWindow ? QStringLiteral("stored") : QStringLiteral("anon"));
        dialog.name->setText(QStringLiteral("typed"));
        dialog.reject();
        QCOMPARE(QSettings().value(QStringLiteral("Bulgaria/Bound/Name")).toString(),
                 writeWithoutWindow ? QStringLiteral("typed") : QStringLiteral("stored"));
        // Count was never stored beforehand. Its key therefore exists only if the table was
        // written.
        QCOMPARE(QSettings().contains(QStringLiteral("Bulgaria/Bound/Count")), writeWithoutWindow);
    }

    // The scaling the frame sizes with.
    void dpiScaling_data()
    {
        QTest::addColumn<int>("dpi");
        QTest::addColumn<QString>("op");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("result");
        QTest::newRow("96 scaleX") << 96 << "scaleX" << 333 << 333;
        QTest::newRow("96 unscaleY") << 96 << "unscaleY" << 333 << 333;
        QTest::newRow("144 scaleY") << 144 << "scaleY" << 22 << 33;
        QTest::newRow("144 scaleX") << 144 << "scaleX" << 100 << 150;
        // 333 x 120 / 96 = 416.25, cut to 416. Scaling back gives 416 x 96 / 120 = 332.8, cut to
        // 332, so the two calls are not exact inverses.
        QTest::newRow("120 scaleX truncates") << 120 << "scaleX" << 333 << 416;
        // -12.5 becomes -12, not -13: the fraction is cut off rather than rounded down.
        QTest::newRow("120 negative toward zero") << 120 << "scaleX" << -10 << -12;
        QTest::newRow("120 unscaleX") << 120 << "unscaleX" << 416 << 332;
        // 1500000000 x 120 does not fit in 32 bits although the result does, so the product must
        // be formed in 64 bits before dividing.
        QTest::newRow("64-bit product") << 120 << "scaleX" << 1500000000 << 1875000000;
        // A point is 1/72 inch, so 9 x 96 / 72 = 12 pixels.
        QTest::newRow("96 points") << 96 << "points" << 9 << 12;
    }
    void dpiScaling()
    {
        QFETCH(int, dpi);
        QFETCH(QString, op);
        QFETCH(int, value);
        QFETCH(int, result);
        DpiScale scale([dpi] { return DpiScale::Screen{dpi, dpi, QSize(1920, 1080)}; });
        // An unknown operation leaves 0, which no row expects, so a misspelt name fails the test.
        int got = 0;
        if (op == "scaleX")
            got = scale.scaleX(value);
        else if (op == "scaleY")
            got = scale.scaleY(value);
        else if (op == "unscaleX")
            got = scale.unscaleX(value);
        else if (op == "unscaleY")
            got = scale.unscaleY(value);
        else if (op == "points")
            got = scale.pointsToPixels(value);
        QCOMPARE(got, result);
    }
    void dpiFallsBackTo96()
    {
        // An unusable horizontal value puts both directions at 96, even though the vertical 200
        // could be used.
        DpiScale zero([] { return DpiScale::Screen{0, 200, QSize(100, 100)}; });
        QCOMPARE(zero.dpiX(), 96);
        QCOMPARE(zero.dpiY(), 96);
        DpiScale badY([] { return DpiScale::Screen{120, 0, QSize(100, 100)}; });
        // With a vertical value of 0 this would divide by zero; the fallback makes it 96 x 96 /
        // 96.
        QCOMPARE(badY.unscaleY(96), 96);
        DpiScale screen([] { return DpiScale::Screen{120, 120, QSize(1920, 1080)}; });
        QCOMPARE(screen.screenWidth96(), 1536);
        QCOMPARE(screen.screenHeight96(), 864);
        // The limits belong to the range: 1920 x 96 / 120 = 1536 and 1080 x 96 / 120 = 864 still
        // fit, and one more in width does not.
        QVERIFY(screen.fitsScreen(1536, 864));
        QVERIFY(!screen.fitsScreen(1537, 1));
    }
    void dialogHeightCappedToScreen()
    {
        DpiScale scale([] { return DpiScale::Screen{120, 120, QSize(1000, 500)}; });
        QCOMPARE(scale.screenHeight96(), 400);
        // The cap applies before the scaling: 500 is cut to 400 and then becomes 500 pixels, the
        // full screen height. The 200 in the next line is under the cap and becomes 250.
        QCOMPARE(scale.dialogSize(QSize(300, 500)), QSize(375, scale.scaleY(400)));
        QCOMPARE(scale.dialogSize(QSize(300, 200)), QSize(375, 250));
    }
};

// Creates the application object that widgets need and runs the test class. The .moc include after
// it is needed because the classes with Q_OBJECT are defined in a .cpp file.
QTEST_MAIN(TestDeviceDialog)
#include "tst_devicedialog.moc"
