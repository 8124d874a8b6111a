// Which window system the program shows itself on, settled before Qt starts. Qt aborts when its
// platform cannot reach a display and suggests reinstalling; a teacher who starts the program
// without a desktop (over ssh, from a text console) should instead read one line saying which
// display could not be opened.
#pragma once

#include <string>

struct DisplayChoice {
    // The program runs on X11 (Qt's xcb platform) and reaches the display named here.
    bool x11 = false;
    std::string x11Display;
    // Not empty: the program cannot start, and this line says why.
    std::string problem;
};

// Decides from the environment: an explicit QT_QPA_PLATFORM is respected (the tests' offscreen
// platform), a list of platforms read as Qt reads it (see PlatformList); otherwise X11 is chosen wherever DISPLAY names one, a Wayland desktop included
// (through XWayland the window keeps its place on top and its screen mode), and a desktop
// that offers Wayland alone is left to Qt. Whether the X display answers is seen by the first
// connection to it, the one-program-per-display claim. May set QT_QPA_PLATFORM for Qt.
DisplayChoice chooseDisplay();
