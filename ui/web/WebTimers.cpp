// The timer queue and the timers on it; see WebTimers.h.
#include "WebTimers.h"

#include "Application.h"
#include "NativeControl.h"
#include "Timer.h"
#include "TimerSchedule.h"
#include "WebApplication.h"

#include <algorithm>

using Clock = WebTimerQueue::Clock;

class WebTimer final : public NativeTimer {
public:
    WebTimer(Timer& timer, WebTimerQueue& queue)
        : m_timer(timer)
        , m_queue(queue)
    {
        m_queue.add(this);
    }

    ~WebTimer() override { m_queue.remove(this); }

    void start(int intervalMs) override { m_schedule.start(Clock::now(), intervalMs); }
    void stop() override { m_schedule.stop(); }
    bool active() const override { return m_schedule.active(); }
    int remainingMs() const override { return m_schedule.remainingMs(Clock::now()); }

    bool dueAt(Clock::time_point now) const { return m_schedule.dueAt(now); }
    Clock::time_point due() const { return m_schedule.due(); }

    // The next due time is set before the handler runs, so that the handler may stop or
    // restart its own timer, and a nested processing inside it sees the tick already taken.
    void fire()
    {
        m_schedule.take(m_timer.repeat() == Timer::Repeat::Periodic, Clock::now());
        m_timer.tick();
    }

private:
    Timer& m_timer;
    WebTimerQueue& m_queue;
    TimerSchedule m_schedule;
};

void WebTimerQueue::add(WebTimer* timer) { m_timers.push_back(timer); }

void WebTimerQueue::remove(WebTimer* timer) { std::erase(m_timers, timer); }

void WebTimerQueue::dispatchDue()
{
    const Clock::time_point now = Clock::now();
    std::vector<WebTimer*> due;
    for (WebTimer* timer : m_timers) {
        if (timer->dueAt(now))
            due.push_back(timer);
    }
    std::stable_sort(due.begin(), due.end(),
                     [](const WebTimer* a, const WebTimer* b) { return a->due() < b->due(); });
    for (WebTimer* timer : due) {
        // An earlier tick's handler may have destroyed, stopped or restarted it.
        if (std::find(m_timers.begin(), m_timers.end(), timer) == m_timers.end())
            continue;
        if (timer->dueAt(now))
            timer->fire();
    }
}

int WebTimerQueue::msUntilNextTick() const
{
    bool any = false;
    Clock::time_point earliest;
    for (const WebTimer* timer : m_timers) {
        if (timer->active() && (!any || timer->due() < earliest)) {
            earliest = timer->due();
            any = true;
        }
    }
    if (!any)
        return -1;
    const auto left = earliest - Clock::now();
    if (left <= Clock::duration::zero())
        return 0;
    return int(std::chrono::ceil<std::chrono::milliseconds>(left).count());
}

std::unique_ptr<NativeTimer> backend::createTimer(Timer& timer)
{
    return std::make_unique<WebTimer>(timer, Application::instance()->native().timers);
}
