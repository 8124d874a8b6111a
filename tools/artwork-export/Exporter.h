// One picture from its source folder to its file: read the description, draw every frame,
// enforce the drawing rules, reduce the colours and encode.
#pragma once

#include "Manifest.h"

#include <string>
#include <vector>

namespace ArtworkExport {

struct ExportedPicture
{
    std::string fileName;            // <Name>.gif or <Name>.jpg
    std::vector<std::uint8_t> bytes; // the whole file
    std::string summary;             // one line for the person who ran the export
};

// Builds the file in memory from <sourcesDir>/<name>/; throws ExportError naming the picture
// and the broken rule.
ExportedPicture buildPicture(const std::string &sourcesDir, const std::string &name);

// Builds the picture and replaces <imagesDir>/<fileName> with it; the old file stays untouched
// when the build fails.
ExportedPicture exportPicture(const std::string &sourcesDir, const std::string &imagesDir, const std::string &name);

// The names of the folders under sourcesDir that hold a picture.json, sorted.
std::vector<std::string> listPictures(const std::string &sourcesDir);

} // namespace ArtworkExport
