#include <QtTest>
#include "link/checksum.h"

class TestFrames : public QObject
{
    Q_OBJECT
private slots:
    void checksum_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QByteArray>("chars");
        const QByteArray status = QByteArray::fromHex("24204A05");
        QTest::newRow("sum") << 0 << status << QByteArray("0093");
        QTest::newRow("crc16") << 1 << status << QByteArray("<9=;");
        QTest::newRow("inverted") << 2 << status << QByteArray("??6<");
        QTest::newRow("unset kind is sum") << 3 << status << QByteArray("0093");
        QTest::newRow("ident") << 0 << QByteArray::fromHex("25215A3105") << QByteArray("00=6");
        QTest::newRow("empty sum") << 0 << QByteArray() << QByteArray("0000");
        QTest::newRow("empty inverted") << 2 << QByteArray() << QByteArray("????");
    }
    void checksum()
    {
        QFETCH(int, kind);
        QFETCH(QByteArray, body);
        QFETCH(QByteArray, chars);
        QCOMPARE(frameChecksumChars(kind, body), chars);
    }
};

QTEST_APPLESS_MAIN(TestFrames)
#include "tst_frames.moc"
