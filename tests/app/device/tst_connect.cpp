// Meeting the device through the real link: identification, the port scan,
// the connection settings' device information and taking it into the slot.

#include "catalogue/countries.h"
#include "devicefixture.h"
#include "testsupport/fetchcountry.h"

#include "app/device/connection.h"
#include "app/device/identify.h"
#include "app/device/portscan.h"
#include "app/shellstate.h"
#include "catalogue/ecrfirmpars.h"
#include "catalogue/identification.h"
#include "catalogue/servicesettings.h"
#include "link/wserial.h"

// Each test makes its own DeviceFixture, which serves an emulated device on a pty and holds the
// slots of one country and edition. The usual path is makeSlots, startDevice, a PortScanner, then
// a ConnectionSession from session(), identifyAtShow and accept. The checks look at three places:
// the session's view, the slots of the shell, and the emulator's counts of requests and executed
// commands. Slots count from 1, with 0 for none selected, so the slot list is indexed with the
// slot less 1.
class TestConnect : public QObject
{
    Q_OBJECT

    static ConnectionSession session(ShellState &shell, PortScanner &scanner)
    {
        // The session gets the scanner's address, so callers declare the scanner first and it
        // outlives the session.
        ConnectionSession s(shell, QString(), false, &scanner);
        // Ports are already listed when this helper returns, so a device that a test wants found
        // here has to be started before the call.
        s.initialize();
        return s;
    }

private slots:
    void scanBindsTheCatalogueRow_data()
    {
        // Qt Test runs this function first and then the test of the same name once for each row.
        // Rows are indexes into the model catalogue; checksumKind repeats the catalogue's own
        // value so that the test can check its premise.
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("expectedRow");
        QTest::addColumn<int>("checksumKind");
        QTest::newRow("BG Orbix SX-KL") << 12 << 12 << 0;
        QTest::newRow("BG Selvan SA-KL after two Selvan S rows") << 27 << 27 << 0;
        QTest::newRow("BG JW1200 behind JW1200C rows") << 16 << 16 << 0;
        QTest::newRow("MK 255 firmware") << 121 << 121 << 0;
        QTest::newRow("LV fiscal variant") << 118 << 118 << 0;
        QTest::newRow("RO edition 1, checksum 1") << 160 << 160 << 1;
        QTest::newRow("ET edition 5, checksum 2") << 64 << 64 << 2;
        // Kind 1 behind a first slot of kind 0: found by the 216 fall-back.
        QTest::newRow("KZ edition 1, fall-back") << 103 << 103 << 1;
        // Identification binds the first QEL row of the model type; the scan
        // selects the one whose checksum kind answered.
        QTest::newRow("ET edition 1, same pattern, kind decides") << 70 << 70 << 1;
        QTest::newRow("AT generic row") << 4 << 4 << 0;
        QTest::newRow("BG generic row") << 43 << 43 << 0;
    }
    void scanBindsTheCatalogueRow()
    {
        // The fixture starts with slot 0, none selected, so the slot checked at the end can only
        // come from the scan.
        QFETCH(int, row);
        QFETCH(int, expectedRow);
        QFETCH(int, checksumKind);
        DeviceFixture f;
        const CEcrFirmPars &model = modelCatalogue().at(row);
        // Guards the test data: if the catalogue's order changes, this fails before the scan gives
        // a puzzling result.
        QCOMPARE(model.checksumKind, ChecksumKind(checksumKind));
        // The slots cover the whole country and edition, so the scan has to pick the right model
        // among its neighbours.
        f.makeSlots(model.country, model.firm);
        QVERIFY(f.startDevice(row));
        PortScanner scanner(f.shell);
        QVERIFY(scanner.scanKnownDevices(nullptr));
        QCOMPARE(scanner.foundPorts.size(), 1);
        QCOMPARE(scanner.foundPorts.first().portName, QStringLiteral("ttyUSB0"));
        // Index 11 stands for 115200 baud.
        QCOMPARE(scanner.foundPorts.first().baudIndex, 11);
        // slotOfRow turns the catalogue row into its place, from 1, among the rows of the same
        // country and edition.
        QCOMPARE(f.shell.currentDeviceSlot(), DeviceFixture::slotOfRow(expectedRow));
        QCOMPARE(f.shell.deviceSlots().at(f.shell.currentDeviceSlot() - 1).portName, QStringLiteral("ttyUSB0"));
        // Port errors must be logged again once the scan has returned.
        QVERIFY(linkState().logPortErrors());
    }

