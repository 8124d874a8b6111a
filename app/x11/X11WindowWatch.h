// What other X clients can do to the running window, and how the program answers:
//
// - The window destroyed by another client (xdotool windowclose, a task manager's "close"):
//   Qt does not notice and the program would live on with no window and the screen switched.
//   It takes the normal close path instead, as the close box does.
// - The window's X connection killed (xkill): Qt says the server may have died and ends the
//   process. The program says instead, in one line, that its window was closed from outside,
//   and ends with exit code 1 without running the rest of the shutdown (which would talk to the
//   dead connection); the screen guardian then puts the screen back.
// - The X server itself ended: the same end, with a line saying so (there is no screen left to
//   put back).
#pragma once

#include <QAbstractNativeEventFilter>

#include <functional>
#include <string>

class QWidget;

class X11WindowWatch : public QAbstractNativeEventFilter {
public:
    // Watches the top-level window from now until the object goes. Needs the application
    // object on Qt's xcb platform.
    X11WindowWatch(QWidget* window, std::string displayName, std::function<void()> onDestroyed);
    ~X11WindowWatch() override;

    X11WindowWatch(const X11WindowWatch&) = delete;
    X11WindowWatch& operator=(const X11WindowWatch&) = delete;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

    // To be called when main() is about to return: from then on an exit is the normal one.
    static void normalEndReached();

private:
    QWidget* m_window;
    std::function<void()> m_onDestroyed;
    bool m_destroyed = false;
};
