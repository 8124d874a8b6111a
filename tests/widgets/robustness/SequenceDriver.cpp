// The random user and platform; see SequenceDriver.h.
#include "SequenceDriver.h"

#include "FormFixture.h"

#include "Buttons.h"
#include "Panel.h"
#include "PictureElement.h"
#include "QtNative.h"
#include "Sprite.h"

#include <QTest>
#include <QTimer>

#include <algorithm>

namespace {

// Counted in entries, not in steps: equal steps in a row share one entry, see log().
constexpr int TraceLength = 80;
constexpr int LongestBurst = 150; // more than the shortest run, so bursts finish runs
constexpr int LongestStandBurst = 600; // half a bird's crossing
constexpr int LongestProcessingMs = 5;

// The stand's wrap-around as standTick expects it, the same limits as in SceneRules.cpp. The bird
// goes down by 1 and starts over at 1120 when it would fall below 2; the car goes up by 2 and
// starts over at -30 when it would pass 1126.
constexpr int BirdRestart = 1120;
constexpr int BirdJumpBelow = 2;
constexpr int CarRestart = -30;
constexpr int CarJumpAbove = 1126;

// Weights of SceneButton, ExitFromScene, ExitAnywhere, Start, Reset, Tick, TickBurst, Process.
// A phase of the sequence keeps one mood for a while: runs are let to reach their ends, or the
// buttons are pressed all the time, or the window is mostly left to its timers.
constexpr std::array<std::pair<const char*, std::array<int, 8>>, 3> Moods{{
    {"runs", {4, 2, 0, 8, 1, 50, 8, 4}},
    {"fiddling", {20, 10, 1, 24, 24, 50, 4, 12}},
    {"watching", {3, 1, 0, 4, 1, 10, 3, 25}},
}};

} // namespace

// The seed fixes the random draws, so a failing sequence can be drawn again from it; the parts
// that wait for real time still depend on the clock.
SequenceDriver::SequenceDriver(quint32 seed)
    : m_rng(seed)
{
    newForm();
}

SequenceDriver::~SequenceDriver() = default;

// Used at the start and again after each close. Everything that refers to the old form is reset or
// refilled here, because the pointers in the button and timer lists die with it.
void SequenceDriver::newForm()
{
    // The old window goes first, and with it every event still queued for its controls.
    m_fixture.reset();
    // The events dropped with the old window will not be counted as handled any more. Left as they
    // were, the counters would make later pauses report unhandled events.
    m_posted = m_handled = 0;
    m_frames.clear();
    m_closeExpected = false;
    m_expectedPanel = StandPanel;
    m_fixture = std::make_unique<FormFixture>();
    TmainForm& form = *m_fixture->form;
    // Filled in the order of demoRules(), so an index into m_sceneButtons or m_demoTimers is also
    // the scene's number, and for the buttons the number of the panel expected after a click.
    m_sceneButtons.clear();
    m_demoButtons.clear();
    m_demoTimers.clear();
    for (const DemoRules& rules : demoRules()) {
        m_sceneButtons.push_back(form.*rules.sceneButton);
        m_demoButtons.push_back(form.*rules.start);
        m_demoButtons.push_back(form.*rules.reset);
        m_demoTimers.push_back(form.*rules.timer);
    }
    m_bird = form.Rx_pt->left();
    m_car = form.Rx_a->left();
    // The handlers are wrapped before the window is shown, since waiting for the exposure runs the
    // event loop and a timer may tick there. An unwrapped tick would move the bird without m_bird
    // following.
    wrapHandlers();
    m_fixture->duringPause = [this](int) { onPause(); };
    form.show();
    if (!QTest::qWaitForWindowExposed(qtWidget(form)))
        fail(QStringLiteral("the window was never exposed"));
    check(QStringLiteral("new window"));
}