    void fallBackNeedsAnotherKind()
    {
        // Every Romanian edition-1 slot has kind 1; a kind-0 device NAKs them all.
        DeviceFixture f;
        // makeSlots also resets the selected slot to 0, which the last checks rely on.
        f.makeSlots(Country::Romania, 1);
        QVERIFY(f.startDevice(160));
        // Changed after the start, so the device keeps the identity of row 160 but answers only
        // frames of the other checksum kind.
        f.device->setChecksumKind(ChecksumKind::ByteSum);
        PortScanner scanner(f.shell);
        // The scan still succeeds and lists the port, as it could be opened; only the binding to a
        // slot does not happen.
        QVERIFY(scanner.scanKnownDevices(nullptr));
        QCOMPARE(scanner.foundPorts.size(), 1);
        QCOMPARE(f.shell.currentDeviceSlot(), 0);
        QCOMPARE(f.device->requestCount(74), 0); // frames of kind 1 are refused unread
    }

    // Two devices of different models on two ports show the scan's order, and then how a selected
    // slot changes that order.
    void scanOrderAndOwnPortFirst()
    {
        DeviceFixture f;
        f.makeSlots(Country::Bulgaria, 0);
        QVERIFY(f.startDevice(12, QStringLiteral("ttyUSB0")));
        // Declared after the fixture, so it is destroyed first, while the temporary directory
        // holding its port still exists.
        Emulator second;
        EmulatorDeviceState state;
        QVERIFY(deviceStateForCatalogueRow(25, state));
        second.setState(state);
        QVERIFY(second.start(f.root.filePath(QStringLiteral("ttyS0"))));
        PortScanner scanner(f.shell);
        QVERIFY(scanner.scanKnownDevices(nullptr));
        // From the end of the full list: ttyS0 first, then ttyUSB0, which ends selected.
        QCOMPARE(scanner.foundPorts.size(), 2);
        QCOMPARE(scanner.foundPorts.at(0).portName, QStringLiteral("ttyS0"));
        // The two ports are found with different speeds: index 5 here, 11 on ttyUSB0.
        QCOMPARE(scanner.foundPorts.at(0).baudIndex, 5);
        QCOMPARE(scanner.foundPorts.at(1).portName, QStringLiteral("ttyUSB0"));
        // Both devices match a slot, and the later one wins: row 12 on ttyUSB0, not row 25 on
        // ttyS0.
        QCOMPARE(f.shell.currentDeviceSlot(), DeviceFixture::slotOfRow(12));

        // The selected slot's own port first; identified there, the others are only listed.
        f.device->clearLog();
        // Both logs are emptied so that the counts below belong to the second scan alone.
        second.clearLog();
        QVERIFY(scanner.scanKnownDevices(nullptr));
        QCOMPARE(f.shell.currentDeviceSlot(), DeviceFixture::slotOfRow(12));
        // The other port's device gets no identification request, although its port would still
        // open.
        QCOMPARE(second.requestCount(74), 0);
        // Exactly one execution shows that the slot's own device was identified once and not tried
        // again.
        QCOMPARE(f.device->executionCount(90), 1);
    }

    void cancelledScanStops()
    {
        // Reports a cancel from the first time it is asked; the progress values and labels are of
        // no interest here.
        struct Cancelled : ScanProgress
        {
            void setValue(int) override {}
            void setLabel(const QString &) override {}
            bool wasCanceled() const override { return true; }
        } progress;
        DeviceFixture f;
        f.makeSlots(Country::Bulgaria, 0);
        QVERIFY(f.startDevice(12));
        PortScanner scanner(f.shell);
        // A cancelled scan returns false, even though it has already listed a port.
        QVERIFY(!scanner.scanKnownDevices(&progress));
        QCOMPARE(scanner.foundPorts.size(), 1); // opened and listed, not identified
        QCOMPARE(f.device->requestCount(74), 0);
        // With nothing identified, the selection stays at none.
        QCOMPARE(f.shell.currentDeviceSlot(), 0);
    }

