// Push buttons and speed buttons; see Buttons.h.
#include "Buttons.h"

#include "NativeControl.h"

// Builds both button kinds through one protected constructor, differing only in the focus flag;
// clicks come back through click() to onClick.
PushButton::PushButton(Control* parent, Text name, Text caption, Font font, const Rect& bounds)
    : PushButton(parent, std::move(name), std::move(caption), std::move(font), bounds, true)
{
}

PushButton::PushButton(Control* parent, Text name, Text caption, Font font, const Rect& bounds,
                       bool takesFocus)
    : Control(parent, std::move(name), bounds, true)
    , m_caption(std::move(caption))
    , m_font(std::move(font))
    , m_takesFocus(takesFocus)
{
    // Comes last because the backend reads caption, font and focus flag while it creates the
    // button.
    attachNative(backend::createPushButton(*this));
}

void PushButton::click()
{
    // Calling an empty std::function would throw.
    if (onClick)
        onClick();
}

SpeedButton::SpeedButton(Control* parent, Text name, Text caption, Font font, const Rect& bounds)
    : PushButton(parent, std::move(name), std::move(caption), std::move(font), bounds, false)
{
}
