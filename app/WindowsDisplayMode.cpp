// The request names only the width and the height (WindowsDisplayModeRequest.h). Flags 0 makes
// the change at once without writing it to the stored settings: it lasts until the next change
// or the end of the login. The result is deliberately not looked at; a refusal leaves the screen
// as it is.
#include "WindowsDisplayMode.h"

#include "WindowsDisplayModeRequest.h"

static_assert(sizeof(DEVMODEA) == 156, "the display-mode request is the 156-byte DEVMODEA");

ScreenSize WindowsDisplayMode::currentSize() const
{
    return {static_cast<std::uint16_t>(GetSystemMetrics(SM_CXSCREEN)),
            static_cast<std::uint16_t>(GetSystemMetrics(SM_CYSCREEN))};
}

void WindowsDisplayMode::setMode(std::uint16_t width, std::uint16_t height)
{
    DEVMODEA mode = displayModeRequest(width, height);
    static_cast<void>(ChangeDisplaySettingsA(&mode, 0));
}
