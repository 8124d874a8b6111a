// Pending-event processing, the blocking pause and the deferred close, on the fake queue and
// clock. The pause moves the clock without dispatching anything, as a blocked thread would;
// the loop lets time pass to the next tick whenever nothing is pending.
#include "Application.h"

#include "FakeBackend.h"
#include "FakeEventQueue.h"

#include <algorithm>

struct Application::Native {
};

namespace {
Application* theApplication = nullptr;
}

Application::Application(int&, char**)
    : m_native(std::make_unique<Native>())
{
    theApplication = this;
}

Application::~Application()
{
    theApplication = nullptr;
}

Application* Application::instance()
{
    return theApplication;
}

void Application::processMessages()
{
    FakeEventQueue::instance().processPending();
}

void Application::blockingPause(std::chrono::milliseconds duration)
{
    FakeEventQueue::instance().advance(duration);
}

void Application::requestClose()
{
    // The loop looks at this only when the outermost handler has returned to it.
    m_closeRequested = true;
}

void Application::run()
{
    FakeEventQueue& queue = FakeEventQueue::instance();
    while (!m_closeRequested) {
        queue.processPending();
        if (m_closeRequested || queue.hasEvents())
            continue;
        const std::chrono::milliseconds next = queue.nextDue();
        // Nothing will ever happen again: no user here to wait for.
        if (next.count() < 0)
            return;
        queue.advance(std::max(next - queue.now(), std::chrono::milliseconds(1)));
    }
}

std::chrono::milliseconds fake::now()
{
    return FakeEventQueue::instance().now();
}

void fake::advance(std::chrono::milliseconds duration)
{
    FakeEventQueue::instance().advance(duration);
}

void fake::post(std::function<void()> event)
{
    FakeEventQueue::instance().post(std::move(event));
}
