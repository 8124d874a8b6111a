// The platform chosen before Qt from the environment.
#include "DisplayChoice.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

// Settles the platform from three environment variables; each early return leaves x11 false, so
// Qt's own choice of platform stands.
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
        // Reached with DISPLAY set, even if WAYLAND_DISPLAY is set too; Qt reads this when the
        // application object is created.
        qputenv("QT_QPA_PLATFORM", "xcb");
    } else if (platform != "xcb") {
        return choice;
    }
    choice.x11 = true;
    choice.x11Display = display;
    // Only an explicit xcb gets here without DISPLAY.
    if (display.empty())
        choice.problem = "no X display to show the window on: DISPLAY is not set";
#endif
    return choice;
}
