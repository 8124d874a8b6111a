// The size limits and the walk over a GIF's blocks that finds the sizes before decoding.
#include "PictureLimits.h"

#include <cstring>

namespace {

// Judges a picture from its header bytes alone. For a GIF, gifRefusal() checks the signature,
// collects the sizes with readGifLayout() and returns the first objection from the limit checks; a
// JPEG's size is read and judged by two separate functions. Pixel counts are computed in 64 bits,
// because 65535 x 65535 does not fit a 32-bit int.
std::int64_t pixels(Size size)
{
    return std::int64_t(size.width) * std::int64_t(size.height);
}

Text sizeText(Size size)
{
    return std::to_string(size.width) + " x " + std::to_string(size.height) + " pixels";
}

} // namespace

std::optional<GifLayout> readGifLayout(const std::uint8_t* bytes, std::size_t size)
{
    // The 6-byte signature and 7-byte screen descriptor; the fixed reads at offsets 6 to 10 depend
    // on it.
    if (size < 13)
        return std::nullopt;
    const auto le16 = [bytes](std::size_t at) { return int(bytes[at]) | (int(bytes[at + 1]) << 8); };
    // Returns the position after the terminating zero block. A length of 3 at offset 20 leads to
    // 24; a zero there gives 25. In a cut-off file the result lies past the end, which stops the
    // walk.
    const auto skipSubBlocks = [bytes, size](std::size_t at) {
        while (at < size && bytes[at] != 0)
            at += 1 + std::size_t(bytes[at]);
        return at + 1;
    };
    const auto tableBytes = [](std::uint8_t flags) {
        // The low three bits n mean 2 << n entries of three bytes: 0x80 gives 6 bytes, 0x87 gives
        // 768.
        return (flags & 0x80) ? std::size_t(3) * (std::size_t(2) << (flags & 7)) : std::size_t(0);
    };

    GifLayout layout;
    layout.screen = {le16(6), le16(8)};
    std::size_t at = 13 + tableBytes(bytes[10]);
    while (at < size) {
        const std::uint8_t introducer = bytes[at];
        if (introducer == 0x21) {
            at = skipSubBlocks(at + 2);
        } else if (introducer == 0x2c) {
            // The descriptor takes 10 bytes including its introducer, all read below.
            if (at + 10 > size)
                break;
            GifImageLayout image;
            image.size = {le16(at + 5), le16(at + 7)};
            at += 10 + tableBytes(bytes[at + 9]);
            // An image cut off here is still listed, so its size is still judged.
            if (at < size)
                image.lzwMinimumCodeSize = bytes[at];
            layout.images.push_back(image);
            at = skipSubBlocks(at + 1);
        } else {
            break;
        }
    }
    return layout;
}

std::optional<Size> readJpegSize(const std::uint8_t* bytes, std::size_t size)
{
    // Reads past the end give -1, which no real byte equals, so the comparisons double as bounds
    // checks.
    const auto byte = [bytes, size](std::size_t at) { return at < size ? int(bytes[at]) : -1; };
    if (byte(0) != 0xff || byte(1) != 0xd8)
        return std::nullopt;
    std::size_t at = 2;
    while (byte(at) == 0xff && byte(at + 3) >= 0) {
        const int marker = byte(at + 1);
        // The start-of-frame markers; C4, C8 and CC are other segments in the same range.
        if (marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc) {
            if (byte(at + 8) < 0)
                return std::nullopt;
            // The frame header stores height before width, so the later pair comes first here.
            return Size{(byte(at + 7) << 8) | byte(at + 8), (byte(at + 5) << 8) | byte(at + 6)};
        }
        // The segment length counts its own two bytes but not the marker's: 16 moves on by 18.
        // Even a length of 0 advances by 2, so the loop ends.
        at += 2 + std::size_t((byte(at + 2) << 8) | byte(at + 3));
    }
    return std::nullopt;
}

Text gifRefusal(const std::uint8_t* bytes, std::size_t size, const GifImageRule& decoderRule)
{
    if (size < 6 || (std::memcmp(bytes, "GIF87a", 6) != 0 && std::memcmp(bytes, "GIF89a", 6) != 0))
        return "not a GIF file: the signature is not GIF87a or GIF89a";
    const std::optional<GifLayout> layout = readGifLayout(bytes, size);
    if (!layout)
        return "the file is truncated in its screen descriptor";
    // An empty screen has zero pixels and would pass the upper limits, so it needs its own test.
    if (layout->screen.isEmpty())
        return "the logical screen is empty (" + sizeText(layout->screen) + ")";
    if (Text refusal = screenSizeRefusal(layout->screen); !refusal.empty())
        return refusal;
    int number = 0;
    for (const GifImageLayout& image : layout->images) {
        ++number;
        if (Text refusal = imageSizeRefusal(number, image.size, layout->screen); !refusal.empty())
            return refusal;
        if (decoderRule) {
            if (Text refusal = decoderRule(number, image); !refusal.empty())
                return refusal;
        }
    }
    return {};
}

Text screenSizeRefusal(Size screen)
{
    if (pixels(screen) > kMaxGifPixels)
        return "the logical screen of " + sizeText(screen) + " is too large";
    return {};
}

Text imageSizeRefusal(int number, Size image, Size screen)
{
    if (pixels(image) > kMaxGifPixels)
        return "image " + std::to_string(number) + " of " + sizeText(image) + " is too large";
    // Each composed frame fills the whole screen, however small its stored image. At 4096 x 4096,
    // 16 images use the budget exactly and the 17th is refused.
    if (std::int64_t(number) * pixels(screen) > kMaxGifComposedPixels)
        return "too many frames (" + std::to_string(number) + " or more) for a logical screen of " + sizeText(screen);
    return {};
}

Text photoSizeRefusal(Size size)
{
    if (pixels(size) > kMaxGifPixels)
        return "the JPEG picture of " + sizeText(size) + " is too large";
    return {};
}
