// The program's timers in the browser: one queue of due times kept by the program's own loop,
// which sleeps in the page until the earliest one. The due times are kept as in TimerSchedule.h:
// a periodic timer keeps its own grid; a tick that fell due while the program was blocked, or
// while a hidden tab had its timeouts slowed by the browser, is delivered once and the grid
// starts again from then: ticks are never made up.
// Enabling a running timer does not restart it. A tick is delivered wherever pending events
// are processed, inside that same timer's own running handler too when the handler processes
// events (as the staged reveal does); never while the program is blocked.
#pragma once

#include <chrono>
#include <vector>

class WebTimer;

class WebTimerQueue {
public:
    using Clock = std::chrono::steady_clock;

    void add(WebTimer* timer);
    void remove(WebTimer* timer);

    // Delivers one tick to every timer that is due now, earliest first.
    void dispatchDue();
    // Milliseconds until the earliest tick is due (0 when one is due now), -1 with none running.
    int msUntilNextTick() const;

private:
    std::vector<WebTimer*> m_timers;
};
