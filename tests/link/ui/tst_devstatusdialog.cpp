/*
 * Drives the device status dialog against an emulated device and checks what it shows. Status
 * bytes reach the dialog in three ways: passed to the constructor, typed as hex text, or fetched
 * from the emulator by Get Status. A test fills the slot list and sets up the emulator, builds a
 * dialog from context(), triggers it and reads the widgets back by object name. The emulator, the
 * slot list and the recorded messages are shared by the tests, so init() and cleanup() renew them
 * around each run. The order matters within a test: the slot must be added before context() is
 * called, and faults, status and error texts must be set before the exchange they are meant to
 * affect.
 */
#include <QtTest>

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTextEdit>

#include "catalogue/deviceslot.h"
#include "emulator/emulator.h"
#include "link/linkstate.h"
#include "link/prompts.h"
#include "link/ui/devstatusdialog.h"
#include "link/wserial.h"
#include "testsupport/fastlink.h"
#include "testsupport/fetchcountry.h"

namespace {

// Status bytes are written as hex digits, two per byte, with byte 0 first. Bit 7 is set in each
// byte used here and no indicator stands for it, so 80 means a byte without flags.
QByteArray hex(const char *digits)
{
    return QByteArray::fromHex(digits);
}

// Answers every message box with its default and remembers what it said.
class RecordingPrompts : public Prompts
{
public:
    Button information(const QString &title, const QString &text, Buttons buttons, Button defaultButton) override
    {
        messages << text;
        return defaultAnswer("information", title, text, buttons, defaultButton);
    }
    Button critical(const QString &title, const QString &text, Buttons buttons, Button defaultButton) override
    {
        messages << text;
        return defaultAnswer("critical", title, text, buttons, defaultButton);
    }
    // Texts of both kinds in the order they were raised. Titles are not kept, so a test cannot
    // tell from this list which kind of box it was. init() empties it, so a count covers one test
    // run only.
    QStringList messages;
};

// Bare name as a slot stores it. The emulator is started at this name inside the temporary
// directory, which initTestCase() also sets as the device root, so both sides meet at the same
// path.
const char *const portName = "ttyEMU0";

} // namespace

// Qt Test runs the private slots as tests, and a slot whose name ends in _data supplies the rows
// for the slot it is named after. The private helpers above them are not slots and so are not run
// as tests.
class TestDevStatusDialog : public QObject
{
    Q_OBJECT

    QTemporaryDir devRoot;
    Emulator *m_device = nullptr;
    RecordingPrompts m_recorder;
    // The slots the shell would hold, and its choice.
    QList<CDeviceSlot> m_deviceSlots;
    // Counts from 1, while the list is indexed from 0: after one addSlot() this is 1 and the slot
    // is m_deviceSlots[0]. Zero means that nothing is selected.
    int m_currentDeviceSlot = 0;

    // The device as the shell hands it to the dialog.
    DeviceContext context() { return deviceContextOf(m_deviceSlots, m_currentDeviceSlot, DeviceContext()); }

    // One slot on the emulator's port, selected.
    void addSlot(int modelType, int variant, Country country, const QString &port = QLatin1String(portName))
    {
        CDeviceSlot slot;
        slot.model = CEcrFirmPars(modelType, variant, countryCode(country), QStringLiteral("Test model"), 90, 0, true,
                                  0, QRegularExpression(), QString(), ChecksumKind::ByteSum, QString());
        slot.portName = port;
        slot.baudIndex = 11;
        m_deviceSlots.append(slot);
        // The size after the append is the 1-based number of the new slot, so the slot added last
        // is the selected one.
        m_currentDeviceSlot = m_deviceSlots.size();
    }

    // Starts from the emulator's current state and writes the whole state back, so that adding one
    // text keeps everything else that was set before.
    void setDeviceErrorText(int code, const QByteArray &text)
    {
        EmulatorDeviceState state = m_device->state();
        state.errorTexts.insert(code, text);
        m_device->setState(state);
    }

