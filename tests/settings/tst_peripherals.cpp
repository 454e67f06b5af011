// The peripheral settings, the payment terminal's operations and the GSM data
// against our emulated device through the real link.
#include "tests/settings/settingsrig.h"
#include "testsupport/fetchcountry.h"

#include "settings/gsmdata.h"
#include "settings/peripherals.h"

using namespace settings;

namespace {

// Builds a payment as the device would list it, with number and name joined into the shown text:
// payment(2, "myPOS EV", "1.000") reads "2 myPOS EV". The other fields keep their defaults.
PaymentEntry payment(int number, const QString &name, const QString &rate)
{
    PaymentEntry e;
    e.number = number;
    e.name = name;
    e.rate = rate;
    e.text = QString::number(number) + QLatin1Char(' ') + name;
    return e;
}

} // namespace

// Each test builds its own SettingsRig, so nothing a test writes to the emulated device reaches
// the next one. rig.requests() returns the commands sent since its last call, as "command:data",
// and empties the log; a test that skips a call finds the earlier traffic mixed into its next
// comparison.
class TestPeripherals : public QObject
{
    Q_OBJECT
private slots:
    // Each row pairs a country, a model type and a firmware text with the fields the peripherals
    // page may offer. All three inputs count: the rows vary them to show that a match on one or
    // two is not enough.
    void modelsOffered_data()
    {
        QTest::addColumn<int>("country");
        QTest::addColumn<int>("modelType");
        QTest::addColumn<QByteArray>("firmver");
        QTest::addColumn<bool>("supported");
        QTest::addColumn<bool>("rs232Hidden");
        QTest::addColumn<int>("rs232Parameter");
        QTest::addColumn<bool>("mac");
        QTest::newRow("Bulgarian Orbix SX EUR")
            << 6 << 0 << QByteArray("Orbix ONL01AZ_EUR 1.0") << true << false << 15 << true;
        // Same model type and firmware name as the row above, but in country 9 the device type is
        // not offered and the RS232 parameter falls to 0. The MAC does not depend on this.
        QTest::newRow("Orbix SX EUR outside Bulgaria")
            << 9 << 0 << QByteArray("Orbix ONL01AZ_EUR") << false << false << 0 << true;
        // The RS232 setting lives under another parameter number here, 14 instead of 15, so a
        // caller has to take the number from the model.
        QTest::newRow("DravoM in Bulgaria")
            << 6 << 14 << QByteArray("DravoM ONL02AZ_EUR") << true << false << 14 << true;
        // Being supported does not imply an RS232 parameter: it is 0 here although the RS232
        // choice is not marked hidden.
        QTest::newRow("R96 in Romania") << 9 << 16 << QByteArray("R96 ONL01AZ_EUR") << true << false << 0 << true;
        QTest::newRow("DravoS anywhere") << 7 << 13 << QByteArray("DravoS ONL03AZ_EUR") << true << true << 0 << true;
        // Model type 13 is also that of the DravoS row above; the capitals in the firmware name
        // alone lose it the support.
        QTest::newRow("name case matters")
            << 6 << 13 << QByteArray("DRAVOS ONL03AZ_EUR") << false << false << 0 << true;
        QTest::newRow("other Bulgarian device") << 6 << 4 << QByteArray("Orbix ONL01") << false << false << 0 << true;
        // On Kazakh devices 48 switches DHCP: no MAC is offered.
        QTest::newRow("Kazakh device") << 11 << 4 << QByteArray("Orbix") << false << false << 0 << false;
    }
    // The rig is never started: the model is worked out from the context alone, before any session
    // exists.
    void modelsOffered()
    {
        const Country country = fetchedCountry("country");
        QFETCH(int, modelType);
        QFETCH(QByteArray, firmver);
        SettingsRig rig(country, modelType, 0, firmver);
        const PeripheralModel m = peripheralModel(rig.context());
        QTEST(m.deviceTypeSupported, "supported");
        QTEST(m.rs232Hidden, "rs232Hidden");
        QTEST(m.rs232Parameter, "rs232Parameter");
        QTEST(m.macOffered, "mac");
    }

