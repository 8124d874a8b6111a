// A random user and a random platform for the real window. From a seed it draws clicks on any
// button, ticks of the enabled timers (one or a burst), and a few milliseconds of real event
// processing; inside every staged reveal's pause it may queue clicks and ticks, so that they are
// handled at the reveal's step boundaries and reveals nest. The handlers it drives are the
// window's own: it only wraps them to watch what they do, and checks the scenes' rules after
// every click, every tick and at every pause.
//
// The sequence of choices follows from the seed alone; where real time comes in (the real
// timers' ticks while events are processed) the run may differ from one machine to another,
// so a failure carries the last steps taken.
#pragma once

#include "SceneRules.h"

#include <QString>

#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <random>
#include <vector>

struct FormFixture;
class PushButton;
class QObject;
class Timer;

struct SequenceStats {
    int actions = 0;
    std::array<int, DemoCount> reveals{};
    int nestedReveals = 0;   // begun while another reveal was running
    int ownSceneNested = 0;  // begun inside a reveal of the same scene
    int deepestNesting = 0;
    int resetsInOwnReveal = 0;
    int restartsInOwnReveal = 0; // a start handled inside its scene's reveal that started a run
    int ticksNotDelivered = 0;
    int birdCrossings = 0;
    int carCrossings = 0;
    int closes = 0;
};

class SequenceDriver {
public:
    // The deepest nesting of reveals the platform here allows: a demonstration's tick that
    // comes in while that many reveals are running is not delivered, as a platform may drop
    // any tick. Three lets every demonstration run its reveal inside another's.
    static constexpr int MaxNesting = 3;

    explicit SequenceDriver(quint32 seed);
    ~SequenceDriver();

    // Runs that many actions from the top level; returns the first rule broken, or an empty
    // string.
    QString run(int actions);
    // The rule broken with the window's state and the last steps that led there.
    const QString& failureReport() const { return m_report; }
    const SequenceStats& stats() const { return m_stats; }

private:
    enum class Kind { SceneButton, ExitFromScene, ExitAnywhere, Start, Reset, Tick, TickBurst, Process };
    static constexpr int KindCount = 8;
    // A demonstration's tick on the stack. For one that ends its run, what its reveal has
    // shown so far: the annotations as they stood at its last pause, and how often something
    // else had touched them by then (a reset of its scene, another reveal of it), so that each
    // step can be checked wherever nothing else came between.
    struct Frame {
        int scene = 0;
        bool endsRun = false;
        int pauses = 0;
        AnnotationState annotations;
        int touches = 0;
        int postedBefore = 0; // events queued up to the end of its last pause
    };
    struct TraceEntry {
        QString text;
        int repeats = 1;
    };

    void newForm();
    void wrapHandlers();
    void topLevelAction();
    Kind drawKind();
    void onPause();
    void queueDuringPause();

    void demoTick(int scene, const std::function<void()>& handler);
    void standTick(const std::function<void()>& handler);
    void clicked(PushButton* button, const std::function<void()>& handler);
    void demoButtonClicked(int scene, bool start, const std::function<void()>& handler);
    // Queues an action as the platform queues an event, counting it in when it is handled; it
    // goes with the context (a timer's or a button's Qt object) when the window goes.
    void later(QObject* context, std::function<void()> action);
    void countLater(PushButton* button);
    void tickBurst(Timer* timer, int ticks);
    void checkRevealStep(Frame& frame, int stepsDone, const QString& where);

    int below(int n) { return int(m_rng() % quint32(n)); }
    std::array<bool, DemoCount> revealing() const;
    int depth() const { return int(m_frames.size()); }
    bool stopped() const;
    void check(const QString& where);
    void fail(const QString& what);
    void log(const QString& text);

    std::mt19937 m_rng;
    std::unique_ptr<FormFixture> m_fixture;
    FormInvariants m_invariants;
    std::vector<PushButton*> m_sceneButtons;
    std::vector<PushButton*> m_demoButtons; // start and reset of each scene
    std::vector<Timer*> m_demoTimers;
    std::vector<Frame> m_frames;
    std::array<int, DemoCount> m_annotationTouches{};
    int m_bird = 0;
    int m_car = 0;
    bool m_closeExpected = false;
    int m_expectedPanel = StandPanel;
    int m_posted = 0;
    int m_handled = 0;
    int m_action = 0;
    int m_mood = 0;
    int m_moodEnds = 0;
    std::deque<TraceEntry> m_trace;
    QString m_failure;
    QString m_report;
    SequenceStats m_stats;
};
