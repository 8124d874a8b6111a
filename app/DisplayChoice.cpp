// The display check before Qt: the environment decides the platform, Xlib says whether the X
// display answers.
#include "DisplayChoice.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#if defined(VEDARIS_HAVE_X11)
#include <X11/Xlib.h>
#endif

namespace {

bool opens(const std::string& name)
{
#if defined(VEDARIS_HAVE_X11)
    Display* display = XOpenDisplay(name.c_str());
    if (!display)
        return false;
    XCloseDisplay(display);
    return true;
#else
    Q_UNUSED(name);
    return false;
#endif
}

} // namespace

DisplayChoice chooseDisplay()
{
    DisplayChoice choice;
#if defined(VEDARIS_HAVE_X11)
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    const std::string display = qEnvironmentVariable("DISPLAY").toStdString();
    if (platform.isEmpty()) {
        if (display.empty()) {
            if (qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
                choice.problem = "no display to show the window on: DISPLAY is not set";
            return choice;
        }
        qputenv("QT_QPA_PLATFORM", "xcb");
    } else if (platform != "xcb") {
        return choice;
    }
    choice.x11 = true;
    choice.x11Display = display;
    if (display.empty())
        choice.problem = "no X display to show the window on: DISPLAY is not set";
    else if (!opens(display))
        choice.problem = "cannot open the X display \"" + display + "\"";
#endif
    return choice;
}