    // Reads everything, changes the Bluetooth device to myPOS and writes back, following both the
    // order of the commands and the state left in values.
    void fullReadAndMyPosWrite()
    {
        SettingsRig rig(Country::Bulgaria, 0, 1, "Orbix ONL01AZ_EUR");
        QVERIFY(rig.start());
        const PeripheralModel model = peripheralModel(rig.context());
        PeripheralValues values;
        QCOMPARE(readPeripherals(*rig.session, rig.context(), model, &values).text, QStringLiteral(" OK"));
        // The RS232 read is 150 with the model's parameter number, here 15. The payments are read
        // one by one between the two 188 parameters, 46 for the device type and 48 for the MAC.
        QCOMPARE(rig.requests(),
                 QStringList({"188:R46", "150:R15", "151:R1", "151:R2", "151:R3", "151:R4", "188:R48"}));
        QCOMPARE(values.device, BluetoothDevice::Scanner);
        QCOMPARE(values.rs232, 0);
        QCOMPARE(values.mac, QStringLiteral("A1B2C3D4E5F6"));
        QVERIFY(values.macRead);
        QCOMPARE(values.payments.entries.size(), 4);
        // The list counts from 0 and the device's payments from 1, so index 1 is payment 2.
        QCOMPARE(values.payments.entries.at(1).text,
                 QStringLiteral("2 Card Tag Num to NAP: 7   - on credit / debit cards"));
        // The last payment in the local currency is proposed.
        QCOMPARE(values.payments.current, 2);
        QVERIFY(!values.payments.linked);
        QCOMPARE(values.payments.label, QStringLiteral("payment to be changed to 'myPOS'"));

        // Only the device type and the MAC change; rs232 stays 0 as read and is still sent again,
        // as the P15,0 below shows.
        values.device = BluetoothDevice::MyPos;
        values.mac = "0011AA";
        // The last argument is a payment number, not a list index: 2 overwrites payment 2, which
        // is entries.at(1) and becomes current index 1.
        const FieldOutcome o = writePeripherals(*rig.session, rig.context(), model, &values, 2);
        QCOMPARE(o.result, quint16(0));
        // The payments are read again straight after P2, which is how values learns the new name
        // and link without another full read. The MAC goes last, so a failure in an earlier step
        // leaves it unsent.
        QCOMPARE(rig.requests(),
                 QStringList({"150:P15,0", "188:P46,1", "151:P2,myPOS\t1.000\t7", "151:R1", "151:R2", "151:R3",
                              "151:R4", "188:P48,0011AA"}));
        QCOMPARE(values.payments.entries.at(1).name, QStringLiteral("myPOS"));
        QCOMPARE(values.payments.current, 1);
        QVERIFY(values.payments.linked);
        QCOMPARE(values.payments.info,
                 QStringLiteral("One myPOS payment was programmed at the chosen by you position."));
        QCOMPARE(rig.params->commParam(48), QByteArray("0011AA"));
    }

    // A device with no device type support, where the MAC is the whole page: reading and writing
    // each take a single command.
    void macOnlyDevice()
    {
        SettingsRig rig(Country::Bulgaria, 4, 0, "Orbix ONL01");
        QVERIFY(rig.start());
        const PeripheralModel model = peripheralModel(rig.context());
        PeripheralValues values;
        // Nothing has been read yet, so the write is refused. The caller passes its button's
        // caption, which is put into the message.
        QCOMPARE(peripheralWriteRefusal(model, values, "Get"), QStringLiteral("Please, read first: button 'Get'."));
        readPeripherals(*rig.session, rig.context(), model, &values);
        QCOMPARE(rig.requests(), QStringList({"188:R48"}));
        // Payment 0 means none chosen. It is no error here, because the payment step does not
        // apply to this model.
        QCOMPARE(writePeripherals(*rig.session, rig.context(), model, &values, 0).result, quint16(0));
        QCOMPARE(rig.requests(), QStringList({"188:P48,A1B2C3D4E5F6"}));
    }

