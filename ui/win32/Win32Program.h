// What the program's entry on Windows needs of the backend: how a second start finds the running
// program's window and asks it to come to the front, and what is done when the login ends.
#pragma once

#include "Win32Api.h"

#include <functional>

namespace Win32Program {

// The window class of the forms.
inline constexpr wchar_t FormClassName[] = L"VedarisForm";

// Posted to a form: come to the front (a second start of the program sends it).
UINT bringToFrontMessage();

// Called when the login is ending (WM_ENDSESSION), right after the close has been asked for:
// the system may end the process as soon as that message returns, before the event loop gets
// back to its own level.
void setSessionEndHandler(std::function<void()> handler);

} // namespace Win32Program
