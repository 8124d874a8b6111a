// A Win32 control's client area as it paints itself: the window asked to print its client into
// a top-down 32-bit bitmap, read back as 0x00RRGGBB pixels, row after row. The contract's
// driver reads one pixel of it, the window tests a whole part at once.
#pragma once

#include <cstdint>
#include <vector>

class Control;

struct PaintedClient {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    std::uint32_t pixel(int x, int y) const
    {
        return pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)];
    }
};

PaintedClient paintedClient(const Control& control);
