// Encodes an indexed picture as GIF89a in the one layout the program's pictures share: one
// global colour table, no local tables, no interlacing, a comment, the looping extension for
// animations, and a graphic control extension before every frame.
#pragma once

#include "Raster.h"

#include <optional>
#include <string>
#include <vector>

namespace ArtworkExport {

struct GifFrame
{
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    int delay = 0;    // hundredths of a second
    int disposal = 0; // GIF disposal method
    std::vector<std::uint8_t> indices; // width * height, rows top to bottom
};

struct GifPicture
{
    int width = 0;
    int height = 0;
    std::vector<Rgb> palette; // a power of two, 2 to 256 entries
    std::optional<int> transparentIndex;
    std::string comment;
    bool loop = false; // adds NETSCAPE2.0 with loop count 0 (forever)
    std::vector<GifFrame> frames;
};

// Returns the whole file; throws ExportError if giflib refuses.
std::vector<std::uint8_t> encodeGif(const GifPicture &picture);

} // namespace ArtworkExport
