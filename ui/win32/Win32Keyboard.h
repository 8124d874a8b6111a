// The keyboard as the forms expect it, handled in the message loop before a key message is
// dispatched: key preview (every typed character reaches the form's keyPress() once, before the
// focused control), Tab and Shift+Tab through the form's tab order, and Enter pressing the
// focused push button.
#pragma once

#include "Win32Api.h"

// True when the message was taken here and is not to be dispatched.
bool preDispatchKey(MSG& message);
