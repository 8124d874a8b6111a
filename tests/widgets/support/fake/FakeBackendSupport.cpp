// The window tests' backend support on the fake backend: input queued on the fake queue, and the
// fake clock.
#include "BackendSupport.h"

#include "Application.h"
#include "FakeBackend.h"

void clickLater(PushButton* button)
{
    fake::click(*button);
}

void runLater(std::function<void()> action)
{
    fake::post(std::move(action));
}

Bitmap grabbed(const Control& control, const Rect& part)
{
    const Bitmap painted = fake::render(control);
    std::vector<std::uint32_t> pixels;
    pixels.reserve(std::size_t(part.width) * std::size_t(part.height));
    for (int y = 0; y < part.height; ++y)
        for (int x = 0; x < part.width; ++x)
            pixels.push_back(painted.pixel(part.left + x, part.top + y) | 0xff000000u);
    return Bitmap(part.width, part.height, std::move(pixels));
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