// Puts the driver's checks around each handler, so that clicks and ticks are checked whether they
// come from an action, from the queue or from a real timer. Each lambda keeps the handler it
// replaces, so this has to run once per form: a second call would wrap the wrappers and check
// everything twice.
void SequenceDriver::wrapHandlers()
{
    TmainForm& form = *m_fixture->form;
    for (size_t s = 0; s < demoRules().size(); ++s) {
        Timer* timer = form.*demoRules()[s].timer;
        timer->onTimer = [this, s, handler = timer->onTimer] { demoTick(int(s), handler); };
    }
    form.Timer3->onTimer = [this, handler = form.Timer3->onTimer] { standTick(handler); };
    // A copy, so that adding the exit and demonstration buttons leaves the list of scene buttons
    // as it is.
    std::vector<PushButton*> buttons = m_sceneButtons;
    buttons.push_back(form.Btn_close);
    buttons.insert(buttons.end(), m_demoButtons.begin(), m_demoButtons.end());
    for (PushButton* button : buttons)
        button->onClick = [this, button, handler = button->onClick] { clicked(button, handler); };
}

// Returns an empty string when all went well, otherwise the first failure. A requested close does
// not end the run: a new window is made and the remaining actions go on with it.
QString SequenceDriver::run(int actions)
{
    for (m_action = 1; m_action <= actions && !stopped(); ++m_action) {
        // A mood lasts from 50 to 399 actions, counted from the one that draws it.
        if (m_action >= m_moodEnds) {
            m_mood = below(int(Moods.size()));
            m_moodEnds = m_action + 50 + below(350);
            log(QStringLiteral("mood: %1").arg(QLatin1String(Moods[size_t(m_mood)].first)));
        }
        topLevelAction();
        ++m_stats.actions;
        check(QStringLiteral("after the action"));
        // After a failure the window is kept as it is, and the loop ends at its next condition.
        if (Application::instance()->closeRequested() && m_failure.isEmpty()) {
            ++m_stats.closes;
            log(QStringLiteral("the program closed: a new window"));
            newForm();
        }
    }
    // What is still queued is handled, and checked, before the window goes.
    Application::instance()->processMessages();
    check(QStringLiteral("after the last queued events"));
    return m_failure;
}

// Weighted draw: each weight is taken off the roll until it falls below 0. In "runs" the weights
// add up to 77; a roll of 6 becomes 2, 0, 0 and then -8, which gives Start. A weight of 0 cannot
// be drawn, because it does not change the roll.
SequenceDriver::Kind SequenceDriver::drawKind()
{
    const std::array<int, KindCount>& weights = Moods[size_t(m_mood)].second;
    int total = 0;
    for (int w : weights)
        total += w;
    int roll = below(total);
    for (int k = 0; k < KindCount; ++k) {
        roll -= weights[size_t(k)];
        if (roll < 0)
            return Kind(k);
    }
    // Not reached with a roll below the total, as the loop has then returned.
    return Kind::Process;
}

// Performs one drawn action from outside any handler. Clicks and ticks run to their end before it
// returns, with all the pauses and nested handlers they bring. Start and Reset pick any scene,
// shown or not, so runs also go on behind other panels.
void SequenceDriver::topLevelAction()
{
    TmainForm& form = *m_fixture->form;
    const bool standShown = form.GB3->width() != 0;
    switch (drawKind()) {
    case Kind::SceneButton:
        m_sceneButtons[size_t(below(int(DemoCount)))]->click();
        break;
    case Kind::ExitFromScene:
        // On the stand the exit button ends the program; this one only leaves scenes.
        (standShown ? m_sceneButtons[size_t(below(int(DemoCount)))] : form.Btn_close)->click();
        break;
    case Kind::ExitAnywhere:
        form.Btn_close->click();
        break;
    case Kind::Start:
        (form.*demoRules()[size_t(below(int(DemoCount)))].start)->click();
        break;
    case Kind::Reset:
        (form.*demoRules()[size_t(below(int(DemoCount)))].reset)->click();
        break;
    case Kind::Tick: {
        // Timer3 is listed without a look at its state, because the stand's timer has to be on at
        // all times; the list is therefore never empty.
        std::vector<Timer*> enabled{form.Timer3};
        for (Timer* timer : m_demoTimers)
            if (timer->enabled())
                enabled.push_back(timer);
        FormFixture::tick(enabled[size_t(below(int(enabled.size())))]);
        break;
    }
    case Kind::TickBurst: {
        // One number more than there are demonstrations: 0 to 2 pick a demonstration's timer, 3
        // picks Timer3. The demonstration's timer may be off.
        const int which = below(int(TmainForm::SceneCount));
        Timer* timer = which < int(DemoCount) ? m_demoTimers[size_t(which)] : form.Timer3;
        const int ticks = 1 + below(which < int(DemoCount) ? LongestBurst : LongestStandBurst);
        log(QStringLiteral("burst of %1 ticks of %2").arg(ticks).arg(nameText(*timer)));
        tickBurst(timer, ticks);
        break;
    }
    case Kind::Process: {
        const int ms = 1 + below(LongestProcessingMs);
        log(QStringLiteral("%1 ms of event processing").arg(ms));
        // Runs the real event loop, so timers that fall due tick by themselves and pass through
        // the same wrapped handlers.
        QTest::qWait(ms);
        break;
    }
    }
}