    // Calls identifyDevice directly on an open link, without scanner or session, to see its result
    // codes and what it writes to its output arguments.
    void identificationPasses()
    {
        // Two slots: the first of another model type with a matching pattern.
        DeviceFixture f;
        f.makeSlots(Country::Bulgaria, 0);
        // A copy of the model served below; its type differs from that of row 12, which decides
        // the pass in which a slot can match.
        const CEcrFirmPars selvan = modelCatalogue().at(25); // type 1, ^SelvanS-1\.01BG
        CDeviceSlot other;
        other.model = modelCatalogue().at(12); // type 0
        // The pattern is replaced so that the slot of the wrong type fits the firmware name of the
        // device.
        other.model.idRegExp = QRegularExpression(QStringLiteral("^SelvanS"));
        CDeviceSlot own;
        own.model = selvan;
        // The slot of the right type gets a pattern that cannot fit, so a pass limited to the
        // device's own type finds nothing.
        own.model.idRegExp = QRegularExpression(QStringLiteral("^Nothing"));
        f.shell.deviceSlots() = {other, own};
        QVERIFY(f.startDevice(25));
        WSerial link;
        QVERIFY(link.openPort(QStringLiteral("ttyUSB0"), 11, false));
        // A start value that is neither slot's type, so the check of 0 below proves that the
        // function wrote it.
        int type = 99;
        CEcrIdent ident;
        QString idText, info;
        QCOMPARE(identifyDevice(f.shell.deviceSlots(), &link, &type, &ident, &idText, &info, CancelCheck(), false),
                 quint16(253));
        QCOMPARE(type, 0); // pass 2 binds the other type's slot and reports its type
        QCOMPARE(idText, identificationName(ident.firmver));
        // The bound slot takes over both the port and the identity that was read; the other slot
        // must stay untouched.
        QCOMPARE(f.shell.deviceSlots().at(0).portName, QStringLiteral("ttyUSB0"));
        QCOMPARE(f.shell.deviceSlots().at(0).model.ident, ident);
        QVERIFY(f.shell.deviceSlots().at(1).portName.isEmpty());

        // Nothing matches: the answer of 160 is the result (204 with an error bit).
        f.shell.deviceSlots()[0].model.idRegExp = QRegularExpression(QStringLiteral("^Nothing"));
        // The first status byte A1 is 80 with bits 5 and 0 added, which makes the answer to
        // command 160 an error; the other bytes are plain 80.
        f.device->setHandler(160, [](const QByteArray &) {
            EmulatorReply r;
            r.status = QByteArray::fromHex("A18080808080");
            return r;
        });
        QCOMPARE(identifyDevice(f.shell.deviceSlots(), &link, &type, &ident, &idText, &info, CancelCheck(), false),
                 quint16(204));
        // Without a match the type becomes -1 and the text is emptied, so neither keeps its value
        // from the call before.
        QCOMPARE(type, -1);
        QVERIFY(idText.isEmpty());
        // Cancelled after the first command: 201 and no further command.
        f.device->clearLog();
        // The cancel check answers true each time it is asked, so the identification ends at its
        // first look.
        QCOMPARE(identifyDevice(
                     f.shell.deviceSlots(), &link, &type, &ident, &idText, &info, [] { return true; }, false),
                 quint16(201));
        // The log was cleared just before, so zero means that command 90 was not sent after the
        // cancel.
        QCOMPARE(f.device->requestCount(90), 0);
        link.closePort();
    }

    // The product-catalogue language follows the identification's status
    // where the country's devices tell their language there (bit 6 of byte 0
    // clear), and stays as it was elsewhere.
    void catalogueLanguageFromStatus_data()
    {
        // taken tells whether the language flag follows the status; the two rows are a country
        // where it does and one where it does not.
        QTest::addColumn<int>("catalogueRow");
        QTest::addColumn<bool>("taken");
        QTest::newRow("Kazakhstan") << 92 << true;
        QTest::newRow("Bulgaria") << 12 << false;
    }
    void catalogueLanguageFromStatus()
    {
        QFETCH(int, catalogueRow);
        QFETCH(bool, taken);
        DeviceFixture f;
        QVERIFY(f.startWithSlotsOf(catalogueRow));
        // In a byte of 80 only bit 7 is set, so bit 6 of byte 0 is clear, the state that switches
        // the language flag on.
        f.device->setStatus(QByteArray::fromHex("808080808080"));
        WSerial link;
        QVERIFY(link.openPort(QStringLiteral("ttyUSB0"), 11, false));
        NctParams nct;
        // The flag has to start false; otherwise a true afterwards would prove nothing.
        QVERIFY(!nct.Lang);
        int type = -1;
        CEcrIdent ident;
        QString idText, info;
        // The result code is not checked here; the firmware version below shows that the device
        // was really read.
        identifyDevice(f.shell.deviceSlots(), &link, &type, &ident, &idText, &info, CancelCheck(), false, &nct);
        QVERIFY(!ident.firmver.isEmpty());
        QCOMPARE(nct.Lang, taken);
        link.closePort();
    }

