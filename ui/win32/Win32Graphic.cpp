// Pictures and sprites on Win32 have no window: their parent's surface paints them
// (Win32Surface). What is left here is telling the parent which parts of it changed: the place
// a picture leaves and the place it takes, each exactly.
#include "GraphicControl.h"

#include "NativeControl.h"
#include "Win32Surface.h"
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
            markChanged(m_parent, m_shown);
    }

    // Both the place it leaves and the place it takes are painted once events have been
    // processed.
    void boundsChanged() override { showChange(); }
    void visibilityChanged() override { showChange(); }

    // A sprite's frame step: painted before returning.
    void repaintNow() override
    {
        showChange();
        paintChanged(m_parent);
    }

private:
    void showChange()
    {
        markChanged(m_parent, m_shown);
        m_shown = m_graphic.visible() ? toRECT(m_graphic.bounds()) : RECT{};
        markChanged(m_parent, m_shown);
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
