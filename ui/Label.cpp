// The self-sizing label; see Label.h.
#include "Label.h"

#include "NativeControl.h"

// Creates the native label at zero size, then grows to the size its text needs.
Label::Label(Control* parent, Text name, Text text, Font font, TextColour colour, Point position)
    : Control(parent, std::move(name), {position.x, position.y, 0, 0}, true)
    , m_text(std::move(text))
    , m_font(std::move(font))
    , m_colour(colour)
{
    attachNative(backend::createLabel(*this));
    // Needs attachNative() first: the native counterpart does the measuring.
    const Size size = native()->preferredSize();
    setBounds({position.x, position.y, size.width, size.height});
}
