// The communication and peripheral dialogs as a user works them, against our
// emulated device through the real link: what each form shows for a country
// and model, what Get and Set send (the frame log), the status texts, the
// controls while an exchange runs, and the catalogue settings through the
// secret store.
#include "tests/settings/settingsrig.h"
#include "testsupport/fetchcountry.h"

#include "app/appsettings.h"
#include "app/secretstore.h"
#include "catalogue/servicesettings.h"
#include "link/ui/devicedialog.h"
#include "settings/ui/barcodescannersettingsdialog.h"
#include "settings/ui/dialogtextfields.h"
#include "settings/ui/geolocationdialog.h"
#include "settings/ui/gprssettingsdialog.h"
#include "settings/ui/gsmdialog.h"
#include "settings/ui/serverproxysettingsdialog.h"
#include "settings/ui/settingsdialogs.h"
#include "testsupport/devicecontexts.h"
#include "testsupport/dialogfixture.h"
#include "testsupport/memorysecretstore.h"
#include "testsupport/scriptedprompts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSlider>
#include <QTemporaryDir>

namespace {

// Fills in the device context and leaves the rest of the host at its defaults. A test that needs a
// log or a parent window sets host.log or host.window on the returned copy before it builds the
// dialog.
DialogHost hostOf(SettingsRig &rig)
{
    DialogHost h;
    h.device = rig.dialogContext();
    return h;
}

// Looks up a widget by object name at any depth. findChild also matches derived classes, so
// child<QWidget> serves for a plain visibility or enabled check. It does not return null: an
// unknown name ends the whole run through qFatal, so a renamed form widget shows up at once and
// callers can use the result unchecked.
template <class T> T *child(QWidget *dialog, const char *name)
{
    T *w = dialog->findChild<T *>(QLatin1String(name));
    if (!w)
        qFatal("no widget %s", name);
    return w;
}

// Relies on the dialog having a label named labelStatus. The text comes back untrimmed, so a
// finished exchange compares equal to " OK" with its leading blank.
QString statusOf(QWidget *dialog)
{
    return child<QLabel>(dialog, "labelStatus")->text();
}

// QAbstractButton::click() runs the connected slots before it returns, so the tests can look at
// the requests and the status on the next line. On a disabled button it does nothing, which the
// tests of switched-off controls build on.
void click(QWidget *dialog, const char *button)
{
    child<QAbstractButton>(dialog, button)->click();
}

// Types into a field as the user does, replacing what it shows.
void type(QWidget *dialog, const char *field, const QString &text)
{
    // Real key events are used instead of setText(), so a field's validator takes part and the
    // dialog sees the edit as the user's.
    QLineEdit *e = child<QLineEdit>(dialog, field);
    e->setFocus();
    e->selectAll();
    // keyClicks() with an empty string sends no key at all and would leave the old text standing.
    // The selected text is therefore removed with Delete.
    if (text.isEmpty())
        QTest::keyClick(e, Qt::Key_Delete);
    else
        QTest::keyClicks(e, text);
}

// The device answers after a while of busy bytes, so a test can act while
// the exchange runs.
void slowDevice(SettingsRig &rig)
{
    EmulatorFaults f;
    // Twenty busy bytes 10 ms apart hold an answer back for about 200 ms, so the 60 ms timers in
    // the tests fire in the middle of an exchange. The setting stays on the device until
    // setFaults() is called again.
    f.synBefore = 20;
    f.synIntervalMs = 10;
    rig.port.device.setFaults(f);
}

// "188:P<n>,<the device's value>" for each parameter.
QStringList writesOfDeviceValues(const SettingsRig &rig, const QList<int> &numbers)
{
    // Gives the frames in the order of the numbers passed in, as the comparison with the frame log
    // is by order too. For example 8 gives "188:P8,internet.operator" and 11 gives
    // "188:P11,pass,word 1", where just the first comma separates number and value.
    QStringList out;
    for (int n : numbers)
        out << QStringLiteral("188:P%1,").arg(n) + QString::fromLatin1(rig.params->commParam(n));
    return out;
}

// Object names of the rows that gprsLayouts() checks for being shown or hidden. A row that is
// missing here escapes that check, and a name the form does not have ends the run in child().
const QStringList gprsRows = {"frameDHTP",     "frameDevice", "frameMAC",           "frameAPN",
                              "frameGPRS",     "frame_DNS",   "frameWiFI_Password", "frameServer",
                              "frameServer_2", "frame_HTTP",  "frameVolume",        "frame_AES"};

using MemoryStore = MemorySecretStore;

} // namespace

