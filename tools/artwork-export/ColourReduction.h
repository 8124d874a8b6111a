// Turns the opaque pixels of all frames of a picture into indices of one shared colour table of
// exactly `colours` entries, keeping the fixed colours exactly and reserving the transparent
// entry when there is one.
#pragma once

#include "Raster.h"

#include <optional>
#include <vector>

namespace ArtworkExport {

struct ReductionParams
{
    int colours = 256;                  // size of the table, a power of two
    std::optional<int> transparentIndex; // the entry that transparent pixels get
    std::vector<Rgb> fixedColours;       // must appear in the table exactly
    double dither = 0.0;                 // 0 none .. 1 full error diffusion
};

struct Reduction
{
    std::vector<Rgb> palette;                         // exactly `colours` entries
    std::vector<std::vector<std::uint8_t>> frames;    // one index per pixel of each input frame
    int drawnColours = 0;     // entries that drawn pixels or fixed colours use
    int sourceColours = 0;    // distinct opaque colours in the input
    bool reduced = false;     // whether the colours had to be reduced (not all kept exactly)
};

// Each frame is the pixels of its rectangle only. Pixels with alpha below OpaqueAlpha become the
// transparent index; the caller has already refused them when there is no transparent index.
Reduction reduceColours(const std::vector<RgbaImage> &frames, const ReductionParams &params);

} // namespace ArtworkExport
