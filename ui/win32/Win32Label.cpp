// The self-sizing label on Win32: a STATIC child in its own font, filled with its parent's
// colour (the window colour) and drawn in its own text colour, both given to it through
// WM_CTLCOLORSTATIC.
#include "Label.h"

#include "Application.h"
#include "NativeControl.h"
#include "Win32Application.h"
#include "Win32Fonts.h"
#include "Win32Window.h"

#include <algorithm>
#include <variant>

namespace {

// A fixed colour is used as given. A system colour is looked up at each call, so a label follows a
// changed colour scheme at its next painting; WindowText leaves the switch for the return below
// it.
COLORREF colourOf(const TextColour& colour)
{
    if (const auto* fixed = std::get_if<Colour>(&colour))
        return RGB(fixed->red, fixed->green, fixed->blue);
    switch (std::get<SystemColour>(colour)) {
    case SystemColour::DarkShadow:
        return GetSysColor(COLOR_3DDKSHADOW);
    case SystemColour::WindowText:
        break;
    }
    return GetSysColor(COLOR_WINDOWTEXT);
}

class Win32Label final : public NativeControl, public WindowHandle {
public:
    explicit Win32Label(Label& label)
        : m_label(label)
    {
        const Rect& r = label.bounds();
        // SS_NOPREFIX shows an ampersand as it is instead of underlining the next letter. Negative
        // sizes are raised to 0.
        HWND hwnd = CreateWindowExW(
            0, L"STATIC", toWide(label.text()).c_str(),
            WS_CHILD | WS_CLIPSIBLINGS | SS_LEFT | SS_NOPREFIX | (label.visible() ? WS_VISIBLE : 0),
            r.left, r.top, std::max(0, r.width), std::max(0, r.height), hwndOf(label.parent()),
            nullptr, Application::instance()->native().instance, nullptr);
        attach(hwnd);
        raiseAboveSiblings(hwnd);
        // The font still belongs to the cache, so the label never deletes it.
        SendMessageW(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(fontFor(label.font())), FALSE);
    }

    void boundsChanged() override { applyBounds(hwnd(), m_label); }
    void visibilityChanged() override { applyVisibility(hwnd(), m_label); }
    void repaintNow() override
    {
        RedrawWindow(hwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    }
    // Measured in the font the window draws with, so the size fits the text on one line; an empty
    // text gives width 0 and one line's height.
    Size preferredSize() const override { return textExtent(m_label.font(), m_label.text()); }

    HBRUSH colours(HDC dc) override
    {
        SetTextColor(dc, colourOf(m_label.colour()));
        // The text's background matches the brush, or the letters would stand in boxes of another
        // colour. The brush is the system's and must not be deleted.
        SetBkColor(dc, GetSysColor(COLOR_WINDOW));
        return GetSysColorBrush(COLOR_WINDOW);
    }

private:
    Label& m_label;
};

} // namespace

std::unique_ptr<NativeControl> backend::createLabel(Label& label)
{
    return std::make_unique<Win32Label>(label);
}
