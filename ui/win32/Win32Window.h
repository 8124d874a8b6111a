// What every control with a window of its own has in common on Win32: its HWND, found again
// from the handle (a window property, so that no foreign window is ever taken for ours), the
// notifications its parent passes on to it, and the plain geometry and visibility changes.
#pragma once

#include "Win32Api.h"

class Control;

class WindowHandle {
public:
    WindowHandle() = default;
    WindowHandle(const WindowHandle&) = delete;
    WindowHandle& operator=(const WindowHandle&) = delete;
    virtual ~WindowHandle();

    HWND hwnd() const { return m_hwnd; }

    // WM_COMMAND from this child (a button's BN_CLICKED), passed on by the parent.
    virtual void command(WORD /*code*/) {}
    // WM_CTLCOLORSTATIC / WM_CTLCOLORBTN for this child: the brush its background is filled
    // with, or nullptr for the system's choice.
    virtual HBRUSH colours(HDC /*dc*/) { return nullptr; }
    // A push button that holds the focus is pressed by Enter.
    virtual bool pressesOnEnter() const { return false; }
    virtual void enterPressed() {}

    // Ours, or nullptr for a window that this backend did not create.
    static WindowHandle* from(HWND hwnd);

protected:
    // Takes the window over: destroyed with this object.
    void attach(HWND hwnd);

private:
    HWND m_hwnd = nullptr;
};

// The window of a control's native counterpart; nullptr for a windowless one.
HWND hwndOf(const Control* control);

// The children's notifications that a parent window hands on to them; true when handled.
bool routeChildNotification(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);

// A child window's place and size from its control's bounds; shown or hidden by its Visible flag.
void applyBounds(HWND hwnd, const Control& control);
void applyVisibility(HWND hwnd, const Control& control);
// Later siblings above earlier ones, as the controls were created.
void raiseAboveSiblings(HWND hwnd);
