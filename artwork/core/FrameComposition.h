// The frames of a GIF as they are displayed: each one composed on a canvas of the logical screen
// by the GIF89a disposal rules, starting from a fully transparent canvas (the file's background
// colour is never used), and how long each frame stays on screen.
#pragma once

#include "Bitmap.h"
#include "IndexedFrame.h"

#include <vector>

// Every frame composed in sequence, logical-screen sized. Because the canvas starts clear,
// entry i equals composeFrame(gif, i): the frame shown after a jump or after the last frame is
// the same as the one reached by stepping.
std::vector<Bitmap> composeFrames(const IndexedGif& gif);

// One frame composed from a clear canvas: frames 0 to index - 1 drawn and disposed, then frame
// index drawn. A null bitmap when index is out of range.
Bitmap composeFrame(const IndexedGif& gif, int index);

// The whole logical screen opaque: the frame's every index in its table colour (the
// transparent one too, and opaque black for an index beyond the table), black where the frame
// does not reach. What a still picture shows when it is not drawn transparent.
Bitmap opaqueFrame(Size screen, const IndexedFrame& frame);

// delay x 10 ms limited to 50..10000; 50 without a control extension
int frameDurationMs(const IndexedFrame& frame);
