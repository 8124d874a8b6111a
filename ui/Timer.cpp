// The tick source; see Timer.h for the semantics the scenes rely on.
#include "Timer.h"

#include "NativeControl.h"

// Drives a native timer, which alone knows whether it is running; this side keeps the interval and
// handler.
Timer::Timer(Control* owner, Text name, int intervalMs, Repeat repeat)
    : Component(owner, std::move(name))
    , m_interval(intervalMs)
    , m_repeat(repeat)
    , m_native(backend::createTimer(*this))
{
}

// Defined here because unique_ptr needs the complete NativeTimer to delete it.
Timer::~Timer() = default;

bool Timer::enabled() const
{
    return m_native->active();
}

void Timer::setEnabled(bool on)
{
    if (on == enabled())
        return;
    if (on)
        m_native->start(m_interval);
    else
        m_native->stop();
}

void Timer::restart(int intervalMs)
{
    // Kept, so that a later setEnabled(true) uses the new interval too.
    m_interval = intervalMs;
    m_native->start(m_interval);
}

int Timer::remainingTimeMs() const
{
    return m_native->remainingMs();
}

void Timer::tick()
{
    if (onTimer)
        onTimer();
}
