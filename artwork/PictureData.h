// The decoded forms of the built-in pictures that the picture element and the sprite draw, the
// same on every platform.
#pragma once

#include "Bitmap.h"
#include "Geometry.h"

#include <vector>

// A still picture in both the forms the transparency rule chooses from.
struct Picture {
    // Transparent where the GIF's transparent index is (premultiplied ARGB).
    Bitmap image;
    bool hasTransparentIndex = false;
    // The whole rectangle opaque, the transparent index in its table colour.
    Bitmap opaque;

    // The transparency rule of a picture element: transparent pixels only when the element asks
    // for them and the GIF marks a transparent index.
    const Bitmap& drawn(bool transparent) const
    {
        return transparent && hasTransparentIndex ? image : opaque;
    }
};

// An animation: every frame composed on a canvas of the logical screen, and how long each stays.
struct FrameSequence {
    Size screen;
    std::vector<Bitmap> frames;
    std::vector<int> durationsMs;
};
