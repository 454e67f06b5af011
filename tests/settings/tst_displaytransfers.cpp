// The logo, display, fuel and receipt-QR transfers against our emulated
// device through the real link: the requests on the wire, what the device
// keeps afterwards and the text each transfer ends with.
#include "tests/settings/displayrig.h"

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

} // namespace

class TestDisplayTransfers : public QObject
{
    Q_OBJECT
private slots:
    void cleanup() { QVERIFY(!stopRequested); }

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
