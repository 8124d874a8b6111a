// Pixel types shared by the stages of an export: rendered RGBA pictures (straight, not
// premultiplied alpha), palette colours and the opacity rule of the drawing contract.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace ArtworkExport {

// Alpha of 128 or more is drawn as it is; anything below is transparent.
constexpr int OpaqueAlpha = 128;

struct Rgb
{
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;

    std::uint32_t key() const { return (std::uint32_t(r) << 16) | (std::uint32_t(g) << 8) | b; }
    static Rgb fromKey(std::uint32_t k) { return { std::uint8_t(k >> 16), std::uint8_t(k >> 8), std::uint8_t(k) }; }
    friend bool operator==(const Rgb &, const Rgb &) = default;

    std::string hex() const
    {
        char text[8];
        std::snprintf(text, sizeof text, "#%02x%02x%02x", r, g, b);
        return text;
    }
};

struct RgbaImage
{
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba; // 4 bytes per pixel, rows top to bottom, no padding

    const std::uint8_t *pixel(int x, int y) const { return rgba.data() + (std::size_t(y) * width + x) * 4; }
    std::uint8_t *pixel(int x, int y) { return rgba.data() + (std::size_t(y) * width + x) * 4; }
    bool isOpaque(int x, int y) const { return pixel(x, y)[3] >= OpaqueAlpha; }
    Rgb colour(int x, int y) const { const auto *p = pixel(x, y); return { p[0], p[1], p[2] }; }

    // The sub-rectangle x, y, w, h (inside the picture) as a picture of its own.
    RgbaImage cropped(int x, int y, int w, int h) const
    {
        RgbaImage out { w, h, std::vector<std::uint8_t>(std::size_t(w) * h * 4) };
        for (int row = 0; row < h; ++row)
            std::copy_n(pixel(x, y + row), std::size_t(w) * 4, out.pixel(0, row));
        return out;
    }
};

} // namespace ArtworkExport