    // Follows one connection from the scan through the information table to OK, and checks that
    // what was shown also ends in the slot.
    void connectShowsAndAppliesDeviceInformation()
    {
        DeviceFixture f;
        f.makeSlots(Country::Bulgaria, 0);
        QVERIFY(f.startDevice(12));
        // A copy of the device's state: the changes reach the emulator only with setState below.
        EmulatorDeviceState state = f.device->state();
        state.tableSizes.printerLine = 42;
        state.tableSizes.operators = 12;
        state.tableSizes.fuels = 3;
        // Bit 3 of the last status byte is what the information table shows as "Fiscalized".
        state.status[5] = char(0x80 | 0x08); // fiscalized
        f.device->setState(state);
        PortScanner scanner(f.shell);
        ConnectionSession s = session(f.shell, scanner);
        QCOMPARE(s.view.portItems, QStringList{QStringLiteral("ttyUSB0")});
        // With this switched on, the table shows the device's real firmware checksum; otherwise it
        // shows FFFF, as the next test checks.
        s.view.checkSum = true;
        // Runs the identification and fills the information rows; until then only the port list is
        // known.
        QVERIFY(s.identifyAtShow());
        QVERIFY(s.identified);
        QCOMPARE(f.shell.currentDeviceSlot(), DeviceFixture::slotOfRow(12));
        const auto &info = s.view.info;
        QCOMPARE(info[InfoRow::DeviceNumber].value, QString::fromLatin1(state.identity.deviceNumber));
        QCOMPARE(info[InfoRow::FmNumber].value, QString::fromLatin1(state.identity.fiscalNumber));
        QCOMPARE(info[InfoRow::TaxNumber].value, QStringLiteral("BG204567890"));
        QCOMPARE(info[InfoRow::FirmwareChecksum].value, QString::fromLatin1(state.identity.firmwareChecksum));
        QCOMPARE(info[InfoRow::Status].value, QStringLiteral("Fiscalized"));
        QCOMPARE(info[InfoRow::PrinterLine].value, QStringLiteral("42"));
        QCOMPARE(info[InfoRow::Operators].value, QStringLiteral("12"));
        QCOMPARE(info[InfoRow::Fuels].value, QStringLiteral("3"));
        QVERIFY(info[InfoRow::FirstTaxEditable].hidden);
        QCOMPARE(s.view.statusText, QStringLiteral("Connected to ttyUSB0"));
        QVERIFY(s.view.connectedLamp && s.view.modelLamp);
        QCOMPARE(s.view.progress, 2);

        // Records the slot handed to the save callback, so that the test sees accept save the same
        // slot that it selected.
        int saved = 0;
        s.saveDeviceParams = [&](int slot) { saved = slot; };
        // List items count from 0 and slots from 1, so slot 5 is item 4. accept takes the slot
        // from this item, so it has to agree with the identified device.
        s.view.modelItem = s.view.modelItems.indexOf(s.view.modelItems.value(f.shell.currentDeviceSlot() - 1));
        QVERIFY(s.accept());
        QCOMPARE(saved, f.shell.currentDeviceSlot());
        // Fetched after accept, to read what was stored rather than an earlier state.
        const CDeviceSlot &slot = f.shell.deviceSlots().at(f.shell.currentDeviceSlot() - 1);
        QCOMPARE(slot.portName, QStringLiteral("ttyUSB0"));
        QCOMPARE(slot.baudIndex, 11);
        QCOMPARE(slot.model.limits.prnline, 42);
        QCOMPARE(slot.model.limits.operscnt, 12);
        QCOMPARE(slot.model.limits.bulstat, QByteArray("BG204567890"));
        QVERIFY(slot.model.ident.fiscalized);
        // The checksum is stored as the device gave it, matching the text shown above.
        QCOMPARE(slot.model.ident.checksum, state.identity.firmwareChecksum);
    }

    // view.checkSum is left alone here, so FFFF is only what the table shows; the slot still gets
    // the real checksum.
    void checksumOffStillStoresTheDevicesChecksum()
    {
        DeviceFixture f;
        f.makeSlots(Country::Bulgaria, 0);
        QVERIFY(f.startDevice(12));
        PortScanner scanner(f.shell);
        ConnectionSession s = session(f.shell, scanner);
        QVERIFY(s.identifyAtShow());
        QCOMPARE(s.view.info[InfoRow::FirmwareChecksum].value, QStringLiteral("FFFF"));
        QVERIFY(s.accept());
        QCOMPARE(f.shell.deviceSlots().at(f.shell.currentDeviceSlot() - 1).model.ident.checksum,
                 f.device->state().identity.firmwareChecksum);
    }

    // A device may report any size, so the values kept in limits are capped.
    void tableSizesAreBounded()
    {
        DeviceFixture f;
        f.makeSlots(Country::Bulgaria, 0);
        QVERIFY(f.startDevice(12));
        QByteArray sizes;
        // Builds 24 comma-ended fields of 4000000 with the fifth one empty, so the parser also has
        // to accept a gap inside the list.
        for (int i = 0; i < 24; ++i)
            sizes += (i == 4 ? QByteArray() : QByteArray("4000000")) + ',';
        f.device->setHandler(128, [sizes](const QByteArray &) {
            EmulatorReply r;
            r.data = sizes;
            return r;
        });
        PortScanner scanner(f.shell);
        ConnectionSession s = session(f.shell, scanner);
        QVERIFY(s.identifyAtShow());
        // The same 4000000 is cut to a different bound for each size: 255, 999, 26 and 99.
        QCOMPARE(s.limits.prnline, 255);
        QCOMPARE(s.limits.operscnt, 999);
        QCOMPARE(s.limits.taxescnt, 26);
        QCOMPARE(s.limits.paymscnt, 99);
        // The article count passes uncut, while the logo width is held at 4096.
        QCOMPARE(s.view.info[InfoRow::Articles].value, QStringLiteral("4000000"));
        QCOMPARE(s.view.info[InfoRow::LogoWidth].value, QStringLiteral("4096"));
    }

