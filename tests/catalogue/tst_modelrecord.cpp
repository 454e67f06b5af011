// The model record, the device slots and the service settings records.

#include "testclasses.h"
#include "testsupport/fetchcountry.h"

#include "catalogue/devicecontext.h"
#include "catalogue/deviceslot.h"
#include "catalogue/servicesettings.h"

#include <QTest>

// Tests the plain records that describe a device: the model record, the slot that holds it
// together with its port settings, the context made from the slots, and the service settings. The
// main concern is that copies are independent, that comparison notices a change in nested parts,
// and that reset() brings back the state of a new object. Each test builds its own records, so the
// slots share no state and can run in any order.
class ModelRecordTest : public QObject
{
    Q_OBJECT

private slots:
    void defaultEqualsReset()
    {
        CEcrFirmPars fresh;
        // Filled with values unlike the defaults, and the nested limits and ident are changed as
        // well, so that reset() has something to undo in each part.
        CEcrFirmPars used(3, 2, 11, "X", 5, 1, true, 1, QRegularExpression("^X"), "X", ChecksumKind::Crc16, "pw");
        used.limits.artcscnt = 500;
        used.ident.devnum = "123";
        used.reset();
        QCOMPARE(used, fresh);
        // Equality with a new object would also hold if both were wrong in the same way, so the
        // defaults themselves are pinned here.
        QCOMPARE(fresh.modelType, -1);
        QCOMPARE(fresh.variant, 0);
        QCOMPARE(fresh.country, Country::None);
        QCOMPARE(fresh.firm, -1);
        QCOMPARE(fresh.sysParamCount, 90);
        QCOMPARE(fresh.checksumKind, ChecksumKind::ByteSum);
        QCOMPARE(fresh.fastBaud, false);
        QCOMPARE(fresh.ownErrorTexts, true);
        QCOMPARE(fresh.limits.artcscnt, 0);
        // Some limits start at a usable number and not at zero, so a record is not empty before a
        // device has reported its own limits.
        QCOMPARE(fresh.limits.operscnt, 20);
        QCOMPARE(fresh.limits.prnline, 28);
        QCOMPARE(fresh.limits.taxescnt, 4);
        QCOMPARE(fresh.limits.paymscnt, 5);
        QVERIFY(fresh.idRegExp.pattern().isEmpty());
    }

    void copyAndEquality()
    {
        CEcrFirmPars a(14, 1, 6, "Dravo M", 1, 0, true, 0, QRegularExpression("^DravoM"), "DravoM",
                       ChecksumKind::ByteSum, QString());
        a.ident.devnum = "DT123";
        CEcrFirmPars b = a;
        QCOMPARE(b, a);
        // The change to b must not reach a, and the comparison must go down into ident, the typed
        // password included.
        b.ident.enteredPassword = "secret";
        QVERIFY(b != a);
        b = a;
        // The copy is equal again before this line, so the pattern text alone makes the
        // difference.
        b.idRegExp = QRegularExpression("^DravoM-");
        QVERIFY(b != a);
    }

    void shortName_data()
    {
        QTest::addColumn<QString>("names");
        QTest::addColumn<QString>("shortName");
        // Of several lines, the one without numbering is the short name; in these samples it is
        // the last.
        QTest::newRow("three numbered") << "Orbix SX 01\nOrbix SX 03\nOrbix SX"
                                        << "Orbix SX";
        QTest::newRow("numbered inside") << "Quorin Orbix 01-KL\nQuorin Orbix-KL"
                                         << "Quorin Orbix-KL";
        // With a single line there is nothing else to choose, so its number stays.
        QTest::newRow("single keeps numbering") << "Selvan M 01"
                                                << "Selvan M 01";
        // The carriage return must not hinder the split or end up in the name.
        QTest::newRow("crlf first") << "Dravo M 02\r\nDravo M"
                                    << "Dravo M";
        QTest::newRow("trailing blank kept") << "Quorin Tolvi "
                                             << "Quorin Tolvi ";
    }

    void shortName()
    {
        QFETCH(QString, names);
        CEcrFirmPars r;
        r.setModelName(names);
        QTEST(r.modelShortName(), "shortName");
    }

