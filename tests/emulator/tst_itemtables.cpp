// The emulated tables: the walks ("F0"/"N" of the articles, "F"/"N" of the
// buyers) in the order the device keeps, the Romanian article tail, and the
// fiscal-memory transfer session.

#include "emulator/emulator.h"
#include "emulator/tables/itemtables.h"
#include "emulator/tables/paramtables.h"

#include <QtTest>

class TestItemTables : public QObject
{
    Q_OBJECT
private slots:
    // What the device only reports is not written, and values outside a
    // parameter's range are refused; the value held stays.
    void parametersRefuseWhatTheDeviceRefuses_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<QByteArray>("request");
        QTest::addColumn<int>("errorCode"); // status byte 3; 0: the syntax bit of byte 0
        QTest::addColumn<bool>("taken");
        QTest::newRow("MAC of the LAN") << 188 << QByteArray("P52,00:11:22:33:44:55") << 61 << false;
        QTest::newRow("ReqID") << 188 << QByteArray("P67,43") << 61 << false;
        QTest::newRow("no such Bluetooth device") << 188 << QByteArray("P46,2") << 0 << false;
        QTest::newRow("the terminal") << 188 << QByteArray("P46,1") << 0 << true;
        QTest::newRow("volume too loud") << 188 << QByteArray("P64,99") << 0 << false;
        QTest::newRow("volume off") << 188 << QByteArray("P64,0") << 0 << false;
        QTest::newRow("volume") << 188 << QByteArray("P64,50") << 0 << true;
        QTest::newRow("RS232 device 7") << 150 << QByteArray("P15,7") << 0 << false;
        QTest::newRow("RS232 device 4") << 150 << QByteArray("P15,4") << 0 << true;
    }
    void parametersRefuseWhatTheDeviceRefuses()
    {
        QFETCH(int, command);
        QFETCH(QByteArray, request);
        QFETCH(int, errorCode);
        QFETCH(bool, taken);
        Emulator emu;
        ParamTables params(EmulatedTableLayout{});
        const int number = request.mid(1, request.indexOf(',') - 1).toInt();
        const auto read = [&] {
            return command == 188 ? params.commParamRequest(emu, "R" + QByteArray::number(number)).data
                                  : params.sysParamRequest(emu, "R" + QByteArray::number(number)).data;
        };
        const QByteArray before = read();
        const EmulatorReply reply =
            command == 188 ? params.commParamRequest(emu, request) : params.sysParamRequest(emu, request);
        const QByteArray status = normalizedStatus(reply.status);
        if (taken) {
            QCOMPARE(quint8(status.at(0)) & 0x20, 0);
            QCOMPARE(read(), QByteArray::number(number) + ',' + request.mid(request.indexOf(',') + 1));
            return;
        }
        QVERIFY(status.at(0) & 0x20);
        if (errorCode)
            QCOMPARE(quint8(status.at(3)), quint8(0x80 | errorCode));
        else
            QCOMPARE(quint8(status.at(0)) & 0x01, 0x01);
        QCOMPARE(read(), before);
    }

    // Numbers by value (equal values by their bytes), then the other keys.
    void walkOrder()
    {
        Emulator emu;
        ItemTables tables({EmulatedTableLayout{}, 0, {}, false});
        for (const QByteArray key : {"10", "B2", "9", "7", "A", "07", "100"})
            tables.set(ItemTables::Articles, key, {"A", "1.00", "", "Item " + key});
        const QList<QByteArray> order{"07", "7", "9", "10", "100", "A", "B2"};
        QCOMPARE(tables.keys(ItemTables::Articles), order);
        QList<QByteArray> walked;
        for (QByteArray step = "F0";; step = "N") {
            const QByteArray answer = tables.answer(emu, 107, step).data;
            if (answer == "F")
                break;
            walked.append(answer.split(',').value(1));
            QVERIFY(walked.size() <= order.size());
        }
        QCOMPARE(walked, order);
        // Past the end the walk stays ended; "F0" starts it again.
        QCOMPARE(tables.answer(emu, 107, "N").data, QByteArray("F"));
        QVERIFY(tables.answer(emu, 107, "F0").data.startsWith("P,07,"));
    }

    // A walk whose current record is deleted ends there; new keys behind the
    // current one are met.
    void walkWhileTheListChanges()
    {
        Emulator emu;
        ItemTables tables({EmulatedTableLayout{}, 0, {}, false});
        for (const QByteArray key : {"1", "2", "3"})
            tables.set(ItemTables::Buyers, key, {"Buyer " + key});
        QVERIFY(tables.answer(emu, 152, "F").data.startsWith("P1\t"));
        tables.set(ItemTables::Buyers, "15", {"Late"});
        QVERIFY(tables.answer(emu, 152, "N").data.startsWith("P2\t"));
        tables.remove(ItemTables::Buyers, "2");
        QCOMPARE(tables.answer(emu, 152, "N").data, QByteArray("F"));
        QVERIFY(tables.answer(emu, 152, "F").data.startsWith("P1\t"));
        QVERIFY(tables.answer(emu, 152, "N").data.startsWith("P3\t"));
        QVERIFY(tables.answer(emu, 152, "N").data.startsWith("P15\t"));
        QCOMPARE(tables.answer(emu, 152, "N").data, QByteArray("F"));
    }

    // Romanian devices with additional taxes keep column 9 and the tax after
    // the stock, and answer them back.
    void romanianArticleTail()
    {
        Emulator emu;
        EmulatedTableLayout l;
        l.country = 9;
        l.variant = 8;
        ItemTables tables({l, 0, {}, false});
        QCOMPARE(tables.answer(emu, 107, "PA3,1.00,Paine\n594,1,1,4,2.5,1").data, QByteArray("P"));
        QCOMPARE(tables.answer(emu, 107, "R3").data, QByteArray("P,3,0,A,1.00,0,0,Paine\n594,1,1,4,2.5,1"));
    }

    // A barcode stands on one article only: another article with it is
    // refused with error 45; the article itself may keep it, and a deleted
    // article frees it. No barcode, or "0", is never a duplicate.
    void barcodeOnOneArticle()
    {
        Emulator emu;
        emu.setStatus(QByteArray::fromHex("808080808080"));
        ItemTables tables({EmulatedTableLayout{}, 0, {}, false});
        const auto refusal = [&](const QByteArray &data) {
            const EmulatorReply r = tables.answer(emu, 107, data);
            return r.status.size() == 6 ? quint8(r.status.at(3)) & 0x7F : 0;
        };
        QCOMPARE(refusal("PA14,1.00,Bread\n380000,1,1,"), 0);
        QCOMPARE(refusal("PA15,2.00,Rolls\n380000,1,1,"), 45);
        QVERIFY(!tables.has(ItemTables::Articles, "15"));
        QCOMPARE(refusal("PA14,1.20,Bread\n380000,1,1,"), 0);
        QCOMPARE(refusal("PA16,1.00,Tea\n0,1,1,"), 0);
        QCOMPARE(refusal("PA17,1.00,Milk\n0,1,1,"), 0);
        QCOMPARE(refusal("PA18,1.00,Salt"), 0);
        QCOMPARE(refusal("PA19,1.00,Sugar"), 0);
        // Preset articles hold their barcodes too.
        tables.set(ItemTables::Articles, "20", {"A", "1.00", "", "Oil", "", "380001"});
        QCOMPARE(refusal("PA21,1.00,Oil\n380001,1,1,"), 45);
        QCOMPARE(refusal("D14"), 0);
        QCOMPARE(refusal("PA15,2.00,Rolls\n380000,1,1,"), 0);
        // An article given another barcode frees its old one.
        QCOMPARE(refusal("PA15,2.00,Rolls\n380002,1,1,"), 0);
        QCOMPARE(refusal("PA14,1.00,Bread\n380000,1,1,"), 0);
    }

    // "S" answers the free records; a second "S" shows the open session in
    // S5 bit 6; "E" and "A" close it, and neither is allowed without one.
    void transferSession()
    {
        Emulator emu;
        emu.setStatus(QByteArray::fromHex("808080808080"));
        ParamTables p{EmulatedTableLayout{}};
        EmulatorReply r = p.transferSessionRequest(emu, "S");
        QVERIFY(r.data.toInt() > 0);
        QVERIFY(r.status.isEmpty());
        QVERIFY(p.transferSessionOpen());
        r = p.transferSessionRequest(emu, "S");
        QVERIFY(quint8(r.status.at(5)) & 0x40);
        QVERIFY(p.transferSessionRequest(emu, "A").status.isEmpty());
        QVERIFY(!p.transferSessionOpen());
        QVERIFY(quint8(p.transferSessionRequest(emu, "E").status.at(3)) & 0x7F);
        p.transferSessionRequest(emu, "S");
        QVERIFY(p.transferSessionRequest(emu, "E").status.isEmpty());
        QCOMPARE(p.transferSessionsClosed(), 1);
    }
};

QTEST_GUILESS_MAIN(TestItemTables)
#include "tst_itemtables.moc"
