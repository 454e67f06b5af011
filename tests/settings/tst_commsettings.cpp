// The communication parameters, the telecom server URL and the geolocation
// against our emulated device through the real link: the requests of each
// layout in the frame log, values written back byte for byte, and nothing
// written that was not read or typed.
#include "tests/settings/settingsrig.h"
#include "testsupport/fetchcountry.h"

#include "link/commands.h"
#include "settings/commsettings.h"
#include "settings/geolocation.h"
#include "settings/telecomurl.h"

using namespace settings;

namespace {

// Gives the requests as the frame log writes them. Unsent receipts have a command of their own
// without data, while the others are reads by command 188: numbers 8, 64, 117 give "188:R8",
// "188:R64", "117:".
QStringList commReads(const QList<int> &numbers)
{
    QStringList out;
    for (int n : numbers)
        out << (n == cmd::UnsentReceipts ? QStringLiteral("117:") : QStringLiteral("188:R%1").arg(n));
    return out;
}

// Each known value of the layout's write list, as the device holds it.
QStringList writesOfDeviceValues(const SettingsRig &rig, const QList<int> &numbers)
{
    // The value follows the first comma as it is, without quoting: parameter 11 holding "pass,word
    // 1" gives "188:P11,pass,word 1". Latin-1 keeps one character per byte, so the comparison is
    // exact.
    QStringList out;
    for (int n : numbers)
        out << QStringLiteral("188:P%1,").arg(n) + QString::fromLatin1(rig.params->commParam(n));
    return out;
}

} // namespace

// Each test that talks to a device builds its own rig, so changed parameters and planned refusals
// do not reach the next one. The rig's requests() hands out what came since its last call; a call
// whose result is dropped just empties the log before the step under test.
class TestCommSettings : public QObject
{
    Q_OBJECT
private slots:
    void layoutReadAndWriteBack_data()
    {
        // The lists are compared in order, since the order of the numbers is also the order in
        // which requests are sent.
        QTest::addColumn<int>("country");
        QTest::addColumn<int>("modelType");
        QTest::addColumn<int>("variant");
        QTest::addColumn<QByteArray>("firmver");
        QTest::addColumn<QList<int>>("reads");
        QTest::addColumn<QList<int>>("writes");
        QTest::newRow("Bulgaria") << 6 << 0 << 0 << QByteArray("Orbix ONL01") << QList<int>{8} << QList<int>{8};
        // 117 is read but missing from the write list: the unsent receipts are shown only.
        QTest::newRow("Bulgaria EUR") << 6 << 0 << 1 << QByteArray("Orbix ONL01AZ_EUR") << QList<int>{8, 64, 117}
                                      << QList<int>{8, 64};
        // The same firmware on model type 4 gets the short layout, so the firmware name alone does
        // not decide.
        QTest::newRow("Bulgaria EUR firmware on an Orbix")
            << 6 << 4 << 1 << QByteArray("Orbix ONL01AZ_EUR") << QList<int>{8} << QList<int>{8};
        QTest::newRow("Georgia") << 8 << 4 << 0 << QByteArray() << QList<int>{8, 10, 11, 12, 13}
                                 << QList<int>{8, 10, 11, 12, 13};
        QTest::newRow("Czech R64") << 14 << 12 << 0 << QByteArray() << QList<int>{8, 10, 11, 3, 4, 65, 53, 54}
                                   << QList<int>{8, 10, 11, 3, 4, 65, 53, 54};
        QTest::newRow("Czech other") << 14 << 4 << 0 << QByteArray() << QList<int>{8} << QList<int>{8};
        // Parameter 67 is read and not written back; the LAN layout below has 52 as a second one
        // of this kind, giving 14 reads and 12 writes.
        QTest::newRow("Kazakh WiFi") << 11 << 12 << 0 << QByteArray()
                                     << QList<int>{8, 10, 11, 3, 4, 68, 66, 67, 65, 53, 54}
                                     << QList<int>{8, 10, 11, 3, 4, 68, 66, 65, 53, 54};
        QTest::newRow("Kazakh LAN") << 11 << 4 << 0 << QByteArray()
                                    << QList<int>{8, 10, 11, 3, 4, 68, 66, 67, 48, 65, 49, 50, 51, 52}
                                    << QList<int>{8, 10, 11, 3, 4, 68, 66, 48, 65, 49, 50, 51};
        QTest::newRow("Kenya") << 3 << 4 << 0 << QByteArray() << QList<int>{8, 55, 53, 54} << QList<int>{8, 55, 53, 54};
        QTest::newRow("Tanzania") << 24 << 4 << 0 << QByteArray() << QList<int>{8, 10, 11, 3, 4}
                                  << QList<int>{8, 10, 11, 3, 4};
    }
    void layoutReadAndWriteBack()
    {
        const Country country = fetchedCountry("country");
        QFETCH(int, modelType);
        QFETCH(int, variant);
        QFETCH(QByteArray, firmver);
        QFETCH(QList<int>, reads);
        QFETCH(QList<int>, writes);
        SettingsRig rig(country, modelType, variant, firmver);
        QVERIFY(rig.start());
        // The layout follows from the country and model in the context; no request is sent to find
        // it.
        const CommLayout layout = commLayout(rig.context());
        QCOMPARE(layout.reads, reads);
        QCOMPARE(layout.writes, writes);

        CommValues values;
        const FieldOutcome read = readCommSettings(*rig.session, rig.context(), layout, &values);
        QCOMPARE(read.result, quint16(0));
        QCOMPARE(read.text, QStringLiteral(" OK"));
        // Taking the log here also empties it, so the comparison after the write sees the writes
        // alone.
        QCOMPARE(rig.requests(), commReads(reads));
        // A value that is not known would be skipped by the write, so each one has to be known
        // before the lists can match.
        for (int n : writes)
            QVERIFY2(values.value(n).known, qPrintable(QString::number(n)));

        bool box = false;
        // An empty string means that nothing speaks against the write.
        QCOMPARE(commWriteRefusal(layout, values, "Get", &box), QString());
        const FieldOutcome write = writeCommSettings(*rig.session, rig.context(), layout, values);
        QCOMPARE(write.result, quint16(0));
        // What was read goes back byte for byte: commas and blanks stay.
        QCOMPARE(rig.requests(), writesOfDeviceValues(rig, writes));
    }

