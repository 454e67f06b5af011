// Pictures on their way to the device: small fixture images through the
// preparation to the bytes each logo command carries (the printer's rows,
// the external display's chunks), the display's column order and CRC, and
// the raw logo file.
#include "link/crcparser.h"
#include "settings/displaylogo.h"
#include "settings/logoimage.h"
#include "settings/printerlogo.h"

#include <QColor>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QRgb black = qRgb(0, 0, 0);
const QRgb white = qRgb(255, 255, 255);

// A true-colour picture drawn by a rule.
QImage drawn(int w, int h, const std::function<QRgb(int x, int y)> &colour,
             QImage::Format format = QImage::Format_RGB32)
{
    QImage image(w, h, format);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, colour(x, y));
    return image;
}

// An indexed picture of these colours, the pixels given as indexes.
QImage indexed(QImage::Format format, const QVector<QRgb> &table, const QList<QList<int>> &rows)
{
    QImage image(rows.first().size(), rows.size(), format);
    image.setColorTable(table);
    for (int y = 0; y < rows.size(); ++y)
        for (int x = 0; x < rows.at(y).size(); ++x)
            image.setPixel(x, y, uint(rows.at(y).at(x)));
    return image;
}

// The picture as the device takes it: converted when it has more colours.
QImage prepared(const QImage &image)
{
    return logo::blackAndWhite(image) ? logo::normalised(image) : logo::converted(image);
}

// The 115 data of every row of a logo as wide as the picture and as high.
QList<QByteArray> logoRows(const QImage &image)
{
    const QImage mono = prepared(image);
    const printerlogo::LogoSize size{(mono.width() + 7) / 8 * 8, mono.height()};
    QList<QByteArray> rows;
    for (int r = 0; r < size.height; ++r)
        rows << printerlogo::rowData(mono, r, size, logo::Align::Left);
    return rows;
}

QByteArray zeros(int hexDigits)
{
    return QByteArray(hexDigits, '0');
}

QByteArray displayColumns(const QImage &mono, logo::Align align = logo::Align::Left)
{
    QByteArray rows;
    if (!display::rowImage(mono, align, &rows))
        return QByteArray();
    return display::columnImage(rows);
}

// A one-bit picture of w x h dots with the listed dots black.
QImage monoWith(int w, int h, const QList<QPoint> &blackDots)
{
    QImage image(w, h, QImage::Format_Mono);
    image.setColorTable({white, black});
    image.fill(0);
    for (const QPoint &p : blackDots)
        image.setPixel(p, 1);
    return image;
}

// The byte offset of the first black dot's byte in row 0 of the display.
int displayOffset(int width, logo::Align align)
{
    QByteArray rows;
    // A picture black all over its width.
    const QImage mono = logo::normalised(indexed(QImage::Format_Mono, {white, black}, {QList<int>(width, 1)}));
    if (!display::rowImage(mono, align, &rows))
        return -2;
    for (int i = 0; i < display::rowBytes; ++i)
        if (rows.at(i) != 0)
            return i;
    return -1;
}

} // namespace

