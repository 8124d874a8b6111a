// What the window tests do that each backend does its own way: an action queued as a user's
// input is (handled at the next event processing, inside whatever handler processes events
// then), the clock the backend's time runs on, and what a control paints. One implementation per
// backend (qt/, fake/, web/, win32/); the tests themselves name no backend type.
#pragma once

#include "Bitmap.h"
#include "Geometry.h"

#include <chrono>
#include <functional>

class Control;
class PushButton;

// A click as the user makes it during a pause: queued, handled at the next event processing.
void clickLater(PushButton* button);
// Anything else queued the same way.
void runLater(std::function<void()> action);

// Time as the backend counts it: the real clock on Qt and in the browser, the fake clock on the
// fake backend, where a blocking pause moves it by exactly its length.
std::chrono::milliseconds backendClock();

// Time passes with events processed as they come: for the given time, or until the condition
// holds (false when it still does not after the timeout).
void waitProcessing(std::chrono::milliseconds duration);
bool waitFor(const std::function<bool()>& condition, std::chrono::milliseconds timeout);

// A part of the control as it paints itself, in the control's coordinates, as opaque
// 0xffRRGGBB pixels.
Bitmap grabbed(const Control& control, const Rect& part);