    void readValues()
    {
        SettingsRig rig(Country::Kazakhstan, 4);
        QVERIFY(rig.start());
        // The parameter tables exist only after start(), so values are planted in the device after
        // it and before the read.
        rig.params->setCommParam(3, "10.0.0.5,backup");
        // A value ends at the first CR or LF: "8443", with the rest dropped. The comma in
        // parameter 3 is no such end.
        rig.params->setCommParam(4, QByteArray("8443\r\nrest"));
        rig.params->setCommParam(48, "yes");
        CommValues values;
        readCommSettings(*rig.session, rig.context(), commLayout(rig.context()), &values);
        QCOMPARE(values.value(3).text, QStringLiteral("10.0.0.5,backup"));
        QCOMPARE(values.value(4).text, QStringLiteral("8443"));
        // Parameter 48 is not shown as raw text: the "yes" set above reads as 0.
        QCOMPARE(values.value(48).text, QStringLiteral("0"));
        QCOMPARE(values.value(52).text, QStringLiteral("00:1A:2B:3C:4D:5E"));
    }

    // A failed read leaves the rest unread, and unread fields are not written:
    // the device keeps its password and DNS.
    void failedReadWritesOnlyWhatWasRead()
    {
        SettingsRig rig(Country::Georgia, 4);
        QVERIFY(rig.start());
        const CommLayout layout = commLayout(rig.context());
        // Parameter 10 is the second of the five in this layout, so there are fields both before
        // and after the failure.
        rig.device->refuse(188, "R10", SettingsDevice::Refusal::NotAllowed, 1);
        CommValues values;
        const FieldOutcome read = readCommSettings(*rig.session, rig.context(), layout, &values);
        QCOMPARE(read.result, quint16(207));
        QCOMPARE(read.field, QStringLiteral("GPRS Username"));
        QVERIFY(read.text.startsWith("GPRS Username: Command Not Allowed"));
        // The mode refusal ends the read at once: 11, 12 and 13 are not asked for.
        QCOMPARE(rig.requests(), QStringList({"188:R8", "188:R10"}));
        // The field that failed shows the not-read text, while the fields after it stay empty.
        // Both kinds are not known, and that is what the write goes by, not the text.
        QCOMPARE(values.value(10).text, notReadText);
        QVERIFY(!values.value(10).known);
        QCOMPARE(values.value(11).text, QString());
        QVERIFY(!values.value(11).known);

        const FieldOutcome write = writeCommSettings(*rig.session, rig.context(), layout, values);
        // Skipping unknown fields is no error: one of five is sent and the result is still 0.
        QCOMPARE(write.result, quint16(0));
        QCOMPARE(rig.requests(), QStringList({"188:P8,internet.operator"}));
        QCOMPARE(rig.params->commParam(11), QByteArray("pass,word 1"));

        // A value the user types is written, an empty one too.
        values[12].setTyped(QString());
        writeCommSettings(*rig.session, rig.context(), layout, values);
        QCOMPARE(rig.requests(), QStringList({"188:P8,internet.operator", "188:P12,"}));
    }