    // A MAC that was not read is never sent, whatever the field shows.
    void macNotRead()
    {
        SettingsRig rig(Country::Bulgaria, 4);
        QVERIFY(rig.start());
        rig.device->refuse(188, "R48", SettingsDevice::Refusal::NotAllowed, 1);
        const PeripheralModel model = peripheralModel(rig.context());
        PeripheralValues values;
        const FieldOutcome read = readPeripherals(*rig.session, rig.context(), model, &values);
        // 207 is what a NotAllowed refusal from the device becomes; an InvalidCommand refusal
        // becomes 204 in the tests below.
        QCOMPARE(read.result, quint16(207));
        QCOMPARE(values.mac, notReadText);
        QVERIFY(!values.macRead);
        // The device gets a MAC of its own, so that a write slipping through would show as a
        // changed parameter.
        rig.params->setCommParam(48, "100000000001");
        values.mac = QString(); // what the input mask makes of "---"
        const FieldOutcome write = writePeripherals(*rig.session, rig.context(), model, &values, 0);
        // 206 comes from the check before sending, not from the device: the log below covers both
        // calls and holds just the read.
        QCOMPARE(write.result, quint16(206));
        QCOMPARE(write.text, QStringLiteral("Please, read first: button 'Get'."));
        QCOMPARE(rig.requests(), QStringList({"188:R48"}));
        QCOMPARE(rig.params->commParam(48), QByteArray("100000000001"));
    }

    // Parameter 48 of a Kazakh device is its DHCP switch: never read or written here.
    void kazakhDhcpUntouched()
    {
        SettingsRig rig(Country::Kazakhstan, 4);
        QVERIFY(rig.start());
        const PeripheralModel model = peripheralModel(rig.context());
        PeripheralValues values;
        // The field is filled on purpose: even a complete MAC must not be sent, since it would
        // overwrite the DHCP switch.
        values.mac = "A1B2C3D4E5F6";
        readPeripherals(*rig.session, rig.context(), model, &values);
        writePeripherals(*rig.session, rig.context(), model, &values, 0);
        QVERIFY(rig.requests().isEmpty());
        QCOMPARE(rig.params->commParam(48), QByteArray("1"));
    }

    // Choices that stop a write, with the message and the commands that had already gone out. An
    // rs232 of -1 stands for no choice and a payment of 0 for none selected.
    void writeChoicesRefused_data()
    {
        QTest::addColumn<int>("rs232");
        QTest::addColumn<int>("device");
        QTest::addColumn<int>("payment");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("sent");
        QTest::newRow("myPOS twice") << 3 << int(BluetoothDevice::MyPos) << 2
                                     << "Select either 'Bluetooth Device Type' or 'RS232 Interface' for 'myPOS'."
                                     << QStringList();
        QTest::newRow("no RS232 choice") << -1 << int(BluetoothDevice::Scanner) << 2
                                         << "Please select some 'RS232 Interface'." << QStringList();
        // The payment is checked only when its turn comes, after RS232 and the device type were
        // sent. This refusal therefore leaves both parameters changed on the device, unlike the
        // two above, which send nothing.
        QTest::newRow("no payment chosen")
            << 1 << int(BluetoothDevice::MyPos) << 0 << "Please, select a payment to be overwritten to 'myPOS'."
            << QStringList({"150:P15,1", "188:P46,1"});
    }
    void writeChoicesRefused()
    {
        QFETCH(int, rs232);
        QFETCH(int, device);
        QFETCH(int, payment);
        SettingsRig rig(Country::Bulgaria, 0, 1, "Orbix ONL01AZ_EUR");
        QVERIFY(rig.start());
        const PeripheralModel model = peripheralModel(rig.context());
        PeripheralValues values;
        readPeripherals(*rig.session, rig.context(), model, &values);
        // Drops the commands of the read, so that the comparison at the end sees the write alone.
        rig.requests();
        values.rs232 = rs232;
        values.device = BluetoothDevice(device);
        const FieldOutcome o = writePeripherals(*rig.session, rig.context(), model, &values, payment);
        QTEST(o.text, "text");
        QTEST(rig.requests(), "sent");
    }

