// The toolkit layer's Win32 side where it goes beyond the contract that every backend is held
// to (tests/contract/, which holds the timers, the deferred close, the keys, the focus and the
// paint order): how the places that pictures left and took are joined for repainting, a picture's
// move painted straight onto the window, the outer size that includes the frame, and the timer
// queue surviving handlers that destroy timers. The window cases need a display under wine
// (DISPLAY set to an X server).
#include "Application.h"
#include "Bitmap.h"
#include "Form.h"
#include "GraphicControl.h"
#include "Panel.h"
#include "RepaintAreas.h"
#include "TestRun.h"
#include "Timer.h"
#include "Win32Api.h"
#include "Win32Window.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

using namespace std::chrono_literals;

namespace {

const Font ButtonFont{"Arial", 19};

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

// Processes events until the condition holds or ten seconds have passed.
template<typename Condition>
bool processUntil(Condition condition)
{
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        Application::instance()->processMessages();
        // Gives up the processor between rounds, so that waiting for a timer does not keep a core
        // busy.
        Sleep(1);
    }
    return true;
}

// Packs the channels as they are, without premultiplying: a translucent colour must be given
// already multiplied. Each value has to be within 0 to 255, or it spills into its neighbour.
std::uint32_t argb(unsigned a, unsigned r, unsigned g, unsigned b)
{
    return (a << 24) | (r << 16) | (g << 8) | b;
}

Bitmap filled(int width, int height, std::uint32_t pixel)
{
    return Bitmap(width, height,
                  std::vector<std::uint32_t>(std::size_t(width) * std::size_t(height), pixel));
}

std::uint32_t windowColour()
{
    const COLORREF c = GetSysColor(COLOR_WINDOW);
    // A COLORREF keeps red in its lowest byte and the snapshot keeps blue there, so the channels
    // are put in the other order: 0x00112233 becomes 0x332211.
    return (std::uint32_t(GetRValue(c)) << 16) | (std::uint32_t(GetGValue(c)) << 8) | GetBValue(c);
}

// What a surface paints again after pictures moved: each changed place once, overlapping
// places joined where that composes no more pixels, distant ones apart.
void changedAreasJoinedOnlyWhereCheaper(TestCase& test)
{
    struct Row {
        const char* name;
        std::vector<RECT> added;
        std::vector<RECT> painted;
    };
    const Row rows[] = {
        {"a sprite's step", {{100, 80, 174, 116}, {102, 80, 176, 116}}, {{100, 80, 176, 116}}},
        {"two sprites far apart",
         {{1000, 80, 1052, 112}, {999, 80, 1051, 112}, {300, 328, 374, 364}, {302, 328, 376, 364}},
         {{999, 80, 1052, 112}, {300, 328, 376, 364}}},
        {"two places side by side, not joined", {{0, 0, 10, 10}, {12, 0, 22, 10}},
         {{0, 0, 10, 10}, {12, 0, 22, 10}}},
        {"a bridge between them joins all three",
         {{0, 0, 10, 10}, {12, 0, 22, 10}, {8, 0, 14, 10}}, {{0, 0, 22, 10}}},
        {"a place inside another", {{0, 0, 100, 100}, {10, 10, 20, 20}}, {{0, 0, 100, 100}}},
        {"empty places", {{5, 5, 5, 9}, {7, 3, 2, 9}}, {}},
    };
    const auto key = [](const RECT& r) { return std::tuple(r.left, r.top, r.right, r.bottom); };
    for (const Row& row : rows) {
        RepaintAreas areas;
        for (const RECT& r : row.added)
            areas.add(r);
        std::vector<RECT> painted = areas.take();
        std::vector<RECT> expected = row.painted;
        const auto byPlace = [&](const RECT& a, const RECT& b) { return key(a) < key(b); };
        std::sort(painted.begin(), painted.end(), byPlace);
        std::sort(expected.begin(), expected.end(), byPlace);
        Text seen;
        for (const RECT& r : painted)
            seen += "(" + std::to_string(r.left) + "," + std::to_string(r.top) + ","
                + std::to_string(r.right) + "," + std::to_string(r.bottom) + ") ";
        test.check(std::equal(painted.begin(), painted.end(), expected.begin(), expected.end(),
                              [&](const RECT& a, const RECT& b) { return key(a) == key(b); }),
                   Text(row.name) + ": painted " + seen);
        test.check(areas.empty(), Text(row.name) + ": the areas were not taken");
    }
}

