// A scene panel: a group box with its own caption font, shown by its width alone (full width or
// 0). At width 0 nothing of it is seen or clickable, while its contents keep their positions,
// visibility and motion.
#pragma once

#include "Control.h"

class Panel : public Control {
public:
    Panel(Control* parent, Text name, Text caption, Font font, const Rect& bounds);

    const Text& caption() const { return m_caption; }
    const Font& font() const { return m_font; }

private:
    Text m_caption;
    Font m_font;
};