    // Object names end in the byte and bit digits, so byte 0, bit 3 is check_03. Labels exist for
    // bytes 0, 1, 2, 4 and 5 with bits 6 to 0. For other values the search gives null, which lit()
    // and caption() would dereference.
    static QLabel *check(QDialog &dialog, int byte, int bit)
    {
        return dialog.findChild<QLabel *>(QStringLiteral("check_%1%2").arg(byte).arg(bit));
    }
    static QString caption(QDialog &dialog, int byte, int bit)
    {
        return dialog.findChild<QLabel *>(QStringLiteral("label_%1%2").arg(byte).arg(bit))->text();
    }
    // Whether an indicator is lit can only be seen in its picture. The pixmaps are turned into
    // images because QImage compares by content, while QPixmap has no such comparison.
    static bool lit(QDialog &dialog, int byte, int bit)
    {
        return check(dialog, byte, bit)->pixmap().toImage() == DevStatusDialog::indicatorPixmap(true).toImage();
    }
    // The lit indicators as "byte.bit", top box to bottom, bit 6 first.
    static QStringList litFlags(QDialog &dialog)
    {
        QStringList flags;
        // Byte 3 is left out because it carries the error code, which the dialog shows as text,
        // and has no indicators.
        for (int byte : {0, 1, 2, 4, 5}) {
            for (int bit = 6; bit >= 0; --bit) {
                if (lit(dialog, byte, bit))
                    flags << QStringLiteral("%1.%2").arg(byte).arg(bit);
            }
        }
        return flags;
    }
    // The plain text keeps its line breaks, so the tests can tell a device's own text, which
    // follows the code after one newline, from a built-in text, which follows after an empty line.
    static QString errorBox(QDialog &dialog)
    {
        return dialog.findChild<QTextEdit *>(QStringLiteral("editErrorCode"))->toPlainText();
    }
    // Gives null when no child has both this name and type W, so a renamed widget crashes the test
    // that uses it instead of failing a comparison.
    template <typename W> static W *widget(QDialog &dialog, const char *name)
    {
        return dialog.findChild<W *>(QLatin1String(name));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(devRoot.isValid());
        setDeviceRoot(devRoot.path());
        // The device's executions are counted: a resend of a slow answer on
        // a loaded machine is no second 174.
        LinkTimings timings = fastLinkTimings();
        timings.busyMs = 5000;
        setLinkTimings(timings);
        setPrompts(&m_recorder);
    }
    void cleanupTestCase()
    {
        // The recorder is a member of this object, so the global pointer to it is dropped while
        // the recorder still exists.
        setPrompts(nullptr);
        setDeviceRoot(QString());
        setLinkTimings(LinkTimings());
    }
    void init()
    {
        m_device = new Emulator;
        QString error;
        QVERIFY2(m_device->start(devRoot.filePath(QLatin1String(portName)), &error), qPrintable(error));
        m_recorder.messages.clear();
        // The stop request lives in the global link state and outlasts a dialog. Clearing it here
        // keeps one test's stop from ending the first exchange of the next.
        linkState().clearStop();
    }
    void cleanup()
    {
        delete m_device;
        m_device = nullptr;
        m_deviceSlots.clear();
        m_currentDeviceSlot = 0;
        // The next init() starts a new emulator at this same path, so the entry must not be left
        // over from the previous run.
        QFile::remove(devRoot.filePath(QLatin1String(portName)));
    }

