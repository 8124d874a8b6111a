// The toolkit layer's Win32 side, driven through the neutral controls with the messages a user's
// actions produce: timer semantics (a blocked thread gets one tick, enabling a running timer
// keeps its period, ticks inside its own handler where it processes events), the deferred close through nested event
// processing, key preview before the focused control, Tab order and Enter, speed buttons that
// never take the focus, the composition of pictures on a panel and the painting of their moves,
// and the outer size. No timing
// is asserted beyond "at least this long has passed". The window cases need a display under
// wine (DISPLAY set to an X server); the timer cases run without one.
#include "Application.h"
#include "Bitmap.h"
#include "Buttons.h"
#include "Form.h"
#include "GraphicControl.h"
#include "Panel.h"
#include "RepaintAreas.h"
#include "TestRun.h"
#include "Timer.h"
#include "Win32Api.h"
#include "Win32Window.h"

#include <commctrl.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

using namespace std::chrono_literals;

namespace {

const Font ButtonFont{"Arial", 19};

// A form that records what reaches its key preview.
class RecordingForm : public Form {
public:
    RecordingForm()
        : Form("form", {.caption = "Ведарис", .font = {"MS Sans Serif", 11},
                        .clientSize = {1584, 462}, .stayOnTop = false})
    {
    }

    void keyPress(char& key) override { log.push_back("preview " + std::to_string(int(key))); }

    std::vector<Text> log;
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
        Sleep(1);
    }
    return true;
}

LRESULT CALLBACK recordCharacters(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                  DWORD_PTR data)
{
    if (message == WM_CHAR)
        reinterpret_cast<RecordingForm*>(data)->log.push_back("control "
                                                              + std::to_string(int(wParam)));
    return DefSubclassProc(hwnd, message, wParam, lParam);
}

std::uint32_t argb(unsigned a, unsigned r, unsigned g, unsigned b)
{
    return (a << 24) | (r << 16) | (g << 8) | b;
}

Bitmap filled(int width, int height, std::uint32_t pixel)
{
    return Bitmap(width, height,
                  std::vector<std::uint32_t>(std::size_t(width) * std::size_t(height), pixel));
}

// The panel's surface as it paints itself, client coordinates, 0x00RRGGBB.
class Snapshot {
public:
    explicit Snapshot(HWND hwnd)
    {
        RECT client;
        GetClientRect(hwnd, &client);
        m_width = client.right;
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
        info.bmiHeader.biWidth = client.right;
        info.bmiHeader.biHeight = -client.bottom; // top-down
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        void* bits = nullptr;
        HDC dc = CreateCompatibleDC(nullptr);
        HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        const HGDIOBJ old = SelectObject(dc, bitmap);
        SendMessageW(hwnd, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT);
        GdiFlush();
        const auto* pixels = static_cast<const std::uint32_t*>(bits);
        m_pixels.assign(pixels, pixels + std::size_t(client.right) * std::size_t(client.bottom));
        SelectObject(dc, old);
        DeleteObject(bitmap);
        DeleteDC(dc);
    }

    std::uint32_t at(int x, int y) const
    {
        return m_pixels[std::size_t(y) * std::size_t(m_width) + std::size_t(x)] & 0xffffffu;
    }

private:
    int m_width = 0;
    std::vector<std::uint32_t> m_pixels;
};

std::uint32_t windowColour()
{
    const COLORREF c = GetSysColor(COLOR_WINDOW);
    return (std::uint32_t(GetRValue(c)) << 16) | (std::uint32_t(GetGValue(c)) << 8) | GetBValue(c);
}

// Premultiplied source over an opaque background, channel by channel, within one step of
// rounding.
bool blendedWithin(std::uint32_t seen, std::uint32_t source, std::uint32_t below)
{
    const double alpha = double(source >> 24) / 255.0;
    for (int shift : {0, 8, 16}) {
        const double expected = double((source >> shift) & 0xff)
            + double((below >> shift) & 0xff) * (1.0 - alpha);
        if (std::abs(double((seen >> shift) & 0xff) - expected) > 1.0)
            return false;
    }
    return true;
}

void blockedTicksAreDeliveredOnce(TestCase& test)
{
    RecordingForm form;
    Timer timer(&form, "timer", 10);
    int ticks = 0;
    timer.onTimer = [&] { ++ticks; };
    timer.setEnabled(true);
    Application::blockingPause(200ms);
    Application::instance()->processMessages();
    test.check(ticks == 1,
               "twenty periods blocked gave " + std::to_string(ticks) + " ticks, not one");
}

void enablingARunningTimerKeepsItsPeriod(TestCase& test)
{
    RecordingForm form;
    Timer timer(&form, "timer", 1000);
    timer.setEnabled(true);
    Application::blockingPause(300ms);
    const int before = timer.remainingTimeMs();
    timer.setEnabled(true);
    const int after = timer.remainingTimeMs();
    test.check(before >= 0 && before <= 700, "300 ms into a 1 s period, " + std::to_string(before)
                   + " ms are left");
    test.check(after <= before, "enabling again restarted the period: " + std::to_string(after)
                   + " ms left after " + std::to_string(before));
    timer.restart(1000);
    test.check(timer.remainingTimeMs() > before, "restart() did not start the period anew");
    timer.setEnabled(false);
    test.check(timer.remainingTimeMs() == -1, "a disabled timer has time left");
}

