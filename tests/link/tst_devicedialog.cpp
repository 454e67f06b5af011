// The device-dialog frame, on a dialog written as a new one would be: its
// form, its requests, its own work and its settings. Against our emulated
// device through the real link; the DPI scaling it sizes with.
#include "catalogue/ecrfirmpars.h"
#include "link/devicedialog.h"
#include "link/linkstate.h"
#include "link/wserial.h"
#include "testsupport/devicecontexts.h"
#include "testsupport/dialogfixture.h"
#include "testsupport/emulatedport.h"
#include "testsupport/fastlink.h"
#include "tests/link/exampleparameters.h"
#include "ui_exampledialog.h"

#include <QElapsedTimer>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <memory>

namespace {

// Six bytes, the length the status tail of the label has to decode to. The emulator gives this
// status with each answer unless a handler sets its own, as the one for P50 does with
// refusedStatus.
const QByteArray plainStatus = QByteArray::fromHex("808080808080");

// Parameter 48 of the communication parameters: Get reads it, Set writes it
// and then parameter 50 (which a Set may be refused on).
class ExampleDialog : public DeviceDialog, public Ui_ExampleDialog
{
    Q_OBJECT
public:
    // The second argument names the dialog's group in the settings: with the host's prefix,
    // LastValue is kept under Bulgaria/Example/LastValue.
    explicit ExampleDialog(const DialogHost &host) : DeviceDialog(host, QStringLiteral("Example"))
    {
        // Has to come first: the widget pointers listed for the frame and the restored text below
        // exist only after it. It also connects the on_<object>_<signal> slots by name, so
        // renaming a button or its slot breaks the connection without a compile error.
        setupUi(this);
        setUpFrame(FrameWidgets::named(this, {editValue, btnOK, btnWrite, btnCancel}));
        // Reads the key that saveSettings writes; with nothing stored the field starts empty.
        editValue->setText(setting(QStringLiteral("LastValue")).toString());
    }

    using DeviceDialog::lastOutcome;
    using DeviceDialog::settingsKey;
    using DeviceDialog::statusNeedsFiscalized;

public slots:
    // Returns only when the exchange is over, so the tests can check the widgets directly after
    // click().
    void on_btnOK_clicked()
    {
        const DeviceOutcome out = exchange(DeviceRequest(188, "R48"));
        // The answer "0,TEST.APN" has its comma at index 1, so the text from index 2 on is shown.
        // An unanswered request or an answer without a comma leaves the field as it was.
        const int comma = out.answer.indexOf(',');
        if (out.answered() && comma >= 0)
            editValue->setText(QString::fromLatin1(out.answer.mid(comma + 1)));
    }
    void on_btnWrite_clicked()
    {
        const QByteArray value = editValue->text().toLatin1();
        // Both requests go as one exchange, in order. What ends the first one also keeps the
        // second from being sent: after Stop during P48 the device has seen no P50.
        exchange({DeviceRequest(188, "P48," + value), DeviceRequest(188, "P50," + value)});
    }

public:
    // The last frame again around new data: its command and sequence number
    // are the link's, whatever is typed (a console's "send again").
    DeviceOutcome resend(const QByteArray &data)
    {
        // A request made of steps carries no command or data the frame could log, so the name
        // given here stands in the log line: "ExampleDialog: resend -> 0".
        return exchange(DeviceRequest::steps(QStringLiteral("resend"), [data](DeviceSession &session) {
            // The 74 is not what reaches the device on a kept link: after 188:R48, resending R50
            // arrives as 188:R50 with the same sequence number.
            return session.link()->transact(74, data, false, false, nullptr, nullptr, nullptr, false, nullptr, true);
        }));
    }

