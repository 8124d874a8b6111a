// The toolkit layer's Win32 side where it goes beyond the contract that every backend is held
// to (tests/contract/): the timer queue's rule for a timer inside its own handler, and the outer
// size that includes the frame. The window case needs a display under wine (DISPLAY set to an X
// server); the timer case runs without one.
#include "Application.h"
#include "Form.h"
#include "ProcessUntil.h"
#include "TestRun.h"
#include "Timer.h"
#include "Win32Api.h"
#include "Win32Window.h"

#include <chrono>
#include <string>

using namespace std::chrono_literals;

namespace {

class PlainForm : public Form {
public:
    PlainForm()
        : Form("form", {.caption = "Ведарис", .font = {"MS Sans Serif", 11},
                        .clientSize = {1584, 462}, .stayOnTop = false})
    {
    }
};

// Wine opens windows only on a display; without one the window cases are skipped.
bool windowsCanBeMade(TestCase& test, const Form& form)
{
    if (hwndOf(&form))
        return true;
    test.skip("no window could be made (under wine: no display)");
    return false;
}

void noTickInsideItsOwnHandler(TestCase& test)
{
    PlainForm form;
    Timer timer(&form, "timer", 10);
    int ticks = 0;
    int ticksSeenInside = -1;
    timer.onTimer = [&] {
        ++ticks;
        if (ticks != 1)
            return;
        // Due again several times over, while its handler processes events.
        Application::blockingPause(50ms);
        Application::instance()->processMessages();
        ticksSeenInside = ticks;
    };
    timer.setEnabled(true);
    test.check(processUntil([&] { return ticks >= 2; }), "the timer stopped ticking");
    test.check(ticksSeenInside == 1,
               "the timer ticked inside its own handler: " + std::to_string(ticksSeenInside));
}

void outerSizeIncludesTheFrame(TestCase& test)
{
    PlainForm form;
    if (!windowsCanBeMade(test, form))
        return;
    form.setOuterSize({1600, 500}, {1584, 462});
    form.setFirstPlace({0, 200});
    const Rect frame = form.frameRect();
    RECT client;
    GetClientRect(hwndOf(&form), &client);
    test.check(frame.width == 1600 && frame.height == 500,
               "the outer size is " + std::to_string(frame.width) + " x "
                   + std::to_string(frame.height));
    test.check(frame.left == 0 && frame.top == 200, "the frame is not at its first place");
    test.check(client.right >= 1584 && client.bottom >= 462,
               "the client is smaller than the controls' layout");

    // Set before the screen is switched, the size may be wider than the screen is yet.
    const int wider = form.primaryScreenSize().width + 300;
    form.setOuterSize({wider, 500}, {1584, 462});
    test.check(form.frameRect().width == wider,
               "an outer width beyond the screen's became " + std::to_string(form.frameRect().width)
                   + ", not " + std::to_string(wider));
}

} // namespace

int main(int argc, char** argv)
{
    Application app(argc, argv);
    TestRun run("tst_win32backend");
    run.run("no tick inside its own handler", noTickInsideItsOwnHandler);
    run.run("the outer size includes the frame", outerSizeIncludesTheFrame);
    return run.finish();
}
