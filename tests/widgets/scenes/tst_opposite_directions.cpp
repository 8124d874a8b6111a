// The opposite-directions scene's own cases: the arrow S2, the one annotation a reveal moves
// (shown off to the right of S1's head, dropped onto the lower line and slid left under it, and
// left where a reset found it), and this scene's whole reveal nested inside the one-direction
// scene's. What the three demonstrations share is in tst_demonstrations.cpp.
#include "FormFixture.h"

#include "Buttons.h"
#include "Panel.h"
#include "PictureElement.h"
#include "Sprite.h"

namespace {

// S1, S2, S, formula.
std::array<bool, 4> annotations(const TmainForm& form)
{
    return {form.Img_2s1->visible(), form.Img_2s2->visible(), form.Img_2s->visible(),
            form.Img_f2->visible()};
}

constexpr Point ArrowStored{839, 95};
constexpr Point ArrowFinal{486, 110};
constexpr int ArrowLoweredTop = 110;

// Where an interrupted reveal leaves the arrow: a reset handled at that pause hides it and puts
// it at its stored place, and the steps after the reset still run (0: no reset, the program's
// start; one past the last pause: clicked during the last pause).
struct ArrowRow {
    const char* name;
    int resetAtPause;
    bool leftShown;
    Point leftAt;
};

const std::vector<ArrowRow> arrowRows{
    {"as the program starts", 0, false, ArrowStored},
    {"reset at pause 1", 1, true, ArrowFinal},
    {"reset at pause 2", 2, true, ArrowFinal},
    {"reset at pause 3", 3, false, ArrowFinal},
    {"reset at pause 4", 4, false, Point{486, 95}},
    {"reset at pause 5", 5, false, ArrowStored},
    {"reset at pause 6", 6, false, ArrowStored},
    {"reset after the reveal", 7, false, ArrowStored},
};

void movingArrow(const ArrowRow& row)
{
    const int resetAtPause = row.resetAtPause;
    const bool leftShown = row.leftShown;
    const Point leftAt = row.leftAt;
    FormFixture f;
    TmainForm& form = *f.form;
    PictureElement* arrow = form.Img_2s2;
    if (resetAtPause > 0) {
        f.duringPause = [&](int pause) {
            if (pause == resetAtPause - 1)
                clickLater(form.SpeedButton2);
        };
        form.SpeedButton1->click();
        for (int k = 0; k < 135; ++k)
            FormFixture::tick(form.Timer4);
        if (resetAtPause == 1)
            clickLater(form.SpeedButton2);
        FormFixture::tick(form.Timer4);
        Application::instance()->processMessages();
        CHECK_EQUAL(form.Img_plat->left(), 20);
    }
    CHECK_EQUAL(arrow->visible(), leftShown);
    CHECK_EQUAL(placeOf(*arrow), leftAt);

    // The next reveal, watched before each step: the arrow is shown where it was left once S1
    // is up, then lowered to the line of S, then slid left to its final place.
    struct Seen {
        bool shown;
        Point at;
        bool operator==(const Seen&) const = default;
    };
    const auto describe = [](const std::vector<Seen>& list) {
        Text text;
        for (const Seen& s : list)
            text += Text(text.empty() ? "" : ", ") + (s.shown ? "shown" : "hidden")
                + checks::shown(s.at);
        return text;
    };
    std::vector<Seen> seen;
    bool s1Shown = true;
    f.duringPause = [&](int) {
        if (!seen.empty())
            s1Shown = s1Shown && form.Img_2s1->visible();
        seen.push_back({arrow->visible(), placeOf(*arrow)});
    };
    form.SpeedButton1->click();
    CHECK_EQUAL(FormFixture::runUntilStopped(form.Timer4), 136);
    f.duringPause = nullptr;
    seen.push_back({arrow->visible(), placeOf(*arrow)});

    const std::vector<Seen> expected{
        {leftShown, leftAt},                      // before S1
        {leftShown, leftAt},                      // S1 shown
        {true, leftAt},                           // S2 shown where it was
        {true, Point{leftAt.x, ArrowLoweredTop}}, // lowered
        {true, ArrowFinal},                       // slid under S1
        {true, ArrowFinal},                       // S shown
        {true, ArrowFinal},                       // the formula shown
    };
    CHECK_MESSAGE(seen == expected, "seen " + describe(seen) + ", expected " + describe(expected));
    CHECK(s1Shown);

    form.SpeedButton2->click();
    CHECK(!arrow->visible());
    CHECK_EQUAL(placeOf(*arrow), ArrowStored);
}

void twoDemonstrationsAtOnce()
{
    FormFixture f;
    TmainForm& form = *f.form;
    form.Btn_v_odnom->click();
    form.SB_pusk1->click();
    form.SpeedButton1->click();
    for (int k = 0; k < 240; ++k)
        FormFixture::tick(form.Timer1);
    for (int k = 0; k < 135; ++k)
        FormFixture::tick(form.Timer4);

    // This scene's last tick comes in during the other scene's first pause, so its whole
    // six-step reveal runs nested at the second step boundary of the first.
    int outerPauseOfNested = 0;
    std::array<bool, 4> oneDirectionWhenNestedEnded{};
    f.duringPause = [&](int pause) {
        if (pause == 1)
            runLater([&] {
                outerPauseOfNested = f.pauses;
                FormFixture::tick(form.Timer4);
                oneDirectionWhenNestedEnded = {form.Img_v1s1->visible(), form.Img_v1s2->visible(),
                                               form.Img_v1s->visible(), form.Img_form1->visible()};
            });
    };
    FormFixture::tick(form.Timer1);

    CHECK_EQUAL(outerPauseOfNested, 1);
    CHECK_EQUAL(oneDirectionWhenNestedEnded, (std::array<bool, 4>{true, false, false, false}));
    CHECK_EQUAL(f.pauses, 10);
    CHECK_EQUAL(form.Img_kor->left(), 753);
    CHECK_EQUAL(form.Img_plat->left(), 700);
    CHECK_EQUAL(annotations(form), (std::array<bool, 4>{true, true, true, true}));
    CHECK(form.Img_v1s1->visible() && form.Img_v1s2->visible() && form.Img_v1s->visible()
          && form.Img_form1->visible());
    CHECK(!form.Timer1->enabled() && !form.Timer4->enabled());
    CHECK(form.Timer3->enabled());
    CHECK_EQUAL(form.GB0->width(), 1578);
    CHECK_EQUAL(form.GB1->width(), 0);
}

} // namespace

int main(int argc, char** argv)
{
    return WindowTests("tst_opposite_directions")
        .rows("movingArrow", arrowRows, movingArrow)
        .add("twoDemonstrationsAtOnce", twoDemonstrationsAtOnce)
        .run(argc, argv);
}
