// Encodes a full-colour picture as baseline JFIF: 8-bit YCbCr, luma sampled 2 x 2 against
// chroma 1 x 1, the integer DCT so that every machine produces the same bytes.
#pragma once

#include "Raster.h"

#include <vector>

namespace ArtworkExport {

// Every pixel of the image is taken as opaque; its alpha is ignored.
std::vector<std::uint8_t> encodeJpeg(const RgbaImage &image, int quality);

} // namespace ArtworkExport
