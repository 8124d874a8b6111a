// The least a Win32 program can do to show what the stand shows: the city with the car driving
// right at 2 px and the bird flying left at 1 px per 10 ms tick, each jumping back to its
// starting side, both animating their frames, in a 1600 x 500 window at the stand's places.
// One thread, no toolkit: it waits in MsgWaitForMultipleObjects until the next due time (with
// the system timer at 1 ms), composes only the rectangles a sprite leaves and enters into one
// pixel buffer and copies them with SetDIBitsToDevice. It decodes the same built-in pictures the
// program does: the three it shows, or with --full-start all of them, after switching the screen
// to 1600 x 900 as the program does (and back at the end), so that its start can be compared
// with the program's. It is a benchmark's floor, not a product: it runs for the seconds given
// (or until closed) and shows nothing else.
//
//   stand_floor.exe [seconds] [--full-start]
#include "PictureSource.h"
#include "Win32PictureLibrary.h"

#include <windows.h>
#include <mmsystem.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// The stand's places, in the window's client area: the panel at (8, 0), the city in it.
constexpr int ClientWidth = 1584, ClientHeight = 462;
constexpr int PanelLeft = 8, CityLeft = PanelLeft + 8, CityTop = 52;
constexpr milliseconds Tick{10};

struct Mover {
    FrameSequence animation;
    int left, top, step, jumpAt, restart;
    std::size_t frame = 0;
    Clock::time_point nextFrame;

    const Bitmap& bitmap() const { return animation.frames[frame]; }
    RECT place() const
    {
        return {PanelLeft + left, top, PanelLeft + left + bitmap().width(),
                top + bitmap().height()};
    }
    void move()
    {
        left += step;
        if (step < 0 ? left < jumpAt : left > jumpAt)
            left = restart;
    }
};

std::vector<std::uint32_t> g_pixels(std::size_t(ClientWidth) * ClientHeight);
Bitmap g_city;
std::vector<Mover> g_movers;

// Premultiplied source over, one channel at a time.
std::uint32_t over(std::uint32_t source, std::uint32_t below)
{
    const std::uint32_t keep = 255 - (source >> 24);
    std::uint32_t out = source & 0xff000000u;
    for (int shift = 0; shift < 24; shift += 8) {
        const std::uint32_t s = (source >> shift) & 0xff, b = (below >> shift) & 0xff;
        out |= std::min<std::uint32_t>(255, s + (b * keep + 127) / 255) << shift;
    }
    return out;
}

void drawInto(const RECT& area, const Bitmap& bitmap, int left, int top, bool blend)
{
    const int x0 = std::max<int>(area.left, left), x1 = std::min<int>(area.right, left + bitmap.width());
    const int y0 = std::max<int>(area.top, top), y1 = std::min<int>(area.bottom, top + bitmap.height());
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            std::uint32_t& target = g_pixels[std::size_t(y) * ClientWidth + x];
            const std::uint32_t source = bitmap.pixel(x - left, y - top);
            target = blend ? over(source, target) : source;
        }
    }
}

void paint(HDC dc, RECT area)
{
    RECT client{0, 0, ClientWidth, ClientHeight};
    if (!IntersectRect(&area, &area, &client))
        return;
    for (int y = area.top; y < area.bottom; ++y)
        std::fill_n(&g_pixels[std::size_t(y) * ClientWidth + area.left], area.right - area.left,
                    0xffffffffu);
    drawInto(area, g_city, CityLeft, CityTop, false);
    for (const Mover& mover : g_movers)
        drawInto(area, mover.bitmap(), PanelLeft + mover.left, mover.top, true);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = ClientWidth;
    info.bmiHeader.biHeight = -ClientHeight;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    // Rows are counted from the buffer's top, since the buffer is top-down.
    SetDIBitsToDevice(dc, area.left, area.top, DWORD(area.right - area.left),
                      DWORD(area.bottom - area.top), area.left, ClientHeight - area.bottom, 0,
                      ClientHeight, g_pixels.data(), &info, DIB_RGB_COLORS);
}

// A sprite's change: the rectangle it left and the one it took, composed as one.
void repaintAround(HWND hwnd, const RECT& before, const Mover& mover)
{
    RECT both;
    const RECT after = mover.place();
    UnionRect(&both, &before, &after);
    HDC dc = GetDC(hwnd);
    paint(dc, both);
    ReleaseDC(hwnd, dc);
}