    // A payment the device refuses ends the write at once, and the outcome names the field that
    // failed.
    void paymentWriteFailureStops()
    {
        SettingsRig rig(Country::Romania, 13, 0, "DravoS ONL03AZ_EUR");
        QVERIFY(rig.start());
        const PeripheralModel model = peripheralModel(rig.context());
        PeripheralValues values;
        readPeripherals(*rig.session, rig.context(), model, &values);
        // No 150 request appears: this model hides the RS232 choice, so its parameter is neither
        // read nor written.
        QCOMPARE(rig.requests(), QStringList({"188:R46", "151:R1", "151:R2", "151:R3", "151:R4", "188:R48"}));
        rig.device->refuse(151, "P3", SettingsDevice::Refusal::InvalidCommand);
        values.device = BluetoothDevice::MyPos;
        const FieldOutcome o = writePeripherals(*rig.session, rig.context(), model, &values, 3);
        // 204 does not count as a linked payment.
        QCOMPARE(o.result, quint16(204));
        QCOMPARE(o.field, QStringLiteral("Payment 3"));
        // The list stops at P3: the payments are not read again and the MAC is not sent. The
        // device type, written before, stays changed.
        QCOMPARE(rig.requests(), QStringList({"188:P46,1", "151:P3,myPOS\t1.000\t7"}));
    }

    // Works on lists made by hand, with no device or session involved.
    void paymentChoicesOfTwoTerminals()
    {
        // Both "myPOS EV" and "myPOS" count as myPOS payments, giving 2. The proposed one is index
        // 2, payment 3, named exactly "myPOS" and also the later of the two.
        const PaymentChoices p = paymentChoices({payment(1, "Cash", "0.000"), payment(2, "myPOS EV", "1.000"),
                                                 payment(3, "myPOS", "1.000"), payment(4, "EUR", "1.955")});
        QCOMPARE(p.current, 2);
        QVERIFY(p.linked);
        QCOMPARE(p.myPosCount, 2);
        QCOMPARE(p.label, QStringLiteral("linked to payment"));
        QCOMPARE(p.info, QStringLiteral("2 myPOS payments were programmed."));
        // With no myPOS payment the choice falls back to an entry of the list, here the only one.
        // An empty list has no valid index, hence -1.
        const PaymentChoices none = paymentChoices({payment(1, "EUR", "1.955")});
        QCOMPARE(none.current, 0);
        QCOMPARE(paymentChoices({}).current, -1);
    }

    void terminalOperations_data()
    {
        QTest::addColumn<QByteArray>("operation");
        // The operation strings serve both as row names and as the data sent, so a failing row
        // names its command.
        for (const char *op :
             {TerminalOperation::communicationTest, TerminalOperation::activate, TerminalOperation::update,
              TerminalOperation::completeLast, TerminalOperation::cancelLast, TerminalOperation::sendLog})
            QTest::newRow(op) << QByteArray(op);
    }
    void terminalOperations()
    {
        QFETCH(QByteArray, operation);
        SettingsRig rig(Country::Bulgaria, 0, 1, "Orbix ONL01AZ_EUR");
        QVERIFY(rig.start());
        // The length 5 is needed: without it the byte array would end at the leading zero byte and
        // the tail would be lost. The expected text below shows that a reply is shown only up to
        // its first zero byte.
        rig.device->setTerminalReply(operation, "reply of " + operation + QByteArray("\0tail", 5));
        const FieldOutcome o = terminalOperation(*rig.session, operation);
        QCOMPARE(o.result, quint16(0));
        QCOMPARE(o.text, QStringLiteral("reply of ") + QString::fromLatin1(operation));
        QCOMPARE(rig.requests(), QStringList({"173:" + QString::fromLatin1(operation)}));
        // A status error shows the result, not the reply.
        rig.device->refuse(173, operation, SettingsDevice::Refusal::InvalidCommand, 1);
        const FieldOutcome refused = terminalOperation(*rig.session, operation);
        QCOMPARE(refused.result, quint16(204));
        // Only the fixed part of the message is compared; what follows the bracket depends on the
        // device's status.
        QVERIFY2(refused.text.contains(" Operation failed: Status ["), qPrintable(refused.text));
    }

    // ---- GSM data ---------------------------------------------------------------

    void gsmData()
    {
        // The healthy case with the emulator's default data: T is asked first, then S, and codes
        // such as 255 or operator 1 are shown with their meaning beside them.
        SettingsRig rig(Country::Bulgaria, 4);
        QVERIFY(rig.start());
        GsmData d;
        const FieldOutcome o = readGsmData(*rig.session, rig.context(), &d);
        QCOMPARE(o.text, QStringLiteral(" OK"));
        QCOMPARE(rig.requests(), QStringList({"194:T", "194:S"}));
        QCOMPARE(d.level, QStringLiteral("23"));
        QCOMPARE(d.gprs, QStringLiteral("255 - Yes"));
        QCOMPARE(d.imsi, QStringLiteral("284011234567890"));
        QCOMPARE(d.iccid, QStringLiteral("8935901234567890123"));
        QCOMPARE(d.imei, QStringLiteral("356938035643809"));
        QCOMPARE(d.msisdn, QStringLiteral("359881234567"));
        QCOMPARE(d.operatorId, QStringLiteral("1 - Globul / Telenor / Yettel"));
    }

