// The claim is a selection named after the program, owned by a small window that is never
// shown. Testing and taking it happen with the server grabbed, so two starts at the same moment
// cannot both find it free. The request to come to the front is a client message to the owner's
// window; the owner reads it on this connection of its own, outside Qt's event queue.
#include "SingleInstance.h"

#include "XErrorTrap.h"

#include <QSocketNotifier>

#include <X11/Xlib.h>

#include <utility>

namespace {

constexpr char SelectionName[] = "_VEDARIS_RUNNING";
constexpr char RaiseRequestName[] = "_VEDARIS_RAISE";

} // namespace

SingleInstance::SingleInstance(const std::string& displayName)
    : m_display(XOpenDisplay(displayName.c_str()))
{
    if (!m_display)
        return;
    const Atom selection = XInternAtom(m_display, SelectionName, False);
    m_raiseRequest = XInternAtom(m_display, RaiseRequestName, False);
    const Window root = DefaultRootWindow(m_display);
    m_window = XCreateSimpleWindow(m_display, root, -1, -1, 1, 1, 0, 0, 0);

    // The owner may end between our look and our message; a window that is gone must not end
    // us.
    Window owner = None;
    {
        XErrorTrap trap(m_display);
        XGrabServer(m_display);
        owner = XGetSelectionOwner(m_display, selection);
        if (owner == None)
            XSetSelectionOwner(m_display, selection, m_window, CurrentTime);
        XUngrabServer(m_display);
    }
    // Taken with the server grabbed: no other client can have taken it in between.
    if (owner == None) {
        m_claim = Claim::Owned;
        return;
    }

    XEvent request = {};
    request.xclient.type = ClientMessage;
    request.xclient.window = owner;
    request.xclient.message_type = m_raiseRequest;
    request.xclient.format = 32;
    {
        XErrorTrap trap(m_display);
        XSendEvent(m_display, owner, False, NoEventMask, &request);
    }
    m_claim = Claim::OtherRaised;
}

SingleInstance::~SingleInstance()
{
    delete m_notifier;
    if (m_display)
        XCloseDisplay(m_display);
}

void SingleInstance::listen(std::function<void()> onRaise)
{
    if (m_claim != Claim::Owned)
        return;
    m_onRaise = std::move(onRaise);
    m_notifier = new QSocketNotifier(ConnectionNumber(m_display), QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &SingleInstance::readRequests);
    // A request that came while the window was being created already sits in Xlib's queue,
    // where the socket no longer shows it.
    readRequests();
}

void SingleInstance::readRequests()
{
    bool raise = false;
    while (XPending(m_display) > 0) {
        XEvent event;
        XNextEvent(m_display, &event);
        if (event.type == ClientMessage && event.xclient.window == m_window
            && event.xclient.message_type == m_raiseRequest)
            raise = true;
    }
    if (raise && m_onRaise)
        m_onRaise();
}
