// The platform chosen before Qt from the environment.
#include "DisplayChoice.h"

#include "PlatformList.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <sys/socket.h>
#include <sys/stat.h>

namespace {

// Whether Qt's platform of this name would start here: xcb where DISPLAY names a display (the
// claim then finds out whether it answers), Wayland where its socket is (or one was handed
// over), anything else as far as the program can tell.
bool platformStarts(std::string_view name)
{
    if (name == "xcb")
        return !qEnvironmentVariableIsEmpty("DISPLAY");
    if (name.starts_with("wayland")) {
        if (!qEnvironmentVariableIsEmpty("WAYLAND_SOCKET"))
            return true;
        const std::string path = waylandSocketPath(qgetenv("WAYLAND_DISPLAY").toStdString(),
                                                   qgetenv("XDG_RUNTIME_DIR").toStdString());
        struct stat status {};
        return !path.empty() && stat(path.c_str(), &status) == 0 && S_ISSOCK(status.st_mode);
    }
    return true;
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
    } else {
        const std::string list = platform.toStdString();
        const std::optional<std::string> taken = platformQtTakes(list, platformStarts);
        // Where nothing in the list starts, an xcb in it says why in the program's own words.
        const bool listsXcb = platformQtTakes(list, [](std::string_view name) { return name == "xcb"; })
                                  .has_value();
        if (taken ? platformName(*taken) != "xcb" : !listsXcb)
            return choice;
        // Qt is told the one platform the program has settled on, so that both agree.
        if (taken)
            qputenv("QT_QPA_PLATFORM", QByteArray::fromStdString(*taken));
    }
    choice.x11 = true;
    choice.x11Display = display;
    if (display.empty())
        choice.problem = "no X display to show the window on: DISPLAY is not set";
#endif
    return choice;
}