    // Work of its own in steps, on the bar: the steps it made, and whether
    // it ran to its end.
    bool count(int steps, int *made)
    {
        *made = 0;
        // The lambda captures by reference, which holds because runLocally does not return before
        // the work has ended. If the work is refused, the lambda never runs and *made stays 0.
        return runLocally([&](LocalWork &work) {
            // Progress is asked before each step, so a stop at step i leaves *made equal to i, and
            // a full run makes exactly the given number of steps.
            for (int i = 0; i < steps && work.progress(i, steps); ++i) {
                QThread::msleep(1);
                ++*made;
            }
        });
    }
    // Work that only ends on Stop, heard on the frame's timer.
    bool spin(Controls controls = Controls::Off)
    {
        // The work has no end of its own: it must be stopped by the Stop button or by closing the
        // dialog, otherwise the calling test hangs. The tests therefore set a timer before they
        // call it.
        return runLocally(
            [](LocalWork &work) {
                // Nothing here processes events explicitly; keepGoing is the only call through
                // which clicks and timers can get their turn.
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
    // Runs when the dialog closes, whether by the Cancel button or by close() in the middle of
    // local work, so text set just before closing is still stored.
    void saveSettings() override { setSetting(QStringLiteral("LastValue"), editValue->text()); }
};

// The status dialogs the frame opens.
struct StatusPrompts : Prompts
{
    // Records the call instead of opening a window, which would wait for a user. The three lists
    // grow together: entry i of each belongs to the same call.
    void showStatus(const DeviceContext &, const QByteArray &status, bool needsFiscalized, QWidget *parent) override
    {
        shown << status;
        fiscalized << needsFiscalized;
        parents << parent;
    }
    QList<QByteArray> shown;
    QList<bool> fiscalized;
    QList<QWidget *> parents;
};

} // namespace

// Tests the frame through real clicks on an ExampleDialog, with an emulated device answering on
// the port. The port, settings, log and recorded prompts start anew for each test and each data
// row; actions during an exchange or local work come from timers set beforehand, because the click
// that starts the work blocks until it is done.
class TestDeviceDialog : public QObject
{
    Q_OBJECT

    QTemporaryDir settingsDir;
    // Made in init and dropped in cleanup, so faults, handlers and received frames of one test do
    // not reach the next.
    std::unique_ptr<EmulatedPort> port;
    // Registered by address for the whole run, so init empties it by assignment; the object itself
    // must stay in place.
    StatusPrompts prompts;
    QWidget window;
    QStringList logged;

    // The log callback captures this test object, and the context names the port the emulator
    // answers on. Without a device the host still has its country, so the dialog can be built but
    // has nothing to talk to.
    DialogHost host(bool withDevice = true)
    {
        DialogHost h;
        h.device = withDevice ? deviceContext(6) : countryContext(6);
        h.device.port.portName = QStringLiteral("ttyUSB0");
        h.device.port.baudIndex = 11;
        h.settingsPrefix = QStringLiteral("Bulgaria");
        h.log = [this](const QString &line) { logged << line; };
        return h;
    }

    // One string for each request, as command:data, for example 188:R48.
    QStringList requests() { return port->takeRequests(); }

    // Busy bytes before every answer, long enough to act during an exchange.
    void slowAnswers()
    {
        // 150 busy bytes at 4 ms apart hold each answer back for about 600 ms, so a timer of 60 ms
        // fires well inside the exchange.
        EmulatorFaults f;
        f.synBefore = 150;
        f.synIntervalMs = 4;
        port->device.setFaults(f);
    }

    // 120 dpi is a factor of 1.25 over 96, so this screen measures 800 x 400 in 96-dpi units.
    static DpiScale::Screen screen120() { return DpiScale::Screen{120, 120, QSize(1000, 500)}; }

    // Byte 0 is the start byte and byte 1 the length, as in answerFrame, so the sequence number is
    // byte 2.
    static QByteArray sequenceOf(const QByteArray &frame) { return frame.mid(2, 1); }

private slots:
    // The settings are moved to a temporary folder before the first QSettings is made, because
    // setPath does not affect objects that already exist. Without this, the clear() in init would
    // wipe settings in the user's own folder.
    void initTestCase()
    {
        QVERIFY(settingsDir.isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir.path());
        QCoreApplication::setOrganizationName(QStringLiteral("LedvarTest"));
        QCoreApplication::setApplicationName(QStringLiteral("DeviceDialog"));
        setPrompts(&prompts);
    }
    // The prompts are a member of this object, so the global pointer is taken back before the
    // object goes.
    void cleanupTestCase() { setPrompts(nullptr); }
    void init()
    {
        LinkTimings t = fastLinkTimings();
        // Raised far above the 600 ms of slowAnswers, so that a slow exchange in these tests ends
        // by Stop or by its answer and not by this limit.
        t.busyMs = 5000;
        setLinkTimings(t);
        resetLinkState();
        port = std::make_unique<EmulatedPort>();
        QString error;
        // A failure here ends init, and Qt Test then does not run the test function, so no test
        // works with a port that did not start.
        QVERIFY2(port->start(&error), qPrintable(error));
        port->device.setStatus(plainStatus);
        installExampleParameters(port->device);
        prompts = StatusPrompts();
        logged.clear();
        QSettings().clear();
    }
    void cleanup()
    {
        // Runs after failed tests too, so the default timings are put back whatever happened.
        port.reset();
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
        // One below the minimum is the value a QProgressBar has after reset(): the bar is empty,
        // not at 0 percent.
        QCOMPARE(dialog.progressBar->value(), dialog.progressBar->minimum() - 1);
        QVERIFY(dialog.btnOK->isEnabled());
        QVERIFY(!dialog.btnStop->isEnabled());
        // The line holds the class name, the command, the data in quotes and the result, 0 for
        // success.
        QCOMPARE(logged, QStringList{"ExampleDialog: 188 \"R48\" -> 0"});
    }

    void failedRequestEndsTheActionWithItsText()
    {
        ExampleDialog dialog(host());
        dialog.editValue->setText(QStringLiteral("X"));
        dialog.btnWrite->click();
        QCOMPARE(requests(), (QStringList{"188:P48,X", "188:P50,X"}));
        // The bytes in brackets are the answer's status as 12 hex digits. The status button relies
        // on this form, so the text is more than a message.
        QCOMPARE(dialog.labelStatus->text(), QStringLiteral(" Operation failed: Status [A18080808080]"));
        QCOMPARE(dialog.lastOutcome().statusBytes, QByteArray::fromHex("A18080808080"));
        // The status button shows the last answer's bytes, over the window.
        dialog.getLastError->click();
        QCOMPARE(prompts.shown, QList<QByteArray>{QByteArray::fromHex("A18080808080")});
        // The host here has no window, so the parent is null; statusButton covers the case with
        // one.
        QCOMPARE(prompts.parents, QList<QWidget *>{nullptr});
    }

    void noDeviceDoesNothing()
    {
        ExampleDialog dialog(host(false));
        dialog.btnOK->click();
        // Checks the raw frames, so that nothing at all reached the port, not just no complete
        // request.
        QVERIFY(port->device.receivedFrames().isEmpty());
        QVERIFY(dialog.labelStatus->text().isEmpty());
        QVERIFY(dialog.btnOK->isEnabled());
    }

    void portThatDoesNotOpenLeavesTheDialogIdle()
    {
        DialogHost h = host();
        h.device.port.portName = QStringLiteral("ttyUSB7");
        const bool wasLogging = logPortErrors;
        logPortErrors = false;
        ExampleDialog dialog(h);
        // A marker text: an unchanged label shows that the failed opening reported no result of
        // its own in it.
        dialog.labelStatus->setText(QStringLiteral("before"));
        dialog.btnOK->click();
        // Restored before the first check, because a failing QCOMPARE returns at once and would
        // leave the global switched off for later tests.
        logPortErrors = wasLogging;
        QCOMPARE(dialog.labelStatus->text(), QStringLiteral("before"));
        QVERIFY(dialog.btnOK->isEnabled());
        QVERIFY(dialog.editValue->isEnabled());
    }

    void synCountShowsTheBusyBytes()
    {
        EmulatorFaults f;
        // Of 25 busy bytes the label shows 20: it is not brought up to date for the last five. The
        // second click has to show 20 again, where a count carried over would have gone past it.
        f.synBefore = 25;
        port->device.setFaults(f);
        ExampleDialog dialog(host());
        QVERIFY(dialog.lineSynCount->text().isEmpty());
        dialog.btnOK->click();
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
        // Fires inside the click on btnWrite below. The state is kept in a flag because a QVERIFY
        // in the lambda would only leave the lambda, and the test would go on.
        QTimer::singleShot(60, &dialog, [&] {
            busySeen = !dialog.btnOK->isEnabled() && !dialog.btnWrite->isEnabled() && !dialog.editValue->isEnabled()
                       && dialog.btnStop->isEnabled() && dialog.progressBar->maximum() == 0;
            // click() on a disabled button does nothing, so neither request may appear in the list
            // checked below.
            dialog.btnOK->click();
            dialog.btnWrite->click();
            dialog.btnStop->click();
        });
        dialog.editValue->setText(QStringLiteral("X"));
        dialog.btnWrite->click();
        QVERIFY(busySeen);
        QCOMPARE(requests(), QStringList{"188:P48,X"});
        QCOMPARE(dialog.labelStatus->text(), QStringLiteral(" User break"));
        // The flag is shared with the link and would end the next exchange too if it stayed set.
        QVERIFY(!stopRequested);
        QVERIFY(dialog.btnOK->isEnabled());
        QVERIFY(!dialog.btnStop->isEnabled());
        QVERIFY(dialog.isVisible());

        // The next action works.
        port->device.setFaults(EmulatorFaults());
        dialog.btnOK->click();
        QCOMPARE(dialog.labelStatus->text(), QStringLiteral(" OK"));
    }

    // Closing while idle leaves no stop behind: the next port opening works.
    void closeWhileIdle()
    {
        {
            // The inner scope destroys the dialog before the link is used directly, so anything it
            // left behind would show up there.
            ExampleDialog dialog(host());
            dialog.show();
            dialog.btnStop->click();   // disabled: nothing
            QVERIFY(dialog.close());
            QVERIFY(!dialog.isVisible());
            QVERIFY(!stopRequested);
        }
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
        // The dialog lives on the test's stack, so closing it only hides it. The click still
        // returns normally, and label and outcome can be read afterwards.
        QTimer::singleShot(60, &dialog, [&] { dialog.close(); });
        dialog.btnOK->click();
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.labelStatus->text(), QStringLiteral(" User break"));
        QCOMPARE(int(dialog.lastOutcome().result), 201);
        QVERIFY(!stopRequested);
    }

    // The tail counts only as 12 characters between "[" and a later "]", which makes six bytes;
    // the rows with 11 and 13 sit on both sides of that limit.
    void statusButton_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QByteArray>("status");   // empty: nothing opens
        QTest::newRow("OK") << " OK" << QByteArray();
        QTest::newRow("empty") << "" << QByteArray();
        QTest::newRow("no tail") << " User break" << QByteArray();
        QTest::newRow("11 characters") << " Operation failed: Status [A1808080808]" << QByteArray();
        QTest::newRow("13 characters") << " Operation failed: Status [A180808080801]" << QByteArray();
        QTest::newRow("] before [") << "]A18080808080[" << QByteArray();
        QTest::newRow("no [") << "A18080808080]" << QByteArray();
        QTest::newRow("tail") << " Operation failed: Status [A18080858080]" << QByteArray::fromHex("A18080858080");
        QTest::newRow("tail alone") << " [80808085C080]" << QByteArray::fromHex("80808085C080");
        // The pairs are 80 G0 80 8X 80 80: a pair with one bad digit becomes 00 as a whole, so 8X
        // does not give 08 or 80.
        QTest::newRow("pair not hex is 0") << " [80G0808X8080]" << QByteArray::fromHex("800080008080");
    }
    void statusButton()
    {
        QFETCH(QString, label);
        QFETCH(QByteArray, status);
        DialogHost h = host();
        h.window = &window;
        ExampleDialog dialog(h);
        dialog.statusNeedsFiscalized = true;
        // No exchange has run here, so the bytes passed on can only come from the label's text.
        dialog.labelStatus->setText(label);
        dialog.getLastError->click();
        if (status.isEmpty()) {
            QVERIFY(prompts.shown.isEmpty());
            return;
        }
        QCOMPARE(prompts.shown, QList<QByteArray>{status});
        QCOMPARE(prompts.fiscalized, QList<bool>{true});
        QCOMPARE(prompts.parents, QList<QWidget *>{&window});
    }