// What the window shows now: its pixels read back from its own device context.
std::uint32_t shownAt(HWND hwnd, int x, int y)
{
    HDC dc = GetDC(hwnd);
    const COLORREF c = GetPixel(dc, x, y);
    ReleaseDC(hwnd, dc);
    return (std::uint32_t(GetRValue(c)) << 16) | (std::uint32_t(GetGValue(c)) << 8) | GetBValue(c);
}

// A picture's move is painted straight onto the window, without a paint message: the place it
// left shows what lies under it again, the place it took shows it, and the panel's frame is
// drawn again where the picture passed over it.
void movesPaintedWhereTheyHappen(TestCase& test)
{
    PlainForm form;
    if (!windowsCanBeMade(test, form))
        return;
    auto* panel = new Panel(&form, "panel", "Панель", ButtonFont, {8, 0, 400, 200});
    const std::uint32_t blue = argb(255, 0, 0, 200);
    const std::uint32_t red = argb(255, 200, 0, 0);
    auto* ground = new GraphicControl(panel, "ground", {10, 40}, true);
    ground->setBitmap(filled(300, 100, blue));
    auto* mover = new GraphicControl(panel, "mover", {50, 60}, true);
    mover->setBitmap(filled(20, 20, red));
    form.show();
    const HWND hwnd = hwndOf(panel);
    const auto shows = [&](int x, int y, std::uint32_t colour) {
        return shownAt(hwnd, x, y) == (colour & 0xffffffu);
    };
    if (!processUntil([&] { return shows(55, 65, red) && shows(200, 65, blue); })) {
        test.skip("the window's pixels cannot be read back here");
        return;
    }
    const int frameRow = 150;
    const std::uint32_t frameLine = shownAt(hwnd, 0, frameRow);
    test.check(frameLine != windowColour(), "no frame line at the panel's left edge");

    mover->setLeft(150);
    Application::instance()->processMessages();
    test.check(shows(55, 65, blue), "the place the picture left still shows it");
    test.check(shows(155, 65, red), "the place the picture took does not show it");

    mover->setTop(frameRow - 10);
    mover->setLeft(-5);
    Application::instance()->processMessages();
    test.check(shows(2, frameRow, red), "the picture is not shown over the frame");
    mover->setLeft(50);
    Application::instance()->processMessages();
    test.check(shownAt(hwnd, 0, frameRow) == frameLine,
               "the frame line is not drawn again where the picture passed over it");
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

// The queue serves the timers due in one pass from a list made before the first handler runs;
// a handler that destroys its own timer and another one due in the same pass leaves neither
// served, and the timer left goes on ticking.
void handlersMayDestroyDueTimers(TestCase& test)
{
    auto first = std::make_unique<Timer>(nullptr, "first", 10);
    auto second = std::make_unique<Timer>(nullptr, "second", 10);
    Timer survivor(nullptr, "survivor", 10);
    int firstTicks = 0;
    int secondTicks = 0;
    int survivorTicks = 0;
    first->onTimer = [&] {
        ++firstTicks;
        second.reset();
        // Last: this destroys the handler that is running.
        first.reset();
    };
    second->onTimer = [&] { ++secondTicks; };
    survivor.onTimer = [&] { ++survivorTicks; };
    first->setEnabled(true);
    second->setEnabled(true);
    survivor.setEnabled(true);
    Application::blockingPause(30ms); // all three due in the next pass, the first one earliest
    Application::instance()->processMessages();
    test.check(firstTicks == 1 && !first && !second,
               "the first timer's handler ran " + std::to_string(firstTicks) + " times");
    test.check(secondTicks == 0, "a timer destroyed by an earlier handler of the same pass ticked");
    test.check(survivorTicks == 1, "the timer left ticked " + std::to_string(survivorTicks)
                   + " times in the pass, not once");
    test.check(processUntil([&] { return survivorTicks >= 4; }),
               "the timer left stopped ticking after the others were destroyed");
}

} // namespace

int main(int argc, char** argv)
{
    Application app(argc, argv);
    TestRun run("tst_win32backend");
    run.run("changed areas joined only where cheaper", changedAreasJoinedOnlyWhereCheaper);
    run.run("moves painted where they happen", movesPaintedWhereTheyHappen);
    run.run("the outer size includes the frame", outerSizeIncludesTheFrame);
    run.run("handlers may destroy timers that are due", handlersMayDestroyDueTimers);
    return run.finish();
}
