// The parts of a surface that changed since it was last painted: the rectangles that pictures
// left and took. A rectangle that overlaps another is joined with it where their union costs no
// more pixels than composing both (a sprite's step: its old and new place overlap almost
// wholly); rectangles far apart stay apart (the stand's bird and car), so that a paint composes
// about the pixels that changed and not the box around all of them.
#pragma once

#include "Win32Api.h"

#include <vector>

class RepaintAreas {
public:
    // Empty rectangles are left out.
    void add(const RECT& area);
    bool empty() const { return m_areas.empty(); }
    // The rectangles, none worth joining with another; the set is empty afterwards.
    std::vector<RECT> take();

private:
    std::vector<RECT> m_areas;
};