// Gives up at the first tick that is refused, at a failure or when the program is closing, so a
// burst can be drawn longer than the run it ticks. With 0 ticks nothing happens.
void SequenceDriver::tickBurst(Timer* timer, int ticks)
{
    for (int i = 0; i < ticks && !stopped(); ++i)
        if (!FormFixture::tick(timer))
            break;
}

// Called at each pause of a reveal, from inside the handler that demoTick is running. The top
// frame therefore belongs to the reveal that pauses, and it has to be one of a tick that ends a
// run.
void SequenceDriver::onPause()
{
    if (m_frames.empty() || !m_frames.back().endsRun) {
        fail(QStringLiteral("a reveal pause outside the reveal of a run's last tick"));
        return;
    }
    Frame& frame = m_frames.back();
    const DemoRules& rules = demoRules()[size_t(frame.scene)];
    ++frame.pauses;
    log(QStringLiteral("pause %1 of the %2 reveal at depth %3")
            .arg(frame.pauses)
            .arg(QLatin1String(rules.name))
            .arg(depth()));
    // A reveal pauses before each of its steps, so at pause n there are n - 1 steps done: none at
    // the first pause, two at the third.
    if (frame.pauses > int(rules.reveal.size()))
        fail(QStringLiteral("the %1 reveal pauses more often than it has steps").arg(QLatin1String(rules.name)));
    else
        checkRevealStep(frame, frame.pauses - 1, QStringLiteral("at pause %1").arg(frame.pauses));
    // What was queued during the previous pause has been handled at this step boundary.
    if (frame.pauses > 1 && m_handled < frame.postedBefore)
        fail(QStringLiteral("pause %1 of the %2 reveal came with %3 queued events unhandled")
                 .arg(frame.pauses)
                 .arg(QLatin1String(rules.name))
                 .arg(frame.postedBefore - m_handled));
    // The state is checked before anything new is queued, so a failure here comes from what was
    // handled since the last check.
    check(QStringLiteral("at a pause"));
    if (!stopped())
        queueDuringPause();
    // Noted even if nothing was queued in this pause, since the next pause compares with this
    // total.
    m_frames.back().postedBefore = m_posted;
}

// Nothing is carried out here, the actions are only posted. In 35 of 100 pauses nothing is queued;
// otherwise one to three items are, each a click, a restart of this scene, a burst of a
// demonstration or a few ticks of the stand.
void SequenceDriver::queueDuringPause()
{
    // What the user does during the pause, and the ticks that fall due meanwhile: all of it is
    // handled at the next step boundary, in the order it was queued.
    TmainForm& form = *m_fixture->form;
    if (below(100) < 35)
        return;
    const int items = 1 + below(int(DemoCount));
    for (int item = 0; item < items; ++item) {
        const int roll = below(100);
        if (roll < 40) {
            std::vector<PushButton*> buttons = m_sceneButtons;
            buttons.insert(buttons.end(), m_demoButtons.begin(), m_demoButtons.end());
            // The exit button only while it leads back to the stand at the moment of the click.
            if (form.GB3->width() == 0)
                buttons.push_back(form.Btn_close);
            PushButton* button = buttons[size_t(below(int(buttons.size())))];
            log(QStringLiteral("queued: click %1").arg(nameText(*button)));
            // The click's effect is judged when it is handled, not now. Events ahead of it may
            // have brought the stand back, and an exit click then closes the program, which
            // clicked() expects.
            clickLater(button);
            countLater(button);
        } else if (roll < 52) {
            // Reset and start again the scene whose reveal this is, and tick it on, so that
            // its new run goes on inside the remaining pauses and may end in a reveal nested
            // in its own.
            const DemoRules& rules = demoRules()[size_t(m_frames.back().scene)];
            Timer* timer = form.*rules.timer;
            // From 0 to 299 ticks: none leaves the new run to later ticks, and many can carry it
            // to its end, where the next reveal begins.
            const int ticks = below(2 * LongestBurst);
            log(QStringLiteral("queued: reset and start of the %1 scene, %2 ticks")
                    .arg(QLatin1String(rules.name))
                    .arg(ticks));
            clickLater(form.*rules.reset);
            countLater(form.*rules.reset);
            clickLater(form.*rules.start);
            countLater(form.*rules.start);
            later(qtTimer(*timer), [this, timer, ticks] { tickBurst(timer, ticks); });
        } else if (roll < 88) {
            // The timer may be off by now or when the burst is handled; tickBurst then stops at
            // the refused tick.
            Timer* timer = m_demoTimers[size_t(below(int(DemoCount)))];
            const int ticks = 1 + below(LongestBurst);
            log(QStringLiteral("queued: %1 ticks of %2").arg(ticks).arg(nameText(*timer)));
            later(qtTimer(*timer), [this, timer, ticks] { tickBurst(timer, ticks); });
        } else {
            const int ticks = 1 + below(20);
            log(QStringLiteral("queued: %1 ticks of Timer3").arg(ticks));
            Timer* timer = form.Timer3;
            later(qtTimer(*timer), [this, timer, ticks] { tickBurst(timer, ticks); });
        }
    }
}

