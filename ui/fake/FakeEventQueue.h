// The fake backend's one user-interface queue and clock: the posted events in order, and the
// running timers with the time each falls due. Shared by the application object, the timers
// and the queued input.
#pragma once

#include <chrono>
#include <deque>
#include <functional>
#include <vector>

class Control;
class FakeTimer;

class FakeEventQueue {
public:
    static FakeEventQueue& instance();

    std::chrono::milliseconds now() const { return m_now; }
    void advance(std::chrono::milliseconds duration) { m_now += duration; }

    void post(std::function<void()> event) { m_events.push_back(std::move(event)); }

    void add(FakeTimer* timer) { m_timers.push_back(timer); }
    void remove(FakeTimer* timer);

    // Dispatches what is pending now until nothing is: posted events first, in order, then one
    // tick of each timer that is due. What the handlers post or make due meanwhile is
    // dispatched too.
    void processPending();
    // The time the earliest running timer falls due, or -1 when none runs.
    std::chrono::milliseconds nextDue() const;
    bool hasEvents() const { return !m_events.empty(); }

    Control* focus = nullptr;

private:
    std::chrono::milliseconds m_now{0};
    std::deque<std::function<void()>> m_events;
    std::vector<FakeTimer*> m_timers;
};
