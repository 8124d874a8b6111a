// What the window tests share: a display switch that records what it was asked for, a pause
// that can be watched, a way to deliver one tick the way a timer delivers it, and a test main
// that runs on the program's own application object.
#pragma once

#include "Application.h"
#include "DisplayMode.h"
#include "Fonts.h"
#include "TmainForm.h"
#include "Timer.h"

#include <QTest>

#include <functional>
#include <memory>
#include <vector>

class RecordingDisplay : public DisplayMode {
public:
    explicit RecordingDisplay(ScreenSize size = {1920, 1080}) : m_size(size) {}

    ScreenSize currentSize() const override { return m_size; }
    void setMode(quint16 width, quint16 height) override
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
    explicit FormFixture(std::chrono::milliseconds pause = std::chrono::milliseconds(0))
    {
        FormEnvironment environment;
        environment.display = &display;
        environment.revealPause = pause;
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
        timer->onTimer();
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

// A click as the user makes it during a pause: queued, handled at the next event processing.
inline void clickLater(QObject* button)
{
    QMetaObject::invokeMethod(button, "click", Qt::QueuedConnection);
}

#define VEDARIS_FORM_TEST_MAIN(TestClass)                                                       \
    int main(int argc, char** argv)                                                             \
    {                                                                                           \
        Application app(argc, argv);                                                            \
        registerFontSubstitutes();                                                              \
        TestClass test;                                                                         \
        return QTest::qExec(&test, argc, argv);                                                 \
    }
