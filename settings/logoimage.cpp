/*
 * Turns pictures into one bit per dot and cuts them into row bytes. normalised and converted both
 * judge colours through greyOnPaper and set black dots on the white sheet from blankMono; the
 * first goes by palette entry, the second by diffused error. lineBytes then hands out one row of
 * such a picture, and padding shares out the bytes a narrower row leaves free. The functions keep
 * no state between calls.
 */
#include "settings/logoimage.h"

#include <QVector>

#include <vector>

namespace logo {

namespace {

const QRgb white = qRgb(255, 255, 255);
const QRgb black = qRgb(0, 0, 0);

// The grey a dot shows on white paper.
int greyOnPaper(QRgb c)
{
    const int a = qAlpha(c);
    // Adding 127 rounds the blend to the nearest grey: black at alpha 128 gives (0 + 255 * 127 +
    // 127) / 255 = 127, and alpha 0 gives 255 whatever the colour.
    return (qGray(c) * a + 255 * (255 - a) + 127) / 255;
}

QImage blankMono(int width, int height)
{
    QImage out(width, height, QImage::Format_Mono);
    out.setColorTable({white, black});
    out.fill(0);
    return out;
}

void setBlack(QImage &mono, int x, int y)
{
    uchar *line = mono.scanLine(y);
    // Dot 10 sits in byte 1 as 0x80 >> 2 = 0x20.
    line[x >> 3] |= uchar(0x80 >> (x & 7));
}

} // namespace

Align alignOfIndex(int index)
{
    switch (index) {
    case 0: return Align::Left;
    case 2: return Align::Right;
    default: return Align::Centre;
    }
}

int colourCount(const QImage &image)
{
    const int n = image.colorCount();
    return n == 0 ? 32 : n;
}

QImage normalised(const QImage &image)
{
    if (image.isNull() || !blackAndWhite(image))
        return image;
    const QVector<QRgb> table = image.colorTable();
    bool isBlack[2] = {false, false};
    // Two different greys are ranked against each other, so greys 200 and 240 still give a black
    // and a white; equal greys or a single colour fall back to the fixed threshold of 128.
    if (table.size() == 2 && greyOnPaper(table.at(0)) != greyOnPaper(table.at(1))) {
        const bool firstDarker = greyOnPaper(table.at(0)) < greyOnPaper(table.at(1));
        isBlack[0] = firstDarker;
        isBlack[1] = !firstDarker;
    } else {
        for (int i = 0; i < table.size() && i < 2; ++i)
            isBlack[i] = greyOnPaper(table.at(i)) < 128;
    }
    QImage out = blankMono(image.width(), image.height());
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const int index = image.pixelIndex(x, y);
            if (index >= 0 && index < 2 && isBlack[index])
                setBlack(out, x, y);
        }
    }
    return out;
}

QImage converted(const QImage &image)
{
    if (image.isNull())
        return image;
    const int w = image.width();
    const int h = image.height();
    const QImage source = image.convertToFormat(QImage::Format_ARGB32);
    QImage out = blankMono(w, h);
    // Two lines of grey values with the errors carried into them.
    std::vector<int> current(static_cast<size_t>(w));
    std::vector<int> next(static_cast<size_t>(w));
    const auto greys = [&source, w](int y, std::vector<int> &line) {
        const auto *p = reinterpret_cast<const QRgb *>(source.constScanLine(y));
        for (int x = 0; x < w; ++x)
            line[size_t(x)] = greyOnPaper(p[x]);
    };
    // Row 0 goes into next because each pass begins by swapping next into current.
    greys(0, next);
    for (int y = 0; y < h; ++y) {
        current.swap(next);
        const bool notLast = y < h - 1;
        if (notLast)
            greys(y + 1, next);
        for (int x = 0; x < w; ++x) {
            int err;
            if (current[size_t(x)] < 128) {
                err = current[size_t(x)];
                setBlack(out, x, y);
            } else {
                err = current[size_t(x)] - 255;
            }
            const int e7 = ((err * 7) + 8) >> 4;
            const int e5 = ((err * 5) + 8) >> 4;
            const int e3 = ((err * 3) + 8) >> 4;
            // The last share is the remainder, so rounding loses nothing: err 100 splits into 44,
            // 31, 19 and 6. Shares that would fall outside the picture are dropped.
            const int e1 = err - (e7 + e5 + e3);
            if (x < w - 1)
                current[size_t(x) + 1] += e7;
            if (notLast) {
                next[size_t(x)] += e5;
                if (x > 0)
                    next[size_t(x) - 1] += e3;
                if (x < w - 1)
                    next[size_t(x) + 1] += e1;
            }
        }
    }
    return out;
}

QImage inverted(const QImage &image)
{
    QImage out = image;
    if (out.isNull())
        return out;
    if (out.format() != QImage::Format_Mono && out.colorCount() > 0) {
        // Inverting an index would point past a short colour table.
        QVector<QRgb> table = out.colorTable();
        for (QRgb &c : table)
            c = qRgba(255 - qRed(c), 255 - qGreen(c), 255 - qBlue(c), qAlpha(c));
        out.setColorTable(table);
        return out;
    }
    // Mono pictures have their bits flipped and keep their palette, so a set bit still means
    // black.
    out.invertPixels(QImage::InvertRgb);
    return out;
}

QByteArray lineBytes(const QImage &mono, int y)
{
    if (mono.format() != QImage::Format_Mono || y < 0 || y >= mono.height())
        return QByteArray();
    const int used = (mono.width() + 7) / 8;
    QByteArray bytes(reinterpret_cast<const char *>(mono.constScanLine(y)), used);
    const int tail = mono.width() % 8;
    // At width 10 two bytes are used and the tail is 2, so the mask is 0xC0.
    if (tail != 0)
        bytes[used - 1] = char(uchar(bytes.at(used - 1)) & uchar(0xFF << (8 - tail)));
    return bytes;
}

Padding padding(int room, int used, Align align)
{
    Padding p;
    const int free = room - used;
    if (free <= 0)
        return p;
    switch (align) {
    case Align::Left: p.after = free; break;
    case Align::Right: p.before = free; break;
    case Align::Centre:
        // An odd byte goes after: 5 free bytes become 2 before and 3 after.
        p.before = free / 2;
        p.after = free - p.before;
        break;
    }
    return p;
}

} // namespace logo
