// The console control handler; see ConsoleSignals.h.
#include "ConsoleSignals.h"

#include <atomic>

namespace {

// Read on the system's thread, written on the user-interface thread.
std::atomic<HWND> s_window = nullptr;
HANDLE s_finished = nullptr;
// The system gives a console's processes five seconds after a close or logoff event.
constexpr DWORD EndWaitMs = 4500;

BOOL WINAPI onConsoleEvent(DWORD event)
{
    if (const HWND window = s_window.load())
        PostMessageW(window, WM_CLOSE, 0, 0);
    switch (event) {
    case CTRL_C_EVENT:
    case CTRL_BREAK_EVENT:
        return TRUE;
    default:
        // Returning ends the process: first let the main thread restore the screen.
        if (s_finished)
            WaitForSingleObject(s_finished, EndWaitMs);
        return TRUE;
    }
}

} // namespace

ConsoleSignals::ConsoleSignals(HWND window)
{
    s_window = window;
    s_finished = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    // A program of the windows subsystem has no console of its own: started from one, it takes
    // part in that one's Ctrl+C only once attached to it.
    AttachConsole(ATTACH_PARENT_PROCESS);
    SetConsoleCtrlHandler(&onConsoleEvent, TRUE);
}

ConsoleSignals::~ConsoleSignals()
{
    finished();
    SetConsoleCtrlHandler(&onConsoleEvent, FALSE);
}

void ConsoleSignals::finished()
{
    s_window = nullptr;
    if (s_finished)
        SetEvent(s_finished);
}
