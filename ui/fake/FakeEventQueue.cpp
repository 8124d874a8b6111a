// The fake backend's queue and clock; see FakeEventQueue.h.
#include "FakeEventQueue.h"

#include "FakeNatives.h"

#include <algorithm>

FakeEventQueue& FakeEventQueue::instance()
{
    static FakeEventQueue queue;
    return queue;
}

void FakeEventQueue::remove(FakeTimer* timer)
{
    std::erase(m_timers, timer);
}

void FakeEventQueue::processPending()
{
    // Each timer ticks at most once for one reading of the clock, so a timer due again at once
    // (an interval of 0) cannot keep this from returning; a handler that lets time pass and
    // processes events gets its own timer's next tick, as on every backend.
    std::vector<std::pair<FakeTimer*, std::chrono::milliseconds>> tickedAt;
    for (;;) {
        if (!m_events.empty()) {
            std::function<void()> event = std::move(m_events.front());
            m_events.pop_front();
            event();
            continue;
        }
        FakeTimer* earliest = nullptr;
        for (FakeTimer* timer : m_timers) {
            if (!timer->active() || timer->due() > m_now)
                continue;
            const bool tickedNow = std::ranges::any_of(tickedAt, [&](const auto& entry) {
                return entry.first == timer && entry.second == m_now;
            });
            if (!tickedNow && (!earliest || timer->due() < earliest->due()))
                earliest = timer;
        }
        if (!earliest)
            return;
        tickedAt.emplace_back(earliest, m_now);
        earliest->deliver();
    }
}

std::chrono::milliseconds FakeEventQueue::nextDue() const
{
    std::chrono::milliseconds next{-1};
    for (const FakeTimer* timer : m_timers)
        if (timer->active() && (next.count() < 0 || timer->due() < next))
            next = timer->due();
    return next;
}