// A handler that processes events between pauses, as the staged reveal does: what its own timer
// delivers inside it depends on what the handler did to the timer first.
void ticksInsideItsOwnHandler(TestCase& test)
{
    enum class Action { None, StopAndStart, Stop };
    struct Row {
        const char* name;
        Action action;
        int ticksInside; // over the three pauses below
    };
    const Row rows[] = {
        {"left running", Action::None, 3},
        {"stopped and started again", Action::StopAndStart, 3},
        {"stopped", Action::Stop, 0},
    };
    constexpr int Pauses = 3;
    for (const Row& row : rows) {
        RecordingForm form;
        Timer timer(&form, "timer", 10);
        int ticks = 0;
        int deepest = 0;
        int depth = 0;
        std::vector<int> perPause;
        timer.onTimer = [&] {
            ++ticks;
            ++depth;
            deepest = std::max(deepest, depth);
            if (ticks == 1) {
                if (row.action != Action::None)
                    timer.setEnabled(false);
                if (row.action == Action::StopAndStart)
                    timer.setEnabled(true);
                for (int pause = 0; pause < Pauses; ++pause) {
                    // Due several times over while blocked: one tick when events are processed.
                    Application::blockingPause(50ms);
                    const int before = ticks;
                    Application::instance()->processMessages();
                    perPause.push_back(ticks - before);
                }
            }
            --depth;
        };
        timer.setEnabled(true);
        test.check(processUntil([&] { return perPause.size() == Pauses; }),
                   Text(row.name) + ": the first tick never came");
        int inside = 0;
        Text seen;
        for (int count : perPause) {
            inside += count;
            seen += std::to_string(count) + " ";
        }
        test.check(inside == row.ticksInside,
                   Text(row.name) + ": the pauses inside the handler got ticks " + seen + "in place of "
                       + std::to_string(row.ticksInside) + " in all, one a pause");
        test.check(deepest == (row.ticksInside > 0 ? 2 : 1),
                   Text(row.name) + ": handlers nested " + std::to_string(deepest) + " deep");
        if (row.action != Action::Stop)
            test.check(processUntil([&] { return ticks > 1 + row.ticksInside; }),
                       Text(row.name) + ": the timer stopped ticking after its handler");
    }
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

void closeWaitsForTheOutermostHandler(TestCase& test)
{
    Application& app = *Application::instance();
    RecordingForm form;
    Timer outer(&form, "outer", 0, Timer::Repeat::Once);
    Timer inner(&form, "inner", 0, Timer::Repeat::Once);
    bool outerRunning = false;
    bool outerFinished = false;
    bool innerRanAfterClose = false;
    outer.onTimer = [&] {
        outerRunning = true;
        app.requestClose();
        inner.setEnabled(true);
        // Nested processing goes on after the close was asked for.
        processUntil([&] { return innerRanAfterClose; });
        outerRunning = false;
        outerFinished = true;
    };
    inner.onTimer = [&] { innerRanAfterClose = outerRunning && app.closeRequested(); };
    outer.setEnabled(true);
    app.run();
    test.check(innerRanAfterClose, "nothing was processed inside the handler after the close");
    test.check(outerFinished, "the loop ended before the outermost handler returned");
    app.clearCloseRequest();

    app.requestClose();
    app.run(); // returns at once: a close asked for before the loop is remembered
    test.check(app.closeRequested(), "a close asked for before the loop was forgotten");
    app.clearCloseRequest();
}

void keyPreviewComesFirst(TestCase& test)
{
    RecordingForm form;
    if (!windowsCanBeMade(test, form))
        return;
    auto* button = new PushButton(&form, "button", "выход", ButtonFont, {1468, 407, 120, 25});
    const HWND hwnd = hwndOf(button);
    SetWindowSubclass(hwnd, &recordCharacters, 1, reinterpret_cast<DWORD_PTR>(&form));
    PostMessageW(hwnd, WM_CHAR, 'a', 0);
    PostMessageW(hwnd, WM_CHAR, 27, 0);
    Application::instance()->processMessages();
    RemoveWindowSubclass(hwnd, &recordCharacters, 1);
    const std::vector<Text> expected{"preview 97", "control 97", "preview 27", "control 27"};
    Text seen;
    for (const Text& entry : form.log)
        seen += entry + "; ";
    test.check(form.log == expected, "keys reached, in this order: " + seen);
}

void tabOrderAndEnter(TestCase& test)
{
    RecordingForm form;
    if (!windowsCanBeMade(test, form))
        return;
    auto* exit = new PushButton(&form, "exit", "выход", ButtonFont, {1468, 407, 120, 25});
    auto* first = new PushButton(&form, "first", "один", ButtonFont, {34, 407, 320, 25});
    auto* panel = new Panel(&form, "panel", "Панель", ButtonFont, {8, 0, 1578, 400});
    auto* speed = new SpeedButton(panel, "speed", "старт", ButtonFont, {26, 353, 75, 25});
    int exitClicks = 0;
    int speedClicks = 0;
    exit->onClick = [&] { ++exitClicks; };
    speed->onClick = [&] { ++speedClicks; };
    form.setTabOrder({exit, first, panel});
    form.show();
    Application::instance()->processMessages();

    auto press = [](UINT virtualKey) {
        const HWND focus = GetFocus();
        PostMessageW(focus, WM_KEYDOWN, virtualKey, 1);
        PostMessageW(focus, WM_KEYUP, virtualKey, LPARAM(0xC0000001));
        Application::instance()->processMessages();
    };

    panel->setFocus();
    test.check(GetFocus() == hwndOf(panel), "the panel did not take the focus");
    // The panel is no tab stop: Tab goes on to the first button, round the end of the order.
    press(VK_TAB);
    test.check(GetFocus() == hwndOf(exit), "Tab from the panel did not reach the exit button");
    press(VK_TAB);
    test.check(GetFocus() == hwndOf(first), "Tab did not follow the given order");
    press(VK_TAB);
    test.check(GetFocus() == hwndOf(exit), "Tab did not skip the panel and wrap round");

    press(VK_RETURN);
    test.check(exitClicks == 1, "Enter on the focused button clicked it "
                   + std::to_string(exitClicks) + " times");

    // A mouse click on the speed button clicks it and leaves the focus where it was.
    const HWND speedWindow = hwndOf(speed);
    SendMessageW(speedWindow, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 10));
    SendMessageW(speedWindow, WM_LBUTTONUP, 0, MAKELPARAM(10, 10));
    test.check(speedClicks == 1, "the speed button was clicked " + std::to_string(speedClicks)
                   + " times");
    test.check(GetFocus() == hwndOf(exit), "the speed button took the focus");
    // Released outside it, the press is no click.
    SendMessageW(speedWindow, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 10));
    SendMessageW(speedWindow, WM_LBUTTONUP, 0, MAKELPARAM(200, 10));
    test.check(speedClicks == 1, "a press released outside the speed button clicked it");
    form.hide();
}

