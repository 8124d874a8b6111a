// How large a built-in picture may be, and the file's own word on its sizes. A damaged or
// hostile file could announce a screen or images of billions of pixels; both platforms read the
// sizes from the blocks first and refuse such a file before a decoder allocates anything.
#pragma once

#include "Geometry.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

// Files larger than this many pixels, per logical screen or per stored image, are refused;
// all composed frames together get a larger budget. A JPEG has the per-image limit.
inline constexpr std::int64_t kMaxGifPixels = std::int64_t(1) << 26;
inline constexpr std::int64_t kMaxGifComposedPixels = std::int64_t(1) << 28;

struct GifImageLayout {
    Size size;
    int lzwMinimumCodeSize = -1;  // -1: the file ends before it
};

// The logical screen and every image descriptor, as far as the block structure can be followed.
struct GifLayout {
    Size screen;
    std::vector<GifImageLayout> images;
};

// Walks the blocks without decoding any image data. Nothing when the file is too short to hold
// a screen descriptor; the walk stops where the structure breaks off, which the decoder reports.
std::optional<GifLayout> readGifLayout(const std::uint8_t* bytes, std::size_t size);

// The size a JPEG's first frame header gives, without decoding; nothing when the markers break
// off before it.
std::optional<Size> readJpegSize(const std::uint8_t* bytes, std::size_t size);

// Why a GIF is refused before any decoder sees it, as a sentence; empty when its signature, its
// screen descriptor and the sizes of its screen and images are acceptable. A decoder with rules of
// its own about an image (where its library would fail with a misleading reason) passes them as
// decoderRule, asked for each image that passed the size limits.
using GifImageRule = std::function<Text(int number, const GifImageLayout& image)>;
Text gifRefusal(const std::uint8_t* bytes, std::size_t size, const GifImageRule& decoderRule = {});

// Why a picture of these sizes is refused, as a sentence; empty when it is within the limits.
// number counts images from 1; an image is judged with all images before it.
Text screenSizeRefusal(Size screen);
Text imageSizeRefusal(int number, Size image, Size screen);
Text photoSizeRefusal(Size size);
