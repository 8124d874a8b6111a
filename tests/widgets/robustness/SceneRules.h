// The scenes' rules as the randomized sequences check them: for each demonstration its controls,
// the carrier's home, step and end, how the walker follows the carrier, and its reveal steps
// with the annotations' stored places; and the checks that must hold between any two handlers,
// whatever came before. Written from the scenes' descriptions, not from the program's tables.
#pragma once

#include <QPoint>
#include <QString>

#include <array>
#include <vector>

class PictureElement;
class SpeedButton;
class Sprite;
class Timer;
class TmainForm;

struct RevealRule {
    enum class Action { Show, SetTop, SetLeft };
    Action action;
    int annotation; // index into DemoRules::annotations
    int value = 0;
};

struct DemoRules {
    const char* name;
    Timer* TmainForm::*timer;
    SpeedButton* TmainForm::*start;
    SpeedButton* TmainForm::*reset;
    PictureElement* TmainForm::*carrier;
    Sprite* TmainForm::*walker;
    int carrierHome;
    int carrierStep;
    int carrierEnd; // where the tick that ends the run leaves the carrier
    int carrierTop;
    bool resetStopsTheRun; // otherwise a reset leaves the timer and the walker as they are
    QPoint walkerHome;
    QPoint walkerStep;
    std::array<PictureElement* TmainForm::*, 4> annotations;
    std::array<QPoint, 4> annotationHome; // stored places, where a reset puts them back
    std::vector<RevealRule> reveal;

    int lastMovingPosition() const { return carrierEnd - carrierStep; }
    // The walker's place for a carrier at that position, whatever the run's history.
    QPoint walkerFor(int carrierLeft) const;
};

// One direction, opposite directions, at an angle; in the order of their panels GB0, GB1, GB2.
const std::array<DemoRules, 3>& demoRules();

// Which of GB0, GB1, GB2, GB3 is shown (the first at full width), -1 for none.
constexpr int StandPanel = 3;
int shownPanel(const TmainForm& form);

// What can be seen of a scene's annotations: which are visible and where each stands.
struct AnnotationState {
    std::array<bool, 4> visible{};
    std::array<QPoint, 4> place{};
    bool operator==(const AnnotationState&) const = default;
};

AnnotationState annotationState(const TmainForm& form, const DemoRules& rules);
void applyRevealStep(const RevealRule& step, AnnotationState& state);
// Visible or not and where, annotation by annotation, for failure messages.
QString describeAnnotations(const AnnotationState& state);

// The states a scene's annotations can be in while none of its reveals is running. A reset
// hides them all and puts them home, and what any reveal performs after the last reset is the
// rest of its list; reveals that began later ran whole. So the state is the reset state with
// the steps from some step m to the end applied: one state per m, the last (m past the end) the
// reset state itself and the first the fully revealed one.
std::vector<AnnotationState> settledAnnotationStates(const DemoRules& rules);

// Every place an annotation can reach, reveals running or not: its stored place with any of its
// reveal's moves applied.
std::vector<QPoint> reachablePlaces(const DemoRules& rules, int annotation);

// The checks between handlers. revealing[s] says whether a reveal of demonstration s is on the
// stack (its state is then in between). Returns the first rule broken, or an empty string.
class FormInvariants {
public:
    FormInvariants();
    QString violation(const TmainForm& form, const std::array<bool, 3>& revealing) const;

private:
    QString panelViolation(const TmainForm& form) const;
    QString standViolation(const TmainForm& form) const;
    QString demoViolation(const TmainForm& form, int scene, bool revealing) const;

    std::array<std::vector<AnnotationState>, 3> m_settled;
    std::array<std::array<std::vector<QPoint>, 4>, 3> m_reachable;
};

// The form's state in one line, for failure messages.
QString describeForm(const TmainForm& form);