    void emptyDialog()
    {
        addSlot(3, 0, Country::Macedonia);
        DevStatusDialog dialog(context(), QByteArray(), false, nullptr);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Get Device Status"));
        // Five bytes with seven bits each give 35 indicators. The pattern takes exactly two
        // digits, so no other label is counted.
        QCOMPARE(dialog.findChildren<QLabel *>(QRegularExpression(QStringLiteral("^check_\\d\\d$"))).size(), 35);
        for (int byte : {0, 1, 2, 4, 5}) {
            QGridLayout *grid =
                dialog.findChild<QGroupBox *>(QStringLiteral("groupBox%1").arg(byte))->findChild<QGridLayout *>();
            QVERIFY(grid);
            for (int row = 0; row < 7; ++row) {
                // Bit 6 is in the top row and bit 0 in the bottom one: row 0 gives 6 and row 6
                // gives 0.
                const int bit = 6 - row;
                QCOMPARE(grid->itemAtPosition(row, 0)->widget(), check(dialog, byte, bit));
                QCOMPARE(grid->itemAtPosition(row, 1)->widget()->objectName(),
                         QStringLiteral("label_%1%2").arg(byte).arg(bit));
                QVERIFY(check(dialog, byte, bit)->text().isEmpty());
                QVERIFY(!lit(dialog, byte, bit));
            }
        }
        // Unlike the loop above, this one includes byte 3, which has a titled group box although
        // it has no indicators.
        for (int byte = 0; byte < 6; ++byte)
            QCOMPARE(dialog.findChild<QGroupBox *>(QStringLiteral("groupBox%1").arg(byte))->title(),
                     QStringLiteral("Status Byte %1").arg(byte));
        QCOMPARE(widget<QLabel>(dialog, "label")->text(), QStringLiteral("Error Code or Overflow"));
        QCOMPARE(widget<QGroupBox>(dialog, "groupBox_2")->title(), QStringLiteral("Status"));
        QCOMPARE(widget<QPushButton>(dialog, "btnParseText")->text(), QStringLiteral("Parse Status From Text"));
        QCOMPARE(widget<QPushButton>(dialog, "btnCancel")->text(), QStringLiteral("Close"));
        QCOMPARE(caption(dialog, 0, 6), QStringLiteral("Not Used"));
        QCOMPARE(caption(dialog, 2, 3), QStringLiteral("Open Fiscal Bon"));
        QCOMPARE(caption(dialog, 5, 6), QStringLiteral("Session for transfer data was opened"));
        QTextEdit *box = widget<QTextEdit>(dialog, "editErrorCode");
        QVERIFY(box->toPlainText().isEmpty());
        QVERIFY(box->isReadOnly());
        QVERIFY(!box->acceptRichText());
        // The dialog is never shown here, so isVisible() would be false for every child.
        // isHidden() is true only for a widget that was hidden explicitly, which is what separates
        // this mode from the one with given bytes.
        QVERIFY(!widget<QLineEdit>(dialog, "lineTextToBeParsed")->isHidden());
        QVERIFY(!widget<QPushButton>(dialog, "btnParseText")->isHidden());
        QVERIFY(!widget<QPushButton>(dialog, "btnOK")->isHidden());
        QCOMPARE(widget<QPushButton>(dialog, "btnOK")->text(), QStringLiteral("Get Status"));
        QVERIFY(widget<QPushButton>(dialog, "btnOK")->isDefault());
        QCOMPARE(m_device->receivedFrames().size(), 0);
    }

    // Under the main window the dialog is scaled for the screen and never
    // taller than it; alone it keeps its designed size.
    void sizedForTheScreen()
    {
        QWidget mainWindow;
        DevStatusDialog scaled(context(), QByteArray(), false, &mainWindow);
        const QScreen *screen = QGuiApplication::primaryScreen();
        // The designed width of 700 is meant for 96 dpi and grows with the screen's resolution,
        // cut to a whole number: 120 dpi gives 700 * 120 / 96 = 875.
        QCOMPARE(scaled.width(), int(700 * screen->logicalDotsPerInchX() / 96));
        // A window cannot become lower than its minimum height, so on a very small screen that
        // minimum is the limit instead of the screen.
        QVERIFY(scaled.height() <= qMax(screen->geometry().height(), scaled.minimumHeight()));
        DevStatusDialog alone(context(), QByteArray(), false, nullptr);
        QCOMPARE(alone.size(), QSize(700, 650));
    }

    void relabelledForBulgaria()
    {
        addSlot(3, 1, Country::Bulgaria);
        DevStatusDialog dialog(context(), QByteArray(), false, nullptr);
        QCOMPARE(caption(dialog, 1, 3), QStringLiteral("EJT Changed"));
        QCOMPARE(caption(dialog, 4, 6), QStringLiteral("Temporary De-registration"));
        QCOMPARE(caption(dialog, 1, 4), QStringLiteral("Reserved"));
        // This caption is the same as in emptyDialog(), which shows that only some of the captions
        // depend on the country.
        QCOMPARE(caption(dialog, 0, 6), QStringLiteral("Not Used"));
    }

