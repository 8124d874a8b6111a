// What the three demonstrations share, one row per demonstration and case, every expectation
// drawn from the scenes' rules (DemoRules.h): the worked run tick by tick and its staged reveal
// step by step, "старт" only at home and a second "старт" changing nothing, "сброс" in every
// state (stopping the run where that is the rule, leaving it going where it is not), clicks
// handled at each pause of the reveal, and a run that goes on in a hidden panel.
#include "DemoRules.h"
#include "FormFixture.h"

#include "Buttons.h"
#include "Panel.h"
#include "PictureElement.h"
#include "Sprite.h"

namespace {

// Everything a demonstration's state is made of, compared in one go.
struct SceneState {
    Point carrier;
    Point walker;
    bool running = false;   // its timer
    bool animating = false; // its walker
    AnnotationState annotations;
    bool operator==(const SceneState&) const = default;
};

Text describe(const SceneState& state)
{
    return "carrier " + checks::shown(state.carrier) + ", walker " + checks::shown(state.walker)
        + ", timer " + (state.running ? "on" : "off") + ", walker "
        + (state.animating ? "animates" : "still") + ", annotations "
        + describeAnnotations(state.annotations);
}

SceneState sceneState(const TmainForm& form, const DemoRules& rules)
{
    return {placeOf(*(form.*rules.carrier)), placeOf(*(form.*rules.walker)),
            (form.*rules.timer)->enabled(), (form.*rules.walker)->animate(),
            annotationState(form, rules)};
}

// What the rules want with the carrier at that place: the walker where it follows the carrier,
// and the timer and the walker's animation both on or both off.
SceneState wanted(const DemoRules& rules, int carrierLeft, bool running,
                  const AnnotationState& annotations)
{
    return {Point{carrierLeft, rules.carrierTop}, rules.walkerFor(carrierLeft), running, running,
            annotations};
}

AnnotationState hiddenAtHome(const DemoRules& rules)
{
    return settledAnnotationStates(rules).back();
}

AnnotationState fullyRevealed(const DemoRules& rules)
{
    return settledAnnotationStates(rules).front();
}

// Delivers the ticks that take the carrier from where it stands to its end, watching the reveal
// the last one starts: the motion must stand still from the first pause on, and before each
// step the annotations must be as the steps before it left them, starting from what the run
// found. Returns what went against the rules, or an empty text.
Text revealFault(FormFixture& f, const DemoRules& rules)
{
    TmainForm& form = *f.form;
    const int ticks = (rules.carrierEnd - (form.*rules.carrier)->left()) / rules.carrierStep;
    AnnotationState annotations = annotationState(form, rules);
    const int pausesBefore = f.pauses;
    std::vector<SceneState> atPause;
    f.duringPause = [&](int) { atPause.push_back(sceneState(form, rules)); };
    const int delivered = FormFixture::runUntilStopped(form.*rules.timer);
    f.duringPause = nullptr;

    if (delivered != ticks)
        return "the run ended after " + std::to_string(delivered) + " ticks, not "
            + std::to_string(ticks);
    if (atPause.size() != rules.reveal.size() || f.pauses - pausesBefore != int(atPause.size()))
        return std::to_string(f.pauses - pausesBefore) + " pauses, not "
            + std::to_string(rules.reveal.size());
    for (size_t step = 0; step < atPause.size(); ++step) {
        const SceneState expected = wanted(rules, rules.carrierEnd, false, annotations);
        if (atPause[step] != expected)
            return "before step " + std::to_string(step + 1) + ": " + describe(atPause[step])
                + "; the rules want " + describe(expected);
        applyRevealStep(rules.reveal[step], annotations);
    }
    const SceneState expected = wanted(rules, rules.carrierEnd, false, annotations);
    if (sceneState(form, rules) != expected)
        return "after the reveal: " + describe(sceneState(form, rules)) + "; the rules want "
            + describe(expected);
    return {};
}

// A row's name for a demonstration and a case: "<demonstration>: <case>".
Text demoRowName(size_t demo, const Text& what)
{
    return Text(demoRules()[demo].name) + ": " + what;
}

// A restarted period would leave nearly a whole interval; one that went on has lost at least
// the time slept since it started.
constexpr int SleptMs = 12;
Text periodRestarted(const Timer* timer)
{
    if (timer->remainingTimeMs() <= timer->interval() - SleptMs + 2)
        return {};
    return std::to_string(timer->remainingTimeMs()) + " ms of " + std::to_string(timer->interval())
        + " left after " + std::to_string(SleptMs) + " ms: the period was restarted";
}

// One row per demonstration, named after it.
struct DemoRow {
    Text name;
    int demo;
};

std::vector<DemoRow> eachDemonstration()
{
    std::vector<DemoRow> rows;
    for (size_t demo = 0; demo < demoRules().size(); ++demo)
        rows.push_back({demoRules()[demo].name, int(demo)});
    return rows;
}

void workedRun(const DemoRow& row)
{
    const DemoRules& rules = demoRules()[size_t(row.demo)];
    FormFixture f;
    TmainForm& form = *f.form;
    const AnnotationState hidden = hiddenAtHome(rules);
    CHECK_EQUAL(sceneState(form, rules), wanted(rules, rules.carrierHome, false, hidden));

    (form.*rules.start)->click();
    CHECK_EQUAL(sceneState(form, rules), wanted(rules, rules.carrierHome, true, hidden));
    // Every tick but the last moves carrier and walker by their steps, up to the last place
    // short of the end (for some the threshold itself), and nothing else changes.
    for (int k = 1; k < rules.runTicks(); ++k) {
        CHECK(FormFixture::tick(form.*rules.timer));
        CHECK_EQUAL(sceneState(form, rules),
                    wanted(rules, rules.carrierHome + k * rules.carrierStep, true, hidden));
    }
    CHECK_EQUAL((form.*rules.carrier)->left(), rules.lastMovingPosition());
    CHECK_EQUAL(f.pauses, 0);

    const Text fault = revealFault(f, rules);
    CHECK_MESSAGE(fault.empty(), fault);
    CHECK_EQUAL(sceneState(form, rules),
                wanted(rules, rules.carrierEnd, false, fullyRevealed(rules)));
}

struct StartRow {
    Text name;
    int demo;
    int carrierLeft;
    bool starts;
};

std::vector<StartRow> startOnlyAtHomeRows()
{
    std::vector<StartRow> rows;
    for (size_t demo = 0; demo < demoRules().size(); ++demo) {
        const DemoRules& rules = demoRules()[demo];
        const auto row = [&](const char* what, int carrierLeft, bool starts) {
            rows.push_back({demoRowName(demo, what), int(demo), carrierLeft, starts});
        };
        row("home", rules.carrierHome, true);
        row("one past home", rules.carrierHome + 1, false);
        row("one short of home", rules.carrierHome - 1, false);
        row("one step on", rules.carrierHome + rules.carrierStep, false);
        row("at the end", rules.carrierEnd, false);
    }
    return rows;
}

void startOnlyAtHome(const StartRow& row)
{
    const DemoRules& rules = demoRules()[size_t(row.demo)];
    FormFixture f;
    TmainForm& form = *f.form;
    (form.*rules.carrier)->setLeft(row.carrierLeft);
    (form.*rules.start)->click();
    const SceneState expected{Point{row.carrierLeft, rules.carrierTop}, rules.walkerHome,
                              row.starts, row.starts, hiddenAtHome(rules)};
    CHECK_EQUAL(sceneState(form, rules), expected);
}

void secondStartChangesNothing(const DemoRow& row)
{
    const DemoRules& rules = demoRules()[size_t(row.demo)];
    FormFixture f;
    TmainForm& form = *f.form;
    (form.*rules.start)->click();
    Application::blockingPause(std::chrono::milliseconds(SleptMs));
    (form.*rules.start)->click();
    const Text restarted = periodRestarted(form.*rules.timer);
    CHECK_MESSAGE(restarted.empty(), restarted);
    CHECK_EQUAL(sceneState(form, rules),
                wanted(rules, rules.carrierHome, true, hiddenAtHome(rules)));
}

// Ticks delivered before the reset; -1 for none started.
struct TicksRow {
    Text name;
    int demo;
    int ticks;
};

std::vector<TicksRow> resetStopsTheRunRows()
{
    std::vector<TicksRow> rows;
    for (size_t demo = 0; demo < demoRules().size(); ++demo) {
        const DemoRules& rules = demoRules()[demo];
        const auto row = [&](const char* what, int ticks) {
            rows.push_back({demoRowName(demo, what), int(demo), ticks});
        };
        row("ready", -1);
        // Where a reset leaves a run going, resetKeepsTheRunGoing has the moving states.
        if (rules.resetStopsTheRun) {
            row("moving, first tick pending", 0);
            row("moving", rules.runTicks() / 2);
            row("moving, last tick pending", rules.runTicks() - 1);
        }
        row("revealed", rules.runTicks());
    }
    return rows;
}

void resetStopsTheRun(const TicksRow& row)
{
    const DemoRules& rules = demoRules()[size_t(row.demo)];
    FormFixture f;
    TmainForm& form = *f.form;
    if (row.ticks >= 0)
        (form.*rules.start)->click();
    for (int k = 0; k < row.ticks; ++k)
        CHECK(FormFixture::tick(form.*rules.timer));

    (form.*rules.reset)->click();
    const AnnotationState hidden = hiddenAtHome(rules);
    CHECK_EQUAL(sceneState(form, rules), wanted(rules, rules.carrierHome, false, hidden));

    // Ready again: a start begins a whole new run.
    (form.*rules.start)->click();
    CHECK_EQUAL(sceneState(form, rules), wanted(rules, rules.carrierHome, true, hidden));
    const Text fault = revealFault(f, rules);
    CHECK_MESSAGE(fault.empty(), fault);
}

std::vector<TicksRow> resetKeepsTheRunGoingRows()
{
    std::vector<TicksRow> rows;
    for (size_t demo = 0; demo < demoRules().size(); ++demo) {
        const DemoRules& rules = demoRules()[demo];
        if (rules.resetStopsTheRun)
            continue;
        const auto row = [&](const char* what, int ticks) {
            rows.push_back({demoRowName(demo, what), int(demo), ticks});
        };
        row("first tick pending", 0);
        row("moving", rules.runTicks() / 2);
        row("last tick pending", rules.runTicks() - 1);
    }
    return rows;
}

void resetKeepsTheRunGoing(const TicksRow& row)
{
    const DemoRules& rules = demoRules()[size_t(row.demo)];
    FormFixture f;
    TmainForm& form = *f.form;
    (form.*rules.start)->click();
    for (int k = 0; k < row.ticks; ++k)
        CHECK(FormFixture::tick(form.*rules.timer));

    // Carrier and walker go home, the timer and the walker go on.
    (form.*rules.reset)->click();
    const AnnotationState hidden = hiddenAtHome(rules);
    CHECK_EQUAL(sceneState(form, rules), wanted(rules, rules.carrierHome, true, hidden));

    // A start before the next tick changes nothing, not even the timer's period.
    Application::blockingPause(std::chrono::milliseconds(SleptMs));
    (form.*rules.start)->click();
    const Text restarted = periodRestarted(form.*rules.timer);
    CHECK_MESSAGE(restarted.empty(), restarted);
    CHECK_EQUAL(sceneState(form, rules), wanted(rules, rules.carrierHome, true, hidden));

    // The run ends a whole run's ticks after the reset, with the usual reveal.
    const Text fault = revealFault(f, rules);
    CHECK_MESSAGE(fault.empty(), fault);
}

enum class Clicks { Reset, ResetThenStart, Start };

struct ClicksRow {
    Text name;
    int demo;
    int handledAtPause; // one past the last: clicked during the last pause
    Clicks clicks;
};

std::vector<ClicksRow> clicksDuringRevealRows()
{
    const std::array<std::pair<Clicks, const char*>, 3> kinds{{
        {Clicks::Reset, "reset"},
        {Clicks::ResetThenStart, "reset and start"},
        {Clicks::Start, "start"},
    }};
    std::vector<ClicksRow> rows;
    for (size_t demo = 0; demo < demoRules().size(); ++demo) {
        const int steps = int(demoRules()[demo].reveal.size());
        for (const auto& [clicks, what] : kinds)
            for (int pause = 1; pause <= steps + 1; ++pause) {
                const Text when =
                    pause <= steps ? "at pause " + std::to_string(pause) : "after the reveal";
                rows.push_back(
                    {demoRowName(demo, Text(what) + " " + when), int(demo), pause, clicks});
            }
    }
    return rows;
}

void clicksDuringReveal(const ClicksRow& row)
{
    const DemoRules& rules = demoRules()[size_t(row.demo)];
    const int steps = int(rules.reveal.size());
    const int handledAtPause = row.handledAtPause;
    const Clicks clicks = row.clicks;

    // After a start the pauses are long enough for the timer's real ticks to come in between
    // steps.
    const bool realTicks = clicks == Clicks::ResetThenStart;
    FormFixture f(std::chrono::milliseconds(realTicks ? 2 * rules.tickIntervalMs : 0));
    TmainForm& form = *f.form;
    CHECK_EQUAL((form.*rules.timer)->interval(), rules.tickIntervalMs);
    const auto userClicks = [&] {
        if (clicks != Clicks::Start)
            clickLater(form.*rules.reset);
        if (clicks != Clicks::Reset)
            clickLater(form.*rules.start);
    };
    f.duringPause = [&](int pause) {
        if (pause == handledAtPause - 1)
            userClicks();
    };
    (form.*rules.start)->click();
    for (int k = 1; k < rules.runTicks(); ++k)
        CHECK(FormFixture::tick(form.*rules.timer));
    if (handledAtPause == 1)
        userClicks(); // waiting when the crossing tick starts its reveal
    CHECK(FormFixture::tick(form.*rules.timer));
    f.duringPause = nullptr;
    Application::instance()->processMessages();

    // A reset hides everything and puts it home; the steps after it still run.
    const AnnotationState left = settledAnnotationStates(rules)[size_t(handledAtPause - 1)];
    switch (clicks) {
    case Clicks::Start: {
        // Away from home a start does nothing: the reveal runs whole and the scene rests.
        CHECK_EQUAL(sceneState(form, rules),
                    wanted(rules, rules.carrierEnd, false, fullyRevealed(rules)));
        break;
    }
    case Clicks::Reset: {
        CHECK_EQUAL(sceneState(form, rules), wanted(rules, rules.carrierHome, false, left));
        // The next run's reveal goes on from what was left, step by step, and a reset after it
        // puts everything back.
        (form.*rules.start)->click();
        const Text fault = revealFault(f, rules);
        CHECK_MESSAGE(fault.empty(), fault);
        CHECK_EQUAL(sceneState(form, rules),
                    wanted(rules, rules.carrierEnd, false, fullyRevealed(rules)));
        (form.*rules.reset)->click();
        CHECK_EQUAL(sceneState(form, rules),
                    wanted(rules, rules.carrierHome, false, hiddenAtHome(rules)));
        break;
    }
    case Clicks::ResetThenStart: {
        // The new run started inside the reveal; its first ticks came in the remaining pauses and
        // moved carrier and walker together from home.
        const int carrierLeft = (form.*rules.carrier)->left();
        if (handledAtPause < steps)
            CHECK_MESSAGE(carrierLeft > rules.carrierHome, std::to_string(carrierLeft));
        CHECK_MESSAGE(carrierLeft < rules.carrierEnd
                          && (carrierLeft - rules.carrierHome) % rules.carrierStep == 0,
                      std::to_string(carrierLeft));
        CHECK_EQUAL(sceneState(form, rules), wanted(rules, carrierLeft, true, left));
        break;
    }
    }
}

void runGoesOnInHiddenPanel(const DemoRow& row)
{
    const DemoRules& rules = demoRules()[size_t(row.demo)];
    const DemoRules& other = demoRules()[size_t(row.demo + 1) % demoRules().size()];
    FormFixture f;
    TmainForm& form = *f.form;
    (form.*rules.sceneButton)->click();
    CHECK((form.*rules.panel)->width() > 0);
    (form.*rules.start)->click();
    for (int k = 0; k < rules.runTicks() / 2; ++k)
        CHECK(FormFixture::tick(form.*rules.timer));

    (form.*other.sceneButton)->click();
    CHECK_EQUAL((form.*rules.panel)->width(), 0);
    CHECK((form.*other.panel)->width() > 0);
    // The rest of the run and the whole reveal, unseen.
    const Text fault = revealFault(f, rules);
    CHECK_MESSAGE(fault.empty(), fault);

    (form.*rules.sceneButton)->click();
    CHECK((form.*rules.panel)->width() > 0);
    CHECK_EQUAL(sceneState(form, rules),
                wanted(rules, rules.carrierEnd, false, fullyRevealed(rules)));
}

} // namespace

int main(int argc, char** argv)
{
    const std::vector<DemoRow> demonstrations = eachDemonstration();
    return WindowTests("tst_demonstrations")
        .rows("workedRun", demonstrations, workedRun)
        .rows("startOnlyAtHome", startOnlyAtHomeRows(), startOnlyAtHome)
        .rows("secondStartChangesNothing", demonstrations, secondStartChangesNothing)
        .rows("resetStopsTheRun", resetStopsTheRunRows(), resetStopsTheRun)
        .rows("resetKeepsTheRunGoing", resetKeepsTheRunGoingRows(), resetKeepsTheRunGoing)
        .rows("clicksDuringReveal", clicksDuringRevealRows(), clicksDuringReveal)
        .rows("runGoesOnInHiddenPanel", demonstrations, runGoesOnInHiddenPanel)
        .run(argc, argv);
}
