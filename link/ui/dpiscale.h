#pragma once
#include <QSize>
#include <functional>

// Converts sizes laid out for a 96-dpi screen into pixels of this screen and
// back. Integer arithmetic in 64 bits, truncating toward zero.
class DpiScale
{
public:
    struct Screen
    {
        int dpiX = 96;
        int dpiY = 96;
        QSize size; // full geometry of the primary screen, in pixels
    };
    using Source = std::function<Screen()>;

    DpiScale() = default;
    // Tests give the screen; the default asks the primary screen.
    explicit DpiScale(Source source) : m_source(std::move(source)) {}

    void readDpi();
    int dpiX();
    int dpiY();
    int scaleX(int value);
    int scaleY(int value);
    int unscaleX(int value);
    int unscaleY(int value);
    int screenWidth96();
    int screenHeight96();
    bool fitsScreen(int width, int height);
    int pointsToPixels(int points);
    void invalidate() { m_read = false; }
    void ensureRead();

    // The designed size of a dialog on this screen: width scaled, height
    // capped to the screen height first.
    QSize dialogSize(const QSize &designed);

private:
    static int mulDiv(int value, int mul, int div);

    Source m_source;
    bool m_read = false;
    int m_dpiX = 96;
    int m_dpiY = 96;
    QSize m_screen;
};