    void shortTableSizesLeaveRows()
    {
        DeviceFixture f;
        f.makeSlots(Country::Bulgaria, 0);
        QVERIFY(f.startDevice(12));
        // Only 23 fields come, one fewer than in the test above, and that makes the whole answer
        // unusable.
        f.device->setHandler(128, [](const QByteArray &) {
            EmulatorReply r;
            r.data = QByteArray("1,").repeated(23);
            return r;
        });
        PortScanner scanner(f.shell);
        ConnectionSession s = session(f.shell, scanner);
        QVERIFY(s.identifyAtShow()); // identified; the information stays unread
        QVERIFY(s.view.info[InfoRow::PrinterLine].value.isEmpty());
        // OK writes no zeros for what was never read: the model keeps its sizes.
        const CEcrLimits before = f.shell.deviceSlots().at(f.shell.currentDeviceSlot() - 1).model.limits;
        // before is a copy, not a reference, so accept cannot change the values that it is
        // compared with.
        QVERIFY(s.accept());
        const CEcrFirmPars &model = f.shell.deviceSlots().at(f.shell.currentDeviceSlot() - 1).model;
        QCOMPARE(model.limits.prnline, before.prnline);
        QCOMPARE(model.limits.artcscnt, before.artcscnt);
        // The tax and device numbers come from other answers than the sizes, so they are stored
        // all the same.
        QCOMPARE(model.limits.bulstat, QByteArray("BG204567890"));
        QCOMPARE(model.ident.devnum, QByteArray("QT000001"));
    }

    // The table only shows what the device gave; OK takes the values read,
    // not the table's texts back.
    void okTakesTheValuesRead()
    {
        // Overwrites every shown text before OK; a value that accept took from the table would
        // then read "shown".
        DeviceFixture f;
        f.makeSlots(Country::Bulgaria, 0);
        QVERIFY(f.startDevice(12));
        EmulatorIdentity id = f.device->identity();
        // The literal is split because a hex escape takes in every hex digit after it: "\xFF01"
        // would be read as one character value, not as FF followed by "01".
        id.deviceNumber = "QT\x98\xFF"
                          "01"; // bytes the code page does not all show
        id.firmwareChecksum = "1B2C";
        f.device->setIdentity(id);
        // B8 contains bit 3, the fiscalized bit, along with bits 4, 5 and 7.
        f.device->setStatus(QByteArray::fromHex("8080808080B8")); // fiscalized
        PortScanner scanner(f.shell);
        ConnectionSession s = session(f.shell, scanner);
        QVERIFY(s.identifyAtShow());
        QCOMPARE(s.view.info[InfoRow::Status].value, QStringLiteral("Fiscalized"));
        // The checksum display is off, so the table differs from the device's 1B2C even before the
        // texts are replaced.
        QCOMPARE(s.view.info[InfoRow::FirmwareChecksum].value, QStringLiteral("FFFF"));
        for (InfoCell &cell : s.view.info)
            cell.value = QStringLiteral("shown");
        QVERIFY(s.accept());
        const CEcrFirmPars &model = f.shell.deviceSlots().at(f.shell.currentDeviceSlot() - 1).model;
        // The raw bytes must survive, which they could not if they had passed through the
        // displayed text.
        QCOMPARE(model.ident.devnum,
                 QByteArray("QT\x98\xFF"
                            "01"));
        // Neither the shown FFFF nor the overwritten text may end up here.
        QCOMPARE(model.ident.checksum, QByteArray("1B2C"));
        QVERIFY(model.ident.fiscalized);
        QCOMPARE(model.limits.fiscstatus, QByteArray("Fiscalized"));
        QCOMPARE(model.limits.bulstat, QByteArray("BG204567890"));
        QCOMPARE(model.limits.prnline, 32);
        QCOMPARE(model.limits.artcscnt, 10000);
        QCOMPARE(model.limits.firstnonedittax, QString());
        QCOMPARE(model.limits.firsttaxedit, 0);
        QCOMPARE(model.infoText, QStringLiteral("Bat"));
    }

