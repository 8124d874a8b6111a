// Ctrl+C, Ctrl+Break and the closing of a console the program was started from take the
// window's normal close path, so that the screen is restored. The system calls the handler on a
// thread of its own: it only posts the close to the window and, where the system ends the
// process as soon as the handler returns, waits for the program to have come to its end.
#pragma once

#include "Win32Api.h"

class ConsoleSignals {
public:
    explicit ConsoleSignals(HWND window);
    ~ConsoleSignals();
    ConsoleSignals(const ConsoleSignals&) = delete;
    ConsoleSignals& operator=(const ConsoleSignals&) = delete;

    // The window is gone and the screen restored.
    void finished();
};
