// The application object as the program relies on it: pending-event processing, the blocking
// pause, and a close that waits for the outermost handler.
//
// Handlers nest: the staged reveal and the back-to-stand switch process pending events inside
// a running handler, so a click, a key press or another timer's tick runs to completion inside
// it. A close asked for at any depth (Escape, the close box, Alt+F4, the exit button, a
// shutdown signal) tells the event loop to end; it ends only once the outermost handler has
// returned to it, and nested event processing goes on until then, so the window stays visible
// and a staged reveal under way runs its remaining steps.
#pragma once

#include <chrono>
#include <memory>

class Application {
public:
    // The backend's own start-up, given the command line it may see (the program gives it its
    // name alone).
    Application(int& argc, char** argv);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    static Application* instance();

    // Take the user-interface thread's pending events off its queue and dispatch them until none
    // is left, then return. Repaints that the dispatched handlers asked for are carried out too.
    void processMessages();

    // Block the user-interface thread: nothing is dispatched and nothing repaints meanwhile.
    static void blockingPause(std::chrono::milliseconds duration);

    // Ask the application to end. Takes effect when the outermost handler has returned. A close
    // asked for before the event loop runs is remembered: run() then returns at once.
    void requestClose();
    bool closeRequested() const { return m_closeRequested; }

    // A newly created main window starts with no close pending.
    void clearCloseRequest() { m_closeRequested = false; }

    // The event loop, until a close is asked for.
    void run();

    struct Native;
    Native& native() { return *m_native; }

private:
    bool m_closeRequested = false;
    std::unique_ptr<Native> m_native;
};
