// The demonstrations' rules and their annotations' states; see DemoRules.h.
#include "DemoRules.h"

#include "FormFixture.h"

#include "Buttons.h"
#include "Panel.h"
#include "PictureElement.h"
#include "Sprite.h"
#include "Timer.h"
#include "TmainForm.h"

// Replays one reveal step on a plain AnnotationState, with no window involved, so
// settledAnnotationStates can work out expected states independently of the program. A step
// changes a single property of a single annotation and leaves the rest as it was. The annotation
// number must be 0 to 3, since the array index is not checked.
void applyRevealStep(const RevealRule& step, AnnotationState& state)
{
    switch (step.action) {
    case RevealRule::Action::Show:
        state.visible[size_t(step.annotation)] = true;
        break;
    // Only y changes, so the annotation keeps whatever x it had. In the opposite-directions list,
    // annotation 1 goes from (839, 95) to (839, 110) here, and the SetLeft step after it gives
    // (486, 110).
    case RevealRule::Action::SetTop:
        state.place[size_t(step.annotation)].y = step.value;
        break;
    case RevealRule::Action::SetLeft:
        state.place[size_t(step.annotation)].x = step.value;
        break;
    }
}

// Gives one entry per annotation in index order, V for visible and - for hidden, each followed by
// its place: "V(30, 104) -(751, 104)" and so on.
Text describeAnnotations(const AnnotationState& state)
{
    Text text;
    for (size_t i = 0; i < state.visible.size(); ++i)
        text += Text(i == 0 ? "" : " ") + (state.visible[i] ? "V" : "-") + "("
            + std::to_string(state.place[i].x) + ", " + std::to_string(state.place[i].y) + ")";
    return text;
}

Point DemoRules::walkerFor(int carrierLeft) const
{
    // Counts the whole steps the carrier has made from home. Integer division drops a partial
    // step, and carrierStep must not be 0. For the angle scene, a carrier at 718 gives (718 - 206)
    // / 4 = 128, so the walker belongs at (198 + 128 * 4, 55 + 128 * 1) = (710, 183).
    const int k = (carrierLeft - carrierHome) / carrierStep;
    return {walkerHome.x + k * walkerStep.x, walkerHome.y + k * walkerStep.y};
}

// The table is built on the first call and lives until the program ends, so references to it stay
// valid. It holds pointers to members, not controls, so the same rows serve every TmainForm a test
// creates.
const std::array<DemoRules, DemoCount>& demoRules()
{
    using A = RevealRule::Action;
    // Sized by its rows, so that a demonstration the window has and these rules lack (or the
    // other way round) does not compile.
    static const std::array<DemoRules, DemoCount> rules = std::to_array<DemoRules>({
        {.name = "one direction",
         .panel = &TmainForm::GB0,
         .sceneButton = &TmainForm::Btn_v_odnom,
         .timer = &TmainForm::Timer1,
         .tickIntervalMs = 20,
         .start = &TmainForm::SB_pusk1,
         .reset = &TmainForm::SB_sbros1,
         .carrier = &TmainForm::Img_kor,
         .walker = &TmainForm::RxGIF1,
         .carrierHome = 30,
         .carrierStep = 3,
         .carrierEnd = 753,
         .carrierTop = 267,
         .resetStopsTheRun = true,
         .walkerHome = {54, 218},
         .walkerStep = {4, 0},
         .annotations = {&TmainForm::Img_v1s1, &TmainForm::Img_v1s2, &TmainForm::Img_v1s,
                         &TmainForm::Img_form1},
         .annotationHome = {Point{30, 104}, Point{751, 104}, Point{30, 64}, Point{1216, 36}},
         .reveal = {{A::Show, 0}, {A::Show, 1}, {A::Show, 2}, {A::Show, 3}}},
        {.name = "opposite directions",
         .panel = &TmainForm::GB1,
         .sceneButton = &TmainForm::Btn_protiv,
         .timer = &TmainForm::Timer4,
         .tickIntervalMs = 20,
         .start = &TmainForm::SpeedButton1,
         .reset = &TmainForm::SpeedButton2,
         .carrier = &TmainForm::Img_plat,
         .walker = &TmainForm::Rx_robot,
         .carrierHome = 20,
         .carrierStep = 5,
         .carrierEnd = 700,
         .carrierTop = 268,
         .resetStopsTheRun = false,
         .walkerHome = {420, 205},
         .walkerStep = {3, 0},
         .annotations = {&TmainForm::Img_2s1, &TmainForm::Img_2s2, &TmainForm::Img_2s,
                         &TmainForm::Img_f2},
         .annotationHome = {Point{38, 70}, Point{839, 95}, Point{38, 105}, Point{1216, 40}},
         .reveal = {{A::Show, 0}, {A::Show, 1}, {A::SetTop, 1, 110}, {A::SetLeft, 1, 486},
                    {A::Show, 2}, {A::Show, 3}}},
        {.name = "angle",
         .panel = &TmainForm::GB2,
         .sceneButton = &TmainForm::Btn_exp,
         .timer = &TmainForm::Timer6,
         .tickIntervalMs = 60,
         .start = &TmainForm::SpeedButton6,
         .reset = &TmainForm::SpeedButton5,
         .carrier = &TmainForm::Img_plot,
         .walker = &TmainForm::Rx_plot,
         .carrierHome = 206,
         .carrierStep = 4,
         .carrierEnd = 722,
         .carrierTop = 100,
         .resetStopsTheRun = false,
         .walkerHome = {198, 55},
         .walkerStep = {4, 1},
         .annotations = {&TmainForm::Img_3s1, &TmainForm::Img_3s2, &TmainForm::Img_s3,
                         &TmainForm::Img_3f},
         .annotationHome = {Point{200, 98}, Point{683, 110}, Point{198, 107}, Point{1216, 40}},
         .reveal = {{A::Show, 0}, {A::Show, 1}, {A::Show, 2}, {A::Show, 3}}},
    });
    return rules;
}

// Reads the live window in the order of rules.annotations, the same order the reveal steps index,
// so the result can be compared with == to a state from settledAnnotationStates.
AnnotationState annotationState(const TmainForm& form, const DemoRules& rules)
{
    AnnotationState state;
    for (size_t i = 0; i < rules.annotations.size(); ++i) {
        const PictureElement* element = form.*rules.annotations[i];
        state.visible[i] = element->visible();
        state.place[i] = placeOf(*element);
    }
    return state;
}

std::vector<AnnotationState> settledAnnotationStates(const DemoRules& rules)
{
    std::vector<AnnotationState> states;
    // The bound is <= so that the last pass applies no step and yields the reset state; a list of
    // six steps gives seven states.
    for (size_t first = 0; first <= rules.reveal.size(); ++first) {
        AnnotationState state;
        // Each pass starts again from hidden annotations at their stored places, so skipped steps
        // leave no trace. With first = 3 in the opposite-directions list, the lowering is skipped
        // and annotation 1 ends hidden at (486, 95).
        state.place = rules.annotationHome;
        for (size_t i = first; i < rules.reveal.size(); ++i)
            applyRevealStep(rules.reveal[i], state);
        states.push_back(state);
    }
    return states;
}