    // A status error lets the read go on, without the value it did not give.
    void statusErrorOnReadGoesOn()
    {
        SettingsRig rig(Country::Tanzania, 4);
        QVERIFY(rig.start());
        // The kind of refusal decides: this one costs a single value, while NotAllowed ends the
        // read.
        rig.device->refuse(188, "R11", SettingsDevice::Refusal::InvalidCommand, 1);
        const CommLayout layout = commLayout(rig.context());
        CommValues values;
        readCommSettings(*rig.session, rig.context(), layout, &values);
        // All five parameters are asked for, the two after the refused one included.
        QCOMPARE(rig.requests().size(), 5);
        QVERIFY(!values.value(11).known);
        writeCommSettings(*rig.session, rig.context(), layout, values);
        // Parameter 11 is left out and the others keep the order of the layout.
        QCOMPARE(rig.requests(),
                 QStringList({"188:P8,internet.operator", "188:P10,gprs user", "188:P3,10.0.0.5", "188:P4,8443"}));
    }

    void writeStopsAtFirstFailure_data()
    {
        // The refusal travels through the data table as an int and is cast back to the enum in the
        // test.
        QTest::addColumn<int>("how");
        QTest::addColumn<quint16>("result");
        QTest::newRow("device error") << int(SettingsDevice::Refusal::DeviceError) << quint16(204);
        // An invalid command stops a write, although the same refusal lets a read go on.
        QTest::newRow("invalid command") << int(SettingsDevice::Refusal::InvalidCommand) << quint16(204);
        QTest::newRow("wrong mode") << int(SettingsDevice::Refusal::NotAllowed) << quint16(207);
    }
    void writeStopsAtFirstFailure()
    {
        QFETCH(int, how);
        QFETCH(quint16, result);
        SettingsRig rig(Country::Tanzania, 4);
        QVERIFY(rig.start());
        const CommLayout layout = commLayout(rig.context());
        CommValues values;
        readCommSettings(*rig.session, rig.context(), layout, &values);
        rig.requests();
        rig.device->refuse(188, "P11", SettingsDevice::Refusal(how));
        const FieldOutcome o = writeCommSettings(*rig.session, rig.context(), layout, values);
        QCOMPARE(o.result, result);
        QCOMPARE(o.field, QStringLiteral("GPRS Password"));
        QVERIFY2(o.text.startsWith("GPRS Password: "), qPrintable(o.text));
        // The text has to end with twelve capital hex digits in brackets, which is six bytes; the
        // pattern is anchored at the end so that nothing may follow.
        QVERIFY2(QRegularExpression("\\[[0-9A-F]{12}\\]$").match(o.text).hasMatch(), qPrintable(o.text));
        // The refused P11 is in the log because it was sent. Parameters 3 and 4 come after it and
        // must not be.
        QCOMPARE(rig.requests(), QStringList({"188:P8,internet.operator", "188:P10,gprs user", "188:P11,pass,word 1"}));
    }

    void refusalsBeforeSending()
    {
        SettingsRig rig(Country::Georgia, 4);
        QVERIFY(rig.start());
        CommLayout layout = commLayout(rig.context());
        CommValues values;
        // Starts as true so that the first refusal, which expects false, shows that the flag is
        // really set by the call.
        bool box = true;
        QCOMPARE(commWriteRefusal(layout, values, "Get", &box), QStringLiteral("Please, read first: button 'Get'."));
        QVERIFY(!box);
        // An empty typed value counts as known, so the check gets past "read first" and reaches
        // the required fields.
        values[8].setTyped(QString());
        QCOMPARE(commWriteRefusal(layout, values, "Get", &box),
                 QStringLiteral("Please, enter data in required fields."));
        QVERIFY(box);
        // Kazakhstan takes an empty APN.
        SettingsRig kz(Country::Kazakhstan, 4);
        // This rig is not started: the context is enough for the layout. The values are still
        // those from above, with an empty parameter 8, and here they pass.
        layout = commLayout(kz.context());
        QVERIFY(!layout.apnRequired);
        QCOMPARE(commWriteRefusal(layout, values, "Get", &box), QString());
    }

