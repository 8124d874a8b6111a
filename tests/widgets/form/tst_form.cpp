// The window itself: its state after creation, the scene switcher from every state, the exit
// button's two roles, Escape, focus and tab order, and keys that must do nothing. Through the
// layer and the user's input alone, so it runs on every backend; what only Qt's widgets show
// (window flags, captions and fonts as drawn) is tst_qt_window's.
#include "ContractDriver.h"
#include "FormFixture.h"

#include "Buttons.h"
#include "Panel.h"
#include "PictureElement.h"
#include "Sprite.h"


namespace {

// The order of the enumerators is part of the contract: switcher casts a value to an index into
// the array that widths() returns, so GB0 must stay 0 and GB3 must stay 3.
enum class Shown { GB0, GB1, GB2, GB3 };

struct SceneSnapshot {
    std::vector<std::tuple<Text, Point, bool>> elements;
    std::vector<std::pair<Text, bool>> timers;
    std::vector<std::pair<Text, bool>> animations;
    bool operator==(const SceneSnapshot&) const = default;
};

Text describe(const SceneSnapshot& s)
{
    return "elements " + checks::shown(s.elements) + ", timers " + checks::shown(s.timers)
        + ", animations " + checks::shown(s.animations);
}

// Whether a snapshot records where the stand's bird and car are: their own timer moves them
// whenever real time passes, so only a snapshot taken with no event processed since the one it
// is compared with can.
enum class StandMotion { Recorded, LeftOut };

// Everything inside the panels and every timer: what a switch must never touch.
SceneSnapshot snapshot(const TmainForm& form, StandMotion motion = StandMotion::Recorded)
{
    SceneSnapshot s;
    for (Panel* panel : {form.GB0, form.GB1, form.GB2, form.GB3})
        for (Control* child : panel->children()) {
            const bool moving = child == form.Rx_a || child == form.Rx_pt;
            if (moving && motion == StandMotion::LeftOut)
                continue;
            s.elements.emplace_back(nameOf(*child), placeOf(*child), child->visible());
        }
    for (Timer* timer : {form.Timer1, form.Timer3, form.Timer4, form.Timer6})
        s.timers.emplace_back(nameOf(*timer), timer->enabled());
    for (Sprite* sprite : {form.RxGIF1, form.Rx_robot, form.Rx_plot, form.Rx_a, form.Rx_pt})
        s.animations.emplace_back(nameOf(*sprite), sprite->animate());
    return s;
}

// Panel widths in the order of Shown. A scene is on screen when its panel is 1578 wide, and the
// others are then 0 wide, so this array tells which one is shown.
std::array<int, 4> widths(const TmainForm& form)
{
    return {form.GB0->width(), form.GB1->width(), form.GB2->width(), form.GB3->width()};
}

void showScene(TmainForm& form, Shown shown)
{
    // GB3 clicks nothing, so it is right only on a form that has just been created; it does not
    // bring the stand back from another scene.
    switch (shown) {
    case Shown::GB0: form.Btn_v_odnom->click(); break;
    case Shown::GB1: form.Btn_protiv->click(); break;
    case Shown::GB2: form.Btn_exp->click(); break;
    case Shown::GB3: break; // the state at start
    }
}

// The window's own button of that name.
PushButton* buttonNamed(const TmainForm& form, const Text& name)
{
    for (Control* child : form.children())
        if (nameOf(*child) == name)
            if (auto* button = dynamic_cast<PushButton*>(child))
                return button;
    return nullptr;
}

// Shown, exposed and active, with what its activation did processed.
bool showActive(TmainForm& form)
{
    const bool shown = contract::showActive(form);
    Application::instance()->processMessages();
    return shown;
}

void type(TmainForm& form, char character)
{
    contract::typeCharacter(form, character);
    Application::instance()->processMessages();
}

void tab(TmainForm& form)
{
    contract::pressTab(form);
    Application::instance()->processMessages();
}

constexpr char Escape = '\x1b';

void creationState()
{
    FormFixture f;
    TmainForm& form = *f.form;
    CHECK_EQUAL(widths(form), (std::array<int, 4>{0, 0, 0, 1578}));
    CHECK_EQUAL(form.Img_str->left(), -200);
    CHECK_EQUAL(form.Img_str->top(), 407);
    CHECK(form.Timer3->enabled());
    CHECK(!form.Timer1->enabled() && !form.Timer4->enabled() && !form.Timer6->enabled());
    CHECK_EQUAL(form.Timer1->interval(), 20);
    CHECK_EQUAL(form.Timer3->interval(), 10);
    CHECK_EQUAL(form.Timer4->interval(), 20);
    CHECK_EQUAL(form.Timer6->interval(), 60);

    // The size is saved before the switch, and the switch asks for 1600 x 900 once.
    CHECK_EQUAL(form.SavedScreenWidth, std::uint16_t(1920));
    CHECK_EQUAL(form.SavedScreenHeight, std::uint16_t(1080));
    CHECK_EQUAL(f.display.requests.size(), size_t(1));
    CHECK_EQUAL(f.display.requests[0], (ScreenSize{1600, 900}));

    CHECK_EQUAL(form.style().caption, Text("Ведарис"));
    CHECK(form.style().stayOnTop);

    // Destroying the window restores the size saved at start.
    f.form.reset();
    CHECK_EQUAL(f.display.requests.back(), (ScreenSize{1920, 1080}));
}

struct SwitchRow {
    Text name;
    Shown from;
    Text button;
    Shown to;
    int markerLeft;
};

std::vector<SwitchRow> switcherRows()
{
    std::vector<SwitchRow> rows;
    const std::array<std::pair<Shown, const char*>, 4> states{
        {{Shown::GB0, "GB0"}, {Shown::GB1, "GB1"}, {Shown::GB2, "GB2"}, {Shown::GB3, "GB3"}}};
    for (const auto& [from, name] : states) {
        const Text state = name;
        rows.push_back({state + "/Btn_v_odnom", from, "Btn_v_odnom", Shown::GB0, 8});
        rows.push_back({state + "/Btn_protiv", from, "Btn_protiv", Shown::GB1, 378});
        rows.push_back({state + "/Btn_exp", from, "Btn_exp", Shown::GB2, 748});
        if (from != Shown::GB3)
            rows.push_back({state + "/Btn_close", from, "Btn_close", Shown::GB3, -200});
    }
    return rows;
}

void switcher(const SwitchRow& row)
{
    FormFixture f;
    TmainForm& form = *f.form;
    // Put a scene in motion first, so that a switch that touched it would show.
    form.SB_pusk1->click();
    FormFixture::tick(form.Timer1);
    showScene(form, row.from);
    const SceneSnapshot before = snapshot(form);

    PushButton* clicked = buttonNamed(form, row.button);
    CHECK(clicked);
    clicked->click();

    std::array<int, 4> expected{0, 0, 0, 0};
    expected[static_cast<int>(row.to)] = 1578;
    CHECK_EQUAL(widths(form), expected);
    CHECK_EQUAL(form.Img_str->left(), row.markerLeft);
    CHECK_EQUAL(form.Img_str->top(), 407);
    CHECK(!Application::instance()->closeRequested());
    CHECK_EQUAL(snapshot(form), before);
}

void exitButtonFromStandCloses()
{
    FormFixture f;
    TmainForm& form = *f.form;
    form.Btn_exp->click();
    form.Btn_close->click();
    CHECK(!Application::instance()->closeRequested());
    CHECK_EQUAL(form.GB3->width(), 1578);
    // The second click, with the stand shown, ends the program.
    form.Btn_close->click();
    CHECK(Application::instance()->closeRequested());
    CHECK_EQUAL(widths(form), (std::array<int, 4>{0, 0, 0, 1578}));
}

struct EscapeRow {
    const char* name;
    Shown shown;
    bool buttonHasFocus;
};

const std::vector<EscapeRow> escapeRows{
    {"stand, focus parked", Shown::GB3, false},
    {"GB0, button focused", Shown::GB0, true},
    {"GB1, focus parked", Shown::GB1, false},
    {"GB2, button focused", Shown::GB2, true},
};

void escapeCloses(const EscapeRow& row)
{
    FormFixture f;
    TmainForm& form = *f.form;
    CHECK(showActive(form));
    showScene(form, row.shown);
    if (row.buttonHasFocus)
        form.Btn_protiv->setFocus();
    CHECK(!Application::instance()->closeRequested());
    type(form, Escape);
    CHECK(Application::instance()->closeRequested());
}

void focusAndTabOrder()
{
    FormFixture f;
    TmainForm& form = *f.form;
    CHECK(showActive(form));
    CHECK(contract::hasFocus(*form.GB0));

    const std::array<Control*, 5> expected{form.Btn_close, form.Btn_v_odnom, form.Btn_exp,
                                           form.Btn_protiv, form.Btn_close};
    for (Control* next : expected) {
        tab(form);
        CHECK_MESSAGE(contract::hasFocus(*next), nameOf(*next));
    }
    // Speed buttons never take the focus.
    form.Btn_v_odnom->click();
    contract::mouseClick(*form.SB_pusk1);
    Application::instance()->processMessages();
    CHECK(form.Timer1->enabled());
    CHECK(!contract::hasFocus(*form.SB_pusk1));
    CHECK(contract::hasFocus(*form.Btn_close));
}

void keysThatDoNothing()
{
    FormFixture f;
    TmainForm& form = *f.form;
    CHECK(showActive(form));
    // The keys are handled as they come, with time passing and the stand moving on meanwhile.
    const SceneSnapshot before = snapshot(form, StandMotion::LeftOut);
    // With the focus parked on a panel, letters, digits, Space and Enter press nothing.
    for (char c : std::string("az5 qwerty 123"))
        type(form, c);
    contract::pressEnter(form);
    Application::instance()->processMessages();
    CHECK_EQUAL(widths(form), (std::array<int, 4>{0, 0, 0, 1578}));
    CHECK(!Application::instance()->closeRequested());
    CHECK_EQUAL(snapshot(form, StandMotion::LeftOut), before);
    CHECK(contract::hasFocus(*form.GB0));
}

struct KeyRow {
    const char* name;
    bool enter;
};

const std::vector<KeyRow> pressingKeys{{"Space", false}, {"Enter", true}};

void keysPressTheFocusedButton(const KeyRow& row)
{
    FormFixture f;
    TmainForm& form = *f.form;
    CHECK(showActive(form));
    // Tab from the parked focus reaches the exit button, then the one-direction button.
    tab(form);
    tab(form);
    CHECK(contract::hasFocus(*form.Btn_v_odnom));
    if (row.enter)
        contract::pressEnter(form);
    else
        contract::typeCharacter(form, ' ');
    Application::instance()->processMessages();
    CHECK_EQUAL(widths(form), (std::array<int, 4>{1578, 0, 0, 0}));
    CHECK_EQUAL(form.Img_str->left(), 8);
}

void refusedScreenSwitch()
{
    // A display that cannot show 1600 x 900: the program runs on, and the restore asks for the
    // size the screen already has.
    RecordingDisplay display({1280, 1024});
    display.acceptsModes = false;
    FormEnvironment environment;
    environment.display = &display;
    auto form = std::make_unique<TmainForm>(environment);
    CHECK(showActive(*form));
    const Rect frame = form->frameRect();
    CHECK_EQUAL(frame.topLeft(), (Point{0, 262}));
    form.reset();
    CHECK_EQUAL(display.requests.back(), (ScreenSize{1280, 1024}));
}

} // namespace

int main(int argc, char** argv)
{
    return WindowTests("tst_form")
        .add("creationState", creationState)
        .rows("switcher", switcherRows(), switcher)
        .add("exitButtonFromStandCloses", exitButtonFromStandCloses)
        .rows("escapeCloses", escapeRows, escapeCloses)
        .add("focusAndTabOrder", focusAndTabOrder)
        .add("keysThatDoNothing", keysThatDoNothing)
        .rows("keysPressTheFocusedButton", pressingKeys, keysPressTheFocusedButton)
        .add("refusedScreenSwitch", refusedScreenSwitch)
        .run(argc, argv);
}