// Posts an action behind everything already queued and counts it, so that the pauses can tell
// whether the queue was emptied. Qt drops the call if the context object is destroyed first, which
// is why newForm sets both counters back.
void SequenceDriver::later(QObject* context, std::function<void()> action)
{
    ++m_posted;
    QMetaObject::invokeMethod(context, [this, action = std::move(action)] {
        // Counted before the action runs, because the action may itself end a run and pause.
        // Counted afterwards, it would be missing at the second of those nested pauses and be
        // reported as unhandled.
        ++m_handled;
        action();
    }, Qt::QueuedConnection);
}

// clickLater does not pass through later(), so without this empty action the click would be
// missing from the totals that pauses and the exit button compare.
void SequenceDriver::countLater(PushButton* button)
{
    // Queued right behind a click, so it is handled when the click is.
    later(qtWidget(*button), [] {});
}

// Runs a demonstration's tick between two sets of checks. A tick short of the end has to move
// carrier and walker by one step without a pause; the tick that ends the run has to pause once per
// reveal step. The frame pushed here is how onPause knows which reveal it is in.
void SequenceDriver::demoTick(int scene, const std::function<void()>& handler)
{
    const DemoRules& rules = demoRules()[size_t(scene)];
    TmainForm& form = *m_fixture->form;
    const Timer* timer = form.*rules.timer;
    const PictureElement* carrier = form.*rules.carrier;
    const Sprite* walker = form.*rules.walker;
    const int before = carrier->left();
    const Point walkerBefore = placeOf(*walker);
    if (!timer->enabled())
        fail(QStringLiteral("%1 ticked while off").arg(nameText(*timer)));
    // Ticks come only while the timer runs, and nothing leaves it running at the end.
    if (before < rules.carrierHome || before > rules.lastMovingPosition())
        fail(QStringLiteral("%1 ticked with the carrier at %2").arg(nameText(*timer)).arg(before));
    // Beyond this depth a tick does not reach the handler, whether it would end a run or not, so
    // nested reveals cannot grow the stack without limit. The carrier then stays where it is and
    // the timer stays on.
    if (depth() >= MaxNesting) {
        ++m_stats.ticksNotDelivered;
        return;
    }
    const bool endsRun = before + rules.carrierStep == rules.carrierEnd;
    if (endsRun) {
        ++m_stats.reveals[size_t(scene)];
        if (depth() > 0)
            ++m_stats.nestedReveals;
        // Looked up before this tick's own frame is pushed, otherwise each reveal would find
        // itself. For the same reason the depth below is counted with + 1.
        if (std::any_of(m_frames.begin(), m_frames.end(), [&](const Frame& f) { return f.scene == scene; }))
            ++m_stats.ownSceneNested;
        m_stats.deepestNesting = std::max(m_stats.deepestNesting, depth() + 1);
        log(QStringLiteral("%1 tick ends the %2 run: reveal at depth %3")
                .arg(nameText(*timer), QLatin1String(rules.name))
                .arg(depth() + 1));
    } else {
        log(QStringLiteral("tick %1 at depth %2").arg(nameText(*timer)).arg(depth()));
    }
    Frame started;
    started.scene = scene;
    started.endsRun = endsRun;
    if (endsRun) {
        // This reveal touches the annotations of any other reveal of its scene on the stack.
        started.touches = ++m_annotationTouches[size_t(scene)];
        // The annotations before the first step, which the first pause has to find unchanged.
        started.annotations = annotationState(form, rules);
    }
    // Has to be on the stack before the handler runs, since the pauses inside it read and update
    // the top frame.
    m_frames.push_back(started);
    handler();
    // Read back from the stack, because the pauses were counted there and not in the local
    // started. It is popped before the final check, which then no longer takes this scene for one
    // in the middle of a reveal.
    Frame frame = m_frames.back();
    m_frames.pop_back();

    if (endsRun) {
        // With as many pauses as steps, the last step comes after the last pause, so it is checked
        // here and not in onPause.
        if (frame.pauses != int(rules.reveal.size()))
            fail(QStringLiteral("the %1 reveal paused %2 times for its %3 steps")
                     .arg(QLatin1String(rules.name))
                     .arg(frame.pauses)
                     .arg(rules.reveal.size()));
        else
            checkRevealStep(frame, frame.pauses, QStringLiteral("at the end of the reveal"));
    } else if (frame.pauses != 0) {
        fail(QStringLiteral("a %1 tick short of the end paused").arg(nameText(*timer)));
    } else if (carrier->left() != before + rules.carrierStep
               || placeOf(*walker) != walkerBefore + rules.walkerStep) {
        fail(QStringLiteral("a %1 tick moved the carrier from %2 to %3 and the walker from (%4, %5) to (%6, %7)")
                 .arg(nameText(*timer))
                 .arg(before)
                 .arg(carrier->left())
                 .arg(walkerBefore.x)
                 .arg(walkerBefore.y)
                 .arg(walker->left())
                 .arg(walker->top()));
    }
    check(QStringLiteral("after a tick of %1").arg(nameText(*timer)));
}

