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

std::chrono::milliseconds backendClock()
{
    return fake::now();
}
