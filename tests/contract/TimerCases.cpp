// Timers: enabling a running timer keeps its period, a disabled timer drops its tick, ticks
// that fall due while the thread is blocked are delivered once when events are processed,
// never made up and never during the block, and a periodic timer keeps its own grid.
#include "Application.h"
#include "ContractCases.h"
#include "ContractDriver.h"
#include "Form.h"
#include "Timer.h"

#include <string>

using namespace std::chrono_literals;

namespace {

void enablingARunningTimerKeepsItsPeriod(TestCase& test)
{
    Timer timer(nullptr, "timer", 1000);
    timer.setEnabled(true);
    Application::blockingPause(300ms);
    const int before = timer.remainingTimeMs();
    timer.setEnabled(true);
    const int after = timer.remainingTimeMs();
    test.check(before >= 0 && before <= 700,
               "300 ms into a 1 s period, " + std::to_string(before) + " ms are left");
    test.check(after <= before, "enabling again restarted the period: " + std::to_string(after)
                   + " ms left after " + std::to_string(before));
    timer.restart(1000);
    test.check(timer.remainingTimeMs() > before, "restart() did not start the period anew");
    timer.setEnabled(false);
    test.check(!timer.enabled() && timer.remainingTimeMs() == -1,
               "a disabled timer is still running");
}

void disablingDropsTheDueTick(TestCase& test)
{
    Timer timer(nullptr, "timer", 20);
    int ticks = 0;
    timer.onTimer = [&] { ++ticks; };
    timer.setEnabled(true);
    Application::blockingPause(40ms); // due, not delivered yet
    timer.setEnabled(false);
    contract::waitProcessing(60ms);
    test.check(ticks == 0, "a timer disabled with its tick due delivered "
                   + std::to_string(ticks) + " ticks");
}

void missedTicksAreDeliveredOnce(TestCase& test)
{
    Timer timer(nullptr, "timer", 10);
    int ticks = 0;
    timer.onTimer = [&] { ++ticks; };
    timer.setEnabled(true);
    Application::blockingPause(200ms);
    test.check(ticks == 0, "ticks were delivered while the thread was blocked");
    Application::instance()->processMessages();
    test.check(ticks == 1,
               "twenty periods blocked gave " + std::to_string(ticks) + " ticks, not one");
    // And the timer goes on ticking at its period afterwards.
    contract::waitProcessing(100ms);
    test.check(ticks >= 3, "after the block the timer ticked only "
                   + std::to_string(ticks - 1) + " times in ten periods");
}

// The ticks come at the timer's rate although each handler takes half the period: forty in
// 405 ms on the grid, twenty-six if each handler pushed the next tick back. The window is long
// enough that a loaded machine's stalls do not bring the grid down to the pushed-back count.
void aSlowHandlerKeepsTheRate(TestCase& test)
{
    constexpr auto interval = 10ms;
    Timer timer(nullptr, "timer", int(interval.count()));
    int ticks = 0;
    timer.onTimer = [&] {
        ++ticks;
        Application::blockingPause(interval / 2);
    };
    timer.setEnabled(true);
    contract::waitProcessing(40 * interval + interval / 2);
    timer.setEnabled(false);
    test.check(ticks >= 33, std::to_string(ticks) + " ticks of a " + std::to_string(interval.count())
                   + " ms timer in forty periods");
}

const RegisterContractCases cases{
    {"enabling a running timer keeps its period", enablingARunningTimerKeepsItsPeriod},
    {"disabling drops the tick that is due", disablingDropsTheDueTick},
    {"missed ticks are delivered once, not during the block", missedTicksAreDeliveredOnce},
    {"a handler taking half the period keeps the timer's rate", aSlowHandlerKeepsTheRate},
};

} // namespace