    // The factor is 1.25, so a width of 300 gives 375. The designed height of 500 is first cut to
    // the screen's 400 and then scaled back to 500.
    void sizedForTheScreen_data()
    {
        using S = DeviceDialog::Sizing;
        QTest::addColumn<bool>("withWindow");
        QTest::addColumn<int>("sizing");
        QTest::addColumn<bool>("wider");          // 1.4 times as wide in edition 1
        QTest::addColumn<int>("edition");
        QTest::addColumn<int>("windowHeight");
        QTest::addColumn<QSize>("size");
        // Designed 300 x 500 on a 120-dpi screen 500 pixels high (400 in 96-dpi units).
        QTest::newRow("height capped before scaling") << true << int(S::CappedHeight) << false << 0 << 700 << QSize(375, 500);
        // Not cut to the screen: 500 x 1.25 = 625, higher than the 500 pixels there are.
        QTest::newRow("full height") << true << int(S::FullHeight) << false << 0 << 700 << QSize(375, 625);
        QTest::newRow("designed") << true << int(S::Designed) << false << 0 << 700 << QSize(300, 500);
        QTest::newRow("no window") << false << int(S::CappedHeight) << false << 0 << 700 << QSize(300, 500);
        // 700 - 10 = 690, and 690 x 1.25 = 862.5 drops to 862. The height follows the window even
        // when it falls below the designed 500, as the next row shows with 290 giving 362.
        QTest::newRow("window less 10") << true << int(S::WindowHeight) << false << 0 << 700 << QSize(375, 862);
        QTest::newRow("window less 10, lower window") << true << int(S::WindowHeight) << false << 0 << 300 << QSize(375, 362);
        // The form's 500 is lower than the window's 700, so it gets 700 - 50 = 650, scaled to 812.
        // In the next row the two are equal, which does not count as lower, and the form's own
        // height is scaled instead.
        QTest::newRow("window less 50, form lower") << true << int(S::WindowHeightWhenLower) << false << 0 << 700 << QSize(375, 812);
        QTest::newRow("form as high as the window") << true << int(S::WindowHeightWhenLower) << false << 0 << 500 << QSize(375, 625);
        // The widening comes before the scaling: 300 x 1.4 = 420, then 420 x 1.25 = 525. The
        // height has no part in it.
        QTest::newRow("edition 1 wider, capped") << true << int(S::CappedHeight) << true << 1 << 700 << QSize(525, 500);
        QTest::newRow("edition 0 as designed") << true << int(S::CappedHeight) << true << 0 << 700 << QSize(375, 500);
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
        DpiScale dpi(screen120);
        DialogHost h = host();
        QWidget mainWindow;
        mainWindow.resize(800, windowHeight);
        // The host holds only pointers to the window and the scale; both are declared before the
        // dialog and so outlive it.
        h.window = withWindow ? &mainWindow : nullptr;
        h.dpi = &dpi;
        h.device.firm = edition;
        struct Sized : DeviceDialog, Ui_ExampleDialog
        {
            Sized(const DialogHost &h, const FrameSize &s) : DeviceDialog(h)
            {
                setupUi(this);
                setUpFrame(FrameWidgets::named(this), s);
            }
        } dialog(h, DeviceDialog::FrameSize(DeviceDialog::Sizing(sizing), wider));
        QCOMPARE(dialog.size(), size);
        QVERIFY(!(dialog.windowFlags() & Qt::WindowContextHelpButtonHint));
    }