LRESULT CALLBACK windowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(hwnd, &ps);
        paint(dc, ps.rcPaint);
        EndPaint(hwnd, &ps);
        return 0;
    }
    case WM_ERASEBKGND:
        return 1;
    case WM_KEYDOWN:
        if (wParam == VK_ESCAPE)
            DestroyWindow(hwnd);
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProcW(hwnd, message, wParam, lParam);
    }
}

// Everything the program decodes at its start: each embedded picture as a still, the sprites'
// as animations too.
bool decodeAll()
{
    for (const Text& file : embeddedPictureFiles()) {
        const Text name = file.substr(0, file.find('.'));
        if (!builtInPicture(name))
            return false;
        if (name.rfind("RX_", 0) == 0 || name.rfind("Rx_", 0) == 0)
            builtInAnimation(name);
    }
    return true;
}

bool switchScreen()
{
    DEVMODEW mode{};
    mode.dmSize = sizeof(mode);
    mode.dmPelsWidth = 1600;
    mode.dmPelsHeight = 900;
    mode.dmFields = DM_PELSWIDTH | DM_PELSHEIGHT;
    return ChangeDisplaySettingsExW(nullptr, &mode, nullptr, CDS_FULLSCREEN, nullptr)
        == DISP_CHANGE_SUCCESSFUL;
}

bool load()
{
    const auto city = builtInPicture("Image8");
    auto car = builtInAnimation("Rx_a");
    auto bird = builtInAnimation("Rx_pt");
    if (!city || !car || !bird || car->frames.empty() || bird->frames.empty())
        return false;
    g_city = city->drawn(false);
    const Clock::time_point now = Clock::now();
    g_movers.push_back({std::move(*car), -4, 328, 2, 1126, -30, 0, now});
    g_movers.push_back({std::move(*bird), 1120, 80, -1, 2, 1120, 0, now});
    for (Mover& mover : g_movers)
        mover.nextFrame = now + milliseconds(mover.animation.durationsMs[0]);
    return true;
}

} // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int)
{
    const int seconds = __argc > 1 ? std::atoi(__argv[1]) : 0;
    const bool fullStart = __argc > 2 && std::strcmp(__argv[2], "--full-start") == 0;
    if (fullStart && (!switchScreen() || !decodeAll()))
        return 1;
    if (!load())
        return 1;
    timeBeginPeriod(1);
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = windowProc;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    windowClass.lpszClassName = L"StandFloor";
    RegisterClassW(&windowClass);
    RECT outer{0, 0, ClientWidth, ClientHeight};
    constexpr DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU;
    AdjustWindowRectEx(&outer, style, FALSE, WS_EX_TOOLWINDOW);
    HWND hwnd = CreateWindowExW(WS_EX_TOOLWINDOW, L"StandFloor", L"stand floor", style, 0, 200,
                                outer.right - outer.left, outer.bottom - outer.top, nullptr,
                                nullptr, instance, nullptr);
    ShowWindow(hwnd, SW_SHOW);

    const Clock::time_point start = Clock::now();
    Clock::time_point nextTick = start + Tick;
    for (;;) {
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            if (message.message == WM_QUIT) {
                timeEndPeriod(1);
                if (fullStart)
                    ChangeDisplaySettingsExW(nullptr, nullptr, nullptr, 0, nullptr);
                return 0;
            }
            DispatchMessageW(&message);
        }
        const Clock::time_point now = Clock::now();
        if (seconds > 0 && now - start >= std::chrono::seconds(seconds))
            DestroyWindow(hwnd);
        if (now >= nextTick) {
            nextTick += Tick;
            if (nextTick <= now)
                nextTick = now + Tick;
            for (Mover& mover : g_movers) {
                const RECT before = mover.place();
                mover.move();
                repaintAround(hwnd, before, mover);
            }
        }
        for (Mover& mover : g_movers) {
            if (now < mover.nextFrame)
                continue;
            const RECT before = mover.place();
            mover.frame = (mover.frame + 1) % mover.animation.frames.size();
            mover.nextFrame = now + milliseconds(mover.animation.durationsMs[mover.frame]);
            repaintAround(hwnd, before, mover);
        }
        Clock::time_point due = nextTick;
        for (const Mover& mover : g_movers)
            due = std::min(due, mover.nextFrame);
        const auto left = std::chrono::ceil<milliseconds>(due - Clock::now()).count();
        if (left > 0)
            MsgWaitForMultipleObjects(0, nullptr, FALSE, DWORD(left), QS_ALLINPUT);
    }
}
