// The toolkit layer's Win32 side where it goes beyond the contract that every backend is held
// to (tests/contract/, which holds the timers, the deferred close, the keys, the focus and the
// paint order): the outer size that includes the frame. It needs a display under wine (DISPLAY
// set to an X server).
#include "Application.h"
#include "Form.h"
#include "TestRun.h"
#include "Win32Api.h"
#include "Win32Window.h"

#include <string>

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
    run.run("the outer size includes the frame", outerSizeIncludesTheFrame);
    return run.finish();
}
