// A text label that sizes itself to its text, in its own font and colour. Not transparent: it
// fills its rectangle with its parent's colour.
#pragma once

#include "Control.h"

class Label : public Control {
public:
    Label(Control* parent, Text name, Text text, Font font, TextColour colour, Point position);

    const Text& text() const { return m_text; }
    const Font& font() const { return m_font; }
    const TextColour& colour() const { return m_colour; }

private:
    Text m_text;
    Font m_font;
    TextColour m_colour;
};