void picturesComposedInCreationOrder(TestCase& test)
{
    RecordingForm form;
    if (!windowsCanBeMade(test, form))
        return;
    auto* panel = new Panel(&form, "panel", "Панель", ButtonFont, {8, 0, 400, 200});
    const std::uint32_t red = argb(255, 200, 0, 0);
    const std::uint32_t halfBlue = argb(128, 0, 0, 128); // premultiplied
    auto* below = new GraphicControl(panel, "below", {40, 60}, true);
    below->setBitmap(filled(40, 40, red));
    auto* above = new GraphicControl(panel, "above", {60, 80}, true);
    above->setBitmap(filled(40, 40, halfBlue));
    auto* hidden = new GraphicControl(panel, "hidden", {200, 60}, false);
    hidden->setBitmap(filled(20, 20, red));
    auto* clear = new GraphicControl(panel, "clear", {300, 60}, true);
    clear->setBitmap(filled(20, 20, 0));

    const Snapshot shot(hwndOf(panel));
    const std::uint32_t background = windowColour();
    test.check(shot.at(45, 65) == (red & 0xffffffu), "the opaque picture is not drawn as it is");
    test.check(blendedWithin(shot.at(70, 90), halfBlue, red),
               "the later picture is not blended over the earlier one");
    test.check(blendedWithin(shot.at(95, 115), halfBlue, background),
               "the translucent picture is not blended over the panel's background");
    test.check(shot.at(205, 65) == background, "a hidden picture is drawn");
    test.check(shot.at(305, 65) == background, "a transparent picture covers the background");

    above->setVisible(false);
    const Snapshot afterHiding(hwndOf(panel));
    test.check(afterHiding.at(70, 90) == (red & 0xffffffu),
               "hiding the later picture does not uncover the earlier one");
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
    RecordingForm form;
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
    RecordingForm form;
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
    run.run("a blocked thread gets one tick", blockedTicksAreDeliveredOnce);
    run.run("enabling a running timer keeps its period", enablingARunningTimerKeepsItsPeriod);
    run.run("ticks inside its own handler", ticksInsideItsOwnHandler);
    run.run("changed areas joined only where cheaper", changedAreasJoinedOnlyWhereCheaper);
    run.run("the close waits for the outermost handler", closeWaitsForTheOutermostHandler);
    run.run("key preview comes first", keyPreviewComesFirst);
    run.run("Tab order, Enter and speed buttons", tabOrderAndEnter);
    run.run("pictures composed in creation order", picturesComposedInCreationOrder);
    run.run("moves painted where they happen", movesPaintedWhereTheyHappen);
    run.run("the outer size includes the frame", outerSizeIncludesTheFrame);
    return run.finish();
}