// Works from one boundary to the next: the frame holds the annotations seen at the last one, and
// exactly one step is applied to them to get what is expected now. The frame is updated at the
// end, so each call checks a single step.
void SequenceDriver::checkRevealStep(Frame& frame, int stepsDone, const QString& where)
{
    // Between two pauses of a reveal exactly its next step is performed, unless a reset of its
    // scene or another reveal of it came in at that boundary.
    const DemoRules& rules = demoRules()[size_t(frame.scene)];
    const AnnotationState now = annotationState(*m_fixture->form, rules);
    // A different count means that a reset or another reveal of this scene has changed the
    // annotations since the last boundary. What they should be is then unknown, and the comparison
    // is left out this once.
    if (frame.touches == m_annotationTouches[size_t(frame.scene)]) {
        AnnotationState expected = frame.annotations;
        if (stepsDone > 0)
            applyRevealStep(rules.reveal[size_t(stepsDone - 1)], expected);
        if (now != expected)
            fail(QStringLiteral("%1 of the %2 reveal, after %3 of its steps, the annotations are %4, not %5")
                     .arg(where, QLatin1String(rules.name))
                     .arg(stepsDone)
                     .arg(toQString(describeAnnotations(now)),
                          toQString(describeAnnotations(expected))));
    }
    // Taken over even after interference, so that the next step is checked again from what really
    // stands there.
    frame.annotations = now;
    frame.touches = m_annotationTouches[size_t(frame.scene)];
}

// The expected places are worked out from those before the tick and compared with the form in
// check(), so m_bird and m_car also reveal a move made by anything but Timer3.
void SequenceDriver::standTick(const std::function<void()>& handler)
{
    TmainForm& form = *m_fixture->form;
    const int bird = form.Rx_pt->left();
    const int car = form.Rx_a->left();
    log(QStringLiteral("tick Timer3 at depth %1").arg(depth()));
    handler();
    // From 3 the bird goes to 2, and from 2 it starts over at 1120. The car goes from 1124 to 1126
    // and from there to -30.
    m_bird = bird - 1 < BirdJumpBelow ? BirdRestart : bird - 1;
    m_car = car + 2 > CarJumpAbove ? CarRestart : car + 2;
    // Within their ranges both reach the restart place by starting over and not by a normal step,
    // so each true adds one crossing.
    m_stats.birdCrossings += m_bird == BirdRestart;
    m_stats.carCrossings += m_car == CarRestart;
    check(QStringLiteral("after a tick of Timer3"));
}

