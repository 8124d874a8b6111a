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
    QPoint carrier;
    QPoint walker;
    bool running = false;   // its timer
    bool animating = false; // its walker
    AnnotationState annotations;
    bool operator==(const SceneState&) const = default;
};

QString describe(const SceneState& state)
{
    return QStringLiteral("carrier (%1, %2), walker (%3, %4), timer %5, walker %6, annotations %7")
        .arg(state.carrier.x())
        .arg(state.carrier.y())
        .arg(state.walker.x())
        .arg(state.walker.y())
        .arg(state.running ? QStringLiteral("on") : QStringLiteral("off"))
        .arg(state.animating ? QStringLiteral("animates") : QStringLiteral("still"))
        .arg(describeAnnotations(state.annotations));
}

char* toString(const SceneState& state)
{
    return QTest::toString(describe(state));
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
    return {QPoint(carrierLeft, rules.carrierTop), rules.walkerFor(carrierLeft), running, running,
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
// found. Returns what went against the rules, or an empty string.
QString revealFault(FormFixture& f, const DemoRules& rules)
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
        return QStringLiteral("the run ended after %1 ticks, not %2").arg(delivered).arg(ticks);
    if (atPause.size() != rules.reveal.size() || f.pauses - pausesBefore != int(atPause.size()))
        return QStringLiteral("%1 pauses, not %2")
            .arg(f.pauses - pausesBefore)
            .arg(rules.reveal.size());
    for (size_t step = 0; step < atPause.size(); ++step) {
        const SceneState expected = wanted(rules, rules.carrierEnd, false, annotations);
        if (atPause[step] != expected)
            return QStringLiteral("before step %1: %2; the rules want %3")
                .arg(step + 1)
                .arg(describe(atPause[step]), describe(expected));
        applyRevealStep(rules.reveal[step], annotations);
    }
    const SceneState expected = wanted(rules, rules.carrierEnd, false, annotations);
    if (sceneState(form, rules) != expected)
        return QStringLiteral("after the reveal: %1; the rules want %2")
            .arg(describe(sceneState(form, rules)), describe(expected));
    return {};
}

// One row per demonstration and case: "<demonstration>: <case>".
QTestData& demoRow(int demo, const QString& what)
{
    return QTest::addRow("%s: %s", demoRules()[size_t(demo)].name, qPrintable(what)) << demo;
}

// A restarted period would leave nearly a whole interval; one that went on has lost at least
// the time slept since it started.
constexpr int SleptMs = 12;
QString periodRestarted(const Timer* timer)
{
    if (timer->remainingTimeMs() <= timer->interval() - SleptMs + 2)
        return {};
    return QStringLiteral("%1 ms of %2 left after %3 ms: the period was restarted")
        .arg(timer->remainingTimeMs())
        .arg(timer->interval())
        .arg(SleptMs);
}

enum class Clicks { Reset, ResetThenStart, Start };

} // namespace

Q_DECLARE_METATYPE(Clicks)

class TestDemonstrations : public QObject {
    Q_OBJECT
private slots:
    void workedRun_data();
    void workedRun();
    void startOnlyAtHome_data();
    void startOnlyAtHome();
    void secondStartChangesNothing_data();
    void secondStartChangesNothing();
    void resetStopsTheRun_data();
    void resetStopsTheRun();
    void resetKeepsTheRunGoing_data();
    void resetKeepsTheRunGoing();
    void clicksDuringReveal_data();
    void clicksDuringReveal();
    void runGoesOnInHiddenPanel_data();
    void runGoesOnInHiddenPanel();

private:
    static void eachDemonstration();
};

void TestDemonstrations::eachDemonstration()
{
    QTest::addColumn<int>("demo");
    for (size_t demo = 0; demo < demoRules().size(); ++demo)
        QTest::newRow(demoRules()[demo].name) << int(demo);
}

void TestDemonstrations::workedRun_data()
{
    eachDemonstration();
}

