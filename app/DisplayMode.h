// The screen-mode switch: the program asks for 1600 x 900 at start and for the saved size at the
// end. Each platform has one implementation; where the platform cannot switch (offscreen tests,
// Wayland) a do-nothing one stands in. Refusals are silent by design: the program runs at
// whatever size the screen keeps.
#pragma once

#include <QtGlobal>

#include <memory>

struct ScreenSize {
    quint16 width = 0;
    quint16 height = 0;
    friend bool operator==(const ScreenSize&, const ScreenSize&) = default;
};

class DisplayMode {
public:
    virtual ~DisplayMode() = default;

    // Size of the primary screen in pixels, as the platform reports it now.
    virtual ScreenSize currentSize() const = 0;

    // Switch the primary screen to width x height for this login session only, leaving depth
    // and refresh rate to the system. Reports nothing; a refusal changes nothing.
    virtual void setMode(quint16 width, quint16 height) = 0;
};

// The implementation for the platform the application runs on (decided from the Qt platform
// plugin in use). Needs a QGuiApplication.
std::unique_ptr<DisplayMode> createDisplayMode();