    void deviceOfAnotherCountry_data()
    {
        // country is the code that the device reports, against slots made for Bulgaria. Codes that
        // name no country, 0 and 300, must not cause a warning.
        QTest::addColumn<int>("country");
        QTest::addColumn<bool>("warned");
        QTest::newRow("its own country") << 6 << false;
        QTest::newRow("Romania on a Bulgarian list") << 9 << true;
        QTest::newRow("Bosnia Sarajevo, a name not in the list") << 27 << true;
        QTest::newRow("no country") << 0 << false;
        QTest::newRow("beyond the table") << 300 << false;
    }
    // Another country is warned of, and the device stays identified: the
    // technician works with it after the warning.
    void deviceOfAnotherCountry()
    {
        // The column holds a plain int, which this helper hands over as a Country.
        const Country country = fetchedCountry("country");
        QFETCH(bool, warned);
        DeviceFixture f;
        f.makeSlots(Country::Bulgaria, 0);
        QVERIFY(f.startDevice(12));
        EmulatorIdentity id = f.device->identity();
        // Only the country of the identity changes; the model still matches its slot, so the
        // identification itself succeeds.
        id.country = countryCode(country);
        f.device->setIdentity(id);
        PortScanner scanner(f.shell);
        ConnectionSession s = session(f.shell, scanner);
        QVERIFY(s.identifyAtShow());
        QVERIFY(s.identified);
        // The mismatch is kept as a flag on the session, apart from the success of the
        // identification.
        QCOMPARE(s.countryMismatch, warned);
        // Both countries named.
        const QString warning =
            QStringLiteral("Device country is different from\nspecified country in the application.\n\n"
                           "Chosen in the application: Bulgaria\nReported by the device: ")
            + countryName(country);
        // The whole list of recorded prompts is compared, so a second or unexpected prompt fails
        // the test too.
        QCOMPARE(f.recorded.texts, warned ? QStringList{warning} : QStringList());
        QVERIFY(s.view.modelLamp);
        QVERIFY(s.view.connectedLamp);
        QCOMPARE(s.view.statusText, QStringLiteral("Connected to ttyUSB0"));
        // The country chosen in the dialog stays as it was; the device does not switch it.
        QCOMPARE(s.view.countryItem, 0);
        QCOMPARE(f.shell.currentDeviceSlot(), DeviceFixture::slotOfRow(12));
        QCOMPARE(s.view.info[InfoRow::PrinterLine].value, QStringLiteral("32"));
        QVERIFY(s.accept());
        const CEcrFirmPars &model = f.shell.deviceSlots().at(f.shell.currentDeviceSlot() - 1).model;
        QCOMPARE(model.ident.devnum, QByteArray("QT000001"));
        // The device's own country is stored as decimal text, even where it differs from the
        // country of the slots.
        QCOMPARE(model.ident.devcountry, QByteArray::number(countryCode(country)));
        QCOMPARE(model.limits.prnline, 32);
        QCOMPARE(f.shell.deviceSlots().at(f.shell.currentDeviceSlot() - 1).portName, QStringLiteral("ttyUSB0"));
    }

    // A failed attempt followed by OK must not wipe the sizes or the port that the slot already
    // had.
    void failedIdentificationKeepsTheRecordAndPort()
    {
        DeviceFixture f;
        f.makeSlots(Country::Bulgaria, 0);
        QVERIFY(f.startDevice(12));
        PortScanner scanner(f.shell);
        ConnectionSession s = session(f.shell, scanner);
        // The lambda is called on the spot to build the value. It is set only after session(), so
        // the device falls silent once the ports have been listed.
        f.device->setFaults([] {
            EmulatorFaults x;
            x.silent = true;
            return x;
        }());
        // Selects the first slot by hand and gives it a port that no device serves, so any
        // overwriting would show.
        f.shell.setCurrentDeviceSlot(1);
        f.shell.deviceSlots()[0].portName = QStringLiteral("ttyUSB7");
        const CEcrLimits before = f.shell.deviceSlots().at(0).model.limits;
        QString port;
        s.portIndex = -1;
        s.view.portItems.clear(); // nothing chosen or found, the combo not editable
        // Two things stand in the way here: no port is chosen, and the device would not answer.
        QVERIFY(!s.connectAndIdentify(false, QString(), port, -1, -1));
        QVERIFY(s.accept());
        QCOMPARE(f.shell.deviceSlots().at(0).model.limits, before);
        QCOMPARE(f.shell.deviceSlots().at(0).portName, QStringLiteral("ttyUSB7"));
    }

    // No device is started; OK by itself has to turn the chosen list item into a slot.
    void firstModelItemChoosesTheFirstSlot()
    {
        DeviceFixture f;
        f.makeSlots(Country::Bulgaria, 0);
        PortScanner scanner(f.shell);
        ConnectionSession s = session(f.shell, scanner);
        f.shell.setCurrentDeviceSlot(3);
        // Item 0 is a real choice, the first slot, and must not be taken for "nothing chosen",
        // which would leave slot 3 selected.
        s.view.modelItem = 0;
        QVERIFY(s.accept());
        QCOMPARE(f.shell.currentDeviceSlot(), 1);
    }