    // The width rule drops the fraction: a form 536 wide is 750 in edition 1.
    void widerFormDropsTheFraction()
    {
        // At 96 dpi scaling changes nothing, so the result shows the width rule alone: 536 x 1.4 =
        // 750.4.
        DpiScale dpi([] { return DpiScale::Screen{96, 96, QSize(1920, 1080)}; });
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
            // A leading slash replaces the dialog's own group: the key goes directly under the
            // country, without Example in it.
            QCOMPARE(dialog.settingsKey(QStringLiteral("/Ejt/LastUsedFolder")), QStringLiteral("Bulgaria/Ejt/LastUsedFolder"));
            dialog.editValue->setText(QStringLiteral("xyz"));
            dialog.show();
            dialog.btnCancel->click();
        }
        QCOMPARE(QSettings().value(QStringLiteral("Bulgaria/Example/LastValue")).toString(), QStringLiteral("xyz"));

        // An empty prefix adds no group and no stray slash, so the keys start with the dialog's
        // name or with the group given.
        DialogHost noCountry = host();
        noCountry.settingsPrefix.clear();
        ExampleDialog dialog(noCountry);
        QCOMPARE(dialog.settingsKey(QStringLiteral("LastValue")), QStringLiteral("Example/LastValue"));
        QCOMPARE(dialog.settingsKey(QStringLiteral("/FMx/LastUsedFolder")), QStringLiteral("FMx/LastUsedFolder"));
    }

