// The contract's driver on the fake backend: the user's input on the fake queue, and time that
// passes on the fake clock a millisecond at a time, with events processed at each.
#include "ContractDriver.h"

#include "Application.h"
#include "Bitmap.h"
#include "FakeBackend.h"
#include "Form.h"

namespace contract {

bool windowsAvailable(const Form&)
{
    return true;
}

bool showActive(Form& form)
{
    form.show();
    Application::instance()->processMessages();
    return form.visible();
}

void waitProcessing(std::chrono::milliseconds duration)
{
    for (auto waited = std::chrono::milliseconds(0); waited < duration; ++waited) {
        fake::advance(std::chrono::milliseconds(1));
        Application::instance()->processMessages();
    }
}

void mouseClick(PushButton& button)
{
    fake::click(button);
}

void typeCharacter(Form& form, char character)
{
    fake::typeCharacter(form, character);
}

void pressTab(Form& form)
{
    fake::pressTab(form);
}

void pressEnter(Form& form)
{
    fake::typeCharacter(form, '\r');
}

bool hasFocus(const Control& control)
{
    return fake::focusedControl() == &control;
}

std::uint32_t paintedPixel(const Control& control, Point at)
{
    return fake::render(control).pixel(at.x, at.y) & 0xffffffu;
}

} // namespace contract