class TestLogoImage : public QObject
{
    Q_OBJECT
private slots:
    void picturesToLogoRows_data()
    {
        QTest::addColumn<QImage>("image");
        QTest::addColumn<QList<QByteArray>>("rows");
        QTest::newRow("checkerboard") << drawn(16, 2, [](int x, int y) { return (x + y) % 2 == 0 ? black : white; })
                                      << QList<QByteArray>{"0,AAAA", "1,5555"};
        // Half grey, one row: the error diffusion alternates white and black.
        QTest::newRow("half grey") << drawn(16, 1, [](int, int) { return qRgb(128, 128, 128); })
                                   << QList<QByteArray>{"0,5555"};
        // Black at index 0 of the palette is still black on paper.
        QTest::newRow("indexed, black first")
            << indexed(QImage::Format_Indexed8, {black, white}, {{0, 1, 1, 0, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0}})
            << QList<QByteArray>{"0,90FF"};
        QTest::newRow("indexed, white first")
            << indexed(QImage::Format_Indexed8, {white, black}, {{0, 1, 1, 0, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0}})
            << QList<QByteArray>{"0,6F00"};
        QTest::newRow("one bit, black first")
            << indexed(QImage::Format_Mono, {black, white}, {{1, 1, 1, 1, 1, 1, 1, 0, 1, 1, 1, 1, 1, 1, 1, 1}})
            << QList<QByteArray>{"0,0100"};
        // Two colours that are neither: the darker one prints.
        QTest::newRow("dark blue on yellow")
            << indexed(QImage::Format_Indexed8, {qRgb(250, 240, 120), qRgb(20, 20, 90)},
                       {{1, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0}})
            << QList<QByteArray>{"0,8100"};
        // What is transparent is the paper's white, whatever colour it holds.
        QTest::newRow("alpha") << drawn(
            16, 1,
            [](int x, int) {
                if (x == 1)
                    return qRgba(0, 0, 0, 255);
                if (x == 2)
                    return qRgba(0, 0, 0, 200);
                return qRgba(0, 0, 0, 0);
            },
            QImage::Format_ARGB32)
                               << QList<QByteArray>{"0,6000"};
    }
    // Each fixture as loaded, converted where it has more colours, to the
    // row data the printer gets.
    void picturesToLogoRows()
    {
        QFETCH(QImage, image);
        QTEST(logoRows(image), "rows");
    }

    // An opaque picture dithers dot for dot as Qt's own error diffusion does.
    void ditherAsQt()
    {
        const QImage gradient = drawn(37, 11, [](int x, int y) {
            const int g = 255 - (x * 255 / 36 + y * 7) % 256;
            return qRgb(g, (g * 3) % 256, 255 - g);
        });
        const QImage mine = logo::converted(gradient);
        const QImage qt =
            gradient.convertToFormat(QImage::Format_Mono, Qt::MonoOnly | Qt::DiffuseAlphaDither | Qt::PreferDither);
        int blackDots = 0;
        for (int y = 0; y < gradient.height(); ++y) {
            for (int x = 0; x < gradient.width(); ++x) {
                const bool qtBlack = qGray(qt.pixel(x, y)) < 128;
                QCOMPARE(mine.pixel(x, y) == black, qtBlack);
                blackDots += qtBlack;
            }
        }
        QVERIFY(blackDots > 0 && blackDots < gradient.width() * gradient.height());
    }

    // The description's colour count and the invert switch follow it.
    void colourCounts()
    {
        QCOMPARE(logo::colourCount(drawn(4, 4, [](int, int) { return black; })), 32);
        QCOMPARE(logo::colourCount(indexed(QImage::Format_Indexed8, {black, white}, {{0, 1}})), 2);
        QCOMPARE(logo::colourCount(logo::converted(drawn(4, 4, [](int, int) { return black; }))), 2);
        QVERIFY(!logo::blackAndWhite(indexed(QImage::Format_Indexed8, {black, white, qRgb(9, 9, 9)}, {{0, 1, 2}})));
    }

    // Inverting flips every dot and no bit past the last one reaches a logo.
    void invertedPadding()
    {
        const QImage blank = monoWith(10, 1, {});
        const QImage all = logo::inverted(blank);
        QCOMPARE(logo::lineBytes(all, 0), QByteArray::fromHex("FFC0"));
        QCOMPARE(logo::lineBytes(logo::inverted(all), 0), QByteArray::fromHex("0000"));
        QByteArray rows;
        QVERIFY(display::rowImage(all, logo::Align::Left, &rows));
        QCOMPARE(rows.left(3), QByteArray::fromHex("FFC000"));
    }

