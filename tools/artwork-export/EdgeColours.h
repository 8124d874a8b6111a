// Cleans the colour of antialiased edge pixels. A pixel that is only partly covered is stored
// premultiplied, so its colour is known only to within about 255 / alpha steps; un-premultiplied
// it comes out a step or two beside the fill it belongs to, and one drawn colour turns into
// dozens. Such a pixel gets the drawn colour it cannot be told apart from.
#pragma once

#include "Raster.h"

#include <vector>

namespace ArtworkExport {

// A pixel with OpaqueAlpha <= alpha < 255 whose colour lies within its rounding tolerance of a
// colour of some fully opaque pixel (of any frame) or of a fixed colour takes that colour, the
// nearest one when there are several. Other pixels are left alone.
void snapEdgeColours(std::vector<RgbaImage> &frames, const std::vector<Rgb> &fixedColours);

} // namespace ArtworkExport
