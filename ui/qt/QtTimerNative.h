// A timer on a precise QTimer. Precise: the scenes move by whole steps per tick, so a coarse
// timer would visibly slow them. Qt's timers reschedule from "now" after a late tick, so missed
// ticks are dropped, never made up.
#pragma once

#include "NativeControl.h"

#include <QTimer>

class QtTimerNative : public NativeTimer {
public:
    explicit QtTimerNative(Timer& timer);

    void start(int intervalMs) override;
    void stop() override;
    bool active() const override;
    int remainingMs() const override;

    static QTimer* of(const Timer& timer);

private:
    QTimer m_timer;
};