void TestDemonstrations::workedRun()
{
    QFETCH(int, demo);
    const DemoRules& rules = demoRules()[size_t(demo)];
    FormFixture f;
    TmainForm& form = *f.form;
    const AnnotationState hidden = hiddenAtHome(rules);
    QCOMPARE(sceneState(form, rules), wanted(rules, rules.carrierHome, false, hidden));

    (form.*rules.start)->click();
    QCOMPARE(sceneState(form, rules), wanted(rules, rules.carrierHome, true, hidden));
    // Every tick but the last moves carrier and walker by their steps, up to the last place
    // short of the end (for some the threshold itself), and nothing else changes.
    for (int k = 1; k < rules.runTicks(); ++k) {
        QVERIFY(FormFixture::tick(form.*rules.timer));
        QCOMPARE(sceneState(form, rules),
                 wanted(rules, rules.carrierHome + k * rules.carrierStep, true, hidden));
    }
    QCOMPARE((form.*rules.carrier)->left(), rules.lastMovingPosition());
    QCOMPARE(f.pauses, 0);

    const QString fault = revealFault(f, rules);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    QCOMPARE(sceneState(form, rules), wanted(rules, rules.carrierEnd, false, fullyRevealed(rules)));
}

void TestDemonstrations::startOnlyAtHome_data()
{
    QTest::addColumn<int>("demo");
    QTest::addColumn<int>("carrierLeft");
    QTest::addColumn<bool>("starts");
    for (size_t demo = 0; demo < demoRules().size(); ++demo) {
        const DemoRules& rules = demoRules()[demo];
        demoRow(int(demo), QStringLiteral("home")) << rules.carrierHome << true;
        demoRow(int(demo), QStringLiteral("one past home")) << rules.carrierHome + 1 << false;
        demoRow(int(demo), QStringLiteral("one short of home")) << rules.carrierHome - 1 << false;
        demoRow(int(demo), QStringLiteral("one step on"))
            << rules.carrierHome + rules.carrierStep << false;
        demoRow(int(demo), QStringLiteral("at the end")) << rules.carrierEnd << false;
    }
}

void TestDemonstrations::startOnlyAtHome()
{
    QFETCH(int, demo);
    QFETCH(int, carrierLeft);
    QFETCH(bool, starts);
    const DemoRules& rules = demoRules()[size_t(demo)];
    FormFixture f;
    TmainForm& form = *f.form;
    (form.*rules.carrier)->setLeft(carrierLeft);
    (form.*rules.start)->click();
    const SceneState expected{QPoint(carrierLeft, rules.carrierTop), rules.walkerHome, starts, starts,
                              hiddenAtHome(rules)};
    QCOMPARE(sceneState(form, rules), expected);
}

void TestDemonstrations::secondStartChangesNothing_data()
{
    eachDemonstration();
}

void TestDemonstrations::secondStartChangesNothing()
{
    QFETCH(int, demo);
    const DemoRules& rules = demoRules()[size_t(demo)];
    FormFixture f;
    TmainForm& form = *f.form;
    (form.*rules.start)->click();
    Application::blockingPause(std::chrono::milliseconds(SleptMs));
    (form.*rules.start)->click();
    const QString restarted = periodRestarted(form.*rules.timer);
    QVERIFY2(restarted.isEmpty(), qPrintable(restarted));
    QCOMPARE(sceneState(form, rules), wanted(rules, rules.carrierHome, true, hiddenAtHome(rules)));
}

void TestDemonstrations::resetStopsTheRun_data()
{
    // Ticks delivered before the reset; -1 for none started.
    QTest::addColumn<int>("demo");
    QTest::addColumn<int>("ticks");
    for (size_t demo = 0; demo < demoRules().size(); ++demo) {
        const DemoRules& rules = demoRules()[demo];
        demoRow(int(demo), QStringLiteral("ready")) << -1;
        // Where a reset leaves a run going, resetKeepsTheRunGoing has the moving states.
        if (rules.resetStopsTheRun) {
            demoRow(int(demo), QStringLiteral("moving, first tick pending")) << 0;
            demoRow(int(demo), QStringLiteral("moving")) << rules.runTicks() / 2;
            demoRow(int(demo), QStringLiteral("moving, last tick pending")) << rules.runTicks() - 1;
        }
        demoRow(int(demo), QStringLiteral("revealed")) << rules.runTicks();
    }
}

