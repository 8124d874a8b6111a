// The screen-mode switch on X11. The connection is our own rather than Qt's, so that nothing
// here waits in, or reads from, the event queue that Qt dispatches.
#include "X11DisplayMode.h"

#include "GuardianMessages.h"
#include "NullDisplayMode.h"
#include "ScreenGuardian.h"
#include "ScreenModeSwitch.h"
#include "XRandrConnection.h"

#include <QGuiApplication>

#include <X11/Xlib.h>

#include <algorithm>

namespace {

// The name of the display Qt talks to, so that both connections reach the same server even
// when Qt was pointed elsewhere than $DISPLAY.
const char* qtDisplayName()
{
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>()
                              : nullptr;
    Display* qtDisplay = x11 ? x11->display() : nullptr;
    return qtDisplay ? XDisplayString(qtDisplay) : nullptr;
}

std::uint16_t pixels(int value)
{
    return static_cast<std::uint16_t>(std::clamp(value, 0, 0xffff));
}

} // namespace

std::unique_ptr<X11DisplayMode> X11DisplayMode::create()
{
    std::unique_ptr<XRandrConnection> connection = XRandrConnection::open(qtDisplayName());
    if (!connection || connection->isXWayland())
        return nullptr;
    return std::unique_ptr<X11DisplayMode>(new X11DisplayMode(std::move(connection)));
}

X11DisplayMode::X11DisplayMode(std::unique_ptr<XRandrConnection> connection)
    : m_connection(std::move(connection))
{
    const std::string displayName = m_connection->displayName();
    ScreenModeSwitch::Observers observers;
    observers.beforeChange = [displayName](const RandrLayout& saved, const RandrLayout& planned) {
        ScreenGuardian::arm(guardianArmMessage(displayName, saved, planned));
    };
    observers.afterChange = [](const RandrLayout& left) {
        ScreenGuardian::update(guardianLeftMessage(left));
    };
    observers.afterRestore = [] { ScreenGuardian::disarm(guardianRestoredMessage()); };
    m_switch = std::make_unique<ScreenModeSwitch>(*m_connection, std::move(observers));
}

X11DisplayMode::~X11DisplayMode() = default;

ScreenSize X11DisplayMode::currentSize() const
{
    return primaryOutput().size;
}

ScreenRect X11DisplayMode::primaryOutput() const
{
    if (const std::optional<RandrRect> area = m_switch->primaryArea())
        return {area->x, area->y, {pixels(area->width), pixels(area->height)}};
    // No output lit at all: the screen as Qt sees it.
    return {0, 0, NullDisplayMode().currentSize()};
}

void X11DisplayMode::setMode(std::uint16_t width, std::uint16_t height)
{
    m_switch->setMode(width, height);
}
