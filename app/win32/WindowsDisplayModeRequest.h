// The display-mode request that the Windows switch hands to ChangeDisplaySettingsA: a DEVMODEA
// that names only the width and the height, every other byte zero, so the system keeps the
// colour depth and chooses the refresh rate. A constant expression, so the record's contents
// are checked when the program is compiled (tools/mingw/devmode_layout_check.cpp).
#pragma once

#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <cstdint>

constexpr DEVMODEA displayModeRequest(std::uint16_t width, std::uint16_t height)
{
    DEVMODEA mode{};
    mode.dmSize = sizeof(DEVMODEA);
    mode.dmFields = DM_PELSWIDTH | DM_PELSHEIGHT;
    mode.dmPelsWidth = width;
    mode.dmPelsHeight = height;
    return mode;
}
