// The logo, display, fuel and receipt-QR transfers against our emulated
// device through the real link: the requests on the wire, what the device
// keeps afterwards and the text each transfer ends with.
#include "tests/settings/displayrig.h"

#include "settings/displaylogo.h"
#include "settings/printerlogo.h"

#include <QtTest>

namespace {

QImage monoWith(int w, int h, bool allBlack)
{
    QImage image(w, h, QImage::Format_Mono);
    image.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
    image.fill(allBlack ? 1 : 0);
    return image;
}

QByteArray columnsOf(const QImage &mono)
{
    QByteArray rows;
    display::rowImage(mono, logo::Align::Left, &rows);
    return display::columnImage(rows);
}

QStringList chunkRequests(const QByteArray &columns, int count = display::chunkCount)
{
    QStringList out;
    for (int i = 0; i < count; ++i)
        out << QStringLiteral("135:") + QString::fromLatin1(display::chunkData(columns, i));
    return out;
}

QStringList only(const QStringList &requests, const QString &prefix)
{
    QStringList out;
    for (const QString &r : requests)
        if (r.startsWith(prefix))
            out << r;
    return out;
}

} // namespace

class TestDisplayTransfers : public QObject
{
    Q_OBJECT
private slots:
    void cleanup() { QVERIFY(!stopRequested); }

    void displayProgram_data()
    {
        QTest::addColumn<bool>("makeDefault");
        QTest::addColumn<QString>("last");
        QTest::newRow("shown") << false << "136:S7";
        QTest::newRow("made default") << true << "136:D7";
    }
    // The chunks in order, the device's CRC asked, and only then the picture
    // stored under its number and shown or made the default.
    void displayProgram()
    {
        QFETCH(bool, makeDefault);
        DisplayRig rig(6, 2, 1);
        QVERIFY(rig.start());
        const QByteArray columns = columnsOf(monoWith(100, 30, true));
        display::Program p;
        p.columns = columns;
        p.picture = 7;
        p.makeDefault = makeDefault;
        QList<int> progress;
        p.progress = [&progress](int v) { progress << v; };
        auto session = rig.session();
        const DeviceOutcome out = display::program(*session, p);
        QCOMPARE(out.text, QStringLiteral(" OK"));
        QFETCH(QString, last);
        QCOMPARE(rig.requests(), chunkRequests(columns) << "136:C"
                                                        << "136:P7" << last);
        QCOMPARE(rig.display->storedPictures().value(7), columns);
        QCOMPARE(makeDefault ? rig.display->defaultPicture() : rig.display->shownPicture(), 7);
        QCOMPARE(progress.last(), 59);
    }

    // A device whose CRC differs gets no store; the status names both CRCs.
    void displayCrcMismatch()
    {
        DisplayRig rig(6, 2, 1);
        QVERIFY(rig.start());
        rig.display->setWrongCrc(true);
        display::Program p;
        p.columns = QByteArray(display::pictureBytes, '\xFF');
        auto session = rig.session();
        const DeviceOutcome out = display::program(*session, p);
        const QStringList sent = rig.requests();
        QCOMPARE(sent.last(), QStringLiteral("136:C"));
        QCOMPARE(only(sent, QStringLiteral("136:")), QStringList{"136:C"});
        QCOMPARE(out.text, QStringLiteral("E10AF8F5: Wrong CRC Sent: e10af8f4 Read: e10af8f5"));
        QVERIFY(rig.display->storedPictures().isEmpty());
    }

    // A refused chunk ends the chunks; the CRC still decides, and a picture
    // that did not all arrive is not stored.
    void displayChunkRefused()
    {
        DisplayRig rig(6, 2, 1);
        QVERIFY(rig.start());
        rig.display->refuse(135, "10,", 1);
        display::Program p;
        p.columns = QByteArray(display::pictureBytes, '\xFF');
        auto session = rig.session();
        const DeviceOutcome out = display::program(*session, p);
        const QStringList sent = rig.requests();
        QCOMPARE(only(sent, QStringLiteral("135:")).size(), 11);
        QCOMPARE(sent.last(), QStringLiteral("136:C"));
        QVERIFY(out.text.contains(QLatin1String("Wrong CRC")));
        QVERIFY(rig.display->storedPictures().isEmpty());
    }

    // A store the device refuses: its text, and nothing shown.
    void displayStoreRefused()
    {
        DisplayRig rig(6, 2, 1);
        QVERIFY(rig.start());
        rig.display->refuse(136, "P", 1);
        display::Program p;
        p.columns = QByteArray(display::pictureBytes, '\0');
        p.picture = 3;
        auto session = rig.session();
        const DeviceOutcome out = display::program(*session, p);
        QCOMPARE(rig.requests().mid(56), (QStringList{"136:C", "136:P3"}));
        QCOMPARE(out.result, quint16(204));
        QVERIFY(out.text.contains(QLatin1Char('[')));
    }

    // The logo's size from 128 when the record has none; each row the logo's
    // whole width, blank rows below the picture.
    void printerLogo()
    {
        DisplayRig rig(6, 2, 1);
        QVERIFY(rig.start());
        rig.setSizes(64, 5);
        printerlogo::Program p;
        p.mono = monoWith(32, 3, true);
        p.align = logo::Align::Centre;
        auto session = rig.session();
        const DeviceOutcome out = printerlogo::program(*session, p);
        QCOMPARE(out.text, QStringLiteral(" OK"));
        QCOMPARE(rig.requests(), (QStringList{"128:", "115:0,0000FFFFFFFF0000", "115:1,0000FFFFFFFF0000",
                                              "115:2,0000FFFFFFFF0000", "115:3,0000000000000000",
                                              "115:4,0000000000000000"}));
        QCOMPARE(rig.display->logoRows().size(), 5);
    }

    void printerLogoSizes_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::newRow("no width") << 0 << 96;
        QTest::newRow("a billion rows") << 384 << 1000000000;
        QTest::newRow("wider than a frame") << 2048 << 96;
    }
    // A size the device cannot mean or no frame can carry: nothing is sent.
    void printerLogoSizes()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        DisplayRig rig(6, 2, 1);
        QVERIFY(rig.start());
        rig.setSizes(width, height);
        printerlogo::Program p;
        p.mono = monoWith(32, 3, true);
        auto session = rig.session();
        const DeviceOutcome out = printerlogo::program(*session, p);
        QCOMPARE(rig.requests(), QStringList{"128:"});
        QCOMPARE(out.text, QStringLiteral("Can't get Graphic Logo Width / Graphic Logo Height"));
    }

    // The record's size is used as it is; a refused row ends the run there.
    void printerLogoRowRefused()
    {
        DisplayRig rig(6, 2, 1);
        QVERIFY(rig.start());
        rig.setSizes(16, 8);
        rig.display->refuse(115, "2,", 1);
        printerlogo::Program p;
        p.mono = monoWith(16, 8, true);
        p.known = {16, 8};
        auto session = rig.session();
        const DeviceOutcome out = printerlogo::program(*session, p);
        QCOMPARE(rig.requests(), (QStringList{"115:0,FFFF", "115:1,FFFF", "115:2,FFFF"}));
        QCOMPARE(out.result, quint16(204));
    }

};

QTEST_MAIN(TestDisplayTransfers)
#include "tst_displaytransfers.moc"
