// Pending-event processing, the blocking pause and the deferred close.
#include "Application.h"

#include <QThread>

Application::Application(int& argc, char** argv)
    : QApplication(argc, argv)
{
    // The window's close box only asks for the close; the program decides when to end.
    setQuitOnLastWindowClosed(false);
}

Application* Application::instance()
{
    return static_cast<Application*>(QCoreApplication::instance());
}

void Application::prepareEnvironment()
{
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    qunsetenv("QT_SCALE_FACTOR");
    qunsetenv("QT_SCREEN_SCALE_FACTORS");
    qunsetenv("QT_AUTO_SCREEN_SCALE_FACTOR");
    qputenv("QT_NO_GLIB", "1");
    // The scenes repaint small rectangles up to a hundred times a second. Through X's shared
    // memory Qt waits for the server to finish each upload before it paints the next one, which
    // now and then holds a tick for milliseconds; through the socket it never waits, and costs
    // less for rectangles this small.
    qputenv("QT_XCB_NO_MITSHM", "1");
}

void Application::processMessages()
{
    // Events posted while dispatching (repaints after a move, a deferred close) are part of
    // "pending": keep going until a pass finds nothing new to send.
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    QCoreApplication::sendPostedEvents();
}

void Application::blockingPause(std::chrono::milliseconds duration)
{
    QThread::msleep(static_cast<unsigned long>(duration.count()));
}

void Application::requestClose()
{
    m_closeRequested = true;
    endIfClosing();
}

bool Application::notify(QObject* receiver, QEvent* event)
{
    ++m_depth;
    const bool handled = QApplication::notify(receiver, event);
    --m_depth;
    endIfClosing();
    return handled;
}

void Application::endIfClosing()
{
    if (m_closeRequested && m_depth == 0)
        QCoreApplication::exit(0);
}
