// GIF decoding for the picture elements and the sprites: a thin layer over giflib that reads a
// whole file from memory and turns it into frames the program can draw, refusing damaged files
// with a readable reason instead of crashing or showing garbage.
#pragma once

#include "IndexedFrame.h"

#include <QByteArray>
#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

struct GifFrame {
    QRect rect;                   // as stored, clipped to the logical screen
    int delay = 0;                // hundredths of a second, as in the file
    GifDisposal disposal = GifDisposal::Unspecified;
    int transparentIndex = -1;    // -1: none
    bool hasControlExtension = false;
    bool interlaced = false;
    bool localColourTable = false;
    QImage pixels;                // rect-sized ARGB32; transparent where the index is the transparent one or lies outside the colour table
    // The same rectangle as raw colour indices (Format_Indexed8). Its colour table is the frame's
    // table padded to 256 entries with opaque black, so that a picture drawn without transparency
    // has a defined colour for every index.
    QImage indices;
    int colourCount = 0;          // entries of that table as the file gives them
};

struct DecodedGif {
    QByteArray version;           // "GIF87a" or "GIF89a"
    QSize screen;                 // logical screen
    int globalColourCount = 0;    // entries of the global table, 0 when none
    std::vector<GifFrame> frames;
    QStringList comments;         // comment extensions
    std::optional<int> loopCount; // NETSCAPE2.0 loop count, when present
};

struct GifDecodeResult {
    std::optional<DecodedGif> gif;
    QString error;
};

// Files beyond the limits of PictureLimits.h are refused before giflib allocates anything.
GifDecodeResult decodeGif(const QByteArray& bytes);
