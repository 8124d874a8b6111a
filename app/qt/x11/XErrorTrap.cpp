// Xlib keeps one error handler for the whole process, hence the globals; traps nest, and only
// the outermost one sets and lifts the handler.
#include "XErrorTrap.h"

#include <X11/Xlib.h>

namespace {

Display* trappedDisplay = nullptr;
unsigned long trappedErrors = 0;
XErrorHandler handlerBefore = nullptr;

int countError(Display* display, XErrorEvent* event)
{
    if (display == trappedDisplay) {
        ++trappedErrors;
        return 0;
    }
    return handlerBefore ? handlerBefore(display, event) : 0;
}

} // namespace

XErrorTrap::XErrorTrap(Display* display)
    : m_display(display)
    , m_outermost(trappedDisplay == nullptr)
{
    XSync(m_display, False);
    if (m_outermost) {
        handlerBefore = XSetErrorHandler(countError);
        trappedDisplay = m_display;
    }
    m_errorsBefore = trappedErrors;
}

XErrorTrap::~XErrorTrap()
{
    XSync(m_display, False);
    if (m_outermost) {
        XSetErrorHandler(handlerBefore);
        trappedDisplay = nullptr;
    }
}

bool XErrorTrap::clean()
{
    XSync(m_display, False);
    return trappedErrors == m_errorsBefore;
}
