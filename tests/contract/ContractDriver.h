// How the contract suite (and the window's tests) play the user and let time pass on one
// backend. The cases are written once against the layer's headers; each backend has one driver
// (qt/, fake/, win32/) that turns these calls into what a user's actions are there: Qt's test
// events, the fake queue, posted window messages.
#pragma once

#include "Geometry.h"

#include <chrono>
#include <cstdint>

class Control;
class Form;
class PushButton;

namespace contract {

// Whether windows can be made here (under wine without a display they cannot); the cases that
// need them are skipped otherwise.
bool windowsAvailable(const Form& form);
// Shows the window and waits until it is shown and active; false when it never was.
bool showActive(Form& form);

// Time passes with the thread waiting for events, which are processed as they come.
void waitProcessing(std::chrono::milliseconds duration);

// The user's input, delivered or queued as the backend does it; a processMessages() after it
// has handled it all.
void mouseClick(PushButton& button);
void typeCharacter(Form& form, char character); // 'a', Space, Escape
void pressTab(Form& form);
void pressEnter(Form& form);
bool hasFocus(const Control& control);

// One pixel of the control as it paints itself, 0x00RRGGBB.
std::uint32_t paintedPixel(const Control& control, Point at);

} // namespace contract
