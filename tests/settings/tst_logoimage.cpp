// Pictures on their way to the device: small fixture images through the
// preparation, one bit per dot with black set.
#include "settings/logoimage.h"

#include <QColor>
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

} // namespace

class TestLogoImage : public QObject
{
    Q_OBJECT
private slots:
    // An opaque picture dithers dot for dot as Qt's own error diffusion does.
    void ditherAsQt()
    {
        const QImage gradient = drawn(37, 11, [](int x, int y) {
            const int g = 255 - (x * 255 / 36 + y * 7) % 256;
            return qRgb(g, (g * 3) % 256, 255 - g);
        });
        const QImage mine = logo::converted(gradient);
        const QImage qt = gradient.convertToFormat(QImage::Format_Mono,
                                                   Qt::MonoOnly | Qt::DiffuseAlphaDither | Qt::PreferDither);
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
    }


};

QTEST_APPLESS_MAIN(TestLogoImage)
#include "tst_logoimage.moc"
