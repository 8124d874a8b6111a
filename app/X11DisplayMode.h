// The screen-mode switch on X11, through the RandR extension on a connection of its own to the
// display that Qt uses.
#pragma once

#include "DisplayMode.h"

struct _XDisplay;

class X11DisplayMode final : public DisplayMode {
public:
    X11DisplayMode();
    ~X11DisplayMode() override;

    X11DisplayMode(const X11DisplayMode&) = delete;
    X11DisplayMode& operator=(const X11DisplayMode&) = delete;

    ScreenSize currentSize() const override;
    void setMode(quint16 width, quint16 height) override;

private:
    _XDisplay* m_display = nullptr;
    bool m_haveRandr = false;
};
