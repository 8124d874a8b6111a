// The window handle behind a control; see Win32Window.h.
#include "Win32Window.h"

#include "Control.h"
#include "NativeControl.h"

#include <algorithm>

namespace {

constexpr wchar_t NativeProperty[] = L"Vedaris.Native";

} // namespace

WindowHandle::~WindowHandle()
{
    if (m_hwnd) {
        // The property goes first because DestroyWindow sends messages while it runs, when the
        // derived part of this object is already gone; from() then finds nullptr instead of a
        // half-destroyed handle.
        RemovePropW(m_hwnd, NativeProperty);
        DestroyWindow(m_hwnd);
    }
}

void WindowHandle::attach(HWND hwnd)
{
    m_hwnd = hwnd;
    // The window keeps this object's bare address, so the object must stay in place while
    // attached.
    SetPropW(hwnd, NativeProperty, this);
}

WindowHandle* WindowHandle::from(HWND hwnd)
{
    return hwnd ? static_cast<WindowHandle*>(GetPropW(hwnd, NativeProperty)) : nullptr;
}

HWND hwndOf(const Control* control)
{
    if (!control)
        return nullptr;
    // The cast also yields nullptr when native() is null or is no WindowHandle.
    const auto* handle = dynamic_cast<const WindowHandle*>(control->native());
    return handle ? handle->hwnd() : nullptr;
}

bool routeChildNotification(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result)
{
    switch (message) {
    case WM_COMMAND:
        // Menu and accelerator commands carry a zero lParam, so from() gives nullptr and they stay
        // unhandled.
        if (WindowHandle* child = WindowHandle::from(reinterpret_cast<HWND>(lParam))) {
            child->command(HIWORD(wParam));
            result = 0;
            return true;
        }
        return false;
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
        if (WindowHandle* child = WindowHandle::from(reinterpret_cast<HWND>(lParam))) {
            // Without a brush the result is left untouched and false returned, leaving the colours
            // to the caller.
            if (HBRUSH brush = child->colours(reinterpret_cast<HDC>(wParam))) {
                result = reinterpret_cast<LRESULT>(brush);
                return true;
            }
        }
        return false;
    default:
        return false;
    }
}

void applyBounds(HWND hwnd, const Control& control)
{
    const Rect& r = control.bounds();
    // Negative sizes are clamped: a width of -5 becomes 0.
    SetWindowPos(hwnd, nullptr, r.left, r.top, std::max(0, r.width), std::max(0, r.height),
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

void applyVisibility(HWND hwnd, const Control& control)
{
    // SW_SHOWNA shows the window without activating it.
    ShowWindow(hwnd, control.visible() ? SW_SHOWNA : SW_HIDE);
}

void raiseAboveSiblings(HWND hwnd)
{
    SetWindowPos(hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}
