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

void Application::processMessages()
{
    // Events that the dispatched handlers post (repaints after a move) are pending too: they are
    // sent before this returns.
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
    QCoreApplication::exit(0);
}
