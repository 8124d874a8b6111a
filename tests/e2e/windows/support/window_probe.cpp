// What Windows itself says of the program's window, for the end-to-end tests of the Windows build
// under wine: a console program run in the program's wine prefix, on its display. It prints one
// line for each visible top-level window captioned "Ведарис":
//
//   window=X,Y,W,H client=X,Y,W,H style=0x... exstyle=0x... owner=<owner's caption> title=<caption>
//
// the window's rectangle (frame included) and its client area's, both on the screen, its styles,
// and the captions in UTF-8. Wine draws a tool window's frame inside the window's own X window,
// so the tests learn from here where the client area starts; the rest is what the program asked
// Windows for, read back.
#include "utf8.h"

#include <windows.h>

#include <cstdio>
#include <string>

namespace {

const wchar_t ProgramCaption[] = L"\u0412\u0435\u0434\u0430\u0440\u0438\u0441";

std::wstring caption(HWND window)
{
    if (!window)
        return {};
    wchar_t text[256] = {};
    GetWindowTextW(window, text, 256);
    return text;
}

BOOL CALLBACK describe(HWND window, LPARAM found)
{
    if (!IsWindowVisible(window) || caption(window) != ProgramCaption)
        return TRUE;
    RECT frame{};
    RECT client{};
    GetWindowRect(window, &frame);
    GetClientRect(window, &client);
    POINT origin{0, 0};
    ClientToScreen(window, &origin);
    std::printf("window=%ld,%ld,%ld,%ld client=%ld,%ld,%ld,%ld style=0x%08lx exstyle=0x%08lx "
                "owner=%s title=%s\n",
                frame.left, frame.top, frame.right - frame.left, frame.bottom - frame.top,
                origin.x, origin.y, client.right, client.bottom,
                static_cast<unsigned long>(GetWindowLongW(window, GWL_STYLE)),
                static_cast<unsigned long>(GetWindowLongW(window, GWL_EXSTYLE)),
                utf8(caption(GetWindow(window, GW_OWNER))).c_str(), utf8(caption(window)).c_str());
    ++*reinterpret_cast<int*>(found);
    return TRUE;
}

} // namespace

int main()
{
    int found = 0;
    EnumWindows(describe, reinterpret_cast<LPARAM>(&found));
    std::fflush(stdout);
    return found > 0 ? 0 : 1;
}
