// The picture canvas of an element that holds pictures (the window's client area, a panel):
// its pictures and sprites have no elements of their own and are composed here, in creation
// order, later over earlier, with their per-pixel alpha, below the element's buttons and
// labels. Only what changed is composed again: each separate changed area on its own (the
// stand's bird and car are far apart), handed to the page's canvas in one step each.
#pragma once

#include "Geometry.h"

#include <cstdint>
#include <vector>

class Control;

class WebSurface {
public:
    WebSurface(const Control& owner, int element);
    ~WebSurface();
    WebSurface(const WebSurface&) = delete;
    WebSurface& operator=(const WebSurface&) = delete;

    // Area (in the owner's coordinates) to be composed again at the next paint.
    void invalidate(const Rect& area);
    // The whole surface: the canvas was resized, and so cleared.
    void invalidateAll();
    // Composes and hands over what was invalidated, if anything.
    void paint();

private:
    void compose(const Rect& area);

    const Control& m_owner;
    int m_element;
    // Changed areas, none overlapping another.
    std::vector<Rect> m_dirty;
    std::vector<std::uint32_t> m_premultiplied;
    std::vector<std::uint8_t> m_rgba;
};

// The surface that paints a control's pictures: its parent's. Null where there is none.
WebSurface* surfaceOf(const Control* control);
