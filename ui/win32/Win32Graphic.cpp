// Pictures and sprites on Win32 have no window: their parent's surface paints them
// (Win32Surface). What is left here is telling the parent which parts of it to paint again.
#include "GraphicControl.h"

#include "NativeControl.h"
#include "Win32Window.h"

namespace {

class Win32Graphic final : public NativeControl {
public:
    explicit Win32Graphic(GraphicControl& graphic)
        : m_graphic(graphic)
        , m_parent(hwndOf(graphic.parent()))
    {
        showChange();
    }

    ~Win32Graphic() override
    {
        if (m_parent && IsWindow(m_parent))
            invalidate(m_shown);
    }

    // Both the place it leaves and the place it takes are painted at the next message
    // processing.
    void boundsChanged() override { showChange(); }
    void visibilityChanged() override { showChange(); }

    // A sprite's frame step: painted before returning.
    void repaintNow() override
    {
        invalidate(m_shown);
        showChange();
        if (m_parent)
            UpdateWindow(m_parent);
    }

private:
    void showChange()
    {
        invalidate(m_shown);
        m_shown = m_graphic.visible() ? toRECT(m_graphic.bounds()) : RECT{};
        invalidate(m_shown);
    }

    void invalidate(const RECT& area) const
    {
        if (m_parent && !IsRectEmpty(&area))
            InvalidateRect(m_parent, &area, FALSE);
    }

    GraphicControl& m_graphic;
    HWND m_parent;
    RECT m_shown{};
};

} // namespace

std::unique_ptr<NativeControl> backend::createGraphic(GraphicControl& graphic)
{
    return std::make_unique<Win32Graphic>(graphic);
}
