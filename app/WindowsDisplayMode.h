// The screen-mode switch on Windows: the display settings of the primary screen, changed for
// the running login only, and put back from the system's stored display settings, which the
// switch never writes.
#pragma once

#include "DisplayMode.h"

#include <optional>

class WindowsDisplayMode final : public DisplayMode {
public:
    // Told of the switch before it is asked for, and of the way back once it is done: the
    // screen guardian listens, so that it restores the screen should the program die between.
    class Watcher {
    public:
        virtual ~Watcher() = default;
        // The mode the way back leads to (see restoreDisplaySettings).
        virtual void switching(ScreenSize wayBack) = 0;
        virtual void restored() = 0;
    };

    explicit WindowsDisplayMode(Watcher* watcher = nullptr) : m_watcher(watcher) {}

    ScreenSize currentSize() const override;
    // The first call switches; every later one is the way back to the mode the stored display
    // settings held at the switch, or where they could not be read, to the size the screen had
    // then (which is also the size the window saved and asks for here).
    void setMode(std::uint16_t width, std::uint16_t height) override;

private:
    Watcher* m_watcher;
    std::optional<ScreenSize> m_wayBack;
};

// The size of the primary display's stored settings, where the system gives them.
std::optional<ScreenSize> storedDisplaySize();

// Puts the displays back to the stored settings, all of them at once, where those still give
// the primary display the size found at the switch; otherwise asks for that size alone.
void restoreDisplaySettings(ScreenSize wayBack);
