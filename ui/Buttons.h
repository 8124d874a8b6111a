// The window's push buttons and the scenes' speed buttons, at fixed geometry.
//
// Push buttons take the keyboard focus and are pressed by Space or Enter while they hold it.
// Speed buttons never take the focus: clicking "старт" must not steal it from the window.
#pragma once

#include "Control.h"

#include <functional>

class PushButton : public Control {
public:
    PushButton(Control* parent, Text name, Text caption, Font font, const Rect& bounds);

    const Text& caption() const { return m_caption; }
    const Font& font() const { return m_font; }
    bool takesFocus() const { return m_takesFocus; }

    // What a click does; click() is what the backend calls when the user clicks (or presses
    // the focused button), and what a program may call to click it.
    std::function<void()> onClick;
    void click();

protected:
    PushButton(Control* parent, Text name, Text caption, Font font, const Rect& bounds,
               bool takesFocus);

private:
    Text m_caption;
    Font m_font;
    bool m_takesFocus;
};

class SpeedButton : public PushButton {
public:
    SpeedButton(Control* parent, Text name, Text caption, Font font, const Rect& bounds);
};
