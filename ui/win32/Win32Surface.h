// The surface of a window that holds pictures (the form, a panel): its pictures and sprites have
// no windows of their own and are painted by it, in creation order, later over earlier, with
// their per-pixel alpha, clipped to it, below its child windows (buttons, labels). Every repaint
// is composed off the screen (the background in the window colour, the decoration, the
// pictures) and copied to the screen in one step, so that nothing flickers while sprites move.
//
// A picture's move, show or frame step is not sent through a paint message: the surface keeps
// the rectangles that changed and paints just those, onto the window's own device context,
// when events have been processed (Application) or at once for a frame step. A paint message
// would cost the invalidation, the update region and the caret's hiding on every step, and
// would compose the box around all changes (the bird's and the car's places and the city
// between them) in place of the changes themselves. Paint messages still come for what the
// system uncovers.
#pragma once

#include "Win32Api.h"

#include <functional>

class Control;

// What is drawn over the background and under the pictures (a panel's frame and caption);
// `area` is the part being composed, which it may lie wholly outside of.
using SurfaceDecoration = std::function<void(HDC dc, const RECT& client, const RECT& area)>;

// A window that composes its pictures: registered while it exists, so that the changes of its
// pictures can be painted onto it directly.
void registerSurface(HWND hwnd, const Control& owner, SurfaceDecoration decoration);
void unregisterSurface(HWND hwnd);
// A rectangle of the window (client coordinates) changed: painted by the next
// paintChangedSurfaces() or paintChanged(hwnd). Passed on as an invalidation for a window that
// is not a surface.
void markChanged(HWND hwnd, const RECT& area);
// Paints the window's changed rectangles now.
void paintChanged(HWND hwnd);
// Paints every surface's changed rectangles now; false when nothing had changed.
bool paintChangedSurfaces();

// WM_PAINT: composes the invalid part of the window and validates it.
void paintSurface(HWND hwnd, const Control& owner, const SurfaceDecoration& decoration);
// WM_PRINTCLIENT: composes the part of the window that the device context's clipping leaves
// (a themed button drawing its parent's background behind its rounded corners).
void printSurface(HWND hwnd, HDC target, const Control& owner,
                  const SurfaceDecoration& decoration);

// The shared off-screen buffer; for the application's end.
void releaseSurfaceBuffer();
