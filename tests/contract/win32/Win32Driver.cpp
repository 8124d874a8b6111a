// The contract's driver on Win32 (under wine in the tests): the user's keys and clicks as the
// messages they make, posted to the focused window or sent to the button, real time with
// events processed as they come, and pixels from the window painting itself into a bitmap.
#include "ContractDriver.h"

#include "Application.h"
#include "Buttons.h"
#include "Form.h"
#include "ProcessUntil.h"
#include "Win32Api.h"
#include "Win32Painting.h"
#include "Win32Window.h"

#include <vector>

using namespace std::chrono_literals;

namespace {

// A key pressed and released on the focused window, each a moment of its own, as a user's:
// the message loop translates the press into the character.
void pressKey(UINT virtualKey)
{
    const LPARAM scan = LPARAM(MapVirtualKeyW(virtualKey, MAPVK_VK_TO_VSC)) << 16;
    PostMessageW(GetFocus(), WM_KEYDOWN, virtualKey, scan | 1);
    Application::instance()->processMessages();
    PostMessageW(GetFocus(), WM_KEYUP, virtualKey, scan | LPARAM(0xC0000001));
}

} // namespace

PaintedClient paintedClient(const Control& control)
{
    const HWND hwnd = hwndOf(&control);
    RECT client;
    GetClientRect(hwnd, &client);
    PaintedClient painted;
    painted.width = client.right;
    painted.height = client.bottom;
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
    painted.pixels.reserve(std::size_t(painted.width) * std::size_t(painted.height));
    for (std::size_t i = 0; i < std::size_t(painted.width) * std::size_t(painted.height); ++i)
        painted.pixels.push_back(pixels[i] & 0xffffffu);
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
    return painted;
}

namespace contract {

bool windowsAvailable(const Form& form)
{
    return hwndOf(&form) != nullptr;
}

bool showActive(Form& form)
{
    form.show();
    const HWND hwnd = hwndOf(&form);
    return processUntil([hwnd] { return IsWindowVisible(hwnd) != FALSE; });
}

void waitProcessing(std::chrono::milliseconds duration)
{
    const auto until = std::chrono::steady_clock::now() + duration;
    while (std::chrono::steady_clock::now() < until) {
        Application::instance()->processMessages();
        Sleep(1);
    }
}

void mouseClick(PushButton& button)
{
    const HWND hwnd = hwndOf(&button);
    SendMessageW(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 10));
    SendMessageW(hwnd, WM_LBUTTONUP, 0, MAKELPARAM(10, 10));
}

void typeCharacter(Form&, char character)
{
    switch (character) {
    case ' ':
        pressKey(VK_SPACE);
        break;
    case '\x1b':
        pressKey(VK_ESCAPE);
        break;
    default:
        pressKey(UINT(VkKeyScanW(wchar_t(character)) & 0xff));
        break;
    }
}

void pressTab(Form&)
{
    pressKey(VK_TAB);
}

void pressEnter(Form&)
{
    pressKey(VK_RETURN);
}

bool hasFocus(const Control& control)
{
    return GetFocus() == hwndOf(&control);
}

std::uint32_t paintedPixel(const Control& control, Point at)
{
    return paintedClient(control).pixel(at.x, at.y);
}

} // namespace contract
