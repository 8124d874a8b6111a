// The Win32 API as the backend includes it (wide functions, no min/max macros), and the
// conversions between our UTF-8 text and the UTF-16 that the wide functions take.
#pragma once

#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef UNICODE
#define UNICODE
#endif
#include <windows.h>

#include "Geometry.h"

#include <string>

std::wstring toWide(const Text& text);
Text toUtf8(const std::wstring& text);

inline RECT toRECT(const Rect& r) { return {r.left, r.top, r.left + r.width, r.top + r.height}; }
inline Rect toRect(const RECT& r) { return {r.left, r.top, r.right - r.left, r.bottom - r.top}; }