    // A key of the program's, outside the country's group: a console writes
    // the journal folder for every country; the country's own stays apart.
    void keyOutsideTheCountryGroup()
    {
        QSettings().setValue(QStringLiteral("Bulgaria/Ejt/LastUsedFolder"), QStringLiteral("/bg"));
        ExampleDialog dialog(host());
        const auto program = DeviceDialog::KeyScope::Program;
        QCOMPARE(dialog.settingsKey(QStringLiteral("/Ejt/LastUsedFolder"), program), QStringLiteral("Ejt/LastUsedFolder"));
        QCOMPARE(dialog.settingsKey(QStringLiteral("LastValue"), program), QStringLiteral("Example/LastValue"));
        // The stored country value differs from this one, so a write or read in the wrong scope
        // shows up in the checks below.
        dialog.setSetting(QStringLiteral("/Ejt/LastUsedFolder"), QStringLiteral("/shared"), program);
        QSettings settings;
        QCOMPARE(settings.value(QStringLiteral("Ejt/LastUsedFolder")).toString(), QStringLiteral("/shared"));
        QCOMPARE(settings.value(QStringLiteral("Bulgaria/Ejt/LastUsedFolder")).toString(), QStringLiteral("/bg"));
        QCOMPARE(dialog.setting(QStringLiteral("/Ejt/LastUsedFolder"), QString(), program).toString(),
                 QStringLiteral("/shared"));
        QCOMPARE(dialog.setting(QStringLiteral("/Ejt/LastUsedFolder")).toString(), QStringLiteral("/bg"));
    }