    void iconsAndIdField()
    {
        CEcrFirmPars r;
        // A record without a model code has no picture, and the path is empty rather than generic.
        // The generic picture needs the code "device".
        QVERIFY(r.iconPath().isEmpty());
        QVERIFY(r.connectedIconPath().isEmpty());
        // Pictured by the kind of device its code names.
        r.modelCode = "DravoM";
        QCOMPARE(r.iconPath(), QString(":/devices/portable.svg"));
        QCOMPARE(r.connectedIconPath(), QString(":/devices/portable_connected.svg"));
        r.modelCode = "JW1300gas";
        QCOMPARE(r.iconPath(), QString(":/devices/fuel.svg"));
        r.modelCode = "KV21";
        QCOMPARE(r.iconPath(), QString(":/devices/printer.svg"));
        r.modelCode = "SelvanSA";
        QCOMPARE(r.iconPath(), QString(":/devices/ticketing.svg"));
        r.modelCode = "device";
        QCOMPARE(r.connectedIconPath(), QString(":/devices/generic_connected.svg"));
        // The text ends at the NUL and is put in upper case. The size of 14 keeps the "junk" in
        // the data, so the test shows that it is cut off.
        r.ident.firmver = QByteArray("dravom-re\0junk", 14);
        QCOMPARE(r.idFieldUpper(), QString("DRAVOM-RE"));
    }

    void deptRows_data()
    {
        QTest::addColumn<int>("country");
        QTest::addColumn<int>("modelType");
        QTest::addColumn<int>("rows");
        // The rows are worked out for 20 departments and 4 taxes, set in deptRows(). Bulgaria's 24
        // equals their sum, while Poland gets 20, the departments alone.
        QTest::newRow("Macedonia") << 7 << 0 << 28;
        QTest::newRow("Sudan") << 33 << 0 << 22;
        // For Ethiopia the model type matters as well: type 1 gives 20 rows and type 2 gives 24.
        QTest::newRow("Ethiopia type 1") << 20 << 1 << 20;
        QTest::newRow("Ethiopia type 2") << 20 << 2 << 24;
        // The type goes before the country: Macedonia has 28 rows with type 0 but 20 with type 5.
        QTest::newRow("type 5 anywhere") << 7 << 5 << 20;
        QTest::newRow("type 6 anywhere") << 6 << 6 << 20;
        QTest::newRow("Bulgaria") << 6 << 0 << 24;
        QTest::newRow("Poland") << 4 << 14 << 20;
        QTest::newRow("Ethiopia Ondrik") << 46 << 0 << 20;
        // A country code beyond the table is no error and gives 24, the same as Bulgaria.
        QTest::newRow("id above table") << 60 << 0 << 24;
    }

    void deptRows()
    {
        const Country country = fetchedCountry("country");
        QFETCH(int, modelType);
        CEcrFirmPars r;
        r.country = country;
        r.modelType = modelType;
        r.limits.deptscnt = 20;
        r.limits.taxescnt = 4;
        // Has to be called after country, model type and limits are set, because the count is
        // derived from them and is not updated by later changes to these plain fields.
        r.updateDeptRowCount();
        QTEST(r.limits.deptsrows, "rows");
    }

    void pluTaxColumn()
    {
        CEcrFirmPars r;
        // In these countries the PLU table has no tax column; Bulgaria stands for those that have
        // one.
        for (Country c : {Country::Kazakhstan, Country::Moldova, Country::Malta}) {
            r.country = c;
            QVERIFY(!r.pluHasTaxColumn());
        }
        r.country = Country::Bulgaria;
        QVERIFY(r.pluHasTaxColumn());
    }

    void slotResetAndCopy()
    {
        CDeviceSlot slot;
        slot.portName = "ttyUSB0";
        slot.baudIndex = 11;
        slot.blueTooth = true;
        slot.codePageIndex = 2;
        slot.deviceFileName = "a.db";
        slot.xlsFileName = "a.xls";
        slot.model.country = Country::Bulgaria;
        // The slot never touches its button, so any address stands for one here.
        auto *button = reinterpret_cast<QToolButton *>(quintptr(0x1000));
        slot.toolButton = button;

        // The copy takes over the pointer, so both slots then refer to the same button.
        CDeviceSlot copy = slot;
        QCOMPARE(copy.toolButton, button);
        // Resetting the copy clears its pointer without deleting the button, which the slot does
        // not own. The made-up address would not survive a delete.
        copy.reset();
        QCOMPARE(slot.toolButton, button);
        QVERIFY(copy.portName.isEmpty() && copy.deviceFileName.isEmpty() && copy.xlsFileName.isEmpty());
        QCOMPARE(copy.baudIndex, 0);
        QCOMPARE(copy.codePageIndex, 0);
        QCOMPARE(copy.blueTooth, false);
        QCOMPARE(copy.toolButton, nullptr);
        QCOMPARE(copy.model, CEcrFirmPars());
    }

