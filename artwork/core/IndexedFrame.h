// A GIF as the frame composition sees it, whichever decoder read the file: the logical screen
// and every stored image with its colour indices, its own colour table and the fields of its
// graphic control extension. Both platforms' decoders produce this, so that one composition
// decides what every frame looks like.
#pragma once

#include "Geometry.h"

#include <cstdint>
#include <vector>

enum class GifDisposal { Unspecified = 0, DoNotDispose = 1, RestoreBackground = 2, RestorePrevious = 3 };

struct IndexedFrame {
    // Where the image lies on the logical screen, as stored; the parts outside the screen are
    // never drawn.
    Rect rect;
    // rect.width x rect.height colour indices, row by row, rows in display order.
    std::vector<std::uint8_t> indices;
    // The table the indices refer to (the image's own, else the global one), opaque
    // 0xFFRRGGBB, with as many entries as the file gives; an index beyond it has no colour.
    std::vector<std::uint32_t> colours;
    int transparentIndex = -1;    // -1: none
    GifDisposal disposal = GifDisposal::Unspecified;
    int delay = 0;                // hundredths of a second, as in the file
    bool hasControlExtension = false;
};

struct IndexedGif {
    Size screen;
    std::vector<IndexedFrame> frames;
};
