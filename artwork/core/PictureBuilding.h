// What the picture element and the sprite get from a decoded file: a still picture in both its
// forms, or an animation of composed frames with their durations. Each platform decodes the
// file with what it provides; this part is the same everywhere.
#pragma once

#include "IndexedFrame.h"
#include "PictureData.h"

// A still GIF: its first frame, transparent where the transparent index is, and the whole
// logical screen opaque in table colours. gif holds at least one frame.
Picture stillPicture(const IndexedGif& gif);

// A photograph (a JPEG): fully opaque, both forms the same pixels.
Picture photoPicture(const Bitmap& pixels);

// Every frame composed, each with its duration.
FrameSequence frameSequence(const IndexedGif& gif);
