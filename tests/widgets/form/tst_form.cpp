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

enum class Shown { GB0, GB1, GB2, GB3 };

struct SceneSnapshot {
    std::vector<std::tuple<QString, QPoint, bool>> elements;
    std::vector<std::pair<QString, bool>> timers;
    std::vector<std::pair<QString, bool>> animations;
    bool operator==(const SceneSnapshot&) const = default;
};

// Everything inside the panels and every timer: what a switch must never touch.
SceneSnapshot snapshot(const TmainForm& form)
{
    SceneSnapshot s;
    for (Panel* panel : {form.GB0, form.GB1, form.GB2, form.GB3})
        for (Control* child : panel->children())
            s.elements.emplace_back(nameOf(*child), placeOf(*child), child->visible());
    for (Timer* timer : {form.Timer1, form.Timer3, form.Timer4, form.Timer6})
        s.timers.emplace_back(nameOf(*timer), timer->enabled());
    for (Sprite* sprite : {form.RxGIF1, form.Rx_robot, form.Rx_plot, form.Rx_a, form.Rx_pt})
        s.animations.emplace_back(nameOf(*sprite), sprite->animate());
    return s;
}

std::array<int, 4> widths(const TmainForm& form)
{
    return {form.GB0->width(), form.GB1->width(), form.GB2->width(), form.GB3->width()};
}

void showScene(TmainForm& form, Shown shown)
{
    switch (shown) {
    case Shown::GB0: form.Btn_v_odnom->click(); break;
    case Shown::GB1: form.Btn_protiv->click(); break;
    case Shown::GB2: form.Btn_exp->click(); break;
    case Shown::GB3: break; // the state at start
    }
}

// The window's own button of that name.
PushButton* buttonNamed(const TmainForm& form, const QString& name)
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

} // namespace

Q_DECLARE_METATYPE(Shown)

class TestForm : public QObject {
    Q_OBJECT
private slots:
    void creationState();
    void switcher_data();
    void switcher();
    void exitButtonFromStandCloses();
    void escapeCloses_data();
    void escapeCloses();
    void focusAndTabOrder();
    void keysThatDoNothing();
    void keysPressTheFocusedButton_data();
    void keysPressTheFocusedButton();
    void refusedScreenSwitch();
};

void TestForm::creationState()
{
    FormFixture f;
    TmainForm& form = *f.form;
    QCOMPARE(widths(form), (std::array<int, 4>{0, 0, 0, 1578}));
    QCOMPARE(form.Img_str->left(), -200);
    QCOMPARE(form.Img_str->top(), 407);
    QVERIFY(form.Timer3->enabled());
    QVERIFY(!form.Timer1->enabled() && !form.Timer4->enabled() && !form.Timer6->enabled());
    QCOMPARE(form.Timer1->interval(), 20);
    QCOMPARE(form.Timer3->interval(), 10);
    QCOMPARE(form.Timer4->interval(), 20);
    QCOMPARE(form.Timer6->interval(), 60);

    // The size is saved before the switch, and the switch asks for 1600 x 900 once.
    QCOMPARE(form.SavedScreenWidth, std::uint16_t(1920));
    QCOMPARE(form.SavedScreenHeight, std::uint16_t(1080));
    QCOMPARE(f.display.requests.size(), size_t(1));
    QCOMPARE(f.display.requests[0], (ScreenSize{1600, 900}));

    QCOMPARE(form.style().caption, Text("Ведарис"));
    QVERIFY(form.style().stayOnTop);

    // Destroying the window restores the size saved at start.
    f.form.reset();
    QCOMPARE(f.display.requests.back(), (ScreenSize{1920, 1080}));
}

void TestForm::switcher_data()
{
    QTest::addColumn<Shown>("from");
    QTest::addColumn<QString>("button");
    QTest::addColumn<Shown>("to");
    QTest::addColumn<int>("markerLeft");

    const std::array<std::pair<Shown, const char*>, 4> states{
        {{Shown::GB0, "GB0"}, {Shown::GB1, "GB1"}, {Shown::GB2, "GB2"}, {Shown::GB3, "GB3"}}};
    for (const auto& [from, name] : states) {
        QTest::addRow("%s/Btn_v_odnom", name) << from << "Btn_v_odnom" << Shown::GB0 << 8;
        QTest::addRow("%s/Btn_protiv", name) << from << "Btn_protiv" << Shown::GB1 << 378;
        QTest::addRow("%s/Btn_exp", name) << from << "Btn_exp" << Shown::GB2 << 748;
        if (from != Shown::GB3)
            QTest::addRow("%s/Btn_close", name) << from << "Btn_close" << Shown::GB3 << -200;
    }
}

