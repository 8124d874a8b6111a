// The surface of a window that holds pictures (the form, a panel): its pictures and sprites have
// no windows of their own and are painted by it, in creation order, later over earlier, with
// their per-pixel alpha, clipped to it, below its child windows (buttons, labels). Every repaint
// is composed off the screen (the background in the window colour, the decoration, the
// pictures) and copied to the screen in one step, so that nothing flickers while sprites move.
#pragma once

#include "Win32Api.h"

#include <functional>

class Control;

// What is drawn over the background and under the pictures (a panel's frame and caption).
using SurfaceDecoration = std::function<void(HDC dc, const RECT& client)>;

// WM_PAINT: composes the invalid part of the window and validates it.
void paintSurface(HWND hwnd, const Control& owner, const SurfaceDecoration& decoration);
// WM_PRINTCLIENT: composes the part of the window that the device context's clipping leaves
// (a themed button drawing its parent's background behind its rounded corners).
void printSurface(HWND hwnd, HDC target, const Control& owner,
                  const SurfaceDecoration& decoration);

// The shared off-screen buffer; for the application's end.
void releaseSurfaceBuffer();
