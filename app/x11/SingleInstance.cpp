// The claim is a selection named after the program, owned by a small window that is never
// shown. Testing and taking it happen with the server grabbed, so two starts at the same moment
// cannot both find it free. The request to come to the front is a client message to the owner's
// window, naming the window of the start that asks; the owner reads it on this connection of its
// own, outside Qt's event queue, and answers whether it came to the front or is closing.
#include "SingleInstance.h"

#include "XErrorTrap.h"

#include <QSocketNotifier>

#include <X11/Xlib.h>

#include <chrono>
#include <utility>

#include <poll.h>

namespace {

constexpr char SelectionName[] = "_VEDARIS_RUNNING";
constexpr char RaiseRequestName[] = "_VEDARIS_RAISE";
constexpr char AnswerName[] = "_VEDARIS_RAISE_ANSWER";

// The answer's first word.
constexpr long Raised = 1;
constexpr long Closing = 2;

// How long a start waits for a running program that is closing to end: its window may stay
// for the rest of a staged reveal, then the screen is put back.
constexpr auto ClosingPatience = std::chrono::seconds(10);
// How often the claim is tried again meanwhile.
constexpr int RetryMilliseconds = 50;

void sendMessage(Display* display, Window to, Atom type, long first, long second)
{
    XEvent message = {};
    message.xclient.type = ClientMessage;
    message.xclient.window = to;
    message.xclient.message_type = type;
    message.xclient.format = 32;
    message.xclient.data.l[0] = first;
    message.xclient.data.l[1] = second;
    // The other window may be gone by now; that must not end us.
    XErrorTrap trap(display);
    XSendEvent(display, to, False, NoEventMask, &message);
    XSync(display, False);
}

} // namespace

SingleInstance::SingleInstance(const std::string& displayName)
    : m_display(XOpenDisplay(displayName.c_str()))
{
    if (!m_display)
        return;
    m_raiseRequest = XInternAtom(m_display, RaiseRequestName, False);
    m_answer = XInternAtom(m_display, AnswerName, False);
    m_window = XCreateSimpleWindow(m_display, DefaultRootWindow(m_display), -1, -1, 1, 1, 0, 0, 0);
    m_claim = claimOrAsk();
}

bool SingleInstance::tryToOwn(unsigned long& owner)
{
    const Atom selection = XInternAtom(m_display, SelectionName, False);
    XErrorTrap trap(m_display);
    XGrabServer(m_display);
    owner = XGetSelectionOwner(m_display, selection);
    if (owner == None)
        XSetSelectionOwner(m_display, selection, m_window, CurrentTime);
    XUngrabServer(m_display);
    XSync(m_display, False);
    // Taken with the server grabbed: no other client can have taken it in between.
    return owner == None;
}

SingleInstance::Claim SingleInstance::claimOrAsk()
{
    const auto deadline = std::chrono::steady_clock::now() + ClosingPatience;
    unsigned long asked = None;
    bool closing = false;
    for (;;) {
        unsigned long owner = None;
        if (tryToOwn(owner))
            return Claim::Owned;
        // Asked once per owner: a program that ended and one started meanwhile are two owners.
        if (owner != asked) {
            sendMessage(m_display, owner, m_raiseRequest, static_cast<long>(m_window), 0);
            asked = owner;
            closing = false;
        }
        // An owner that never answers (busy, or one that does not know how) has been asked all
        // the same, as a start always did; one still closing is left to finish.
        if (std::chrono::steady_clock::now() >= deadline)
            return closing ? Claim::OtherClosing : Claim::OtherRaised;

        pollfd connection{ConnectionNumber(m_display), POLLIN, 0};
        if (XPending(m_display) == 0)
            poll(&connection, 1, RetryMilliseconds);
        while (XPending(m_display) > 0) {
            XEvent event;
            XNextEvent(m_display, &event);
            if (event.type != ClientMessage || event.xclient.message_type != m_answer)
                continue;
            if (event.xclient.data.l[0] == Raised)
                return Claim::OtherRaised;
            if (event.xclient.data.l[0] == Closing)
                closing = true;
        }
        // A closing owner is waited for: the claim is tried again until it lets go.
    }
}

SingleInstance::~SingleInstance()
{
    delete m_notifier;
    if (m_display)
        XCloseDisplay(m_display);
}

void SingleInstance::listen(std::function<void()> onRaise, std::function<bool()> closing)
{
    if (m_claim != Claim::Owned)
        return;
    m_onRaise = std::move(onRaise);
    m_closing = std::move(closing);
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
        if (event.type != ClientMessage || event.xclient.window != m_window
            || event.xclient.message_type != m_raiseRequest)
            continue;
        // Closing, the window must not come forward: the start that asked waits for the end.
        const bool closing = m_closing && m_closing();
        raise = raise || !closing;
        if (const auto asker = static_cast<Window>(event.xclient.data.l[0]))
            sendMessage(m_display, asker, m_answer, closing ? Closing : Raised, 0);
    }
    if (raise && m_onRaise)
        m_onRaise();
}
