// The command console against our emulated device: the frame and the answer
// shown byte for byte, the resend with the same sequence number, the code
// refused before anything is sent, and the busy count of each send.
#include "servicerig.h"

#include "link/linkstate.h"
#include "service/rawcommand.h"
#include "service/ui/commandconsoledialog.h"

using fixture::ServiceRig;

// Drives the command console as a user would, by filling its fields and clicking its buttons, and
// compares what it shows with what the emulated device recorded. Each test builds its own rig,
// which must be started before a dialog is made from its host. A click on Send returns when the
// command has ended, so the results can be read on the next line. Faults set on the device then
// bring silence or busy bytes into the same path, and the stop test has to act while that click is
// still running.
class TestCommandConsole : public QObject
{
    Q_OBJECT

private slots:
    void frameAndAnswerAsTheyWent();
    void resendKeepsCodeAndSequence();
    void refusedCode();
    void busyCountPerSend();
    void stopEndsTheCommand();
};

void TestCommandConsole::frameAndAnswerAsTheyWent()
{
    ServiceRig rig;
    QVERIFY(rig.start());
    CommandConsoleDialog dialog(rig.host(Country::Bulgaria));
    dialog.lineCmdCode->setText(QStringLiteral("0x74"));
    dialog.lineCmdData->setText(QStringLiteral("1"));
    dialog.btnSend->click();
    const QList<QByteArray> frames = rig.port.device.receivedFrames();
    QVERIFY(!frames.isEmpty());
    // Receipt 1 of a Bulgarian device is its number 0.
    QCOMPARE(rig.requests(), QStringList{"116:0"});
    QCOMPARE(dialog.textSent_Result->toPlainText(), svc::hexBytes(frames.last()));
    // A frame opens with 01 and closes with 03. The blank after 03 is expected too, since the hex
    // text puts one after each byte.
    QVERIFY(dialog.textSent_Result->toPlainText().startsWith(QStringLiteral("01 ")));
    QVERIFY(dialog.textSent_Result->toPlainText().endsWith(QStringLiteral(" 03 ")));
    const QByteArray answerFrame = rig.port.device.lastAnswerFrame(116);
    QCOMPARE(dialog.textDump->toPlainText(), svc::hexBytes(answerFrame));
    QCOMPARE(dialog.textResult->toPlainText(), QStringLiteral("P,0123,QT000001*0000123*2025-06-15*14:07:09*3.54"));
    QCOMPARE(dialog.labelStatus->text(), QStringLiteral(" OK [808080808080]"));

    // A command the device refuses: its answer frame, and the status bytes.
    dialog.lineCmdCode->setText(QStringLiteral("33"));
    // The escape takes two hex digits, so the A after it is a data byte of its own.
    dialog.lineCmdData->setText(QStringLiteral("\\x00A"));
    dialog.btnSend->click();
    // Data starts at offset 4, after the opening byte, a second byte, the sequence number and the
    // code. The length 2 is given because the text begins with a zero byte and would otherwise
    // count as empty.
    QCOMPARE(rig.port.device.receivedFrames().last().mid(4, 2), QByteArray("\0A", 2));
    QVERIFY(dialog.labelStatus->text().contains(QLatin1Char('[')));
    QCOMPARE(dialog.textDump->toPlainText(), svc::hexBytes(rig.port.device.lastAnswerFrame(33)));

    // Clear empties the views only.
    const QString status = dialog.labelStatus->text();
    dialog.btnClear->click();
    QVERIFY(dialog.textSent_Result->toPlainText().isEmpty() && dialog.textDump->toPlainText().isEmpty());
    QCOMPARE(dialog.labelStatus->text(), status);

    // Silence: no answer of its own, the views show the last one received.
    EmulatorFaults silent;
    silent.silent = true;
    rig.port.device.setFaults(silent);
    // The fields are unchanged, so this sends command 33 again, and the last answer on record is
    // still the one from before.
    dialog.btnSend->click();
    QCOMPARE(dialog.labelStatus->text(), QStringLiteral(" Not responding"));
    QCOMPARE(dialog.textDump->toPlainText(), svc::hexBytes(rig.port.device.lastAnswerFrame(33)));
}

