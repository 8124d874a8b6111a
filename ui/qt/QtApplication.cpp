// Pending-event processing, the blocking pause and the deferred close, on QApplication.
#include "Application.h"

#include "QtFonts.h"

#include <QApplication>
#include <QThread>

struct Application::Native {
    Native(int& argc, char** argv)
        : app(argc, argv)
    {
    }
    QApplication app;
};

namespace {
Application* theApplication = nullptr;
}

Application::Application(int& argc, char** argv)
    : m_native(std::make_unique<Native>(argc, argv))
{
    theApplication = this;
    // The window's close box only asks for the close; the program decides when to end.
    QApplication::setQuitOnLastWindowClosed(false);
    registerFontSubstitutes();
}

Application::~Application()
{
    theApplication = nullptr;
}

Application* Application::instance()
{
    return theApplication;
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
    // Qt ends the loop only once the outermost handler has returned to it.
    QCoreApplication::exit(0);
}

void Application::run()
{
    if (!m_closeRequested)
        QCoreApplication::exec();
}
