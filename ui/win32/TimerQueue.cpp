// The timer queue and the timers on it; see TimerQueue.h for why it works this way.
#include "TimerQueue.h"

#include "Application.h"
#include "NativeControl.h"
#include "Timer.h"
#include "Win32Application.h"

#include <algorithm>
#include <chrono>
#include <mmsystem.h>

#ifndef CREATE_WAITABLE_TIMER_HIGH_RESOLUTION
// Keeps the timers in a list and serves them from the message loop: dispatchDue fires what has
// fallen due, then waitForWork sleeps until a message or the earliest due time. A Win32Timer adds
// itself when built and removes itself when destroyed, so the queue must outlive its timers, which
// it does not own. Starting, stopping and firing change only the timer's own due time and flags,
// which the queue reads afresh on each pass.
#define CREATE_WAITABLE_TIMER_HIGH_RESOLUTION 0x00000002
#endif

using Clock = TimerQueue::Clock;

class Win32Timer final : public NativeTimer {
public:
    Win32Timer(Timer& timer, TimerQueue& queue)
        : m_timer(timer)
        , m_queue(queue)
    {
        m_queue.add(this);
    }

    ~Win32Timer() override { m_queue.remove(this); }

    void start(int intervalMs) override { m_schedule.start(Clock::now(), intervalMs); }
    void stop() override { m_schedule.stop(); }
    bool active() const override { return m_schedule.active(); }
    int remainingMs() const override { return m_schedule.remainingMs(Clock::now()); }

    bool dueAt(Clock::time_point now) const { return m_schedule.dueAt(now); }
    Clock::time_point due() const { return m_schedule.due(); }

    void fire()
    {
        // Judged against the time of this tick, not of the pass that found it due: an earlier
        // timer's handler in the same pass may have taken longer than the interval.
        m_schedule.take(m_timer.repeat() == Timer::Repeat::Periodic, Clock::now());
        // The handler may process events, and this timer may tick again inside it: its grid has
        // moved on above, so only once it is due again. Nothing of this object is touched after
        // the handler, which may have destroyed it.
        m_timer.tick();
    }

private:
    Timer& m_timer;
    TimerQueue& m_queue;
    TimerSchedule m_schedule;
};

TimerQueue::TimerQueue()
{
    m_wakeUp = CreateWaitableTimerExW(nullptr, nullptr, CREATE_WAITABLE_TIMER_HIGH_RESOLUTION,
                                      TIMER_ALL_ACCESS);
    if (!m_wakeUp) {
        m_wakeUp = CreateWaitableTimerW(nullptr, FALSE, nullptr);
        // Remembered because only a successful timeBeginPeriod may be paired with timeEndPeriod.
        m_raisedSystemResolution = timeBeginPeriod(1) == TIMERR_NOERROR;
    }
}

TimerQueue::~TimerQueue()
{
    if (m_wakeUp)
        CloseHandle(m_wakeUp);
    if (m_raisedSystemResolution)
        timeEndPeriod(1);
}

void TimerQueue::add(Win32Timer* timer)
{
    m_timers.push_back(timer);
}

void TimerQueue::remove(Win32Timer* timer)
{
    std::erase(m_timers, timer);
}

void TimerQueue::dispatchDue()
{
    // One time serves the whole pass, so a timer falling due during a handler waits for the next
    // pass.
    const Clock::time_point now = Clock::now();
    // Collected first, since handlers may add or remove timers and so upset a loop over m_timers.
    std::vector<Win32Timer*> due;
    for (Win32Timer* timer : m_timers) {
        if (timer->dueAt(now))
            due.push_back(timer);
    }
    // Stable, so timers with equal due times fire in the order they were added.
    std::stable_sort(due.begin(), due.end(),
                     [](const Win32Timer* a, const Win32Timer* b) { return a->due() < b->due(); });
    for (Win32Timer* timer : due) {
        // An earlier tick's handler may have destroyed, stopped or restarted it.
        if (std::find(m_timers.begin(), m_timers.end(), timer) == m_timers.end())
            continue;
        if (timer->dueAt(now))
            timer->fire();
    }
}

void TimerQueue::waitForWork()
{
    bool any = false;
    Clock::time_point earliest;
    for (const Win32Timer* timer : m_timers) {
        if (timer->active() && (!any || timer->due() < earliest)) {
            earliest = timer->due();
            any = true;
        }
    }
    if (!any) {
        MsgWaitForMultipleObjectsEx(0, nullptr, INFINITE, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
        return;
    }
    const Clock::duration left = earliest - Clock::now();
    if (left <= Clock::duration::zero())
        return;
    // Relative due times are negative, in units of 100 ns.
    using Ticks = std::chrono::duration<long long, std::ratio<1, 10'000'000>>;
    LARGE_INTEGER dueTime;
    dueTime.QuadPart = -std::chrono::ceil<Ticks>(left).count();
    // A wait that a message ended leaves the timer armed for the same due time: it is set again
    // only for another one, so that each due time costs one setting and one wake-up.
    if (m_wakeUp && !(m_armed && m_armedFor == earliest)) {
        m_armed = SetWaitableTimer(m_wakeUp, &dueTime, 0, nullptr, nullptr, FALSE);
        m_armedFor = earliest;
    }
    // Without a waitable timer the wait's own timeout stands in, at the system's resolution.
    if (!m_armed) {
        const auto leftMs = std::chrono::ceil<std::chrono::milliseconds>(left);
        MsgWaitForMultipleObjectsEx(0, nullptr, DWORD(leftMs.count()), QS_ALLINPUT,
                                    MWMO_INPUTAVAILABLE);
        return;
    }
    // The timer resets itself as the wait takes its signal.
    if (MsgWaitForMultipleObjectsEx(1, &m_wakeUp, INFINITE, QS_ALLINPUT, MWMO_INPUTAVAILABLE)
        == WAIT_OBJECT_0)
        m_armed = false;
}

std::unique_ptr<NativeTimer> backend::createTimer(Timer& timer)
{
    return std::make_unique<Win32Timer>(timer, Application::instance()->native().timers);
}
