// The frame the window manager will put around the window, asked for before the window is first
// mapped (the EWMH request _NET_REQUEST_FRAME_EXTENTS, answered in the window's
// _NET_FRAME_EXTENTS). Knowing it, the window can be given its final client size and place
// before it is shown, so that the class never sees it appear at another size or place first.
#pragma once

#include <QMargins>

#include <chrono>
#include <optional>

class QWidget;

// Left, top, right and bottom of the frame the window manager has announced for the top-level
// window, not yet mapped; nothing when no window manager that answers such a request runs, or
// when it has not answered within `wait`. Needs Qt's xcb platform.
std::optional<QMargins> announcedFrameExtents(QWidget* window, std::chrono::milliseconds wait);
