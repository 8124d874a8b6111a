// What a test can do on the fake backend that a user and the clock do on a real one. The fake
// keeps every control in memory and has no window system: its clock moves only when a test
// advances it or the program blocks (Application::blockingPause), and the user's clicks and
// keys are put on the event queue, to be dispatched where pending events are processed, as a
// window system's are.
#pragma once

#include "Bitmap.h"
#include "Geometry.h"

#include <chrono>
#include <functional>

class Control;
class Form;
class PushButton;

namespace fake {

// The fake clock: milliseconds since the application object was made.
std::chrono::milliseconds now();
// Time passes while nothing runs; ticks that fall due meanwhile are delivered at the next event
// processing, one per timer.
void advance(std::chrono::milliseconds duration);

// Anything a test wants handled as a pending event.
void post(std::function<void()> event);

// The user's actions, queued: a mouse click on a button (a button that takes the focus takes it
// first), a typed character (through the window's key preview to the focused control: Space or
// Enter press a focused button), and Tab (the focus to the next tab stop of the window's order,
// round the end).
void click(PushButton& button);
void typeCharacter(Form& form, char character);
void pressTab(Form& form);

// The control that holds the keyboard focus, nullptr when none does.
Control* focusedControl();

// The control's pictures as they are painted: its background colour, then each visible
// picture of its children in creation order, blended over what is below it.
Bitmap render(const Control& control);

} // namespace fake
