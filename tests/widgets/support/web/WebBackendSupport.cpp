// The window tests' backend support in the browser: a click and pixels as the contract's driver
// has them (the page's own DOM click on the button's element, which the page queues as it
// queues a user's; the picture canvas as the page shows it), an action queued as a timer due
// at once, and the page's clock.
#include "BackendSupport.h"

#include "Application.h"
#include "Buttons.h"
#include "ContractDriver.h"
#include "Timer.h"
#include "WebDom.h"

#include <emscripten.h>

void clickLater(PushButton* button)
{
    contract::mouseClick(*button);
}

void runLater(std::function<void()> action)
{
    // The page queues only what a user does; anything else comes as a tick due at once, which
    // the next event processing delivers.
    auto* timer = new Timer(nullptr, "later", 0, Timer::Repeat::Once);
    timer->onTimer = [timer, action = std::move(action)]() mutable {
        std::function<void()> later = std::move(action);
        delete timer;
        later();
    };
    timer->setEnabled(true);
}

std::chrono::milliseconds backendClock()
{
    return std::chrono::milliseconds(static_cast<long long>(emscripten_get_now()));
}

bool waitFor(const std::function<bool()>& condition, std::chrono::milliseconds timeout)
{
    const double end = emscripten_get_now() + double(timeout.count());
    while (!condition()) {
        if (emscripten_get_now() >= end)
            return false;
        Application::instance()->processMessages();
        dom::waitForEvent(1);
    }
    return true;
}

void waitProcessing(std::chrono::milliseconds duration)
{
    waitFor([] { return false; }, duration);
}

Bitmap grabbed(const Control& control, const Rect& part)
{
    // The page shows what is waiting to be painted only once events are processed.
    Application::instance()->processMessages();
    std::vector<std::uint32_t> pixels;
    pixels.reserve(std::size_t(part.width) * std::size_t(part.height));
    for (int y = part.top; y < part.top + part.height; ++y)
        for (int x = part.left; x < part.left + part.width; ++x)
            pixels.push_back(contract::paintedPixel(control, {x, y}) | 0xff000000u);
    return Bitmap(part.width, part.height, std::move(pixels));
}
