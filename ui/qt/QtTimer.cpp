// The timer on Qt; see QtTimerNative.h.
#include "QtTimerNative.h"

#include "QtNative.h"
#include "Timer.h"

QtTimerNative::QtTimerNative(Timer& timer)
    : m_timer(timer)
{
    m_qtTimer.setObjectName(toQString(timer.name()));
    m_qtTimer.setTimerType(Qt::PreciseTimer);
    m_qtTimer.setSingleShot(true);
    QObject::connect(&m_qtTimer, &QTimer::timeout, [this] { fire(); });
}

void QtTimerNative::start(int intervalMs)
{
    const Clock::time_point now = Clock::now();
    m_schedule.start(now, intervalMs);
    armForDue(now);
}

void QtTimerNative::stop()
{
    m_schedule.stop();
    m_qtTimer.stop();
}

int QtTimerNative::remainingMs() const
{
    return m_schedule.remainingMs(Clock::now());
}

void QtTimerNative::armForDue(Clock::time_point now)
{
    // QTimer counts whole milliseconds from when it is armed; rounding up, the tick never
    // comes before its due time, and as the grid itself is kept exactly, the rounding does not
    // add up from tick to tick.
    const Clock::duration left = std::max(m_schedule.due() - now, Clock::duration::zero());
    m_qtTimer.start(std::chrono::ceil<std::chrono::milliseconds>(left));
}

void QtTimerNative::fire()
{
    const Clock::time_point now = Clock::now();
    m_schedule.take(m_timer.repeat() == Timer::Repeat::Periodic, now);
    if (m_schedule.active())
        armForDue(now);
    // The handler may process events, and this timer may tick again inside it: it is armed
    // for its next due time above. Nothing of this object is touched after the handler, which
    // may have destroyed it.
    m_timer.tick();
}

QTimer* QtTimerNative::of(const Timer& timer)
{
    return &static_cast<QtTimerNative*>(timer.native())->m_qtTimer;
}

std::unique_ptr<NativeTimer> backend::createTimer(Timer& timer)
{
    return std::make_unique<QtTimerNative>(timer);
}
