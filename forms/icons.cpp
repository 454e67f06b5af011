#include "forms/icons.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QIconEngine>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

#include <iterator>
#include <memory>

namespace {

// The sizes menus, tool bars, tabs and buttons ask for.
constexpr int drawnSizes[] = {16, 22, 24, 32, 48, 64};

QPixmap drawn(QSvgRenderer &drawing, const QSize &size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    drawing.render(&painter, QRectF(QPointF(0, 0), size));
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

QIcon makeIcon(const QString &image, const QString &disabledImage);

void addDrawing(QIcon &icon, const QString &drawing, int size, QIcon::Mode mode, bool grey)
{
    QSvgRenderer renderer(drawing);
    if (!renderer.isValid())
        return;
    const QPixmap pixmap = drawn(renderer, QSize(size, size));
    icon.addPixmap(grey ? greyed(pixmap) : pixmap, mode, QIcon::Off);
    if (mode == QIcon::Disabled)
        icon.addPixmap(grey ? greyed(pixmap) : pixmap, mode, QIcon::On);
}

// Painted through the picture of the size shown; never empty.
class DrawingEngine : public QIconEngine
{
public:
    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        const QPaintDevice *device = painter->device();
        const qreal ratio = device ? device->devicePixelRatio() : qApp->devicePixelRatio();
        painter->drawPixmap(rect, pixmap(rect.size() * ratio, mode, state));
    }
    bool isNull() override { return false; }
};

// A drawing's pictures in the drawn sizes, each made only when a size near
// it is first asked for: the window holds hundreds of icons and shows few of
// their sizes. The pictures, the size chosen for a request and its scaling
// are those of a plain icon that holds every size (it does the choosing).
class DrawnIconEngine : public DrawingEngine
{
public:
    DrawnIconEngine(const QString &drawing, const QString &disabledDrawing, bool greyDisabled)
        : m_drawing(drawing), m_disabledDrawing(disabledDrawing), m_greyDisabled(greyDisabled)
    {
    }

    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        draw(size, mode);
        return m_icon.actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        draw(size, mode);
        return m_icon.pixmap(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        QList<QSize> sizes;
        if ((mode == QIcon::Normal && state == QIcon::Off) || (mode == QIcon::Disabled && hasDisabled()))
            for (int size : drawnSizes)
                sizes.append(QSize(size, size));
        return sizes;
    }
    QIconEngine *clone() const override { return new DrawnIconEngine(*this); }
    QString key() const override { return QStringLiteral("DrawnIconEngine"); }

private:
    bool hasDisabled() const { return m_greyDisabled || !m_disabledDrawing.isEmpty(); }

    // The drawn size a plain icon takes for a request, by area: the smallest
    // that covers it, else the largest; its index in drawnSizes.
    static int chosenSize(const QSize &asked)
    {
        const qint64 area = qint64(asked.width()) * asked.height();
        const int count = int(std::size(drawnSizes));
        for (int i = 0; i < count; ++i)
            if (qint64(drawnSizes[i]) * drawnSizes[i] >= area)
                return i;
        return count - 1;
    }
    void draw(const QSize &asked, QIcon::Mode mode)
    {
        const int i = chosenSize(asked);
        const int size = drawnSizes[i];
        if (!(m_drawn & (1u << i))) {
            m_drawn |= 1u << i;
            addDrawing(m_icon, m_drawing, size, QIcon::Normal, false);
        }
        if (mode == QIcon::Disabled && hasDisabled() && !(m_drawnDisabled & (1u << i))) {
            m_drawnDisabled |= 1u << i;
            if (m_greyDisabled)
                addDrawing(m_icon, m_drawing, size, QIcon::Disabled, true);
            else
                addDrawing(m_icon, m_disabledDrawing, size, QIcon::Disabled, false);
        }
    }

    QString m_drawing;
    QString m_disabledDrawing;
    bool m_greyDisabled = false;
    QIcon m_icon;        // the sizes drawn so far
    quint32 m_drawn = 0; // bit i: drawnSizes[i] is in m_icon
    quint32 m_drawnDisabled = 0;
};

// A drawing in the very size it is shown in, its aspect kept, made when
// first asked for: what Qt's SVG icon engine shows of the drawing's file,
// without loading that engine's plug-in. Each size is a plain icon of its
// own, which makes the other modes as the SVG engine has the style make them.
class AskedSizeEngine : public DrawingEngine
{
public:
    explicit AskedSizeEngine(const QString &drawing) : m_drawing(drawing) {}

    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        const QPixmap shown = pixmap(size, mode, state);
        return shown.isNull() ? QSize() : shown.size();
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        if (!m_renderer) {
            m_renderer = std::make_shared<QSvgRenderer>(m_drawing);
            m_defaultSize = m_renderer->defaultSize();
        }
        if (!m_renderer->isValid())
            return QPixmap();
        QSize side = m_defaultSize;
        if (!side.isNull())
            side.scale(size, Qt::KeepAspectRatio);
        if (side.isEmpty())
            return QPixmap();
        const quint64 key = (quint64(quint32(side.width())) << 32) | quint32(side.height());
        QIcon &drawnSize = m_sizes[key];
        if (drawnSize.isNull())
            drawnSize.addPixmap(drawn(*m_renderer, side));
        return drawnSize.pixmap(side, mode, state);
    }
    QIconEngine *clone() const override { return new AskedSizeEngine(*this); }
    QString key() const override { return QStringLiteral("AskedSizeEngine"); }

private:
    QString m_drawing;
    std::shared_ptr<QSvgRenderer> m_renderer; // read at the first size asked for
    QSize m_defaultSize;
    QHash<quint64, QIcon> m_sizes;
};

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
    // Every table, menu and tab asks for the same few pictures: each is drawn
    // once and then only read (an icon is a shared value). GUI thread only.
    static QHash<QPair<QString, QString>, QIcon> iconCache;
    if (iconCache.isEmpty())
        qAddPostRoutine([] { iconCache.clear(); }); // the pictures go with the application
    const QPair<QString, QString> key(image, disabledImage);
    const auto found = iconCache.constFind(key);
    if (found != iconCache.constEnd())
        return *found;
    const QIcon icon = makeIcon(image, disabledImage);
    iconCache.insert(key, icon);
    return icon;
}

QIcon drawingIcon(const QString &drawing)
{
    return QIcon(new AskedSizeEngine(drawing));
}

QPixmap programPixmap(const QString &image)
{
    // Each picture read once and then only read. GUI thread only.
    static QHash<QString, QPixmap> pixmapCache;
    if (pixmapCache.isEmpty())
        qAddPostRoutine([] { pixmapCache.clear(); });
    const auto found = pixmapCache.constFind(image);
    if (found != pixmapCache.constEnd())
        return *found;
    QImageReader reader(image, QFileInfo(image).suffix().toLatin1());
    reader.setAutoDetectImageFormat(false);
    QPixmap pixmap = QPixmap::fromImage(reader.read());
    if (pixmap.isNull())
        pixmap = QPixmap(image); // a name that does not say the picture's format
    pixmapCache.insert(image, pixmap);
    return pixmap;
}

namespace {

QIcon makeIcon(const QString &image, const QString &disabledImage)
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
    const QString disabledDrawing = disabledImage.isEmpty() ? QString() : programDrawing(disabledImage);
    return QIcon(new DrawnIconEngine(drawing, disabledDrawing, !disabledImage.isEmpty() && disabledDrawing.isEmpty()));
}

} // namespace