// Sets what is expected before the handler runs, because the handler may process queued events,
// and the ticks and clicks among them are checked against it. Start and reset buttons go to
// demoButtonClicked.
void SequenceDriver::clicked(PushButton* button, const std::function<void()>& handler)
{
    TmainForm& form = *m_fixture->form;
    log(QStringLiteral("click %1 at depth %2").arg(nameText(*button)).arg(depth()));
    for (size_t s = 0; s < demoRules().size(); ++s) {
        const DemoRules& rules = demoRules()[s];
        if (button == form.*rules.start || button == form.*rules.reset) {
            demoButtonClicked(int(s), button == form.*rules.start, handler);
            return;
        }
    }
    const auto scene = std::find(m_sceneButtons.begin(), m_sceneButtons.end(), button);
    // Read before the handler changes the panels. With the stand hidden the exit button leads back
    // to it; with the stand shown it closes the program.
    const bool leavesScene = button == form.Btn_close && form.GB3->width() == 0;
    if (button == form.Btn_close && !leavesScene)
        m_closeExpected = true;
    // A switch sets the panels before it processes anything, so the panel shown is always the
    // one the switch handled last asked for.
    if (scene != m_sceneButtons.end())
        m_expectedPanel = int(scene - m_sceneButtons.begin());
    else if (leavesScene)
        m_expectedPanel = StandPanel;
    // Events posted while the handler runs are left out of the comparison, since the switch has to
    // deal only with what was waiting before it.
    const int postedBefore = m_posted;
    handler();
    // Back to the stand, whatever was waiting is handled inside the switch.
    if (leavesScene && m_handled < postedBefore)
        fail(QStringLiteral("the exit button returned to the stand with %1 queued events unhandled")
                 .arg(postedBefore - m_handled));
    check(QStringLiteral("after a click on %1").arg(nameText(*button)));
}

void SequenceDriver::demoButtonClicked(int scene, bool start, const std::function<void()>& handler)
{
    const DemoRules& rules = demoRules()[size_t(scene)];
    TmainForm& form = *m_fixture->form;
    const Timer* timer = form.*rules.timer;
    const Sprite* walker = form.*rules.walker;
    const PictureElement* carrier = form.*rules.carrier;
    // The state before the click, which decides what the handler may do. It has to be read now, as
    // the handler changes it.
    const bool inOwnReveal = revealing()[size_t(scene)];
    const bool wasRunning = timer->enabled();
    const bool wasAnimating = walker->animate();
    const bool atHome = carrier->left() == rules.carrierHome;
    // A running timer's remaining time can only shrink while the handler works, so a larger value
    // afterwards shows that its period was started anew.
    const int remaining = timer->remainingTimeMs();
    if (start && inOwnReveal && atHome && !wasRunning)
        ++m_stats.restartsInOwnReveal;
    if (!start) {
        // Counted before the reset takes effect, so that a reveal of this scene still on the stack
        // does not expect its old annotations at its next boundary. A start leaves the annotations
        // alone and is not counted.
        ++m_annotationTouches[size_t(scene)];
        m_stats.resetsInOwnReveal += inOwnReveal;
    }

    handler();

    // Neither handler processes events: what it did is all there is to see.
    QString broken;
    if (start) {
        // At home a start switches the run on, and during a run it leaves it on. Away from home
        // with the timer off, as after a finished reveal, it has to change nothing.
        const bool starts = atHome || wasRunning;
        if (timer->enabled() != starts || walker->animate() != (atHome || wasAnimating))
            broken = atHome ? QStringLiteral("start at home left %1 off").arg(nameText(*timer))
                            : QStringLiteral("start away from home changed %1").arg(nameText(*timer));
        else if (wasRunning && timer->remainingTimeMs() > remaining)
            broken = QStringLiteral("start restarted the period of the running %1").arg(nameText(*timer));
    } else {
        // Some scenes stop at a reset, others go on from home if they were running; the walker's
        // animation follows the same rule.
        const bool runs = rules.resetStopsTheRun ? false : wasRunning;
        if (carrier->left() != rules.carrierHome)
            broken = QStringLiteral("reset left the carrier at %1").arg(carrier->left());
        else if (annotationState(form, rules) != settledAnnotationStates(rules).back())
            broken = QStringLiteral("reset left the annotations %1")
                         .arg(toQString(describeAnnotations(annotationState(form, rules))));
        else if (timer->enabled() != runs || walker->animate() != (rules.resetStopsTheRun ? false : wasAnimating))
            broken = QStringLiteral("reset left %1 %2")
                         .arg(nameText(*timer), timer->enabled() ? QStringLiteral("on") : QStringLiteral("off"));
    }
    if (!broken.isEmpty())
        fail(QStringLiteral("%1 scene: %2").arg(QLatin1String(rules.name), broken));
    check(QStringLiteral("after a click on %1").arg(nameText(*(start ? form.*rules.start : form.*rules.reset))));
}

