// Renders one drawing source at 1:1 onto a transparent canvas of the picture's size, after
// checking that the SVG declares exactly that size.
#pragma once

#include "Raster.h"

#include <string>

namespace ArtworkExport {

// Throws ExportError (prefixed with pictureName) when the file cannot be read or parsed, when
// its width/height are not the picture's size in px, or its viewBox is not 0 0 width height.
RgbaImage renderSvg(const std::string &pictureName, const std::string &svgPath, int width, int height);

} // namespace ArtworkExport