    void selection_data()
    {
        // The current number counts from 1 and the list from 0, so with two slots 1 and 2 select
        // entries 0 and 1. Zero, negative numbers and 3 select nothing.
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("selected"); // index into deviceSlots, -1 for none
        QTest::newRow("none") << 0 << -1;
        QTest::newRow("negative") << -3 << -1;
        QTest::newRow("above") << 3 << -1;
        QTest::newRow("first") << 1 << 0;
        QTest::newRow("last") << 2 << 1;
    }

    void selection()
    {
        QFETCH(int, current);
        QFETCH(int, selected);
        QList<CDeviceSlot> deviceSlots;
        // Without any slots there is neither a first nor a selected model, whatever the current
        // number says, and the country is None.
        const DeviceContext none = deviceContextOf(deviceSlots, current, DeviceContext());
        QVERIFY(!none.firstModel);
        QVERIFY(!none.model);
        QCOMPARE(none.country, Country::None);
        deviceSlots.append(CDeviceSlot());
        deviceSlots.append(CDeviceSlot());
        deviceSlots[0].model.country = Country::Moldova;
        deviceSlots[1].model.country = Country::Poland;
        deviceSlots[1].portName = "ttyUSB1";
        deviceSlots[1].baudIndex = 11;
        deviceSlots[1].model.checksumKind = ChecksumKind::InvertedByteSum;
        const DeviceContext c = deviceContextOf(deviceSlots, current, DeviceContext());
        if (selected < 0)
            QVERIFY(!c.model);
        else
            QVERIFY(*c.model == deviceSlots[selected].model);
        // The first model is there even when nothing is selected, so the two have to be checked
        // separately before use.
        QVERIFY(*c.firstModel == deviceSlots[0].model);
        // The country comes from the first slot, not from the selected one: with the Polish slot
        // selected it is still Moldova.
        QCOMPARE(c.country, Country::Moldova);
        // The context holds copies of the rows: a slot changed later leaves it as it was.
        deviceSlots[0].model.limits.paymscnt = 77;
        QVERIFY(c.firstModel->limits.paymscnt != 77);
        if (selected >= 0)
            QVERIFY(c.model->limits.paymscnt != 77);
        // The link opens the selected slot's port.
        QCOMPARE(c.port.portName, selected == 1 ? QString("ttyUSB1") : QString());
        QCOMPARE(c.port.baudIndex, selected == 1 ? 11 : 0);
        QCOMPARE(c.port.checksumKind, selected == 1 ? ChecksumKind::InvertedByteSum : ChecksumKind::ByteSum);
    }

    void serviceRecords()
    {
        NctParams nct;
        // A new record already holds a server address, but its use is switched off and the key is
        // empty.
        QVERIFY(nct.NctServer.startsWith("https://"));
        QVERIFY(nct.NctServer.endsWith("/v3/"));
        QVERIFY(!nct.NctServerIsInUse && !nct.ApiKeyUse && !nct.Lang && nct.ApiKey.isEmpty());

        ProxySettings proxy;
        // Changed first, so that the checks after reset() do not pass merely because the fields
        // were never touched.
        proxy.UseProxy = true;
        proxy.ProxyPort = 8080;
        proxy.ProxyPassword = "x";
        proxy.reset();
        QVERIFY(!proxy.UseProxy && !proxy.ProxyWithAuth && proxy.ProxyPort == 0);
        QVERIFY(proxy.ProxyAddress.isEmpty() && proxy.ProxyUsername.isEmpty() && proxy.ProxyPassword.isEmpty());
    }
};

// Creates the test for a caller that cannot see the class; the caller takes ownership.
QObject *newModelRecordTest()
{
    return new ModelRecordTest;
}

#include "tst_modelrecord.moc"
