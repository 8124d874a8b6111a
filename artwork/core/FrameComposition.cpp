// Composition of GIF frames by the disposal rules. The canvas is premultiplied ARGB, the form
// every backend draws; a frame's pixels are either fully opaque (an index with a colour) or
// fully transparent (the transparent index, an index beyond the table), so drawing a frame is
// a plain copy of its opaque pixels.
#include "FrameComposition.h"

#include <algorithm>
#include <stdexcept>

namespace {

// Composes GIF frames on one screen-sized Canvas whose pixels carry over from frame to frame. For
// each frame, draw() and then dispose() must run in that order with the same frame, because draw()
// saves the pixels that dispose() may put back, and the picture is taken between the two.
// opaqueFrame() bypasses the canvas and looks colours up directly. All pixel access goes through a
// rectangle clipped to the screen, and a frame whose index count does not fit its rectangle throws
// std::invalid_argument.
constexpr std::uint32_t kOpaque = 0xFF000000u;
constexpr std::uint32_t kClear = 0;

// The part of a frame's rectangle that lies on the screen.
Rect visiblePart(const Rect& rect, Size screen)
{
    // Both edges are clamped, and the right and bottom ones not below left and top, so width and
    // height never come out negative. With a screen 10 wide, left -5 and width 20 give 0 to 10;
    // left 30 gives an empty part at 10.
    const int left = std::clamp(rect.left, 0, screen.width);
    const int top = std::clamp(rect.top, 0, screen.height);
    const int right = std::clamp(rect.left + rect.width, left, screen.width);
    const int bottom = std::clamp(rect.top + rect.height, top, screen.height);
    return {left, top, right - left, bottom - top};
}

void checkFrame(const IndexedFrame& frame)
{
    // Negative sizes are ruled out first, since the casts to size_t would turn them into huge
    // numbers. The row arithmetic in forEachPixel() relies on this check.
    if (frame.rect.width < 0 || frame.rect.height < 0
        || frame.indices.size() != std::size_t(frame.rect.width) * std::size_t(frame.rect.height))
        throw std::invalid_argument("IndexedFrame: index count does not match its rectangle");
}

// Visits every on-screen pixel of the frame with its canvas offset and its colour index.
template <typename Visit>
void forEachPixel(const IndexedFrame& frame, Size screen, Visit visit)
{
    checkFrame(frame);
    const Rect part = visiblePart(frame.rect, screen);
    if (part.width == 0 || part.height == 0)
        return;
    for (int y = part.top; y < part.top + part.height; ++y) {
        // Indices are stored for the whole rectangle, so the hidden rows and columns must be
        // skipped here. With rect.left -2, part.left is 0 and each row starts at its third index.
        const std::uint8_t* row = frame.indices.data()
            + std::size_t(y - frame.rect.top) * std::size_t(frame.rect.width) + std::size_t(part.left - frame.rect.left);
        const std::size_t at = std::size_t(y) * std::size_t(screen.width) + std::size_t(part.left);
        for (int x = 0; x < part.width; ++x)
            visit(at + std::size_t(x), row[x]);
    }
}

class Canvas {
public:
    explicit Canvas(Size screen)
        : m_screen(screen)
        , m_pixels(screen.isEmpty() ? 0 : std::size_t(screen.width) * std::size_t(screen.height), kClear)
    {
    }

    void draw(const IndexedFrame& frame)
    {
        // Must happen before any pixel is drawn, otherwise the frame itself would be saved and
        // restored.
        if (frame.disposal == GifDisposal::RestorePrevious)
            save(visiblePart(frame.rect, m_screen));
        // 256 entries cover any 8-bit index, so the lookup needs no range check. Entries beyond
        // the frame's table stay kClear and leave the canvas as it was.
        std::uint32_t drawn[256] = {};
        for (std::size_t i = 0; i < std::min<std::size_t>(frame.colours.size(), 256); ++i)
            drawn[i] = frame.colours[i] | kOpaque;
        // Set after the colours so that it overrides the table entry. kClear cannot be mistaken
        // for a colour, because table colours have their alpha bits set, even black.
        if (frame.transparentIndex >= 0 && frame.transparentIndex < 256)
            drawn[frame.transparentIndex] = kClear;
        forEachPixel(frame, m_screen, [&](std::size_t at, std::uint8_t index) {
            if (drawn[index] != kClear)
                m_pixels[at] = drawn[index];
        });
    }

