// The timer on Qt; see QtTimerNative.h.
#include "QtTimerNative.h"

#include "QtNative.h"
#include "Timer.h"

// Runs a Timer on a QTimer that takes its name, repeat mode and interval at construction and calls
// tick() on each timeout. The handler holds a reference, so the Timer must outlive this object.
QtTimerNative::QtTimerNative(Timer& timer)
{
    m_timer.setObjectName(toQString(timer.name()));
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.setSingleShot(timer.repeat() == Timer::Repeat::Once);
    m_timer.setInterval(timer.interval());
    QObject::connect(&m_timer, &QTimer::timeout, [&timer] { timer.tick(); });
}

void QtTimerNative::start(int intervalMs)
{
    m_timer.start(intervalMs);
}

void QtTimerNative::stop()
{
    m_timer.stop();
}

bool QtTimerNative::active() const
{
    return m_timer.isActive();
}

int QtTimerNative::remainingMs() const
{
    // Qt gives -1 while the timer is stopped and 0 once it is overdue.
    return m_timer.remainingTime();
}

QTimer* QtTimerNative::of(const Timer& timer)
{
    return &static_cast<QtTimerNative*>(timer.native())->m_timer;
}

std::unique_ptr<NativeTimer> backend::createTimer(Timer& timer)
{
    return std::make_unique<QtTimerNative>(timer);
}
