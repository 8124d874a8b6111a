// giflib's frames handed to the shared composition, and its bitmaps handed back as QImages.
#include "FrameComposer.h"

#include "FrameComposition.h"
#include "QtTypes.h"

#include <cstring>

IndexedFrame toIndexedFrame(const GifFrame& frame)
{
    IndexedFrame indexed;
    indexed.rect = toRect(frame.rect);
    // An image wholly outside the screen arrives with an empty rectangle and no index bitmap.
    // Forcing both sizes to zero leaves indices empty and keeps the row loop from running, so
    // constScanLine is not called on a null image.
    if (frame.rect.isEmpty())
        indexed.rect.width = indexed.rect.height = 0;
    const int width = indexed.rect.width;
    indexed.indices.resize(std::size_t(width) * std::size_t(indexed.rect.height));
    // QImage pads each row to a multiple of four bytes while indices is packed: at width 5 the
    // source rows start 8 bytes apart, the copied ones 5.
    for (int y = 0; y < indexed.rect.height; ++y)
        std::memcpy(indexed.indices.data() + std::size_t(y) * std::size_t(width), frame.indices.constScanLine(y), std::size_t(width));
    const QList<QRgb> table = frame.indices.colorTable();
    // The decoder pads this table to 256 entries. Only the file's own are kept, so with 4 colours
    // index 4 counts as beyond the table.
    indexed.colours.assign(table.begin(), table.begin() + std::min<qsizetype>(frame.colourCount, table.size()));
    indexed.transparentIndex = frame.transparentIndex;
    indexed.disposal = frame.disposal;
    indexed.delay = frame.delay;
    indexed.hasControlExtension = frame.hasControlExtension;
    return indexed;
}

IndexedGif toIndexedGif(const DecodedGif& gif)
{
    IndexedGif indexed{{gif.screen.width(), gif.screen.height()}, {}};
    indexed.frames.reserve(gif.frames.size());
    for (const GifFrame& frame : gif.frames)
        indexed.frames.push_back(toIndexedFrame(frame));
    return indexed;
}

std::vector<QImage> composeFrames(const DecodedGif& gif)
{
    std::vector<QImage> images;
    // The copy gives each image pixels of its own, independent of the bitmaps that go away after
    // the loop.
    for (const Bitmap& frame : composeFrames(toIndexedGif(gif)))
        images.push_back(toQImage(frame).copy());
    return images;
}

QImage composeFrame(const DecodedGif& gif, int index)
{
    return toQImage(composeFrame(toIndexedGif(gif), index)).copy();
}

int frameDurationMs(const GifFrame& frame)
{
    IndexedFrame timing;
    timing.delay = frame.delay;
    timing.hasControlExtension = frame.hasControlExtension;
    return frameDurationMs(timing);
}
