// The display mode where the program cannot switch the screen (the offscreen platform used by
// the tests, Wayland and XWayland, an X server without RandR 1.2, anything without a real
// implementation): it reports the screen Qt sees and leaves the screen alone.
#pragma once

#include "DisplayMode.h"

class NullDisplayMode final : public DisplayMode {
public:
    ScreenSize currentSize() const override;
    void setMode(std::uint16_t width, std::uint16_t height) override;
};
