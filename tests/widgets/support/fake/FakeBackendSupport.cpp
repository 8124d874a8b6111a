// The window tests' backend support on the fake backend: QTest's own core application beside
// the program's fake one (QTest needs it, the program never sees it), input queued on the fake
// queue, and the fake clock.
#include "BackendSupport.h"

#include "Application.h"
#include "FakeBackend.h"

#include <QCoreApplication>

struct TestApplication::Objects {
    Objects(int& argc, char** argv) : core(argc, argv), application(argc, argv) {}
    QCoreApplication core;
    Application application;
};

TestApplication::TestApplication(int& argc, char** argv)
    : m_objects(std::make_unique<Objects>(argc, argv))
{
}

TestApplication::~TestApplication() = default;

void clickLater(PushButton* button)
{
    fake::click(*button);
}

void runLater(std::function<void()> action)
{
    fake::post(std::move(action));
}

QImage grabbed(const Control& control, const Rect& part)
{
    const Bitmap painted = fake::render(control);
    QImage image(part.width, part.height, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < part.height; ++y)
        for (int x = 0; x < part.width; ++x)
            image.setPixel(x, y, painted.pixel(part.left + x, part.top + y));
    return image;
}

std::chrono::milliseconds backendClock()
{
    return fake::now();
}

bool waitFor(const std::function<bool()>& condition, std::chrono::milliseconds timeout)
{
    // A millisecond of the fake clock at a time, each with its events processed.
    const std::chrono::milliseconds deadline = fake::now() + timeout;
    while (!condition()) {
        if (fake::now() >= deadline)
            return false;
        fake::advance(std::chrono::milliseconds(1));
        Application::instance()->processMessages();
    }
    return true;
}

void waitProcessing(std::chrono::milliseconds duration)
{
    waitFor([] { return false; }, duration);
}