// The tests build their own rigs and dialogs, so device values and refusals do not carry over from
// one to the next. What they share is the prompt script and the process-wide link state, which
// init() and cleanup() look after. The expectations rely on rig.requests() handing over the
// requests since its previous call, so a bare rig.requests() in a test discards what has been sent
// so far.
class TestSettingsDialogs : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this before every test function and again for every data row, so each row
    // starts with an empty list of shown prompts.
    void init()
    {
        // The address of the member is registered, and the assignment after it replaces the
        // content in place, so the registration stays valid.
        setPrompts(&m_prompts);
        m_prompts = ScriptedPrompts();
    }
    // Runs after a failed test as well, so the prompt pointer is taken back whatever happened.
    void cleanup()
    {
        setPrompts(nullptr);
        // The stop request lives in linkState(), outside the rigs. One left behind would break off
        // the first exchange of the following test.
        QVERIFY(!linkState().stopRequested());
    }

    // Countries are given by number and turned into a Country by fetchedCountry(). The order
    // inside reads and writes matters, because the test compares the frame log as a list. The rows
    // column has to name every visible frame, as a frame that is shown but not listed fails the
    // test too.
    void gprsLayouts_data()
    {
        QTest::addColumn<int>("country");
        QTest::addColumn<int>("modelType");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QList<int>>("reads");
        QTest::addColumn<QList<int>>("writes");
        QTest::newRow("Bulgaria") << 6 << 0 << QStringList{"frameAPN"} << QList<int>{8} << QList<int>{8};
        QTest::newRow("Georgia") << 8 << 4 << QStringList{"frameAPN", "frameGPRS", "frame_DNS"}
                                 << QList<int>{8, 10, 11, 12, 13} << QList<int>{8, 10, 11, 12, 13};
        // Fourteen parameters are read and twelve written: 67 and 52 are shown to the user but not
        // sent back. The other layouts without such fields have the same list for both directions.
        QTest::newRow("Kazakh LAN") << 11 << 4 << QStringList{"frameDHTP", "frameDevice", "frameMAC",      "frameAPN",
                                                              "frameGPRS", "frameServer", "frameServer_2", "frame_HTTP"}
                                    << QList<int>{8, 10, 11, 3, 4, 68, 66, 67, 48, 65, 49, 50, 51, 52}
                                    << QList<int>{8, 10, 11, 3, 4, 68, 66, 48, 65, 49, 50, 51};
        // Same country, but model type 12 takes the WiFi layout: 53 and 54 are read in place of 48
        // to 52, and the DHCP, device and MAC rows are hidden. 67 is again read and not written.
        QTest::newRow("Kazakh WiFi") << 11 << 12 << QStringList{"frameAPN",    "frameGPRS",     "frameWiFI_Password",
                                                                "frameServer", "frameServer_2", "frame_HTTP"}
                                     << QList<int>{8, 10, 11, 3, 4, 68, 66, 67, 65, 53, 54}
                                     << QList<int>{8, 10, 11, 3, 4, 68, 66, 65, 53, 54};
        QTest::newRow("Kenya") << 3 << 4 << QStringList{"frameAPN", "frameWiFI_Password", "frame_HTTP"}
                               << QList<int>{8, 55, 53, 54} << QList<int>{8, 55, 53, 54};
        QTest::newRow("Tanzania") << 24 << 4 << QStringList{"frameAPN", "frameGPRS", "frameServer"}
                                  << QList<int>{8, 10, 11, 3, 4} << QList<int>{8, 10, 11, 3, 4};
    }
    // Each layout's rows, its Get, and Set sending back what was read byte
    // for byte (commas and blanks in the values included).
    void gprsLayouts()
    {
        // Takes the "country" column of the current row; the other columns follow through QFETCH.
        const Country country = fetchedCountry("country");
        QFETCH(int, modelType);
        QFETCH(QStringList, rows);
        QFETCH(QList<int>, reads);
        QFETCH(QList<int>, writes);
        SettingsRig rig(country, modelType);
        QVERIFY(rig.start(false));
        GprsSettingsDialog d(hostOf(rig));
        d.show();
        // The comparison works both ways, so a superfluous row fails like a missing one.
        // isVisibleTo(&d) asks for the visibility relative to the dialog, which does not depend on
        // the window having reached the screen.
        for (const QString &row : gprsRows)
            QVERIFY2(child<QWidget>(&d, row.toLatin1())->isVisibleTo(&d) == rows.contains(row), qPrintable(row));
        QVERIFY(!child<QWidget>(&d, "editBankPhoneNo")->isVisibleTo(&d));
        QVERIFY(!child<QWidget>(&d, "editHttpResource")->isVisibleTo(&d));

        // In the device dialogs btnOK is the Get button and btnWrite is Set. In the catalogue
        // dialog further down btnOK is a real OK that accepts the dialog.
        click(&d, "btnOK");
        QStringList expected;
        for (int n : reads)
            expected << QStringLiteral("188:R%1").arg(n);
        QCOMPARE(rig.requests(), expected);
        QCOMPARE(statusOf(&d), QStringLiteral(" OK"));
        QCOMPARE(child<QLineEdit>(&d, "editGprsAPN")->text(), QStringLiteral("internet.operator"));
        // Layouts that do not read parameter 11 leave the password field without a value to
        // compare. The comma and the blank in the value would expose a reply that is cut at
        // separators.
        if (reads.contains(11))
            QCOMPARE(child<QLineEdit>(&d, "edit_GPRS_password")->text(), QStringLiteral("pass,word 1"));

        click(&d, "btnWrite");
        // The reads were taken out of the log by the comparison above, so the list holds the
        // writes of this Set alone, and one write too many fails it.
        QCOMPARE(rig.requests(), writesOfDeviceValues(rig, writes));
        QCOMPARE(statusOf(&d), QStringLiteral(" OK"));
    }

    // The rigs are not started and the dialogs are neither shown nor read: captions, tooltips, the
    // read-only MAC and the hidden password must already be in place when the constructor returns.
    void gprsKenyaAndKazakhCaptions()
    {
        SettingsRig kenya(Country::Kenya, 4);
        GprsSettingsDialog k(hostOf(kenya));
        QCOMPARE(child<QLabel>(&k, "label_InterfaceType")->text(), QStringLiteral("Comm.channel (0-GPRS, 1-WiFi)"));
        SettingsRig lan(Country::Kazakhstan, 4);
        GprsSettingsDialog l(hostOf(lan));
        QCOMPARE(child<QLineEdit>(&l, "lineEdit_InterfaceType")->toolTip(), QStringLiteral("0 - GPRS, 1 - LAN"));
        QVERIFY(child<QLineEdit>(&l, "editMAC")->isReadOnly());
        QCOMPARE(child<QLineEdit>(&l, "edit_GPRS_password")->echoMode(), QLineEdit::Password);
    }

    // The Kazakh LAN switch as read and as clicked; the MAC and ReqID are
    // shown and never written.
    void gprsDhcpSwitch()
    {
        SettingsRig rig(Country::Kazakhstan, 4);
        QVERIFY(rig.start(false));
        // The emulated Kazakh device holds "1" here by default. Starting from "0" makes the box
        // come up unchecked, so the click below turns it on and Set has to send 1, a value that
        // differs from the one read.
        rig.params->setCommParam(48, "0");
        GprsSettingsDialog d(hostOf(rig));
        click(&d, "btnOK");
        rig.requests();
        QCheckBox *dhcp = child<QCheckBox>(&d, "checkBox_DHCP");
        QVERIFY(!dhcp->isChecked());
        QCOMPARE(child<QLineEdit>(&d, "editMAC")->text(), QStringLiteral("00:1A:2B:3C:4D:5E"));
        QCOMPARE(child<QLineEdit>(&d, "editServerReqID")->text(), QStringLiteral("42"));
        dhcp->click();
        click(&d, "btnWrite");
        const QStringList sent = rig.requests();
        QVERIFY(sent.contains("188:P48,1"));
        // The prefix is compared without a value, so a write of 52 or 67 is caught whatever it
        // carries.
        for (const QString &r : sent)
            QVERIFY2(!r.startsWith("188:P52") && !r.startsWith("188:P67"), qPrintable(r));
    }

    // Nothing read: Set asks for a read first and sends nothing; a typed
    // value goes out alone, so the device keeps everything else.
    void gprsWritesOnlyWhatWasReadOrTyped()
    {
        SettingsRig rig(Country::Georgia, 4);
        QVERIFY(rig.start(false));
        GprsSettingsDialog d(hostOf(rig));
        d.show();
        click(&d, "btnWrite");
        // The fields hold no value from the device yet, so writing them would overwrite its
        // settings with blanks or marks. The dialog refuses before it touches the port.
        QCOMPARE(statusOf(&d), QStringLiteral("Please, read first: button 'Get'."));
        QVERIFY(rig.requests().isEmpty());

        type(&d, "editGprsAPN", "apn.typed");
        click(&d, "btnWrite");
        // A typed value counts as known even though nothing was read. Of the five parameters of
        // this layout (8, 10, 11, 12, 13) one frame goes out.
        QCOMPARE(rig.requests(), QStringList({"188:P8,apn.typed"}));
        QCOMPARE(rig.params->commParam(11), QByteArray("pass,word 1"));
    }

    // Get and Set go into the day's log a request a line; the password's
    // write shows no value.
    void gprsLogKeepsPasswordsOut()
    {
        SettingsRig rig(Country::Georgia, 4);
        QVERIFY(rig.start(false));
        // The log has to be in the host before the dialog is constructed, as the constructor
        // receives the host.
        DialogHost host = hostOf(rig);
        host.log = rig.logger();
        GprsSettingsDialog d(host);
        d.show();
        click(&d, "btnOK");
        click(&d, "btnWrite");
        // Shows that the password really was sent, so its absence from the log below comes from
        // the logging and not from a skipped write.
        QVERIFY(rig.requests().contains("188:P11,pass,word 1"));
        const QString log = rig.logged.join(QLatin1Char('\n'));
        // A log line holds the dialog, the command, the quoted data and the result, 0 for success.
        // The read request "R11" may appear in full because it carries no value; the write of 11
        // is replaced by the "data not logged" text.
        QVERIFY2(rig.logged.contains("GprsSettingsDialog: 188 \"R11\" -> 0"), qPrintable(log));
        QVERIFY2(rig.logged.contains("GprsSettingsDialog: 188 \"P10,gprs user\" -> 0"), qPrintable(log));
        QVERIFY2(rig.logged.contains("GprsSettingsDialog: 188 (data not logged) -> 0"), qPrintable(log));
        QVERIFY2(!log.contains("pass,word"), qPrintable(log));
    }

    // Enter in a field runs no button: Get would read over what was typed.
    void gprsEnterKeepsWhatWasTyped()
    {
        SettingsRig rig(Country::Kazakhstan, 4);
        QVERIFY(rig.start(false));
        GprsSettingsDialog d(hostOf(rig));
        d.show();
        // Key handling in a dialog depends on a window that is really on the screen, so the test
        // waits for that before it types.
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        click(&d, "btnOK");
        rig.requests();
        type(&d, "editServerIP", "10.0.0.9");
        // By default QDialog hands Return to its default button, and push buttons in a dialog are
        // autoDefault unless that is switched off. If Get were run this way it would show up as a
        // request and replace the typed address.
        QTest::keyClick(child<QLineEdit>(&d, "editServerIP"), Qt::Key_Return);
        QVERIFY(d.isVisible());
        QVERIFY(rig.requests().isEmpty());
        QCOMPARE(child<QLineEdit>(&d, "editServerIP")->text(), QStringLiteral("10.0.0.9"));
        click(&d, "btnWrite");
        QVERIFY(rig.requests().contains("188:P3,10.0.0.9"));
    }

    // A read that fails part way leaves the rest unread; Set writes what was
    // read and stops at its first failure, naming the field.
    void gprsFailuresNameTheirField()
    {
        SettingsRig rig(Country::Georgia, 4);
        QVERIFY(rig.start(false));
        GprsSettingsDialog d(hostOf(rig));
        d.show();
        // The last argument is how often the refusal applies. With 1 it is used up by the first
        // R11, and later requests are answered normally.
        rig.device->refuse(188, "R11", SettingsDevice::Refusal::NotAllowed, 1);
        click(&d, "btnOK");
        // The read order is 8, 10, 11, 12, 13. It breaks off at the refused 11, so 12 and 13 are
        // not requested at all.
        QCOMPARE(rig.requests(), QStringList({"188:R8", "188:R10", "188:R11"}));
        QVERIFY2(statusOf(&d).startsWith("GPRS Password: Command Not Allowed"), qPrintable(statusOf(&d)));
        // The field whose read failed gets the mark "---", while the fields after it, which were
        // not asked for, stay empty. Neither may be taken for a value by the following Set.
        QCOMPARE(child<QLineEdit>(&d, "edit_GPRS_password")->text(), QStringLiteral("---"));
        QCOMPARE(child<QLineEdit>(&d, "edit_DNS1")->text(), QString());

        rig.device->refuse(188, "P10", SettingsDevice::Refusal::InvalidCommand, 1);
        click(&d, "btnWrite");
        // Set goes through the fields that were read, 8 and 10, and the refusal of P10 ends it.
        // The password is still unread and must keep its value on the device, which the last check
        // of this test confirms.
        QCOMPARE(rig.requests(), QStringList({"188:P8,internet.operator", "188:P10,gprs user"}));
        const QString status = statusOf(&d);
        QVERIFY2(status.startsWith("GPRS Username: "), qPrintable(status));
        // The status tail can be decoded with Parse Status.
        QVERIFY2(QRegularExpression("\\[[0-9A-F]{12}\\]$").match(status).hasMatch(), qPrintable(status));
        QCOMPARE(rig.params->commParam(11), QByteArray("pass,word 1"));
    }

    // Two checks made before anything is sent: a value that does not fit into one command, and an
    // empty field that the layout requires.
    void gprsRequiredApnAndLongValue()
    {
        SettingsRig rig(Country::CzechRepublic, 12);
        QVERIFY(rig.start(false));
        GprsSettingsDialog d(hostOf(rig));
        d.show();
        click(&d, "btnOK");
        rig.requests();
        // A new APN and a WiFi password that no frame can carry: a clear error
        // naming the password, and not one frame sent, so the device keeps
        // its APN too.
        type(&d, "editGprsAPN", "apn.typed");
        // 230 characters are 15 above the limit of 215. The APN is changed as well because it
        // comes before the password in the write order: if lengths were checked one field at a
        // time while sending, the new APN would already be on the device when the password fails.
        type(&d, "edit_WiFI_Password", QString(230, QLatin1Char('w')));
        click(&d, "btnWrite");
        QCOMPARE(statusOf(&d),
                 QStringLiteral("WiFi Password: the value is too long for one command (at most 215 bytes)"));
        // Looks at the raw frames of the device, a level below rig.requests(), so a frame that
        // carries no setting would be noticed too.
        QVERIFY(rig.port.device.receivedFrames().isEmpty());
        QCOMPARE(rig.params->commParam(8), QByteArray("internet.operator"));

        SettingsRig bg(Country::Bulgaria, 0);
        QVERIFY(bg.start(false));
        GprsSettingsDialog b(hostOf(bg));
        b.show();
        click(&b, "btnOK");
        bg.requests();
        // An empty text makes type() clear the field with Delete. The field was read before, so
        // this is a deliberate blank and must lead to the prompt, not to the "read first" status.
        type(&b, "editGprsAPN", QString());
        click(&b, "btnWrite");
        // The list is compared as a whole, so it also shows that the length error on the first
        // dialog went to the status line and opened no prompt.
        QCOMPARE(m_prompts.shown, QStringList({"Please, enter data in required fields."}));
        QVERIFY(bg.requests().isEmpty());
    }

    // EUR firmware: the dialog reads by itself once it runs, and the slider
    // shows the volume.
    void gprsEurModeReadsByItself()
    {
        SettingsRig rig(Country::Bulgaria, 0, 1, "Orbix ONL01AZ_EUR");
        QVERIFY(rig.start(false));
        GprsSettingsDialog d(hostOf(rig));
        // The firmware text given to the rig, with its _EUR ending, is what selects this mode;
        // country and model type are the same as in the plain Bulgarian layout.
        QVERIFY(d.layout().eurMode);
        d.show();
        // Nothing is clicked, so the test has to run the event loop until the dialog's own read is
        // over. 117 is the last request of that read; the second condition waits until its answer
        // has been worked in as well.
        QTRY_VERIFY(rig.port.device.executionCount(117) == 1 && !d.exchanging());
        QCOMPARE(rig.requests(), QStringList({"188:R8", "188:R64", "117:"}));
        QCOMPARE(child<QSlider>(&d, "horizontalSlider_ItemsToSendNap")->value(), 12);
        QCOMPARE(child<QLabel>(&d, "label_ItemsToSendNap")->text(),
                 QStringLiteral("Volume of data to the revenue server: 12"));
        QCOMPARE(child<QLabel>(&d, "label_AES")->text(), QStringLiteral("First Not Send Receipt No"));
        QCOMPARE(child<QLineEdit>(&d, "lineEdit_AES")->text(), QStringLiteral("0000123"));
        // triggerAction() moves the slider as a key or mouse step would, from 12 to 13, where
        // setValue() would skip the action signal of a user's step.
        child<QSlider>(&d, "horizontalSlider_ItemsToSendNap")->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        click(&d, "btnWrite");
        // The volume goes out as the new slider value. The receipt number that came from 117 is
        // for display and causes no write.
        QCOMPARE(rig.requests(), QStringList({"188:P8,internet.operator", "188:P64,13"}));
    }

    // A device of the list: it reads by itself, shows the device type, the
    // RS232 choice and the payments, and links the chosen payment.
    void peripheralsFullDevice()
    {
        SettingsRig rig(Country::Bulgaria, 0, 1, "Orbix ONL01AZ_EUR");
        QVERIFY(rig.start(false));
        BarcodeScannerSettingsDialog d(hostOf(rig));
        d.show();
        // The four 151 reads are not the end of the sequence, as 188:R48 follows them. Waiting for
        // exchanging() to turn false covers that last request too.
        QTRY_VERIFY(rig.port.device.executionCount(151) == 4 && !d.exchanging());
        QCOMPARE(rig.requests(),
                 QStringList({"188:R46", "150:R15", "151:R1", "151:R2", "151:R3", "151:R4", "188:R48"}));
        QVERIFY(!child<QWidget>(&d, "pushButtonSendLogFromTerminal")->isVisibleTo(&d));
        QVERIFY(child<QRadioButton>(&d, "radioDeviceTypeBarcodeScanner")->isChecked());
        QVERIFY(child<QRadioButton>(&d, "radioRS_0")->isChecked());
        QCOMPARE(child<QLineEdit>(&d, "editMAC")->text(), QStringLiteral("A1B2C3D4E5F6"));
        QComboBox *payments = child<QComboBox>(&d, "comboBoxPayments");
        QCOMPARE(payments->count(), 4);
        // The index counts from 0, so the third of the four payments is current. The list itself
        // stays disabled as long as the barcode scanner is the chosen device type.
        QCOMPARE(payments->currentIndex(), 2);
        QVERIFY(!payments->isEnabled());
        QCOMPARE(child<QLabel>(&d, "labelPayment")->text(), QStringLiteral("payment to be changed to 'myPOS'"));

        click(&d, "radioDeviceType_myPOS");
        QVERIFY(payments->isEnabled());
        // Index 1 is payment number 2, which is why the write below is "151:P2" and the text shown
        // afterwards starts with "2 myPOS ".
        payments->setCurrentIndex(1);
        click(&d, "btnWrite");
        // The order of Set: the RS232 choice, the device type, the chosen payment, then the four
        // payments read again, and the MAC last. The second reading is what lets the list show the
        // payments as the device now has them.
        QCOMPARE(rig.requests(),
                 QStringList({"150:P15,0", "188:P46,1", "151:P2,myPOS\t1.000\t7", "151:R1", "151:R2", "151:R3",
                              "151:R4", "188:P48,A1B2C3D4E5F6"}));
        QCOMPARE(statusOf(&d), QStringLiteral(" OK"));
        // The lists as now programmed: the linked payment current, the list off.
        QCOMPARE(payments->count(), 4);
        QCOMPARE(payments->currentIndex(), 1);
        QVERIFY(payments->currentText().startsWith("2 myPOS "));
        QVERIFY(!payments->isEnabled());
        QCOMPARE(child<QLabel>(&d, "labelMyPosInfo2")->text(),
                 QStringLiteral("One myPOS payment was programmed at the chosen by you position."));
    }

    // While an exchange runs, nothing can start a second one: the terminal
    // buttons, the radios and the lists are off too, and come back as the
    // radios had them.
    void peripheralsControlsOffDuringExchange()
    {
        SettingsRig rig(Country::Bulgaria, 14, 0, "DravoM ONL02AZ_EUR");
        QVERIFY(rig.start(false));
        BarcodeScannerSettingsDialog d(hostOf(rig));
        d.show();
        QTRY_VERIFY(rig.port.device.executionCount(151) == 4 && !d.exchanging());
        QCOMPARE(rig.requests(),
                 QStringList({"188:R46", "150:R14", "151:R1", "151:R2", "151:R3", "151:R4", "188:R48"}));
        // With the barcode scanner chosen the terminal buttons and the payment list are off
        // anyway. Choosing myPOS first makes the exchange the reason for their being disabled
        // below.
        click(&d, "radioDeviceType_myPOS");
        slowDevice(rig);
        const QStringList names = {"pushButtonTestMyPos",
                                   "pushButtonCompleteTrans",
                                   "pushButtonCancelTrans",
                                   "radioDeviceTypeBarcodeScanner",
                                   "radioDeviceType_myPOS",
                                   "radioRS_0",
                                   "radioRS_3",
                                   "comboBoxPayments",
                                   "btnOK",
                                   "btnWrite",
                                   "btnCancel"};
        QStringList enabledMeanwhile;
        // Fires while the click() on pushButtonTestMyPos further down is still running, since that
        // exchange keeps processing events: 60 ms lies well inside the delay of about 200 ms. The
        // names of controls found enabled are collected and compared after the exchange, and two
        // clicks try to start a second one.
        QTimer::singleShot(60, &d, [&] {
            for (const QString &n : names)
                if (child<QWidget>(&d, n.toLatin1())->isEnabled())
                    enabledMeanwhile << n;
            click(&d, "pushButtonCompleteTrans");
            click(&d, "btnOK");
        });
        click(&d, "pushButtonTestMyPos");
        QCOMPARE(enabledMeanwhile, QStringList());
        // A single request in the log means that the clicks from the timer had no effect.
        QCOMPARE(rig.requests(), QStringList({"173:7001"}));
        QCOMPARE(statusOf(&d), QStringLiteral("Terminal ready, last payment: none"));
        QVERIFY(child<QWidget>(&d, "pushButtonCompleteTrans")->isEnabled());
        QVERIFY(child<QWidget>(&d, "radioRS_0")->isEnabled());
        QVERIFY(child<QWidget>(&d, "comboBoxPayments")->isEnabled());
        // The 20 busy bytes set in slowDevice() have been counted by the dialog, which confirms
        // that the exchange was slowed down as intended and the timer fell inside it.
        QCOMPARE(d.synTotal(), 20);

        // The barcode scanner switches the terminal buttons off, and they stay off.
        rig.port.device.setFaults(EmulatorFaults());
        click(&d, "radioDeviceTypeBarcodeScanner");
        // Runs one more exchange with the scanner chosen. When it ends the controls have to be
        // restored according to the radios; simply enabling everything again would turn the
        // terminal buttons and the list on.
        click(&d, "btnOK");
        QVERIFY(!child<QWidget>(&d, "pushButtonTestMyPos")->isEnabled());
        QVERIFY(!child<QWidget>(&d, "comboBoxPayments")->isEnabled());
    }

    void peripheralsTerminalOperations_data()
    {
        QTest::addColumn<QByteArray>("button");
        QTest::addColumn<QString>("request");
        QTest::newRow("test") << QByteArray("pushButtonTestMyPos") << "173:7001";
        QTest::newRow("complete") << QByteArray("pushButtonCompleteTrans") << "173:7014";
        QTest::newRow("cancel") << QByteArray("pushButtonCancelTrans") << "173:7015";
    }
    void peripheralsTerminalOperations()
    {
        QFETCH(QByteArray, button);
        QFETCH(QString, request);
        SettingsRig rig(Country::Bulgaria, 16, 0, "R96 ONL01AZ_EUR");
        QVERIFY(rig.start(false));
        // Cuts the leading "173:" from the expected request, so "173:7001" gives the operation
        // "7001". The reply is registered under that code, and a button that sends another
        // operation would fail on both the request and the status.
        const QByteArray operation = request.mid(4).toLatin1();
        rig.device->setTerminalReply(operation, "reply to " + operation);
        BarcodeScannerSettingsDialog d(hostOf(rig));
        QVERIFY(d.model().deviceTypeSupported);
        // The dialog is not shown in this test. The comparison below holds a single request, so no
        // read by the dialog itself may come before the operation.
        click(&d, button.constData());
        QCOMPARE(rig.requests(), QStringList({request}));
        QCOMPARE(statusOf(&d), QString::fromLatin1("reply to " + operation));
        // A refused operation shows the result, not a reply.
        rig.device->refuse(173, operation, SettingsDevice::Refusal::InvalidCommand, 1);
        click(&d, button.constData());
        QVERIFY2(statusOf(&d).startsWith("Terminal: "), qPrintable(statusOf(&d)));
    }

    // Outside the list only the MAC; the mark of a MAC that was not read is
    // never set, but a MAC the user typed over it is.
    void peripheralsMacOnly()
    {
        SettingsRig rig(Country::Romania, 4);
        QVERIFY(rig.start(false));
        BarcodeScannerSettingsDialog d(hostOf(rig));
        d.show();
        QVERIFY(!child<QWidget>(&d, "groupBox_DeviceType")->isVisibleTo(&d));
        QVERIFY(!child<QWidget>(&d, "groupBox_MyPOS")->isVisibleTo(&d));
        QCOMPARE(child<QLineEdit>(&d, "editMAC")->text(), QStringLiteral("---"));
        // A failed Get must leave the mark "---" in the field. The refusal is good for one
        // request, so the Get near the end of this test succeeds.
        rig.device->refuse(188, "R48", SettingsDevice::Refusal::NotAllowed, 1);
        click(&d, "btnOK");
        QCOMPARE(rig.requests(), QStringList({"188:R48"}));
        QCOMPARE(child<QLineEdit>(&d, "editMAC")->text(), QStringLiteral("---"));
        click(&d, "btnWrite");
        QCOMPARE(statusOf(&d), QStringLiteral("Please, read first: button 'Get'."));
        QVERIFY(rig.requests().isEmpty());
        // A field emptied without a successful read counts as unread, just like the mark, and
        // gives the same status instead of the one about hexadecimal digits.
        type(&d, "editMAC", "");
        click(&d, "btnWrite");
        QCOMPARE(statusOf(&d), QStringLiteral("Please, read first: button 'Get'."));
        // The dash is not a hexadecimal digit. The field accepts it while typing, and Set rejects
        // it before anything is sent.
        type(&d, "editMAC", "A1B2-C3");
        click(&d, "btnWrite");
        QCOMPARE(statusOf(&d), QStringLiteral("The MAC address takes hexadecimal digits only, at most 12."));
        QVERIFY(rig.requests().isEmpty());
        // Lower case is accepted and sent in upper case. The value goes out although no read has
        // succeeded, because the user typed it.
        type(&d, "editMAC", "a1b2c3d4e5f6");
        click(&d, "btnWrite");
        QCOMPARE(rig.requests(), QStringList({"188:P48,A1B2C3D4E5F6"}));

        click(&d, "btnOK");
        QCOMPARE(rig.requests(), QStringList({"188:R48"}));
        // Fewer than 12 digits are allowed: the six typed here are sent as they are, in upper case
        // and without padding.
        type(&d, "editMAC", "00aa11");
        click(&d, "btnWrite");
        QCOMPARE(rig.requests(), QStringList({"188:P48,00AA11"}));
    }

    // On Kazakh devices 48 is the DHCP switch: no MAC is offered, nothing sent.
    void peripheralsKazakhOfferNoMac()
    {
        SettingsRig rig(Country::Kazakhstan, 4);
        QVERIFY(rig.start(false));
        BarcodeScannerSettingsDialog d(hostOf(rig));
        d.show();
        QVERIFY(!child<QWidget>(&d, "frameMAC")->isVisibleTo(&d));
        QVERIFY(!child<QWidget>(&d, "btnOK")->isEnabled());
        QVERIFY(!child<QWidget>(&d, "btnWrite")->isEnabled());
        QCOMPARE(statusOf(&d), QStringLiteral("This device has no Bluetooth peripheral settings."));
        // Shown dialogs may start a read by themselves, so the test gives one 600 ms to appear
        // before it concludes that none was sent.
        QTest::qWait(600);
        QVERIFY(rig.requests().isEmpty());
        QCOMPARE(rig.params->commParam(48), QByteArray("1"));
    }

    void gsmData()
    {
        SettingsRig rig(Country::Bulgaria, 4, 13);
        QVERIFY(rig.start(false));
        GsmDialog d(hostOf(rig));
        QVERIFY(!child<QLabel>(&d, "labelTooltip")->text().isEmpty());
        click(&d, "btnOK");
        // One Get takes two requests, T and then S, and their answers together fill the fields.
        QCOMPARE(rig.requests(), QStringList({"194:T", "194:S"}));
        QCOMPARE(child<QLineEdit>(&d, "edit_IMEI")->text(), QStringLiteral("356938035643809"));
        // Coded values are shown with their meaning behind them, so the raw number stays readable:
        // 255 becomes "255 - Yes".
        QCOMPARE(child<QLineEdit>(&d, "edit_GPRS")->text(), QStringLiteral("255 - Yes"));
        QCOMPARE(child<QLineEdit>(&d, "edit_MSISDN")->text(), QStringLiteral("359881234567"));
        QCOMPARE(child<QLineEdit>(&d, "edit_OPID")->text(), QStringLiteral("1 - Globul / Telenor / Yettel"));
        QCOMPARE(statusOf(&d), QStringLiteral(" OK"));

        // The device's own text of its error code stands in the status.
        rig.device->setGsm("7,0,0,,,", "\t\t");
        click(&d, "btnOK");
        QCOMPARE(rig.requests(), QStringList({"194:T", "174:7", "194:S"}));
        QVERIFY(child<QLineEdit>(&d, "edit_IMEI")->text().isEmpty());
        QCOMPARE(statusOf(&d), QStringLiteral("Operation not allowed"));
    }

    // The hint is decided by the model type in the constructor: type 3 hides it and type 4 shows
    // it. No link is needed, so neither rig is started.
    void gsmKeypadHint()
    {
        SettingsRig printer(Country::Bulgaria, 3);
        GsmDialog d(hostOf(printer));
        QVERIFY(!child<QLabel>(&d, "labelTooltip")->isVisibleTo(&d));
        SettingsRig keypad(Country::Bulgaria, 4);
        GsmDialog k(hostOf(keypad));
        QCOMPARE(child<QLabel>(&k, "labelTooltip")->text(),
                 QStringLiteral("Press 'ST' on device keypad after pressing button 'Get'."));
    }

    // The telecom URL goes back exactly as read (commas, blanks, a long
    // URL); Set before a read or with a URL no frame can carry sends nothing.
    void telecomUrl()
    {
        SettingsRig rig(Country::Kazakhstan, 4);
        QVERIFY(rig.start(false));
        // 171 bytes in total, 71 of text and 100 of filling, so the URL is long but still below
        // the limit of 214. The comma and the blank would reveal any splitting or trimming on the
        // way.
        const QByteArray url =
            "https://ofd.operator.kz/api/v1/receipts?device=QT 000001,format=json&x=" + QByteArray(100, 'u');
        // The device's copy ends in a line break. The field shows the URL without it, and Set
        // sends it back without it, so afterwards the device holds the bare URL.
        rig.params->setText(200, url + "\r\n");
        DialogTextFields d(hostOf(rig));
        d.show();
        click(&d, "btnWrite");
        QCOMPARE(statusOf(&d), QStringLiteral("Please, read first: button 'Get'."));
        QVERIFY(rig.requests().isEmpty());

        click(&d, "btnOK");
        QCOMPARE(rig.requests(), QStringList({"149:R200"}));
        QCOMPARE(child<QLineEdit>(&d, "editUrlLink")->text(), QString::fromLatin1(url));
        click(&d, "btnWrite");
        QCOMPARE(rig.requests(), QStringList({"149:P200," + QString::fromLatin1(url)}));
        QCOMPARE(statusOf(&d), QStringLiteral(" OK"));
        QCOMPARE(rig.params->text(200), url);

        // One byte above the limit. The limit of 214 and the prefix "P200," of five bytes add up
        // to 219 bytes of data; a two-digit parameter with its four-byte prefix reaches the same
        // sum with 215.
        type(&d, "editUrlLink", QString(215, QLatin1Char('x')));
        click(&d, "btnWrite");
        QCOMPARE(statusOf(&d), QStringLiteral("URL: the value is too long for one command (at most 214 bytes)"));
        QVERIFY(rig.requests().isEmpty());
        QCOMPARE(rig.params->text(200), url);
    }

    // Degrees with four decimals both ways, negative ones and a decimal
    // comma included; a box that was not read is not written.
    void geolocation()
    {
        SettingsRig rig(Country::Kazakhstan, 4);
        QVERIFY(rig.start(false));
        GeoLocationDialog d(hostOf(rig));
        d.show();
        QLineEdit *x = child<QLineEdit>(&d, "editGeo_X");
        QLineEdit *y = child<QLineEdit>(&d, "editGeo_Y");
        // The unread mark is a placeholder here and not text, as the boxes accept numbers only.
        // text() is therefore empty until a value is read or typed.
        QCOMPARE(x->placeholderText(), QStringLiteral("---"));
        click(&d, "btnWrite");
        QCOMPARE(statusOf(&d), QStringLiteral("Please, read first: button 'Get'."));

        // Refuses the latitude once. X, parameter 70, is filled and Y stays empty, so the Set that
        // follows sends the longitude alone.
        rig.device->refuse(188, "R71", SettingsDevice::Refusal::NotAllowed, 1);
        click(&d, "btnOK");
        QCOMPARE(rig.requests(), QStringList({"188:R70", "188:R71"}));
        QCOMPARE(x->text(), QStringLiteral("71.4357"));
        QCOMPARE(y->text(), QString());
        QVERIFY2(statusOf(&d).startsWith("Latitude: "), qPrintable(statusOf(&d)));
        click(&d, "btnWrite");
        // The device keeps degrees as whole ten-thousandths: 714357 is shown as 71.4357 and goes
        // back as 714357, without a rounding error on the way.
        QCOMPARE(rig.requests(), QStringList({"188:P70,714357"}));

        rig.params->setCommParam(70, "-1234567");
        click(&d, "btnOK");
        rig.requests();
        QCOMPARE(x->text(), QStringLiteral("-123.4567"));
        // The one refusal has been used up, so this Get reads the latitude too.
        QCOMPARE(y->text(), QStringLiteral("51.1471"));
        type(&d, "editGeo_Y", "-5,1");
        QCOMPARE(y->text(), QStringLiteral("-5,1"));
        // The box takes no letters.
        QTest::keyClicks(y, "a");
        QCOMPARE(y->text(), QStringLiteral("-5,1"));
        click(&d, "btnWrite");
        // "-5,1" is taken as -5.1 degrees and times 10000 gives -51000. The longitude that was
        // read, -123.4567, returns to -1234567 with its sign.
        QCOMPARE(rig.requests(), QStringList({"188:P70,-1234567", "188:P71,-51000"}));

        // A refused longitude stops before the latitude, and says so.
        rig.device->refuse(188, "P70", SettingsDevice::Refusal::InvalidCommand, 1);
        click(&d, "btnWrite");
        QCOMPARE(rig.requests(), QStringList({"188:P70,-1234567"}));
        QVERIFY2(statusOf(&d).startsWith("Longitude: "), qPrintable(statusOf(&d)));
    }

    // Closing while idle leaves no stop behind, so the next action opens the
    // port; closing during an exchange stops it.
    void closing()
    {
        SettingsRig rig(Country::Kazakhstan, 4);
        QVERIFY(rig.start(false));
        {
            // This dialog is closed and destroyed before the next one opens. A stop request set by
            // close() would still be standing in linkState() and would cut off the Get of the
            // second dialog.
            GeoLocationDialog d(hostOf(rig));
            d.show();
            d.close();
            QVERIFY(!linkState().stopRequested());
        }
        GeoLocationDialog d(hostOf(rig));
        d.show();
        click(&d, "btnOK");
        QCOMPARE(rig.requests(), QStringList({"188:R70", "188:R71"}));

        slowDevice(rig);
        d.show();
        // Closes about 60 ms into the wait for the answer to R70, so R71 is not sent any more. The
        // dialog lives on the stack and close() only hides it, which is why its status can still
        // be read afterwards.
        QTimer::singleShot(60, &d, [&] { d.close(); });
        click(&d, "btnOK");
        QCOMPARE(rig.requests(), QStringList({"188:R70"}));
        QVERIFY2(statusOf(&d).contains("User break"), qPrintable(statusOf(&d)));
        // The stop has done its work once the exchange has ended, and it must be gone by then so
        // that the next action is not broken off as well.
        QVERIFY(!linkState().stopRequested());
    }

    // No device selected: the actions do nothing at all.
    void noDevice()
    {
        SettingsRig rig(Country::Georgia, 4);
        QVERIFY(rig.start(false));
        DialogHost h;
        // This context has a country but no device. The started rig serves as a witness: its log
        // would show any request that went out all the same.
        h.device = countryContext(Country::Georgia);
        GprsSettingsDialog d(h);
        type(&d, "editGprsAPN", "apn");
        click(&d, "btnOK");
        click(&d, "btnWrite");
        QVERIFY(rig.requests().isEmpty());
        // Even the "read first" message stays away, although btnWrite was clicked.
        QCOMPARE(statusOf(&d), QString());
    }

    // What the main window's settings actions call: the dialog, modal over the window.
    void windowOpensEachDialog_data()
    {
        // The action number selects a case of the switch in the test below, so the two have to be
        // kept in step. The dialog column is the class name expected of the modal window.
        QTest::addColumn<int>("action");
        QTest::addColumn<QString>("dialog");
        QTest::newRow("GPRS") << 0 << "GprsSettingsDialog";
        QTest::newRow("peripherals") << 1 << "BarcodeScannerSettingsDialog";
        QTest::newRow("GSM") << 2 << "GsmDialog";
        QTest::newRow("telecom server") << 3 << "DialogTextFields";
        QTest::newRow("geolocation") << 4 << "GeoLocationDialog";
        QTest::newRow("catalogue server") << 5 << "ServerProxySettingsDialog";
    }
    void windowOpensEachDialog()
    {
        QFETCH(int, action);
        QFETCH(QString, dialog);
        SettingsRig rig(Country::Bulgaria, 4);
        QVERIFY(rig.start(false));
        QWidget window;
        DialogHost host = hostOf(rig);
        host.window = &window;
        NctParams nct;
        ProxySettings proxy;
        // Starts as true, so the false expected for action 5 has to come from
        // runCatalogueSettings() itself.
        bool accepted = true;
        const ModalShown shown = modalShownBy([&] {
            switch (action) {
            case 0: settings::runGprsSettings(host); break;
            case 1: settings::runPeripheralSettings(host); break;
            case 2: settings::runGsmData(host); break;
            case 3: settings::runTelecomUrl(host); break;
            case 4: settings::runGeolocation(host); break;
            case 5: accepted = settings::runCatalogueSettings(host, &nct, &proxy); break;
            }
        });
        QCOMPARE(shown.className, dialog);
        QCOMPARE(shown.parent, &window);
        if (action == 5)
            QVERIFY(!accepted);
        // Opening and leaving a dialog without pressing a button must not put a request on the
        // link.
        QVERIFY(rig.requests().isEmpty());
    }

    void catalogueSettingsEnabling()
    {
        NctParams nct;
        ProxySettings proxy;
        nct.NctServerIsInUse = true;
        // An address that is not one of the three offered ones is added as a fourth entry and made
        // current, so the user's own server is not lost when the dialog opens.
        nct.NctServer = QStringLiteral("https://catalogue.example.invalid/v3/");
        proxy.ProxyWithAuth = true;
        ServerProxySettingsDialog d(DialogHost(), &nct, &proxy);
        QComboBox *address = child<QComboBox>(&d, "comboServerAddress");
        QCOMPARE(address->count(), 4);
        QCOMPARE(address->currentIndex(), 3);
        QCOMPARE(address->currentText(), nct.NctServer);
        // The key field is off because its check box is not ticked. The proxy itself is not in
        // use, which disables checkProxyAuth, while the password field follows the ProxyWithAuth
        // flag set above.
        QVERIFY(!child<QWidget>(&d, "editApiKey")->isEnabled());
        QVERIFY(!child<QWidget>(&d, "checkProxyAuth")->isEnabled());
        QVERIFY(child<QWidget>(&d, "edit_ProxyPassword")->isEnabled());
        // Unticks the server, which was in use, and that switches off the controls below it
        // whatever their own boxes say.
        click(&d, "checkBoxNctServerIsInUse");
        for (const char *w : {"comboServerAddress", "checkApiKey", "checkProxy", "edit_ProxyUsername"})
            QVERIFY2(!child<QWidget>(&d, w)->isEnabled(), w);
        QCOMPARE(child<QLineEdit>(&d, "editApiKey")->echoMode(), QLineEdit::Password);

        // Close stores nothing.
        click(&d, "btnCancel");
        QCOMPARE(d.result(), int(QDialog::Rejected));
        // The box is unticked in the dialog, yet the structure behind the pointer keeps its old
        // value: edits are copied over with OK and not while the user makes them.
        QVERIFY(nct.NctServerIsInUse);
    }

    // OK stores the edits; saved, the API key and the proxy password go to
    // the secret store and not into the settings file; loaded back, a new
    // dialog shows them. Without a store they stay out of the file.
    void catalogueSettingsThroughTheStore()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath("settings.ini");
        MemoryStore store;
        NctParams nct;
        ProxySettings proxy;
        {
            ServerProxySettingsDialog d(DialogHost(), &nct, &proxy);
            // The order of the four clicks matters. A box that depends on another one is disabled
            // until that one is ticked, and click() on a disabled box does nothing:
            // checkProxyAuth, for one, needs checkProxy first.
            click(&d, "checkBoxNctServerIsInUse");
            click(&d, "checkApiKey");
            click(&d, "checkProxy");
            click(&d, "checkProxyAuth");
            QComboBox *address = child<QComboBox>(&d, "comboServerAddress");
            address->setCurrentIndex(1);
            type(&d, "editApiKey", "0123456789abcdef0123456789abcdef");
            type(&d, "editProxyIP", "10.1.2.3");
            type(&d, "editProxyPort", "3128");
            type(&d, "edit_ProxyUsername", "proxy user");
            type(&d, "edit_ProxyPassword", "pa ss,word");
            click(&d, "btnOK");
            QCOMPARE(d.result(), int(QDialog::Accepted));
            QCOMPARE(nct.NctServer, address->itemText(1));
        }
        {
            // The block ends the life of the QSettings object, whose destructor writes pending
            // changes to disk. Without it the file could still be incomplete when it is read
            // below.
            QSettings s(file, QSettings::IniFormat);
            // The returned list names the secrets that could not be stored, so an empty one means
            // that both reached the store.
            QCOMPARE(saveNctParams(s, store, nct, proxy), QStringList());
        }
        QCOMPARE(store.values.value("NCT_ApiKey"), QStringLiteral("0123456789abcdef0123456789abcdef"));
        QCOMPARE(store.values.value("NCT_ProxyPassword"), QStringLiteral("pa ss,word"));
        QFile raw(file);
        QVERIFY(raw.open(QIODevice::ReadOnly));
        const QByteArray plain = raw.readAll();
        // Searches for fragments of the secrets, so a value that is quoted or stored in part would
        // be found too. The port, which is no secret, must be present and proves that the file was
        // written.
        QVERIFY(!plain.contains("0123456789abcdef"));
        QVERIFY(!plain.contains("ss,word"));
        QVERIFY(plain.contains("3128"));

        NctParams back;
        ProxySettings backProxy;
        {
            QSettings s(file, QSettings::IniFormat);
            loadNctParams(s, store, back, backProxy);
        }
        ServerProxySettingsDialog d(DialogHost(), &back, &backProxy);
        QVERIFY(child<QCheckBox>(&d, "checkBoxNctServerIsInUse")->isChecked());
        QCOMPARE(child<QComboBox>(&d, "comboServerAddress")->currentIndex(), 1);
        QCOMPARE(child<QLineEdit>(&d, "editApiKey")->text(), QStringLiteral("0123456789abcdef0123456789abcdef"));
        QCOMPARE(child<QLineEdit>(&d, "editProxyPort")->text(), QStringLiteral("3128"));
        QCOMPARE(child<QLineEdit>(&d, "edit_ProxyUsername")->text(), QStringLiteral("proxy user"));
        QCOMPARE(child<QLineEdit>(&d, "edit_ProxyPassword")->text(), QStringLiteral("pa ss,word"));

        // No store: a new key is kept for the session only, never in the file.
        store.reachable = false;
        type(&d, "editApiKey", "ffffffffffffffffffffffffffffffff");
        click(&d, "btnOK");
        {
            QSettings s(file, QSettings::IniFormat);
            // Both secrets are reported, the unchanged proxy password included, because neither
            // can be stored now.
            QCOMPARE(saveNctParams(s, store, back, backProxy), QStringList({"NCT_ApiKey", "NCT_ProxyPassword"}));
        }
        QVERIFY(raw.seek(0));
        const QByteArray after = raw.readAll();
        QVERIFY(!after.contains("ffffffff"));
        QVERIFY(!after.contains("ss,word"));
        // Secrets kept for the session live outside this test's objects and would otherwise still
        // be there for a test that runs later in the same process.
        clearSessionSecrets();
    }

private:
    // Must outlive each test function, since init() hands out its address; cleanup() withdraws it.
    // Its shown list collects the prompt texts in place of real message boxes.
    ScriptedPrompts m_prompts;
};

// With Qt Widgets in use this main creates a QApplication, which the dialogs need before the first
// of them is constructed.
QTEST_MAIN(TestSettingsDialogs)
#include "tst_settingsdialogs.moc"