    void openReceiptQuestion_data()
    {
        // command is the one that ends the open receipt: 130 for a fiscal one, 39 for a non-fiscal
        // one.
        QTest::addColumn<bool>("fiscal");
        QTest::addColumn<bool>("answer");
        QTest::addColumn<int>("command");
        QTest::newRow("void the fiscal receipt") << true << true << 130;
        QTest::newRow("leave the fiscal receipt") << true << false << 130;
        QTest::newRow("close the non-fiscal receipt") << false << true << 39;
        QTest::newRow("leave the non-fiscal receipt") << false << false << 39;
    }
    void openReceiptQuestion()
    {
        QFETCH(bool, fiscal);
        QFETCH(bool, answer);
        QFETCH(int, command);
        DeviceFixture f;
        f.makeSlots(Country::Bulgaria, 0);
        QVERIFY(f.startDevice(12));
        // The second flag is the opposite of the first, so exactly one kind of receipt is open in
        // each row.
        setReceiptsOpen(*f.device, fiscal, !fiscal);
        PortScanner scanner(f.shell);
        ConnectionSession s = session(f.shell, scanner);
        QStringList asked;
        // Stands in for the dialog: it notes the question and the button's label, then gives the
        // answer of the data row.
        s.askReceipt = [&](const QString &text, const QString &button) {
            asked << text << button;
            return answer;
        };
        // The question comes up during the identification, which succeeds whichever answer is
        // given.
        QVERIFY(s.identifyAtShow());
        const QStringList expected = fiscal
            ? QStringList{QStringLiteral("Previous Fiscal Bon is not closed."), QStringLiteral("Void Bon")}
            : QStringList{QStringLiteral("Previous Non Fiscal Bon is not closed."), QStringLiteral("Close Bon")};
        QCOMPARE(asked, expected);
        // The command runs once after a yes and not at all after a no, so a refused receipt stays
        // open on the device.
        QCOMPARE(f.device->executionCount(command), answer ? 1 : 0);
    }

    // For this chosen name the information commands are left out, yet the table still shows a full
    // set of sizes.
    void tolviSendsNoInformationCommands()
    {
        DeviceFixture f;
        f.makeSlots(Country::Bulgaria, 0);
        QVERIFY(f.startDevice(34));
        // Set before the session is made, as the name decides how the identification goes on.
        f.shell.setSelectedDeviceName(QStringLiteral("Quorin Tolvi "));
        PortScanner scanner(f.shell);
        ConnectionSession s = session(f.shell, scanner);
        QVERIFY(s.identifyAtShow());
        // Neither 99 nor 128 was requested, so the values below cannot come from the device's
        // answers to them.
        QCOMPARE(f.device->requestCount(99), 0);
        QCOMPARE(f.device->requestCount(128), 0);
        QStringList shown;
        // Goes by row number and leaves out row 18; the 13 values line up with the list below, so
        // row 7 is 28 and row 12 is 30000.
        for (int r : {7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 19, 20})
            shown << s.view.info[r].value;
        QCOMPARE(shown, (QStringList{"28", "28", "28", "14", "99", "30000", "20", "8", "No", "A", "5", "0", "0"}));
    }

    // The model chosen by its name in the list decides, through its slot: a
    // chosen Ruvo shows only its firmware and keeps only its logo's sizes.
    // A device that tells no device or fiscal-memory number: its row of the
    // device information stays away where the country's devices may lack it.
    void emptyNumbersHideTheirRows_data()
    {
        // The two flags are separate, as one country may hide the device number and another the
        // fiscal-memory number.
        QTest::addColumn<int>("catalogueRow");
        QTest::addColumn<bool>("deviceNumberHidden");
        QTest::addColumn<bool>("fmNumberHidden");
        QTest::newRow("Bulgaria") << 12 << false << false;
        QTest::newRow("Romania") << 165 << true << false;
        QTest::newRow("Kenya") << 105 << false << true;
    }
    void emptyNumbersHideTheirRows()
    {
        QFETCH(int, catalogueRow);
        QFETCH(bool, deviceNumberHidden);
        QFETCH(bool, fmNumberHidden);
        DeviceFixture f;
        QVERIFY(f.startWithSlotsOf(catalogueRow));
        EmulatorDeviceState state = f.device->state();
        // Both numbers are emptied in each data row, so only the country decides which row
        // disappears.
        state.identity.deviceNumber.clear();
        state.identity.fiscalNumber.clear();
        f.device->setState(state);
        PortScanner scanner(f.shell);
        ConnectionSession s = session(f.shell, scanner);
        QVERIFY(s.identifyAtShow());
        const auto &info = s.view.info;
        // Where a row is not hidden, it stays in the table although its value is empty.
        QCOMPARE(info[InfoRow::DeviceNumber].hidden, deviceNumberHidden);
        QCOMPARE(info[InfoRow::FmNumber].hidden, fmNumberHidden);
        // A row that has a value stays visible, which shows that the table as a whole was not
        // hidden.
        QVERIFY(!info[InfoRow::FirmwareVersion].hidden);
    }

