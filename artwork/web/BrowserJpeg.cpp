// The JPEG decoding through the browser; see BrowserJpeg.h. The picture is decoded without
// colour management, so that it keeps the values the file stores, as the desktop builds do.
#include "BrowserJpeg.h"

#include "PictureLimits.h"

#include <emscripten.h>

#include <cstdlib>

namespace {

// clang-format off
// Returns a malloc'd buffer of width x height RGBA pixels, width and height in size[0..1];
// null when the browser cannot decode the file.
EM_ASYNC_JS(unsigned char*, vedaris_decode_jpeg, (const unsigned char* bytes, int length, int* size), {
    try {
        const blob = new Blob([HEAPU8.slice(bytes, bytes + length)], { type: 'image/jpeg' });
        const image = await createImageBitmap(blob, { colorSpaceConversion: 'none',
                                                      premultiplyAlpha: 'none' });
        const canvas = document.createElement('canvas');
        canvas.width = image.width;
        canvas.height = image.height;
        const context = canvas.getContext('2d');
        context.drawImage(image, 0, 0);
        const pixels = context.getImageData(0, 0, image.width, image.height).data;
        const buffer = _malloc(pixels.length);
        HEAPU8.set(pixels, buffer);
        HEAP32[size >> 2] = image.width;
        HEAP32[(size >> 2) + 1] = image.height;
        return buffer;
    } catch (e) {
        return 0;
    }
});
// clang-format on

} // namespace

bool isJpeg(ByteSpan bytes)
{
    return bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF;
}

std::optional<Bitmap> decodeJpeg(ByteSpan bytes, Text* error)
{
    const auto refuse = [error](const Text& reason) {
        if (error)
            *error = reason;
        return std::nullopt;
    };
    const std::optional<Size> announced = readJpegSize(bytes.data(), bytes.size());
    if (!announced)
        return refuse("the file is truncated");
    if (const Text refusal = photoSizeRefusal(*announced); !refusal.empty())
        return refuse(refusal);
    int size[2] = {0, 0};
    unsigned char* rgba = vedaris_decode_jpeg(bytes.data(), int(bytes.size()), size);
    if (!rgba)
        return refuse("the browser cannot decode the file");
    std::vector<std::uint32_t> pixels(std::size_t(size[0]) * std::size_t(size[1]));
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        const unsigned char* p = rgba + i * 4;
        pixels[i] = 0xFF000000u | (std::uint32_t(p[0]) << 16) | (std::uint32_t(p[1]) << 8) | p[2];
    }
    std::free(rgba);
    return Bitmap(size[0], size[1], std::move(pixels));
}
