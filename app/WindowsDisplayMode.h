// The screen-mode switch on Windows: the display settings of the primary screen, changed for
// the running login only.
#pragma once

#include "DisplayMode.h"

class WindowsDisplayMode final : public DisplayMode {
public:
    ScreenSize currentSize() const override;
    void setMode(std::uint16_t width, std::uint16_t height) override;
};
