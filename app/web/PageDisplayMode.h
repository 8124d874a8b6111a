// The display mode in a browser: a page cannot switch the screen. It reports the screen the
// page's stage is laid out for (the page scales it to the viewport) and leaves everything alone.
#pragma once

#include "DisplayMode.h"

class PageDisplayMode final : public DisplayMode {
public:
    ScreenSize currentSize() const override { return {1600, 900}; }
    void setMode(std::uint16_t, std::uint16_t) override {}
};
