// The guardian: a small process that puts the screen configuration back when the program ends
// without doing it itself (killed outright, crashed, stopped by the out-of-memory killer). It is
// forked at the very start, waits on a pipe from the program, and acts only when the pipe closes
// after the program armed it and never said it had restored the screen. It never outlives the
// program: the pipe closes when the program goes, however it goes.
#pragma once

#include <string_view>

namespace ScreenGuardian {

// Forks the guardian. Must be the first thing main() does: Qt starts threads, and a process
// with threads cannot safely fork a child that goes on to use Xlib and malloc. Where there is
// nothing to guard against (no X11), does nothing.
void start();

// Hands the guardian the display, the configuration saved and the one the switch means to
// leave (a guardianArmMessage), just before the switch.
void arm(std::string_view message);

// Tells the guardian how a switch left the screen (a guardianLeftMessage).
void update(std::string_view message);

// Tells the guardian that the screen has been put back (a guardianRestoredMessage) and lets it
// go; nothing more can be sent after that.
void disarm(std::string_view message);

} // namespace ScreenGuardian
