// Reads an exported GIF back with giflib, plus the few facts giflib does not keep (the raw
// signature, where the looping extension stands), so that the tests check the file itself
// rather than the exporter's idea of it.
#pragma once

#include "Raster.h"

#include <optional>
#include <string>
#include <vector>

struct ReadFrame
{
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool interlaced = false;
    bool localTable = false;
    int controlExtensions = 0; // graphic control extensions before this frame
    int delay = -1;
    int disposal = -1;
    int transparentIndex = -1; // -1: the transparent flag is not set
    std::vector<std::uint8_t> indices;

    int indexAt(int x, int y) const { return indices[std::size_t(y - top) * width + (x - left)]; }
};

struct ReadGif
{
    std::string signature;  // "GIF89a"
    int width = 0;
    int height = 0;
    int tableSize = 0;      // entries of the global colour table, 0 if there is none
    std::vector<ArtworkExport::Rgb> table;
    std::vector<std::string> comments;
    int loopExtensions = 0;             // NETSCAPE2.0 blocks anywhere in the file
    std::optional<int> loopCountAfterTable; // loop count of a NETSCAPE2.0 block right after the table
    std::vector<ReadFrame> frames;
};

// Throws std::runtime_error when giflib cannot read the data.
ReadGif readGif(const std::vector<std::uint8_t> &bytes);
