#include "forms/icons.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

namespace {

// The sizes menus, tool bars, tabs and buttons ask for.
constexpr int drawnSizes[] = {16, 22, 24, 32, 48, 64};

QPixmap drawn(QSvgRenderer &drawing, int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    drawing.render(&painter, QRectF(0, 0, size, size));
    painter.end();
    return QPixmap::fromImage(image);
}

// Grey and faded, as the old disabled pictures were.
QPixmap greyed(const QPixmap &pixmap)
{
    QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int grey = 128 + qGray(line[x]) / 3;
            line[x] = qRgba(grey, grey, grey, qAlpha(line[x]) / 2);
        }
    }
    return QPixmap::fromImage(image);
}

void addDrawing(QIcon &icon, const QString &drawing, QIcon::Mode mode, bool grey)
{
    QSvgRenderer renderer(drawing);
    if (!renderer.isValid())
        return;
    for (int size : drawnSizes) {
        const QPixmap pixmap = drawn(renderer, size);
        icon.addPixmap(grey ? greyed(pixmap) : pixmap, mode, QIcon::Off);
        if (mode == QIcon::Disabled)
            icon.addPixmap(grey ? greyed(pixmap) : pixmap, mode, QIcon::On);
    }
}

} // namespace

QString programDrawing(const QString &image)
{
    if (image.isEmpty())
        return QString();
    const QString drawing = QStringLiteral(":/icons/") + QFileInfo(image).completeBaseName() + QStringLiteral(".svg");
    return QFile::exists(drawing) ? drawing : QString();
}

QIcon programIcon(const QString &image, const QString &disabledImage)
{
    QIcon icon;
    const QString drawing = programDrawing(image);
    if (drawing.isEmpty()) {
        if (image.isEmpty())
            return icon;
        icon.addFile(image, QSize(), QIcon::Normal, QIcon::Off);
        if (!disabledImage.isEmpty()) {
            icon.addFile(disabledImage, QSize(), QIcon::Disabled, QIcon::Off);
            icon.addFile(disabledImage, QSize(), QIcon::Disabled, QIcon::On);
        }
        return icon;
    }
    addDrawing(icon, drawing, QIcon::Normal, false);
    if (!disabledImage.isEmpty()) {
        const QString disabledDrawing = programDrawing(disabledImage);
        if (disabledDrawing.isEmpty())
            addDrawing(icon, drawing, QIcon::Disabled, true);
        else
            addDrawing(icon, disabledDrawing, QIcon::Disabled, false);
    }
    return icon;
}
