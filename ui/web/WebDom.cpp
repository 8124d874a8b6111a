// The calls into the page script (page/dom.js, which sets Module.dom up before main runs).
#include "WebDom.h"

#include <emscripten.h>

namespace {

// clang-format off
EM_JS(int, vedaris_create, (int kind, int parent, const char* text, const char* family, int pixels,
                            int underline, int left, int top, int width, int height, int visible), {
    return Module.dom.create(kind, parent, UTF8ToString(text), UTF8ToString(family), pixels,
                             !!underline, left, top, width, height, !!visible);
});
// The functions of this group pass plain numbers and pointers; bools arrive as 0 or 1 and are
// turned back into JavaScript booleans with !! where the script takes one.
EM_JS(void, vedaris_destroy, (int element), { Module.dom.destroy(element); });
EM_JS(void, vedaris_set_bounds, (int element, int left, int top, int width, int height), {
    Module.dom.setBounds(element, left, top, width, height);
});
EM_JS(void, vedaris_set_visible, (int element, int visible), {
    Module.dom.setVisible(element, !!visible);
});
EM_JS(void, vedaris_set_text_colour, (int element, int red, int green, int blue), {
    Module.dom.setTextColour(element, red, green, blue);
});
EM_JS(void, vedaris_focus, (int element), { Module.dom.focus(element); });
EM_JS(int, vedaris_focused, (), { return Module.dom.focused(); });
// HEAP32 is indexed in 32-bit words, hence the shift: a size pointer of 1024 is written at indices
// 256 and 257. Storing there cuts a fractional measure to a whole number, so 41.7 arrives as 41.
EM_JS(void, vedaris_measure_text, (const char* family, int pixels, int underline, const char* text,
                                   int* size), {
    const measured = Module.dom.measureText(UTF8ToString(family), pixels, !!underline,
                                            UTF8ToString(text));
    HEAP32[size >> 2] = measured[0];
    HEAP32[(size >> 2) + 1] = measured[1];
});
// subarray gives a view of the program's memory, not a copy, so the pixels need only live for the
// call. It spans four bytes per pixel: an area of 10 by 5 reads 200 bytes, and the buffer must
// hold that many with no gaps between rows.
EM_JS(void, vedaris_put_pixels, (int element, int left, int top, int width, int height,
                                 const unsigned char* rgba), {
    Module.dom.putPixels(element, left, top, width, height,
                         HEAPU8.subarray(rgba, rgba + width * height * 4));
});
// Writes type, element and value as three consecutive ints, the order in which dom::takeEvent
// reads them. A field the page left out becomes 0. With an empty queue it returns 0 and leaves the
// ints alone.
EM_JS(int, vedaris_take_event, (int* event), {
    const next = Module.dom.takeEvent();
    if (!next)
        return 0;
    HEAP32[event >> 2] = next.type;
    HEAP32[(event >> 2) + 1] = next.element || 0;
    HEAP32[(event >> 2) + 2] = next.value || 0;
    return 1;
});
// The C++ stack is suspended until the promise resolves. The page's listeners can run and queue
// events in the meantime, but no handler of the program runs until this call has returned.
EM_ASYNC_JS(void, vedaris_wait_for_event, (int timeoutMs), {
    await Module.dom.waitForEvent(timeoutMs);
});
// Waits on a plain timer and not on the queue, so a click or key press doesn't cut the pause
// short.
EM_ASYNC_JS(void, vedaris_sleep, (int ms), {
    await new Promise(resolve => setTimeout(resolve, ms));
});
EM_JS(void, vedaris_show_end, (), { Module.dom.showEnd(); });
EM_JS(void, vedaris_hide_end, (), { Module.dom.hideEnd(); });
// clang-format on

} // namespace

namespace dom {

// The kind crosses as its enumerator's number, so the values of Kind must agree with the page
// script. The string pointers are read during the call, and UTF8ToString stops at the first zero
// byte. The returned number is what the other functions here take as element.
int create(Kind kind, int parent, const Text& text, const Font& font, const Rect& bounds,
           bool visible)
{
    return vedaris_create(int(kind), parent, text.c_str(), font.family.c_str(), font.pixelHeight,
                          font.underline, bounds.left, bounds.top, bounds.width, bounds.height,
                          visible);
}

void destroy(int element) { vedaris_destroy(element); }

void setBounds(int element, const Rect& bounds)
{
    vedaris_set_bounds(element, bounds.left, bounds.top, bounds.width, bounds.height);
}

void setVisible(int element, bool visible) { vedaris_set_visible(element, visible); }

void setTextColour(int element, Colour colour)
{
    vedaris_set_text_colour(element, colour.red, colour.green, colour.blue);
}

void focus(int element) { vedaris_focus(element); }
int focused() { return vedaris_focused(); }

Size measureText(const Font& font, const Text& text)
{
    // Filled through the pointer: width first, then height.
    int size[2] = {0, 0};
    vedaris_measure_text(font.family.c_str(), font.pixelHeight, font.underline, text.c_str(), size);
    return {size[0], size[1]};
}

void putPixels(int element, const Rect& area, const std::uint8_t* rgba)
{
    vedaris_put_pixels(element, area.left, area.top, area.width, area.height, rgba);
}

// Returns false with event untouched once the queue is empty, which ends the loop in
// dispatchEvents.
bool takeEvent(Event& event)
{
    int fields[3] = {0, 0, 0};
    if (!vedaris_take_event(fields))
        return false;
    event = {EventType(fields[0]), fields[1], fields[2]};
    return true;
}

// Application::run and processMessages paint before calling this, because the browser can show the
// canvases only while the program is suspended.
void waitForEvent(int timeoutMs) { vedaris_wait_for_event(timeoutMs); }
void sleep(int ms) { vedaris_sleep(ms); }
void showEnd() { vedaris_show_end(); }
void hideEnd() { vedaris_hide_end(); }

} // namespace dom
