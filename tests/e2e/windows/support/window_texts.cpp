// The texts an installer's page or message box shows, for the end-to-end tests of the Windows
// build under wine, where a dialog's controls are no windows of X's own: a console program run
// in the test's wine prefix, on its display. For each visible top-level window it prints the
// caption, then the text of every visible child control, one line each, indented, in UTF-8,
// a check box's with its state:
//
//   window <caption>
//     <class>: <text>
//     Button: <text> [ticked]
#include "utf8.h"

#include <windows.h>

#include <cstdio>
#include <string>

namespace {

std::wstring textOf(HWND window)
{
    std::wstring text(size_t(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(size_t(GetWindowTextW(window, text.data(), int(text.size()))));
    // One line a control.
    for (wchar_t& c : text) {
        if (c == L'\r' || c == L'\n')
            c = L' ';
    }
    return text;
}

BOOL CALLBACK printChild(HWND child, LPARAM)
{
    if (!IsWindowVisible(child))
        return TRUE;
    wchar_t name[64] = {};
    GetClassNameW(child, name, 64);
    const bool ticked = CompareStringOrdinal(name, -1, L"Button", -1, TRUE) == CSTR_EQUAL &&
                        SendMessageW(child, BM_GETCHECK, 0, 0) == BST_CHECKED;
    std::printf("  %s: %s%s\n", utf8(name).c_str(), utf8(textOf(child)).c_str(),
                ticked ? " [ticked]" : "");
    return TRUE;
}

BOOL CALLBACK printWindow(HWND window, LPARAM)
{
    if (!IsWindowVisible(window))
        return TRUE;
    std::printf("window %s\n", utf8(textOf(window)).c_str());
    EnumChildWindows(window, &printChild, 0);
    return TRUE;
}

} // namespace

int main()
{
    EnumWindows(&printWindow, 0);
    return 0;
}
