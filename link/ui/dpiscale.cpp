/*
 * Converts sizes between 96-dpi layout units and pixels of the current screen. The conversions
 * call ensureRead first, so the screen is read once, on first use, and the values stay until
 * invalidate clears the flag.
 */
#include "link/ui/dpiscale.h"

#include <QGuiApplication>
#include <QScreen>

namespace {
DpiScale::Screen primaryScreen()
{
    DpiScale::Screen s;
    s.dpiX = 0;
    if (auto *screen = QGuiApplication::primaryScreen()) {
        s.dpiX = qRound(screen->logicalDotsPerInchX());
        s.dpiY = qRound(screen->logicalDotsPerInchY());
        s.size = screen->geometry().size();
    }
    return s;
}
}

void DpiScale::readDpi()
{
    const Screen s = m_source ? m_source() : primaryScreen();
    m_dpiX = s.dpiX;
    m_dpiY = s.dpiY;
    m_screen = s.size;
    // A vertical value below 1 would divide by zero in the unscaling; it
    // falls back to 96 like the horizontal one.
    if (m_dpiX < 1) {
        // An unusable horizontal value discards the vertical one too: 0 by 120 becomes 96 by 96.
        m_dpiX = 96;
        m_dpiY = 96;
    }
    if (m_dpiY < 1)
        m_dpiY = 96;
    m_read = true;
}

void DpiScale::ensureRead()
{
    if (!m_read)
        readDpi();
}

int DpiScale::mulDiv(int value, int mul, int div)
{
    // Multiplying first keeps precision, yet a round trip can lose a unit: at 120 dpi, 5 scales to
    // 600 / 96 = 6, and 6 unscales to 576 / 120 = 4.
    return static_cast<int>(static_cast<qint64>(value) * mul / div);
}

int DpiScale::dpiX()
{
    ensureRead();
    return m_dpiX;
}
int DpiScale::dpiY()
{
    ensureRead();
    return m_dpiY;
}
int DpiScale::scaleX(int value)
{
    ensureRead();
    return mulDiv(value, m_dpiX, 96);
}
int DpiScale::scaleY(int value)
{
    ensureRead();
    return mulDiv(value, m_dpiY, 96);
}
int DpiScale::unscaleX(int value)
{
    ensureRead();
    return mulDiv(value, 96, m_dpiX);
}
int DpiScale::unscaleY(int value)
{
    ensureRead();
    return mulDiv(value, 96, m_dpiY);
}
int DpiScale::screenWidth96()
{
    ensureRead();
    return mulDiv(m_screen.width(), 96, m_dpiX);
}
int DpiScale::screenHeight96()
{
    ensureRead();
    return mulDiv(m_screen.height(), 96, m_dpiY);
}
int DpiScale::pointsToPixels(int points)
{
    ensureRead();
    return mulDiv(points, m_dpiY, 72);
}

bool DpiScale::fitsScreen(int width, int height)
{
    if (screenWidth96() < width)
        return false;
    return screenHeight96() >= height;
}

QSize DpiScale::dialogSize(const QSize &designed)
{
    int h = designed.height();
    // Both heights are in 96-dpi units here: a 1080-pixel screen at 144 dpi counts as 720, so a
    // designed 800 becomes 720 and scales to 1080 pixels.
    if (screenHeight96() < h)
        h = screenHeight96();
    return QSize(scaleX(designed.width()), scaleY(h));
}
