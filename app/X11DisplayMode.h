// The screen-mode switch on X11, through RandR 1.2+ on a connection of its own to the display
// that Qt uses: the whole display configuration is saved at the first switch, and at the end
// what the switch changed is put back where nobody has changed it since; the guardian is handed
// the same configurations in case the program dies before it can do that itself.
#pragma once

#include "DisplayMode.h"

#include <memory>

class ScreenModeSwitch;
class XRandrConnection;

class X11DisplayMode final : public DisplayMode {
public:
    // Null where the program must not switch: no X server to reach, RandR older than 1.2, or
    // XWayland (a Wayland session, whose outputs are the compositor's).
    static std::unique_ptr<X11DisplayMode> create();
    ~X11DisplayMode() override;

    X11DisplayMode(const X11DisplayMode&) = delete;
    X11DisplayMode& operator=(const X11DisplayMode&) = delete;

    ScreenSize currentSize() const override;
    ScreenRect primaryOutput() const override;
    void setMode(std::uint16_t width, std::uint16_t height) override;

private:
    explicit X11DisplayMode(std::unique_ptr<XRandrConnection> connection);

    std::unique_ptr<XRandrConnection> m_connection;
    std::unique_ptr<ScreenModeSwitch> m_switch;
};
