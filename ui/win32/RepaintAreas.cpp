// The changed parts of a surface; see RepaintAreas.h.
#include "RepaintAreas.h"

#include <algorithm>
#include <utility>

namespace {

long long pixels(const RECT& r)
{
    return (long long)(r.right - r.left) * (r.bottom - r.top);
}

RECT unionOf(const RECT& a, const RECT& b)
{
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
            std::max(a.bottom, b.bottom)};
}

bool worthJoining(const RECT& a, const RECT& b)
{
    return pixels(unionOf(a, b)) <= pixels(a) + pixels(b);
}

} // namespace

void RepaintAreas::add(const RECT& area)
{
    if (area.right <= area.left || area.bottom <= area.top)
        return;
    RECT joined = area;
    // A union can become worth joining with a rectangle that the added one alone was not.
    for (auto it = m_areas.begin(); it != m_areas.end();) {
        if (worthJoining(*it, joined)) {
            joined = unionOf(*it, joined);
            m_areas.erase(it);
            it = m_areas.begin();
        } else {
            ++it;
        }
    }
    m_areas.push_back(joined);
}

std::vector<RECT> RepaintAreas::take()
{
    return std::exchange(m_areas, {});
}
