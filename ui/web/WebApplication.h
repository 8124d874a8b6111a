// The application's browser side: the program's own event loop over the page's queue, the
// timer queue, the surfaces waiting to be painted and the buttons the page reports clicks on.
//
// The page's listeners only queue events. They are taken here, in Application's loop, in
// processMessages and after the blocking pause, as the Win32 backend pumps its messages. The one
// place that yields to the browser is the bottom of a wait (Asyncify): until the next due tick,
// for the blocking pause (events that arrive meanwhile stay queued), and once at the end of
// processMessages so that the browser can paint. Only one C++ stack is ever suspended.
#pragma once

#include "Application.h"
#include "WebTimers.h"

#include <map>
#include <vector>

class PushButton;
class WebForm;
class WebSurface;

struct Application::Native {
    WebTimerQueue timers;
    // In creation order; the first is the main form.
    std::vector<WebForm*> forms;
    std::map<int, PushButton*> buttons;
    std::vector<WebSurface*> surfaces;

    // Takes what the page has queued until none is left. With stopOnClose, it returns as soon as
    // a dispatched event has asked for the close.
    void dispatchEvents(bool stopOnClose);
    // Paints now what is waiting to be painted on every surface.
    void paint();
};
