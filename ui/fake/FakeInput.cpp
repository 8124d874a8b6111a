// The user's actions on the fake backend, put on the queue as a window system queues them, and
// the rendering of a control's pictures; see FakeBackend.h.
#include "FakeBackend.h"

#include "Buttons.h"
#include "FakeEventQueue.h"
#include "FakeNatives.h"
#include "Form.h"
#include "GraphicControl.h"

#include <algorithm>

namespace {

constexpr char Space = ' ';
constexpr char Enter = '\r';

bool isTabStop(const Control* control)
{
    const auto* button = dynamic_cast<const PushButton*>(control);
    return button && button->takesFocus() && button->visible();
}

// Premultiplied source over destination, channel by channel.
std::uint32_t over(std::uint32_t source, std::uint32_t destination)
{
    const std::uint32_t keep = 255 - (source >> 24);
    std::uint32_t result = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const std::uint32_t s = (source >> shift) & 0xff;
        const std::uint32_t d = (destination >> shift) & 0xff;
        result |= std::min<std::uint32_t>(255, s + (d * keep + 127) / 255) << shift;
    }
    return result;
}

} // namespace

Control* fake::focusedControl()
{
    return FakeEventQueue::instance().focus;
}

void fake::click(PushButton& button)
{
    PushButton* target = &button;
    post([target] {
        if (!alive(target))
            return;
        if (target->takesFocus())
            FakeEventQueue::instance().focus = target;
        target->click();
    });
}

void fake::typeCharacter(Form& form, char character)
{
    Form* window = &form;
    post([window, character] {
        if (!alive(window))
            return;
        char key = character;
        window->keyPress(key);
        // The focused control gets the character after the preview; a button takes Space and
        // Enter as a press.
        Control* focus = focusedControl();
        if (key != Space && key != Enter)
            return;
        if (auto* button = dynamic_cast<PushButton*>(focus); button && alive(button))
            button->click();
    });
}

void fake::pressTab(Form& form)
{
    Form* window = &form;
    post([window] {
        if (!alive(window))
            return;
        const auto* native = dynamic_cast<const FakeForm*>(&window->nativeForm());
        const std::vector<Control*>& order = native->tabOrder();
        if (order.empty())
            return;
        const auto at = std::ranges::find(order, focusedControl());
        const std::size_t from = at == order.end() ? order.size() - 1
                                                   : std::size_t(at - order.begin());
        for (std::size_t step = 1; step <= order.size(); ++step) {
            Control* next = order[(from + step) % order.size()];
            if (isTabStop(next)) {
                FakeEventQueue::instance().focus = next;
                return;
            }
        }
    });
}

Bitmap fake::render(const Control& control)
{
    constexpr std::uint32_t WindowColour = 0xffffffffu;
    const int width = control.width();
    const int height = control.height();
    std::vector<std::uint32_t> pixels(std::size_t(width) * std::size_t(height), WindowColour);
    for (const Control* child : control.children()) {
        const auto* graphic = dynamic_cast<const GraphicControl*>(child);
        if (!graphic || !graphic->visible() || graphic->bitmap().isNull())
            continue;
        const Bitmap& picture = graphic->bitmap();
        for (int y = 0; y < picture.height(); ++y) {
            const int row = graphic->top() + y;
            if (row < 0 || row >= height)
                continue;
            for (int x = 0; x < picture.width(); ++x) {
                const int column = graphic->left() + x;
                if (column < 0 || column >= width)
                    continue;
                std::uint32_t& below = pixels[std::size_t(row) * std::size_t(width)
                                              + std::size_t(column)];
                below = over(picture.pixels()[std::size_t(y) * std::size_t(picture.width())
                                              + std::size_t(x)],
                             below);
            }
        }
    }
    return Bitmap(width, height, std::move(pixels));
}
