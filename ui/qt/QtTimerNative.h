// A timer on a precise single-shot QTimer, armed anew for each tick at the next due time of the
// timer's own grid (TimerSchedule.h: missed ticks dropped, never made up). Precise: the scenes
// move by whole steps per tick, so a coarse timer would visibly slow them.
//
// Why not a periodic QTimer: Qt does not deliver a timer's event again while that timer's own
// handler is running, so a timer that is never stopped would not tick where its handler
// processes events (as the staged reveal does). A single-shot QTimer has finished before its
// timeout is emitted, and arming it again there makes a new one that Qt does deliver inside the
// handler. One wake per due time, as with a periodic timer.
#pragma once

#include "NativeControl.h"
#include "TimerSchedule.h"

#include <QTimer>

class QtTimerNative : public NativeTimer {
public:
    explicit QtTimerNative(Timer& timer);

    void start(int intervalMs) override;
    void stop() override;
    bool active() const override { return m_schedule.active(); }
    int remainingMs() const override;

    static QTimer* of(const Timer& timer);

private:
    using Clock = TimerSchedule::Clock;

    void fire();
    void armForDue(Clock::time_point now);

    Timer& m_timer;
    QTimer m_qtTimer;
    TimerSchedule m_schedule;
};