    // The hint needs both a fiscalized device and a fitting model: types 4 and 7 get it, type 0
    // does not.
    void serviceModeHint_data()
    {
        QTest::addColumn<int>("modelType");
        QTest::addColumn<bool>("fiscalized");
        QTest::addColumn<bool>("hint");
        QTest::newRow("fiscalized Orbix") << 4 << true << true;
        QTest::newRow("fiscalized NimraC") << 7 << true << true;
        QTest::newRow("not fiscalized") << 4 << false << false;
        QTest::newRow("other model") << 0 << true << false;
    }
    void serviceModeHint()
    {
        QFETCH(int, modelType);
        QFETCH(bool, fiscalized);
        QFETCH(bool, hint);
        SettingsRig rig(Country::Bulgaria, modelType);
        // The context points to the rig's model, so the write sees this flag.
        rig.model.ident.fiscalized = fiscalized;
        QVERIFY(rig.start());
        // A device without its service jumper refuses the write in its mode.
        EmulatorDeviceState state = rig.port.device.state();
        state.serviceJumper = false;
        rig.port.device.setState(state);
        CommValues values;
        // No read comes first: a typed value is known and may be written by itself.
        values[8].setTyped("apn");
        const FieldOutcome o = writeCommSettings(*rig.session, rig.context(), commLayout(rig.context()), values);
        QCOMPARE(o.result, quint16(207));
        // The result is 207 in every row; just the end of the text tells whether the hint was
        // added.
        QCOMPARE(o.text.endsWith("Check if service jumper is put and device is in 'Service' mode."), hint);
    }