    void givenBytes_data()
    {
        QTest::addColumn<QByteArray>("status");
        QTest::addColumn<bool>("needsFiscalized");
        QTest::addColumn<QStringList>("lit");
        QTest::addColumn<QString>("box");

        const QString note = QStringLiteral("\n\nThe command is applicable only for fiscalized devices.");
        // 88 is bit 7 and bit 3, giving 0.3; C0 in byte 2 gives 2.6; B0 is bits 7, 5 and 4, giving
        // 5.5 and 5.4. Byte 3 is 80, so its lower seven bits make error code 0.
        QTest::newRow("typical") << hex("8880C08080B0") << false << QStringList{"0.3", "2.6", "5.5", "5.4"} << "0";
        // Fewer than six bytes are accepted. The missing error byte shows as 0, and the missing
        // byte 5 counts as not fiscalized, so the note appears.
        QTest::newRow("three bytes") << hex("8182C0") << true << QStringList{"0.0", "1.1", "2.6"} << "0" + note;
        // Bit 5.3 is the one that decides about the note: 88 in byte 5 suppresses it, while 80 in
        // the next row lets it appear.
        QTest::newRow("fiscalized") << hex("808080808088") << true << QStringList{"5.3"} << "0";
        QTest::newRow("not fiscalized") << hex("808080808080") << true << QStringList() << "0" + note;
    }
    void givenBytes()
    {
        QFETCH(QByteArray, status);
        QFETCH(bool, needsFiscalized);
        // In this function the name now means the expected list and hides the static method lit().
        // litFlags() still calls the method.
        QFETCH(QStringList, lit);
        QFETCH(QString, box);
        addSlot(3, 0, Country::Macedonia);
        DevStatusDialog dialog(context(), status, needsFiscalized, nullptr);
        QCOMPARE(litFlags(dialog), lit);
        QCOMPARE(errorBox(dialog), box);
        QVERIFY(widget<QLineEdit>(dialog, "lineTextToBeParsed")->isHidden());
        QVERIFY(widget<QPushButton>(dialog, "btnParseText")->isHidden());
        QVERIFY(widget<QPushButton>(dialog, "btnOK")->isHidden());
        // Error code 0 needs no explanation, so given bytes of this kind cause no traffic at all.
        QCOMPARE(m_device->receivedFrames().size(), 0);
    }

    // An error code in given bytes is explained by the device itself, in the
    // code page of the country.
    void givenBytesAskTheDevice_data()
    {
        QTest::addColumn<int>("country");
        QTest::addColumn<QByteArray>("deviceText");
        QTest::addColumn<QString>("box");
        QTest::newRow("Latin") << 7 << QByteArray("Fiscal memory full - call service")
                               << QStringLiteral("30\nFiscal memory full - call service");
        // The last byte is what proves the code page: A3 is U+04D8 in KZ-1048 but U+0408 in
        // Windows-1251, whereas the capital letters before it are the same in both.
        QTest::newRow("KZ-1048") << 11 << QByteArray("\xCF\xC0\xCC\xDF\xD2\xDC \xA3")
                                 << QStringLiteral("30\n\u041F\u0410\u041C\u042F\u0422\u042C \u04D8");
    }
    void givenBytesAskTheDevice()
    {
        const Country country = fetchedCountry("country");
        QFETCH(QByteArray, deviceText);
        QFETCH(QString, box);
        addSlot(3, 0, country);
        setDeviceErrorText(30, deviceText);
        // 9E without bit 7 is 1E, which is 30, the code the text was stored under. The constructor
        // itself makes the request, so the answer can be checked at once.
        DevStatusDialog dialog(context(), hex("A080809E8080"), false, nullptr);
        QCOMPARE(errorBox(dialog), box);
        QCOMPARE(m_device->executionCount(174), 1);
        QVERIFY(!dialog.learned().noOwnErrorTexts);
    }