void TestForm::switcher()
{
    QFETCH(Shown, from);
    QFETCH(QString, button);
    QFETCH(Shown, to);
    QFETCH(int, markerLeft);

    FormFixture f;
    TmainForm& form = *f.form;
    // Put a scene in motion first, so that a switch that touched it would show.
    form.SB_pusk1->click();
    FormFixture::tick(form.Timer1);
    showScene(form, from);
    const SceneSnapshot before = snapshot(form);

    PushButton* clicked = buttonNamed(form, button);
    QVERIFY(clicked);
    clicked->click();

    std::array<int, 4> expected{0, 0, 0, 0};
    expected[static_cast<int>(to)] = 1578;
    QCOMPARE(widths(form), expected);
    QCOMPARE(form.Img_str->left(), markerLeft);
    QCOMPARE(form.Img_str->top(), 407);
    QVERIFY(!Application::instance()->closeRequested());
    QVERIFY(before == snapshot(form));
}

void TestForm::exitButtonFromStandCloses()
{
    FormFixture f;
    TmainForm& form = *f.form;
    form.Btn_exp->click();
    form.Btn_close->click();
    QVERIFY(!Application::instance()->closeRequested());
    QCOMPARE(form.GB3->width(), 1578);
    // The second click, with the stand shown, ends the program.
    form.Btn_close->click();
    QVERIFY(Application::instance()->closeRequested());
    QCOMPARE(widths(form), (std::array<int, 4>{0, 0, 0, 1578}));
}

void TestForm::escapeCloses_data()
{
    QTest::addColumn<Shown>("shown");
    QTest::addColumn<bool>("buttonHasFocus");
    QTest::newRow("stand, focus parked") << Shown::GB3 << false;
    QTest::newRow("GB0, button focused") << Shown::GB0 << true;
    QTest::newRow("GB1, focus parked") << Shown::GB1 << false;
    QTest::newRow("GB2, button focused") << Shown::GB2 << true;
}

void TestForm::escapeCloses()
{
    QFETCH(Shown, shown);
    QFETCH(bool, buttonHasFocus);
    FormFixture f;
    TmainForm& form = *f.form;
    QVERIFY(showActive(form));
    showScene(form, shown);
    if (buttonHasFocus)
        form.Btn_protiv->setFocus();
    QVERIFY(!Application::instance()->closeRequested());
    type(form, Escape);
    QVERIFY(Application::instance()->closeRequested());
}

void TestForm::focusAndTabOrder()
{
    FormFixture f;
    TmainForm& form = *f.form;
    QVERIFY(showActive(form));
    QVERIFY(contract::hasFocus(*form.GB0));

    const std::array<Control*, 5> expected{form.Btn_close, form.Btn_v_odnom, form.Btn_exp,
                                           form.Btn_protiv, form.Btn_close};
    for (Control* next : expected) {
        tab(form);
        QVERIFY2(contract::hasFocus(*next), qPrintable(nameOf(*next)));
    }
    // Speed buttons never take the focus.
    form.Btn_v_odnom->click();
    contract::mouseClick(*form.SB_pusk1);
    Application::instance()->processMessages();
    QVERIFY(form.Timer1->enabled());
    QVERIFY(!contract::hasFocus(*form.SB_pusk1));
    QVERIFY(contract::hasFocus(*form.Btn_close));
}

void TestForm::keysThatDoNothing()
{
    FormFixture f;
    TmainForm& form = *f.form;
    QVERIFY(showActive(form));
    const SceneSnapshot before = snapshot(form);
    // With the focus parked on a panel, letters, digits, Space and Enter press nothing.
    for (char c : std::string("az5 qwerty 123"))
        type(form, c);
    contract::pressEnter(form);
    Application::instance()->processMessages();
    QCOMPARE(widths(form), (std::array<int, 4>{0, 0, 0, 1578}));
    QVERIFY(!Application::instance()->closeRequested());
    QVERIFY(before == snapshot(form));
    QVERIFY(contract::hasFocus(*form.GB0));
}

void TestForm::keysPressTheFocusedButton_data()
{
    QTest::addColumn<bool>("enter");
    QTest::newRow("Space") << false;
    QTest::newRow("Enter") << true;
}

void TestForm::keysPressTheFocusedButton()
{
    QFETCH(bool, enter);
    FormFixture f;
    TmainForm& form = *f.form;
    QVERIFY(showActive(form));
    // Tab from the parked focus reaches the exit button, then the one-direction button.
    tab(form);
    tab(form);
    QVERIFY(contract::hasFocus(*form.Btn_v_odnom));
    if (enter)
        contract::pressEnter(form);
    else
        contract::typeCharacter(form, ' ');
    Application::instance()->processMessages();
    QCOMPARE(widths(form), (std::array<int, 4>{1578, 0, 0, 0}));
    QCOMPARE(form.Img_str->left(), 8);
}

void TestForm::refusedScreenSwitch()
{
    // A display that cannot show 1600 x 900: the program runs on, and the restore asks for the
    // size the screen already has.
    RecordingDisplay display({1280, 1024});
    display.acceptsModes = false;
    FormEnvironment environment;
    environment.display = &display;
    auto form = std::make_unique<TmainForm>(environment);
    QVERIFY(showActive(*form));
    const Rect frame = form->frameRect();
    QCOMPARE(QPoint(frame.left, frame.top), QPoint(0, 262));
    form.reset();
    QCOMPARE(display.requests.back(), (ScreenSize{1280, 1024}));
}

VEDARIS_FORM_TEST_MAIN(TestForm)
#include "tst_form.moc"
