// What a backend provides under the toolkit layer. A control keeps its own state (bounds,
// visibility) and tells its native counterpart when that changes; the native one shows it and
// reports the user's actions back through the control's public calls (a button's click(), a
// timer's tick(), the window's keyPress()...). The backends implement this file; besides them
// only the controls include it (the layer's own, and the picture element and the sprite, for
// backend::warn), never the form or the scenes.
#pragma once

#include "Geometry.h"

#include <cstdint>
#include <memory>
#include <vector>

class Control;
class Form;
class GraphicControl;
class Label;
class Panel;
class PushButton;
class Timer;

class NativeControl {
public:
    virtual ~NativeControl() = default;
    virtual void boundsChanged() = 0;
    virtual void visibilityChanged() = 0;
    virtual void setFocus() {}
    // Paint what changed now, before returning (a sprite's frame step).
    virtual void repaintNow() = 0;
    // The size the control's own content asks for (a label's text); empty where none.
    virtual Size preferredSize() const { return {}; }
};

class NativeForm : public NativeControl {
public:
    // Shows a minimised or hidden window again, raises it and makes it the active one.
    virtual void bringToFront() = 0;
    // Outer size (frame included) kept from now on; the client never gets smaller than
    // smallestClient.
    virtual void setOuterSize(Size outer, Size smallestClient) = 0;
    // Where the frame's top-left corner goes when the window is first shown.
    virtual void setFirstPlace(Point frameTopLeft) = 0;
    // The frame's outer rectangle, in screen coordinates, as it is now.
    virtual Rect frameRect() const = 0;
    // The primary screen's size as the windowing system reports it.
    virtual Size primaryScreenSize() const = 0;
    // The windowing system's handle of the window (an X window id, an HWND).
    virtual std::uintptr_t windowId() const = 0;
    // The focus moves through these, in this order, with Tab.
    virtual void setTabOrder(const std::vector<Control*>& order) = 0;
};

class NativeTimer {
public:
    virtual ~NativeTimer() = default;
    // Start (periodic or once) with this interval from now; a running timer restarts.
    virtual void start(int intervalMs) = 0;
    virtual void stop() = 0;
    virtual bool active() const = 0;
    // Time left until the next tick, -1 while stopped.
    virtual int remainingMs() const = 0;
};

// The backend's factories: each makes the native counterpart of a control being created, placed
// at its bounds under its parent's native one.
namespace backend {
std::unique_ptr<NativeForm> createForm(Form& form);
std::unique_ptr<NativeControl> createPanel(Panel& panel);
std::unique_ptr<NativeControl> createPushButton(PushButton& button);
std::unique_ptr<NativeControl> createLabel(Label& label);
std::unique_ptr<NativeControl> createGraphic(GraphicControl& graphic);
std::unique_ptr<NativeTimer> createTimer(Timer& timer);
// A warning for the developer (a picture that cannot be shown): stderr, the debugger...
void warn(const Text& message);
} // namespace backend
