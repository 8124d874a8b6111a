// The window tests' backend support in the browser: the program's application object, a click
// as the page's own DOM click on the button's element (which the page queues as it queues a
// user's), an action queued as a timer due at once, the page's clock, and pixels read from the
// page as it shows them.
#include "BackendSupport.h"

#include "Application.h"
#include "Buttons.h"
#include "Timer.h"
#include "WebDom.h"
#include "WebElement.h"

#include <emscripten.h>

namespace {

EM_JS(void, clickElement, (int handle), {
    document.querySelector('[data-handle="' + handle + '"]').click();
});

// A part of the element's picture canvas laid over the first background behind it, as
// 0xffRRGGBB pixels written to out, row by row.
EM_JS(void, pixelsShown, (int handle, int left, int top, int width, int height, unsigned* out), {
    const element = document.querySelector('[data-handle="' + handle + '"]');
    const canvas = element.querySelector(':scope > canvas.pictures');
    let background = [255, 255, 255];
    for (let node = element; node && node.nodeType === 1; node = node.parentElement) {
        const parts = (getComputedStyle(node).backgroundColor.match(/[\d.]+/g) || []).map(Number);
        if (parts.length === 3 || (parts.length === 4 && parts[3] > 0)) {
            background = parts.slice(0, 3);
            break;
        }
    }
    const data = canvas ? canvas.getContext('2d').getImageData(left, top, width, height).data
                        : new Uint8ClampedArray(width * height * 4);
    for (let i = 0; i < width * height; ++i) {
        const alpha = data[4 * i + 3] / 255;
        const channel = c => Math.round(data[4 * i + c] * alpha + background[c] * (1 - alpha));
        HEAPU32[(out >> 2) + i] =
            (0xff000000 | (channel(0) << 16) | (channel(1) << 8) | channel(2)) >>> 0;
    }
});

} // namespace

struct TestApplication::Objects {
    Objects(int& argc, char** argv) : application(argc, argv) {}
    Application application;
};

TestApplication::TestApplication(int& argc, char** argv)
    : m_objects(std::make_unique<Objects>(argc, argv))
{
}

TestApplication::~TestApplication() = default;

void clickLater(PushButton* button)
{
    clickElement(elementOf(button));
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
    std::vector<std::uint32_t> pixels(std::size_t(part.width) * std::size_t(part.height));
    pixelsShown(elementOf(&control), part.left, part.top, part.width, part.height, pixels.data());
    return Bitmap(part.width, part.height, std::move(pixels));
}