    void chosenRuvoKeepsItsLogoOnly_data()
    {
        // The device served is the same in each data row; only the chosen name changes, so any
        // difference comes from that name.
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<bool>("ruvo");
        QTest::newRow("Quorin Ruvo") << "Quorin Ruvo" << true;
        QTest::newRow("Quorin Ruvo EUR") << "Quorin Ruvo EUR" << true;
        QTest::newRow("another model") << "Orbix SX-KL" << false;
        QTest::newRow("none chosen") << "" << false;
    }
    void chosenRuvoKeepsItsLogoOnly()
    {
        QFETCH(QString, chosen);
        QFETCH(bool, ruvo);
        DeviceFixture f;
        f.makeSlots(Country::Bulgaria, 0);
        f.shell.setSelectedDeviceName(chosen);
        QVERIFY(f.startDevice(30));
        const EmulatorDeviceState state = f.device->state();
        // The device must report some operators, or the 0 expected for the reduced set would prove
        // nothing.
        QVERIFY(state.tableSizes.operators > 0);
        PortScanner scanner(f.shell);
        ConnectionSession s = session(f.shell, scanner);
        QVERIFY(s.identifyAtShow());
        // Command 128 is still sent once for a reduced set, as the logo sizes come with its
        // answer.
        QCOMPARE(f.device->requestCount(128), 1);
        const auto &info = s.view.info;
        for (int r : {InfoRow::DeviceNumber, InfoRow::FmNumber, InfoRow::TaxNumber, InfoRow::FirmwareModification,
                      InfoRow::Status, InfoRow::PrinterLine, InfoRow::Operators, InfoRow::LogoWidth})
            QCOMPARE(info[r].hidden, ruvo);
        QVERIFY(!info[InfoRow::FirmwareVersion].hidden);
        QVERIFY(!info[InfoRow::FirmwareChecksum].hidden);
        // The logo width is kept for each chosen name; the operator count below falls to 0 for the
        // reduced set.
        QCOMPARE(s.limits.grlogo_w, state.tableSizes.logoWidth);
        QCOMPARE(s.limits.operscnt, ruvo ? 0 : state.tableSizes.operators);
        QCOMPARE(s.limits.firstnonedittax, ruvo ? QStringLiteral("A") : s.limits.firstnonedittax);
    }

    void languageList_data()
    {
        // language is the application's language index, items the list offered, and chosen the
        // item preselected in it.
        QTest::addColumn<int>("country");
        QTest::addColumn<int>("language");
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<int>("chosen");
        QTest::newRow("BG, English") << 6 << 0 << QStringList{"English", "Bulgarian"} << 1;
        QTest::newRow("KZ, English") << 11 << 0 << QStringList{"English", "Russian"} << 0;
        QTest::newRow("KZ, Russian") << 11 << 8 << QStringList{"English", "Russian"} << 1;
        QTest::newRow("GE, no language of its own") << 8 << 0 << QStringList{"English"} << 0;
        QTest::newRow("KG, Russian offered, English kept") << 34 << 0 << QStringList{"English", "Russian"} << 0;
        QTest::newRow("CR, Spanish preselected") << 41 << 0 << QStringList{"English", "Spanish"} << 1;
    }
    void languageList()
    {
        const Country country = fetchedCountry("country");
        QFETCH(int, language);
        QFETCH(QStringList, items);
        QFETCH(int, chosen);
        DeviceFixture f;
        f.makeSlots(country, 0);
        // Set before the session is made, as initialize fills the language list and picks its
        // item.
        f.shell.setLanguageIndex(language);
        PortScanner scanner(f.shell);
        ConnectionSession s = session(f.shell, scanner);
        QCOMPARE(s.view.languageItems, items);
        QCOMPARE(s.view.languageItem, chosen);
        // With no device found, the speed stays at index 5.
        QCOMPARE(s.baudIndex, 5);
        f.shell.setLanguageIndex(0);
    }

    // The device is started only after the session has looked for ports, so its port can be
    // reached only by typing its name.
    void typedPortIsListedAndOpened()
    {
        DeviceFixture f;
        f.makeSlots(Country::Bulgaria, 0);
        PortScanner scanner(f.shell);
        ConnectionSession s = session(f.shell, scanner); // nothing to scan yet
        // The port field takes typed text here, as the scan found nothing to choose from.
        QVERIFY(s.view.portEditable);
        QVERIFY(f.startDevice(12, QStringLiteral("ttyACM3")));
        s.view.portText = QStringLiteral("ttyACM3");
        // Set by hand, as no scan has found a speed for this port.
        s.baudIndex = 11;
        QString port;
        // port goes in empty and comes back as the name that was opened, here the typed one.
        QVERIFY(s.connectAndIdentify(false, QString(), port, -1, -1));
        QCOMPARE(port, QStringLiteral("ttyACM3"));
        // Opening the typed port also adds it to the scanner's list, where later lookups find it.
        QVERIFY(scanner.find(port));
    }

    void unlistedPortIsNotOpened()
    {
        DeviceFixture f;
        f.makeSlots(Country::Bulgaria, 0);
        PortScanner scanner(f.shell);
        ConnectionSession s = session(f.shell, scanner);
        // The name is passed in directly, but no device was started, so nothing exists under this
        // name in the temporary root.
        QString port = QStringLiteral("ttyUSB4");
        QVERIFY(!s.connectAndIdentify(false, QString(), port, 11, 0));
        QCOMPARE(s.view.statusText, QStringLiteral("Selected COM port (ttyUSB4) is not active/not be opened."));
        // After the failure the buttons have to work again, so that the user can choose another
        // port.
        QVERIFY(s.view.buttonsEnabled);
    }
};

// Runs the tests without a GUI application. The moc include after it is needed because the
// Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(TestConnect)
#include "tst_connect.moc"
