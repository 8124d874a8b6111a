// Still pictures and animations built from the composition.
#include "PictureBuilding.h"

#include "FrameComposition.h"

// Packs composed frames into the records the picture element and the sprite use, leaving the pixel
// work to the frame composition.
Picture stillPicture(const IndexedGif& gif)
{
    Picture picture;
    if (gif.frames.empty())
        return picture;
    picture.hasTransparentIndex = gif.frames.front().transparentIndex >= 0;
    picture.opaque = opaqueFrame(gif.screen, gif.frames.front());
    // Without a transparent index both forms are the same bitmap, so an index beyond the table
    // shows black here instead of transparent.
    picture.image = picture.hasTransparentIndex ? composeFrame(gif, 0) : picture.opaque;
    return picture;
}

Picture photoPicture(const Bitmap& pixels)
{
    return Picture{pixels, false, pixels};
}

FrameSequence frameSequence(const IndexedGif& gif)
{
    FrameSequence sequence;
    sequence.screen = gif.screen;
    sequence.frames = composeFrames(gif);
    sequence.durationsMs.reserve(gif.frames.size());
    // Same order as the composed frames, so one index serves both lists.
    for (const IndexedFrame& frame : gif.frames)
        sequence.durationsMs.push_back(frameDurationMs(frame));
    return sequence;
}
