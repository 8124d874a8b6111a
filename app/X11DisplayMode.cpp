// The screen-mode switch on X11. It uses RandR's screen-configuration requests, the part of the
// extension that every RandR server applies to its primary output and that asks for a size
// alone: the server keeps the depth and picks the refresh rate. A size the server does not
// list, a server without RandR and a refused request all leave the screen as it is, silently.
//
// The connection is our own rather than Qt's, so that nothing here waits in, or reads from,
// the event queue that Qt dispatches.
#include "X11DisplayMode.h"

#include "NullDisplayMode.h"

#include <QGuiApplication>

#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>

namespace {

int ignoreXError(Display*, XErrorEvent*)
{
    return 0;
}

// Xlib's default reaction to a protocol error ends the process; a request the server turns
// down must not. Errors are collected for the guard's lifetime and then dropped, and whatever
// handler was there before (Qt's) is put back.
class XErrorsIgnored {
public:
    explicit XErrorsIgnored(Display* display)
        : m_display(display)
        , m_previous(XSetErrorHandler(ignoreXError))
    {
    }
    ~XErrorsIgnored()
    {
        XSync(m_display, False);
        XSetErrorHandler(m_previous);
    }
    XErrorsIgnored(const XErrorsIgnored&) = delete;
    XErrorsIgnored& operator=(const XErrorsIgnored&) = delete;

private:
    Display* m_display;
    XErrorHandler m_previous;
};

// RandR lists sizes as the output scans them; turned by a quarter the screen shows them swapped.
ScreenSize shownSize(const XRRScreenSize& size, Rotation rotation)
{
    const bool quarterTurn = (rotation & (RR_Rotate_90 | RR_Rotate_270)) != 0;
    const int width = quarterTurn ? size.height : size.width;
    const int height = quarterTurn ? size.width : size.height;
    return {static_cast<quint16>(width), static_cast<quint16>(height)};
}

// The name of the display Qt talks to, so that both connections reach the same server even
// when Qt was pointed elsewhere than $DISPLAY.
const char* qtDisplayName()
{
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>()
                              : nullptr;
    Display* qtDisplay = x11 ? x11->display() : nullptr;
    return qtDisplay ? XDisplayString(qtDisplay) : nullptr;
}

} // namespace

X11DisplayMode::X11DisplayMode()
    : m_display(XOpenDisplay(qtDisplayName()))
{
    if (!m_display)
        return;
    int eventBase = 0;
    int errorBase = 0;
    m_haveRandr = XRRQueryExtension(m_display, &eventBase, &errorBase) != False;
}

X11DisplayMode::~X11DisplayMode()
{
    if (m_display)
        XCloseDisplay(m_display);
}

ScreenSize X11DisplayMode::currentSize() const
{
    if (!m_display)
        return NullDisplayMode().currentSize();

    const int screen = DefaultScreen(m_display);
    if (m_haveRandr) {
        XErrorsIgnored guard(m_display);
        if (XRRScreenConfiguration* config =
                XRRGetScreenInfo(m_display, RootWindow(m_display, screen))) {
            Rotation rotation = 0;
            const int current = XRRConfigCurrentConfiguration(config, &rotation);
            int count = 0;
            const XRRScreenSize* sizes = XRRConfigSizes(config, &count);
            const bool known = sizes && current >= 0 && current < count;
            const ScreenSize size = known ? shownSize(sizes[current], rotation) : ScreenSize{};
            XRRFreeScreenConfigInfo(config);
            if (known)
                return size;
        }
    }
    // Without RandR the screen never changes size, so the size from connecting stays true.
    return {static_cast<quint16>(DisplayWidth(m_display, screen)),
            static_cast<quint16>(DisplayHeight(m_display, screen))};
}

void X11DisplayMode::setMode(quint16 width, quint16 height)
{
    if (!m_display || !m_haveRandr)
        return;

    const Window root = DefaultRootWindow(m_display);
    // Declared first so that its final sync runs after the request: the switch has been made,
    // or refused, when this returns.
    XErrorsIgnored guard(m_display);
    XRRScreenConfiguration* config = XRRGetScreenInfo(m_display, root);
    if (!config)
        return;

    Rotation rotation = 0;
    XRRConfigCurrentConfiguration(config, &rotation);
    int count = 0;
    const XRRScreenSize* sizes = XRRConfigSizes(config, &count);
    const ScreenSize wanted{width, height};
    for (int i = 0; sizes && i < count; ++i) {
        if (shownSize(sizes[i], rotation) == wanted) {
            XRRSetScreenConfig(m_display, config, root, i, rotation, CurrentTime);
            break;
        }
    }
    XRRFreeScreenConfigInfo(config);
}