    // A kept link: one link for the dialog's life, the port open only while
    // an action runs. The last frame sent again carries the command and
    // sequence number of the previous action; busy bytes are counted once.
    void keptLinkCarriesTheLastFrame()
    {
        EmulatorFaults f;
        f.synBefore = 25;
        port->device.setFaults(f);
        ExampleDialog dialog(host());
        dialog.keepLink();
        QVERIFY(dialog.keptSession());
        dialog.btnOK->click();
        QCOMPARE(dialog.lineSynCount->text(), QStringLiteral("SYN Count: 20"));
        // Kept to compare after the second action: the same pointer shows that the link was
        // reused, while isOpen() is false between the actions.
        WSerial *link = dialog.keptSession()->link();
        QVERIFY(link);
        QVERIFY(!dialog.keptSession()->isOpen());

        QCOMPARE(int(dialog.resend("R50").result), 0);
        QCOMPARE(dialog.lineSynCount->text(), QStringLiteral("SYN Count: 20"));
        QCOMPARE(dialog.keptSession()->link(), link);
        QVERIFY(!dialog.keptSession()->isOpen());
        const QList<QByteArray> frames = port->device.receivedFrames();
        QCOMPARE(requests(), (QStringList{"188:R48", "188:R50"}));
        QCOMPARE(frames.size(), 2);
        QCOMPARE(sequenceOf(frames.at(1)), sequenceOf(frames.at(0)));
        QCOMPARE(logged, (QStringList{"ExampleDialog: 188 \"R48\" -> 0", "ExampleDialog: resend -> 0"}));
    }

