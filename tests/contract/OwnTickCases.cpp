// A timer's tick is delivered wherever pending events are processed, also inside that timer's
// own running handler when the handler processes events (as the staged reveal does, so that a
// scene started again during its own reveal moves in the remaining pauses); never while the
// thread is blocked.
#include "Application.h"
#include "ContractCases.h"
#include "ContractDriver.h"
#include "Timer.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

using namespace std::chrono_literals;

namespace {

// The first tick's handler runs two pauses of the reveal's kind (block, then process what is
// pending), after doing to its own timer what the given step does.
void ticksInsideItsOwnHandler(TestCase& test, const std::function<void(Timer&)>& firstStep,
                              const char* knownFailure = nullptr)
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
            firstStep(timer);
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
    const Text nested = "the timer's tick came nested in its own handler "
        + std::to_string(deepest - 1) + " levels deep, not 1";
    if (knownFailure)
        test.checkKnownFailure(deepest == 2, nested, knownFailure);
    else
        test.check(deepest == 2, nested);
    test.check(seenAfterBlocks.size() == 2 && seenAfterBlocks[0] == 1
                   && (knownFailure || seenAfterBlocks[1] == 2),
               "a tick came during a block, or not one with each processing in the handler");
    test.check(ticks >= 4, "the timer stopped ticking after its long handler");
}

// As in a reveal: the handler disables its timer, and a start handled in a pause enables it.
void restartedInsideItsHandler(TestCase& test)
{
    ticksInsideItsOwnHandler(test, [](Timer& timer) {
        timer.setEnabled(false);
        timer.setEnabled(true);
    });
}

// Not needed by the program, whose only handlers that process events (the reveal, the way back
// to the stand) do not leave their own timer running, but part of the same rule.
void leftRunningInsideItsHandler(TestCase& test)
{
    ticksInsideItsOwnHandler(test, [](Timer&) {}, contract::knownToRefuseOwnTickWhileRunning());
}

const RegisterContractCases cases{
    {"a timer enabled again in its own handler ticks where it processes events",
     restartedInsideItsHandler},
    {"a timer left running ticks where its own handler processes events",
     leftRunningInsideItsHandler},
};

} // namespace
