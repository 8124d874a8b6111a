// What the window tests share: a display switch that records what it was asked for, a pause
// that can be watched, a way to deliver one tick the way a timer delivers it, and the controls'
// places and names for the checks. Nothing here names a backend's type (BackendSupport.h).
#pragma once

#include "Application.h"
#include "BackendSupport.h"
#include "Checks.h"
#include "DisplayMode.h"
#include "TmainForm.h"
#include "Timer.h"
#include "WindowTests.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class RecordingDisplay : public DisplayMode {
public:
    explicit RecordingDisplay(ScreenSize size = {1920, 1080}) : m_size(size) {}

    ScreenSize currentSize() const override { return m_size; }
    void setMode(std::uint16_t width, std::uint16_t height) override
    {
        requests.push_back({width, height});
        if (acceptsModes)
            m_size = {width, height};
    }

    std::vector<ScreenSize> requests;
    bool acceptsModes = true;

private:
    ScreenSize m_size;
};

// A window on a recording display whose reveal pauses are counted and may run an action: what
// a test does inside pause n is what a user did during that pause, so it is handled at the next
// step boundary, as a real click would be.
struct FormFixture {
    // The pause the reveal asks for, or the program's own where none is given.
    explicit FormFixture(std::optional<std::chrono::milliseconds> pause = std::chrono::milliseconds(0))
    {
        FormEnvironment environment;
        environment.display = &display;
        if (pause)
            environment.revealPause = *pause;
        environment.block = [this](std::chrono::milliseconds duration) {
            ++pauses;
            if (duringPause)
                duringPause(pauses);
            Application::blockingPause(duration);
        };
        form = std::make_unique<TmainForm>(environment);
    }

    // One tick, delivered only if the timer is enabled, as the platform would deliver it.
    static bool tick(Timer* timer)
    {
        if (!timer->enabled())
            return false;
        timer->tick();
        return true;
    }

    // Ticks until the timer goes off (the end of a run) or the limit is reached; returns the
    // number of ticks delivered.
    static int runUntilStopped(Timer* timer, int limit = 10000)
    {
        int ticks = 0;
        while (ticks < limit && tick(timer))
            ++ticks;
        return ticks;
    }

    RecordingDisplay display;
    int pauses = 0;
    std::function<void(int pause)> duringPause;
    std::unique_ptr<TmainForm> form;
};

inline Text describe(const ScreenSize& size)
{
    return std::to_string(size.width) + " x " + std::to_string(size.height);
}

inline Point operator+(Point a, Point b)
{
    return {a.x + b.x, a.y + b.y};
}

// A control's Left and Top, and a move that keeps its size.
inline Point placeOf(const Control& control)
{
    return {control.left(), control.top()};
}

inline void moveTo(Control& control, Point place)
{
    control.setBounds({place.x, place.y, control.width(), control.height()});
}

inline const Text& nameOf(const Component& component)
{
    return component.name();
}