    // The room of a value is the frame's less "P<n>,"; one byte more refuses
    // the whole set before anything is sent, wherever the field stands in
    // the write order: the device keeps every value it had.
    void valueTooLongForOneCommand_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("room");
        // Command data holds 219 bytes by these rows: "P8," takes 3 and leaves 216, while "P54,"
        // takes 4 and leaves 215.
        QTest::newRow("APN, sent first") << 8 << "GPRS APN" << 216;
        QTest::newRow("server IP, in the middle") << 3 << "Server IP" << 216;
        QTest::newRow("WiFi password, sent last") << 54 << "WiFi Password" << 215;
    }
    void valueTooLongForOneCommand()
    {
        QFETCH(int, number);
        QFETCH(QString, caption);
        QFETCH(int, room);
        SettingsRig rig(Country::CzechRepublic, 12);
        QVERIFY(rig.start());
        const CommLayout layout = commLayout(rig.context());
        CommValues values;
        readCommSettings(*rig.session, rig.context(), layout, &values);
        rig.requests();
        // The values held before the write are kept, to show afterwards that the device was not
        // changed.
        const QByteArray apn = rig.params->commParam(8);
        const QByteArray ssid = rig.params->commParam(53);
        // Two good changes stand beside the long value. If fields were checked one by one while
        // sending, the new APN would already be in the device when a later field is refused.
        values[8].setTyped(QStringLiteral("apn.typed"));
        values[53].setTyped(QStringLiteral("ssid typed"));
        // Set last on purpose: in the APN row it replaces the short value typed just above.
        values[number].setTyped(QString(room + 1, QLatin1Char('w')));
        const FieldOutcome o = writeCommSettings(*rig.session, rig.context(), layout, values);
        QCOMPARE(o.result, quint16(206));
        QCOMPARE(o.field, caption);
        QCOMPARE(o.text,
                 caption + QStringLiteral(": the value is too long for one command (at most %1 bytes)").arg(room));
        // The count of sent values and the empty log both say that the check came before the first
        // command.
        QCOMPARE(o.sent, 0);
        QCOMPARE(rig.requests(), QStringList());
        QCOMPARE(rig.params->commParam(8), apn);
        QCOMPARE(rig.params->commParam(53), ssid);

        // A value that fills its room to the byte goes out whole, with the rest.
        values[number].setTyped(QString(room, QLatin1Char('w')));
        // One byte less and the same set goes through, so the limit is exact.
        QCOMPARE(writeCommSettings(*rig.session, rig.context(), layout, values).result, quint16(0));
        QCOMPARE(rig.requests().size(), layout.writes.size());
        QCOMPARE(rig.params->commParam(number), QByteArray(room, 'w'));
        QCOMPARE(rig.params->commParam(53), QByteArray("ssid typed"));
    }

    // Parameter 64 is taken over only inside its range: 12 is, while 0 and 51 are read without an
    // error but stay not known.
    void eurVolumeOutsideRangeIsNotWritten_data()
    {
        QTest::addColumn<QByteArray>("device");
        QTest::addColumn<bool>("known");
        QTest::newRow("12") << QByteArray("12") << true;
        QTest::newRow("0") << QByteArray("0") << false;
        QTest::newRow("51") << QByteArray("51") << false;
    }
    void eurVolumeOutsideRangeIsNotWritten()
    {
        QFETCH(QByteArray, device);
        QFETCH(bool, known);
        SettingsRig rig(Country::Bulgaria, 0, 1, "Orbix ONL01AZ_EUR");
        QVERIFY(rig.start());
        rig.params->setCommParam(64, device);
        // The answer about unsent receipts is free text, so "---" has to reach the field as it is.
        rig.device->setFirstUnsentReceipt("---");
        CommValues values;
        readCommSettings(*rig.session, rig.context(), commLayout(rig.context()), &values);
        QCOMPARE(values.value(64).known, known);
        QCOMPARE(values.value(cmd::UnsentReceipts).text, QStringLiteral("---"));
        rig.requests();
        writeCommSettings(*rig.session, rig.context(), commLayout(rig.context()), values);
        // With a good volume the write sends 8 and 64, otherwise only 8. Parameter 117 is not
        // written in either case.
        QCOMPARE(rig.requests().size(), known ? 2 : 1);
    }

    // ---- telecom server URL --------------------------------------------------

    void urlRoundTrip_data()
    {
        QTest::addColumn<QByteArray>("device");
        QTest::addColumn<QString>("shown");
        // This is 68 characters and 120 more, 188 in all, which is still below the 214 bytes that
        // one command can carry.
        const QByteArray longUrl =
            "https://ofd.operator.kz/api/v1/receipts?device=QT000001,format=json&" + QByteArray(120, 'x');
        QTest::newRow("long with commas") << longUrl << QString::fromLatin1(longUrl);
        // Leading and trailing blanks belong to the value and are not trimmed.
        QTest::newRow("blanks kept") << QByteArray("  http://a b/ ") << QStringLiteral("  http://a b/ ");
        QTest::newRow("ends at CR LF") << QByteArray("http://host/\r\n") << QStringLiteral("http://host/");
        QTest::newRow("empty") << QByteArray() << QString();
    }
    void urlRoundTrip()
    {
        QFETCH(QByteArray, device);
        QFETCH(QString, shown);
        SettingsRig rig(Country::Kazakhstan, 4);
        QVERIFY(rig.start());
        rig.params->setText(200, device);
        FieldValue url;
        // A fresh value was neither read nor typed, so the write is refused before the device is
        // asked.
        QCOMPARE(telecomUrlWriteRefusal(url, "Get"), QStringLiteral("Please, read first: button 'Get'."));
        QCOMPARE(readTelecomUrl(*rig.session, rig.context(), &url).result, quint16(0));
        QCOMPARE(url.text, shown);
        // An empty URL that was read is known as well, so it may be written back as "149:P200,".
        QVERIFY(url.known);
        QCOMPARE(rig.requests(), QStringList({"149:R200"}));
        QCOMPARE(writeTelecomUrl(*rig.session, rig.context(), url).result, quint16(0));
        QCOMPARE(rig.requests(), QStringList({"149:P200," + shown}));
        // In the CR LF row the device ends up with the text without its line end, since only the
        // shown part is sent.
        QCOMPARE(rig.params->text(200), shown.toLatin1());
    }

    // A failed read leaves the typed text in the field, unlike the communication parameters, where
    // the failed field changes to the not-read text.
    void urlFailedReadKeepsField()
    {
        SettingsRig rig(Country::Kazakhstan, 4);
        QVERIFY(rig.start());
        rig.device->refuse(149, "R200", SettingsDevice::Refusal::NotAllowed);
        FieldValue url;
        url.setTyped("typed");
        QCOMPARE(readTelecomUrl(*rig.session, rig.context(), &url).result, quint16(207));
        QCOMPARE(url.text, QStringLiteral("typed"));
    }

    void urlOverFrameLimit()
    {
        SettingsRig rig(Country::Kazakhstan, 4);
        QVERIFY(rig.start());
        FieldValue url;
        // The prefix "P200," takes 5 bytes of the 219, which leaves 214 for the URL. This is the
        // longest that fits, and 215 below is the first that does not.
        url.setTyped(QString(214, QLatin1Char('u')));
        QCOMPARE(writeTelecomUrl(*rig.session, rig.context(), url).result, quint16(0));
        QCOMPARE(rig.params->text(200), QByteArray(214, 'u'));
        rig.requests();
        url.setTyped(QString(215, QLatin1Char('u')));
        const FieldOutcome o = writeTelecomUrl(*rig.session, rig.context(), url);
        QCOMPARE(o.result, quint16(206));
        QCOMPARE(o.text, QStringLiteral("URL: the value is too long for one command (at most 214 bytes)"));
        QVERIFY(rig.requests().isEmpty());
    }

    // ---- geolocation -------------------------------------------------------------

    void degreesShown_data()
    {
        // The device keeps degrees as whole ten-thousandths: 511471 is shown as 51.1471, with four
        // decimals in every case.
        QTest::addColumn<QByteArray>("device");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("shown");
        QTest::newRow("Astana latitude") << QByteArray("511471") << true << "51.1471";
        QTest::newRow("Astana longitude") << QByteArray("714357") << true << "71.4357";
        QTest::newRow("seven digits") << QByteArray("1234567") << true << "123.4567";
        QTest::newRow("negative") << QByteArray("-1234567") << true << "-123.4567";
        // The whole part of -5 / 10000 is 0, which has no sign, so the minus must be carried over
        // separately to get -0.0005.
        QTest::newRow("small negative") << QByteArray("-5") << true << "-0.0005";
        QTest::newRow("small") << QByteArray("5") << true << "0.0005";
        QTest::newRow("zero") << QByteArray("0") << true << "0.0000";
        QTest::newRow("not a number") << QByteArray("abc") << false << "";
        QTest::newRow("empty") << QByteArray() << false << "";
    }
    void degreesShown()
    {
        QFETCH(QByteArray, device);
        QString shown;
        // Text that is not a number is refused and the shown string stays empty.
        QTEST(geoDegreesText(device, &shown), "ok");
        QTEST(shown, "shown");
        // The shown text has to fit the length allowed for the field; "-123.4567" is the longest
        // here with 9 characters.
        QVERIFY(shown.size() <= geoMaxLength);
    }

    void degreesTaken_data()
    {
        // The way back from typed degrees to ten-thousandths. Point and comma are both accepted as
        // the decimal sign.
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<qint64>("device");
        QTest::newRow("point") << "51.1471" << true << qint64(511471);
        QTest::newRow("comma") << "51,1471" << true << qint64(511471);
        QTest::newRow("negative") << "-123.4567" << true << qint64(-1234567);
        QTest::newRow("small negative") << "-0.0005" << true << qint64(-5);
        // Blanks around the number are ignored and missing decimals count as zeros: 71.4 becomes
        // 714000.
        QTest::newRow("fewer decimals") << " 71.4 " << true << qint64(714000);
        QTest::newRow("whole") << "12" << true << qint64(120000);
        QTest::newRow("trailing point") << "12." << true << qint64(120000);
        QTest::newRow("not read") << "---" << false << qint64(0);
        // A fifth decimal is refused, not rounded, so no digit is lost without notice.
        QTest::newRow("five decimals") << "1.23456" << false << qint64(0);
        // At most three digits may stand before the point.
        QTest::newRow("four digits") << "1234.5" << false << qint64(0);
        QTest::newRow("text") << "abc" << false << qint64(0);
        QTest::newRow("empty") << "" << false << qint64(0);
    }
    void degreesTaken()
    {
        QFETCH(QString, text);
        qint64 value = 0;
        QTEST(geoDeviceValue(text, &value), "ok");
        QTEST(value, "device");
        // The pattern and the conversion are two separate checks of the same text. They must agree
        // on each row, or a field could accept what the write then refuses.
        QCOMPARE(QRegularExpression(geoPattern()).match(text).hasMatch(), geoDeviceValue(text, &value));
    }

    void geolocationRoundTrip()
    {
        SettingsRig rig(Country::Kazakhstan, 4);
        QVERIFY(rig.start());
        GeoValues values;
        QCOMPARE(readGeolocation(*rig.session, &values).result, quint16(0));
        QCOMPARE(values.longitude.text, QStringLiteral("71.4357"));
        QCOMPARE(values.latitude.text, QStringLiteral("51.1471"));
        // Longitude is parameter 70 and goes first, latitude is 71; reads and writes keep this
        // order.
        QCOMPARE(rig.requests(), QStringList({"188:R70", "188:R71"}));
        QCOMPARE(writeGeolocation(*rig.session, values).result, quint16(0));
        QCOMPARE(rig.requests(), QStringList({"188:P70,714357", "188:P71,511471"}));

        // Typed with a comma, sent as -1234567 and shown with a point after the next read.
        values.longitude.setTyped("-123,4567");
        values.latitude.setTyped("-33.8688");
        writeGeolocation(*rig.session, values);
        QCOMPARE(rig.requests(), QStringList({"188:P70,-1234567", "188:P71,-338688"}));
        readGeolocation(*rig.session, &values);
        QCOMPARE(values.longitude.text, QStringLiteral("-123.4567"));
        QCOMPARE(values.latitude.text, QStringLiteral("-33.8688"));
    }

    void geolocationWritesOnlyWhatWasRead()
    {
        SettingsRig rig(Country::Kazakhstan, 4);
        QVERIFY(rig.start());
        // Only the longitude is refused, and it is asked for first, so the test can see whether
        // the latitude is still read.
        rig.device->refuse(188, "R70", SettingsDevice::Refusal::NotAllowed, 1);
        GeoValues values;
        // Here a mode refusal does not end the read as it does for the communication parameters:
        // the latitude is still fetched, and the first failure is the one reported.
        const FieldOutcome read = readGeolocation(*rig.session, &values);
        // The good latitude does not hide the failed longitude.
        QCOMPARE(read.result, quint16(207));
        QCOMPARE(read.field, QStringLiteral("Longitude"));
        QCOMPARE(values.longitude.text, notReadText);
        QCOMPARE(values.latitude.text, QStringLiteral("51.1471"));
        rig.requests();
        QCOMPARE(writeGeolocation(*rig.session, values).result, quint16(0));
        // The longitude that was not read is skipped, so the device keeps its own value.
        QCOMPARE(rig.requests(), QStringList({"188:P71,511471"}));
        QCOMPARE(rig.params->commParam(70), QByteArray("714357"));

        QString field;
        QCOMPARE(geoWriteRefusal(GeoValues(), "Get", &field), QStringLiteral("Please, read first: button 'Get'."));
        // A typed text is known, so it passes the "read first" check and is refused for its form
        // instead.
        values.longitude.setTyped("---");
        QCOMPARE(geoWriteRefusal(values, "Get", &field),
                 QStringLiteral("Longitude: enter degrees with up to four decimals, for example 71.4357."));
        // The write checks the text again by itself. Nothing is sent, not even the latitude, which
        // is good.
        QCOMPARE(writeGeolocation(*rig.session, values).result, quint16(206));
        QVERIFY(rig.requests().isEmpty());
    }

    // Both values are good and the device refuses the first one. The write stops there and does
    // not leave a new latitude beside an old longitude.
    void latitudeNotWrittenAfterFailedLongitude()
    {
        SettingsRig rig(Country::Kazakhstan, 4);
        QVERIFY(rig.start());
        rig.device->refuse(188, "P70", SettingsDevice::Refusal::DeviceError);
        GeoValues values;
        values.longitude.setTyped("71.4357");
        values.latitude.setTyped("51.1471");
        const FieldOutcome o = writeGeolocation(*rig.session, values);
        QCOMPARE(o.result, quint16(204));
        QCOMPARE(o.field, QStringLiteral("Longitude"));
        QCOMPARE(rig.requests(), QStringList({"188:P70,714357"}));
    }
};

// As no window is used, a QCoreApplication is enough. The moc output has to follow the class,
// which is defined in this source file.
QTEST_GUILESS_MAIN(TestCommSettings)
#include "tst_commsettings.moc"
