// The program and the desktop's session manager. A desktop that restores sessions would start
// the program again at the next login, from the restart command Qt registers for it, and the
// screen would switch before the teacher asked for anything. The program registers as never to
// be restarted; logging out still ends it through the window's normal close.
#pragma once

// Once the application object exists: every save the session manager asks for (the first one
// at registration, and the one at logout) reports the restart hint "never".
void neverRestartWithTheSession();
