// The program's timers on Win32: one queue of due times, kept by the user-interface thread and
// served by its message loop, woken by one high-resolution waitable timer.
//
// Why not SetTimer: WM_TIMER ticks at the system's 15.6 ms resolution, so a 10 ms timer would
// tick every 15.6 ms and deliver only about 64 % of its ticks, and the stand's bird and car move
// by whole steps per tick. A waitable timer created with CREATE_WAITABLE_TIMER_HIGH_RESOLUTION
// (Windows 10 1803 and later) wakes the loop within about a millisecond without changing the
// resolution of the whole system. Where that flag is refused, an ordinary waitable timer is used
// and the system timer resolution is raised to 1 ms (timeBeginPeriod) for the program's
// lifetime, and lowered again at its end.
//
// Each timer's due times are kept as in TimerSchedule.h: a periodic timer keeps its own grid; a
// tick that fell due while the thread was blocked for longer than an interval is delivered once
// and the grid starts again from then: ticks are never made up. Ticks are delivered wherever
// pending events are processed: by the message loop, by Application::processMessages (also
// inside a running tick handler, the same timer's included, so a scene restarted during its own
// reveal moves on in the reveal's pauses) and by the form's own timer during a window drag or
// menu (which runs a loop of the system's). A thread blocked in a pause delivers none.
#pragma once

#include "TimerSchedule.h"
#include "Win32Api.h"

#include <vector>

class Win32Timer;

class TimerQueue {
public:
    using Clock = TimerSchedule::Clock;

    TimerQueue();
    ~TimerQueue();
    TimerQueue(const TimerQueue&) = delete;
    TimerQueue& operator=(const TimerQueue&) = delete;

    void add(Win32Timer* timer);
    void remove(Win32Timer* timer);

    // Delivers one tick to every timer that is due now, earliest first.
    void dispatchDue();
    // Blocks the thread until a message is waiting or the next timer falls due.
    void waitForWork();

private:
    HANDLE m_wakeUp = nullptr;
    bool m_raisedSystemResolution = false;
    // The due time the waitable timer is set for, while it has not woken a wait.
    bool m_armed = false;
    Clock::time_point m_armedFor;
    std::vector<Win32Timer*> m_timers;
};
