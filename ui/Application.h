// The application object as the program relies on it: pending-event processing, the blocking
// pause, and a close that waits for the outermost handler.
//
// Handlers nest: the staged reveal and the back-to-stand switch process pending events inside
// a running handler, so a click, a key press or another timer's tick runs to completion inside
// it. A close asked for at any depth (Escape, the close box, Alt+F4, the exit button, a
// shutdown signal) therefore only marks the application as closing; the event loop ends once
// the outermost event dispatch has returned. Until then the window stays visible and keeps
// dispatching nested events.
#pragma once

#include <QApplication>

#include <chrono>

class Application : public QApplication {
    Q_OBJECT
public:
    Application(int& argc, char** argv);

    // To be called before the application object exists: one layout pixel is one screen pixel
    // whatever the desktop's scale setting; the plain Unix event dispatcher is used, whose
    // nested dispatch of every kind of event the program's handlers rely on; and repaints go to
    // the X server without waiting for the previous one.
    static void prepareEnvironment();

    static Application* instance();

    // Take the user-interface thread's pending events off its queue and dispatch them until none
    // is left, then return. Repaints that the dispatched handlers asked for are carried out too.
    void processMessages();

    // Block the user-interface thread: nothing is dispatched and nothing repaints meanwhile.
    static void blockingPause(std::chrono::milliseconds duration);

    // Ask the application to end. Takes effect when the outermost handler has returned; at once
    // when no handler is running.
    void requestClose();
    bool closeRequested() const { return m_closeRequested; }

    // A newly created main window starts with no close pending.
    void clearCloseRequest() { m_closeRequested = false; }

    // How deep the event dispatch is nested right now: 0 in the event loop between events.
    int dispatchDepth() const { return m_depth; }

    bool notify(QObject* receiver, QEvent* event) override;

private:
    void endIfClosing();

    int m_depth = 0;
    bool m_closeRequested = false;
};