    // A device without texts of its own refuses 174 once; then the program's
    // texts serve, and only Get Status asks again.
    void deviceWithoutOwnTexts()
    {
        addSlot(3, 0, Country::Macedonia);
        m_device->setOwnErrorTexts(false);
        const QString builtIn = QStringLiteral("30\n\nFiscal memory is full");
        {
            DevStatusDialog dialog(context(), hex("A080809E8080"), false, nullptr);
            QCOMPARE(errorBox(dialog), builtIn);
            // The shell keeps what the dialog learned in the slot.
            applyFindings(m_deviceSlots[0].model, dialog.learned());
        }
        QCOMPARE(m_device->executionCount(174), 1);
        QVERIFY(!m_deviceSlots.at(0).model.ownErrorTexts);
        {
            DevStatusDialog dialog(context(), hex("A080809E8080"), false, nullptr);
            QCOMPARE(errorBox(dialog), builtIn);
        }
        QCOMPARE(m_device->executionCount(174), 1);

        m_device->setStatus(hex("A080809E8080"));
        DevStatusDialog dialog(context(), QByteArray(), false, nullptr);
        QTest::mouseClick(widget<QPushButton>(dialog, "btnOK"), Qt::LeftButton);
        // Get Status ignores what the slot has learned: the count goes from 1 to 2, and after the
        // second refusal the built-in text is shown again.
        QCOMPARE(m_device->executionCount(174), 2);
        QCOMPARE(errorBox(dialog), builtIn);
        QCOMPARE(litFlags(dialog), QStringList{"0.5"});
    }

    void parseTyped_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("lit");
        QTest::addColumn<QString>("box");