    void dispose(const IndexedFrame& frame)
    {
        switch (frame.disposal) {
        case GifDisposal::Unspecified:
        case GifDisposal::DoNotDispose:
            break;
        case GifDisposal::RestoreBackground:
            // Only the frame's own area is cleared, to full transparency; the rest of the canvas
            // keeps what earlier frames left.
            fill(visiblePart(frame.rect, m_screen));
            break;
        case GifDisposal::RestorePrevious:
            restore();
            break;
        }
    }

    Bitmap bitmap() const { return Bitmap(m_screen.width, m_screen.height, m_pixels); }

private:
    // Does no bounds check: callers pass coordinates from a rectangle already clipped by
    // visiblePart().
    std::uint32_t* row(int y, int left) { return m_pixels.data() + std::size_t(y) * std::size_t(m_screen.width) + std::size_t(left); }

    void save(const Rect& part)
    {
        m_savedRect = part;
        m_saved.clear();
        for (int y = part.top; y < part.top + part.height; ++y)
            m_saved.insert(m_saved.end(), row(y, part.left), row(y, part.left) + part.width);
    }

    void restore()
    {
        const std::uint32_t* source = m_saved.data();
        // Saved rows are packed without gaps, so the source advances by the saved width while
        // row() steps by the screen width.
        for (int y = m_savedRect.top; y < m_savedRect.top + m_savedRect.height; ++y, source += m_savedRect.width)
            std::copy_n(source, m_savedRect.width, row(y, m_savedRect.left));
    }

    void fill(const Rect& part)
    {
        for (int y = part.top; y < part.top + part.height; ++y)
            std::fill_n(row(y, part.left), part.width, kClear);
    }

    Size m_screen;
    std::vector<std::uint32_t> m_pixels;
    Rect m_savedRect;
    std::vector<std::uint32_t> m_saved;
};

} // namespace

std::vector<Bitmap> composeFrames(const IndexedGif& gif)
{
    std::vector<Bitmap> composed;
    composed.reserve(gif.frames.size());
    Canvas canvas(gif.screen);
    for (const IndexedFrame& frame : gif.frames) {
        canvas.draw(frame);
        // Taken before disposal, which might erase or replace the frame just drawn.
        composed.push_back(canvas.bitmap());
        canvas.dispose(frame);
    }
    return composed;
}

Bitmap composeFrame(const IndexedGif& gif, int index)
{
    if (index < 0 || std::size_t(index) >= gif.frames.size())
        return {};
    Canvas canvas(gif.screen);
    // Earlier frames need both steps, since what they leave behind is the ground for the next one.
    // The requested frame is drawn but not disposed, as in composeFrames().
    for (int i = 0; i < index; ++i) {
        canvas.draw(gif.frames[std::size_t(i)]);
        canvas.dispose(gif.frames[std::size_t(i)]);
    }
    canvas.draw(gif.frames[std::size_t(index)]);
    return canvas.bitmap();
}

Bitmap opaqueFrame(Size screen, const IndexedFrame& frame)
{
    if (screen.isEmpty())
        return {};
    std::vector<std::uint32_t> pixels(std::size_t(screen.width) * std::size_t(screen.height), kOpaque);
    std::uint32_t shown[256];
    // The loop below overwrites just the entries the table has. With 4 colours, index 9 stays
    // opaque black.
    std::fill(std::begin(shown), std::end(shown), kOpaque);
    for (std::size_t i = 0; i < std::min<std::size_t>(frame.colours.size(), 256); ++i)
        shown[i] = frame.colours[i] | kOpaque;
    forEachPixel(frame, screen, [&](std::size_t at, std::uint8_t index) { pixels[at] = shown[index]; });
    return Bitmap(screen.width, screen.height, std::move(pixels));
}

int frameDurationMs(const IndexedFrame& frame)
{
    if (!frame.hasControlExtension)
        return 50;
    // A delay of 2 gives 20 ms and is raised to 50, 10 gives 100 ms, and 2000 gives 20000 ms and
    // is cut to 10000.
    return std::clamp(frame.delay * 10, 50, 10000);
}
