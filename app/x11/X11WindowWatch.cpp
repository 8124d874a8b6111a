// The destroyed window is seen as a DestroyNotify on Qt's own connection (Qt selects structure
// events on its windows but has no use for this one). The killed connection is seen where Qt
// ends the process: Qt calls exit() from its event processing, so an exit handler of ours runs
// first among the handlers; it recognises the case by Qt's connection being in error, tells a
// killed connection from a server that ended by trying a new one, and a message filter keeps
// Qt's misleading warnings about it off the terminal.
#include "X11WindowWatch.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QWidget>

#include <X11/Xlib.h>
#include <xcb/xcb.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>
#include <utility>

namespace {

std::atomic<xcb_connection_t*> qtConnection{nullptr};
std::atomic<bool> endingNormally{false};
std::atomic<bool> windowDestroyedFromOutside{false};
std::string watchedDisplay;
QtMessageHandler previousHandler = nullptr;

bool connectionBroken()
{
    xcb_connection_t* connection = qtConnection.load();
    return connection && xcb_connection_has_error(connection) != 0;
}

bool fromQtXcb(const QMessageLogContext& context)
{
    return context.category && qstrncmp(context.category, "qt.qpa.xcb", 10) == 0;
}

void filterMessages(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type != QtFatalMsg) {
        // Everything Qt has to say once the connection is gone is about the connection being
        // gone, and the one line below says it better.
        if (connectionBroken())
            return;
        // A window destroyed from outside makes Qt's own unmapping and destroying of it fail;
        // those errors are expected and say nothing the user needs.
        if (windowDestroyedFromOutside.load() && fromQtXcb(context))
            return;
    }
    if (previousHandler)
        previousHandler(type, context, text);
}

// Whether the X server still takes connections: a connection of ours killed by another client
// leaves it running, a server that ended takes none.
bool serverAnswers()
{
    xcb_connection_t* probe = xcb_connect(watchedDisplay.c_str(), nullptr);
    const bool answers = xcb_connection_has_error(probe) == 0;
    xcb_disconnect(probe);
    return answers;
}

// Says which of the two happened and ends; the rest of the shutdown would only talk to the
// dead connection.
[[noreturn]] void reportLostConnection()
{
    if (serverAnswers()) {
        std::fprintf(stderr,
                     "vedaris: the window's connection to the X display %s was closed from "
                     "outside, by xkill or another program; ending, the screen is put back\n",
                     watchedDisplay.c_str());
    } else {
        std::fprintf(stderr,
                     "vedaris: the X display %s has gone away (its server ended); ending\n",
                     watchedDisplay.c_str());
    }
    std::fflush(stderr);
    ::_exit(1);
}

void reportKilledConnection()
{
    if (!endingNormally.load() && connectionBroken())
        reportLostConnection();
}

// One of the program's own Xlib connections (the claim, the screen switch) lost: Xlib would
// print its own guess and exit.
int xlibConnectionLost(Display*)
{
    if (endingNormally.load())
        ::_exit(1);
    reportLostConnection();
}

} // namespace

X11WindowWatch::X11WindowWatch(QWidget* window, std::string displayName,
                               std::function<void()> onDestroyed)
    : m_window(window)
    , m_onDestroyed(std::move(onDestroyed))
{
    watchedDisplay = std::move(displayName);
    if (const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>())
        qtConnection = x11->connection();
    static const bool exitHandlerInstalled = std::atexit(reportKilledConnection) == 0;
    Q_UNUSED(exitHandlerInstalled);
    previousHandler = qInstallMessageHandler(filterMessages);
    XSetIOErrorHandler(xlibConnectionLost);
    QCoreApplication::instance()->installNativeEventFilter(this);
}

X11WindowWatch::~X11WindowWatch()
{
    QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool X11WindowWatch::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7f) != XCB_DESTROY_NOTIFY)
        return false;
    const auto* destroyed = static_cast<const xcb_destroy_notify_event_t*>(message);
    // Compared with the window's id as it is now: a native window that Qt itself replaced is
    // not the one the program shows.
    if (m_destroyed || destroyed->window != m_window->internalWinId())
        return false;
    m_destroyed = true;
    windowDestroyedFromOutside = true;
    if (m_onDestroyed)
        m_onDestroyed();
    return false;
}

void X11WindowWatch::normalEndReached()
{
    endingNormally = true;
}
