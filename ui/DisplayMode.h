// The screen-mode switch as the window uses it: the program asks for 1600 x 900 at start and for
// the saved size at the end. Each platform has one implementation beside the program's entry
// (app/); where the platform cannot switch (offscreen tests, Wayland, XWayland) a do-nothing one
// stands in. Refusals are silent by design: the program runs at whatever size the screen keeps.
//
// The contract behind the two calls: the window saves currentSize() (the primary output's size)
// and asks setMode(1600, 900) at creation, and asks setMode() with the saved size when it is
// destroyed. The first setMode saves the whole display configuration before it changes
// anything; a later setMode with the size the primary output had then puts that whole
// configuration back (every output, the screen size, the primary), whatever changed meanwhile,
// and asks for nothing at all when the switch changed nothing. On X11 other outputs are never
// turned off: one that mirrors the primary follows it or keeps showing its picture, one beside
// it stays beside it.
#pragma once

#include <cstdint>

struct ScreenSize {
    std::uint16_t width = 0;
    std::uint16_t height = 0;
    friend bool operator==(const ScreenSize&, const ScreenSize&) = default;
};

// Where an output stands on the screen, in pixels.
struct ScreenRect {
    std::int32_t x = 0;
    std::int32_t y = 0;
    ScreenSize size;
    friend bool operator==(const ScreenRect&, const ScreenRect&) = default;
};

class DisplayMode {
public:
    virtual ~DisplayMode() = default;

    // Size of the primary screen (output) in pixels, as the platform reports it now.
    virtual ScreenSize currentSize() const = 0;

    // The primary output's place and size now: the window is centred on it. Where there is one
    // output only, it is the whole screen.
    virtual ScreenRect primaryOutput() const { return {0, 0, currentSize()}; }

    // Switch the primary screen to width x height for this login session only, leaving depth
    // and refresh rate to the system. Reports nothing; a refusal changes nothing.
    virtual void setMode(std::uint16_t width, std::uint16_t height) = 0;
};
