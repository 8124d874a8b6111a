// A timer's tick is delivered wherever pending events are processed, also inside that timer's
// own running handler when the handler processes events (as the staged reveal does, so that a
// scene started again during its own reveal moves in the remaining pauses); never while the
// thread is blocked.
#include "Application.h"
#include "ContractCases.h"
#include "ContractDriver.h"
#include "Timer.h"

#include <algorithm>
#include <string>
#include <vector>

using namespace std::chrono_literals;

namespace {

enum class FirstStep { LeaveRunning, StopAndStart, Stop };

// The first tick's handler does the step to its own timer, then runs two pauses of the reveal's
// kind (block, then process what is pending). A timer that runs on gets one tick in each
// processing, nested in the handler; a stopped one gets none.
void ticksInsideItsOwnHandler(TestCase& test, FirstStep step)
{
    Timer timer(nullptr, "timer", 10);
    int ticks = 0;
    int depth = 0;
    int deepest = 0;
    std::vector<int> seenAfterBlocks;
    timer.onTimer = [&] {
        ++ticks;
        ++depth;
        deepest = std::max(deepest, depth);
        if (ticks == 1) {
            if (step != FirstStep::LeaveRunning)
                timer.setEnabled(false);
            if (step == FirstStep::StopAndStart)
                timer.setEnabled(true);
            for (int pause = 0; pause < 2; ++pause) {
                Application::blockingPause(50ms);
                seenAfterBlocks.push_back(ticks);
                Application::instance()->processMessages();
            }
        }
        --depth;
    };
    timer.setEnabled(true);
    contract::waitProcessing(200ms);

    const bool runsOn = step != FirstStep::Stop;
    const int wantedDepth = runsOn ? 2 : 1;
    const Text nested = "the handlers of the timer nested " + std::to_string(deepest)
        + " deep, not " + std::to_string(wantedDepth);
    test.check(deepest == wantedDepth, nested);
    const std::vector<int> wantedSeen = runsOn ? std::vector<int>{1, 2} : std::vector<int>{1, 1};
    test.check(seenAfterBlocks == wantedSeen,
               "a tick came during a block, or not one with each processing in the handler");
    if (runsOn)
        test.check(ticks >= 4, "the timer stopped ticking after its long handler");
    else
        test.check(ticks == 1, "a timer stopped in its handler ticked again");
}

// As in a reveal: the handler disables its timer, and a start handled in a pause enables it.
void restartedInsideItsHandler(TestCase& test)
{
    ticksInsideItsOwnHandler(test, FirstStep::StopAndStart);
}

// Not needed by the program, whose only handlers that process events (the reveal, the way back
// to the stand) do not leave their own timer running, but part of the same rule.
void leftRunningInsideItsHandler(TestCase& test)
{
    ticksInsideItsOwnHandler(test, FirstStep::LeaveRunning);
}

// As in a reveal that nobody restarts.
void stoppedInsideItsHandler(TestCase& test)
{
    ticksInsideItsOwnHandler(test, FirstStep::Stop);
}

const RegisterContractCases cases{
    {"a timer enabled again in its own handler ticks where it processes events",
     restartedInsideItsHandler},
    {"a timer left running ticks where its own handler processes events",
     leftRunningInsideItsHandler},
    {"a timer stopped in its own handler does not tick there", stoppedInsideItsHandler},
};

} // namespace
