// The window tests' backend support on Win32 (under wine): a click as the mouse messages a
// user's click makes, posted to the button, an action posted the same way to a window of the
// tests' own, the steady clock the timers run on, and pixels from the control painting itself
// into a bitmap, as the contract's driver reads them.
//
// Why posted messages for the actions too, and not a timer due at once: they then wait on the
// one queue the user's clicks and keys wait on, in the order they were made, and are handled by
// the next event processing whatever the timer queue's due times are.
#include "BackendSupport.h"

#include "Application.h"
#include "Buttons.h"
#include "ContractDriver.h"
#include "Win32Api.h"
#include "Win32Window.h"
#include "win32/Win32Painting.h"

#include <algorithm>
#include <memory>

namespace {

constexpr wchar_t LaterClassName[] = L"VedarisTestsLater";
constexpr UINT RunAction = WM_APP + 1;

using Action = std::function<void()>;

LRESULT CALLBACK laterWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == RunAction) {
        // Freed once it has run, whatever it processed meanwhile.
        const std::unique_ptr<Action> action(reinterpret_cast<Action*>(lParam));
        (*action)();
        return 0;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

// The tests' own window, made at the first queued action. Message-only: it is never shown, and
// never takes the focus or the activation. It lasts as long as the program; an action still
// queued when the program ends goes with it.
HWND laterWindow()
{
    static const HWND window = [] {
        WNDCLASSEXW windowClass{};
        windowClass.cbSize = sizeof(windowClass);
        windowClass.lpfnWndProc = laterWindowProc;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.lpszClassName = LaterClassName;
        RegisterClassExW(&windowClass);
        return CreateWindowExW(0, LaterClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                               windowClass.hInstance, nullptr);
    }();
    return window;
}

} // namespace

void clickLater(PushButton* button)
{
    // Pressed and released at the button's centre; both wait for the next event processing,
    // which hands them to the button as it would a user's (a push button's own handling, a
    // speed button's tracking).
    const HWND hwnd = hwndOf(button);
    RECT client;
    GetClientRect(hwnd, &client);
    const LPARAM centre = MAKELPARAM(client.right / 2, client.bottom / 2);
    PostMessageW(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, centre);
    PostMessageW(hwnd, WM_LBUTTONUP, 0, centre);
}

void runLater(std::function<void()> action)
{
    PostMessageW(laterWindow(), RunAction, 0,
                 reinterpret_cast<LPARAM>(new Action(std::move(action))));
}

std::chrono::milliseconds backendClock()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now().time_since_epoch());
}

bool waitFor(const std::function<bool()>& condition, std::chrono::milliseconds timeout)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        Application::instance()->processMessages();
        Sleep(1);
    }
    return true;
}

void waitProcessing(std::chrono::milliseconds duration)
{
    contract::waitProcessing(duration);
}

Bitmap grabbed(const Control& control, const Rect& part)
{
    // What is waiting to be painted is painted first, as it would be on the screen.
    Application::instance()->processMessages();
    const PaintedClient painted = paintedClient(control);
    // Only what lies inside the client area is painted, as a grab of the screen would have it.
    const int left = std::max(part.left, 0);
    const int top = std::max(part.top, 0);
    const int right = std::min(part.left + part.width, painted.width);
    const int bottom = std::min(part.top + part.height, painted.height);
    if (right <= left || bottom <= top)
        return Bitmap();
    std::vector<std::uint32_t> pixels;
    pixels.reserve(std::size_t(right - left) * std::size_t(bottom - top));
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            pixels.push_back(painted.pixel(x, y) | 0xff000000u);
    return Bitmap(right - left, bottom - top, std::move(pixels));
}
