// The contract's driver in the browser: the user's input as the page's own DOM events (a click
// on the button's element, key presses on the focused element), which the page script queues as
// it queues a user's; real time with the browser running between event processing; and pixels
// read from the page as it shows them, the element's picture canvas over its background.
#include "ContractDriver.h"

#include "Application.h"
#include "Buttons.h"
#include "Form.h"
#include "WebDom.h"
#include "WebElement.h"

#include <emscripten.h>

namespace {

// A keydown as the browser fires it for a key, sent to the focused element and bubbling up.
EM_JS(void, pressKey, (const char* key), {
    const target = document.activeElement || document.body;
    target.dispatchEvent(new KeyboardEvent('keydown', { key: UTF8ToString(key), bubbles: true,
                                                        cancelable: true }));
});

EM_JS(void, clickElement, (int handle), {
    document.querySelector('[data-handle="' + handle + '"]').click();
});

// The element's picture canvas at one point, laid over the first background behind it, as
// 0x00RRGGBB.
EM_JS(unsigned, pixelShown, (int handle, int x, int y), {
    const element = document.querySelector('[data-handle="' + handle + '"]');
    const canvas = element.querySelector(':scope > canvas.pictures');
    let background = [255, 255, 255];
    for (let node = element; node && node.nodeType === 1; node = node.parentElement) {
        const parts = (getComputedStyle(node).backgroundColor.match(/[0-9.]+/g) || []).map(Number);
        if (parts.length === 3 || (parts.length === 4 && parts[3] > 0)) {
            background = parts.slice(0, 3);
            break;
        }
    }
    let pixel = [0, 0, 0, 0];
    if (canvas && x < canvas.width && y < canvas.height)
        pixel = Array.from(canvas.getContext('2d').getImageData(x, y, 1, 1).data);
    const alpha = pixel[3] / 255;
    const channel = i => Math.round(pixel[i] * alpha + background[i] * (1 - alpha));
    return ((channel(0) << 16) | (channel(1) << 8) | channel(2)) >>> 0;
});

} // namespace

namespace contract {

bool windowsAvailable(const Form&)
{
    return true;
}

bool showActive(Form& form)
{
    form.show();
    // The page queues the window's activation as it shows it.
    Application::instance()->processMessages();
    Application::instance()->processMessages();
    return form.visible();
}

void waitProcessing(std::chrono::milliseconds duration)
{
    const double end = emscripten_get_now() + double(duration.count());
    for (double now = emscripten_get_now(); now < end; now = emscripten_get_now()) {
        Application::instance()->processMessages();
        dom::waitForEvent(1);
    }
}

void mouseClick(PushButton& button)
{
    clickElement(elementOf(&button));
}

void typeCharacter(Form&, char character)
{
    switch (character) {
    case '\x1b':
        pressKey("Escape");
        break;
    case '\r':
        pressKey("Enter");
        break;
    default: {
        const char key[] = {character, 0};
        pressKey(key);
        break;
    }
    }
}

void pressTab(Form&)
{
    pressKey("Tab");
}

void pressEnter(Form& form)
{
    typeCharacter(form, '\r');
}

bool hasFocus(const Control& control)
{
    return dom::focused() == elementOf(&control);
}

std::uint32_t paintedPixel(const Control& control, Point at)
{
    return pixelShown(elementOf(&control), at.x, at.y);
}

} // namespace contract
