// When a timer's ticks fall due, kept the same way by every backend that serves its timers
// itself: a periodic timer keeps its own grid (each due time is the previous one plus the
// interval), so a tick served a little late does not push the following ones back; a tick that
// fell due while the thread was blocked for longer than an interval is taken once and the grid
// starts again from then, so missed ticks are dropped, never made up.
#pragma once

#include <algorithm>
#include <chrono>

class TimerSchedule {
public:
    using Clock = std::chrono::steady_clock;

    void start(Clock::time_point now, int intervalMs)
    {
        m_interval = std::chrono::milliseconds(std::max(0, intervalMs));
        m_due = now + m_interval;
        m_active = true;
    }
    void stop() { m_active = false; }

    bool active() const { return m_active; }
    Clock::time_point due() const { return m_due; }
    bool dueAt(Clock::time_point now) const { return m_active && m_due <= now; }

    // Whole milliseconds to the next due time, rounded up; 0 when due, -1 while stopped.
    int remainingMs(Clock::time_point now) const
    {
        if (!m_active)
            return -1;
        const Clock::duration left = m_due - now;
        if (left <= Clock::duration::zero())
            return 0;
        return int(std::chrono::ceil<std::chrono::milliseconds>(left).count());
    }

    // The tick that is due is taken: a one-shot timer stops, a periodic one moves to its next
    // due time. Judged against the time of this tick, not of the pass that found it due: an
    // earlier handler may have taken longer than the interval.
    void take(bool periodic, Clock::time_point now)
    {
        if (!periodic) {
            m_active = false;
            return;
        }
        m_due += m_interval;
        if (m_due <= now)
            m_due = now + m_interval;
    }

private:
    std::chrono::milliseconds m_interval{0};
    Clock::time_point m_due;
    bool m_active = false;
};