    void printerRows_data()
    {
        QTest::addColumn<int>("align");
        QTest::addColumn<QByteArray>("pictureRow");
        // 576 dots: 72 bytes a row; the picture has 48.
        const QByteArray picture = QByteArray(48 * 2, 'F');
        QTest::newRow("left") << 0 << QByteArray("5," + picture + zeros(48));
        QTest::newRow("centre") << 1 << QByteArray("5," + zeros(24) + picture + zeros(24));
        QTest::newRow("right") << 2 << QByteArray("5," + zeros(48) + picture);
    }
    // A picture narrower than the logo padded by the alignment, lower than it
    // followed by blank rows.
    void printerRows()
    {
        QFETCH(int, align);
        const QImage mono = logo::inverted(monoWith(384, 80, {}));
        const printerlogo::LogoSize size{576, 100};
        QTEST(printerlogo::rowData(mono, 5, size, logo::alignOfIndex(align)), "pictureRow");
        QCOMPARE(printerlogo::rowData(mono, 80, size, logo::alignOfIndex(align)), QByteArray("80," + zeros(144)));
    }

    // Odd padding goes to the right; a wider picture is cut at the logo's width.
    void printerRowEdges()
    {
        const QImage odd = logo::inverted(monoWith(376, 1, {})); // 47 bytes in 72
        QCOMPARE(printerlogo::rowData(odd, 0, {576, 1}, logo::Align::Centre),
                 QByteArray("0," + zeros(24) + QByteArray(94, 'F') + zeros(26)));
        const QImage wide = logo::inverted(monoWith(400, 1, {}));
        QCOMPARE(printerlogo::rowData(wide, 0, {384, 1}, logo::Align::Right), QByteArray("0," + QByteArray(96, 'F')));
    }

