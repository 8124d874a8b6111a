// The scene panel on Win32: a child window of our own class that draws the group box itself.
//
// The frame and caption are drawn by the panel, themed (the BUTTON class's group-box part)
// where visual styles are on and as an etched edge where they are off, rather than by a
// BS_GROUPBOX child window: the panel's pictures are painted on its own surface, and a group-box
// window would either lie over them or be painted separately from them, while drawn here the
// frame, the caption and the pictures are composed into one off-screen picture.
#include "Panel.h"

#include "Application.h"
#include "NativeControl.h"
#include "Win32Application.h"
#include "Win32Fonts.h"
#include "Win32Surface.h"
#include "Win32Window.h"

#include <uxtheme.h>
#include <vsstyle.h>

#include <algorithm>

namespace {

constexpr wchar_t PanelClassName[] = L"VedarisPanel";
// The caption begins this far from the frame's left end, with a small gap on either side.
constexpr int CaptionIndent = 8;
constexpr int CaptionGap = 2;
// No frame, themed or etched, draws further in from its rectangle's edges than this.
constexpr int FrameLineWidth = 4;

class Win32Panel final : public NativeControl, public WindowHandle {
public:
    explicit Win32Panel(Panel& panel)
        : m_panel(panel)
        , m_caption(toWide(panel.caption()))
    {
        const HINSTANCE instance = Application::instance()->native().instance;
        registerClass(instance);
        const Rect& r = panel.bounds();
        HWND hwnd = CreateWindowExW(
            0, PanelClassName, m_caption.c_str(),
            WS_CHILD | WS_CLIPCHILDREN | WS_CLIPSIBLINGS | (panel.visible() ? WS_VISIBLE : 0),
            r.left, r.top, std::max(0, r.width), std::max(0, r.height),
            hwndOf(panel.parent()), nullptr, instance, nullptr);
        attach(hwnd);
        raiseAboveSiblings(hwnd);
        m_theme = OpenThemeData(hwnd, L"BUTTON");
        registerSurface(hwnd, m_panel, m_decoration);
    }

    ~Win32Panel() override
    {
        unregisterSurface(hwnd());
        if (m_theme)
            CloseThemeData(m_theme);
    }

    void boundsChanged() override { applyBounds(hwnd(), m_panel); }
    void visibilityChanged() override { applyVisibility(hwnd(), m_panel); }
    void setFocus() override { SetFocus(hwnd()); }
    void repaintNow() override
    {
        RedrawWindow(hwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    }

private:
    static void registerClass(HINSTANCE instance)
    {
        static bool registered = false;
        if (registered)
            return;
        WNDCLASSEXW windowClass{};
        windowClass.cbSize = sizeof(windowClass);
        windowClass.lpfnWndProc = &Win32Panel::windowProc;
        windowClass.hInstance = instance;
        windowClass.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
        windowClass.lpszClassName = PanelClassName;
        registered = RegisterClassExW(&windowClass) != 0;
    }

    static LRESULT CALLBACK windowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
    {
        if (auto* self = dynamic_cast<Win32Panel*>(WindowHandle::from(hwnd)))
            return self->handle(message, wParam, lParam);
        return DefWindowProcW(hwnd, message, wParam, lParam);
    }

    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam)
    {
        LRESULT result = 0;
        if (routeChildNotification(message, wParam, lParam, result))
            return result;
        switch (message) {
        case WM_ERASEBKGND:
            return 1;
        case WM_PAINT:
            paintSurface(hwnd(), m_panel, m_decoration);
            return 0;
        case WM_PRINTCLIENT:
            printSurface(hwnd(), reinterpret_cast<HDC>(wParam), m_panel, m_decoration);
            return 0;
        case WM_THEMECHANGED:
            if (m_theme)
                CloseThemeData(m_theme);
            m_theme = OpenThemeData(hwnd(), L"BUTTON");
            m_captionHeight = -1;
            InvalidateRect(hwnd(), nullptr, FALSE);
            return 0;
        default:
            return DefWindowProcW(hwnd(), message, wParam, lParam);
        }
    }

    // The frame's top line runs through the middle of the caption's height; the caption, in
    // the panel's own font, is set into it. Drawn, and the font selected, only where the area
    // composed reaches the frame's lines or the caption: a sprite's step inside the frame
    // needs neither (and under wine each font selection reads the X resources anew).
    void drawGroupBox(HDC dc, const RECT& client, const RECT& area)
    {
        const HFONT font = fontFor(m_panel.font());
        if (m_captionHeight < 0)
            measureCaption(dc, font);
        RECT frame{client.left, client.top + m_captionHeight / 2, client.right, client.bottom};
        RECT caption{client.left + CaptionIndent, client.top,
                     std::min<LONG>(client.left + CaptionIndent + m_captionWidth,
                                    client.right - CaptionIndent),
                     client.top + m_captionHeight};
        RECT inside = frame;
        InflateRect(&inside, -FrameLineWidth, -FrameLineWidth);
        RECT touched;
        const bool withinFrame = area.left >= inside.left && area.top >= inside.top
            && area.right <= inside.right && area.bottom <= inside.bottom;
        if (withinFrame && !IntersectRect(&touched, &area, &caption))
            return;

        const HGDIOBJ oldFont = SelectObject(dc, font);
        const int saved = SaveDC(dc);
        if (!m_caption.empty())
            ExcludeClipRect(dc, caption.left - CaptionGap, caption.top, caption.right + CaptionGap,
                            caption.bottom);
        if (m_theme)
            DrawThemeBackground(m_theme, dc, BP_GROUPBOX, GBS_NORMAL, &frame, nullptr);
        else
            DrawEdge(dc, &frame, EDGE_ETCHED, BF_RECT);
        RestoreDC(dc, saved);

        if (!m_caption.empty() && caption.right > caption.left) {
            constexpr UINT flags = DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX;
            if (m_theme) {
                DrawThemeText(m_theme, dc, BP_GROUPBOX, GBS_NORMAL, m_caption.c_str(),
                              int(m_caption.size()), flags, 0, &caption);
            } else {
                SetBkMode(dc, TRANSPARENT);
                SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
                DrawTextW(dc, m_caption.c_str(), int(m_caption.size()), &caption, flags);
            }
        }
        SelectObject(dc, oldFont);
    }

    void measureCaption(HDC dc, HFONT font)
    {
        const HGDIOBJ oldFont = SelectObject(dc, font);
        TEXTMETRICW metrics{};
        GetTextMetricsW(dc, &metrics);
        SIZE text{};
        GetTextExtentPoint32W(dc, m_caption.c_str(), int(m_caption.size()), &text);
        SelectObject(dc, oldFont);
        m_captionHeight = metrics.tmHeight;
        m_captionWidth = text.cx;
    }

    Panel& m_panel;
    std::wstring m_caption;
    HTHEME m_theme = nullptr;
    // The caption's size in the panel's font, measured at the first paint.
    int m_captionHeight = -1;
    int m_captionWidth = 0;
    const SurfaceDecoration m_decoration = [this](HDC dc, const RECT& client, const RECT& area) {
        drawGroupBox(dc, client, area);
    };
};

} // namespace

std::unique_ptr<NativeControl> backend::createPanel(Panel& panel)
{
    return std::make_unique<Win32Panel>(panel);
}
