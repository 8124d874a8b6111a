// The deferred close: asked for at any depth, it ends the loop only once the outermost handler
// has returned, and nested event processing goes on until then; asked for before the loop
// runs, it is remembered and the loop does not start.
#include "Application.h"
#include "ContractCases.h"
#include "ContractDriver.h"
#include "Timer.h"

using namespace std::chrono_literals;

namespace {

void closeWaitsForTheOutermostHandler(TestCase& test)
{
    Application& app = *Application::instance();
    Timer outer(nullptr, "outer", 0, Timer::Repeat::Once);
    Timer middle(nullptr, "middle", 0, Timer::Repeat::Once);
    Timer inner(nullptr, "inner", 0, Timer::Repeat::Once);
    bool outerFinished = false;
    bool middleFinished = false;
    bool middleRunning = false;
    bool innerRanAfterClose = false;
    outer.onTimer = [&] {
        middle.setEnabled(true);
        contract::waitProcessing(30ms);
        outerFinished = middleFinished;
    };
    middle.onTimer = [&] {
        // Asked for two handlers deep; what is pending after it is still handled, there.
        middleRunning = true;
        app.requestClose();
        inner.setEnabled(true);
        contract::waitProcessing(30ms);
        middleRunning = false;
        middleFinished = true;
    };
    inner.onTimer = [&] { innerRanAfterClose = middleRunning && app.closeRequested(); };
    outer.setEnabled(true);
    app.run();
    test.check(innerRanAfterClose, "nothing was processed inside the handlers after the close");
    test.check(middleFinished && outerFinished,
               "the loop ended before the outermost handler had returned");
    app.clearCloseRequest();

    app.requestClose();
    Timer never(nullptr, "never", 0, Timer::Repeat::Once);
    bool ran = false;
    never.onTimer = [&] { ran = true; };
    never.setEnabled(true);
    app.run(); // returns at once: a close asked for before the loop is remembered
    test.check(app.closeRequested() && !ran, "a close asked for before the loop was forgotten");
    app.clearCloseRequest();
}

const RegisterContractCases cases{
    {"a close at any depth waits for the outermost handler", closeWaitsForTheOutermostHandler},
};

} // namespace
