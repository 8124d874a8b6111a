// A picture's description, read from its picture.json: output format, size, palette rules and
// frames. Reading it checks every rule that can be checked without drawing anything.
#pragma once

#include "Raster.h"

#include <optional>
#include <string>
#include <vector>

namespace ArtworkExport {

enum class Format { Gif, Jpeg };

struct FrameEntry
{
    std::string source; // SVG file name, relative to the picture's folder
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    int delay = 0;    // hundredths of a second
    int disposal = 0; // GIF disposal method: 0 none given, 1 keep, 2 background, 3 previous
};

struct PictureManifest
{
    std::string name; // the folder's name, which is also the output file's base name
    Format format = Format::Gif;
    int width = 0;
    int height = 0;
    int colours = 0;
    std::optional<int> transparentIndex;
    std::vector<Rgb> fixedColours;
    double dither = 0.0;
    std::string comment;
    bool loop = false;
    int quality = 92;
    std::vector<FrameEntry> frames; // a JPEG has exactly one, from its "source"

    std::string outputFileName() const { return name + (format == Format::Gif ? ".gif" : ".jpg"); }
};

// Parses picture.json text; name is the picture's folder name, used in every message.
PictureManifest parseManifest(const std::string &name, const std::string &json);

// Reads <pictureDir>/picture.json.
PictureManifest readManifest(const std::string &name, const std::string &pictureDir);

} // namespace ArtworkExport