    // A fresh link for each action has no frame to send again: a dialog
    // without a kept link does not repeat the previous command.
    void everyActionElseHasItsOwnLink()
    {
        ExampleDialog dialog(host());
        dialog.btnOK->click();
        dialog.resend("R50");
        const QStringList ran = requests();
        // value(0) gives an empty string if nothing was sent, so the check fails cleanly where
        // at(0) would abort the run.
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
        QVERIFY(!stopRequested);
        QVERIFY(!dialog.keptSession()->isOpen());
        // The same link has to work again after the stop, now without the delay.
        port->device.setFaults(EmulatorFaults());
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
        // The bar runs to 1000 during local work and to 100 when idle, so the condition waits for
        // visible progress before Stop is pressed.
        whenever(&dialog, [&] { return dialog.progressBar->value() >= 100; },
                 [&] {
                     busySeen = dialog.working() && !dialog.btnOK->isEnabled() && !dialog.editValue->isEnabled()
                                && dialog.btnStop->isEnabled() && dialog.progressBar->maximum() == 1000;
                     barAt = dialog.progressBar->value();
                     dialog.btnStop->click();
                 });
        int made = 0;
        // At 1 ms or more a step, the full count would take over 100 seconds, so it ends early
        // only because of Stop.
        QVERIFY(!dialog.count(100000, &made));
        QVERIFY(busySeen);
        QVERIFY(barAt >= 100);
        QVERIFY(made < 100000);
        QVERIFY(!dialog.working());
        QVERIFY(dialog.btnOK->isEnabled());
        QVERIFY(!dialog.btnStop->isEnabled());
        QCOMPARE(dialog.progressBar->maximum(), 100);
        QCOMPARE(dialog.progressBar->value(), dialog.progressBar->minimum() - 1);
        QVERIFY(!stopRequested);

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
        bool secondRan = false, secondStarted = true;
        QTimer::singleShot(50, &dialog, [&] {
            dialog.btnOK->click();
            // Calling the slot directly gets past the disabled button, so the exchange itself has
            // to refuse while local work runs.
            dialog.on_btnOK_clicked();
            // secondStarted begins as true, so the check below passes only if this call really ran
            // and returned false.
            secondStarted = dialog.runLocally([&](LocalWork &) { secondRan = true; });
            dialog.btnStop->click();
        });
        QElapsedTimer took;
        took.start();
        QVERIFY(!dialog.spin());
        QVERIFY(took.elapsed() < 5000);
        QVERIFY(!secondStarted);
        QVERIFY(!secondRan);
        QVERIFY(port->device.receivedFrames().isEmpty());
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
            stopUsable = dialog.btnStop->isEnabled();
            okUsable = dialog.btnOK->isEnabled();
            // Set before close(), which writes the settings; the check below looks for this text.
            dialog.editValue->setText(QStringLiteral("typed"));
            dialog.close();
        });
        QVERIFY(!dialog.spin(controlsOff ? ExampleDialog::Controls::Off : ExampleDialog::Controls::AsTheyAre));
        // With the controls left as they are, Stop stays disabled and OK enabled, so in that row
        // closing is what ends the work.
        QCOMPARE(stopUsable, controlsOff);
        QCOMPARE(okUsable, !controlsOff);
        QVERIFY(!dialog.isVisible());
        QVERIFY(dialog.closing());
        QCOMPARE(QSettings().value(QStringLiteral("Bulgaria/Example/LastValue")).toString(), QStringLiteral("typed"));
        // Nothing more starts once the dialog is closing.
        int made = 0;
        QVERIFY(!dialog.count(5, &made));
        QCOMPARE(made, 0);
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
        // 333 x 1.25 = 416.25 gives 416, and unscaling 416 gives 332.8, cut to 332: scaling there
        // and back can lose a pixel.
        QTest::newRow("120 scaleX truncates") << 120 << "scaleX" << 333 << 416;
        // -12.5 becomes -12; rounding down would give -13.
        QTest::newRow("120 negative toward zero") << 120 << "scaleX" << -10 << -12;
        QTest::newRow("120 unscaleX") << 120 << "unscaleX" << 416 << 332;
        // 1500000000 x 120 does not fit in 32 bits although the result does, so the product must
        // be formed in 64 bits before the division by 96.
        QTest::newRow("64-bit product") << 120 << "scaleX" << 1500000000 << 1875000000;
        // A point is 1/72 inch, so 9 points at 96 dpi are 9 x 96 / 72 = 12 pixels.
        QTest::newRow("96 points") << 96 << "points" << 9 << 12;
    }
    void dpiScaling()
    {
        QFETCH(int, dpi);
        QFETCH(QString, op);
        QFETCH(int, value);
        QFETCH(int, result);
        DpiScale scale([dpi] { return DpiScale::Screen{dpi, dpi, QSize(1920, 1080)}; });
        // An operation name that matches no branch leaves 0, which no row expects, so a misspelt
        // row fails.
        int got = 0;
        if (op == "scaleX") got = scale.scaleX(value);
        else if (op == "scaleY") got = scale.scaleY(value);
        else if (op == "unscaleX") got = scale.unscaleX(value);
        else if (op == "unscaleY") got = scale.unscaleY(value);
        else if (op == "points") got = scale.pointsToPixels(value);
        QCOMPARE(got, result);
    }
    void dpiFallsBackTo96()
    {
        // A horizontal value of 0 discards both: the vertical 200 is not used either. With only
        // the vertical one at 0, as in badY, that direction counts as 96.
        DpiScale zero([] { return DpiScale::Screen{0, 200, QSize(100, 100)}; });
        QCOMPARE(zero.dpiX(), 96);
        QCOMPARE(zero.dpiY(), 96);
        DpiScale badY([] { return DpiScale::Screen{120, 0, QSize(100, 100)}; });
        QCOMPARE(badY.unscaleY(96), 96);
        DpiScale screen([] { return DpiScale::Screen{120, 120, QSize(1920, 1080)}; });
        QCOMPARE(screen.screenWidth96(), 1536);
        QCOMPARE(screen.screenHeight96(), 864);
        // The limits are inclusive: 1920 x 96 / 120 = 1536 still fits, and one unit more in width
        // fails at whatever height.
        QVERIFY(screen.fitsScreen(1536, 864));
        QVERIFY(!screen.fitsScreen(1537, 1));
    }
    void dialogHeightCappedToScreen()
    {
        DpiScale scale([] { return DpiScale::Screen{120, 120, QSize(1000, 500)}; });
        QCOMPARE(scale.screenHeight96(), 400);
        // The height of 500 is cut to 400 and then scaled to 500, exactly the screen's height. The
        // form 200 high is under the limit and is only scaled, to 250.
        QCOMPARE(scale.dialogSize(QSize(300, 500)), QSize(375, scale.scaleY(400)));
        QCOMPARE(scale.dialogSize(QSize(300, 200)), QSize(375, 250));
    }
};

QTEST_MAIN(TestDeviceDialog)
#include "tst_devicedialog.moc"
