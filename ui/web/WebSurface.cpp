// The composition of a surface's pictures; see WebSurface.h.
#include "WebSurface.h"

#include "Application.h"
#include "GraphicControl.h"
#include "WebApplication.h"
#include "WebDom.h"
#include "WebElement.h"

#include <algorithm>

namespace {

// Keeps a list of changed rectangles for one owner control and, when painted, rebuilds just those
// from the owner's visible pictures. Invalidation clips each area to the owner and folds
// overlapping ones together; painting takes the whole list and composes each entry separately.
// Composing blends in premultiplied form, then converts to straight RGBA bytes for the page. The
// two pixel buffers are reused from area to area, so each composition sets them afresh.
Rect united(const Rect& a, const Rect& b)
{
    if (a.width <= 0 || a.height <= 0)
        return b;
    if (b.width <= 0 || b.height <= 0)
        return a;
    const int left = std::min(a.left, b.left);
    const int top = std::min(a.top, b.top);
    const int right = std::max(a.left + a.width, b.left + b.width);
    const int bottom = std::max(a.top + a.height, b.top + b.height);
    return {left, top, right - left, bottom - top};
}

Rect intersected(const Rect& a, const Rect& b)
{
    const int left = std::max(a.left, b.left);
    const int top = std::max(a.top, b.top);
    const int right = std::min(a.left + a.width, b.left + b.width);
    const int bottom = std::min(a.top + a.height, b.top + b.height);
    // Rectangles that merely touch share no pixel and count as apart: spans 0 to 10 and 10 to 20
    // give left 10, right 10.
    if (right <= left || bottom <= top)
        return {};
    return {left, top, right - left, bottom - top};
}

// Source over destination, both premultiplied.
std::uint32_t over(std::uint32_t source, std::uint32_t destination)
{
    const std::uint32_t alpha = source >> 24;
    if (alpha == 0xFF)
        return source;
    if (alpha == 0)
        return destination;
    const std::uint32_t keep = 255 - alpha;
    std::uint32_t result = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const std::uint32_t s = (source >> shift) & 0xFF;
        const std::uint32_t d = (destination >> shift) & 0xFF;
        // Adding 127 rounds to nearest: 128 over an opaque 255 keeps 127 of it, giving exactly
        // 255. The cap stops a colour larger than its alpha from carrying into the next channel.
        result |= std::min<std::uint32_t>(255, s + (d * keep + 127) / 255) << shift;
    }
    return result;
}

} // namespace

WebSurface::WebSurface(const Control& owner, int element)
    : m_owner(owner)
    , m_element(element)
{
    // The list holds a plain pointer, so the application must exist by now and the destructor must
    // take the entry out again.
    Application::instance()->native().surfaces.push_back(this);
}

WebSurface::~WebSurface()
{
    if (Application* application = Application::instance())
        std::erase(application->native().surfaces, this);
}

void WebSurface::invalidate(const Rect& area)
{
    Rect merged = intersected(area, {0, 0, m_owner.width(), m_owner.height()});
    if (merged.width <= 0 || merged.height <= 0)
        return;
    // An area that overlaps one already waiting is merged with it, and the result again with
    // any other it now overlaps.
    for (bool grew = true; grew;) {
        grew = false;
        for (auto it = m_dirty.begin(); it != m_dirty.end(); ++it) {
            if (intersected(*it, merged).width > 0) {
                merged = united(merged, *it);
                // Erasing invalidates the iterator, hence the break and a fresh scan. Each round
                // removes one entry, so the loop ends.
                m_dirty.erase(it);
                grew = true;
                break;
            }
        }
    }
    m_dirty.push_back(merged);
}

void WebSurface::invalidateAll()
{
    // Areas clipped to an earlier size may lie outside the owner now.
    m_dirty.clear();
    invalidate({0, 0, m_owner.width(), m_owner.height()});
}

void WebSurface::paint()
{
    // The list is emptied before composing, so an area invalidated meanwhile would wait for the
    // next paint.
    const std::vector<Rect> areas = std::move(m_dirty);
    m_dirty.clear();
    for (const Rect& area : areas)
        compose(area);
}

void WebSurface::compose(const Rect& area)
{
    const std::size_t count = std::size_t(area.width) * std::size_t(area.height);
    // Pixels that no picture covers stay fully transparent, which also wipes the previous area's
    // contents.
    m_premultiplied.assign(count, 0);
    for (const Control* child : m_owner.children()) {
        const auto* graphic = dynamic_cast<const GraphicControl*>(child);
        if (!graphic || !graphic->visible() || graphic->bitmap().isNull())
            continue;
        // A picture outside the area yields an empty rectangle, and the loops below do nothing.
        const Rect drawn = intersected(graphic->bounds(), area);
        const Bitmap& bitmap = graphic->bitmap();
        for (int y = drawn.top; y < drawn.top + drawn.height; ++y) {
            // With a picture at left 20 and an area at left 15, drawing starts at source column 0
            // and target column 5.
            const std::uint32_t* source =
                bitmap.pixels() + std::size_t(y - graphic->top()) * std::size_t(bitmap.width())
                + std::size_t(drawn.left - graphic->left());
            std::uint32_t* target = m_premultiplied.data()
                                    + std::size_t(y - area.top) * std::size_t(area.width)
                                    + std::size_t(drawn.left - area.left);
            for (int x = 0; x < drawn.width; ++x)
                target[x] = over(source[x], target[x]);
        }
    }
    // The canvas takes straight alpha; the page lays it over the element's own background.
    m_rgba.resize(count * 4);
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint32_t pixel = m_premultiplied[i];
        const std::uint32_t alpha = pixel >> 24;
        const auto straight = [alpha](std::uint32_t channel) {
            // Zero alpha is handled first to avoid dividing by it. Otherwise half the alpha rounds
            // the quotient: channel 64 at alpha 128 becomes 128.
            return std::uint8_t(alpha == 0 ? 0 : std::min<std::uint32_t>(255, (channel * 255 + alpha / 2) / alpha));
        };
        m_rgba[i * 4] = straight((pixel >> 16) & 0xFF);
        m_rgba[i * 4 + 1] = straight((pixel >> 8) & 0xFF);
        m_rgba[i * 4 + 2] = straight(pixel & 0xFF);
        m_rgba[i * 4 + 3] = std::uint8_t(alpha);
    }
    dom::putPixels(m_element, area, m_rgba.data());
}

WebSurface* surfaceOf(const Control* control)
{
    if (!control || !control->parent())
        return nullptr;
    // The cast also gives null when the parent's native side is of a kind that holds no surface.
    auto* holder = dynamic_cast<SurfaceHolder*>(control->parent()->native());
    return holder ? &holder->surface() : nullptr;
}
