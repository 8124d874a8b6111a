// A picture as the toolkit layer draws it: width x height pixels, row by row, each a 32-bit
// premultiplied ARGB value (0xAARRGGBB). The pixels are shared between copies and never change,
// so handing the same frame to many places costs nothing.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height, std::vector<std::uint32_t> premultipliedArgb);

    int width() const { return m_width; }
    int height() const { return m_height; }
    bool isNull() const { return m_width <= 0 || m_height <= 0; }
    // Whether some pixel is not fully opaque: such a picture lets what lies under it show through.
    bool hasAlpha() const { return m_hasAlpha; }

    const std::uint32_t* pixels() const { return m_pixels ? m_pixels->data() : nullptr; }
    std::uint32_t pixel(int x, int y) const { return (*m_pixels)[std::size_t(y) * std::size_t(m_width) + std::size_t(x)]; }

private:
    int m_width = 0;
    int m_height = 0;
    bool m_hasAlpha = false;
    std::shared_ptr<const std::vector<std::uint32_t>> m_pixels;
};
