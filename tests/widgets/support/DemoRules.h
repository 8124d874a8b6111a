// The three demonstrations' rules as the window tests check them: for each its panel and scene
// button, its controls, the carrier's home, step and end, how the walker follows the carrier,
// whether a reset stops a run, and its reveal steps with the annotations' stored places; and
// what can be seen of a scene's annotations. Written from the scenes' descriptions, not from
// the program's tables, so that a slip in either shows.
#pragma once

#include "Geometry.h"
#include "TmainForm.h"

#include <array>
#include <vector>

class Panel;
class PictureElement;
class PushButton;
class SpeedButton;
class Sprite;
class Timer;

struct RevealRule {
    enum class Action { Show, SetTop, SetLeft };
    Action action;
    int annotation; // index into DemoRules::annotations
    int value = 0;
};

struct DemoRules {
    const char* name;
    Panel* TmainForm::*panel;
    PushButton* TmainForm::*sceneButton;
    Timer* TmainForm::*timer;
    int tickIntervalMs;
    SpeedButton* TmainForm::*start;
    SpeedButton* TmainForm::*reset;
    PictureElement* TmainForm::*carrier;
    Sprite* TmainForm::*walker;
    int carrierHome;
    int carrierStep;
    int carrierEnd; // where the tick that ends the run leaves the carrier
    int carrierTop;
    bool resetStopsTheRun; // otherwise a reset leaves the timer and the walker as they are
    Point walkerHome;
    Point walkerStep;
    std::array<PictureElement* TmainForm::*, 4> annotations;
    std::array<Point, 4> annotationHome; // stored places, where a reset puts them back
    std::vector<RevealRule> reveal;

    int lastMovingPosition() const { return carrierEnd - carrierStep; }
    // Ticks from home to the end of a run; the last one starts the reveal.
    int runTicks() const { return (carrierEnd - carrierHome) / carrierStep; }
    // The walker's place for a carrier at that position, whatever the run's history.
    Point walkerFor(int carrierLeft) const;
};

// The demonstrations are every scene of the window but the home one, the stand.
constexpr std::size_t DemoCount = TmainForm::SceneCount - 1;

// One direction, opposite directions, at an angle; in the order of their panels GB0, GB1, GB2.
const std::array<DemoRules, DemoCount>& demoRules();

// What can be seen of a scene's annotations: which are visible and where each stands.
struct AnnotationState {
    std::array<bool, 4> visible{};
    std::array<Point, 4> place{};
    bool operator==(const AnnotationState&) const = default;
};

AnnotationState annotationState(const TmainForm& form, const DemoRules& rules);
void applyRevealStep(const RevealRule& step, AnnotationState& state);
// Visible or not and where, annotation by annotation, for failure messages.
Text describeAnnotations(const AnnotationState& state);

// The states a scene's annotations can be in while none of its reveals is running. A reset
// hides them all and puts them home, and what any reveal performs after the last reset is the
// rest of its list; reveals that began later ran whole. So the state is the reset state with
// the steps from some step m to the end applied: one state per m, the last (m past the end) the
// reset state itself and the first the fully revealed one.
std::vector<AnnotationState> settledAnnotationStates(const DemoRules& rules);
