// The timer on the fake clock; see FakeNatives.h. Only the fake clock makes a tick due, so a
// test decides exactly when each falls due and where it is delivered.
#include "FakeNatives.h"

#include "FakeEventQueue.h"
#include "Timer.h"

FakeTimer::FakeTimer(Timer& timer)
    : m_timer(timer)
{
    FakeEventQueue::instance().add(this);
}

FakeTimer::~FakeTimer()
{
    FakeEventQueue::instance().remove(this);
}

void FakeTimer::start(int intervalMs)
{
    m_active = true;
    m_interval = intervalMs;
    m_due = FakeEventQueue::instance().now() + std::chrono::milliseconds(intervalMs);
}

void FakeTimer::stop()
{
    m_active = false;
}

int FakeTimer::remainingMs() const
{
    if (!m_active)
        return -1;
    const auto left = m_due - FakeEventQueue::instance().now();
    return left.count() > 0 ? int(left.count()) : 0;
}

void FakeTimer::deliver()
{
    if (m_timer.repeat() == Timer::Repeat::Once)
        m_active = false;
    else
        m_due = FakeEventQueue::instance().now() + std::chrono::milliseconds(m_interval);
    m_timer.tick();
}

std::unique_ptr<NativeTimer> backend::createTimer(Timer& timer)
{
    return std::make_unique<FakeTimer>(timer);
}
