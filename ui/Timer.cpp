// The periodic tick source; see Timer.h for the semantics the scenes rely on.
#include "Timer.h"

Timer::Timer(QObject* parent, const QString& name, int intervalMs)
    : QObject(parent)
{
    setObjectName(name);
    // Precise: the scenes move by whole steps per tick, so a coarse timer would visibly slow
    // them. Qt's timers reschedule from "now" after a late tick, so missed ticks are dropped.
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.setInterval(intervalMs);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        if (onTimer)
            onTimer();
    });
}

void Timer::setEnabled(bool on)
{
    if (on == m_timer.isActive())
        return;
    if (on)
        m_timer.start();
    else
        m_timer.stop();
}
