// The shared picture buffer; see Bitmap.h.
#include "Bitmap.h"

#include <algorithm>
#include <stdexcept>

// Takes over the pixel vector, checks its length against the size and shares it unchanging between
// copies.
Bitmap::Bitmap(int width, int height, std::vector<std::uint32_t> premultipliedArgb)
{
    // A zero or negative size leaves a null bitmap, whatever pixels came with it.
    if (width <= 0 || height <= 0)
        return;
    if (premultipliedArgb.size() != std::size_t(width) * std::size_t(height))
        throw std::invalid_argument("Bitmap: pixel count does not match its size");
    m_width = width;
    m_height = height;
    // Must run before the vector is moved away below.
    m_hasAlpha = std::any_of(premultipliedArgb.begin(), premultipliedArgb.end(),
                             [](std::uint32_t p) { return (p >> 24) != 0xFF; });
    m_pixels = std::make_shared<const std::vector<std::uint32_t>>(std::move(premultipliedArgb));
}
