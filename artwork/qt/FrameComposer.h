// The frames of a GIF decoded by giflib as they are displayed, in Qt's images: the shared frame
// composition (FrameComposition.h) over the decoder's frames. Each frame is composed on a canvas
// of the logical screen by the GIF89a disposal rules, starting from a fully transparent canvas.
#pragma once

#include "GifDecoder.h"
#include "IndexedFrame.h"

#include <QImage>

#include <vector>

// The decoder's frames as the composition reads them.
IndexedFrame toIndexedFrame(const GifFrame& frame);
IndexedGif toIndexedGif(const DecodedGif& gif);

// Every frame composed in sequence (logical-screen sized, ARGB32_Premultiplied). Because the
// canvas starts clear, entry i equals composeFrame(gif, i): the frame shown after a jump or
// after the last frame is the same as the one reached by stepping.
std::vector<QImage> composeFrames(const DecodedGif& gif);

// One frame composed from a clear canvas: frames 0 to index - 1 drawn and disposed, then frame
// index drawn. A null image when index is out of range.
QImage composeFrame(const DecodedGif& gif, int index);

// delay x 10 ms limited to 50..10000; 50 without a control extension
int frameDurationMs(const GifFrame& frame);
