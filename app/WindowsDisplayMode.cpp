// The request is a DEVMODEA that names only the width and the height, every other byte zero,
// so the system keeps the colour depth and chooses the refresh rate. Flags 0 makes the change
// at once without writing it to the stored settings: it lasts until the next change or the end
// of the login. The result is deliberately not looked at; a refusal leaves the screen as it is.
#include "WindowsDisplayMode.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <cstring>

static_assert(sizeof(DEVMODEA) == 156, "the display-mode request is the 156-byte DEVMODEA");

ScreenSize WindowsDisplayMode::currentSize() const
{
    return {static_cast<quint16>(GetSystemMetrics(SM_CXSCREEN)),
            static_cast<quint16>(GetSystemMetrics(SM_CYSCREEN))};
}

void WindowsDisplayMode::setMode(quint16 width, quint16 height)
{
    DEVMODEA mode;
    std::memset(&mode, 0, sizeof mode);
    mode.dmSize = sizeof(DEVMODEA);
    mode.dmFields = DM_PELSWIDTH | DM_PELSHEIGHT;
    mode.dmPelsWidth = width;
    mode.dmPelsHeight = height;
    static_cast<void>(ChangeDisplaySettingsA(&mode, 0));
}
