// Composition of GIF frames by the disposal rules. The canvas is premultiplied ARGB so that the
// widgets can draw it straight away; frame pixels are either fully opaque or fully transparent,
// so drawing a frame is a plain copy of its opaque pixels.
#include "FrameComposer.h"

#include <algorithm>

namespace {

// Holds the picture between frames. Each frame goes through draw(), then image() is read, then
// dispose() is called with the same frame, because m_saved belongs to the last frame drawn with
// RestorePrevious.
class Canvas {
public:
    explicit Canvas(QSize screen)
        : m_image(screen, QImage::Format_ARGB32_Premultiplied)
    {
        m_image.fill(Qt::transparent);
    }

    void draw(const GifFrame& frame)
    {
        // QImage::copy of an empty rectangle would copy the whole canvas.
        if (frame.disposal == GifDisposal::RestorePrevious)
            m_saved = frame.rect.isEmpty() ? QImage() : m_image.copy(frame.rect);
        for (int y = 0; y < frame.pixels.height(); ++y) {
            const auto* source = reinterpret_cast<const QRgb*>(frame.pixels.constScanLine(y));
            auto* target = reinterpret_cast<QRgb*>(m_image.scanLine(frame.rect.top() + y)) + frame.rect.left();
            for (int x = 0; x < frame.pixels.width(); ++x) {
                if (qAlpha(source[x]) != 0)
                    target[x] = source[x];
            }
        }
    }

    void dispose(const GifFrame& frame)
    {
        switch (frame.disposal) {
        case GifDisposal::Unspecified:
        case GifDisposal::DoNotDispose:
            break;
        case GifDisposal::RestoreBackground:
            // The background is full transparency (0), not a colour from the GIF's table.
            fillRect(frame.rect, 0);
            break;
        case GifDisposal::RestorePrevious:
            // An empty frame left a null m_saved with height 0, so nothing is copied back.
            for (int y = 0; y < m_saved.height(); ++y) {
                std::copy_n(reinterpret_cast<const QRgb*>(m_saved.constScanLine(y)), m_saved.width(),
                            reinterpret_cast<QRgb*>(m_image.scanLine(frame.rect.top() + y)) + frame.rect.left());
            }
            break;
        }
    }

    const QImage& image() const { return m_image; }

private:
    void fillRect(const QRect& rect, QRgb value)
    {
        // QRect::bottom() is top + height - 1, hence the <=; a height of 0 gives no rows.
        for (int y = rect.top(); y <= rect.bottom(); ++y) {
            auto* row = reinterpret_cast<QRgb*>(m_image.scanLine(y));
            std::fill(row + rect.left(), row + rect.left() + rect.width(), value);
        }
    }

    QImage m_image;
    QImage m_saved;
};

} // namespace

std::vector<QImage> composeFrames(const DecodedGif& gif)
{
    std::vector<QImage> composed;
    composed.reserve(gif.frames.size());
    Canvas canvas(gif.screen);
    for (const GifFrame& frame : gif.frames) {
        canvas.draw(frame);
        // Taken before dispose(), whose effect belongs to the next frame only.
        composed.push_back(canvas.image().copy());
        canvas.dispose(frame);
    }
    return composed;
}

// Frames build on earlier ones, so everything before the index is replayed: for index 2, frames 0
// and 1 are drawn and disposed of, frame 2 is only drawn. An index out of range gives a null
// image.
QImage composeFrame(const DecodedGif& gif, int index)
{
    if (index < 0 || size_t(index) >= gif.frames.size())
        return {};
    Canvas canvas(gif.screen);
    for (int i = 0; i < index; ++i) {
        canvas.draw(gif.frames[size_t(i)]);
        canvas.dispose(gif.frames[size_t(i)]);
    }
    canvas.draw(gif.frames[size_t(index)]);
    return canvas.image().copy();
}

int frameDurationMs(const GifFrame& frame)
{
    if (!frame.hasControlExtension)
        return 50;
    // The delay is in hundredths of a second: 10 gives 100 ms, 3 is raised from 30 to 50, and 2000
    // is cut from 20000 to 10000.
    return std::clamp(frame.delay * 10, 50, 10000);
}
