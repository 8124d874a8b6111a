// Push buttons and speed buttons on Win32: BUTTON children in their own font.
//
// A push button takes the focus when clicked or tabbed to and is pressed by Space (the button's
// own handling) or Enter (the message loop's). A speed button never takes the focus: its mouse
// press is tracked here instead of by the button's own handling, which would focus it, and were
// the focus handed to it some other way it gives it straight back.
#include "Buttons.h"

#include "Application.h"
#include "NativeControl.h"
#include "Win32Application.h"
#include "Win32Fonts.h"
#include "Win32Window.h"

#include <commctrl.h>
#include <windowsx.h>

#include <algorithm>

namespace {

constexpr UINT_PTR SpeedButtonSubclass = 1;

class Win32Button final : public NativeControl, public WindowHandle {
public:
    explicit Win32Button(PushButton& button)
        : m_button(button)
    {
        const Rect& r = button.bounds();
        const DWORD style = WS_CHILD | WS_CLIPSIBLINGS | BS_PUSHBUTTON
            | (button.visible() ? WS_VISIBLE : 0) | (button.takesFocus() ? WS_TABSTOP : 0);
        HWND hwnd = CreateWindowExW(0, L"BUTTON", toWide(button.caption()).c_str(), style,
                                    r.left, r.top, std::max(0, r.width), std::max(0, r.height),
                                    hwndOf(button.parent()), nullptr,
                                    Application::instance()->native().instance, nullptr);
        attach(hwnd);
        raiseAboveSiblings(hwnd);
        SendMessageW(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(fontFor(button.font())), FALSE);
        if (!button.takesFocus())
            SetWindowSubclass(hwnd, &Win32Button::speedButtonProc, SpeedButtonSubclass,
                              reinterpret_cast<DWORD_PTR>(this));
    }

    // The button itself is gone by now (its control destroys its native last), so nothing of it
    // is asked here; removing a subclass that was never set is harmless.
    ~Win32Button() override
    {
        RemoveWindowSubclass(hwnd(), &Win32Button::speedButtonProc, SpeedButtonSubclass);
    }

    void boundsChanged() override { applyBounds(hwnd(), m_button); }
    void visibilityChanged() override { applyVisibility(hwnd(), m_button); }
    void setFocus() override
    {
        if (m_button.takesFocus())
            SetFocus(hwnd());
    }
    void repaintNow() override
    {
        RedrawWindow(hwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    }

    void command(WORD code) override
    {
        if (code == BN_CLICKED)
            m_button.click();
    }

    HBRUSH colours(HDC) override { return GetSysColorBrush(COLOR_WINDOW); }

    bool pressesOnEnter() const override { return m_button.takesFocus(); }
    void enterPressed() override { m_button.click(); }

private:
    static LRESULT CALLBACK speedButtonProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam,
                                            UINT_PTR, DWORD_PTR data)
    {
        auto* self = reinterpret_cast<Win32Button*>(data);
        switch (message) {
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
            self->m_pressing = true;
            SetCapture(hwnd);
            SendMessageW(hwnd, BM_SETSTATE, TRUE, 0);
            return 0;
        case WM_MOUSEMOVE:
            if (self->m_pressing)
                SendMessageW(hwnd, BM_SETSTATE, underMouse(hwnd, lParam), 0);
            break;
        case WM_LBUTTONUP:
            if (self->m_pressing) {
                self->m_pressing = false;
                ReleaseCapture();
                SendMessageW(hwnd, BM_SETSTATE, FALSE, 0);
                if (underMouse(hwnd, lParam))
                    self->m_button.click();
                return 0;
            }
            break;
        case WM_CAPTURECHANGED:
            if (self->m_pressing) {
                self->m_pressing = false;
                SendMessageW(hwnd, BM_SETSTATE, FALSE, 0);
            }
            break;
        case WM_SETFOCUS:
            if (wParam)
                SetFocus(reinterpret_cast<HWND>(wParam));
            return 0;
        default:
            break;
        }
        return DefSubclassProc(hwnd, message, wParam, lParam);
    }

    static BOOL underMouse(HWND hwnd, LPARAM lParam)
    {
        RECT client;
        GetClientRect(hwnd, &client);
        const POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        return PtInRect(&client, point);
    }

    PushButton& m_button;
    bool m_pressing = false;
};

} // namespace

std::unique_ptr<NativeControl> backend::createPushButton(PushButton& button)
{
    return std::make_unique<Win32Button>(button);
}