void TestDemonstrations::resetStopsTheRun()
{
    QFETCH(int, demo);
    QFETCH(int, ticks);
    const DemoRules& rules = demoRules()[size_t(demo)];
    FormFixture f;
    TmainForm& form = *f.form;
    if (ticks >= 0)
        (form.*rules.start)->click();
    for (int k = 0; k < ticks; ++k)
        QVERIFY(FormFixture::tick(form.*rules.timer));

    (form.*rules.reset)->click();
    const AnnotationState hidden = hiddenAtHome(rules);
    QCOMPARE(sceneState(form, rules), wanted(rules, rules.carrierHome, false, hidden));

    // Ready again: a start begins a whole new run.
    (form.*rules.start)->click();
    QCOMPARE(sceneState(form, rules), wanted(rules, rules.carrierHome, true, hidden));
    const QString fault = revealFault(f, rules);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

void TestDemonstrations::resetKeepsTheRunGoing_data()
{
    QTest::addColumn<int>("demo");
    QTest::addColumn<int>("ticks");
    for (size_t demo = 0; demo < demoRules().size(); ++demo) {
        const DemoRules& rules = demoRules()[demo];
        if (rules.resetStopsTheRun)
            continue;
        demoRow(int(demo), QStringLiteral("first tick pending")) << 0;
        demoRow(int(demo), QStringLiteral("moving")) << rules.runTicks() / 2;
        demoRow(int(demo), QStringLiteral("last tick pending")) << rules.runTicks() - 1;
    }
}

void TestDemonstrations::resetKeepsTheRunGoing()
{
    QFETCH(int, demo);
    QFETCH(int, ticks);
    const DemoRules& rules = demoRules()[size_t(demo)];
    FormFixture f;
    TmainForm& form = *f.form;
    (form.*rules.start)->click();
    for (int k = 0; k < ticks; ++k)
        QVERIFY(FormFixture::tick(form.*rules.timer));

    // Carrier and walker go home, the timer and the walker go on.
    (form.*rules.reset)->click();
    const AnnotationState hidden = hiddenAtHome(rules);
    QCOMPARE(sceneState(form, rules), wanted(rules, rules.carrierHome, true, hidden));

    // A start before the next tick changes nothing, not even the timer's period.
    Application::blockingPause(std::chrono::milliseconds(SleptMs));
    (form.*rules.start)->click();
    const QString restarted = periodRestarted(form.*rules.timer);
    QVERIFY2(restarted.isEmpty(), qPrintable(restarted));
    QCOMPARE(sceneState(form, rules), wanted(rules, rules.carrierHome, true, hidden));

    // The run ends a whole run's ticks after the reset, with the usual reveal.
    const QString fault = revealFault(f, rules);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

void TestDemonstrations::clicksDuringReveal_data()
{
    QTest::addColumn<int>("demo");
    QTest::addColumn<int>("handledAtPause"); // one past the last: clicked during the last pause
    QTest::addColumn<Clicks>("clicks");
    const std::array<std::pair<Clicks, const char*>, 3> kinds{{
        {Clicks::Reset, "reset"},
        {Clicks::ResetThenStart, "reset and start"},
        {Clicks::Start, "start"},
    }};
    for (size_t demo = 0; demo < demoRules().size(); ++demo) {
        const int steps = int(demoRules()[demo].reveal.size());
        for (const auto& [clicks, what] : kinds)
            for (int pause = 1; pause <= steps + 1; ++pause) {
                const QString when = pause <= steps ? QStringLiteral("at pause %1").arg(pause)
                                                    : QStringLiteral("after the reveal");
                demoRow(int(demo), QStringLiteral("%1 %2").arg(QLatin1String(what), when))
                    << pause << clicks;
            }
    }
}

void TestDemonstrations::clicksDuringReveal()
{
    QFETCH(int, demo);
    QFETCH(int, handledAtPause);
    QFETCH(Clicks, clicks);
    const DemoRules& rules = demoRules()[size_t(demo)];
    const int steps = int(rules.reveal.size());

    // After a start the pauses are long enough for the timer's real ticks to come in between
    // steps.
    const bool realTicks = clicks == Clicks::ResetThenStart;
    FormFixture f(std::chrono::milliseconds(realTicks ? 2 * rules.tickIntervalMs : 0));
    TmainForm& form = *f.form;
    QCOMPARE((form.*rules.timer)->interval(), rules.tickIntervalMs);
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
        QVERIFY(FormFixture::tick(form.*rules.timer));
    if (handledAtPause == 1)
        userClicks(); // waiting when the crossing tick starts its reveal
    QVERIFY(FormFixture::tick(form.*rules.timer));
    f.duringPause = nullptr;
    Application::instance()->processMessages();

    // A reset hides everything and puts it home; the steps after it still run.
    const AnnotationState left = settledAnnotationStates(rules)[size_t(handledAtPause - 1)];
    switch (clicks) {
    case Clicks::Start: {
        // Away from home a start does nothing: the reveal runs whole and the scene rests.
        QCOMPARE(sceneState(form, rules), wanted(rules, rules.carrierEnd, false, fullyRevealed(rules)));
        break;
    }
    case Clicks::Reset: {
        QCOMPARE(sceneState(form, rules), wanted(rules, rules.carrierHome, false, left));
        // The next run's reveal goes on from what was left, step by step, and a reset after it
        // puts everything back.
        (form.*rules.start)->click();
        const QString fault = revealFault(f, rules);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        QCOMPARE(sceneState(form, rules), wanted(rules, rules.carrierEnd, false, fullyRevealed(rules)));
        (form.*rules.reset)->click();
        QCOMPARE(sceneState(form, rules), wanted(rules, rules.carrierHome, false, hiddenAtHome(rules)));
        break;
    }
    case Clicks::ResetThenStart: {
        // The new run started inside the reveal; its first ticks came in the remaining pauses and
        // moved carrier and walker together from home.
        const int carrierLeft = (form.*rules.carrier)->left();
        if (handledAtPause < steps)
            QVERIFY2(carrierLeft > rules.carrierHome, qPrintable(QString::number(carrierLeft)));
        QVERIFY2(carrierLeft < rules.carrierEnd
                     && (carrierLeft - rules.carrierHome) % rules.carrierStep == 0,
                 qPrintable(QString::number(carrierLeft)));
        QCOMPARE(sceneState(form, rules), wanted(rules, carrierLeft, true, left));
        break;
    }
    }
}

void TestDemonstrations::runGoesOnInHiddenPanel_data()
{
    eachDemonstration();
}

void TestDemonstrations::runGoesOnInHiddenPanel()
{
    QFETCH(int, demo);
    const DemoRules& rules = demoRules()[size_t(demo)];
    const DemoRules& other = demoRules()[size_t(demo + 1) % demoRules().size()];
    FormFixture f;
    TmainForm& form = *f.form;
    (form.*rules.sceneButton)->click();
    QVERIFY((form.*rules.panel)->width() > 0);
    (form.*rules.start)->click();
    for (int k = 0; k < rules.runTicks() / 2; ++k)
        QVERIFY(FormFixture::tick(form.*rules.timer));

    (form.*other.sceneButton)->click();
    QCOMPARE((form.*rules.panel)->width(), 0);
    QVERIFY((form.*other.panel)->width() > 0);
    // The rest of the run and the whole reveal, unseen.
    const QString fault = revealFault(f, rules);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));

    (form.*rules.sceneButton)->click();
    QVERIFY((form.*rules.panel)->width() > 0);
    QCOMPARE(sceneState(form, rules), wanted(rules, rules.carrierEnd, false, fullyRevealed(rules)));
}

VEDARIS_FORM_TEST_MAIN(TestDemonstrations)
#include "tst_demonstrations.moc"