// A scene counts once however many of its reveals are nested on the stack.
std::array<bool, DemoCount> SequenceDriver::revealing() const
{
    std::array<bool, DemoCount> running{};
    for (const Frame& frame : m_frames)
        running[size_t(frame.scene)] = true;
    return running;
}

bool SequenceDriver::stopped() const
{
    return !m_failure.isEmpty() || Application::instance()->closeRequested();
}

// Compares the form with the general invariants first and then with what this sequence of clicks
// and ticks should have led to. Later comparisons are skipped once one fails.
void SequenceDriver::check(const QString& where)
{
    if (!m_failure.isEmpty())
        return;
    const TmainForm& form = *m_fixture->form;
    QString broken = m_invariants.violation(form, revealing());
    if (broken.isEmpty() && (form.Rx_pt->left() != m_bird || form.Rx_a->left() != m_car))
        broken = QStringLiteral("the stand's bird or car stands at %1, %2 where its last tick left it at %3, %4")
                     .arg(form.Rx_pt->left())
                     .arg(form.Rx_a->left())
                     .arg(m_bird)
                     .arg(m_car);
    if (broken.isEmpty() && shownPanel(form) != m_expectedPanel)
        broken = QStringLiteral("panel %1 is shown, the last switch asked for %2")
                     .arg(shownPanel(form))
                     .arg(m_expectedPanel);
    // Wrong in both directions: a close that was not asked for, and an exit click on the stand
    // that did not close.
    if (broken.isEmpty() && Application::instance()->closeRequested() != m_closeExpected)
        broken = m_closeExpected ? QStringLiteral("the exit button on the stand did not close")
                                 : QStringLiteral("the program closes, though the exit button was not "
                                                  "clicked on the stand");
    if (!broken.isEmpty())
        fail(where + QStringLiteral(": ") + broken);
}

// Keeps the first failure and ignores the rest, which may be mere consequences of it. It does not
// interrupt anything: the handlers on the stack run to their end, while stopped() ends the bursts
// and the main loop.
void SequenceDriver::fail(const QString& what)
{
    if (!m_failure.isEmpty())
        return;
    QString trace;
    for (const TraceEntry& entry : m_trace)
        trace += QStringLiteral("  %1%2\n")
                     .arg(entry.text,
                          entry.repeats > 1 ? QStringLiteral(" (x%1)").arg(entry.repeats) : QString());
    m_failure = QStringLiteral("%1 (action %2, %3 reveal(s) running)").arg(what).arg(m_action).arg(depth());
    m_report = QStringLiteral("%1\nstate: %2\nlast steps, oldest first:\n%3")
                   .arg(m_failure, describeForm(*m_fixture->form), trace);
}

void SequenceDriver::log(const QString& message)
{
    // The action's number is part of the text, so equal steps are merged within one action only. A
    // burst of 100 ticks short of the run's end takes one entry marked (x100) and does not push
    // the earlier steps out of the trace.
    const QString text = QStringLiteral("[%1] %2").arg(m_action).arg(message);
    if (!m_trace.empty() && m_trace.back().text == text) {
        ++m_trace.back().repeats;
        return;
    }
    m_trace.push_back({text});
    if (m_trace.size() > TraceLength)
        m_trace.pop_front();
}
