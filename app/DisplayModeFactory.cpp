// Chooses the display-mode implementation from the Qt platform plugin actually in use, so that
// a run on the offscreen platform (the widget tests) never touches the real screen, even on a
// desktop that could switch it. Under XWayland the outputs belong to the Wayland compositor, so
// the program leaves them alone there too.
#include "DisplayModeFactory.h"

#include "NullDisplayMode.h"

#include <QGuiApplication>

#if defined(VEDARIS_HAVE_X11)
#include "X11DisplayMode.h"
#endif

std::unique_ptr<DisplayMode> createDisplayMode()
{
    [[maybe_unused]] const QString platform = QGuiApplication::platformName();
#if defined(VEDARIS_HAVE_X11)
    if (platform == QLatin1String("xcb")) {
        if (std::unique_ptr<X11DisplayMode> x11 = X11DisplayMode::create())
            return x11;
    }
#endif
    return std::make_unique<NullDisplayMode>();
}
