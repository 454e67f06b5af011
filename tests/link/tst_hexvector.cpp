// The two hex readers that go sixteen characters at a time answer as their
// plain paths do, and as the hex text says: every byte value in every place,
// every length about the sixteens, and any character that is no digit.
#include "link/hexvector.h"

#include <QByteArray>
#include <QTest>

namespace {
// The text of bytes as a device writes it: two digits a byte, upper case
// unless lower is asked for.
QByteArray hexOf(const QByteArray &bytes, bool lower = false)
{
    const QByteArray hex = bytes.toHex();
    return lower ? hex : hex.toUpper();
}

// Digits after the text, as an image has more records after a record's
// end: a reader that took any in would answer otherwise.
QByteArray padded(const QByteArray &hex)
{
    return hex + QByteArray(32, 'F');
}

int sumOf(const QByteArray &bytes)
{
    unsigned sum = 0;
    for (const char b : bytes)
        sum += uchar(b);
    return int(sum & 0xFF);
}
}

class TestHexVector : public QObject
{
    Q_OBJECT

private slots:
    // Eight bytes read back as the little-endian number they write.
    void wordsAsWritten_data()
    {
        QTest::addColumn<QByteArray>("hex");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<quint64>("value");
        for (int v = 0; v < 256; ++v) {
            for (const int at : {0, 3, 7}) {
                QByteArray bytes(8, '\0');
                bytes[at] = char(v);
                const quint64 value = quint64(v) << (8 * at);
                QTest::addRow("byte %02X at %d", v, at) << hexOf(bytes) << true << value;
                QTest::addRow("byte %02x at %d, lower case", v, at) << hexOf(bytes, true) << true << value;
            }
        }
        const QByteArray all = QByteArray::fromHex("0123456789ABCDEF");
        QTest::newRow("every digit") << hexOf(all) << true << quint64(0xEFCDAB8967452301ULL);
        // Every character that is no digit, in the first, a middle and the last place.
        for (int c = 0; c < 256; ++c) {
            if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f'))
                continue;
            for (const int at : {0, 9, 15}) {
                QByteArray hex = hexOf(all);
                hex[at] = char(c);
                QTest::addRow("character %02X at %d", c, at) << hex << false << quint64(0);
            }
        }
    }
    void wordsAsWritten()
    {
        QFETCH(QByteArray, hex);
        QFETCH(bool, ok);
        QFETCH(quint64, value);
        const QByteArray text = padded(hex);
        quint64 fast = 7;
        quint64 plain = 7;
        QCOMPARE(hexvector::word8(text.constData(), &fast), ok);
        QCOMPARE(hexvector::word8Plain(text.constData(), &plain), ok);
        QCOMPARE(fast, ok ? value : quint64(7)); // untouched when it fails
        QCOMPARE(plain, fast);
    }

    // A record's sum, whatever its length and wherever a byte stands.
    void sumsAsWritten_data()
    {
        QTest::addColumn<QByteArray>("hex");
        QTest::addColumn<int>("sum");
        for (const int n : {0, 1, 2, 7, 8, 9, 15, 16, 17, 23, 24, 25, 63, 64, 65, 255}) {
            QByteArray bytes;
            for (int i = 0; i < n; ++i)
                bytes.append(char((i * 37 + 11) & 0xFF));
            QTest::addRow("%d bytes", n) << hexOf(bytes) << sumOf(bytes);
            QTest::addRow("%d bytes, lower case", n) << hexOf(bytes, true) << sumOf(bytes);
            // The last byte, and one in the sixteens before it, of every value.
            if (n == 9 || n == 24) {
                for (int v = 0; v < 256; ++v) {
                    QByteArray other = bytes;
                    other[n - 1] = char(v);
                    other[1] = char(255 - v);
                    QTest::addRow("%d bytes, last %02X", n, v) << hexOf(other) << sumOf(other);
                }
            }
            // A character that is no digit in the first, a middle and the last place.
            if (n > 0) {
                for (const char c : {'G', 'g', ' ', '\0', '/', ':', '@', '`', char(0xB0)}) {
                    for (const int at : {0, n, 2 * n - 1}) {
                        QByteArray hex = hexOf(bytes);
                        hex[at] = c;
                        QTest::addRow("%d bytes, %02X at %d", n, uchar(c), at) << hex << -1;
                    }
                }
            }
        }
    }
    void sumsAsWritten()
    {
        QFETCH(QByteArray, hex);
        QFETCH(int, sum);
        const QByteArray text = padded(hex);
        const qsizetype count = hex.size() / 2;
        QCOMPARE(hexvector::byteSum(text.constData(), count), sum);
        QCOMPARE(hexvector::byteSumPlain(text.constData(), count), sum);
    }
};

QTEST_APPLESS_MAIN(TestHexVector)
#include "tst_hexvector.moc"
