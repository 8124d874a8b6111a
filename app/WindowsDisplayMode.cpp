// The request names only the width and the height (WindowsDisplayModeRequest.h). Flags 0 makes
// the change at once without writing it to the stored settings: it lasts until the next change
// or the end of the login, and the stored settings stay the user's own mode. The way back is
// therefore to those stored settings, not to the size seen at start: a screen left at
// 1600 x 900 by a run that was killed is what a later run sees at its start, and restoring that
// would keep the wrong mode for good. The results are deliberately not looked at; a refusal
// leaves the screen as it is.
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
    if (m_wayBack) {
        restoreDisplaySettings(*m_wayBack);
        if (m_watcher)
            m_watcher->restored();
        return;
    }
    m_wayBack = storedDisplaySize().value_or(currentSize());
    if (m_watcher)
        m_watcher->switching(*m_wayBack);
    DEVMODEA mode = displayModeRequest(width, height);
    static_cast<void>(ChangeDisplaySettingsA(&mode, 0));
}

std::optional<ScreenSize> storedDisplaySize()
{
    DEVMODEA stored{};
    stored.dmSize = sizeof(stored);
    if (!EnumDisplaySettingsA(nullptr, ENUM_REGISTRY_SETTINGS, &stored) ||
        (stored.dmFields & (DM_PELSWIDTH | DM_PELSHEIGHT)) != (DM_PELSWIDTH | DM_PELSHEIGHT) ||
        stored.dmPelsWidth == 0 || stored.dmPelsHeight == 0)
        return std::nullopt;
    return ScreenSize{std::uint16_t(stored.dmPelsWidth), std::uint16_t(stored.dmPelsHeight)};
}

void restoreDisplaySettings(ScreenSize wayBack)
{
    // A null record with flags 0 is the documented way back to the stored settings after a
    // change that did not write them, for every display at once. Wine keeps its stored settings
    // for the life of its session only and takes the screen as it finds it when a process that
    // switched is killed; the size check keeps the guardian from "restoring" that.
    if (storedDisplaySize() == wayBack &&
        ChangeDisplaySettingsA(nullptr, 0) == DISP_CHANGE_SUCCESSFUL)
        return;
    DEVMODEA mode = displayModeRequest(wayBack.width, wayBack.height);
    static_cast<void>(ChangeDisplaySettingsA(&mode, 0));
}