        const QStringList typical{"0.3", "2.6", "5.5", "5.4"};
        QTest::newRow("bracketed") << "[8880C08080B0]" << typical << "0";
        QTest::newRow("bare") << "8880C08080B0" << typical << "0";
        // An opening bracket is not required for a closing one to be accepted. The reversed pair
        // in parseTypedInvalid_data() is refused.
        QTest::newRow("closing bracket only") << "8880C08080B0]" << typical << "0";
        // With a code other than 0 this row shows that typed bytes use the built-in text, where
        // the same bytes given to the constructor would ask the device.
        QTest::newRow("error code 30") << "[A080809E8080]" << QStringList{"0.5"} << "30\n\nFiscal memory is full";
    }
    void parseTyped()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, lit);
        QFETCH(QString, box);
        addSlot(3, 0, Country::Macedonia);
        DevStatusDialog dialog(context(), QByteArray(), false, nullptr);
        widget<QLineEdit>(dialog, "lineTextToBeParsed")->setText(text);
        QTest::mouseClick(widget<QPushButton>(dialog, "btnParseText"), Qt::LeftButton);
        QCOMPARE(litFlags(dialog), lit);
        QCOMPARE(errorBox(dialog), box);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Parse Status From Text"));
        // Typed bytes never reach the device.
        QCOMPARE(m_device->receivedFrames().size(), 0);
        QVERIFY(m_recorder.messages.isEmpty());
    }

    void parseTypedInvalid_data()
    {
        QTest::addColumn<QString>("text");
        // Six bytes need twelve digits; here the last byte has lost half of itself.
        QTest::newRow("eleven digits") << "8880C08080B";
        QTest::newRow("brackets reversed") << "]8880C08080B0[";
    }
    void parseTypedInvalid()
    {
        QFETCH(QString, text);
        addSlot(3, 0, Country::Macedonia);
        DevStatusDialog dialog(context(), QByteArray(), false, nullptr);
        QLineEdit *line = widget<QLineEdit>(dialog, "lineTextToBeParsed");
        QPushButton *parse = widget<QPushButton>(dialog, "btnParseText");
        // A valid text is parsed first so that there is a result to lose. The invalid one must
        // then raise exactly one message and leave the indicators and the error box as they were.
        line->setText(QStringLiteral("8880C08080B0"));
        QTest::mouseClick(parse, Qt::LeftButton);
        line->setText(text);
        QTest::mouseClick(parse, Qt::LeftButton);
        QCOMPARE(m_recorder.messages,
                 QStringList{QStringLiteral(
                     "Invalid status bytes text format.\n\nMust be the type of:\n[8880C08080B0]\nor\n8880C08080B0")});
        // The extra parentheses are needed because the preprocessor would otherwise split the
        // braced list at its commas into several macro arguments.
        QCOMPARE(litFlags(dialog), (QStringList{"0.3", "2.6", "5.5", "5.4"}));
        QCOMPARE(errorBox(dialog), QStringLiteral("0"));
    }

    void getStatus()
    {
        addSlot(3, 0, Country::Macedonia);
        // A0 gives 0.5, 81 gives 2.0 and 88 gives 5.3. Byte 3 is 99, which without bit 7 is 19 in
        // hex, so the error code is 25.
        m_device->setStatus(hex("A08081998088"));
        setDeviceErrorText(25, "NO RECEIPT");
        DevStatusDialog dialog(context(), QByteArray(), false, nullptr);
        // Any other title will do; it proves that Get Status sets the title itself and does not
        // just keep the one from construction.
        dialog.setWindowTitle(QStringLiteral("something else"));
        QTest::mouseClick(widget<QPushButton>(dialog, "btnOK"), Qt::LeftButton);
        QCOMPARE(m_device->executionCount(74), 1);
        QCOMPARE(m_device->executionCount(174), 1);
        QCOMPARE(litFlags(dialog), (QStringList{"0.5", "2.0", "5.3"}));
        QCOMPARE(errorBox(dialog), QStringLiteral("25\nNO RECEIPT"));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Get Device Status"));
        QVERIFY(widget<QPushButton>(dialog, "btnOK")->isEnabled());
        QVERIFY(widget<QPushButton>(dialog, "btnCancel")->isEnabled());

        // Enter presses the default button: a second exchange, nothing else.
        dialog.show();
        // QDialog hands Return to its default button only while that button is visible, so the
        // dialog has to be on screen before the key is sent.
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        m_device->setStatus(hex("8080C0808088"));
        QTest::keyClick(&dialog, Qt::Key_Return);
        QCOMPARE(m_device->executionCount(74), 2);
        // The new status has error code 0, so only 74 is sent again and the count for 174 stays at
        // 1.
        QCOMPARE(m_device->executionCount(174), 1);
        QCOMPARE(litFlags(dialog), (QStringList{"2.6", "5.3"}));
        QCOMPARE(errorBox(dialog), QStringLiteral("0"));
        QVERIFY(dialog.isVisible());
    }

    // The status bytes are in every answer frame, data or not.
    void getStatusFromTheFrameWithoutData()
    {
        addSlot(3, 0, Country::Macedonia);
        m_device->setStatus(hex("A08081998088"));
        // Replaces the emulator's answer to 74 with an empty reply. The expected flags and text
        // are those of the first exchange in getStatus(), so they can only come from the status
        // part of the frame.
        m_device->setHandler(74, [](const QByteArray &) { return EmulatorReply(); });
        setDeviceErrorText(25, "NO RECEIPT");
        DevStatusDialog dialog(context(), QByteArray(), false, nullptr);
        QTest::mouseClick(widget<QPushButton>(dialog, "btnOK"), Qt::LeftButton);
        QCOMPARE(m_device->executionCount(74), 1);
        QCOMPARE(litFlags(dialog), (QStringList{"0.5", "2.0", "5.3"}));
        QCOMPARE(errorBox(dialog), QStringLiteral("25\nNO RECEIPT"));
    }

    void getStatusNotResponding()
    {
        addSlot(3, 0, Country::Macedonia);
        EmulatorFaults faults;
        faults.silent = true;
        m_device->setFaults(faults);
        DevStatusDialog dialog(context(), QByteArray(), false, nullptr);
        QTest::mouseClick(widget<QPushButton>(dialog, "btnOK"), Qt::LeftButton);
        // The leading space belongs to the text, as it does for the user break below.
        QCOMPARE(errorBox(dialog), QStringLiteral(" Not responding"));
        QCOMPARE(litFlags(dialog), QStringList());
        QVERIFY(widget<QPushButton>(dialog, "btnOK")->isEnabled());
    }

    void getStatusPortMissing()
    {
        // Nothing is started under this name, so opening the port fails before any exchange. That
        // is reported in a message box naming the port, and the error box stays empty.
        addSlot(3, 0, Country::Macedonia, QStringLiteral("ttyGONE"));
        DevStatusDialog dialog(context(), QByteArray(), false, nullptr);
        QTest::mouseClick(widget<QPushButton>(dialog, "btnOK"), Qt::LeftButton);
        QCOMPARE(m_recorder.messages.size(), 1);
        QVERIFY(m_recorder.messages.first().contains(QLatin1String("ttyGONE")));
        QVERIFY(errorBox(dialog).isEmpty());
        QVERIFY(widget<QPushButton>(dialog, "btnOK")->isEnabled());
        QVERIFY(widget<QPushButton>(dialog, "btnCancel")->isEnabled());
    }

    void getStatusWithoutSlot()
    {
        addSlot(3, 0, Country::Macedonia);
        // The slot remains in the list but is no longer selected, so the click must end quietly,
        // with neither traffic nor a message.
        m_currentDeviceSlot = 0;
        DevStatusDialog dialog(context(), QByteArray(), false, nullptr);
        QTest::mouseClick(widget<QPushButton>(dialog, "btnOK"), Qt::LeftButton);
        QCOMPARE(m_device->receivedFrames().size(), 0);
        QVERIFY(m_recorder.messages.isEmpty());
    }

    // Closing the idle dialog leaves no stop behind for the next operation.
    void closingIdleLeavesNoStop()
    {
        addSlot(3, 0, Country::Macedonia);
        {
            DevStatusDialog dialog(context(), QByteArray(), false, nullptr);
            dialog.show();
            QVERIFY(QTest::qWaitForWindowExposed(&dialog));
            dialog.close();
            QVERIFY(!dialog.isVisible());
        }
        QVERIFY(!linkState().stopRequested());
        // Goes past the dialog and runs a real exchange on the same port, since a stop left behind
        // would show up in the next operation.
        WSerial link(context());
        QVERIFY(link.openSelected());
        QCOMPARE(link.transact(74, QByteArray()), quint16(0));
        link.closePort();
        QVERIFY(m_recorder.messages.isEmpty());
    }

    // Closing the window while the device keeps sending SYN ends the exchange.
    void closingDuringExchangeStopsIt()
    {
        addSlot(3, 0, Country::Macedonia);
        EmulatorFaults faults;
        // 5000 SYN at 1 ms apart would keep the exchange going for about five seconds, so
        // finishing in under three shows that closing cut it short.
        faults.synBefore = 5000;
        faults.synIntervalMs = 1;
        m_device->setFaults(faults);
        DevStatusDialog dialog(context(), QByteArray(), false, nullptr);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // Has to be armed before the click, because mouseClick() returns only when the exchange is
        // over. The timer can fire in between only because events are still handled during the
        // exchange.
        QTimer::singleShot(300, &dialog, &QWidget::close);
        QElapsedTimer clock;
        clock.start();
        QTest::mouseClick(widget<QPushButton>(dialog, "btnOK"), Qt::LeftButton);
        QVERIFY(clock.elapsed() < 3000);
        QCOMPARE(errorBox(dialog), QStringLiteral(" User break"));
        QVERIFY(!dialog.isVisible());
        // The stop that closing raised must be gone once the exchange has ended, or it would reach
        // the next operation.
        QVERIFY(!linkState().stopRequested());
        const QString syn = widget<QLabel>(dialog, "lineSynCount")->text();
        QVERIFY2(syn.startsWith(QLatin1String("SYN Count: ")), qPrintable(syn));
        // The prefix "SYN Count: " is 11 characters long, so the rest is the number. Some 300
        // could arrive before the close; asking for only 10 leaves room for a slow machine.
        QVERIFY(syn.mid(11).toInt() >= 10);
    }
};

// The class with Q_OBJECT is defined in this source file and not in a header, so the moc output
// has to be included after it.
QTEST_MAIN(TestDevStatusDialog)
#include "tst_devstatusdialog.moc"