// With the box ticked the frame carries the last code and sequence number
// sent without it, whatever code is typed, and the data typed now.
void TestCommandConsole::resendKeepsCodeAndSequence()
{
    ServiceRig rig;
    QVERIFY(rig.start());
    CommandConsoleDialog dialog(rig.host(Country::Poland));
    dialog.lineCmdCode->setText(QStringLiteral("62"));
    dialog.btnSend->click();
    dialog.btnSend->click();
    QList<QByteArray> frames = rig.port.device.receivedFrames();
    const QByteArray second = frames.last();
    // Two plain sends must differ in their sequence number; if they did not, the equal numbers
    // checked below would prove nothing about the resend.
    QVERIFY(second.at(2) != frames.at(frames.size() - 2).at(2));

    dialog.checkSendAgainLastCommand->setChecked(true);
    dialog.lineCmdCode->setText(QStringLiteral("44"));
    dialog.lineCmdData->setText(QStringLiteral("X"));
    dialog.btnSend->click();
    frames = rig.port.device.receivedFrames();
    QCOMPARE(frames.last().at(2), second.at(2)); // sequence
    // The code is still 62 although 44 is typed, while the data is the new X. The cast keeps the
    // comparison unsigned, as frame bytes can be above 127.
    QCOMPARE(uchar(frames.last().at(3)), uchar(62));
    QCOMPARE(frames.last().mid(4, 1), QByteArray("X"));
}

void TestCommandConsole::refusedCode()
{
    ServiceRig rig;
    QVERIFY(rig.start());
    CommandConsoleDialog dialog(rig.host(Country::Poland));
    dialog.show();
    dialog.lineCmdCode->setText(QStringLiteral("255"));
    dialog.btnSend->click();
    // 255 is one above the highest code, so the click must end before a frame reaches the device.
    QVERIFY(rig.requests().isEmpty());
    QCOMPARE(dialog.labelStatus->text(),
             QStringLiteral("Invalid Input Data: Command Code.\nUse 33 to 254 or 0x21 to 0xFE values."));
    // The refused code is left selected, so the next typing replaces it.
    QCOMPARE(dialog.lineCmdCode->selectedText(), QStringLiteral("255"));
    QVERIFY(dialog.btnSend->isEnabled());

    // No device: nothing at all.
    CommandConsoleDialog none(rig.host(Country::Poland, 0, false));
    none.lineCmdCode->setText(QStringLiteral("255"));
    none.btnSend->click();
    // The same bad code gives no message here, so the missing device ends the send before the code
    // is judged.
    QVERIFY(none.labelStatus->text().isEmpty());
}

void TestCommandConsole::busyCountPerSend()
{
    ServiceRig rig;
    QVERIFY(rig.start());
    CommandConsoleDialog dialog(rig.host(Country::Poland));
    EmulatorFaults busy;
    busy.synBefore = 30;
    rig.port.device.setFaults(busy);
    dialog.lineCmdCode->setText(QStringLiteral("62"));
    dialog.btnSend->click();
    QCOMPARE(dialog.lineSynCount->text(), QStringLiteral("SYN Count: 30"));
    dialog.btnSend->click();
    // Again 30 and not 60: the count starts anew with each send.
    QCOMPARE(dialog.lineSynCount->text(), QStringLiteral("SYN Count: 30"));
}

void TestCommandConsole::stopEndsTheCommand()
{
    ServiceRig rig;
    QVERIFY(rig.start());
    CommandConsoleDialog dialog(rig.host(Country::Poland));
    dialog.show();
    QVERIFY(!dialog.btnCancel->isEnabled());
    EmulatorFaults busy;
    // 1000 busy bytes 20 ms apart keep the command going for about 20 seconds, long enough for the
    // stop to come well before the answer.
    busy.synBefore = 1000;
    busy.synIntervalMs = 20;
    rig.port.device.setFaults(busy);
    dialog.lineCmdCode->setText(QStringLiteral("62"));
    bool stopUsable = false;
    // This has to be set up before the click below, which does not return until the command has
    // ended. Ten counted busy bytes show that the send is under way.
    whenever(
        &dialog, [&] { return dialog.synTotal() >= 10; },
        [&] {
            // The button states are noted here because they hold only during the command;
            // afterwards Stop is disabled again.
            stopUsable = dialog.btnCancel->isEnabled() && !dialog.btnSend->isEnabled();
            dialog.btnCancel->click();
        });
    dialog.btnSend->click();
    QVERIFY(stopUsable);
    QCOMPARE(dialog.labelStatus->text(), QStringLiteral(" User break"));
    // The stop request lies in the shared link state, outside the dialog, so it must be cleared
    // once it has ended its command.
    QVERIFY(!linkState().stopRequested());
    QVERIFY(!dialog.btnCancel->isEnabled());
}

QTEST_MAIN(TestCommandConsole)
#include "tst_commandconsole.moc"
