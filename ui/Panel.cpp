// The scene panel; see Panel.h.
#include "Panel.h"

#include "NativeControl.h"

// Sets caption and font before handing itself to the backend, which makes the native panel.
Panel::Panel(Control* parent, Text name, Text caption, Font font, const Rect& bounds)
    : Control(parent, std::move(name), bounds, true)
    , m_caption(std::move(caption))
    , m_font(std::move(font))
{
    attachNative(backend::createPanel(*this));
}
