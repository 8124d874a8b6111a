// The page's side of the web backend, as the C++ side calls it: every element of the window is
// made, placed, shown and painted by the page script (page/dom.js) and named by a number. The
// script's listeners only queue what the user does; the C++ side takes the queue's events here,
// in its own loop, so that nested event processing keeps its meaning.
#pragma once

#include "Geometry.h"

#include <cstdint>

namespace dom {

enum class Kind { Form = 0, Panel = 1, PushButton = 2, SpeedButton = 3, Label = 4 };

// What the page queues, in the order it happened.
enum class EventType {
    None = 0,
    Click = 1,      // element: a button pressed by mouse, pen or touch
    Character = 2,  // value: a typed character (Escape 27, Enter 13, Space 32...)
    Tab = 3,        // value: 1 with Shift
    Close = 4,      // the page is being closed
    Activate = 5,   // the window became the active one
    Restart = 6,    // «запустить снова» on the end line
};

struct Event {
    EventType type = EventType::None;
    int element = 0;
    int value = 0;
};

// A new element under parent (0: the page's stage). Its text is the caption or the label's text.
int create(Kind kind, int parent, const Text& text, const Font& font, const Rect& bounds,
           bool visible);
void destroy(int element);
void setBounds(int element, const Rect& bounds);
void setVisible(int element, bool visible);
void setTextColour(int element, Colour colour);
void focus(int element);
// The element holding the focus, 0 for none of ours.
int focused();
// The size a text takes in a font, as the page lays it out.
Size measureText(const Font& font, const Text& text);
// Paints straight (not premultiplied) RGBA pixels into the element's picture canvas at area.
void putPixels(int element, const Rect& area, const std::uint8_t* rgba);

bool takeEvent(Event& event);
// Yields to the browser until an event is queued or timeoutMs has passed (-1: no timeout; 0:
// only let the browser run what is waiting, painting among it).
void waitForEvent(int timeoutMs);
// Sleeps without looking at events: they stay queued.
void sleep(int ms);

// The stage replaced by the end line and «запустить снова», and put back.
void showEnd();
void hideEnd();

} // namespace dom
