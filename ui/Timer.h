// A tick source with an interval and an on/off switch, periodic or firing once.
//
// Enabling a timer that is already running changes nothing: its period is not restarted.
// Ticks are counted, not time: ticks that fall due while the user-interface thread is blocked
// are delivered once when events are processed again, never made up.
#pragma once

#include "Component.h"

#include <functional>
#include <memory>

class NativeTimer;

class Timer : public Component {
public:
    enum class Repeat { Periodic, Once };

    Timer(Control* owner, Text name, int intervalMs, Repeat repeat = Repeat::Periodic);
    ~Timer() override;

    int interval() const { return m_interval; }
    Repeat repeat() const { return m_repeat; }
    bool enabled() const;
    void setEnabled(bool on);
    // Starts anew with this interval, running or not.
    void restart(int intervalMs);
    // Time left until the next tick, -1 while disabled.
    int remainingTimeMs() const;

    std::function<void()> onTimer;
    // What the backend calls when the tick falls due.
    void tick();

    // For backends: the native counterpart.
    NativeTimer* native() const { return m_native.get(); }

private:
    int m_interval;
    Repeat m_repeat;
    std::unique_ptr<NativeTimer> m_native;
};