    void logoSizes_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<bool>("usable");
        QTest::newRow("384 x 96") << 384 << 96 << true;
        QTest::newRow("no width") << 0 << 96 << false;
        QTest::newRow("7 dots") << 7 << 96 << false;
        QTest::newRow("no rows") << 384 << 0 << false;
        QTest::newRow("a billion rows") << 384 << 1000000000 << false;
        QTest::newRow("4096 rows") << 384 << 4096 << true;
        // The widest row one frame carries, with four digits of row number.
        QTest::newRow("856 dots") << 856 << 4096 << true;
        QTest::newRow("864 dots") << 864 << 4096 << false;
    }
    void logoSizes()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QTEST(printerlogo::usable({width, height}), "usable");
    }

    void exportFile_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("align");
        QTest::addColumn<int>("size");
        QTest::addColumn<QByteArray>("firstRow");
        QTest::newRow("383 dots centred")
            << 383 << 10 << 1 << 480 << QByteArray(QByteArray(47, '\xFF') + QByteArray(1, '\0'));
        QTest::newRow("300 rows") << 384 << 300 << 0 << 6912 << QByteArray(48, '\xFF');
        QTest::newRow("wider") << 500 << 2 << 2 << 96 << QByteArray(48, '\xFF');
        QTest::newRow("80 dots right") << 80 << 1 << 2 << 48
                                       << QByteArray(QByteArray(38, '\0') + QByteArray(10, '\xFF'));
    }
    // The raw logo file as a file: 48 bytes a row, at most 144 rows.
    void exportFile()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(int, align);
        const QImage mono = logo::inverted(monoWith(width, height, {}));
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("logo.bin"));
        QString error;
        QVERIFY(printerlogo::writeExport(path, printerlogo::exportBytes(mono, logo::alignOfIndex(align)), &error));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QTEST(int(bytes.size()), "size");
        QTEST(bytes.left(48), "firstRow");
    }

    // A file that cannot be written says why and leaves nothing behind.
    void exportFailure()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("no such folder/logo.bin"));
        QString error;
        QVERIFY(!printerlogo::writeExport(path, QByteArray(48, '\0'), &error));
        QVERIFY(!error.isEmpty());
        QVERIFY(!QFile::exists(path));
    }

    // The display's order: a band of eight rows a column byte, the band's top
    // row in bit 7; chunks of 32 bytes, the first column of each band first.
    void displayChunks()
    {
        const QByteArray topLeft = displayColumns(monoWith(224, 64, {{0, 0}}));
        QCOMPARE(display::chunkData(topLeft, 0), QByteArray("0,80" + zeros(62)));
        for (int i = 1; i < display::chunkCount; ++i)
            QCOMPARE(display::chunkData(topLeft, i), QByteArray::number(i) + ',' + zeros(64));
        const QByteArray bottomRight = displayColumns(monoWith(224, 64, {{223, 63}}));
        QCOMPARE(display::chunkData(bottomRight, 55), QByteArray("55," + zeros(62) + "01"));
        // Dot (33, 10): band 1, column 33, row 2 of the band: bit 5 of byte
        // 224 + 33, the second byte of chunk 8.
        const QByteArray inside = displayColumns(monoWith(224, 64, {{33, 10}}));
        QCOMPARE(display::chunkData(inside, 8), QByteArray("8,0020" + zeros(60)));
    }

    void displayCrc()
    {
        QCOMPARE(display::pictureCrc(QByteArray(display::pictureBytes, '\0')), 0x7E3B6108u);
        QCOMPARE(display::pictureCrc(QByteArray(display::pictureBytes, '\xFF')), 0xE10AF8F4u);
        QCOMPARE(display::readCrc("E10AF8F4"), 0xE10AF8F4u);
        QCOMPARE(display::readCrc("e10af8f4"), 0xE10AF8F4u);
        QCOMPARE(display::readCrc("CRC?"), 0u);
        QCOMPARE(display::readCrc("1E10AF8F4"), 0u);
    }

    void displayPlacement_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("align");
        QTest::addColumn<int>("offset");
        // 100 dots are 13 bytes of their own: the line's padding to 16 is no dot.
        QTest::newRow("100 left") << 100 << 0 << 0;
        QTest::newRow("100 centre") << 100 << 1 << 7;
        QTest::newRow("100 right") << 100 << 2 << 15;
        QTest::newRow("192 left") << 192 << 0 << 0;
        QTest::newRow("192 centre") << 192 << 1 << 2;
        QTest::newRow("192 right") << 192 << 2 << 4;
        // Lines of 28 bytes with padding that fill nothing but are no blank picture.
        QTest::newRow("200 centre") << 200 << 1 << 1;
        QTest::newRow("200 right") << 200 << 2 << 3;
        QTest::newRow("223 right") << 223 << 2 << 0;
        QTest::newRow("224") << 224 << 2 << 0;
    }
    void displayPlacement()
    {
        QFETCH(int, width);
        QFETCH(int, align);
        QTEST(displayOffset(width, logo::alignOfIndex(align)), "offset");
    }

    // 224 dots wide: as it is, lower pictures leave rows blank, taller ones are
    // refused; narrower: the first 64 rows; wider: stretched to the screen.
    void displayHeights()
    {
        QByteArray rows;
        const QImage low = logo::inverted(monoWith(224, 40, {}));
        QVERIFY(display::rowImage(low, logo::Align::Left, &rows));
        QCOMPARE(rows.left(40 * 28), QByteArray(40 * 28, '\xFF'));
        QCOMPARE(rows.mid(40 * 28), QByteArray(24 * 28, '\0'));
        QVERIFY(!display::rowImage(monoWith(224, 65, {}), logo::Align::Left, &rows));
        QVERIFY(display::rowImage(logo::inverted(monoWith(100, 80, {})), logo::Align::Left, &rows));
        QCOMPARE(rows.mid(63 * 28, 13), QByteArray(12, '\xFF') + '\xF0');
        // 300 x 100 with its right half black: the right half of the screen.
        QImage wide = monoWith(300, 100, {});
        for (int y = 0; y < 100; ++y)
            for (int x = 150; x < 300; ++x)
                wide.setPixel(x, y, 1);
        QVERIFY(display::rowImage(wide, logo::Align::Left, &rows));
        for (int y : {0, 31, 63})
            QCOMPARE(rows.mid(28 * y, 28), QByteArray(14, '\0') + QByteArray(14, '\xFF'));
        // A picture not in one bit per dot is never brought to the display.
        QVERIFY(!display::rowImage(drawn(224, 64, [](int, int) { return black; }), logo::Align::Left, &rows));
    }
};

QTEST_APPLESS_MAIN(TestLogoImage)
#include "tst_logoimage.moc"
