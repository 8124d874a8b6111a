// Xlib's default reaction to a protocol error ends the process. A request that the server turns
// down, or that names a window another client has just destroyed, must not end the program:
// while a guard lives, errors on every connection of the process are collected and dropped, and
// the handler that was there before (Qt's) comes back when it goes. Its last act is a round
// trip, so the requests made under it have been carried out, or refused, when it is gone.
#pragma once

#include <X11/Xlib.h>

class XErrorsIgnored {
public:
    explicit XErrorsIgnored(Display* display)
        : m_display(display)
        , m_previous(XSetErrorHandler(ignore))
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
    static int ignore(Display*, XErrorEvent*) { return 0; }

    Display* m_display;
    XErrorHandler m_previous;
};
