// The user's input through the window: key preview sees every typed character once, before the
// focused control; the focus follows the window's Tab order past the panels and round its end;
// Enter presses the focused button; speed buttons are clicked with the mouse but never take the
// focus.
#include "Application.h"
#include "Buttons.h"
#include "ContractCases.h"
#include "ContractDriver.h"
#include "Form.h"
#include "Panel.h"

#include <string>
#include <vector>

namespace {

const Font ButtonFont{"Arial", 19};

// A window that records what reaches its key preview.
class RecordingForm : public Form {
public:
    RecordingForm()
        : Form("form", {.caption = "Ведарис", .font = {"MS Sans Serif", 11},
                        .clientSize = {1584, 462}, .stayOnTop = false})
    {
    }

    void keyPress(char& key) override { log.push_back("preview " + std::to_string(int(key))); }

    std::vector<Text> log;
};

Text joined(const std::vector<Text>& entries)
{
    Text all;
    for (const Text& entry : entries)
        all += entry + "; ";
    return all;
}

bool shown(TestCase& test, RecordingForm& form)
{
    if (!contract::windowsAvailable(form)) {
        test.skip("no window can be made here (under wine: no display)");
        return false;
    }
    return test.check(contract::showActive(form), "the window was never shown and active");
}

void keyPreviewComesFirst(TestCase& test)
{
    RecordingForm form;
    auto* button = new PushButton(&form, "button", "выход", ButtonFont, {1468, 407, 120, 25});
    button->onClick = [&] { form.log.push_back("click"); };
    if (!shown(test, form))
        return;
    button->setFocus();
    Application::instance()->processMessages();
    // A letter goes nowhere but the preview; Space presses the focused button after it; Escape
    // is previewed like any character.
    for (const char character : {'a', ' ', '\x1b'}) {
        contract::typeCharacter(form, character);
        Application::instance()->processMessages();
    }
    const std::vector<Text> expected{"preview 97", "preview 32", "click", "preview 27"};
    test.check(form.log == expected, "keys reached, in this order: " + joined(form.log));
}

void tabOrderEnterAndSpeedButtons(TestCase& test)
{
    RecordingForm form;
    auto* exit = new PushButton(&form, "exit", "выход", ButtonFont, {1468, 407, 120, 25});
    auto* first = new PushButton(&form, "first", "один", ButtonFont, {34, 407, 320, 25});
    auto* panel = new Panel(&form, "panel", "Панель", ButtonFont, {8, 0, 1578, 400});
    auto* speed = new SpeedButton(panel, "speed", "старт", ButtonFont, {26, 353, 75, 25});
    int exitClicks = 0;
    int speedClicks = 0;
    exit->onClick = [&] { ++exitClicks; };
    speed->onClick = [&] { ++speedClicks; };
    form.setTabOrder({exit, first, panel});
    if (!shown(test, form))
        return;

    auto tab = [&] {
        contract::pressTab(form);
        Application::instance()->processMessages();
    };
    panel->setFocus();
    Application::instance()->processMessages();
    test.check(contract::hasFocus(*panel), "the panel did not take the focus");
    // The panel is no tab stop: Tab goes on to the first button, round the end of the order.
    tab();
    test.check(contract::hasFocus(*exit), "Tab from the panel did not reach the exit button");
    tab();
    test.check(contract::hasFocus(*first), "Tab did not follow the given order");
    tab();
    test.check(contract::hasFocus(*exit), "Tab did not skip the panel and wrap round");

    contract::pressEnter(form);
    Application::instance()->processMessages();
    test.check(exitClicks == 1, "Enter on the focused button clicked it "
                   + std::to_string(exitClicks) + " times");

    contract::mouseClick(*speed);
    Application::instance()->processMessages();
    test.check(speedClicks == 1, "the speed button was clicked " + std::to_string(speedClicks)
                   + " times");
    test.check(contract::hasFocus(*exit) && !contract::hasFocus(*speed),
               "the speed button took the focus");
    form.hide();
}

const RegisterContractCases cases{
    {"key preview comes first, once per character", keyPreviewComesFirst},
    {"Tab order, Enter, and speed buttons that never take the focus",
     tabOrderEnterAndSpeedButtons},
};

} // namespace