    // T's answer starts with an error code. Zero needs no further question; otherwise the code is
    // sent with 174 to get the device's own text for it.
    void gsmErrorCode_data()
    {
        QTest::addColumn<QByteArray>("t");
        QTest::addColumn<bool>("ownTexts");
        QTest::addColumn<QStringList>("sent");
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("ownTextsAfter");
        QTest::newRow("no comma, no error")
            << QByteArray("0") << true << QStringList({"194:T", "194:S"}) << " OK" << true;
        QTest::newRow("bare code") << QByteArray("3") << true << QStringList({"194:T", "174:3", "194:S"})
                                   << "Too many sales in receipt" << true;
        // Only what stands before the first comma is the code: "3,10,0," asks 174 for "3".
        QTest::newRow("code with fields") << QByteArray("3,10,0,") << true << QStringList({"194:T", "174:3", "194:S"})
                                          << "Too many sales in receipt" << true;
        // When the device has no texts of its own, the bare code "3" becomes the status, and the
        // finding is kept so that ownErrorTexts ends false.
        QTest::newRow("device without 174")
            << QByteArray("3,10,0,") << false << QStringList({"194:T", "174:3", "194:S"}) << "3" << false;
    }
    void gsmErrorCode()
    {
        QFETCH(QByteArray, t);
        QFETCH(bool, ownTexts);
        SettingsRig rig(Country::Bulgaria, 4);
        QVERIFY(rig.start());
        rig.port.device.setOwnErrorTexts(ownTexts);
        rig.device->setGsm(t, "1\t2\t3");
        GsmData d;
        const FieldOutcome o = readGsmData(*rig.session, rig.context(), &d);
        // S is asked in every row: an error code inside T's answer does not end the read, unlike a
        // refused T in the next test.
        QTEST(rig.requests(), "sent");
        QTEST(o.text, "status");
        // What was learned goes to the shell, which keeps it in the slot.
        applyFindings(rig.model, d.learned);
        QTEST(rig.model.ownErrorTexts, "ownTextsAfter");
        // Operator 3 stays a bare number, where operator 1 above was shown with its names.
        QCOMPARE(d.operatorId, QStringLiteral("3"));
        QCOMPARE(d.imsi, QStringLiteral("1"));
    }

    // When T itself is refused, the read ends there with the refusal's result, S is not asked and
    // the fields stay empty.
    void gsmFailedT()
    {
        SettingsRig rig(Country::Bulgaria, 4);
        QVERIFY(rig.start());
        rig.device->refuse(194, "T", SettingsDevice::Refusal::NotAllowed);
        GsmData d;
        const FieldOutcome o = readGsmData(*rig.session, rig.context(), &d);
        QCOMPARE(o.result, quint16(207));
        QCOMPARE(rig.requests(), QStringList({"194:T"}));
        QVERIFY(d.imsi.isEmpty());
    }

    // Checks the emulator rather than the settings code, sending commands straight over the link
    // without a session.
    void emulatorFirstUnsentReceipt()
    {
        SettingsRig rig(Country::Bulgaria, 0);
        QVERIFY(rig.start());
        rig.device->setFirstUnsentReceipt("0000456");
        QCOMPARE(rig.link->transact(117, QByteArray()), quint16(0));
        QCOMPARE(rig.link->answer, QByteArray("0000456"));
        // Other uses of 173 keep the device's own answer.
        QCOMPARE(rig.link->transact(173, "1853"), quint16(0));
        // 173 is shared: the terminal operations above get the reply set for them, while other
        // data such as "1853" is answered with "P".
        QCOMPARE(rig.link->answer, QByteArray("P"));
    }
};

// Gives the tests a QCoreApplication without the GUI, so they run where there is no display.
QTEST_GUILESS_MAIN(TestPeripherals)
#include "tst_peripherals.moc"
