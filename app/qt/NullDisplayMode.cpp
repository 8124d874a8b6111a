// Reports the primary screen as Qt knows it; a switch request is accepted and does nothing.
#include "NullDisplayMode.h"

#include <QGuiApplication>
#include <QScreen>

#include <cmath>

ScreenSize NullDisplayMode::currentSize() const
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return {};
    // The size in device pixels: what the screen mode would be, whatever scaling Qt applies.
    const qreal ratio = screen->devicePixelRatio();
    const QSize size = screen->size();
    return {static_cast<std::uint16_t>(std::lround(size.width() * ratio)),
            static_cast<std::uint16_t>(std::lround(size.height() * ratio))};
}

void NullDisplayMode::setMode(std::uint16_t, std::uint16_t)
{
}
